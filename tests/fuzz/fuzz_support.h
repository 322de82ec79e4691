#pragma once
// Reference models the fuzz targets hold the program against. Each is written
// the plain, slow way, from the rules rather than from the code under test.

#include "failure.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

// Stops the run with a message; libFuzzer saves the input that got here.
[[noreturn]] inline void fuzzFail(const char *what, const QString &detail = {})
{
    std::fprintf(stderr, "MISMATCH: %s\n%s\n", what, detail.toUtf8().constData());
    std::abort();
}

// A text from fuzz bytes. The first byte chooses: even → one character per
// byte (Latin-1: blanks, signs, digits and every control), odd → UTF-16 pairs,
// which brings in other scripts' digits, full-width forms and surrogates.
inline QString fuzzText(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return {};
    if ((data[0] & 1) == 0)
        return QString::fromLatin1(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    QString text;
    for (std::size_t i = 1; i + 1 < size; i += 2)
        text += QChar(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    return text;
}

// A whole number as the conversion must read it: blanks (code 32) in front,
// one optional sign, one or more ASCII digits and nothing else, inside the
// signed 32-bit range. Parsed by the standard library, which reports a value
// out of range itself.
inline std::optional<std::int32_t> referenceWholeNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    std::string ascii;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-')
            ascii += '-';
        ++i;
    }
    const qsizetype firstDigit = i;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        ascii += static_cast<char>(c);
    }
    if (i == firstDigit)
        return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc() || end != ascii.data() + ascii.size())
        return std::nullopt;
    return value;
}

// Runs a conversion that must either give the reference's value or fail
// with the conversion failure naming the whole text, as the error box shows it.
template <typename Convert>
void checkWholeNumber(const QString &text, const QString &convertedText, Convert convert)
{
    const std::optional<std::int32_t> expected = referenceWholeNumber(convertedText);
    try {
        const std::int32_t got = convert(text);
        if (!expected)
            fuzzFail("accepted a text that is no 32-bit whole number", convertedText);
        if (got != *expected)
            fuzzFail("wrong value", convertedText + QStringLiteral(" -> %1, expected %2").arg(got).arg(*expected));
    } catch (const Failure &failure) {
        if (expected)
            fuzzFail("refused a whole number", convertedText);
        if (failure.kind() != FailureKind::EConvertError)
            fuzzFail("wrong failure kind", convertedText);
        if (failure.text() != QStringLiteral("'") + convertedText + QStringLiteral("' is not a valid integer value"))
            fuzzFail("wrong failure text", failure.text());
    }
}

// Loading into a list: a line ends at CR LF, a lone CR or a lone LF; a line
// end at the very end adds nothing; a NUL ends the text. Modelled by turning
// every line end into one LF and cutting at the LFs.
inline QList<QByteArray> referenceListLines(QByteArray content)
{
    const qsizetype nul = content.indexOf('\0');
    if (nul >= 0)
        content.truncate(nul);
    content.replace("\r\n", "\n");
    content.replace('\r', '\n');
    QList<QByteArray> lines = content.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Reading line by line: a line runs to the next CR, an LF right after it
// belongs to the line end, a byte 26 is the end of the file.
inline QList<QByteArray> referenceTextFileLines(QByteArray content)
{
    const qsizetype ctrlZ = content.indexOf('\x1a');
    if (ctrlZ >= 0)
        content.truncate(ctrlZ);
    QList<QByteArray> lines;
    qsizetype pos = 0;
    while (pos < content.size()) {
        const qsizetype cr = content.indexOf('\r', pos);
        if (cr < 0) {
            lines.append(content.mid(pos));
            break;
        }
        lines.append(content.mid(pos, cr - pos));
        pos = cr + 1;
        if (pos < content.size() && content[pos] == '\n')
            ++pos;
    }
    return lines;
}

inline QString describeLines(const QList<QByteArray> &lines)
{
    QString text = QStringLiteral("%1 lines:").arg(lines.size());
    for (const QByteArray &line : lines)
        text += QLatin1Char(' ') + QString::fromLatin1(line.toPercentEncoding());
    return text;
}
