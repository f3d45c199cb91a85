// What the learner waits for inside the program: opening and closing each exercise window, judging one
// answer in each kind of exercise, and a whole Plus run of exercise 1/a. Runs on the offscreen platform.
#include "benchprogram.h"
#include "lesson06/ex06d1.h"
#include "lesson06/ex06d2.h"
#include "lesson06/ex06d4.h"
#include "lesson06logic/sentencebank.h"
#include "ui/entrybox.h"
#include "ui/look.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Deletions posted by deleteLater are sent by name first, because processEvents does not carry
// them out when no event loop is running. Without that, closed windows could pile up from one
// iteration to the next.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Window must be the class that navigation makes for this name, since the cast gives null for
// another class and the result is used at once. A window that does not become active in time only
// causes a warning, and the benchmark goes on.
template<class Window>
Window* openActive(const char* name)
{
    auto* window = qobject_cast<Window*>(program().module.navigation().open(QLatin1String(name)));
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("%s did not become active", name);
    return window;
}

// The close may delete the window and settle carries that out, so the pointer must not be used
// after this call.
void closeWindow(QWidget* window)
{
    window->close();
    settle();
}

// Opening, the first events, closing and the deletions left behind are all timed; activation is
// not waited for.
void BM_OpenAndClose(benchmark::State& state, const char* name)
{
    for (auto _ : state) {
        QWidget* window = program().module.navigation().open(QLatin1String(name));
        QCoreApplication::processEvents();
        window->close();
        settle();
    }
}

void BM_JudgeWordDrill(benchmark::State& state)
{
    // All benchmarks share one program object, so the drill is set before the window opens,
    // whatever ran earlier.
    program().module.drill = 0;
    auto* window = openActive<ex06d1>("ex06d1");
    for (auto _ : state) {
        state.PauseTiming();
        // A run has fewer words than the benchmark has iterations, so a new one is started,
        // untimed, whenever the start button is enabled again.
        if (window->Command1->isEnabled())
            window->Command1->click();
        // The whole solution goes into the word box, so the suffix box is emptied to add nothing
        // to it.
        window->Text1->setText(window->run().solution);
        window->Text2->setText(QString());
        state.ResumeTiming();
        window->Command2->click();
    }
    closeWindow(window);
}

void BM_PlusRunOf1a(benchmark::State& state)
{
    program().module.drill = 0;
    auto* window = openActive<ex06d1>("ex06d1");
    window->Command9->click();
    for (auto _ : state) {
        window->Command1->click();
        int answers = 0;
        // The run itself ends the loop, by disabling the button that judges.
        while (window->Command2->isEnabled()) {
            // For the solution "fotelok" the boxes get "fotel" and "ek", together "fotelek"; any
            // other solution goes whole into the first box.
            window->Text1->setText(window->run().solution == QLatin1String("fotelok") ? QStringLiteral("fotel")
                                                                                      : window->run().solution);
            window->Text2->setText(window->run().solution == QLatin1String("fotelok") ? QStringLiteral("ek")
                                                                                      : QString());
            window->Command2->click();
            ++answers;
        }
        benchmark::DoNotOptimize(answers);
    }
    closeWindow(window);
}

void BM_JudgeSentence(benchmark::State& state)
{
    auto* window = openActive<ex06d4>("ex06d4");
    const Sentences singulars = singularSentences();
    const Sentences plurals = pluralSentences();
    for (auto _ : state) {
        state.PauseTiming();
        if (window->Command1->isEnabled())
            window->Command1->click();
        // The index of the sentence shown picks its plural, so both banks must keep the same order
        // and the label must match an entry exactly: singular 8 is answered with plural 8.
        const auto found = std::find(singulars.begin(), singulars.end(), window->Label3->text());
        window->Text2->setText(plurals[static_cast<size_t>(found - singulars.begin())]);
        state.ResumeTiming();
        window->Command2->click();
    }
    closeWindow(window);
}

void BM_JudgeGap(benchmark::State& state)
{
    // Exercise 2's answers; gap 15 is judged together with the lengthened adjective.
    // clang-format off
    static const char16_t* answers[16] = {u"ek", u"ok", u"ek", u"", u"k", u"ak", u"", u"ek",
                                          u"ak", u"ok", u"", u"ak", u"ek", u"", u"ök", u"k"};
    // clang-format on
    auto* window = openActive<ex06d2>("ex06d2");
    window->Command1->click();
    int gap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Gaps run from 0 to 15; after the last one the exercise is restarted, untimed, and
        // filling begins again at gap 0.
        if (gap == 16) {
            window->Command1->click(); // Restart
            gap = 0;
        }
        window->Text1[gap]->setFocus();
        // The change of focus is handled here, so that its events do not fall into the timed
        // click.
        QCoreApplication::processEvents();
        window->Text1[gap]->setText(QString::fromUtf16(answers[gap]));
        if (gap == 15)
            window->Text2->setText(QStringLiteral(u"nem drágá"));
        state.ResumeTiming();
        window->Command2->click();
        ++gap;
    }
    closeWindow(window);
}

} // namespace

BENCHMARK_CAPTURE(BM_OpenAndClose, ex06d1, "ex06d1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAndClose, ex06d2, "ex06d2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAndClose, ex06d4, "ex06d4")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAndClose, ex06d5, "ex06d5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAndClose, ex06d6, "ex06d6")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAndClose, alap, "alap")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JudgeWordDrill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JudgeSentence)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JudgeGap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlusRunOf1a)->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    // The application must exist before the first benchmark calls program() and opens a window,
    // hence this runner and not BENCHMARK_MAIN.
    return runWindowBenchmarks(argc, argv);
}
