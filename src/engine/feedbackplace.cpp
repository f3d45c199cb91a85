/*
 * Finds where two texts part and widens a code unit index to the whole character around it.
 * placeInJoined maps an index in two trimmed and joined texts back to one box, then leaves the
 * widening to placeAt.
 */
#include "engine/feedbackplace.h"

#include "engine/blanks.h"

#include <algorithm>

namespace {

bool isMarkAt(const QString& text, qsizetype i)
{
    const QChar::Category c = text.at(i).category();
    return c == QChar::Mark_NonSpacing || c == QChar::Mark_SpacingCombining || c == QChar::Mark_Enclosing;
}

} // namespace

qsizetype firstDifference(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < n && a.at(i) == b.at(i))
        ++i;
    return i;
}

qsizetype leadingBlanks(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    return i;
}

FeedbackPlace placeAt(FeedbackBox box, const QString& text, qsizetype index)
{
    FeedbackPlace place;
    place.box = box;
    if (text.isEmpty())
        return place;
    // The text is not empty here, so the upper bound is at least 0.
    qsizetype begin = std::clamp<qsizetype>(index, 0, text.size() - 1);
    if (begin > 0 && text.at(begin).isLowSurrogate() && text.at(begin - 1).isHighSurrogate())
        --begin;
    // With e, a combining acute and x, index 1 steps back to 0 and the end moves to 2, so the
    // place is 0 with length 2.
    while (begin > 0 && isMarkAt(text, begin))
        --begin;
    // Stepping back over marks can land on the second half of a surrogate pair, so the pair is
    // checked again.
    if (begin > 0 && text.at(begin).isLowSurrogate() && text.at(begin - 1).isHighSurrogate())
        --begin;
    qsizetype end = begin + 1;
    if (end < text.size() && text.at(begin).isHighSurrogate() && text.at(end).isLowSurrogate())
        ++end;
    while (end < text.size() && isMarkAt(text, end))
        ++end;
    place.index = begin;
    place.length = end - begin;
    return place;
}

FeedbackPlace placeInJoined(FeedbackBox firstBox, const QString& first, FeedbackBox secondBox, const QString& second,
                            qsizetype index)
{
    const qsizetype firstLength = trimBlanks(first).size();
    const qsizetype secondLength = trimBlanks(second).size();
    if (firstLength + secondLength == 0)
        return placeAt(secondBox, second, 0);
    // Past the end means the last character left after trimming, which lies in the first box when
    // the second is blank.
    index = std::min(index, firstLength + secondLength - 1);
    // With " ház " and "ak", index 2 is the z at 3 in the first box, and index 3 is the a at 0 in
    // the second.
    if (index < firstLength)
        return placeAt(firstBox, first, leadingBlanks(first) + index);
    return placeAt(secondBox, second, leadingBlanks(second) + index - firstLength);
}
