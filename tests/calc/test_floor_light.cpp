// The light at the floor: against exact limits, against a Monte Carlo ray
// tracer written here from the rules of the model (it shares none of the
// model's code), for symmetry and linearity, and in the keeper's own case.

#include "floor_light.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double WaterIndex = 1.333;

// Unpolarised reflectance at a boundary from index n1 into n2, from the
// angles themselves (the sine and tangent forms of Fresnel's equations).
double reflectance(double n1, double n2, double incidence)
{
    const double sinOut = n1 / n2 * std::sin(incidence);
    if (sinOut >= 1)
        return 1;
    if (incidence < 1e-9) {
        const double r = (n1 - n2) / (n1 + n2);
        return r * r;
    }
    const double out = std::asin(sinOut);
    const double rs = std::sin(incidence - out) / std::sin(incidence + out);
    const double rp = std::tan(incidence - out) / std::tan(incidence + out);
    return (rs * rs + rp * rp) / 2;
}

double intoWater(double theta)
{
    return 1 - reflectance(1, WaterIndex, theta);
}

double exponentOf(double beamAngleDeg)
{
    return beamAngleDeg >= 180 ? 0 : std::log(0.5) / std::log(std::cos(beamAngleDeg / 2 * Pi / 180));
}

// Photon flux per steradian of a lamp of flux Φ at θ from the vertical.
double intensity(double flux, double beamAngleDeg, double theta)
{
    const double m = exponentOf(beamAngleDeg);
    return flux * (m + 1) / (2 * Pi) * std::pow(std::cos(theta), m);
}

// Gauss–Legendre points and weights on [0, 1].
struct Gauss {
    std::vector<double> points;
    std::vector<double> weights;
};

Gauss gaussOnUnit(int order)
{
    Gauss g;
    for (int i = 1; i <= order; ++i) {
        double x = std::cos(Pi * (i - 0.25) / (order + 0.5));
        double derivative = 0;
        for (int step = 0; step < 100; ++step) {
            double p0 = 1;
            double p1 = x;
            for (int k = 2; k <= order; ++k) {
                const double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
                p0 = p1;
                p1 = p2;
            }
            derivative = order * (x * p1 - p0) / (x * x - 1);
            const double next = x - p1 / derivative;
            if (std::fabs(next - x) < 1e-15) {
                x = next;
                break;
            }
            x = next;
        }
        g.points.push_back((1 - x) / 2);
        g.weights.push_back(1 / ((1 - x * x) * derivative * derivative));
    }
    return g;
}

// ∫ f over [low, high] in `pieces` panels of Gauss–Legendre.
template <typename F>
double integrate(F f, double low, double high, int pieces = 64)
{
    static const Gauss g = gaussOnUnit(12);
    double sum = 0;
    const double width = (high - low) / pieces;
    for (int p = 0; p < pieces; ++p) {
        for (std::size_t i = 0; i < g.points.size(); ++i)
            sum += g.weights[i] * f(low + (p + g.points[i]) * width);
    }
    return sum * width;
}

// What a point lamp gives on the surface, at horizontal distance rho, as it
// enters the water: T(θ)·I(θ)·cos θ / r².
double enteringWater(double flux, double beamAngleDeg, double height, double rho)
{
    const double r2 = height * height + rho * rho;
    const double theta = std::atan2(std::fabs(rho), height);
    return intoWater(theta) * intensity(flux, beamAngleDeg, theta) * std::cos(theta) / r2;
}

FloorLightInput tank(double length, double width, double depth, double lampHeight)
{
    FloorLightInput input;
    input.lengthM = length;
    input.widthM = width;
    input.depthM = depth;
    input.lampHeightM = lampHeight;
    return input;
}

FloorLamp lamp(double flux, double length, double beamAngle, double y)
{
    FloorLamp result;
    result.photonFlux = flux;
    result.lengthM = length;
    result.beamAngleDeg = beamAngle;
    result.yM = y;
    return result;
}

// The map's mean over the cells [c0, c1) × [r0, r1).
double blockMean(const FloorLightMap &map, int c0, int c1, int r0, int r1)
{
    double sum = 0;
    for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c)
            sum += map.at(c, r);
    return sum / ((c1 - c0) * (r1 - r0));
}

double relative(double actual, double expected)
{
    return std::fabs(actual - expected) / std::fabs(expected);
}

// ---- the Monte Carlo ray tracer ---------------------------------------------

// xoshiro256** seeded by splitmix64: the same rays on every system.
class Random {
public:
    explicit Random(std::uint64_t seed)
    {
        for (auto &word : m_state) {
            seed += 0x9e3779b97f4a7c15ULL;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            word = z ^ (z >> 31);
        }
    }
    // Uniform in [0, 1).
    double next()
    {
        const std::uint64_t result = rotate(m_state[1] * 5, 7) * 9;
        const std::uint64_t t = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= t;
        m_state[3] = rotate(m_state[3], 45);
        return static_cast<double>(result >> 11) * 0x1.0p-53;
    }

private:
    static std::uint64_t rotate(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t m_state[4] = {};
};

struct Traced {
    std::vector<double> flux; // µmol/s landed in each cell
    std::vector<int> hits;    // rays landed in each cell
    int columns = 0;
    int rows = 0;
};

// Follows `rays` rays, shared among the lamps by their flux, through the air,
// the surface, the water and every reflection from the walls to the floor.
Traced trace(const FloorLightInput &in, int columns, int rows, long rays, std::uint64_t seed)
{
    Traced traced;
    traced.columns = columns;
    traced.rows = rows;
    traced.flux.assign(static_cast<std::size_t>(columns * rows), 0.0);
    traced.hits.assign(traced.flux.size(), 0);
    Random random(seed);
    double totalFlux = 0;
    for (const FloorLamp &l : in.lamps)
        totalFlux += l.photonFlux;
    const double glass = in.coverGlass ? 0.95 : 1.0;
    const double L = in.lengthM;
    const double W = in.widthM;
    const double D = in.depthM;
    for (const FloorLamp &l : in.lamps) {
        const long lampRays = std::lround(rays * l.photonFlux / totalFlux);
        const double m = exponentOf(l.beamAngleDeg);
        const double rayFlux = l.photonFlux / lampRays;
        for (long ray = 0; ray < lampRays; ++ray) {
            const double ex = L / 2 + l.lengthM * (random.next() - 0.5);
            // cos θ distributed so that the flux per solid angle goes as cosᵐθ.
            const double cosTheta = std::pow(1 - random.next(), 1 / (m + 1));
            const double phi = 2 * Pi * random.next();
            const double theta = std::acos(cosTheta);
            const double sinTheta = std::sin(theta);
            double x = ex + in.lampHeightM * std::tan(theta) * std::cos(phi);
            double y = l.yM + in.lampHeightM * std::tan(theta) * std::sin(phi);
            if (x < 0 || x > L || y < 0 || y > W)
                continue;
            double weight = rayFlux * glass * intoWater(theta);
            const double sinW = sinTheta / WaterIndex;
            double dx = sinW * std::cos(phi);
            double dy = sinW * std::sin(phi);
            const double dz = std::sqrt(1 - sinW * sinW);
            double z = 0;
            double path = 0;
            for (;;) {
                const double toFloor = (D - z) / dz;
                const double toX = dx > 0 ? (L - x) / dx : dx < 0 ? -x / dx : INFINITY;
                const double toY = dy > 0 ? (W - y) / dy : dy < 0 ? -y / dy : INFINITY;
                const double step = std::min({toFloor, toX, toY});
                x += dx * step;
                y += dy * step;
                z += dz * step;
                path += step;
                if (step == toFloor)
                    break;
                // A wall: the angle to its normal decides the reflectance.
                double &across = step == toX ? dx : dy;
                weight *= in.wallFactor * reflectance(WaterIndex, 1, std::acos(std::fabs(across)));
                across = -across;
            }
            weight *= std::pow(in.clarityFactor, path / 0.5);
            const int c = std::clamp(static_cast<int>(x / L * columns), 0, columns - 1);
            const int r = std::clamp(static_cast<int>(y / W * rows), 0, rows - 1);
            traced.flux[static_cast<std::size_t>(r * columns + c)] += weight;
            ++traced.hits[static_cast<std::size_t>(r * columns + c)];
        }
    }
    return traced;
}

// The keeper's tank: 100 × 40 × 50 cm, one LED lamp of 2400 lm (20 W at
// 120 lm/W) × 0.015 µmol/s per lm, 90 cm long, 15 cm above clear water.
FloorLightInput keepersTank(double wallFactor)
{
    FloorLightInput input = tank(1.0, 0.4, 0.5, 0.15);
    FloorLamp led = lamp(2400 * 0.015, 0.9, 120, lampPositionAcross(0, 1, 0.4));
    led.dimmable = true;
    input.lamps = {led};
    input.wallFactor = wallFactor;
    return input;
}

} // namespace

Q_DECLARE_METATYPE(FloorLightInput)

class TestFloorLight : public QObject {
    Q_OBJECT

private slots:
    void pointLampOverShallowWater_data();
    void pointLampOverShallowWater();
    void straightBelowThroughDeepWater_data();
    void straightBelowThroughDeepWater();
    void longBarFallsAsOneOverDistance_data();
    void longBarFallsAsOneOverDistance();
    void totalReflectionKeepsWhatEnters_data();
    void totalReflectionKeepsWhatEnters();

    void agreesWithRayTracing_data();
    void agreesWithRayTracing();

    void mirroredLampsMirrorTheMap();
    void lightAddsUp();

    void keepersTankHasEnough_data();
    void keepersTankHasEnough();
    void dimmerAndDailyLight();
    void badInputGivesNoMap_data();
    void badInputGivesNoMap();
    void oddInputStaysFinite_data();
    void oddInputStaysFinite();
    void onlyTheFluxPerMetreOfAnEndlessLampCounts();
    void oneWorkLimitForEveryWallFactor_data();
    void oneWorkLimitForEveryWallFactor();
};

// ---- exact limits -------------------------------------------------------------

void TestFloorLight::pointLampOverShallowWater_data()
{
    QTest::addColumn<double>("depth");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("beamAngle");
    QTest::addColumn<bool>("coverGlass");

    QTest::newRow("no water, Lambertian, 20 cm") << 0.0 << 0.2 << 120.0 << false;
    QTest::newRow("no water, 60°, 30 cm, cover glass") << 0.0 << 0.3 << 60.0 << true;
    QTest::newRow("no water, 180°, 10 cm") << 0.0 << 0.1 << 180.0 << false;
    QTest::newRow("no water, 20°, 5 cm (narrower than a cell)") << 0.0 << 0.05 << 20.0 << false;
    QTest::newRow("half a millimetre of water, 120°, 15 cm") << 0.0005 << 0.15 << 120.0 << false;
}

// Over water of no depth, with no walls, the floor is the surface: each cell
// must hold the mean over it of T(θ)·I(θ)·cos θ / r², here integrated
// directly, and the centre the value itself. A beam narrower than a cell
// shows whether the cell's mean is taken finely enough.
void TestFloorLight::pointLampOverShallowWater()
{
    QFETCH(double, depth);
    QFETCH(double, height);
    QFETCH(double, beamAngle);
    QFETCH(bool, coverGlass);

    FloorLightInput input = tank(0.8, 0.6, depth, height);
    input.lamps = {lamp(10, 0, beamAngle, 0.3)};
    input.wallFactor = 0;
    input.coverGlass = coverGlass;
    const FloorLightMap map = computeFloorLight(input);
    QCOMPARE(map.columns, 40);
    QCOMPARE(map.rows, 30);

    const double glass = coverGlass ? 0.95 : 1.0;
    const auto exact = [&](double x, double y) {
        return glass * enteringWater(10, beamAngle, height, std::hypot(x - 0.4, y - 0.3));
    };
    const double tolerance = depth > 0 ? 5e-3 : 2e-3;
    QVERIFY2(relative(map.centrePpfd, exact(0.4, 0.3)) < tolerance, qPrintable(QString::number(map.centrePpfd)));
    // Cells straight below, then 2, 5, 10, 20 and 29 cm off along the length,
    // and some off along both sides.
    const int cells[][2] = {{20, 15}, {21, 15}, {22, 15}, {25, 15}, {30, 15}, {34, 15}, {22, 17}, {27, 22}, {38, 29}};
    for (const auto &cell : cells) {
        const double x0 = cell[0] * 0.02;
        const double y0 = cell[1] * 0.02;
        const double mean =
            integrate([&](double x) { return integrate([&](double y) { return exact(x, y); }, y0, y0 + 0.02, 4); },
                      x0, x0 + 0.02, 4)
            / (0.02 * 0.02);
        const double value = map.at(cell[0], cell[1]);
        // Far out in a narrow beam's tail, a hundredth of the peak is the scale.
        QVERIFY2(std::fabs(value - mean) < tolerance * std::max(mean, map.centrePpfd / 100),
                 qPrintable(QStringLiteral("cell %1,%2: %3 against %4")
                                .arg(cell[0])
                                .arg(cell[1])
                                .arg(value)
                                .arg(mean)));
    }
}

void TestFloorLight::straightBelowThroughDeepWater_data()
{
    QTest::addColumn<double>("depth");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("clarity");

    QTest::newRow("50 cm of clear water, lamp 15 cm up") << 0.5 << 0.15 << 1.0;
    QTest::newRow("30 cm, lamp on the water, f = 0.8") << 0.3 << 0.0 << 0.8;
    QTest::newRow("1 m, lamp 40 cm up, f = 0.4") << 1.0 << 0.4 << 0.4;
}

// Straight below a point lamp the water moves the lamp's image to a + D/n
// (paraxial rays), and the water keeps f per half metre of the path.
void TestFloorLight::straightBelowThroughDeepWater()
{
    QFETCH(double, depth);
    QFETCH(double, height);
    QFETCH(double, clarity);

    FloorLightInput input = tank(1.2, 0.8, depth, height);
    input.lamps = {lamp(10, 0, 120, 0.4)};
    input.clarityFactor = clarity;
    input.wallFactor = 0;
    const double apparent = height + depth / WaterIndex;
    const double expected =
        intoWater(0) * intensity(10, 120, 0) * std::pow(clarity, depth / 0.5) / (apparent * apparent);
    QVERIFY2(relative(computeFloorLight(input).centrePpfd, expected) < 1e-3,
             qPrintable(QString::number(computeFloorLight(input).centrePpfd)));
}

void TestFloorLight::longBarFallsAsOneOverDistance_data()
{
    QTest::addColumn<double>("beamAngle");
    QTest::newRow("120°") << 120.0;
    QTest::newRow("60°") << 60.0;
}

// A bar of 8 m seen from its middle is endless for a lamp at most 30 cm up:
// over water of no depth the light straight below it falls as 1/distance,
// and is what the bar's flux per metre gives, integrated here along the bar.
// Through water, scaling the height and the depth together scales the light
// by the inverse.
void TestFloorLight::longBarFallsAsOneOverDistance()
{
    QFETCH(double, beamAngle);

    const double perMetre = 5;
    const auto below = [&](double height, double depth) {
        FloorLightInput input = tank(8, 0.3, depth, height);
        input.lamps = {lamp(8 * perMetre, 8, beamAngle, 0.15)};
        input.wallFactor = 0;
        return computeFloorLight(input).centrePpfd;
    };
    const double at5cm = below(0.05, 0);
    for (const double height : {0.1, 0.2, 0.3}) {
        const double value = below(height, 0);
        QVERIFY2(relative(value * height, at5cm * 0.05) < 2e-3,
                 qPrintable(QStringLiteral("%1 m: %2").arg(height).arg(value)));
        const double exact = integrate(
            [&](double along) { return enteringWater(perMetre, beamAngle, height, along); }, -4, 4, 400);
        QVERIFY2(relative(value, exact) < 2e-3, qPrintable(QStringLiteral("%1 against %2").arg(value).arg(exact)));
    }
    QVERIFY(relative(below(0.2, 0.4) * 2, below(0.1, 0.2)) < 2e-3);
}

void TestFloorLight::totalReflectionKeepsWhatEnters_data()
{
    QTest::addColumn<FloorLightInput>("input");

    FloorLightInput point = tank(0.3, 0.2, 0.6, 0.3);
    point.lamps = {lamp(10, 0, 120, 0.1)};
    QTest::newRow("point lamp over a small deep tank") << point;

    FloorLightInput bar = tank(0.5, 0.3, 0.5, 0.3);
    bar.lamps = {lamp(10, 0.4, 120, 0.12)};
    QTest::newRow("bar off the middle") << bar;

    FloorLightInput column = tank(0.2, 0.2, 1.0, 0.15);
    column.lamps = {lamp(10, 0, 180, 0.1)};
    QTest::newRow("a narrow column of water, many reflections") << column;

    FloorLightInput narrow = tank(0.6, 0.3, 0.4, 0.35);
    narrow.lamps = {lamp(10, 0.5, 40, 0.15), lamp(5, 0, 120, 0.1)};
    QTest::newRow("two lamps") << narrow;
}

// With walls that return all, no cover glass, clear water and every wall
// reflection total, all that enters the water reaches the floor: the floor's
// total is the flux through the opening times its Fresnel transmittance,
// integrated here over the opening.
void TestFloorLight::totalReflectionKeepsWhatEnters()
{
    QFETCH(FloorLightInput, input);
    input.wallFactor = 1;

    double entering = 0;
    for (const FloorLamp &l : input.lamps) {
        // Reflection is total below this angle to a wall's normal's cosine,
        // and rays cross the opening at most this steeply: check that it holds.
        const double farthestAcross =
            std::hypot(input.lengthM / 2 + l.lengthM / 2, std::max(l.yM, input.widthM - l.yM));
        const double steepest = std::sin(std::atan2(farthestAcross, input.lampHeightM)) / WaterIndex;
        QVERIFY(steepest < std::sqrt(1 - 1 / (WaterIndex * WaterIndex)));

        const auto fromEmitter = [&](double ex, double flux) {
            return integrate(
                [&](double x) {
                    return integrate(
                        [&](double y) {
                            return enteringWater(flux, l.beamAngleDeg, input.lampHeightM, std::hypot(x - ex, y - l.yM));
                        },
                        0, input.widthM, 8);
                },
                0, input.lengthM, 8);
        };
        if (l.lengthM == 0) {
            entering += fromEmitter(input.lengthM / 2, l.photonFlux);
        } else {
            entering += integrate([&](double along) { return fromEmitter(input.lengthM / 2 + along, l.photonFlux); },
                                  -l.lengthM / 2, l.lengthM / 2, 3)
                        / l.lengthM;
        }
    }
    const FloorLightMap map = computeFloorLight(input);
    QVERIFY2(relative(map.totalFlux(), entering) < 5e-3,
             qPrintable(QStringLiteral("%1 against %2").arg(map.totalFlux()).arg(entering)));
}

// ---- an independent method ------------------------------------------------

void TestFloorLight::agreesWithRayTracing_data()
{
    QTest::addColumn<FloorLightInput>("input");

    QTest::newRow("the keeper's tank, walls 0.9") << keepersTank(0.9);

    FloorLightInput narrowBeam = tank(0.8, 0.3, 0.45, 0.1);
    narrowBeam.lamps = {lamp(20, 0, 40, 0.1)};
    narrowBeam.coverGlass = true;
    narrowBeam.clarityFactor = 0.6;
    narrowBeam.wallFactor = 0.5;
    QTest::newRow("narrow point lamp near the front, cloudy water, glass") << narrowBeam;

    FloorLightInput overhang = tank(0.6, 0.3, 0.35, 0.05);
    overhang.lamps = {lamp(15, 0.8, 180, 0.2)};
    overhang.wallFactor = 1;
    QTest::newRow("tube longer than the tank, close to the water, mirror walls") << overhang;

    FloorLightInput two = tank(1.2, 0.5, 0.6, 0.25);
    two.lamps = {lamp(30, 1.0, 120, lampPositionAcross(0, 2, 0.5)), lamp(10, 0.3, 90, lampPositionAcross(1, 2, 0.5))};
    two.wallFactor = 0.8;
    two.clarityFactor = 0.5;
    QTest::newRow("two different lamps, default walls, cloudy water") << two;

    FloorLightInput deep = tank(0.4, 0.3, 0.8, 0.0);
    deep.lamps = {lamp(10, 0.3, 120, 0.05)};
    deep.wallFactor = 0.9;
    QTest::newRow("lamp on the water of a deep tank") << deep;

    // Grazing rays cross the surface, reach the walls short of total
    // reflection and run across the width up to six times.
    FloorLightInput slot = tank(0.4, 0.1, 0.5, 0.0);
    slot.lamps = {lamp(10, 0.3, 180, 0.03)};
    slot.wallFactor = 0.95;
    QTest::newRow("bare lamp on the water of a slot") << slot;
}

// The ray tracer's rays land in blocks of 5 × 5 cells (10 cm); every block
// with enough rays for a few per cent of noise must agree within 10 %, the
// whole floor within 2 %.
void TestFloorLight::agreesWithRayTracing()
{
    QFETCH(FloorLightInput, input);

    const FloorLightMap map = computeFloorLight(input);
    constexpr int Block = 5;
    const int blockColumns = map.columns / Block;
    const int blockRows = map.rows / Block;
    QCOMPARE(blockColumns * Block, map.columns);
    QCOMPARE(blockRows * Block, map.rows);
    const Traced traced = trace(input, blockColumns, blockRows, 1'500'000, 18);

    const double blockArea = map.cellArea() * Block * Block;
    double tracedTotal = 0;
    double worst = 0;
    int compared = 0;
    for (int r = 0; r < blockRows; ++r) {
        for (int c = 0; c < blockColumns; ++c) {
            const auto index = static_cast<std::size_t>(r * blockColumns + c);
            tracedTotal += traced.flux[index];
            if (traced.hits[index] < 2000)
                continue;
            ++compared;
            const double fromRays = traced.flux[index] / blockArea;
            const double fromModel = blockMean(map, c * Block, (c + 1) * Block, r * Block, (r + 1) * Block);
            worst = std::max(worst, relative(fromModel, fromRays));
            QVERIFY2(relative(fromModel, fromRays) < 0.10,
                     qPrintable(QStringLiteral("block %1,%2: %3 against %4")
                                    .arg(c)
                                    .arg(r)
                                    .arg(fromModel)
                                    .arg(fromRays)));
        }
    }
    const double tracedMean = tracedTotal / (input.lengthM * input.widthM);
    const double modelMean = summariseFloorLight(map).mean;
    qDebug("mean %.3f (rays %.3f, %+.2f %%); %d of %d blocks compared, worst %.2f %%", modelMean, tracedMean,
           100 * (modelMean / tracedMean - 1), compared, blockColumns * blockRows, 100 * worst);
    QVERIFY(compared >= blockColumns * blockRows / 2);
    QVERIFY2(relative(modelMean, tracedMean) < 0.02,
             qPrintable(QStringLiteral("%1 against %2").arg(modelMean).arg(tracedMean)));
}

// ---- symmetry and linearity ----------------------------------------------------

// A lamp at y and one at W − y give maps that mirror each other across the
// width; lamps spread evenly and alike give a map that is its own mirror.
void TestFloorLight::mirroredLampsMirrorTheMap()
{
    FloorLightInput front = tank(0.9, 0.44, 0.45, 0.12);
    front.lamps = {lamp(20, 0.6, 100, 0.1)};
    FloorLightInput back = front;
    back.lamps[0].yM = 0.44 - 0.1;
    const FloorLightMap a = computeFloorLight(front);
    const FloorLightMap b = computeFloorLight(back);
    QCOMPARE(a.rows, 22);
    for (int r = 0; r < a.rows; ++r)
        for (int c = 0; c < a.columns; ++c)
            QVERIFY(relative(a.at(c, r), b.at(c, a.rows - 1 - r)) < 1e-9);

    FloorLightInput even = front;
    even.lamps.clear();
    for (int i = 0; i < 3; ++i)
        even.lamps.push_back(lamp(20, 0.6, 100, lampPositionAcross(i, 3, 0.44)));
    QCOMPARE(even.lamps[2].yM, 0.44 * 5 / 6);
    const FloorLightMap map = computeFloorLight(even);
    for (int r = 0; r < map.rows; ++r)
        for (int c = 0; c < map.columns; ++c)
            QVERIFY(relative(map.at(c, r), map.at(c, map.rows - 1 - r)) < 1e-9);
}

// Doubling a lamp's flux doubles what it adds; the dimmer scales the dimmable
// lamps' part and nothing else; the parts add up to the whole.
void TestFloorLight::lightAddsUp()
{
    FloorLightInput input = tank(1.0, 0.5, 0.5, 0.2);
    FloorLamp led = lamp(20, 0.8, 120, 0.15);
    led.dimmable = true;
    const FloorLamp tube = lamp(12, 0.9, 150, 0.35);
    input.lamps = {tube};
    const FloorLightMap tubeOnly = computeFloorLight(input);
    input.lamps = {tube, led};
    const FloorLightMap both = computeFloorLight(input);
    input.lamps[1].photonFlux *= 2;
    const FloorLightMap doubled = computeFloorLight(input);
    for (std::size_t i = 0; i < both.ppfd.size(); ++i) {
        const double part = both.ppfd[i] - tubeOnly.ppfd[i];
        QVERIFY(part > 0);
        QVERIFY(relative(doubled.ppfd[i] - tubeOnly.ppfd[i], 2 * part) < 1e-9);
    }

    input.lamps[1].photonFlux = led.photonFlux;
    const FloorLightParts parts = computeFloorLightParts(input);
    const FloorLightMap at30 = combineFloorLight(parts, 30);
    const FloorLightMap at60 = combineFloorLight(parts, 60);
    const FloorLightMap full = combineFloorLight(parts, 100);
    for (std::size_t i = 0; i < both.ppfd.size(); ++i) {
        QVERIFY(relative(parts.fixed.ppfd[i], tubeOnly.ppfd[i]) < 1e-12);
        QVERIFY(relative(full.ppfd[i], both.ppfd[i]) < 1e-12);
        QVERIFY(relative(at60.ppfd[i] - tubeOnly.ppfd[i], 2 * (at30.ppfd[i] - tubeOnly.ppfd[i])) < 1e-9);
    }
    QVERIFY(relative(at60.centrePpfd - tubeOnly.centrePpfd, 2 * (at30.centrePpfd - tubeOnly.centrePpfd)) < 1e-9);
}

// ---- the keeper's case ---------------------------------------------------------

void TestFloorLight::keepersTankHasEnough_data()
{
    QTest::addColumn<double>("wallFactor");
    QTest::addColumn<double>("roughMean");

    // The tester's figures, worked by hand; a sanity check, not a target.
    QTest::newRow("walls return half") << 0.5 << 40.0;
    QTest::newRow("the default") << DefaultWallFactor << qQNaN();
    QTest::newRow("walls return 90 %") << 0.9 << 56.0;
    QTest::newRow("mirror walls") << 1.0 << qQNaN();
}

// The need of 37.5 µmol/m²/s is met for every wall factor from one half.
void TestFloorLight::keepersTankHasEnough()
{
    QFETCH(double, wallFactor);
    QFETCH(double, roughMean);

    const FloorLightMap map = computeFloorLight(keepersTank(wallFactor));
    const FloorLightSummary summary = summariseFloorLight(map);
    if (!std::isnan(roughMean))
        QVERIFY2(relative(summary.mean, roughMean) < 0.1, qPrintable(QString::number(summary.mean)));
    QVERIFY(summary.mean >= 37.5);
    QVERIFY(summary.minimum <= summary.mean && summary.mean <= summary.maximum);
    QVERIFY(map.totalFlux() < 36);
    QVERIFY(summary.shareAtOrAbove(37.5) > 0.9);
    QCOMPARE(summary.shareAtOrAbove(summary.minimum), 1.0);
    QCOMPARE(summary.shareAtOrAbove(std::nextafter(summary.maximum, 1e9)), 0.0);
}

// With the lamp its only light, the floor's mean grows in proportion to the
// dimmer: the lowest setting is the need over the mean at 100 %, rounded up.
void TestFloorLight::dimmerAndDailyLight()
{
    const FloorLightParts parts = computeFloorLightParts(keepersTank(DefaultWallFactor));
    const double fullMean = summariseFloorLight(combineFloorLight(parts, 100)).mean;

    const DimmerAdvice advice = lowestDimmerFor(parts, 37.5);
    QVERIFY(advice.reachable);
    QCOMPARE(advice.percent, static_cast<int>(std::ceil(100 * 37.5 / fullMean)));
    const FloorLightSummary chosen = summariseFloorLight(combineFloorLight(parts, advice.percent));
    const FloorLightSummary below = summariseFloorLight(combineFloorLight(parts, advice.percent - 1));
    QVERIFY(chosen.mean >= 37.5 && below.mean < 37.5);
    QCOMPARE(advice.mean, chosen.mean);
    QCOMPARE(advice.share, chosen.shareAtOrAbove(37.5));
    QVERIFY(advice.share > 0.3 && advice.share < 1);
    qDebug("keeper's tank, walls %.1f: mean %.2f at 100 %%; dimmer %d %% gives %.2f over %.0f %% of the floor; "
           "DLI at 12 h %.2f mol/m²/day",
           DefaultWallFactor, fullMean, advice.percent, advice.mean, 100 * advice.share,
           dailyLightIntegral(fullMean, 12));

    const DimmerAdvice tooMuch = lowestDimmerFor(parts, 1.01 * fullMean);
    QVERIFY(!tooMuch.reachable);
    QCOMPARE(tooMuch.percent, 100);
    QCOMPARE(lowestDimmerFor(parts, 0.001).percent, 1);

    QCOMPARE(dailyLightIntegral(50, 12), 2.16);
    QCOMPARE(dailyLightIntegral(fullMean, 8), fullMean * 8 * 0.0036);
}

void TestFloorLight::badInputGivesNoMap_data()
{
    QTest::addColumn<FloorLightInput>("input");

    FloorLightInput good = keepersTank(0.8);
    FloorLightInput noLength = good;
    noLength.lengthM = 0;
    QTest::newRow("no length") << noLength;
    FloorLightInput negativeDepth = good;
    negativeDepth.depthM = -0.1;
    QTest::newRow("negative depth") << negativeDepth;
    FloorLightInput nanHeight = good;
    nanHeight.lampHeightM = qQNaN();
    QTest::newRow("lamp height not a number") << nanHeight;
    FloorLightInput endlessWidth = good;
    endlessWidth.widthM = qInf();
    QTest::newRow("endless width") << endlessWidth;
}

void TestFloorLight::badInputGivesNoMap()
{
    QFETCH(FloorLightInput, input);
    QVERIFY(computeFloorLight(input).isEmpty());
    const DimmerAdvice advice = lowestDimmerFor(computeFloorLightParts(input), 37.5);
    QVERIFY(!advice.reachable);
    QCOMPARE(summariseFloorLight(computeFloorLight(input)).shareAtOrAbove(0), 0.0);
}

void TestFloorLight::oddInputStaysFinite_data()
{
    QTest::addColumn<FloorLightInput>("input");
    QTest::addColumn<bool>("refused");

    const FloorLightInput good = keepersTank(0.8);
    FloorLightInput x = good;
    x.lamps[0].lengthM = 1000;
    QTest::newRow("a lamp of a kilometre") << x << false;
    x = good;
    x.lampHeightM = 0;
    x.depthM = 0;
    QTest::newRow("lamp on the floor of an empty tank") << x << false;
    x = good;
    x.lampHeightM = 0;
    QTest::newRow("lamp on the water") << x << false;
    x = good;
    x.lamps[0].beamAngleDeg = qQNaN();
    x.lamps[0].yM = qQNaN();
    x.lamps.push_back(lamp(-5, 1, 120, 0.1));
    x.lamps.push_back(lamp(qInf(), 1, 120, 0.1));
    QTest::newRow("lamps of no number, negative and endless flux") << x << false;
    x = good;
    x.lamps[0].yM = 5;
    QTest::newRow("lamp far beside the tank") << x << false;
    x = good;
    x.clarityFactor = 0;
    x.wallFactor = 7;
    QTest::newRow("opaque water, walls above one") << x << false;
    x = good;
    x.lampHeightM = 0.01;
    x.depthM = 0.02;
    x.lamps[0].beamAngleDeg = 1;
    QTest::newRow("narrowest beam close over a film of water") << x << false;
    x = good;
    x.lengthM = 0.05;
    x.widthM = 0.05;
    x.depthM = 3;
    x.wallFactor = 1;
    x.lamps = {lamp(10, 0, 120, 0.025)};
    QTest::newRow("a column of water sixty times deeper than wide") << x << false;
    x = good;
    x.cellM = 1e-4;
    QTest::newRow("cells of a tenth of a millimetre") << x << true;
    x = good;
    x.lengthM = 1e-4;
    x.widthM = 1e-4;
    QTest::newRow("a tank of a tenth of a millimetre under a long lamp") << x << true;
}

// Whatever the numbers, the map is either refused (empty) or finite and not
// negative anywhere, and comes in bounded time.
void TestFloorLight::oddInputStaysFinite()
{
    QFETCH(FloorLightInput, input);
    QFETCH(bool, refused);

    const FloorLightMap map = computeFloorLight(input);
    QCOMPARE(map.isEmpty(), refused);
    for (const double value : map.ppfd)
        QVERIFY(std::isfinite(value) && value >= 0);
    QVERIFY(std::isfinite(map.centrePpfd) && map.centrePpfd >= 0);
}

// Of a lamp far longer than the tank only its flux per metre counts: one of
// a kilometre gives what one of 10 m gives, beyond which even a bare 180°
// lamp sends the 1 m tank next to nothing.
void TestFloorLight::onlyTheFluxPerMetreOfAnEndlessLampCounts()
{
    FloorLightInput ten = keepersTank(0.8);
    ten.lamps[0] = lamp(10 * 40, 10, 180, 0.2);
    FloorLightInput kilometre = ten;
    kilometre.lamps[0] = lamp(1000 * 40, 1000, 180, 0.2);
    const FloorLightMap a = computeFloorLight(ten);
    const FloorLightMap b = computeFloorLight(kilometre);
    for (std::size_t i = 0; i < a.ppfd.size(); ++i)
        QVERIFY(relative(b.ppfd[i], a.ppfd[i]) < 1e-3);
}

void TestFloorLight::oneWorkLimitForEveryWallFactor_data()
{
    QTest::addColumn<double>("wallFactor");
    QTest::newRow("walls that return nothing") << 0.0;
    QTest::newRow("dark walls") << 0.25;
    QTest::newRow("default walls") << 0.8;
    QTest::newRow("mirror walls") << 1.0;
}

// Whether the work is too long is a matter of the tank and its lamps, not of
// how much the walls return: the largest tank the main window takes is
// refused at every wall factor, and the keeper's tank at none.
void TestFloorLight::oneWorkLimitForEveryWallFactor()
{
    QFETCH(double, wallFactor);

    FloorLightInput huge = tank(99.99, 99.99, 99.99, 0.5);
    huge.lamps = {lamp(36, 99.89, 120, 99.99 / 2)};
    huge.wallFactor = wallFactor;
    QVERIFY(computeFloorLight(huge).isEmpty());
    QVERIFY(computeFloorLightParts(huge).dimmable.isEmpty());
    QVERIFY(!computeFloorLight(keepersTank(wallFactor)).isEmpty());
}

QTEST_APPLESS_MAIN(TestFloorLight)
#include "test_floor_light.moc"
