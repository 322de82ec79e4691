// Fitting the floor model to the keeper's meter.
//
// The readings are compared as ratios: a meter's error grows with what it
// reads, so each residual is (model − reading) / reading and the fit makes
// the sum of their squares least. The values fitted are the wall factor g
// (0 to 1) and the clarity factor f (0.05 to 1, as in waterOfClarity: the
// water's colour follows from it), and, when asked, a scale s on the lamps'
// flux. The model is linear in s, so for any g and f the best s is worked
// out directly (Σ m_i/y_i / Σ (m_i/y_i)², m_i the model at s = 1); only g and
// f are searched, by Levenberg–Marquardt's method (K. Madsen, H. B. Nielsen,
// O. Tingleff, Methods for Non-Linear Least Squares Problems, DTU 2004,
// ch. 3) with derivatives taken numerically, steps kept inside the bounds.
// It starts from the best of a few points spread over the bounds and the
// values the tank has now, as the sum can have more than one valley where
// the readings say little about the walls.
//
// The uncertainties are the usual ones of least squares: the covariance
// σ²·(JᵀJ)⁻¹ at the fit, J the residuals' derivatives in all the values
// fitted and σ² the sum of squares over the readings beyond the values
// fitted. They are relative errors times the values' sensitivity, so they say
// how well the readings pin a value down, not how right the model is.
//
// No fit is made when the readings cannot carry one: fewer readings than the
// values fitted plus one, or fewer places than values fitted (readings closer
// than 2 cm count as one place), readings at one place that disagree by more
// than 30 %, or a best fit still 25 % from the readings on average (the
// readings contradict each other, or the tank is not as entered).

#include "floor_calibration.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr double SamePlaceM = 0.02;
constexpr double MostDisagreementAtOnePlace = 1.3;
constexpr double MostRelativeRms = 0.25;
constexpr double LowestClarity = 0.05;

bool isUsable(const MeterReading &reading)
{
    return std::isfinite(reading.value) && reading.value > 0 && std::isfinite(reading.xM)
           && std::isfinite(reading.yM);
}

double depthOf(const MeterReading &reading, double tankDepth)
{
    if (!std::isfinite(reading.depthM) || reading.depthM < 0 || reading.depthM >= tankDepth)
        return tankDepth;
    return reading.depthM;
}

// Solves the symmetric system a·x = b of size n by Gauss–Jordan elimination
// with partial pivoting, and gives the inverse of a beside it. False when a
// is singular for the precision at hand.
bool solve(std::vector<double> a, std::vector<double> b, int n, std::vector<double> &x, std::vector<double> &inverse)
{
    inverse.assign(static_cast<std::size_t>(n * n), 0.0);
    for (int i = 0; i < n; ++i)
        inverse[static_cast<std::size_t>(i * n + i)] = 1;
    double largest = 0;
    for (double value : a)
        largest = std::max(largest, std::fabs(value));
    const auto at = [n](std::vector<double> &m, int row, int column) -> double & {
        return m[static_cast<std::size_t>(row * n + column)];
    };
    for (int column = 0; column < n; ++column) {
        int pivot = column;
        for (int row = column + 1; row < n; ++row) {
            if (std::fabs(at(a, row, column)) > std::fabs(at(a, pivot, column)))
                pivot = row;
        }
        if (!(std::fabs(at(a, pivot, column)) > 1e-12 * largest))
            return false;
        for (int k = 0; k < n; ++k) {
            std::swap(at(a, column, k), at(a, pivot, k));
            std::swap(at(inverse, column, k), at(inverse, pivot, k));
        }
        std::swap(b[static_cast<std::size_t>(column)], b[static_cast<std::size_t>(pivot)]);
        const double scale = 1 / at(a, column, column);
        for (int k = 0; k < n; ++k) {
            at(a, column, k) *= scale;
            at(inverse, column, k) *= scale;
        }
        b[static_cast<std::size_t>(column)] *= scale;
        for (int row = 0; row < n; ++row) {
            if (row == column)
                continue;
            const double factor = at(a, row, column);
            for (int k = 0; k < n; ++k) {
                at(a, row, k) -= factor * at(a, column, k);
                at(inverse, row, k) -= factor * at(inverse, column, k);
            }
            b[static_cast<std::size_t>(row)] -= factor * b[static_cast<std::size_t>(column)];
        }
    }
    x = b;
    return true;
}

// The readings that count, as the light really was, and the model at them.
class Fit {
public:
    Fit(const CalibrationInput &input, const std::vector<std::size_t> &used)
        : m_fitScale(input.fitFluxScale), m_input(input)
    {
        m_input.readings.clear();
        for (std::size_t i : used) {
            m_input.readings.push_back(input.readings[i]);
            m_measured.push_back(trueReading(input.readings[i], input.immersionFactor));
        }
    }

    const std::vector<double> &measured() const { return m_measured; }

    // The model at s = 1; empty when refused.
    std::vector<double> model(double g, double f) const { return modelledReadings(m_input, g, f, 1.0); }

    // The best scale for this model, or 1 when the scale is not fitted.
    double scaleFor(const std::vector<double> &model) const
    {
        if (!m_fitScale)
            return 1;
        double sum = 0;
        double squares = 0;
        for (std::size_t i = 0; i < model.size(); ++i) {
            const double q = model[i] / m_measured[i];
            sum += q;
            squares += q * q;
        }
        return squares > 0 ? sum / squares : 1.0;
    }

    // Relative residuals at (g, f), the scale at its best; empty when refused.
    std::vector<double> residuals(double g, double f, double *scale = nullptr) const
    {
        const std::vector<double> values = model(g, f);
        if (values.size() != m_measured.size())
            return {};
        const double s = scaleFor(values);
        if (scale)
            *scale = s;
        std::vector<double> r(values.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            r[i] = (s * values[i] - m_measured[i]) / m_measured[i];
        return r;
    }

private:
    bool m_fitScale = false;
    CalibrationInput m_input; // the readings that count
    std::vector<double> m_measured;
};

double sumOfSquares(const std::vector<double> &r)
{
    double sum = 0;
    for (double value : r)
        sum += value * value;
    return sum;
}

struct Point {
    double g = 0;
    double f = 0;
};

Point clampToBounds(Point p)
{
    return {std::clamp(p.g, 0.0, 1.0), std::clamp(p.f, LowestClarity, 1.0)};
}

// Derivatives of the residuals in g and f by one-sided differences, turned
// inward at the bounds.
bool jacobian(const Fit &fit, Point p, const std::vector<double> &r, std::vector<double> &columnG,
              std::vector<double> &columnF)
{
    constexpr double Step = 1e-4;
    const double hg = p.g + Step <= 1 ? Step : -Step;
    const double hf = p.f + Step <= 1 ? Step : -Step;
    const std::vector<double> rg = fit.residuals(p.g + hg, p.f);
    const std::vector<double> rf = fit.residuals(p.g, p.f + hf);
    if (rg.size() != r.size() || rf.size() != r.size())
        return false;
    columnG.resize(r.size());
    columnF.resize(r.size());
    for (std::size_t i = 0; i < r.size(); ++i) {
        columnG[i] = (rg[i] - r[i]) / hg;
        columnF[i] = (rf[i] - r[i]) / hf;
    }
    return true;
}

QString tooFewMessage(int readings, int places)
{
    return QCoreApplication::translate("FloorCalibration",
                                       "Za mało pomiarów: potrzeba co najmniej %1 pomiarów w %2 różnych miejscach.")
        .arg(readings)
        .arg(places);
}

} // namespace

double trueReading(const MeterReading &reading, double immersionFactor)
{
    const double factor = std::isfinite(immersionFactor) && immersionFactor > 0 ? immersionFactor : 1.0;
    return reading.inWater && !reading.corrected ? reading.value * factor : reading.value;
}

std::vector<double> modelledReadings(const CalibrationInput &input, double wallFactor, double clarityFactor,
                                     double fluxScale)
{
    const double tankDepth = input.model.floor.depthM;
    std::map<double, std::vector<std::size_t>> byDepth;
    for (std::size_t i = 0; i < input.readings.size(); ++i)
        byDepth[depthOf(input.readings[i], tankDepth)].push_back(i);
    std::vector<double> values(input.readings.size(), 0.0);
    FloorBandsInput model = input.model;
    model.floor.wallFactor = wallFactor;
    model.water = waterOfClarity(clarityFactor);
    for (const auto &[depth, indices] : byDepth) {
        model.floor.depthM = depth;
        std::vector<FloorPoint> points;
        for (std::size_t i : indices)
            points.push_back({input.readings[i].xM, input.readings[i].yM});
        const std::vector<double> atPoints = computeFloorBandsAt(model, points);
        if (atPoints.size() != points.size())
            return {};
        for (std::size_t k = 0; k < indices.size(); ++k)
            values[indices[k]] = fluxScale * atPoints[k];
    }
    return values;
}

CalibrationResult calibrateFloorModel(const CalibrationInput &input)
{
    CalibrationResult result;
    const int fitted = input.fitFluxScale ? 3 : 2;
    const double tankDepth = input.model.floor.depthM;

    std::vector<std::size_t> used;
    for (std::size_t i = 0; i < input.readings.size(); ++i) {
        if (isUsable(input.readings[i]))
            used.push_back(i);
    }
    // Places: readings within 2 cm of each other in every direction are one.
    std::vector<std::vector<std::size_t>> places;
    for (std::size_t i : used) {
        const MeterReading &a = input.readings[i];
        auto place = std::find_if(places.begin(), places.end(), [&](const std::vector<std::size_t> &members) {
            const MeterReading &b = input.readings[members.front()];
            return std::fabs(a.xM - b.xM) < SamePlaceM && std::fabs(a.yM - b.yM) < SamePlaceM
                   && std::fabs(depthOf(a, tankDepth) - depthOf(b, tankDepth)) < SamePlaceM;
        });
        if (place == places.end())
            places.push_back({i});
        else
            place->push_back(i);
    }
    if (static_cast<int>(used.size()) < fitted + 1 || static_cast<int>(places.size()) < fitted) {
        result.status = CalibrationStatus::TooFew;
        result.message = tooFewMessage(fitted + 1, fitted);
        return result;
    }
    for (const std::vector<std::size_t> &members : places) {
        double lowest = INFINITY;
        double highest = 0;
        for (std::size_t i : members) {
            const double value = trueReading(input.readings[i], input.immersionFactor);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        if (highest > MostDisagreementAtOnePlace * lowest) {
            result.status = CalibrationStatus::Contradictory;
            result.message =
                QCoreApplication::translate("FloorCalibration",
                                            "Pomiary w tym samym miejscu różnią się o %1%: sprawdź je, zanim "
                                            "model zostanie dopasowany.")
                    .arg(std::lround(100 * (highest / lowest - 1)));
            return result;
        }
    }

    const Fit fit(input, used);
    // The start: the best of the tank's own values and a few spread over the bounds.
    Point best = clampToBounds({std::isfinite(input.model.floor.wallFactor) ? input.model.floor.wallFactor
                                                                             : DefaultWallFactor,
                                std::isfinite(input.clarityFactor) ? input.clarityFactor : 1.0});
    std::vector<double> r = fit.residuals(best.g, best.f);
    if (r.empty()) {
        result.status = CalibrationStatus::NoModel;
        result.message = QCoreApplication::translate(
            "FloorCalibration", "Nie ma z czym porównać pomiarów: model nie liczy światła dla tego zbiornika.");
        return result;
    }
    double cost = sumOfSquares(r);
    for (double g : {0.2, 0.5, 0.8}) {
        for (double f : {0.4, 0.7, 1.0}) {
            const std::vector<double> trial = fit.residuals(g, f);
            if (!trial.empty() && sumOfSquares(trial) < cost) {
                best = {g, f};
                r = trial;
                cost = sumOfSquares(trial);
            }
        }
    }

    // Levenberg–Marquardt in (g, f).
    double damping = 1e-3;
    std::vector<double> columnG;
    std::vector<double> columnF;
    int iteration = 0;
    for (; iteration < 60; ++iteration) {
        if (!jacobian(fit, best, r, columnG, columnF))
            break;
        double gg = 0, gf = 0, ff = 0, bg = 0, bf = 0;
        for (std::size_t i = 0; i < r.size(); ++i) {
            gg += columnG[i] * columnG[i];
            gf += columnG[i] * columnF[i];
            ff += columnF[i] * columnF[i];
            bg -= columnG[i] * r[i];
            bf -= columnF[i] * r[i];
        }
        bool improved = false;
        bool settled = false;
        for (int attempt = 0; attempt < 12 && !improved; ++attempt) {
            std::vector<double> step;
            std::vector<double> unused;
            const std::vector<double> a = {gg * (1 + damping) + 1e-15, gf, gf, ff * (1 + damping) + 1e-15};
            if (!solve(a, {bg, bf}, 2, step, unused)) {
                damping *= 4;
                continue;
            }
            // A value on its bound that the step would push past stays there,
            // and the other is solved for alone.
            const bool holdG = (best.g <= 0 && step[0] < 0) || (best.g >= 1 && step[0] > 0);
            const bool holdF = (best.f <= LowestClarity && step[1] < 0) || (best.f >= 1 && step[1] > 0);
            if (holdG)
                step = {0, holdF ? 0 : bf / a[3]};
            else if (holdF)
                step = {bg / a[0], 0};
            const Point next = clampToBounds({best.g + step[0], best.f + step[1]});
            if (std::fabs(next.g - best.g) < 1e-5 && std::fabs(next.f - best.f) < 1e-5) {
                settled = true;
                break;
            }
            const std::vector<double> trial = fit.residuals(next.g, next.f);
            if (!trial.empty() && sumOfSquares(trial) < cost) {
                const double gain = cost - sumOfSquares(trial);
                best = next;
                r = trial;
                cost = sumOfSquares(trial);
                damping = std::max(damping / 3, 1e-9);
                improved = true;
                settled = gain < 1e-6 * cost;
            } else {
                damping *= 4;
            }
        }
        if (settled || !improved)
            break;
    }
    result.iterations = iteration + 1;

    // The fitted values and their uncertainty.
    double scale = 1;
    r = fit.residuals(best.g, best.f, &scale);
    const std::vector<double> model = fit.model(best.g, best.f);
    result.wallFactor.value = best.g;
    result.clarityFactor.value = best.f;
    result.fluxScale.value = scale;
    const int n = static_cast<int>(r.size());
    if (n > fitted && jacobian(fit, best, r, columnG, columnF)) {
        // With the scale fitted, the residuals' derivatives in g and f above
        // already follow the best scale; taken at the scale held fixed, they
        // make the full matrix with the scale's own column.
        std::vector<std::vector<double>> columns;
        if (input.fitFluxScale) {
            std::vector<double> atScale(r.size());
            for (std::size_t i = 0; i < r.size(); ++i)
                atScale[i] = model[i] / fit.measured()[i];
            // d r_i / d g at fixed s is s · d m_i / d g / y_i.
            const auto fixedColumn = [&](double dg, double df) {
                const std::vector<double> moved = fit.model(best.g + dg, best.f + df);
                std::vector<double> column(r.size(), 0.0);
                const double h = dg != 0 ? dg : df;
                for (std::size_t i = 0; i < r.size() && moved.size() == r.size(); ++i)
                    column[i] = scale * (moved[i] - model[i]) / h / fit.measured()[i];
                return column;
            };
            constexpr double Step = 1e-4;
            columns.push_back(fixedColumn(best.g + Step <= 1 ? Step : -Step, 0));
            columns.push_back(fixedColumn(0, best.f + Step <= 1 ? Step : -Step));
            columns.push_back(atScale);
        } else {
            columns = {columnG, columnF};
        }
        const auto p = static_cast<int>(columns.size());
        std::vector<double> normal(static_cast<std::size_t>(p * p), 0.0);
        for (int a = 0; a < p; ++a) {
            for (int b = 0; b < p; ++b) {
                double sum = 0;
                for (int i = 0; i < n; ++i)
                    sum += columns[a][i] * columns[b][i];
                normal[static_cast<std::size_t>(a * p + b)] = sum;
            }
        }
        std::vector<double> unusedStep;
        std::vector<double> covariance;
        const double variance = sumOfSquares(r) / (n - p);
        if (solve(normal, std::vector<double>(p, 0.0), p, unusedStep, covariance)) {
            const auto sigma = [&](int k) {
                return std::sqrt(std::max(0.0, variance * covariance[static_cast<std::size_t>(k * p + k)]));
            };
            result.wallFactor.uncertainty = sigma(0);
            result.clarityFactor.uncertainty = sigma(1);
            if (input.fitFluxScale)
                result.fluxScale.uncertainty = sigma(2);
        } else {
            result.wallFactor.uncertainty = result.clarityFactor.uncertainty = INFINITY;
        }
    }

    // Every reading beside the model, those left out too.
    const std::vector<double> all = modelledReadings(input, best.g, best.f, scale);
    for (std::size_t i = 0; i < input.readings.size(); ++i) {
        const double measured = trueReading(input.readings[i], input.immersionFactor);
        const double modelled = i < all.size() ? all[i] : 0.0;
        result.measured.push_back(measured);
        result.modelled.push_back(modelled);
        result.residuals.push_back(measured - modelled);
    }
    result.relativeRms = std::sqrt(sumOfSquares(r) / n);
    if (result.relativeRms > MostRelativeRms) {
        result.status = CalibrationStatus::Contradictory;
        result.message = QCoreApplication::translate("FloorCalibration",
                                                     "Pomiary przeczą sobie: żadne ustawienie szyb i wody nie "
                                                     "zbliża do nich modelu (średnio %1% różnicy).")
                              .arg(std::lround(100 * result.relativeRms));
        return result;
    }
    result.status = CalibrationStatus::Fitted;
    return result;
}
