#pragma once

#include <QList>
#include <QString>

// The rules of a gap-fill text that hold for every text: when a gap is right, and which gap comes next.

// A gap is right when its text, without leading and trailing blanks, is exactly the expected answer:
// case-sensitive, character by character; a line break or any other character stays and counts.
bool isRightAnswer(const QString& typed, const QString& expected);

// The search for the next open gap: the gaps after current, going up and wrapping after the last one to
// gap 0, each looked at once; the first one not locked. When every other gap is locked, current itself.
int dodo(int current, const QList<bool>& locked);
