#pragma once

// Driving a gap-fill window as a learner does, and reading what it paints.

#include "engine/blanks.h"
#include "shell/exercisewindow.h"
#include "shell/navigation.h"
#include "support/learnerinput.h"
#include "support/testmodule.h"
#include "ui/entrybox.h"
#include "ui/twips.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTest>

// Opens an exercise window through the navigation (which runs its load) and activates it. When it does
// not open, the test fails and works on a window made without the navigation (closed and deleted with the
// test's TestModule), so that the other tests of the executable still run.
template<class W>
W* openExercise(TestModule& t, const QString& name)
{
    if (W* window = openActive<W>(t, name))
        return window;
    QTest::qFail(qPrintable(name + QStringLiteral(" did not open")), __FILE__, __LINE__);
    return new W(t.m);
}

inline EntryBox* gap(QWidget* window, int i)
{
    return child<EntryBox>(window, QStringLiteral("Text1(%1)").arg(i));
}

inline QPushButton* button(QWidget* window, const char* name)
{
    return child<QPushButton>(window, QString::fromLatin1(name));
}

inline EntryBox* focusedBox()
{
    return qobject_cast<EntryBox*>(QApplication::focusWidget());
}

// The box's inside as painted.
inline QImage painted(EntryBox* box)
{
    return box->viewport()->grab().toImage();
}

// The colour of the box's inside where no text stands (its bottom-left corner, in the document margin).
inline QColor paintedBackground(EntryBox* box)
{
    const QImage image = painted(box);
    return image.pixelColor(0, image.height() - 1);
}

// Whether some pixel of the image has exactly this colour (the full strokes of letters do).
inline bool paintsColour(const QImage& painting, const QColor& colour)
{
    const QImage image = painting.convertToFormat(QImage::Format_RGB32);
    const QRgb wanted = colour.rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == wanted)
                return true;
    return false;
}

// Whether some pixel of the box's inside has exactly this colour.
inline bool paintsColour(EntryBox* box, const QColor& colour)
{
    return paintsColour(painted(box), colour);
}

// A label or a box placed with place() still stands where it was put (it did not have to grow).
inline bool atItsPlace(QWidget* control)
{
    return control->geometry() == givenPlace(control);
}

// Whether a one-line text fits inside a small box in the box's font at the given size.
inline bool fitsInBox(EntryBox* box, const QString& text, double points)
{
    QFont font = box->font();
    font.setPointSizeF(points);
    const int inner = box->viewport()->width() - 2; // the document margin on both sides
    return QFontMetrics(font).horizontalAdvance(text) <= inner;
}

// A gap-fill text as it reads on screen: its elements (labels and boxes) row by row and left to right,
// each one's text after a blank, except for the elements in attached (endings typed right after a stem)
// and for pieces that start with punctuation. Runs of blanks count as one.
inline QString readText(const QList<QWidget*>& elements, const QList<QWidget*>& attached)
{
    QMap<int, QMap<int, QWidget*>> rows; // top, left
    for (QWidget* element : elements)
        rows[element->y()][element->x()] = element;
    QString text;
    for (const auto& row : rows) {
        for (QWidget* element : row) {
            const auto* label = qobject_cast<QLabel*>(element);
            const QString piece = label ? label->text() : trimBlanks(static_cast<EntryBox*>(element)->text());
            if (piece.isEmpty())
                continue;
            const bool joined = attached.contains(element) || QStringLiteral(".,:?").contains(piece.front());
            text += (joined ? QString() : QStringLiteral(" ")) + piece;
        }
    }
    return text.simplified();
}

// Elements of one row that overlap more than the one pixel column neighbours share, by name.
inline QStringList overlaps(const QList<QWidget*>& elements)
{
    QStringList out;
    for (QWidget* a : elements)
        for (QWidget* b : elements)
            if (a != b && a->y() == b->y() && a->x() < b->x() && a->geometry().right() > b->x())
                out.append(a->objectName() + QStringLiteral(" / ") + b->objectName());
    return out;
}
