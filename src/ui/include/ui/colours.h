#pragma once

// The colours of the windows' controls that more than one place names, by the role they play. Each is the
// exact value the window is drawn with (#008001 is not #008000); a colour used once stays where it is used.

#include <QColor>

namespace colours {

constexpr QColor white(0xFF, 0xFF, 0xFF);
constexpr QColor black(0x00, 0x00, 0x00);

// Gap-fill texts: the predicate of exercise 2 is red on pale red, its nouns green on pale green; exercise 5
// names its persons on light green, exercise 6 its person on bright green.
constexpr QColor predicateText(0xFF, 0x00, 0x00);         // #FF0000
constexpr QColor predicateBackground(0xFF, 0xC0, 0xC0);   // #FFC0C0
constexpr QColor nounText(0x00, 0x80, 0x00);              // #008000
constexpr QColor nounBackground(0xC0, 0xFF, 0xC0);        // #C0FFC0
constexpr QColor personLabelBackground(0x80, 0xFF, 0x80); // #80FF80, exercise 5's Label5 and Label6
constexpr QColor personBackground(0x00, 0xFF, 0x00);      // #00FF00, exercise 6's Text2(0) and Karin

// Gaps: white on red when an accepted gap is a verb or a predicate, white on dark green when it is a noun;
// black on pale red when Restart has emptied a verb gap.
constexpr QColor acceptedGapBackground(0xFF, 0x00, 0x00);     // #FF0000
constexpr QColor acceptedNounGapBackground(0x00, 0x80, 0x01); // #008001, exactly this, not #008000
constexpr QColor acceptedGapText = white;
constexpr QColor restartedGapBackground(0xFF, 0xC0, 0xC0); // #FFC0C0
constexpr QColor restartedGapText = black;

} // namespace colours
