// The sentence drill's rows of the feedback table: a sentence typed in the plural, word by word.
#include "hungarian/diagnosis.h"

#include "phonology.h"
#include "sharedrules.h"

#include "engine/blanks.h"
#include "engine/feedbackplace.h"
#include "engine/tidying.h"

#include <algorithm>
#include <array>
#include <utility>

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
