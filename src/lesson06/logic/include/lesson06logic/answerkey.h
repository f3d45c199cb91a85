#pragma once

#include "hungarian/diagnosis.h"

#include <QString>

struct WordTables;

// The plural suffix of the noun at this index of the noun bank (its row's suffix; the bank is ordered in
// blocks that share one).
QString ragok(int item);

// The mark shown in front of the word, from its row: "!!", "!" or "?" where the word needs care, else
// empty. Only the drills whose row shows marks (1/a and 1/b) have them.
QString hintMark(int drill, int item);

// The expected answer of the item at this index: in 1/a the noun's stem followed by its suffix, in 1/b the
// adjective's plural, in 3/a and 3/b the place with its suffix.
QString makeSolution(int drill, int item, const WordTables& tables);

// The learner's answer: the word box and the suffix box, each trimmed of blanks, joined.
QString joinTyped(const QString& wordBox, const QString& suffixBox);

// Whether typed is right for the item: exactly the solution, or exactly its row's second accepted answer
// (noun 134, "fotel", has both plurals).
bool isRight(int drill, int item, const QString& typed, const QString& solution);

// What the Solution button shows for the item of exercise drill: the solution, and the second accepted
// answer after " / " where there is one.
QString solutionText(int item, const QString& solution, int drill = 0);

// The item of exercise drill at this index as the diagnosis of a wrong answer sees it: the suffixes the
// drill asks for, the word shown, the expected stem and suffix (from its row where the drill's answer is
// the stem and the row's suffix, as in 1/a; else the solution split by expectedSuffix), and the accepted
// answers, the solution and its row's second answer.
WordItem wordItem(int drill, int item, const QString& solution);
