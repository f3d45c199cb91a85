/*
 * Joins the general drill run to the word banks: DrillRun picks and counts items, while the code
 * here supplies the words and keeps solution and mark in step with the item. start() must come
 * first, as the tables are empty until then.
 */
#include "worddrill/wordrun.h"

#include "worddrill/answerkey.h"

#include <array>

IndexRange runRange(int drill, int plus)
{
    // Both ends belong to the range: {0, 32} is 33 nouns, {52, 61} ten places.
    static constexpr std::array<IndexRange, 4> normal{{{0, 32}, {0, 19}, {0, 14}, {52, 61}}};
    static constexpr std::array<IndexRange, 4> extended{{{0, 134}, {0, 50}, {0, 51}, {52, 70}}};
    return (plus ? extended : normal).at(static_cast<std::size_t>(drill));
}

int runGoal(int drill, int plus)
{
    return runRange(drill, plus).size();
}

void WordRun::start(int drill)
{
    // Refilled each time, because the last run left its retired words empty.
    tables.fill(drill);
    DrillRun::start(runGoal(drill, plus));
}

DrillRun::Drawn WordRun::draw(Random& random, int drill, IndexRange range)
{
    const QStringList& shown = tables.shownTable(drill);
    const Drawn drawn = DrillRun::draw(random, range, std::span<const QString>(shown.constData(), static_cast<std::size_t>(shown.size())));
    // Without a new item, the old solution and mark stay untouched.
    if (drawn != Drawn::Item)
        return drawn;
    if (drill == 0)
        suffix = ragok(item);
    solution = makeSolution(drill, item, tables);
    mark = hintMark(drill, item);
    return drawn;
}

DrillRun::Drawn WordRun::Randi(Random& random, int drill)
{
    return draw(random, drill, runRange(drill, plus));
}

void WordRun::endRun()
{
    DrillRun::endRun();
    mark.clear();
}

QString WordRun::word(int drill) const
{
    const QStringList& shown = tables.shownTable(drill);
    // Before the first start the table is empty, and at() must not be reached.
    return item < shown.size() ? shown.at(item) : QString();
}

bool WordRun::control(int drill, const QString& wordBox, const QString& suffixBox)
{
    typed = joinTyped(wordBox, suffixBox);
    return isRight(drill, item, typed, solution);
}

QString WordRun::correct(int drill)
{
    QStringList& shown = tables.shownTable(drill);
    const bool counted = DrillRun::correct(std::span<QString>(shown.data(), static_cast<std::size_t>(shown.size())));
    // An answer right at the first try logs "asztalok; ", a later one "asztalok*; ".
    return solution + (counted ? QStringLiteral("; ") : QStringLiteral("*; "));
}

void WordRun::Change()
{
    DrillRun::Change();
    mark.clear();
}
