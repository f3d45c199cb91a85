#pragma once

#include <QChar>
#include <QString>

#include <optional>

// Hungarian letters and words as the rules of the feedback table see them: the classes of the vowels
// (back, front, rounded, long), vowel length, the harmony of a text, and the shapes a stem takes before a
// suffix. For the diagnoses of this library only.

// --- letters ---

bool isBack(QChar c);
bool isFront(QChar c);
bool isVowel(QChar c);
bool isRounded(QChar c);
bool isLong(QChar c);

// The short vowel of a long one; every other character as it is.
QChar shortOf(QChar c);

// The two texts differ, but only in vowel length: equal once every long vowel is made short.
bool lengthOnly(const QString& a, const QString& b);

// --- the shapes of a word ---

// The index of the word's last vowel; -1 when it has none.
qsizetype lastVowel(const QString& word);

// The word with its final a or e made long ("szoba" -> "szobá"); empty when it ends otherwise.
QString finalLengthened(const QString& word);

// The word with the long vowel of its last syllable made short ("kanál" -> "kanal"); empty when that
// vowel is short.
QString lastShortened(const QString& word);

// The word without the vowel of its last syllable ("terem" -> "term"); empty when the word ends in it.
QString lastDropped(const QString& word);

// The harmony of a text's vowels: back, front, or neither when it has none or both.
enum class Harmony { None, Back, Front };

Harmony harmonyOf(const QString& text);

// "back" or "front", as the lines name a harmony.
QString harmonyName(Harmony h);

// A plural suffix with a linking vowel: "ok", "ek", "ak", "ök".
bool isLinkedPlural(const QString& s);

// A vowel and k, any vowel.
bool isVowelK(const QString& s);

// The last rounded vowel of a word, or nothing.
std::optional<QChar> lastRounded(const QString& word);
