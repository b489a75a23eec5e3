// The rest-of-dwelling mean internal temperatures with their utilisation factors for the twelve
// months, as each SAP 2009/2012 worksheet and sub-dwelling run works them out.

#include "sapmodel/formulas/UtilisationFormulas.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

// Times the calculation of twelve consecutive months for one fixed set of run inputs. The run and
// the months are built once, before the timed loop, so an iteration covers just the clearing of
// the results and twelve calls. The three registered functions differ only in version number and
// climate flag, so their times compare directly.
void TwelveMonths(benchmark::State& state, int SapVersion, bool RegionalClimate) {
    MeanInternalTemperatureRun run;
    run.ControlType = 2;
    run.Location = 7;
    run.SapVersion = SapVersion;
    run.RegionalClimate = RegionalClimate;
    run.Responsiveness = 0.75;
    run.HLP = 2.1;
    run.HoursOff = {7, 8, 0, 8};
    std::array<MeanInternalTemperatureMonth, 12> months{};
    // All but the constant last input change linearly: the first rises from 1 to 4.3, the third
    // falls from 160 to 138.
    for (int m = 0; m < 12; ++m) {
        const double d = static_cast<double>(m);
        months[static_cast<std::size_t>(m)] = {1 + 0.3 * d, 450 + 20 * d, 160 - 2 * d, 480 + 15 * d,
                                               4 + 0.8 * d, 5 + 0.7 * d,  30};
    }
    for (auto _ : state) {
        std::array<MeanInternalTemperatureResults, 12> results{};
        for (int m = 0; m < 12; ++m)
            CalcMeanInternalTemperatures(run, m + 1, months[static_cast<std::size_t>(m)],
                                         results[static_cast<std::size_t>(m)]);
        // Keeps the compiler from dropping calculations whose results nothing reads.
        benchmark::DoNotOptimize(results);
    }
}

void MeanInternalTemperaturesSap2009(benchmark::State& state) {
    TwelveMonths(state, 990, false);
}

void MeanInternalTemperaturesSap2012(benchmark::State& state) {
    TwelveMonths(state, 992, false);
}

void MeanInternalTemperaturesRegional(benchmark::State& state) {
    TwelveMonths(state, 992, true);
}

} // namespace

BENCHMARK(MeanInternalTemperaturesSap2009)->Unit(benchmark::kMicrosecond);
BENCHMARK(MeanInternalTemperaturesSap2012)->Unit(benchmark::kMicrosecond);
BENCHMARK(MeanInternalTemperaturesRegional)->Unit(benchmark::kMicrosecond);
