/*
 * Works out, for one item of a word drill, the expected answer, whether a typed answer counts as
 * right and what to show as the solution. The drill number selects the drill's settings and the
 * item number its word pair. makeSolution builds the expected answer, which isRight, solutionText
 * and wordItem take as a parameter instead of working it out again.
 */
#include "lesson06logic/answerkey.h"

#include "engine/blanks.h"
#include "lesson06logic/wordbanks.h"

QString ragok(int item)
{
    const std::span<const WordPair> nouns = nounBank();
    // An item outside the noun bank, negative ones included, gives an empty string instead of
    // reading past the bank.
    return item >= 0 && static_cast<std::size_t>(item) < nouns.size()
               ? nouns[static_cast<std::size_t>(item)].suffix.toString()
               : QString();
}

QString hintMark(int drill, int item)
{
    const WordPair* row = wordDrill(drill).marks ? wordRow(drill, item) : nullptr;
    return row ? row->mark.toString() : QString();
}

QString makeSolution(int drill, int item, const WordTables& tables)
{
    const QString& answer = tables.answerTable(drill).at(item);
    const WordPair* row = wordRow(drill, item);
    return wordDrill(drill).stemAndSuffix && row ? answer + row->suffix.toString() : answer;
}

QString joinTyped(const QString& wordBox, const QString& suffixBox)
{
    return trimBlanks(wordBox) + trimBlanks(suffixBox);
}

bool isRight(int drill, int item, const QString& typed, const QString& solution)
{
    // Without a row only the expected answer counts. An empty second answer is skipped, since an
    // empty entry would otherwise equal it and pass.
    const WordPair* row = wordRow(drill, item);
    return typed == solution || (row && !row->second.isEmpty() && typed == row->second);
}

QString solutionText(int item, const QString& solution, int drill)
{
    const WordPair* row = wordRow(drill, item);
    return QStringLiteral("The correct solution is: ") + solution
           + (row && !row->second.isEmpty() ? QStringLiteral(" / ") + row->second.toString() : QString());
}

WordItem wordItem(int drill, int item, const QString& solution)
{
    const WordDrillRow& d = wordDrill(drill);
    const WordPair* row = wordRow(drill, item);
    WordItem w;
    w.suffixes = d.suffixes;
    if (row)
        w.shown = row->shown.toString();
    if (d.stemAndSuffix && row) {
        w.stem = row->stem.toString();
        w.suffix = row->suffix.toString();
    } else {
        // The stem is cut by the suffix's length, so the suffix has to be set first.
        w.suffix = expectedSuffix(d.suffixes, solution);
        w.stem = solution.chopped(w.suffix.size());
    }
    w.accepted = {solution};
    if (row && !row->second.isEmpty())
        w.accepted.append(row->second.toString());
    return w;
}
