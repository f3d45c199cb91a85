#include "lesson06logic/wordrun.h"

#include "lesson06logic/answerkey.h"

#include <array>

IndexRange runRange(int drill, int plus)
{
    static constexpr std::array<IndexRange, 4> normal{{{0, 32}, {0, 19}, {0, 14}, {52, 61}}};
    static constexpr std::array<IndexRange, 4> extended{{{0, 134}, {0, 50}, {0, 51}, {52, 70}}};
    return (plus ? extended : normal).at(static_cast<std::size_t>(drill));
}

int runGoal(int drill, int plus)
{
    return runRange(drill, plus).size();
}

void WordRun::fill()
{
    tables.fill(drill);
}

IndexRange WordRun::range(int plus) const
{
    return runRange(drill, plus);
}

std::span<QString> WordRun::entries()
{
    QStringList& shown = tables.shownTable(drill);
    return {shown.data(), static_cast<std::size_t>(shown.size())};
}

void WordRun::prepare(int item)
{
    if (drill == 0)
        suffix = ragok(item);
    solution = makeSolution(drill, item, tables);
    mark = hintMark(drill, item);
}

void WordRun::clear()
{
    mark.clear();
}

QString WordRun::logEntry(int /*item*/, bool counted) const
{
    return solution + (counted ? QStringLiteral("; ") : QStringLiteral("*; "));
}

QString WordRun::word(int item) const
{
    const QStringList& shown = tables.shownTable(drill);
    return item >= 0 && item < shown.size() ? shown.at(item) : QString();
}

bool WordRun::control(int item, const QString& wordBox, const QString& suffixBox)
{
    typed = joinTyped(wordBox, suffixBox);
    return isRight(drill, item, typed, solution);
}
