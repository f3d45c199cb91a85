#pragma once

#include "engine/feedbackplace.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// What the program says about an answer the judging has refused: which case of the feedback table
// applies first, its line with the blanks filled, and the place where the answer goes wrong. Pure
// functions over small values that describe the item and what the boxes hold; no widget.
//
// Each diagnose function judges the answer by the same rule as the exercise and returns nothing for an
// accepted answer: a right answer never gets a wrong-answer line. For any refused answer it returns a
// line and a place inside the box's text, whatever the box holds.

// clang-format off
enum class FeedbackCase {
    // the word drills, in the order they are tried
    W1, W1b, W3, W4, W5, W6, W2, W7, W8, W9, W10a, W10, W11, W12, W0b, W0,
    // the sentence drill
    S1e, S1, S2, S4, S5, S3, S3b, S0b, S0c, S0,
    // the gap-fill texts
    G1, G1b, G2, G3, G3b, G4, G5, G6, G7, G8, G8b, G9, G0b, G0,
};
// clang-format on

// The case's short name as the feedback table writes it: "W1b", "S0", "G8b".
QString caseName(FeedbackCase c);

// The name of the rule a case stands for, as the summary of a run groups its wrong items under it:
// "vowel harmony" for W9, W11 and G8, "person" for S5, G5 and G6, "other" for W0, W0b, S0, S0b, G0 and
// G0b (the group that always comes last). S4 and G4 have no name of their own (they apply a row of the
// word drill): ruleName(const Diagnosis&) gives that row's; alone they are "other".
QString ruleName(FeedbackCase c);

struct Diagnosis
{
    FeedbackCase rule = FeedbackCase::W0;
    QString line; // the line shown, braces filled
    FeedbackPlace place;
    // S4 and G4: the word drill's row they apply (W3 to W10a inside the sentence, W7 to W10a in the gap);
    // for every other case the rule itself.
    FeedbackCase wordRule = FeedbackCase::W0;
};

// The name of the rule the diagnosis names, for the summary of a run: ruleName(d.rule), and for S4 and
// G4 the name of their word drill row ("vowel harmony" for a W9 inside the sentence).
QString ruleName(const Diagnosis& d);

// --- the word drills ---

// The suffixes a word drill asks for: the rules of the feedback table that apply, and the pair that W12
// names.
enum class WordSuffixes {
    Plural,      // the plural: -k, with or without a linking vowel, and the stem changes before it
    FromInside,  // -ból/-ből, out of a place
    FromSurface, // -ról/-ről, off a place
};

// One item of a word drill. stem and suffix are the expected answer's two parts (where the drill keeps
// only the whole answer, expectedSuffix() splits it). accepted lists every answer the judging takes; when
// it is empty, stem + suffix is the one accepted answer ("fotel" has both plurals).
struct WordItem
{
    WordSuffixes suffixes = WordSuffixes::Plural; // what the drill asks for
    QString shown;                                // the word in the word box when the item came
    QString stem;
    QString suffix;
    QStringList accepted;
};

// What the two boxes hold, as they stand.
struct WordBoxes
{
    QString word;
    QString suffix;
};

// The expected suffix of a whole answer: of a plural, the ending "ak", "ek", "ok" or "ök", else "k"; of
// -ból/-ből and -ról/-ről, its last three letters. The expected stem is what comes before it.
QString expectedSuffix(WordSuffixes suffixes, const QString& answer);

// Nothing when the joined boxes are an accepted answer; else the first case that applies.
std::optional<Diagnosis> diagnoseWord(const WordItem& item, const WordBoxes& boxes);

// --- the sentence drill ---

// The persons of a verb's forms, in the order sentence rows list them.
inline constexpr std::array<const char16_t*, 6> verbPersons{u"én", u"te", u"ő", u"mi", u"ti", u"ők"};

struct SentenceItem
{
    QString singular;     // the sentence on show
    QStringList accepted; // its accepted plurals, the bank's own first
    // The six forms of the plural sentence's verb in the persons of verbPersons (én, te, ő, mi, ti, ők);
    // empty for a sentence without a verb.
    QStringList verbForms = {};
};

// typed is the tidied sentence, as it stands in the entry box; asTyped what the box held before the
// tidying (the same as typed when it was not tidied). Nothing when typed is an accepted plural.
std::optional<Diagnosis> diagnoseSentence(const SentenceItem& item, const QString& typed, const QString& asTyped);
std::optional<Diagnosis> diagnoseSentence(const SentenceItem& item, const QString& typed);

// --- the gap-fill texts ---

enum class GapKind {
    Suffix,     // a plural suffix after a word
    VerbForm,   // a whole verb form
    VerbEnding, // the personal ending after a verb's stem
    StaysEmpty, // takes nothing: the right answer is to leave it empty
};

// Which other persons a verb gap knows the forms of, and so how a form of another person is named.
enum class GapPersons {
    None,   // none: a suffix gap, or a verb gap with no person to mistake
    OfText, // the whole text is in the one person the learner chose: otherForms holds every other
            // person's form of the gap (G5, "the text needs")
    OfRow,  // each row of the text has its own person: otherForms holds the whole form of the other person
            // the text asks for (G6, "this row needs")
};

// Another person's form of the same gap.
struct PersonForm
{
    QString person; // "ő" for the third person singular, "én", "te", "mi", "ti", "ők"
    QString form;
};

struct GapItem
{
    GapKind kind = GapKind::Suffix;
    GapPersons persons = GapPersons::None;
    QString answer;
    QString before;   // the word right before the gap: "diák", "bérel"
    QString person;   // verbs: the person the gap asks for, "én", "te", ..., "ő"
    QString baseForm; // verbs: the third person singular form
    // The other persons' forms of this gap, as persons says: every other person's, or the row's other
    // person's whole form ("te" in an "én" row, "én" in a "te" row; an ending gap's too, word and ending).
    QList<PersonForm> otherForms;
    // A gap that shares the word box before it and is judged together with it: the word as the box first
    // holds it and as it must read before the suffix (its final vowel made long, say). Empty for every
    // other gap.
    QString wordShown;
    QString wordStem;
};

struct GapBoxes
{
    QString gap;
    QString word; // the word box the gap shares; unused for other gaps
};

// Nothing when the gap is right by its judging rule; else the first case that applies.
std::optional<Diagnosis> diagnoseGap(const GapItem& item, const GapBoxes& boxes);
