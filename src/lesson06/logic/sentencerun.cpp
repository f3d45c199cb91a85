/*
 * Runs exercise 4 on its own copies of the sentence tables. The plurals are loaded separately by
 * mond2lista, which must run before control can judge an answer.
 */
#include "lesson06logic/sentencerun.h"

#include "engine/runsummary.h"

void SentenceRun::mond1lista()
{
    singulars = singularSentences();
}

void SentenceRun::mond2lista()
{
    plurals = pluralSentences();
}

void SentenceRun::fill()
{
    mond1lista();
}

IndexRange SentenceRun::range(int plus) const
{
    const SentenceRange r = sentenceRange(plus);
    return {r.lower, r.upper};
}

std::span<QString> SentenceRun::entries()
{
    return singulars;
}

QString SentenceRun::logEntry(int /*item*/, bool counted) const
{
    return typed + (counted ? QString() : QStringLiteral("*")) + crlf;
}

bool SentenceRun::control(int item, const QString& tidied)
{
    // Stored before judging, because logEntry later builds its text from typed, whether right or
    // wrong.
    typed = tidied;
    return isRightPlural(plurals, item, typed);
}

RunSummary SentenceRun::summaryLine(int goal, const QList<WrongItem>& wrong) const
{
    // Each sentence by its first words.
    QStringList sentences;
    for (const WrongItem& item : wrong)
        sentences.append(item.name);
    // The loop below pairs names with wrong items by position, so the order must match.
    const QStringList names = sentenceNames(sentences);
    QList<WrongItem> named = wrong;
    for (qsizetype i = 0; i < named.size(); ++i)
        named[i].name = names[i];
    return runSummary(goal, named);
}
