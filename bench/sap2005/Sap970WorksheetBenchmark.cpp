// One run of the SAP 9.70 worksheet over a two-storey house with a gas boiler, a cylinder and a
// secondary gas fire: what the main window runs after each edit. The heating rows are invented
// for the benchmark (not the published table's), as its name says. Aim: under 0.5 ms on one
// core.

#include "sap2005/sap970/TDwelling.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/texts/SapElementVocabulary.h"

#include <benchmark/benchmark.h>

namespace {

// Heating rows for the run (benchmark values, not published ones).
void InstallRows() {
    // The system and controls names set here are the same texts that House() puts in its type and
    // controls names; change both sides together.
    HeatingSystemRecord boiler;
    boiler.GroupCode = 1;
    boiler.SubGroupCode = 1;
    boiler.SystemCode = 1;
    boiler.zSystemName = QStringLiteral("Condensing boiler");
    boiler.FuelGroup = FuelGroups::id_Gas;
    boiler.SpaceEfficiency = 88;
    boiler.Table4HeatingType = 1;
    boiler.Responsiveness = 1;
    boiler.Table11Column1Group = 2;
    boiler.NumberOfPumps = 1;
    boiler.BackedVersions = SapVersionSet::all();
    // Starts as a copy, so whatever is not set again below stays as in the boiler row: the gas
    // fuel group, the subgroup and system codes, the responsiveness, the pump count and the
    // versions. A new boiler value therefore reaches the fire too.
    HeatingSystemRecord fire = boiler;
    fire.GroupCode = 4;
    fire.zSystemName = QStringLiteral("Gas fire");
    fire.SpaceEfficiency = 60;
    fire.Table11Column2Group = 1;
    // Assigning replaces the whole global table. The benchmark library may call the benchmark
    // function several times, and the table still holds just these two rows.
    gSapModel.GlobalHeatingSystemRows.HeatingSystemTableV97 = {boiler, fire};
    HeatingControlsRecord controls;
    controls.GroupCode = 1;
    controls.ControlsName = QStringLiteral("Programmer and room thermostat");
    controls.ControlCode = 2;
    controls.BackedVersions = SapVersionSet::all();
    gSapModel.GlobalHeatingControlRows.HeatingControlsTableV97 = {controls};
}

// Builds the dwelling without calculating it; the names chosen here refer to heating rows, so
// InstallRows() has to run before Recalc().
std::unique_ptr<TDwelling> House() {
    auto d = std::make_unique<TDwelling>();
    // Two storeys of 45 make a floor area of 90, of which the living area of 18 is a fifth.
    d->FloorArea[1] = d->FloorArea[2] = 45;
    d->RoomHeight[1] = d->RoomHeight[2] = 2.4;
    d->LivingArea = 18;
    d->VentValues[5] = 2;
    d->VentType = BuildingVentilations::id_Natural;
    d->ConstructionType = ConstructionTypes::id_Masonry;
    d->HotWaterSource = HotWaterSources::id_HotWaterTank;
    d->TankHeater = HotWaterHeatings::id_BoilerFeedz;
    d->InsulationType = Jackets::id_Foam;
    d->PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    d->PrimeSubGroupName = QStringLiteral("Gas boilers (including LPG) 1998 or later");
    d->PrimeTypeName = QStringLiteral("Condensing boiler");
    d->PrimeFuelName = QStringLiteral("Gas (mains)");
    d->PrimeControlsName = QStringLiteral("Programmer and room thermostat");
    d->SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
    d->SecondHeatingGroup = HeatingSystemGroups::id_Room;
    d->SecondSubGroupName = QStringLiteral("Gas");
    d->SecondTypeName = QStringLiteral("Gas fire");
    d->SecondFuelName = QStringLiteral("Gas (mains)");
    const ElementTypes types[] = {ElementTypes::id_ExposedWall, ElementTypes::id_ExposedWall,
                                  ElementTypes::id_PitchedRoofsInsuBetweenJoist,
                                  ElementTypes::id_GroundFloor};
    int n = 0;
    for (const ElementTypes type : types) {
        // Numbered from {bench-1} to {bench-4}. The two exposed walls have the same type, so only
        // this text makes their sort keys differ.
        const QString guid = QStringLiteral("{bench-%1}").arg(++n);
        auto element =
            std::make_unique<TElement>(type, 0.3, 45, 0, 0, QString(), 0, QString(), 0, 0, -1,
                                       false, false, QString(), 0, 0, 0, guid, QString());
        // Each of the two walls gets a south and a north window, four in all; the roof and the
        // floor get none.
        if (type == ElementTypes::id_ExposedWall)
            for (const Orientations side : {Orientations::id_S, Orientations::id_N}) {
                auto* window = new TGlassElementOld(
                    GlassElementTypesNew::id_DblAirLowEHard, 2.0, 3, 1, side,
                    NewSAPWindowFrames::id_PVCU, GlassSpaces::id_12mm, QString(), QString(), 0, 0,
                    0, 0, 0.77, false, WindowRooflightDoorElements::id_Window);
                // The key is made from the window's own fields, so the window must exist first.
                // The two windows of a wall differ only in their side, which is not part of the
                // key.
                element->AddGlassElement(GlassElementSortKey(window->NewGlassElementType,
                                                             window->WindowRooflightDoorElement),
                                         window);
            }
        // Hands the element over to the collection, so its windows must be added before this line;
        // element is empty afterwards.
        d->ElementCollection->add(ElementSortKey(type, guid), std::move(element));
    }
    return d;
}

// Rows and house are prepared before the loop, so only Recalc() is timed. Each pass recalculates
// the same house, starting from the state the previous pass left, as repeated runs on one open
// dwelling do.
void BM_Sap970RecalcWithInventedHeatingRows(benchmark::State& state) {
    InstallRows();
    auto house = House();
    for (auto _ : state) {
        house->Recalc(false);
        // Reading a result box after the run keeps the compiler from treating the value as unused.
        benchmark::DoNotOptimize(house->Box[100]);
    }
}
BENCHMARK(BM_Sap970RecalcWithInventedHeatingRows)->Unit(benchmark::kMicrosecond);

} // namespace
