#include "shell/drillwindow.h"

#include "shell/feedbackpresenter.h"
#include "shell/module1.h"
#include "ui/entrybox.h"
#include "ui/feedbackline.h"
#include "ui/look.h"
#include "ui/twips.h"

#include <QLabel>
#include <QPushButton>

FrameSettings drillFrame()
{
    FrameSettings s;
    s.headingName = QStringLiteral("Label2");
    s.charName = QStringLiteral("Command11");
    s.helpName = QStringLiteral("Label6");
    s.closeFocusesEnd = true;
    s.howTo = QStringLiteral(
        "Click the \"Start\" button and put your solution in the gap. Then press the \"Enter\" key. Go on.");
    return s;
}

DrillWindow::DrillWindow(Module1& module, FrameSettings frame, DrillItems& items)
    : ExerciseWindow(module, std::move(frame)), steps(items, module.random())
{}

void DrillWindow::makeLog(const QFont& font, const QRect& pixels)
{
    Text3 = new EntryBox(content());
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setFont(font);
    Text3->setLog();
    place(Text3, pixels, {PhoneRow::Log, PhonePlace::Full, false, false, 4});
}

void DrillWindow::makeAnswerBox(const QFont& font, const QRect& pixels, const QString& name, const QString& description)
{
    Text2 = new EntryBox(content());
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setFont(font);
    Text2->setSmall();
    Text2->setColors(Qt::white, Qt::black);
    place(Text2, pixels, {PhoneRow::Answer + 1, PhonePlace::Full, false, true});
    Text2->setAccessibleName(name);
    Text2->setAccessibleDescription(description);
}

void DrillWindow::makePlus(const QFont& font, Qt::Alignment alignment, const QColor& background,
                           const QRect& labelPixels, const QRect& buttonPixels)
{
    Label5 = makeLabel(content(), QStringLiteral("Label5"),
                       QStringLiteral(" If you want to practise with an extended variant  of this exercise, click the "
                                      "\"Plus\" button:"),
                       font, alignment);
    Label5->setWordWrap(true);
    setBackground(Label5, background);
    setSingleBorder(Label5);
    place(Label5, labelPixels, {PhoneRow::Plus, PhonePlace::Full});

    Command9 = makeButton(content(), QStringLiteral("Command9"), QStringLiteral("&Plus"));
    Command9->setFont(uiFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    place(Command9, buttonPixels, {PhoneRow::Plus + 1});
    Command9->setAccessibleDescription(QStringLiteral("Switches to the extended variant of this exercise"));
}

void DrillWindow::finishDrill()
{
    // Under every control, the help line included: the content area grows by the one line.
    Feedback = new FeedbackLine(content());
    place(Feedback, feedbackLinePlace(), {PhoneRow::Feedback, PhonePlace::Full, false, true});
    feedback = new FeedbackPresenter(Feedback, [this] { return RunSummary{steps.runLine(), steps.wholeRunLine()}; });
    for (EntryBox* box : answerBoxes())
        feedback->watch(box);
    setCharFocusTarget(Text2);
    connect(Command1, &QPushButton::clicked, this, &DrillWindow::startClicked);
    connect(Command2, &QPushButton::clicked, this, &DrillWindow::nextClicked);
    connect(Command4, &QPushButton::clicked, this, &DrillWindow::solutionClicked);
    if (Command9)
        connect(Command9, &QPushButton::clicked, this, &DrillWindow::plusClicked);
    finishLayout();
}

void DrillWindow::showControls()
{
    const DrillControls& c = steps.controls();
    Command1->setText(c.restart ? QStringLiteral("&Restart") : QStringLiteral("&Start"));
    // A drill without an extended variant has neither.
    if (Label5)
        Label5->setVisible(c.plusShown);
    if (Command9) {
        Command9->setVisible(c.plusShown);
        Command9->setEnabled(c.plusEnabled);
    }
    Command2->setEnabled(c.answering);
    Command4->setEnabled(c.answering);
    // Start last: the focus has been moved off it by then where it is disabled.
    Command1->setEnabled(c.startEnabled);
}

void DrillWindow::startClicked()
{
    typedWrong.clear();
    const DrillRun::Drawn result = steps.start();
    Text3->setText(QString());
    if (result == DrillRun::Drawn::Item)
        showItem();
    // The Char button of the sentence drill waits for the first Start.
    charButton->show();
    Text2->setFocus(Qt::OtherFocusReason);
    showControls();
    showRunLine();
    if (result == DrillRun::Drawn::RunOver)
        endOfRun();
}

void DrillWindow::nextClicked()
{
    // Next is enabled only while a run is on; without one there is nothing to check.
    if (!steps.running())
        return;
    if (judge())
        correct();
    else
        wrong();
}

void DrillWindow::correct()
{
    const DrillSession::Accepted accepted = steps.correct();
    typedWrong.clear();
    Text3->appendText(accepted.entry);
    clearAnswer();
    Text2->setFocus(Qt::OtherFocusReason);
    showRunLine();
    drawn(accepted.drawn);
}

void DrillWindow::wrong()
{
    // The boxes hold the refused answer until the box below has closed.
    const std::optional<Diagnosis> d = diagnose();
    steps.wrong(d ? ruleName(*d) : QString());
    if (const QString judged = judgedAnswer(); !judged.isEmpty())
        typedWrong = judged;
    Module1& m = module();
    m.beep();
    feedback->beforeWrongBox(d, window()->focusWidget());
    m.warn(this, m.msgWrong);
    feedback->showDiagnosis(d, d ? boxOf(d->place.box) : nullptr);
}

void DrillWindow::showRunLine()
{
    feedback->showRunLine();
}

void DrillWindow::drawn(DrillRun::Drawn result)
{
    switch (result) {
    case DrillRun::Drawn::Item: showItem(); break;
    case DrillRun::Drawn::RunOver: endOfRun(); break;
    case DrillRun::Drawn::Nothing: break;
    }
}

void DrillWindow::endOfRun()
{
    // The buttons change once the learner has closed the message.
    module().warn(this, module().msgDone);
    typedWrong.clear();
    steps.endRun();
    showControls();
    showItem();
    showRunLine();
    Command1->setFocus(Qt::OtherFocusReason);
}

void DrillWindow::solutionClicked()
{
    module().warn(this, solutionText());
    // Typed against right, when a wrong answer was typed for the item on show.
    if (steps.showing())
        feedback->showTyped(typedWrong, rightAnswers(), comparesWords());
    if (solutionFocusesAnswer())
        Text2->setFocus(Qt::OtherFocusReason);
}

void DrillWindow::Change()
{
    typedWrong.clear();
    steps.Change();
    showControls();
    clearAnswer();
    showItem();
    Text3->setText(QString());
    showRunLine();
    changed();
}

void DrillWindow::plusClicked()
{
    Change();
    steps.plus();
    Command1->setFocus(Qt::OtherFocusReason);
    showControls();
}
