// Fitolum benchmark: the floor model's answers for a large tank. A 200 × 60 ×
// 60 cm tank under four LED lamps of 110 cm and 2400 lm, 15 cm above the
// water, one plant of 2500 lx, on the 2 cm grid:
//   - the whole advisor table ("Dobór lampy"), every candidate sized;
//   - one step of the dimmer slider: the map from the parts and its summary;
//   - one step of the height slider: everything the floor page shows, anew;
//   - the height curve from 0 to 50 cm.
//
// Usage: fitolum_bench_floor_advice [runs]   (default 21; the figures are medians)

#include "floor_advice.h"
#include "floor_figures.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

TankCalculation benchTank(int lampHeightCm)
{
    LightDemandInput input;
    input.lengthCm = 200;
    input.widthCm = 60;
    input.tankHeightCm = 60;
    input.lampHeightCm = lampHeightCm;
    input.lampType = LedLamps;
    PlantSelection selection;
    selection.selectedNames[0] = u"Roślina"_s;
    selection.selectedLux[0] = 2500;
    selection.selectedCount = 1;
    return {input, calculateLightDemand(input, selection, u',')};
}

struct Timing {
    double median = 0;
    double lowest = 0;
    double highest = 0;
};

Timing timeRuns(int runs, const std::function<void(int)> &work)
{
    std::vector<double> ms;
    work(0); // the first run pays for the allocator's first pages
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work(i);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front(), ms.back()};
}

void print(const char *what, const Timing &timing, const char *note)
{
    std::printf("  %-34s %8.2f %8.2f %8.2f ms  %s\n", what, timing.median, timing.lowest, timing.highest, note);
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const TankCalculation calculation = benchTank(15);
    const double need = 2500 * luxToPpfdFactor(LedLamps);
    LightingSettings settings;
    for (int i = 0; i < 4; ++i)
        settings.lamps.append(UserLamp{LedLamps, 0, 2400, 110, DefaultBeamAngleDeg});

    std::size_t rows = 0;
    const Timing advisor = timeRuns(runs, [&](int) { rows = adviseLamps(calculation, settings, need).size(); });

    const FloorFigures figures = calculateFloorFigures(calculation, settings, need);
    double mean = 0;
    const Timing dimmerStep = timeRuns(runs, [&](int i) {
        mean = summariseFloorLight(combineFloorLight(figures.parts, 40 + i % 60)).mean;
    });

    std::vector<TankCalculation> heights;
    for (int height = 0; height <= 50; ++height)
        heights.push_back(benchTank(height));
    PlantSelection plants;
    plants.selectedNames[0] = u"Roślina"_s;
    plants.selectedLux[0] = 2500;
    const Timing heightStep = timeRuns(runs, [&](int i) {
        const FloorFigures step = calculateFloorFigures(heights[static_cast<std::size_t>(i % 51)], settings, need);
        mean = step.summary.mean + static_cast<double>(plantsOnFloor(plants, LedLamps, step.map).size());
    });

    std::size_t points = 0;
    const Timing curve = timeRuns(runs, [&](int) { points = heightCurve(calculation, settings, need).size(); });

    std::printf("Floor advice, 200 x 60 x 60 cm, four LED lamps of 110 cm, %d x %d cells, %d runs\n",
                figures.map.columns, figures.map.rows, runs);
    std::printf("  %-34s %8s %8s %8s\n", "", "median", "lowest", "highest");
    char note[64];
    std::snprintf(note, sizeof note, "(%zu set-ups)", rows);
    print("advisor table", advisor, note);
    print("dimmer step: map and summary", dimmerStep, "");
    print("height step: every floor figure", heightStep, "");
    std::snprintf(note, sizeof note, "(%zu heights)", points);
    print("height curve, 0 to 50 cm", curve, note);
    return mean > 0 ? 0 : 1;
}
