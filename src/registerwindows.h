#pragma once

// Tells the navigation how to make each exercise window; used by main() and by the window tests.

#include "worddrill/ex06d1.h"
#include "gapfill/ex06d2.h"
#include "sentencedrill/ex06d4.h"
#include "gapfill/ex06d5.h"
#include "gapfill/ex06d6.h"
#include "shell/navigation.h"

inline void registerWindows(Navigation& navigation)
{
    navigation.add(QStringLiteral("ex06d1"), [](Module1& m) { return new ex06d1(m); });
    navigation.add(QStringLiteral("ex06d2"), [](Module1& m) { return new ex06d2(m); });
    navigation.add(QStringLiteral("ex06d4"), [](Module1& m) { return new ex06d4(m); });
    navigation.add(QStringLiteral("ex06d5"), [](Module1& m) { return new ex06d5(m); });
    navigation.add(QStringLiteral("ex06d6"), [](Module1& m) { return new ex06d6(m); });
}
