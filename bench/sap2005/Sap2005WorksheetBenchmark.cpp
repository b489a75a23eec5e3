// One SAP 2005 worksheet run of an actual dwelling, as every display refresh and results getter
// starts it: a detached house of twelve elements with twenty-four openings and the shared test
// house's heating (condensing gas boiler, cylinder, gas fire), messages off; and the shared test
// house with its heating, a typical dwelling whose run calculates its target and ratings
// dwellings too (no linked U-value constructions). The second must stay under 2 ms on one core.
// The counters are the SAP rating and DER of the run: a dwelling whose rating is refused would
// time a run that stops short.

#include "core/CoreGlobals.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "tests/sap2005/Sap2005TestDwelling.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<TSAP_V98_Dwelling> BenchmarkHouse() {
    auto d = std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    d->zFloorAreaV98[2] = 60;
    d->zRoomHeightV98[2] = 2.5;
    d->zFloorAreaV98[5] = 60;
    d->zRoomHeightV98[5] = 2.4;
    d->NumberOfStoreys = 2;
    d->VentType = BuildingVentilationsV98::id_V98NaturalWithIntermittentExtractFans;
    const ElementTypes types[] = {ElementTypes::id_ExposedWall, ElementTypes::id_ExposedWall,
                                  ElementTypes::id_PitchedRoofsInsuBetweenJoist,
                                  ElementTypes::id_GroundFloor};
    for (int e = 0; e < 12; ++e) {
        const ElementTypes type = types[e % 4];
        const QString guid = QStringLiteral("{%1}").arg(e);
        auto element =
            std::make_unique<TElement>(type, 0.25, 30, 0, 10, QString(), 0, QString(), 0, 0, -1,
                                       true, e % 6 == 0, QString(), 0, 0, 0, guid, QString());
        if (type == ElementTypes::id_ExposedWall)
            for (int i = 0; i < 4; ++i)
                element->AddGlassElement(
                    QStringLiteral("A"),
                    new TGlassElementV98(
                        GlassElementTypesNew::id_DblAirLowESoft, 2.0, 1.5, 1.0,
                        static_cast<NewBuildingOrientations>(i % 8 + 1),
                        NewSAPWindowFrames::id_PVCU, GlassSpaces::id_16mm, QString(), QString(), 0,
                        0, 1200, 1250, 2, SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue,
                        WindowRooflightDoorElements::id_Window, 0, 0, 0, 0, 0, -1, false, 0, 0));
        const QString key = ElementSortKey(type, guid);
        d->ElementCollection->add(key, std::move(element));
    }
    InstallTwoStoreyHouseHeatingRows();
    FillTwoStoreyHouseHeating(*d);
    return d;
}

// The SAP rating of the ratings dwelling and the DER of the actual dwelling.
void ReportRatings(benchmark::State& state, TSAP_V98_Dwelling& house) {
    state.counters["SAP"] =
        house.RattingsSAP_V98_Dwelling ? house.RattingsSAP_V98_Dwelling->getV98SAPrating() : -1;
    state.counters["DER"] = house.getDCER();
}

void RecalcV98(benchmark::State& state) {
    gCore.GlobalSuppressMessages = true;
    const auto house = BenchmarkHouse();
    for (auto _ : state) {
        house->RecalcV98(false, false, false);
        benchmark::DoNotOptimize(house->Box[37]);
    }
    gCore.GlobalSuppressMessages = false;
    ReportRatings(state, *house);
}
BENCHMARK(RecalcV98)->Unit(benchmark::kMicrosecond);

void RecalcV98OfTheTestHouse(benchmark::State& state) {
    gCore.GlobalSuppressMessages = true;
    const auto house = MakeHeatedTwoStoreyHouse();
    for (auto _ : state) {
        house->RecalcV98(false, false, false);
        benchmark::DoNotOptimize(house->RattingsSAP_V98_Dwelling->Box[37]);
    }
    gCore.GlobalSuppressMessages = false;
    ReportRatings(state, *house);
}
BENCHMARK(RecalcV98OfTheTestHouse)->Unit(benchmark::kMicrosecond);

} // namespace
