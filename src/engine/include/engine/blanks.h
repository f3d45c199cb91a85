#pragma once

#include <QString>

// Removes leading and trailing blanks (U+0020) only: tabs and line breaks stay, because judging sees them.
QString trimBlanks(const QString& text);
