// The shared texts, window placement, the accent keys and the drawing helpers.
#include "engine/accent.h"
#include "engine/blanks.h"
#include "engine/random.h"
#include "lesson06/lesson06.h"
#include "shell/module1.h"
#include "support/scriptedrandom.h"
#include "support/testmodule.h"

#include <QRegularExpression>
#include <QTest>
#include <QWindow>

namespace {
// Counts the hide events of the widget it watches.
struct HideCounter : QObject
{
    // Read directly by the test, which expects it to be still 0 at the end.
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            ++count;
        // Returning false passes the event on to the widget, so watching it does not change how it
        // behaves.
        return false;
    }
};
// The shared texts as the program's documents write them (copied from there, not from module1.cpp), each
// with the variable that holds it, so that a failure names the text that is wrong.
struct SharedText
{
    // Goes into the row name, so a failing row reads like "msgWrong, after texts()".
    const char* name;
    // A pointer to member, so one table can both overwrite and read the same field on whichever
    // Module1 a test has made.
    QString Module1::*field;
    // UTF-16, read back with QString::fromUtf16(), so that the ó of the title does not depend on
    // the narrow character encoding.
    const char16_t* text;
};
// clang-format off
const SharedText sharedTexts[] = {
    {"msgFullStop", &Module1::msgFullStop, u"Don't forget to use a full stop at the end of the sentence."},
    {"title", &Module1::title, u"  Lumbó!  ---  6. lecke"},
    {"msgWrong", &Module1::msgWrong, u"Sorry, it's wrong. Try again. Pay attention to the spelling too."},
    {"msgCapital", &Module1::msgCapital, u"Attention to capital letters!"},
    {"msgDone", &Module1::msgDone,
     u"This exercise has been accomplished. If you want to restart it, click on the \"Restart\" button."},
    {"msgSolution", &Module1::msgSolution, u"The correct solution is:"},
};
// clang-format on
} // namespace

#include <algorithm>
#include <iterator>

// Checks Module1's texts and window handling, together with the free functions and the random
// source of the engine. A slot with a _data partner runs once for each row; the others run once.
// Tests build their own module or generator, so no state passes from one to the next.
class TestModule1 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each shared text, in a fresh module (before any window has loaded) and after texts() has run again
    // over a title that carried a window's suffix.
    void sharedTextsHold_data()
    {
        // An index into sharedTexts instead of the text itself, so that the test body can reach
        // the field pointer as well as the expected wording.
        QTest::addColumn<int>("text");
        QTest::addColumn<bool>("again");
        for (int i = 0; i < int(std::size(sharedTexts)); ++i) {
            QTest::addRow("%s, from the start", sharedTexts[i].name) << i << false;
            QTest::addRow("%s, after texts()", sharedTexts[i].name) << i << true;
        }
    }
    void sharedTextsHold()
    {
        QFETCH(int, text);
        QFETCH(bool, again);
        const SharedText& expected = sharedTexts[text];
        RecordingMessages messages;
        ScriptedRandom random;
        // Built by hand, with nothing opened on it, so the row without "again" sees the fields
        // just as the constructor left them.
        Module1 m(lesson06(), messages, random, [] {});
        if (again) {
            // All the fields are spoiled, not just the one under test, and the filler ends like a
            // window's suffix. A texts() that appended to the title instead of assigning it would
            // leave "stale: 4." in front.
            for (const SharedText& stale : sharedTexts)
                m.*stale.field = QStringLiteral("stale: 4.");
            m.texts();
        }
        QCOMPARE(m.*expected.field, QString::fromUtf16(expected.text));
    }

    // What texts() leaves alone, and what the captions are made of.
    void textsTouchesNothingElse()
    {
        TestModule t;
        // The values are picked so that a reset would show: 3, 1 and a non-empty string all differ
        // from what a cleared field would hold.
        t.m.drill = 3;
        t.m.seen = 1;
        t.m.answer = QStringLiteral("Az asztalok.");
        t.m.texts();
        QCOMPARE(t.m.drill, 3);
        QCOMPARE(t.m.seen, 1);
        QCOMPARE(t.m.answer, QStringLiteral("Az asztalok."));
        QCOMPARE(t.m.crlf, QStringLiteral("\r\n"));
        // Two blanks, the name and "!", two blanks, three hyphens, two blanks, the lesson's title.
        const QString blanks(2, u' ');
        // Builds the title from its parts and the lesson's own title, while the table above holds
        // it as one literal; the two must agree.
        QCOMPARE(t.m.title,
                 blanks + QStringLiteral(u"Lumbó!") + blanks + QStringLiteral("---") + blanks + lesson06().title);
        QVERIFY(!t.m.msgSolution.endsWith(u' '));
        QCOMPARE(t.m.paragraphs({QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("a\r\n\r\nb"));
    }

    void paragraphsHaveOneEmptyLineBetween()
    {
        TestModule t;
        // Three paragraphs give two separators: one between each pair and none after the last.
        QCOMPARE(t.m.paragraphs({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}),
                 QStringLiteral("a\r\n\r\nb\r\n\r\nc"));
    }

    void centeredPosition_data()
    {
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("expected");
        // Half of what is left over on each axis: (1280 - 400) / 2 = 440 and (1024 - 300) / 2 =
        // 362.
        QTest::newRow("even") << QSize(400, 300) << QRect(0, 0, 1280, 1024) << QPoint(440, 362);
        // The halves are 439.5 and 361.5; integer division would give 439 and 361.
        QTest::newRow("odd halves round, not truncate")
            << QSize(401, 301) << QRect(0, 0, 1280, 1024) << QPoint(440, 362);
        // The halves are 438.5 and 360.5. Rounding half to even would pass the row above but give
        // 438 and 360 here, so the two rows together demand that these halves go up.
        QTest::newRow("odd halves other side") << QSize(403, 303) << QRect(0, 0, 1280, 1024) << QPoint(439, 361);
        // (1280 - 1500) / 2 = -110 and (1024 - 1200) / 2 = -88: the window stays centred and hangs
        // over on both sides, with no clamping to the screen's corner.
        QTest::newRow("larger than the screen") << QSize(1500, 1200) << QRect(0, 0, 1280, 1024) << QPoint(-110, -88);
        // The screen's own origin is added: 1280 + (1024 - 400) / 2 = 1592, and 0 + (768 - 300) /
        // 2 = 234.
        QTest::newRow("second screen") << QSize(400, 300) << QRect(1280, 0, 1024, 768) << QPoint(1592, 234);
    }
    void centeredPosition()
    {
        QFETCH(QSize, outer);
        QFETCH(QRect, screen);
        QFETCH(QPoint, expected);
        QCOMPARE(Module1::centeredPosition(outer, screen), expected);
    }

    void accentMapsEighteenCharacters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("produced");
        // Typed and produced characters pair up by position: ' gives á, ; gives é, and so on to =
        // for ó. The doubled backslash is one character, the key for ű.
        QTest::newRow("lower") << QStringLiteral("';`\\[-0]=") << QStringLiteral(u"áéíűőüöúó");
        QTest::newRow("upper") << QStringLiteral("\":~|{_)}+") << QStringLiteral(u"ÁÉÍŰŐÜÖÚÓ");
        // The digit 0 is left out on purpose, since it types ö.
        QTest::newRow("digits 1-9 and letters pass")
            << QStringLiteral("123456789 abcXYZ,.?!/") << QStringLiteral("123456789 abcXYZ,.?!/");
        QTest::newRow("Hungarian letters pass") << QStringLiteral(u"áéíóöőúüűÁŐ") << QStringLiteral(u"áéíóöőúüűÁŐ");
        QTest::newRow("control characters pass") << QStringLiteral("\b\r\n\t") << QStringLiteral("\b\r\n\t");
        QTest::newRow("typographic quotes as ' and \"") << QStringLiteral(u"’‘“”") << QStringLiteral(u"ááÁÁ");
        QTest::newRow("other quotes pass") << QStringLiteral(u"‚„«»′″") << QStringLiteral(u"‚„«»′″");
    }
    void accentMapsEighteenCharacters()
    {
        QFETCH(QString, typed);
        QFETCH(QString, produced);
        QCOMPARE(accent(typed), produced);
    }

    void helpLineListsLowerCaseLetters()
    {
        QCOMPARE(accentHelpLine(),
                 QStringLiteral(
                     u"á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )"));
    }

    // The help line read as the learner reads it: each "letter ( key )" must be what that key types, and
    // the nine small accented letters of Hungarian must each be listed once.
    void helpLineAgreesWithTheKeys()
    {
        // One entry is a letter, blanks, then a single key between "( " and " )". Blanks are
        // required inside the brackets, so keys such as ; and [ are captured like any other.
        static const QRegularExpression entry(QStringLiteral(R"((\S) +\( (\S) \))"));
        QString listed;
        for (const QRegularExpressionMatch& match : entry.globalMatch(accentHelpLine())) {
            const QString letter = match.captured(1);
            const QString key = match.captured(2);
            QCOMPARE(accent(key), letter);
            listed += letter;
        }
        // Both sides are sorted so that the order of the help line does not matter; a letter
        // missing or listed twice still makes the strings differ.
        QString sorted = listed;
        std::sort(sorted.begin(), sorted.end());
        QString expected = QStringLiteral(u"áéíóöőúüű");
        std::sort(expected.begin(), expected.end());
        QCOMPARE(sorted, expected);
        QCOMPARE(listed.size(), 9);
    }

    void trimBlanksRemovesSpacesOnly()
    {
        QCOMPARE(trimBlanks(QStringLiteral("  a b  ")), QStringLiteral("a b"));
        // Only the outer blanks go: the tab and the line feed stop the trimming and stay.
        QCOMPARE(trimBlanks(QStringLiteral(" \ta\n ")), QStringLiteral("\ta\n"));
        QCOMPARE(trimBlanks(QStringLiteral("   ")), QString());
    }

    void scaledIndexStaysInRange_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("expected");
        QTest::newRow("zero") << 0.0 << 52 << 61 << 52;
        QTest::newRow("middle") << 0.5 << 0 << 6 << 3;
        // As a float 0.99999999 becomes exactly 1.0, so scaling by the 135 values of 0 to 134
        // would give 135, one past the end. The result must stay at 134.
        QTest::newRow("just below 1 rounds up in single precision") << 0.99999999 << 0 << 134 << 134;
        QTest::newRow("just below 1 with an offset") << 0.99999999 << 52 << 70 << 70;
    }
    void scaledIndexStaysInRange()
    {
        QFETCH(double, r);
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(int, expected);
        QCOMPARE(scaledIndex(r, lower, upper), expected);
    }

    void drawOpenRetriesOverTheWholeRangeWithAReseedEachTime()
    {
        ScriptedRandom random;
        // The 2 comes twice, so an index that was refused may be drawn again: refused ones are not
        // taken out of the range.
        random.scriptIndices({2, 2, 0, 3}, 0, 3);
        const auto open = [](int i) { return i == 3; };
        QCOMPARE(drawOpen(random, 0, 3, open), 3);
        // Four draws (2, 2, 0, 3) and four re-seeds, the first draw included.
        QCOMPARE(random.reseeds, 4);
        // When nothing is open the call must end and return -1, which lies outside the range, and
        // not draw for ever.
        QCOMPARE(drawOpen(random, 0, 3, [](int) { return false; }), -1);
    }

    void mersenneReseedKeepsGivingNewValues()
    {
        MersenneRandom random;
        QSet<double> values;
        for (int i = 0; i < 100; ++i) {
            random.reseed();
            const double r = random.next();
            QVERIFY(r >= 0.0 && r < 1.0);
            values.insert(r);
        }
        // A set drops duplicates, so a size of 100 means that no value came twice.
        QCOMPARE(values.size(), 100);
    }

    // With the clock stopped, only the generator's own state can make one draw differ from the last: a
    // re-seed that restarts the sequence from the clock would give the same value every time.
    void mersenneReseedGoesOnFromTheOldState()
    {
        MersenneRandom random(7, [] { return std::uint64_t{1'000'000}; });
        QSet<double> values;
        for (int i = 0; i < 100; ++i) {
            random.reseed();
            values.insert(random.next());
        }
        QCOMPARE(values.size(), 100);
    }

    void mersenneReseedMixesInTheClock()
    {
        std::uint64_t now = 1'000'000;
        MersenneRandom early(7, [&now] { return now; });
        MersenneRandom late(7, [&now] { return now + 1; });
        // Equal although the clocks differ by one: before the first reseed() a generator depends
        // on its seed alone.
        QCOMPARE(early.next(), late.next());
        early.reseed();
        late.reseed();
        QVERIFY(early.next() != late.next());
    }

    void mersenneWithAKnownSeedAndClockRepeats()
    {
        std::uint64_t now = 5;
        MersenneRandom one(11, [&now] { return now; });
        MersenneRandom two(11, [&now] { return now; });
        for (int i = 0; i < 20; ++i) {
            // Both clocks read this variable by reference, so the two generators see the same time
            // at each re-seed: 8, 11, 14 and on.
            now += 3;
            one.reseed();
            two.reseed();
            QCOMPARE(one.next(), two.next());
        }
    }

    void topMostSetAndCleared()
    {
        TestModule t;
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWindow* native = window.windowHandle();
        // Declared after the window, so it is destroyed first, and Qt then drops it from the
        // window's filters.
        HideCounter hides;
        window.installEventFilter(&hides);
        Module1::setTopMost(&window, true);
        QVERIFY(Module1::isTopMost(&window));
        QVERIFY(window.isVisible());
        // Only the stacking changes: the same native window carries the hint, and it was never hidden.
        QCOMPARE(window.windowHandle(), native);
        QVERIFY(native->flags().testFlag(Qt::WindowStaysOnTopHint));
        Module1::setTopMost(&window, false);
        QVERIFY(!Module1::isTopMost(&window));
        QVERIFY(window.isVisible());
        QCOMPARE(window.windowHandle(), native);
        QVERIFY(!native->flags().testFlag(Qt::WindowStaysOnTopHint));
        // QWidget::setWindowFlags() hides a widget that is showing, so a change made that way
        // would be counted here.
        QCOMPARE(hides.count, 0);
    }

    void topMostBeforeTheFirstShow()
    {
        TestModule t;
        QWidget window;
        // No native window exists yet, so the hint has to be kept on the widget until show()
        // creates one.
        Module1::setTopMost(&window, true);
        QVERIFY(Module1::isTopMost(&window));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    }
};

// Supplies main(). The moc file is included below it because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TestModule1)
#include "tst_module1.moc"
