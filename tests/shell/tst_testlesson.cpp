// The test lesson, three made-up rows handed to the shell as lesson 6 is: its items follow the grammar,
// and each of its windows runs on its engine as a learner uses it (a wrong answer, Solution, the right
// answers to the end of the run, Restart), with the lesson's own title, rows and navigation names.
#include "shell/exercisewindow.h"
#include "shell/navigation.h"
#include "support/hungarian.h"
#include "support/learnerinput.h"
#include "support/testlesson.h"
#include "support/testmodule.h"
#include "ui/entrybox.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <span>

namespace {

const QString plainTitle = QStringLiteral(u"  Lumbó!  ---  Próbalecke");
const QString solutionPrefix = QStringLiteral("The correct solution is: ");

// The answer of the item whose shown text is shown, in a table of the lesson.
QString answerOf(std::span<const testlesson::Item> table, const QString& shown)
{
    for (const testlesson::Item& item : table)
        if (QString::fromUtf16(item.shown) == shown)
            return QString::fromUtf16(item.answer);
    QTest::qFail(qPrintable(QStringLiteral("no item shows \"%1\"").arg(shown)), __FILE__, __LINE__);
    return {};
}

// A noun of the lesson takes its plural suffix by the grammar: a linking vowel after its last consonant,
// in the harmony of its vowels.
QStringList faultsOfNoun(const testlesson::Item& noun)
{
    const QString word = QString::fromUtf16(noun.shown);
    const QString suffix = QString::fromUtf16(noun.answer);
    QStringList faults;
    if (hungarian::endsInVowel(word))
        faults << word + QStringLiteral(" ends in a vowel");
    if (!QStringList{QStringLiteral("ak"), QStringLiteral("ok"), QStringLiteral("ek"), QStringLiteral(u"ök")}.contains(
            suffix))
        faults << suffix + QStringLiteral(" is no plural suffix after a consonant");
    if (!hungarian::agree(hungarian::harmonyOfWord(word), hungarian::harmonyOfSuffix(suffix)))
        faults << word + suffix + QStringLiteral(" breaks vowel harmony");
    return faults;
}

} // namespace

class TestTestLesson : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { prepareApplication(); }
    void cleanup() { closeAllWindows(); }

    void nounsTakeTheirPluralByTheGrammar_data()
    {
        QTest::addColumn<int>("table"); // 0 the word drill's nouns, 1 the gap text's
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < testlesson::nouns.size(); ++i)
            QTest::addRow("word drill %zu", i) << 0 << int(i);
        for (std::size_t i = 0; i < testlesson::gaps.size(); ++i)
            QTest::addRow("gap %zu", i) << 1 << int(i);
    }
    void nounsTakeTheirPluralByTheGrammar()
    {
        QFETCH(int, table);
        QFETCH(int, index);
        const testlesson::Item& noun =
            table == 0 ? testlesson::nouns[std::size_t(index)] : testlesson::gaps[std::size_t(index)];
        const QStringList faults = faultsOfNoun(noun);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // "A <noun> <verb>." goes into the plural as "A <plural noun> <verb for ők>.", with a noun of the word
    // drill.
    void sentencesTakeTheirPluralByTheGrammar_data()
    {
        QTest::addColumn<QString>("singular");
        QTest::addColumn<QString>("plural");
        for (const testlesson::Item& s : testlesson::sentences)
            QTest::newRow(qPrintable(QString::fromUtf16(s.shown)))
                << QString::fromUtf16(s.shown) << QString::fromUtf16(s.answer);
    }
    void sentencesTakeTheirPluralByTheGrammar()
    {
        QFETCH(QString, singular);
        QFETCH(QString, plural);
        const QStringList words = QString(singular).remove(QLatin1Char('.')).split(QLatin1Char(' '));
        QCOMPARE(words.size(), 3);
        QCOMPARE(words[0], QStringLiteral("A"));
        const QString suffix = answerOf(testlesson::nouns, words[1]);
        QCOMPARE(plural, QStringLiteral("A %1%2 %3.").arg(words[1], suffix, hungarian::conjugated(words[2], u"ők")));
    }

    // The lesson as the shell shows it: the menu's rows, and in every window the title, the heading, a
    // navigation bar of the three rows with the window's own disabled, named as a lesson without names of
    // its own has them.
    void windowsShowTheLesson_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("plus");
        QTest::newRow("proba1") << QStringLiteral("proba1") << QStringLiteral(": 1.")
                                << QStringLiteral("1. Put in the plural suffixes:") << true;
        QTest::newRow("proba2") << QStringLiteral("proba2") << QStringLiteral(": 2.")
                                << QStringLiteral("2. Put the sentences into the plural:") << false;
        QTest::newRow("proba3") << QStringLiteral("proba3") << QStringLiteral(": 3.")
                                << QStringLiteral("3. Put in the plural suffixes.") << false;
    }
    void windowsShowTheLesson()
    {
        QFETCH(QString, window);
        QFETCH(QString, suffix);
        QFETCH(QString, heading);
        QFETCH(bool, plus);
        TestModule t(testLesson());
        auto* w = openActive<ExerciseWindow>(t, window);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), plainTitle + suffix);
        QCOMPARE(w->Label2->text(), heading);
        QCOMPARE(w->navButtons.size(), 3);
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(w->navButtons[r]->objectName(), QStringLiteral("Nav%1").arg(r + 1));
            QCOMPARE(w->navButtons[r]->text(), QStringLiteral("&%1").arg(r + 1));
            QCOMPARE(w->navButtons[r]->isEnabled(), testLesson().rows[r].window != window);
        }
        // The sentence drill has no extended variant: neither the Plus note nor its button.
        QCOMPARE(w->findChild<QPushButton*>(QStringLiteral("Command9")) != nullptr, plus);
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Label5")) != nullptr, plus);
    }

    // Row 1 is the lesson's word drill, in variant 0: the menu opens it through the word-drill opening,
    // which sets drill, and its own button is disabled because it runs that variant.
    void wordDrillOpensInItsVariant()
    {
        QCOMPARE(testLesson().wordDrill(), testLesson().window(QStringLiteral("proba1")));
        TestModule t(testLesson());
        t.m.drill = 3;
        QWidget* menu = t.m.navigation().open(QStringLiteral("alap"));
        QVERIFY(menu);
        auto* w = qobject_cast<ExerciseWindow*>(t.m.navigation().openExercise(0, menu));
        QVERIFY(w);
        QCOMPARE(w->objectName(), QStringLiteral("proba1"));
        QCOMPARE(t.m.drill, 0);
        QVERIFY(!w->navButtons[0]->isEnabled());
        QVERIFY(w->navButtons[1]->isEnabled() && w->navButtons[2]->isEnabled());
    }

    // A drill from Start to Restart: a wrong answer (a beep and msgWrong, the item stays and is logged with
    // "*" once it is answered right), Solution, then the right answer to every item the run draws.
    void drillRunsToItsEnd_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("wordDrill");
        QTest::newRow("word drill") << QStringLiteral("proba1") << true;
        QTest::newRow("sentence drill") << QStringLiteral("proba2") << false;
    }
    void drillRunsToItsEnd()
    {
        QFETCH(QString, window);
        QFETCH(bool, wordDrill);
        const std::span<const testlesson::Item> table =
            wordDrill ? std::span<const testlesson::Item>(testlesson::nouns) : testlesson::sentences;
        TestModule t(testLesson());
        auto* w = openActive<ExerciseWindow>(t, window);
        QVERIFY(w);
        auto* shown = child<QLabel>(w, QStringLiteral("Label3"));
        auto* answer = child<EntryBox>(w, QStringLiteral("Text2"));
        auto* log = child<EntryBox>(w, QStringLiteral("Text3"));
        const auto right = [&] {
            const QString a = answerOf(table, shown->text());
            return wordDrill ? shown->text() + a : a;
        };

        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QVERIFY(!shown->text().isEmpty());
        QVERIFY(w->Command2->isEnabled());
        const QString first = shown->text();

        retype(answer, QStringLiteral("xyz"));
        enter(answer);
        QCOMPARE(t.messages.events(), (QStringList{QStringLiteral("beep"), t.m.msgWrong}));
        QCOMPARE(shown->text(), first);
        QCOMPARE(log->text(), QString());

        t.messages.clear();
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QCOMPARE(t.messages.texts(), QStringList{t.m.msgSolution + right()});

        // The item answered wrong is answered right once without counting, and the run goes on until
        // every item of the normal variant has been answered right at the first try.
        QStringList logged;
        int answers = 0;
        while (!t.messages.texts().contains(t.m.msgDone) && answers <= testlesson::normalRun) {
            QVERIFY(!shown->text().isEmpty());
            const QString r = right();
            logged << r + (answers == 0 ? QStringLiteral("*") : QString());
            t.messages.clear();
            retype(answer, wordDrill ? answerOf(table, shown->text()) : r);
            enter(answer);
            QVERIFY2(!t.messages.texts().contains(t.m.msgWrong), qPrintable(r));
            ++answers;
        }
        QCOMPARE(answers, testlesson::normalRun + 1);
        QCOMPARE(t.messages.texts(), QStringList{t.m.msgDone});
        QCOMPARE(w->Command1->text(), QStringLiteral("&Restart"));
        QVERIFY(!w->Command2->isEnabled());
        for (const QString& entry : logged)
            QVERIFY2(log->text().contains(entry), qPrintable(log->text()));
    }

    // The gap text from Start to Restart: a wrong answer, Solution, the right answer in every gap.
    void gapTextRunsToItsEnd()
    {
        TestModule t(testLesson());
        auto* w = openActive<ExerciseWindow>(t, QStringLiteral("proba3"));
        QVERIFY(w);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        auto* gap0 = child<EntryBox>(w, QStringLiteral("Text1(0)"));
        QVERIFY(gap0->hasFocus());
        retype(gap0, QStringLiteral("ak"));
        enter(gap0);
        QCOMPARE(t.messages.events(), (QStringList{QStringLiteral("beep"), t.m.msgWrong}));
        t.messages.clear();
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QCOMPARE(t.messages.texts(), QStringList{solutionPrefix + QStringLiteral("ok")});
        for (std::size_t g = 0; g < testlesson::gaps.size(); ++g) {
            auto* gap = child<EntryBox>(w, QStringLiteral("Text1(%1)").arg(g));
            QVERIFY2(gap->hasFocus(), qPrintable(gap->objectName()));
            t.messages.clear();
            retype(gap, QString::fromUtf16(testlesson::gaps[g].answer));
            enter(gap);
        }
        QCOMPARE(t.messages.texts(), QStringList{t.m.msgDone});
        QCOMPARE(w->Command1->text(), QStringLiteral("&Restart"));
        QVERIFY(!w->Command2->isEnabled());
    }
};

QTEST_MAIN(TestTestLesson)
#include "tst_testlesson.moc"
