// What a long paste costs the learner: the time from Ctrl+V until the program answers again, for each
// kind of box (the narrowest one-line gap, the word drill's word and suffix boxes, the sentence box and
// Next on it, a log taking the text), for texts of 100 kB, 1 MB and 10 MB, on one line without blanks
// and in 78-character lines. Every figure is one paste with the events it leaves behind (layout, paint,
// the message about a refused paste) handled; "kept" is what the box holds after the paste. Runs on the
// offscreen platform.
#include "benchprogram.h"
#include "lesson06/ex06d1.h"
#include "lesson06/ex06d2.h"
#include "lesson06/ex06d4.h"
#include "ui/entrybox.h"
#include "ui/look.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>

namespace {

enum class Shape { OneLine, Lines78 };

// Letters without blanks, Hungarian ones among them; in Lines78 a line feed after every 78 of them.
QString pasteText(qsizetype size, Shape shape)
{
    static const QString letters = QStringLiteral(u"abcdefghijklmnopqrstuvwxyzáéíóöőúüű");
    QString text;
    text.reserve(size);
    qsizetype column = 0;
    while (text.size() < size) {
        if (shape == Shape::Lines78 && column == 78) {
            text.append(u'\n');
            column = 0;
            continue;
        }
        text.append(letters.at(text.size() % letters.size()));
        ++column;
    }
    return text;
}

enum class Box { Gap, Word, Suffix, Sentence };

struct Target
{
    const char* window;
    const char* box;
};

Target target(Box box)
{
    switch (box) {
    case Box::Gap: return {"ex06d2", "Text1(2)"}; // 495 twips, the narrowest gap
    case Box::Word: return {"ex06d1", "Text1"};
    case Box::Suffix: return {"ex06d1", "Text2"};
    case Box::Sentence: return {"ex06d4", "Text2"};
    }
    return {};
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Opens the window afresh, started, with the focus in the box.
EntryBox* openBox(Box kind, QWidget** window)
{
    const Target t = target(kind);
    program().module.drill = 0;
    *window = program().module.navigation().open(QLatin1String(t.window));
    (*window)->activateWindow();
    if (!QTest::qWaitForWindowActive(*window))
        qWarning("%s did not become active", t.window);
    (*window)->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    auto* box = (*window)->findChild<EntryBox*>(QLatin1String(t.box));
    box->setFocus(Qt::OtherFocusReason);
    settle();
    return box;
}

void BM_Paste(benchmark::State& state, Box kind, Shape shape)
{
    const QString text = pasteText(state.range(0), shape);
    QApplication::clipboard()->setText(text);
    QWidget* window = nullptr;
    EntryBox* box = openBox(kind, &window);
    for (auto _ : state) {
        box->paste();
        settle();
        state.PauseTiming();
        state.counters["kept"] = static_cast<double>(box->text().size());
        box->setText(QString());
        settle();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
    window->close();
    settle();
}

// Next on the sentence box after the paste: the tidying of what went in and its writing back.
void BM_SentenceNext(benchmark::State& state, Shape shape)
{
    const QString text = pasteText(state.range(0), shape);
    QApplication::clipboard()->setText(text);
    QWidget* window = nullptr;
    EntryBox* box = openBox(Box::Sentence, &window);
    auto* next = window->findChild<QPushButton*>(QStringLiteral("Command2"));
    for (auto _ : state) {
        state.PauseTiming();
        box->setText(QString());
        box->paste();
        settle();
        state.ResumeTiming();
        next->click();
        settle();
    }
    window->close();
    settle();
}

// A log taking the text at its end, as it takes an accepted answer. An answer is never longer than a full
// box and its full stop, so the log takes texts up to that; longer ones cannot reach it.
void BM_LogAppend(benchmark::State& state, Shape shape)
{
    const QString text = pasteText(state.range(0), shape);
    QWidget* window = nullptr;
    openBox(Box::Suffix, &window);
    auto* log = window->findChild<EntryBox*>(QStringLiteral("Text3"));
    for (auto _ : state) {
        log->appendText(text);
        settle();
        state.PauseTiming();
        log->setText(QString());
        settle();
        state.ResumeTiming();
    }
    window->close();
    settle();
}

// A box's capacity first: the most that a box takes from the learner, and so the dearest paste that goes in.
void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(EntryBox::capacity)->Arg(100'000)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK_CAPTURE(BM_Paste, gap_one_line, Box::Gap, Shape::OneLine)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Paste, gap_78_lines, Box::Gap, Shape::Lines78)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Paste, word_one_line, Box::Word, Shape::OneLine)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Paste, word_78_lines, Box::Word, Shape::Lines78)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Paste, suffix_one_line, Box::Suffix, Shape::OneLine)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Paste, suffix_78_lines, Box::Suffix, Shape::Lines78)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Paste, sentence_one_line, Box::Sentence, Shape::OneLine)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Paste, sentence_78_lines, Box::Sentence, Shape::Lines78)->Apply(sizes);
BENCHMARK_CAPTURE(BM_SentenceNext, one_line, Shape::OneLine)->Apply(sizes);
BENCHMARK_CAPTURE(BM_SentenceNext, lines_78, Shape::Lines78)->Apply(sizes);
BENCHMARK_CAPTURE(BM_LogAppend, one_line, Shape::OneLine)->Arg(EntryBox::capacity + 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LogAppend, lines_78, Shape::Lines78)->Arg(EntryBox::capacity + 1)->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    return runWindowBenchmarks(argc, argv);
}
