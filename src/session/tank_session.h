#pragma once
// The tank on show: one object holds its inputs, the lighting settings it is
// priced and lit with, the main window's last calculation and every figure
// made from them. The windows write into it and redraw from it when it says
// changed(); none of them keeps a copy of another's state. The report, the
// clipboard text and a kept tank's file are made from what it holds.
//
//   inputs (main window, a kept tank) ─┐
//   calculation ("Wylicz")            ─┼─> TankSession ──> figures ──> main window, "Lampy i koszty",
//   lighting settings (lamps window)  ─┘   (worked out once            report, clipboard, tank file
//                                          per change)
//
// Every figure comes from the pure functions of calc (calculateLighting,
// calculateFloorFigures) through tankFiguresOf.

#include "floor_advice.h"
#include "keeper_tank.h"
#include "lighting.h"
#include "plant_selection.h"
#include "tank_figures.h"
#include "tank_report.h"

#include <QDate>
#include <QObject>

#include <memory>
#include <optional>

class LightingSettingsStore;

class TankSession : public QObject {
    Q_OBJECT
public:
    // The lighting settings are kept by `store`, which the session loads at once.
    explicit TankSession(std::unique_ptr<LightingSettingsStore> store, QObject *parent = nullptr);
    ~TankSession() override;

    LightingSettingsStore &settingsStore() { return *m_store; }
    const LightingSettingsStore &settingsStore() const { return *m_store; }

    // The price, hours, LED efficacy, lamps, dimmer, walls and CO₂ the tank
    // is priced and lit with. A calculation on show is priced again with
    // new ones, so that every figure agrees with the labels that name them.
    const LightingSettings &lighting() const { return m_lighting; }
    void setLighting(const LightingSettings &settings);
    // Settings the keeper chose, or brought back with a kept tank: written to
    // the settings file (which says how that went) and used from now on.
    void keepLighting(const LightingSettings &settings);

    // The calculation on show, the plants it was made for and the inputs it
    // was made from; none while the results are empty. One that did not come
    // to Calculated clears them.
    const std::optional<TankCalculation> &calculation() const { return m_calculation; }
    const PlantSelection &calculatedPlants() const { return m_plants; }
    void setCalculation(const TankCalculation &calculation, const PlantSelection &plants, const TankInputs &inputs);
    void clearCalculation();

    // "Wylicz": the old rule worked out for the input and plants given, priced
    // with the session's settings. A result becomes the calculation on show,
    // with the inputs it was made from; any other leaves the one on show as it
    // is, and the window says what stopped it.
    LightDemandResult calculate(const LightDemandInput &input, const PlantSelection &plants,
                                const TankInputs &inputs, QChar decimalSeparator);
    // A kept tank brought back: its inputs become the session's, read as
    // "Wylicz" reads the main window's fields (the clarity by its position
    // `clarityIndex`, the plants as `plants` holds them), and calculated
    // with the session's settings. Whatever stops the calculation leaves
    // none on show; the result says what, for the window to show.
    LightDemandResult openInputs(const TankInputs &inputs, const PlantSelection &plants, int clarityIndex,
                                 QChar decimalSeparator);

    // The tank's inputs as the keeper left them, as a kept tank holds them.
    const TankInputs &inputs() const { return m_inputs; }
    void setInputs(const TankInputs &inputs);

    // The first day of the year the day's costs are counted over: today by
    // the clock when the session starts.
    const QDate &today() const { return m_today; }
    void setToday(const QDate &today);
    // The keeper's meter readings in this tank ("Pomiary"), kept with it.
    const TankMeter &meter() const { return m_meter; }
    void setMeter(const TankMeter &meter);

    // Every figure of the calculation on show with these settings.
    const TankFigures &figures() const { return m_figures; }

    // Each chosen plant against a map of this floor (the one on show, or a
    // preview of it): its own need, the share of the floor that meets it and
    // the cells that do; none without a floor.
    std::vector<PlantOnFloor> plantsOnFloor(const FloorLightMap &map) const;
    // The floor with the keeper's lamps hung at each height from 0 to 50 cm
    // and at the main window's own; none without a floor. Some tenths of a
    // second on a long tank: asked for when it is to be shown.
    std::vector<HeightPoint> heightCurve() const;
    // The floor as it would be with the lamps `heightCm` above the water, all
    // else as it is: a preview, which changes nothing in the session (the
    // height is the main window's input, and "Wylicz" takes it from there).
    FloorFigures floorAtHeight(int heightCm) const;
    // The main window's lamp height of the calculation on show, cm.
    int lampHeight() const;

    // The tank kept under a name: its inputs and settings.
    KeeperTank tank() const;

    // The report of the calculation on show; none while there is none.
    std::optional<TankReport> report(const QString &tankName, const QDate &date, QChar decimalSeparator,
                                     const QString &dateFormat = QStringLiteral("dd.MM.yyyy")) const;

signals:
    // Inputs, settings, calculation or figures changed.
    void changed();
    // The settings changed (after changed()): what shows them follows.
    void lightingChanged();
    // keepLighting wrote the settings file, or tried to.
    void lightingKept();

private:
    void update();
    // The seller's hourly prices the settings name, read when they are missing.
    static LightingSettings withHourlyPrices(LightingSettings settings);

    std::unique_ptr<LightingSettingsStore> m_store;
    LightingSettings m_lighting;
    std::optional<TankCalculation> m_calculation;
    PlantSelection m_plants;
    // The clarity the calculation on show was made for, as the report names it.
    QString m_calculatedClarity;
    TankInputs m_inputs;
    TankMeter m_meter;
    TankFigures m_figures;
    QDate m_today;
    // Each calculation put in or taken out counts one up, naming it for the memo.
    quint64 m_calculationCount = 0;
    LampTypeNeedsMemo m_typeNeedsMemo;
};
