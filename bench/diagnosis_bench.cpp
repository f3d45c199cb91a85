// What the diagnosis of a refused answer costs beside the judging it follows: for a word, a sentence and a
// gap, an answer as a learner types it and one of 1000 characters (what an entry box takes at most). Each
// pair of lines reads judge, then diagnose, of the same boxes; the diagnosis has 0.1 ms to spare.
#include "engine/gapsearch.h"
#include "engine/tidying.h"
#include "hungarian/diagnosis.h"
#include "lesson06logic/answerkey.h"
#include "lesson06logic/sentencebank.h"

#include <benchmark/benchmark.h>

namespace {

// 1000 characters of Hungarian letters and blanks, words of up to nine letters.
QString longText()
{
    const QString letters = QStringLiteral(u"aábcdeéfghiíjklmnoóöőprstuúüűvz");
    QString text;
    for (int i = 0; text.size() < 1000; ++i)
        text.append(i % 7 == 6 ? QChar(u' ') : letters.at((i * 11) % letters.size()));
    text.truncate(1000);
    return text;
}

const WordItem szoba{WordSuffixes::Plural,
                     QStringLiteral("szoba"),
                     QStringLiteral(u"szobá"),
                     QStringLiteral("k"),
                     {QStringLiteral(u"szobák")}};

WordBoxes wordBoxes(int which)
{
    switch (which) {
    case 0: return {QStringLiteral("szoba"), QStringLiteral("k")};
    case 1: return {QStringLiteral("szoba"), longText()};
    default: // the word box overwritten: every case is tried before W0
        return {longText(), QStringLiteral("k")};
    }
}

void judgeWord(benchmark::State& state)
{
    const WordBoxes boxes = wordBoxes(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(isRight(0, 30, joinTyped(boxes.word, boxes.suffix), QStringLiteral(u"szobák")));
}

void diagnoseWordBoxes(benchmark::State& state)
{
    const WordBoxes boxes = wordBoxes(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(diagnoseWord(szoba, boxes));
}

// 0: a word cut short (S0b); 1: 1000 characters; 2: a plural suffix with another linking vowel (S4, the
// word drill's rows); 3: the verb in another person (S5).
QString sentence(int which)
{
    switch (which) {
    case 0: return QStringLiteral(u"Ezek a házak nem drága.");
    case 2: return QStringLiteral(u"Ezek a házok nem drágák.");
    case 3: return QStringLiteral(u"Hol vagytok a posták?");
    default: return longText();
    }
}

int sentenceOf(int which)
{
    return which == 3 ? 11 : 8;
}

void judgeSentence(benchmark::State& state)
{
    static const Sentences plurals = pluralSentences();
    const int which = static_cast<int>(state.range(0));
    const QString typed = sentence(which);
    for (auto _ : state) {
        const Tidied tidied = tidy(typed);
        benchmark::DoNotOptimize(isRightPlural(plurals, sentenceOf(which), tidied.text));
    }
}

void diagnoseSentenceText(benchmark::State& state)
{
    // The item as the window reads it from its row, with its verb's forms.
    const int which = static_cast<int>(state.range(0));
    const SentenceItem item = sentenceItem(sentenceOf(which));
    const QString typed = sentence(which);
    const QString tidied = tidy(typed).text;
    for (auto _ : state)
        benchmark::DoNotOptimize(diagnoseSentence(item, tidied, typed));
}

QString gapText(int which)
{
    return which == 0 ? QStringLiteral("reggelizom") : longText();
}

void judgeGap(benchmark::State& state)
{
    const QString typed = gapText(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(isRightAnswer(typed, QStringLiteral("reggelizem")));
}

void diagnoseGapText(benchmark::State& state)
{
    GapItem item;
    item.persons = GapPersons::OfRow;
    item.kind = GapKind::VerbForm;
    item.answer = QStringLiteral("reggelizem");
    item.person = QStringLiteral(u"én");
    item.baseForm = QStringLiteral("reggelizik");
    const QString typed = gapText(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(diagnoseGap(item, {typed, {}}));
}

} // namespace

// Argument 0: an answer as typed; 1: 1000 characters (in the word drill, 1 in the suffix box, 2 in the
// word box); for a sentence also 2 (S4) and 3 (S5).
BENCHMARK(judgeWord)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(diagnoseWordBoxes)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(judgeSentence)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(diagnoseSentenceText)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(judgeGap)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(diagnoseGapText)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
