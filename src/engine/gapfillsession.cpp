/*
 * Holds the progress of a gap-fill text: which gaps are locked, how many answers were accepted and
 * what went wrong where. After start, a right answer goes to accept and a wrong one to refuse;
 * while accept returns false, moveOn looks for the next open gap. The lists by gap all have count
 * entries.
 */
#include "engine/gapfillsession.h"

#include "engine/gapsearch.h"
#include "engine/runlines.h"
#include "engine/runsummary.h"

#include <algorithm>

GapFillSession::GapFillSession(int gaps) : count(std::max(gaps, 0)), locks(count, false), rules(count), typed(count) {}

void GapFillSession::focus(int gap)
{
    if (gap >= 0 && gap < count)
        at = gap;
}

bool GapFillSession::start()
{
    const bool restart = shown.restart;
    if (restart) {
        locks.fill(false);
        accepted = 0;
    }
    // A further Start before the text is accomplished only returns to gap 0; locks, count and
    // wrong answers stay.
    if (restart || !started) {
        wrongOnes.clear();
        rules.fill(QString());
        typed.fill(QString());
    }
    started = true;
    shown.answering = true;
    at = 0;
    return restart;
}

bool GapFillSession::accept()
{
    // Holds only for a text without gaps, where there is no entry to lock.
    if (at >= count)
        return false;
    locks[at] = true;
    // Only the typed answer goes; the gap stays in wrongOnes and its rule in rules, so the summary
    // still names it.
    typed[at].clear();
    ++accepted;
    if (accepted < count)
        return false;
    shown.restart = true;
    shown.answering = false;
    return true;
}

void GapFillSession::refuse(const QString& rule, const QString& typedAnswer)
{
    if (at >= count)
        return;
    // The rule stays that of the first wrong answer, while typed below follows the latest one that
    // is not empty.
    if (!wrongOnes.contains(at)) {
        wrongOnes.append(at);
        rules[at] = rule;
    }
    if (!typedAnswer.isEmpty())
        typed[at] = typedAnswer;
}

bool GapFillSession::moveOn()
{
    const int found = dodo(at, locks);
    if (found == at)
        return false;
    at = found;
    return true;
}

QString GapFillSession::typedWrong() const
{
    return locked(at) ? QString() : typed.value(at);
}

namespace {

RunSummary summaryOf(int gaps, const QList<int>& wrongGaps, const QList<QString>& rules)
{
    // The gaps in the order of their numbers, as the text reads.
    QList<int> inOrder = wrongGaps;
    // Sorts a copy, so wrongGaps() keeps the order of answering: {8, 3} is summed up as gaps 4 and
    // 9.
    std::sort(inOrder.begin(), inOrder.end());
    QList<WrongItem> wrong;
    for (int gap : inOrder)
        wrong.append({QString::number(gap + 1), rules.value(gap)});
    return gapSummary(gaps, wrong);
}

} // namespace

QString GapFillSession::runLine() const
{
    if (shown.answering)
        return gapProgressLine(accepted, count);
    return started ? summaryOf(count, wrongOnes, rules).shown : QString();
}

QString GapFillSession::wholeRunLine() const
{
    if (shown.answering)
        return runLine();
    return started ? summaryOf(count, wrongOnes, rules).whole : QString();
}
