// Content the program writes itself (lines free of CR, LF, NUL and byte 26,
// each followed by CR LF): both readers give back exactly the lines written.

#include "fuzz_support.h"
#include "plant_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Byte 0xFF separates the lines here; the bytes a written line cannot
    // hold are dropped.
    QList<QByteArray> written;
    QByteArray line;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (data[i] == 0xFF) {
            written.append(line);
            line.clear();
        } else if (c != '\r' && c != '\n' && c != '\0' && c != '\x1a') {
            line.append(c);
        }
    }
    if (size > 0)
        written.append(line);

    QByteArray content;
    for (const QByteArray &l : written)
        content += l + "\r\n";

    const QList<QByteArray> listLines = splitListLines(content);
    const QList<QByteArray> textLines = splitTextFileLines(content);
    if (listLines != written)
        fuzzFail("splitListLines lost a written line", describeLines(listLines) + QStringLiteral("\nwritten ") + describeLines(written));
    if (textLines != written)
        fuzzFail("splitTextFileLines lost a written line", describeLines(textLines) + QStringLiteral("\nwritten ") + describeLines(written));
    return 0;
}
