#pragma once

#include "shell/ticker.h"

#include <QWidget>

#include <array>

class ClickableLabel;
class Module1;
class QLabel;
class QPushButton;

// The splash window at start-up, and the About window afterwards.
class sobre : public QWidget
{
    Q_OBJECT

public:
    explicit sobre(Module1& module);

    void load();
    // Steps of the About request once the window is up: timer stopped, arrow pointer, OK shown.
    void aboutRequest();
    // The About message: origin, web site, contact, and the contact line.
    QString aboutText() const;
    // Timer2's tick: the next animation frame.
    void animate();

    QLabel* SSPanel1;
    QLabel* SSPanel2;
    QLabel* Label5;
    QLabel* Label1;
    QLabel* Label4; // maker's notice
    QLabel* Image1; // current animation frame
    QLabel* Label6;
    ClickableLabel* Image2;          // shows the About message
    QPushButton* Command1;           // OK
    std::array<QLabel*, 3> frames{}; // Image3, Image4, Image5: the animation frames, never shown
    Ticker Timer1;                   // splash: opens the main menu
    Ticker Timer2;                   // animation

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Module1& m;
    int frame = 0;
    bool splash = false;             // loaded at start-up and not yet turned into the About window
    bool waitPointerPending = false; // the hourglass is set once the splash has painted
};
