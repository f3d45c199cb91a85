/*
 * Words the end of a run and the short names of sentences. For a summary, groupsOf() drops
 * repeated items and sorts the rest by rule, lists() writes the groups out both cut and whole, and
 * summary() puts the same opening before each. sentenceNames() stands apart: it picks how many
 * words each sentence needs and leaves the wording to nameOf().
 */
#include "engine/runsummary.h"

#include <algorithm>

namespace {

struct Group
{
    QString rule;
    QStringList names;
};

// The items each once, in groups by rule in the order of their first item, "other" last.
QList<Group> groupsOf(const QList<WrongItem>& wrong)
{
    QList<Group> groups;
    Group other{otherRule(), {}};
    QStringList seen;
    for (const WrongItem& item : wrong) {
        // Items are told apart by name alone, so a later entry with the same name is dropped even
        // when its rule differs.
        if (seen.contains(item.name))
            continue;
        seen.append(item.name);
        const QString rule = item.rule.isEmpty() ? otherRule() : item.rule;
        // Kept out of groups until the end, so that it comes last even when its first item came
        // before the others. An item whose rule is literally "other" lands here too.
        if (rule == other.rule) {
            other.names.append(item.name);
            continue;
        }
        auto group = std::find_if(groups.begin(), groups.end(), [&rule](const Group& g) { return g.rule == rule; });
        if (group == groups.end())
            groups.append({rule, {item.name}});
        else
            group->names.append(item.name);
    }
    if (!other.names.isEmpty())
        groups.append(other);
    return groups;
}

// "vowel harmony: szék, kert", or for gaps "vowel harmony: gaps 4, 9" ("gap 12" for one).
QString groupText(const QString& rule, const QStringList& names, bool gaps)
{
    QString list = names.join(u", ");
    if (gaps)
        list.prepend(names.size() == 1 ? QStringLiteral("gap ") : QStringLiteral("gaps "));
    return rule + QStringLiteral(": ") + list;
}

// The whole list, and the list cut after summaryItemsShown items with "and 5 more" at its end.
RunSummary lists(const QList<WrongItem>& wrong, bool gaps)
{
    const QList<Group> groups = groupsOf(wrong);
    QStringList whole;
    QStringList shown;
    qsizetype named = 0;
    qsizetype left = 0;
    for (const Group& g : groups) {
        whole.append(groupText(g.rule, g.names, gaps));
        // The limit runs across the groups, in group order. With groups of 15 and 10 items, the
        // first leaves room for 5, so the second shows 5 and adds 5 to left: "and 5 more". Once
        // room is 0, a group adds nothing to shown and its whole size to left.
        const qsizetype room = std::max<qsizetype>(0, summaryItemsShown - named);
        if (room > 0)
            shown.append(groupText(g.rule, g.names.mid(0, room), gaps));
        named += std::min(room, g.names.size());
        left += std::max<qsizetype>(0, g.names.size() - room);
    }
    if (left > 0)
        shown.append(QStringLiteral("and %1 more").arg(left));
    return {shown.join(u"; "), whole.join(u"; ")};
}

RunSummary summary(const QString& head, const QList<WrongItem>& wrong, bool gaps)
{
    const RunSummary l = lists(wrong, gaps);
    // head comes without its full stop, which is added here.
    const QString begin = head + QStringLiteral(". Wrong along the way: ");
    return {begin + l.shown + u'.', begin + l.whole + u'.'};
}

QString nameOf(const QStringList& words, qsizetype count)
{
    // A sentence with no more words than count is named whole and keeps its punctuation.
    if (count >= words.size())
        return words.join(u' ');
    QString name = words.mid(0, count).join(u' ');
    // A comma, semicolon or colon would otherwise stand right before the " …".
    while (name.endsWith(u',') || name.endsWith(u';') || name.endsWith(u':'))
        name.chop(1);
    return name + QStringLiteral(u" …");
}

} // namespace

QString otherRule()
{
    return QStringLiteral("other");
}

RunSummary runSummary(int goal, const QList<WrongItem>& wrong)
{
    if (wrong.isEmpty()) {
        const QString none = QStringLiteral("Run done: all %1 right, none of them ever wrong.").arg(goal);
        return {none, none};
    }
    return summary(QStringLiteral("Run done: all %1 right").arg(goal), wrong, false);
}

RunSummary gapSummary(int gaps, const QList<WrongItem>& wrongGaps)
{
    if (wrongGaps.isEmpty()) {
        const QString none = QStringLiteral("All %1 gaps done, none of them ever wrong.").arg(gaps);
        return {none, none};
    }
    // The gap numbers keep the order of wrongGaps within each rule; nothing here sorts them, so
    // the caller must pass them in text order.
    return summary(QStringLiteral("All %1 gaps done").arg(gaps), wrongGaps, true);
}

QStringList sentenceNames(const QStringList& sentences)
{
    QList<QStringList> words;
    // Entry i of words belongs to entry i of sentences, which alike() relies on. Skipping empty
    // parts keeps a run of blanks from counting as words.
    for (const QString& sentence : sentences)
        words.append(sentence.split(u' ', Qt::SkipEmptyParts));
    QStringList names;
    for (qsizetype i = 0; i < words.size(); ++i) {
        qsizetype count = 2;
        // One more word while another sentence begins with the same words and this one has more.
        auto alike = [&](qsizetype n) {
            // An identical sentence is passed over, since no number of words could tell the two
            // apart and the name would grow to the full text. A sentence shorter than n words
            // never matches, as its list is shorter.
            for (qsizetype j = 0; j < words.size(); ++j)
                if (j != i && sentences[j] != sentences[i] && words[j].size() > 0
                    && words[j].mid(0, n) == words[i].mid(0, n))
                    return true;
            return false;
        };
        // "A lány olvas ma" and "A lány ír most" agree in two words but not in three, so the first
        // is named "A lány olvas …".
        while (count < words[i].size() && alike(count))
            ++count;
        names.append(u'"' + nameOf(words[i], count) + u'"');
    }
    return names;
}
