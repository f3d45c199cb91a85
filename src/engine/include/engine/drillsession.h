#pragma once

#include "engine/drillitems.h"
#include "engine/drillrun.h"
#include "engine/runsummary.h"

#include <QList>
#include <QString>
#include <QStringList>

class Random;

// What the controls of a one-item drill window show, as the steps of the drill leave them.
struct DrillControls
{
    bool startEnabled = true;
    bool restart = false;   // Start reads "&Restart" (after the end of a run) instead of "&Start"
    bool answering = false; // Next and Solution are enabled: a run is on
    bool plusShown = true;  // the Plus invitation and button show (the normal variant)
    bool plusEnabled = true;
};

// The state changes of a one-item drill window without its widgets: Start, the answers, the end of a
// run, Change and Plus, over the run's counts (a DrillRun) and the exercise's items. The window carries
// out a step, then copies what the session holds onto its controls; tests drive a session directly.
class DrillSession
{
public:
    DrillSession(DrillItems& items, Random& random);

    const DrillRun& run() const { return progress; }
    const DrillControls& controls() const { return shown; }
    // The log: every accepted answer's entry of this run, in order.
    const QString& log() const { return entries; }
    // A run is on: Next has something to check.
    bool running() const { return progress.goal != 0; }
    // An item is on show: the run's item, drawn and not yet answered right.
    bool showing() const { return onShow; }

    // Start or Restart: the bank afresh, the goal of the variant, the first item.
    DrillRun::Drawn start();

    // What a right answer did: its entry of the log and what the draw of the next item did.
    struct Accepted
    {
        QString entry;
        DrillRun::Drawn drawn;
    };
    // A right answer to the item on show: logged (with "*" after a wrong answer, when the item stays in
    // the run), retired and counted at the first try; then the next item, or the run is over.
    Accepted correct();
    // A wrong answer to the item on show: it stays, and is not counted when it is answered right. rule is
    // the short name of the rule the answer broke (ruleName()); the summary groups the item by the
    // rule of its first wrong answer.
    void wrong(const QString& rule = QString());
    // The end of a run, once msgDone has been closed: the counts go back to 0, Start becomes Restart.
    void endRun();

    // The run's line for the window's Feedback label: empty before the first Start and after Change;
    // during a run its progress ("12 of 33 done · 3 to repeat"); after its end its summary, as the
    // line shows it (runLine) and whole (wholeRunLine, the same but for a summary of more than
    // summaryItemsShown items).
    QString runLine() const;
    QString wholeRunLine() const;
    // The items of this run answered wrong at least once, in the order they came, each once.
    const QList<int>& wrongItems() const { return wrongOnes; }

    // Back to the not-started state of the normal variant: counts 0, no wrong answer pending, log empty.
    void Change();
    // After Change: the extended variant, which runs until the next Change.
    void plus();

private:
    DrillRun::Drawn draw();

    DrillItems& items;
    Random& random;
    DrillRun progress;
    DrillControls shown;
    QString entries;
    bool onShow = false;
    QList<int> wrongOnes;
    QList<WrongItem> wrongShown; // the entries of wrongOnes as they were shown, with their rules
    RunSummary summary;          // the summary of the run that ended last
};
