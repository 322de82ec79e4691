// The light at the floor of a tank, followed from the lamps.
//
// The physics (what a ray meets on its way, with its sources and limits)
// is written and computed in floor_physics.h; here is how it is summed fast
// over a whole floor.
//
// The method
// ----------
// A ray keeps its angle to every wall when it reflects (a vertical mirror
// only turns its horizontal direction), so the tank can be unfolded: the
// floor is tiled with mirror images of itself across the walls, and a ray
// that reflects i times from the x walls and j times from the y walls runs
// straight to the tile (i, j), weighted by (g·Rx)^|i|·(g·Ry)^|j|. No ray
// travels in water farther across than D·tan(asin(1/n)), which bounds the
// tiles to visit.
//
// Over an endless surface, what a point emitter gives on the floor depends
// only on the horizontal distance r, so it is tabulated once per beam angle:
// r(θ) = a·tanθ + D·tanθw and E(r) = I(θ)·T(θ)·e^(−κs)·sinθ/(r·dr/dθ)
// (× 0.95 under cover glass), the flux of the ring dθ spread over the ring
// r·dr on the floor; beside it the part of r covered in air, which says where
// the ray crossed the surface, and sin θw, which gives the angles at the
// walls. A point of an image tile receives E(r) times the walls' weight if
// the ray crossed the surface inside the opening.
//
// A long lamp's emitters are spaced by the floor lattice's step over a whole
// number, so along a row of floor points every emitter-to-point offset is a
// whole number of emitter steps: E is worked out once per offset, and the sum
// over the lamp is a difference of running sums. Which emitters crossed the
// opening along x is a range of offsets too, since the crossing moves steadily
// with the emitter; it is found by bisection. The lamp's flux is spread over
// the emitters with tent-shaped weights, which keep its total and its centre.
//
// The cell mean is taken from the cell's middle and its four corners,
// corners/12 + 2/3·middle: exact for light that changes as a quadratic across
// the cell, with positive weights, and the corners are shared between cells.
// Cells are split into smaller ones where a beam is narrow for the cell or the
// floor has few cells. Every lamp is centred along the length, so the floor
// is symmetric in x and only its half is computed.
//
// Light followed in several wavebands takes the same paths in every band;
// only what the water takes differs. So the table carries one E per band and
// the running sums are kept per band, while the rays, the crossings and the
// walls are worked out once. The count of bands is fixed when compiled, so
// the single band of the grey model runs as it did.

#include "floor_light.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

double FloorLightMap::totalFlux() const
{
    double sum = 0;
    for (double value : ppfd)
        sum += value;
    return sum * cellArea();
}

double FloorLightSummary::shareAtOrAbove(double need) const
{
    if (sortedValues.empty() || std::isnan(need))
        return 0;
    const auto first = std::lower_bound(sortedValues.begin(), sortedValues.end(), need);
    return static_cast<double>(sortedValues.end() - first) / static_cast<double>(sortedValues.size());
}

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double N = WaterRefractiveIndex;

// Below this cosine of the angle to a wall's normal the reflection is total:
// n·sin ψ > 1.
const double TotalReflectionCos = totalReflectionCosine();
const double WaterSpreadPerDepth = waterSpreadPerDepth();

// The reflectance of a wall between total reflection and the steepest ray
// water can hold (sin θw = 1/n): most rays that reach an image tile are steep
// ones, so this is looked up rather than worked out each time.
class WallReflectance {
public:
    WallReflectance()
    {
        const double step = (1 / N - TotalReflectionCos) / (Entries - 1);
        m_inverseStep = 1 / step;
        for (std::size_t i = 0; i < Entries; ++i)
            m_values[i] = ::wallReflectance(TotalReflectionCos + step * static_cast<double>(i));
    }

    // 1 for cosines up to TotalReflectionCos (total reflection).
    double at(double cosine) const
    {
        const double position =
            std::clamp((cosine - TotalReflectionCos) * m_inverseStep, 0.0, Entries - 1.0 - 1e-9);
        const auto index = static_cast<std::size_t>(position);
        const double fraction = position - static_cast<double>(index);
        return m_values[index] + fraction * (m_values[index + 1] - m_values[index]);
    }

private:
    static constexpr std::size_t Entries = 1024;
    double m_inverseStep = 0;
    double m_values[Entries] = {};
};

const WallReflectance wallReflectance;

double timesItself(double value, int times)
{
    double result = 1;
    for (int i = 0; i < times; ++i)
        result *= value;
    return result;
}

// The input made safe to compute with.
struct Tank {
    double length = 0;
    double width = 0;
    double depth = 0;
    double lampHeight = 0;
    double glass = 1;
    int bands = 1;                               // followed at once, each with its own water
    std::array<double, MostFloorBands> attenuation{}; // κ of each band, 1/m
    double wallFactor = 0;
    double reachInWater = 0; // farthest a ray gets across while in water
    int columns = 0;
    int rows = 0;
    int split = 1; // each cell is worked out as split × split smaller ones
    double stepAlong() const { return length / (columns * split); }
};

bool isNonNegative(double value)
{
    return std::isfinite(value) && value >= 0;
}

bool tankOf(const FloorLightInput &input, Tank &tank)
{
    if (!(std::isfinite(input.lengthM) && input.lengthM > 0 && std::isfinite(input.widthM) && input.widthM > 0
          && isNonNegative(input.depthM) && isNonNegative(input.lampHeightM)))
        return false;
    tank.length = input.lengthM;
    tank.width = input.widthM;
    tank.depth = input.depthM;
    // With no water and the lamp on the floor, all its light would fall on
    // its own line; a micrometre above it, the light has somewhere to go.
    tank.lampHeight = std::max(input.lampHeightM, 1e-6 - tank.depth);
    tank.glass = input.coverGlass ? CoverGlassTransmittance : 1.0;
    const double clarity = std::isnan(input.clarityFactor) ? 1.0 : std::clamp(input.clarityFactor, 1e-9, 1.0);
    tank.attenuation[0] = attenuationOf(clarity);
    tank.wallFactor = std::isnan(input.wallFactor) ? DefaultWallFactor : std::clamp(input.wallFactor, 0.0, 1.0);
    tank.reachInWater = tank.depth * WaterSpreadPerDepth;
    // Cells of at most the size asked, never so small that the map outgrows
    // what a window can show.
    constexpr int MaxCellsAlong = 2000;
    const double cell = std::isfinite(input.cellM) && input.cellM > 0 ? input.cellM : DefaultFloorCellM;
    const auto cellsAlong = [&](double size) {
        const double count = std::ceil(size / cell * (1 - 1e-12));
        return static_cast<int>(std::clamp(count, 1.0, static_cast<double>(MaxCellsAlong)));
    };
    tank.columns = cellsAlong(tank.length);
    tank.rows = cellsAlong(tank.width);
    return true;
}

double beamAngleOf(const FloorLamp &lamp)
{
    return std::isnan(lamp.beamAngleDeg) ? DefaultBeamAngleDeg
                                         : std::clamp(lamp.beamAngleDeg, MinBeamAngleDeg, MaxBeamAngleDeg);
}

// The distance over which one lamp's light on the floor changes much: what
// the half-intensity cone spans at the floor, the water's part as if seen
// through the surface near the vertical.
double beamScale(const Tank &tank, double beamAngleDeg)
{
    const double halfAngle = beamAngleDeg / 2 * Pi / 180;
    const double spread = halfAngle < std::atan(2.0) ? std::tan(halfAngle) : 2.0;
    return (tank.lampHeight + tank.depth / N) * spread;
}

// What one emitter of unit flux gives on the floor at horizontal distance r
// from it, with an endless surface and no walls; tabulated in r.
class RadialKernel {
public:
    struct Sample {
        std::array<double, MostFloorBands> irradiance{}; // per µmol/s of the emitter, by band
        double airShare = 0;   // the part of r covered in air
        double sinInWater = 0; // sin θw
    };

    RadialKernel(const Tank &tank, double exponent, double reach, double scale)
        : m_tank(tank), m_exponent(exponent), m_bands(tank.bands)
    {
        constexpr std::size_t MinEntries = 2048;
        constexpr std::size_t MaxEntries = 1 << 16;
        m_reach = std::max(reach, 1e-6);
        double step = std::min(m_reach / MinEntries, scale / 48);
        step = std::max(step, m_reach / MaxEntries);
        const auto entries = static_cast<std::size_t>(std::ceil(m_reach / step)) + 2;
        m_step = m_reach / static_cast<double>(entries - 2);
        m_inverseStep = 1 / m_step;
        m_table.resize(entries);
        fill();
    }

    double reach() const { return m_reach; }
    // The part in air of the farthest rays tabulated: beyond the reach the
    // crossing is taken to keep it.
    double farAirShare() const { return m_table.back().value.airShare; }

    // Linear between table entries; nothing at or beyond the reach. Bands
    // is the tank's count of bands, known when compiled so that the grey
    // model pays nothing for the colours.
    template <int Bands>
    bool lookUp(double r, Sample &sample) const
    {
        const double position = r * m_inverseStep;
        const auto index = static_cast<std::size_t>(position);
        if (index + 1 >= m_table.size())
            return false;
        const double fraction = position - static_cast<double>(index);
        const Entry &entry = m_table[index];
        for (int b = 0; b < Bands; ++b)
            sample.irradiance[b] = entry.value.irradiance[b] + fraction * entry.slope.irradiance[b];
        sample.airShare = entry.value.airShare + fraction * entry.slope.airShare;
        sample.sinInWater = entry.value.sinInWater + fraction * entry.slope.sinInWater;
        return true;
    }

private:
    struct Entry {
        Sample value;
        Sample slope; // to the next entry
    };

    struct Ray {
        double r = 0;
        double drdTheta = 0;
    };

    Ray rayAt(double theta) const
    {
        const double sinT = std::sin(theta);
        const double cosT = std::cos(theta);
        const double sinW = sinT / N;
        const double cosW = std::sqrt(1 - sinW * sinW);
        return {m_tank.lampHeight * sinT / cosT + m_tank.depth * sinW / cosW,
                m_tank.lampHeight / (cosT * cosT) + m_tank.depth * cosT / (N * cosW * cosW * cosW)};
    }

    Sample sampleAt(double theta, double r) const
    {
        const double sinT = std::sin(theta);
        const double cosT = std::cos(theta);
        const double sinW = sineInWater(sinT);
        const double cosW = std::sqrt(1 - sinW * sinW);
        const double a = m_tank.lampHeight;
        const double d = m_tank.depth;
        const double intensity = beamIntensity(m_exponent, cosT);
        const double transmitted = surfaceTransmittance(cosT);

        // The ring between θ and θ + dθ, solid angle 2π·sinθ·dθ, lands on the
        // ring of area 2π·r·dr; near the vertical both shrink as θ².
        const double apparentDistance = a + d / N;
        const double spread = r > 1e-12 * apparentDistance
                                  ? sinT / (r * rayAt(theta).drdTheta)
                                  : 1 / (apparentDistance * apparentDistance);
        Sample sample;
        for (int b = 0; b < m_bands; ++b) {
            const double kept = waterTransmittance(m_tank.attenuation[b], d, cosW);
            sample.irradiance[b] = intensity * transmitted * m_tank.glass * kept * spread;
        }
        sample.airShare = r > 1e-12 * apparentDistance ? a * sinT / cosT / r : a / apparentDistance;
        sample.sinInWater = sinW;
        return sample;
    }

    void fill()
    {
        const double lastTheta = Pi / 2 * (1 - 1e-9);
        const double farthest = rayAt(lastTheta).r;
        std::vector<Sample> values(m_table.size());
        double theta = 0;
        for (std::size_t i = 0; i < m_table.size(); ++i) {
            const double r = static_cast<double>(i) * m_step;
            if (r >= farthest) {
                // Past every ray (a lamp at the surface): no light, and the
                // crossing as for the farthest ray.
                values[i] = i > 0 ? values[i - 1] : Sample{};
                values[i].irradiance.fill(0);
                continue;
            }
            theta = thetaFor(r, theta, lastTheta);
            values[i] = sampleAt(theta, r);
        }
        for (std::size_t i = 0; i < m_table.size(); ++i) {
            const Sample &next = i + 1 < m_table.size() ? values[i + 1] : values[i];
            m_table[i].value = values[i];
            Sample &slope = m_table[i].slope;
            for (int b = 0; b < m_bands; ++b)
                slope.irradiance[b] = next.irradiance[b] - values[i].irradiance[b];
            slope.airShare = next.airShare - values[i].airShare;
            slope.sinInWater = next.sinInWater - values[i].sinInWater;
        }
    }

    // θ with r(θ) = r, r growing with θ; Newton's steps kept inside a bracket.
    double thetaFor(double r, double start, double lastTheta) const
    {
        double low = 0;
        double high = lastTheta;
        double theta = start;
        for (int step = 0; step < 100; ++step) {
            const Ray ray = rayAt(theta);
            const double error = ray.r - r;
            if (std::fabs(error) <= 1e-13 * (r + m_step))
                break;
            (error < 0 ? low : high) = theta;
            double next = theta - error / ray.drdTheta;
            if (!(next > low && next < high))
                next = (low + high) / 2;
            if (next == theta)
                break;
            theta = next;
        }
        return theta;
    }

    Tank m_tank;
    double m_exponent = 1;
    int m_bands = 1;
    double m_reach = 0;
    double m_step = 0;
    double m_inverseStep = 0;
    std::vector<Entry> m_table;
};

// One lamp, ready to be summed. A long lamp becomes a row of emitters along
// x whose spacing is the lattice's column step divided by a whole number:
// then every emitter lies a whole number of emitter steps from every point
// of a lattice row, so what an emitter gives at an offset is worked out once
// per offset and the sum over the lamp becomes a difference of running sums.
// The row spreads the lamp's flux over its length with tent-shaped weights,
// which keeps the flux and its centre exact.
struct PreparedLamp {
    std::size_t kernel = 0;
    double y = 0;
    double firstX = 0;    // the x of emitter 0
    int stepsPerCell = 1; // the lattice's step over the emitters' step
    int count = 1;
    std::array<double, MostFloorBands> flux{}; // of each emitter in each band, but for the corrections
    struct Correction {
        int emitter = 0;
        std::array<double, MostFloorBands> flux{}; // added to `flux`
    };
    std::vector<Correction> corrections;
    bool dimmable = false;
};

// ∫ over [low, high] of the tent 1 − |x − centre|/step.
double tentIntegral(double low, double high, double centre, double step)
{
    const auto rising = [&](double x) {
        const double z = std::clamp((x - centre) / step, -1.0, 1.0);
        return z <= 0 ? (z + 1) * (z + 1) / 2 : 1 - (1 - z) * (1 - z) / 2;
    };
    return step * (rising(high) - rising(low));
}

// The lamp's flux in each band is its photon flux times its share of the band.
PreparedLamp prepareLamp(const Tank &tank, const FloorLamp &lamp, const FloorBandShares &shares)
{
    PreparedLamp prepared;
    prepared.y = std::isfinite(lamp.yM) ? lamp.yM : tank.width / 2;
    prepared.dimmable = lamp.dimmable;
    const double length = std::isfinite(lamp.lengthM) ? std::max(lamp.lengthM, 0.0) : 0.0;
    if (length <= 0) {
        prepared.firstX = tank.length / 2;
        for (int b = 0; b < tank.bands; ++b)
            prepared.flux[b] = lamp.photonFlux * shares[b];
        return prepared;
    }
    // Emitters closer than an eighth of the beam's spread at the floor, and
    // at most a column apart, blend into a continuous bar.
    const double columnStep = tank.stepAlong();
    const double wanted = std::min(columnStep, beamScale(tank, beamAngleOf(lamp)) / 8);
    prepared.stepsPerCell = static_cast<int>(std::clamp(std::ceil(columnStep / wanted), 1.0, 64.0));
    const double step = columnStep / prepared.stepsPerCell;
    // Of a lamp far longer than the tank, the parts beyond some twenty times
    // the height of the lamp above the floor send it next to nothing.
    const double lit = std::min(length, tank.length + 40 * (tank.lampHeight + tank.depth));
    // A count beyond any work the caller would wait for is refused later on.
    prepared.count = static_cast<int>(std::min(std::ceil(lit / step * (1 - 1e-12)), 1e8)) + 1;
    prepared.firstX = tank.length / 2 - (prepared.count - 1) / 2.0 * step;
    std::array<double, MostFloorBands> perMetre{};
    for (int b = 0; b < tank.bands; ++b) {
        perMetre[b] = lamp.photonFlux * shares[b] / length;
        prepared.flux[b] = step * perMetre[b];
    }
    // Only the two emitters at each end reach past the lamp's ends; the rest
    // carry a full step each.
    for (int e = 0; e < prepared.count; ++e) {
        if (e == 2 && prepared.count > 4)
            e = prepared.count - 2;
        const double weight =
            tentIntegral(tank.length / 2 - lit / 2, tank.length / 2 + lit / 2, prepared.firstX + e * step, step);
        if (std::fabs(weight - step) > 1e-12 * step) {
            PreparedLamp::Correction correction{e, {}};
            for (int b = 0; b < tank.bands; ++b)
                correction.flux[b] = (weight - step) * perMetre[b];
            prepared.corrections.push_back(correction);
        }
    }
    return prepared;
}

// A lattice of floor points: columns at evenly spaced x (firstX, firstX +
// step, ...), each with every y of `ys`.
struct Lattice {
    double firstX = 0;
    double step = 0;
    int columns = 0;
    std::vector<double> ys;
    std::size_t size() const { return static_cast<std::size_t>(columns) * ys.size(); }
};

// The farthest a ray from (x, y) can land from it and still have crossed the
// surface inside the opening.
double reachOf(const Tank &tank, double x, double y)
{
    const double across = std::max(std::fabs(x), std::fabs(tank.length - x));
    const double along = std::max(std::fabs(y), std::fabs(tank.width - y));
    return std::hypot(across, along) + tank.reachInWater;
}

double reachOf(const Tank &tank, const PreparedLamp &lamp)
{
    return reachOf(tank, lamp.firstX, lamp.y);
}

// One image tile along x: where column c of the lattice lands in the
// unfolded floor (at origin + direction·c·step), and the columns the light
// can reach at all.
struct TileColumns {
    int reflections = 0;
    int direction = 1;
    double origin = 0;
    int first = 0; // [first, last)
    int last = 0;
};

TileColumns tileColumns(int tile, const Tank &tank, const Lattice &lattice)
{
    TileColumns columns;
    columns.reflections = std::abs(tile);
    const bool mirrored = columns.reflections % 2 == 1;
    columns.direction = mirrored ? -1 : 1;
    columns.origin = tile * tank.length + (mirrored ? tank.length - lattice.firstX : lattice.firstX);
    columns.first = lattice.columns;
    for (int c = 0; c < lattice.columns; ++c) {
        const double x = columns.origin + columns.direction * c * lattice.step;
        if (x >= -tank.reachInWater && x <= tank.length + tank.reachInWater) {
            columns.first = std::min(columns.first, c);
            columns.last = c + 1;
        }
    }
    if (columns.first >= columns.last)
        columns.first = columns.last = 0;
    return columns;
}

// Where row y of the lattice lands in image tile `tile` across the width.
double unfoldedY(int tile, const Tank &tank, double y)
{
    return tile * tank.width + (std::abs(tile) % 2 == 1 ? tank.width - y : y);
}

struct Scratch {
    std::array<std::vector<double>, MostFloorBands> light;   // what an emitter gives at each offset
    std::array<std::vector<double>, MostFloorBands> running; // running sums of `light`
    std::vector<double> waterPart; // the signed distance along x covered in water
};

// The lattice's sums, one per band.
using BandSums = std::array<std::vector<double>, MostFloorBands>;

// Adds what one lamp gives at every point of the lattice into `sums`, band
// by band.
//
// In one image tile and one row, a ray from the emitter at x_e to the point
// at X (unfolded) is fixed by the offset u = X − x_e; it crossed the surface
// at X − w(u), w(u) being the part of u covered in water, which grows with u.
// The ray counts if that crossing lies on the opening, 0 ≤ X − w(u) ≤ L: a
// range of offsets, found by bisection, over which the running sums add up.
template <int Bands>
void addLamp(const Tank &tank, const RadialKernel &kernel, const PreparedLamp &lamp, const Lattice &lattice,
             BandSums &sums, Scratch &scratch)
{
    constexpr auto bands = static_cast<std::size_t>(Bands);
    const double g = tank.wallFactor;
    const double reach = tank.reachInWater;
    const bool walls = g > 0 && reach > 0;
    const int lastX = walls ? static_cast<int>(std::floor(reach / tank.length)) + 1 : 0;
    const int lastY = walls ? static_cast<int>(std::floor(reach / tank.width)) + 1 : 0;
    const int k = lamp.stepsPerCell;
    const double emitterStep = lattice.step / k;
    const double lampReach = std::min(kernel.reach(), reachOf(tank, lamp));
    const auto nx = static_cast<std::size_t>(lattice.columns);
    // A crossing this close to the rim counts as on the opening: points on
    // the walls stand for the limit from inside.
    const double edge = 1e-12 * (tank.length + tank.width);

    std::vector<TileColumns> tilesX;
    for (int tile = -lastX; tile <= lastX; ++tile) {
        const TileColumns columns = tileColumns(tile, tank, lattice);
        if (columns.first < columns.last)
            tilesX.push_back(columns);
    }

    for (int tileY = -lastY; tileY <= lastY; ++tileY) {
        const int reflectionsY = std::abs(tileY);
        for (std::size_t row = 0; row < lattice.ys.size(); ++row) {
            const double rowY = unfoldedY(tileY, tank, lattice.ys[row]);
            if (rowY < -reach || rowY > tank.width + reach)
                continue;
            const double dy = rowY - lamp.y;
            if (std::fabs(dy) >= lampReach)
                continue;
            std::array<double *, MostFloorBands> out{};
            for (std::size_t b = 0; b < bands; ++b)
                out[b] = sums[b].data() + row * nx;
            for (const TileColumns &tile : tilesX) {
                const double tileWeight = timesItself(g, tile.reflections + reflectionsY);
                // Offsets j·step + base, j = direction·k·c − e.
                const int atFirst = tile.direction * k * tile.first;
                const int atLast = tile.direction * k * (tile.last - 1);
                const int lowest = std::min(atFirst, atLast) - (lamp.count - 1);
                const int highest = std::max(atFirst, atLast);
                const auto offsets = static_cast<std::size_t>(highest - lowest + 1);
                for (std::size_t b = 0; b < bands; ++b) {
                    scratch.light[b].resize(offsets);
                    scratch.running[b].resize(offsets + 1);
                    scratch.running[b][0] = 0;
                }
                scratch.waterPart.resize(offsets);
                const double base = tile.origin - lamp.firstX;
                for (std::size_t m = 0; m < offsets; ++m) {
                    const double u = base + (lowest + static_cast<int>(m)) * emitterStep;
                    const double r = std::sqrt(u * u + dy * dy);
                    RadialKernel::Sample s;
                    std::array<double, Bands> light{};
                    if (kernel.lookUp<Bands>(r, s)) {
                        // The crossing must lie on the opening across the width
                        // too; every emitter of the lamp shares its y.
                        const double crossingY = lamp.y + s.airShare * dy;
                        const bool open = !(crossingY < -edge || crossingY > tank.width + edge);
                        // The cosines of the angles to the walls' normals.
                        const double perR = r > 0 ? s.sinInWater / r : 0.0;
                        double alongX = 1;
                        double acrossY = 1;
                        if (tile.reflections > 0) {
                            const double c = perR * std::fabs(u);
                            if (c > TotalReflectionCos)
                                alongX = timesItself(wallReflectance.at(c), tile.reflections);
                        }
                        if (reflectionsY > 0) {
                            const double c = perR * std::fabs(dy);
                            if (c > TotalReflectionCos)
                                acrossY = timesItself(wallReflectance.at(c), reflectionsY);
                        }
                        for (std::size_t b = 0; b < bands; ++b)
                            light[b] = open ? s.irradiance[b] * tileWeight * alongX * acrossY : 0.0;
                    } else {
                        s.airShare = kernel.farAirShare();
                    }
                    for (std::size_t b = 0; b < bands; ++b) {
                        scratch.light[b][m] = light[b];
                        scratch.running[b][m + 1] = scratch.running[b][m] + light[b];
                    }
                    scratch.waterPart[m] = u * (1 - s.airShare);
                }
                const auto waterBegin = scratch.waterPart.begin();
                for (int c = tile.first; c < tile.last; ++c) {
                    const double x = tile.origin + tile.direction * c * lattice.step;
                    const int top = tile.direction * k * c - lowest; // emitter 0
                    const int bottom = top - (lamp.count - 1);       // the last emitter
                    // Crossing on the opening: x − L ≤ w(u) ≤ x.
                    const auto low =
                        std::lower_bound(waterBegin + bottom, waterBegin + top + 1, x - tank.length - edge);
                    const auto high = std::upper_bound(low, waterBegin + top + 1, x + edge);
                    if (low == high)
                        continue;
                    const auto from = static_cast<std::size_t>(low - waterBegin);
                    const auto to = static_cast<std::size_t>(high - waterBegin);
                    for (std::size_t b = 0; b < bands; ++b) {
                        double sum = lamp.flux[b] * (scratch.running[b][to] - scratch.running[b][from]);
                        for (const PreparedLamp::Correction &correction : lamp.corrections) {
                            const auto m = static_cast<std::size_t>(top - correction.emitter);
                            if (m >= from && m < to)
                                sum += correction.flux[b] * scratch.light[b][m];
                        }
                        out[b][c] += sum;
                    }
                }
            }
        }
    }
}

// The kernels of the lamps, one per beam angle, and the lamps themselves.
struct Prepared {
    std::vector<RadialKernel> kernels;
    std::vector<PreparedLamp> lamps;
};

// Each lamp's shares of the bands: those given, else an even split (all of
// it in the one band of the grey model).
FloorBandShares sharesOf(const Tank &tank, const std::vector<FloorBandShares> &shares, std::size_t lamp)
{
    if (lamp < shares.size())
        return shares[lamp];
    FloorBandShares even{};
    for (int b = 0; b < tank.bands; ++b)
        even[b] = 1.0 / tank.bands;
    return even;
}

Prepared prepareLamps(const Tank &tank, const FloorLightInput &input, const std::vector<FloorBandShares> &shares)
{
    Prepared prepared;
    for (std::size_t i = 0; i < input.lamps.size(); ++i) {
        const FloorLamp &lamp = input.lamps[i];
        if (std::isfinite(lamp.photonFlux) && lamp.photonFlux > 0)
            prepared.lamps.push_back(prepareLamp(tank, lamp, sharesOf(tank, shares, i)));
    }
    return prepared;
}

void prepareKernels(const Tank &tank, const FloorLightInput &input, Prepared &prepared)
{
    std::vector<double> angles;
    std::vector<double> reaches;
    std::size_t next = 0;
    for (const FloorLamp &lamp : input.lamps) {
        if (!(std::isfinite(lamp.photonFlux) && lamp.photonFlux > 0))
            continue;
        PreparedLamp &prepLamp = prepared.lamps[next++];
        const double angle = beamAngleOf(lamp);
        const double reach = reachOf(tank, prepLamp);
        const auto found = std::find(angles.begin(), angles.end(), angle);
        prepLamp.kernel = static_cast<std::size_t>(found - angles.begin());
        if (found == angles.end()) {
            angles.push_back(angle);
            reaches.push_back(reach);
        } else {
            reaches[prepLamp.kernel] = std::max(reaches[prepLamp.kernel], reach);
        }
    }
    for (std::size_t i = 0; i < angles.size(); ++i)
        prepared.kernels.emplace_back(tank, beamExponent(angles[i]), reaches[i], beamScale(tank, angles[i]));
}

// Roughly how many times the light of an emitter will be worked out: for
// each lamp, each image tile and each lattice row, once per offset. The
// tiles are counted whatever the walls return: with walls that return
// nothing the summing is lighter, but the cells, their split and the map are
// as many, and a tank refused with one setting of the walls must not keep the
// keeper waiting at another.
double workOf(const Tank &tank, const Prepared &prepared)
{
    const bool walls = tank.reachInWater > 0;
    const double tilesX = walls ? 2 * std::floor(tank.reachInWater / tank.length) + 3 : 1;
    const double tilesY = walls ? 2 * std::floor(tank.reachInWater / tank.width) + 3 : 1;
    const double rows = 2.0 * tank.rows * tank.split;
    const double halfColumns = tank.columns * tank.split / 2.0 + 1;
    double work = 0;
    for (const PreparedLamp &lamp : prepared.lamps)
        work += tilesX * tilesY * rows * (halfColumns * lamp.stepsPerCell + lamp.count);
    return work;
}

// How finely to split each cell so that its mean is right. The rule of a
// cell's corners and middle is exact for light that changes no faster than a
// quadratic across the cell, so cells are split until the narrowest beam
// spans several of the smaller ones. The edges of the light the rim lets
// through are sharp, and there the rule is right only to the fraction of the
// cell the edge cuts off; a floor of few cells is split until it has some
// thousand, which costs no more than a large floor takes anyway.
int splitFor(const Tank &tank, const FloorLightInput &input)
{
    constexpr double CellsPerBeamScale = 3;
    constexpr double FewestCells = 1500;
    const double cell = std::max(tank.length / tank.columns, tank.width / tank.rows);
    double narrowest = INFINITY;
    for (const FloorLamp &lamp : input.lamps) {
        if (std::isfinite(lamp.photonFlux) && lamp.photonFlux > 0)
            narrowest = std::min(narrowest, beamScale(tank, beamAngleOf(lamp)));
    }
    // Never more than some two million smaller cells, whatever was asked.
    constexpr double MostCells = 2e6;
    const double cells = static_cast<double>(tank.columns) * tank.rows;
    const double forBeams = CellsPerBeamScale * cell / narrowest;
    const double forEdges = std::sqrt(FewestCells / cells);
    const double most = std::clamp(std::floor(std::sqrt(MostCells / cells)), 1.0, 12.0);
    return static_cast<int>(std::clamp(std::ceil(std::max(forBeams, forEdges)), 1.0, most));
}

struct Accumulated {
    BandSums dimmable;
    BandSums fixed;
};

Accumulated accumulate(const Tank &tank, const Prepared &prepared, const Lattice &lattice)
{
    Accumulated sums;
    for (int b = 0; b < tank.bands; ++b) {
        sums.dimmable[b].assign(lattice.size(), 0.0);
        sums.fixed[b].assign(lattice.size(), 0.0);
    }
    Scratch scratch;
    static_assert(MostFloorBands == 3);
    for (const PreparedLamp &lamp : prepared.lamps) {
        const RadialKernel &kernel = prepared.kernels[lamp.kernel];
        BandSums &into = lamp.dimmable ? sums.dimmable : sums.fixed;
        switch (tank.bands) {
        case 1: addLamp<1>(tank, kernel, lamp, lattice, into, scratch); break;
        case 2: addLamp<2>(tank, kernel, lamp, lattice, into, scratch); break;
        default: addLamp<3>(tank, kernel, lamp, lattice, into, scratch); break;
        }
    }
    return sums;
}

// The rows of the corner or the middle lattice; the last corner row lies on
// the back wall exactly.
std::vector<double> rowPositions(const Tank &tank, bool middles)
{
    std::vector<double> ys;
    const int rows = tank.rows * tank.split;
    for (int row = 0; row < (middles ? rows : rows + 1); ++row)
        ys.push_back(tank.width * (middles ? row + 0.5 : row) / rows);
    return ys;
}

FloorLightMap emptyMapOf(const Tank &tank)
{
    FloorLightMap map;
    map.columns = tank.columns;
    map.rows = tank.rows;
    map.cellLengthM = tank.length / tank.columns;
    map.cellWidthM = tank.width / tank.rows;
    map.ppfd.assign(static_cast<std::size_t>(tank.columns) * static_cast<std::size_t>(tank.rows), 0.0);
    return map;
}

// The cells' means from the corner and middle lattices of the smaller cells,
// both computed over the floor's left half only (the rest is its mirror
// image): each smaller cell from its corners and middle, each cell the mean
// of its smaller ones.
void fillCells(const Tank &tank, FloorLightMap &map, const std::vector<double> &corners, int cornerColumns,
               const std::vector<double> &middles, int middleColumns)
{
    const int columns = tank.columns * tank.split;
    const auto corner = [&](int column, int row) {
        const int half = std::min(column, columns - column);
        return corners[static_cast<std::size_t>(row * cornerColumns + half)];
    };
    const auto middle = [&](int column, int row) {
        const int half = std::min(column, columns - 1 - column);
        return middles[static_cast<std::size_t>(row * middleColumns + half)];
    };
    const double share = 1.0 / (tank.split * tank.split);
    for (int row = 0; row < tank.rows * tank.split; ++row) {
        for (int column = 0; column < columns; ++column) {
            const double cornerSum = corner(column, row) + corner(column + 1, row) + corner(column, row + 1)
                                     + corner(column + 1, row + 1);
            const auto cell = static_cast<std::size_t>(row / tank.split * map.columns + column / tank.split);
            map.ppfd[cell] += share * (cornerSum / 12 + 2 * middle(column, row) / 3);
        }
    }
}

double meanOf(const std::vector<double> &values)
{
    if (values.empty())
        return 0;
    double sum = 0;
    for (double v : values)
        sum += v;
    return sum / static_cast<double>(values.size());
}

// The tank, its split cells and its lamps ready to sum; false when the work
// is beyond the limit (or the input is not a tank).
bool prepareTank(const FloorLightInput &input, const std::vector<double> &bandClarity,
                 const std::vector<FloorBandShares> &shares, Tank &tank, Prepared &prepared)
{
    if (!tankOf(input, tank))
        return false;
    if (!bandClarity.empty()) {
        tank.bands = static_cast<int>(std::min<std::size_t>(bandClarity.size(), MostFloorBands));
        for (int b = 0; b < tank.bands; ++b) {
            const double clarity = bandClarity[static_cast<std::size_t>(b)];
            tank.attenuation[b] = attenuationOf(std::isnan(clarity) ? 1.0 : std::clamp(clarity, 1e-9, 1.0));
        }
    }
    // The work is bounded, so that no input keeps the caller waiting: cells
    // are split less finely if need be, and a floor far too small for the
    // height or the length of its lamps is refused.
    constexpr double MostWork = 2e7;
    for (tank.split = splitFor(tank, input);; --tank.split) {
        prepared = prepareLamps(tank, input, shares);
        if (workOf(tank, prepared) <= MostWork)
            break;
        if (tank.split == 1)
            return false;
    }
    if (!prepared.lamps.empty())
        prepareKernels(tank, input, prepared);
    return true;
}

std::vector<FloorLightParts> partsInBands(const FloorLightInput &input, const std::vector<double> &bandClarity,
                                          const std::vector<FloorBandShares> &shares)
{
    Tank tank;
    Prepared prepared;
    if (!prepareTank(input, bandClarity, shares, tank, prepared))
        return {};
    const auto bands = static_cast<std::size_t>(tank.bands);
    std::vector<FloorLightParts> parts(bands, FloorLightParts{emptyMapOf(tank), emptyMapOf(tank)});
    if (prepared.lamps.empty())
        return parts;

    // The floor's left half and its middle; the rest is the mirror image.
    const int columns = tank.columns * tank.split;
    const double step = tank.stepAlong();
    const Lattice corners{0, step, columns / 2 + 1, rowPositions(tank, false)};
    const Lattice middles{step / 2, step, (columns - 1) / 2 + 1, rowPositions(tank, true)};
    const Lattice centre{tank.length / 2, step, 1, {tank.width / 2}};

    const Accumulated atCorners = accumulate(tank, prepared, corners);
    const Accumulated atMiddles = accumulate(tank, prepared, middles);
    const Accumulated atCentre = accumulate(tank, prepared, centre);

    for (std::size_t b = 0; b < bands; ++b) {
        fillCells(tank, parts[b].dimmable, atCorners.dimmable[b], corners.columns, atMiddles.dimmable[b],
                  middles.columns);
        fillCells(tank, parts[b].fixed, atCorners.fixed[b], corners.columns, atMiddles.fixed[b], middles.columns);
        parts[b].dimmable.centrePpfd = atCentre.dimmable[b].front();
        parts[b].fixed.centrePpfd = atCentre.fixed[b].front();
    }
    return parts;
}

std::vector<std::vector<double>> pointsInBands(const FloorLightInput &input, const std::vector<double> &bandClarity,
                                               const std::vector<FloorBandShares> &shares,
                                               const std::vector<FloorPoint> &points)
{
    Tank tank;
    Prepared prepared;
    if (!prepareTank(input, bandClarity, shares, tank, prepared))
        return {};
    const auto bands = static_cast<std::size_t>(tank.bands);
    std::vector<std::vector<double>> values(bands, std::vector<double>(points.size(), 0.0));
    if (prepared.lamps.empty())
        return values;
    const double step = tank.stepAlong();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double x = std::isfinite(points[i].xM) ? std::clamp(points[i].xM, 0.0, tank.length) : tank.length / 2;
        const double y = std::isfinite(points[i].yM) ? std::clamp(points[i].yM, 0.0, tank.width) : tank.width / 2;
        const Accumulated at = accumulate(tank, prepared, Lattice{x, step, 1, {y}});
        for (std::size_t b = 0; b < bands; ++b)
            values[b][i] = at.dimmable[b].front() + at.fixed[b].front();
    }
    return values;
}

} // namespace

FloorLightParts computeFloorLightParts(const FloorLightInput &input)
{
    std::vector<FloorLightParts> parts = partsInBands(input, {}, {});
    return parts.empty() ? FloorLightParts{} : std::move(parts.front());
}

FloorLightMap combineFloorLight(const FloorLightParts &parts, double dimmerPercent)
{
    FloorLightMap map = parts.fixed;
    if (map.ppfd.size() != parts.dimmable.ppfd.size())
        return map;
    const double share = dimmerPercent / 100;
    for (std::size_t i = 0; i < map.ppfd.size(); ++i)
        map.ppfd[i] += share * parts.dimmable.ppfd[i];
    map.centrePpfd += share * parts.dimmable.centrePpfd;
    return map;
}

FloorLightMap computeFloorLight(const FloorLightInput &input)
{
    return combineFloorLight(computeFloorLightParts(input), 100);
}

std::vector<double> computeFloorLightAt(const FloorLightInput &input, const std::vector<FloorPoint> &points)
{
    std::vector<std::vector<double>> values = pointsInBands(input, {}, {}, points);
    return values.empty() ? std::vector<double>{} : std::move(values.front());
}

std::vector<FloorLightParts> computeFloorLightPartsInBands(const FloorLightInput &input,
                                                           const std::vector<double> &bandClarity,
                                                           const std::vector<FloorBandShares> &lampShares)
{
    if (bandClarity.empty() || bandClarity.size() > MostFloorBands)
        return {};
    return partsInBands(input, bandClarity, lampShares);
}

std::vector<std::vector<double>> computeFloorLightAtInBands(const FloorLightInput &input,
                                                            const std::vector<double> &bandClarity,
                                                            const std::vector<FloorBandShares> &lampShares,
                                                            const std::vector<FloorPoint> &points)
{
    if (bandClarity.empty() || bandClarity.size() > MostFloorBands)
        return {};
    return pointsInBands(input, bandClarity, lampShares, points);
}

FloorLightSummary summariseFloorLight(const FloorLightMap &map)
{
    FloorLightSummary summary;
    if (map.ppfd.empty())
        return summary;
    summary.centre = map.centrePpfd;
    summary.mean = meanOf(map.ppfd);
    summary.sortedValues = map.ppfd;
    std::sort(summary.sortedValues.begin(), summary.sortedValues.end());
    summary.minimum = summary.sortedValues.front();
    summary.maximum = summary.sortedValues.back();
    return summary;
}

DimmerAdvice lowestDimmerFor(const FloorLightParts &parts, double need)
{
    DimmerAdvice advice;
    if (parts.fixed.ppfd.empty() || parts.fixed.ppfd.size() != parts.dimmable.ppfd.size())
        return advice;
    // The means come from the combined map itself, so that the advice agrees
    // to the last digit with the summary of the map the window shows.
    const auto meanAt = [&](int percent) { return meanOf(combineFloorLight(parts, percent).ppfd); };
    advice.mean = meanAt(100);
    if (!(advice.mean >= need)) {
        advice.share = summariseFloorLight(combineFloorLight(parts, 100)).shareAtOrAbove(need);
        return advice;
    }
    // The mean grows in proportion to the dimmer: start from the proportion,
    // then settle the rounding on the real sums.
    const double fixedMean = meanOf(parts.fixed.ppfd);
    const double dimmableMean = meanOf(parts.dimmable.ppfd);
    int percent = 1;
    if (dimmableMean > 0)
        percent = static_cast<int>(std::clamp(std::ceil(100 * (need - fixedMean) / dimmableMean), 1.0, 100.0));
    while (percent < 100 && !(meanAt(percent) >= need))
        ++percent;
    while (percent > 1 && meanAt(percent - 1) >= need)
        --percent;
    const FloorLightMap chosen = combineFloorLight(parts, percent);
    advice.reachable = true;
    advice.percent = percent;
    advice.mean = meanOf(chosen.ppfd);
    advice.share = summariseFloorLight(chosen).shareAtOrAbove(need);
    return advice;
}

double dailyLightIntegral(double meanPpfd, double hoursPerDay)
{
    return meanPpfd * hoursPerDay * 3600 * 1e-6;
}

double lampPositionAcross(int index, int count, double widthM)
{
    if (count <= 0)
        return widthM / 2;
    return widthM * (2 * index + 1) / (2.0 * count);
}
