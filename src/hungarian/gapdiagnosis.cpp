// The gap-fill texts' rows of the feedback table: a suffix, a verb form or an ending in a gap.
#include "hungarian/diagnosis.h"

#include "phonology.h"
#include "sharedrules.h"

#include "engine/blanks.h"
#include "engine/feedbackplace.h"

#include <algorithm>
#include <utility>

namespace {

// A verb's stem: its base form without a final -ik ("lakik" -> "lak", "bérel" -> "bérel").
QString verbStem(const QString& baseForm)
{
    return baseForm.endsWith(QStringLiteral("ik")) ? baseForm.chopped(2) : baseForm;
}

} // namespace

// The cases are tried in a fixed order and the first match returns, so moving a block changes
// which line a learner sees. The place is worked out once, before the cases, and the last return
// catches whatever none of them explains.
std::optional<Diagnosis> diagnoseGap(const GapItem& item, const GapBoxes& boxes)
{
    // Comparisons use the trimmed text, but places are positions in the untrimmed box, which is
    // why leadingBlanks() is added back below.
    const QString typed = trimBlanks(boxes.gap);
    const bool withWord = !item.wordStem.isEmpty();
    const QString word = trimBlanks(boxes.word);
    // With a shared word box only the joined text counts, not where it is split: "szobá" + "k" and
    // "szob" + "ák" are equally right.
    if (withWord ? word + typed == item.wordStem + item.answer : typed == item.answer)
        return std::nullopt;

    Diagnosis d;
    if (withWord)
        d.place = placeInJoined(FeedbackBox::GapWord, boxes.word, FeedbackBox::Gap, boxes.gap,
                                firstDifference(word + typed, item.wordStem + item.answer));
    else
        // Typed text that is the beginning of the answer has its last character marked, not a blank after it.
        d.place =
            placeAt(FeedbackBox::Gap, boxes.gap,
                    leadingBlanks(boxes.gap)
                        + std::min(firstDifference(typed, item.answer), std::max<qsizetype>(typed.size() - 1, 0)));
    // Fills the shared d and returns a copy of it, so d.place must be final before the call. It
    // also sets wordRule to the case itself, which G4 has to overwrite afterwards.
    const auto say = [&d](FeedbackCase rule, QString line) {
        d.rule = rule;
        d.wordRule = rule;
        d.line = std::move(line);
        return std::optional<Diagnosis>(d);
    };

    // A whole verb form is left out because there the learner is meant to type the word, stem
    // included.
    const bool endingGap = item.kind == GapKind::Suffix || item.kind == GapKind::VerbEnding;
    if (item.answer.isEmpty() && !typed.isEmpty())
        return say(FeedbackCase::G1, QStringLiteral("This gap takes nothing: leave it empty and press Enter."));
    if (endingGap && !typed.isEmpty()) {
        QStringList words{item.before};
        // Both spellings of the shared word count as typed again, "szoba" as well as "szobá". Of
        // several words only the last, the one next to the gap, is compared.
        if (withWord)
            words << item.wordShown.section(u' ', -1) << item.wordStem.section(u' ', -1);
        for (const QString& w : words) {
            // A prefix is enough, so "diákok" after "diák" is caught too. The empty check matters
            // because every text starts with an empty string.
            if (!w.isEmpty() && typed.startsWith(w, Qt::CaseInsensitive)) {
                // The line speaks of the gap: the mark goes there, on the word typed again when the
                // first difference lies in the word box.
                if (d.place.box != FeedbackBox::Gap)
                    d.place = placeAt(FeedbackBox::Gap, boxes.gap, leadingBlanks(boxes.gap));
                return say(FeedbackCase::G1b,
                           QStringLiteral("Type only the ending here: the word is already before the gap."));
            }
        }
    }
    // An empty gap is the main mistake only while the word box is untouched or already right; with
    // any other word the later cases get to look at it.
    if (!item.answer.isEmpty() && typed.isEmpty() && (!withWord || word == item.wordShown || word == item.wordStem))
        return say(FeedbackCase::G2, QStringLiteral("This gap needs %1.")
                                         .arg(item.kind == GapKind::VerbForm ? QStringLiteral("a verb form")
                                                                             : QStringLiteral("a suffix")));
    // Equal texts do not count as a length mistake, so a right suffix beside a wrong word passes
    // on to the next cases.
    if (lengthOnly(typed, item.answer))
        return say(FeedbackCase::G3, lengthLine);
    // Applies only when the stem is the shown word with its final a or e made long, as "szoba" and
    // "szobá". That also means neither word is empty when back() is called below.
    if (withWord && item.wordStem != item.wordShown && item.wordStem == finalLengthened(item.wordShown)) {
        const QString shortened = lastShortened(item.wordShown);
        const QString dropped = lastDropped(item.wordShown);
        if (word == item.wordShown || (!shortened.isEmpty() && word == shortened)
            || (!dropped.isEmpty() && word == dropped))
            return say(FeedbackCase::G3b, finalLongLine(item.wordShown.back(), item.wordStem.back()));
    }
    // The suffix is judged only once the shared word is right, since otherwise the mistake may lie
    // in the stem.
    if (item.kind == GapKind::Suffix && (!withWord || word == item.wordStem)) {
        const QString stem = withWord ? item.wordStem : item.before;
        if (const auto said = pluralSuffixRule(stem, item.answer, typed)) {
            // The result of say() is dropped on purpose: the row must be stored after it, and d
            // itself returned, or the summary would lose the word drill's rule.
            say(FeedbackCase::G4, said->line);
            d.wordRule = said->rule;
            return d;
        }
    }
    if (item.persons == GapPersons::OfText && !typed.isEmpty()) {
        const PersonForm* match = nullptr;
        int matches = 0;
        // Forms equal to the answer are skipped, and matches are counted because two persons can
        // share a form. With two matches no person can be named, so G5 is passed over.
        for (const PersonForm& other : item.otherForms) {
            if (other.form == typed && other.form != item.answer) {
                match = &other;
                ++matches;
            }
        }
        if (matches == 1)
            return say(FeedbackCase::G5, QStringLiteral("This is the \"%1\" form; the text needs the \"%2\" form.")
                                             .arg(match->person, item.person));
    }
    if (item.persons == GapPersons::OfRow && !typed.isEmpty()) {
        // The whole form typed: the gap's own, or the verb before it with the ending typed.
        const bool ending = item.kind == GapKind::VerbEnding;
        // An ending gap holds only the ending, while otherForms has whole forms: "bérel" + "sz" is
        // compared as "bérelsz".
        const QString whole = ending ? item.before + typed : typed;
        QString person;
        // The base form is the third person singular, so it is recognised even when otherForms
        // does not list it. A person set here keeps the loop below from replacing it.
        if (item.kind == GapKind::VerbForm && !item.baseForm.isEmpty() && typed == item.baseForm)
            person = QStringLiteral(u"ő");
        for (const PersonForm& other : item.otherForms)
            if (person.isEmpty() && other.person != item.person && !other.form.isEmpty()
                && whole.compare(other.form, ending ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0)
                person = other.person;
        if (!person.isEmpty())
            return say(
                FeedbackCase::G6,
                QStringLiteral("This is the \"%1\" form; this row needs the \"%2\" form.").arg(person, item.person));
    }
    const bool verb = item.kind == GapKind::VerbForm || item.kind == GapKind::VerbEnding;
    // For the answer "lakom" this matches exactly "lakok": the final m replaced by k and nothing
    // else changed.
    if (verb && item.person == u"én" && item.baseForm.endsWith(QStringLiteral("ik"))
        && (item.answer.endsWith(QStringLiteral("om")) || item.answer.endsWith(QStringLiteral("em"))
            || item.answer.endsWith(QStringLiteral(u"öm")))
        && typed == item.answer.chopped(1) + u'k')
        return say(FeedbackCase::G7, QStringLiteral("Here the én form of a verb in -ik ends in -m."));

    // G8 to G9 look at the endings: what follows the verb's stem. The -ik of a base form ("lakik") is no ending whose
    // vowel follows the stem's harmony: lak- takes lakom, laknak.
    const QString stem = item.kind == GapKind::VerbEnding ? item.before : verbStem(item.baseForm);
    const bool baseInIk = item.answer == item.baseForm && item.baseForm.endsWith(QStringLiteral("ik"));
    // In a whole-form gap both texts must begin with the stem, because the endings are cut off at
    // its length. An ending gap needs no such test, as its box holds no stem.
    const bool hasEndings =
        verb && !stem.isEmpty() && !baseInIk
        && (item.kind == GapKind::VerbEnding || (typed.startsWith(stem) && item.answer.startsWith(stem)));
    if (hasEndings) {
        const qsizetype from = item.kind == GapKind::VerbEnding ? 0 : stem.size();
        const QString typedEnding = typed.mid(from);
        const QString answerEnding = item.answer.mid(from);
        const Harmony want = harmonyOf(answerEnding);
        const Harmony got = harmonyOf(typedEnding);
        // An ending without vowels, such as "sz", or with both kinds has no harmony and is not
        // judged here. For "lakom" typed as "lakem", "om" is back and "em" front, so the line asks
        // for a back vowel.
        if (want != Harmony::None && got != Harmony::None && want != got)
            return say(
                FeedbackCase::G8,
                QStringLiteral("Vowel harmony: this verb takes an ending with a %1 vowel.").arg(harmonyName(want)));
        // Both e and ö are front vowels, so the harmony test above lets "ek" for "ök" through.
        // After "ül" this case catches it and names the ü. The replacement works on a copy because
        // replace() changes its string in place.
        if (answerEnding.contains(u'ö') && QString(answerEnding).replace(u'ö', u'e') == typedEnding) {
            if (const auto rounded = lastRounded(stem))
                return say(FeedbackCase::G8b,
                           QStringLiteral("Vowel harmony: after the rounded %1 of this verb, the ending's vowel "
                                          "is rounded too.")
                               .arg(*rounded));
        }
    }
    // A stem in sz needs no test of its own, as it ends in z. Typing "olvassz" for "olvasol"
    // arrives here because "sz" has no vowel for the harmony test.
    if (verb && item.person == u"te"
        && (item.answer.endsWith(QStringLiteral("ol")) || item.answer.endsWith(QStringLiteral("el"))
            || item.answer.endsWith(QStringLiteral(u"öl")))
        && typed.endsWith(QStringLiteral("sz")) && (stem.endsWith(u's') || stem.endsWith(u'z')))
        return say(FeedbackCase::G9,
                   QStringLiteral("After a verb ending in s, sz or z, the te form ends in -ol, -el or -öl."));
    const QString joined = withWord ? word + typed : typed;
    // A complete answer has already returned at the top, so a match here is always shorter than
    // the expected text, as "lakna" is for "laknak". Empty input is kept out because it would
    // match any answer.
    if (!joined.isEmpty() && (withWord ? item.wordStem + item.answer : item.answer).startsWith(joined))
        return say(FeedbackCase::G0b, missingLine);
    return say(FeedbackCase::G0, differsLine);
}
