// The accent keys, fed arbitrary text: the eighteen key characters become their accented letters, and so
// do the typographic quotes that stand for ' and ", every other code unit passes unchanged, and a text
// keeps its length. Before the first input, every one of the
// 65536 code units is tried once, and the Char button's help line is checked against the mapping.
#include "engine/accent.h"
#include "fuzzinput.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// The keys of an English keyboard and the Hungarian letters they give, unshifted and shifted.
const QHash<char16_t, char16_t>& referenceKeys()
{
    // clang-format off
    static const QHash<char16_t, char16_t> keys{
        {u'\'', u'á'}, {u';', u'é'}, {u'`', u'í'}, {u'=', u'ó'}, {u'0', u'ö'}, {u'[', u'ő'},
        {u']', u'ú'},  {u'-', u'ü'}, {u'\\', u'ű'}, {u'"', u'Á'}, {u':', u'É'}, {u'~', u'Í'},
        {u'+', u'Ó'},  {u')', u'Ö'}, {u'{', u'Ő'}, {u'}', u'Ú'}, {u'_', u'Ü'}, {u'|', u'Ű'},
        // ’ ‘ “ ”, typed by phone keyboards for ' and ".
        {u'\u2019', u'á'}, {u'\u2018', u'á'}, {u'\u201C', u'Á'}, {u'\u201D', u'Á'},
    };
    // clang-format on
    return keys;
}

char16_t referenceAccent(char16_t c)
{
    return referenceKeys().value(c, c);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    int mapped = 0;
    for (unsigned u = 0; u <= 0xFFFF; ++u) {
        const char16_t c = static_cast<char16_t>(u);
        const char16_t got = accent(QChar(c)).unicode();
        FUZZ_CHECK(got == referenceAccent(c),
                   "code unit " + shown(QString(QChar(c))) + " gave " + shown(QString(QChar(got))));
        mapped += got != c ? 1 : 0;
    }
    FUZZ_CHECK(mapped == 22, std::to_string(mapped) + " code units mapped");

    // The help line names lower-case letters with their keys: "á  ( ' );  é ( ; ); ...".
    const QString help = accentHelpLine();
    static const QRegularExpression entry(QStringLiteral(R"((\S)\s*\(\s(\S)\s\))"));
    int named = 0;
    for (auto it = entry.globalMatch(help); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        FUZZ_CHECK(accent(m.captured(2).at(0)) == m.captured(1).at(0), "help line entry " + shown(m.captured(0)));
        FUZZ_CHECK(m.captured(1).at(0).isLower(), "help line entry " + shown(m.captured(0)));
        ++named;
    }
    FUZZ_CHECK(named == 9, "help line " + shown(help));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput in(data, size);
    const QString typed = in.text(0);
    const QString mapped = accent(typed);
    const std::string what = "typed " + shown(typed) + " gave " + shown(mapped);
    FUZZ_CHECK(mapped.size() == typed.size(), what);
    for (qsizetype i = 0; i < typed.size(); ++i) {
        FUZZ_CHECK(mapped.at(i).unicode() == referenceAccent(typed.at(i).unicode()), what);
        FUZZ_CHECK(accent(typed.at(i)) == mapped.at(i), what);
    }
    return 0;
}
