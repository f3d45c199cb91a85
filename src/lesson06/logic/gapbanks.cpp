/*
 * Holds the answers and surrounding words of three gap-fill texts in constant tables, and turns a
 * gap's number into its answer or into the GapItem that describes it. The answer lists, base forms
 * and per-person records are derived from those tables on first use, so each answer is written
 * down in one place. The accessors hand out spans over static storage, which stay valid until the
 * program ends. A gap's number is its index in its table, so moving a row renumbers the gaps after
 * it.
 */
#include "lesson06logic/gapbanks.h"

#include <vector>

namespace {

constexpr GapKind S = GapKind::Suffix;
constexpr GapKind E = GapKind::StaysEmpty;
constexpr GapKind F = GapKind::VerbForm;
constexpr GapKind V = GapKind::VerbEnding;
constexpr bool P = true; // right after a predicate adjective

// A gap of exercise 2: the text before it, its answer and kind, whether it follows a predicate adjective,
// and for the gap that shares the word box before it, the word as it must read before the suffix.
constexpr GapRow pluralGap(QStringView before, QStringView answer, GapKind kind, bool predicate = false,
                           QStringView wordStem = {})
{
    // Only the text before, the answer and the kind are given here; the verb members keep the
    // defaults of GapRow, so a plural row names no base form, person or other form.
    GapRow row{before, answer, kind};
    row.predicate = predicate;
    row.wordStem = wordStem;
    return row;
}

// clang-format off
constexpr std::array<GapRow, 16> pluralGapTable{{
    pluralGap(u"Ez", u"ek", S),                         // 0:  Ezek
    pluralGap(u"a diák", u"ok", S),                     // 1:  a diákok
    pluralGap(u"kedves", u"ek", S, P),                  // 2:  kedvesek
    pluralGap(u"A kék", u"", E),                        // 3
    pluralGap(u"autó", u"k", S),                        // 4:  autók
    pluralGap(u"új", u"ak", S, P),                      // 5:  újak
    pluralGap(u"A régi", u"", E),                       // 6
    pluralGap(u"épület", u"ek", S),                     // 7:  épületek
    pluralGap(u"nem magas", u"ak", S, P),               // 8:  magasak
    pluralGap(u"Az", u"ok", S),                         // 9:  Azok
    pluralGap(u"a kis", u"", E),                        // 10
    pluralGap(u"ház", u"ak", S),                        // 11: házak
    pluralGap(u"szép", u"ek", S, P),                    // 12: szépek
    pluralGap(u"A friss", u"", E),                      // 13
    pluralGap(u"gyümölcs", u"ök", S),                   // 14: gyümölcsök
    pluralGap(u"nem drága", u"k", S, P, u"nem drágá"),  // 15: nem drágák, the word in Text2 lengthened too
}};

// The columns are the text before the gap, the answer, its kind, the base form, the person,
// whether the base form is written in beforehand, and the same verb in the other person. The
// answer of an ending gap is the ending alone, but its last column is a whole form: gap 2 has "ek"
// and "bérelsz".
constexpr std::array<GapRow, 19> verbGapTable{{
    {u"Tanár", u"vagyok", F, u"van", u"én", false, u"vagy"},                          // 0
    {u". Budapesten", u"lakom", F, u"lakik", u"én", true, u"laksz"},                  // 1
    {u"Egy kis lakást bérel", u"ek", V, u"bérel", u"én", false, u"bérelsz"},          // 2
    {u". Egy iskolában", u"dolgozom", F, u"dolgozik", u"én", true, u"dolgozol"},      // 3
    {u"ott angolt tanít", u"ok", V, u"tanít", u"én", false, u"tanítasz"},             // 4
    {u". Otthon", u"reggelizem", F, u"reggelizik", u"én", true, u"reggelizel"},       // 5
    {u", délben ebédel", u"ek", V, u"ebédel", u"én", false, u"ebédelsz"},             // 6
    {u"este a menzán", u"vacsorázom", F, u"vacsorázik", u"én", true, u"vacsorázol"},  // 7
    {u". Én nem főz", u"ök", V, u"főz", u"én", false, u"főzöl"},                      // 8
    {u"Hol", u"laksz", F, u"lakik", u"te", true, u"lakom"},                           // 9
    {u"? Hol", u"dolgozol", F, u"dolgozik", u"te", true, u"dolgozom"},                // 10
    {u"? Mit olvas", u"ol", V, u"olvas", u"te", false, u"olvasok"},                   // 11
    {u"? Főz", u"öl", V, u"főz", u"te", false, u"főzök"},                             // 12
    {u"Mit", u"reggelizel", F, u"reggelizik", u"te", true, u"reggelizem"},            // 13
    {u"? Tanul", u"sz", V, u"tanul", u"te", false, u"tanulok"},                       // 14
    {u"sokat? Mit néz", u"el", V, u"néz", u"te", false, u"nézek"},                    // 15
    {u"Mit vesz", u"el", V, u"vesz", u"te", false, u"veszek"},                        // 16
    {u"? Honnan", u"jössz", F, u"jön", u"te", true, u"jövök"},                        // 17
    {u"? Hová", u"mész", F, u"megy", u"te", true, u"megyek"},                         // 18
}};

//                                                    Karin         én             te             mi               ti               ők
constexpr std::array<PersonGap, 10> personGapTable{{
    {u"német lány",             u"van",        {u"",           u"vagyok",     u"vagy",       u"vagyunk",      u"vagytok",      u""}},             // 0
    {u".  Ő nem diák",          u"van",        {u"",           u"vagyok",     u"vagy",       u"vagyunk",      u"vagytok",      u""}},             // 1
    {u"egy lapnál. Budapesten", u"lakik",      {u"lakik",      u"lakom",      u"laksz",      u"lakunk",       u"laktok",       u"laknak"}},       // 2
    {u"lakást",                 u"bérel",      {u"bérel",      u"bérelek",    u"bérelsz",    u"bérelünk",     u"béreltek",     u"bérelnek"}},     // 3
    {u". Délután otthon",       u"dolgozik",   {u"dolgozik",   u"dolgozom",   u"dolgozol",   u"dolgozunk",    u"dolgoztok",    u"dolgoznak"}},    // 4
    {u":",                      u"mos",        {u"mos",        u"mosok",      u"mosol",      u"mosunk",       u"mostok",       u"mosnak"}},       // 5
    {u",",                      u"mosogat",    {u"mosogat",    u"mosogatok",  u"mosogatsz",  u"mosogatunk",   u"mosogattok",   u"mosogatnak"}},   // 6
    {u",",                      u"főz",        {u"főz",        u"főzök",      u"főzöl",      u"főzünk",       u"főztök",       u"főznek"}},       // 7
    {u". Nem",                  u"jár",        {u"jár",        u"járok",      u"jársz",      u"járunk",       u"jártok",       u"járnak"}},       // 8
    {u"étterembe, otthon",      u"vacsorázik", {u"vacsorázik", u"vacsorázom", u"vacsorázol", u"vacsorázunk",  u"vacsoráztok",  u"vacsoráznak"}},  // 9
}};
// clang-format on

struct PersonTexts
{
    // Both the line offered in the person selector and, except for Karin, the name personName
    // gives.
    QStringView entry;
    QStringView pronoun;
    // This piece comes right after gap 0, so it brings the full stop that closes the sentence
    // before it.
    QStringView negation;
    QStringView nationality;
    QStringView occupation;
};

// The row order is the person number, and it has to match the order of the forms in
// personGapTable. The compiler checks only how many rows there are, so swapping two rows would
// pair one person's texts with another's verbs.
constexpr std::array<PersonTexts, 6> personTexts{{
    {u"Karin", u"Karin", u".  Ő nem diák", u"német lány", u"újságíró"},
    {u"én", u"(Én)", u".  Én nem diák", u"német lány", u"újságíró"},
    {u"te", u"(Te)", u".  Te nem diák", u"német lány", u"újságíró"},
    {u"mi", u"(Mi)", u".  Mi nem diákok", u"német lányok", u"újságírók"},
    {u"ti", u"(Ti)", u".  Ti nem diákok", u"német lányok", u"újságírók"},
    {u"ők", u"Ők", u".  Ők nem diákok", u"német lányok", u"újságírók"},
}};

// Picks out the answer column. N is deduced from the table, so the list keeps one entry for each
// gap, empty answers included, and the gap numbers still fit.
template<std::size_t N>
std::array<QStringView, N> answersOf(const std::array<GapRow, N>& rows)
{
    std::array<QStringView, N> out;
    for (std::size_t i = 0; i < N; ++i)
        out[i] = rows[i].answer;
    return out;
}

} // namespace

std::span<const GapRow, 16> pluralGaps()
{
    return pluralGapTable;
}

std::span<const GapRow, 19> verbGaps()
{
    return verbGapTable;
}

std::span<const PersonGap, 10> personGaps()
{
    return personGapTable;
}

GapKind kindOf(const PersonGap& gap, int person)
{
    // An empty form means that nothing belongs in the gap. Gap 0 has no form for Karin (0) or "ők"
    // (5), so it stays empty for them, while "én" (1) needs the verb form "vagyok".
    return gap.forms.at(static_cast<std::size_t>(person)).isEmpty() ? GapKind::StaysEmpty : GapKind::VerbForm;
}

std::span<const QStringView, 16> pluralSuffixes()
{
    // Must be static, because the returned span only refers to the array and would dangle if it
    // were a plain local.
    static const std::array<QStringView, 16> table = answersOf(pluralGapTable);
    return table;
}

std::span<const QStringView, 19> verbAnswers()
{
    static const std::array<QStringView, 19> table = answersOf(verbGapTable);
    return table;
}

std::span<const BaseForm> verbBaseForms()
{
    // The list is shorter than the table, so each entry carries its gap number: it starts with gap
    // 1 and "lakik", then gap 3 and "dolgozik". Gap 0 takes a whole form too but is not marked as
    // prefilled, so it is left out.
    static const std::vector<BaseForm> table = [] {
        std::vector<BaseForm> out;
        for (std::size_t gap = 0; gap < verbGapTable.size(); ++gap)
            if (verbGapTable[gap].prefilled)
                out.push_back({static_cast<int>(gap), verbGapTable[gap].base});
        return out;
    }();
    return table;
}

std::span<const Person, 6> persons()
{
    // Turns the table round: personGapTable is ordered by gap and then person, this one by person
    // and then gap. For person 4 and gap 2 it copies personGapTable[2].forms[4], "laktok", into
    // out[4].forms[2].
    static const std::array<Person, 6> table = [] {
        std::array<Person, 6> out;
        for (std::size_t p = 0; p < out.size(); ++p) {
            const PersonTexts& t = personTexts[p];
            out[p] = {t.entry, t.pronoun, t.negation, t.nationality, t.occupation, {}};
            for (std::size_t gap = 0; gap < personGapTable.size(); ++gap)
                out[p].forms[gap] = personGapTable[gap].forms[p];
        }
        return out;
    }();
    return table;
}

namespace {

// The last word of a text piece: "a diák" -> "diák", ". Én nem főz" -> "főz".
QString lastWord(QStringView text)
{
    // Skipping empty sections keeps a doubled or trailing blank from yielding an empty word. A
    // piece without blanks comes back whole, so "," stays ",".
    return text.toString().section(u' ', -1, -1, QString::SectionSkipEmpty);
}

// How the diagnosis names a person: Karin's form is the "ő" form.
QString personName(int person)
{
    // Person 0 cannot use its entry, which is the name "Karin" and not a pronoun; the others can,
    // so 5 gives "ők".
    return person == 0 ? QStringLiteral(u"ő") : persons()[static_cast<std::size_t>(person)].entry.toString();
}

} // namespace

GapItem pluralGapItem(int gap)
{
    // at() throws std::out_of_range for a number outside the table; a negative one becomes a huge
    // index in the cast and throws as well.
    const GapRow& row = pluralGapTable.at(static_cast<std::size_t>(gap));
    GapItem item;
    item.kind = row.kind;
    item.answer = row.answer.toString();
    item.before = lastWord(row.before);
    // True only for gap 15, where the word itself changes before the suffix: "nem drága" is shown,
    // and it must read "nem drágá" before the "k". For the other gaps both word fields are left as
    // they were.
    if (!row.wordStem.isEmpty()) {
        item.wordShown = row.before.toString();
        item.wordStem = row.wordStem.toString();
    }
    return item;
}

GapItem verbGapItem(int gap)
{
    const GapRow& row = verbGapTable.at(static_cast<std::size_t>(gap));
    GapItem item;
    item.kind = row.kind;
    item.persons = GapPersons::OfRow;
    item.answer = row.answer.toString();
    item.before = lastWord(row.before);
    item.baseForm = row.base.toString();
    item.person = row.person.toString();
    // Each row is about either "én" or "te", so the other form belongs to whichever of the two the
    // row does not name. Gap 9 asks for "laksz" with "te", so "lakom" is filed under "én". This
    // reads item.person, which therefore has to be set before.
    if (!row.other.isEmpty())
        item.otherForms = {{item.person == u"én" ? QStringLiteral("te") : QStringLiteral(u"én"), row.other.toString()}};
    return item;
}

GapItem personGapItem(int person, int gap)
{
    const PersonGap& row = personGapTable.at(static_cast<std::size_t>(gap));
    GapItem item;
    item.kind = kindOf(row, person);
    item.persons = GapPersons::OfText;
    // Empty when the gap stays empty for this person, although the base form below is still filled
    // in, as with "van" in gap 0 for Karin.
    item.answer = row.forms.at(static_cast<std::size_t>(person)).toString();
    item.before = lastWord(row.before);
    item.baseForm = row.base.toString();
    item.person = personName(person);
    // Collects the forms of the other persons and leaves out empty ones, which would otherwise
    // stand for a verb form that does not exist. Gap 0 for "én" gives "vagy", "vagyunk" and
    // "vagytok"; gap 2 for Karin gives all five others.
    for (int other = 0; other < static_cast<int>(row.forms.size()); ++other)
        if (other != person && !row.forms.at(static_cast<std::size_t>(other)).isEmpty())
            item.otherForms.append({personName(other), row.forms.at(static_cast<std::size_t>(other)).toString()});
    return item;
}
