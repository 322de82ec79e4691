// Fitolum benchmark: what the session pays, after any change of the settings,
// for the day's figures: the keeper's siesta day (8 hours from 9:00, ramps of
// 30 minutes, a siesta of 2 hours) with one 40 W LED lamp, priced for the
// lamps and for the four lamp types of the chart, with the cheapest start,
// under G11 and G12w; and with the schedule off under G11, which works out
// nothing.
//
// Usage: fitolum_bench_day_figures [runs]   (default 21; the figures are medians)

#include "day_figures.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

double medianMs(int runs, const std::function<void()> &work)
{
    std::vector<double> ms;
    work();
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    LightingSettings settings;
    UserLamp lamp;
    lamp.lampType = LedLamps;
    lamp.watts = 40;
    settings.lamps.append(lamp);
    settings.schedule = presetSchedule(SchedulePreset::Siesta, DayShape{9 * 60, 8, 30, 2, 5, 2});
    LightingFigures lighting;
    lighting.available = true;
    lighting.lampType = LedLamps;
    lighting.watts = 38;
    for (const LampType type : LampTypesInOrder)
        lighting.comparison.append({type, 40.0 + lampTypeIndex(type), 0});
    const QDate from(2026, 12, 17);

    std::printf("The day's figures after a change, %d runs (medians)\n", runs);
    const struct {
        const char *name;
        bool on;
        TariffKind kind;
    } cases[] = {{"schedule off, G11", false, TariffKind::G11},
                 {"schedule on, G11", true, TariffKind::G11},
                 {"schedule on, G12w", true, TariffKind::G12w}};
    for (const auto &c : cases) {
        LightingSettings s = settings;
        s.scheduleOn = c.on;
        s.tariff = defaultTariff(c.kind, s.pricePerKwh);
        long double cost = 0;
        const double ms = medianMs(runs, [&] { cost = dayFiguresOf(s, lighting, {}, from).cost.yearCost; });
        std::printf("  %-20s %8.2f ms   (%.2Lf zł a year)\n", c.name, ms, cost);
    }
    return 0;
}
