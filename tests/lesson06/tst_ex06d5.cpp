// Exercise 5 as a learner works through it: whole forms over the base forms, endings, the caret, the
// looks, completion and Restart, and the text as it reads.
#include "gapfilltest.h"
#include "lesson06/ex06d5.h"
#include "lesson06logic/gaprules.h"

namespace {

// The right answers as typed ("0" is the accent key for ö, "'" for á, ";" for é).
const QStringList rightKeys{
    QStringLiteral("vagyok"), QStringLiteral("lakom"),      QStringLiteral("ek"),       QStringLiteral("dolgozom"),
    QStringLiteral("ok"),     QStringLiteral("reggelizem"), QStringLiteral("ek"),       QStringLiteral("vacsor'zom"),
    QStringLiteral("0k"),     QStringLiteral("laksz"),      QStringLiteral("dolgozol"), QStringLiteral("ol"),
    QStringLiteral("0l"),     QStringLiteral("reggelizel"), QStringLiteral("sz"),       QStringLiteral("el"),
    QStringLiteral("el"),     QStringLiteral("j0ssz"),      QStringLiteral("m;sz")};
const QMap<int, QString> baseForms{
    {1, QStringLiteral("lakik")},       {3, QStringLiteral("dolgozik")}, {5, QStringLiteral("reggelizik")},
    {7, QStringLiteral(u"vacsorázik")}, {9, QStringLiteral("lakik")},    {10, QStringLiteral("dolgozik")},
    {13, QStringLiteral("reggelizik")}, {17, QStringLiteral(u"jön")},    {18, QStringLiteral("megy")}};

const QColor black(0x00, 0x00, 0x00);
const QColor white(0xFF, 0xFF, 0xFF);
const QColor red(0xFF, 0x00, 0x00);
const QColor paleRed(0xFF, 0xC0, 0xC0);

struct Exercise5
{
    TestModule t;
    ex06d5* w = openExercise<ex06d5>(t, QStringLiteral("ex06d5"));

    void start() const { QTest::mouseClick(button(w, "Command1"), Qt::LeftButton); }

    // Clicks into gap i, replaces what it holds by keys and presses Enter.
    void answer(int i, const QString& keys) const
    {
        clickInto(gap(w, i));
        retype(gap(w, i), keys);
        enter(gap(w, i));
    }
};

} // namespace

class TestEx06d5 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void judging_data()
    {
        QTest::addColumn<int>("gapNumber");
        QTest::addColumn<QString>("keys"); // null: Enter on what the gap holds after Start
        QTest::addColumn<bool>("accepted");
        QTest::newRow("gap 1 left as lakik") << 1 << QString() << false;
        QTest::newRow("gap 1 lakom") << 1 << QStringLiteral("lakom") << true;
        QTest::newRow("gap 0 left empty") << 0 << QString() << false;
        QTest::newRow("gap 0 vagyok") << 0 << QStringLiteral("vagyok") << true;
        QTest::newRow("gap 2 ek") << 2 << QStringLiteral("ek") << true;
        QTest::newRow("gap 2 the whole form") << 2 << QStringLiteral("b;relek") << false;
        QTest::newRow("gap 18 m\u00e9sz") << 18 << QStringLiteral("m;sz") << true;
        QTest::newRow("gap 18 left as megy") << 18 << QString() << false;
    }
    void judging()
    {
        QFETCH(int, gapNumber);
        QFETCH(QString, keys);
        QFETCH(bool, accepted);
        Exercise5 e;
        e.start();
        EntryBox* box = gap(e.w, gapNumber);
        clickInto(box);
        if (!keys.isNull())
            retype(box, keys);
        enter(box);
        QCOMPARE(box->isLocked(), accepted);
        QCOMPARE(e.w->solved, accepted ? 1 : 0);
        QCOMPARE(e.t.messages.events(),
                 accepted ? QStringList() : QStringList({QStringLiteral("beep"), e.t.m.msgWrong}));
        QCOMPARE(focusedBox(), accepted ? gap(e.w, (gapNumber + 1) % 19) : box);
    }

    void caretStandsAfterTheBaseForm()
    {
        Exercise5 e;
        e.start();
        // A click at the very start of the text, Tab, and the search after an accept all leave it at the end.
        clickInto(gap(e.w, 1));
        QCOMPARE(gap(e.w, 1)->textCursor().position(), 5);
        QTest::keyClick(gap(e.w, 1), Qt::Key_Tab);
        QCOMPARE(focusedBox(), gap(e.w, 2));
        QTest::keyClick(gap(e.w, 2), Qt::Key_Tab);
        QCOMPARE(focusedBox(), gap(e.w, 3));
        QCOMPARE(gap(e.w, 3)->textCursor().position(), 8);
        e.answer(8, QStringLiteral("0k"));
        QCOMPARE(focusedBox(), gap(e.w, 9));
        QCOMPARE(gap(e.w, 9)->textCursor().position(), 5);
        // So the learner erases the base form from its end.
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(gap(e.w, 9), Qt::Key_Backspace);
        typeKeys(gap(e.w, 9), QStringLiteral("sz"));
        QCOMPARE(gap(e.w, 9)->text(), QStringLiteral("laksz"));
    }

    void solutionShowsTheAnswer_data()
    {
        QTest::addColumn<int>("gapNumber");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a whole form") << 18 << QStringLiteral(u"The correct solution is: mész");
        QTest::newRow("an ending") << 8 << QStringLiteral(u"The correct solution is: ök");
        QTest::newRow("to be") << 0 << QStringLiteral("The correct solution is: vagyok");
    }
    void solutionShowsTheAnswer()
    {
        QFETCH(int, gapNumber);
        QFETCH(QString, shown);
        Exercise5 e;
        e.start();
        clickInto(gap(e.w, gapNumber));
        QTest::mouseClick(button(e.w, "Command4"), Qt::LeftButton);
        QCOMPARE(e.t.messages.events(), QStringList{shown});
        QCOMPARE(focusedBox(), gap(e.w, gapNumber));
        QCOMPARE(gap(e.w, gapNumber)->text(), baseForms.value(gapNumber));
        QVERIFY(!gap(e.w, gapNumber)->isLocked());
    }

    void wholeExerciseAndRestart()
    {
        Exercise5 e;
        for (int i = 0; i < 19; ++i)
            QCOMPARE(gap(e.w, i)->text(), QString());
        e.start();
        for (int i = 0; i < 19; ++i) {
            QCOMPARE(gap(e.w, i)->text(), baseForms.value(i));
            QCOMPARE(paintedBackground(gap(e.w, i)), paleRed);
        }
        QVERIFY(paintsColour(gap(e.w, 1), black));
        // Typed into whichever gap the focus went to, one after the other.
        for (int i = 0; i < 19; ++i) {
            EntryBox* box = focusedBox();
            QCOMPARE(box, gap(e.w, i));
            QCOMPARE(e.t.messages.events(), QStringList());
            retype(box, rightKeys[i]);
            enter(box);
        }
        QCOMPARE(e.t.messages.events(), QStringList{e.t.m.msgDone});
        QCOMPARE(button(e.w, "Command1")->text(), QStringLiteral("&Restart"));
        QVERIFY(!button(e.w, "Command2")->isEnabled() && !button(e.w, "Command4")->isEnabled());
        for (int i = 0; i < 19; ++i) {
            EntryBox* box = gap(e.w, i);
            QVERIFY(box->isLocked());
            QCOMPARE(box->font().pointSizeF(), 14.0);
            QCOMPARE(paintedBackground(box), red);
            QVERIFY(paintsColour(box, white));
        }

        // Restart empties every gap, then writes the base forms again.
        e.start();
        QCOMPARE(e.w->solved, 0);
        for (int i = 0; i < 19; ++i) {
            EntryBox* box = gap(e.w, i);
            QVERIFY(!box->isLocked());
            QCOMPARE(box->text(), baseForms.value(i));
            QCOMPARE(box->font().pointSizeF(), 12.0);
            QCOMPARE(paintedBackground(box), paleRed);
        }
        QVERIFY(paintsColour(gap(e.w, 1), black));
        QVERIFY(!paintsColour(gap(e.w, 1), white));
    }

    void secondStartWritesTheBaseFormsAgain()
    {
        Exercise5 e;
        typeKeys(gap(e.w, 1), QStringLiteral("x"));
        typeKeys(gap(e.w, 2), QStringLiteral("x"));
        e.start();
        // The first Start writes over what the pre-filled gaps held, and only there.
        QCOMPARE(gap(e.w, 1)->text(), QStringLiteral("lakik"));
        QCOMPARE(gap(e.w, 2)->text(), QStringLiteral("x"));
        e.answer(1, QStringLiteral("lakom"));
        e.answer(3, QStringLiteral("dolgozom"));
        e.start();
        QCOMPARE(button(e.w, "Command1")->text(), QStringLiteral("&Start"));
        QCOMPARE(gap(e.w, 1)->text(), QStringLiteral("lakik"));
        QCOMPARE(gap(e.w, 3)->text(), QStringLiteral("dolgozik"));
        QVERIFY(gap(e.w, 1)->isLocked() && gap(e.w, 3)->isLocked());
        QCOMPARE(paintedBackground(gap(e.w, 1)), red);
        QCOMPARE(e.w->solved, 2);
        QCOMPARE(focusedBox(), gap(e.w, 0));
    }

    void textReadsAsSolved()
    {
        Exercise5 e;
        e.start();
        for (int i = 0; i < 19; ++i)
            e.answer(i, rightKeys[i]);
        QList<QWidget*> elements;
        QList<QWidget*> endings;
        for (int n = 0; n < 26; ++n) {
            auto* label = child<QLabel>(e.w, QStringLiteral("Label1(%1)").arg(n));
            QVERIFY2(atItsPlace(label), qPrintable(label->text()));
            elements.append(label);
        }
        for (int i = 0; i < 19; ++i) {
            EntryBox* box = gap(e.w, i);
            elements.append(box);
            if (isEndingGap(i))
                endings.append(box);
            // Left-aligned endings, centred whole forms.
            QCOMPARE(box->document()->defaultTextOption().alignment(),
                     isEndingGap(i) ? Qt::AlignLeft : Qt::AlignHCenter);
            for (double points : {12.0, 14.0}) {
                QVERIFY2(fitsInBox(box, box->text(), points), qPrintable(box->text()));
                QVERIFY2(fitsInBox(box, baseForms.value(i), points), qPrintable(baseForms.value(i)));
            }
        }
        QCOMPARE(overlaps(elements), QStringList());
        QCOMPARE(readText(elements, endings),
                 QStringLiteral(u"Tanár vagyok. Budapesten lakom a Váci utcában. Egy kis lakást bérelek. Egy "
                                u"iskolában dolgozom, ott angolt tanítok. Otthon reggelizem, délben ebédelek, este a "
                                u"menzán vacsorázom. Én nem főzök. Hol laksz? Hol dolgozol? Mit olvasol? Főzöl "
                                u"otthon? Mit reggelizel? Tanulsz sokat? Mit nézel? Mit veszel? Honnan jössz? Hová "
                                u"mész?"));
        for (QLabel* person : {e.w->Label5, e.w->Label6}) {
            QVERIFY(atItsPlace(person));
            QCOMPARE(person->palette().color(QPalette::Window), QColor(0x80, 0xFF, 0x80));
        }
        QCOMPARE(e.w->Label5->text(), QStringLiteral(u"Én"));
        QCOMPARE(e.w->Label6->text(), QStringLiteral("Te"));
    }
};

QTEST_MAIN(TestEx06d5)
#include "tst_ex06d5.moc"
