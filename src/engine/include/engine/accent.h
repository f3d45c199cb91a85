#pragma once

#include <QChar>
#include <QString>

// The accent keys: on an English keyboard ' ; ` \ [ - 0 ] = and their shifted forms give the eighteen
// accented letters of Hungarian. Follows the typed character, not the key; the typographic quotes ’ ‘ and
// “ ” count as ' and ". Anything else passes unchanged.
QChar accent(QChar typed);
QString accent(const QString& typed);

// The help line that the Char button shows: the lower-case letters with their keys.
QString accentHelpLine();
