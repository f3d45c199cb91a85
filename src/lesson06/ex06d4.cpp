#include "lesson06/ex06d4.h"

#include "engine/tidying.h"
#include "shell/module1.h"
#include "ui/entrybox.h"
#include "ui/look.h"
#include "ui/twips.h"

#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

namespace {

FrameSettings settings()
{
    FrameSettings s = drillFrame();
    s.name = QStringLiteral("ex06d4");
    s.background = QColor(0xE0, 0xE0, 0xE0);
    s.heading = QStringLiteral("4.  Put the sentences into the plural.");
    s.headingPlace = twipsRect(120, 720, 4935, 375);
    s.label4Place = twipsRect(4920, 120, 1935, 375);
    s.charPlace = twipsRect(240, 4800, 975, 495);
    s.charHidden = true;
    s.helpColor = QColor(0x80, 0x80, 0x80);
    s.helpFont = uiFont(QStringLiteral("MS Serif"), 13.5, true);
    s.charFocus = FrameSettings::CharFocus::Always;
    s.nextPlace = twipsRect(3120, 4800, 1215, 495);
    s.suffix = QStringLiteral(": 4.");
    return s;
}

} // namespace

ex06d4::ex06d4(Module1& module) : DrillWindow(module, settings(), sentences)
{
    sentences.crlf = module.crlf;
    const QFont sentenceFont = uiFont(QStringLiteral("MS Serif"), 13.5, true);

    makeLog(sentenceFont, twipsRect(240, 1080, 8895, 2535));
    Text3->setAlignment(Qt::AlignHCenter);
    Text3->setColors(QColor(0xFF, 0xFF, 0xDD), Qt::black);

    Label3 = makeLabel(content(), QStringLiteral("Label3"), QString(), sentenceFont, Qt::AlignCenter);
    Label3->setWordWrap(true);
    setBackground(Label3, QColor(0xDD, 0xFF, 0xFF));
    setSingleBorder(Label3);
    place(Label3, 720, 3720, 5295, 405, {PhoneRow::Task, PhonePlace::Full, false, true});
    Label3->setAccessibleDescription(QStringLiteral("Sentence to put into the plural"));

    makeAnswerBox(sentenceFont, twipsRect(240, 4200, 6255, 495), QStringLiteral("Sentence in the plural"),
                  QStringLiteral("Type the sentence in the plural, then press Enter"));
    Text2->setAlignment(Qt::AlignHCenter);
    Text2->setCaretToEndOnFocus(true);

    makePlus(uiFont(QStringLiteral("Times New Roman"), 11.25, true), Qt::AlignCenter, QColor(0xDD, 0xFF, 0xDD),
             twipsRect(6600, 3720, 2535, 1095), twipsRect(7560, 4800, 735, 495));

    // Tab walks the boxes in the order of their numbers, then the buttons of the row below.
    setTabChain({Text2, Text3, charButton, Command2, Command9});

    finishDrill();
}

void ex06d4::loadExercise()
{
    sentences.mond1lista();
    sentences.mond2lista();
}

void ex06d4::showSentence(const QString& sentence)
{
    Label3->setText(sentence);
}

void ex06d4::showItem()
{
    showSentence(session().showing() ? sentences.singulars[session().run().item] : QString());
}

void ex06d4::clearAnswer()
{
    Text2->setText(QString());
}

bool ex06d4::judge()
{
    Module1& m = module();
    // The box keeps what the learner typed while the warnings are up; the tidied sentence goes back
    // into it afterwards, so that the learner sees what is judged.
    typedBeforeTidying = Text2->text();
    const Tidied tidied = tidy(typedBeforeTidying);
    m.answer = tidied.text;
    if (tidied.capitalWarning) {
        m.beep();
        m.warn(this, m.msgCapital);
    }
    if (tidied.fullStopWarning)
        m.warn(this, m.msgFullStop);
    Text2->setText(m.answer);
    // The tidied sentence itself is judged, not the box's text: read back from the box, a pasted
    // carriage return or paragraph separator would come back as a line feed.
    return sentences.control(session().run().item, tidied.text);
}

QString ex06d4::solutionText() const
{
    return module().msgSolution + sentences.plurals[session().run().item];
}

std::optional<Diagnosis> ex06d4::diagnose() const
{
    // The tidied sentence, as it stands in the box, and what the learner had typed.
    return diagnoseSentence(sentenceItem(session().run().item), sentences.typed, typedBeforeTidying);
}

EntryBox* ex06d4::boxOf(FeedbackBox box) const
{
    return box == FeedbackBox::Sentence ? Text2 : nullptr;
}

QList<EntryBox*> ex06d4::answerBoxes() const
{
    return {Text2};
}

QString ex06d4::judgedAnswer() const
{
    return sentences.typed;
}

QStringList ex06d4::rightAnswers() const
{
    return sentenceItem(session().run().item).accepted;
}
