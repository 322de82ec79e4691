#pragma once
// The order in which the lists show plant lines: the user's alphabetical
// order, ignoring case (the C locale's collator cannot ignore case, so there
// the lines are ordered by their case-folded text).
//
// Sorting a large plant list through the collator costs several times more
// than reading it, and the lists are sorted again after every add, delete and
// return to the main window. The last result is therefore kept: when the new
// lines are the previous ones with some left out and a few appended, which is
// what the program's own changes to the file do, the kept order is reused and
// only the changes are applied. Any other content is sorted afresh.

#include <QLocale>
#include <QStringList>

QStringList sortedPlantLines(QStringList lines, const QLocale &locale = QLocale::system());
