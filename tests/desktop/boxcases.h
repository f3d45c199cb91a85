#pragma once
// The boxes a window can have open when a close request comes, for the close tests on X11 and on Wayland:
// the kinds, and the table of windows and kinds they try.
#include <QString>
#include <QStringList>
#include <QTest>

enum class BoxKind { Capital, FullStop, Wrong, Solution, Done, HowTo, AboutBeside };
Q_DECLARE_METATYPE(BoxKind)

// What to type after Start to bring up a box of this kind in the window with this caption: an answer
// without its capital letter, without its full stop, or wrong; empty for the kinds another step brings.
inline QString typedFor(BoxKind kind, const QString& title)
{
    switch (kind) {
    case BoxKind::Capital: return QStringLiteral("a haz");
    case BoxKind::FullStop: return QStringLiteral("A haz");
    case BoxKind::Wrong: return title.endsWith(QLatin1String(": 4.")) ? QStringLiteral("A haz.") : QStringLiteral("x");
    default: return {};
    }
}

// The rows of a close test: the key that opens the window (none for the menu), the suffix of its caption
// and the kind of box; the rows named in skipped are left out.
inline void addBoxRows(const QStringList& skipped = {})
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<BoxKind>("kind");
    const auto row = [&skipped](const char* name, const QString& key, const QString& suffix, BoxKind kind) {
        if (!skipped.contains(QLatin1String(name)))
            QTest::newRow(name) << key << suffix << kind;
    };
    const QString four = QStringLiteral(": 4.");
    row("4, capital letter", QStringLiteral("alt+4"), four, BoxKind::Capital);
    row("4, full stop", QStringLiteral("alt+4"), four, BoxKind::FullStop);
    row("4, wrong answer", QStringLiteral("alt+4"), four, BoxKind::Wrong);
    row("4, solution", QStringLiteral("alt+4"), four, BoxKind::Solution);
    row("4, How to", QStringLiteral("alt+4"), four, BoxKind::HowTo);
    row("4, About beside it", QStringLiteral("alt+4"), four, BoxKind::AboutBeside);
    row("1/a, wrong answer", QStringLiteral("alt+1"), QStringLiteral(" 1/a."), BoxKind::Wrong);
    row("1/a, How to", QStringLiteral("alt+1"), QStringLiteral(" 1/a."), BoxKind::HowTo);
    row("2, wrong answer", QStringLiteral("alt+2"), QStringLiteral(": 2"), BoxKind::Wrong);
    row("5, wrong answer", QStringLiteral("alt+5"), QStringLiteral(": 5."), BoxKind::Wrong);
    row("6, wrong answer", QStringLiteral("alt+6"), QStringLiteral(": 6."), BoxKind::Wrong);
    row("6, done", QStringLiteral("alt+6"), QStringLiteral(": 6."), BoxKind::Done);
    row("6, How to", QStringLiteral("alt+6"), QStringLiteral(": 6."), BoxKind::HowTo);
    row("menu, How to", QString(), QString(), BoxKind::HowTo);
}
