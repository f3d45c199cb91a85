#include "lesson06/ex06d2.h"

#include "lesson06logic/gapbanks.h"
#include "lesson06logic/gaprules.h"
#include "ui/colours.h"
#include "ui/entrybox.h"
#include "ui/look.h"
#include "ui/twips.h"

#include <QPushButton>

namespace {

FrameSettings settings()
{
    FrameSettings s = gapFillFrame();
    s.name = QStringLiteral("ex06d2");
    s.background = QColor(0xFF, 0xEE, 0xDD);
    s.heading = QStringLiteral("2. Put in the right (plural) suffixes.");
    s.headingPlace = twipsRect(240, 720, 3855, 375);
    s.charPlace = twipsRect(240, 4920, 975, 495);
    s.helpLeadingBlank = true;
    s.howTo = QStringLiteral("Click the \"Start\" button and put your solution in any of the gaps. Then click the "
                             "\"Next\" button or press the \"Enter\" key. Go on.");
    s.suffix = QStringLiteral(": 2");
    return s;
}

GapFillSettings drillSettings()
{
    GapFillSettings g;
    g.gaps = 16;
    g.gapFont = uiFont(QStringLiteral("MS Serif"), 13.5, true);
    // By class: red for a predicate gap, green for the others; the size never changes.
    for (int gap = 0; gap < g.gaps; ++gap) {
        const bool predicate = isPredicateGap(gap);
        const QColor background = predicate ? colours::predicateBackground : colours::nounBackground;
        g.looks.append(GapLooks{
            {background, predicate ? colours::predicateText : colours::nounText},
            {predicate ? colours::acceptedGapBackground : colours::acceptedNounGapBackground, colours::acceptedGapText},
            {background, colours::black}});
    }
    g.solutionPrefix = QStringLiteral("The correct suffix is: ");
    // The free row between the text and the buttons below it.
    g.feedbackPlace = twipsRect(45, 4530, 9150, 255);
    return g;
}

const QString lastWord = QStringLiteral(u"nem drága");

// The elements of a row: a label of Label1 (a word of the noun phrase, a predicate adjective or a full
// stop), a gap, or the word box Text2.
RowElement noun(const char16_t* text, int left, int width)
{
    return {RowElement::Piece, -1, left, width, text, Qt::AlignRight, colours::nounBackground};
}
RowElement predicate(const char16_t* text, int left, int width)
{
    return {RowElement::Piece, -1, left, width, text, Qt::AlignRight, colours::predicateBackground};
}
RowElement stop(int left)
{
    return {RowElement::Piece, -1, left, 255, u".", Qt::AlignHCenter, colours::white};
}
RowElement gap(int number, int left, int width)
{
    return {RowElement::Gap, number, left, width};
}
RowElement word(int left, int width)
{
    return {RowElement::Box, 0, left, width};
}

// clang-format off
const TextRow rows[] = {
    {1200, {noun(u"Ez", 1080, 495), gap(0, 1560, 735), noun(u"a diák", 2280, 1095), gap(1, 3360, 615),
            predicate(u"kedves", 3960, 1575), gap(2, 5520, 495), stop(6000)}},
    {1920, {noun(u"A kék", 1080, 855), gap(3, 1920, 615), noun(u"autó", 2520, 735), gap(4, 3240, 615),
            predicate(u"új", 3840, 975), gap(5, 4800, 495), stop(5280)}},
    {2640, {noun(u"A régi", 1080, 1095), gap(6, 2160, 615), noun(u"épület", 2760, 855), gap(7, 3600, 615),
            predicate(u"nem magas", 4200, 1575), gap(8, 5760, 495), stop(6240)}},
    {3360, {noun(u"Az", 1080, 495), gap(9, 1560, 615), noun(u"a kis", 2160, 735), gap(10, 2880, 615),
            noun(u"ház", 3480, 615), gap(11, 4080, 615), predicate(u"szép", 4680, 735), gap(12, 5400, 495),
            stop(5880)}},
    {4080, {noun(u"A friss", 1080, 1335), gap(13, 2400, 615), noun(u"gyümölcs", 3000, 1455), gap(14, 4440, 615),
            word(5040, 1575), gap(15, 6600, 495), stop(7080)}},
};
// clang-format on

} // namespace

ex06d2::ex06d2(Module1& module) : GapFillWindow(module, settings(), drillSettings())
{
    const QFont textFont = uiFont(QStringLiteral("MS Serif"), 13.5, true);

    Text2 = new EntryBox(content());
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setFont(textFont);
    Text2->setSmall();
    Text2->setAlignment(Qt::AlignRight);
    Text2->setColors(colours::predicateBackground, colours::black);
    Text2->setCaretToEndOnFocus(true);
    Text2->setFitsText(true);
    Text2->setText(lastWord);
    Text2->setAccessibleName(QStringLiteral("Word before gap 16"));
    Text2->setAccessibleDescription(QStringLiteral("Its ending may have to change too"));

    layOutRows(rows, textFont, Label1, {&Text2, 1});
    setTabChain(gapChain() << Text2 << Command2 << charButton);

    finishLayout();
}

QString ex06d2::expectedAnswer(int gap) const
{
    return pluralSuffixes()[gap].toString();
}

void ex06d2::startPreparation()
{
    Text2->setLocked(false);
    Text2->setText(lastWord);
}

bool ex06d2::isRight(int gap) const
{
    if (gap == 15)
        return lastGapRight(Text2->text(), Text1[15]->text());
    return GapFillWindow::isRight(gap);
}

QString ex06d2::solutionText(int gap) const
{
    QString text = GapFillWindow::solutionText(gap);
    if (gap == 15)
        text += QStringLiteral(u"(!! drágák)");
    return text;
}

void ex06d2::lockedWith(int gap)
{
    if (gap == 15)
        Text2->setLocked(true);
}

GapItem ex06d2::gapItem(int gap) const
{
    return pluralGapItem(gap);
}

EntryBox* ex06d2::wordBoxOf(int gap) const
{
    return gap == 15 ? Text2 : nullptr;
}
