#pragma once
// A lamp as photons: how many µmol/s of photosynthetic light (400–700 nm) it
// sends out, how sure that figure is, how the photons fall into wavebands,
// and how much of them its fitting sends down to the water.
//
//   lumens with colour temperature and colour rendering -> photonsFromLumens
//   a maker's PPF in µmol/s                             -> photonsFromPpf
//   a maker's efficacy in µmol/J and the watts          -> photonsFromEfficacy
//   the channels of an RGB or RGBW bar                  -> photonsOfChannels
//   the fitting (LED bar, reflector, plain fixture, bare) -> shareSentDown
//
// The tables, their sources and how far to trust them are written at the top
// of lamp_photons.cpp. Pure functions; nothing here knows of windows or files.

#include <array>
#include <vector>

// The wavebands the light is followed in, nm: blue 400–500, green 500–600,
// red 600–700. Their sum is the photosynthetic light.
enum class WaveBand { Blue, Green, Red };
inline constexpr int WaveBandCount = 3;
inline constexpr std::array<double, WaveBandCount + 1> WaveBandEdgesNm = {400, 500, 600, 700};
// One value per band, in the order of WaveBand.
using BandValues = std::array<double, WaveBandCount>;

// What the light of a lamp is made of, for its photons per band.
enum class LampLight {
    WhiteLed,    // phosphor-white LED, by its colour temperature
    Fluorescent, // tubes and compact lamps (three-band phosphors)
    MetalHalide,
    BlueLed,  // a blue channel, about 450 nm
    GreenLed, // a green channel, about 525 nm
    RedLed,   // a red channel, about 630–660 nm
};

// Colour rendering (Ra) as makers give it.
enum class ColourRendering { Unknown, Ra80, Ra90, Ra95 };

// What a lamp hangs in.
enum class LampFitting {
    LedBar,       // LEDs facing down: all of the light goes down
    Reflector,    // a tube or compact lamp under a shaped, shiny reflector
    PlainFixture, // a tube or compact lamp in a plain white hood
    Bare,         // a tube or compact lamp with nothing above it
};

inline constexpr double MinColourTemperatureK = 2700;
inline constexpr double MaxColourTemperatureK = 6500;
// A white LED whose colour temperature nobody gave: most aquarium lamps are
// sold as daylight white.
inline constexpr double UnknownWhiteTemperatureK = 6500;

// A lamp's photon flux with the range it may really lie in, and its shares
// per band (they add up to 1).
struct LampPhotons {
    double flux = 0; // µmol/s
    double low = 0;  // the range the flux may lie in, µmol/s
    double high = 0;
    BandValues bandShares = {0, 0, 0};

    bool isUncertain() const { return high > low; }
    // The flux per band, µmol/s.
    BandValues bandFlux() const;
};

// µmol/s per lumen of a white LED of this colour temperature (brought into
// 2700–6500 K) and colour rendering, from the table of measurements; with
// the colour rendering unknown, the one factor for white LEDs the old rule
// uses (0.015).
double micromolesPerLumen(double colourTemperatureK, ColourRendering rendering);

// A white LED by its lumens. A colour temperature of 0 (or not a number)
// means unknown; then the flux is the old factor's, give or take 10 %.
LampPhotons photonsFromLumens(double lumens, double colourTemperatureK, ColourRendering rendering);
// A lamp whose maker gives its photon flux: that flux, exactly.
LampPhotons photonsFromPpf(double ppf, LampLight light, double colourTemperatureK = 0);
// A lamp whose maker gives µmol/J: efficacy × watts, exactly.
LampPhotons photonsFromEfficacy(double micromolesPerJoule, double watts, LampLight light,
                                double colourTemperatureK = 0);

// One channel of an RGB or RGBW bar: its own PPF when the maker gives it,
// else its watts at the usual efficacy of LEDs of its colour.
struct LampChannel {
    LampLight light = LampLight::WhiteLed; // WhiteLed for the W of RGBW
    double watts = 0;
    double ppf = 0; // µmol/s; above 0 it counts instead of the watts
    double colourTemperatureK = 0; // of a white channel; 0 = unknown
};
// µmol/J of an LED of this colour taken when only its watts are known.
double typicalLedEfficacy(LampLight light);
LampPhotons photonsOfChannels(const std::vector<LampChannel> &channels);

// The photons per band of a lamp of this light, shares adding up to 1. The
// colour temperature counts for white LEDs only (0 = unknown).
BandValues bandSharesOf(LampLight light, double colourTemperatureK = 0);

// The share of a lamp's light its fitting sends down to the water.
double shareSentDown(LampFitting fitting);

// A figure that grows in proportion to the lamps' flux (the light on the
// floor, its mean), with the range it may lie in: each lamp's part of it
// moved to the lamp's own low and high. `parts` are the lamps' parts of the
// figure, in the order of `lamps`; without them each lamp's part is its
// share of the flux.
struct FigureRange {
    double value = 0;
    double low = 0;
    double high = 0;
};
FigureRange rangeOfFigure(double value, const std::vector<LampPhotons> &lamps, const std::vector<double> &parts = {});

// Where a range of light stands against a need.
enum class RangeVerdict { Enough, Short, Straddles };
RangeVerdict verdictOfRange(double low, double high, double need);
