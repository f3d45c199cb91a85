#include "shell/look.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QResource>
#include <QWidget>

#include <cmath>

QPixmap picture(const char* name)
{
    const QResource stored(QStringLiteral(":/pictures/%1.rgba").arg(QLatin1String(name)));
    const qint64 side = qRound(std::sqrt(double(stored.size()) / 4));
    if (!stored.isValid() || stored.compressionAlgorithm() != QResource::NoCompression
        || side * side * 4 != stored.size()) {
        qWarning("lumbo: no picture %s", name);
        return {};
    }
    const auto length = static_cast<int>(side);
    return QPixmap::fromImage(QImage(stored.data(), length, length, length * 4, QImage::Format_RGBA8888));
}

void setBackground(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget)) {
        palette.setColor(QPalette::Button, color);
    }
    if (qobject_cast<QAbstractScrollArea*>(widget) || qobject_cast<QComboBox*>(widget)) {
        palette.setColor(QPalette::Base, color);
    }
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setForeground(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, color);
        palette.setColor(group, QPalette::Text, color);
        palette.setColor(group, QPalette::ButtonText, color);
    }
    widget->setPalette(palette);
}

namespace {

// A black one-pixel box laid over a control, following its size. A QFrame box on the label itself would
// be drawn in the text's colour. Q_OBJECT lets findChild() tell it from any other frame on the label.
class SingleBorder final : public QFrame
{
    Q_OBJECT

public:
    explicit SingleBorder(QWidget* owner) : QFrame(owner)
    {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        QPalette p = palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(group, QPalette::WindowText, Qt::black);
        setPalette(p);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(owner->rect());
        owner->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            setGeometry(static_cast<QWidget*>(watched)->rect());
        return false;
    }
};

} // namespace

void setSingleBorder(QLabel* label)
{
    if (label->findChild<SingleBorder*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    label->setFrameStyle(QFrame::NoFrame);
    label->setContentsMargins(1, 1, 1, 1);
    new SingleBorder(label);
}

void setRaisedPanel(QLabel* label)
{
    label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    label->setLineWidth(2);
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, bool autoDefault)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(autoDefault);
    return button;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                  Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    label->setAlignment(alignment);
    return label;
}

#include "look.moc"
