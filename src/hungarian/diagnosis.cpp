#include "hungarian/diagnosis.h"

#include "engine/blanks.h"
#include "engine/runsummary.h"
#include "engine/tidying.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// --- letters ---

constexpr std::u16string_view backVowels = u"aáoóuúAÁOÓUÚ";
constexpr std::u16string_view frontVowels = u"eéiíöőüűEÉIÍÖŐÜŰ";
constexpr std::u16string_view roundedVowels = u"öőüűÖŐÜŰ";
constexpr std::u16string_view longVowels = u"áéíóőúűÁÉÍÓŐÚŰ";
constexpr std::u16string_view shortVowels = u"aeioöuüAEIOÖUÜ"; // same order as longVowels

bool among(QChar c, std::u16string_view set)
{
    return set.find(c.unicode()) != std::u16string_view::npos;
}

bool isBack(QChar c)
{
    return among(c, backVowels);
}
bool isFront(QChar c)
{
    return among(c, frontVowels);
}
bool isVowel(QChar c)
{
    return isBack(c) || isFront(c);
}
bool isRounded(QChar c)
{
    return among(c, roundedVowels);
}
bool isLong(QChar c)
{
    return among(c, longVowels);
}

// The short vowel of a long one; every other character as it is.
QChar shortOf(QChar c)
{
    const auto at = longVowels.find(c.unicode());
    return at == std::u16string_view::npos ? c : QChar(shortVowels[at]);
}

// The two texts differ, but only in vowel length: equal once every long vowel is made short.
bool lengthOnly(const QString& a, const QString& b)
{
    if (a.size() != b.size() || a == b)
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (shortOf(a.at(i)) != shortOf(b.at(i)))
            return false;
    return true;
}

// The first code unit at which the texts differ; when one is the beginning of the other, its length.
qsizetype firstDifference(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < n && a.at(i) == b.at(i))
        ++i;
    return i;
}

qsizetype leadingBlanks(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    return i;
}

bool isMarkAt(const QString& text, qsizetype i)
{
    const QChar::Category c = text.at(i).category();
    return c == QChar::Mark_NonSpacing || c == QChar::Mark_SpacingCombining || c == QChar::Mark_Enclosing;
}

// The place of the code unit at index in a box's text: the whole character it belongs to (a surrogate
// pair; a letter with the combining marks after it). Past the end means the last character; an empty
// text has the place 0, 0.
FeedbackPlace placeAt(FeedbackBox box, const QString& text, qsizetype index)
{
    FeedbackPlace place;
    place.box = box;
    if (text.isEmpty())
        return place;
    qsizetype begin = std::clamp<qsizetype>(index, 0, text.size() - 1);
    if (begin > 0 && text.at(begin).isLowSurrogate() && text.at(begin - 1).isHighSurrogate())
        --begin;
    while (begin > 0 && isMarkAt(text, begin))
        --begin;
    if (begin > 0 && text.at(begin).isLowSurrogate() && text.at(begin - 1).isHighSurrogate())
        --begin;
    qsizetype end = begin + 1;
    if (end < text.size() && text.at(begin).isHighSurrogate() && text.at(end).isLowSurrogate())
        ++end;
    while (end < text.size() && isMarkAt(text, end))
        ++end;
    place.index = begin;
    place.length = end - begin;
    return place;
}

// The place of index in two boxes judged as one text: the first box's text without its blanks at both
// ends, followed by the second's.
FeedbackPlace placeInJoined(FeedbackBox firstBox, const QString& first, FeedbackBox secondBox, const QString& second,
                            qsizetype index)
{
    const qsizetype firstLength = trimBlanks(first).size();
    const qsizetype secondLength = trimBlanks(second).size();
    if (firstLength + secondLength == 0)
        return placeAt(secondBox, second, 0);
    index = std::min(index, firstLength + secondLength - 1);
    if (index < firstLength)
        return placeAt(firstBox, first, leadingBlanks(first) + index);
    return placeAt(secondBox, second, leadingBlanks(second) + index - firstLength);
}

// --- the shapes of a word ---

qsizetype lastVowel(const QString& word)
{
    for (qsizetype i = word.size() - 1; i >= 0; --i)
        if (isVowel(word.at(i)))
            return i;
    return -1;
}

// The word with its final a or e made long ("szoba" -> "szobá"); empty when it ends otherwise.
QString finalLengthened(const QString& word)
{
    if (word.endsWith(u'a'))
        return word.chopped(1) + u'á';
    if (word.endsWith(u'e'))
        return word.chopped(1) + u'é';
    return {};
}

// The word with the long vowel of its last syllable made short ("kanál" -> "kanal"); empty when that
// vowel is short.
QString lastShortened(const QString& word)
{
    const qsizetype at = lastVowel(word);
    if (at < 0 || !isLong(word.at(at)))
        return {};
    QString out = word;
    out[at] = shortOf(word.at(at));
    return out;
}

// The word without the vowel of its last syllable ("terem" -> "term"); empty when the word ends in it.
QString lastDropped(const QString& word)
{
    const qsizetype at = lastVowel(word);
    if (at < 0 || at == word.size() - 1)
        return {};
    return word.left(at) + word.mid(at + 1);
}

// The harmony of a text's vowels: back, front, or neither when it has none or both.
enum class Harmony { None, Back, Front };

Harmony harmonyOf(const QString& text)
{
    bool back = false;
    bool front = false;
    for (QChar c : text) {
        back = back || isBack(c);
        front = front || isFront(c);
    }
    if (back == front)
        return Harmony::None;
    return back ? Harmony::Back : Harmony::Front;
}

QString harmonyName(Harmony h)
{
    return h == Harmony::Back ? QStringLiteral("back") : QStringLiteral("front");
}

// A plural suffix with a linking vowel: "ok", "ek", "ak", "ök".
bool isLinkedPlural(const QString& s)
{
    return s == u"ok" || s == u"ek" || s == u"ak" || s == u"ök";
}

// A vowel and k, any vowel.
bool isVowelK(const QString& s)
{
    return s.size() == 2 && isVowel(s.at(0)) && s.at(1) == u'k';
}

// The last rounded vowel of a word, or nothing.
std::optional<QChar> lastRounded(const QString& word)
{
    for (qsizetype i = word.size() - 1; i >= 0; --i)
        if (isRounded(word.at(i)))
            return word.at(i);
    return std::nullopt;
}

// --- lines ---

const QString lengthLine = QStringLiteral(
    "Only vowel length is wrong (a long vowel for a short one, or the reverse): look at the marked letter.");
const QString differsLine = QStringLiteral("Your answer differs from the right one at the marked letter.");
const QString missingLine = QStringLiteral("Something is missing after the marked letter.");

QString finalLongLine(QChar shortVowel, QChar longVowel)
{
    return QStringLiteral("Before a suffix, the word's final %1 becomes long: %2.").arg(shortVowel).arg(longVowel);
}

struct Said
{
    FeedbackCase rule;
    QString line;
};

// W7 to W10a: the typed suffix against the expected one, after a stem that is right.
std::optional<Said> pluralSuffixRule(const QString& stem, const QString& expected, const QString& typed)
{
    if (isVowelK(expected) && typed == u"k")
        return Said{FeedbackCase::W7, QStringLiteral("A linking vowel is missing before the k.")};
    if (expected == u"k" && isVowelK(typed) && !stem.isEmpty() && isVowel(stem.back()))
        return Said{FeedbackCase::W8, QStringLiteral("After this word's final vowel the plural is just -k.")};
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
    return Said{FeedbackCase::W10,
                QStringLiteral("Front or back is right, but the linking vowel is not %1 here.").arg(typed.at(0))};
}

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

QString caseName(FeedbackCase c)
{
    static constexpr std::array<const char*, 40> names{
        "W1",  "W1b", "W3",  "W4", "W5", "W6", "W2", "W7", "W8",  "W9",  "W10a", "W10", "W11", "W12",
        "W0b", "W0",  "S1e", "S1", "S2", "S4", "S5", "S3", "S3b", "S0b", "S0c",  "S0",  "G1",  "G1b",
        "G2",  "G3",  "G3b", "G4", "G5", "G6", "G7", "G8", "G8b", "G9",  "G0b",  "G0",
    };
    static_assert(names.size() == static_cast<std::size_t>(FeedbackCase::G0) + 1);
    return QString::fromLatin1(names.at(static_cast<std::size_t>(c)));
}

QString ruleName(FeedbackCase c)
{
    using enum FeedbackCase;
    switch (c) {
    case W1:
    case G2: return QStringLiteral("nothing typed");
    case W1b:
    case G1b: return QStringLiteral("the word typed twice");
    case W3:
    case G3b: return QStringLiteral("final a or e made long");
    case W4: return QStringLiteral("long vowel made short");
    case W5: return QStringLiteral("vowel dropped");
    case W6: return QStringLiteral("the word itself changed");
    case S3b: return QStringLiteral("a word that stays");
    case W2:
    case G3:
    case S2: return QStringLiteral("vowel length");
    case W7: return QStringLiteral("linking vowel missing");
    case W8: return QStringLiteral("no linking vowel after a vowel");
    case W9:
    case W11:
    case G8: return QStringLiteral("vowel harmony");
    case W10a:
    case G8b: return QStringLiteral("rounded vowel");
    case W10: return QStringLiteral("linking vowel");
    case W12: return QStringLiteral("another suffix");
    case S1:
    case S1e: return QStringLiteral("number of words");
    case S3: return QStringLiteral("a word left singular");
    case S5:
    case G5:
    case G6: return QStringLiteral("person");
    case G1: return QStringLiteral("a gap that takes nothing");
    case G7: return QStringLiteral(u"the én form of -ik verbs");
    case G9: return QStringLiteral("the te form after s, sz, z");
    case S0c: return QStringLiteral("punctuation");
    case S4:
    case G4:
    case W0b:
    case W0:
    case S0b:
    case S0:
    case G0b:
    case G0: break;
    }
    return otherRule();
}

QString ruleName(const Diagnosis& d)
{
    return ruleName(d.rule == FeedbackCase::S4 || d.rule == FeedbackCase::G4 ? d.wordRule : d.rule);
}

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

namespace {

struct Word
{
    qsizetype begin;
    qsizetype length;
};

// The words of a text: the runs of characters between blanks, a punctuation mark staying with its word.
QList<Word> wordsOf(const QString& text)
{
    QList<Word> words;
    qsizetype i = 0;
    while (i < text.size()) {
        while (i < text.size() && text.at(i) == u' ')
            ++i;
        const qsizetype begin = i;
        while (i < text.size() && text.at(i) != u' ')
            ++i;
        if (i > begin)
            words.append({begin, i - begin});
    }
    return words;
}

QStringView wordAt(const QString& text, const QList<Word>& words, qsizetype i)
{
    return QStringView(text).mid(words.at(i).begin, words.at(i).length);
}

} // namespace

namespace {

// The punctuation marks a word of a sentence may carry.
bool isPunctuation(QChar c)
{
    return c == u'.' || c == u',' || c == u'?' || c == u'!';
}

// A word without the punctuation marks at its end: "nagyok," -> "nagyok".
QString withoutFinalMarks(QStringView word)
{
    qsizetype end = word.size();
    while (end > 0 && isPunctuation(word.at(end - 1)))
        --end;
    return word.first(end).toString();
}

// A word without any of its punctuation marks.
QString withoutMarks(QStringView word)
{
    QString out;
    out.reserve(word.size());
    for (QChar c : word)
        if (!isPunctuation(c))
            out.append(c);
    return out;
}

// The word with a plural suffix: the singular's word in one of the shapes a stem takes (as it is, its
// final a or e made long, its last long vowel made short, its last vowel left out) and "k" or a vowel
// and "k" after it. Gives the stem; nothing when the word is no such form.
std::optional<QString> pluralStemOf(const QString& singular, const QString& word)
{
    if (singular.isEmpty() || !word.endsWith(u'k'))
        return std::nullopt;
    for (const QString& stem : {singular, finalLengthened(singular), lastShortened(singular), lastDropped(singular)}) {
        if (stem.isEmpty() || !word.startsWith(stem))
            continue;
        const QString suffix = word.mid(stem.size());
        if (suffix == u"k" || isVowelK(suffix))
            return stem;
    }
    return std::nullopt;
}

// S4: the word drill's rows W3 to W10a for a word of the plural sentence that is its singular's word
// with a plural suffix, typed with another plural suffix or stem. expected holds the word as the
// accepted plurals have it at the place (both of "fotelek" and "fotelok"), the bank's own first.
std::optional<Diagnosis> wordInSentence(const QString& singularWord, const QStringList& expected,
                                        const QString& typedWord)
{
    const QString shown = withoutFinalMarks(singularWord);
    const QString typed = withoutFinalMarks(typedWord);
    const auto typedStem = pluralStemOf(shown, typed);
    if (expected.contains(typed) || !typedStem)
        return std::nullopt;
    WordItem item;
    item.suffixes = WordSuffixes::Plural;
    item.shown = shown;
    for (const QString& word : expected) {
        const auto stem = pluralStemOf(shown, word);
        if (!stem || (!item.stem.isEmpty() && *stem != item.stem))
            return std::nullopt;
        item.stem = *stem;
        item.accepted.append(word);
    }
    item.suffix = item.accepted.front().mid(item.stem.size());
    // As if typed into the word drill's two boxes, split after the stem.
    const auto d = diagnoseWord(item, {*typedStem, typed.mid(typedStem->size())});
    if (!d)
        return std::nullopt;
    using enum FeedbackCase;
    static constexpr std::array rows{W3, W4, W5, W6, W7, W8, W9, W10a, W10};
    if (std::find(rows.begin(), rows.end(), d->rule) == rows.end())
        return std::nullopt;
    return d;
}

// The person whose form of the verb the word is, when exactly one is: "ti" for "vagytok".
std::optional<qsizetype> personOf(const QStringList& forms, const QString& word)
{
    std::optional<qsizetype> person;
    for (qsizetype p = 0; p < forms.size(); ++p) {
        if (forms.at(p) != word)
            continue;
        if (person)
            return std::nullopt;
        person = p;
    }
    return person;
}

} // namespace

std::optional<Diagnosis> diagnoseSentence(const SentenceItem& item, const QString& typed)
{
    return diagnoseSentence(item, typed, typed);
}

std::optional<Diagnosis> diagnoseSentence(const SentenceItem& item, const QString& typed, const QString& asTyped)
{
    if (item.accepted.contains(typed) || item.accepted.isEmpty())
        return std::nullopt;
    const QList<Word> typedWords = wordsOf(typed);

    // Of several accepted plurals, the one that agrees with the typed words where they differ among
    // themselves ("fotelok" or "fotelek").
    QString plural = item.accepted.front();
    QList<qsizetype> differing;
    if (item.accepted.size() > 1) {
        const QList<Word> first = wordsOf(plural);
        for (const QString& other : item.accepted) {
            const QList<Word> words = wordsOf(other);
            for (qsizetype w = 0; w < std::min(words.size(), first.size()); ++w)
                if (wordAt(other, words, w) != wordAt(plural, first, w) && !differing.contains(w))
                    differing.append(w);
        }
        for (const QString& other : item.accepted) {
            const QList<Word> words = wordsOf(other);
            const bool agrees = std::all_of(differing.begin(), differing.end(), [&](qsizetype w) {
                return w < words.size() && w < typedWords.size()
                       && wordAt(typed, typedWords, w) == wordAt(other, words, w);
            });
            if (agrees && !differing.isEmpty()) {
                plural = other;
                break;
            }
        }
    }
    const QList<Word> pluralWords = wordsOf(plural);
    const QList<Word> singularWords = wordsOf(item.singular);

    // The first word that differs; when the typed words are the beginning of the plural's, the last one.
    const qsizetype common = std::min(typedWords.size(), pluralWords.size());
    qsizetype at = 0;
    while (at < common && wordAt(typed, typedWords, at) == wordAt(plural, pluralWords, at))
        ++at;
    const bool wordDiffers = at < common;

    Diagnosis d;
    d.place = placeAt(FeedbackBox::Sentence, typed, typed.size()); // blanks only: the last one
    const auto markWord = [&](qsizetype w) {
        d.place.word = static_cast<int>(w);
        d.place.index = typedWords.at(w).begin;
        d.place.length = typedWords.at(w).length;
    };
    if (!typedWords.isEmpty())
        markWord(std::min(at, typedWords.size() - 1));
    const int number = static_cast<int>(at) + 1;
    const auto say = [&d](FeedbackCase rule, QString line) {
        d.rule = rule;
        d.wordRule = rule;
        d.line = std::move(line);
        return std::optional<Diagnosis>(d);
    };

    if (trimBlanks(asTyped).isEmpty()) {
        if (!typedWords.isEmpty())
            markWord(0);
        return say(FeedbackCase::S1e, QStringLiteral("Type the whole sentence in the plural, then press Enter."));
    }
    // A final mark that the tidying added, standing alone, is no word of the learner's.
    qsizetype counted = typedWords.size();
    const QString trimmed = trimBlanks(asTyped);
    const bool markAdded = !typed.isEmpty() && isFinalMark(typed.back()) && !isFinalMark(trimmed.back());
    if (markAdded && counted > 0 && withoutMarks(wordAt(typed, typedWords, counted - 1)).isEmpty())
        --counted;
    if (counted != pluralWords.size())
        return say(
            FeedbackCase::S1,
            QStringLiteral("The plural sentence has %1 words; yours has %2.").arg(pluralWords.size()).arg(counted));
    if (!wordDiffers) {
        // The same words, but other blanks between them: say which word the first difference follows.
        const qsizetype diff = firstDifference(typed, plural);
        qsizetype w = 0;
        while (w + 1 < typedWords.size() && typedWords.at(w + 1).begin <= diff)
            ++w;
        markWord(w);
        return say(FeedbackCase::S0, QStringLiteral("Word %1 is not right yet.").arg(w + 1));
    }
    const QString typedWord = wordAt(typed, typedWords, at).toString();
    const QString pluralWord = wordAt(plural, pluralWords, at).toString();
    if (lengthOnly(typedWord, pluralWord))
        return say(FeedbackCase::S2, QStringLiteral("Word %1: only vowel length is wrong.").arg(number));

    const bool alike = singularWords.size() == pluralWords.size();
    const QString singularWord = alike ? wordAt(item.singular, singularWords, at).toString() : QString();
    if (alike && singularWord != pluralWord) {
        QStringList expected{withoutFinalMarks(pluralWord)};
        if (differing.contains(at)) {
            for (const QString& other : item.accepted) {
                const QList<Word> words = wordsOf(other);
                const QString word = at < words.size() ? withoutFinalMarks(wordAt(other, words, at)) : QString();
                if (!word.isEmpty() && !expected.contains(word))
                    expected.append(word);
            }
        }
        if (const auto w = wordInSentence(singularWord, expected, typedWord)) {
            say(FeedbackCase::S4,
                QStringLiteral("Word %1: %2").arg(number).arg(w->line.left(1).toLower() + w->line.mid(1)));
            d.wordRule = w->rule;
            return d;
        }
    }
    if (item.verbForms.size() == static_cast<qsizetype>(verbPersons.size())) {
        const auto want = personOf(item.verbForms, withoutFinalMarks(pluralWord));
        const auto got = personOf(item.verbForms, withoutFinalMarks(typedWord));
        if (want && got && *want != *got)
            return say(FeedbackCase::S5,
                       QStringLiteral("Word %1: this is the \"%2\" form; the sentence needs the \"%3\" form.")
                           .arg(number)
                           .arg(QStringView(verbPersons.at(*got)), QStringView(verbPersons.at(*want))));
    }
    if (alike) {
        if (typedWord == singularWord)
            return say(FeedbackCase::S3,
                       QStringLiteral("Word %1 is still singular: it changes in the plural sentence too.").arg(number));
        if (pluralWord == singularWord)
            return say(FeedbackCase::S3b,
                       QStringLiteral("Word %1 does not change: keep it as in the singular sentence.").arg(number));
    }
    // A punctuation mark missing or another in its place; before S0b, which a missing final mark would
    // also meet.
    if (withoutMarks(typedWord) == withoutMarks(pluralWord))
        return say(FeedbackCase::S0c, QStringLiteral("Word %1: look at the punctuation mark.").arg(number));
    const QString typedCore = withoutFinalMarks(typedWord);
    const QString pluralCore = withoutFinalMarks(pluralWord);
    const QString typedTail = typedWord.mid(typedCore.size());
    if (!typedCore.isEmpty() && pluralCore.startsWith(typedCore)
        && (typedTail.isEmpty() || typedTail == pluralWord.mid(pluralCore.size()))) {
        // The last letter before what is missing.
        const FeedbackPlace letter =
            placeAt(FeedbackBox::Sentence, typed, typedWords.at(at).begin + typedCore.size() - 1);
        d.place.index = letter.index;
        d.place.length = letter.length;
        return say(FeedbackCase::S0b,
                   QStringLiteral("Word %1: something is missing after the marked letter.").arg(number));
    }
    return say(FeedbackCase::S0, QStringLiteral("Word %1 is not right yet.").arg(number));
}

namespace {

// A verb's stem: its base form without a final -ik ("lakik" -> "lak", "bérel" -> "bérel").
QString verbStem(const QString& baseForm)
{
    return baseForm.endsWith(QStringLiteral("ik")) ? baseForm.chopped(2) : baseForm;
}

} // namespace

std::optional<Diagnosis> diagnoseGap(const GapItem& item, const GapBoxes& boxes)
{
    const QString typed = trimBlanks(boxes.gap);
    const bool withWord = !item.wordStem.isEmpty();
    const QString word = trimBlanks(boxes.word);
    if (withWord ? word + typed == item.wordStem + item.answer : typed == item.answer)
        return std::nullopt;

    Diagnosis d;
    if (withWord)
        d.place = placeInJoined(FeedbackBox::GapWord, boxes.word, FeedbackBox::Gap, boxes.gap,
                                firstDifference(word + typed, item.wordStem + item.answer));
    else
        // Typed text that is the beginning of the answer has its last character marked, not a blank after it.
        d.place =
            placeAt(FeedbackBox::Gap, boxes.gap,
                    leadingBlanks(boxes.gap)
                        + std::min(firstDifference(typed, item.answer), std::max<qsizetype>(typed.size() - 1, 0)));
    const auto say = [&d](FeedbackCase rule, QString line) {
        d.rule = rule;
        d.wordRule = rule;
        d.line = std::move(line);
        return std::optional<Diagnosis>(d);
    };

    const bool endingGap = item.kind == GapKind::Suffix || item.kind == GapKind::VerbEnding;
    if (item.answer.isEmpty() && !typed.isEmpty())
        return say(FeedbackCase::G1, QStringLiteral("This gap takes nothing: leave it empty and press Enter."));
    if (endingGap && !typed.isEmpty()) {
        QStringList words{item.before};
        if (withWord)
            words << item.wordShown.section(u' ', -1) << item.wordStem.section(u' ', -1);
        for (const QString& w : words) {
            if (!w.isEmpty() && typed.startsWith(w, Qt::CaseInsensitive)) {
                // The line speaks of the gap: the mark goes there, on the word typed again when the
                // first difference lies in the word box.
                if (d.place.box != FeedbackBox::Gap)
                    d.place = placeAt(FeedbackBox::Gap, boxes.gap, leadingBlanks(boxes.gap));
                return say(FeedbackCase::G1b,
                           QStringLiteral("Type only the ending here: the word is already before the gap."));
            }
        }
    }
    if (!item.answer.isEmpty() && typed.isEmpty() && (!withWord || word == item.wordShown || word == item.wordStem))
        return say(FeedbackCase::G2, QStringLiteral("This gap needs %1.")
                                         .arg(item.kind == GapKind::VerbForm ? QStringLiteral("a verb form")
                                                                             : QStringLiteral("a suffix")));
    if (lengthOnly(typed, item.answer))
        return say(FeedbackCase::G3, lengthLine);
    if (withWord && item.wordStem != item.wordShown && item.wordStem == finalLengthened(item.wordShown)) {
        const QString shortened = lastShortened(item.wordShown);
        const QString dropped = lastDropped(item.wordShown);
        if (word == item.wordShown || (!shortened.isEmpty() && word == shortened)
            || (!dropped.isEmpty() && word == dropped))
            return say(FeedbackCase::G3b, finalLongLine(item.wordShown.back(), item.wordStem.back()));
    }
    if (item.kind == GapKind::Suffix && (!withWord || word == item.wordStem)) {
        const QString stem = withWord ? item.wordStem : item.before;
        if (const auto said = pluralSuffixRule(stem, item.answer, typed)) {
            say(FeedbackCase::G4, said->line);
            d.wordRule = said->rule;
            return d;
        }
    }
    if (item.persons == GapPersons::OfText && !typed.isEmpty()) {
        const PersonForm* match = nullptr;
        int matches = 0;
        for (const PersonForm& other : item.otherForms) {
            if (other.form == typed && other.form != item.answer) {
                match = &other;
                ++matches;
            }
        }
        if (matches == 1)
            return say(FeedbackCase::G5, QStringLiteral("This is the \"%1\" form; the text needs the \"%2\" form.")
                                             .arg(match->person, item.person));
    }
    if (item.persons == GapPersons::OfRow && !typed.isEmpty()) {
        // The whole form typed: the gap's own, or the verb before it with the ending typed.
        const bool ending = item.kind == GapKind::VerbEnding;
        const QString whole = ending ? item.before + typed : typed;
        QString person;
        if (item.kind == GapKind::VerbForm && !item.baseForm.isEmpty() && typed == item.baseForm)
            person = QStringLiteral(u"ő");
        for (const PersonForm& other : item.otherForms)
            if (person.isEmpty() && other.person != item.person && !other.form.isEmpty()
                && whole.compare(other.form, ending ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0)
                person = other.person;
        if (!person.isEmpty())
            return say(
                FeedbackCase::G6,
                QStringLiteral("This is the \"%1\" form; this row needs the \"%2\" form.").arg(person, item.person));
    }
    const bool verb = item.kind == GapKind::VerbForm || item.kind == GapKind::VerbEnding;
    if (verb && item.person == u"én" && item.baseForm.endsWith(QStringLiteral("ik"))
        && (item.answer.endsWith(QStringLiteral("om")) || item.answer.endsWith(QStringLiteral("em"))
            || item.answer.endsWith(QStringLiteral(u"öm")))
        && typed == item.answer.chopped(1) + u'k')
        return say(FeedbackCase::G7, QStringLiteral("Here the én form of a verb in -ik ends in -m."));

    // G8 to G9 look at the endings: what follows the verb's stem. The -ik of a base form ("lakik") is no ending whose
    // vowel follows the stem's harmony: lak- takes lakom, laknak.
    const QString stem = item.kind == GapKind::VerbEnding ? item.before : verbStem(item.baseForm);
    const bool baseInIk = item.answer == item.baseForm && item.baseForm.endsWith(QStringLiteral("ik"));
    const bool hasEndings =
        verb && !stem.isEmpty() && !baseInIk
        && (item.kind == GapKind::VerbEnding || (typed.startsWith(stem) && item.answer.startsWith(stem)));
    if (hasEndings) {
        const qsizetype from = item.kind == GapKind::VerbEnding ? 0 : stem.size();
        const QString typedEnding = typed.mid(from);
        const QString answerEnding = item.answer.mid(from);
        const Harmony want = harmonyOf(answerEnding);
        const Harmony got = harmonyOf(typedEnding);
        if (want != Harmony::None && got != Harmony::None && want != got)
            return say(
                FeedbackCase::G8,
                QStringLiteral("Vowel harmony: this verb takes an ending with a %1 vowel.").arg(harmonyName(want)));
        if (answerEnding.contains(u'ö') && QString(answerEnding).replace(u'ö', u'e') == typedEnding) {
            if (const auto rounded = lastRounded(stem))
                return say(FeedbackCase::G8b,
                           QStringLiteral("Vowel harmony: after the rounded %1 of this verb, the ending's vowel "
                                          "is rounded too.")
                               .arg(*rounded));
        }
    }
    if (verb && item.person == u"te"
        && (item.answer.endsWith(QStringLiteral("ol")) || item.answer.endsWith(QStringLiteral("el"))
            || item.answer.endsWith(QStringLiteral(u"öl")))
        && typed.endsWith(QStringLiteral("sz")) && (stem.endsWith(u's') || stem.endsWith(u'z')))
        return say(FeedbackCase::G9,
                   QStringLiteral("After a verb ending in s, sz or z, the te form ends in -ol, -el or -öl."));
    const QString joined = withWord ? word + typed : typed;
    if (!joined.isEmpty() && (withWord ? item.wordStem + item.answer : item.answer).startsWith(joined))
        return say(FeedbackCase::G0b, missingLine);
    return say(FeedbackCase::G0, differsLine);
}
