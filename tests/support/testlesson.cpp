#include "support/testlesson.h"

#include "engine/drillitems.h"
#include "hungarian/diagnosis.h"
#include "shell/drillwindow.h"
#include "shell/gapfillwindow.h"
#include "shell/module1.h"
#include "ui/colours.h"
#include "ui/entrybox.h"
#include "ui/look.h"
#include "ui/twips.h"

#include <QLabel>
#include <QPushButton>

#include <span>

namespace {

// The items of one drill, in the order of the table: every entry open at Start, the first normalRun of
// them in a run of the normal variant, all of them in one of Plus.
class TableItems final : public DrillItems
{
public:
    // A word drill's answer is the suffix after the word shown, and the log keeps the two joined; a
    // sentence drill's is the whole sentence. Each entry of the log ends in separator.
    TableItems(std::span<const testlesson::Item> table, bool joined, QString separator)
        : table(table), joined(joined), separator(std::move(separator))
    {}

    void fill() override
    {
        shown.clear();
        for (const testlesson::Item& item : table)
            shown.append(QString::fromUtf16(item.shown));
    }
    IndexRange range(int plus) const override { return {0, (plus ? int(table.size()) : testlesson::normalRun) - 1}; }
    std::span<QString> entries() override { return {shown.data(), std::size_t(shown.size())}; }
    void prepare(int item) override { onShow = item; }
    QString logEntry(int item, bool counted) const override
    {
        return right(item) + (counted ? QString() : QStringLiteral("*")) + separator;
    }

    QString shownOf(int item) const { return QString::fromUtf16(table[std::size_t(item)].shown); }
    QString answerOf(int item) const { return QString::fromUtf16(table[std::size_t(item)].answer); }
    // The whole right answer: the word with its suffix, or the sentence.
    QString right(int item) const { return joined ? shownOf(item) + answerOf(item) : answerOf(item); }
    int item() const { return onShow; }

private:
    std::span<const testlesson::Item> table;
    bool joined;
    QString separator;
    QStringList shown;
    int onShow = 0;
};

// What the two drill windows of the lesson differ in.
struct DrillLayout
{
    const char* name;
    const char* heading;
    const char* suffix;
    std::span<const testlesson::Item> items;
    bool wordDrill;    // the answer is a suffix typed after the word shown, else a whole sentence
    bool plus;         // the window offers the extended variant (the Plus note and button)
    QRect shownPlace;  // the word or sentence on show
    QRect answerPlace; // the box the answer is typed into
    const char* answerName;
    const char* answerDescription;
};

const DrillLayout wordLayout{"proba1",
                             "1. Put in the plural suffixes:",
                             ": 1.",
                             testlesson::nouns,
                             true,
                             true,
                             twipsRect(840, 3840, 2295, 495),
                             twipsRect(3120, 3840, 855, 495),
                             "Suffix",
                             "Type the plural suffix of the word, then press Enter"};
const DrillLayout sentenceLayout{"proba2",
                                 "2. Put the sentences into the plural:",
                                 ": 2.",
                                 testlesson::sentences,
                                 false,
                                 false,
                                 twipsRect(600, 3720, 5415, 405),
                                 twipsRect(240, 4200, 6255, 495),
                                 "Sentence in the plural",
                                 "Type the sentence in the plural, then press Enter"};

FrameSettings drillSettings(const DrillLayout& layout)
{
    FrameSettings s = drillFrame();
    s.name = QString::fromLatin1(layout.name);
    s.background = QColor(0xDD, 0xE6, 0xD0);
    s.heading = QString::fromLatin1(layout.heading);
    s.headingPlace = twipsRect(120, 720, 4935, 375);
    s.label4Place = twipsRect(4920, 120, 1935, 375);
    s.charPlace = twipsRect(240, 4800, 975, 495);
    s.helpColor = QColor(0x00, 0x00, 0xFF);
    s.helpFont = uiFont(QStringLiteral("MS Serif"), 13.5, true);
    s.charFocus = FrameSettings::CharFocus::Always;
    s.nextPlace = twipsRect(3240, 4800, 1215, 495);
    s.suffix = QString::fromLatin1(layout.suffix);
    return s;
}

// The lesson's two drills: the word or sentence on show in Label3, the answer typed into Text2, the
// accepted answers logged in Text3. A refused answer gets no diagnosis: the engine shows the run's line.
class TestDrill final : public DrillWindow
{
public:
    TestDrill(Module1& module, const DrillLayout& layout)
        : DrillWindow(module, drillSettings(layout), items), layout(layout),
          items(layout.items, layout.wordDrill, layout.wordDrill ? QStringLiteral("; ") : module.crlf)
    {
        const QFont font = uiFont(QStringLiteral("MS Serif"), 13.5, true);
        makeLog(font, twipsRect(240, 1080, 8895, 2535));
        Label3 = makeLabel(content(), QStringLiteral("Label3"), QString(), font,
                           layout.wordDrill ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
        setBackground(Label3, QColor(0xFF, 0xFF, 0xDD));
        setSingleBorder(Label3);
        place(Label3, layout.shownPlace);
        Label3->setAccessibleDescription(layout.wordDrill ? QStringLiteral("Word to put into the plural")
                                                          : QStringLiteral("Sentence to put into the plural"));
        makeAnswerBox(font, layout.answerPlace, QString::fromLatin1(layout.answerName),
                      QString::fromLatin1(layout.answerDescription));
        QList<QWidget*> chain{Text3, Text2, Command2, charButton};
        if (layout.plus) {
            makePlus(uiFont(QStringLiteral("Times New Roman"), 11.25, true), Qt::AlignCenter, QColor(0xDD, 0xFF, 0xDD),
                     twipsRect(6600, 3720, 2535, 1095), twipsRect(7560, 4800, 735, 495));
            chain.append(Command9);
        }
        setTabChain(chain);
        finishDrill();
    }

protected:
    bool judge() override
    {
        typed = Text2->text().trimmed();
        return typed == items.answerOf(items.item());
    }
    void showItem() override { Label3->setText(session().showing() ? items.shownOf(items.item()) : QString()); }
    void clearAnswer() override { Text2->setText(QString()); }
    QString solutionText() const override { return module().msgSolution + items.right(items.item()); }
    std::optional<Diagnosis> diagnose() const override { return std::nullopt; }
    EntryBox* boxOf(FeedbackBox) const override { return Text2; }
    QList<EntryBox*> answerBoxes() const override { return {Text2}; }
    QString judgedAnswer() const override { return typed; }
    QStringList rightAnswers() const override { return {items.right(items.item())}; }
    bool comparesWords() const override { return !layout.wordDrill; }

private:
    const DrillLayout& layout;
    TableItems items;
    QLabel* Label3 = nullptr;
    QString typed;
};

FrameSettings gapFrame()
{
    FrameSettings s = gapFillFrame();
    s.name = QStringLiteral("proba3");
    s.heading = QStringLiteral("3. Put in the plural suffixes.");
    s.headingPlace = twipsRect(240, 720, 3735, 375);
    s.howTo = QStringLiteral(
        "Click the \"Start\" button and put your solution in any of the gaps. Then press the \"Enter\" key. Go on.");
    s.suffix = QStringLiteral(": 3.");
    return s;
}

GapFillSettings gapSettings()
{
    GapFillSettings g;
    g.gaps = int(testlesson::gaps.size());
    g.gapFont = uiFont(QStringLiteral("MS Serif"), 12, true);
    const GapLook open{colours::white, colours::black, 0};
    const GapLook accepted{colours::acceptedNounGapBackground, colours::acceptedGapText, 0};
    g.looks.fill({open, accepted, open}, g.gaps);
    g.solutionPrefix = QStringLiteral("The correct solution is: ");
    return g;
}

RowElement piece(const char16_t* text, int left, int width, Qt::Alignment alignment = Qt::AlignLeft)
{
    return {RowElement::Piece, -1, left, width, text, alignment | Qt::AlignVCenter, colours::white};
}
RowElement gap(int number, int left)
{
    return {RowElement::Gap, number, left, 615};
}

// A text of seven rows across the window, the gaps in the first three; a piece before a gap stands
// against it.
// clang-format off
const TextRow textRows[] = {
    {1200, {piece(u"Itt vannak a dorap", 360, 3015, Qt::AlignRight), gap(0, 3360), piece(u", és ott vannak a fenyet", 3960, 4920)}},
    {1680, {gap(1, 360), piece(u". A dorapok nagyok, a fenyetek kicsik.", 960, 7920)}},
    {2160, {piece(u"Hol vannak a tölgöp", 360, 3015, Qt::AlignRight), gap(2, 3360), piece(u"?", 3960, 4920)}},
    {2640, {piece(u"A tölgöpök otthon vannak.", 360, 8520)}},
    {3120, {piece(u"A dorapok bokolnak, a fenyetek piteznek.", 360, 8520)}},
    {3600, {piece(u"A tölgöpök dörölnek.", 360, 8520)}},
    {4080, {piece(u"A kuborok darolnak, a petélek fenyelnek.", 360, 8520)}},
};
// clang-format on
constexpr int pieceCount = 9;

// The lesson's gap text: a plural suffix after each of three nouns.
class TestGapText final : public GapFillWindow
{
public:
    explicit TestGapText(Module1& module) : GapFillWindow(module, gapFrame(), gapSettings())
    {
        layOutRows(textRows, uiFont(QStringLiteral("MS Serif"), 13.5, true), pieces);
        finishLayout();
    }

protected:
    QString expectedAnswer(int gap) const override
    {
        return QString::fromUtf16(testlesson::gaps[std::size_t(gap)].answer);
    }
    GapItem gapItem(int gap) const override
    {
        // A plural suffix after the noun before the gap, as the diagnosis sees it.
        GapItem item;
        item.kind = GapKind::Suffix;
        item.answer = expectedAnswer(gap);
        item.before = QString::fromUtf16(testlesson::gaps[std::size_t(gap)].shown);
        return item;
    }

private:
    std::array<QLabel*, pieceCount> pieces{};
};

template<const DrillLayout& layout>
ExerciseWindow* makeDrill(Module1& module)
{
    return new TestDrill(module, layout);
}

ExerciseWindow* makeGapText(Module1& module)
{
    return new TestGapText(module);
}

Lesson build()
{
    Lesson lesson;
    lesson.title = QStringLiteral(u"Próbalecke");
    lesson.rows = {
        // The word drill, in its one variant.
        {QStringLiteral("&1"), QStringLiteral("1"), 0, QStringLiteral("proba1"),
         QStringLiteral("Put in the plural suffixes."), QStringLiteral("(Plural forms of made-up nouns.)"),
         QStringLiteral("AniButton1"), QStringLiteral("Label1"), false},
        // The instruction of this row opens its exercise too.
        {QStringLiteral("&2"), QStringLiteral("2"), -1, QStringLiteral("proba2"),
         QStringLiteral("Put the sentences into the plural."), QStringLiteral("(Made-up nouns and verbs.)"),
         QStringLiteral("AniPushButton1"), QStringLiteral("Label2"), true},
        {QStringLiteral("&3"), QStringLiteral("3"), -1, QStringLiteral("proba3"),
         QStringLiteral("Fill in the gaps with plural suffixes."), QStringLiteral("(The plural in a text.)"),
         QStringLiteral("AniPushButton2"), QStringLiteral("Label3"), false},
    };
    lesson.windows = {
        {QStringLiteral("proba1"), makeDrill<wordLayout>},
        {QStringLiteral("proba2"), makeDrill<sentenceLayout>},
        {QStringLiteral("proba3"), makeGapText},
    };
    // No navigation names of its own: the buttons are Nav1 to Nav3 in every window.
    return lesson;
}

} // namespace

const Lesson& testLesson()
{
    static const Lesson lesson = build();
    return lesson;
}
