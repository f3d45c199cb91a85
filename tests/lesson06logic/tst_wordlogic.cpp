// The word drill without its window: the banks, the answer key, the drawing and the run progress.
#include "engine/drillsession.h"
#include "lesson06logic/answerkey.h"
#include "lesson06logic/wordbanks.h"
#include "lesson06logic/wordrun.h"
#include "support/scriptedrandom.h"

#include <QSet>
#include <QTest>

namespace {

// Tests the word drill in two layers. The first calls the banks, tables, suffix, hint and answer
// functions directly with fixed item numbers; the second plays runs through a WordDrill, whose
// session draws from a scripted random source and retires words in the tables of its WordRun. In a
// run, start() draws the first item, and correct() both books the current item and draws the next,
// so the current item has to be read before correct() is called. The spelling helpers here serve
// the check that the two sides of each bank row belong together.
QString strippedOfAccents(const QString& word)
{
    // Decomposing splits "ü" into u and a combining mark, which the next line removes: "tükör"
    // becomes "tukor". Without this step the accented letter is a single character of a letter
    // category and would stay.
    QString out = word.normalized(QString::NormalizationForm_D);
    out.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return out;
}

// The word without its last vowel: "sarok" -> "sark", "tukor" -> "tukr".
QString withoutLastVowel(const QString& word)
{
    // Lists plain vowels only, so the word must have gone through strippedOfAccents() first;
    // "tükör" itself would come back unchanged.
    static const QString vowels = QStringLiteral("aeiou");
    // Searches from the end: in "sarok" it stops at index 3, and "sar" + "k" gives "sark".
    for (qsizetype i = word.size() - 1; i >= 0; --i)
        if (vowels.contains(word.at(i)))
            return word.left(i) + word.mid(i + 1);
    return word;
}

// What a suffix is appended to: the word itself, or with its final a or e lengthened.
bool suffixFollows(const QString& word, const QString& form)
{
    if (form.startsWith(word))
        return true;
    // back() needs a word that is not empty.
    const QChar last = word.back();
    // For a word ending in another letter this builds a meaningless string with é, which the test
    // of the last letter below keeps from counting. For "tiszta" it gives "tisztá", the start of
    // "tiszták".
    const QString lengthened = word.chopped(1) + (last == u'a' ? QStringLiteral(u"á") : QStringLiteral(u"é"));
    return (last == u'a' || last == u'e') && form.startsWith(lengthened);
}

// One exercise of the word drill without its window: its items and a run over them.
struct WordDrill
{
    // The exercise drill (0 = 1/a, 1 = 1/b, 2 = 3/a, 3 = 3/b), in the extended variant when plus is 1.
    explicit WordDrill(int exercise, int plus = 0) : drill(exercise)
    {
        // Switches the variant before the first start(), so that the run is drawn from the wider
        // range from its first item on.
        if (plus == 1)
            session.plus();
    }
    const DrillRun& run() const { return session.run(); }

    // Members are built in the order they are declared: words reads drill, and session takes words
    // and random, so session has to stay last. The tests read random and words directly to see
    // what the session did to them.
    ScriptedRandom random;
    int drill;
    WordRun words{drill};
    DrillSession session{words, random};
};

} // namespace

// Each slot builds its own tables, run or WordDrill, so retired words and counts don't carry over
// from one test or data row to the next.
class TestWordLogic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The item numbers in the tests below rest on these sizes: the last noun is 134, the last
    // adjective 50 and the last place 70.
    void bankSizes()
    {
        QCOMPARE(nounBank().size(), 135u);
        QCOMPARE(adjectiveBank().size(), 51u);
        QCOMPARE(placeBank().size(), 71u);
    }

    // Pins single rows of the banks by index, so that a row inserted or removed before one of them
    // shows up. For nouns the answer is just the stem the suffix is added to ("szobá"), for
    // adjectives and places the complete form.
    void anchors_data()
    {
        QTest::addColumn<int>("drill");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("answer");
        // clang-format off
        QTest::newRow("first noun") << 0 << 0 << "asztal" << "asztal";
        QTest::newRow("noun with lengthened a") << 0 << 30 << "szoba" << QStringLiteral(u"szobá");
        QTest::newRow("noun emelet") << 0 << 9 << "emelet" << "emelet";
        // The same word as item 9, kept as a row of its own; merging the two would shift the index
        // of each later noun.
        QTest::newRow("noun emelet again") << 0 << 71 << "emelet" << "emelet";
        QTest::newRow("noun with shortened stem") << 0 << 91 << QStringLiteral(u"tükör") << QStringLiteral(u"tükr");
        QTest::newRow("last noun") << 0 << 134 << "fotel" << "fotel";
        QTest::newRow("first adjective") << 1 << 0 << "alacsony" << "alacsonyak";
        QTest::newRow("adjective lengyel again") << 1 << 32 << "lengyel" << "lengyelek";
        QTest::newRow("last adjective") << 1 << 50 << "tiszta" << QStringLiteral(u"tiszták");
        QTest::newRow("first place") << 2 << 0 << QStringLiteral(u"épület") << QStringLiteral(u"épületből");
        QTest::newRow("place templom") << 2 << 20 << "templom" << QStringLiteral(u"templomból");
        QTest::newRow("place studio") << 2 << 37 << QStringLiteral(u"stúdió") << QStringLiteral(u"stúdióból");
        QTest::newRow("last -ból place") << 2 << 51 << QStringLiteral(u"Lengyelország")
                                         << QStringLiteral(u"Lengyelországból");
        // Drills 2 and 3 use one index over the places, so drill 3 begins at 52 and not at 0.
        QTest::newRow("first -ról place") << 3 << 52 << "hegy" << QStringLiteral(u"hegyről");
        QTest::newRow("last place") << 3 << 70 << "Miskolc" << QStringLiteral(u"Miskolcról");
        // clang-format on
    }
    void anchors()
    {
        QFETCH(int, drill);
        QFETCH(int, index);
        QFETCH(QString, shown);
        QFETCH(QString, answer);
        // The tables have to be filled for the drill before they are read. Both lookups then use
        // the same index, which checks the word and its answer as a pair.
        WordTables tables;
        tables.fill(drill);
        QCOMPARE(tables.shownTable(drill).at(index), shown);
        QCOMPARE(tables.answerTable(drill).at(index), answer);
    }

    // A word that slipped by one place against its partner would break these.
    void alignment()
    {
        for (const WordPair& pair : nounBank()) {
            const QString noun = strippedOfAccents(pair.shown.toString());
            const QString stem = strippedOfAccents(pair.answer.toString());
            // With accents gone, a lengthened or shortened vowel no longer matters: "szoba" and
            // "szobá" are equal. A stem that loses its vowel matches the second way, "tükr" as
            // "tukr" against "tukor".
            QVERIFY2(stem == noun || stem == withoutLastVowel(noun), qPrintable(pair.shown.toString()));
        }
        for (const WordPair& pair : adjectiveBank()) {
            const QString adjective = pair.shown.toString();
            const QString plural = pair.answer.toString();
            QVERIFY2(suffixFollows(adjective, plural) && plural.endsWith(u'k'), qPrintable(adjective));
        }
        // The bound is the size checked in bankSizes(), and 52 is the first place that takes -ról
        // or -ről; both numbers must move with the bank.
        for (int i = 0; i < 71; ++i) {
            const QString place = placeBank()[i].shown.toString();
            const QString form = placeBank()[i].answer.toString();
            const QStringList suffixes = i < 52 ? QStringList{QStringLiteral(u"ból"), QStringLiteral(u"ből")}
                                                : QStringList{QStringLiteral(u"ról"), QStringLiteral(u"ről")};
            QVERIFY2(suffixFollows(place, form), qPrintable(place));
            QVERIFY2(form.endsWith(suffixes[0]) || form.endsWith(suffixes[1]), qPrintable(form));
            // Each suffix has three letters and lengthening swaps one letter for one, so "épület"
            // with 6 gives "épületből" with 9. A stray letter between word and suffix fails here.
            QCOMPARE(form.size(), place.size() + 3);
        }
    }

    void fillRestoresRetiredEntriesOnly()
    {
        WordDrill d(3);
        // Scripts the draw of item 55; 52 and 61 are the bounds of 3/b without Plus.
        d.random.scriptIndices({55}, 52, 61);
        QCOMPARE(d.session.start(), DrillRun::Drawn::Item);
        d.session.correct();
        // An emptied word marks the item as retired, while its answer form stays in the other
        // table.
        QCOMPARE(d.words.tables.places.at(55), QString());
        QCOMPARE(d.words.tables.placeForms.at(55), QStringLiteral(u"Budapestről"));
        // Starting again refills the tables, which brings the retired word back.
        d.session.start();
        QCOMPARE(d.words.tables.places.at(55), QStringLiteral("Budapest"));
    }

    // Takes the first and last item of each block of nouns with one suffix, so a boundary moved by
    // one breaks a row: 7 still has -ok, 8 already -ek. The sequence of suffixes begins anew at
    // 33, right after the last noun of 1/a without Plus.
    void ragokAtBlockEdges_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("suffix");
        const std::pair<int, const char16_t*> edges[] = {
            {0, u"ok"},  {7, u"ok"},  {8, u"ek"},  {18, u"ek"}, {19, u"ak"}, {24, u"ak"}, {25, u"ök"},
            {27, u"ök"}, {28, u"k"},  {32, u"k"},  {33, u"ok"}, {62, u"ok"}, {63, u"ek"}, {82, u"ek"},
            {83, u"ak"}, {88, u"ak"}, {89, u"ök"}, {91, u"ök"}, {92, u"k"},  {133, u"k"}, {134, u"ok"}};
        for (const auto& [item, suffix] : edges)
            QTest::addRow("%d", item) << item << QString::fromUtf16(suffix);
    }
    void ragokAtBlockEdges()
    {
        QFETCH(int, item);
        QFETCH(QString, suffix);
        QCOMPARE(ragok(item), suffix);
    }

    void hintMarks_data()
    {
        QTest::addColumn<int>("drill");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("mark");
        QTest::newRow("1/a kanál") << 0 << 22 << "!!";
        QTest::newRow("1/a tükör") << 0 << 91 << "!!";
        QTest::newRow("1/a könyv") << 0 << 10 << "!";
        QTest::newRow("1/a sofőr") << 0 << 90 << "!";
        QTest::newRow("1/a fotel") << 0 << 134 << "?";
        QTest::newRow("1/a szoba, lengthened a only") << 0 << 30 << "";
        QTest::newRow("1/a asztal") << 0 << 0 << "";
        QTest::newRow("1/b hosszú") << 1 << 6 << "!";
        QTest::newRow("1/b külföldi") << 1 << 39 << "!";
        QTest::newRow("1/b nagy") << 1 << 42 << "!!";
        QTest::newRow("1/b fekete") << 1 << 17 << "";
        // Item 22 has "!!" in 1/a. This row and the next two show that a mark belongs to a drill
        // and an item together, not to the number alone.
        QTest::newRow("1/b at a noun's mark") << 1 << 22 << "";
        QTest::newRow("3/a at a noun's mark") << 2 << 22 << "";
        QTest::newRow("3/b at an adjective's mark") << 3 << 6 << "";
    }
    void hintMarks()
    {
        QFETCH(int, drill);
        QFETCH(int, item);
        QFETCH(QString, mark);
        QCOMPARE(hintMark(drill, item), mark);
    }

    void answerCheck_data()
    {
        QTest::addColumn<int>("drill");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("wordBox");
        QTest::addColumn<QString>("suffixBox");
        QTest::addColumn<bool>("right");
        const QString szoba = QStringLiteral(u"szobá");
        // clang-format off
        QTest::newRow("word unchanged") << 0 << 30 << "szoba" << "k" << false;
        QTest::newRow("word lengthened") << 0 << 30 << szoba << "k" << true;
        QTest::newRow("blanks around each box") << 0 << 30 << " " + szoba + "  " << " k " << true;
        QTest::newRow("blank inside the word") << 0 << 30 << QStringLiteral(u"szo bá") << "k" << false;
        // Only blanks are dropped around a box. A tab or line feed stays in the text and makes the
        // answer wrong, so trimming all white space would break this row and the next.
        QTest::newRow("tab before the word") << 0 << 30 << "\t" + szoba << "k" << false;
        QTest::newRow("line feed after the suffix") << 0 << 30 << szoba << "k\n" << false;
        // What counts is the joined text, not where it is split: "szob" + "ák" is "szobák" just as
        // "szobá" + "k" is.
        QTest::newRow("split elsewhere") << 0 << 30 << "szob" << QStringLiteral(u"ák") << true;
        QTest::newRow("all in the suffix box") << 0 << 30 << "" << QStringLiteral(u"szobák") << true;
        QTest::newRow("both boxes empty") << 0 << 0 << "" << "" << false;
        QTest::newRow("capital letter") << 0 << 0 << "Asztal" << "ok" << false;
        QTest::newRow("stem vowel shortened") << 0 << 88 << "pohar" << "ak" << true;
        QTest::newRow("stem vowel kept") << 0 << 88 << QStringLiteral(u"pohár") << "ak" << false;
        QTest::newRow("fotelok") << 0 << 134 << "fotel" << "ok" << true;
        QTest::newRow("fotelek") << 0 << 134 << "fotel" << "ek" << true;
        QTest::newRow("fotelak") << 0 << 134 << "fotel" << "ak" << false;
        // Either plural is accepted alone, but not the two together in the form solutionText()
        // shows them.
        QTest::newRow("both fotel plurals") << 0 << 134 << "" << "fotelok / fotelek" << false;
        QTest::newRow("adjective") << 1 << 0 << "alacsony" << "ak" << true;
        QTest::newRow("adjective, unaccented") << 1 << 19 << "draga" << "k" << false;
        QTest::newRow("London") << 2 << 3 << "London" << QStringLiteral(u"ból") << true;
        QTest::newRow("london") << 2 << 3 << "london" << QStringLiteral(u"ból") << false;
        QTest::newRow("templom") << 2 << 20 << "templom" << QStringLiteral(u"ból") << true;
        QTest::newRow("stúdió") << 2 << 37 << QStringLiteral(u"stúdió") << QStringLiteral(u"ból") << true;
        QTest::newRow("-ból with -ből") << 2 << 0 << QStringLiteral(u"épület") << QStringLiteral(u"ból") << false;
        QTest::newRow("Buda lengthened") << 3 << 56 << QStringLiteral(u"Budá") << QStringLiteral(u"ról") << true;
        QTest::newRow("Buda unchanged") << 3 << 56 << "Buda" << QStringLiteral(u"ról") << false;
        // clang-format on
    }
    void answerCheck()
    {
        QFETCH(int, drill);
        QFETCH(int, item);
        QFETCH(QString, wordBox);
        QFETCH(QString, suffixBox);
        QFETCH(bool, right);
        // Drives the run by hand, without a session: fill the tables, prepare the item, and only
        // then check an answer.
        WordRun run(drill);
        run.fill();
        run.prepare(item);
        QCOMPARE(run.control(item, wordBox, suffixBox), right);
    }

    void solutionText_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("solution");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("asztal") << 0 << "asztalok" << "The correct solution is: asztalok";
        // The solution passed in holds one plural; the second is added because of the item number.
        QTest::newRow("fotel") << 134 << "fotelok" << "The correct solution is: fotelok / fotelek";
        // clang-format on
    }
    void solutionText()
    {
        QFETCH(int, item);
        QFETCH(QString, solution);
        QFETCH(QString, shown);
        // The :: is needed because this slot has the same name as the free function and hides it
        // inside the class.
        QCOMPARE(::solutionText(item, solution), shown);
    }

    // Both bounds are inclusive, so 3/b with Plus has 70 - 52 + 1 = 19 items.
    void rangesAndGoals_data()
    {
        QTest::addColumn<int>("drill");
        QTest::addColumn<int>("plus");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::newRow("1/a") << 0 << 0 << 0 << 32;
        QTest::newRow("1/a Plus") << 0 << 1 << 0 << 134;
        QTest::newRow("1/b") << 1 << 0 << 0 << 19;
        QTest::newRow("1/b Plus") << 1 << 1 << 0 << 50;
        QTest::newRow("3/a") << 2 << 0 << 0 << 14;
        QTest::newRow("3/a Plus") << 2 << 1 << 0 << 51;
        QTest::newRow("3/b") << 3 << 0 << 52 << 61;
        QTest::newRow("3/b Plus") << 3 << 1 << 52 << 70;
    }
    // Every item of the range is shown once, and the run ends right after the last of them.
    void rangesAndGoals()
    {
        QFETCH(int, drill);
        QFETCH(int, plus);
        QFETCH(int, lower);
        QFETCH(int, upper);
        WordDrill d(drill, plus);
        // The counts as the run ends, before the end of the run clears them.
        int done = -1;
        int goal = -1;
        QList<int> shown;
        // The limit on the list ends the loop if a run fails to finish; the longest range, 1/a
        // with Plus, has 135 items.
        for (DrillRun::Drawn drawn = d.session.start(); drawn == DrillRun::Drawn::Item && shown.size() <= 200;) {
            // Has to come before correct(), which replaces the current item with the next one
            // drawn.
            shown.append(d.run().item);
            drawn = d.session.correct().drawn;
            done = d.run().done;
            goal = d.run().goal;
        }
        QCOMPARE(goal, upper - lower + 1);
        QCOMPARE(done, goal);
        QCOMPARE(shown.size(), goal);
        QList<int> sorted = shown;
        std::sort(sorted.begin(), sorted.end());
        QList<int> range(upper - lower + 1);
        std::iota(range.begin(), range.end(), lower);
        // Sorting makes the random order comparable. An item shown twice in place of another would
        // pass the size check above but fail here.
        QCOMPARE(sorted, range);
        // One reseed for each draw, including the draws that hit a retired word and were repeated.
        QCOMPARE(d.random.reseeds, d.random.draws);
        d.session.endRun();
        QCOMPARE(d.run().goal, 0);
        QCOMPARE(d.run().done, 0);
        QVERIFY(!d.session.running());
        QVERIFY(d.session.controls().restart);
    }

    // In single precision a value just below 1 scales to one past the range; it stays on the last index.
    void drawJustBelowOne_data()
    {
        QTest::addColumn<int>("drill");
        QTest::addColumn<int>("plus");
        QTest::addColumn<QString>("word");
        QTest::newRow("1/a") << 0 << 0 << "villa";
        QTest::newRow("1/a Plus") << 0 << 1 << "fotel";
        QTest::newRow("3/a") << 2 << 0 << "Debrecen";
        QTest::newRow("3/b") << 3 << 0 << QStringLiteral(u"földszint");
        QTest::newRow("3/b Plus") << 3 << 1 << "Miskolc";
    }
    void drawJustBelowOne()
    {
        QFETCH(int, drill);
        QFETCH(int, plus);
        QFETCH(QString, word);
        WordDrill d(drill, plus);
        // As a float this rounds to 1, so for the 33 items of 1/a it scales to 33, one past the
        // last index 32.
        d.random.script = {0.99999999};
        QCOMPARE(d.session.start(), DrillRun::Drawn::Item);
        // A single draw shows that the value is brought back to the last index and not drawn
        // again.
        QCOMPARE(d.random.draws, 1);
        QCOMPARE(d.run().item, runRange(drill, plus).upper);
        QCOMPARE(d.words.word(d.run().item), word);
    }

    void retiredEntriesAreDrawnAgainUntilAnOpenOne()
    {
        WordDrill d(1);
        // The first 5 is shown and retired by correct(); the next two 5s hit the emptied word and
        // are passed over until 7 comes up. That makes four draws for two items.
        d.random.scriptIndices({5, 5, 5, 7}, 0, 19);
        QCOMPARE(d.session.start(), DrillRun::Drawn::Item);
        QCOMPARE(d.session.correct().drawn, DrillRun::Drawn::Item);
        QCOMPARE(d.run().item, 7);
        QCOMPARE(d.words.word(d.run().item), QStringLiteral(u"kényelmes"));
        QCOMPARE(d.random.draws, 4);
        QCOMPARE(d.random.reseeds, 4);
    }

    void duplicatesAreSeparateItems()
    {
        WordDrill d(2);
        d.random.scriptIndices({10}, 0, 14);
        QCOMPARE(d.session.start(), DrillRun::Drawn::Item);
        d.session.correct();
        // Retiring works by index, not by spelling, so "mozi" at 32 stays when item 10 is emptied.
        QCOMPARE(d.words.tables.places.at(10), QString());
        QCOMPARE(d.words.tables.places.at(32), QStringLiteral("mozi"));
    }

    // Right after a wrong answer: logged with "*", neither retired nor counted, drawable again at once.
    void wrongThenRightStaysInTheRun()
    {
        WordDrill d(0);
        // The second 30 can be accepted only if the item was not retired after the wrong answer.
        d.random.scriptIndices({30, 30}, 0, 32);
        QCOMPARE(d.session.start(), DrillRun::Drawn::Item);
        QCOMPARE(d.words.solution, QStringLiteral(u"szobák"));
        // control() gives the verdict, and the test then reports it to the session through wrong()
        // or correct(), as these calls are separate.
        QVERIFY(!d.words.control(d.run().item, QStringLiteral("szoba"), QStringLiteral("k")));
        d.session.wrong();
        QVERIFY(d.words.control(d.run().item, QStringLiteral(u"szobá"), QStringLiteral("k")));
        const DrillSession::Accepted again = d.session.correct();
        QCOMPARE(again.entry, QStringLiteral(u"szobák*; "));
        // The miss is used up by this right answer, so the next one is logged without "*" and
        // counted.
        QCOMPARE(d.run().missed, 0);
        QCOMPARE(d.run().done, 0);
        QCOMPARE(d.words.tables.nouns.at(30), QStringLiteral("szoba"));
        QCOMPARE(again.drawn, DrillRun::Drawn::Item);
        QCOMPARE(d.run().item, 30);
        QCOMPARE(d.session.correct().entry, QStringLiteral(u"szobák; "));
        QCOMPARE(d.run().done, 1);
        QCOMPARE(d.session.log(), QStringLiteral(u"szobák*; szobák; "));
    }

    void changeDropsTheRun()
    {
        // Plus, one right answer and one wrong one give Change() a variant, counts and a log entry
        // to clear.
        WordDrill d(0, 1);
        QCOMPARE(d.session.start(), DrillRun::Drawn::Item);
        QCOMPARE(d.session.correct().drawn, DrillRun::Drawn::Item);
        d.session.wrong();
        d.session.Change();
        QCOMPARE(d.run().done, 0);
        QCOMPARE(d.run().goal, 0);
        QCOMPARE(d.run().missed, 0);
        QCOMPARE(d.run().plus, 0);
        QCOMPARE(d.run().item, 0);
        QVERIFY(!d.session.running());
        QVERIFY(!d.session.showing());
        QCOMPARE(d.session.log(), QString());
    }
};

QTEST_GUILESS_MAIN(TestWordLogic)
#include "tst_wordlogic.moc"
