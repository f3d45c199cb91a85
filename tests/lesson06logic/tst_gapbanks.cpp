// The answer tables of exercises 2 and 5 and the persons of exercise 6, without a window: what the grammar
// of each exercise says about them, so that an entry that slipped to another gap, a person's row copied
// from another or a bank left unfilled shows. (The sizes of the tables of gaps and of persons are part of
// their types; the base forms, which are not, must be one for each whole-form gap.)
#include "lesson06logic/gapbanks.h"
#include "lesson06logic/gaprules.h"

#include <QTest>

namespace {

QString at(QStringView text)
{
    return text.toString();
}

bool endsWithOneOf(const QString& text, const QStringList& ends)
{
    for (const QString& end : ends)
        if (text.endsWith(end))
            return true;
    return false;
}

} // namespace

class TestGapBanks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Exercise 2: nothing after an attributive adjective; elsewhere a plural suffix, "k" after its linking
    // vowel. The last gap's suffix is the one Solution shows.
    void pluralSuffixesFollowTheSentences()
    {
        const QList<int> afterAttributive{3, 6, 10, 13};
        const QStringList suffixes{QStringLiteral("k"), QStringLiteral("ok"), QStringLiteral("ek"),
                                   QStringLiteral("ak"), QStringLiteral(u"ök")};
        for (int gap = 0; gap < 16; ++gap) {
            const QString answer = at(pluralSuffixes()[gap]);
            if (afterAttributive.contains(gap))
                QVERIFY2(answer.isEmpty(), qPrintable(QStringLiteral("gap %1: %2").arg(gap).arg(answer)));
            else
                QVERIFY2(suffixes.contains(answer), qPrintable(QStringLiteral("gap %1: %2").arg(gap).arg(answer)));
        }
        QCOMPARE(at(pluralSuffixes()[14]), QStringLiteral(u"ök")); // gyümölcs
        QCOMPARE(at(pluralSuffixes()[15]), QStringLiteral("k"));   // nem drágá-k
    }

    // Exercise 5: an ending gap holds a personal ending, a whole-form gap a verb form; rows 1 to 4 are in
    // the first person (ending in -k or -m), rows 5 to 7 in the second (ending in -l or -sz).
    void verbAnswersFollowTheText()
    {
        for (int gap = 0; gap < 19; ++gap) {
            const QString answer = at(verbAnswers()[gap]);
            const QString what = QStringLiteral("gap %1: %2").arg(gap).arg(answer);
            if (isEndingGap(gap))
                QVERIFY2(answer.size() == 2, qPrintable(what));
            else
                QVERIFY2(answer.size() >= 4, qPrintable(what));
            const QStringList ends = gap < 9 ? QStringList{QStringLiteral("k"), QStringLiteral("m")}
                                             : QStringList{QStringLiteral("l"), QStringLiteral("sz")};
            QVERIFY2(endsWithOneOf(answer, ends), qPrintable(what));
        }
        QCOMPARE(at(verbAnswers()[0]), QStringLiteral("vagyok"));
        QCOMPARE(at(verbAnswers()[8]), QStringLiteral(u"ök")); // Én nem főz-ök
        QCOMPARE(at(verbAnswers()[18]), QStringLiteral(u"mész"));
    }

    // Exercise 5: Start writes a third-person form into every whole-form gap but gap 0 ("to be", which the
    // third person leaves out), in the order of the gaps, and never the answer itself.
    void baseFormsFillTheWholeFormGaps()
    {
        QList<int> gaps;
        for (const BaseForm& base : verbBaseForms()) {
            gaps.append(base.gap);
            QVERIFY2(at(base.form) != at(verbAnswers()[base.gap]), qPrintable(at(base.form)));
            QVERIFY2(!base.form.isEmpty(), qPrintable(QString::number(base.gap)));
        }
        QList<int> wholeForms;
        for (int gap = 1; gap < 19; ++gap)
            if (!isEndingGap(gap))
                wholeForms.append(gap);
        QCOMPARE(gaps, wholeForms);
        QCOMPARE(at(verbBaseForms()[0].form), QStringLiteral("lakik"));
        QCOMPARE(at(verbBaseForms()[8].form), QStringLiteral("megy"));
    }

    void personsInTheSelectorsOrder()
    {
        const QStringList entries{QStringLiteral("Karin"), QStringLiteral(u"én"), QStringLiteral("te"),
                                  QStringLiteral("mi"),    QStringLiteral("ti"),  QStringLiteral(u"ők")};
        QStringList found;
        for (const Person& p : persons())
            found.append(at(p.entry));
        QCOMPARE(found, entries);
    }

    // Exercise 6: "to be" is left out in the third person and is the same form in gaps 0 and 1 elsewhere;
    // every other form is the person's form of Karin's verb (its stem, Karin's form without -ik), and no
    // two persons share one; the plural persons' texts are in the plural; the pronoun stands in
    // parentheses from "én" to "ti".
    void everyPersonHasItsOwnForms()
    {
        const Person& karin = persons()[0];
        for (int p = 0; p < 6; ++p) {
            const Person& person = persons()[p];
            const QString name = at(person.entry);
            const bool third = p == 0 || p == 5;
            const bool plural = p >= 3;
            QCOMPARE(person.forms[0].isEmpty(), third);
            QCOMPARE(at(person.forms[0]), at(person.forms[1]));
            if (!third)
                QVERIFY2(person.forms[0].startsWith(u"vagy"), qPrintable(name));
            for (int gap = 2; gap < 10; ++gap) {
                QString stem = at(karin.forms[gap]);
                if (stem.endsWith(QStringLiteral("ik")))
                    stem.chop(2);
                const QString form = at(person.forms[gap]);
                QVERIFY2(!stem.isEmpty() && form.startsWith(stem), qPrintable(name + QStringLiteral(": ") + form));
                for (int other = 0; other < p; ++other)
                    QVERIFY2(form != at(persons()[other].forms[gap]), qPrintable(name + QStringLiteral(": ") + form));
            }
            // The singular texts are Karin's; a plural one is Karin's with its plural suffix.
            for (auto text : {&Person::nationality, &Person::occupation}) {
                const QString singular = at(karin.*text);
                const QString mine = at(person.*text);
                const QString what = name + QStringLiteral(": ") + mine;
                if (plural)
                    QVERIFY2(mine.startsWith(singular) && mine.endsWith(u'k') && mine.size() <= singular.size() + 2,
                             qPrintable(what));
                else
                    QVERIFY2(mine == singular, qPrintable(what));
            }
            QVERIFY2(person.negation.startsWith(u".  "), qPrintable(name));
            QVERIFY2(person.negation.endsWith(plural ? u" nem diákok" : u" nem diák"), qPrintable(name));
            QCOMPARE(person.pronoun.startsWith(u'('), p >= 1 && p <= 4);
        }
        QCOMPARE(at(karin.pronoun), QStringLiteral("Karin"));
        QCOMPARE(at(persons()[5].pronoun), QStringLiteral(u"Ők"));
        QCOMPARE(at(persons()[2].forms[7]), QStringLiteral(u"főzöl"));
    }
};

QTEST_GUILESS_MAIN(TestGapBanks)
#include "tst_gapbanks.moc"
