/*
 * Keeps the sentence pairs of exercise 4 in one constant table and answers questions about them by
 * index. The two table functions hand out owned copies of a column, so a run may change its copy
 * while the rows stay as they are. Judging uses both sources: isRightPlural compares with the
 * caller's plurals first and takes the second accepted form from the rows, so the caller's array
 * must already be filled in bank order.
 */
#include "lesson06logic/sentencebank.h"

namespace {

// The verbs of the plural sentences.
constexpr VerbForms van{u"vagyok", u"vagy", u"van", u"vagyunk", u"vagytok", u"vannak"};
// The third slot is the singular third person, so the order differs from exercise 6's selector,
// which starts with Karin. A form in the wrong slot would be assigned to another person.
constexpr VerbForms lakik{u"lakom", u"laksz", u"lakik", u"lakunk", u"laktok", u"laknak"};
constexpr VerbForms tanul{u"tanulok", u"tanulsz", u"tanul", u"tanulunk", u"tanultok", u"tanulnak"};

// clang-format off
constexpr std::array<SentenceRow, sentenceCount> rows{{
    {u"Ő angol fiú.", u"Ők angol fiúk."}, // 0
    {u"Ki ez a lány?", u"Kik ezek a lányok?"}, // 1
    {u"Milyen az új szálloda?", u"Milyenek az új szállodák?"}, // 2
    {u"Ez régi épület.", u"Ezek régi épületek."}, // 3
    {u"Az a fotel kényelmes.", u"Azok a fotelek kényelmesek.", u"Azok a fotelok kényelmesek."}, // 4
    {u"Én magyar diák vagyok.", u"Mi magyar diákok vagyunk.", {}, van}, // 5
    {u"Te német orvos vagy.", u"Ti német orvosok vagytok.", {}, van}, // 6
    {u"A szoba tiszta és világos.", u"A szobák tiszták és világosak."}, // 7
    {u"Ez a ház nem drága.", u"Ezek a házak nem drágák."}, // 8
    {u"Az az asztal nagy, de ez kicsi.", u"Azok az asztalok nagyok, de ezek kicsik."}, // 9
    {u"A tanár Budapesten lakik.", u"A tanárok Budapesten laknak.", {}, lakik}, // 10
    {u"Hol van a posta?", u"Hol vannak a posták?", {}, van}, // 11
    {u"Ki az a magas férfi?", u"Kik azok a magas férfiak?"}, // 12
    {u"Ez a lámpa új?", u"Ezek a lámpák újak?"}, // 13
    {u"Te is mérnök vagy?", u"Ti is mérnökök vagytok?", {}, van}, // 14
    {u"A kert szép és nagy.", u"A kertek szépek és nagyok."}, // 15
    {u"Ő spanyol újságíró.", u"Ők spanyol újságírók."}, // 16
    {u"Az étterem nem olcsó.", u"Az éttermek nem olcsók."}, // 17
    {u"Én tanár vagyok.", u"Mi tanárok vagyunk.", {}, van}, // 18
    {u"Milyen színű a táska?", u"Milyen színűek a táskák?"}, // 19
    {u"A fiú és a lány itt tanul.", u"A fiúk és a lányok itt tanulnak.", {}, tanul}, // 20
}};
// clang-format on

} // namespace

std::span<const SentenceRow, sentenceCount> sentenceBank()
{
    return rows;
}

Sentences singularSentences()
{
    Sentences out;
    // Sentences and rows both take their length from sentenceCount, so one index fits both.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = rows[i].singular.toString();
    return out;
}

Sentences pluralSentences()
{
    Sentences out;
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = rows[i].plural.toString();
    return out;
}

SentenceRange sentenceRange(int plus)
{
    // Both bounds are inclusive, so goal is upper - lower + 1: 0 to 6 gives 7. A plus other than 1
    // selects the basic variant.
    return plus == 1 ? SentenceRange{0, 20, 21} : SentenceRange{0, 6, 7};
}

bool isRightPlural(const Sentences& plurals, int item, const QString& typed)
{
    // Tested before the casts below, since a negative item would turn into a huge unsigned index.
    if (item < 0 || item >= sentenceCount)
        return false;
    const QStringView second = rows[static_cast<std::size_t>(item)].second;
    // The emptiness test matters because rows without a second form hold an empty view, which an
    // empty typed text would otherwise equal. The comparison is exact, including capitals and the
    // final mark.
    return typed == plurals[static_cast<std::size_t>(item)] || (!second.isEmpty() && typed == second);
}

SentenceItem sentenceItem(int item)
{
    if (item < 0 || item >= sentenceCount)
        return {};
    const SentenceRow& row = sentenceBank()[static_cast<std::size_t>(item)];
    // The bank's own plural goes in first and the second form is appended after it, so item 4
    // lists "fotelek" before "fotelok".
    SentenceItem s{row.singular.toString(), {row.plural.toString()}};
    if (!row.second.isEmpty())
        s.accepted.append(row.second.toString());
    // The first form stands for the whole set: a row has six forms or none. Item 20 therefore gets
    // tanulok to tanulnak, while item 0 leaves verbForms empty.
    if (!row.verb[0].isEmpty())
        for (QStringView form : row.verb)
            s.verbForms.append(form.toString());
    return s;
}
