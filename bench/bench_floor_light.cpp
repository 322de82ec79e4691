// Fitolum benchmark: recomputing the light at the floor after a change. A
// 200 × 60 × 60 cm tank under four LED lamps of 110 cm, 15 cm above the
// water, on the 2 cm grid; each run builds everything anew from the input, as
// the window does when any input changes. Then the dimmer's advice from the
// parts, which the window asks for after each map; the same map followed in
// three wavebands through pure water; and the model fitted to ten readings of
// a meter.
//
// Usage: fitolum_bench_floor_light [runs]   (default 51; the figures are medians)

#include "floor_bands.h"
#include "floor_calibration.h"
#include "floor_light.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

FloorLightInput benchTank()
{
    FloorLightInput input;
    input.lengthM = 2.0;
    input.widthM = 0.6;
    input.depthM = 0.6;
    input.lampHeightM = 0.15;
    for (int i = 0; i < 4; ++i) {
        FloorLamp lamp;
        lamp.photonFlux = 36; // 2400 lm × 0.015
        lamp.lengthM = 1.1;
        lamp.yM = lampPositionAcross(i, 4, input.widthM);
        lamp.dimmable = true;
        input.lamps.push_back(lamp);
    }
    return input;
}

struct Timing {
    double median = 0;
    double lowest = 0;
    double highest = 0;
};

Timing timeRuns(int runs, const std::function<void()> &work)
{
    std::vector<double> ms;
    work(); // the first run pays for the allocator's first pages
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front(), ms.back()};
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 51;
    const FloorLightInput input = benchTank();

    double mean = 0;
    int columns = 0;
    int rows = 0;
    const Timing map = timeRuns(runs, [&] {
        const FloorLightMap result = computeFloorLight(input);
        mean = summariseFloorLight(result).mean;
        columns = result.columns;
        rows = result.rows;
    });
    const FloorLightParts parts = computeFloorLightParts(input);
    int percent = 0;
    const Timing dimmer = timeRuns(runs, [&] { percent = lowestDimmerFor(parts, 37.5).percent; });

    FloorBandsInput bands;
    bands.floor = input;
    bands.lampShares.assign(input.lamps.size(), bandSharesOf(LampLight::WhiteLed, 6500));
    bands.water = pureWater();
    double bandsMean = 0;
    const Timing inBands = timeRuns(runs, [&] {
        const FloorBands result = computeFloorBands(bands);
        bandsMean = summariseFloorLight(combineFloorLight(result.par, 100)).mean;
    });

    // Ten readings across the floor and under the middle, made by the model
    // with walls of 0.6 and water of 0.8, fitted from the defaults.
    CalibrationInput calibration;
    calibration.model = bands;
    calibration.clarityFactor = 1.0;
    for (double x : {1.0, 0.5, 0.1})
        for (double y : {0.3, 0.1})
            calibration.readings.push_back({x, y, -1, 0, true, true});
    calibration.readings.push_back({1.9, 0.55, -1, 0, true, true});
    calibration.readings.push_back({1.5, 0.5, -1, 0, true, true});
    calibration.readings.push_back({1.0, 0.3, 0.1, 0, true, true});
    calibration.readings.push_back({1.0, 0.3, 0.3, 0, true, true});
    const std::vector<double> made = modelledReadings(calibration, 0.6, 0.8, 1.0);
    for (std::size_t i = 0; i < made.size(); ++i)
        calibration.readings[i].value = made[i] * (i % 2 ? 1.04 : 0.96);
    CalibrationResult fitted;
    const Timing fit = timeRuns(std::max(1, runs / 10), [&] { fitted = calibrateFloorModel(calibration); });

    std::printf("Floor light, 200 x 60 x 60 cm, four lamps of 110 cm, %d x %d cells, %d runs\n", columns, rows, runs);
    std::printf("  %-34s %8s %8s %8s\n", "", "median", "lowest", "highest");
    std::printf("  %-34s %8.2f %8.2f %8.2f ms  (mean %.1f umol/m2/s)\n", "whole map and summary", map.median,
                map.lowest, map.highest, mean);
    std::printf("  %-34s %8.3f %8.3f %8.3f ms  (%d %%)\n", "lowest dimmer for 37.5", dimmer.median, dimmer.lowest,
                dimmer.highest, percent);
    std::printf("  %-34s %8.2f %8.2f %8.2f ms  (mean %.1f umol/m2/s)\n", "map in three bands, pure water",
                inBands.median, inBands.lowest, inBands.highest, bandsMean);
    std::printf("  %-34s %8.1f %8.1f %8.1f ms  (walls %.2f, water %.2f, %d steps)\n", "fit to 10 readings",
                fit.median, fit.lowest, fit.highest, fitted.wallFactor.value, fitted.clarityFactor.value,
                fitted.iterations);
    return 0;
}
