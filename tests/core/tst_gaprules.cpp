// The rules of the gap-fill drills, without a window: the judging of a gap, the search for the next open
// gap, the classes of gaps in exercises 2 and 5, and the rule of exercise 2's last gap.
#include "core/gaprules.h"

#include <QTest>

class TestGapRules : public QObject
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
        QTest::newRow("a tab is not a blank") << QStringLiteral("\tok") << QStringLiteral("ok") << false;
        QTest::newRow("a line break counts") << QStringLiteral("ok\n") << QStringLiteral("ok") << false;
        QTest::newRow("a no-break space counts") << QStringLiteral(u"ok\u00a0") << QStringLiteral("ok") << false;
        QTest::newRow("the other long vowel")
            << QStringLiteral(u"vesz\u00f6") << QStringLiteral(u"vesz\u0151") << false;
        QTest::newRow("accent as a combining mark")
            << QStringLiteral(u"ke\u0301k") << QStringLiteral(u"k\u00e9k") << false;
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
        QTest::newRow("wraps past gap 0") << 17 << QStringLiteral("xxx.xxxxxxxxxxxxxxx") << 3;
        QTest::newRow("reaches the gap before the current") << 5 << QStringLiteral("xxxx.xxxxx") << 4;
        QTest::newRow("an open current gap is passed over") << 2 << QStringLiteral("xx.xx.xxxx") << 5;
        QTest::newRow("nothing else open: stays") << 7 << QStringLiteral("xxxxxxx.xx") << 7;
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

    // Exercise 2's predicate gaps and exercise 5's ending gaps, each gap of the exercise looked at.
    void gapClasses_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<int>("gaps");
        QTest::addColumn<QList<int>>("inClass");
        QTest::newRow("exercise 2, after a predicate adjective") << 2 << 16 << QList<int>{2, 5, 8, 12, 15};
        QTest::newRow("exercise 5, a personal ending only") << 5 << 19 << QList<int>{2, 4, 6, 8, 11, 12, 14, 15, 16};
    }
    void gapClasses()
    {
        QFETCH(int, exercise);
        QFETCH(int, gaps);
        QFETCH(QList<int>, inClass);
        for (int gap = 0; gap < gaps; ++gap) {
            const bool found = exercise == 2 ? isPredicateGap(gap) : isEndingGap(gap);
            QVERIFY2(found == inClass.contains(gap), qPrintable(QStringLiteral("gap %1").arg(gap)));
        }
    }

    void lastGap_data()
    {
        QTest::addColumn<QString>("word");   // Text2
        QTest::addColumn<QString>("suffix"); // gap 15
        QTest::addColumn<bool>("right");
        QTest::newRow("the vowel lengthened") << QStringLiteral(u"nem drágá") << QStringLiteral("k") << true;
        QTest::newRow("the word left as it stands") << QStringLiteral(u"nem drága") << QStringLiteral("k") << false;
        QTest::newRow("blanks around both") << QStringLiteral(u"  nem drágá ") << QStringLiteral(" k  ") << true;
        QTest::newRow("the whole phrase in the word box") << QStringLiteral(u"nem drágák") << QString() << true;
        QTest::newRow("the whole phrase in the gap") << QString() << QStringLiteral(u"nem drágák") << true;
        QTest::newRow("a blank between word and suffix")
            << QStringLiteral(u"nem drágá") << QStringLiteral("  k") << true;
        QTest::newRow("two blanks inside the phrase") << QStringLiteral(u"nem  drágá") << QStringLiteral("k") << false;
        QTest::newRow("a capital suffix") << QStringLiteral(u"nem drágá") << QStringLiteral("K") << false;
        QTest::newRow("a line break kept") << QStringLiteral(u"nem drágá\n") << QStringLiteral("k") << false;
        QTest::newRow("a tab kept") << QStringLiteral(u"nem drágá") << QStringLiteral("k\t") << false;
        QTest::newRow("a plain a") << QStringLiteral(u"nem drága") << QStringLiteral("ak") << false;
    }
    void lastGap()
    {
        QFETCH(QString, word);
        QFETCH(QString, suffix);
        QFETCH(bool, right);
        QCOMPARE(lastGapRight(word, suffix), right);
    }
};

QTEST_GUILESS_MAIN(TestGapRules)
#include "tst_gaprules.moc"
