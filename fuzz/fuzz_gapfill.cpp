// The answer checks of the gap-fill drills (exercises 2, 5 and 6), fed arbitrary gaps and answers: a gap is
// right exactly when its text without blanks at both ends is the expected answer; exercise 2's last gap is
// right exactly when the word box and the gap, each without blanks at both ends, joined, read "nem drágák".
//
// Input: flags bits 2-3 pick the rule (3: exercise 2's last gap, else a plain gap). Plain gap: text 2 is
// the expected answer; flags bit 1 builds the gap around it (text 0, the answer, text 1), otherwise text 0
// is the gap. Last gap: flags bit 1 splits the phrase after b characters into the word box (text 0, the
// first part, text 1) and the gap (text 2, the rest, text 3); otherwise texts 0 and 1 are the two boxes.
#include "fuzzinput.h"
#include "gapfill/gaprules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput in(data, size);
    const bool build = in.flags & 2;

    if (((in.flags >> 2) & 3) == 3) {
        const QString phrase = QStringLiteral(u"nem drágák");
        QString word = in.text(0);
        QString suffix = in.text(1);
        if (build) {
            const qsizetype split = in.b % (phrase.size() + 1);
            word = in.text(0) + phrase.left(split) + in.text(1);
            suffix = in.text(2) + phrase.mid(split) + in.text(3);
        }
        const bool expected = referenceTrim(word) + referenceTrim(suffix) == phrase;
        FUZZ_CHECK(lastGapRight(word, suffix) == expected, "word box " + shown(word) + ", gap " + shown(suffix));
        return 0;
    }

    const QString answer = in.text(2);
    const QString typed = build ? in.text(0) + answer + in.text(1) : in.text(0);
    const bool expected = referenceTrim(typed) == answer;
    FUZZ_CHECK(isRightAnswer(typed, answer) == expected, "gap " + shown(typed) + ", expected " + shown(answer));
    return 0;
}
