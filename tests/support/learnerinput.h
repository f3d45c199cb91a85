#pragma once

// Driving windows as a learner does: opening one through the navigation, clicking into a box, typing,
// retyping and Enter. What every window test needs; a test's own helpers build on these.

#include <QString>
#include <QTest>

class EntryBox;
class QWidget;
struct TestModule;

// Opens a window by name through the navigation (which runs its load), shows and activates it. Returns
// nullptr when it did not open or did not become active, so that the test can QVERIFY it.
QWidget* openActive(TestModule& t, const QString& name, QWidget* asker = nullptr);
template<class W>
W* openActive(TestModule& t, const QString& name, QWidget* asker = nullptr)
{
    return qobject_cast<W*>(openActive(t, name, asker));
}

// A click into the box's inside, near its top-left corner, as a learner puts the caret there.
void clickInto(EntryBox* box);

// Types keys into a box, with Ctrl+Enter (a line feed) for every "\n".
void typeWithBreaks(EntryBox* box, const QString& keys);

// Replaces the box's text by what the keys type, as a learner erasing it first (Ctrl+A, Delete).
void retype(EntryBox* box, const QString& keys);

// Enter on a widget: in a box it presses the window's Next button.
void enter(QWidget* widget);

// Runs a helper that checks with QVERIFY or QCOMPARE, and leaves the test at once when one of those
// checks failed: a failed check returns from the helper only, and the test would go on without it.
#define LUMBO_CHECKED(call)                                                                                            \
    do {                                                                                                               \
        call;                                                                                                          \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)
