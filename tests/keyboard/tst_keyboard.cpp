// The program with the keyboard alone: access keys, Tab, typing and Enter take a learner from the main menu
// through one exercise of each kind and the About window, and every stop of Tab has an accessible name.
#include "lesson06/ex06d1.h"
#include "lesson06/ex06d4.h"
#include "lesson06/lesson06.h"
#include "lesson06logic/sentencebank.h"
#include "shell/navigation.h"
#include "support/learnerinput.h"
#include "support/testlesson.h"
#include "support/testmodule.h"
#include "ui/entrybox.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTest>

namespace {

// Where a key goes: an open menu or drop-down list first, else the widget with the focus.
QWidget* keyTarget()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = keyTarget();
    QVERIFY2(target, "no widget to send a key to");
    QTest::keyClick(target, k, modifiers);
}

// An access key: Alt with a letter or digit. A button pressed by its access key shows itself pressed for
// a moment and clicks when it comes up again; this waits for that.
void alt(char c)
{
    QWidget* target = keyTarget();
    QVERIFY2(target, "no widget to send a key to");
    QTest::keyClick(target, c, Qt::AltModifier);
    const bool released = QTest::qWaitFor([] {
        for (QWidget* window : QApplication::topLevelWidgets())
            for (auto* button : window->findChildren<QAbstractButton*>())
                if (button->isDown())
                    return false;
        return true;
    });
    QVERIFY2(released, "a button stayed down");
}

// The keys an English keyboard types for a Hungarian text: the accented letters come from the accent keys.
QString englishKeys(const QString& text)
{
    static const QString letters = QStringLiteral(u"áéíóöőúüűÁÉÍÓÖŐÚÜŰ");
    static const QString keys = QStringLiteral("';`=0[]-\\\":~+){}_|");
    QString out;
    for (QChar c : text) {
        const qsizetype at = letters.indexOf(c);
        out += at >= 0 ? keys.at(at) : c;
    }
    return out;
}

// Types text key by key into whatever has the focus.
void type(const QString& text)
{
    for (QChar c : englishKeys(text)) {
        QWidget* target = keyTarget();
        QVERIFY2(target, "no widget to type into");
        QTest::keyClick(target, static_cast<char>(c.unicode()));
    }
}

QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

QString accessible(QWidget* widget, QAccessible::Text kind)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QString();
}

// The window that an access key opened, once it is active.
template<class W = QWidget>
W* arrived(const QString& name)
{
    QWidget* window = nullptr;
    (void)QTest::qWaitFor([&] { return (window = openWindow(name)) != nullptr; }, 2000);
    if (!window || !activate(window))
        return nullptr;
    return qobject_cast<W*>(window);
}

// The main menu, as the splash leaves it.
QWidget* mainMenu(TestModule& t)
{
    t.m.seen = 1;
    QWidget* menu = t.m.navigation().open(QStringLiteral("alap"));
    if (!menu || !activate(menu))
        return nullptr;
    return menu;
}

// The exercise window called name, opened from the main menu as the learner opens it ("ex06d1" in the
// variant that drill holds: 1/a in a fresh module) and active; nullptr when it does not come up.
QWidget* exerciseFromMenu(TestModule& t, const QString& name)
{
    QWidget* menu = mainMenu(t);
    if (!menu)
        return nullptr;
    QWidget* window = t.m.navigation().open(name, menu);
    return window && activate(window) ? window : nullptr;
}

// Presses Tab until the focus is on name; returns how many presses it took, or -1.
int tabTo(const QString& name, Qt::Key k = Qt::Key_Tab)
{
    for (int presses = 1; presses <= 60; ++presses) {
        QTest::keyClick(keyTarget(), k);
        if (focusName() == name)
            return presses;
    }
    return -1;
}

const QString solutionPrefix = QStringLiteral("The correct solution is: ");

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Exercise 1/a: Alt+1, Enter on Start, the word changed in the word box (Shift+Tab there), Tab to the
    // suffix box, Enter; Solution with Alt+U; Close with Alt+E.
    void wordDrill()
    {
        TestModule t;
        QVERIFY(mainMenu(t));
        t.random.scriptIndices({30}, 0, 32); // szoba: szobá + k
        LUMBO_CHECKED(alt('1'));
        auto* w = arrived<ex06d1>(QStringLiteral("ex06d1"));
        QVERIFY(w);
        QCOMPARE(focusName(), QStringLiteral("Command1"));
        LUMBO_CHECKED(key(Qt::Key_Return));
        QCOMPARE(focusName(), QStringLiteral("Text2"));
        QCOMPARE(w->Text1->text(), QStringLiteral("szoba"));

        LUMBO_CHECKED(key(Qt::Key_Backtab));
        QCOMPARE(focusName(), QStringLiteral("Text1"));
        LUMBO_CHECKED(key(Qt::Key_Backspace));
        LUMBO_CHECKED(type(QStringLiteral(u"á")));
        LUMBO_CHECKED(key(Qt::Key_Tab));
        QCOMPARE(focusName(), QStringLiteral("Text2"));
        LUMBO_CHECKED(type(QStringLiteral("k")));
        LUMBO_CHECKED(key(Qt::Key_Return));
        QCOMPARE(w->Text3->text(), QStringLiteral(u"szobák; "));
        QCOMPARE(t.messages.events(), QStringList());
        QCOMPARE(focusName(), QStringLiteral("Text2"));

        LUMBO_CHECKED(alt('u'));
        QCOMPARE(t.messages.texts(), QStringList{solutionPrefix + w->run().solution});

        QPointer<ex06d1> gone = w;
        LUMBO_CHECKED(alt('e'));
        QWidget* menu = arrived(QStringLiteral("alap"));
        QVERIFY(menu);
        QTRY_VERIFY(gone.isNull());
        QCOMPARE(focusName(), QStringLiteral("Command1")); // End
    }

    // Exercise 4: Alt+4, Enter on Start, the plural typed on an English keyboard, Enter; Tab from the box
    // reaches the log; Solution with Alt+U; Close with Alt+E.
    void sentenceDrill()
    {
        TestModule t;
        QVERIFY(mainMenu(t));
        t.random.scriptIndices({3}, 0, 6);
        LUMBO_CHECKED(alt('4'));
        auto* w = arrived<ex06d4>(QStringLiteral("ex06d4"));
        QVERIFY(w);
        QCOMPARE(focusName(), QStringLiteral("Command1"));
        LUMBO_CHECKED(key(Qt::Key_Return));
        QCOMPARE(focusName(), QStringLiteral("Text2"));

        const QString plural = pluralSentences()[3];
        LUMBO_CHECKED(type(plural));
        LUMBO_CHECKED(key(Qt::Key_Return));
        QCOMPARE(t.messages.events(), QStringList());
        QCOMPARE(w->Text3->text(), plural + QStringLiteral("\n"));

        LUMBO_CHECKED(key(Qt::Key_Tab));
        QCOMPARE(focusName(), QStringLiteral("Text3"));
        LUMBO_CHECKED(key(Qt::Key_Backtab));
        QCOMPARE(focusName(), QStringLiteral("Text2"));
        LUMBO_CHECKED(alt('u'));
        QCOMPARE(t.messages.texts().size(), 1);
        QVERIFY(t.messages.texts().constFirst().startsWith(QStringLiteral("The correct solution is:")));
        QCOMPARE(focusName(), QStringLiteral("Text2"));

        LUMBO_CHECKED(alt('e'));
        QVERIFY(arrived(QStringLiteral("alap")));
    }

    // Exercise 2: Alt+2, Alt+S, a gap answered with Enter moves on to the next gap, Tab and Shift+Tab go
    // between gaps by their numbers, Solution with Alt+U; Close with Alt+E.
    void gapFill()
    {
        TestModule t;
        QVERIFY(mainMenu(t));
        LUMBO_CHECKED(alt('2'));
        QWidget* w = arrived(QStringLiteral("ex06d2"));
        QVERIFY(w);
        LUMBO_CHECKED(alt('s'));
        QCOMPARE(focusName(), QStringLiteral("Text1(0)"));
        LUMBO_CHECKED(type(QStringLiteral("ek")));
        LUMBO_CHECKED(key(Qt::Key_Return));
        QCOMPARE(focusName(), QStringLiteral("Text1(1)"));
        LUMBO_CHECKED(type(QStringLiteral("ok")));
        LUMBO_CHECKED(key(Qt::Key_Return));
        QCOMPARE(focusName(), QStringLiteral("Text1(2)"));
        QCOMPARE(t.messages.events(), QStringList());

        LUMBO_CHECKED(key(Qt::Key_Tab));
        QCOMPARE(focusName(), QStringLiteral("Text1(3)"));
        LUMBO_CHECKED(key(Qt::Key_Backtab));
        QCOMPARE(focusName(), QStringLiteral("Text1(2)"));
        LUMBO_CHECKED(alt('u'));
        QCOMPARE(t.messages.texts(), QStringList{QStringLiteral("The correct suffix is: ek")});

        // A wrong answer keeps the focus in its gap.
        LUMBO_CHECKED(type(QStringLiteral("ak")));
        LUMBO_CHECKED(key(Qt::Key_Return));
        QCOMPARE(focusName(), QStringLiteral("Text1(2)"));
        QCOMPARE(t.messages.beeps(), 1);

        LUMBO_CHECKED(alt('e'));
        QVERIFY(arrived(QStringLiteral("alap")));
    }

    // The test lesson by the keyboard alone: the access keys of its own captions open its rows from the
    // menu and from a window's navigation bar; Start, typing and Enter run its gap text and its word drill.
    void testLesson()
    {
        TestModule t(::testLesson());
        QVERIFY(mainMenu(t));
        LUMBO_CHECKED(alt('3'));
        QWidget* gaps = arrived(QStringLiteral("proba3"));
        QVERIFY(gaps);
        LUMBO_CHECKED(alt('s'));
        QCOMPARE(focusName(), QStringLiteral("Text1(0)"));
        LUMBO_CHECKED(type(QStringLiteral("ok")));
        LUMBO_CHECKED(key(Qt::Key_Return));
        QCOMPARE(focusName(), QStringLiteral("Text1(1)"));
        QCOMPARE(t.messages.events(), QStringList());

        QPointer<QWidget> gone = gaps;
        LUMBO_CHECKED(alt('1'));
        QWidget* words = arrived(QStringLiteral("proba1"));
        QVERIFY(words);
        QTRY_VERIFY(gone.isNull());
        QCOMPARE(focusName(), QStringLiteral("Command1"));
        LUMBO_CHECKED(key(Qt::Key_Return)); // Start
        QCOMPARE(focusName(), QStringLiteral("Text2"));
        const QString word = child<QLabel>(words, QStringLiteral("Label3"))->text();
        QString suffix;
        for (const testlesson::Item& noun : testlesson::nouns)
            if (QString::fromUtf16(noun.shown) == word)
                suffix = QString::fromUtf16(noun.answer);
        QVERIFY2(!suffix.isEmpty(), qPrintable(word));
        LUMBO_CHECKED(type(suffix));
        LUMBO_CHECKED(key(Qt::Key_Return));
        QCOMPARE(t.messages.events(), QStringList());
        QCOMPARE(child<EntryBox>(words, QStringLiteral("Text3"))->text(), word + suffix + QStringLiteral("; "));

        LUMBO_CHECKED(alt('e'));
        QVERIFY(arrived(QStringLiteral("alap")));
        QCOMPARE(focusName(), QStringLiteral("Command1")); // End
    }

    // Exercise 6: the person chosen with the arrow keys and through the opened list, then a gap answered
    // for that person.
    void personSelector()
    {
        TestModule t;
        QVERIFY(mainMenu(t));
        LUMBO_CHECKED(alt('6'));
        QWidget* w = arrived(QStringLiteral("ex06d6"));
        QVERIFY(w);
        auto* pronoun = child<EntryBox>(w, QStringLiteral("Text2(0)"));
        QVERIFY(tabTo(QStringLiteral("Karin")) > 0);
        LUMBO_CHECKED(key(Qt::Key_Down));
        QCOMPARE(child<QComboBox>(w, QStringLiteral("Karin"))->currentText(), QStringLiteral(u"én"));
        QCOMPARE(pronoun->text(), QStringLiteral(u"(Én)"));

        key(Qt::Key_Down, Qt::AltModifier); // opens the list
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        LUMBO_CHECKED(key(Qt::Key_Down));
        LUMBO_CHECKED(key(Qt::Key_Return));
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QCOMPARE(pronoun->text(), QStringLiteral("(Te)"));
        // The offscreen platform hands the activation back to the window late; a desktop does it at once.
        QVERIFY(activate(w));
        QTRY_COMPARE(focusName(), QStringLiteral("Karin"));

        LUMBO_CHECKED(alt('s'));
        QCOMPARE(focusName(), QStringLiteral("Text1(0)"));
        LUMBO_CHECKED(type(QStringLiteral("vagy")));
        LUMBO_CHECKED(key(Qt::Key_Return));
        QCOMPARE(t.messages.events(), QStringList());
        QVERIFY(child<EntryBox>(w, QStringLiteral("Text1(0)"))->isLocked());
        QCOMPARE(focusName(), QStringLiteral("Text1(1)"));

        LUMBO_CHECKED(alt('e'));
        QVERIFY(arrived(QStringLiteral("alap")));
    }

    // Enter presses Next, the default button, wherever the focus is in an exercise window, while Next is
    // enabled; on another button Enter presses that button. Nothing is typed.
    void enterPressesTheDefaultButton_data()
    {
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("pressed");
        const QStringList next{QStringLiteral("Command2")};
        auto row = [](const char* tag, const char* window, bool started, const char* control,
                      const QStringList& pressed) {
            const QString name = QString::fromLatin1(window);
            const QString lesson = lessonNames()[name.startsWith(QLatin1String("proba")) ? 1 : 0];
            QTest::newRow(tag) << lesson << name << started << QString::fromLatin1(control) << pressed;
        };
        row("word box", "ex06d1", true, "Text1", next);
        row("suffix box", "ex06d1", true, "Text2", next);
        row("word drill log", "ex06d1", true, "Text3", next);
        row("Next itself", "ex06d1", true, "Command2", next);
        row("Char button", "ex06d1", true, "Command11", {QStringLiteral("Command11")});
        row("sentence box", "ex06d4", true, "Text2", next);
        row("sentence log", "ex06d4", true, "Text3", next);
        row("gap", "ex06d2", true, "Text1(5)", next);
        row("last gap's word", "ex06d2", true, "Text2", next);
        row("person selector", "ex06d6", true, "Karin", next);
        row("fixed text", "ex06d6", true, "Text2(7)", next);
        row("verb gap", "ex06d5", true, "Text1(4)", next);
        row("Solution", "ex06d6", true, "Command4", {QStringLiteral("Command4")});
        row("before Start: suffix box", "ex06d1", false, "Text2", {});
        row("before Start: word drill log", "ex06d1", false, "Text3", {});
        row("before Start: person selector", "ex06d6", false, "Karin", {});
        row("before Start: gap", "ex06d2", false, "Text1(0)", {});
        // The test lesson's windows, on the same engines.
        row("test lesson: suffix box", "proba1", true, "Text2", next);
        row("test lesson: log", "proba1", true, "Text3", next);
        row("test lesson: Char button", "proba2", true, "Command11", {QStringLiteral("Command11")});
        row("test lesson: sentence box", "proba2", true, "Text2", next);
        row("test lesson: gap", "proba3", true, "Text1(2)", next);
        row("test lesson: Solution", "proba3", true, "Command4", {QStringLiteral("Command4")});
        row("test lesson, before Start: suffix box", "proba1", false, "Text2", {});
        row("test lesson, before Start: gap", "proba3", false, "Text1(0)", {});
    }
    void enterPressesTheDefaultButton()
    {
        QFETCH(QString, lesson);
        QFETCH(QString, window);
        QFETCH(bool, started);
        QFETCH(QString, control);
        QFETCH(QStringList, pressed);
        TestModule t(lessonNamed(lesson));
        QWidget* w = exerciseFromMenu(t, window);
        QVERIFY(w);
        if (started) {
            QCOMPARE(focusName(), QStringLiteral("Command1"));
            key(Qt::Key_Return); // Enter on the focused Start presses Start
            QVERIFY(!child<QPushButton>(w, QStringLiteral("Command4"))->isHidden());
            QVERIFY(child<QPushButton>(w, QStringLiteral("Command2"))->isEnabled());
        }
        QWidget* c = child<QWidget>(w, control);
        c->setFocus(Qt::TabFocusReason);
        QCOMPARE(focusName(), control);
        auto* box = qobject_cast<EntryBox*>(c);

        QStringList clicked;
        for (auto* button : w->findChildren<QPushButton*>())
            connect(button, &QPushButton::clicked, c, [&clicked, button] { clicked.append(button->objectName()); });
        key(Qt::Key_Return);
        QCOMPARE(clicked, pressed);
        if (box)
            QVERIFY(!box->text().contains(u'\n'));
    }

    // A paste with Ctrl+V that would take a box past its capacity, in every kind of box: nothing goes in, one
    // warning with the window's caption says so, and the window goes on. What fits goes in as it is; in
    // exercise 4 Next tidies it and writes it back whole.
    void pasteBeyondTheCapacity_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<bool>("lines"); // a line feed after every 78 characters
        auto row = [](const char* tag, const char* window, const char* box, qsizetype size, bool lines) {
            QTest::newRow(tag) << QString::fromLatin1(window) << QString::fromLatin1(box) << size << lines;
        };
        row("suffix box, one past", "ex06d1", "Text2", EntryBox::capacity + 1, false);
        row("suffix box, a megabyte", "ex06d1", "Text2", 1'000'000, false);
        row("suffix box, 10 MB of lines", "ex06d1", "Text2", 10'000'000, true);
        row("word box, one past", "ex06d1", "Text1", EntryBox::capacity + 1, false);
        row("sentence box, one past", "ex06d4", "Text2", EntryBox::capacity + 1, false);
        row("sentence box, 10 MB of lines", "ex06d4", "Text2", 10'000'000, true);
        row("narrowest gap, one past", "ex06d2", "Text1(2)", EntryBox::capacity + 1, false);
        row("fixed text, one past", "ex06d6", "Text2(3)", EntryBox::capacity + 1, true);
    }
    void pasteBeyondTheCapacity()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(qsizetype, size);
        QFETCH(bool, lines);
        TestModule t;
        QWidget* w = exerciseFromMenu(t, window);
        QVERIFY(w);
        key(Qt::Key_Return); // Start
        auto* b = child<EntryBox>(w, box);
        b->setFocus(Qt::TabFocusReason);
        QTextCursor end = b->textCursor();
        end.movePosition(QTextCursor::End);
        b->setTextCursor(end);
        const QString held = b->text();

        QString text;
        text.reserve(size);
        while (text.size() < size)
            text += lines && text.size() % 79 == 78 ? u'\n' : QChar(char16_t(u'a' + text.size() % 26));
        QApplication::clipboard()->setText(text);
        t.messages.clear();
        key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(b->text(), held);
        QCOMPARE(t.messages.log.size(), 1);
        QCOMPARE(t.messages.last().beep, false);
        QCOMPARE(t.messages.last().icon, Messages::Icon::Exclamation);
        QCOMPARE(t.messages.last().caption, w->windowTitle());
        QVERIFY2(t.messages.last().text.contains(QStringLiteral("at most %1 characters").arg(EntryBox::capacity)),
                 qPrintable(t.messages.last().text));
        QCOMPARE(focusName(), box);

        // What fits goes in as it is, the box's text before it included.
        const QString fits = text.left(EntryBox::capacity - held.size());
        QApplication::clipboard()->setText(fits);
        t.messages.clear();
        key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(t.messages.log.size(), 0);
        QCOMPARE(b->text(), held + fits);
        if (window == QStringLiteral("ex06d4")) {
            key(Qt::Key_Return); // Next: capital and full-stop warnings, then the verdict
            QCOMPARE(t.messages.texts(), (QStringList{t.m.msgCapital, t.m.msgFullStop, t.m.msgWrong}));
            QString tidied = fits;
            tidied[0] = tidied[0].toUpper();
            QCOMPARE(b->text(), tidied + u'.');
        }
    }

    // Next looks like the default button; while another button has the focus, that one does instead, as in
    // a dialog.
    void nextLooksLikeTheDefaultButton()
    {
        TestModule t;
        QWidget* menu = mainMenu(t);
        QVERIFY(menu);
        QWidget* w = t.m.navigation().open(QStringLiteral("ex06d4"), menu);
        QVERIFY(w && activate(w));
        key(Qt::Key_Return); // Start
        QCOMPARE(focusName(), QStringLiteral("Text2"));
        auto* next = child<QPushButton>(w, QStringLiteral("Command2"));
        auto* charButton = child<QPushButton>(w, QStringLiteral("Command11"));
        QVERIFY(next->isDefault());
        const QImage asDefault = next->grab().toImage();

        QVERIFY(tabTo(QStringLiteral("Command2")) > 0);
        QVERIFY(tabTo(QStringLiteral("Text2")) > 0);
        QVERIFY(next->isDefault()); // having had the focus once does not take the look away
        QCOMPARE(next->grab().toImage(), asDefault);

        QVERIFY(tabTo(QStringLiteral("Command11")) > 0);
        QVERIFY(!next->isDefault());
        QVERIFY(charButton->isDefault());
        QVERIFY(next->grab().toImage() != asDefault);

        QVERIFY(tabTo(QStringLiteral("Text2")) > 0);
        QVERIFY(next->isDefault());
        QVERIFY(!charButton->isDefault());
        QCOMPARE(next->grab().toImage(), asDefault);
    }

    // The About window from the Help menu: the picture reached by Tab, shows a focus frame and is pressed
    // by Space; OK closes with Enter. End with Alt+E ends the program.
    void aboutWindow()
    {
        TestModule t;
        QVERIFY(mainMenu(t));
        LUMBO_CHECKED(alt('h'));
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        LUMBO_CHECKED(key(Qt::Key_A));
        QWidget* about = arrived(QStringLiteral("sobre"));
        QVERIFY(about);
        QCOMPARE(focusName(), QStringLiteral("Command1")); // OK

        auto* picture = child<QLabel>(about, QStringLiteral("Image2"));
        const QImage unfocused = picture->grab().toImage();
        LUMBO_CHECKED(key(Qt::Key_Tab));
        QCOMPARE(focusName(), QStringLiteral("Image2"));
        QVERIFY(picture->grab().toImage() != unfocused); // the focus shows
        LUMBO_CHECKED(key(Qt::Key_Space));
        QCOMPARE(t.messages.log.size(), 1);
        QCOMPARE(t.messages.last().caption, QStringLiteral(u"About Lumbó!"));

        LUMBO_CHECKED(key(Qt::Key_Tab));
        QCOMPARE(focusName(), QStringLiteral("Command1"));
        QPointer<QWidget> gone = about;
        LUMBO_CHECKED(key(Qt::Key_Return));
        QTRY_VERIFY(gone.isNull());

        QWidget* menu = openWindow(QStringLiteral("alap"));
        QVERIFY(menu && activate(menu));
        LUMBO_CHECKED(alt('e'));
        QCOMPARE(t.quits, 1);
    }

    // Tab walks every window in its order, from Start (the first focus) round to Start again, and every
    // stop has an accessible name. Taken while the exercise runs, so that Next and Solution take part.
    void tabOrder_data()
    {
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");

        // Start is disabled while a word or sentence drill runs; the gap-fill windows keep it.
        const QStringList running{QStringLiteral("Command4"), QStringLiteral("Command3")};
        const QStringList top = QStringList{QStringLiteral("Command1")} + running;
        auto names = [](const QString& pattern, int from, int to) {
            QStringList out;
            for (int i = from; i <= to; ++i)
                out.append(pattern.arg(i));
            return out;
        };
        // The navigation bar in the lesson's order, but for the window's own button (in the word drill
        // the running variant's, 1/a), which is disabled.
        auto navigation = [](const Lesson& lesson, const QString& window) {
            QStringList out;
            for (int r = 0; r < lesson.count(); ++r) {
                const LessonRow& row = lesson.rows[r];
                if (row.window != window || row.variant > 0)
                    out.append(lesson.navName(r, window));
            }
            return out;
        };
        // What each window adds after its navigation bar, and whether it is a drill. Every window of a
        // lesson takes part: one without its own order here fails.
        struct Own
        {
            bool drill;
            QStringList order;
        };
        // Plus, after Char, is disabled while a run is on.
        const QStringList testDrill{"Text3", "Text2", "Command2", "Command11"};
        const QMap<QString, Own> own{
            {QStringLiteral("ex06d1"), {true, {"Text3", "Text1", "Text2", "Command2", "Command11"}}},
            {QStringLiteral("ex06d4"), {true, {"Text2", "Text3", "Command11", "Command2"}}},
            {QStringLiteral("ex06d2"),
             {false, names(QStringLiteral("Text1(%1)"), 0, 15) + QStringList{"Text2", "Command2", "Command10"}}},
            {QStringLiteral("ex06d5"),
             {false, names(QStringLiteral("Text1(%1)"), 0, 18) + QStringList{"Command2", "Command10"}}},
            {QStringLiteral("ex06d6"),
             {false, QStringList{"Karin"} + names(QStringLiteral("Text1(%1)"), 0, 9)
                         + names(QStringLiteral("Text2(%1)"), 0, 14) + QStringList{"Command2", "Command10"}}},
            {QStringLiteral("proba1"), {true, testDrill}},
            {QStringLiteral("proba2"), {true, testDrill}},
            {QStringLiteral("proba3"),
             {false, names(QStringLiteral("Text1(%1)"), 0, 2) + QStringList{"Command2", "Command10"}}},
        };
        for (const QString& name : lessonNames()) {
            const Lesson& lesson = lessonNamed(name);
            for (const LessonWindow& window : lesson.windows) {
                const Own o = own.value(window.name);
                QTest::newRow(qPrintable(window.name))
                    << name << window.name << (o.drill ? running : top) + navigation(lesson, window.name) + o.order;
            }
            // The menu: each row's button, and the instruction that opens its exercise; End last.
            QStringList menu;
            for (const LessonRow& row : lesson.rows) {
                menu.append(row.menuButton);
                if (row.labelOpens)
                    menu.append(row.menuLabel);
            }
            QTest::addRow("alap, %s", qPrintable(name))
                << name << QStringLiteral("alap") << menu + QStringList{QStringLiteral("Command1")};
        }
    }
    void tabOrder()
    {
        QFETCH(QString, lesson);
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        TestModule t(lessonNamed(lesson));
        QWidget* menu = mainMenu(t);
        QVERIFY(menu);
        QWidget* w = menu;
        if (window != QStringLiteral("alap")) {
            w = t.m.navigation().open(window, menu);
            QVERIFY(w && activate(w));
            QCOMPARE(focusName(), QStringLiteral("Command1"));
            key(Qt::Key_Return); // Start
        } else {
            QCOMPARE(focusName(), order.constFirst());
        }

        // From wherever Start put the focus, once round.
        QStringList walked;
        QStringList unnamed;
        for (int i = 0; i < order.size(); ++i) {
            LUMBO_CHECKED(key(Qt::Key_Tab));
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus && focus->window() == w);
            walked.append(focus->objectName());
            if (accessible(focus, QAccessible::Name).trimmed().isEmpty())
                unnamed.append(focus->objectName());
        }
        const qsizetype start = walked.indexOf(order.constFirst());
        QVERIFY(start >= 0);
        QCOMPARE(walked.mid(start) + walked.mid(0, start), order);
        QCOMPARE(unnamed, QStringList());
    }

    // The names and descriptions that tell what a control is for where its caption does not.
    void namesAndDescriptions_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        auto row = [](const char* tag, const char* window, const char* control, const char16_t* name,
                      const char* description) {
            QTest::newRow(tag) << QString::fromLatin1(window) << QString::fromLatin1(control)
                               << QString::fromUtf16(name) << QString::fromLatin1(description);
        };
        row("word box", "ex06d1", "Text1", u"Word", "Change its end where the stem changes");
        row("suffix box", "ex06d1", "Text2", u"Suffix", "Type the suffix of the word, then press Enter");
        row("word drill log", "ex06d1", "Text3", u"Log of right answers", "");
        row("navigation", "ex06d1", "Command6", u"3a", "Go to exercise 3/a");
        row("Plus", "ex06d1", "Command9", u"Plus", "Switches to the extended variant of this exercise");
        row("sentence", "ex06d4", "Label3", u"", "Sentence to put into the plural");
        row("sentence log", "ex06d4", "Text3", u"Log of right answers", "");
        row("gap", "ex06d2", "Text1(3)", u"Gap 4 of 16", "");
        row("last gap's word", "ex06d2", "Text2", u"Word before gap 16", "Its ending may have to change too");
        row("verb gap", "ex06d5", "Text1(18)", u"Gap 19 of 19", "");
        row("person", "ex06d6", "Karin", u"Person", "The person the text is told in");
        row("fixed text", "ex06d6", "Text2(14)", u"Text 15 of 15", "");
        row("menu button", "alap", "AniPushButton5", u"4",
            "Opens exercise 4: Put the sentences into the plural. (The plural in sentences.)");
        row("About picture", "sobre", "Image2", u"About Lumbó!", "Shows the About message");
    }
    void namesAndDescriptions()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        TestModule t;
        QWidget* menu = mainMenu(t);
        QVERIFY(menu);
        QWidget* w = menu;
        if (window == QStringLiteral("sobre")) {
            t.m.navigation().about();
            w = t.m.navigation().aboutWindow();
        } else if (window == QStringLiteral("ex06d1")) {
            w = t.m.navigation().openWordDrill(0, menu);
        } else if (window != QStringLiteral("alap")) {
            w = t.m.navigation().open(window, menu);
        }
        QVERIFY(w);
        QWidget* c = child<QWidget>(w, control);
        // A drop-down list's name is its value on Linux, where a label relation names it; its
        // accessibleName is what names it elsewhere.
        if (!name.isEmpty())
            QCOMPARE(c->accessibleName().isEmpty() ? accessible(c, QAccessible::Name) : c->accessibleName(), name);
        QCOMPARE(accessible(c, QAccessible::Description), description);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
