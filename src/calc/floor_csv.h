#pragma once
// The floor map as a table for a spreadsheet: comma-separated, decimal
// points whatever the desktop's language, one line per row of cells from the
// back glass to the front (as the map draws them), one column per cell from
// the left end. The first line names the cells' middles along the length in
// cm, the first column their middles across the width, counted from the
// front glass; the corner says which is which.

#include "floor_light.h"

#include <QByteArray>

QByteArray floorMapCsv(const FloorLightMap &map);
