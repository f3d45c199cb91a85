#pragma once

#include "shell/lesson.h"

#include <QString>

#include <array>

// A lesson made up for the tests, on made-up Hungarian words: three rows, each with a window of its own
// on one of the shell's two engines. Row 1, a word drill ("proba1", a DrillWindow, the lesson's word
// drill of a single variant, 0, opened as lesson 6's 1/a is): a noun is shown and the learner types its
// plural suffix. Row 2, a sentence drill ("proba2", the same window on other
// items, without the extended variant): a sentence is shown and the learner types it in the plural. Row 3, a gap text
// ("proba3", a GapFillWindow): three nouns in a text, each with a gap for its plural suffix. It is handed to Module1 as
// main() hands lesson 6, and every test of the shell that walks the windows runs on both.
const Lesson& testLesson();

namespace testlesson {

// One item of a drill: what is shown, and the one answer the drill accepts.
struct Item
{
    const char16_t* shown;
    const char16_t* answer;
};

// The word drill's nouns and their plural suffixes; a run of the normal variant draws from the first
// three, one of Plus from all five. The sentence drill draws from its first three.
inline constexpr std::array<Item, 5> nouns{{
    {u"dorap", u"ok"},
    {u"fenyet", u"ek"},
    {u"tölgöp", u"ök"},
    {u"kubor", u"ok"},
    {u"petél", u"ek"},
}};

// The sentence drill's sentences, a noun of the word drill with a made-up verb, and their plurals.
inline constexpr std::array<Item, 5> sentences{{
    {u"A dorap bokol.", u"A dorapok bokolnak."},
    {u"A fenyet pitez.", u"A fenyetek piteznek."},
    {u"A tölgöp döröl.", u"A tölgöpök dörölnek."},
    {u"A kubor darol.", u"A kuborok darolnak."},
    {u"A petél fenyel.", u"A petélek fenyelnek."},
}};
inline constexpr int normalRun = 3;

// The gap text's gaps, in the order of their numbers: the noun before the gap and the suffix it takes.
inline constexpr std::array<Item, 3> gaps{{
    {u"dorap", u"ok"},
    {u"fenyet", u"ek"},
    {u"tölgöp", u"ök"},
}};

} // namespace testlesson
