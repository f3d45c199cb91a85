// Typed against right and the summary of a run, fed arbitrary texts.
//
// Input: flags bit 1 compares word by word (exercise 4); a picks how many of texts 1 to 3 are the accepted
// answers (none to three); b picks the rules of the summary's items. Text 0 is what was typed; every text
// is also an item of a summary.
//
// The line shows the typed text whole after "You typed: "; what it underlines lies inside the typed text,
// in order, on whole letters (or words); the description begins with the line; an accepted answer gets
// nothing underlined and nothing said; an answer that differs letter by letter is said to differ. The
// summary names every item once, and beyond 20 the shown one counts the ones it leaves out.
#include "engine/runsummary.h"
#include "engine/typedline.h"
#include "fuzzinput.h"

#include <QTextBoundaryFinder>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput in(data, size);
    const bool byWords = in.flags & 2;
    const QString typed = in.text(0);
    QStringList solutions;
    for (int i = 1; i <= in.a % 4; ++i)
        solutions.append(in.text(i));
    const std::string what = "typed " + shown(typed) + ", first answer " + shown(solutions.value(0));

    const TypedLine t = typedLine(typed, solutions, byWords);
    const QString opening = QStringLiteral("You typed: ");
    FUZZ_CHECK(t.line.startsWith(opening + typed), what);
    FUZZ_CHECK(t.spoken.startsWith(t.line), what);
    qsizetype after = opening.size();
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, typed);
    for (const TextSpan& span : t.underlined) {
        FUZZ_CHECK(span.length > 0 && span.index >= after, what);
        FUZZ_CHECK(span.index + span.length <= opening.size() + typed.size(), what);
        after = span.index + span.length;
        const qsizetype begin = span.index - opening.size();
        const qsizetype end = begin + span.length;
        if (byWords) {
            FUZZ_CHECK(begin == 0 || typed.at(begin - 1) == u' ', what);
            FUZZ_CHECK(end == typed.size() || typed.at(end) == u' ', what);
        } else {
            letters.setPosition(begin);
            FUZZ_CHECK(letters.isAtBoundary(), what);
            letters.setPosition(end);
            FUZZ_CHECK(letters.isAtBoundary(), what);
        }
    }
    if (solutions.contains(typed))
        FUZZ_CHECK(t.underlined.isEmpty() && t.spoken == t.line, what);
    else if (!solutions.isEmpty() && !byWords)
        FUZZ_CHECK(t.spoken.size() > t.line.size(), what);

    // The summary of the texts as items.
    const QStringList rules{QString(), QStringLiteral("vowel harmony"), QStringLiteral("other"),
                            QStringLiteral("person")};
    QList<WrongItem> items;
    QStringList distinct;
    for (qsizetype i = 0; i < in.texts.size(); ++i) {
        items.append({in.texts.at(i), rules.at((in.b >> (2 * (i % 4))) & 3)});
        if (!distinct.contains(in.texts.at(i)))
            distinct.append(in.texts.at(i));
    }
    const RunSummary s = runSummary(33, items);
    for (const QString& name : distinct)
        FUZZ_CHECK(s.whole.contains(name), what);
    if (distinct.size() <= summaryItemsShown)
        FUZZ_CHECK(s.shown == s.whole, what);
    else
        FUZZ_CHECK(s.shown.endsWith(QStringLiteral("and %1 more.").arg(distinct.size() - summaryItemsShown)), what);
    return 0;
}
