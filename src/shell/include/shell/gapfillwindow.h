#pragma once

#include "engine/gapfillsession.h"
#include "hungarian/diagnosis.h"
#include "shell/exercisewindow.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

#include <span>
#include <vector>

class EntryBox;
class FeedbackLine;
class FeedbackPresenter;
class QLabel;

// How a gap looks: background, text colour and, when points is above 0, the font size.
struct GapLook
{
    QColor background;
    QColor text;
    double points = 0; // 0 keeps the size
};

// How one gap looks in each of its states.
struct GapLooks
{
    GapLook opening;      // from the window's opening until the gap is accepted or cleared by a Restart
    GapLook accepted;     // once the gap is accepted
    GapLook afterRestart; // once a Restart has cleared it
};

// What differs between the three gap-fill windows.
struct GapFillSettings
{
    int gaps = 0; // N, gaps 0 to N-1; the exercise is accomplished when solved reaches N
    QFont gapFont;
    QList<GapLooks> looks;   // the looks of gap i at index i, one entry per gap
    bool caretToEnd = false; // a gap that gets the focus puts its caret after its last character
    QString solutionPrefix;  // Solution: this, then the expected answer (solutionText() may differ)
    QRect feedbackPlace;     // the Feedback line, in a free row; at the bottom when none is given
};

// The frame the three gap-fill windows share; each sets its name, heading, navigation names, own button,
// How-to paragraph and caption suffix.
FrameSettings gapFillFrame();

// The look of a text of verb gaps: MS Serif 12, black on pale red (12 pt) at opening and after Restart,
// white on red when accepted (14 pt), the caret after the last character.
GapFillSettings verbGapSettings(int gaps);

// One element of a row of a gap-fill text: a piece of the text (a bordered label of Label1), a gap, or a
// box of the window's own. Places and sizes in twips.
struct RowElement
{
    enum Kind { Piece, Gap, Box } kind;
    int number; // Gap: the gap's number; Box: the box's index among the boxes given to layOutRows
    int left;
    int width;
    const char16_t* text = nullptr; // Piece: its text
    Qt::Alignment alignment = {};   // Piece: the alignment of its text
    QColor background{};            // Piece: its background
    int height = 435;
};

// One row of a gap-fill text: its top and its elements from left to right.
struct TextRow
{
    int top;
    std::vector<RowElement> elements;
};

// The engine of the gap-fill texts: a fixed text with the gaps Text1(0) to Text1(N-1). The learner puts
// the focus into a gap (which becomes current), types and presses Enter or Next; a right answer is
// coloured, locked and counted and the focus moves on to the next open gap, a wrong one brings a beep and
// msgWrong. Solution shows the current gap's answer; when every gap is accepted, msgDone is shown and
// Start becomes Restart. The steps' state lives in a GapFillSession; the window carries a step out and
// copies the session onto its controls.
class GapFillWindow : public ExerciseWindow
{
    Q_OBJECT

private:
    // First among the members: current and solved below are the session's.
    GapFillSession steps;

public:
    GapFillWindow(Module1& module, FrameSettings frame, GapFillSettings settings);

    QList<EntryBox*> Text1; // the gaps
    FeedbackLine* Feedback; // what is wrong with a refused answer, the text's progress or its summary

    const int& current; // the current gap
    const int& solved;  // answers accepted since the window opened or since the last Restart

protected:
    // The gaps in the order of their numbers, for the Tab order.
    QList<QWidget*> gapChain() const;
    // Lays out the text row by row: every gap and every one of the window's boxes at its place, and every
    // piece as a text piece in pieceFont, named Label1(k) and kept in pieces[k], k counting the pieces in
    // reading order from 0.
    void layOutRows(std::span<const TextRow> rows, const QFont& pieceFont, std::span<QLabel*> pieces,
                    std::span<EntryBox* const> boxes = {});

    // What each exercise supplies.
    virtual QString expectedAnswer(int gap) const = 0;
    // Start's own step, after a Restart has cleared the gaps.
    virtual void startPreparation() {}
    virtual bool isRight(int gap) const;
    virtual QString solutionText(int gap) const;
    // Runs when a gap is accepted, right after it is locked.
    virtual void lockedWith(int /*gap*/) {}
    // The gap as the diagnosis of a wrong answer sees it.
    virtual GapItem gapItem(int gap) const = 0;
    // The word box judged together with the gap (a gap that shares a word box), or nullptr.
    virtual EntryBox* wordBoxOf(int /*gap*/) const { return nullptr; }

    // The diagnosis shown, if any, and its marks go: the text's progress shows again.
    void dropDiagnosis();

    void Oke();
    void Hiba();
    void dodo();

private:
    void start();
    void next();
    void solution();
    void focusCurrent();
    // Start's caption, Next and Solution as the session leaves them.
    void showControls();
    void setLook(EntryBox* box, const GapLook& look);
    // What the diagnosis says of the current gap as it stands; nothing for a right answer.
    std::optional<Diagnosis> diagnose() const;
    // The box a diagnosis of the current gap marks its place in.
    EntryBox* boxOf(const Diagnosis& d) const;
    // The current gap (with the word box it shares, if any) as it is judged, and its answer.
    QString judgedGap() const;
    QString rightGap() const;

    GapFillSettings g;
    FeedbackPresenter* feedback;
};
