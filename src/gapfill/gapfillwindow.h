#pragma once

#include "exercisewindow.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

class EntryBox;

// How a gap looks: background, text colour and, when points is above 0, the font size.
struct GapLook
{
    QColor background;
    QColor text;
    double points = 0; // 0 keeps the size
};

// What differs between the three gap-fill windows.
struct GapFillSettings
{
    int gaps = 0;              // N, gaps 0 to N-1; the exercise is accomplished when solved reaches N
    QFont gapFont;
    GapLook accepted;          // the look of an accepted gap (acceptedLook() may vary it by gap)
    GapLook afterRestart;      // the look Restart gives every gap (restartLook() may vary it by gap)
    bool caretToEnd = false;   // a gap that gets the focus puts its caret after its last character
    QString solutionPrefix;    // Solution: this, then the expected answer (solutionText() may differ)
};

// The frame the three gap-fill windows share; each sets its name, heading, navigation names, own button,
// How-to paragraph and caption suffix.
FrameSettings gapFillFrame();

// The gaps of exercises 5 and 6: MS Serif 12, white on red when accepted (14 pt), black on pale red after
// Restart (12 pt), the caret after the last character.
GapFillSettings verbGapSettings(int gaps);

// The engine of exercises 2, 5 and 6: a fixed text with the gaps Text1(0) to Text1(N-1). The learner puts
// the focus into a gap (which becomes current), types and presses Enter or Next; a right answer is
// coloured, locked and counted and the focus moves on to the next open gap, a wrong one brings a beep and
// msgWrong. Solution shows the current gap's answer; when every gap is accepted, msgDone is shown and
// Start becomes Restart.
class GapFillWindow : public ExerciseWindow
{
    Q_OBJECT

public:
    GapFillWindow(Module1& module, FrameSettings frame, GapFillSettings settings);

    QList<EntryBox*> Text1; // the gaps

    int current = 0; // the current gap
    int solved = 0;  // answers accepted since the window opened or since the last Restart

protected:
    const GapFillSettings& gapSettings() const;

    // The gaps in the order of their numbers, for the Tab order.
    QList<QWidget*> gapChain() const;
    // Puts gap i at left, top with width x height, in twips.
    void placeGap(int i, int left, int top, int width, int height = 435);
    void setLook(EntryBox* box, const GapLook& look);

    // What each exercise supplies.
    virtual QString expectedAnswer(int gap) const = 0;
    // Start's own step, after a Restart has cleared the gaps.
    virtual void startPreparation() {}
    virtual bool isRight(int gap) const;
    virtual QString solutionText(int gap) const;
    virtual GapLook acceptedLook(int gap) const;
    virtual GapLook restartLook(int gap) const;
    // Runs when a gap is accepted, right after it is locked.
    virtual void lockedWith(int /*gap*/) {}

    void Oke();
    void Hiba();
    void dodo();

private:
    void start();
    void next();
    void solution();
    void focusCurrent();

    GapFillSettings g;
};
