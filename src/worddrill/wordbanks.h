#pragma once

#include <QStringList>
#include <QStringView>

#include <span>

// One entry of a word bank: the word the learner is shown, and at the same place what its expected
// answer is made from (the noun's stem, the adjective's plural, the place with its suffix).
struct WordPair
{
    QStringView shown;
    QStringView answer;
};

// The three banks, each kept as one table of pairs so that a word and its answer cannot slip apart.
std::span<const WordPair> nounBank();      // 135 nouns, in blocks that share a plural suffix
std::span<const WordPair> adjectiveBank(); // 51 adjectives
std::span<const WordPair> placeBank();     // 71 places: 0-51 take -ból/-ből, 52-70 take -ról/-ről

// The six tables a run works on. The shown tables lose an entry when it is retired (set to the empty
// text); the answer tables never change. Every fill writes all entries of its table afresh.
struct WordTables
{
    QStringList nouns;
    QStringList nounStems;
    QStringList adjectives;
    QStringList adjectivePlurals;
    QStringList places;
    QStringList placeForms;

    void fonlista();
    void fonblista();
    void mellista();
    void melblista();
    void bollista();
    void bolblista();

    // Fills both tables of the bank that exercise drill (0 = 1/a, 1 = 1/b, 2 = 3/a, 3 = 3/b) uses.
    void fill(int drill);

    // The table of shown words of exercise drill: nouns, adjectives or places.
    QStringList& shownTable(int drill);
    const QStringList& shownTable(int drill) const;
    // The table the expected answers come from: nounStems, adjectivePlurals or placeForms.
    const QStringList& answerTable(int drill) const;
};
