// The diagnosis of a refused answer, per exercise kind: which case applies first, its line and its place;
// that no accepted answer of any bank gets a line; that any text a box can hold gets a line and a place
// inside it; and the progress lines (the summaries are tst_runsummary's).
#include "engine/gapsearch.h"
#include "engine/runlines.h"
#include "engine/tidying.h"
#include "hungarian/diagnosis.h"
#include "lesson06logic/answerkey.h"
#include "lesson06logic/gapbanks.h"
#include "lesson06logic/gaprules.h"
#include "lesson06logic/sentencebank.h"
#include "lesson06logic/wordbanks.h"
#include "support/hungarian.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// --- the items of today's banks ---

std::span<const WordPair> bankOf(int drill)
{
    // Drill 2 and drill 3 share the place bank and differ only in the suffix they ask for. Any
    // number other than 0 and 1 ends up there too, so a wrong drill number shows no error here.
    return drill == 0 ? nounBank() : drill == 1 ? adjectiveBank() : placeBank();
}

// What exercise drill asks for: the plural in 1/a and 1/b, -ból/-ből in 3/a, -ról/-ről in 3/b.
WordSuffixes suffixesOf(int drill)
{
    // Nothing checks the range: a negative number counts as Plural and anything above 2 as
    // FromSurface. Callers pass 0 to 3.
    return drill < 2 ? WordSuffixes::Plural : drill == 2 ? WordSuffixes::FromInside : WordSuffixes::FromSurface;
}

// The index of the sentence shown in the sentence bank; -1 when no row shows it.
int sentenceIndexOf(const QString& shown)
{
    // The match is exact, final mark and capital included, and the first row that fits wins. Test
    // rows can therefore name a sentence by its words and keep working when the bank is reordered.
    const Sentences singulars = singularSentences();
    const auto at = std::find(singulars.begin(), singulars.end(), shown);
    return at == singulars.end() ? -1 : static_cast<int>(at - singulars.begin());
}

// The index of the first row of exercise drill's whole range that shows the word; -1 when none does.
int indexOfWord(int drill, const QString& shown)
{
    // The result is an index into the whole bank and not an offset from range.lower, so it can go
    // straight to bankItem(), isRight() and makeSolution(). The upper end belongs to the range,
    // hence the <= in the loop.
    const auto bank = bankOf(drill);
    const IndexRange range = wordDrill(drill).extended;
    for (int i = range.lower; i <= range.upper; ++i)
        if (bank[static_cast<std::size_t>(i)].shown == shown)
            return i;
    return -1;
}

// The item at index of exercise drill: in 1/a the stem from the bank and the suffix from ragok, elsewhere
// the whole answer split by expectedSuffix; "fotel" with both plurals.
WordItem bankItem(int drill, int index)
{
    // The answer column of the bank means two things. In drill 0 it holds the changed stem alone,
    // and the suffix has to be fetched by index; in the other drills it holds the finished word,
    // which is cut in two.
    const WordPair& pair = bankOf(drill)[static_cast<std::size_t>(index)];
    WordItem item;
    item.suffixes = suffixesOf(drill);
    item.shown = pair.shown.toString();
    if (drill == 0) {
        item.stem = pair.answer.toString();
        item.suffix = ragok(index);
    } else {
        // The suffix has to be known before the stem, because the stem is what is left when that
        // many letters are cut off. For "magyarok" expectedSuffix gives "ok", and chopping 2
        // letters leaves "magyar".
        item.suffix = expectedSuffix(suffixesOf(drill), pair.answer.toString());
        item.stem = pair.answer.chopped(item.suffix.size()).toString();
    }
    item.accepted = {item.stem + item.suffix};
    // The row of "fotel" is found by its fixed position, so a change to the order of the noun bank
    // must change this number as well. Stem and suffix stay those of the bank; only the list of
    // accepted answers grows to both plurals.
    if (drill == 0 && index == 134)
        item.accepted = {QStringLiteral("fotelok"), QStringLiteral("fotelek")};
    return item;
}

// The word before each gap of exercise 2, and of exercise 5's ending gaps.
const QStringList exercise2Before{u"Ez"_s,   u"diák"_s,   u"kedves"_s,   u"kék"_s,  u"autó"_s, u"új"_s,
                                  u"régi"_s, u"épület"_s, u"magas"_s,    u"Az"_s,   u"kis"_s,  u"ház"_s,
                                  u"szép"_s, u"friss"_s,  u"gyümölcs"_s, u"drága"_s};
// Both lists are read by gap number counted from 0, so their order is the order of the gaps. This
// one has 19 entries, the number the loops over exercise 5 run to; an entry left out would shift
// the word of every later gap.
const QStringList exercise5Before{u"Tanár"_s,  u"Budapesten"_s, u"bérel"_s,  u"iskolában"_s, u"tanít"_s,
                                  u"Otthon"_s, u"ebédel"_s,     u"menzán"_s, u"főz"_s,       u"Hol"_s,
                                  u"Hol"_s,    u"olvas"_s,      u"Főz"_s,    u"Mit"_s,       u"Tanul"_s,
                                  u"néz"_s,    u"vesz"_s,       u"Honnan"_s, u"Hová"_s};

GapItem exercise2Gap(int gap)
{
    // Builds the item from the bank's suffix for the gap and the word list above, without using
    // the lesson's own pluralGapItem(). That independence is what lets
    // bankGapItemsAreTheItemsBuiltHere() compare the two.
    GapItem item;
    item.answer = pluralSuffixes()[static_cast<std::size_t>(gap)].toString();
    // The kind follows from the bank: a gap whose suffix is empty is one that must stay empty, and
    // every other gap of this exercise takes a suffix.
    item.kind = item.answer.isEmpty() ? GapKind::StaysEmpty : GapKind::Suffix;
    item.before = exercise2Before.at(gap);
    // The last gap has a word box of its own before it. wordShown is what that box starts with and
    // wordStem what it must read before the suffix "k" is added, so the learner has to change the
    // final a to á as well as fill the gap.
    if (gap == 15) {
        item.wordShown = QStringLiteral(u"nem drága");
        item.wordStem = QStringLiteral(u"nem drágá");
    }
    return item;
}

GapItem exercise5Gap(int gap)
{
    // Builds a gap of the verb exercise. Its lines speak of "this row", which is what
    // GapPersons::OfRow selects, while exercise 6 speaks of "the text".
    GapItem item;
    item.persons = GapPersons::OfRow;
    item.answer = verbAnswers()[static_cast<std::size_t>(gap)].toString();
    item.kind = isEndingGap(gap) ? GapKind::VerbEnding : GapKind::VerbForm;
    item.before = exercise5Before.at(gap);
    // The gaps are split by person at a fixed place: 0 to 8 belong to the én rows, 9 to 18 to the
    // te rows. The choice of the other person further down depends on this one.
    item.person = gap <= 8 ? QStringLiteral(u"én") : QStringLiteral("te");
    // An ending gap has its verb standing before it, so that word is the base form to begin with.
    // For a whole verb form nothing before the gap gives it, and it stays empty unless the table
    // below lists one.
    item.baseForm = item.kind == GapKind::VerbEnding ? item.before : QString();
    // Runs after the first assignment on purpose: where the table lists a base form for this gap,
    // that form replaces the word before the gap.
    for (const BaseForm& base : verbBaseForms())
        if (base.gap == gap)
            item.baseForm = base.form.toString();
    // This exercise knows two persons, so a gap has exactly one other form: the te form in an én
    // row and the reverse. A form of a third person can be recognised here only through the base
    // form.
    const QString other = item.person == u"én" ? QStringLiteral("te") : QStringLiteral(u"én");
    item.otherForms = {{other, verbGaps()[static_cast<std::size_t>(gap)].other.toString()}};
    return item;
}

QString personName(const Person& p)
{
    // The bank lists this person by name, but the diagnosis names forms by pronoun, as in: This is
    // the "ő" form. The other entries already are pronouns and pass through unchanged.
    return p.entry == u"Karin"_s ? QStringLiteral(u"ő") : p.entry.toString();
}

GapItem exercise6Gap(int person, int gap)
{
    // Kept in a local because p and the loop below refer to its elements. The test for "another
    // person" compares addresses, which works only while both references point into this same
    // sequence.
    const auto all = persons();
    const Person& p = all[static_cast<std::size_t>(person)];
    GapItem item;
    item.persons = GapPersons::OfText;
    item.answer = p.forms.at(static_cast<std::size_t>(gap)).toString();
    // Some persons have no form in some gaps, as ők has none of to be in gap 0. Such an empty form
    // turns the gap into one that must stay empty.
    item.kind = item.answer.isEmpty() ? GapKind::StaysEmpty : GapKind::VerbForm;
    item.person = personName(p);
    // The first person of the bank supplies the base form for every person's item. When that
    // person has no form in this gap, the base form is empty too.
    item.baseForm = all[0].forms.at(static_cast<std::size_t>(gap)).toString();
    // Empty forms are left out, since nothing a learner types could be recognised by them. The
    // order of the bank is kept, because the comparison with the lesson's own items goes through
    // the two lists index by index.
    for (const Person& other : all)
        if (&other != &p && !other.forms.at(static_cast<std::size_t>(gap)).isEmpty())
            item.otherForms.append({personName(other), other.forms.at(static_cast<std::size_t>(gap)).toString()});
    return item;
}

// Looks for the entry as the bank writes it, so a row for the third person says "Karin" and not
// "ő". The -1 for an unknown name is not checked by exercise6Gap(), so each name used in a row of
// exercise 6 must exist.
int personIndex(const QString& name)
{
    const auto all = persons();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].entry == name)
            return static_cast<int>(i);
    return -1;
}

// The place must lie inside the text of its box and cover whole characters.
void checkPlace(const FeedbackPlace& place, const QString& text, const char* what)
{
    // The message names the kind of box and the first 40 characters of its text, which keeps a
    // failure readable when the text is one of the thousand-character ones.
    const QByteArray where = QByteArray(what) + " in " + text.left(40).toUtf8();
    // A failing QVERIFY2 returns from this helper only, and the calling test goes on. Callers that
    // loop therefore ask QTest::currentTestFailed() after the call.
    QVERIFY2(place.index >= 0 && place.length >= 0, where);
    QVERIFY2(place.index + place.length <= text.size(), where);
    // In an empty box there is nothing to mark, so the one place allowed is index 0 with length 0.
    // In any other text the mark has to start on a character and cover at least one.
    if (text.isEmpty()) {
        QVERIFY2(place.index == 0 && place.length == 0, where);
    } else {
        QVERIFY2(place.index < text.size() && place.length >= 1, where);
        // The mark must not start in the middle of a surrogate pair. In "ok😀" the emoji takes
        // units 2 and 3: index 2 is accepted, index 3 is refused because it is the second half of
        // a pair. Half a pair standing alone may be marked.
        QVERIFY2(
            !(place.index > 0 && text.at(place.index).isLowSurrogate() && text.at(place.index - 1).isHighSurrogate()),
            where);
    }
}

// Texts a box can hold that no exercise expects.
QStringList oddTexts()
{
    QString mixed;
    // Each piece strains something different: a two-unit emoji, a letter with a combining accent,
    // right-to-left letters, a two-unit line break, a tab. They are repeated in turn, so they also
    // meet each other across the joins.
    const QString pieces[] = {u"a"_s,       u"á"_s,    u" "_s,  u"\n"_s,   u"😀"_s,
                              u"e\u0301"_s, u"שלום"_s, u"ők"_s, u"\r\n"_s, u"\t"_s};
    for (int i = 0; mixed.size() < 1000; ++i)
        mixed += pieces[i % std::size(pieces)];
    // One round of the pieces is 17 UTF-16 units when á is a single one. After 58 rounds there are
    // 986, and eight more pieces make exactly 1000, so today nothing is cut. With other pieces the
    // cut could split an emoji, and the next check then drops the half that is left.
    mixed.truncate(1000);
    if (mixed.back().isHighSurrogate())
        mixed.chop(1);
    // The short texts aim at single edges: nothing, blanks only, line breaks, an accent after a
    // consonant or with no letter at all, half a surrogate pair, right-to-left letters, invisible
    // direction marks and a lone full stop. The thousand-character ones test length.
    return {
        QString(),
        QStringLiteral(" "),
        QStringLiteral("     "),
        QString(1000, u'a'),
        QString(1000, u' '),
        mixed,
        QStringLiteral("\n"),
        QStringLiteral("ok\nok"),
        QStringLiteral(u"k\u0301"),
        QStringLiteral(u"\u0301"),
        QStringLiteral(u"😀"),
        QStringLiteral(u"ok😀"),
        QString(QChar(0xD83D)),
        QStringLiteral(u"\u05E9\u05DC\u05D5\u05DD"),
        QStringLiteral(u"\u200Fok\u200E"),
        QStringLiteral(u"Ő"),
        QStringLiteral(u"."),
    };
}

} // namespace

// QtTest runs the private slots as tests and pairs them by name: a slot ending in _data fills the
// table for the slot of the same name without that ending, which then runs once per row. Renaming
// one of a pair without the other cuts the test off from its rows.
class tst_diagnosis : public QObject
{
    Q_OBJECT

private slots:
    // The table tests fix exact lines and places for chosen mistakes. The slots further down go
    // through the banks in loops instead and check what must hold for every item they reach.
    void wordDrill_data();
    void wordDrill();
    void sentenceDrill_data();
    void sentenceDrill();
    void gapFill_data();
    void gapFill();

    void rightWordAnswersGetNoLine();
    void rightSentencesGetNoLine();
    // Goes further than its neighbours: it types wrong endings and verb forms into the bank's
    // sentences and checks that what the line claims is true of each accepted plural.
    void wordRulesInASentenceHoldForEveryAcceptedPlural();
    void rightGapsGetNoLine();

    void oddWordBoxes();
    void oddSentences();
    void oddGaps();

    // The items the lesson's rows give the diagnosis are the ones built here from the bank's words: what
    // each drill asks for comes with the item, not from a drill's or an exercise's number.
    void bankWordItemsAreTheItemsBuiltHere();
    void bankGapItemsAreTheItemsBuiltHere();

    void expectedSuffixSplitsTheAnswer_data();
    void expectedSuffixSplitsTheAnswer();
    void progress_data();
    void progress();
    void ruleNames_data();
    void ruleNames();
    void ruleNameOfAWordRuleInsideASentenceOrGap();
    void toComeAgainCountsOpenItemsOnce();
};

// A row's name begins with the case expected. Names with "before" or "not" fix the order in which
// the cases are tried, or their limits, so a change in the order of the diagnosis shows up in
// those rows. The place is an index into the box's raw text, blanks included.
void tst_diagnosis::wordDrill_data()
{
    QTest::addColumn<int>("drill");
    QTest::addColumn<QString>("shown"); // the word on show, found in the drill's bank
    QTest::addColumn<QString>("wordBox");
    QTest::addColumn<QString>("suffixBox");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("at");

    // The box travels through the table as an int, to fit the int column; wordDrill() converts the
    // diagnosis's box in the same way before it compares.
    const int word = int(FeedbackBox::Word);
    const int suffix = int(FeedbackBox::Suffix);
    const QString differs = QStringLiteral("Your answer differs from the right one at the marked letter.");
    const QString length = QStringLiteral(
        "Only vowel length is wrong (a long vowel for a short one, or the reverse): look at the marked letter.");
    const QString finalA = QStringLiteral(u"Before a suffix, the word's final a becomes long: á.");

    // clang-format off
    QTest::addRow("W1 kert, nothing added") << 0 << "kert" << "kert" << "" << "W1"
        << "Type the suffix into the box after the word." << word << 3;
    // With the suffix missing, the mark goes on the last letter typed in the word box: "szobá" has
    // five letters, so index 4. The stem being already right makes no difference.
    QTest::addRow("W1 the stem alone") << 0 << "szoba" << u8"szobá" << "" << "W1"
        << "Type the suffix into the box after the word." << word << 4;
    // The final a is also still short here, which would be W3. Nothing has been added yet, though,
    // so asking for a suffix comes first.
    QTest::addRow("W1 before W3: szoba alone") << 0 << "szoba" << "szoba" << "" << "W1"
        << "Type the suffix into the box after the word." << word << 4;
    // Blanks round the text do not hide the case, but they count in the place: in " kert " the t
    // stands at index 4 and not at 3. A suffix box with nothing but blanks counts as empty.
    QTest::addRow("W1 with blanks round the boxes") << 0 << "kert" << " kert " << "  " << "W1"
        << "Type the suffix into the box after the word." << word << 4;
    QTest::addRow("W1b the whole answer in the suffix box") << 0 << "kert" << "kert" << "kertek" << "W1b"
        << "Type only the suffix here: the word is already in the box before it." << suffix << 0;
    QTest::addRow("W1b the stem in the suffix box") << 0 << "szoba" << "szoba" << u8"szobák" << "W1b"
        << "Type only the suffix here: the word is already in the box before it." << suffix << 0;
    QTest::addRow("W1b 1/a fa + fák marks the suffix box") << 0 << "fa" << "fa" << u8"fák" << "W1b"
        << "Type only the suffix here: the word is already in the box before it." << suffix << 0;
    // The two leading blanks are skipped when the mistake is recognised and counted when it is
    // placed, so the mark lands on index 2, the s of "szállodából".
    QTest::addRow("W1b 3/a szálloda + szállodából marks the suffix box") << 2 << u8"szálloda" << u8"szálloda"
        << u8"  szállodából" << "W1b" << "Type only the suffix here: the word is already in the box before it."
        << suffix << 2;
    // With the word box empty, the whole answer in the suffix box is not a word typed twice. The
    // boxes are read as one text, "kertekk" against "kertek", and the first letter that differs is
    // the extra k at index 6.
    QTest::addRow("W1b not when the word box is empty") << 0 << "kert" << "" << "kertekk" << "W0" << differs << suffix << 6;
    QTest::addRow("W3 szoba + k") << 0 << "szoba" << "szoba" << "k" << "W3" << finalA << word << 4;
    // Two things are off, the short a and the needless linking vowel. The stem rule wins, and the
    // mark stays on the final a of the word box.
    QTest::addRow("W3 szoba + ak") << 0 << "szoba" << "szoba" << "ak" << "W3" << finalA << word << 4;
    // The rule looks at the joined text "szobak", so it does not matter where the learner split
    // it. The short a is letter 4 of the joined text; the word box holds letters 0 to 3, which
    // makes it letter 0 of the suffix box.
    QTest::addRow("W3 split elsewhere: szob + ak") << 0 << "szoba" << "szob" << "ak" << "W3" << finalA << suffix << 0;
    QTest::addRow("W3 zsemle + k") << 0 << "zsemle" << "zsemle" << "k" << "W3"
        << u8"Before a suffix, the word's final e becomes long: é." << word << 5;
    // The lengthening is not special to the plural: the same case and the same line come in the
    // drills that ask for -ból or -ről.
    QTest::addRow("W3 in 3/a: szoba + ból") << 2 << "szoba" << "szoba" << u8"ból" << "W3" << finalA << word << 4;
    // The mark is on the long vowel where it stands in the unchanged word: index 3 in "kanál",
    // index 1 in "híd" and "tér". The line names that vowel, so each of the three rows expects a
    // different letter.
    QTest::addRow("W4 kanál + ok") << 0 << u8"kanál" << u8"kanál" << "ok" << "W4"
        << u8"Before the linking vowel of the plural, the long á of the last syllable becomes short." << word << 3;
    QTest::addRow("W4 híd + ak") << 0 << u8"híd" << u8"híd" << "ak" << "W4"
        << u8"Before the linking vowel of the plural, the long í of the last syllable becomes short." << word << 1;
    QTest::addRow("W4 tér + ek") << 0 << u8"tér" << u8"tér" << "ek" << "W4"
        << u8"Before the linking vowel of the plural, the long é of the last syllable becomes short." << word << 1;
    // The vowel marked is the one that has to go, the e at index 3 of "terem". The line takes its
    // vowel from the word, hence a row each for e, o and ö.
    QTest::addRow("W5 terem + ek") << 0 << "terem" << "terem" << "ek" << "W5"
        << "Before the linking vowel of the plural, the e of the last syllable drops out." << word << 3;
    QTest::addRow("W5 sarok + ok") << 0 << "sarok" << "sarok" << "ok" << "W5"
        << "Before the linking vowel of the plural, the o of the last syllable drops out." << word << 3;
    QTest::addRow("W5 tükör + ök") << 0 << u8"tükör" << u8"tükör" << u8"ök" << "W5"
        << u8"Before the linking vowel of the plural, the ö of the last syllable drops out." << word << 3;
    // The mark is the first letter that differs from the right word: "asztla" and "asztal" agree
    // up to the t, so it is index 4.
    QTest::addRow("W6 a changed word") << 0 << "asztal" << "asztla" << "ok" << "W6"
        << "The word itself stays as it is here: only the suffix is added." << word << 4;
    QTest::addRow("W6 before W7") << 0 << "asztal" << "asztla" << "k" << "W6"
        << "The word itself stays as it is here: only the suffix is added." << word << 4;
    // Nothing is typed in the word box, so the joined text is just "ok". It differs from the right
    // answer at its first letter, and that letter lies in the suffix box.
    QTest::addRow("W6 the word box emptied") << 0 << "asztal" << "" << "ok" << "W6"
        << "The word itself stays as it is here: only the suffix is added." << suffix << 0;
    // Capitals count: a small l makes it another word, just as a wrong letter would.
    QTest::addRow("W6 London with a small l") << 2 << "London" << "london" << u8"ból" << "W6"
        << "The word itself stays as it is here: only the suffix is added." << word << 0;
    // The word in the box is not "ház" either, yet the line is about vowel length and not W6,
    // because "hazak" and the right answer differ in nothing but the length of one vowel.
    QTest::addRow("W2 the word's vowel made short") << 0 << u8"ház" << "haz" << "ak" << "W2" << length << word << 1;
    QTest::addRow("W2 the suffix's vowel made long") << 0 << "kert" << "kert" << u8"ék" << "W2" << length << suffix << 0;
    QTest::addRow("W2 before W10: ház + ák") << 0 << u8"ház" << u8"ház" << u8"ák" << "W2" << length << suffix << 0;
    QTest::addRow("W7 asztal + k") << 0 << "asztal" << "asztal" << "k" << "W7"
        << "A linking vowel is missing before the k." << suffix << 0;
    QTest::addRow("W8 taxi + ok") << 0 << "taxi" << "taxi" << "ok" << "W8"
        << "After this word's final vowel the plural is just -k." << suffix << 0;
    QTest::addRow("W8 1/b jó + ak") << 1 << u8"jó" << u8"jó" << "ak" << "W8"
        << "After this word's final vowel the plural is just -k." << suffix << 0;
    // The counterpart of the W3 rows: the stem has already been changed correctly, so only the
    // needless linking vowel is left to name.
    QTest::addRow("W8 the stem changed right: szobá + ok") << 0 << "szoba" << u8"szobá" << "ok" << "W8"
        << "After this word's final vowel the plural is just -k." << suffix << 0;
    QTest::addRow("W9 szék + ok") << 0 << u8"szék" << u8"szék" << "ok" << "W9"
        << "Vowel harmony: this word takes a suffix with a front vowel." << suffix << 0;
    QTest::addRow("W9 ház + ek") << 0 << u8"ház" << u8"ház" << "ek" << "W9"
        << "Vowel harmony: this word takes a suffix with a back vowel." << suffix << 0;
    // The suffix box is empty, but the word box holds more than the word, so this is not W1. The
    // two boxes are judged as one text, and the wrong vowel is letter 4 of the word box.
    QTest::addRow("W9 the whole answer in the word box") << 0 << "kert" << "kertak" << "" << "W9"
        << "Vowel harmony: this word takes a suffix with a front vowel." << word << 4;
    QTest::addRow("W10a gyümölcs + ek") << 0 << u8"gyümölcs" << u8"gyümölcs" << "ek" << "W10a"
        << u8"Vowel harmony: after the rounded ö of this word, the linking vowel is rounded too." << suffix << 0;
    QTest::addRow("W10a sofőr + ek") << 0 << u8"sofőr" << u8"sofőr" << "ek" << "W10a"
        << u8"Vowel harmony: after the rounded ő of this word, the linking vowel is rounded too." << suffix << 0;
    QTest::addRow("W10 ház + ok") << 0 << u8"ház" << u8"ház" << "ok" << "W10"
        << "Front or back is right, but the linking vowel is not o here." << suffix << 0;
    QTest::addRow("W10 kert + ök") << 0 << "kert" << "kert" << u8"ök" << "W10"
        << u8"Front or back is right, but the linking vowel is not ö here." << suffix << 0;
    QTest::addRow("W10 1/b magyar + ak") << 1 << "magyar" << "magyar" << "ak" << "W10"
        << "Front or back is right, but the linking vowel is not a here." << suffix << 0;
    // With two right answers, the typed one is compared with the one whose harmony it shares. "ak"
    // is back, like the ending of "fotelok", so only the vowel is named; against "fotelek" the
    // line would wrongly claim that the word needs a front vowel.
    QTest::addRow("fotel + ak is compared with fotelok") << 0 << "fotel" << "fotel" << "ak" << "W10"
        << "Front or back is right, but the linking vowel is not a here." << suffix << 0;
    QTest::addRow("fotel + ök is compared with fotelek") << 0 << "fotel" << "fotel" << u8"ök" << "W10"
        << u8"Front or back is right, but the linking vowel is not ö here." << suffix << 0;
    QTest::addRow("fotel + k") << 0 << "fotel" << "fotel" << "k" << "W7"
        << "A linking vowel is missing before the k." << suffix << 0;
    // The b is common to -ből and -ból, so the mark is on the vowel at index 1.
    QTest::addRow("W11 ház + ből") << 2 << u8"ház" << u8"ház" << u8"ből" << "W11"
        << u8"Vowel harmony: this word takes -ból, with a back vowel." << suffix << 1;
    QTest::addRow("W11 kert + ból") << 2 << "kert" << "kert" << u8"ból" << "W11"
        << u8"Vowel harmony: this word takes -ből, with a front vowel." << suffix << 1;
    QTest::addRow("W11 3/b hegy + ról") << 3 << "hegy" << "hegy" << u8"ról" << "W11"
        << u8"Vowel harmony: this word takes -ről, with a front vowel." << suffix << 1;
    // "ban" is a real suffix, but one this drill does not ask for. Its b agrees with the b of
    // -ból, so the mark is at 1; in the next row "ról" differs from the first letter on, so it is
    // at 0.
    QTest::addRow("W12 3/a ház + ban") << 2 << u8"ház" << u8"ház" << "ban" << "W12"
        << u8"This exercise asks for -ból or -ből." << suffix << 1;
    QTest::addRow("W12 3/a ház + ról") << 2 << u8"ház" << u8"ház" << u8"ról" << "W12"
        << u8"This exercise asks for -ból or -ből." << suffix << 0;
    QTest::addRow("W12 3/b hegy + ből") << 3 << "hegy" << "hegy" << u8"ből" << "W12"
        << u8"This exercise asks for -ról or -ről." << suffix << 0;
    // "bol" is neither of the two forms asked for nor a suffix in its own right, and the word
    // needs "ből", from which it differs by more than length. It therefore gets the general line,
    // at the o.
    QTest::addRow("W12 not for a length variant of the other form") << 2 << "kert" << "kert" << "bol" << "W0"
        << differs << suffix << 1;
    QTest::addRow("W12 not for what is no suffix") << 2 << u8"ház" << u8"ház" << "xyz" << "W0" << differs << suffix << 0;
    QTest::addRow("W6 a changed vowel: stódió") << 2 << u8"stúdió" << u8"stódió" << u8"ból" << "W6"
        << "The word itself stays as it is here: only the suffix is added." << word << 2;
    // The stem rules name a change that was left out. A stem changed into something else fits none
    // of them, and W6 is for words that stay as they are, so the general line is what remains.
    QTest::addRow("W0 a stem that must change, changed otherwise") << 0 << "szoba" << "szobe" << "k" << "W0" << differs
        << word << 4;
    // The joined text is "kerttek"; it leaves "kertek" at letter 4, which is the first letter of
    // the suffix box.
    QTest::addRow("W0 a letter too many") << 0 << "kert" << "kert" << "tek" << "W0" << differs << suffix << 0;
    QTest::addRow("W1 both boxes empty, the stem must change") << 0 << "szoba" << "" << "" << "W1"
        << "Type the suffix into the box after the word." << suffix << 0;
    QTest::addRow("W1 both boxes empty, 1/a kert") << 0 << "kert" << "" << "" << "W1"
        << "Type the suffix into the box after the word." << suffix << 0;
    QTest::addRow("W1 both boxes empty, 3/b") << 3 << "hegy" << "" << "" << "W1"
        << "Type the suffix into the box after the word." << suffix << 0;
    // When nothing but blanks was typed, the mark goes to the box that is really empty: the suffix
    // box here, the word box in the next row. With both boxes empty it is the suffix box.
    QTest::addRow("W1 blanks in the word box, the suffix box empty") << 0 << "kert" << "   " << "" << "W1"
        << "Type the suffix into the box after the word." << suffix << 0;
    QTest::addRow("W1 the word box empty, blanks in the suffix box") << 0 << "kert" << "" << "  " << "W1"
        << "Type the suffix into the box after the word." << word << 0;
    const QString missing = QStringLiteral("Something is missing after the marked letter.");
    // W0b is for an answer that is right as far as it goes. The mark is on the last letter typed,
    // after which the rest is missing; the row with "magyaro" shows that this letter may lie in
    // the word box.
    QTest::addRow("W0b 1/a kulcs + o") << 0 << "kulcs" << "kulcs" << "o" << "W0b" << missing << suffix << 0;
    QTest::addRow("W0b 3/a ház + bó") << 2 << u8"ház" << u8"ház" << u8"bó" << "W0b" << missing << suffix << 1;
    QTest::addRow("W0b 3/a nappali + bó") << 2 << "nappali" << "nappali" << u8"bó" << "W0b" << missing << suffix << 1;
    QTest::addRow("W0b 1/b, the word box only") << 1 << "magyar" << "magyaro" << "" << "W0b" << missing << word << 6;
    QTest::addRow("W0b 3/b hegy + rő") << 3 << "hegy" << "hegy" << u8"rő" << "W0b" << missing << suffix << 1;
    // The o is right but the x is not, so the answer is not the beginning of a right one and gets
    // the general line at the x.
    QTest::addRow("W0b not for a wrong letter at the end") << 0 << "kulcs" << "kulcs" << "ox" << "W0" << differs << suffix << 1;
    // clang-format on
}

void tst_diagnosis::wordDrill()
{
    QFETCH(int, drill);
    QFETCH(QString, shown);
    QFETCH(QString, wordBox);
    QFETCH(QString, suffixBox);
    QFETCH(QString, rule);
    QFETCH(QString, line);
    QFETCH(int, box);
    QFETCH(int, at);

    // The bank is searched by word, so the rows do not depend on positions. A misspelt word stops
    // here with its name instead of indexing the bank with -1.
    const int index = indexOfWord(drill, shown);
    QVERIFY2(index >= 0, qPrintable(shown));
    const WordItem item = bankItem(drill, index);
    // The row makes sense only if the drill itself refuses the answer, so that is checked first.
    // WordTables has to be filled for the drill before makeSolution() can use it; the lambda does
    // both in place.
    QVERIFY(!isRight(drill, index, joinTyped(wordBox, suffixBox), makeSolution(drill, index, [drill] {
                         WordTables t;
                         t.fill(drill);
                         return t;
                     }())));
    const auto d = diagnoseWord(item, {wordBox, suffixBox});
    QVERIFY(d);
    // Compared by name, so that a failure shows "W3" against "W6" and not two numbers.
    QCOMPARE(caseName(d->rule), rule);
    QCOMPARE(d->line, line);
    QCOMPARE(int(d->place.box), box);
    QCOMPARE(d->place.index, at);
    checkPlace(d->place, box == int(FeedbackBox::Word) ? wordBox : suffixBox, "place");
}

void tst_diagnosis::sentenceDrill_data()
{
    QTest::addColumn<QString>("singular");
    QTest::addColumn<QStringList>("accepted");
    QTest::addColumn<QStringList>("verbForms");
    QTest::addColumn<QString>("asTyped"); // what the box held before the tidying; null: typed itself
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("word"); // the marked word, from 0
    QTest::addColumn<int>("at");   // its first character

    // These two lists are captured by reference in the lambda below and must stay in scope while
    // rows are being added.
    const Sentences singulars = singularSentences();
    const Sentences plurals = pluralSentences();
    // The sentence on show, found in the bank by its words: its accepted plurals ("fotel" has both) and
    // the forms of its verb.
    const auto bank = [&](const QString& shown) {
        const int i = sentenceIndexOf(shown);
        // Stops the whole run, because a sentence not in the bank is a slip in the table, and
        // going on would index the bank with -1.
        if (i < 0)
            qFatal("no sentence \"%s\" in the bank", qPrintable(shown));
        // The bank's own plural comes first and the second plural of "fotel" after it. That order
        // matters where a typed word is near neither: the row with "fotelók" expects the
        // comparison with the bank's.
        QStringList accepted{plurals[i]};
        if (shown == u"Az a fotel kényelmes."_s)
            accepted.append(QStringLiteral(u"Azok a fotelok kényelmesek."));
        return std::make_tuple(singulars[i], accepted, sentenceItem(i).verbForms);
    };
    const auto row = [&](const char* name, const QString& shown, const QString& typed, const char* rule,
                         const QString& line, int word, int at) {
        // The raw text is passed as a null string, which sentenceDrill() takes as the sign to call
        // the diagnosis without it.
        const auto [singular, accepted, verbForms] = bank(shown);
        // addRow() takes a printf format, so the name goes in through "%s" and could contain a
        // percent sign without being read as one.
        QTest::addRow("%s", name) << singular << accepted << verbForms << QString() << typed << rule << line << word
                                  << at;
    };
    // As the window diagnoses it: the box's text tidied, and the text as typed.
    const auto tidied = [&](const char* name, const QString& shown, const QString& asTyped, const char* rule,
                            const QString& line, int word, int at) {
        // Takes what the learner left in the box and lets tidy() produce the text to diagnose.
        // Places in these rows count in the tidied text, not in the raw one.
        const auto [singular, accepted, verbForms] = bank(shown);
        QTest::addRow("%s", name) << singular << accepted << verbForms << asTyped << tidy(asTyped).text << rule << line
                                  << word << at;
    };
    // The lines count words from 1, as a reader does, while the word column counts from 0, so
    // still(3) stands beside word 2.
    const auto still = [](int n) {
        return u"Word %1 is still singular: it changes in the plural sentence too."_s.arg(n);
    };
    const auto stays = [](int n) { return u"Word %1 does not change: keep it as in the singular sentence."_s.arg(n); };
    const auto s4 = [](int n, const QString& line) { return u"Word %1: %2"_s.arg(n).arg(line); };
    // The first arg() uses up %1; the two strings given together then fill %2 and %3. typed is the
    // person of the form in the box, needed the person the plural calls for.
    const auto s5 = [](int n, const char16_t* typed, const char16_t* needed) {
        return u"Word %1: this is the \"%2\" form; the sentence needs the \"%3\" form."_s.arg(n).arg(
            QStringView(typed), QStringView(needed));
    };
    const QString typeAll = u"Type the whole sentence in the plural, then press Enter."_s;

    // clang-format off
    row("S1 a word missing", u"A szoba tiszta és világos."_s, u"A szobák tiszták világosak."_s, "S1",
        u"The plural sentence has 5 words; yours has 4."_s, 3, 17);
    // All the expected words are there, so the first surplus word is marked: word 3, which begins
    // at 20.
    row("S1 a word too many", u"Ez régi épület."_s, u"Ezek régi épületek. Ezek."_s, "S1",
        u"The plural sentence has 3 words; yours has 4."_s, 3, 20);
    // Here every typed word is right and there is no wrong one to mark, so the mark goes on the
    // last word typed.
    row("S1 the words so far right, one short", u"Ez régi épület."_s, u"Ezek régi."_s, "S1",
        u"The plural sentence has 3 words; yours has 2."_s, 1, 5);
    // The full stop came from the learner, so it counts as a word. A full stop that the tidying
    // put there does not, which is why the diagnosis takes the raw text as well.
    row("S1 a full stop the learner typed is a word", u"Ez régi épület."_s, u"."_s, "S1",
        u"The plural sentence has 3 words; yours has 1."_s, 0, 0);
    tidied("S1e an empty box and Enter", u"Az a fotel kényelmes."_s, u""_s, "S1e", typeAll, 0, 0);
    tidied("S1e blanks only", u"Ez régi épület."_s, u"   "_s, "S1e", typeAll, 0, 0);
    // Given an empty text there is no word to point at, so the word is -1. sentenceDrill() leaves
    // out its check of the marked word in that case.
    row("S1e nothing at all", u"Ez régi épület."_s, u""_s, "S1e", typeAll, -1, 0);
    // A final mark the tidying added on its own after a blank (as a tidying that kept the blank would).
    QTest::addRow("S1 counts no final mark the tidying added")
        << u"Ez régi épület."_s << QStringList{u"Ezek régi épületek."_s} << QStringList() << u"Ezek régi"_s << u"Ezek régi ."_s << "S1"
        << u"The plural sentence has 3 words; yours has 2."_s << 2 << 10;
    tidied("S1 the added full stop after two words", u"Ez régi épület."_s, u"ezek régi"_s, "S1",
        u"The plural sentence has 3 words; yours has 2."_s, 1, 5);
    // "Ez" was also left singular, but the number of words is judged first. While that is wrong,
    // words at the same position need not correspond.
    row("S1 before S3", u"Ez régi épület."_s, u"Ez régi."_s, "S1", u"The plural sentence has 3 words; yours has 2."_s, 0, 0);
    row("S2 a vowel made long", u"Ez régi épület."_s, u"Ezek régi épülétek."_s, "S2", u"Word 3: only vowel length is wrong."_s, 2, 10);
    row("S2 before S3", u"Ez a ház nem drága."_s, u"Ezek a hazak nem drágák."_s, "S2", u"Word 3: only vowel length is wrong."_s, 2, 7);
    row("S3 the last word left singular", u"Ez régi épület."_s, u"Ezek régi épület."_s, "S3",
        still(3), 2, 10);
    row("S3 the first word left singular", u"Ez régi épület."_s, u"Ez régi épületek."_s, "S3",
        still(1), 0, 0);
    // "régi" reads the same in both sentences, so changing it is a mistake of its own. The line
    // refers back to the singular sentence instead of naming a suffix.
    row("S3b an adjective before its noun put into the plural", u"Ez régi épület."_s, u"Ezek régiek épületek."_s, "S3b",
        stays(2), 1, 5);
    row("S3b the article", u"Ez a ház nem drága."_s, u"Ezek az házak nem drágák."_s, "S3b", stays(2), 1, 5);
    row("S0 another word", u"Ez régi épület."_s, u"Ezek régi házak."_s, "S0", u"Word 3 is not right yet."_s, 2, 10);
    // "Angol" differs from the word that stays by its capital alone, and that is enough for the
    // same line.
    row("S3b a capital letter inside", u"Ő angol fiú."_s, u"Ők Angol fiúk."_s, "S3b", stays(2), 1, 3);
    // The words are right and only the mark at the end is not. The question mark does not come by
    // itself, so the punctuation of the last word is what gets named.
    tidied("S0c the question mark missing, after the tidying", u"Ki ez a lány?"_s, u"kik ezek a lányok"_s, "S0c",
        u"Word 4: look at the punctuation mark."_s, 3, 11);
    row("S0c a comma missing", u"Az az asztal nagy, de ez kicsi."_s, u"Azok az asztalok nagyok de ezek kicsik."_s, "S0c",
        u"Word 4: look at the punctuation mark."_s, 3, 17);
    row("S0c a comma too many", u"A kert szép és nagy."_s, u"A kertek, szépek és nagyok."_s, "S0c",
        u"Word 2: look at the punctuation mark."_s, 1, 2);
    row("S0c a question mark for a full stop", u"Ez régi épület."_s, u"Ezek régi épületek?"_s, "S0c",
        u"Word 3: look at the punctuation mark."_s, 2, 10);
    // S0b marks the last letter typed, before a final mark.
    const QString missing = u"something is missing after the marked letter."_s;
    // The mark is one letter here and not the whole word: "szállodá" fills 15 to 22, so it is 22,
    // the last letter before the question mark.
    row("S0b a word cut short before the question mark", u"Milyen az új szálloda?"_s, u"Milyenek az új szállodá?"_s, "S0b",
        s4(4, missing), 3, 22);
    row("S0b a word cut short", u"Ez régi épület."_s, u"Ezek régi épülete."_s, "S0b", s4(3, missing), 2, 16);
    row("S0b cut short before a comma", u"Az az asztal nagy, de ez kicsi."_s, u"Azok az asztalok nagyo, de ezek kicsik."_s, "S0b", s4(4, missing), 3, 21);
    // The word lacks both its last letter and its comma. The missing letter is named first, since
    // the word has to be right before its punctuation matters.
    row("S0b cut short, the comma missing too", u"Az az asztal nagy, de ez kicsi."_s, u"Azok az asztalok nagyo de ezek kicsik."_s, "S0b",
        s4(4, missing), 3, 21);
    // Unlike the word drill, the general sentence line marks the word from its beginning, index
    // 10, and not from the first wrong letter.
    row("S0 not for a wrong letter at the end", u"Ez régi épület."_s, u"Ezek régi épületex."_s, "S0", u"Word 3 is not right yet."_s, 2, 10);

    // S4: the word drill's rows inside the sentence.
    row("S4 W10 házok", u"Ez a ház nem drága."_s, u"Ezek a házok nem drágák."_s, "S4",
        s4(3, u"front or back is right, but the linking vowel is not o here."_s), 2, 7);
    // "férfi" and "színű" end in a vowel, but their plurals still have a linking vowel. The case
    // is decided from the accepted plural and not from the word's last letter, so it is W7 and not
    // W8.
    row("S4 W7 férfik", u"Ki az a magas férfi?"_s, u"Kik azok a magas férfik?"_s, "S4",
        s4(5, u"a linking vowel is missing before the k."_s), 4, 17);
    row("S4 W7 színűk", u"Milyen színű a táska?"_s, u"Milyen színűk a táskák?"_s, "S4",
        s4(2, u"a linking vowel is missing before the k."_s), 1, 7);
    row("S4 W10 orvosak", u"Te német orvos vagy."_s, u"Ti német orvosak vagytok."_s, "S4",
        s4(3, u"front or back is right, but the linking vowel is not a here."_s), 2, 9);
    row("S4 W10 nagyak, before a comma", u"Az az asztal nagy, de ez kicsi."_s, u"Azok az asztalok nagyak, de ezek kicsik."_s, "S4",
        s4(4, u"front or back is right, but the linking vowel is not a here."_s), 3, 17);
    // The two rows about "fotel" mirror those of the word drill: the typed word is held against
    // the accepted plural with the same harmony, and only the vowel is named.
    row("S4 W10 fotelök, compared with fotelek", u"Az a fotel kényelmes."_s, u"Azok a fotelök kényelmesek."_s, "S4",
        s4(3, u"front or back is right, but the linking vowel is not ö here."_s), 2, 7);
    row("S4 fotelak is compared with fotelok: no harmony line", u"Az a fotel kényelmes."_s, u"Azok a fotelak kényelmesek."_s, "S4",
        s4(3, u"front or back is right, but the linking vowel is not a here."_s), 2, 7);
    // A stem rule marks one letter in the word drill, but inside a sentence the mark is on the
    // whole word, from its beginning at 3.
    row("S4 W5 étteremek", u"Az étterem nem olcsó."_s, u"Az étteremek nem olcsók."_s, "S4",
        s4(2, u"before the linking vowel of the plural, the e of the last syllable drops out."_s), 1, 3);
    row("S4 W9 kertok", u"A kert szép és nagy."_s, u"A kertok szépek és nagyok."_s, "S4",
        s4(2, u"vowel harmony: this word takes a suffix with a front vowel."_s), 1, 2);
    row("S4 W9 kényelmesok", u"Az a fotel kényelmes."_s, u"Azok a fotelek kényelmesok."_s, "S4",
        s4(4, u"vowel harmony: this word takes a suffix with a front vowel."_s), 3, 15);
    row("S4 W9 the first word: Ezok", u"Ez régi épület."_s, u"Ezok régi épületek."_s, "S4",
        s4(1, u"vowel harmony: this word takes a suffix with a front vowel."_s), 0, 0);
    row("S4 W8 Kiek", u"Ki ez a lány?"_s, u"Kiek ezek a lányok?"_s, "S4",
        s4(1, u"after this word's final vowel the plural is just -k."_s), 0, 0);
    row("S4 W3 szobaak", u"A szoba tiszta és világos."_s, u"A szobaak tiszták és világosak."_s, "S4",
        s4(2, u"before a suffix, the word's final a becomes long: á."_s), 1, 2);
    row("S4 W6 asztlok", u"Az az asztal nagy, de ez kicsi."_s, u"Azok az asztlok nagyok, de ezek kicsik."_s, "S4",
        s4(3, u"the word itself stays as it is here: only the suffix is added."_s), 2, 8);
    // "kertek" is a correct plural of another word. The word drill's rules speak of a suffix on
    // the word shown, so they are not applied when the stem is a different one.
    row("S4 not for another word with a plural suffix", u"Ez a ház nem drága."_s, u"Ezek a kertek nem drágák."_s, "S0",
        u"Word 3 is not right yet."_s, 2, 7);
    // "van" is a verb, and its plural is not made with the noun suffixes, so "vanok" gets no rule
    // about linking vowels.
    row("S4 not for a verb", u"Hol van a posta?"_s, u"Hol vanok a posták?"_s, "S0", u"Word 2 is not right yet."_s, 1, 4);

    // S5: the verb in another person.
    row("S5 vagytok for vannak", u"Hol van a posta?"_s, u"Hol vagytok a posták?"_s, "S5", s5(2, u"ti", u"ők"), 1, 4);
    row("S5 vagyunk for vannak", u"Hol van a posta?"_s, u"Hol vagyunk a posták?"_s, "S5", s5(2, u"mi", u"ők"), 1, 4);
    // "van" is at once the word of the singular sentence and the ő form. Naming the person tells
    // the learner more than "still singular", so S5 is tried before S3.
    row("S5 before S3: van for vannak", u"Hol van a posta?"_s, u"Hol van a posták?"_s, "S5", s5(2, u"ő", u"ők"), 1, 4);
    // The typed word is "vagy?" with its mark, which has to be set aside before it can be found
    // among the verb's forms.
    row("S5 vagy for vagytok, before the question mark", u"Te is mérnök vagy?"_s, u"Ti is mérnökök vagy?"_s, "S5", s5(4, u"te", u"ti"),
        3, 15);
    row("S5 vagyok for vagyunk", u"Én magyar diák vagyok."_s, u"Mi magyar diákok vagyok."_s, "S5", s5(4, u"én", u"mi"), 3, 17);
    row("S5 lakik for laknak", u"A tanár Budapesten lakik."_s, u"A tanárok Budapesten lakik."_s, "S5", s5(4, u"ő", u"ők"), 3, 21);
    row("S5 tanultok for tanulnak", u"A fiú és a lány itt tanul."_s, u"A fiúk és a lányok itt tanultok."_s, "S5", s5(7, u"ti", u"ők"), 6, 23);
    // "lakok" is not among the forms kept for this verb, and S5 can name only a person it finds
    // there.
    row("S5 not for a form no row knows", u"A tanár Budapesten lakik."_s, u"A tanárok Budapesten lakok."_s, "S0", u"Word 4 is not right yet."_s, 3, 21);
    // The sentence is held against the accepted plural that has "fotelok", so that word passes and
    // the first mistake is word 4. Compared with the bank's plural, the mark would land on a right
    // word.
    row("fotelok is compared with fotelok", u"Az a fotel kényelmes."_s, u"Azok a fotelok kényelmes."_s, "S3",
        still(4), 3, 15);
    row("fotelek is compared with fotelek", u"Az a fotel kényelmes."_s, u"Azok a fotelek kényelmes."_s, "S3",
        still(4), 3, 15);
    // "fotelók" is one vowel length away from "fotelok", but it matches neither plural and so is
    // held against the bank's "fotelek". From that it differs by more than length, hence the
    // general line.
    row("fotelók is compared with the bank's plural", u"Az a fotel kényelmes."_s, u"Azok a fotelók kényelmesek."_s, "S0",
        u"Word 3 is not right yet."_s, 2, 7);

    // An item whose singular has fewer words than its plural: S3 and S3b do not apply.
    QTest::addRow("S3 needs as many words in the singular") << u"Ez ház."_s << QStringList{u"Ezek a házak."_s}
        << QStringList() << QString() << u"Ezek ház házak."_s << "S0" << u"Word 2 is not right yet."_s << 1 << 5;
    // Untidied text with the right words: the place still lies in it.
    row("S0 the right words with two blanks", u"Ez régi épület."_s, u"Ezek  régi épületek."_s, "S0", u"Word 1 is not right yet."_s, 0, 0);
    // clang-format on
}

void tst_diagnosis::sentenceDrill()
{
    QFETCH(QString, singular);
    QFETCH(QStringList, accepted);
    QFETCH(QStringList, verbForms);
    QFETCH(QString, asTyped);
    QFETCH(QString, typed);
    QFETCH(QString, rule);
    QFETCH(QString, line);
    QFETCH(int, word);
    QFETCH(int, at);

    // The item is put together from the row's columns and not taken from sentenceItem(), which
    // lets a row use a sentence that is in no bank.
    const SentenceItem item{singular, accepted, verbForms};
    // Null, and not merely empty, means that the row gives no raw text. An empty box that went
    // through the tidying is still passed on as what was typed.
    const auto d = asTyped.isNull() ? diagnoseSentence(item, typed) : diagnoseSentence(item, typed, asTyped);
    QVERIFY(d);
    QCOMPARE(caseName(d->rule), rule);
    QCOMPARE(d->line, line);
    QCOMPARE(d->place.box, FeedbackBox::Sentence);
    QCOMPARE(d->place.word, word);
    QCOMPARE(d->place.index, at);
    checkPlace(d->place, typed, "place");
    // The mark lies inside one word, so it must not contain a blank. With word -1 there is nothing
    // marked and nothing to check.
    if (word >= 0)
        QVERIFY(!typed.mid(d->place.index, d->place.length).contains(u' '));
}

void tst_diagnosis::gapFill_data()
{
    // Gaps count from 0. The person column is read for exercise 6 only, and the word column has a
    // text only for the last gap of exercise 2, the one with a word box.
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("person"); // exercise 6
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("word"); // exercise 2's word box before the last gap
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("at");

    const int gapBox = int(FeedbackBox::Gap);
    const int wordBox = int(FeedbackBox::GapWord);
    const QString differs = QStringLiteral("Your answer differs from the right one at the marked letter.");
    const QString drága = QStringLiteral(u"nem drága");
    const QString drágá = QStringLiteral(u"nem drágá");

    // clang-format off
    QTest::addRow("G1 exercise 2, after an attributive adjective") << 2 << "" << 3 << "ek" << "" << "G1"
        << "This gap takes nothing: leave it empty and press Enter." << gapBox << 0;
    QTest::addRow("G1 exercise 6, ők: no form of to be") << 6 << u8"ők" << 0 << "vannak" << "" << "G1"
        << "This gap takes nothing: leave it empty and press Enter." << gapBox << 0;
    QTest::addRow("G1b the noun typed again") << 2 << "" << 1 << u8"diákok" << "" << "G1b"
        << "Type only the ending here: the word is already before the gap." << gapBox << 0;
    // The repeated word is recognised whatever its capital, "ez" for "Ez". The mark is the first
    // letter that differs from the suffix "ek": the e agrees, the z at index 1 does not.
    QTest::addRow("G1b the pronoun typed again, small letter") << 2 << "" << 0 << "ezek" << "" << "G1b"
        << "Type only the ending here: the word is already before the gap." << gapBox << 1;
    QTest::addRow("G1b the last gap marks the gap") << 2 << "" << 15 << u8"drágák" << drága << "G1b"
        << "Type only the ending here: the word is already before the gap." << gapBox << 0;
    // The word counts as repeated both as the box first showed it and, as here, in the changed
    // shape it must have. The leading blank moves the mark to 1.
    QTest::addRow("G1b the last gap, the word as it must read") << 2 << "" << 15 << u8" drágák" << drágá << "G1b"
        << "Type only the ending here: the word is already before the gap." << gapBox << 1;
    QTest::addRow("G1b exercise 5, an ending gap") << 5 << "" << 2 << u8"bérelek" << "" << "G1b"
        << "Type only the ending here: the word is already before the gap." << gapBox << 0;
    // Blanks only count as nothing typed, yet the mark must still lie inside the box: for two
    // blanks it is index 1, the last of them.
    QTest::addRow("G2 a suffix gap left empty") << 2 << "" << 1 << "  " << "" << "G2"
        << "This gap needs a suffix." << gapBox << 1;
    // With the gap empty and a word box before it, the mark goes to the last letter of that box,
    // index 8 of "nem drága".
    QTest::addRow("G2 the last gap left empty") << 2 << "" << 15 << "" << drága << "G2"
        << "This gap needs a suffix." << wordBox << 8;
    // The wording follows the kind of gap: a whole form to fill in needs "a verb form", an ending
    // after a printed verb needs "a suffix", as the next row shows.
    QTest::addRow("G2 exercise 5, a verb form") << 5 << "" << 1 << "" << "" << "G2"
        << "This gap needs a verb form." << gapBox << 0;
    QTest::addRow("G2 exercise 5, an ending") << 5 << "" << 2 << "" << "" << "G2"
        << "This gap needs a suffix." << gapBox << 0;
    QTest::addRow("G2 exercise 6, én: a form of to be") << 6 << u8"én" << 0 << "" << "" << "G2"
        << "This gap needs a verb form." << gapBox << 0;
    const QString length = QStringLiteral(
        "Only vowel length is wrong (a long vowel for a short one, or the reverse): look at the marked letter.");
    QTest::addRow("G3 exercise 2") << 2 << "" << 5 << u8"ák" << "" << "G3" << length << gapBox << 0;
    QTest::addRow("G3 exercise 5") << 5 << "" << 3 << u8"dolgozóm" << "" << "G3" << length << gapBox << 6;
    QTest::addRow("G3 exercise 6") << 6 << "te" << 8 << u8"jarsz" << "" << "G3" << length << gapBox << 1;
    // The gap itself is right; what is left undone is the a in the word box, so that box gets the
    // mark although the learner typed elsewhere. The next row shows the same line when the gap is
    // not right either.
    QTest::addRow("G3b nem drága + k") << 2 << "" << 15 << "k" << drága << "G3b"
        << u8"Before a suffix, the word's final a becomes long: á." << wordBox << 8;
    QTest::addRow("G3b nem drága + ák") << 2 << "" << 15 << u8"ák" << drága << "G3b"
        << u8"Before a suffix, the word's final a becomes long: á." << wordBox << 8;
    // G4 takes the word before the gap and the typed suffix through the word drill's rules. The
    // line is the one the word drill would give, while the case stays G4 and the row applied is
    // kept apart in wordRule.
    QTest::addRow("G4 W7 diák + k") << 2 << "" << 1 << "k" << "" << "G4"
        << "A linking vowel is missing before the k." << gapBox << 0;
    QTest::addRow("G4 W8 autó + ok") << 2 << "" << 4 << "ok" << "" << "G4"
        << "After this word's final vowel the plural is just -k." << gapBox << 0;
    QTest::addRow("G4 W8 the last gap") << 2 << "" << 15 << "ak" << drágá << "G4"
        << "After this word's final vowel the plural is just -k." << gapBox << 0;
    QTest::addRow("G4 W9 Ez + ok") << 2 << "" << 0 << "ok" << "" << "G4"
        << "Vowel harmony: this word takes a suffix with a front vowel." << gapBox << 0;
    QTest::addRow("G4 W10a gyümölcs + ek") << 2 << "" << 14 << "ek" << "" << "G4"
        << u8"Vowel harmony: after the rounded ö of this word, the linking vowel is rounded too." << gapBox << 0;
    QTest::addRow("G4 W10 ház + ok") << 2 << "" << 11 << "ok" << "" << "G4"
        << "Front or back is right, but the linking vowel is not o here." << gapBox << 0;
    QTest::addRow("G0 exercise 2") << 2 << "" << 1 << "xyz" << "" << "G0" << differs << gapBox << 0;
    // "nem drágó" is neither the word as shown nor the word as it must read, so no rule about the
    // final a applies and the first wrong letter is marked.
    QTest::addRow("G0 the last gap, another vowel in the word") << 2 << "" << 15 << "k" << u8"nem drágó" << "G0"
        << differs << wordBox << 8;
    // The word box and the gap are read together, "nem drágáak" against "nem drágák". The texts
    // part at index 9, so the empty gap is not what gets named.
    QTest::addRow("G0 the last gap, the suffix in the word box") << 2 << "" << 15 << "" << u8"nem drágáak" << "G0"
        << differs << wordBox << 9;
    // The place is where the typed form leaves the right one: "laksz" and the mi form share "lak",
    // which gives 3.
    QTest::addRow("G5 the te form for mi") << 6 << "mi" << 2 << "laksz" << "" << "G5"
        << u8"This is the \"te\" form; the text needs the \"mi\" form." << gapBox << 3;
    QTest::addRow("G5 Karin's form for én") << 6 << u8"én" << 2 << "lakik" << "" << "G5"
        << u8"This is the \"ő\" form; the text needs the \"én\" form." << gapBox << 3;
    QTest::addRow("G5 a form of to be of another person") << 6 << "ti" << 1 << "vagyunk" << "" << "G5"
        << u8"This is the \"mi\" form; the text needs the \"ti\" form." << gapBox << 4;
    // The item's other forms hold just the te form here, so the ő form is recognised by the base
    // form. Leaving the verb as the exercise prints it is thus named as a wrong person.
    QTest::addRow("G6 lakik left in an én row") << 5 << "" << 1 << "lakik" << "" << "G6"
        << u8"This is the \"ő\" form; this row needs the \"én\" form." << gapBox << 3;
    QTest::addRow("G6 megy left in a te row") << 5 << "" << 18 << "megy" << "" << "G6"
        << u8"This is the \"ő\" form; this row needs the \"te\" form." << gapBox << 1;
    QTest::addRow("G6 vagy in an én row") << 5 << "" << 0 << "vagy" << "" << "G6"
        << u8"This is the \"te\" form; this row needs the \"én\" form." << gapBox << 3;
    QTest::addRow("G6 laksz in an én row") << 5 << "" << 1 << "laksz" << "" << "G6"
        << u8"This is the \"te\" form; this row needs the \"én\" form." << gapBox << 3;
    QTest::addRow("G6 dolgozom in a te row") << 5 << "" << 10 << "dolgozom" << "" << "G6"
        << u8"This is the \"én\" form; this row needs the \"te\" form." << gapBox << 7;
    QTest::addRow("G6 jövök in a te row") << 5 << "" << 17 << u8"jövök" << "" << "G6"
        << u8"This is the \"én\" form; this row needs the \"te\" form." << gapBox << 2;
    QTest::addRow("G6 an ending gap: bérel + sz") << 5 << "" << 2 << "sz" << "" << "G6"
        << u8"This is the \"te\" form; this row needs the \"én\" form." << gapBox << 0;
    // The verb before the gap begins the sentence and has a capital. The form must be recognised
    // all the same, and the first wrong letter of "ök" is its k, at index 1.
    QTest::addRow("G6 an ending gap after a capital: Főz + ök") << 5 << "" << 12 << u8"ök" << "" << "G6"
        << u8"This is the \"én\" form; this row needs the \"te\" form." << gapBox << 1;
    QTest::addRow("G6 an ending gap: olvas + ok") << 5 << "" << 11 << "ok" << "" << "G6"
        << u8"This is the \"én\" form; this row needs the \"te\" form." << gapBox << 1;
    // "lakok" is the ending most verbs take in this person, so it is no other person's form and no
    // harmony mistake. The -ik rule has to catch it before the general line does.
    QTest::addRow("G7 lakok") << 5 << "" << 1 << "lakok" << "" << "G7"
        << u8"Here the én form of a verb in -ik ends in -m." << gapBox << 4;
    QTest::addRow("G7 reggelizek") << 5 << "" << 5 << "reggelizek" << "" << "G7"
        << u8"Here the én form of a verb in -ik ends in -m." << gapBox << 9;
    QTest::addRow("G7 exercise 6") << 6 << u8"én" << 9 << u8"vacsorázok" << "" << "G7"
        << u8"Here the én form of a verb in -ik ends in -m." << gapBox << 9;
    // The ending has the right consonant with the wrong vowel. The first eight letters agree, so
    // the mark is at 8, on the vowel the line speaks of.
    QTest::addRow("G8 reggelizom") << 5 << "" << 5 << "reggelizom" << "" << "G8"
        << "Vowel harmony: this verb takes an ending with a front vowel." << gapBox << 8;
    QTest::addRow("G8 vacsorázem") << 5 << "" << 7 << u8"vacsorázem" << "" << "G8"
        << "Vowel harmony: this verb takes an ending with a back vowel." << gapBox << 8;
    QTest::addRow("G8 an ending gap: olvas + el") << 5 << "" << 11 << "el" << "" << "G8"
        << "Vowel harmony: this verb takes an ending with a back vowel." << gapBox << 0;
    QTest::addRow("G8 an ending gap: bérel + ok") << 5 << "" << 2 << "ok" << "" << "G8"
        << "Vowel harmony: this verb takes an ending with a front vowel." << gapBox << 0;
    QTest::addRow("G8 exercise 6: mosünk") << 6 << "mi" << 5 << u8"mosünk" << "" << "G8"
        << "Vowel harmony: this verb takes an ending with a back vowel." << gapBox << 3;
    // The answer here is the ő form, whose -ik is the same for front and back verbs. Vowel harmony
    // explains nothing about it, so the i typed as o gets the general line.
    QTest::addRow("G8 not for Karin's -ik: lakok for lakik") << 6 << "Karin" << 2 << "lakok" << "" << "G0" << differs
        << gapBox << 3;
    QTest::addRow("G8 not for Karin's -ik: dolgozok for dolgozik") << 6 << "Karin" << 4 << "dolgozok" << "" << "G0"
        << differs << gapBox << 6;
    // The vowel is already a front one, so "front" would be no help. The line asks for a rounded
    // one and names the ő of the verb as the reason.
    QTest::addRow("G8b főz + ek") << 5 << "" << 8 << "ek" << "" << "G8b"
        << u8"Vowel harmony: after the rounded ő of this verb, the ending's vowel is rounded too." << gapBox << 0;
    QTest::addRow("G8b Főz + el") << 5 << "" << 12 << "el" << "" << "G8b"
        << u8"Vowel harmony: after the rounded ő of this verb, the ending's vowel is rounded too." << gapBox << 0;
    QTest::addRow("G8b exercise 6: főztek") << 6 << "ti" << 7 << u8"főztek" << "" << "G8b"
        << u8"Vowel harmony: after the rounded ő of this verb, the ending's vowel is rounded too." << gapBox << 4;
    QTest::addRow("G8b exercise 6: főzek") << 6 << u8"én" << 7 << u8"főzek" << "" << "G8b"
        << u8"Vowel harmony: after the rounded ő of this verb, the ending's vowel is rounded too." << gapBox << 3;
    QTest::addRow("G9 olvas + sz") << 5 << "" << 11 << "sz" << "" << "G9"
        << u8"After a verb ending in s, sz or z, the te form ends in -ol, -el or -öl." << gapBox << 0;
    // "dolgozsz" has the usual te ending, which this verb cannot take after its z. The two forms
    // agree for six letters, so the mark is at 6.
    QTest::addRow("G9 dolgozsz") << 5 << "" << 10 << "dolgozsz" << "" << "G9"
        << u8"After a verb ending in s, sz or z, the te form ends in -ol, -el or -öl." << gapBox << 6;
    QTest::addRow("G9 exercise 6: mossz") << 6 << "te" << 5 << "mossz" << "" << "G9"
        << u8"After a verb ending in s, sz or z, the te form ends in -ol, -el or -öl." << gapBox << 3;
    QTest::addRow("G0 exercise 5") << 5 << "" << 18 << "menni" << "" << "G0" << differs << gapBox << 1;
    const QString missing = QStringLiteral("Something is missing after the marked letter.");
    QTest::addRow("G0b exercise 2, gap 2: o") << 2 << "" << 1 << "o" << "" << "G0b" << missing << gapBox << 0;
    QTest::addRow("G0b exercise 5, gap 1: vagyo") << 5 << "" << 0 << "vagyo" << "" << "G0b" << missing << gapBox << 4;
    QTest::addRow("G0b exercise 5, an ending: ebédel + e") << 5 << "" << 6 << " e " << "" << "G0b" << missing
        << gapBox << 1;
    QTest::addRow("G0b exercise 6, mi, gap 5: dolgozun") << 6 << "mi" << 4 << "dolgozun" << "" << "G0b" << missing
        << gapBox << 7;
    // The word box is exactly right and the gap empty. That could be read as an answer cut short,
    // but the empty gap is the plainer thing to say, so G2 comes before G0b.
    QTest::addRow("G0b the last gap: nem drágá + nothing typed is G2") << 2 << "" << 15 << "" << drágá << "G2"
        << "This gap needs a suffix." << wordBox << 8;
    // With less than the whole word in its box, the joined text is the beginning of the right
    // phrase, so it is cut short at the last letter typed, index 6.
    QTest::addRow("G0b the last gap, cut short in the word box") << 2 << "" << 15 << "" << u8"nem drá" << "G0b"
        << missing << wordBox << 6;
    // The typed vowel a and the right one are both back vowels, so there is no harmony mistake to
    // name.
    QTest::addRow("G0 exercise 6, same harmony") << 6 << "ti" << 8 << u8"jártak" << "" << "G0" << differs << gapBox << 4;
    // The counterpart of the G9 rows: "jár" does not end in s, sz or z, so the line about such
    // verbs would be untrue here.
    QTest::addRow("G0 exercise 6, jössz-like te form is no G9 rule") << 6 << "te" << 8 << u8"járol" << "" << "G0"
        << differs << gapBox << 3;
    // clang-format on
}

void tst_diagnosis::gapFill()
{
    QFETCH(int, exercise);
    QFETCH(QString, person);
    QFETCH(int, gap);
    QFETCH(QString, typed);
    QFETCH(QString, word);
    QFETCH(QString, rule);
    QFETCH(QString, line);
    QFETCH(int, box);
    QFETCH(int, at);

    // personIndex() is called in the last branch only, so rows of exercises 2 and 5 may leave the
    // person empty.
    const GapItem item = exercise == 2   ? exercise2Gap(gap)
                         : exercise == 5 ? exercise5Gap(gap)
                                         : exercise6Gap(personIndex(person), gap);
    // The answer must really be refused, as in wordDrill(). The last gap of exercise 2 is judged
    // from both its boxes at once; every other gap is judged from its own text.
    QVERIFY(gap == 15 && exercise == 2 ? !lastGapRight(word, typed) : !isRightAnswer(typed, item.answer));
    const auto d = diagnoseGap(item, {typed, word});
    QVERIFY(d);
    QCOMPARE(caseName(d->rule), rule);
    QCOMPARE(d->line, line);
    QCOMPARE(int(d->place.box), box);
    QCOMPARE(d->place.index, at);
    // The place is checked against the text of the box it names: an index that fits the word box
    // may lie outside the gap.
    checkPlace(d->place, box == int(FeedbackBox::Gap) ? typed : word, "place");
}

void tst_diagnosis::rightWordAnswersGetNoLine()
{
    for (int drill = 0; drill < 4; ++drill) {
        WordTables tables;
        tables.fill(drill);
        // Runs over the whole bank, not only over the range of the drill, so rows outside it are
        // covered too.
        for (int index = 0; index < static_cast<int>(bankOf(drill).size()); ++index) {
            const WordItem item = bankItem(drill, index);
            const QString solution = makeSolution(drill, index, tables);
            // Ties the item built here to the drill's own solution. If stem and suffix were cut
            // wrongly, the checks below would test the wrong answers.
            QCOMPARE(item.stem + item.suffix, solution);
            for (const QString& answer : item.accepted) {
                // Every split of the answer between the two boxes, with and without blanks round them.
                for (qsizetype split = 0; split <= answer.size(); ++split) {
                    // The splits run from an empty word box to an empty suffix box. With blanks,
                    // split 4 of "kertek" gives "  kert  " and "  ek": the inner blanks must
                    // vanish when the boxes are joined.
                    for (const QString& blank : {QString(), QStringLiteral("  ")}) {
                        const QString word = blank + answer.left(split) + blank;
                        const QString suffix = blank + answer.mid(split);
                        // First the judge, then the diagnosis: a line for an accepted answer is
                        // wrong only if the drill does accept it.
                        QVERIFY(isRight(drill, index, joinTyped(word, suffix), solution));
                        const auto d = diagnoseWord(item, {word, suffix});
                        QVERIFY2(!d, qPrintable(answer + " gets "_L1 + (d ? d->line : QString())));
                    }
                }
            }
        }
    }
}

void tst_diagnosis::rightSentencesGetNoLine()
{
    const Sentences singulars = singularSentences();
    const Sentences plurals = pluralSentences();
    for (int i = 0; i < sentenceCount; ++i) {
        QStringList accepted{plurals[i]};
        // Index 4 is the sentence with "fotel". As in bankItem(), the position is fixed here, and
        // the comparison of accepted below fails if the bank moves it.
        if (i == 4)
            accepted.append(QStringLiteral(u"Azok a fotelok kényelmesek."));
        // The item as the window diagnoses it, with the forms of its verb.
        const SentenceItem item = sentenceItem(i);
        QCOMPARE(item.singular, singulars[i]);
        QCOMPARE(item.accepted, accepted);
        // Three typings for each plural: as it stands, with blanks round it, and with a blank
        // before its final mark.
        for (const QString& plural : accepted) {
            // As the window judges it: typed, tidied, then checked.
            QStringList typings{plural, "  "_L1 + plural + u' ', plural.chopped(1) + u' ' + plural.back()};
            if (plural.endsWith(u'.'))
                typings << plural.chopped(1); // the full stop left to the tidying
            for (const QString& typed : typings) {
                // The diagnosis sees the tidied text, because that is also what gets judged; the
                // raw text is passed beside it in the last check.
                const QString judged = tidy(typed).text;
                QVERIFY(isRightPlural(plurals, i, judged));
                // Three ways to ask: an item without verb forms, the full item, and the full item
                // with the raw text. None of the additions may bring up a line for a right
                // sentence.
                QVERIFY2(!diagnoseSentence({singulars[i], accepted}, judged), qPrintable(judged));
                QVERIFY2(!diagnoseSentence(item, judged), qPrintable(judged));
                QVERIFY2(!diagnoseSentence(item, judged, typed), qPrintable(judged));
            }
        }
    }
}

namespace {

// The words of a sentence without the marks at their ends.
QStringList bareWords(const QString& sentence)
{
    // A word made of marks alone becomes empty but keeps its place, so the positions stay those of
    // the split sentence. The loop matters where a word has more than one mark at its end.
    QStringList out = sentence.split(u' ');
    for (QString& w : out)
        while (!w.isEmpty() && (w.back() == u'.' || w.back() == u',' || w.back() == u'?'))
            w.chop(1);
    return out;
}

} // namespace

// S4 and S5 name what an accepted plural has at the place: every word of every sentence that takes a
// plural suffix, typed with each plural suffix after each shape of its stem, and every verb typed in each
// person. The accepted plurals themselves get nothing; every line S4 or S5 gives holds for each of them
// (for "fotel", which takes either harmony, no harmony line ever comes), and the mistakes S4 names
// (harmony, a linking vowel, a stem change) are named.
void tst_diagnosis::wordRulesInASentenceHoldForEveryAcceptedPlural()
{
    const QStringList suffixes{u"k"_s, u"ak"_s, u"ek"_s, u"ok"_s, u"ök"_s};
    QSet<QString> named;
    int tried = 0;
    for (int i = 0; i < sentenceCount; ++i) {
        // Everything below is derived from the item: the sentence keeps its right plural except
        // for one word, and that word is replaced by each candidate in turn.
        const SentenceItem item = sentenceItem(i);
        const QStringList singular = item.singular.split(u' ');
        const QStringList plural = item.accepted.front().split(u' ');
        // Words are compared position by position, so the test relies on both sentences having the
        // same number of words.
        QCOMPARE(singular.size(), plural.size());
        for (qsizetype w = 0; w < plural.size(); ++w) {
            const QString shown = bareWords(item.singular).at(w);
            QStringList acceptedWords; // what the accepted plurals have at the place
            for (const QString& accepted : item.accepted)
                acceptedWords << bareWords(accepted).at(w);
            // What follows the bare word, such as the comma of "nagyok,", is put back after each
            // candidate. Only the word changes, so the punctuation can never be the mistake.
            const QString marks = plural.at(w).mid(bareWords(item.accepted.front()).at(w).size());
            QStringList candidates;
            // The second stem has the final a or e made long, as "szoba" becomes "szobá". Words
            // with another ending keep the same stem, and their candidates are simply tried twice.
            QString lengthened = shown;
            if (shown.endsWith(u'a') || shown.endsWith(u'e'))
                lengthened.back() = shown.endsWith(u'a') ? u'á' : u'é';
            for (const QString& stem : {shown, lengthened})
                for (const QString& suffix : suffixes)
                    candidates << stem + suffix;
            // Verb forms are tried at every position and not just at the verb's, so S5 must also
            // keep quiet where no verb belongs.
            candidates << item.verbForms;
            for (const QString& candidate : candidates) {
                QStringList words = plural;
                words[w] = candidate + marks;
                const QString typed = words.join(u' ');
                const auto d = diagnoseSentence(item, typed);
                ++tried;
                // Works both ways: a candidate that happens to give an accepted sentence gets no
                // line, and every other one must get one.
                QCOMPARE(!d, item.accepted.contains(typed));
                if (!d)
                    continue;
                QCOMPARE(d->place.word, int(w));
                const QByteArray what = (typed + u" gets "_s + d->line).toUtf8();
                if (d->rule == FeedbackCase::S4) {
                    named << caseName(d->wordRule);
                    // The learner cannot tell which accepted plural the line was written against,
                    // so each claim is checked against all of them.
                    for (const QString& right : acceptedWords) {
                        // "k" after the word or its final vowel made long, else a linking vowel and k.
                        const QString stem1 = right.chopped(1);
                        // Decides how the right word is split. "szobák" without its k is "szobá",
                        // the lengthened "szoba", so the suffix is "k". "kertek" without its k is
                        // "kerte", neither the word nor its lengthened shape, so the last two
                        // letters are the suffix.
                        const bool justK =
                            stem1 == shown || hungarian::changeOf(shown, stem1) == hungarian::Change::Lengthened;
                        const QString suffix = right.right(justK ? 1 : 2);
                        const QString stem = right.chopped(suffix.size());
                        switch (d->wordRule) {
                        case FeedbackCase::W9: {
                            // The side claimed is read from the end of the line itself. A rounded
                            // vowel counts as front, since "front vowel" is also true of a word
                            // that takes -ök.
                            const bool front = d->line.endsWith(u"front vowel."_s);
                            const hungarian::Harmony h = hungarian::harmonyOfSuffix(suffix);
                            QVERIFY2(front ? h == hungarian::Harmony::Front || h == hungarian::Harmony::Rounded
                                           : h == hungarian::Harmony::Back,
                                     what.constData());
                            break;
                        }
                        case FeedbackCase::W10: {
                            // The line ends in, say, "o here.", which is seven characters, so the
                            // vowel it rejects is the seventh from the end. Changing that wording
                            // means changing this number.
                            const QChar not_ = d->line.at(d->line.size() - 7);
                            QVERIFY2(!suffix.startsWith(not_), what.constData());
                            // The vowel named must also be the one typed, or the line would
                            // correct a letter the learner did not write.
                            QVERIFY2(candidate.endsWith(QString(not_) + u'k'), what.constData());
                            break;
                        }
                        case FeedbackCase::W7: QVERIFY2(suffix.size() == 2, what.constData()); break;
                        case FeedbackCase::W8: QVERIFY2(suffix == u"k"_s, what.constData()); break;
                        case FeedbackCase::W10a: QVERIFY2(suffix == u"ök"_s, what.constData()); break;
                        case FeedbackCase::W3:
                            QVERIFY2(hungarian::changeOf(shown, stem) == hungarian::Change::Lengthened,
                                     what.constData());
                            break;
                        case FeedbackCase::W4:
                            QVERIFY2(hungarian::changeOf(shown, stem) == hungarian::Change::Shortened,
                                     what.constData());
                            break;
                        case FeedbackCase::W5:
                            QVERIFY2(hungarian::changeOf(shown, stem) == hungarian::Change::Dropped, what.constData());
                            break;
                        case FeedbackCase::W6: QVERIFY2(stem == shown, what.constData()); break;
                        // Any other word rule fails, because the candidates are built from the
                        // word shown and plural suffixes, or are verb forms, and the cases above
                        // are the ones this test knows how to prove.
                        default: QFAIL(what.constData());
                        }
                    }
                } else if (d->rule == FeedbackCase::S5) {
                    named << u"S5"_s;
                    // A person is named by the position of the form in verbForms, which runs in
                    // step with verbPersons. Both forms must be found, and at different positions,
                    // for the line to make sense.
                    const qsizetype typedPerson = item.verbForms.indexOf(candidate);
                    const qsizetype neededPerson = item.verbForms.indexOf(acceptedWords.front());
                    QVERIFY2(typedPerson >= 0 && neededPerson >= 0 && typedPerson != neededPerson, what.constData());
                    QVERIFY2(
                        d->line.contains(u"the \""_s + QString::fromUtf16(verbPersons.at(typedPerson)) + u"\" form;"_s),
                        what.constData());
                    QVERIFY2(d->line.endsWith(u"needs the \""_s + QString::fromUtf16(verbPersons.at(neededPerson))
                                              + u"\" form."_s),
                             what.constData());
                } else {
                    // Whatever else it says, it is no rule of a word drill or of a person.
                    QVERIFY2(d->rule != FeedbackCase::S0c, what.constData());
                }
            }
        }
    }
    // Guards the loops themselves: with an empty bank or no candidates, every check above would
    // pass without having run.
    QVERIFY(tried > 500);
    // These cases have to turn up at least once. W4, W5, W6 and W10a are checked when they come
    // but are not required here.
    for (const char* rule : {"W3", "W7", "W8", "W9", "W10", "S5"})
        QVERIFY2(named.contains(QString::fromLatin1(rule)), rule);
}

void tst_diagnosis::rightGapsGetNoLine()
{
    // True when the diagnosis has nothing to say. The word defaults to empty, for the gaps that
    // have no word box of their own.
    const auto noLine = [](const GapItem& item, const QString& gap, const QString& word = {}) {
        return !diagnoseGap(item, {gap, word});
    };
    for (int gap = 0; gap < 16; ++gap) {
        const GapItem item = exercise2Gap(gap);
        if (gap == 15) {
            const QString phrase = QStringLiteral(u"nem drágák");
            for (qsizetype split = 0; split <= phrase.size(); ++split) {
                // "nem " in the word box loses its blank: that split is judged wrong, and diagnosed.
                const QString word = phrase.left(split);
                // The blank put before the gap's text shows that outer blanks do not count. At
                // split 4 the word box is "nem " and the blank that belongs inside the phrase is
                // an outer one too, and is lost.
                const QString gapText = u' ' + phrase.mid(split);
                // The splits are not all right, so the test asks for agreement with the judge
                // instead of demanding silence each time.
                QCOMPARE(noLine(item, gapText, word), lastGapRight(word, gapText));
            }
            // The ordinary way to answer this gap: the word corrected in its box and just the
            // suffix in the gap.
            QVERIFY(noLine(item, u"k"_s, u"nem drágá"_s));
            continue;
        }
        // For a gap that takes nothing the second text is blanks only, and it must count as right:
        // leaving the gap blank is the answer there.
        for (const QString& typed : {item.answer, u' ' + item.answer + "  "_L1}) {
            QVERIFY(isRightAnswer(typed, item.answer));
            QVERIFY2(noLine(item, typed), qPrintable(QString::number(gap)));
        }
    }
    for (int gap = 0; gap < 19; ++gap) {
        const GapItem item = exercise5Gap(gap);
        // Shows that the bank's own answer passes the judge before the diagnosis is asked to stay
        // silent about it.
        QVERIFY(isRightAnswer(item.answer, item.answer));
        QVERIFY2(noLine(item, item.answer), qPrintable(QString::number(gap)));
        QVERIFY2(noLine(item, "  "_L1 + item.answer), qPrintable(QString::number(gap)));
    }
    for (int person = 0; person < 6; ++person) {
        // This includes the gaps a person leaves empty, where the right answer is nothing or a
        // blank.
        for (int gap = 0; gap < 10; ++gap) {
            const GapItem item = exercise6Gap(person, gap);
            for (const QString& typed : {item.answer, item.answer + u' '}) {
                QVERIFY(isRightAnswer(typed, item.answer));
                QVERIFY2(noLine(item, typed), qPrintable(item.person + u' ' + QString::number(gap)));
            }
        }
    }
}

void tst_diagnosis::oddWordBoxes()
{
    const QStringList odd = oddTexts();
    for (int drill = 0; drill < 4; ++drill) {
        WordTables tables;
        tables.fill(drill);
        // A sample of rows is enough, since every pair of odd texts is tried on each: the first
        // two, two further in, and the last. The fixed numbers need each bank to have more than 30
        // rows.
        for (int index : {0, 1, 17, 30, static_cast<int>(bankOf(drill).size()) - 1}) {
            const WordItem item = bankItem(drill, index);
            const QString solution = makeSolution(drill, index, tables);
            QStringList words = odd;
            // The word as the box shows it joins the odd texts, alone and after a blank, so odd
            // suffixes are also met by a right word and not only by odd ones.
            words << item.shown << u8" " + item.shown;
            for (const QString& word : words) {
                for (const QString& suffix : odd) {
                    const auto d = diagnoseWord(item, {word, suffix});
                    // A line comes exactly when the drill refuses the answer. It may happen that
                    // odd boxes join to a right answer, so the judge is asked each time.
                    QCOMPARE(!d, isRight(drill, index, joinTyped(word, suffix), solution));
                    if (!d)
                        continue;
                    QVERIFY(!d->line.isEmpty());
                    checkPlace(d->place, d->place.box == FeedbackBox::Word ? word : suffix, "word drill");
                    // A check that fails inside checkPlace() leaves only that helper, so the loops
                    // have to be stopped here. Otherwise one mistake would be reported for every
                    // later pair.
                    if (QTest::currentTestFailed())
                        return;
                }
            }
        }
    }
}

void tst_diagnosis::oddSentences()
{
    const Sentences singulars = singularSentences();
    const Sentences plurals = pluralSentences();
    QStringList texts = oddTexts();
    // Each odd text is also tried directly after a right plural and, with a blank between, before
    // it, so that the oddity meets real words. The third variant doubles its blanks, which the raw
    // text keeps.
    for (const QString& t : oddTexts())
        texts << plurals[3] + t << t + u' ' + plurals[3] << QString(t).replace(u' ', u"  "_s);
    // Index 4 is the sentence with two plurals; the others are a sample across the bank. For index
    // 3 the added texts contain its own right plural.
    for (int i : {0, 3, 4, 9, 11, 14, 20}) {
        // The smallest item possible: one accepted plural and no verb forms. It shows that the
        // diagnosis needs neither a second plural nor the forms to find a line and a place.
        const SentenceItem bare{singulars[i], {plurals[i]}};
        const SentenceItem item = sentenceItem(i); // with a second plural and the verb's forms
        for (const QString& raw : texts) {
            // The tidied text as well as the raw one, since the place must fit whatever text the
            // diagnosis was given.
            for (const QString& typed : {raw, tidy(raw).text}) {
                for (const auto& d : {diagnoseSentence(bare, typed), diagnoseSentence(item, typed),
                                      diagnoseSentence(item, typed, raw)}) {
                    // The bare item may share this check, although it knows one plural only,
                    // because no text here is the sentence with "fotelok".
                    QCOMPARE(!d, isRightPlural(plurals, i, typed));
                    if (!d)
                        continue;
                    QVERIFY(!d->line.isEmpty());
                    checkPlace(d->place, typed, "sentence");
                    if (QTest::currentTestFailed())
                        return;
                }
            }
        }
    }
}

void tst_diagnosis::oddGaps()
{
    // A selection that covers the kinds: suffix gaps and one that stays empty, the last gap with
    // its word box, verb endings and whole forms in both rows, and each person of exercise 6.
    QList<GapItem> items;
    for (int gap : {0, 3, 14, 15})
        items << exercise2Gap(gap);
    for (int gap : {0, 1, 8, 11, 17, 18})
        items << exercise5Gap(gap);
    for (int person = 0; person < 6; ++person)
        for (int gap : {0, 2, 7})
            items << exercise6Gap(person, gap);
    const QStringList odd = oddTexts();
    for (const GapItem& item : items) {
        // Gaps without a word box get a single round with an empty word. For the one that has such
        // a box, every odd text is tried in it, and also the word as shown and as it must read.
        QStringList words{QString()};
        if (!item.wordStem.isEmpty())
            words = odd + QStringList{item.wordShown, item.wordStem};
        for (const QString& word : words) {
            // The two extra texts are the right answer with something behind it: a line break, and
            // an emoji of two units.
            for (const QString& gap : odd + QStringList{item.answer + u'\n', item.answer + u"😀"_s}) {
                const auto d = diagnoseGap(item, {gap, word});
                // The gap with a word box is judged from both texts, the others from the gap
                // alone, the same choice gapFill() makes.
                const bool right = item.wordStem.isEmpty() ? isRightAnswer(gap, item.answer) : lastGapRight(word, gap);
                QCOMPARE(!d, right);
                if (!d)
                    continue;
                QVERIFY(!d->line.isEmpty());
                checkPlace(d->place, d->place.box == FeedbackBox::Gap ? gap : word, "gap");
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }
}

void tst_diagnosis::bankWordItemsAreTheItemsBuiltHere()
{
    for (int drill = 0; drill < 4; ++drill) {
        WordTables tables;
        tables.fill(drill);
        // The leading :: is needed: inside the class, wordDrill means the test slot of that name,
        // which hides the lesson's function.
        const IndexRange range = ::wordDrill(drill).extended;
        for (int index = range.lower; index <= range.upper; ++index) {
            const WordItem built = bankItem(drill, index);
            // The lesson's item gets the solution handed in, while the one built here works it out
            // from the bank, so agreement shows that both routes lead to the same split.
            const WordItem item = wordItem(drill, index, makeSolution(drill, index, tables));
            const QByteArray where = QByteArray::number(drill) + " " + built.shown.toUtf8();
            QVERIFY2(item.suffixes == built.suffixes, where);
            QCOMPARE(item.shown, built.shown);
            QCOMPARE(item.stem, built.stem);
            QCOMPARE(item.suffix, built.suffix);
            // Compared as sets, since for "fotel" the order of the two plurals is of no
            // importance.
            QCOMPARE(QSet<QString>(item.accepted.begin(), item.accepted.end()),
                     QSet<QString>(built.accepted.begin(), built.accepted.end()));
        }
    }
}

void tst_diagnosis::bankGapItemsAreTheItemsBuiltHere()
{
    // Exercise 6's items built here leave out the word before the gap, and the base form is built here
    // only where Start writes it or an ending follows it: the word before is compared for exercises 2
    // and 5, the base form where it is built.
    const auto same = [](const GapItem& item, const GapItem& built, bool whole, const QByteArray& where) {
        // These macros return from the lambda only, so the loops below look at currentTestFailed()
        // after each call and stop at the first item that differs.
        QVERIFY2(item.kind == built.kind, where);
        QVERIFY2(item.persons == built.persons, where);
        QCOMPARE(item.answer, built.answer);
        if (whole)
            QCOMPARE(item.before, built.before);
        if (!built.baseForm.isEmpty()) // built from the text, an ending gap's verb may have a capital
            QCOMPARE(item.baseForm.toLower(), built.baseForm.toLower());
        QCOMPARE(item.person, built.person);
        QCOMPARE(item.wordShown, built.wordShown);
        QCOMPARE(item.wordStem, built.wordStem);
        // The sizes are compared first, and a difference leaves the lambda, so the loop can use
        // the same index in both lists.
        QCOMPARE(item.otherForms.size(), built.otherForms.size());
        for (qsizetype i = 0; i < item.otherForms.size(); ++i) {
            QCOMPARE(item.otherForms[i].person, built.otherForms[i].person);
            QCOMPARE(item.otherForms[i].form, built.otherForms[i].form);
        }
    };
    for (int gap = 0; gap < 16; ++gap) {
        same(pluralGapItem(gap), exercise2Gap(gap), true, "exercise 2 gap " + QByteArray::number(gap));
        if (QTest::currentTestFailed())
            return;
    }
    for (int gap = 0; gap < 19; ++gap) {
        same(verbGapItem(gap), exercise5Gap(gap), true, "exercise 5 gap " + QByteArray::number(gap));
        if (QTest::currentTestFailed())
            return;
    }
    for (int person = 0; person < 6; ++person) {
        for (int gap = 0; gap < 10; ++gap) {
            // whole is false here because exercise6Gap() sets no word before the gap, so there
            // would be nothing meaningful to compare with.
            same(personGapItem(person, gap), exercise6Gap(person, gap), false,
                 "exercise 6 person " + QByteArray::number(person) + " gap " + QByteArray::number(gap));
            if (QTest::currentTestFailed())
                return;
        }
    }
}

void tst_diagnosis::expectedSuffixSplitsTheAnswer_data()
{
    QTest::addColumn<int>("drill");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("suffix");
    // clang-format off
    QTest::addRow("1/b ak") << 1 << "magasak" << "ak";
    QTest::addRow("1/b ek") << 1 << "zöldek" << "ek";
    QTest::addRow("1/b ok") << 1 << "magyarok" << "ok";
    QTest::addRow("1/b ök") << 1 << u8"görögök" << u8"ök";
    // The á belongs to the lengthened stem of "drága" and is not a linking vowel, so the suffix is
    // "k" and the stem "drágá". Taking "ák" would make the stem rules of the diagnosis compare the
    // wrong stem.
    QTest::addRow("1/b k after a long vowel") << 1 << u8"drágák" << "k";
    // The same goes for i and ó: neither is a vowel that links the plural, so only the k is cut
    // off.
    QTest::addRow("1/b k after i") << 1 << "kicsik" << "k";
    QTest::addRow("1/b k after ó") << 1 << u8"jók" << "k";
    QTest::addRow("3/a") << 2 << u8"szobából" << u8"ból";
    QTest::addRow("3/b") << 3 << u8"hegyről" << u8"ről";
    // clang-format on
}

void tst_diagnosis::expectedSuffixSplitsTheAnswer()
{
    QFETCH(int, drill);
    QFETCH(QString, answer);
    QFETCH(QString, suffix);
    QCOMPARE(expectedSuffix(suffixesOf(drill), answer), suffix);
}

void tst_diagnosis::progress_data()
{
    // The progress lines are produced while the table is being filled; the test itself just
    // compares two strings.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    QTest::addRow("the example") << progressLine(12, 33, 3) << u8"12 of 33 done · 3 to repeat";
    // With nothing to repeat, the second half goes altogether, dot included, instead of reading "0
    // to repeat".
    QTest::addRow("nothing to repeat") << progressLine(12, 33, 0) << "12 of 33 done";
    QTest::addRow("from Start") << progressLine(0, 7, 0) << "0 of 7 done";
    QTest::addRow("one to repeat") << progressLine(0, 21, 1) << u8"0 of 21 done · 1 to repeat";
    QTest::addRow("a gap-fill text") << gapProgressLine(9, 16) << "9 of 16 gaps done";
    QTest::addRow("a gap-fill text from Start") << gapProgressLine(0, 19) << "0 of 19 gaps done";
}

void tst_diagnosis::progress()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(line, expected);
}

void tst_diagnosis::ruleNames_data()
{
    // Each row groups the cases of the three exercise types that share one name, so the same kind
    // of mistake is counted together wherever it was made. The row's title repeats that name.
    QTest::addColumn<QStringList>("cases");
    QTest::addColumn<QString>("name");
    // clang-format off
    QTest::addRow("nothing typed") << QStringList{u"W1"_s, u"G2"_s} << u"nothing typed"_s;
    QTest::addRow("the word typed twice") << QStringList{u"W1b"_s, u"G1b"_s} << u"the word typed twice"_s;
    QTest::addRow("final a or e made long") << QStringList{u"W3"_s, u"G3b"_s} << u"final a or e made long"_s;
    QTest::addRow("long vowel made short") << QStringList{u"W4"_s} << u"long vowel made short"_s;
    QTest::addRow("vowel dropped") << QStringList{u"W5"_s} << u"vowel dropped"_s;
    QTest::addRow("the word itself changed") << QStringList{u"W6"_s} << u"the word itself changed"_s;
    QTest::addRow("a word that stays") << QStringList{u"S3b"_s} << u"a word that stays"_s;
    QTest::addRow("vowel length") << QStringList{u"W2"_s, u"G3"_s, u"S2"_s} << u"vowel length"_s;
    QTest::addRow("linking vowel missing") << QStringList{u"W7"_s} << u"linking vowel missing"_s;
    QTest::addRow("no linking vowel after a vowel") << QStringList{u"W8"_s} << u"no linking vowel after a vowel"_s;
    QTest::addRow("vowel harmony") << QStringList{u"W9"_s, u"W11"_s, u"G8"_s} << u"vowel harmony"_s;
    QTest::addRow("rounded vowel") << QStringList{u"W10a"_s, u"G8b"_s} << u"rounded vowel"_s;
    QTest::addRow("linking vowel") << QStringList{u"W10"_s} << u"linking vowel"_s;
    QTest::addRow("another suffix") << QStringList{u"W12"_s} << u"another suffix"_s;
    QTest::addRow("number of words") << QStringList{u"S1"_s, u"S1e"_s} << u"number of words"_s;
    QTest::addRow("a word left singular") << QStringList{u"S3"_s} << u"a word left singular"_s;
    QTest::addRow("person") << QStringList{u"S5"_s, u"G5"_s, u"G6"_s} << u"person"_s;
    QTest::addRow("a gap that takes nothing") << QStringList{u"G1"_s} << u"a gap that takes nothing"_s;
    QTest::addRow("the én form of -ik verbs") << QStringList{u"G7"_s} << u"the én form of -ik verbs"_s;
    QTest::addRow("the te form after s, sz, z") << QStringList{u"G9"_s} << u"the te form after s, sz, z"_s;
    QTest::addRow("punctuation") << QStringList{u"S0c"_s} << u"punctuation"_s;
    // The general lines and the "something is missing" ones name no rule, so they all fall under
    // one heading.
    QTest::addRow("other") << QStringList{u"W0"_s, u"W0b"_s, u"S0"_s, u"S0b"_s, u"G0"_s, u"G0b"_s} << u"other"_s;
    // clang-format on
}

void tst_diagnosis::ruleNames()
{
    QFETCH(QStringList, cases);
    QFETCH(QString, name);
    // Every case has a name of its own, each case named once, from the table's.
    QHash<QString, FeedbackCase> byName;
    // Goes through the enumeration by number, so it counts on the values running from 0 without
    // holes and on G0 being the last. A case added after G0 would not be seen here.
    for (int c = 0; c <= int(FeedbackCase::G0); ++c)
        byName.insert(caseName(FeedbackCase(c)), FeedbackCase(c));
    // The hash keeps one entry per name, so two cases with the same name would leave it smaller
    // than the number of cases.
    QCOMPARE(byName.size(), int(FeedbackCase::G0) + 1);
    for (const QString& c : cases) {
        QVERIFY2(byName.contains(c), qPrintable(c));
        QCOMPARE(ruleName(byName.value(c)), name);
        Diagnosis d;
        d.rule = byName.value(c);
        // A diagnosis that applies no word drill row has the same case in both fields, as S5 shows
        // in the next test, so that is what is built here.
        d.wordRule = d.rule;
        QCOMPARE(ruleName(d), name);
    }
}

// S4 and G4 are grouped under their word drill row's name, as the diagnosis gives it.
void tst_diagnosis::ruleNameOfAWordRuleInsideASentenceOrGap()
{
    const auto harmony =
        diagnoseSentence(sentenceItem(sentenceIndexOf(u"A kert szép és nagy."_s)), u"A kertok szépek és nagyok."_s);
    // Checked before the pointer-like access, since a missing diagnosis would make the lines after
    // it read nothing.
    QVERIFY(harmony);
    QCOMPARE(harmony->rule, FeedbackCase::S4);
    QCOMPARE(harmony->wordRule, FeedbackCase::W9);
    QCOMPARE(ruleName(*harmony), u"vowel harmony"_s);
    const auto dropped =
        diagnoseSentence(sentenceItem(sentenceIndexOf(u"Az étterem nem olcsó."_s)), u"Az étteremek nem olcsók."_s);
    QVERIFY(dropped);
    QCOMPARE(ruleName(*dropped), u"vowel dropped"_s);
    const auto person =
        diagnoseSentence(sentenceItem(sentenceIndexOf(u"Hol van a posta?"_s)), u"Hol vagytok a posták?"_s);
    QVERIFY(person);
    // With no word drill row involved, wordRule repeats the rule itself, so ruleName() can work
    // from the one field in either situation.
    QCOMPARE(person->wordRule, FeedbackCase::S5);
    QCOMPARE(ruleName(*person), u"person"_s);
    // Gap 1 follows "diák" and takes a suffix with a linking vowel, so "k" alone leads to the row
    // W7.
    const auto gap = diagnoseGap(exercise2Gap(1), {u"k"_s, {}});
    QVERIFY(gap);
    QCOMPARE(gap->rule, FeedbackCase::G4);
    QCOMPARE(gap->wordRule, FeedbackCase::W7);
    QCOMPARE(ruleName(*gap), u"linking vowel missing"_s);
    // Alone, a case that applies a word drill row names no rule of its own.
    QCOMPARE(ruleName(FeedbackCase::S4), u"other"_s);
    QCOMPARE(ruleName(FeedbackCase::G4), u"other"_s);
}

void tst_diagnosis::toComeAgainCountsOpenItemsOnce()
{
    // The empty text at index 1 stands for an item that has been taken out. The numbers in the
    // calls below are indexes into this list.
    const QStringList items{u"asztal"_s, QString(), u"diák"_s, u"kulcs"_s};
    QCOMPARE(toComeAgain({}, items), 0);
    // Item 2 was missed twice and counts once, and item 0 once, which makes 2.
    QCOMPARE(toComeAgain({2, 2, 0}, items), 2);
    QCOMPARE(toComeAgain({1}, items), 0); // answered wrong, later right at the first try: taken out
    // Of the five numbers, 3 counts once, 1 is the item taken out, and 9 and -1 lie outside the
    // list and are passed over, so 1 is left.
    QCOMPARE(toComeAgain({3, 1, 3, 9, -1}, items), 1);
}

// Starts the tests with a core application only, so they run without a display. Because the class
// with Q_OBJECT is defined in this source file, its generated moc code has to be included after
// it.
QTEST_GUILESS_MAIN(tst_diagnosis)
#include "tst_diagnosis.moc"
