// One drill run without a window: drawing over a table of items, first-try counting, retries after a
// wrong answer, the end of a run, Change and the Plus variant.
#include "engine/drillrun.h"
#include "support/scriptedrandom.h"

#include <QStringList>
#include <QTest>

#include <array>

namespace {

using Drawn = DrillRun::Drawn;

// Five items a, b, c, d, e at the indices 0 to 4.
std::array<QString, 5> fiveItems()
{
    return {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e")};
}

} // namespace

class TestDrillRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Before Start the goal is 0: nothing is drawn, the draw reports the run as over.
    void noDrawBeforeStart()
    {
        DrillRun run;
        auto items = fiveItems();
        ScriptedRandom random;
        QCOMPARE(run.draw(random, {0, 4}, items), Drawn::RunOver);
        QCOMPARE(random.draws, 0);
        QCOMPARE(run.item, 0);
    }

    void drawShowsAnOpenItemOfTheRange()
    {
        DrillRun run;
        auto items = fiveItems();
        ScriptedRandom random;
        run.start(3);
        QCOMPARE(run.goal, 3);
        random.scriptIndices({3}, 1, 3);
        QCOMPARE(run.draw(random, {1, 3}, items), Drawn::Item);
        QCOMPARE(run.item, 3);
        QCOMPARE(random.reseeds, 1);
    }

    // Retired entries and indices past the table are drawn again over the whole range, with a re-seed
    // before every attempt.
    void closedEntriesAreDrawnAgain_data()
    {
        QTest::addColumn<QList<int>>("retired");
        QTest::addColumn<int>("upper");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<int>("shown");
        QTest::newRow("retired entries") << QList<int>{1, 2} << 4 << QList<int>{1, 2, 1, 4} << 4;
        QTest::newRow("range past the table") << QList<int>{} << 6 << QList<int>{5, 6, 0} << 0;
        QTest::newRow("last one open") << QList<int>{0, 1, 2, 3} << 4 << QList<int>{3, 0, 4} << 4;
    }
    void closedEntriesAreDrawnAgain()
    {
        QFETCH(QList<int>, retired);
        QFETCH(int, upper);
        QFETCH(QList<int>, draws);
        QFETCH(int, shown);
        DrillRun run;
        auto items = fiveItems();
        for (int i : retired)
            items[static_cast<std::size_t>(i)].clear();
        ScriptedRandom random;
        run.start(5);
        random.scriptIndices(draws, 0, upper);
        QCOMPARE(run.draw(random, {0, upper}, items), Drawn::Item);
        QCOMPARE(run.item, shown);
        QCOMPARE(random.draws, static_cast<int>(draws.size()));
        QCOMPARE(random.reseeds, random.draws);
    }

    // With no open entry there is nothing to draw: the draw changes nothing and does not end the run.
    void nothingOpenDrawsNothing()
    {
        DrillRun run;
        auto items = fiveItems();
        ScriptedRandom random;
        run.start(2);
        random.scriptIndices({2}, 0, 4);
        QCOMPARE(run.draw(random, {0, 4}, items), Drawn::Item);
        for (QString& entry : items)
            entry.clear();
        QCOMPARE(run.draw(random, {0, 4}, items), Drawn::Nothing);
        QCOMPARE(run.item, 2);
        QCOMPARE(run.goal, 2);
        QCOMPARE(run.done, 0);
    }

    void firstTryRetiresAndCounts()
    {
        DrillRun run;
        auto items = fiveItems();
        ScriptedRandom random;
        run.start(5);
        random.scriptIndices({2}, 0, 4);
        QCOMPARE(run.draw(random, {0, 4}, items), Drawn::Item);
        QVERIFY(run.correct(items));
        QCOMPARE(run.done, 1);
        QCOMPARE(run.missed, 0);
        QCOMPARE(items[2], QString());
        QCOMPARE(items[1], QStringLiteral("b"));
        QCOMPARE(items[3], QStringLiteral("d"));
    }

    // Right after a wrong answer: not retired, not counted, the mark goes; the same item may come at once
    // and then counts.
    void rightAfterWrongStaysInTheRun()
    {
        DrillRun run;
        auto items = fiveItems();
        ScriptedRandom random;
        run.start(5);
        random.scriptIndices({4, 4}, 0, 4);
        QCOMPARE(run.draw(random, {0, 4}, items), Drawn::Item);
        run.wrong();
        QCOMPARE(run.missed, 1);
        run.wrong();
        QCOMPARE(run.missed, 1);
        QVERIFY(!run.correct(items));
        QCOMPARE(run.missed, 0);
        QCOMPARE(run.done, 0);
        QCOMPARE(items[4], QStringLiteral("e"));
        QCOMPARE(run.draw(random, {0, 4}, items), Drawn::Item);
        QCOMPARE(run.item, 4);
        QVERIFY(run.correct(items));
        QCOMPARE(run.done, 1);
        QCOMPARE(items[4], QString());
    }

    // A run over its whole range: every item once, then the run is over in the draw after the last one;
    // one wrong answer costs one more item shown. The end of the run clears the progress and keeps Plus.
    void wholeRun_data()
    {
        QTest::addColumn<int>("wrongAt");
        QTest::addColumn<int>("shownItems");
        QTest::newRow("all at the first try") << -1 << 5;
        QTest::newRow("one wrong answer") << 2 << 6;
    }
    void wholeRun()
    {
        QFETCH(int, wrongAt);
        QFETCH(int, shownItems);
        DrillRun run;
        run.plus = 1;
        auto items = fiveItems();
        ScriptedRandom random;
        run.start(5);
        QStringList shown;
        while (run.draw(random, {0, 4}, items) == Drawn::Item && shown.size() < 50) {
            shown.append(items[static_cast<std::size_t>(run.item)]);
            if (shown.size() - 1 == wrongAt)
                run.wrong();
            run.correct(items);
        }
        QCOMPARE(shown.size(), shownItems);
        QCOMPARE(run.done, 5);
        QCOMPARE(run.draw(random, {0, 4}, items), Drawn::RunOver);
        shown.sort();
        shown.removeDuplicates();
        QCOMPARE(shown, (QStringList{"a", "b", "c", "d", "e"}));
        run.endRun();
        QCOMPARE(run.done, 0);
        QCOMPARE(run.goal, 0);
        QCOMPARE(run.plus, 1);
        QCOMPARE(run.draw(random, {0, 4}, items), Drawn::RunOver);
    }

    void changeDropsTheRunAndPlus()
    {
        DrillRun run;
        auto items = fiveItems();
        ScriptedRandom random;
        run.plus = 1;
        run.start(5);
        random.scriptIndices({1, 3}, 0, 4);
        QCOMPARE(run.draw(random, {0, 4}, items), Drawn::Item);
        run.correct(items);
        QCOMPARE(run.draw(random, {0, 4}, items), Drawn::Item);
        run.wrong();
        run.Change();
        QCOMPARE(run.item, 0);
        QCOMPARE(run.done, 0);
        QCOMPARE(run.goal, 0);
        QCOMPARE(run.missed, 0);
        QCOMPARE(run.plus, 0);
        QCOMPARE(run.draw(random, {0, 4}, items), Drawn::RunOver);
    }
};

QTEST_GUILESS_MAIN(TestDrillRun)
#include "tst_drillrun.moc"
