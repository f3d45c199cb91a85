#pragma once

// What every fuzz target shares: turning the fuzzer's bytes into a few numbers and texts, a check that
// stops the run with the texts that broke it, and the reference formulations the targets compare with.
//
// Input layout: byte 0 holds flags (bit 0: the texts are UTF-16, little-endian code units, so that lone
// surrogates and every other code unit can occur; else UTF-8, where bad sequences become U+FFFD), bytes 1
// and 2 are small numbers each target uses as it likes, and the rest are the texts, separated by a zero
// byte (UTF-8) or a zero code unit (UTF-16). Missing parts are zero or empty.

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

struct FuzzInput
{
    std::uint8_t flags = 0;
    std::uint8_t a = 0;
    std::uint8_t b = 0;
    QStringList texts;

    FuzzInput(const std::uint8_t* data, std::size_t size)
    {
        if (size > 0)
            flags = data[0];
        if (size > 1)
            a = data[1];
        if (size > 2)
            b = data[2];
        const std::uint8_t* rest = data + (size > 3 ? 3 : size);
        const std::size_t restSize = size > 3 ? size - 3 : 0;
        if (flags & 1) {
            std::u16string units;
            for (std::size_t i = 0; i + 1 < restSize; i += 2)
                units.push_back(static_cast<char16_t>(rest[i] | (rest[i + 1] << 8)));
            std::size_t from = 0;
            for (std::size_t i = 0; i <= units.size(); ++i) {
                if (i == units.size() || units[i] == 0) {
                    texts.append(
                        QString(reinterpret_cast<const QChar*>(units.data() + from), static_cast<qsizetype>(i - from)));
                    from = i + 1;
                }
            }
        } else {
            std::size_t from = 0;
            for (std::size_t i = 0; i <= restSize; ++i) {
                if (i == restSize || rest[i] == 0) {
                    texts.append(QString::fromUtf8(reinterpret_cast<const char*>(rest + from),
                                                   static_cast<qsizetype>(i - from)));
                    from = i + 1;
                }
            }
        }
    }

    QString text(int i) const { return i < texts.size() ? texts.at(i) : QString(); }
};

// A text as code units, printable ASCII as it is and everything else as \uXXXX, for the failure report.
inline std::string shown(const QString& text)
{
    std::string out = "\"";
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7F && u != u'\\' && u != u'"') {
            out += static_cast<char>(u);
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(u));
            out += buffer;
        }
    }
    return out + "\"";
}

// Stops the run (libFuzzer keeps the input as a crash file) when a property does not hold.
#define FUZZ_CHECK(condition, what)                                                                                    \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "property broken: %s\n  (%s)\n  %s\n", #condition, __FILE__,                          \
                         std::string(what).c_str());                                                                   \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

// Reference formulations, written apart from the program's own code.

// Without the blanks (U+0020) at both ends; every other character stays.
inline QString referenceTrim(const QString& text)
{
    const std::u16string units(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
    const std::size_t first = units.find_first_not_of(u' ');
    if (first == std::u16string::npos)
        return {};
    const std::size_t last = units.find_last_not_of(u' ');
    const std::u16string kept = units.substr(first, last - first + 1);
    return QString(reinterpret_cast<const QChar*>(kept.data()), static_cast<qsizetype>(kept.size()));
}

// The code points of a text, a lone surrogate counting as one.
inline std::u32string codePoints(const QString& text)
{
    std::u32string out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            out.push_back(QChar::surrogateToUcs4(u, text.at(i + 1).unicode()));
            ++i;
        } else {
            out.push_back(u);
        }
    }
    return out;
}
