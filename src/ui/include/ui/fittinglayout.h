#pragma once

#include <QLayout>
#include <QList>
#include <QRect>
#include <QString>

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
    };
    QRect fitToText(const Placed& p) const;
    // Fits every control again, or only that one, the others as they were fitted last; then keeps
    // them apart.
    void fit(const QWidget* only);
    void keepApart(const QList<QRect>& fittedRects);
    void forget(QObject* control);

    QList<Placed> placed;
    bool fitting = false;
};
