#include "shell/exercises.h"

const std::array<Exercise, exerciseCount>& exercises()
{
    static const std::array<Exercise, exerciseCount> table{{
        {QStringLiteral("&1a"), QStringLiteral("1/a"), 0, QStringLiteral("ex06d1"),
         QStringLiteral("Put in the correct plural suffixes."), QStringLiteral("(Plural forms of nouns.)")},
        {QStringLiteral("1&b"), QStringLiteral("1/b"), 1, QStringLiteral("ex06d1"),
         QStringLiteral("Put in the correct plural suffixes."), QStringLiteral("(Plural forms of adjectives.)")},
        {QStringLiteral("&2"), QStringLiteral("2"), -1, QStringLiteral("ex06d2"),
         QStringLiteral("Fill in the gaps with plural suffixes if needed."), QStringLiteral("(The plural in sentences.)")},
        {QStringLiteral("3&a"), QStringLiteral("3/a"), 2, QStringLiteral("ex06d1"),
         QStringLiteral("Put in the correct suffixes."), QStringLiteral(u"(Adverbs of place: Honnan?  -ból/-ből)")},
        {QStringLiteral("&3b"), QStringLiteral("3/b"), 3, QStringLiteral("ex06d1"),
         QStringLiteral("Put in the correct suffixes."), QStringLiteral(u"(Adverbs of place: Honnan?  -ról/-ről)")},
        {QStringLiteral("&4"), QStringLiteral("4"), -1, QStringLiteral("ex06d4"),
         QStringLiteral("Put the sentences into the plural."), QStringLiteral("(The plural in sentences.)")},
        // The menu has two blanks before "missing" in both gap-fill rows.
        {QStringLiteral("&5"), QStringLiteral("5"), -1, QStringLiteral("ex06d5"),
         QStringLiteral("Put in the  missing verbs or suffixes."),
         QStringLiteral("(Special verb groups: -ik; -s, -sz, -z; megy)")},
        {QStringLiteral("&6"), QStringLiteral("6"), -1, QStringLiteral("ex06d6"),
         QStringLiteral("Put in the  missing verbs or suffixes."), QStringLiteral("(Verb forms in Singular and Plural)")},
    }};
    return table;
}

int exerciseOfVariant(int variant)
{
    const auto& all = exercises();
    for (int i = 0; i < exerciseCount; ++i)
        if (all[i].variant == variant)
            return i;
    return -1;
}
