// Water with a colour.
//
// Pure water absorbs red strongly and blue hardly at all: its absorption
// coefficient from R. M. Pope, E. S. Fry, "Absorption spectrum (380–700 nm)
// of pure water. II. Integrating cavity measurements", Applied Optics 36
// (1997) 8710, read every 10 nm from 400 to 700 nm (the table below), gives
// as band means (trapezoids) 0.0091 per metre in the blue, 0.070 in the
// green and 0.374 in the red: over 40 cm straight down the water keeps
// 99.6 %, 97.2 % and 86.1 % of them.
//
// Water stained by tannins and other dissolved organic matter absorbs more
// the bluer the light, as a(λ) = a(440)·e^(−S·(λ − 440 nm)) with S = 0.014
// per nm (A. Bricaud, A. Morel, L. Prieur, "Absorption by dissolved organic
// matter of the sea (yellow substance) in the UV and visible domains",
// Limnology and Oceanography 26 (1981) 43). Its band means relative to
// a(440) are 0.94, 0.23 and 0.057.
//
// The old rule's clarity levels say how much more light a tank needs, as a
// factor of the watts; read as what is left of the light after 0.5 m, f is
// its inverse. Its clearest level (f = 1) becomes pure water; every other
// level adds as much dissolved matter as takes, over 0.5 m straight down, the
// share 1 − f of a white lamp's light (a daylight-white LED) beyond what pure
// water takes. So each level keeps the old rule's loss for a white lamp, and
// pure water's own loss is added to all of them.
//
// Limits: a band's light is taken away at the band's mean absorption, where
// the light at each wavelength really falls at its own rate; in the red,
// where pure water's absorption triples from 600 to 700 nm, this takes a
// little more than the exact spectrum would, the more the longer the path
// (over 0.5 m it keeps 0.830 of light flat across the band, the spectrum
// itself 0.831). Scattering is not followed, as in the grey model.

#include "floor_bands.h"

#include <algorithm>
#include <cmath>

namespace {

// Pope and Fry (1997), 1/m, 400 to 700 nm every 10 nm.
constexpr std::array<double, 31> PureWaterPerMetre = {
    0.00663, 0.00473, 0.00454, 0.00495, 0.00635, 0.00922, 0.00979, 0.01060, 0.01270, 0.01500, 0.02040,
    0.03250, 0.04090, 0.04340, 0.04740, 0.05650, 0.06190, 0.06950, 0.08960, 0.13510, 0.22240, 0.26440,
    0.27550, 0.29160, 0.31080, 0.34000, 0.41000, 0.43900, 0.46500, 0.51600, 0.62400,
};
constexpr double DissolvedMatterSlopePerNm = 0.014;
constexpr double DissolvedMatterReferenceNm = 440;

double grey(double absorption)
{
    return std::exp(-absorption * ClarityPathM);
}

// Of a lamp with these shares, what is left after 0.5 m straight down.
double keptOverHalfMetre(const BandValues &shares, const BandValues &absorption)
{
    double kept = 0;
    for (int b = 0; b < WaveBandCount; ++b)
        kept += shares[b] * grey(absorption[b]);
    return kept;
}

std::vector<FloorBandShares> sharesOf(const FloorBandsInput &input)
{
    const BandValues white = referenceWhiteShares();
    std::vector<FloorBandShares> shares;
    for (std::size_t i = 0; i < input.floor.lamps.size(); ++i) {
        const BandValues &lamp = i < input.lampShares.size() ? input.lampShares[i] : white;
        shares.push_back({lamp[0], lamp[1], lamp[2]});
    }
    return shares;
}

std::vector<double> clarityOf(const FloorBandsInput &input)
{
    const BandValues clarity = input.water.clarityFactors();
    return {clarity.begin(), clarity.end()};
}

void addInto(FloorLightMap &sum, const FloorLightMap &map)
{
    if (sum.ppfd.empty()) {
        sum = map;
        return;
    }
    for (std::size_t i = 0; i < sum.ppfd.size() && i < map.ppfd.size(); ++i)
        sum.ppfd[i] += map.ppfd[i];
    sum.centrePpfd += map.centrePpfd;
}

} // namespace

BandValues WaterColour::clarityFactors() const
{
    return {grey(absorption[0]), grey(absorption[1]), grey(absorption[2])};
}

BandValues pureWaterAbsorption()
{
    BandValues means{};
    for (int b = 0; b < WaveBandCount; ++b) {
        const std::size_t first = static_cast<std::size_t>(b) * 10;
        double sum = (PureWaterPerMetre[first] + PureWaterPerMetre[first + 10]) / 2;
        for (std::size_t i = first + 1; i < first + 10; ++i)
            sum += PureWaterPerMetre[i];
        means[b] = sum / 10;
    }
    return means;
}

BandValues dissolvedMatterShape()
{
    BandValues means{};
    const double s = DissolvedMatterSlopePerNm;
    for (int b = 0; b < WaveBandCount; ++b) {
        const double from = WaveBandEdgesNm[b] - DissolvedMatterReferenceNm;
        const double to = WaveBandEdgesNm[b + 1] - DissolvedMatterReferenceNm;
        means[b] = (std::exp(-s * from) - std::exp(-s * to)) / (s * (to - from));
    }
    return means;
}

WaterColour pureWater()
{
    return {pureWaterAbsorption()};
}

BandValues referenceWhiteShares()
{
    return bandSharesOf(LampLight::WhiteLed, UnknownWhiteTemperatureK);
}

WaterColour waterOfClarity(double clarityFactor)
{
    WaterColour water = pureWater();
    const double f = std::isnan(clarityFactor) ? 1.0 : std::clamp(clarityFactor, 1e-6, 1.0);
    if (f >= 1)
        return water;
    const BandValues white = referenceWhiteShares();
    const BandValues shape = dissolvedMatterShape();
    const double target = f * keptOverHalfMetre(white, water.absorption);
    const auto keptAt = [&](double at440) {
        BandValues a = water.absorption;
        for (int b = 0; b < WaveBandCount; ++b)
            a[b] += at440 * shape[b];
        return keptOverHalfMetre(white, a);
    };
    // What is kept falls steadily with the matter's absorption: bisection.
    double low = 0;
    double high = 1;
    while (keptAt(high) > target && high < 1e6)
        high *= 2;
    for (int i = 0; i < 200 && high - low > 1e-12 * high; ++i) {
        const double middle = (low + high) / 2;
        (keptAt(middle) > target ? low : high) = middle;
    }
    const double at440 = (low + high) / 2;
    for (int b = 0; b < WaveBandCount; ++b)
        water.absorption[b] += at440 * shape[b];
    return water;
}

FloorBands computeFloorBands(const FloorBandsInput &input)
{
    FloorBands result;
    std::vector<FloorLightParts> bands = computeFloorLightPartsInBands(input.floor, clarityOf(input), sharesOf(input));
    if (bands.size() != WaveBandCount || bands.front().fixed.isEmpty())
        return {};
    for (int b = 0; b < WaveBandCount; ++b) {
        result.bands[b] = std::move(bands[static_cast<std::size_t>(b)]);
        addInto(result.par.dimmable, result.bands[b].dimmable);
        addInto(result.par.fixed, result.bands[b].fixed);
    }
    return result;
}

std::vector<double> computeFloorBandsAt(const FloorBandsInput &input, const std::vector<FloorPoint> &points)
{
    const std::vector<std::vector<double>> bands =
        computeFloorLightAtInBands(input.floor, clarityOf(input), sharesOf(input), points);
    if (bands.size() != WaveBandCount)
        return {};
    std::vector<double> sum(points.size(), 0.0);
    for (const std::vector<double> &band : bands) {
        for (std::size_t i = 0; i < sum.size() && i < band.size(); ++i)
            sum[i] += band[i];
    }
    return sum;
}
