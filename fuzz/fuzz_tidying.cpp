// The tidying of exercise 4, fed arbitrary text: each routine alone, and the whole tidying as the window
// does it on Next (blanks trimmed at both ends, then spaces, capital, fullstop).
#include "engine/tidying.h"
#include "fuzzinput.h"

namespace {

// Every run of blanks closed up into one.
QString referenceSpaces(const QString& text)
{
    QString out;
    for (QChar c : text)
        if (!(c == u' ' && !out.isEmpty() && out.back() == u' '))
            out.append(c);
    return out;
}

std::u32string nonBlank(const QString& text)
{
    std::u32string out;
    for (char32_t c : codePoints(text))
        if (c != U' ')
            out.push_back(c);
    return out;
}

bool isMark(char32_t c)
{
    return c == U'.' || c == U'?' || c == U'!';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput in(data, size);
    const QString typed = in.text(0);
    const std::string what = "typed " + shown(typed);

    // spaces alone: exactly the runs of blanks closed up, and a second pass changes nothing.
    QString spaced = typed;
    spaces(spaced);
    FUZZ_CHECK(spaced == referenceSpaces(typed), what + " gave " + shown(spaced));
    QString again = spaced;
    spaces(again);
    FUZZ_CHECK(again == spaced, what);

    // capital alone: changes at most the first code point, into its upper-case form, and says so.
    QString raised = typed;
    const bool changed = capital(raised);
    const std::u32string before = codePoints(typed);
    const std::u32string after = codePoints(raised);
    FUZZ_CHECK(changed == (raised != typed), what + " gave " + shown(raised));
    FUZZ_CHECK(before.size() == after.size(), what + " gave " + shown(raised));
    if (!before.empty()) {
        FUZZ_CHECK(after.substr(1) == before.substr(1), what + " gave " + shown(raised));
        FUZZ_CHECK(after[0] == QChar::toUpper(before[0]), what + " gave " + shown(raised));
    }
    QString raisedAgain = raised;
    FUZZ_CHECK(!capital(raisedAgain) && raisedAgain == raised, what + " gave " + shown(raised));

    // fullstop alone: the text ends in a final mark, and the warning comes exactly when one was added.
    QString stopped = typed;
    const bool added = fullstop(stopped);
    FUZZ_CHECK(!stopped.isEmpty() && isFinalMark(stopped.back()), what + " gave " + shown(stopped));
    const bool endsInMark = !typed.isEmpty() && isFinalMark(typed.back());
    FUZZ_CHECK(added == !endsInMark, what + " gave " + shown(stopped));
    if (added) {
        FUZZ_CHECK(stopped == typed + u'.', what + " gave " + shown(stopped));
    } else {
        const bool blankBefore = typed.size() >= 2 && typed.at(typed.size() - 2) == u' ';
        FUZZ_CHECK(stopped == (blankBefore ? QString(typed).remove(typed.size() - 2, 1) : typed),
                   what + " gave " + shown(stopped));
    }

    // The whole tidying.
    const Tidied t = tidy(typed);
    const std::string result = what + " tidied into " + shown(t.text);
    const std::u32string kept = nonBlank(t.text);
    const std::u32string given = nonBlank(typed);

    // No non-blank character is lost: the same ones in the same order, the first one maybe raised, a full
    // stop maybe added at the end.
    FUZZ_CHECK(kept.size() == given.size() + (t.fullStopWarning ? 1 : 0), result);
    if (!given.empty()) {
        FUZZ_CHECK(kept.substr(1, given.size() - 1) == given.substr(1), result);
        FUZZ_CHECK(kept[0] == (t.capitalWarning ? QChar::toUpper(given[0]) : given[0]), result);
        FUZZ_CHECK(t.capitalWarning == (QChar::toUpper(given[0]) != given[0]), result);
    } else {
        FUZZ_CHECK(!t.capitalWarning, result);
    }
    // The full-stop warning comes exactly when the last non-blank character is no final mark.
    FUZZ_CHECK(t.fullStopWarning == (given.empty() || !isMark(given.back())), result);
    if (t.fullStopWarning)
        FUZZ_CHECK(kept.back() == U'.', result);

    // Blanks: none at either end, never two together; the text ends in a final mark.
    FUZZ_CHECK(!t.text.startsWith(u' ') && !t.text.endsWith(u' ') && !t.text.contains(QStringLiteral("  ")), result);
    FUZZ_CHECK(!t.text.isEmpty() && isFinalMark(t.text.back()), result);

    // The first character is never a lower-case letter that has a capital.
    const char32_t first = codePoints(t.text).front();
    FUZZ_CHECK(!(QChar::isLower(first) && QChar::toUpper(first) != first), result);

    // Tidying a tidied sentence changes nothing and warns about nothing.
    const Tidied twice = tidy(t.text);
    FUZZ_CHECK(twice.text == t.text && !twice.capitalWarning && !twice.fullStopWarning,
               result + ", then into " + shown(twice.text));
    return 0;
}
