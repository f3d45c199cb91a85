/*
 * Runs four suffix exercises in one window, with module().drill saying which of them is on. The
 * window holds only controls: the word, the expected answer and the progress live in the WordRun
 * state, and each step copies them onto the screen. Start fills the tables and draws an item; Next
 * checks the boxes and either logs the answer and draws again, or warns and leaves the item
 * standing. When no item is left, endOfRun() gives the buttons back. Switching the exercise or
 * pressing Plus goes through Change(), which drops the current run.
 */
#include "worddrill/ex06d1.h"

#include "worddrill/answerkey.h"
#include "shell/entrybox.h"
#include "shell/look.h"
#include "shell/module1.h"
#include "shell/twips.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace {

FrameSettings settings()
{
    FrameSettings s;
    s.name = QStringLiteral("ex06d1");
    s.background = QColor(0xCE, 0xDD, 0xDD);
    s.headingName = QStringLiteral("Label2");
    // Stands only until openedAs() or switchVariant() writes the heading of the chosen variant.
    s.heading = QStringLiteral("1/a.  Put in the correct plural suffixes:");
    s.headingPlace = twipsRect(120, 720, 4335, 375);
    s.label4Place = twipsRect(4680, 120, 2055, 375);
    s.charName = QStringLiteral("Command11");
    s.charPlace = twipsRect(240, 4800, 735, 495);
    s.helpName = QStringLiteral("Label6");
    s.helpLeadingBlank = true;
    s.helpColor = QColor(0x00, 0x00, 0xFF);
    s.helpFont = uiFont(QStringLiteral("MS Sans Serif"), 12, true);
    s.charFocus = FrameSettings::CharFocus::OnShow;
    s.nextPlace = twipsRect(3600, 4560, 1215, 495);
    s.closeFocusesEnd = true;
    s.howTo = QStringLiteral(
        "Click the \"Start\" button and put your solution in the gap. Then press the \"Enter\" key. Go on.");
    return s;
}

} // namespace

ex06d1::ex06d1(Module1& module) : ExerciseWindow(module, settings())
{
    const QFont boxFont = uiFont(QStringLiteral("MS Serif"), 13.5, true);
    const QFont buttonFont = uiFont(QStringLiteral("MS Sans Serif"), 9.75, true);

    Text3 = new EntryBox(content());
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setFont(boxFont);
    Text3->setLog();
    place(Text3, 240, 1080, 8655, 2535);

    Label3 = makeLabel(content(), QStringLiteral("Label3"), QString(), uiFont(QStringLiteral("MS Sans Serif"), 13.5, true),
                       Qt::AlignCenter);
    setBackground(Label3, QColor(0xCC, 0x99, 0x66));
    setForeground(Label3, Qt::white);
    setSingleBorder(Label3);
    place(Label3, 840, 3840, 1815, 495);
    // Stays hidden for the plural exercises; showBadge() brings it up for variants 2 and 3.
    Label3->hide();
    Label3->setAccessibleDescription(QStringLiteral("The suffixes to choose from"));

    Label1 = makeLabel(content(), QStringLiteral("Label1"), QString(), uiFont(QStringLiteral("MS Sans Serif"), 24, true),
                       Qt::AlignCenter);
    setForeground(Label1, QColor(0x00, 0x00, 0xFF));
    place(Label1, 2760, 3840, 375, 495);
    Label1->setAccessibleDescription(QStringLiteral("Hint mark"));

    Text1 = new EntryBox(content());
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(boxFont);
    Text1->setSmall();
    // Right-aligned, so that the word ends where the suffix box begins and the two read as one
    // word. The boxes overlap by 15 twips: this one ends at 3120 + 2055 = 5175 and Text2 starts at
    // 5160.
    Text1->setAlignment(Qt::AlignRight);
    // The learner changes the end of the stem, as in kanál to kanal, so the caret goes there.
    Text1->setCaretToEndOnFocus(true);
    place(Text1, 3120, 3840, 2055, 495);
    Text1->setAccessibleName(QStringLiteral("Word"));
    Text1->setAccessibleDescription(QStringLiteral("Change its end where the stem changes"));

    Text2 = new EntryBox(content());
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setFont(boxFont);
    Text2->setSmall();
    Text2->setColors(Qt::white, Qt::black);
    place(Text2, 5160, 3840, 735, 495);
    setCharFocusTarget(Text2);
    Text2->setAccessibleName(QStringLiteral("Suffix"));
    Text2->setAccessibleDescription(QStringLiteral("Type the suffix of the word, then press Enter"));

    Label5 = makeLabel(content(), QStringLiteral("Label5"),
                       QStringLiteral(" If you want to practise with an extended variant  of this exercise, click the "
                                      "\"Plus\" button:"),
                       buttonFont, Qt::AlignHCenter | Qt::AlignTop);
    Label5->setWordWrap(true);
    setBackground(Label5, QColor(0xCF, 0xEE, 0xEE));
    setSingleBorder(Label5);
    place(Label5, 6120, 3720, 3015, 1095);

    Command9 = makeButton(content(), QStringLiteral("Command9"), QStringLiteral("&Plus"));
    Command9->setFont(buttonFont);
    place(Command9, 7320, 4800, 735, 495);
    Command9->setAccessibleDescription(QStringLiteral("Switches to the extended variant of this exercise"));

    // Reading order: the log, then the word and its suffix typed one after the other, then Next, and
    // Char and Plus in the row below.
    setTabChain({Text3, Text1, Text2, Command2, charButton, Command9});

    // Plus is this window's own button; the other three are inherited and get their meaning for
    // this drill here.
    connect(Command1, &QPushButton::clicked, this, &ex06d1::startClicked);
    connect(Command2, &QPushButton::clicked, this, &ex06d1::control);
    connect(Command4, &QPushButton::clicked, this, &ex06d1::solutionClicked);
    connect(Command9, &QPushButton::clicked, this, &ex06d1::plusClicked);

    finishLayout();
}

void ex06d1::loadExercise()
{
    navButtons[exerciseOfVariant(module().drill)]->setEnabled(false);
    state.done = 0;
    state.item = 0;
}

QString ex06d1::captionSuffix() const
{
    return QLatin1Char(' ') + exercises()[exerciseOfVariant(module().drill)].number + QLatin1Char('.');
}

void ex06d1::openedAs(int variant)
{
    static const std::array<QString, 4> headings{
        QStringLiteral("1/a. Put in the correct plural suffixes:"), QStringLiteral("1/b. Put in the correct plural suffixes:"),
        QStringLiteral("3/a. Put in the correct suffixes:"), QStringLiteral("3/b. Put in the correct suffixes:")};
    // The button of the exercise on show is disabled, as there is nothing to switch to; fals()
    // enables it again on a switch.
    navButtons[exerciseOfVariant(variant)]->setEnabled(false);
    Label2->setText(headings[variant]);
    showBadge(variant);
}

void ex06d1::switchVariant(int variant)
{
    static const std::array<QString, 4> headings{
        QStringLiteral("1/a. Put in the correct plural suffixes:"), QStringLiteral("1/b. Put in the correct plural suffixes:"),
        QStringLiteral("3/a. Put in the correct  suffixes:"), QStringLiteral("3/b. Put in the correct suffixes:")};
    // Must come before the new button is disabled, since it enables the buttons of all the
    // variants.
    fals();
    if (variant < 2)
        Label3->hide();
    // Set before Change(), which reads the drill for the window title and for the button to
    // disable.
    module().drill = variant;
    Change();
    showBadge(variant);
    Label2->setText(headings[variant]);
    navButtons[exerciseOfVariant(variant)]->setEnabled(false);
}

void ex06d1::fals()
{
    for (int index = 0; index < navButtons.size(); ++index)
        if (exercises()[index].variant >= 0)
            navButtons[index]->setEnabled(true);
}

void ex06d1::Change()
{
    Command1->setEnabled(true);
    Command1->setText(QStringLiteral("&Start"));
    Label5->show();
    Command9->show();
    Command9->setEnabled(true);
    Command2->setEnabled(false);
    Command4->setEnabled(false);
    Text1->setText(QString());
    Text2->setText(QString());
    Label1->clear();
    Text3->setText(QString());
    // Also leaves the extended variant, which is why the Plus button and its invitation are shown
    // again above.
    state.Change();

    Module1& m = module();
    m.texts();
    m.title += captionSuffix();
    navButtons[exerciseOfVariant(m.drill)]->setEnabled(false);
    setWindowTitle(m.title);
}

void ex06d1::startClicked()
{
    // The Plus button shows in the normal variant only.
    if (state.plus == 0)
        Command9->setEnabled(false);
    Text3->setText(QString());
    const int drill = module().drill;
    // Has to come before the draw: it refills the words retired in the last run and sets the goal.
    state.start(drill);
    draw(runRange(drill, state.plus));
    Command2->setEnabled(true);
    Command4->setEnabled(true);
    // The focus moves on before Start is disabled, because Qt passes the focus of a disabled
    // widget to another one by itself.
    Text2->setFocus(Qt::OtherFocusReason);
    Command1->setEnabled(false);
}

void ex06d1::solutionClicked()
{
    // Only reads the run: the item, the boxes and the progress stay as they are.
    module().warn(this, solutionText(state.item, state.solution));
}

void ex06d1::plusClicked()
{
    Change();
    // Set after Change(), which returns to the normal variant and would undo it. Hiding the label
    // and the button follows for the same reason. The extended run itself begins with Start.
    state.plus = 1;
    Label5->hide();
    Command9->hide();
    Command1->setFocus(Qt::OtherFocusReason);
}

void ex06d1::control()
{
    // Next is enabled only while a run is on; without one there is nothing to check.
    if (state.goal == 0)
        return;
    if (state.control(module().drill, Text1->text(), Text2->text()))
        correct();
    else
        wrong();
}

void ex06d1::correct()
{
    // The log entry is fetched first, while state still holds the solution of the answered item;
    // Randi() replaces it.
    Text3->appendText(state.correct(module().drill));
    Label1->clear();
    Text1->setText(QString());
    Text2->setText(QString());
    // Boxes and focus are dealt with before the draw. Done afterwards, the clearing would wipe the
    // new word, and at the end of a run the focus would be taken from the Restart button.
    Text2->setFocus(Qt::OtherFocusReason);
    Randi();
}

void ex06d1::wrong()
{
    // Neither the boxes nor the item change, so the learner can correct what was typed and press
    // Next again.
    state.wrong();
    Module1& m = module();
    m.beep();
    m.warn(this, m.msgWrong);
}

void ex06d1::Randi()
{
    draw(runRange(module().drill, state.plus));
}

void ex06d1::draw(IndexRange range)
{
    switch (state.draw(module().random(), module().drill, range)) {
    case DrillRun::Drawn::Item:
        showItem();
        break;
    case DrillRun::Drawn::RunOver:
        endOfRun();
        break;
    case DrillRun::Drawn::Nothing:
        break;
    }
}

void ex06d1::showItem()
{
    const int drill = module().drill;
    Text1->setText(state.word(drill));
    // Only the plural exercises have hint marks. For 3/a and 3/b the label stays as empty as
    // Change() left it.
    if (drill < 2)
        Label1->setText(state.mark);
}

void ex06d1::endOfRun()
{
    module().warn(this, module().msgDone);
    Command4->setEnabled(false);
    Command2->setEnabled(false);
    if (state.plus == 0)
        Command9->setEnabled(true);
    Label1->clear();
    state.endRun();
    // Enabled before it gets the focus, as a disabled widget cannot take it. The log stays
    // readable until the next start clears it.
    Command1->setEnabled(true);
    Command1->setText(QStringLiteral("&Restart"));
    Command1->setFocus(Qt::OtherFocusReason);
}

void ex06d1::showBadge(int variant)
{
    // Does not hide the badge; switchVariant() does that when it goes to a plural exercise.
    if (variant < 2)
        return;
    Label3->setText(variant == 2 ? QStringLiteral(u"-ból/-ből") : QStringLiteral(u"-ról/-ről"));
    Label3->show();
}
