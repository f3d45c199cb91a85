#include "core/sentencerun.h"

#include "core/runlines.h"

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
    typed = tidied;
    return isRightPlural(plurals, item, typed);
}

QString SentenceRun::summaryLine(int goal, const QStringList& wrong) const
{
    return sentenceRunSummary(goal, wrong);
}
