// The search for the next open gap, without a window.
#include "gaprules.h"

#include <QTest>

// Runs dodo() on a table of rows, each with a current index, a string of gaps and the index
// expected back. It needs no display.
class TestGapRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dodoFindsTheNextOpenGap_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("gaps"); // one character a gap: 'x' locked, '.' open
        QTest::addColumn<int>("found");
        QTest::newRow("the next gap") << 3 << QStringLiteral("................") << 4;
        QTest::newRow("over locked gaps") << 0 << QStringLiteral("xxxx.....") << 4;
        QTest::newRow("wraps from the last gap to gap 0") << 15 << QStringLiteral(".xxxxxxxxxxxxxxx") << 0;
        QTest::newRow("wraps past gap 0") << 17 << QStringLiteral("xxx.xxxxxxxxxxxxxxx") << 3;
        // The search is expected to go through 6 to 9, wrap, and pass 0 to 3 before it reaches 4,
        // the last candidate.
        QTest::newRow("reaches the gap before the current") << 5 << QStringLiteral("xxxx.xxxxx") << 4;
        QTest::newRow("an open current gap is passed over") << 2 << QStringLiteral("xx.xx.xxxx") << 5;
        QTest::newRow("nothing else open: stays") << 7 << QStringLiteral("xxxxxxx.xx") << 7;
        // The current index is expected back even though that gap is locked itself.
        QTest::newRow("everything locked: stays") << 9 << QStringLiteral("xxxxxxxxxx") << 9;
    }
    void dodoFindsTheNextOpenGap()
    {
        QFETCH(int, current);
        QFETCH(QString, gaps);
        QFETCH(int, found);
        QList<bool> locked;
        // "x.x" becomes true, false, true; any character but 'x' counts as open.
        for (QChar c : gaps)
            locked.append(c == u'x');
        QCOMPARE(dodo(current, locked), found);
    }
};

QTEST_GUILESS_MAIN(TestGapRules)
#include "tst_gaprules.moc"
