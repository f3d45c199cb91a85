// The word-drill window as a learner uses it: Start, typing, Enter, Solution, Plus and the exercise switches.
#include "lesson06/ex06d1.h"
#include "lesson06/lesson06.h"
#include "lesson06logic/wordbanks.h"
#include "support/learnerinput.h"
#include "support/testmodule.h"
#include "ui/entrybox.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

const QString plainTitle = QStringLiteral(u"  Lumbó!  ---  6. lecke");
const QStringList suffixes{QStringLiteral(" 1/a."), QStringLiteral(" 1/b."), QStringLiteral(" 3/a."),
                           QStringLiteral(" 3/b.")};
const QString invitation =
    QStringLiteral(" If you want to practise with an extended variant  of this exercise, click the \"Plus\" button:");
const QString solutionPrefix = QStringLiteral("The correct solution is: ");

ex06d1* openDrill(TestModule& t, int variant)
{
    auto* window = qobject_cast<ex06d1*>(t.m.navigation().openWordDrill(variant));
    if (window)
        activate(window);
    return window;
}

// The navigation button of a word-drill variant: "&1a", "1&b", "3&a", "&3b".
QPushButton* variantButton(ex06d1* w, int variant)
{
    return w->navButtons[lesson06().rowOfVariant(variant)];
}

QList<int> disabledVariants(ex06d1* w)
{
    QList<int> out;
    for (int v = 0; v < 4; ++v)
        if (!variantButton(w, v)->isEnabled())
            out.append(v);
    return out;
}

// The not-started state of a variant: the caption, the buttons, empty boxes, mark and log.
void verifyNotStarted(TestModule& t, ex06d1* w, int variant, bool extended)
{
    QCOMPARE(w->windowTitle(), plainTitle + suffixes[variant]);
    QCOMPARE(t.m.title, plainTitle + suffixes[variant]);
    QCOMPARE(disabledVariants(w), QList<int>{variant});
    QVERIFY(w->Command1->isEnabled());
    QCOMPARE(w->Command1->text(), QStringLiteral("&Start"));
    QVERIFY(!w->Command2->isEnabled());
    QVERIFY(!w->Command4->isEnabled());
    QCOMPARE(w->Command9->isVisible(), !extended);
    QCOMPARE(w->Label5->isVisible(), !extended);
    QVERIFY(w->Command9->isEnabled());
    QCOMPARE(w->Text1->text(), QString());
    QCOMPARE(w->Text2->text(), QString());
    QCOMPARE(w->Text3->text(), QString());
    QCOMPARE(w->Label1->text(), QString());
}

// Answers the item on show right, typing the whole answer into the word box.
void answerRight(ex06d1* w)
{
    retype(w->Text1, w->run().solution);
    enter(w->Text1);
}

} // namespace

class TestEx06d1 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opening_data()
    {
        QTest::addColumn<int>("variant");
        for (int v = 0; v < 4; ++v)
            QTest::addRow("%s", qPrintable(suffixes[v].trimmed())) << v;
    }
    void opening()
    {
        QFETCH(int, variant);
        TestModule t;
        ex06d1* w = openDrill(t, variant);
        QVERIFY(w);
        LUMBO_CHECKED(verifyNotStarted(t, w, variant, false));
        QCOMPARE(w->Label5->text(), invitation);
        QCOMPARE(w->Command9->text(), QStringLiteral("&Plus"));

        // Outside a run Next is disabled: Enter does nothing.
        typeKeys(w->Text2, QStringLiteral("ok"));
        enter(w->Text2);
        QCOMPARE(t.messages.events(), QStringList());
        QCOMPARE(w->Text3->text(), QString());
    }

    // One run of each exercise, each item answered by reading Solution first: every word of the range
    // comes once, none outside it, each counts at the first try, and the run then ends.
    void wholeRun_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("extended");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::newRow("1/a") << 0 << false << 0 << 32;
        QTest::newRow("1/a Plus") << 0 << true << 0 << 134;
        QTest::newRow("1/b") << 1 << false << 0 << 19;
        QTest::newRow("1/b Plus") << 1 << true << 0 << 50;
        QTest::newRow("3/a") << 2 << false << 0 << 14;
        QTest::newRow("3/a Plus") << 2 << true << 0 << 51;
        QTest::newRow("3/b") << 3 << false << 52 << 61;
        QTest::newRow("3/b Plus") << 3 << true << 52 << 70;
    }
    void wholeRun()
    {
        QFETCH(int, variant);
        QFETCH(bool, extended);
        QFETCH(int, lower);
        QFETCH(int, upper);
        TestModule t;
        ex06d1* w = openDrill(t, variant);
        if (extended) {
            QTest::mouseClick(w->Command9, Qt::LeftButton);
            LUMBO_CHECKED(verifyNotStarted(t, w, variant, true));
        }
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QVERIFY(!w->Command1->isEnabled());
        QCOMPARE(w->Command9->isEnabled(), extended); // disabled while a normal run is on
        QCOMPARE(QApplication::focusWidget(), w->Text2);

        bool endedBeforeRestart = false;
        t.messages.onShow = [&](const RecordingMessages::Shown& box) {
            if (box.text == t.m.msgDone)
                endedBeforeRestart = !w->Command1->isEnabled() && w->Command1->text() == QLatin1String("&Start");
        };

        QStringList shown;
        QString log;
        while (t.messages.texts().count(t.m.msgDone) == 0 && shown.size() <= upper - lower + 1) {
            shown.append(w->Text1->text());
            QTest::mouseClick(w->Command4, Qt::LeftButton);
            const QString text = t.messages.last().text;
            QVERIFY(text.startsWith(solutionPrefix));
            const QString answer = text.mid(solutionPrefix.size()).section(QStringLiteral(" / "), 0, 0);
            log += answer + QStringLiteral("; ");
            retype(w->Text1, answer);
            enter(w->Text1);
        }

        QStringList expected;
        const std::span<const WordPair> bank = variant == 0 ? nounBank() : variant == 1 ? adjectiveBank() : placeBank();
        for (int i = lower; i <= upper; ++i)
            expected.append(bank[i].shown.toString());
        std::sort(shown.begin(), shown.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(shown, expected);
        QCOMPARE(t.messages.beeps(), 0);
        QCOMPARE(t.messages.last().text, t.m.msgDone);
        QCOMPARE(t.messages.last().caption, plainTitle + suffixes[variant]);
        QVERIFY(endedBeforeRestart);

        // Ended: the log stays and shows its newest entry; Restart waits with the focus.
        QCOMPARE(w->Text3->text(), log);
        QCOMPARE(w->Text3->verticalScrollBar()->value(), w->Text3->verticalScrollBar()->maximum());
        QVERIFY(topLineWhole(w->Text3));
        QVERIFY(lastLineWhole(w->Text3));
        QVERIFY(w->Command1->isEnabled());
        QCOMPARE(w->Command1->text(), QStringLiteral("&Restart"));
        QCOMPARE(QApplication::focusWidget(), w->Command1);
        QVERIFY(!w->Command2->isEnabled());
        QVERIFY(!w->Command4->isEnabled());
        QCOMPARE(w->Command9->isVisible(), !extended);
        QVERIFY(w->Command9->isEnabled());
        QCOMPARE(w->Label1->text(), QString());
        QCOMPARE(w->Text1->text(), QString());
        QCOMPARE(w->Text2->text(), QString());
        QCOMPARE(w->run().goal, 0);
        QCOMPARE(w->run().done, 0);

        // Restart refills the bank and runs the same variant again.
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(w->Text3->text(), QString());
        QCOMPARE(w->run().goal, upper - lower + 1);
        QVERIFY(w->run().tables.shownTable(variant).count(QString()) == 0);
    }

    // The example of the log: one item answered wrong first, the word changed in the word box.
    void logAfterAFewAnswers()
    {
        TestModule t;
        ex06d1* w = openDrill(t, 0);
        t.random.scriptIndices({0, 30, 16}, 0, 32);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(w->Text1->text(), QStringLiteral("asztal"));
        typeKeys(w->Text2, QStringLiteral("ok"));
        enter(w->Text2);

        QCOMPARE(w->Text1->text(), QStringLiteral("szoba"));
        QCOMPARE(QApplication::focusWidget(), w->Text2);
        typeKeys(w->Text2, QStringLiteral("k"));
        enter(w->Text2);
        QCOMPARE(t.messages.events(), QStringList({QStringLiteral("beep"), t.m.msgWrong}));
        QCOMPARE(t.messages.last().caption, plainTitle + QStringLiteral(" 1/a."));
        QCOMPARE(w->Text1->text(), QStringLiteral("szoba"));
        QCOMPARE(w->Text2->text(), QStringLiteral("k"));

        // A click at the start of the word box still leaves the caret at its end.
        QTest::mouseClick(w->Text1->viewport(), Qt::LeftButton, {}, QPoint(2, 5));
        QCOMPARE(QApplication::focusWidget(), w->Text1);
        QTest::keyClick(w->Text1, Qt::Key_Backspace);
        typeKeys(w->Text1, QStringLiteral("'"));
        QCOMPARE(w->Text1->text(), QStringLiteral(u"szobá"));
        enter(w->Text1);

        QCOMPARE(w->Text1->text(), QStringLiteral(u"kés"));
        typeKeys(w->Text2, QStringLiteral("ek"));
        enter(w->Text2);
        QCOMPARE(w->Text3->text(), QStringLiteral(u"asztalok; szobák*; kések; "));
        QCOMPARE(t.messages.beeps(), 1);
    }

    // Both boxes empty is wrong; the item then answered right stays in the run and may come next.
    void emptyAnswerIsWrongAndKeepsTheItem()
    {
        TestModule t;
        ex06d1* w = openDrill(t, 3);
        t.random.scriptIndices({52, 52}, 52, 61);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        enter(w->Text2);
        QCOMPARE(t.messages.events(), QStringList({QStringLiteral("beep"), t.m.msgWrong}));
        typeKeys(w->Text2, QStringLiteral(u"ről"));
        enter(w->Text2);
        QCOMPARE(w->Text3->text(), QStringLiteral(u"hegyről*; "));
        QCOMPARE(w->Text1->text(), QStringLiteral("hegy"));
        typeKeys(w->Text2, QStringLiteral(u"ről"));
        enter(w->Text2);
        QCOMPARE(w->Text3->text(), QStringLiteral(u"hegyről*; hegyről; "));
        QCOMPARE(w->run().done, 1);
    }

    void hintMarkFollowsTheItem_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("extended");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("mark");
        QTest::newRow("1/a kanál") << 0 << false << 22 << "!!";
        QTest::newRow("1/a fotel") << 0 << true << 134 << "?";
        QTest::newRow("1/b hosszú") << 1 << false << 6 << "!";
        QTest::newRow("1/b nagy") << 1 << true << 42 << "!!";
        QTest::newRow("3/a London") << 2 << false << 3 << "";
    }
    void hintMarkFollowsTheItem()
    {
        QFETCH(int, variant);
        QFETCH(bool, extended);
        QFETCH(int, item);
        QFETCH(QString, mark);
        TestModule t;
        ex06d1* w = openDrill(t, variant);
        if (extended)
            QTest::mouseClick(w->Command9, Qt::LeftButton);
        const IndexRange range = runRange(variant, extended ? 1 : 0);
        t.random.scriptIndices({item, range.lower}, range.lower, range.upper);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(w->Label1->text(), mark);
        answerRight(w);
        QCOMPARE(w->Label1->text(), QString()); // the first word of each range has none
    }

    void solutionAtFotel()
    {
        TestModule t;
        ex06d1* w = openDrill(t, 0);
        QTest::mouseClick(w->Command9, Qt::LeftButton);
        t.random.scriptIndices({134}, 0, 134);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QCOMPARE(t.messages.events(), QStringList{QStringLiteral("The correct solution is: fotelok / fotelek")});
        QCOMPARE(t.messages.last().caption, plainTitle + QStringLiteral(" 1/a."));
        QVERIFY(t.messages.last().icon == Messages::Icon::Exclamation);
        typeKeys(w->Text2, QStringLiteral("ek"));
        enter(w->Text2);
        QCOMPARE(w->Text3->text(), QStringLiteral("fotelok; "));
        QCOMPARE(w->run().done, 1);
    }

    // The two mended place words take the suffix alone.
    void mendedPlaces()
    {
        TestModule t;
        ex06d1* w = openDrill(t, 2);
        QTest::mouseClick(w->Command9, Qt::LeftButton);
        t.random.scriptIndices({20, 37}, 0, 51);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(w->Text1->text(), QStringLiteral("templom"));
        typeKeys(w->Text2, QStringLiteral(u"ból"));
        enter(w->Text2);
        QCOMPARE(w->Text1->text(), QStringLiteral(u"stúdió"));
        typeKeys(w->Text2, QStringLiteral(u"ból"));
        enter(w->Text2);
        QCOMPARE(t.messages.beeps(), 0);
        QCOMPARE(w->Text3->text(), QStringLiteral(u"templomból; stúdióból; "));
    }

    // A run dropped half-way, with a wrong answer pending, leaves nothing behind.
    void droppedRun_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("extended");
        QTest::addColumn<int>("to"); // -1: the window is closed and opened again
        QTest::addColumn<QString>("heading");
        QTest::newRow("1/a to 1/b") << 0 << false << 1 << "1/b. Put in the correct plural suffixes:";
        QTest::newRow("1/a to 3/a") << 0 << false << 2 << "3/a. Put in the correct  suffixes:";
        QTest::newRow("3/a to 3/b") << 2 << false << 3 << "3/b. Put in the correct suffixes:";
        QTest::newRow("3/b Plus to 1/a") << 3 << true << 0 << "1/a. Put in the correct plural suffixes:";
        QTest::newRow("1/b closed") << 1 << false << -1 << "1/b. Put in the correct plural suffixes:";
        QTest::newRow("3/b Plus closed") << 3 << true << -1 << "3/b. Put in the correct suffixes:";
    }
    void droppedRun()
    {
        QFETCH(int, from);
        QFETCH(bool, extended);
        QFETCH(int, to);
        QFETCH(QString, heading);
        TestModule t;
        ex06d1* w = openDrill(t, from);
        if (extended)
            QTest::mouseClick(w->Command9, Qt::LeftButton);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        answerRight(w);
        typeKeys(w->Text2, QStringLiteral("x"));
        enter(w->Text2);
        QCOMPARE(w->run().missed, 1);

        const int variant = to < 0 ? from : to;
        if (to < 0) {
            QPointer<ex06d1> old = w;
            w->close();
            QTRY_VERIFY(old.isNull());
            w = openDrill(t, from);
        } else {
            QTest::mouseClick(variantButton(w, to), Qt::LeftButton);
        }
        LUMBO_CHECKED(verifyNotStarted(t, w, variant, false));
        QCOMPARE(w->Label2->text(), heading);
        QCOMPARE(w->Label3->isVisible(), variant >= 2);
        if (variant >= 2)
            QCOMPARE(w->Label3->text(), variant == 2 ? QStringLiteral(u"-ból/-ből") : QStringLiteral(u"-ról/-ről"));
        QCOMPARE(w->run().goal, 0);

        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(w->run().goal, runGoal(variant, 0));
        const QString first = w->run().solution;
        answerRight(w);
        QCOMPARE(w->Text3->text(), first + QStringLiteral("; "));
        QCOMPARE(w->run().done, 1);
    }

    // Plus after a finished run: the extended variant until the next exercise switch.
    void plusStaysUntilASwitch()
    {
        TestModule t;
        ex06d1* w = openDrill(t, 3);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        while (w->Command2->isEnabled())
            answerRight(w);
        QVERIFY(!w->Text3->text().isEmpty());
        QVERIFY(w->Command9->isEnabled());

        QTest::mouseClick(w->Command9, Qt::LeftButton);
        LUMBO_CHECKED(verifyNotStarted(t, w, 3, true));
        QCOMPARE(QApplication::focusWidget(), w->Command1);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(w->run().goal, 19);
        while (w->Command2->isEnabled())
            answerRight(w);
        QCOMPARE(w->Command1->text(), QStringLiteral("&Restart"));
        QVERIFY(w->Command9->isHidden());
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(w->run().goal, 19);

        QTest::mouseClick(variantButton(w, 2), Qt::LeftButton);
        LUMBO_CHECKED(verifyNotStarted(t, w, 2, false));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(w->run().goal, 15);
    }
};

QTEST_MAIN(TestEx06d1)
#include "tst_ex06d1.moc"
