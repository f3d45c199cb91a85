// Exercise 4 as a learner uses it: the tidying on Next with its warnings, runs of both variants, wrong
// answers, the second answer at index 4, Solution, Plus, Restart and opening the window again.
#include "lesson06/ex06d4.h"
#include "lesson06logic/sentencebank.h"
#include "shell/navigation.h"
#include "support/learnerinput.h"
#include "support/testmodule.h"
#include "ui/entrybox.h"
#include "ui/twips.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

namespace {

const QString title = QStringLiteral(u"  Lumbó!  ---  6. lecke: 4.");
const QString beep = QStringLiteral("beep");
const QString capitalWarning = QStringLiteral("Attention to capital letters!");
const QString fullStopWarning = QStringLiteral("Don't forget to use a full stop at the end of the sentence.");
const QString wrongAnswer = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
const QString accomplished =
    QStringLiteral("This exercise has been accomplished. If you want to restart it, click on the \"Restart\" button.");

const QString readyBasic =
    QStringLiteral("Start on &Start | Next off | Solution off | Plus on | hint shown | sentence empty");
const QString readyPlus =
    QStringLiteral("Start on &Start | Next off | Solution off | Plus hidden | hint hidden | sentence empty");
const QString runningBasic =
    QStringLiteral("Start off &Start | Next on | Solution on | Plus off | hint shown | sentence shown");
const QString runningPlus =
    QStringLiteral("Start off &Start | Next on | Solution on | Plus hidden | hint hidden | sentence shown");
const QString accomplishedBasic =
    QStringLiteral("Start on &Restart | Next off | Solution off | Plus on | hint shown | sentence empty");
const QString accomplishedPlus =
    QStringLiteral("Start on &Restart | Next off | Solution off | Plus hidden | hint hidden | sentence empty");

// The exercise 4 window opened through the navigation, as the main menu opens it.
struct Drill
{
    TestModule t;
    QPointer<ex06d4> w;

    Drill() { open(); }

    void open(QWidget* asker = nullptr)
    {
        w = openActive<ex06d4>(t, QStringLiteral("ex06d4"), asker);
        QVERIFY(w);
    }

    // Close, back to the main menu, and exercise 4 again from there.
    void reopen()
    {
        QPointer<ex06d4> old = w;
        click("Command3");
        QTRY_VERIFY(old.isNull());
        QWidget* menu = openWindow(QStringLiteral("alap"));
        QVERIFY(menu);
        open(menu);
    }

    QPushButton* button(const char* name) const { return child<QPushButton>(w, QString::fromLatin1(name)); }
    EntryBox* box() const { return child<EntryBox>(w, QStringLiteral("Text2")); }
    EntryBox* log() const { return child<EntryBox>(w, QStringLiteral("Text3")); }
    QLabel* sentence() const { return child<QLabel>(w, QStringLiteral("Label3")); }
    QLabel* hint() const { return child<QLabel>(w, QStringLiteral("Label5")); }

    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    // Pastes text into the entry box and presses Enter.
    void enter(const QString& text)
    {
        box()->setText(text);
        QTest::keyClick(box(), Qt::Key_Return);
    }

    int shownIndex() const
    {
        const Sentences singulars = singularSentences();
        const auto found = std::find(singulars.begin(), singulars.end(), sentence()->text());
        return found == singulars.end() ? -1 : static_cast<int>(found - singulars.begin());
    }

    void answerShown() { enter(pluralSentences()[shownIndex()]); }

    QStringList logLines() const
    {
        QStringList lines = log()->text().split(u'\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    QString state() const
    {
        const auto on = [](QWidget* c) { return c->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"); };
        QPushButton* plus = button("Command9");
        return QStringLiteral("Start %1 %2 | Next %3 | Solution %4 | Plus %5 | hint %6 | sentence %7")
            .arg(on(button("Command1")), button("Command1")->text(), on(button("Command2")), on(button("Command4")),
                 plus->isHidden() ? QStringLiteral("hidden") : on(plus),
                 hint()->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"),
                 sentence()->text().isEmpty() ? QStringLiteral("empty") : QStringLiteral("shown"));
    }

    // Scripts the draws of a run that shows the sentences in this order, each answered right at the first
    // attempt: before every new sentence the generator first hits each sentence already done, which must
    // be drawn again. Returns the number of draws scripted.
    int scriptRun(const QList<int>& order, int upper)
    {
        QList<int> draws;
        for (int k = 0; k < order.size(); ++k) {
            draws.append(order.mid(0, k));
            draws.append(order.at(k));
        }
        t.random.scriptIndices(draws, 0, upper);
        return static_cast<int>(draws.size());
    }

    // Answers every sentence of a run right at the first attempt, in the order scripted.
    void answerRun(const QList<int>& order)
    {
        for (int index : order) {
            QCOMPARE(shownIndex(), index);
            QVERIFY(!t.messages.texts().contains(accomplished));
            answerShown();
        }
    }
};

QList<int> range(int lower, int upper)
{
    QList<int> out;
    for (int i = lower; i <= upper; ++i)
        out.append(i);
    return out;
}

QStringList pluralsOf(const QList<int>& order)
{
    const Sentences plurals = pluralSentences();
    QStringList out;
    for (int index : order)
        out.append(plurals[index]);
    return out;
}

} // namespace

class TestEx06d4 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensReadyForTheBasicVariant()
    {
        Drill d;
        QCOMPARE(d.w->windowTitle(), title);
        QCOMPARE(d.state(), readyBasic);
        QVERIFY(d.button("Command11")->isHidden());
        QCOMPARE(d.button("Command9")->text(), QStringLiteral("&Plus"));
        QCOMPARE(d.hint()->text(), QStringLiteral(" If you want to practise with an extended variant  of this "
                                                  "exercise, click the \"Plus\" button:"));
        QVERIFY(d.box()->text().isEmpty());
        QVERIFY(d.log()->text().isEmpty());
        QVERIFY(d.log()->isReadOnly());

        // Enter outside a run does nothing: Next is disabled.
        d.box()->setFocus();
        typeKeys(d.box(), QStringLiteral("ok"));
        QTest::keyClick(d.box(), Qt::Key_Return);
        QCOMPARE(d.box()->text(), QStringLiteral("ok"));
        QVERIFY(d.t.messages.events().isEmpty());
    }

    void layoutAndLooks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place"); // in pixels, worked out by hand from the twips (15 a pixel)
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("centred");
        // The faces that stand in for "MS Serif" and "Times New Roman", "MS Sans Serif" and "Arial".
        const QString serif = QStringLiteral("Liberation Serif");
        const QString sans = QStringLiteral("Liberation Sans");
        QTest::newRow("Label2") << "Label2" << QRect(8, 48, 329, 25) << "" << sans << 12.0 << false;
        QTest::newRow("Text3") << "Text3" << QRect(16, 72, 593, 169) << "#ffffdd" << serif << 13.5 << true;
        QTest::newRow("Label3") << "Label3" << QRect(48, 248, 353, 27) << "#ddffff" << serif << 13.5 << true;
        QTest::newRow("Text2") << "Text2" << QRect(16, 280, 417, 33) << "#ffffff" << serif << 13.5 << true;
        QTest::newRow("Label5") << "Label5" << QRect(440, 248, 169, 73) << "#ddffdd" << serif << 11.25 << true;
        QTest::newRow("Command9") << "Command9" << QRect(504, 320, 49, 33) << "" << sans << 9.75 << false;
        QTest::newRow("Command1") << "Command1" << QRect(0, 0, 73, 33) << "" << sans << 9.75 << false;
        QTest::newRow("Command4") << "Command4" << QRect(72, 0, 73, 33) << "" << sans << 9.75 << false;
        QTest::newRow("Command2") << "Command2" << QRect(208, 320, 81, 33) << "" << sans << 9.75 << false;
    }
    void layoutAndLooks()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, background);
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, centred);
        Drill d;
        auto* control = child<QWidget>(d.w, name);
        QCOMPARE(control->geometry(), place);
        QCOMPARE(QFontInfo(control->font()).family(), family);
        QCOMPARE(control->font().pointSizeF(), points);
        QVERIFY(control->font().bold());
        if (auto* box = qobject_cast<EntryBox*>(control)) {
            QCOMPARE(box->palette().color(QPalette::Base).name(), background);
            QCOMPARE(box->palette().color(QPalette::Text).name(), QStringLiteral("#000000"));
            QCOMPARE(box->document()->defaultTextOption().alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            if (!background.isEmpty())
                QCOMPARE(label->palette().color(QPalette::Window).name(), background);
            QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), centred);
            QCOMPARE(label->wordWrap(), centred);
        }
    }

    void everySentenceFitsOnOneLine()
    {
        Drill d;
        const auto room = [](QWidget* control) {
            if (auto* box = qobject_cast<EntryBox*>(control))
                return box->viewport()->width() - 2 * int(box->document()->documentMargin());
            return control->contentsRect().width();
        };
        const auto fits = [&](QWidget* control, const QString& text) {
            return QFontMetrics(control->font()).horizontalAdvance(text) <= room(control);
        };
        for (const QString& singular : singularSentences())
            QVERIFY2(fits(d.sentence(), singular), qPrintable(singular));
        for (const QString& plural : pluralSentences()) {
            QVERIFY2(fits(d.box(), plural), qPrintable(plural));
            QVERIFY2(fits(d.log(), plural + QStringLiteral("*")), qPrintable(plural));
        }
    }

    void tidyingOnNext_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("tidied");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QStringList>("events");
        const QStringList judgedWrong{beep, wrongAnswer};

        QTest::newRow("lower case, runs of blanks, blank before the stop")
            << 0 << QStringLiteral(u"ők  angol   fiúk .") << QStringLiteral(u"Ők angol fiúk.") << true
            << QStringList{beep, capitalWarning};
        QTest::newRow("no full stop") << 0 << QStringLiteral(u"Ők angol fiúk") << QStringLiteral(u"Ők angol fiúk.")
                                      << true << QStringList{fullStopWarning};
        QTest::newRow("lower case and no full stop")
            << 0 << QStringLiteral(u"ők angol fiúk") << QStringLiteral(u"Ők angol fiúk.") << true
            << QStringList{beep, capitalWarning, fullStopWarning};
        QTest::newRow("blanks around the sentence") << 0 << QStringLiteral(u"   Ők angol fiúk.  ")
                                                    << QStringLiteral(u"Ők angol fiúk.") << true << QStringList{};
        QTest::newRow("blank before !") << 0 << QStringLiteral("Abc !") << QStringLiteral("Abc!") << false
                                        << judgedWrong;
        QTest::newRow("blanks before !") << 0 << QStringLiteral("Abc   !") << QStringLiteral("Abc!") << false
                                         << judgedWrong;
        QTest::newRow("blank before ?") << 0 << QStringLiteral("Abc ?") << QStringLiteral("Abc?") << false
                                        << judgedWrong;
        QTest::newRow("comma is no final mark") << 0 << QStringLiteral("Abc,") << QStringLiteral("Abc,.") << false
                                                << QStringList{fullStopWarning, beep, wrongAnswer};
        QTest::newRow("mark after mark") << 0 << QStringLiteral("Abc?.") << QStringLiteral("Abc?.") << false
                                         << judgedWrong;
        QTest::newRow("empty") << 0 << QString() << QStringLiteral(".") << false
                               << QStringList{fullStopWarning, beep, wrongAnswer};
        QTest::newRow("blanks only") << 0 << QStringLiteral("   ") << QStringLiteral(".") << false
                                     << QStringList{fullStopWarning, beep, wrongAnswer};
        QTest::newRow("one letter") << 0 << QStringLiteral("a") << QStringLiteral("A.") << false
                                    << QStringList{beep, capitalWarning, fullStopWarning, beep, wrongAnswer};
        QTest::newRow("accented capital") << 0 << QStringLiteral(u"őt") << QStringLiteral(u"Őt.") << false
                                          << QStringList{beep, capitalWarning, fullStopWarning, beep, wrongAnswer};
        QTest::newRow("digit first") << 0 << QStringLiteral(u"2 fiú.") << QStringLiteral(u"2 fiú.") << false
                                     << judgedWrong;
        QTest::newRow("mark first") << 0 << QStringLiteral(u"-fiúk.") << QStringLiteral(u"-fiúk.") << false
                                    << judgedWrong;
        QTest::newRow("tab kept, blanks beside it closed up")
            << 0 << QStringLiteral(u"Ők\t  angol fiúk.") << QStringLiteral(u"Ők\t angol fiúk.") << false << judgedWrong;
        QTest::newRow("line break kept") << 0 << QStringLiteral(u"Ők angol\n  fiúk.")
                                         << QStringLiteral(u"Ők angol\n fiúk.") << false << judgedWrong;
        QTest::newRow("tab at the start is not trimmed") << 0 << QStringLiteral(u" \tők ") << QStringLiteral(u"\tők.")
                                                         << false << QStringList{fullStopWarning, beep, wrongAnswer};
        QTest::newRow("question without ?")
            << 1 << QStringLiteral(u"Kik ezek a lányok") << QStringLiteral(u"Kik ezek a lányok.") << false
            << QStringList{fullStopWarning, beep, wrongAnswer};
    }
    void tidyingOnNext()
    {
        QFETCH(int, item);
        QFETCH(QString, typed);
        QFETCH(QString, tidied);
        QFETCH(bool, right);
        QFETCH(QStringList, events);
        Drill d;
        d.t.random.scriptIndices({item}, 0, 6);
        d.click("Command1");
        QCOMPARE(d.shownIndex(), item);

        // What the entry box shows while each box is up.
        QStringList boxWhileShown;
        d.t.messages.onShow = [&](const RecordingMessages::Shown&) { boxWhileShown.append(d.box()->text()); };
        d.enter(typed);

        QCOMPARE(d.t.messages.events(), events);
        QStringList expectedInBox;
        for (const QString& event : events)
            if (event != beep)
                expectedInBox.append(event == wrongAnswer ? tidied : typed);
        QCOMPARE(boxWhileShown, expectedInBox);
        for (const RecordingMessages::Shown& shown : d.t.messages.log) {
            if (!shown.beep) {
                QCOMPARE(shown.caption, title);
                QCOMPARE(shown.icon, Messages::Icon::Exclamation);
            }
        }
        QCOMPARE(d.t.m.answer, tidied);
        if (right) {
            QCOMPARE(d.logLines(), QStringList{tidied});
            QVERIFY(d.box()->text().isEmpty());
        } else {
            QVERIFY(d.logLines().isEmpty());
            QCOMPARE(d.box()->text(), tidied);
            QCOMPARE(d.shownIndex(), item);
        }
    }

    void aLowerCaseAnswerTypedOnTheAccentKeysIsAccepted()
    {
        Drill d;
        d.t.random.scriptIndices({0, 3}, 0, 6);
        d.click("Command1");
        QCOMPARE(QApplication::focusWidget(), d.box());
        typeKeys(d.box(), QStringLiteral("[k angol fi]k"));
        QTest::keyClick(d.box(), Qt::Key_Return);
        QCOMPARE(d.t.messages.events(), (QStringList{beep, capitalWarning, fullStopWarning}));
        QCOMPARE(d.logLines(), QStringList{QStringLiteral(u"Ők angol fiúk.")});
        QCOMPARE(d.shownIndex(), 3);
        QCOMPARE(QApplication::focusWidget(), d.box());
    }

    void aRunNeedsEveryFirstAttemptAnswer_data()
    {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<int>("upper");
        QTest::newRow("basic: 7 sentences") << false << 6;
        QTest::newRow("Plus: 21 sentences") << true << 20;
    }
    void aRunNeedsEveryFirstAttemptAnswer()
    {
        QFETCH(bool, plus);
        QFETCH(int, upper);
        Drill d;
        if (plus)
            d.click("Command9");
        QList<int> order = range(0, upper);
        std::reverse(order.begin(), order.begin() + 4);
        const int draws = d.scriptRun(order, upper);

        d.click("Command1");
        QCOMPARE(d.state(), plus ? runningPlus : runningBasic);
        QVERIFY(!d.button("Command11")->isHidden());
        LUMBO_CHECKED(d.answerRun(order));

        QCOMPARE(d.t.messages.events(), QStringList{accomplished});
        QCOMPARE(d.state(), plus ? accomplishedPlus : accomplishedBasic);
        QCOMPARE(d.logLines(), pluralsOf(order));
        QVERIFY(d.box()->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), d.button("Command1"));
        // Every attempt re-seeded first, and the emptied sentences were drawn again over the whole range.
        QCOMPARE(d.t.random.draws, draws);
        QCOMPARE(d.t.random.reseeds, draws);
        if (plus) {
            QScrollBar* bar = d.log()->verticalScrollBar();
            QVERIFY(bar->maximum() > 0);
            QCOMPARE(bar->value(), bar->maximum());
            QVERIFY(topLineWhole(d.log()));
            QVERIFY(lastLineWhole(d.log()));
        }
    }

    void aWrongAnswerMarksTheSentenceUntilItIsRightAtTheFirstAttempt()
    {
        Drill d;
        d.t.random.scriptIndices({3, 3, 0, 1, 2, 4, 5, 6}, 0, 6);
        d.click("Command1");

        d.enter(QString());
        QCOMPARE(d.t.messages.events(), (QStringList{fullStopWarning, beep, wrongAnswer}));
        QCOMPARE(d.box()->text(), QStringLiteral("."));
        QVERIFY(d.logLines().isEmpty());

        d.t.messages.clear();
        d.enter(QStringLiteral(u"Ezek régi épületek."));
        QVERIFY(d.t.messages.events().isEmpty());
        QCOMPARE(d.logLines(), QStringList{QStringLiteral(u"Ezek régi épületek.*")});
        QCOMPARE(d.shownIndex(), 3); // drawn again at once: it is still in the run

        d.answerShown();
        QCOMPARE(d.logLines().last(), QStringLiteral(u"Ezek régi épületek."));
        // The starred answer did not count: the run needs the six others after the unstarred one.
        LUMBO_CHECKED(d.answerRun({0, 1, 2, 4, 5}));
        QVERIFY(d.t.messages.events().isEmpty());
        LUMBO_CHECKED(d.answerRun({6}));
        QCOMPARE(d.t.messages.events(), QStringList{accomplished});
        QCOMPARE(d.logLines().size(), 8);
    }

    void bothAnswersAtIndexFourAreRight_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("fotelek") << QStringLiteral(u"Azok a fotelek kényelmesek.");
        QTest::newRow("fotelok") << QStringLiteral(u"Azok a fotelok kényelmesek.");
    }
    void bothAnswersAtIndexFourAreRight()
    {
        QFETCH(QString, typed);
        Drill d;
        d.t.random.scriptIndices({4, 4, 0}, 0, 6);
        d.click("Command1");
        d.enter(typed);
        QVERIFY(d.t.messages.events().isEmpty());
        QCOMPARE(d.logLines(), QStringList{typed});
        QCOMPARE(d.shownIndex(), 0); // 4 counted and left the run
    }

    // Sentence 18 of the Plus run has a single plural reading: the bank's answer, and no sentence near it.
    void sentenceEighteenOfThePlusRun_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("its plural") << QStringLiteral(u"Mi tanárok vagyunk.") << true;
        QTest::newRow("typed in lower case") << QStringLiteral(u"mi tanárok vagyunk") << true;
        QTest::newRow("the hotel sentence") << QStringLiteral(u"Mi a szállodában dolgozunk.") << false;
        QTest::newRow("singular teacher") << QStringLiteral(u"Mi tanár vagyunk.") << false;
    }
    void sentenceEighteenOfThePlusRun()
    {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        Drill d;
        d.click("Command9");
        d.t.random.scriptIndices({18, 18, 0}, 0, 20);
        d.click("Command1");
        QCOMPARE(d.sentence()->text(), QStringLiteral(u"Én tanár vagyok."));
        d.click("Command4");
        QCOMPARE(d.t.messages.texts(), QStringList{QStringLiteral(u"The correct solution is:Mi tanárok vagyunk.")});
        d.t.messages.clear();
        d.enter(typed);
        QCOMPARE(d.t.messages.texts().contains(wrongAnswer), !right);
        QCOMPARE(d.logLines(), right ? QStringList{QStringLiteral(u"Mi tanárok vagyunk.")} : QStringList());
    }

    void solutionThenTypingItCountsAsAFirstAttempt_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("solution");
        QTest::newRow("index 3") << 3 << QStringLiteral("Ezek r;gi ;p-letek.")
                                 << QStringLiteral(u"The correct solution is:Ezek régi épületek.");
        QTest::newRow("index 4") << 4 << QStringLiteral("Azok a fotelek k;nyelmesek.")
                                 << QStringLiteral(u"The correct solution is:Azok a fotelek kényelmesek.");
    }
    void solutionThenTypingItCountsAsAFirstAttempt()
    {
        QFETCH(int, item);
        QFETCH(QString, keys);
        QFETCH(QString, solution);
        Drill d;
        d.t.random.scriptIndices({item, item, 0}, 0, 6);
        d.click("Command1");
        d.click("Command4");
        QCOMPARE(d.t.messages.events(), QStringList{solution});
        QCOMPARE(d.t.messages.last().caption, title);
        QCOMPARE(QApplication::focusWidget(), d.box());

        typeKeys(d.box(), keys);
        QTest::keyClick(d.box(), Qt::Key_Return);
        QCOMPARE(d.t.messages.events(), QStringList{solution});
        QCOMPARE(d.logLines(), QStringList{pluralSentences()[item]});
        QCOMPARE(d.shownIndex(), 0);
    }

    void plusAfterABasicRunRunsAllSentences()
    {
        Drill d;
        d.scriptRun(range(0, 6), 6);
        d.click("Command1");
        LUMBO_CHECKED(d.answerRun(range(0, 6)));
        QCOMPARE(d.state(), accomplishedBasic);

        d.click("Command9");
        QCOMPARE(d.state(), readyPlus);
        QVERIFY(d.logLines().isEmpty());
        QCOMPARE(QApplication::focusWidget(), d.button("Command1"));

        d.t.messages.clear();
        d.scriptRun(range(0, 20), 20);
        d.click("Command1");
        QCOMPARE(d.state(), runningPlus);
        LUMBO_CHECKED(d.answerRun(range(0, 20)));
        QCOMPARE(d.t.messages.events(), QStringList{accomplished});
        QCOMPARE(d.logLines().size(), 21);
    }

    void restartRunsTheSameVariantAgain_data()
    {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<int>("upper");
        QTest::newRow("basic") << false << 6;
        QTest::newRow("Plus") << true << 20;
    }
    void restartRunsTheSameVariantAgain()
    {
        QFETCH(bool, plus);
        QFETCH(int, upper);
        Drill d;
        if (plus)
            d.click("Command9");
        d.scriptRun(range(0, upper), upper);
        d.click("Command1");
        LUMBO_CHECKED(d.answerRun(range(0, upper)));

        // The sentence done first is back, and the run again needs all of them.
        d.t.messages.clear();
        d.scriptRun(range(0, upper), upper);
        d.click("Command1");
        QVERIFY(d.logLines().isEmpty());
        QCOMPARE(d.state(), QString(plus ? runningPlus : runningBasic).replace("&Start", "&Restart"));
        LUMBO_CHECKED(d.answerRun(range(0, upper)));
        QCOMPARE(d.t.messages.events(), QStringList{accomplished});
        QCOMPARE(d.logLines().size(), upper + 1);
    }

    void openingAgainStartsAfresh_data()
    {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<bool>("wrong");
        QTest::newRow("after choosing Plus") << true << false;
        QTest::newRow("right after a wrong answer") << false << true;
    }
    void openingAgainStartsAfresh()
    {
        QFETCH(bool, plus);
        QFETCH(bool, wrong);
        Drill d;
        if (plus)
            d.click("Command9");
        if (wrong) {
            d.t.random.scriptIndices({2}, 0, 6);
            d.click("Command1");
            d.enter(QStringLiteral("Nem tudom."));
        }
        LUMBO_CHECKED(d.reopen());
        QCOMPARE(d.w->windowTitle(), title);
        QCOMPARE(d.state(), readyBasic);
        QVERIFY(d.button("Command11")->isHidden());
        QVERIFY(d.logLines().isEmpty());

        // The basic range: a draw scripted for 0..6 shows sentence 6 (in 0..20 it would be 19).
        d.t.random.script.clear();
        d.t.random.scriptIndices({6, 0}, 0, 6);
        d.t.messages.clear();
        d.click("Command1");
        QCOMPARE(d.shownIndex(), 6);
        d.answerShown();
        QCOMPARE(d.logLines(), QStringList{pluralSentences()[6]});
        QCOMPARE(d.shownIndex(), 0);
    }
};

QTEST_MAIN(TestEx06d4)
#include "tst_ex06d4.moc"
