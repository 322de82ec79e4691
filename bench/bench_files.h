#pragma once
// The plant lists the benchmark runs against, and the floors measured on them.

#include <QList>
#include <QString>

struct BenchList {
    QString label;   // "built-in", "10000", "100000"
    QString folder;  // holds LISTRO.TXT
    int lines = 0;
    qint64 bytes = 0;
};

// Creates one folder per list under `root`: the built-in list and generated
// lists of 10,000 and 100,000 distinct plant lines.
QList<BenchList> prepareBenchLists(const QString &root);

// Writes a LISTRO.TXT of `count` distinct, well-formed plant lines into `folder`.
void writeGeneratedPlantList(const QString &folder, int count);

// One bare pass over the folder's LISTRO.TXT: read and decode every line.
double medianReadMilliseconds(const QString &folder, int runs);
// What keeping a rewrite safe costs by itself: the file written whole under
// another name, flushed to the disk and renamed over a copy of itself.
double medianDurableRewriteMilliseconds(const QString &folder, int runs);
// The same pass, then sorting the lines as the pick box does.
double medianReadAndSortMilliseconds(const QString &folder, int runs);
