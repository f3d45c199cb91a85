// The cost of tidying a long pasted text: runs of blanks between words, closed up by spaces, then the
// capital letter and the final mark, as one press of Next in exercise 4 does.
#include "engine/tidying.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// About length characters of words of Hungarian letters and runs of 1 to maxRun blanks.
QString pastedText(qsizetype length, int maxRun)
{
    const QString letters = QStringLiteral(u"aábcdeéfghiíjklmnoóöőprstuúüűvz");
    std::mt19937 engine(4);
    std::uniform_int_distribution<int> letter(0, static_cast<int>(letters.size()) - 1);
    std::uniform_int_distribution<int> word(1, 9);
    std::uniform_int_distribution<int> run(1, maxRun);
    QString text;
    text.reserve(length);
    while (text.size() < length) {
        for (int i = word(engine); i > 0; --i)
            text.append(letters.at(letter(engine)));
        text.append(QString(run(engine), u' '));
    }
    text.truncate(length);
    return text;
}

void tidyPasted(benchmark::State& state)
{
    const QString pasted = pastedText(state.range(0), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        Tidied tidied = tidy(pasted);
        benchmark::DoNotOptimize(tidied);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void spacesOnly(benchmark::State& state)
{
    const QString pasted = pastedText(state.range(0), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        QString text = pasted;
        spaces(text);
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void spacesAllBlanks(benchmark::State& state)
{
    const QString pasted(state.range(0), u' ');
    for (auto _ : state) {
        QString text = pasted;
        spaces(text);
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

// Arguments: length of the text, longest run of blanks.
BENCHMARK(tidyPasted)->Args({200'000, 8})->Args({200'000, 1})->Args({20'000, 8})->Unit(benchmark::kMicrosecond);
BENCHMARK(spacesOnly)->Args({200'000, 8})->Args({2'000'000, 8})->Unit(benchmark::kMicrosecond);
BENCHMARK(spacesAllBlanks)->Arg(200'000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
