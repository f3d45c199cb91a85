#pragma once

#include <QString>

// How the program speaks to the learner: the system beep and modal message boxes with one OK button.
// Windows receive it through Module1; tests hand in one that records instead of showing.
class Messages
{
public:
    enum class Icon { Exclamation, Information };

    virtual ~Messages() = default;
    virtual void beep() = 0;
    // Returns when the learner has closed the box.
    virtual void show(const QString& text, const QString& caption, Icon icon) = 0;
};

// The real one: QApplication::beep and a modal QMessageBox above the active window.
class BoxMessages final : public Messages
{
public:
    void beep() override;
    void show(const QString& text, const QString& caption, Icon icon) override;
};
