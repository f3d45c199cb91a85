/*
 * Turns typed punctuation into accented letters through two tables: typographic quotes first
 * become plain ones, then the key table gives the letter. The string version applies the same
 * mapping to each character.
 */
#include "engine/accent.h"

#include <array>
#include <utility>

namespace {

// clang-format off
constexpr std::array<std::pair<char16_t, char16_t>, 18> keys{{
    {u'\'', u'á'}, {u';', u'é'}, {u'`', u'í'}, {u'\\', u'ű'}, {u'[', u'ő'}, {u'-', u'ü'},
    {u'0', u'ö'},  {u']', u'ú'}, {u'=', u'ó'}, {u'"', u'Á'},  {u':', u'É'}, {u'~', u'Í'},
    {u'|', u'Ű'},  {u'{', u'Ő'}, {u'_', u'Ü'}, {u')', u'Ö'},  {u'}', u'Ú'}, {u'+', u'Ó'},
}};
// clang-format on

// Phone and tablet keyboards type typographic quotes where ' and " were pressed.
// clang-format off
constexpr std::array<std::pair<char16_t, char16_t>, 4> typographic{{
    {u'\u2019', u'\''}, {u'\u2018', u'\''}, {u'\u201C', u'"'}, {u'\u201D', u'"'},
}};
// clang-format on

} // namespace

// A curly opening double quote becomes " and then Á, so the typographic table has to be searched
// before keys.
QChar accent(QChar typed)
{
    for (const auto& [from, to] : typographic)
        if (typed.unicode() == from)
            typed = QChar(to);
    for (const auto& [from, to] : keys)
        if (typed.unicode() == from)
            return QChar(to);
    return typed;
}

QString accent(const QString& typed)
{
    QString mapped = typed;
    // One code unit replaces one code unit, so the length and the positions in the text stay the
    // same.
    for (QChar& c : mapped)
        c = accent(c);
    return mapped;
}

// Written out separately from keys, so a change to a lower-case pair there must be repeated here.
QString accentHelpLine()
{
    return QStringLiteral(u"á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )");
}
