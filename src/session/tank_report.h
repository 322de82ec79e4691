#pragma once
// The report of a calculated tank, as a plain record: what the keeper typed
// and chose, and every result the main window and "Lampy i koszty" show, each
// with its unit and what it rests on. The page (report_page.h) and the plain
// text for the clipboard are both made from it, so that the two say the same.
//
// Every figure is the session's, written as the windows write it, by the
// same functions (lightingTextsOf, floorTextsOf, userLampText,
// userLampsCostText): a report can never disagree with the screen it was
// made from.

#include "floor_figures.h"
#include "lighting.h"
#include "plant_selection.h"
#include "tank_figures.h"

#include <QChar>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One figure or input: "Ilość watów (dla światła białego)", "58 W", and what
// the figure rests on (empty for an input, which rests on nothing but the
// keeper's word).
struct ReportRow {
    QString label;
    QString value;
    QString basis;
    bool operator==(const ReportRow &) const = default;
};

// A part of the report under its own heading: rows of figures, or a list of
// short items (the chosen plants, the keeper's lamps) before its rows.
struct ReportSection {
    QString title;
    QStringList items;
    QList<ReportRow> rows;
    bool operator==(const ReportSection &) const = default;
};

// A bar pair of the lamp-type comparison, with the texts drawn beside it.
struct ReportBar {
    LampType lampType = FluorescentTubes;
    QString name;
    double watts = 0;
    long double monthlyCost = 0;
    QString wattsText;
    QString costText;
    bool chosen = false;
    // The old rule's watts where the bar is the floor model's; empty where
    // the bar is the old rule's own.
    QString referenceWattsText;
    bool operator==(const ReportBar &) const = default;
};

struct TankReport {
    QString title;
    QString tankName; // empty for a tank not kept under a name
    QDate date;
    QString dateText;
    QString programLine; // "Fitolum 1.4"
    QChar decimalSeparator = u',';
    QList<ReportSection> sections;
    // The comparison of the four lamp types, in LampTypesInOrder.
    QString comparisonTitle;
    QList<ReportBar> comparison;
    // The floor from above when the keeper's lamps give one; map.isEmpty()
    // otherwise, and floorNote says why.
    QString floorTitle;
    FloorFigures floor;
    QString floorNote;
};

// What a report is made from: the calculation on show, the figures worked
// out from it with the settings and lamps, and the plants chosen for it.
struct TankReportInput {
    TankCalculation calculation;
    // The water's clarity as the main window named it when it calculated.
    QString clarityText;
    TankFigures figures;
    PlantSelection plants;
    LightingSettings lighting;
    QString tankName;
    QDate date;
    // The region's number and date formats, as the windows write them.
    QChar decimalSeparator = u',';
    QString dateFormat = QStringLiteral("dd.MM.yyyy");
};

// None unless the calculation came to a result: a report of empty fields
// would tell the keeper nothing.
std::optional<TankReport> makeTankReport(const TankReportInput &input);

// The report as plain text: the same headings, words and figures, one
// "label: value [basis]" per line, ended by a line break.
QString tankReportText(const TankReport &report);

// A chosen plant's line as the report names it: the line's text without the
// lux value that ends it and without the blanks that line it up, cut to 60
// characters.
QString reportPlantName(const QString &line, std::int32_t lux);
