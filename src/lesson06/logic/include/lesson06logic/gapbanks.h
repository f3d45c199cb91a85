#pragma once

#include "hungarian/diagnosis.h"

#include <QStringView>

#include <array>
#include <span>

// The gaps of the gap-fill exercises and the persons of exercise 6. Each is a constant table, so no window
// can read one before it is filled, and a test can read them without a window. Every fact about a gap is
// in its row; the per-exercise tables below (the answers, the base forms, the persons' verb banks) are
// read out of the rows.

// What goes into a gap is a GapKind (core/diagnosis.h): a plural suffix, a whole verb form, a verb's
// personal ending, or nothing (after an attributive adjective; "van" left out in the third person).

// One gap of exercise 2 or 5: the word right before it in the text (its place), its answer, its kind and,
// for a verb, the verb's base form (third person singular), the person of the answer and the whole form
// in the exercise's other person ("te" in an "én" row, "én" in a "te" row; for an ending gap the verb
// before it with that person's ending). Start writes the base form into a prefilled gap. A gap of
// exercise 2 also says whether it follows a predicate adjective and, when it shares the word box before
// it (Text2, whose word Start writes as the row's text before), how that word must read before the
// suffix: the two boxes are judged as one.
struct GapRow
{
    QStringView before;
    QStringView answer;
    GapKind kind;
    QStringView base = {};
    QStringView person = {};
    bool prefilled = false;
    QStringView other = {};
    bool predicate = false;
    QStringView wordStem = {};
};

// Exercise 2's 16 gaps, in the order of their numbers. The last one shares Text2: its "k" is what
// Solution shows, and the gap is judged together with Text2 (lastGapRight).
std::span<const GapRow, 16> pluralGaps();
// Exercise 5's 19 gaps, in the order of their numbers.
std::span<const GapRow, 19> verbGaps();

// One gap of exercise 6: the text right before it, the verb's base form, and the answer in each of the
// six persons in the selector's order (Karin, én, te, mi, ti, ők); an empty answer leaves the gap empty
// (the verb "van" is left out in the third person).
struct PersonGap
{
    QStringView before;
    QStringView base;
    std::array<QStringView, 6> forms;
};
// Exercise 6's 10 gaps, in the order of their numbers.
std::span<const PersonGap, 10> personGaps();
// The kind of gap of exercise 6 for the person: a whole verb form, or nothing.
GapKind kindOf(const PersonGap& gap, int person);

// Exercise 2: the answer of each gap (the table `expected` that raglista fills), the plural suffix or,
// after an attributive adjective, nothing.
std::span<const QStringView, 16> pluralSuffixes();

// Exercise 5: the answer of each gap (its `expected`), a whole verb form or, in an ending gap
// (isEndingGap), the personal ending alone.
std::span<const QStringView, 19> verbAnswers();

// A base form that Start writes into a whole-form gap of exercise 5.
struct BaseForm
{
    int gap;
    QStringView form;
};
// Exercise 5's nine base forms (third person singular), in the order Start writes them.
std::span<const BaseForm> verbBaseForms();

// A person of exercise 6: the selector's entry, the four texts that choosing it writes into the text, and
// the verb bank whose entry i is the answer of gap i. Kept as one row so that a person's texts and forms
// cannot slip apart.
struct Person
{
    QStringView entry;       // the entry in Karin
    QStringView pronoun;     // Text2(0)
    QStringView negation;    // Text2(2)
    QStringView nationality; // Text2(1)
    QStringView occupation;  // Text2(4)
    std::array<QStringView, 10> forms;
};
// The six persons in the order of the selector, each with its verb bank: Karin (ige3lista), én
// (ige1lista), te (ige2lista), mi (ige11lista), ti (ige22lista), ők (ige33lista). Karin's forms are the
// base forms that Start writes into gaps 2 to 9.
std::span<const Person, 6> persons();

// The gaps as the diagnosis of a wrong answer sees them, read out of the rows: the answer, the kind, the
// single word right before the gap (the last word of the text before it), and for verbs the base form and
// the person. Exercise 2's last gap also carries the word in Text2 as Start writes it ("nem drága") and as
// it must read before the suffix ("nem drágá"); exercise 6's gaps the other persons' forms (Karin's is the
// "ő" form).
GapItem pluralGapItem(int gap);
GapItem verbGapItem(int gap);
GapItem personGapItem(int person, int gap);
