/*
 * Decides what counts as a right answer in the word drill: the noun's plural suffix, the hint
 * mark, the expected answer and the check of the typed one. All of it hangs on an item's index in
 * its word bank, so moving a bank entry means changing the index lists here. A run builds the
 * answer with makeSolution(), then compares the joined boxes with it in isRight().
 */
#include "worddrill/answerkey.h"

#include "shell/blanks.h"
#include "worddrill/wordbanks.h"

#include <algorithm>
#include <array>

namespace {

constexpr int fotel = 134; // the noun with two accepted plurals

bool within(int item, int from, int to)
{
    return item >= from && item <= to;
}

template<std::size_t N>
bool among(int item, const std::array<int, N>& indices)
{
    return std::find(indices.begin(), indices.end(), item) != indices.end();
}

} // namespace

// The ranges follow the blocks of the noun table: 30 (szoba) falls through to the plain k, 60
// (sarok) takes ok.
QString ragok(int item)
{
    if (item < 8 || within(item, 33, 62) || item == fotel)
        return QStringLiteral("ok");
    if (within(item, 8, 18) || within(item, 63, 82))
        return QStringLiteral("ek");
    if (within(item, 19, 24) || within(item, 83, 88))
        return QStringLiteral("ak");
    if (within(item, 25, 27) || within(item, 89, 91))
        return QStringLiteral(u"ök");
    return QStringLiteral("k");
}

QString hintMark(int drill, int item)
{
    // Nouns whose stem loses or shortens a vowel; nouns whose linking vowel is easy to get wrong; fotel.
    static constexpr std::array<int, 10> nounsTwice{22, 24, 60, 65, 69, 74, 75, 84, 88, 91};
    static constexpr std::array<int, 6> nounsOnce{10, 72, 76, 79, 81, 90};
    // Adjectives in -i, -ú or -ű whose plural adds a vowel before the k; and "nagy".
    static constexpr std::array<int, 7> adjectivesOnce{6, 11, 23, 24, 25, 38, 39};
    static constexpr int nagy = 42;

    if (drill == 0) {
        if (among(item, nounsTwice))
            return QStringLiteral("!!");
        if (among(item, nounsOnce))
            return QStringLiteral("!");
        if (item == fotel)
            return QStringLiteral("?");
    } else if (drill == 1) {
        if (among(item, adjectivesOnce))
            return QStringLiteral("!");
        if (item == nagy)
            return QStringLiteral("!!");
    }
    return {};
}

QString makeSolution(int drill, int item, const WordTables& tables)
{
    const QString& answer = tables.answerTable(drill).at(item);
    // Nouns alone are put together from stem and suffix: item 22 gives kanal + ak, kanalak.
    return drill == 0 ? answer + ragok(item) : answer;
}

QString joinTyped(const QString& wordBox, const QString& suffixBox)
{
    // Only the joined text is judged, so kanal and ak pass just as kanalak typed into one box
    // does.
    return trimBlanks(wordBox) + trimBlanks(suffixBox);
}

bool isRight(int drill, int item, const QString& typed, const QString& solution)
{
    if (drill == 0 && item == fotel)
        return typed == QLatin1String("fotelok") || typed == QLatin1String("fotelek");
    return typed == solution;
}

QString solutionText(int item, const QString& solution)
{
    // Only the noun bank reaches index 134, so the drill need not be asked.
    return QStringLiteral("The correct solution is: ")
        + (item == fotel ? QStringLiteral("fotelok / fotelek") : solution);
}
