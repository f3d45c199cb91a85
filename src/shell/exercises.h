#pragma once

#include <QString>

#include <array>

// One exercise of the lesson as the menu and every window's navigation bar offer it.
struct Exercise
{
    QString caption;     // the caption of its buttons, with the access key: "&1a"
    QString number;      // its number as the book writes it: "1/a"
    int variant;         // the word-drill variant it opens (0 to 3), or -1
    QString window;      // the window it opens ("ex06d1" for the word-drill variants)
    QString instruction; // what the learner does, as the menu says it
    QString description; // what the exercise practises, as the menu says it
};

inline constexpr int exerciseCount = 8;

// The lesson's exercises in the order of the menu and of the navigation bar.
const std::array<Exercise, exerciseCount>& exercises();

// The position in exercises() of the exercise that runs the word drill in this variant.
int exerciseOfVariant(int variant);
