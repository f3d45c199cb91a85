// The steps of a gap-fill text without its widgets: what Start, Restart, the focus, right and wrong
// answers and the search for the next open gap leave on the controls, in the count and in the lines of
// the Feedback label, over texts of a few gaps.
#include "engine/gapfillsession.h"
#include "engine/runsummary.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The gaps as a string, one character a gap: 'x' locked, '.' open.
QString locks(const GapFillSession& s)
{
    QString out;
    for (int gap = 0; gap < s.gaps(); ++gap)
        out += s.locked(gap) ? u'x' : u'.';
    return out;
}

// Accepts the gaps in turn from the current one, as Oke and its search do, until the text is accomplished.
void acceptAll(GapFillSession& s)
{
    while (!s.accept())
        s.moveOn();
}

} // namespace

class TestGapFillSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // At opening nothing is judged yet: gap 0 current, nothing counted or locked, Next and Solution
    // disabled, Start reads "&Start", the line empty. Start puts gap 0 current and the text under way.
    void openingAndStart()
    {
        GapFillSession s(4);
        QCOMPARE(s.current(), 0);
        QCOMPARE(s.solved(), 0);
        QCOMPARE(locks(s), u"...."_s);
        QVERIFY(!s.controls().answering);
        QVERIFY(!s.controls().restart);
        QVERIFY(!s.running());
        QCOMPARE(s.runLine(), QString());
        QCOMPARE(s.wholeRunLine(), QString());

        s.focus(2);
        QCOMPARE(s.current(), 2);
        QVERIFY(!s.start());
        QCOMPARE(s.current(), 0);
        QVERIFY(s.controls().answering);
        QVERIFY(!s.controls().restart);
        QCOMPARE(s.runLine(), u"0 of 4 gaps done"_s);
        QCOMPARE(s.wholeRunLine(), s.runLine());
    }

    // The gap with the focus is current; a focus outside the gaps changes nothing.
    void focus_data()
    {
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("current");
        QTest::newRow("the last gap") << 4 << 4;
        QTest::newRow("gap 0") << 0 << 0;
        QTest::newRow("below gap 0") << -1 << 3;
        QTest::newRow("past the last gap") << 5 << 3;
    }
    void focus()
    {
        QFETCH(int, gap);
        QFETCH(int, current);
        GapFillSession s(5);
        s.focus(3);
        s.focus(gap);
        QCOMPARE(s.current(), current);
    }

    // A right answer locks the current gap and counts it; the search moves on over locked gaps, wrapping
    // after the last one, and stays where it is when every other gap is locked.
    void acceptAndSearch()
    {
        GapFillSession s(4);
        s.start();
        s.focus(2);
        QVERIFY(!s.accept());
        QCOMPARE(locks(s), u"..x."_s);
        QCOMPARE(s.solved(), 1);
        QCOMPARE(s.runLine(), u"1 of 4 gaps done"_s);
        QVERIFY(s.moveOn());
        QCOMPARE(s.current(), 3);
        QVERIFY(!s.accept());
        QVERIFY(s.moveOn());
        QCOMPARE(s.current(), 0); // wrapped past the last gap
        s.focus(1);
        QVERIFY(!s.accept());
        QVERIFY(s.moveOn());
        QCOMPARE(s.current(), 0); // over the locked gaps 2 and 3
        QCOMPARE(locks(s), u".xxx"_s);
        QCOMPARE(s.runLine(), u"3 of 4 gaps done"_s);
        s.focus(2);
        QVERIFY(s.moveOn()); // from a locked current gap to the one open gap
        QCOMPARE(s.current(), 0);
        QVERIFY(!s.moveOn()); // every other gap locked: it stays
        QCOMPARE(s.current(), 0);
    }

    // The last gap accepted accomplishes the text: Start becomes Restart, Next and Solution are disabled,
    // and the line shows the summary. A Start then is a Restart: every gap open, counted from 0, the
    // text under way again.
    void completionAndRestart()
    {
        GapFillSession s(3);
        s.start();
        acceptAll(s);
        QCOMPARE(s.solved(), 3);
        QCOMPARE(locks(s), u"xxx"_s);
        QVERIFY(s.controls().restart);
        QVERIFY(!s.controls().answering);
        QVERIFY(!s.running());
        QCOMPARE(s.runLine(), u"All 3 gaps done, none of them ever wrong."_s);

        s.focus(2);
        QVERIFY(s.start());
        QCOMPARE(s.current(), 0);
        QCOMPARE(s.solved(), 0);
        QCOMPARE(locks(s), u"..."_s);
        QVERIFY(s.controls().restart); // the caption never goes back
        QVERIFY(s.controls().answering);
        QCOMPARE(s.runLine(), u"0 of 3 gaps done"_s);
    }

    // A further Start while the caption reads "&Start" resets nothing but the current gap: the count, the
    // locks, the wrong answers and what was typed stay.
    void aSecondStartKeepsTheText()
    {
        GapFillSession s(3);
        s.start();
        s.focus(1);
        s.refuse(u"person"_s, u"vagy"_s);
        QVERIFY(!s.accept());
        s.focus(2);
        s.refuse(QString(), u"van"_s);
        QVERIFY(!s.start());
        QCOMPARE(s.current(), 0);
        QCOMPARE(s.solved(), 1);
        QCOMPARE(locks(s), u".x."_s);
        QCOMPARE(s.wrongGaps(), (QList<int>{1, 2}));
        s.focus(2);
        QCOMPARE(s.typedWrong(), u"van"_s);
    }

    // The summary names every gap answered wrong once, in the order of the text, under the rule of its
    // first wrong answer; a Restart forgets them, and so does the first Start.
    void summary()
    {
        GapFillSession s(5);
        s.focus(3);
        s.refuse(u"before Start"_s, u"a"_s);
        s.start();
        QCOMPARE(s.wrongGaps(), QList<int>());
        s.focus(3);
        s.refuse(u"vowel harmony"_s, u"ok"_s);
        s.refuse(u"linking vowel"_s, u"ak"_s);
        s.focus(0);
        s.refuse(QString(), u"x"_s);
        s.focus(3);
        s.refuse(u"person"_s, u"ek"_s);
        QCOMPARE(s.wrongGaps(), (QList<int>{3, 0}));
        QCOMPARE(s.runLine(), u"0 of 5 gaps done"_s);
        s.focus(0);
        acceptAll(s);
        const RunSummary expected = gapSummary(5, {{u"1"_s, QString()}, {u"4"_s, u"vowel harmony"_s}});
        QCOMPARE(s.runLine(), expected.shown);
        QCOMPARE(s.wholeRunLine(), expected.whole);

        QVERIFY(s.start());
        QCOMPARE(s.wrongGaps(), QList<int>());
        acceptAll(s);
        QCOMPARE(s.runLine(), u"All 5 gaps done, none of them ever wrong."_s);
    }

    // A summary of more than summaryItemsShown gaps shows the first of them; whole names them all.
    void aLongSummaryIsCut()
    {
        const int gaps = summaryItemsShown + 3;
        GapFillSession s(gaps);
        s.start();
        QList<WrongItem> wrong;
        for (int gap = gaps - 1; gap >= 0; --gap) {
            s.focus(gap);
            s.refuse(QString(), u"x"_s);
            wrong.prepend({QString::number(gap + 1), QString()});
        }
        acceptAll(s);
        const RunSummary expected = gapSummary(gaps, wrong);
        QVERIFY(expected.shown != expected.whole);
        QCOMPARE(s.runLine(), expected.shown);
        QCOMPARE(s.wholeRunLine(), expected.whole);
    }

    // Typed against right: each gap's last wrong answer that was not empty, while the gap is open; an
    // accepted gap and a Restart forget it.
    void typedWrong()
    {
        GapFillSession s(3);
        s.start();
        QCOMPARE(s.typedWrong(), QString());
        s.refuse(QString(), u"ok"_s);
        s.refuse(QString(), QString()); // an empty answer keeps the one before
        QCOMPARE(s.typedWrong(), u"ok"_s);
        s.focus(1);
        QCOMPARE(s.typedWrong(), QString());
        s.refuse(QString(), u"ak"_s);
        s.refuse(QString(), u"ek"_s);
        QCOMPARE(s.typedWrong(), u"ek"_s);
        s.focus(0);
        QCOMPARE(s.typedWrong(), u"ok"_s);
        QVERIFY(!s.accept());
        QCOMPARE(s.typedWrong(), QString());
        s.focus(1);
        QCOMPARE(s.typedWrong(), u"ek"_s);
        QVERIFY(!s.accept());
        s.focus(2);
        s.refuse(QString(), u"k"_s);
        QVERIFY(s.accept());
        QVERIFY(s.start());
        for (int gap = 0; gap < 3; ++gap) {
            s.focus(gap);
            QCOMPARE(s.typedWrong(), QString());
        }
    }
};

QTEST_GUILESS_MAIN(TestGapFillSession)
#include "tst_gapfillsession.moc"
