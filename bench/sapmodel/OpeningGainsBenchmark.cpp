// The solar gains of a dwelling's openings for every month, as each SAP 2009/2012 worksheet and
// sub-dwelling run sums them: twenty openings of mixed kinds, glazing and sides over twelve
// months.

#include "sapmodel/openings/TGlassElementV98.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Times summing one gain figure per opening and month over a fixed list, 20 openings by 12 months,
// so 240 calls an iteration. The list is built before the timed loop, which leaves its
// construction out of the measured time. Both registered functions run the same body on equal
// lists and differ only in the version number, 990 or 992.
std::vector<TGlassElementV98> TwentyOpenings() {
    const GlassElementTypesNew types[] = {
        GlassElementTypesNew::id_DblAirLowESoft, GlassElementTypesNew::id_TrpArgonLowEHard,
        GlassElementTypesNew::id_DblArgon, GlassElementTypesNew::id_zSng};
    // The window kind fills three of the five slots, so 12 of the 20 openings are windows.
    const WindowRooflightDoorElements kinds[] = {
        WindowRooflightDoorElements::id_Window, WindowRooflightDoorElements::id_Window,
        WindowRooflightDoorElements::id_Window, WindowRooflightDoorElements::id_FullGlazedDoor,
        WindowRooflightDoorElements::id_RLightDblUnder70};
    std::vector<TGlassElementV98> openings;
    // The cycles of 4 types and 5 kinds share no factor, so 20 openings meet each pairing of slots
    // exactly once; opening 13 takes types[1] and kinds[3].
    for (int i = 0; i < 20; ++i) {
        // Adding 1 keeps the face in 1 to 8: opening 7 gets 8 and opening 8 starts again at 1.
        const auto face = static_cast<NewBuildingOrientations>(i % 8 + 1);
        openings.emplace_back(types[i % 4], 1.6, 1.0 + 0.1 * i, 1.0, face,
                              NewSAPWindowFrames::id_PVCU, GlassSpaces::id_16mm, QString(),
                              QString(), 0, 0, 1200, 1000, i % 4,
                              SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue, kinds[i % 5], 0,
                              i % 3 == 0 ? 300 : 0, 2400, 0, 0, 0, false, 0, 30);
    }
    return openings;
}

void MonthTotalGains(benchmark::State& state, int SAPVersion) {
    const std::vector<TGlassElementV98> openings = TwentyOpenings();
    for (auto _ : state) {
        double total = 0;
        for (int month = 1; month <= 12; ++month) {
            for (const TGlassElementV98& o : openings) {
                total += o.GetMonthTotalGainsV99(
                    false, true, V98SAPTypes::ActualDER_V98SAPTypes, month, 7,
                    FluxSeasons::id_HeatingFluxSeason, Orientations::id_SE, SAPVersion, nullptr,
                    GlassSolarAccessFactorTypes::id_SolarAccessFactorTypes, Countries::id_England,
                    false);
            }
        }
        benchmark::DoNotOptimize(total);
    }
}

void MonthTotalGainsSap2009(benchmark::State& state) {
    MonthTotalGains(state, 990);
}

void MonthTotalGainsSap2012(benchmark::State& state) {
    MonthTotalGains(state, 992);
}

} // namespace

BENCHMARK(MonthTotalGainsSap2009)->Unit(benchmark::kMicrosecond);
BENCHMARK(MonthTotalGainsSap2012)->Unit(benchmark::kMicrosecond);
