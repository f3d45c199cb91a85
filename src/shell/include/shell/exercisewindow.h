#pragma once

#include "shell/lesson.h"
#include "ui/fittinglayout.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMainWindow>
#include <QRect>

class EntryBox;
class Module1;
class QAction;
class QLabel;
class QMenu;
class QPushButton;

// The rows of the exercise windows' phone arrangement (PhonePlace::row), top to bottom: the window's
// buttons, the task, the exercise's body (its text rows from Body on, one row each), the answer boxes,
// Next and the feedback line under them, then the Char button and its help line, the log and Plus.
namespace PhoneRow {
constexpr int Top = 0;
constexpr int Navigation = 10;
constexpr int Heading = 20;
constexpr int Task = 30;
constexpr int Body = 100; // to Body + 799
constexpr int Answer = 900;
constexpr int Next = 1000;
constexpr int Feedback = 1010;
constexpr int Char = 1020;
constexpr int Help = 1030;
constexpr int Log = 1040;
constexpr int Plus = 1050;
} // namespace PhoneRow

// What differs between the frames of the five exercise windows. Places are made with twipsRect(); the
// phone places say where the controls go in the phone arrangement (FittingLayout).
struct FrameSettings
{
    enum class CharFocus {
        None,   // the help line flips, nothing else
        OnShow, // hiding leaves the focus alone; showing puts it into the entry box
        Always, // the help line flips, then the focus goes into the entry box
    };

    QString name; // window name, as the lesson names it
    QColor background;
    QString headingName; // "Label2" or "Label2(0)"
    QString heading;
    QRect headingPlace;
    PhonePlace headingPhone{PhoneRow::Heading, PhonePlace::Full, true, true};
    QRect label4Place; // "Go to exercise:"
    QString charName;
    QRect charPlace;
    PhonePlace charPhone{PhoneRow::Char};
    bool charHidden = false; // the Char button waits for Start
    QString helpName;
    bool helpLeadingBlank = false;
    QColor helpColor;
    QFont helpFont;
    CharFocus charFocus = CharFocus::None;
    QRect nextPlace; // Next, Command2
    PhonePlace nextPhone{PhoneRow::Next, PhonePlace::Own, false, true};
    bool closeFocusesEnd = false; // Close leaves the focus on the menu's End button
    QString howTo;                // first paragraph of the How-to message
    QString suffix;               // caption suffix; the word drill's follows drill
};

// The frame shared by the exercise windows: Start, Solution, Close, the navigation bar, the heading, Next,
// the Char button and its help line, the Options and Help menus, centring, On Top and the caption.
// Subclasses build their exercise into content() and hook into load().
class ExerciseWindow : public QMainWindow
{
    Q_OBJECT

public:
    ExerciseWindow(Module1& module, FrameSettings settings);
    ~ExerciseWindow() override;

    // The common part of every opening: centre, On Top once, texts, caption suffix, caption; then the
    // exercise's own load steps.
    void load();

    QPushButton* Command1;          // Start / Restart
    QPushButton* Command4;          // Solution
    QPushButton* Command3;          // Close
    QPushButton* Command2;          // Next, the window's default button
    QLabel* Label4;                 // "Go to exercise:"
    QLabel* Label2;                 // heading
    QList<QPushButton*> navButtons; // one for each row of the lesson, in its order
    QPushButton* charButton;        // "&Char"
    QLabel* helpLine;               // the accent keys
    QMenu* mnuOptions;
    QAction* mnuOntop;
    QMenu* mnuHelp;
    QAction* mnuHow;
    QAction* mnuAbout;

protected:
    QWidget* content() const;
    Module1& module() const;
    // The lesson's exercises, and the one that runs the word drill in this variant.
    const QList<LessonRow>& exercises() const;
    int exerciseOfVariant(int variant) const;

    // The box that the Char button puts the focus into.
    void setCharFocusTarget(QWidget* target);

    // The exercise's own load steps, after the common ones.
    virtual void loadExercise() {}
    // The caption suffix; the word drill's follows the variant it runs.
    virtual QString captionSuffix() const;
    // A click on a navigation button of a word-drill variant while this window runs the word drill.
    virtual void switchVariant(int /*variant*/) {}
    // The Tab order: the top bar (Start, Solution, Close, the navigation bar), then these controls in
    // this order; the window's first focus is on Start.
    void setTabChain(const QList<QWidget*>& controls);
    // Finishes the layout once the subclass has placed its controls.
    void finishLayout();

    // Enter that no control of the window takes presses Next, the default button, while it is enabled.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onTopToggled();
    void navigate(int index);
    // The navigation buttons of the window's own rows: disabled, but for the word drill's variants other
    // than the one it runs.
    void enableOwnRows();
    void charClicked();
    void closeClicked();
    void focusMoved(QWidget* now);
    void refusedInput(const QString& message);

    Module1& m;
    FrameSettings s;
    QWidget* area;
    QWidget* charTarget = nullptr;
    bool bodyShifted = false;              // finishLayout() has moved the body below a navigation bar of many rows
    QMetaObject::Connection focusTracking; // QApplication::focusChanged, while the window is whole
};
