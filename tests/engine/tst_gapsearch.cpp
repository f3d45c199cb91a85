// The rules of every gap-fill text, without a window: the judging of a gap and the search for the next
// open gap.
#include "engine/gapsearch.h"

#include <QTest>

// Checks how one typed gap is judged against its expected answer, and which gap the search goes to
// after the current one. Each method ending in _data fills a table, and QtTest runs the method of
// the same name once for each row of it. The rows share no state, so they can be added or
// reordered freely.
class TestGapSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A gap is right when its text, leading and trailing blanks aside, is the expected answer itself.
    void isRightAnswer_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("right");
        QTest::newRow("exactly the answer") << QStringLiteral("ok") << QStringLiteral("ok") << true;
        QTest::newRow("blanks before and after") << QStringLiteral("  ek ") << QStringLiteral("ek") << true;
        QTest::newRow("a blank inside") << QStringLiteral("e k") << QStringLiteral("ek") << false;
        QTest::newRow("another case") << QStringLiteral("Ok") << QStringLiteral("ok") << false;
        QTest::newRow("a longer text") << QStringLiteral("okok") << QStringLiteral("ok") << false;
        QTest::newRow("only the start") << QStringLiteral("o") << QStringLiteral("ok") << false;
        // Only the plain blank is trimmed. With QString::trimmed(), which strips all white space,
        // this row and the next two would come out right.
        QTest::newRow("a tab is not a blank") << QStringLiteral("\tok") << QStringLiteral("ok") << false;
        QTest::newRow("a line break counts") << QStringLiteral("ok\n") << QStringLiteral("ok") << false;
        QTest::newRow("a no-break space counts") << QStringLiteral(u"ok\u00a0") << QStringLiteral("ok") << false;
        QTest::newRow("the other long vowel")
            << QStringLiteral(u"vesz\u00f6") << QStringLiteral(u"vesz\u0151") << false;
        // Nothing is normalised before comparing: e followed by U+0301 looks like é, but makes
        // four characters against three.
        QTest::newRow("accent as a combining mark")
            << QStringLiteral(u"ke\u0301k") << QStringLiteral(u"k\u00e9k") << false;
        // An empty expected answer marks a gap that takes nothing, so an empty or all-blank text
        // is the right one there.
        QTest::newRow("left empty where it stays empty") << QString() << QString() << true;
        QTest::newRow("only blanks where it stays empty") << QStringLiteral("   ") << QString() << true;
        QTest::newRow("a text where it stays empty") << QStringLiteral("ak") << QString() << false;
        QTest::newRow("empty where an answer is due") << QString() << QStringLiteral("ak") << false;
    }
    void isRightAnswer()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QFETCH(bool, right);
        // The leading :: is needed, since the test method of the same name hides the free function
        // inside the class.
        QCOMPARE(::isRightAnswer(typed, expected), right);
    }

    void dodoFindsTheNextOpenGap_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("gaps"); // one character a gap: 'x' locked, '.' open
        QTest::addColumn<int>("found");
        QTest::newRow("the next gap") << 3 << QStringLiteral("................") << 4;
        QTest::newRow("over locked gaps") << 0 << QStringLiteral("xxxx.....") << 4;
        QTest::newRow("wraps from the last gap to gap 0") << 15 << QStringLiteral(".xxxxxxxxxxxxxxx") << 0;
        // From gap 17 the search tries 18, then 0, 1 and 2, all locked, and stops at 3.
        QTest::newRow("wraps past gap 0") << 17 << QStringLiteral("xxx.xxxxxxxxxxxxxxx") << 3;
        QTest::newRow("reaches the gap before the current") << 5 << QStringLiteral("xxxx.xxxxx") << 4;
        QTest::newRow("an open current gap is passed over") << 2 << QStringLiteral("xx.xx.xxxx") << 5;
        QTest::newRow("nothing else open: stays") << 7 << QStringLiteral("xxxxxxx.xx") << 7;
        // With nothing to find, the current index comes back even when that gap is locked, so the
        // result alone does not say that an open gap was found.
        QTest::newRow("everything locked: stays") << 9 << QStringLiteral("xxxxxxxxxx") << 9;
    }
    void dodoFindsTheNextOpenGap()
    {
        QFETCH(int, current);
        QFETCH(QString, gaps);
        QFETCH(int, found);
        QList<bool> locked;
        for (QChar c : gaps)
            locked.append(c == u'x');
        QCOMPARE(dodo(current, locked), found);
    }
};

QTEST_GUILESS_MAIN(TestGapSearch)
#include "tst_gapsearch.moc"
