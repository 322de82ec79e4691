/*
 * Keeps one tank's inputs, lighting settings, last successful calculation and the figures made
 * from them. The constructor loads the settings from the store, fills in any hourly prices from
 * their file and works out the first figures. After that, every change to the settings, the
 * calculation or the day goes through update(), which recomputes m_figures and emits changed().
 * The count, the memo and the stored figures are shared with the floor preview, the height curve
 * and the report, which return empty while there is no calculation or no floor.
 */
#include "tank_session.h"

#include "hourly_prices_file.h"
#include "settings_store.h"

// m_lighting reads m_store while being initialised, which works because m_store is declared before
// it.
TankSession::TankSession(std::unique_ptr<LightingSettingsStore> store, QObject *parent)
    : QObject(parent), m_store(std::move(store)), m_lighting(withHourlyPrices(m_store->load())),
      m_today(QDate::currentDate())
{
    // Calls tankFiguresOf directly, not through update(), so no changed() is emitted before anyone
    // can be connected.
    m_figures = tankFiguresOf(m_calculation, m_lighting, m_today);
}

// The file is read only when the tariff is hourly, has no prices yet and names a path, so prices
// the settings already hold are kept.
LightingSettings TankSession::withHourlyPrices(LightingSettings settings)
{
    // The file is read again at each start; one that cannot be read leaves
    // the tariff without prices, which its figures then say.
    if (settings.tariff.kind == TariffKind::Hourly && settings.tariff.hourlyPrices.isEmpty()
        && !settings.hourlyPricesPath.isEmpty())
        loadHourlyPrices(settings.hourlyPricesPath, settings.tariff.hourlyPrices);
    return settings;
}

void TankSession::setToday(const QDate &today)
{
    // An unchanged day costs no recomputation and no changed().
    if (today == m_today)
        return;
    m_today = today;
    update();
}

TankSession::~TankSession() = default;

void TankSession::setLighting(const LightingSettings &settings)
{
    m_lighting = withHourlyPrices(settings);
    // The calculation on show takes the new settings before update(), so its figures and its input
    // are priced alike.
    if (m_calculation)
        m_calculation->input = withSettings(m_calculation->input, settings);
    update();
    emit lightingChanged();
}

void TankSession::keepLighting(const LightingSettings &settings)
{
    // The settings are saved first, so lightingKept() follows both changed() and
    // lightingChanged().
    m_store->save(settings);
    setLighting(settings);
    emit lightingKept();
}

void TankSession::setCalculation(const TankCalculation &calculation, const PlantSelection &plants,
                                 const TankInputs &inputs)
{
    m_inputs = inputs;
    // A result that did not come to Calculated still stores the inputs, then drops the calculation
    // on show.
    if (calculation.result.status != LightDemandStatus::Calculated) {
        clearCalculation();
        return;
    }
    m_calculation = calculation;
    // Raised here and in clearCalculation, so each calculation put in or taken out gets a new
    // count.
    ++m_calculationCount;
    m_plants = plants;
    m_calculatedClarity = inputs.clarityText;
    update();
}

LightDemandResult TankSession::calculate(const LightDemandInput &input, const PlantSelection &plants,
                                         const TankInputs &inputs, QChar decimalSeparator)
{
    // The stored calculation keeps this priced input, not the caller's.
    const LightDemandInput priced = withSettings(input, m_lighting);
    LightDemandResult result = calculateLightDemand(priced, plants, decimalSeparator);
    if (result.status == LightDemandStatus::Calculated)
        setCalculation(TankCalculation{priced, result}, plants, inputs);
    return result;
}

LightDemandResult TankSession::openInputs(const TankInputs &inputs, const PlantSelection &plants, int clarityIndex,
                                          QChar decimalSeparator)
{
    LightDemandFields fields;
    fields.lengthText = inputs.lengthText;
    fields.widthText = inputs.widthText;
    fields.tankHeightText = inputs.heightText;
    fields.lampHeightText = inputs.lampHeightText;
    fields.clarityText = inputs.clarityText;
    // The pick box shows the last plant picked; only whether there is one counts.
    fields.plantText = inputs.plantLines.isEmpty() ? QString() : inputs.plantLines.constLast();
    fields.lampType = inputs.lampType;
    fields.coverGlass = inputs.coverGlass;
    fields.luxOption = inputs.luxOption;
    fields.clarityIndex = clarityIndex;

    const LightDemandReading reading = readLightDemandFields(fields);
    // Both failure paths store the inputs and clear, unlike calculate(), so no calculation from an
    // earlier tank stays on show beside this tank's inputs.
    if (std::optional<LightDemandResult> refused = refusalOf(reading, plants)) {
        m_inputs = inputs;
        clearCalculation();
        return *refused;
    }
    const LightDemandResult result = calculate(reading.input, plants, inputs, decimalSeparator);
    if (result.status != LightDemandStatus::Calculated) {
        m_inputs = inputs;
        clearCalculation();
    }
    return result;
}

void TankSession::clearCalculation()
{
    m_calculation.reset();
    ++m_calculationCount;
    m_plants = {};
    m_calculatedClarity.clear();
    update();
}

void TankSession::setInputs(const TankInputs &inputs)
{
    // Figures do not depend on these inputs, so no update() is needed, only changed().
    if (inputs == m_inputs)
        return;
    m_inputs = inputs;
    emit changed();
}

void TankSession::setMeter(const TankMeter &meter)
{
    if (meter == m_meter)
        return;
    m_meter = meter;
    emit changed();
}

KeeperTank TankSession::tank() const
{
    KeeperTank tank;
    tank.inputs = m_inputs;
    tank.lighting = m_lighting;
    tank.meter = m_meter;
    return tank;
}

std::optional<TankReport> TankSession::report(const QString &tankName, const QDate &date,
                                              QChar decimalSeparator, const QString &dateFormat) const
{
    // makeTankReport may still return none for a calculation that came to no result.
    if (!m_calculation)
        return std::nullopt;
    TankReportInput input;
    input.calculation = *m_calculation;
    input.clarityText = m_calculatedClarity;
    input.figures = m_figures;
    input.plants = m_plants;
    input.lighting = m_lighting;
    input.tankName = tankName;
    input.date = date;
    input.decimalSeparator = decimalSeparator;
    input.dateFormat = dateFormat;
    return makeTankReport(input);
}

void TankSession::update()
{
    // Unlike the constructor, passes the memo and the calculation count.
    m_figures = tankFiguresOf(m_calculation, m_lighting, m_today, &m_typeNeedsMemo, m_calculationCount);
    emit changed();
}

std::vector<PlantOnFloor> TankSession::plantsOnFloor(const FloorLightMap &map) const
{
    if (!m_calculation || !m_figures.floor.available || map.isEmpty())
        return {};
    return ::plantsOnFloor(m_plants, m_calculation->input.lampType, map);
}

std::vector<HeightPoint> TankSession::heightCurve() const
{
    if (!m_calculation || !m_figures.floor.available)
        return {};
    return ::heightCurve(*m_calculation, m_lighting, m_figures.floor.need);
}

FloorFigures TankSession::floorAtHeight(int heightCm) const
{
    if (!m_calculation || !m_figures.floor.available)
        return {};
    // At the calculation's own height the stored floor is returned. For example, hung at 20 and
    // asked for 20 it is returned as is, while 30 recomputes a copy hung at 30 with the same need.
    if (heightCm == lampHeight())
        return m_figures.floor;
    TankCalculation hung = *m_calculation;
    hung.result.lampHeight = heightCm;
    return calculateFloorFigures(hung, m_lighting, m_figures.floor.need);
}

int TankSession::lampHeight() const
{
    // 0 stands for no calculation on show.
    return m_calculation ? m_calculation->result.lampHeight : 0;
}
