#pragma once
// A keeper's tank as kept under a name in "Moje akwaria": every input of the
// main window and of the lamps window, so that opening it brings the same
// calculation back. Plain records; the file form is in tank_file.h.

#include "light_demand.h"
#include "lighting.h"
#include "tank_meter.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// The main window's inputs as the user left them: the size fields as typed
// (they may hold anything the digit filter let through, or nothing), the
// choices by position, and the chosen plants by their whole lines.
struct TankInputs {
    QString lengthText;
    QString widthText;
    QString heightText;
    QString clarityText;
    LampType lampType = FluorescentTubes;
    QString lampHeightText;
    CoverGlass coverGlass = CoverGlass::GlassPresent;
    LuxOption luxOption = LuxOption::MostDemanding;
    QStringList plantLines;
    bool operator==(const TankInputs &) const = default;
};

struct KeeperTank {
    QString name;
    QDateTime saved;
    TankInputs inputs;
    LightingSettings lighting;
    // The keeper's meter readings in this tank ("Pomiary").
    TankMeter meter;
    bool operator==(const KeeperTank &) const = default;
};
