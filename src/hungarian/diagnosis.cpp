/*
 * Turns a diagnosed feedback case into text: its short table name, looked up by the case's numeric
 * position, and the rule group under which a run's summary counts it. Cases that share a rule
 * share one text, and those without a rule of their own fall through to otherRule(). For a whole
 * Diagnosis, the word drill's row stands in for S4 and G4 before the same lookup runs.
 */
#include "hungarian/diagnosis.h"

#include "engine/runsummary.h"

#include <array>

QString caseName(FeedbackCase c)
{
    // The entries follow the order of the enumerators, not the numbers in the names: W2 stands
    // after W6 and S3 after S5. A new case needs its name at the same position here.
    static constexpr std::array<const char*, 40> names{
        "W1",  "W1b", "W3",  "W4", "W5", "W6", "W2", "W7", "W8",  "W9",  "W10a", "W10", "W11", "W12",
        "W0b", "W0",  "S1e", "S1", "S2", "S4", "S5", "S3", "S3b", "S0b", "S0c",  "S0",  "G1",  "G1b",
        "G2",  "G3",  "G3b", "G4", "G5", "G6", "G7", "G8", "G8b", "G9",  "G0b",  "G0",
    };
    // G0 has the value 39, so 40 names are required. This compares counts only: two swapped names
    // still compile, and G0 has to stay the last enumerator.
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
    // A G4 whose wordRule is W9 gives "vowel harmony"; looked up by its own case it would land in
    // the "other" group.
    return ruleName(d.rule == FeedbackCase::S4 || d.rule == FeedbackCase::G4 ? d.wordRule : d.rule);
}
