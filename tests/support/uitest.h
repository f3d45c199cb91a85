#pragma once

// The helpers of the window tests that need only the widget toolkit: the application prepared as main()
// prepares it, the top-level windows, a control by name, typing, activation, and what an entry box shows.

#include <QTest>
#include <QWidget>

#include <type_traits>

// Qt's Fusion style, the compiled-in fonts and their substitutions, as main() sets them; and the offscreen
// platform's warnings about itself silenced (support/quietplatform.h).
void prepareApplication();

// Closes every top-level window and lets the deferred deletes run.
void closeAllWindows();

// The visible top-level window called name, or nullptr.
QWidget* openWindow(const QString& name);
// How many top-level windows of that name are alive.
int windowCount(const QString& name);

// The child called name, of type T. When there is none, the test fails, naming it, and gets a stand-in
// (a hidden, nameless control of that type on root, deleted with it), so that it runs to its end instead
// of dereferencing null or stopping every other test of the executable.
template<class T>
T* child(const QWidget* root, const QString& name)
{
    if (T* found = root->findChild<T*>(name))
        return found;
    QTest::qFail(qPrintable(QStringLiteral("%1 has no child %2 of the wanted type").arg(root->objectName(), name)),
                 __FILE__, __LINE__);
    auto* standIn = new T(const_cast<QWidget*>(root));
    if constexpr (std::is_base_of_v<QWidget, T>)
        standIn->hide();
    return standIn;
}

// Types text into a widget key by key, as a keyboard would deliver it; letters outside ASCII (a Hungarian
// keyboard's á) arrive as key events that carry the letter.
void typeKeys(QWidget* widget, const QString& text);

// Shows, activates and waits for a window, so that focus and access keys work.
bool activate(QWidget* window);

class EntryBox;
// Whether the line at a box's top edge shows whole, not cut by the edge.
bool topLineWhole(const EntryBox* box);
// Whether the last line with text in it shows whole inside the box.
bool lastLineWhole(const EntryBox* box);
