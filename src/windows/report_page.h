#pragma once
// The report of a tank on paper: one A4 page, black on white, in the fonts
// the program carries, for a PDF file or a printer alike. The rows of the
// report run down the page (what it is, the figure, what it rests on), the
// lamp-type comparison and the floor map share its foot, drawn in greys with
// the cells below the need hatched, so that it reads on any printer. However
// many plants and lamps the tank has, it stays one page: the page shrinks its
// type first, and only when that is not enough lists the first plants and
// lamps and says how many more there are.

#include "tank_report.h"

class QPagedPaintDevice;

// Paints the report on the device's current page, sized as the device says
// (its page should be A4 portrait). False when the device cannot be painted
// on (a printer that failed to start, say).
bool paintReport(QPagedPaintDevice &device, const TankReport &report);

