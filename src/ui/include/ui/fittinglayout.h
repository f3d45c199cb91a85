#pragma once

#include <QFont>
#include <QLayout>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

// Where a control goes in the phone arrangement (FittingLayout::arrangeForPhone): the row it is in (rows
// top to bottom in the order of their numbers; inside a row, by their given places' left edges), and
// whether it takes its own width or the screen's. In landscape the rows flow on after each other unless
// one breaks the line, and a full-width control takes half the width.
struct PhonePlace
{
    enum Width {
        Own,  // its text's width, at least a touch target's
        Full, // the screen's width (half of it in landscape)
    };
    int row = -1; // -1: not declared; such a control follows the declared ones, by its given place
    Width width = Own;
    bool breaksLine = false; // starts a line of its own in landscape too
    bool withAnswer = false; // kept in view with a focused answer box above a phone's keyboard
    int lines = 0; // a box of many lines: this many lines high, half as many in landscape (0: its given height)
};

// The fitting rule as the layout of a parent whose controls are given their places (place() in
// twips.h). Every control that shows text fits it whatever the font: a label, button or drop-down list
// whose text does not fit grows just enough (about its centre when its text is centred); a word-wrapped
// label widens, up to twice its width, then grows downwards; a one-line box grows to show its line whole,
// and to hold on one line the text it held when it was placed, or, in a box of the exercise's text
// (EntryBox::setFitsText), the text the program last wrote into it; what the learner types is not fitted.
// Then no control is covered by one left of it on the same row, however much that one grew: pieces that
// touched keep touching, a few pixels between two stay, a wider space is taken up first. A parent of
// fixed size grows to hold them.
//
// The same controls have a second arrangement, for a phone's narrow touch screen (arrangeForPhone): in
// rows of the given width, in the order of their phone places (setPhonePlace), text at least 14 px (16 in
// boxes) and every control at least a 44 px touch target; arrangeForDesktop() gives every control back its
// given place and font.
//
// It fits again by itself whenever Qt's layout is told that something changed: a control's text, font,
// entries or visibility (Qt's updateGeometry()), or the parent's font; at once while the parent is on
// show, else as it shows; and whenever Qt lays the parent out (a layout request, a resize).
class FittingLayout final : public QLayout
{
    Q_OBJECT

public:
    explicit FittingLayout(QWidget* parent);
    ~FittingLayout() override;

    // The layout of parent, made when it has none.
    static FittingLayout* of(QWidget* parent);

    // Gives control (a child of the parent) its place, in pixels, and fits it and its neighbours at once.
    void place(QWidget* control, const QRect& given);
    // The place control was given, or a null rectangle when it was given none here.
    QRect given(const QWidget* control) const;
    // Fits every control and keeps them apart now.
    void fit();

    // The phone arrangement's place of control (PhonePlace), declared beside its given place.
    void setPhonePlace(QWidget* control, const PhonePlace& phone);
    PhonePlace phonePlace(const QWidget* control) const;
    // Whether any control has a phone place declared: the window can be laid out for a phone.
    bool hasPhonePlaces() const;
    // The controls in rows width pixels wide (landscape when it is wider than high), the parent as
    // large as they need; the fonts raised where they are smaller than a phone's reading size.
    void arrangeForPhone(QSize screen);
    // Back to the given places, sizes and fonts.
    void arrangeForDesktop();
    bool phone() const { return phoneScreen.isValid(); }

    // A window's controls arranged for a phone whose screen (less the window's frame) is screen, its
    // menu bar too, or, with an invalid size, for the desktop; false when the window has no phone
    // arrangement.
    static bool arrangeWindow(QWidget* window, QSize screen);
    // What to keep in view above a phone's keyboard while control has the focus: in the phone
    // arrangement, an answer box together with the controls kept with it (PhonePlace::withAnswer), on
    // the screen; else the control alone.
    static QRect keptInView(const QWidget* control);

    // The smallest sizes a phone's arrangement gives: text in CSS pixels, and a touch target's side.
    static constexpr int phoneText = 14;
    static constexpr int phoneBoxText = 16;
    static constexpr int phoneTarget = 44;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    // The places are the parent's own; it asks no size of its parent (like a widget with no layout).
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    void invalidate() override;

private:
    struct Placed
    {
        QLayoutItem* item;
        QRect given;
        QString placedText; // a box's text when it was placed
        QRect fitted;       // its place fitted to its text, before it was kept apart
        QString measured;   // for a word-wrapped label, what that fitting was measured on
        PhonePlace phone;
        QFont desktopFont;        // its font before the phone arrangement raised it
        QFont phoneFont;          // the font the phone arrangement gave it (null when it kept its own)
        bool ownFont = false;     // the font was set on the control itself
        bool desktopWrap = false; // a label's word wrap in the desktop arrangement
        qreal desktopMargin = -1; // a box's document margin in the desktop arrangement
    };
    void flowForPhone();
    void raiseFont(Placed& p);
    QRect fitToText(const Placed& p) const;
    // Fits every control again, or only that one, the others as they were fitted last; then keeps
    // them apart.
    void fit(const QWidget* only);
    void keepApart(const QList<QRect>& fittedRects);
    void forget(QObject* control);

    QList<Placed> placed;
    bool fitting = false;
    QSize phoneScreen; // the screen the phone arrangement is for; invalid in the desktop arrangement
    QSize desktopSize; // the parent's fixed size in the desktop arrangement
};
