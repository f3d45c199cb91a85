// The rules of lesson 6's gap-fill texts, without a window: the classes of gaps in exercises 2 and 5, and
// the rule of exercise 2's last gap.
#include "lesson06logic/gaprules.h"

#include <QTest>

// Runs two data-driven checks: each _data slot fills a table, and Qt Test calls the slot of the
// same name once per row. One pair asks the gap predicates about each gap number of an exercise,
// the other passes two typed texts to lastGapRight(). QFETCH finds a column by name, so its name
// and type must match the addColumn call.
class TestGapRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Exercise 2's predicate gaps and exercise 5's ending gaps, each gap of the exercise looked at.
    void gapClasses_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<int>("gaps");
        QTest::addColumn<QList<int>>("inClass");
        // Gaps count from 0, so 16 gaps are 0 to 15.
        QTest::newRow("exercise 2, after a predicate adjective") << 2 << 16 << QList<int>{2, 5, 8, 12, 15};
        QTest::newRow("exercise 5, a personal ending only") << 5 << 19 << QList<int>{2, 4, 6, 8, 11, 12, 14, 15, 16};
    }
    void gapClasses()
    {
        QFETCH(int, exercise);
        QFETCH(int, gaps);
        QFETCH(QList<int>, inClass);
        for (int gap = 0; gap < gaps; ++gap) {
            // An exercise number other than 2 goes to isEndingGap().
            const bool found = exercise == 2 ? isPredicateGap(gap) : isEndingGap(gap);
            // Checks both directions: in exercise 2, gap 5 must be found and gap 6 must not.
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
        // Blanks at the ends of each text are dropped before joining; those inside the phrase, as
        // in the next row, count.
        QTest::newRow("a blank between word and suffix")
            << QStringLiteral(u"nem drágá") << QStringLiteral("  k") << true;
        QTest::newRow("two blanks inside the phrase") << QStringLiteral(u"nem  drágá") << QStringLiteral("k") << false;
        QTest::newRow("a capital suffix") << QStringLiteral(u"nem drágá") << QStringLiteral("K") << false;
        // QString::trimmed() would also drop line breaks and tabs, so it would fail this row and
        // the next.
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
