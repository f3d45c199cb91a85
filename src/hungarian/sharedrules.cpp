/*
 * Names the mistake in a plural suffix typed after a right stem, and holds wording that several
 * diagnoses use. pluralSuffixRule tries its cases in a fixed order and returns the first that
 * fits, or nothing, so that a caller such as diagnoseWord can go on to its more general lines.
 */
#include "sharedrules.h"

#include "phonology.h"

const QString lengthLine = QStringLiteral(
    "Only vowel length is wrong (a long vowel for a short one, or the reverse): look at the marked letter.");
const QString differsLine = QStringLiteral("Your answer differs from the right one at the marked letter.");
const QString missingLine = QStringLiteral("Something is missing after the marked letter.");

QString finalLongLine(QChar shortVowel, QChar longVowel)
{
    return QStringLiteral("Before a suffix, the word's final %1 becomes long: %2.").arg(shortVowel).arg(longVowel);
}

std::optional<Said> pluralSuffixRule(const QString& stem, const QString& expected, const QString& typed)
{
    if (isVowelK(expected) && typed == u"k")
        return Said{FeedbackCase::W7, QStringLiteral("A linking vowel is missing before the k.")};
    if (expected == u"k" && isVowelK(typed) && !stem.isEmpty() && isVowel(stem.back()))
        return Said{FeedbackCase::W8, QStringLiteral("After this word's final vowel the plural is just -k.")};
    // From here on both suffixes have passed isLinkedPlural and differ, so typed.at(0) below has a
    // letter to read.
    if (!isLinkedPlural(expected) || !isLinkedPlural(typed) || expected == typed)
        return std::nullopt;
    const Harmony want = harmonyOf(expected);
    if (want != harmonyOf(typed))
        return Said{FeedbackCase::W9,
                    QStringLiteral("Vowel harmony: this word takes a suffix with a %1 vowel.").arg(harmonyName(want))};
    if (expected == u"ök" && typed == u"ek") {
        if (const auto rounded = lastRounded(stem))
            return Said{FeedbackCase::W10a,
                        QStringLiteral("Vowel harmony: after the rounded %1 of this word, the linking vowel is "
                                       "rounded too.")
                            .arg(*rounded)};
    }
    // Harmony is equal here: for "ok" typed as "ak", both back, the line names a. "ek" for "ök"
    // also ends here when lastRounded finds no vowel in the stem.
    return Said{FeedbackCase::W10,
                QStringLiteral("Front or back is right, but the linking vowel is not %1 here.").arg(typed.at(0))};
}
