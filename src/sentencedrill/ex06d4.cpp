#include "sentencedrill/ex06d4.h"

#include "shell/entrybox.h"
#include "shell/look.h"
#include "shell/module1.h"
#include "sentencedrill/tidying.h"
#include "shell/twips.h"

#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

namespace {

FrameSettings settings()
{
    FrameSettings s;
    s.name = QStringLiteral("ex06d4");
    s.background = QColor(0xE0, 0xE0, 0xE0);
    s.headingName = QStringLiteral("Label2");
    s.heading = QStringLiteral("4.  Put the sentences into the plural.");
    s.headingPlace = twipsRect(120, 720, 4935, 375);
    s.label4Place = twipsRect(4920, 120, 1935, 375);
    s.charName = QStringLiteral("Command11");
    s.charPlace = twipsRect(240, 4800, 975, 495);
    s.charHidden = true;
    s.helpName = QStringLiteral("Label6");
    s.helpColor = QColor(0x80, 0x80, 0x80);
    s.helpFont = uiFont(QStringLiteral("MS Serif"), 13.5, true);
    s.charFocus = FrameSettings::CharFocus::Always;
    s.nextPlace = twipsRect(3120, 4800, 1215, 495);
    s.closeFocusesEnd = true;
    s.howTo = QStringLiteral(
        "Click the \"Start\" button and put your solution in the gap. Then press the \"Enter\" key. Go on.");
    s.suffix = QStringLiteral(": 4.");
    return s;
}

const QString plusHint = QStringLiteral(
    " If you want to practise with an extended variant  of this exercise, click the \"Plus\" button:");

} // namespace

ex06d4::ex06d4(Module1& module) : ExerciseWindow(module, settings())
{
    const QFont sentenceFont = uiFont(QStringLiteral("MS Serif"), 13.5, true);

    Text3 = new EntryBox(content());
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setFont(sentenceFont);
    Text3->setLog();
    Text3->setAlignment(Qt::AlignHCenter);
    Text3->setColors(QColor(0xFF, 0xFF, 0xDD), Qt::black);
    place(Text3, 240, 1080, 8895, 2535);

    Label3 = makeLabel(content(), QStringLiteral("Label3"), QString(), sentenceFont, Qt::AlignCenter);
    Label3->setWordWrap(true);
    setBackground(Label3, QColor(0xDD, 0xFF, 0xFF));
    setSingleBorder(Label3);
    place(Label3, 720, 3720, 5295, 405);
    Label3->setAccessibleDescription(QStringLiteral("Sentence to put into the plural"));

    Text2 = new EntryBox(content());
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setFont(sentenceFont);
    Text2->setSmall();
    Text2->setAlignment(Qt::AlignHCenter);
    Text2->setColors(Qt::white, Qt::black);
    Text2->setCaretToEndOnFocus(true);
    place(Text2, 240, 4200, 6255, 495);
    setCharFocusTarget(Text2);
    Text2->setAccessibleName(QStringLiteral("Sentence in the plural"));
    Text2->setAccessibleDescription(QStringLiteral("Type the sentence in the plural, then press Enter"));

    Label5 = makeLabel(content(), QStringLiteral("Label5"), plusHint,
                       uiFont(QStringLiteral("Times New Roman"), 11.25, true), Qt::AlignCenter);
    Label5->setWordWrap(true);
    setBackground(Label5, QColor(0xDD, 0xFF, 0xDD));
    setSingleBorder(Label5);
    place(Label5, 6600, 3720, 2535, 1095);

    Command9 = makeButton(content(), QStringLiteral("Command9"), QStringLiteral("&Plus"));
    Command9->setFont(uiFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    place(Command9, 7560, 4800, 735, 495);
    Command9->setAccessibleDescription(QStringLiteral("Switches to the extended variant of this exercise"));

    // Tab walks the boxes in the order of their numbers, then the buttons of the row below.
    setTabChain({Text2, Text3, charButton, Command2, Command9});

    connect(Command1, &QPushButton::clicked, this, &ex06d4::startClicked);
    connect(Command2, &QPushButton::clicked, this, &ex06d4::nextClicked);
    connect(Command4, &QPushButton::clicked, this, &ex06d4::solutionClicked);
    connect(Command9, &QPushButton::clicked, this, &ex06d4::plusClicked);

    finishLayout();
}

void ex06d4::loadExercise()
{
    mond1lista();
    mond2lista();
    run.done = 0;
    run.item = 0;
}

void ex06d4::mond1lista()
{
    singulars = singularSentences();
}

void ex06d4::mond2lista()
{
    plurals = pluralSentences();
}

void ex06d4::showSentence(const QString& sentence)
{
    Label3->setText(sentence);
}

void ex06d4::startClicked()
{
    Command2->setEnabled(true);
    // The Plus button shows in the basic variant only.
    if (run.plus == 0)
        Command9->setEnabled(false);
    Text3->setText(QString());
    mond1lista();
    const SentenceRange range = sentenceRange(run.plus);
    run.start(range.goal);
    draw(range.lower, range.upper);
    charButton->show();
    Text2->setFocus(Qt::OtherFocusReason);
    Command1->setEnabled(false);
    Command2->setEnabled(true);
    Command4->setEnabled(true);
}

void ex06d4::Randi()
{
    const SentenceRange range = sentenceRange(run.plus);
    draw(range.lower, range.upper);
}

void ex06d4::draw(int lower, int upper)
{
    switch (run.draw(module().random(), {lower, upper}, singulars)) {
    case DrillRun::Drawn::Item:
        showSentence(singulars[run.item]);
        break;
    case DrillRun::Drawn::RunOver:
        accomplished();
        break;
    case DrillRun::Drawn::Nothing:
        break;
    }
}

void ex06d4::nextClicked()
{
    Module1& m = module();
    // The box keeps what the learner typed while the warnings are up; the tidied sentence goes back
    // into it afterwards, so that the learner sees what is judged.
    const Tidied tidied = tidy(Text2->text());
    m.answer = tidied.text;
    if (tidied.capitalWarning) {
        m.beep();
        m.warn(this, m.msgCapital);
    }
    if (tidied.fullStopWarning)
        m.warn(this, m.msgFullStop);
    Text2->setText(m.answer);
    control(tidied.text);
}

void ex06d4::control(const QString& tidied)
{
    // The tidied sentence itself is judged, not the box's text: read back from the box, a pasted
    // carriage return or paragraph separator would come back as a line feed.
    typed = tidied;
    if (isRightPlural(plurals, run.item, typed))
        correct();
    else
        wrong();
}

void ex06d4::wrong()
{
    run.wrong();
    module().beep();
    module().warn(this, module().msgWrong);
}

void ex06d4::correct()
{
    if (run.correct(singulars))
        Text3->appendText(typed + module().crlf);
    else
        Text3->appendText(typed + QStringLiteral("*") + module().crlf);
    Text2->setText(QString());
    Text2->setFocus(Qt::OtherFocusReason);
    Randi();
}

void ex06d4::accomplished()
{
    module().warn(this, module().msgDone);
    Command2->setEnabled(false);
    Command4->setEnabled(false);
    if (run.plus == 0)
        Command9->setEnabled(true);
    showSentence(QString());
    run.endRun();
    Command1->setEnabled(true);
    Command1->setText(QStringLiteral("&Restart"));
    Command1->setFocus(Qt::OtherFocusReason);
}

void ex06d4::solutionClicked()
{
    module().warn(this, module().msgSolution + plurals[run.item]);
    Text2->setFocus(Qt::OtherFocusReason);
}

void ex06d4::Change()
{
    Command1->setEnabled(true);
    Command1->setText(QStringLiteral("&Start"));
    Label5->show();
    Command9->show();
    Text2->setText(QString());
    showSentence(QString());
    Text3->setText(QString());
    run.Change();
}

void ex06d4::plusClicked()
{
    Change();
    run.plus = 1;
    Command1->setFocus(Qt::OtherFocusReason);
    Label5->hide();
    Command9->hide();
}
