// The rows of the word banks against the grammar: each row's stem and suffix make its answer, the suffix
// agrees with the stem's vowels, the linking vowel stands where the stem ends in a consonant, the stem
// changes as the row says, and the hint marks fall where the rules need care.
#include "lesson06logic/answerkey.h"
#include "lesson06logic/wordbanks.h"
#include "support/hungarian.h"

#include <QTest>

using namespace hungarian;

namespace {

QString at(QStringView text)
{
    return text.toString();
}

Change expected(StemChange change)
{
    switch (change) {
    case StemChange::None: return Change::None;
    case StemChange::Lengthened: return Change::Lengthened;
    case StemChange::Shortened: return Change::Shortened;
    case StemChange::Dropped: return Change::Dropped;
    }
    return Change::Other;
}

bool isPluralSuffix(QStringView suffix)
{
    return suffix == u"k" || suffix == u"ok" || suffix == u"ek" || suffix == u"ak" || suffix == u"ök";
}

// The three banks, a row of test data each.
void banks()
{
    QTest::addColumn<int>("drill");
    QTest::newRow("nouns") << 0;
    QTest::newRow("adjectives") << 1;
    QTest::newRow("places") << 2;
}

} // namespace

class TestBankRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The answer table's entry and the expected answer come from the row's stem and suffix alone.
    void stemAndSuffixMakeTheAnswer_data() { banks(); }
    void stemAndSuffixMakeTheAnswer()
    {
        QFETCH(int, drill);
        WordTables tables;
        tables.fill(drill);
        const auto bank = wordBank(drill);
        for (qsizetype i = 0; i < qsizetype(bank.size()); ++i) {
            const WordPair& row = bank[size_t(i)];
            const QString whole = at(row.stem) + at(row.suffix);
            QVERIFY2(!row.stem.isEmpty() && !row.suffix.isEmpty(), qPrintable(at(row.shown)));
            QCOMPARE(makeSolution(drill, int(i), tables), whole);
            QCOMPARE(at(row.answer), drill == 0 ? at(row.stem) : whole);
            QCOMPARE(tables.shownTable(drill).at(i), at(row.shown));
        }
    }

    // The stem is the word, or the word changed in one of the ways the row names, and in no other.
    void stemChangesAsTheRowSays_data() { banks(); }
    void stemChangesAsTheRowSays()
    {
        QFETCH(int, drill);
        for (const WordPair& row : wordBank(drill))
            QVERIFY2(changeOf(row.shown, row.stem) == expected(row.change),
                     qPrintable(at(row.shown) + QStringLiteral(" -> ") + at(row.stem)));
    }

    // A suffix's vowel agrees with the stem's vowels: back after back, front after front, ö only after a
    // rounded vowel. Where a noun's suffix goes against the rule (a compound whose last part decides, as
    // mosógép; fotel, which takes both), the row warns with a mark or accepts a second answer that follows
    // the rule.
    void suffixesAgreeWithTheStem_data() { banks(); }
    void suffixesAgreeWithTheStem()
    {
        QFETCH(int, drill);
        for (const WordPair& row : wordBank(drill)) {
            const Harmony stem = harmonyOfWord(row.stem);
            const bool fits = agree(stem, harmonyOfSuffix(row.suffix));
            const QString second = at(row.second);
            const bool secondFits = second.startsWith(at(row.stem))
                                    && agree(stem, harmonyOfSuffix(QStringView(second).sliced(row.stem.size())));
            QVERIFY2(fits || (drill == 0 && !row.mark.isEmpty()) || secondFits,
                     qPrintable(at(row.stem) + QStringLiteral(" + ") + at(row.suffix)));
        }
    }

    // A plural suffix is a linking vowel and k after a consonant, and k alone after a vowel. The only
    // exceptions are the adjectives in -i, -ú and -ű that add the vowel after their own (hosszúak), and
    // they carry the mark "!".
    void linkingVowelAfterAConsonant()
    {
        for (int drill : {0, 1}) {
            for (const WordPair& row : wordBank(drill)) {
                const QString name = at(row.shown);
                QVERIFY2(isPluralSuffix(row.suffix), qPrintable(name));
                const bool vowelAfterVowel = endsInVowel(row.stem) && row.suffix != u"k";
                if (!endsInVowel(row.stem))
                    QVERIFY2(row.suffix != u"k", qPrintable(name));
                if (drill == 0)
                    QVERIFY2(!vowelAfterVowel, qPrintable(name));
                else
                    QVERIFY2(vowelAfterVowel == (row.mark == u"!"), qPrintable(name));
            }
        }
    }

    // In 1/b the suffix is the answer's ending ak, ek, ok or ök where it has one, else k: the split the
    // wrong-answer feedback makes.
    void adjectiveSuffixIsTheEnding()
    {
        for (const WordPair& row : adjectiveBank()) {
            const QString answer = at(row.answer);
            QString ending = QStringLiteral("k");
            for (const QString& withVowel :
                 {QStringLiteral("ak"), QStringLiteral("ek"), QStringLiteral("ok"), QStringLiteral(u"ök")})
                if (answer.endsWith(withVowel))
                    ending = withVowel;
            QCOMPARE(at(row.suffix), ending);
        }
    }

    // The nouns marked "!!" are exactly those whose stem shortens or loses a vowel; "?" marks the one
    // noun with a second plural. The place bank has no marks and takes -ból/-ből up to 51, -ról/-ről after.
    void marksAndSuffixesFollowTheRows()
    {
        for (const WordPair& row : nounBank()) {
            const bool stemLosesLength = row.change == StemChange::Shortened || row.change == StemChange::Dropped;
            QVERIFY2(stemLosesLength == (row.mark == u"!!"), qPrintable(at(row.shown)));
            QVERIFY2(!row.second.isEmpty() == (row.mark == u"?"), qPrintable(at(row.shown)));
        }
        const auto places = placeBank();
        for (std::size_t i = 0; i < places.size(); ++i) {
            const WordPair& row = places[i];
            QVERIFY2(row.mark.isEmpty() && row.second.isEmpty(), qPrintable(at(row.shown)));
            if (i < 52)
                QVERIFY2(row.suffix == u"ból" || row.suffix == u"ből", qPrintable(at(row.shown)));
            else
                QVERIFY2(row.suffix == u"ról" || row.suffix == u"ről", qPrintable(at(row.shown)));
        }
    }

    // A row's second answer is accepted, shown by Solution, and the only other answer accepted.
    void secondAnswers()
    {
        for (int drill = 0; drill < 3; ++drill) {
            const auto bank = wordBank(drill);
            for (std::size_t i = 0; i < bank.size(); ++i) {
                const WordPair& row = bank[i];
                const QString solution = at(row.stem) + at(row.suffix);
                if (row.second.isEmpty()) {
                    QCOMPARE(solutionText(int(i), solution, drill),
                             QStringLiteral("The correct solution is: ") + solution);
                    continue;
                }
                QVERIFY(isRight(drill, int(i), at(row.second), solution));
                QVERIFY(!isRight(drill, int(i), at(row.shown), solution));
                QCOMPARE(solutionText(int(i), solution, drill), QStringLiteral("The correct solution is: ") + solution
                                                                    + QStringLiteral(" / ") + at(row.second));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestBankRows)
#include "tst_bankrows.moc"
