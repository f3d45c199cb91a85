#include "lesson06/ex06d1.h"

#include "lesson06logic/answerkey.h"
#include "shell/module1.h"
#include "ui/entrybox.h"
#include "ui/look.h"
#include "ui/twips.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include <array>

namespace {

FrameSettings settings()
{
    FrameSettings s = drillFrame();
    s.name = QStringLiteral("ex06d1");
    s.background = QColor(0xCE, 0xDD, 0xDD);
    s.heading = QStringLiteral("1/a.  Put in the correct plural suffixes:");
    s.headingPlace = twipsRect(120, 720, 4335, 375);
    s.label4Place = twipsRect(4680, 120, 2055, 375);
    s.charPlace = twipsRect(240, 4800, 735, 495);
    s.helpLeadingBlank = true;
    s.helpColor = QColor(0x00, 0x00, 0xFF);
    s.helpFont = uiFont(QStringLiteral("MS Sans Serif"), 12, true);
    s.charFocus = FrameSettings::CharFocus::OnShow;
    s.nextPlace = twipsRect(3600, 4560, 1215, 495);
    return s;
}

// The heading of a variant (0 to 3), as an opener sets it or as a switch inside the window does. They
// differ in one blank only: a switch to 3/a writes two blanks before "suffixes", an opener one, as
// the book's two texts stand (the window tests hold both), not a slip to tidy away.
QString variantHeading(int variant, bool switched)
{
    static const std::array<QString, 4> headings{QStringLiteral("1/a. Put in the correct plural suffixes:"),
                                                 QStringLiteral("1/b. Put in the correct plural suffixes:"),
                                                 QStringLiteral("3/a. Put in the correct suffixes:"),
                                                 QStringLiteral("3/b. Put in the correct suffixes:")};
    if (switched && variant == 2)
        return QStringLiteral("3/a. Put in the correct  suffixes:");
    return headings[variant];
}

} // namespace

ex06d1::ex06d1(Module1& module) : DrillWindow(module, settings(), words), words(module.drill)
{
    const QFont boxFont = uiFont(QStringLiteral("MS Serif"), 13.5, true);
    const QFont buttonFont = uiFont(QStringLiteral("MS Sans Serif"), 9.75, true);

    makeLog(boxFont, twipsRect(240, 1080, 8655, 2535));

    Label3 = makeLabel(content(), QStringLiteral("Label3"), QString(),
                       uiFont(QStringLiteral("MS Sans Serif"), 13.5, true), Qt::AlignCenter);
    setBackground(Label3, QColor(0xCC, 0x99, 0x66));
    setForeground(Label3, Qt::white);
    setSingleBorder(Label3);
    place(Label3, 840, 3840, 1815, 495, {PhoneRow::Task, PhonePlace::Own, false, true});
    Label3->hide();
    Label3->setAccessibleDescription(QStringLiteral("The suffixes to choose from"));

    Label1 = makeLabel(content(), QStringLiteral("Label1"), QString(),
                       uiFont(QStringLiteral("MS Sans Serif"), 24, true), Qt::AlignCenter);
    setForeground(Label1, QColor(0x00, 0x00, 0xFF));
    place(Label1, 2760, 3840, 375, 495, {PhoneRow::Task, PhonePlace::Own, false, true});
    Label1->setAccessibleDescription(QStringLiteral("Hint mark"));

    Text1 = new EntryBox(content());
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(boxFont);
    Text1->setSmall();
    Text1->setAlignment(Qt::AlignRight);
    Text1->setCaretToEndOnFocus(true);
    place(Text1, 3120, 3840, 2055, 495, {PhoneRow::Answer, PhonePlace::Full, false, true});
    Text1->setAccessibleName(QStringLiteral("Word"));
    Text1->setAccessibleDescription(QStringLiteral("Change its end where the stem changes"));

    makeAnswerBox(boxFont, twipsRect(5160, 3840, 735, 495), QStringLiteral("Suffix"),
                  QStringLiteral("Type the suffix of the word, then press Enter"));

    makePlus(buttonFont, Qt::AlignHCenter | Qt::AlignTop, QColor(0xCF, 0xEE, 0xEE), twipsRect(6120, 3720, 3015, 1095),
             twipsRect(7320, 4800, 735, 495));

    // Reading order: the log, then the word and its suffix typed one after the other, then Next, and
    // Char and Plus in the row below.
    setTabChain({Text3, Text1, Text2, Command2, charButton, Command9});

    finishDrill();
}

void ex06d1::loadExercise()
{
    navButtons[exerciseOfVariant(module().drill)]->setEnabled(false);
}

WordDrillState ex06d1::run() const
{
    const DrillRun& r = session().run();
    return {r.item,       r.done,         r.goal,      r.missed,   r.plus,
            words.suffix, words.solution, words.typed, words.mark, words.tables};
}

QString ex06d1::captionSuffix() const
{
    return QLatin1Char(' ') + exercises()[exerciseOfVariant(module().drill)].number + QLatin1Char('.');
}

void ex06d1::openedAs(int variant)
{
    navButtons[exerciseOfVariant(variant)]->setEnabled(false);
    Label2->setText(variantHeading(variant, false));
    showBadge(variant);
}

void ex06d1::switchVariant(int variant)
{
    fals();
    if (variant < 2)
        Label3->hide();
    module().drill = variant;
    Change();
    showBadge(variant);
    Label2->setText(variantHeading(variant, true));
    navButtons[exerciseOfVariant(variant)]->setEnabled(false);
}

void ex06d1::fals()
{
    for (int index = 0; index < navButtons.size(); ++index)
        if (exercises()[index].variant >= 0)
            navButtons[index]->setEnabled(true);
}

void ex06d1::changed()
{
    Module1& m = module();
    m.texts();
    m.title += captionSuffix();
    navButtons[exerciseOfVariant(m.drill)]->setEnabled(false);
    setWindowTitle(m.title);
}

bool ex06d1::judge()
{
    return words.control(session().run().item, Text1->text(), Text2->text());
}

void ex06d1::showItem()
{
    const bool shown = session().showing();
    Text1->setText(shown ? words.word(session().run().item) : QString());
    if (wordDrill(module().drill).marks)
        Label1->setText(words.mark);
}

void ex06d1::clearAnswer()
{
    Label1->clear();
    Text1->setText(QString());
    Text2->setText(QString());
}

QString ex06d1::solutionText() const
{
    return ::solutionText(session().run().item, words.solution, module().drill);
}

void ex06d1::showBadge(int variant)
{
    if (variant < 2)
        return;
    Label3->setText(variant == 2 ? QStringLiteral(u"-ból/-ből") : QStringLiteral(u"-ról/-ről"));
    Label3->show();
}

std::optional<Diagnosis> ex06d1::diagnose() const
{
    return diagnoseWord(wordItem(module().drill, session().run().item, words.solution), {Text1->text(), Text2->text()});
}

EntryBox* ex06d1::boxOf(FeedbackBox box) const
{
    return box == FeedbackBox::Word ? Text1 : box == FeedbackBox::Suffix ? Text2 : nullptr;
}

QList<EntryBox*> ex06d1::answerBoxes() const
{
    return {Text1, Text2};
}

QString ex06d1::judgedAnswer() const
{
    return words.typed;
}

QStringList ex06d1::rightAnswers() const
{
    const WordItem item = wordItem(module().drill, session().run().item, words.solution);
    return item.accepted.isEmpty() ? QStringList{item.stem + item.suffix} : item.accepted;
}
