#pragma once
// What the keeper's buttons and keys do with the tank on show in the main
// window: its report saved as a PDF file or printed, its summary put on the
// clipboard, and the help and about windows. Each is a plain function the
// windows connect through connectGuarded; none changes what the windows show.
//
// Without a result on show there is nothing to report: the keeper is told to
// calculate first, and nothing is written, printed or copied.
//
// The report's actions return what they did, for the status line of "Moje
// akwaria": the file written, the printer used, the copy made. Empty when
// nothing was done: given up, nothing to report, or a failure, which a box
// has told already.

#include "tank_report.h"

#include <QDate>
#include <QString>

#include <optional>

class MainWindow;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

// The report of what the main window shows now, with the lamps window's
// settings and lamps; none while no result is on show.
std::optional<TankReport> reportOf(const MainWindow &main, const QString &tankName,
                                   const QDate &date = QDate::currentDate());

// Why a file could not be written, from the errno that stopped it, in words
// for the keeper ("brak miejsca na dysku").
QString fileErrorReason(int error);

// Writes the report as a one-page A4 PDF file. Only a regular file (or no
// file yet) is written: never a folder, device or named pipe. The new file is
// written whole beside the old one and takes its place in one step, so a
// failure leaves the old file, or none, and nothing half-written. Empty when
// written, else the message that says why not.
QString writeReportPdf(const QString &path, const TankReport &report);

// The name with ".pdf" added unless it ends so already (in any case).
QString withPdfSuffix(const QString &path);

// "Zapisz PDF…": asks where, starting in the documents folder with a name
// made from the tank's (or "raport"), then writes there.
QString saveReportPdf(QWidget *parent, const MainWindow &main, const QString &tankName);
// The writing half of it: the report of the tank on show written to `path`;
// an error box when it cannot be. True when written.
bool saveReportPdfTo(const QString &path, const MainWindow &main, const QString &tankName);

// "Drukuj…": the same page through the desktop's print dialog.
QString printReport(QWidget *parent, const MainWindow &main, const QString &tankName);
// The printing half of it, on a printer set up already.
QString printReportOn(QPrinter &printer, const TankReport &report);

// "Kopiuj wynik" (Ctrl+Shift+C): the report's plain text on the clipboard.
QString copyResult(const MainWindow &main, const QString &tankName);

// F1: the help window (Form8), one for the program, brought to the front.
void showHelp(QWidget *parent);
// "O programie": the about window (Form9).
void showAbout(QWidget *parent);
