#pragma once

#include "shell/messages.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

// Records every beep and message box instead of showing it; a box "closes" at once.
class RecordingMessages final : public Messages
{
public:
    struct Shown
    {
        bool beep = false;
        QString text;
        QString caption;
        Icon icon = Icon::Exclamation;
        QPointer<QWidget> asker; // the window that asked for the box
        QString askerName;       // its objectName, kept when the window is gone
    };

    void beep() override;
    void show(QWidget* asker, const QString& text, const QString& caption, Icon icon) override;

    // Runs while a box is "open", for checks of what the window shows at that moment.
    std::function<void(const Shown&)> onShow;

    QList<Shown> log;
    // The events in order: "beep" for a beep, the text for a box.
    QStringList events() const;
    QStringList texts() const;
    int beeps() const;
    const Shown& last() const;
    void clear();
};
