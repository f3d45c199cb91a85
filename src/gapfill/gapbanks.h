#pragma once

#include <QStringView>

#include <array>
#include <span>

// The answer tables of the gap-fill exercises and the verb banks of exercise 6. Each is a constant table,
// so no window can read one before it is filled, and a test can read them without a window.

// Exercise 2: the answer of each of the 16 gaps (the table `expected` that raglista fills), the plural
// suffix or, after an attributive adjective, nothing. Gap 15's "k" is what Solution shows; the gap itself
// is judged together with Text2 (lastGapRight).
std::span<const QStringView, 16> pluralSuffixes();

// Exercise 5: the answer of each of the 19 gaps (its `expected`), a whole verb form or, in an ending gap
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
