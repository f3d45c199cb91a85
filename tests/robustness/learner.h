#pragma once

// What the robustness tests share: the names of the program's main windows, finding the one on show, and
// making odd text.

#include "lesson06/lesson06.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <random>

// The main menu, then the windows of the lesson.
inline const QStringList& mainWindowNames()
{
    static const QStringList names = [] {
        QStringList out{QStringLiteral("alap")};
        for (const LessonWindow& window : lesson06().windows)
            out.append(window.name);
        return out;
    }();
    return names;
}

// The visible main menu and exercise windows.
inline QWidgetList shownMainWindows()
{
    QWidgetList out;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && mainWindowNames().contains(window->objectName()))
            out.append(window);
    return out;
}

// Text as a learner might paste it from anywhere: Hungarian and other letters, combining marks, blanks of
// every kind, line and paragraph breaks, right-to-left text, characters outside the basic plane, lone
// surrogates, control characters and the accent keys; now and then very long.
inline QString oddText(std::mt19937& rng)
{
    static const QStringList pieces{
        QStringLiteral(u"szobák"),  QStringLiteral(u"Azok a fotelok kényelmesek."),
        QStringLiteral(u"ŐŰ őű"),   QStringLiteral(u"  "),
        QStringLiteral(u"\t"),      QStringLiteral(u"\r\n"),
        QStringLiteral(u"\n"),      QStringLiteral(u"\u2028"),
        QStringLiteral(u"\u2029"),  QStringLiteral(u"\u00a0"),
        QStringLiteral(u"\u200b"),  QStringLiteral(u"e\u0301\u0308"),
        QStringLiteral(u"שלום"),    QStringLiteral(u"مرحبا"),
        QStringLiteral(u"\u202e!"), QStringLiteral(u"😀"),
        QStringLiteral(u"𐐨𐐩"),      QStringLiteral(u"ß"),
        QStringLiteral(u"ǆ"),       QStringLiteral(u"\ufeff"),
        QStringLiteral(u"\ufffd"),  QStringLiteral(u"'`;\\[-0]=\":~|{_)}+"),
        QStringLiteral(u"ek"),      QStringLiteral(u"."),
        QStringLiteral(u"?"),       QStringLiteral(u"<b>x</b>"),
        QStringLiteral(u"&amp;"),   QStringLiteral(u"%1 %n"),
        QStringLiteral(u"中文"),    QStringLiteral(u"\u0007"),
    };
    QString text;
    const int parts = std::uniform_int_distribution<int>(1, 12)(rng);
    for (int i = 0; i < parts; ++i)
        text += pieces.at(std::uniform_int_distribution<int>(0, int(pieces.size()) - 1)(rng));
    if (rng() % 8 == 0)
        text += QChar(char16_t(0xD800 + rng() % 0x800)); // a lone surrogate
    if (rng() % 4 == 0)
        text += QChar(char16_t(1 + rng() % 0xFFFE));
    if (rng() % 25 == 0)
        text = text.repeated(int(300 / text.size()) + 1 + int(rng() % 200)); // some thousand characters
    return text;
}
