/*
 * Builds the progress texts of a running drill and the spoken description of a marked place. The
 * functions keep no state: each works out its result from its arguments, with onceEach() removing
 * repeats for the count and ordinal() giving the number words.
 */
#include "engine/runlines.h"

#include "engine/feedbackplace.h"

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

int toComeAgain(const QList<int>& wrongItems, std::span<const QString> items)
{
    const QList<int> once = onceEach(wrongItems);
    return static_cast<int>(std::count_if(once.begin(), once.end(), [&items](int i) {
        // An index outside items is not counted; the range test must come first, as it guards the
        // access after it.
        return i >= 0 && static_cast<std::size_t>(i) < items.size() && !items[static_cast<std::size_t>(i)].isEmpty();
    }));
}

QString ordinal(int n)
{
    const int lastTwo = std::abs(n) % 100;
    const int last = std::abs(n) % 10;
    const char* suffix = "th";
    // 11 to 13 keep "th" whatever their last digit: 112 leaves 12, so "112th", while 22 gives
    // "22nd".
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
    // Counts the letter ends up to place.index. In "szobak" index 4 passes the ends 1, 2, 3 and 4,
    // so the 5th letter is named; an index inside a letter of several code units names that
    // letter.
    while (letters.toNextBoundary() >= 0 && letters.position() <= place.index)
        ++before;
    return QStringLiteral("the %1 letter is marked").arg(ordinal(before + 1));
}
