// Exercise 2 as a learner works through it: judging, the last gap with Text2, Solution, completion,
// Restart, the looks as painted, the focus and the layout.
#include "gapfilltest.h"
#include "lesson06/ex06d2.h"

#include <QPointer>

#include <algorithm>

namespace {

// What the learner types into each gap ("0" is the accent key for ö).
// clang-format off
const QStringList rightKeys{QStringLiteral("ek"), QStringLiteral("ok"), QStringLiteral("ek"), QString(),
                            QStringLiteral("k"),  QStringLiteral("ak"), QString(),            QStringLiteral("ek"),
                            QStringLiteral("ak"), QStringLiteral("ok"), QString(),            QStringLiteral("ak"),
                            QStringLiteral("ek"), QString(),            QStringLiteral("0k"), QStringLiteral("k")};
// clang-format on
const QList<int> predicateGaps{2, 5, 8, 12, 15};

const QColor black(0x00, 0x00, 0x00);
const QColor white(0xFF, 0xFF, 0xFF);
const QColor red(0xFF, 0x00, 0x00);
const QColor green(0x00, 0x80, 0x00);
const QColor acceptedGreen(0x00, 0x80, 0x01);
const QColor paleRed(0xFF, 0xC0, 0xC0);
const QColor paleGreen(0xC0, 0xFF, 0xC0);

struct Exercise2
{
    TestModule t;
    ex06d2* w = openExercise<ex06d2>(t, QStringLiteral("ex06d2"));

    EntryBox* text2() const { return child<EntryBox>(w, QStringLiteral("Text2")); }
    void start() const { QTest::mouseClick(button(w, "Command1"), Qt::LeftButton); }

    // Answers gaps first..last right, each typed into the gap the focus went to, and Enter.
    void answerRight(int first, int last) const
    {
        for (int i = first; i <= last; ++i) {
            EntryBox* box = gap(w, i);
            clickInto(box);
            if (i == 15) {
                typeKeys(box, rightKeys[i]);
                clickInto(text2());
                retype(text2(), QStringLiteral("nem dr'g'"));
                enter(text2());
            } else {
                typeKeys(box, rightKeys[i]);
                enter(box);
            }
        }
    }
};

} // namespace

class TestEx06d2 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void judging_data()
    {
        QTest::addColumn<int>("gapNumber");
        QTest::addColumn<QString>("keys"); // "\n" is Ctrl+Enter
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty answer, left empty") << 3 << QString() << true;
        QTest::newRow("empty answer, blanks only") << 6 << QStringLiteral("   ") << true;
        QTest::newRow("empty answer, a letter") << 10 << QStringLiteral("k") << false;
        QTest::newRow("ek") << 0 << QStringLiteral("ek") << true;
        QTest::newRow("ek with blanks around") << 0 << QStringLiteral("  ek ") << true;
        QTest::newRow("Ek") << 0 << QStringLiteral("Ek") << false;
        QTest::newRow("ek.") << 0 << QStringLiteral("ek.") << false;
        QTest::newRow("ek and a Ctrl+Enter line break") << 0 << QStringLiteral("ek\n") << false;
        QTest::newRow("a line break alone where nothing is expected") << 13 << QStringLiteral("\n") << false;
        QTest::newRow("accent key") << 14 << QStringLiteral("0k") << true;
        QTest::newRow("plain o for ö") << 14 << QStringLiteral("ok") << false;
    }
    void judging()
    {
        QFETCH(int, gapNumber);
        QFETCH(QString, keys);
        QFETCH(bool, accepted);
        Exercise2 e;
        e.start();
        EntryBox* box = gap(e.w, gapNumber);
        clickInto(box);
        typeWithBreaks(box, keys);
        const QString typed = box->text();
        enter(box);

        QCOMPARE(box->text(), typed);
        QCOMPARE(box->isLocked(), accepted);
        QCOMPARE(e.w->solved, accepted ? 1 : 0);
        if (accepted) {
            QVERIFY(e.t.messages.events().isEmpty());
            QCOMPARE(focusedBox(), gap(e.w, gapNumber + 1));
            QCOMPARE(e.w->current, gapNumber + 1);
        } else {
            QCOMPARE(e.t.messages.events(), QStringList({QStringLiteral("beep"), e.t.m.msgWrong}));
            QCOMPARE(e.t.messages.last().caption, e.t.m.title);
            QCOMPARE(e.t.messages.last().icon, Messages::Icon::Exclamation);
            QCOMPARE(focusedBox(), box);
            QCOMPARE(e.w->current, gapNumber);
        }
    }

    void lastGapWithText2_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("word"); // typed into Text2 in place of "nem drága"; null keeps it
        QTest::addColumn<bool>("accepted");
        QTest::newRow("k after nem drága") << QStringLiteral("k") << QString() << false;
        QTest::newRow("k after nem drágá") << QStringLiteral("k") << QStringLiteral("nem dr'g'") << true;
        QTest::newRow("whole phrase in Text2, gap empty") << QString() << QStringLiteral("nem dr'g'k") << true;
        QTest::newRow("split inside the word") << QStringLiteral("'k") << QStringLiteral("nem dr'g") << true;
        QTest::newRow("blanks around both") << QStringLiteral(" k ") << QStringLiteral("  nem dr'g' ") << true;
        QTest::newRow("suffix twice") << QStringLiteral("k") << QStringLiteral("nem dr'g'k") << false;
        QTest::newRow("no blank between the words") << QStringLiteral("k") << QStringLiteral("nemdr'g'") << false;
    }
    void lastGapWithText2()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, word);
        QFETCH(bool, accepted);
        Exercise2 e;
        e.start();
        EntryBox* box = gap(e.w, 15);
        clickInto(box);
        typeKeys(box, suffix);
        // Into Text2 by Tab: it takes the focus right after gap 15, which stays the current gap.
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(focusedBox(), e.text2());
        QCOMPARE(e.text2()->textCursor().position(), e.text2()->text().size());
        if (!word.isNull())
            retype(e.text2(), word);
        enter(e.text2());

        QCOMPARE(e.w->current, accepted ? 0 : 15);
        QCOMPARE(box->isLocked(), accepted);
        QCOMPARE(e.text2()->isLocked(), accepted);
        QCOMPARE(e.w->solved, accepted ? 1 : 0);
        QCOMPARE(e.t.messages.events(),
                 accepted ? QStringList() : QStringList({QStringLiteral("beep"), e.t.m.msgWrong}));
        QCOMPARE(focusedBox(), accepted ? gap(e.w, 0) : box);
    }

    void solutionShowsTheAnswerAndChangesNothing_data()
    {
        QTest::addColumn<int>("gapNumber");
        QTest::addColumn<bool>("acceptedFirst");
        QTest::addColumn<QString>("shown");
        QTest::newRow("gap 0") << 0 << false << QStringLiteral("The correct suffix is: ek");
        QTest::newRow("gap 14") << 14 << false << QStringLiteral(u"The correct suffix is: ök");
        QTest::newRow("empty answer: the prefix alone") << 13 << false << QStringLiteral("The correct suffix is: ");
        QTest::newRow("gap 15 with its note") << 15 << false << QStringLiteral(u"The correct suffix is: k(!! drágák)");
        QTest::newRow("an accepted gap clicked into") << 4 << true << QStringLiteral("The correct suffix is: k");
    }
    void solutionShowsTheAnswerAndChangesNothing()
    {
        QFETCH(int, gapNumber);
        QFETCH(bool, acceptedFirst);
        QFETCH(QString, shown);
        Exercise2 e;
        e.start();
        if (acceptedFirst)
            e.answerRight(gapNumber, gapNumber);
        EntryBox* box = gap(e.w, gapNumber);
        clickInto(box);
        const QString before = box->text();
        const int solved = e.w->solved;
        e.t.messages.clear();
        QTest::mouseClick(button(e.w, "Command4"), Qt::LeftButton);

        QCOMPARE(e.t.messages.events(), QStringList{shown});
        QCOMPARE(e.t.messages.last().caption, e.t.m.title);
        QCOMPARE(focusedBox(), box);
        QCOMPARE(box->text(), before);
        QCOMPARE(box->isLocked(), acceptedFirst);
        QCOMPARE(e.w->solved, solved);
        QCOMPARE(e.text2()->text(), QStringLiteral(u"nem drága"));
        QVERIFY(button(e.w, "Command2")->isEnabled());
    }

    void wholeExerciseAndRestart()
    {
        Exercise2 e;
        QCOMPARE(button(e.w, "Command1")->text(), QStringLiteral("&Start"));
        QVERIFY(!button(e.w, "Command2")->isEnabled());
        QVERIFY(!button(e.w, "Command4")->isEnabled());
        e.start();
        QCOMPARE(focusedBox(), gap(e.w, 0));
        QVERIFY(button(e.w, "Command2")->isEnabled() && button(e.w, "Command4")->isEnabled());

        // Before the first Restart typed text is green or red after the gap's class.
        typeKeys(gap(e.w, 0), QStringLiteral("ek"));
        typeKeys(gap(e.w, 2), QStringLiteral("ek"));
        QCOMPARE(paintedBackground(gap(e.w, 0)), paleGreen);
        QVERIFY(paintsColour(gap(e.w, 0), green));
        QCOMPARE(paintedBackground(gap(e.w, 2)), paleRed);
        QVERIFY(paintsColour(gap(e.w, 2), red));
        retype(gap(e.w, 0), QString());
        retype(gap(e.w, 2), QString());

        // The learner types into whichever gap has the focus and presses Enter, sixteen times.
        for (int i = 0; i < 16; ++i) {
            EntryBox* box = focusedBox();
            QCOMPARE(box, gap(e.w, i));
            typeKeys(box, rightKeys[i]);
            if (i == 15) {
                clickInto(e.text2());
                retype(e.text2(), QStringLiteral("nem dr'g'"));
                box = e.text2();
            }
            QCOMPARE(e.t.messages.events(), QStringList());
            enter(box);
        }
        QCOMPARE(e.t.messages.events(), QStringList{e.t.m.msgDone});
        QCOMPARE(e.w->solved, 16);
        QCOMPARE(button(e.w, "Command1")->text(), QStringLiteral("&Restart"));
        QVERIFY(!button(e.w, "Command2")->isEnabled());
        QVERIFY(!button(e.w, "Command4")->isEnabled());
        for (int i = 0; i < 16; ++i) {
            EntryBox* box = gap(e.w, i);
            QVERIFY(box->isLocked());
            QCOMPARE(paintedBackground(box), predicateGaps.contains(i) ? red : acceptedGreen);
            QCOMPARE(box->font().pointSizeF(), 13.5);
            if (!rightKeys[i].isEmpty())
                QVERIFY2(paintsColour(box, white), qPrintable(box->objectName()));
        }
        QVERIFY(e.text2()->isLocked());
        // Nothing more is judged: Enter does not reach the disabled Next.
        clickInto(gap(e.w, 3));
        enter(gap(e.w, 3));
        QCOMPARE(e.t.messages.events().size(), 1);

        // Restart clears every gap and gives it the after-Restart look; typed text is black now.
        e.start();
        QCOMPARE(button(e.w, "Command1")->text(), QStringLiteral("&Restart"));
        QCOMPARE(e.w->solved, 0);
        QCOMPARE(focusedBox(), gap(e.w, 0));
        for (int i = 0; i < 16; ++i) {
            EntryBox* box = gap(e.w, i);
            QVERIFY(!box->isLocked());
            QCOMPARE(box->text(), QString());
            QCOMPARE(paintedBackground(box), predicateGaps.contains(i) ? paleRed : paleGreen);
        }
        QCOMPARE(e.text2()->text(), QStringLiteral(u"nem drága"));
        QVERIFY(!e.text2()->isLocked());
        typeKeys(gap(e.w, 0), QStringLiteral("ek"));
        typeKeys(gap(e.w, 2), QStringLiteral("ek"));
        for (int i : {0, 2}) {
            QVERIFY(paintsColour(gap(e.w, i), black));
            QVERIFY(!paintsColour(gap(e.w, i), green) && !paintsColour(gap(e.w, i), red));
        }
        // The second round needs all sixteen again.
        retype(gap(e.w, 0), QString());
        retype(gap(e.w, 2), QString());
        e.t.messages.clear();
        e.answerRight(0, 15);
        QCOMPARE(e.t.messages.events(), QStringList{e.t.m.msgDone});
        QCOMPARE(button(e.w, "Command1")->text(), QStringLiteral("&Restart"));
    }

    void lockedCurrentGapIsNotCountedAgain()
    {
        Exercise2 e;
        e.start();
        e.answerRight(0, 13);
        QCOMPARE(e.w->solved, 14);
        // Back into an accepted gap: Enter (or Next) moves on to the next open gap, counting nothing.
        clickInto(gap(e.w, 3));
        enter(gap(e.w, 3));
        QCOMPARE(focusedBox(), gap(e.w, 14));
        clickInto(gap(e.w, 7));
        QTest::mouseClick(button(e.w, "Command2"), Qt::LeftButton);
        QCOMPARE(focusedBox(), gap(e.w, 14));
        QCOMPARE(e.w->solved, 14);
        QCOMPARE(e.t.messages.events(), QStringList());
        QCOMPARE(paintedBackground(gap(e.w, 3)), acceptedGreen);
        e.answerRight(14, 14);
        // From gap 14's accept the search wraps past the end to the one open gap.
        QCOMPARE(focusedBox(), gap(e.w, 15));
        clickInto(gap(e.w, 0));
        enter(gap(e.w, 0));
        QCOMPARE(focusedBox(), gap(e.w, 15));
        QCOMPARE(e.t.messages.events(), QStringList());
        e.answerRight(15, 15);
        QCOMPARE(e.t.messages.events(), QStringList{e.t.m.msgDone});
        QCOMPARE(e.w->solved, 16);
    }

    void searchWrapsToGapZero()
    {
        Exercise2 e;
        e.start();
        e.answerRight(1, 15);
        QCOMPARE(focusedBox(), gap(e.w, 0));
        QCOMPARE(e.w->current, 0);
        e.answerRight(0, 0);
        QCOMPARE(e.t.messages.events(), QStringList{e.t.m.msgDone});
    }

    void beforeStartAndASecondStart()
    {
        Exercise2 e;
        // Before Start nothing is judged, and typed text stays through the first Start.
        clickInto(gap(e.w, 4));
        typeKeys(gap(e.w, 4), QStringLiteral("x"));
        enter(gap(e.w, 4));
        QCOMPARE(e.t.messages.events(), QStringList());
        e.start();
        QCOMPARE(gap(e.w, 4)->text(), QStringLiteral("x"));

        e.answerRight(15, 15);
        e.answerRight(0, 0);
        QVERIFY(e.text2()->isLocked());
        QCOMPARE(e.text2()->text(), QStringLiteral(u"nem drágá"));
        // A second Start while it reads "&Start" prepares Text2 again and resets nothing else.
        e.start();
        QCOMPARE(button(e.w, "Command1")->text(), QStringLiteral("&Start"));
        QVERIFY(!e.text2()->isLocked());
        QCOMPARE(e.text2()->text(), QStringLiteral(u"nem drága"));
        QVERIFY(gap(e.w, 15)->isLocked() && gap(e.w, 0)->isLocked());
        QCOMPARE(gap(e.w, 15)->text(), QStringLiteral("k"));
        QCOMPARE(gap(e.w, 4)->text(), QStringLiteral("x"));
        QCOMPARE(paintedBackground(gap(e.w, 15)), red);
        QCOMPARE(e.w->solved, 2);
        QCOMPARE(focusedBox(), gap(e.w, 0));
        QCOMPARE(e.w->current, 0);
    }

    void reopeningStartsAfresh()
    {
        Exercise2 e;
        e.start();
        e.answerRight(0, 4);
        typeKeys(gap(e.w, 5), QStringLiteral("ak"));
        QPointer<ex06d2> old = e.w;
        QTest::mouseClick(button(e.w, "Command3"), Qt::LeftButton);
        QTRY_VERIFY(old.isNull());
        auto* again = qobject_cast<ex06d2*>(e.t.m.navigation().open(QStringLiteral("ex06d2")));
        QVERIFY(activate(again));
        QCOMPARE(again->solved, 0);
        QCOMPARE(again->current, 0);
        QCOMPARE(button(again, "Command1")->text(), QStringLiteral("&Start"));
        for (int i = 0; i < 16; ++i) {
            QCOMPARE(gap(again, i)->text(), QString());
            QVERIFY(!gap(again, i)->isLocked());
            QCOMPARE(paintedBackground(gap(again, i)), predicateGaps.contains(i) ? paleRed : paleGreen);
        }
        QCOMPARE(child<EntryBox>(again, QStringLiteral("Text2"))->text(), QStringLiteral(u"nem drága"));
    }

    void tabWalksTheGapsThenText2()
    {
        Exercise2 e;
        e.start();
        for (int i = 1; i < 16; ++i) {
            QTest::keyClick(focusedBox(), Qt::Key_Tab);
            QCOMPARE(focusedBox(), gap(e.w, i));
            QCOMPARE(e.w->current, i);
        }
        QTest::keyClick(focusedBox(), Qt::Key_Tab);
        QCOMPARE(focusedBox(), e.text2());
        QCOMPARE(e.w->current, 15);
        QTest::keyClick(focusedBox(), Qt::Key_Backtab);
        QCOMPARE(focusedBox(), gap(e.w, 15));
    }

    // The text, read left to right with the right answers in its gaps, is the five solved sentences; every
    // piece stands at its place and every answer fits its gap.
    void rowsReadAsTheSolvedSentences()
    {
        Exercise2 e;
        e.start();
        e.answerRight(0, 15);
        QList<QWidget*> elements{e.text2()};
        QList<QWidget*> gaps;
        for (int n = 0; n < 20; ++n) {
            auto* label = child<QLabel>(e.w, QStringLiteral("Label1(%1)").arg(n));
            QVERIFY2(atItsPlace(label), qPrintable(label->text()));
            elements.append(label);
        }
        for (int i = 0; i < 16; ++i) {
            QVERIFY(fitsInBox(gap(e.w, i), gap(e.w, i)->text(), 13.5));
            gaps.append(gap(e.w, i));
        }
        QVERIFY(fitsInBox(e.text2(), e.text2()->text(), 13.5));
        QVERIFY(fitsInBox(e.text2(), QStringLiteral(u"nem drága"), 13.5));
        QCOMPARE(overlaps(elements + gaps), QStringList());
        QCOMPARE(readText(elements + gaps, gaps),
                 QStringLiteral(u"Ezek a diákok kedvesek. A kék autók újak. A régi épületek nem magasak. "
                                u"Azok a kis házak szépek. A friss gyümölcsök nem drágák."));
        // Label1 is numbered in reading order.
        QList<QWidget*> labels = elements.mid(1);
        std::sort(labels.begin(), labels.end(),
                  [](QWidget* a, QWidget* b) { return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x()); });
        for (int n = 0; n < 20; ++n)
            QCOMPARE(labels[n]->objectName(), QStringLiteral("Label1(%1)").arg(n));
    }
};

QTEST_MAIN(TestEx06d2)
#include "tst_ex06d2.moc"
