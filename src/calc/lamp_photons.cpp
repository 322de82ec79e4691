// A lamp as photons: the tables and where they come from.
//
// Photons per lumen of white LEDs
// -------------------------------
// A lumen weighs light by the eye, which sees green best; photosynthesis
// counts photons from 400 to 700 nm alike. So a lamp's photons per lumen grow
// with its share of deep red and blue, which the eye barely sees: warm white
// and high colour rendering (more deep red from a red phosphor) give more
// photons per lumen, cool white of ordinary rendering the fewest.
//
//   µmol/s per 1000 lm   2700 K  3000 K  4000 K  5000 K  6500 K
//   Ra 80                 14.6    14.4    13.6    13.2    13.4
//   Ra 90                 15.9    15.6    14.7    14.2    14.2
//   Ra 95 and above       17.2    16.9    15.9    15.3    15.2
//
// Two points are spectroradiometer measurements of white LEDs as published
// and quoted by keepers: 13.2 at 5000 K Ra 80 and 16.9 at 3000 K Ra 97. The
// others follow the same physics from those two: lower colour temperature
// and higher rendering both move light into the deep red, and at 6500 K the
// growing blue peak adds photons the eye weighs little. They are this
// program's estimate, good to some ±5 %, which is the range shown for a lamp
// given with its colour. Between the temperatures the table is read along a
// straight line; outside 2700–6500 K at its ends.
//
// A white LED without its colour counts 15 µmol/s per 1000 lm, the old
// factor (A. Sharakshane, "An easy estimate of the PFDD for a plant
// illuminated with white LEDs: 1000 lx = 15 µmol/s/m²", bioRxiv 289280,
// 2018), and the range shown is ±10 %, which holds the table above but its
// far corners. Fluorescent 13.5 and metal halide 14.1 per 1000 lm are
// R. W. Thimijan, R. D. Heins, "Photometric, radiometric and quantum light
// units of measure", HortScience 18 (1983) 818, and stay where lighting.cpp
// uses them.
//
// Photons per band
// ----------------
// Shares of the 400–700 nm photons in blue (400–500), green (500–600) and
// red (600–700 nm). They are estimates of typical lamps, not the integral
// of one measured spectrum: phosphor-white LEDs as the usual shape of their
// spectra goes (a blue peak near 450 nm over a broad phosphor band, the
// blue peak growing with the colour temperature, as in the CIE's white-LED
// spectra of CIE 15:2018), three-band fluorescent lamps with their lines at
// 435, 545 and 610 nm, metal halide lamps with their many lines across the
// green, and coloured LEDs as peaks some 25 nm wide at 450, 525 and
// 630–660 nm. Good to some ±0.03 for a lamp of its kind; lamps of one kind
// differ by about that much.
//
// Efficacy of coloured LEDs
// -------------------------
// A channel known only by its watts counts at photon efficacies of the order
// given for LED packages by M. Kusuma, B. Pattison, B. Bugbee, "From physics
// to fixtures to food: current and potential LED efficacy", Horticulture
// Research 7 (2020) 56, less some 15 % for the driver and the optics:
// blue 2.4, green 1.1, red 2.6, white 2.2 µmol/J. Aquarium bars vary much, so
// such a channel is shown ±20 %.
//
// Where the light goes
// --------------------
// A tube or compact lamp shines all round: with nothing above it, half its
// light goes up and is lost (0.50). A plain white hood returns part of it:
// keepers who measured a white reflector over tubes found it added about a
// third at the water, 0.50 × 4/3 ≈ 0.65. A shaped reflector of polished or
// mirror aluminium sends 0.75–0.85 of the lamp's light out of the luminaire
// (the light output ratios makers publish for such reflector luminaires);
// 0.80 is taken. An LED bar's LEDs face down: 1.00, as before.

#include "lamp_photons.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::array<double, 5> TableTemperaturesK = {2700, 3000, 4000, 5000, 6500};
// µmol/s per 1000 lm, rows Ra 80, 90, 95+.
constexpr std::array<std::array<double, 5>, 3> PerKiloLumen = {{
    {14.6, 14.4, 13.6, 13.2, 13.4},
    {15.9, 15.6, 14.7, 14.2, 14.2},
    {17.2, 16.9, 15.9, 15.3, 15.2},
}};
constexpr double UnknownWhitePerLumen = 0.015;
constexpr double UnknownColourSpread = 0.10;
constexpr double KnownColourSpread = 0.05;
constexpr double WattsOnlySpread = 0.20;

// Shares blue, green, red of phosphor-white LEDs at the table's temperatures.
constexpr std::array<BandValues, 5> WhiteLedShares = {{
    {0.11, 0.45, 0.44},
    {0.13, 0.46, 0.41},
    {0.19, 0.47, 0.34},
    {0.24, 0.46, 0.30},
    {0.29, 0.45, 0.26},
}};

// The point between table entries, as index and fraction.
struct TablePlace {
    std::size_t index = 0;
    double fraction = 0;
};

TablePlace placeOf(double colourTemperatureK)
{
    const double t = std::clamp(colourTemperatureK, MinColourTemperatureK, MaxColourTemperatureK);
    std::size_t i = 0;
    while (i + 2 < TableTemperaturesK.size() && t > TableTemperaturesK[i + 1])
        ++i;
    return {i, (t - TableTemperaturesK[i]) / (TableTemperaturesK[i + 1] - TableTemperaturesK[i])};
}

bool knownTemperature(double colourTemperatureK)
{
    return std::isfinite(colourTemperatureK) && colourTemperatureK > 0;
}

double nonNegative(double value)
{
    return std::isfinite(value) && value > 0 ? value : 0.0;
}

LampPhotons exactly(double flux, const BandValues &shares)
{
    LampPhotons photons;
    photons.flux = photons.low = photons.high = nonNegative(flux);
    photons.bandShares = shares;
    return photons;
}

LampPhotons within(double flux, double spread, const BandValues &shares)
{
    LampPhotons photons = exactly(flux, shares);
    photons.low = photons.flux * (1 - spread);
    photons.high = photons.flux * (1 + spread);
    return photons;
}

} // namespace

BandValues LampPhotons::bandFlux() const
{
    return {flux * bandShares[0], flux * bandShares[1], flux * bandShares[2]};
}

double micromolesPerLumen(double colourTemperatureK, ColourRendering rendering)
{
    if (rendering == ColourRendering::Unknown || !knownTemperature(colourTemperatureK))
        return UnknownWhitePerLumen;
    const auto &row = PerKiloLumen[static_cast<std::size_t>(rendering) - 1];
    const TablePlace place = placeOf(colourTemperatureK);
    if (place.fraction == 0)
        return row[place.index] / 1000;
    if (place.fraction == 1)
        return row[place.index + 1] / 1000;
    return (row[place.index] + place.fraction * (row[place.index + 1] - row[place.index])) / 1000;
}

LampPhotons photonsFromLumens(double lumens, double colourTemperatureK, ColourRendering rendering)
{
    const bool known = rendering != ColourRendering::Unknown && knownTemperature(colourTemperatureK);
    return within(nonNegative(lumens) * micromolesPerLumen(colourTemperatureK, rendering),
                  known ? KnownColourSpread : UnknownColourSpread,
                  bandSharesOf(LampLight::WhiteLed, colourTemperatureK));
}

LampPhotons photonsFromPpf(double ppf, LampLight light, double colourTemperatureK)
{
    return exactly(ppf, bandSharesOf(light, colourTemperatureK));
}

LampPhotons photonsFromEfficacy(double micromolesPerJoule, double watts, LampLight light, double colourTemperatureK)
{
    return exactly(nonNegative(micromolesPerJoule) * nonNegative(watts), bandSharesOf(light, colourTemperatureK));
}

double typicalLedEfficacy(LampLight light)
{
    switch (light) {
    case LampLight::BlueLed: return 2.4;
    case LampLight::GreenLed: return 1.1;
    case LampLight::RedLed: return 2.6;
    default: return 2.2;
    }
}

LampPhotons photonsOfChannels(const std::vector<LampChannel> &channels)
{
    LampPhotons sum;
    BandValues bands = {0, 0, 0};
    for (const LampChannel &channel : channels) {
        const bool byPpf = nonNegative(channel.ppf) > 0;
        const double flux = byPpf ? channel.ppf : nonNegative(channel.watts) * typicalLedEfficacy(channel.light);
        const double spread = byPpf ? 0 : WattsOnlySpread;
        const BandValues shares = bandSharesOf(channel.light, channel.colourTemperatureK);
        sum.flux += flux;
        sum.low += flux * (1 - spread);
        sum.high += flux * (1 + spread);
        for (int b = 0; b < WaveBandCount; ++b)
            bands[b] += flux * shares[b];
    }
    for (int b = 0; b < WaveBandCount; ++b)
        sum.bandShares[b] = sum.flux > 0 ? bands[b] / sum.flux : 1.0 / WaveBandCount;
    return sum;
}

BandValues bandSharesOf(LampLight light, double colourTemperatureK)
{
    switch (light) {
    case LampLight::Fluorescent: return {0.21, 0.49, 0.30};
    case LampLight::MetalHalide: return {0.20, 0.50, 0.30};
    case LampLight::BlueLed: return {0.97, 0.03, 0.00};
    case LampLight::GreenLed: return {0.06, 0.92, 0.02};
    case LampLight::RedLed: return {0.00, 0.02, 0.98};
    case LampLight::WhiteLed: break;
    }
    const TablePlace place =
        placeOf(knownTemperature(colourTemperatureK) ? colourTemperatureK : UnknownWhiteTemperatureK);
    const BandValues &a = WhiteLedShares[place.index];
    const BandValues &b = WhiteLedShares[place.index + 1];
    BandValues shares;
    for (int i = 0; i < WaveBandCount; ++i)
        shares[i] = a[i] + place.fraction * (b[i] - a[i]);
    return shares;
}

double shareSentDown(LampFitting fitting)
{
    switch (fitting) {
    case LampFitting::Reflector: return 0.80;
    case LampFitting::PlainFixture: return 0.65;
    case LampFitting::Bare: return 0.50;
    case LampFitting::LedBar: break;
    }
    return 1.0;
}

FigureRange rangeOfFigure(double value, const std::vector<LampPhotons> &lamps, const std::vector<double> &parts)
{
    FigureRange range{value, value, value};
    double total = 0;
    for (const LampPhotons &lamp : lamps)
        total += lamp.flux;
    double partsTotal = 0;
    for (std::size_t i = 0; i < lamps.size() && i < parts.size(); ++i)
        partsTotal += parts[i];
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        const LampPhotons &lamp = lamps[i];
        if (!(lamp.flux > 0))
            continue;
        const double share = parts.size() == lamps.size() && partsTotal > 0 ? parts[i] / partsTotal
                                                                            : lamp.flux / total;
        const double part = value * share;
        range.low += part * (lamp.low / lamp.flux - 1);
        range.high += part * (lamp.high / lamp.flux - 1);
    }
    return range;
}

RangeVerdict verdictOfRange(double low, double high, double need)
{
    if (low >= need)
        return RangeVerdict::Enough;
    if (high < need)
        return RangeVerdict::Short;
    return RangeVerdict::Straddles;
}
