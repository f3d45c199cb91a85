#pragma once

#include "engine/drillsession.h"
#include "hungarian/diagnosis.h"
#include "shell/exercisewindow.h"

#include <optional>

class EntryBox;
class FeedbackLine;
class FeedbackPresenter;
class QLabel;
class QPushButton;

// The frame the two one-item drills share; each sets its name, background, heading, places, navigation
// names, Char button and help line, and caption suffix.
FrameSettings drillFrame();

// The engine of the one-item drills, the word drills and the sentence drill: Start or Restart draws the first item
// of a run, Next judges the answer (a right one is logged and the next item comes, a wrong one brings a
// beep and msgWrong), Solution shows the expected answer, the end of a run shows msgDone and turns Start
// into Restart, and Plus (in a drill that has an extended variant) switches to it. The steps' state lives in a
// DrillSession; the window copies it onto its controls. Each exercise builds its controls (the members below among
// them, in its own order and places), hands its items over and supplies the hooks.
class DrillWindow : public ExerciseWindow
{
    Q_OBJECT

public:
    DrillWindow(Module1& module, FrameSettings frame, DrillItems& items);

    EntryBox* Text3 = nullptr;        // log of the accepted answers
    EntryBox* Text2 = nullptr;        // the box the answer is typed into, and the one Char focuses
    QLabel* Label5 = nullptr;         // invitation to the extended variant; none in a drill without one
    QPushButton* Command9 = nullptr;  // Plus; none in a drill without an extended variant
    FeedbackLine* Feedback = nullptr; // what is wrong with a refused answer, the run's progress or its summary

protected:
    const DrillSession& session() const { return steps; }

    // The log box Text3, at its place (twipsRect()).
    void makeLog(const QFont& font, const QRect& pixels);
    // The answer box Text2, black on white, one small line at its place, named for assistive technology.
    void makeAnswerBox(const QFont& font, const QRect& pixels, const QString& name, const QString& description);
    // The Plus invitation Label5 in its font, alignment and background, and the Plus button Command9. A
    // drill that does not call it has no extended variant.
    void makePlus(const QFont& font, Qt::Alignment alignment, const QColor& background, const QRect& labelPixels,
                  const QRect& buttonPixels);
    // Connects the buttons and finishes the layout, once the exercise has built its controls.
    void finishDrill();

    // Back to the not-started state of the current exercise (exercise switch, and the first step of Plus).
    void Change();

    // What each exercise supplies.
    // Reads the boxes and judges the answer to the item on show; true when it is right.
    virtual bool judge() = 0;
    // Copies the item on show onto the controls that show it, or empties them when none is on show.
    virtual void showItem() = 0;
    // Empties what the learner typed the answer into, and the mark of the item.
    virtual void clearAnswer() = 0;
    // What the Solution button shows for the item on show.
    virtual QString solutionText() const = 0;
    // Solution gives the focus back to the answer box once the message is closed.
    virtual bool solutionFocusesAnswer() const { return false; }
    // The exercise's own steps at the end of Change.
    virtual void changed() {}
    // What is wrong with the answer in the boxes, which the judging has just refused.
    virtual std::optional<Diagnosis> diagnose() const = 0;
    // The box a place of the diagnosis is in.
    virtual EntryBox* boxOf(FeedbackBox box) const = 0;
    // The boxes the answer is typed into: a change to one of them takes the diagnosis away.
    virtual QList<EntryBox*> answerBoxes() const = 0;
    // The answer as it was judged last (the boxes joined, the tidied sentence), and the accepted answers
    // of the item on show, for the line that shows typed against right after Solution.
    virtual QString judgedAnswer() const = 0;
    virtual QStringList rightAnswers() const = 0;
    // Typed against right compares word by word (the sentence drill) rather than letter by letter.
    virtual bool comparesWords() const { return false; }

private:
    void startClicked();
    void nextClicked();
    void solutionClicked();
    void plusClicked();
    void correct();
    void wrong();
    void endOfRun();
    void drawn(DrillRun::Drawn result);
    void showControls();
    // The run's line in place of a diagnosis, whose marks go, or of typed against right.
    void showRunLine();

    DrillSession steps;
    FeedbackPresenter* feedback = nullptr;
    QString typedWrong; // the last wrong answer to the item on show; empty when there was none
};
