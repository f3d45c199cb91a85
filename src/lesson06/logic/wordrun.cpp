/*
 * Serves one word drill to a run: fill() loads the table of shown words, runRange() picks the
 * items of the normal or extended variant, and prepare() works out an item's solution, which
 * control() and logEntry() then use, so prepare() has to come first.
 */
#include "lesson06logic/wordrun.h"

#include "lesson06logic/answerkey.h"

IndexRange runRange(int drill, int plus)
{
    const WordDrillRow& d = wordDrill(drill);
    return plus ? d.extended : d.normal;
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
    // The span looks straight into the table's own list, so resizing that list invalidates it.
    return {shown.data(), static_cast<std::size_t>(shown.size())};
}

void WordRun::prepare(int item)
{
    const WordPair* row = wordRow(drill, item);
    if (wordDrill(drill).stemAndSuffix)
        suffix = row ? row->suffix.toString() : QString();
    solution = makeSolution(drill, item, tables);
    mark = hintMark(drill, item);
}

void WordRun::clear()
{
    mark.clear();
}

QString WordRun::logEntry(int /*item*/, bool counted) const
{
    // A solution "x" is logged as "x; " when it counted and as "x*; " otherwise.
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
