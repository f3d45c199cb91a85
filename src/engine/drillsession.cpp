/*
 * Carries a drill window's steps over a DrillRun and the exercise's items. start fills the bank
 * and draws; correct logs, retires and draws again; wrong notes the item for the summary. When a
 * draw reports RunOver, the caller has to call endRun, which makes the summary and frees Start.
 */
#include "engine/drillsession.h"

#include "engine/runlines.h"

RunSummary DrillItems::summaryLine(int goal, const QList<WrongItem>& wrong) const
{
    return runSummary(goal, wrong);
}

// Both arguments are held by reference and must outlive the session.
DrillSession::DrillSession(DrillItems& drillItems, Random& drillRandom) : items(drillItems), random(drillRandom) {}

DrillRun::Drawn DrillSession::start()
{
    // The Plus button shows in the normal variant only, and waits there for the end of the run.
    if (shown.plusShown)
        shown.plusEnabled = false;
    entries.clear();
    wrongOnes.clear();
    wrongShown.clear();
    summary = {};
    items.fill();
    progress.start(items.range(progress.plus).size());
    shown.answering = true;
    shown.startEnabled = false;
    return draw();
}

DrillRun::Drawn DrillSession::draw()
{
    const DrillRun::Drawn drawn = progress.draw(random, items.range(progress.plus), items.entries());
    if (drawn == DrillRun::Drawn::Item) {
        items.prepare(progress.item);
        onShow = true;
    }
    return drawn;
}

DrillSession::Accepted DrillSession::correct()
{
    const int item = progress.item;
    // A counted item is emptied here, so logEntry below can no longer find its text in entries().
    const bool counted = progress.correct(items.entries());
    Accepted accepted{items.logEntry(item, counted), DrillRun::Drawn::Nothing};
    entries += accepted.entry;
    // Must come before draw, whose prepare builds the answer of the next item.
    items.clear();
    onShow = false;
    accepted.drawn = draw();
    return accepted;
}

void DrillSession::wrong(const QString& rule)
{
    progress.wrong();
    const std::span<QString> shownEntries = items.entries();
    const int item = progress.item;
    // Only the first wrong answer to an item is noted, with its rule. The text is copied now
    // because the entry is emptied once the item is retired; both lists grow together and stay
    // parallel.
    if (onShow && !wrongOnes.contains(item) && item >= 0 && static_cast<std::size_t>(item) < shownEntries.size()) {
        wrongOnes.append(item);
        wrongShown.append({shownEntries[static_cast<std::size_t>(item)], rule});
    }
}

QString DrillSession::runLine() const
{
    if (!running())
        return summary.shown;
    return progressLine(progress.done, progress.goal, toComeAgain(wrongOnes, items.entries()));
}

QString DrillSession::wholeRunLine() const
{
    return running() ? runLine() : summary.whole;
}

void DrillSession::endRun()
{
    shown.answering = false;
    if (shown.plusShown)
        shown.plusEnabled = true;
    // Taken before progress.endRun, which sets the goal to 0.
    summary = items.summaryLine(progress.goal, wrongShown);
    items.clear();
    onShow = false;
    progress.endRun();
    shown.startEnabled = true;
    shown.restart = true;
}

void DrillSession::Change()
{
    shown = DrillControls{};
    items.clear();
    onShow = false;
    entries.clear();
    wrongOnes.clear();
    wrongShown.clear();
    summary = {};
    progress.Change();
}

// Change has to come first, since it would undo both settings. With plusShown false, start and
// endRun leave plusEnabled alone.
void DrillSession::plus()
{
    progress.extend();
    shown.plusShown = false;
}
