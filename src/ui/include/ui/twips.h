#pragma once

#include <QRect>

class QWidget;
struct PhonePlace;

// The program's places and sizes are in twips; Qt works in device-independent pixels, 15 twips a pixel.
constexpr int tw(int twips)
{
    return (twips * 2 + 15) / 30; // nearest pixel
}

QRect twipsRect(int left, int top, int width, int height);

// Puts a control at left, top with width x height, all in twips, into its parent's FittingLayout, which
// fits it to its text whatever the font, keeps it clear of its neighbours and fits it again by itself
// when its text or font changes: a label or button whose text does not fit grows just enough (about its
// centre when its text is centred); a word-wrapped label grows downwards.
void place(QWidget* control, int left, int top, int width, int height);

// The same with a place that twipsRect() made.
void place(QWidget* control, const QRect& pixels);

// Either, with the control's place in the phone arrangement of its parent (FittingLayout).
void place(QWidget* control, int left, int top, int width, int height, const PhonePlace& phone);
void place(QWidget* control, const QRect& pixels, const PhonePlace& phone);
// The phone place of a control placed already.
void setPhonePlace(QWidget* control, const PhonePlace& phone);

// Puts a control whose place is given but not its size: one line high, running from left to the right
// margin of a content area contentWidth twips wide.
void placeToMargin(QWidget* control, int left, int top, int contentWidth);

// The place, in pixels, that place() gave the control, before it was fitted; a null rectangle for a
// control that was given none.
QRect givenPlace(const QWidget* control);

// Gives a window its fixed content area of width x height twips, grown just enough to hold every child.
void setContentSize(QWidget* content, int width, int height);

// A fixed-size top-level window with a title bar and a close box, but no minimise or maximise box, and
// on Windows no resizable border.
void setFixedFrame(QWidget* window);
