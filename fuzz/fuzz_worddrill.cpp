// The answer check of the word drill (1/a, 1/b, 3/a, 3/b), fed arbitrary word and suffix boxes: it accepts
// exactly the answers whose two boxes, each without blanks at both ends, joined, are an accepted answer.
//
// Input: flags bit 1 builds the boxes around an accepted answer (text 0, the answer's first b characters,
// text 1 in the word box; text 2, the rest, text 3 in the suffix box); otherwise texts 0 and 1 are the
// boxes. Flags bits 2-3 pick the exercise, bit 4 the second plural of "fotel"; a picks the item.
//
// The diagnosis of the same boxes gives nothing for an accepted answer, and for any other a line and a
// place inside the box it names.
#include "diagnosischeck.h"
#include "fuzzinput.h"
#include "lesson06logic/answerkey.h"
#include "lesson06logic/wordbanks.h"
#include "lesson06logic/wordrun.h"

#include <array>

namespace {

const std::array<WordTables, 4>& filledTables()
{
    static const std::array<WordTables, 4> tables = [] {
        std::array<WordTables, 4> t;
        for (int drill = 0; drill < 4; ++drill)
            t[drill].fill(drill);
        return t;
    }();
    return tables;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput in(data, size);
    const int drill = (in.flags >> 2) & 3;
    const WordTables& tables = filledTables()[drill];
    const int item = in.a % static_cast<int>(tables.answerTable(drill).size());
    const QString solution = makeSolution(drill, item, tables);

    // The accepted answers, as the learner sees them: the solution; for "fotel" both of its plurals.
    QStringList accepted{solution};
    if (drill == 0 && solution.startsWith(QStringLiteral("fotel")))
        accepted = {QStringLiteral("fotelok"), QStringLiteral("fotelek")};

    QString wordBox = in.text(0);
    QString suffixBox = in.text(1);
    if (in.flags & 2) {
        const QString answer = accepted.at((in.flags >> 4) & 1 ? accepted.size() - 1 : 0);
        const qsizetype split = in.b % (answer.size() + 1);
        wordBox = in.text(0) + answer.left(split) + in.text(1);
        suffixBox = in.text(2) + answer.mid(split) + in.text(3);
    }

    const QString joined = referenceTrim(wordBox) + referenceTrim(suffixBox);
    const bool expected = accepted.contains(joined);
    const std::string what = "drill " + std::to_string(drill) + " item " + std::to_string(item) + ", boxes "
                             + shown(wordBox) + " and " + shown(suffixBox) + ", solution " + shown(solution);

    FUZZ_CHECK(joinTyped(wordBox, suffixBox) == joined, what);
    FUZZ_CHECK(isRight(drill, item, joinTyped(wordBox, suffixBox), solution) == expected, what);

    // The run reads the boxes the same way and keeps what it judged.
    WordRun run(drill);
    run.solution = solution;
    FUZZ_CHECK(run.control(item, wordBox, suffixBox) == expected, what);
    FUZZ_CHECK(run.typed == joined, what);

    WordItem word;
    word.suffixes = wordDrill(drill).suffixes;
    word.shown = tables.shownTable(drill).at(item);
    word.suffix = drill == 0 ? ragok(item) : expectedSuffix(word.suffixes, solution);
    word.stem = drill == 0 ? tables.answerTable(drill).at(item) : solution.chopped(word.suffix.size());
    word.accepted = accepted;
    const auto d = diagnoseWord(word, {wordBox, suffixBox});
    FUZZ_CHECK(!d == expected, what);
    if (d) {
        FUZZ_CHECK(!d->line.isEmpty(), what);
        FUZZ_CHECK(d->place.box == FeedbackBox::Word || d->place.box == FeedbackBox::Suffix, what);
        FUZZ_CHECK(placeInside(d->place, d->place.box == FeedbackBox::Word ? wordBox : suffixBox), what);
    }
    return 0;
}
