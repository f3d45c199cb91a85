#pragma once

#include "hungarian/diagnosis.h"

#include <QString>
#include <QStringView>

#include <array>
#include <span>

// The sentences of exercise 4: 21 singular sentences, each with the same sentence in the plural. The first
// 7 make the basic variant, all 21 the Plus variant. Tables are aligned by index.
constexpr int sentenceCount = 21;
using Sentences = std::array<QString, sentenceCount>;

// The present tense of a verb in the six persons of verbPersons (core/diagnosis.h): én, te, ő, mi, ti, ők.
using VerbForms = std::array<QStringView, 6>;

// One sentence of exercise 4: the singular shown, its plural, a second accepted plural where there is one,
// and where the plural has a verb, that verb's forms in every person (the plural's is one of them).
struct SentenceRow
{
    QStringView singular;
    QStringView plural;
    QStringView second = {};
    VerbForms verb = {};
};
// The 21 sentences in bank order.
std::span<const SentenceRow, sentenceCount> sentenceBank();

// The singular sentences in bank order, every entry present.
Sentences singularSentences();
// The plurals: entry i is the solution of singular sentence i.
Sentences pluralSentences();

// The index range a run draws from and the number of first-attempt right answers it needs.
struct SentenceRange
{
    int lower;
    int upper;
    int goal;
};
// plus: 0 for the basic variant, 1 for Plus.
SentenceRange sentenceRange(int plus);

// Whether typed is a right plural of sentence item: exactly its plural, or exactly its row's second
// accepted form (index 4 also takes "Azok a fotelok kényelmesek.").
bool isRightPlural(const Sentences& plurals, int item, const QString& typed);

// Sentence item as the diagnosis of a wrong answer sees it: the singular shown, its accepted plurals (the
// bank's own first) and the forms of its verb.
SentenceItem sentenceItem(int item);
