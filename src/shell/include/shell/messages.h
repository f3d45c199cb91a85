#pragma once

#include <QString>

class QWidget;

// How the program speaks to the learner: the system beep and modal message boxes with one OK button.
// Windows receive it through Module1; tests hand in one that records instead of showing.
class Messages
{
public:
    enum class Icon { Exclamation, Information };

    virtual ~Messages() = default;
    virtual void beep() = 0;
    // A box for the window that asks (asker): it stands above that window, and the window is active
    // again when the box has closed. Returns when the learner has closed the box.
    virtual void show(QWidget* asker, const QString& text, const QString& caption, Icon icon) = 0;
};

// The real one: QApplication::beep and a modal QMessageBox, transient for the asking window.
class BoxMessages final : public Messages
{
public:
    void beep() override;
    void show(QWidget* asker, const QString& text, const QString& caption, Icon icon) override;
};
