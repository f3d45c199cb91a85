#pragma once

#include "hungarian/diagnosis.h"

#include <QString>

#include <optional>

// What the three diagnoses share: the lines that several rows of the feedback table say, and the rules
// of a plural suffix after a right stem, which the word drill's rows and a suffix gap (G4) both apply.

extern const QString lengthLine;  // W2, S2, G3
extern const QString differsLine; // W0, G0
extern const QString missingLine; // W0b, G0b

// W3, G3b: "Before a suffix, the word's final a becomes long: á."
QString finalLongLine(QChar shortVowel, QChar longVowel);

// A row of the feedback table and its line.
struct Said
{
    FeedbackCase rule;
    QString line;
};

// W7 to W10a: the typed suffix against the expected one, after a stem that is right.
std::optional<Said> pluralSuffixRule(const QString& stem, const QString& expected, const QString& typed);
