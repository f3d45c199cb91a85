/*
 * Derives harmony, stem changes and verb forms from a few vowel sets and the place of a word's
 * last vowels. harmonyOfWord and harmonyOfSuffix each reduce a text to a Harmony, and agree
 * compares the two; conjugated hands the stem's harmony to pick, which chooses the suffix vowel.
 * changeOf relies on isVowel and shortened instead. Nothing is kept between calls but the constant
 * sets, so the functions can be called in any order.
 */
#include "support/hungarian.h"

namespace hungarian {

namespace {

const QString back = QStringLiteral(u"aáoóuú");
const QString front = QStringLiteral(u"eé");
const QString rounded = QStringLiteral(u"öőüű");
const QString neutral = QStringLiteral(u"ií");
// Paired by index with shortVowels: shortened turns the letter at i here into the letter at i
// there, so both strings need the same length and order.
const QString longVowels = QStringLiteral(u"áéíóőúű");
const QString shortVowels = QStringLiteral(u"aeioöuü");

// The syllable's vowel for the harmony: back, front, rounded.
QString pick(Harmony h, const char16_t* backVowel, const char16_t* frontVowel, const char16_t* roundedVowel)
{
    switch (h) {
    case Harmony::Back: return QString::fromUtf16(backVowel);
    case Harmony::Rounded: return QString::fromUtf16(roundedVowel);
    // Either takes the front form together with Front.
    default: return QString::fromUtf16(frontVowel);
    }
}

} // namespace

bool isVowel(QChar c)
{
    // The sets hold small letters only, so a capital vowel does not count here.
    return back.contains(c) || front.contains(c) || rounded.contains(c) || neutral.contains(c);
}

bool endsInVowel(QStringView word)
{
    return !word.isEmpty() && isVowel(word.back());
}

Harmony harmonyOfWord(QStringView word)
{
    bool sawE = false;
    // Scanned from the end, so the first deciding vowel met settles it: kávé passes over é and
    // stops at á, which makes it back.
    for (qsizetype i = word.size() - 1; i >= 0; --i) {
        const QChar c = word.at(i).toLower();
        if (c == u'é') {
            sawE = true;
            continue;
        }
        if (back.contains(c))
            return Harmony::Back;
        if (front.contains(c))
            return Harmony::Front;
        if (rounded.contains(c))
            return Harmony::Rounded;
    }
    return sawE ? Harmony::Front : Harmony::Either;
}

Harmony harmonyOfSuffix(QStringView suffix)
{
    // Only a three-form suffix (ok/ek/ök, ol/el/öl) has a rounded form, with ö; the front form of a
    // two-form suffix may have ő or ü (ból/ből, unk/ünk).
    for (QChar c : suffix) {
        if (back.contains(c))
            return Harmony::Back;
        if (c == u'ö')
            return Harmony::Rounded;
        if (front.contains(c) || rounded.contains(c))
            return Harmony::Front;
    }
    return Harmony::Either;
}

bool agree(Harmony word, Harmony suffix)
{
    if (word == Harmony::Either || suffix == Harmony::Either)
        return true;
    if (word == Harmony::Rounded)
        return suffix != Harmony::Back;
    return word == suffix;
}

QString shortened(QStringView text)
{
    QString out = text.toString();
    for (qsizetype i = 0; i < longVowels.size(); ++i)
        out.replace(longVowels.at(i), shortVowels.at(i));
    return out;
}

Change changeOf(QStringView word, QStringView stem)
{
    if (stem == word)
        return Change::None;
    // Two empty texts already matched above, so equal sizes here mean that both have a last letter
    // for back() and chopped(1). alma with almá ends here.
    if (stem.size() == word.size() && stem.chopped(1) == word.chopped(1)
        && ((word.back() == u'a' && stem.back() == u'á') || (word.back() == u'e' && stem.back() == u'é')))
        return Change::Lengthened;
    // The last syllable: from the last vowel on.
    qsizetype last = word.size() - 1;
    while (last >= 0 && !isVowel(word.at(last)))
        --last;
    if (last < 0)
        return Change::Other;
    // víz with viz: last is 1, and v + i + z equals the stem.
    if (stem.size() == word.size() && longVowels.contains(word.at(last))
        && stem == word.first(last).toString() + shortened(word.sliced(last, 1)) + word.sliced(last + 1).toString())
        return Change::Shortened;
    // bokor with bokr: last is 3, and bok + r equals the stem. A long vowel left out gives Other.
    if (shortVowels.contains(word.at(last)) && stem == word.first(last).toString() + word.sliced(last + 1).toString())
        return Change::Dropped;
    return Change::Other;
}

QString conjugated(QStringView base, QStringView person)
{
    const bool ik = base.endsWith(u"ik");
    // Endings go on the bare stem, so lakik gives lak and then lakom; only ő returns the base with
    // its -ik.
    const QString stem = (ik ? base.chopped(2) : base).toString();
    const Harmony h = harmonyOfWord(stem);
    // A stem ending in s, sz or z takes a vowel and l for te: olvas gives olvasol, while lak gives
    // laksz.
    const bool sibilant = stem.endsWith(u's') || stem.endsWith(u'z');
    if (person == u"én")
        return stem + pick(h, u"o", u"e", u"ö") + (ik ? QStringLiteral("m") : QStringLiteral("k"));
    if (person == u"te")
        return sibilant ? stem + pick(h, u"o", u"e", u"ö") + QStringLiteral("l") : stem + QStringLiteral("sz");
    if (person == u"ő")
        return base.toString();
    if (person == u"mi")
        return stem + pick(h, u"u", u"ü", u"ü") + QStringLiteral("nk");
    if (person == u"ti")
        return stem + QStringLiteral("t") + pick(h, u"o", u"e", u"ö") + QStringLiteral("k");
    if (person == u"ők")
        return stem + QStringLiteral("n") + pick(h, u"a", u"e", u"e") + QStringLiteral("k");
    return {};
}

} // namespace hungarian
