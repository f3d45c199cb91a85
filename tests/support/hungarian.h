#pragma once

#include <QString>
#include <QStringView>

// What the tests know of Hungarian spelling and vowel harmony, to check the program's tables against the
// grammar rather than against copies of themselves.
namespace hungarian {

// The harmony a word's vowels call for in a suffix: back (a á o ó u ú), front unrounded (e é), front
// rounded (ö ő ü ű). A word's harmony is decided by its last vowel that is not one of the neutral i, í
// and é; a word with only é (and i, í) is front; a word with only i and í may go either way (lift:
// liftek, híd: hidak), and so may a suffix without a vowel (k).
enum class Harmony { Back, Front, Rounded, Either };

Harmony harmonyOfWord(QStringView word);
// The harmony of a suffix's vowel: rounded for ö (ök, öl), which only a three-form suffix has; front for
// e, é and for the ő and ü of a two-form suffix's front form (ből, ünk); Either for a suffix without a vowel.
Harmony harmonyOfSuffix(QStringView suffix);
// A suffix of the suffix's harmony fits a word of the word's harmony. A front rounded word may also take
// the unrounded front suffix (zöldek, könnyűek); a rounded suffix needs a rounded word.
bool agree(Harmony word, Harmony suffix);

bool isVowel(QChar c);
bool endsInVowel(QStringView word);
// The long vowels made short: á→a, é→e, í→i, ó→o, ő→ö, ú→u, ű→ü.
QString shortened(QStringView text);

// How a stem differs from its word, as the word drill's rows name it.
enum class Change { None, Lengthened, Shortened, Dropped, Other };
// The change from word to stem: none; the final a or e lengthened to á or é; one long vowel of the last
// syllable made short; the vowel of the last syllable left out; or something else.
Change changeOf(QStringView word, QStringView stem);

// The present tense, indefinite, of a regular verb given in its base form (third person singular, with or
// without -ik), for the persons "én", "te", "ő", "mi", "ti", "ők"; an empty text for another person.
QString conjugated(QStringView base, QStringView person);

} // namespace hungarian
