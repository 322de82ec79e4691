#pragma once
// How the keeper gave a lamp's light, beyond its type and its watts or
// lumens: by lumens with colour temperature and colour rendering, by the
// maker's PPF, by µmol/J with the watts, or channel by channel for an RGB or
// RGBW bar; and what the lamp hangs in. A lamp described by its type alone
// in an LED bar's fitting is the lamp the program always knew: its photons
// are its lumens times its type's factor, all of them sent down.
//
//   UserLamp (lighting.h) with its LampDescription
//     -> userLampPhotons: the lamp's photons with their range and colours
//     -> userLampPhotonsDown: the same after its fitting
//     -> lampDescriptionEntries / lampDescriptionOf: the description as the
//        settings file and a kept tank's file hold it, one key each
//
// The tables the photons come from are those of lamp_photons.cpp.

#include "lamp_photons.h"
#include "light_demand.h"

#include <QLatin1StringView>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

struct UserLamp;

enum class LampGiven {
    ByType,    // watts or lumens, at the type's own factor
    ByColour,  // lumens with colour temperature and colour rendering
    ByPpf,     // the maker's photon flux
    ByEfficacy, // the maker's µmol/J with the lamp's watts
    ByChannels, // an RGB or RGBW bar, channel by channel
};

bool operator==(const LampChannel &a, const LampChannel &b);

struct LampDescription {
    LampGiven given = LampGiven::ByType;
    double colourTemperatureK = 0; // 0 = not given
    ColourRendering rendering = ColourRendering::Unknown;
    double ppf = 0;        // µmol/s
    double efficacy = 0;   // µmol/J
    std::vector<LampChannel> channels;
    LampFitting fitting = LampFitting::LedBar;

    bool isPlain() const { return *this == LampDescription{}; }
    bool operator==(const LampDescription &) const = default;
};

inline constexpr double MaxLampPpf = 20000;
inline constexpr double MaxLampEfficacy = 5; // µmol/J; the best LEDs reach some 3.5
inline constexpr int MaxLampChannels = 8;

// The light a lamp's type stands for, for its colours.
LampLight lampLightOfType(LampType lampType);

// The lamp's photons before its fitting.
LampPhotons userLampPhotons(const UserLamp &lamp, double ledEfficacy);
// What its fitting sends down to the water: flux and range times the share.
LampPhotons userLampPhotonsDown(const UserLamp &lamp, double ledEfficacy);

// The description as "key", "value" pairs the files keep beside the lamp's
// own fields; a plain description has none, so a lamp without the new keys
// is written as before.
QList<std::pair<QLatin1StringView, QString>> lampDescriptionEntries(const LampDescription &description);
// The keys lampDescriptionEntries may write.
bool isLampDescriptionKey(QLatin1StringView key);
// Read back from the file's values by key (none where the key is missing).
// A damaged value costs that part of the description, not the lamp: the
// description falls back to the type's own when what it was given by is lost.
LampDescription lampDescriptionOf(const std::function<std::optional<QString>(QLatin1StringView)> &value);

// Short texts for the lamp list and the report: "PPF 120 µmol/s",
// "4000 K, Ra 90", "RGBW, 4 kanały"; empty for a plain lamp. The fitting
// follows where it is not an LED bar.
QString lampDescriptionText(const LampDescription &description, QChar decimalSeparator);
QString lampFittingName(LampFitting fitting);
QString lampLightName(LampLight light);
QString colourRenderingName(ColourRendering rendering);
