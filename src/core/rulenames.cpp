#include "core/rulenames.h"

#include "core/diagnosis.h"

#include <utility>

namespace {

// The cases by their names, so that a case the diagnosis adds finds its group here by name alone. No
// group: the line names no rule ("other"); an empty one: the line is a word drill row's (below).
constexpr std::pair<const char*, const char*> names[]{
    {"W1", "nothing typed"},
    {"G2", "nothing typed"},
    {"W1b", "the word typed twice"},
    {"G1b", "the word typed twice"},
    {"W3", "final a or e made long"},
    {"W4", "long vowel made short"},
    {"W5", "vowel dropped"},
    {"W6", "the word itself changed"},
    {"S3b", "a word that stays"},
    {"W2", "vowel length"},
    {"G3", "vowel length"},
    {"S2", "vowel length"},
    {"W7", "linking vowel missing"},
    {"W8", "no linking vowel after a vowel"},
    {"W9", "vowel harmony"},
    {"W11", "vowel harmony"},
    {"G8", "vowel harmony"},
    {"W10a", "rounded vowel"},
    {"G8b", "rounded vowel"},
    {"W10", "linking vowel"},
    {"W12", "another suffix"},
    {"S1", "number of words"},
    {"S1e", "number of words"},
    {"S3", "a word left singular"},
    {"S5", "person"},
    {"G5", "person"},
    {"G6", "person"},
    {"G1", "a gap that takes nothing"},
    {"G7", "the én form of -ik verbs"},
    {"G9", "the te form after s, sz, z"},
    {"S0c", "punctuation"},
    {"W0", nullptr},
    {"W0b", nullptr},
    {"S0", nullptr},
    {"S0b", nullptr},
    {"G0", nullptr},
    {"G0b", nullptr},
    // These give the line of a word drill's row, and take that row's name.
    {"S4", ""},
    {"G3b", ""},
    {"G4", ""},
};

// The word drill's rows that S4, G3b and G4 borrow, by the beginning of their lines (first letter in
// lower case, as S4 writes them after "Word 2: "), and the rows' names. The longer beginnings first.
constexpr std::pair<const char16_t*, const char*> borrowedLines[]{
    {u"before a suffix, the word's final", "W3"},
    {u"before the linking vowel of the plural, the long", "W4"},
    {u"before the linking vowel of the plural, the", "W5"},
    {u"the word itself stays as it is", "W6"},
    {u"a linking vowel is missing", "W7"},
    {u"after this word's final vowel", "W8"},
    {u"vowel harmony: after the rounded", "W10a"},
    {u"vowel harmony:", "W9"},
    {u"front or back is right", "W10"},
};

const char* groupOf(const QString& caseName)
{
    for (const auto& [name, group] : names)
        if (caseName == QLatin1String(name))
            return group;
    return nullptr;
}

} // namespace

QString otherRuleName()
{
    return QStringLiteral("other");
}

QString ruleShortName(const Diagnosis& d)
{
    const QString caseName = ::caseName(d.rule);
    const char* group = groupOf(caseName);
    if (group && *group)
        return QString::fromUtf8(group);
    if (!group)
        return otherRuleName();
    // A borrowed line: S4's follows "Word 2: ".
    QString line = d.line;
    if (caseName == QLatin1String("S4"))
        line = line.mid(line.indexOf(QLatin1String(": ")) + 2);
    if (!line.isEmpty())
        line[0] = line[0].toLower();
    for (const auto& [beginning, row] : borrowedLines)
        if (line.startsWith(QString::fromUtf16(beginning)))
            return QString::fromUtf8(groupOf(QLatin1String(row)));
    return otherRuleName();
}
