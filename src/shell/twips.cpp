#include "twips.h"

#include <QAbstractButton>
#include <QLabel>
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
    control->setGeometry(pixels);
    control->setProperty("lumboPlace", control->geometry());
    fitText(control);
}

void placeToMargin(QWidget* control, int left, int top, int contentWidth)
{
    constexpr int margin = 120;
    control->setGeometry(tw(left), tw(top), tw(contentWidth - margin) - tw(left), control->sizeHint().height());
    control->setProperty("lumboPlace", control->geometry());
    fitText(control);
}

namespace {

// Grows a rectangle to width: about its centre for centred text, leftwards for right-aligned text.
void widen(QRect& rect, int width, Qt::Alignment alignment)
{
    const int grow = width - rect.width();
    if (grow <= 0)
        return;
    if (alignment & Qt::AlignHCenter)
        rect.adjust(-grow / 2, 0, grow - grow / 2, 0);
    else if (alignment & Qt::AlignRight)
        rect.adjust(-grow, 0, 0, 0);
    else
        rect.setWidth(width);
}

// A caption as a button shows it: "&" marks the access key and is not shown, "&&" shows one "&". (A
// regular expression would load and compile PCRE2 at start-up for this.)
QString shownCaption(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown.append(caption[i]);
    }
    return shown;
}

} // namespace

void fitText(QWidget* control)
{
    QRect given = control->property("lumboPlace").toRect();
    if (!given.isValid())
        given = control->geometry();
    QRect wanted = given;
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (label->text().isEmpty() || label->pixmap().isNull() == false) {
            control->setGeometry(given);
            return;
        }
        if (label->wordWrap()) {
            // Widen a wrapped label (about its centre when centred) until its lines fit its height;
            // when even twice the width does not do, let it grow downwards instead.
            int width = given.width();
            if (label->heightForWidth(width) > given.height()) {
                // The narrowest width up to twice the given one at which the lines fit.
                int low = width;
                int high = 2 * given.width();
                if (label->heightForWidth(high) <= given.height()) {
                    while (high - low > 1) {
                        const int middle = (low + high) / 2;
                        (label->heightForWidth(middle) > given.height() ? low : high) = middle;
                    }
                }
                width = high;
            }
            if (label->heightForWidth(width) > given.height()) {
                wanted.setHeight(label->heightForWidth(given.width()));
            } else {
                widen(wanted, width, label->alignment());
            }
        } else {
            widen(wanted, label->sizeHint().width(), label->alignment());
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        const QString caption = shownCaption(button->text());
        constexpr int padding = 8;
        int width = button->fontMetrics().horizontalAdvance(caption) + padding;
        if (!button->icon().isNull())
            width += button->iconSize().width() + 4;
        widen(wanted, width, Qt::AlignHCenter);
    }
    control->setGeometry(wanted);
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
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}
