#include "shell/drillsession.h"

DrillSession::DrillSession(DrillItems& drillItems, Random& drillRandom) : items(drillItems), random(drillRandom) {}

DrillRun::Drawn DrillSession::start()
{
    // The Plus button shows in the normal variant only, and waits there for the end of the run.
    if (shown.plusShown)
        shown.plusEnabled = false;
    entries.clear();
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
    const bool counted = progress.correct(items.entries());
    Accepted accepted{items.logEntry(item, counted), DrillRun::Drawn::Nothing};
    entries += accepted.entry;
    items.clear();
    onShow = false;
    accepted.drawn = draw();
    return accepted;
}

void DrillSession::wrong()
{
    progress.wrong();
}

void DrillSession::endRun()
{
    shown.answering = false;
    if (shown.plusShown)
        shown.plusEnabled = true;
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
    progress.Change();
}

void DrillSession::plus()
{
    progress.extend();
    shown.plusShown = false;
}
