#include "core/runlines.h"

#include "core/diagnosis.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

template<typename T>
QList<T> onceEach(const QList<T>& items)
{
    QList<T> out;
    for (const T& item : items)
        if (!out.contains(item))
            out.append(item);
    return out;
}

} // namespace

QString progressLine(int done, int goal, int toComeAgain)
{
    QString line = QStringLiteral("%1 of %2 done").arg(done).arg(goal);
    if (toComeAgain > 0)
        line += QStringLiteral(u" · %1 to repeat").arg(toComeAgain);
    return line;
}

QString gapProgressLine(int solved, int gaps)
{
    return QStringLiteral("%1 of %2 gaps done").arg(solved).arg(gaps);
}

QString runSummary(int goal, const QStringList& wrong)
{
    const QStringList words = onceEach(wrong);
    if (words.isEmpty())
        return QStringLiteral("Run done: all %1 right, none of them ever wrong.").arg(goal);
    return QStringLiteral("Run done: all %1 right. Wrong along the way: %2.").arg(goal).arg(words.join(u", "));
}

QString sentenceRunSummary(int goal, const QStringList& wrongSingulars)
{
    QStringList quoted;
    for (const QString& sentence : onceEach(wrongSingulars))
        quoted.append(u'"' + sentence + u'"');
    return runSummary(goal, quoted);
}

QString gapSummary(int gaps, const QList<int>& wrongGaps)
{
    const QList<int> once = onceEach(wrongGaps);
    if (once.isEmpty())
        return QStringLiteral("All %1 gaps done, none of them ever wrong.").arg(gaps);
    QStringList numbers;
    for (int gap : once)
        numbers.append(QString::number(gap + 1));
    return QStringLiteral("All %1 gaps done. Wrong along the way: %2 %3.")
        .arg(gaps)
        .arg(once.size() == 1 ? QStringLiteral("gap") : QStringLiteral("gaps"), numbers.join(u", "));
}

int toComeAgain(const QList<int>& wrongItems, std::span<const QString> items)
{
    const QList<int> once = onceEach(wrongItems);
    return static_cast<int>(std::count_if(once.begin(), once.end(), [&items](int i) {
        return i >= 0 && static_cast<std::size_t>(i) < items.size() && !items[static_cast<std::size_t>(i)].isEmpty();
    }));
}

QString ordinal(int n)
{
    const int lastTwo = std::abs(n) % 100;
    const int last = std::abs(n) % 10;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13)
        suffix = last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    return QString::number(n) + QLatin1String(suffix);
}

QString markedPlaceWords(const FeedbackPlace& place, const QString& text)
{
    if (place.length <= 0 || place.index < 0 || place.index >= text.size())
        return {};
    if (place.word >= 0)
        return QStringLiteral("the %1 word is marked").arg(ordinal(place.word + 1));
    // The letters before the place, as the learner sees them.
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
    int before = 0;
    while (letters.toNextBoundary() >= 0 && letters.position() <= place.index)
        ++before;
    return QStringLiteral("the %1 letter is marked").arg(ordinal(before + 1));
}
