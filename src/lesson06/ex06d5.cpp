#include "lesson06/ex06d5.h"

#include "lesson06logic/gapbanks.h"
#include "lesson06logic/gaprules.h"
#include "ui/colours.h"
#include "ui/entrybox.h"
#include "ui/look.h"
#include "ui/twips.h"

#include <QLabel>

namespace {

FrameSettings settings()
{
    FrameSettings s = gapFillFrame();
    s.name = QStringLiteral("ex06d5");
    s.heading = QStringLiteral("5. Put in the right suffixes.");
    s.headingPlace = twipsRect(240, 720, 3735, 375);
    s.howTo = QStringLiteral("Click the \"Start\" button and put your solution in any of the gaps. Then click on the "
                             "\"Next\" button or press the \"Enter\" key. Go on.");
    s.suffix = QStringLiteral(": 5.");
    return s;
}

GapFillSettings drillSettings()
{
    GapFillSettings g = verbGapSettings(19);
    g.solutionPrefix = QStringLiteral("The correct solution is: ");
    return g;
}

// The elements of a row: a text piece of Label1 (with its alignment) or the gap with that number.
RowElement piece(const char16_t* text, int left, int width, Qt::Alignment alignment, int height = 435)
{
    return {RowElement::Piece, -1, left, width, text, alignment, colours::white, height};
}
RowElement gap(int number, int left, int width)
{
    return {RowElement::Gap, number, left, width};
}

constexpr Qt::Alignment L = Qt::AlignLeft;
constexpr Qt::Alignment R = Qt::AlignRight;
constexpr Qt::Alignment C = Qt::AlignHCenter;

// clang-format off
const TextRow rows[] = {
    {1200, {piece(u"Tanár", 360, 2295, C), gap(0, 2640, 1095), piece(u". Budapesten", 3720, 1815, L),
            gap(1, 5520, 1215), piece(u"a Váci utcában.", 6720, 2175, L)}},
    {1680, {piece(u"Egy kis lakást bérel", 360, 4095, R), gap(2, 4440, 615), piece(u". Egy iskolában", 5040, 2175, R),
            gap(3, 7200, 1455), piece(u",", 8640, 375, L, 375)}},
    {2160, {piece(u"ott angolt tanít", 360, 2415, R), gap(4, 2760, 615), piece(u". Otthon", 3360, 1095, L),
            gap(5, 4440, 1695), piece(u", délben ebédel", 6120, 2295, R), gap(6, 8400, 495), piece(u",", 8880, 255, L)}},
    {2640, {piece(u"este a menzán", 360, 1935, R), gap(7, 2280, 1695), piece(u". Én nem főz", 3960, 1695, R),
            gap(8, 5640, 495), piece(u".", 6120, 255, L)}},
    {3360, {piece(u"Hol", 360, 735, C), gap(9, 1080, 975), piece(u"? Hol", 2040, 975, C), gap(10, 3000, 1455),
            piece(u"? Mit olvas", 4440, 1575, R), gap(11, 6000, 495), piece(u"? Főz", 6480, 855, L), gap(12, 7320, 495),
            piece(u"otthon?", 7800, 1095, C)}},
    {3840, {piece(u"Mit", 360, 735, C), gap(13, 1080, 1695), piece(u"? Tanul", 2760, 1215, R), gap(14, 3960, 495),
            piece(u"sokat? Mit néz", 4440, 3255, R), gap(15, 7680, 495), piece(u"?", 8160, 375, L)}},
    {4320, {piece(u"Mit vesz", 360, 1215, R), gap(16, 1560, 615), piece(u"? Honnan", 2160, 1455, C),
            gap(17, 3600, 1095), piece(u"? Hová", 4680, 1095, C), gap(18, 5760, 1095), piece(u"?", 6840, 375, L)}},
};
// clang-format on

QLabel* makePersonLabel(QWidget* parent, const QString& name, const QString& text, int left, int top)
{
    QLabel* label = makeLabel(parent, name, text, uiFont(QStringLiteral("MS Sans Serif"), 13.5, true),
                              Qt::AlignHCenter | Qt::AlignVCenter);
    setBackground(label, colours::personLabelBackground);
    setForeground(label, colours::black);
    setSingleBorder(label);
    place(label, left, top, 735, 375, {PhoneRow::Task});
    return label;
}

} // namespace

ex06d5::ex06d5(Module1& module) : GapFillWindow(module, settings(), drillSettings())
{
    const QFont textFont = uiFont(QStringLiteral("MS Serif"), 13.5, true);
    layOutRows(rows, textFont, Label1);
    // Endings left-aligned, against the verb stem before them; whole forms centred.
    for (int i = 0; i < 19; ++i)
        Text1[i]->setAlignment(isEndingGap(i) ? Qt::AlignLeft : Qt::AlignHCenter);
    Label5 = makePersonLabel(content(), QStringLiteral("Label5"), QStringLiteral(u"Én"), 5880, 720);
    Label6 = makePersonLabel(content(), QStringLiteral("Label6"), QStringLiteral("Te"), 6720, 2880);
    Label5->setAccessibleDescription(QStringLiteral("Rows 1 to 4 are told in this person"));
    Label6->setAccessibleDescription(QStringLiteral("Rows 5 to 7 ask in this person"));

    finishLayout();
}

QString ex06d5::expectedAnswer(int gap) const
{
    return verbAnswers()[gap].toString();
}

void ex06d5::startPreparation()
{
    // Also into accepted gaps: they stay locked and counted but show the base form again.
    for (const BaseForm& base : verbBaseForms())
        Text1[base.gap]->setText(base.form.toString());
}

GapItem ex06d5::gapItem(int gap) const
{
    return verbGapItem(gap);
}
