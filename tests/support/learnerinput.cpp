/*
 * Sends Qt Test mouse and key events to the widgets, so that input runs through their own event
 * handling instead of setting text directly. retype clears the box and leaves the typing to
 * typeWithBreaks.
 */
#include "support/learnerinput.h"

#include "shell/navigation.h"
#include "support/testmodule.h"
#include "ui/entrybox.h"

#include <QStringList>

QWidget* openActive(TestModule& t, const QString& name, QWidget* asker)
{
    QWidget* window = t.m.navigation().open(name, asker);
    if (!window || !activate(window))
        return nullptr;
    return window;
}

void clickInto(EntryBox* box)
{
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
}

void typeWithBreaks(EntryBox* box, const QString& keys)
{
    const QStringList parts = keys.split(u'\n');
    for (int i = 0; i < parts.size(); ++i) {
        // A break goes before every part but the first; split keeps empty parts, so a trailing
        // "\n" still types its break.
        if (i > 0)
            QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);
        typeKeys(box, parts[i]);
    }
}

void retype(EntryBox* box, const QString& keys)
{
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    typeWithBreaks(box, keys);
}

void enter(QWidget* widget)
{
    QTest::keyClick(widget, Qt::Key_Return);
}
