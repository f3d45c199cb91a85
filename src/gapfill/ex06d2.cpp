#include "ex06d2.h"

#include "blanks.h"
#include "entrybox.h"
#include "look.h"
#include "textpiece.h"
#include "twips.h"

#include <QLabel>
#include <QPushButton>

#include <vector>

namespace {

FrameSettings settings()
{
    FrameSettings s = gapFillFrame();
    s.name = QStringLiteral("ex06d2");
    s.background = QColor(0xFF, 0xEE, 0xDD);
    s.heading = QStringLiteral("2. Put in the right (plural) suffixes.");
    s.headingPlace = twipsRect(240, 720, 3855, 375);
    s.navNames = {QStringLiteral("Command5"),
                  QStringLiteral("Command6"),
                  QStringLiteral("Command9"),
                  QStringLiteral("Command7"),
                  QStringLiteral("Command8"),
                  QStringLiteral("Command11"),
                  QStringLiteral("Command12"),
                  QStringLiteral("Command13")};
    s.own = 2;
    s.charPlace = twipsRect(240, 4920, 975, 495);
    s.helpLeadingBlank = true;
    s.howTo = QStringLiteral("Click the \"Start\" button and put your solution in any of the gaps. Then click the \"Next\" button or press the \"Enter\" key. Go on.");
    s.suffix = QStringLiteral(": 2");
    return s;
}

const QColor white(0xFF, 0xFF, 0xFF);
const QColor black(0x00, 0x00, 0x00);
const QColor red(0xFF, 0x00, 0x00);
const QColor darkGreen(0x00, 0x80, 0x01); // exactly this, not #008000
const QColor green(0x00, 0x80, 0x00);
const QColor paleRed(0xFF, 0xC0, 0xC0);
const QColor paleGreen(0xC0, 0xFF, 0xC0);

GapFillSettings drillSettings()
{
    GapFillSettings g;
    g.gaps = 16;
    g.gapFont = uiFont(QStringLiteral("MS Serif"), 13.5, true);
    g.solutionPrefix = QStringLiteral("The correct suffix is: ");
    return g;
}

const QString lastPhrase = QStringLiteral(u"nem drágák");
const QString lastWord = QStringLiteral(u"nem drága");

// One element of a row: a label of Label1 (a word or a full stop) or the gap with that number.
struct Element
{
    enum Kind { Noun, Predicate, Stop, Gap, Word } kind;
    const char16_t* text; // Noun, Predicate, Stop
    int gap;              // Gap
    int left;
    int width;
};

struct Row
{
    int top;
    std::vector<Element> elements;
};

Element noun(const char16_t* text, int left, int width) { return {Element::Noun, text, -1, left, width}; }
Element predicate(const char16_t* text, int left, int width) { return {Element::Predicate, text, -1, left, width}; }
Element stop(int left) { return {Element::Stop, u".", -1, left, 255}; }
Element gap(int number, int left, int width) { return {Element::Gap, nullptr, number, left, width}; }
Element word(int left, int width) { return {Element::Word, nullptr, -1, left, width}; }

const Row rows[] = {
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

constexpr int rowHeight = 435;

} // namespace

bool lastGapRight(const QString& word, const QString& suffix)
{
    return trimBlanks(word) + trimBlanks(suffix) == lastPhrase;
}

ex06d2::ex06d2(Module1& module) : GapFillWindow(module, settings(), drillSettings())
{
    const QFont textFont = uiFont(QStringLiteral("MS Serif"), 13.5, true);

    Text2 = new EntryBox(content());
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setFont(textFont);
    Text2->setSmall();
    Text2->setAlignment(Qt::AlignRight);
    Text2->setColors(paleRed, black);
    Text2->setCaretToEndOnFocus(true);
    Text2->setFitsText(true);
    Text2->setText(lastWord);
    useNext(Text2);
    Text2->setAccessibleName(QStringLiteral("Word before gap 16"));
    Text2->setAccessibleDescription(QStringLiteral("Its ending may have to change too"));

    int label = 0;
    for (const Row& row : rows) {
        for (const Element& e : row.elements) {
            if (e.kind == Element::Gap) {
                placeGap(e.gap, e.left, row.top, e.width, rowHeight);
                if (isPredicateGap(e.gap))
                    Text1[e.gap]->setColors(paleRed, red);
                else
                    Text1[e.gap]->setColors(paleGreen, green);
                continue;
            }
            if (e.kind == Element::Word) {
                place(Text2, e.left, row.top, e.width, rowHeight);
                continue;
            }
            const Qt::Alignment alignment = e.kind == Element::Stop ? Qt::AlignHCenter : Qt::AlignRight;
            const QColor background = e.kind == Element::Noun        ? paleGreen
                                      : e.kind == Element::Predicate ? paleRed
                                                                     : white;
            QLabel* l = makeTextPiece(content(), QStringLiteral("Label1(%1)").arg(label), QString::fromUtf16(e.text),
                                      textFont, alignment, background, e.left, row.top, e.width, rowHeight);
            Label1[label++] = l;
        }
    }
    setTabChain(gapChain() << Text2 << Command2 << charButton);

    finishLayout();
}

bool ex06d2::isPredicateGap(int gap)
{
    return gap == 2 || gap == 5 || gap == 8 || gap == 12 || gap == 15;
}

void ex06d2::loadExercise()
{
    raglista();
}

void ex06d2::raglista()
{
    expected = {QStringLiteral("ek"), QStringLiteral("ok"), QStringLiteral("ek"), QString(),
                QStringLiteral("k"),  QStringLiteral("ak"), QString(),            QStringLiteral("ek"),
                QStringLiteral("ak"), QStringLiteral("ok"), QString(),            QStringLiteral("ak"),
                QStringLiteral("ek"), QString(),            QStringLiteral(u"ök"), QStringLiteral("k")};
}

QString ex06d2::expectedAnswer(int gap) const
{
    return expected[gap];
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

GapLook ex06d2::acceptedLook(int gap) const
{
    return {isPredicateGap(gap) ? red : darkGreen, white};
}

GapLook ex06d2::restartLook(int gap) const
{
    return {isPredicateGap(gap) ? paleRed : paleGreen, black};
}

void ex06d2::lockedWith(int gap)
{
    if (gap == 15)
        Text2->setLocked(true);
}
