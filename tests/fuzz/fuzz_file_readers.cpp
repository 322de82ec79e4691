// The readers over a real file: TextFileReader (read in 64 KiB chunks) and the
// list loader must see what the in-memory splitters see. The first two bytes
// choose a run of filler bytes in front of the rest, so that CR, LF, CR LF and
// byte 26 land on, just before and just after a chunk boundary.

#include "fuzz_support.h"
#include "plant_file.h"

#include <QFile>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString g_fileName;
QByteArray g_folder;

void removeScratch()
{
    ::unlink(QFile::encodeName(g_fileName).constData());
    ::rmdir(g_folder.constData());
}

void writeFile(const QByteArray &content)
{
    const int fd = ::open(QFile::encodeName(g_fileName).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0 || ::write(fd, content.constData(), static_cast<size_t>(content.size())) != content.size() || ::close(fd) != 0)
        fuzzFail("cannot write the scratch file", g_fileName);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    char folder[] = "/tmp/fitolum-fuzz-XXXXXX";
    if (!::mkdtemp(folder))
        fuzzFail("cannot make a scratch folder");
    g_folder = folder;
    g_fileName = QString::fromLocal8Bit(folder) + QStringLiteral("/LISTRO.TXT");
    std::atexit(removeScratch);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray content;
    if (size >= 2 && (data[0] & 0x80)) {
        const qsizetype filler = 64 * 1024 - 64 + ((data[0] & 0x7F) | (data[1] << 7)) % 128;
        content = QByteArray(filler, 'a');
        content.append(reinterpret_cast<const char *>(data + 2), static_cast<qsizetype>(size - 2));
    } else {
        content = QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    }
    writeFile(content);

    QList<QByteArray> read;
    try {
        TextFileReader reader(g_fileName);
        while (!reader.atEnd())
            read.append(reader.readLine());
        reader.close();
    } catch (const Failure &failure) {
        fuzzFail("TextFileReader failed on a readable file", failure.text());
    }
    const QList<QByteArray> expected = splitTextFileLines(content);
    if (read != expected)
        fuzzFail("TextFileReader differs from splitTextFileLines", describeLines(read) + QStringLiteral("\nexpected ") + describeLines(expected));

    QStringList items;
    try {
        items = loadListLines(g_fileName);
    } catch (const Failure &failure) {
        fuzzFail("loadListLines failed on a readable file", failure.text());
    }
    const QList<QByteArray> expectedItems = splitListLines(content);
    if (items.size() != expectedItems.size())
        fuzzFail("loadListLines differs from splitListLines in the number of items");
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i] != decodeCp1250(expectedItems[i]))
            fuzzFail("loadListLines item differs", items[i]);
    }
    return 0;
}
