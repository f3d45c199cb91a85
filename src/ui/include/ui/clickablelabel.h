#pragma once

#include <QLabel>

// A label (text or picture) that reacts to a click like a button. It takes the focus by Tab and by click;
// with the focus, Space and Enter press it, and a focus frame shows once it was reached by the keyboard.
// To assistive technology it is a button named by its text (or its accessible name) with a Press action.
class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent = nullptr);

    // What a click does: clicked() is emitted.
    void click();

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool keyboardFocus = false; // the focus came by Tab or Shift+Tab: show the focus frame
};
