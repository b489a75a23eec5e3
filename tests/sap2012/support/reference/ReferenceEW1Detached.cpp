// The input listings of reference dwellings EW-1a and EW-1c: the same detached two-storey house
// in the East Pennines. EW-1a has a gas combi boiler of declared SEDBUK 2005 efficiency, extract
// fans and its own pressure test; EW-1c a database combi boiler, decentralised extract
// ventilation from the database, the average pressure test of its dwelling type, fewer internal
// walls and a lower y-value.

#include "sap2012/WorksheetValueNumbers.h"
#include "tests/sap2012/support/reference/ReferenceCases.h"
#include "tests/sap2012/support/reference/ReferenceDwellingBuilder.h"
#include "tests/sap2012/support/reference/ReferenceServicesBuilder.h"

namespace {

constexpr auto kManufacturerData =
    SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;

void FillDetachedHouse(TSAP_V99_Dwelling& d, const char* Name, const char* Postcode,
                       double InternalWallArea) {
    SetListedAssessment(d, {u"East Pennines", Orientations::id_E, false, "Detached house", 2, 10, 3,
                            false, "Standard tariff"});
    d.BuildingProjectStrs = {
        QString::fromLatin1(Name),    QString(), QString(), QString(), QString(),
        QString::fromLatin1(Postcode)};
    d.ElementAreasAreGross = true;
    SetListedStorey(d, ListedStorey::Ground, 50.00, 2.40);
    SetListedStorey(d, ListedStorey::First, 50.00, 2.60);
    d.NumberOfStoreys = 2;
    d.LivingArea = 30.00;

    AddListedElement(d, ElementTypes::id_GroundFloor, 0.20, 50.00, 80, "Ground floor");
    TElement& walls =
        AddListedElement(d, ElementTypes::id_ExposedWall, 0.18, 150.00, 60, "Walls (1)");
    AddListedElement(d, ElementTypes::id_PitchedRoofsInsuBetweenJoist, 0.13, 50.00, 9, "Roof (1)");
    AddListedElement(d, ElementTypes::id_InternalWall, 0, InternalWallArea, 75,
                     "Internal wall (1)");
    AddListedInternalFloor(d, 50.00, 9, 50.00, 18);
    AddListedOpening(
        d, walls,
        ListedDoor(SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue, 3.00, 2.00, 1.00));
    AddListedOpening(d, walls,
                     ListedWindow(GlassElementTypesNew::id_DblAirLowEHard, kManufacturerData, 1.20,
                                  0.72, 0.70, 23.00, 1.00, Orientations::id_E));
}

// A gas combi boiler heating radiators and the hot water, programmer, room thermostat and TRVs
// (control 2106), of the database when DatabaseBoiler is above 0.
bool FillDetachedHouseHeating(TSAP_V99_Dwelling& d, int DatabaseBoiler) {
    const bool found =
        SetListedMainHeating(d, {.SubGroup = "Gas boilers (including LPG) 1998 or later",
                                 .Type = "Condensing combi with automatic ignition",
                                 .Fuel = "Gas (mains)",
                                 .Controls = "Programmer + roomstat + TRVs",
                                 .Emitter = WetHeatingEmitters::id_WetEmmitterRadsz,
                                 .DatabaseBoiler = DatabaseBoiler});
    d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeInstantCombi;
    d.SEDBUKKeepHot = SEDBUKKeepHots::id_KeepHotNone;
    d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
    // An instantaneous combi has no store.
    d.TankVolumeRealUserEntered = 0;
    return found;
}

} // namespace

bool FillReferenceEW1a(TSAP_V99_Dwelling& d) {
    FillDetachedHouse(d, "1a-detached", "BD8 7LL", 200.00);
    SetListedYvalue(d, 0.080, "Thermal bridging for 1a.doc");
    SetListedVentilation(d, {.Fans = 3, .q50 = 4.00});
    FillDetachedHouseHeating(d, 0);
    // Manufacturer's data: SEDBUK(2005) 90.0%, condensing, room-sealed fan-assisted flue,
    // modulating burner control.
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
    d.DeclaredSEDBUK = 90.0;
    d.DeclaredSEDBUKBoilerIsCondensing = true;
    d.SetAI(IntValue::MainBoilerSEDBUKEdition, SEDBUKEditions::SEDBUK2005);
    d.SetAB(BoolValue::ModulatingBoiler, true);
    d.zFlueTypeV98 = FlueTypesV98::id_RoomSealedFlueType;
    d.DraughtTypeV98 = DraughtTypesV98::id_FannedDraughtType;
    d.SEDBUKFannedFlue = true;
    return true;
}

bool FillReferenceEW1c(TSAP_V99_Dwelling& d) {
    FillDetachedHouse(d, "1c-detached", "BD8 7NN", 150.00);
    SetListedYvalue(d, 0.040, "Thermal bridging for 1c.doc");
    // Decentralised extract ventilation, database product 500017: fans in room, kitchen 1;
    // in duct, other wet rooms 1; through wall, other wet rooms 1; rigid ductwork, no approved
    // installation scheme. The average q50 of the dwelling type.
    SetListedVentilation(
        d, {.Type = BuildingVentilationsV98::id_V98DecentralizedWholeHouseExtracrVentilation,
            .q50 = 4.00,
            .Source = ListedQ50::AverageForDwellingType});
    d.Kit_Room_Num = 1;
    d.Other_Duct_Num = 1;
    d.Other_Wall_Num = 1;
    const bool fanFound = SetListedVentilationUnit(d, {.ProductIndex = 500017});
    // Database boiler 016147, a combi.
    const bool boilerFound = FillDetachedHouseHeating(d, 16147);
    return fanFound && boilerFound;
}
