#pragma once

#include "engine/drillrun.h"
#include "hungarian/diagnosis.h"

#include <QStringList>
#include <QStringView>

#include <span>

// How the stem before the suffix differs from the word shown.
enum class StemChange {
    None,       // the suffix follows the word as it is shown
    Lengthened, // the final a or e becomes á or é (szoba: szobá-k)
    Shortened,  // a long vowel of the last syllable becomes short (kanál: kanal-ak)
    Dropped,    // the vowel of the last syllable drops out (sarok: sark-ok)
};

// One item of a word bank, every fact about it in one row: the word the learner is shown, the entry the
// answer table holds at its index (the noun's stem, or the whole answer of an adjective or a place), the
// stem and the suffix the expected answer is made of, the hint mark shown before the word, how the stem
// differs from the word, and a second accepted answer where there is one.
struct WordPair
{
    QStringView shown;
    QStringView answer;
    QStringView stem;
    QStringView suffix;
    QStringView mark;
    StemChange change = StemChange::None;
    QStringView second;
};

// The three banks, each kept as one table of rows so that a word and its answer cannot slip apart.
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

// One word drill of the lesson, every fact that tells it from the others in one row: its bank, the
// tables it works on and the fills that write them, its ranges, the suffixes it asks for, whether it
// shows the rows' hint marks, and whether its answer table holds the stem that the row's suffix follows
// (else the whole answer).
struct WordDrillRow
{
    std::span<const WordPair> (*bank)();
    QStringList WordTables::*shown;
    QStringList WordTables::*answers;
    void (WordTables::*fillShown)();
    void (WordTables::*fillAnswers)();
    IndexRange normal;
    IndexRange extended;
    WordSuffixes suffixes;
    bool marks;
    bool stemAndSuffix;
};

// The word drill of a variant (Module1::drill): 0 = 1/a (nouns), 1 = 1/b (adjectives), 2 = 3/a (places
// with -ból/-ből), 3 = 3/b (places with -ról/-ről).
const WordDrillRow& wordDrill(int drill);

// The bank of exercise drill: its row's bank.
std::span<const WordPair> wordBank(int drill);
// The row of the item at this index of exercise drill's bank; nullptr outside the bank.
const WordPair* wordRow(int drill, int item);
