// The answer checks of the gap-fill drills (exercises 2, 5 and 6), fed arbitrary gaps and answers: a gap is
// right exactly when its text without blanks at both ends is the expected answer; exercise 2's last gap is
// right exactly when the word box and the gap, each without blanks at both ends, joined, read "nem drágák".
//
// Input: flags bits 2-3 pick the rule (3: exercise 2's last gap, else a plain gap). Plain gap: text 2 is
// the expected answer; flags bit 1 builds the gap around it (text 0, the answer, text 1), otherwise text 0
// is the gap. Last gap: flags bit 1 splits the phrase after b characters into the word box (text 0, the
// first part, text 1) and the gap (text 2, the rest, text 3); otherwise texts 0 and 1 are the two boxes.
//
// The diagnosis gives nothing for a right gap and for any other a line and a place inside the box it
// names. For a plain gap, a picks the persons the gap knows (none, the text's, the row's) and the gap's
// kind, texts 3 to 6 are the word before the gap, the base form, and the forms of the "mi" person and of
// the row's other person, and flags bit 4 asks for the "én" or "te" person. Flags bit 5 takes a gap of the
// banks instead (b picks it among exercise 5's 19 gaps and exercise 6's 60), with text 2 ignored.
#include "diagnosischeck.h"
#include "engine/gapsearch.h"
#include "fuzzinput.h"
#include "lesson06logic/gapbanks.h"
#include "lesson06logic/gaprules.h"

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
        const std::string what = "word box " + shown(word) + ", gap " + shown(suffix);
        FUZZ_CHECK(lastGapRight(word, suffix) == expected, what);

        GapItem last;
        last.answer = pluralSuffixes()[15].toString();
        last.before = QStringLiteral(u"drága");
        last.wordShown = QStringLiteral(u"nem drága");
        last.wordStem = QStringLiteral(u"nem drágá");
        const auto d = diagnoseGap(last, {suffix, word});
        FUZZ_CHECK(!d == expected, what);
        if (d) {
            FUZZ_CHECK(!d->line.isEmpty(), what);
            FUZZ_CHECK(d->place.box == FeedbackBox::Gap || d->place.box == FeedbackBox::GapWord, what);
            FUZZ_CHECK(placeInside(d->place, d->place.box == FeedbackBox::Gap ? suffix : word), what);
        }
        return 0;
    }

    if (in.flags & 32) {
        const int pick = in.b % 79;
        const GapItem bank = pick < 19 ? verbGapItem(pick) : personGapItem((pick - 19) / 10, (pick - 19) % 10);
        const QString typed = build ? in.text(0) + bank.answer + in.text(1) : in.text(0);
        const bool expected = referenceTrim(typed) == bank.answer;
        const std::string what = "bank gap " + std::to_string(pick) + ", typed " + shown(typed);
        const auto d = diagnoseGap(bank, {typed, {}});
        FUZZ_CHECK(!d == expected, what);
        if (d) {
            FUZZ_CHECK(!d->line.isEmpty() && d->place.box == FeedbackBox::Gap, what);
            FUZZ_CHECK(placeInside(d->place, typed), what);
        }
        return 0;
    }

    const QString answer = in.text(2);
    const QString typed = build ? in.text(0) + answer + in.text(1) : in.text(0);
    const bool expected = referenceTrim(typed) == answer;
    const std::string what = "gap " + shown(typed) + ", expected " + shown(answer);
    FUZZ_CHECK(isRightAnswer(typed, answer) == expected, what);

    GapItem gap;
    gap.persons = static_cast<GapPersons>(in.a % 3);
    gap.answer = answer;
    gap.kind = answer.isEmpty() ? GapKind::StaysEmpty : static_cast<GapKind>((in.a / 3) % 3);
    gap.before = in.text(3);
    gap.baseForm = in.text(4);
    gap.person = (in.flags >> 4) & 1 ? QStringLiteral("te") : QStringLiteral(u"én");
    gap.otherForms = {{QStringLiteral("mi"), in.text(5)},
                      {QStringLiteral(u"ő"), gap.baseForm},
                      {(in.flags >> 4) & 1 ? QStringLiteral(u"én") : QStringLiteral("te"), in.text(6)}};
    const auto d = diagnoseGap(gap, {typed, in.text(1)});
    FUZZ_CHECK(!d == expected, what);
    if (d) {
        FUZZ_CHECK(!d->line.isEmpty() && d->place.box == FeedbackBox::Gap, what);
        FUZZ_CHECK(placeInside(d->place, typed), what);
    }
    return 0;
}
