#pragma once

#include <QString>

struct Diagnosis;

// The short name of the rule a diagnosis names, as the summary of a run groups the items by it: "vowel
// harmony", "final a or e made long", "person". A line that names no rule (W0, S0, G0 and their kin)
// has "other", which the summary puts last.
QString ruleShortName(const Diagnosis& d);

// The group of the lines that name no rule.
QString otherRuleName();
