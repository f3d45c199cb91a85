#pragma once

#include "engine/drillitems.h"
#include "lesson06logic/sentencebank.h"

#include <QString>

// Exercise 4's items: the singular sentences a run shows and retires, their plurals, and the sentence as
// judged last. A DrillSession holds the run over them.
class SentenceRun : public DrillItems
{
public:
    Sentences singulars;
    Sentences plurals;
    QString typed; // the tidied sentence as judged last

    // The two tables, as the window's load fills them; Start refills the singulars only.
    void mond1lista();
    void mond2lista();

    void fill() override;
    IndexRange range(int plus) const override;
    std::span<QString> entries() override;
    void prepare(int /*item*/) override {}
    // The sentence as typed and tidied, with "*" after a wrong answer, and a line break.
    QString logEntry(int item, bool counted) const override;
    // The singular sentences answered wrong are named by their first words, in quotes.
    RunSummary summaryLine(int goal, const QList<WrongItem>& wrong) const override;

    // Judges the tidied sentence as the answer to the item; it is kept in typed.
    bool control(int item, const QString& tidied);

    // The line break that ends a log entry.
    QString crlf = QStringLiteral("\r\n");
};
