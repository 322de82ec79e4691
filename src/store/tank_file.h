#pragma once
// A kept tank as a file: JSON, readable and editable by hand.
//
//   {
//     "format": "fitolum-akwarium", "version": 1,
//     "name": "Salon", "saved": "2026-12-17T14:02:11Z",
//     "tank": { "lengthCm": "100", "widthCm": "40", "heightCm": "50",
//               "clarity": "Krystalicznie czysta", "lampType": "led",
//               "lampHeightCm": "15", "coverGlass": true, "option": "mostDemanding",
//               "plants": [ "Anubias nana  500" ] },
//     "lighting": { "pricePerKwh": 0.35, "hoursPerDay": 12, "ledEfficacy": 120,
//                   "dimmerPercent": 100, "wallPercent": 80, "co2": false,
//                   "lamps": [ { "type": "led", "lumens": 2400 },
//                              { "type": "tubes", "watts": 24, "lengthCm": 80, "beamAngle": 100 },
//                              { "type": "led", "watts": 40, "photonsBy": "ppf", "ppf": "120" } ] },
//     "meter": { "readings": [ { "xCm": 50, "yCm": 20, "depthCm": 10, "value": 61.5,
//                                "inWater": true, "corrected": false } ],
//                "immersionFactor": 1.25, "fitFluxScale": false }
//   }
//
// A lamp's description (lamp_description.h) stands beside its fields and a
// tank never measured has no "meter": both only where there is something
// to keep; an older file, without them, reads as the same tank it always was.
//
// The sizes are kept as the user typed them: digits only, or nothing, in
// the range the calculation converts (up to 2147483647); anything else in a
// size ("NaN", "-inf", "1e9", a number rather than text) leaves that field
// empty. Numbers of the lighting are read through the parsers that check
// what the user types: one out of range or of the wrong kind gives its
// default, a lamp that cannot be read is left out, and neither spoils the
// rest. Each such value is named (TankFileContent::refused). A file that is no JSON, or whose name is missing, is damaged; JSON
// without the format mark is another program's, and is never read as a tank.

#include "keeper_tank.h"

#include <QByteArray>

#include <optional>

// Larger files are not read: a tank takes a few kilobytes.
inline constexpr qint64 MaxTankFileSize = 1024 * 1024;
inline constexpr int TankFileVersion = 1;

QByteArray tankFileBytes(const KeeperTank &tank);

enum class TankFileRead { Read, Damaged, Foreign };
struct TankFileContent {
    TankFileRead state = TankFileRead::Damaged;
    KeeperTank tank;
    // The values of a hand-edited file that the windows would not take, each
    // named by its field and as the file holds it ("długość akwarium „NaN”").
    // Each cost only itself: its field was left empty or at its default, or
    // its lamp left out. A value missing from the file is no such value.
    QStringList refused;
};
TankFileContent readTankFile(const QByteArray &bytes);

// The file's bytes with the tank's name alone changed: every other key,
// known to this version or not, and every value as the file holds it. Empty
// when the bytes hold no readable tank.
QByteArray tankFileRenamed(const QByteArray &bytes, const QString &newName);
