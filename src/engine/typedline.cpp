#include "engine/typedline.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace {

struct Unit
{
    QStringView text;
    qsizetype index;
};

// The letters as the learner sees them (a letter with its accents, a pair of surrogates being one), or
// the words between blanks.
QList<Unit> unitsOf(const QString& text, bool byWords)
{
    QList<Unit> units;
    if (byWords) {
        qsizetype i = 0;
        while (i < text.size()) {
            if (text[i] == u' ') {
                ++i;
                continue;
            }
            const qsizetype begin = i;
            while (i < text.size() && text[i] != u' ')
                ++i;
            units.append({QStringView(text).mid(begin, i - begin), begin});
        }
        return units;
    }
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
    qsizetype begin = 0;
    while (letters.toNextBoundary() >= 0 && letters.position() > begin) {
        units.append({QStringView(text).mid(begin, letters.position() - begin), begin});
        begin = letters.position();
    }
    return units;
}

// Which typed units a longest common subsequence with the solution matches, and how many units of the
// two are left unmatched. Beyond a size that the table would make slow, unit i is compared with unit i.
struct Alignment
{
    std::vector<bool> matched;   // by typed unit
    qsizetype firstMissing = -1; // typed units before the first unmatched solution unit, or -1
    qsizetype cost = 0;
};

Alignment align(const QList<Unit>& typed, const QList<Unit>& right)
{
    const auto n = static_cast<std::size_t>(typed.size());
    const auto m = static_cast<std::size_t>(right.size());
    Alignment a;
    a.matched.assign(n, false);
    if (n * m > 4'000'000) {
        qsizetype equal = 0;
        for (std::size_t i = 0; i < std::min(n, m); ++i)
            if (typed[qsizetype(i)].text == right[qsizetype(i)].text)
                a.matched[i] = true, ++equal;
        a.cost = qsizetype(n + m) - 2 * equal;
        if (m > n && equal == qsizetype(n))
            a.firstMissing = qsizetype(n);
        return a;
    }
    // lcs[i][j]: the longest common subsequence of typed[i..] and right[j..].
    std::vector<int> lcs((n + 1) * (m + 1), 0);
    auto at = [&](std::size_t i, std::size_t j) -> int& { return lcs[i * (m + 1) + j]; };
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            at(i, j) = typed[qsizetype(i)].text == right[qsizetype(j)].text ? at(i + 1, j + 1) + 1
                                                                            : std::max(at(i + 1, j), at(i, j + 1));
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n && j < m) {
        if (typed[qsizetype(i)].text == right[qsizetype(j)].text) {
            a.matched[i] = true;
            ++i, ++j;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            if (a.firstMissing < 0)
                a.firstMissing = qsizetype(i);
            ++j;
        }
    }
    if (j < m && a.firstMissing < 0)
        a.firstMissing = qsizetype(i);
    a.cost = qsizetype(n + m) - 2 * at(0, 0);
    return a;
}

// "5", "5 and 7", "5, 6 and 7"; beyond five numbers, "5, 6, 7, 8, 9 and 12 more".
QString numbersSaid(const QList<qsizetype>& numbers)
{
    constexpr qsizetype said = 5;
    QStringList out;
    for (qsizetype k = 0; k < std::min(said, numbers.size()); ++k)
        out.append(QString::number(numbers[k]));
    if (numbers.size() > said)
        return out.join(u", ") + QStringLiteral(" and %1 more").arg(numbers.size() - said);
    if (out.size() == 1)
        return out.constFirst();
    const QString last = out.takeLast();
    return out.join(u", ") + QStringLiteral(" and ") + last;
}

} // namespace

TypedLine typedLine(const QString& typed, const QStringList& solutions, bool byWords)
{
    const QString opening = QStringLiteral("You typed: ");
    TypedLine t;
    t.line = opening + typed;
    // A sentence that ends in its own mark takes no second one.
    if (!(byWords && (typed.endsWith(u'.') || typed.endsWith(u'?') || typed.endsWith(u'!'))))
        t.line += u'.';
    t.spoken = t.line;

    const QList<Unit> units = unitsOf(typed, byWords);
    Alignment best;
    bool found = false;
    for (const QString& solution : solutions) {
        if (solution == typed)
            return t;
        Alignment a = align(units, unitsOf(solution, byWords));
        if (!found || a.cost < best.cost)
            best = std::move(a), found = true;
    }
    if (!found)
        return t;

    QList<qsizetype> differing;
    for (qsizetype k = 0; k < units.size(); ++k) {
        if (best.matched[std::size_t(k)])
            continue;
        differing.append(k + 1);
        const TextSpan span{opening.size() + units[k].index, units[k].text.size()};
        if (!t.underlined.isEmpty() && t.underlined.last().index + t.underlined.last().length == span.index)
            t.underlined.last().length += span.length;
        else
            t.underlined.append(span);
    }
    const QString unit = byWords ? QStringLiteral("word") : QStringLiteral("letter");
    if (!differing.isEmpty()) {
        t.spoken += QStringLiteral(" It differs at %1%2 %3.")
                        .arg(unit, differing.size() > 1 ? QStringLiteral("s") : QString(), numbersSaid(differing));
    } else if (best.firstMissing > 0) {
        t.spoken += QStringLiteral(" It differs after %1 %2.").arg(unit).arg(best.firstMissing);
    } else if (best.firstMissing == 0) {
        t.spoken += QStringLiteral(" It differs at %1 1.").arg(unit);
    }
    return t;
}
