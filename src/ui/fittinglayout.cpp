#include "ui/fittinglayout.h"

#include "ui/entrybox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A font's size in the CSS pixels of a page at scale 1 (the device-independent pixels of Qt).
double pixels(const QFont& font, const QWidget* control)
{
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * control->logicalDpiY() / 72.0;
}

// A control that the learner presses, types into or scrolls: a touch target.
bool isTarget(const QWidget* control)
{
    return qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QComboBox*>(control)
           || qobject_cast<const QTextEdit*>(control);
}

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

FittingLayout::FittingLayout(QWidget* parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
    // The parent's minimum and maximum sizes stay as the program sets them.
    setSizeConstraint(QLayout::SetNoConstraint);
}

FittingLayout::~FittingLayout()
{
    for (const Placed& p : placed)
        delete p.item;
}

FittingLayout* FittingLayout::of(QWidget* parent)
{
    if (auto* layout = qobject_cast<FittingLayout*>(parent->layout()))
        return layout;
    Q_ASSERT_X(!parent->layout(), "FittingLayout::of", "the parent is laid out by another layout");
    return new FittingLayout(parent);
}

void FittingLayout::place(QWidget* control, const QRect& given)
{
    // In the phone arrangement the given place waits for the desktop's.
    if (!phone())
        control->setGeometry(given);
    Placed p{nullptr, phone() ? given : control->geometry(), {}, {}, {}, {}, {}, {}, false, false, -1};
    if (auto* box = qobject_cast<QTextEdit*>(control))
        p.placedText = box->toPlainText();
    auto known =
        std::find_if(placed.begin(), placed.end(), [&](const Placed& q) { return q.item->widget() == control; });
    if (known != placed.end()) {
        p.item = known->item;
        p.phone = known->phone;
        p.desktopFont = known->desktopFont;
        p.phoneFont = known->phoneFont;
        p.ownFont = known->ownFont;
        p.desktopWrap = known->desktopWrap;
        p.desktopMargin = known->desktopMargin;
        *known = p;
    } else {
        addChildWidget(control);
        p.item = new QWidgetItem(control);
        placed.append(p);
        // A control on its way out leaves before its parent hears of it (its destructor may still move it).
        connect(control, &QObject::destroyed, this, &FittingLayout::forget);
    }
    // The others keep their fitting until the next change or until the parent shows (as the program
    // builds a window, a fitting of all after every place would cost most of its opening).
    fit(control);
}

void FittingLayout::forget(QObject* control)
{
    for (qsizetype i = 0; i < placed.size(); ++i) {
        if (placed[i].item->widget() == control) {
            delete takeAt(int(i));
            return;
        }
    }
}

QRect FittingLayout::given(const QWidget* control) const
{
    for (const Placed& p : placed)
        if (p.item->widget() == control)
            return p.given;
    return {};
}

void FittingLayout::addItem(QLayoutItem* item)
{
    // A widget added as to any layout keeps the place it has.
    placed.append(
        {item, item->widget() ? item->widget()->geometry() : item->geometry(), {}, {}, {}, {}, {}, {}, false, false});
    if (QWidget* control = item->widget())
        connect(control, &QObject::destroyed, this, &FittingLayout::forget);
    invalidate();
}

QLayoutItem* FittingLayout::itemAt(int index) const
{
    return index >= 0 && index < placed.size() ? placed[index].item : nullptr;
}

QLayoutItem* FittingLayout::takeAt(int index)
{
    if (index < 0 || index >= placed.size())
        return nullptr;
    QLayoutItem* item = placed.takeAt(index).item;
    invalidate();
    return item;
}

int FittingLayout::count() const
{
    return int(placed.size());
}

QSize FittingLayout::sizeHint() const
{
    return {};
}

QSize FittingLayout::minimumSize() const
{
    return {};
}

void FittingLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    fit();
}

void FittingLayout::invalidate()
{
    QLayout::invalidate();
    // A parent not on show is fitted when it shows (Qt lays it out then).
    if (parentWidget() && parentWidget()->isVisible())
        fit();
}

QRect FittingLayout::fitToText(const Placed& p) const
{
    QWidget* control = p.item->widget();
    const QRect given = p.given;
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
        // A one-line box shows its line whole, and holds on one line the text it held when it was
        // placed or, in a box of the exercise's text, the text the program last wrote into it.
        const int margins = 2 * (qRound(box->document()->documentMargin()) + box->frameWidth());
        wanted.setHeight(std::max(wanted.height(), box->fontMetrics().height() + margins));
        QString text = p.placedText;
        if (auto* entry = qobject_cast<EntryBox*>(box); entry && entry->fitsText() && entry->writtenText())
            text = *entry->writtenText();
        if (!text.isEmpty() && !text.contains(u'\n')) {
            constexpr int caret = 2;
            widen(wanted, box->fontMetrics().horizontalAdvance(text) + margins + caret,
                  box->document()->defaultTextOption().alignment());
        }
    }
    return wanted;
}

void FittingLayout::fit()
{
    fit(nullptr);
}

void FittingLayout::fit(const QWidget* only)
{
    if (fitting || !parentWidget())
        return;
    fitting = true;
    if (phone()) {
        flowForPhone();
        fitting = false;
        return;
    }
    QList<QRect> rects;
    rects.reserve(placed.size());
    for (Placed& p : placed) {
        if (!only || p.item->widget() == only || !p.fitted.isValid()) {
            // A word-wrapped label is measured at many widths; it is measured again only when what
            // its lines depend on changed.
            QString key;
            if (auto* label = qobject_cast<QLabel*>(p.item->widget()); label && label->wordWrap())
                key = label->text() + u'\n' + label->font().key() + u'\n' + QString::number(label->alignment()) + u'\n'
                      + QString::number(label->margin()) + u'\n' + QString::number(label->indent()) + u'\n'
                      + QString::number(label->frameWidth());
            if (key.isEmpty() || key != p.measured || !p.fitted.isValid())
                p.fitted = p.item->widget() ? fitToText(p) : p.given;
            p.measured = key;
        }
        rects.append(p.fitted);
    }
    keepApart(rects);
    fitting = false;
}

void FittingLayout::keepApart(const QList<QRect>& fittedRects)
{
    QWidget* parent = parentWidget();
    struct Piece
    {
        QWidget* control;
        QRect given;
        QRect rect;
    };
    // In the parent's order of children, so that pieces given the same left edge keep their order.
    std::vector<Piece> pieces;
    for (QObject* object : parent->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow())
            continue;
        for (qsizetype i = 0; i < placed.size(); ++i)
            if (placed[i].item->widget() == child)
                pieces.push_back({child, placed[i].given, fittedRects[i]});
    }
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const Piece& a, const Piece& b) { return a.given.left() < b.given.left(); });
    // Left to right: a control that was given a place to the right of another on the same row is never
    // covered by it, however much that one grew (or was pushed).
    // Nothing grows out over the parent's left edge either.
    for (size_t i = 0; i < pieces.size(); ++i) {
        Piece& b = pieces[i];
        if (b.rect.left() < 0)
            b.rect.moveLeft(0);
        for (size_t j = 0; j < i; ++j) {
            const Piece& a = pieces[j];
            // On one row: they share at least half the height of the lower one (two rows of buttons that
            // overlap by a rounding pixel are two rows). Neighbours whose places touch or overlap by a
            // rounding pixel are neighbours.
            const int shared =
                std::min(a.given.bottom(), b.given.bottom()) - std::max(a.given.top(), b.given.top()) + 1;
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
    for (const Piece& p : pieces) {
        if (p.control->geometry() != p.rect)
            p.control->setGeometry(p.rect);
        reach = reach.expandedTo(QSize(p.rect.right() + 1, p.rect.bottom() + 1));
    }
    // A content area whose size is already fixed grows to hold what was pushed out of it.
    if (parent->minimumSize() == parent->maximumSize() && parent->minimumWidth() > 0
        && !parent->size().expandedTo(reach).isEmpty() && parent->size().expandedTo(reach) != parent->size())
        parent->setFixedSize(parent->size().expandedTo(reach));
}

void FittingLayout::setPhonePlace(QWidget* control, const PhonePlace& phone)
{
    for (Placed& p : placed)
        if (p.item->widget() == control)
            p.phone = phone;
    if (this->phone())
        fit();
}

PhonePlace FittingLayout::phonePlace(const QWidget* control) const
{
    for (const Placed& p : placed)
        if (p.item->widget() == control)
            return p.phone;
    return {};
}

bool FittingLayout::hasPhonePlaces() const
{
    return std::any_of(placed.begin(), placed.end(), [](const Placed& p) { return p.phone.row >= 0; });
}

void FittingLayout::arrangeForPhone(QSize screen)
{
    if (!parentWidget() || screen.width() <= 0 || screen == phoneScreen)
        return;
    if (!phone()) {
        QWidget* parent = parentWidget();
        desktopSize = parent->minimumSize() == parent->maximumSize() ? parent->minimumSize() : QSize();
        for (Placed& p : placed) {
            if (auto* label = qobject_cast<QLabel*>(p.item->widget()))
                p.desktopWrap = label->wordWrap();
            if (auto* box = qobject_cast<QTextEdit*>(p.item->widget()))
                p.desktopMargin = box->document()->documentMargin();
        }
    }
    phoneScreen = screen;
    fit();
}

void FittingLayout::arrangeForDesktop()
{
    if (!phone())
        return;
    phoneScreen = QSize();
    fitting = true;
    for (Placed& p : placed) {
        QWidget* control = p.item->widget();
        if (!control)
            continue;
        // A font the program changed meanwhile (a gap's look) stays.
        if (!p.phoneFont.family().isEmpty() && control->font() == p.phoneFont)
            control->setFont(p.ownFont ? p.desktopFont : QFont());
        p.phoneFont = QFont();
        if (auto* label = qobject_cast<QLabel*>(control))
            label->setWordWrap(p.desktopWrap);
        if (auto* box = qobject_cast<QTextEdit*>(control); box && p.desktopMargin >= 0)
            box->document()->setDocumentMargin(p.desktopMargin);
        p.fitted = QRect();
        control->setGeometry(p.given);
    }
    if (desktopSize.isValid())
        parentWidget()->setFixedSize(desktopSize);
    fitting = false;
    fit();
}

void FittingLayout::raiseFont(Placed& p)
{
    QWidget* control = p.item->widget();
    const int least = qobject_cast<QTextEdit*>(control) ? phoneBoxText : phoneText;
    const QFont font = control->font();
    if (pixels(font, control) >= least - 0.01)
        return;
    if (p.phoneFont.family().isEmpty() || font != p.phoneFont) {
        p.ownFont = control->testAttribute(Qt::WA_SetFont);
        p.desktopFont = font;
    }
    QFont raised = font;
    raised.setPointSizeF(least * 72.0 / control->logicalDpiY());
    p.phoneFont = raised;
    control->setFont(raised);
}

void FittingLayout::flowForPhone()
{
    constexpr int margin = 4;
    constexpr int spacing = 4;
    const int width = phoneScreen.width();
    const bool landscape = phoneScreen.width() > phoneScreen.height();
    const int inner = width - 2 * margin;
    const int full = landscape ? (inner - spacing) / 2 : inner;
    // Declared rows first, in their order; undeclared controls after them, row by row of their places.
    QList<Placed*> order;
    for (Placed& p : placed)
        if (p.item->widget())
            order.append(&p);
    auto rowOf = [](const Placed* p) {
        return p->phone.row >= 0 ? qint64(p->phone.row) : (qint64(1) << 32) + p->given.top();
    };
    std::stable_sort(order.begin(), order.end(), [&](const Placed* a, const Placed* b) {
        const qint64 ra = rowOf(a), rb = rowOf(b);
        if (ra != rb)
            return ra < rb;
        // Inside a row, line by line of the given places (a text of many rows flows on), left to right.
        return a->given.top() != b->given.top() ? a->given.top() < b->given.top() : a->given.left() < b->given.left();
    });
    int x = margin;
    int y = margin;
    int lineHeight = 0;
    qint64 row = -1;
    for (Placed* p : order) {
        QWidget* control = p->item->widget();
        if (control->isHidden())
            continue;
        raiseFont(*p);
        const bool target = isTarget(control);
        const int least = target ? phoneTarget : 0;
        auto* label = qobject_cast<QLabel*>(control);
        QRect fitted = fitToText(*p);
        int w = p->phone.width == PhonePlace::Full ? full : std::max(fitted.width(), least);
        // A line of text wider than the screen wraps as text does.
        if (label && !label->wordWrap() && label->pixmap().isNull() && label->sizeHint().width() > inner) {
            label->setWordWrap(true);
            w = inner;
        }
        w = std::min(w, inner);
        int h = fitted.height();
        if (label && label->wordWrap())
            h = std::max(label->heightForWidth(w), label->fontMetrics().height());
        else if (auto* box = qobject_cast<QTextEdit*>(control);
                 box && box->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && p->phone.lines > 0)
            h = (landscape ? std::max(1, p->phone.lines / 2) : p->phone.lines) * box->fontMetrics().lineSpacing()
                + 2 * (qRound(box->document()->documentMargin()) + box->frameWidth());
        h = std::max(h, least);
        // A one-line box as high as a touch target holds its line in the middle: a press below the
        // line would put the caret at the end of the text.
        if (auto* box = qobject_cast<QTextEdit*>(control);
            box && box->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && p->desktopMargin >= 0) {
            const qreal middle = (h - 2 * box->frameWidth() - box->fontMetrics().height()) / 2.0;
            const qreal margin = std::max(p->desktopMargin, std::floor(middle));
            if (box->document()->documentMargin() != margin)
                box->document()->setDocumentMargin(margin);
        }
        const bool newRow = rowOf(p) != row;
        const bool breakLine = row >= 0 && newRow && (!landscape || p->phone.breaksLine);
        if ((breakLine || x + w > width - margin) && x > margin) {
            x = margin;
            y += lineHeight + spacing;
            lineHeight = 0;
        }
        row = rowOf(p);
        const QRect rect(x, y, w, h);
        if (control->geometry() != rect)
            control->setGeometry(rect);
        x += w + spacing;
        lineHeight = std::max(lineHeight, h);
    }
    parentWidget()->setFixedSize(width, y + lineHeight + margin);
}

bool FittingLayout::arrangeWindow(QWidget* window, QSize screen)
{
    bool any = false;
    for (QWidget* parent : window->findChildren<QWidget*>()) {
        auto* layout = qobject_cast<FittingLayout*>(parent->layout());
        if (!layout || !layout->hasPhonePlaces())
            continue;
        any = true;
        if (screen.isValid())
            layout->arrangeForPhone(screen);
        else
            layout->arrangeForDesktop();
    }
    if (!any)
        return false;
    // The menu bar's entries: a phone's reading size and a touch target's height.
    for (QMenuBar* bar : window->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly)) {
        if (screen.isValid()) {
            if (!bar->property("lumboDesktopFont").isValid())
                bar->setProperty("lumboDesktopFont",
                                 bar->testAttribute(Qt::WA_SetFont) ? QVariant(bar->font()) : QVariant(QFont()));
            QFont font = bar->font();
            if (pixels(font, bar) < phoneText) {
                font.setPointSizeF(phoneText * 72.0 / bar->logicalDpiY());
                bar->setFont(font);
            }
            bar->setMinimumHeight(phoneTarget);
        } else if (const QVariant font = bar->property("lumboDesktopFont"); font.isValid()) {
            bar->setFont(font.value<QFont>());
            bar->setProperty("lumboDesktopFont", QVariant());
            bar->setMinimumHeight(0);
        }
    }
    return true;
}

QRect FittingLayout::keptInView(const QWidget* control)
{
    if (!control)
        return {};
    QRect kept(control->mapToGlobal(QPoint(0, 0)), control->size());
    const QWidget* parent = control->parentWidget();
    auto* layout = parent ? qobject_cast<const FittingLayout*>(parent->layout()) : nullptr;
    auto* box = qobject_cast<const QTextEdit*>(control);
    if (!layout || !layout->phone() || !box || box->isReadOnly() || !layout->phonePlace(control).withAnswer)
        return kept;
    for (const Placed& p : layout->placed) {
        QWidget* other = p.item->widget();
        if (other && p.phone.withAnswer && other->isVisible())
            kept = kept.united(QRect(other->mapToGlobal(QPoint(0, 0)), other->size()));
    }
    return kept;
}
