#include "ui/twips.h"

#include "ui/fittinglayout.h"

#include <QLayout>
#include <QMainWindow>
#include <QWidget>

QRect twipsRect(int left, int top, int width, int height)
{
    return {tw(left), tw(top), tw(width), tw(height)};
}

void place(QWidget* control, int left, int top, int width, int height)
{
    place(control, twipsRect(left, top, width, height));
}

void place(QWidget* control, const QRect& pixels)
{
    FittingLayout::of(control->parentWidget())->place(control, pixels);
}

void place(QWidget* control, int left, int top, int width, int height, const PhonePlace& phone)
{
    place(control, twipsRect(left, top, width, height), phone);
}

void place(QWidget* control, const QRect& pixels, const PhonePlace& phone)
{
    place(control, pixels);
    setPhonePlace(control, phone);
}

void setPhonePlace(QWidget* control, const PhonePlace& phone)
{
    FittingLayout::of(control->parentWidget())->setPhonePlace(control, phone);
}

void placeToMargin(QWidget* control, int left, int top, int contentWidth)
{
    constexpr int margin = 120;
    place(control, QRect(tw(left), tw(top), tw(contentWidth - margin) - tw(left), control->sizeHint().height()));
}

QRect givenPlace(const QWidget* control)
{
    const QWidget* parent = control->parentWidget();
    auto* layout = parent ? qobject_cast<const FittingLayout*>(parent->layout()) : nullptr;
    return layout ? layout->given(control) : QRect();
}

void setContentSize(QWidget* content, int width, int height)
{
    QSize size(tw(width), tw(height));
    for (QObject* object : content->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow())
            continue;
        size = size.expandedTo(QSize(child->geometry().right() + 1, child->geometry().bottom() + 1));
    }
    content->setFixedSize(size);
    if (auto* window = qobject_cast<QMainWindow*>(content->window()); window && window->layout())
        window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    else if (content->isWindow())
        content->setFixedSize(size);
}

void setFixedFrame(QWidget* window)
{
    // On Windows a fixed size alone leaves a resizable border (which the learner could drag, uncovering
    // an unpainted band); the dialog hint gives the thin border of a fixed-size window instead. Other
    // platforms ignore it.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint);
}
