#pragma once

#include <QList>
#include <QString>

// What the controls of a gap-fill window show, as the steps of the text leave them.
struct GapFillControls
{
    bool restart = false;   // Start reads "&Restart": the text has been accomplished once, and stays so
    bool answering = false; // Next and Solution are enabled: the text is under way
};

// The state changes of a gap-fill text without its widgets: Start and Restart, the gap with the focus,
// a right answer (locked and counted, the completion), a wrong one (noted for the summary and for typed
// against right), and the search for the next open gap. The window carries out a step (judging, looks,
// messages, focus), then copies what the session holds onto its controls; tests drive a session directly.
class GapFillSession
{
public:
    explicit GapFillSession(int gaps);

    int gaps() const { return count; }
    // The current gap, 0 to gaps()-1, and the answers accepted since the opening or the last Restart; as
    // references, which the window shows under the names it has always had.
    const int& current() const { return at; }
    const int& solved() const { return accepted; }
    bool locked(int gap) const { return locks.value(gap); }
    const GapFillControls& controls() const { return shown; }
    // The text is under way: Start has been pressed and it has not been accomplished since.
    bool running() const { return shown.answering; }
    // The gaps answered wrong since the first Start or the last Restart, in the order they were first
    // answered wrong, each once.
    const QList<int>& wrongGaps() const { return wrongOnes; }

    // A gap has received the focus: it is current.
    void focus(int gap);
    // Start, and Restart once the text has been accomplished: gap 0 is current. A Restart unlocks every
    // gap and counts from 0 again (the window empties the gaps); the first Start and a Restart forget the
    // wrong answers, a further Start while the caption still reads "&Start" keeps them and the count.
    // True for a Restart.
    bool start();
    // A right answer in the current gap: it is locked, counted, and its wrong answer forgotten. True when
    // the count reaches gaps(): the text is accomplished, Start becomes Restart, Next and Solution are
    // disabled. Otherwise the window runs the search.
    bool accept();
    // A wrong answer in the current gap. rule is the short name of the rule it broke (ruleName()), kept
    // for the summary when it is the gap's first wrong answer; typed is the answer as it was judged, kept
    // for typed against right unless it is empty.
    void refuse(const QString& rule, const QString& typed);
    // The search for the next open gap: the gaps after the current one, going up and wrapping to gap 0,
    // each looked at once; the first one not locked becomes current. True when current moved.
    bool moveOn();

    // The current gap's last wrong answer that was not empty, while it is open; empty when there is none.
    QString typedWrong() const;
    // The line for the window's Feedback label: empty before the first Start; the text's progress while it
    // is under way ("9 of 16 gaps done"); once it is accomplished, its summary, as the line shows it
    // (runLine) and whole (wholeRunLine, the same but for a summary of more than summaryItemsShown gaps).
    QString runLine() const;
    QString wholeRunLine() const;

private:
    int count;
    int at = 0;
    int accepted = 0;
    bool started = false;
    GapFillControls shown;
    QList<bool> locks;
    QList<int> wrongOnes;
    QList<QString> rules; // by gap: the short name of the rule its first wrong answer broke
    QList<QString> typed; // by gap: its last wrong answer that was not empty, until it is accepted
};
