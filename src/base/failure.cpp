#include "failure.h"

#include <QCoreApplication>

Failure::Failure(FailureKind kind, QString text, int code)
    : m_kind(kind), m_text(std::move(text)), m_code(code), m_utf8(m_text.toUtf8())
{
}

QString inOutErrorText(int code)
{
    switch (code) {
    case 2: return QStringLiteral("File not found");
    case 3: return QStringLiteral("Invalid filename");
    case 4: return QStringLiteral("Too many open files");
    case 5: return QStringLiteral("File access denied");
    case 100: return QStringLiteral("Read beyond end of file");
    case 101: return QStringLiteral("Disk full");
    case 106: return QStringLiteral("Invalid numeric input");
    default: return QStringLiteral("I/O error %1").arg(code);
    }
}

Failure inOutError(int code)
{
    return Failure(FailureKind::EInOutError, inOutErrorText(code), code);
}

Failure listOpenError(const QString &fileName)
{
    return Failure(FailureKind::EFOpenError, QCoreApplication::translate("Failure",
            "Nie mozna otworzyc pliku %1").arg(fileName));
}

// A named pipe or a device in the list's place: reading it could wait or run
// for ever, so it is refused before anything is read or written.
Failure notARegularFileError(const QString &fileName)
{
    return Failure(FailureKind::EInOutError, QCoreApplication::translate("Failure",
            "%1 nie jest zwykłym plikiem").arg(fileName));
}

Failure convertError(const QString &text)
{
    return Failure(FailureKind::EConvertError, QStringLiteral("'%1' is not a valid integer value").arg(text));
}

Failure listIndexError(int index)
{
    return Failure(FailureKind::EStringListError, QCoreApplication::translate("Failure",
            "Lista indeksow poza granica (%1)").arg(index));
}

Failure invalidOpError()
{
    return Failure(FailureKind::EInvalidOp, QStringLiteral("Invalid floating point operation"));
}
