#include "lesson06/ex06d6.h"

#include "lesson06logic/gapbanks.h"
#include "shell/module1.h"
#include "ui/colours.h"
#include "ui/entrybox.h"
#include "ui/look.h"
#include "ui/twips.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>

namespace {

FrameSettings settings()
{
    FrameSettings s = gapFillFrame();
    s.name = QStringLiteral("ex06d6");
    s.heading = QStringLiteral("6. Put in the right suffixes.");
    s.headingPlace = twipsRect(240, 840, 3735, 375);
    s.howTo = QStringLiteral(
        "Click the \"Start\" button and put your solution in any of the gaps. Then press the \"Enter\" key. Go on.");
    s.suffix = QStringLiteral(": 6.");
    return s;
}

GapFillSettings drillSettings()
{
    GapFillSettings g = verbGapSettings(10);
    // The free row between the text and the buttons below it.
    g.feedbackPlace = twipsRect(45, 4530, 9150, 255);
    return g;
}

// The fixed text: the box's number and its text as designed (the Karin version).
struct Box
{
    int number;
    const char16_t* text;
};

const Box boxes[] = {
    {0, u"Karin"},
    {1, u"német lány"},
    {2, u".  Ő nem diák"},
    {3, u", hanem"},
    {4, u"újságíró"},
    {5, u"egy lapnál. Budapesten"},
    {6, u", és egy kis"},
    {7, u"lakást"},
    {8, u". Délután otthon"},
    {9, u":"},
    {10, u","},
    {11, u","},
    {12, u". Nem"},
    {13, u"étterembe, otthon"},
    {14, u"."},
};

// The elements of a row: the box Text2 with that number, or the gap with that number.
RowElement box(int number, int left, int width)
{
    return {RowElement::Box, number, left, width};
}
RowElement gap(int number, int left, int width)
{
    return {RowElement::Gap, number, left, width};
}

// clang-format off
const TextRow rows[] = {
    {1200, {box(0, 360, 855), box(1, 1200, 1815), gap(0, 3000, 1335), box(2, 4320, 2295), gap(1, 6600, 1215),
            box(3, 7800, 1215)}},
    {1920, {box(4, 360, 1455), box(5, 1800, 3855), gap(2, 5640, 1215), box(6, 6840, 1935)}},
    {2640, {box(7, 360, 975), gap(3, 1320, 1335), box(8, 2640, 2295), gap(4, 4920, 1575), box(9, 6480, 375),
            gap(5, 6840, 1455), box(10, 8280, 375)}},
    {3360, {gap(6, 360, 1695), box(11, 2040, 375), gap(7, 2400, 1335), box(12, 3720, 975), gap(8, 4680, 1215),
            box(13, 5880, 2535)}},
    {4080, {gap(9, 360, 1695), box(14, 2040, 375)}},
};
// clang-format on

} // namespace

ex06d6::ex06d6(Module1& module) : GapFillWindow(module, settings(), drillSettings())
{
    for (int i = 0; i < 10; ++i)
        Text1[i]->setAlignment(Qt::AlignHCenter);

    // The fixed text can be typed into, but nothing reads it; Enter in it presses Next like in a gap.
    const QFont textFont = uiFont(QStringLiteral("MS Serif"), 13.5, true);
    for (const Box& b : boxes) {
        auto* box = new EntryBox(content());
        box->setObjectName(QStringLiteral("Text2(%1)").arg(b.number));
        box->setFont(textFont);
        box->setSmall();
        box->setAlignment(Qt::AlignHCenter);
        box->setAccentKeys(false);
        box->setFitsText(true);
        box->setText(QString::fromUtf16(b.text));
        box->setAccessibleName(QStringLiteral("Text %1 of 15").arg(b.number + 1));
        Text2[b.number] = box;
    }
    layOutRows(rows, textFont, {}, Text2);
    setBackground(Text2[0], colours::personBackground);

    Karin = new QComboBox(content());
    Karin->setObjectName(QStringLiteral("Karin"));
    Karin->setEditable(false);
    Karin->setFont(uiFont(QStringLiteral("MS Sans Serif"), 12, true));
    setBackground(Karin, colours::personBackground);
    // The open list is a popup window of its own, which Qt paints in the menus' colours; it shows the
    // selector's font and colours instead (set on the list itself, which Qt leaves alone).
    QAbstractItemView* list = Karin->view();
    list->setFont(Karin->font());
    QPalette palette = list->palette();
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, colours::personBackground);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, colours::black);
    list->setPalette(palette);
    place(Karin, 4680, 600, 1455, 420, {PhoneRow::Task});
    Karin->setAccessibleName(QStringLiteral("Person"));
    Karin->setAccessibleDescription(QStringLiteral("The person the text is told in"));
    // The person above the text first, then the gaps by number, then the fixed text by number.
    QList<QWidget*> chain{Karin};
    chain << gapChain();
    for (EntryBox* box : Text2)
        chain << box;
    setTabChain(chain << Command2 << charButton);
    connect(Karin, &QComboBox::activated, this, &ex06d6::choose);

    finishLayout();
}

void ex06d6::loadExercise()
{
    for (const Person& p : persons())
        Karin->addItem(p.entry.toString());
    Karin->setCurrentIndex(0);
    chosen = 0;
}

int ex06d6::person() const
{
    return chosen;
}

void ex06d6::choose(int index)
{
    if (index < 0 || index >= static_cast<int>(persons().size()))
        return;
    const Person& p = persons()[index];
    Text2[0]->setText(p.pronoun.toString());
    Text2[2]->setText(p.negation.toString());
    Text2[1]->setText(p.nationality.toString());
    Text2[4]->setText(p.occupation.toString());
    chosen = index;
    // What was said of an answer in the other person's forms no longer holds.
    dropDiagnosis();
}

QString ex06d6::expectedAnswer(int gap) const
{
    // Read when judging or showing the solution, so that it follows the person chosen at that moment.
    return persons()[chosen].forms[gap].toString();
}

void ex06d6::startPreparation()
{
    // Karin's forms are the base forms, whatever person is chosen; also into accepted gaps, which stay
    // locked and counted.
    for (int i = 2; i < 10; ++i)
        Text1[i]->setText(persons()[0].forms[i].toString());
}

QString ex06d6::solutionText(int gap) const
{
    return module().msgSolution + expectedAnswer(gap);
}

GapItem ex06d6::gapItem(int gap) const
{
    return personGapItem(chosen, gap);
}
