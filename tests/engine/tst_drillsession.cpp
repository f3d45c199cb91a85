// The steps of a one-item drill window without its widgets: what Start, the answers, the end of a run,
// Change and Plus leave on the controls and in the log, over a small bank of five items.
#include "engine/drillsession.h"
#include "support/scriptedrandom.h"

#include <QTest>

#include <array>

namespace {

using Drawn = DrillRun::Drawn;

// Items a to e; the normal variant runs 0-1, the extended one 0-4. An entry of the log is the item's
// letter, with "*" after a wrong answer.
class FiveItems final : public DrillItems
{
public:
    void fill() override
    {
        entriesTable = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                        QStringLiteral("e")};
        ++fills;
    }
    IndexRange range(int plus) const override { return plus ? IndexRange{0, 4} : IndexRange{0, 1}; }
    std::span<QString> entries() override { return entriesTable; }
    void prepare(int item) override { prepared = item; }
    void clear() override { prepared = -1; }
    QString logEntry(int item, bool counted) const override
    {
        return QString(QChar(u'a' + item)) + (counted ? QString() : QStringLiteral("*")) + QStringLiteral(" ");
    }

    std::array<QString, 5> entriesTable;
    int prepared = -1; // the item whose answer was built last; -1 when none is on show
    int fills = 0;
};

struct Drill
{
    ScriptedRandom random;
    FiveItems items;
    DrillSession session{items, random};
};

} // namespace

class TestDrillSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The run's line: empty before the first Start; the progress, with the items answered wrong and still
    // in the run; after the end the summary with those items as they were shown, grouped by the rule of
    // their first wrong answer (none: "other"), each once; empty again after Change, and from 0 at the
    // next Start.
    void runLine()
    {
        Drill d;
        QCOMPARE(d.session.runLine(), QString());
        d.random.scriptIndices({1, 1, 0}, 0, 1);
        QCOMPARE(d.session.start(), Drawn::Item); // b
        QCOMPARE(d.session.runLine(), QStringLiteral("0 of 2 done"));
        d.session.wrong(QStringLiteral("vowel harmony"));
        d.session.wrong(QStringLiteral("linking vowel"));
        QCOMPARE(d.session.runLine(), QStringLiteral(u"0 of 2 done · 1 to repeat"));
        QCOMPARE(d.session.wholeRunLine(), d.session.runLine());
        QCOMPARE(d.session.correct().drawn, Drawn::Item); // b stays, and comes again
        QCOMPARE(d.session.runLine(), QStringLiteral(u"0 of 2 done · 1 to repeat"));
        QCOMPARE(d.session.correct().drawn, Drawn::Item); // b at the first try: retired; then a
        QCOMPARE(d.session.runLine(), QStringLiteral("1 of 2 done"));
        d.session.wrong();
        QCOMPARE(d.session.runLine(), QStringLiteral(u"1 of 2 done · 1 to repeat"));
        QCOMPARE(d.session.correct().drawn, Drawn::Item); // a stays
        QCOMPARE(d.session.correct().drawn, Drawn::RunOver);
        QCOMPARE(d.session.runLine(), QStringLiteral(u"2 of 2 done"));
        d.session.endRun();
        QCOMPARE(d.session.runLine(),
                 QStringLiteral("Run done: all 2 right. Wrong along the way: vowel harmony: b; other: a."));
        QCOMPARE(d.session.wholeRunLine(), d.session.runLine());
        QCOMPARE(d.session.wrongItems(), (QList<int>{1, 0}));

        d.session.start();
        QCOMPARE(d.session.runLine(), QStringLiteral("0 of 2 done"));
        d.session.Change();
        QCOMPARE(d.session.runLine(), QString());
        d.session.plus();
        d.session.start();
        QCOMPARE(d.session.runLine(), QStringLiteral("0 of 5 done"));
    }

    // The controls as designed: Start reads "&Start", Next and Solution wait for a run, Plus shows.
    void notStarted()
    {
        Drill d;
        const DrillControls& c = d.session.controls();
        QVERIFY(c.startEnabled);
        QVERIFY(!c.restart);
        QVERIFY(!c.answering);
        QVERIFY(c.plusShown);
        QVERIFY(c.plusEnabled);
        QVERIFY(!d.session.running());
        QVERIFY(!d.session.showing());
    }

    void startFillsAndShowsTheFirstItem_data()
    {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<int>("goal");
        QTest::addColumn<bool>("plusEnabled");
        QTest::newRow("normal") << false << 2 << false;
        QTest::newRow("extended") << true << 5 << true;
    }
    // Start draws from the variant's range; the Plus button is disabled where it shows.
    void startFillsAndShowsTheFirstItem()
    {
        QFETCH(bool, plus);
        QFETCH(int, goal);
        QFETCH(bool, plusEnabled);
        Drill d;
        if (plus)
            d.session.plus();
        d.random.scriptIndices({1}, 0, goal - 1);
        QCOMPARE(d.session.start(), Drawn::Item);
        QCOMPARE(d.items.fills, 1);
        QCOMPARE(d.session.run().goal, goal);
        QCOMPARE(d.items.prepared, 1);
        QVERIFY(d.session.showing());
        const DrillControls& c = d.session.controls();
        QVERIFY(!c.startEnabled);
        QVERIFY(c.answering);
        QCOMPARE(c.plusShown, !plus);
        QCOMPARE(c.plusEnabled, plusEnabled);
    }

    // A whole normal run with one wrong answer: the item comes again, is logged with "*" and not counted;
    // the run is over only after the last item right at the first try, and the end clears the counts,
    // turns Start into Restart and enables Plus again.
    void aRunToItsEnd()
    {
        Drill d;
        d.random.scriptIndices({0, 0, 1}, 0, 1);
        QCOMPARE(d.session.start(), Drawn::Item);
        d.session.wrong();
        QCOMPARE(d.session.run().missed, 1);
        DrillSession::Accepted accepted = d.session.correct();
        QCOMPARE(accepted.entry, QStringLiteral("a* "));
        QCOMPARE(accepted.drawn, Drawn::Item);
        QCOMPARE(d.session.run().item, 0);
        QCOMPARE(d.session.run().done, 0);
        accepted = d.session.correct();
        QCOMPARE(accepted.entry, QStringLiteral("a "));
        QCOMPARE(accepted.drawn, Drawn::Item);
        QCOMPARE(d.session.run().item, 1);
        accepted = d.session.correct();
        QCOMPARE(accepted.drawn, Drawn::RunOver);
        QCOMPARE(d.session.log(), QStringLiteral("a* a b "));
        // Until the end of the run is carried out, the run stands as it was: nothing to show, Start
        // still disabled.
        QVERIFY(!d.session.showing());
        QCOMPARE(d.items.prepared, -1);
        QCOMPARE(d.session.run().done, 2);
        QVERIFY(!d.session.controls().startEnabled);
        QVERIFY(!d.session.controls().plusEnabled);

        d.session.endRun();
        QCOMPARE(d.session.run().done, 0);
        QCOMPARE(d.session.run().goal, 0);
        QVERIFY(!d.session.running());
        const DrillControls& c = d.session.controls();
        QVERIFY(c.startEnabled);
        QVERIFY(c.restart);
        QVERIFY(!c.answering);
        QVERIFY(c.plusEnabled);
        // The log keeps the run until the next Start.
        QCOMPARE(d.session.log(), QStringLiteral("a* a b "));
        d.session.start();
        QCOMPARE(d.session.log(), QString());
        QCOMPARE(d.items.fills, 2);
        QVERIFY(d.session.controls().restart);
    }

    // Change in the middle of a run drops it: counts, pending wrong answer, log, Restart and the
    // extended variant.
    void changeDropsTheRunAndTheVariant()
    {
        Drill d;
        d.session.plus();
        d.session.start();
        d.session.correct();
        d.session.wrong();
        d.session.Change();
        QCOMPARE(d.session.run().done, 0);
        QCOMPARE(d.session.run().goal, 0);
        QCOMPARE(d.session.run().missed, 0);
        QCOMPARE(d.session.run().plus, 0);
        QCOMPARE(d.session.log(), QString());
        QVERIFY(!d.session.showing());
        QCOMPARE(d.items.prepared, -1);
        const DrillControls& c = d.session.controls();
        QVERIFY(c.startEnabled);
        QVERIFY(!c.restart);
        QVERIFY(!c.answering);
        QVERIFY(c.plusShown);
        QVERIFY(c.plusEnabled);
    }

    // Plus hides the invitation and the button for good: after the end of a run they stay hidden, and
    // every Start runs the extended range.
    void plusStaysUntilChange()
    {
        Drill d;
        d.session.plus();
        QCOMPARE(d.session.run().plus, 1);
        QVERIFY(!d.session.controls().plusShown);
        for (int run = 0; run < 2; ++run) {
            QCOMPARE(d.session.start(), Drawn::Item);
            QCOMPARE(d.session.run().goal, 5);
            Drawn drawn = Drawn::Item;
            for (int answers = 0; drawn == Drawn::Item && answers < 5; ++answers)
                drawn = d.session.correct().drawn;
            QCOMPARE(drawn, Drawn::RunOver);
            d.session.endRun();
            QVERIFY(!d.session.controls().plusShown);
            QCOMPARE(d.session.run().plus, 1);
        }
    }
};

QTEST_GUILESS_MAIN(TestDrillSession)
#include "tst_drillsession.moc"
