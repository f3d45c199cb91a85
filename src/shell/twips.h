#pragma once

#include <QRect>

class QWidget;

// The program's places and sizes are in twips; Qt works in device-independent pixels, 15 twips a pixel.
constexpr int tw(int twips)
{
    return (twips * 2 + 15) / 30; // nearest pixel
}

QRect twipsRect(int left, int top, int width, int height);

// Puts a control at left, top with width x height, all in twips. A label or button whose text does not
// fit grows just enough (about its centre when its text is centred); a word-wrapped label grows downwards.
void place(QWidget* control, int left, int top, int width, int height);

// The same with a place that twipsRect() made.
void place(QWidget* control, const QRect& pixels);

// Puts a control whose place is given but not its size: one line high, running from left to the right
// margin of a content area contentWidth twips wide.
void placeToMargin(QWidget* control, int left, int top, int contentWidth);

// The fitting rule, for every control that shows text, whatever the font: a label, button or drop-down
// list whose text does not fit grows just enough (about its centre when its text is centred); a
// word-wrapped label widens, up to twice its width, then grows downwards; a one-line box grows to show its
// line whole, and to hold on one line the text the program puts into it. The controls given places to its
// right on the same row move along where it would cover them (see keepApart). Called by place();
// call it again after a control's text or font changed.
void fitText(QWidget* control);

// Moves the placed children of parent so that none is covered by a control left of it on the same row,
// however much that one grew: pieces that touched keep touching, a few pixels between two stay, a wider
// space is taken up first. A parent of fixed size grows to hold them.
void keepApart(QWidget* parent);

// Gives a window its fixed content area of width x height twips, grown just enough to hold every child.
void setContentSize(QWidget* content, int width, int height);

// A fixed-size top-level window with a title bar and a close box, but no minimise or maximise box, and
// on Windows no resizable border.
void setFixedFrame(QWidget* window);
