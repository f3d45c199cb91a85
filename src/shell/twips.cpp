#include "shell/twips.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <vector>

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
            // Nothing to fit.
        } else if (label->wordWrap()) {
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
        // The caption's line whole, with the frame's and the focus mark's room above and below.
        wanted.setHeight(std::max(wanted.height(), button->fontMetrics().height() + padding));
    } else if (auto* selector = qobject_cast<QComboBox*>(control)) {
        // The widest entry beside the arrow, and its line whole.
        widen(wanted, selector->sizeHint().width(), Qt::AlignLeft);
        wanted.setHeight(std::max(wanted.height(), selector->fontMetrics().height() + 6));
    } else if (auto* box = qobject_cast<QTextEdit*>(control);
               box && box->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
        // A one-line box shows its line whole. The text it holds when it is placed, and in a box of the
        // exercise's text (EntryBox::setFitsText) every text the program writes into it, stands on one
        // line; what the learner types is not fitted.
        const int margins = 2 * (qRound(box->document()->documentMargin()) + box->frameWidth());
        wanted.setHeight(std::max(wanted.height(), box->fontMetrics().height() + margins));
        const QString text = box->toPlainText();
        const bool placing = !control->property("lumboFitted").isValid();
        if ((placing || box->property("lumboFitsText").toBool()) && !text.isEmpty() && !text.contains(u'\n')) {
            constexpr int caret = 2;
            widen(wanted, box->fontMetrics().horizontalAdvance(text) + margins + caret,
                  box->document()->defaultTextOption().alignment());
        }
    }
    control->setProperty("lumboFitted", wanted);
    control->setGeometry(wanted);
    if (control->parentWidget())
        keepApart(control->parentWidget());
}

void keepApart(QWidget* parent)
{
    struct Placed
    {
        QWidget* control;
        QRect given;
        QRect rect;
    };
    std::vector<Placed> placed;
    for (QObject* object : parent->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow())
            continue;
        const QRect given = child->property("lumboPlace").toRect();
        const QRect fitted = child->property("lumboFitted").toRect();
        if (given.isValid() && fitted.isValid())
            placed.push_back({child, given, fitted});
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.given.left() < b.given.left(); });
    // Left to right: a control that was given a place to the right of another on the same row is never
    // covered by it, however much that one grew (or was pushed).
    // Nothing grows out over the parent's left edge either.
    for (size_t i = 0; i < placed.size(); ++i) {
        Placed& b = placed[i];
        if (b.rect.left() < 0)
            b.rect.moveLeft(0);
        for (size_t j = 0; j < i; ++j) {
            const Placed& a = placed[j];
            // On one row: they share at least half the height of the lower one (two rows of buttons that
            // overlap by a rounding pixel are two rows). Neighbours whose places touch or overlap by a
            // rounding pixel are neighbours.
            const int shared = std::min(a.given.bottom(), b.given.bottom()) - std::max(a.given.top(), b.given.top()) + 1;
            const bool sameRow = 2 * shared >= std::min(a.given.height(), b.given.height());
            if (!sameRow || b.given.left() <= a.given.center().x())
                continue;
            // Pieces that touch (a text and its gap) keep touching, and a few pixels between two stay;
            // a wider space is room that a grown control may take before it pushes.
            constexpr int kept = 4;
            const int needed = a.rect.right() + 1 + std::min(b.given.left() - a.given.right() - 1, kept);
            if (b.rect.left() < needed)
                b.rect.moveLeft(needed);
        }
    }
    QSize reach;
    for (const Placed& p : placed) {
        if (p.control->geometry() != p.rect)
            p.control->setGeometry(p.rect);
        reach = reach.expandedTo(QSize(p.rect.right() + 1, p.rect.bottom() + 1));
    }
    // A content area whose size is already fixed grows to hold what was pushed out of it.
    if (parent->minimumSize() == parent->maximumSize() && parent->minimumWidth() > 0
        && !parent->size().expandedTo(reach).isEmpty() && parent->size().expandedTo(reach) != parent->size())
        parent->setFixedSize(parent->size().expandedTo(reach));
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
