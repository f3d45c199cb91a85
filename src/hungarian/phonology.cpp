#include "phonology.h"

namespace {

constexpr std::u16string_view backVowels = u"aáoóuúAÁOÓUÚ";
constexpr std::u16string_view frontVowels = u"eéiíöőüűEÉIÍÖŐÜŰ";
constexpr std::u16string_view roundedVowels = u"öőüűÖŐÜŰ";
constexpr std::u16string_view longVowels = u"áéíóőúűÁÉÍÓŐÚŰ";
constexpr std::u16string_view shortVowels = u"aeioöuüAEIOÖUÜ"; // same order as longVowels

bool among(QChar c, std::u16string_view set)
{
    return set.find(c.unicode()) != std::u16string_view::npos;
}

} // namespace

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
