#include "wordrun.h"

#include "answerkey.h"
#include "random.h"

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

void WordRun::start(int drill)
{
    tables.fill(drill);
    goal = runGoal(drill, plus);
}

bool WordRun::draw(Random& random, int drill, IndexRange range)
{
    if (done >= goal)
        return false;
    const QStringList& shown = tables.shownTable(drill);
    const int drawn = drawOpen(random, range.lower, range.upper,
                               [&shown](int index) { return index < shown.size() && !shown.at(index).isEmpty(); });
    if (drawn < 0)
        return false;
    item = drawn;
    if (drill == 0)
        suffix = ragok(item);
    solution = makeSolution(drill, item, tables);
    mark = hintMark(drill, item);
    return true;
}

bool WordRun::Randi(Random& random, int drill)
{
    return draw(random, drill, runRange(drill, plus));
}

void WordRun::endRun()
{
    done = 0;
    goal = 0;
    mark.clear();
}

QString WordRun::word(int drill) const
{
    const QStringList& shown = tables.shownTable(drill);
    return item < shown.size() ? shown.at(item) : QString();
}

bool WordRun::control(int drill, const QString& wordBox, const QString& suffixBox)
{
    typed = joinTyped(wordBox, suffixBox);
    return isRight(drill, item, typed, solution);
}

QString WordRun::correct(int drill)
{
    if (missed == 0) {
        QStringList& shown = tables.shownTable(drill);
        if (item < shown.size())
            shown[item] = QString();
        ++done;
        return solution + QStringLiteral("; ");
    }
    missed = 0;
    return solution + QStringLiteral("*; ");
}

void WordRun::wrong()
{
    missed = 1;
}

void WordRun::reset()
{
    item = 0;
    done = 0;
    goal = 0;
    plus = 0;
    missed = 0;
    mark.clear();
}
