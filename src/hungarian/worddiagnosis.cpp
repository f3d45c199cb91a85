// The word drill's rows of the feedback table: a word and the suffix typed after it.
#include "hungarian/diagnosis.h"

#include "phonology.h"
#include "sharedrules.h"

#include "engine/blanks.h"
#include "engine/feedbackplace.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Other suffixes a learner may put in place of -ból/-ből or -ról/-ről.
bool isKnownSuffix(const QString& s)
{
    static const std::array<QStringView, 31> known{
        u"ból", u"ből", u"ról", u"ről", u"ban", u"ben", u"ba",  u"be",  u"ra",  u"re",  u"on",
        u"en",  u"ön",  u"n",   u"hoz", u"hez", u"höz", u"tól", u"től", u"nál", u"nél", u"val",
        u"vel", u"ig",  u"nak", u"nek", u"k",   u"ok",  u"ek",  u"ak",  u"ök",
    };
    return std::find(known.begin(), known.end(), QStringView(s)) != known.end();
}

// The answer compared with: the one accepted answer, or of several after the same stem the one whose
// suffix has a back vowel when the typed suffix's vowel is a back vowel, else the other ("fotelok" or
// "fotelek").
QString comparedAnswer(const WordItem& item, const QString& typedSuffix)
{
    if (item.accepted.isEmpty())
        return item.stem + item.suffix;
    if (item.accepted.size() == 1)
        return item.accepted.front();
    bool typedBack = false;
    for (QChar c : typedSuffix) {
        if (isVowel(c)) {
            typedBack = isBack(c);
            break;
        }
    }
    for (const QString& answer : item.accepted) {
        if (!answer.startsWith(item.stem))
            continue;
        if ((harmonyOf(answer.mid(item.stem.size())) == Harmony::Back) == typedBack)
            return answer;
    }
    return item.accepted.front();
}

} // namespace

QString expectedSuffix(WordSuffixes suffixes, const QString& answer)
{
    if (suffixes != WordSuffixes::Plural)
        return answer.right(3);
    for (const char16_t* ending : {u"ak", u"ek", u"ok", u"ök"})
        if (answer.endsWith(QStringView(ending)))
            return QString::fromUtf16(ending);
    return answer.endsWith(u'k') ? QStringLiteral("k") : QString();
}

std::optional<Diagnosis> diagnoseWord(const WordItem& item, const WordBoxes& boxes)
{
    const QString word = trimBlanks(boxes.word);
    const QString suffixBox = trimBlanks(boxes.suffix);
    const QString joined = word + suffixBox;
    if (item.accepted.isEmpty() ? joined == item.stem + item.suffix : item.accepted.contains(joined))
        return std::nullopt;

    // The typed stem and suffix: after the expected stem, else after the shown word, else where the
    // boxes split the answer.
    qsizetype split = word.size();
    if (!item.stem.isEmpty() && joined.startsWith(item.stem))
        split = item.stem.size();
    else if (!item.shown.isEmpty() && joined.startsWith(item.shown))
        split = item.shown.size();
    const QString typedStem = joined.left(split);
    const QString typedSuffix = joined.mid(split);

    const QString expected = comparedAnswer(item, typedSuffix);
    const QString suffix = expected.startsWith(item.stem) ? expected.mid(item.stem.size()) : item.suffix;

    Diagnosis d;
    d.place = placeInJoined(FeedbackBox::Word, boxes.word, FeedbackBox::Suffix, boxes.suffix,
                            firstDifference(joined, expected));
    const auto say = [&d](FeedbackCase rule, QString line) {
        d.rule = rule;
        d.wordRule = rule;
        d.line = std::move(line);
        return std::optional<Diagnosis>(d);
    };

    const QString addSuffix = QStringLiteral("Type the suffix into the box after the word.");
    if (joined.isEmpty()) {
        // Both boxes emptied: nothing is marked (a box of blanks only has its first blank marked).
        d.place = boxes.suffix.isEmpty() || !boxes.word.isEmpty() ? placeAt(FeedbackBox::Suffix, boxes.suffix, 0)
                                                                  : placeAt(FeedbackBox::Word, boxes.word, 0);
        return say(FeedbackCase::W1, addSuffix);
    }
    if (suffixBox.isEmpty() && (word == item.shown || word == item.stem))
        return say(FeedbackCase::W1, addSuffix);
    if (!word.isEmpty()
        && ((!item.shown.isEmpty() && suffixBox.startsWith(item.shown))
            || (!item.stem.isEmpty() && suffixBox.startsWith(item.stem)))) {
        // The line speaks of the suffix box: the mark goes there, on the word typed again when the first
        // difference lies in the word box.
        if (d.place.box != FeedbackBox::Suffix)
            d.place = placeAt(FeedbackBox::Suffix, boxes.suffix, leadingBlanks(boxes.suffix));
        return say(FeedbackCase::W1b,
                   QStringLiteral("Type only the suffix here: the word is already in the box before it."));
    }

    // W3 to W5: the stem must change in one of three ways, and the typed stem is the word as shown or
    // changed in one of the other two.
    const bool plural = item.suffixes == WordSuffixes::Plural;
    if (item.stem != item.shown && !item.shown.isEmpty()) {
        const QString lengthened = finalLengthened(item.shown);
        const QString shortened = lastShortened(item.shown);
        const QString dropped = lastDropped(item.shown);
        const bool typedOtherShape =
            typedStem != item.stem
            && (typedStem == item.shown || (!lengthened.isEmpty() && typedStem == lengthened)
                || (!shortened.isEmpty() && typedStem == shortened) || (!dropped.isEmpty() && typedStem == dropped));
        if (typedOtherShape) {
            if (item.stem == lengthened)
                return say(FeedbackCase::W3, finalLongLine(item.shown.back(), lengthened.back()));
            if (plural && item.stem == shortened) {
                const QChar vowel = item.shown.at(lastVowel(item.shown));
                return say(FeedbackCase::W4,
                           QStringLiteral("Before the linking vowel of the plural, the long %1 of the last "
                                          "syllable becomes short.")
                               .arg(vowel));
            }
            if (plural && item.stem == dropped) {
                const QChar vowel = item.shown.at(lastVowel(item.shown));
                return say(FeedbackCase::W5,
                           QStringLiteral("Before the linking vowel of the plural, the %1 of the last syllable "
                                          "drops out.")
                               .arg(vowel));
            }
        }
    }
    if (item.stem == item.shown && typedStem != item.shown && !lengthOnly(typedStem, item.shown))
        return say(FeedbackCase::W6, QStringLiteral("The word itself stays as it is here: only the suffix is added."));
    if (lengthOnly(joined, expected))
        return say(FeedbackCase::W2, lengthLine);
    if (typedStem == item.stem) {
        if (plural) {
            if (const auto said = pluralSuffixRule(item.stem, suffix, typedSuffix))
                return say(said->rule, said->line);
        } else {
            // -ból/-ből, -ról/-ről: the pair of the drill and its other harmony's form.
            const QString other = suffix == u"ból"   ? QStringLiteral(u"ből")
                                  : suffix == u"ből" ? QStringLiteral(u"ból")
                                  : suffix == u"ról" ? QStringLiteral(u"ről")
                                  : suffix == u"ről" ? QStringLiteral(u"ról")
                                                     : QString();
            if (!other.isEmpty() && typedSuffix == other)
                return say(FeedbackCase::W11, QStringLiteral("Vowel harmony: this word takes -%1, with a %2 vowel.")
                                                  .arg(suffix, harmonyName(harmonyOf(suffix))));
            if (!other.isEmpty() && isKnownSuffix(typedSuffix) && typedSuffix != suffix && typedSuffix != other
                && !lengthOnly(typedSuffix, suffix) && !lengthOnly(typedSuffix, other)) {
                const QString pair = item.suffixes == WordSuffixes::FromInside ? QStringLiteral(u"-ból or -ből")
                                                                               : QStringLiteral(u"-ról or -ről");
                return say(FeedbackCase::W12, QStringLiteral("This exercise asks for %1.").arg(pair));
            }
        }
    }
    if (expected.startsWith(joined))
        return say(FeedbackCase::W0b, missingLine);
    return say(FeedbackCase::W0, differsLine);
}
