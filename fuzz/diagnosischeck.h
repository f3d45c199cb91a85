#pragma once

// What every diagnosis must keep, whatever the boxes hold: a line, and a place inside the text of its box
// that covers whole characters (never past the end, never half a surrogate pair).

#include "hungarian/diagnosis.h"

#include <QString>

inline bool placeInside(const FeedbackPlace& place, const QString& text)
{
    if (place.index < 0 || place.length < 0 || place.index + place.length > text.size())
        return false;
    if (text.isEmpty())
        return place.index == 0 && place.length == 0;
    if (place.index >= text.size() || place.length < 1)
        return false;
    return !(place.index > 0 && text.at(place.index).isLowSurrogate() && text.at(place.index - 1).isHighSurrogate());
}
