// The answer check of exercise 4, fed arbitrary sentences: alone, and after the tidying the window does
// on Next. It accepts exactly the sentences that, without blanks at both ends, are an accepted plural,
// and a right plural stays right whatever blanks surround it and however it is tidied.
//
// Input: a picks the sentence (including one index below and one above the bank); flags bit 1 builds the
// sentence around an accepted answer (text 0, the answer, text 1), bit 4 picks the second accepted form of
// sentence 4; otherwise text 0 is the sentence.
//
// The diagnosis of an item of the bank, as its row gives it (with its verb's forms) and without the
// verb's forms, gives nothing for an accepted plural, and for any other sentence, tidied (with and
// without what the box held before the tidying) or as typed, a line and a place inside it.
#include "diagnosischeck.h"
#include "engine/tidying.h"
#include "fuzzinput.h"
#include "lesson06logic/sentencebank.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Sentences plurals = pluralSentences();
    static const Sentences singulars = singularSentences();
    const FuzzInput in(data, size);
    const int item = in.a % (sentenceCount + 2) - 1;

    QStringList accepted;
    if (item >= 0 && item < sentenceCount)
        accepted.append(plurals[item]);
    if (item == 4)
        accepted.append(QStringLiteral(u"Azok a fotelok kényelmesek."));

    QString typed = in.text(0);
    if ((in.flags & 2) && !accepted.isEmpty())
        typed = in.text(0) + accepted.at((in.flags >> 4) & 1 ? accepted.size() - 1 : 0) + in.text(1);
    const std::string what = "item " + std::to_string(item) + ", typed " + shown(typed);

    // The check alone compares the whole text.
    FUZZ_CHECK(isRightPlural(plurals, item, typed) == accepted.contains(typed), what);

    // As the window judges: the tidied sentence.
    const Tidied tidied = tidy(typed);
    const QString& judged = tidied.text;
    const bool right = isRightPlural(plurals, item, judged);
    FUZZ_CHECK(right == accepted.contains(judged), what + " judged as " + shown(judged));

    // An accepted plural with blanks around it is right, and tidying it warns about nothing.
    if (accepted.contains(referenceTrim(typed)))
        FUZZ_CHECK(right && !tidied.capitalWarning && !tidied.fullStopWarning && judged == referenceTrim(typed),
                   what + " judged as " + shown(judged));

    if (!accepted.isEmpty()) {
        const SentenceItem row = sentenceItem(item);
        FUZZ_CHECK(row.accepted == accepted && row.singular == singulars[item], what);
        const SentenceItem bare{singulars[item], accepted};
        for (const QString& text : {judged, typed}) {
            for (const auto& d :
                 {diagnoseSentence(bare, text), diagnoseSentence(row, text), diagnoseSentence(row, text, typed)}) {
                FUZZ_CHECK(!d == isRightPlural(plurals, item, text), what + " diagnosed as " + shown(text));
                if (d) {
                    FUZZ_CHECK(!d->line.isEmpty() && d->place.box == FeedbackBox::Sentence, what);
                    FUZZ_CHECK(placeInside(d->place, text), what + " diagnosed as " + shown(text));
                    FUZZ_CHECK(!ruleName(*d).isEmpty(), what);
                }
            }
        }
    }
    return 0;
}
