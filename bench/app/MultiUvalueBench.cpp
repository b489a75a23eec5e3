// The multi-U-value mode's alternatives list: every alternative of the insulation option of a
// wall with two option layers calculated. The goal is 100 ms for 200 alternatives on one core.
#include "app/commands/uvalue/MultiUvalueCalculation.h"
#include "core/ProgramState.h"
#include "core/TSingleton.h"
#include "tests/app/commands/uvalue/MultiUvalueFixtures.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DoMultipleCalculations(benchmark::State& state) {
    ProgramState::resetAll();
    {
        // The fixture's three insulation products make six alternatives; the rest are batts.
        TConstruction& wall = AddMultiUvalueWall(static_cast<int>(state.range(0)) - 6);
        MultiUvalueSelection choice;
        FillMultiCalcConstructionLayersAndOptions(GlobalProject(), wall.ConstructionName, choice);
        choice.GlobalListSelectedVarLayersArray = {QStringLiteral("PIR board"),
                                                   QStringLiteral("Plasterboard")};
        choice.GlobalListSelectedVarLayersThicknessArray = {QStringLiteral("100.000"),
                                                            QStringLiteral("0.0")};
        for (auto _ : state) {
            MultipleCalculations all = DoMultipleCalculations(wall, choice, -1, false);
            benchmark::DoNotOptimize(all.Lines);
            if (all.Lines.size() != state.range(0))
                state.SkipWithError("wrong number of alternatives");
        }
    }
    ProgramState::resetAll();
    TSingleton::FinalizeAll();
}
BENCHMARK(BM_DoMultipleCalculations)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
