// Both line splitters on arbitrary bytes, each against a model of its rule.

#include "fuzz_support.h"
#include "plant_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    const QList<QByteArray> listLines = splitListLines(content);
    const QList<QByteArray> expectedList = referenceListLines(content);
    if (listLines != expectedList)
        fuzzFail("splitListLines", describeLines(listLines) + QStringLiteral("\nexpected ") + describeLines(expectedList));

    const QList<QByteArray> textLines = splitTextFileLines(content);
    const QList<QByteArray> expectedText = referenceTextFileLines(content);
    if (textLines != expectedText)
        fuzzFail("splitTextFileLines", describeLines(textLines) + QStringLiteral("\nexpected ") + describeLines(expectedText));
    return 0;
}
