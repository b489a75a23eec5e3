/*
 * Pins down the functions that fill a whole dwelling from a few simplified inputs:
 * SetScottishSimplifiedHeating for the heating alone, ApplyScottishSimplifiedApproach for the
 * Scottish dwelling and ApplyShortFallInputs for the short-fall one. The fixtures set the
 * simplified inputs, and the tests then search the element collection by type and the openings of
 * an element by kind. ScottishSimplified applies its function before it returns, while ShortFall
 * hands back an unapplied dwelling, so a test can still change inputs and must make the call
 * itself. Both approaches are also applied twice to one dwelling, which must update its elements
 * and not add more.
 */
#include "sap2005/SimplifiedDwellingSetUp.h"

#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "tests/sap2005/Sap2005TestDwelling.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::unique_ptr<TSAP_V98_Dwelling> NewDwelling() {
    return std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
}

// A Scottish simplified dwelling of two storeys of FloorArea / 2 each (ground floor (1), a heat
// loss floor, and first floor).
std::unique_ptr<TSAP_V98_Dwelling> ScottishSimplified(int MainFuel, double FloorArea) {
    auto d = NewDwelling();
    d->ScotishSimplifiedMainFuel = MainFuel;
    d->ScotishSimplifiedExposedWallArea = 120;
    d->ScotishSimplifiedExposedRoofArea = FloorArea / 2;
    // With FloorArea 60 each of the two storeys gets 30 m2, and the 30 m2 in slot 7 brings the
    // total to 90. Expected values that depend on the floor area therefore count from 90, not from
    // the argument.
    d->zFloorAreaV98[2] = FloorArea / 2;
    d->zRoomHeightV98[2] = 2.5;
    d->zFloorAreaV98[5] = FloorArea / 2;
    d->zRoomHeightV98[5] = 2.4;
    d->zFloorAreaV98[7] = 30; // no room height: not a storey, but floor area
    // Comes last because the areas, openings and bridging are derived from the inputs above; an
    // input changed later has no effect until the function is called again.
    ApplyScottishSimplifiedApproach(*d);
    return d;
}

// Returns the first match in collection order, or null if there is none. The default of -2 means
// any id; -1 cannot serve for that, because elements outside the short-fall approach really carry
// it. The dwelling owns the result.
const TElement* ElementOfType(const TSAP_V98_Dwelling& d, ElementTypes Type, int SortFallId = -2) {
    for (int i = 0; i < d.ElementCollection->count(); ++i) {
        const TElement* e = d.ElementCollection->object(i);
        if (e->ElementType == Type && (SortFallId == -2 || e->SortFall_id == SortFallId))
            return e;
    }
    return nullptr;
}

// Returns the first opening of that kind. The loop condition also tests the collection itself, so
// an element without one gives null instead of a crash.
const TGlassElementV98* OpeningOfKind(const TElement& Element, WindowRooflightDoorElements Kind) {
    for (int i = 0; Element.GlassCollection && i < Element.GlassCollection->count(); ++i) {
        const TGlassElementV98* o = Element.GlassCollection->object(i)->v98();
        if (o->getWindowRooflightDoorElement() == Kind)
            return o;
    }
    return nullptr;
}

// Needed where several elements share a type: ElementOfType stops at the first and cannot show how
// many there are.
int CountOfType(const TSAP_V98_Dwelling& d, ElementTypes Type) {
    int n = 0;
    for (int i = 0; i < d.ElementCollection->count(); ++i)
        n += d.ElementCollection->object(i)->ElementType == Type ? 1 : 0;
    return n;
}

} // namespace

TEST(Sap2005ScottishSimplifiedHeating, ByMainFuelChoice) {
    const struct {
        // The main fuel choice, 1 to 6. The names in a row are compared as whole strings, so case
        // and punctuation count.
        int choice;
        const char* subGroup;
        const char* type;
        const char* controls;
        const char* fuel;
        // 0 in the rows whose efficiency source is the default one; choices 1 to 3 declare a
        // figure.
        double sedbuk;
        SourceOfBoilerEffs source;
        const char* secondSubGroup;
        const char* secondType;
        const char* secondFuel;
    } rows[] = {
        {1, "Gas boilers (including LPG) 1998 or later", "Condensing with automatic ignition",
         "Programmer + roomstat + TRVs", "Gas (mains)", 90,
         SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK, "Electric (direct acting)",
         "Panel, convector or radiant heaters", "Standard tariff"},
        {2, "Gas boilers (including LPG) 1998 or later", "Condensing with automatic ignition",
         "Programmer + roomstat + TRVs", "Bulk LPG", 90,
         SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK, "Solid fuel", "Closed room heater",
         "Wood logs"},
        {3, "Oil boilers", "Condensing boiler", "Programmer + roomstat + TRVs", "Heating oil", 93,
         SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK, "Solid fuel", "Closed room heater",
         "Wood logs"},
        {4, "Heat pumps", "Air-to-water heat pump", "Programmer + room thermostat",
         "Standard tariff", 0, SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault,
         "Electric (direct acting)", "Panel, convector or radiant heaters", "Standard tariff"},
        {5, "Solid fuel boilers", "Wood chip/pellet boiler", "Programmer + roomstat + TRVs",
         "Wood pellets (bulk supply in bags, for main heating)", 0,
         SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault, "Electric (direct acting)",
         "Panel, convector or radiant heaters", "Standard tariff"},
        {6, "Solid fuel boilers", "Auto (gravity) feed independent boiler in heated space",
         "Programmer + roomstat + TRVs", "Anthracite", 0,
         SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault, "Electric (direct acting)",
         "Panel, convector or radiant heaters", "Standard tariff"},
    };
    for (const auto& row : rows) {
        auto d = NewDwelling();
        // The flags are switched on before the call, so the checks below can tell the choices that
        // clear them from those after which they are still on.
        d->CombiWithLoadCompensator = d->CombiWithWeatherCompensator = true;
        d->SEDBUKFannedFlue = true;
        d->isHETASSecondSolidFuelRoomHeater = true;
        SetScottishSimplifiedHeating(row.choice, *d);
        EXPECT_EQ(d->PrimeSubGroupName, QLatin1String(row.subGroup)) << row.choice;
        EXPECT_EQ(d->PrimeTypeName, QLatin1String(row.type));
        EXPECT_EQ(d->PrimeControlsName, QLatin1String(row.controls));
        EXPECT_EQ(d->PrimeFuelName, QLatin1String(row.fuel));
        EXPECT_DOUBLE_EQ(d->DeclaredSEDBUK, row.sedbuk);
        EXPECT_EQ(d->SourceOfBoilerEff, row.source);
        EXPECT_EQ(d->SecondHeatingGroup, HeatingSystemGroups::id_Room);
        EXPECT_EQ(d->SecondSubGroupName, QLatin1String(row.secondSubGroup));
        EXPECT_EQ(d->SecondTypeName, QLatin1String(row.secondType));
        EXPECT_EQ(d->SecondFuelName, QLatin1String(row.secondFuel));
        const bool boilerOnSedbuk = row.choice <= 3;
        // Choices 1 to 3, the boilers with a declared efficiency, clear the flag; after 4 to 6 it
        // is still on.
        EXPECT_EQ(d->CombiWithLoadCompensator, !boilerOnSedbuk);
        // Off after the heat pump (4) and the wood pellet boiler (5), on after the others, the
        // anthracite boiler (6) included.
        EXPECT_EQ(d->SEDBUKFannedFlue, row.choice != 4 && row.choice != 5);
        // On for the two solid fuel boilers, choices 5 and 6.
        EXPECT_EQ(d->isHETASPrimSolidFuelRoomHeater, row.choice >= 5);
        // Choices 2 and 3 bring in a closed room heater for wood logs and must switch this off.
        // The others have electric secondary heating and leave it on.
        EXPECT_EQ(d->isHETASSecondSolidFuelRoomHeater, row.choice != 2 && row.choice != 3);
    }

    // Any other choice sets only the efficiency source.
    for (const int choice : {-1, 0, 7}) {
        auto d = MakeHeatedTwoStoreyHouse();
        // Set to the other source first, as otherwise the one change expected from the call could
        // go unseen.
        d->SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
        // Copied before the call, because the function edits the dwelling in place. Comparing
        // whole records afterwards catches a write to any input it covers.
        const TSAP_V98_DwellingInputs before = *d;
        SetScottishSimplifiedHeating(choice, *d);
        TSAP_V98_DwellingInputs expected = before;
        expected.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
        EXPECT_TRUE(static_cast<const TSAP_V98_DwellingInputs&>(*d) == expected) << choice;
    }
}

TEST(Sap2005ScottishSimplifiedApproach, MainsGasOf90SquareMetres) {
    const auto d = ScottishSimplified(1, 60);
    // 60 m2 over two storeys and 30 m2 of a third without height: 90 m2 of floor, 2 storeys.
    EXPECT_DOUBLE_EQ(d->TotalFloorArea, 90);
    EXPECT_EQ(d->NumberOfStoreys, 2);
    // The number of fans is not fixed: it is 4 here, and 3 for the 6 m2 dwelling of one storey
    // further down.
    EXPECT_EQ(d->NumberOfFans, 4);
    EXPECT_EQ(d->NumberOfFlues, 0);
    EXPECT_EQ(d->NumberOfChimneys, 0);
    // The areas are net, so the 120 m2 of wall does not include its window and door. The bridging
    // sum at the end has to add them for that reason.
    EXPECT_FALSE(d->ElementAreasAreGross);
    EXPECT_TRUE(d->SEDBUKFannedFlue);
    EXPECT_EQ(d->DraughtLobby, DraughtLobbys::id_DraughtLobby);
    EXPECT_EQ(d->PressTest, PressTestsV98::id_PressTestSourceOfQ50);
    EXPECT_DOUBLE_EQ(d->L50Value, 10);
    EXPECT_TRUE(d->UserSpecifiedHtb);
    EXPECT_EQ(d->HotWaterSource, HotWaterSources::id_HotWaterTank);
    EXPECT_EQ(d->TankHeater, HotWaterHeatings::id_BoilerFeedz);
    EXPECT_DOUBLE_EQ(d->TankVolumeRealUserEntered, 150);
    EXPECT_DOUBLE_EQ(d->HotWaterTankInsulationThickness, 50);
    EXPECT_DOUBLE_EQ(d->LowEnergyLightingFraction, 0.5);
    EXPECT_DOUBLE_EQ(d->SolarPannelArea, 0);
    EXPECT_EQ(d->PrimeHeatingGroup, HeatingSystemGroups::id_Wet);
    EXPECT_EQ(d->PrimeFuelName, QStringLiteral("Gas (mains)"));

    // Roof, wall and floor. Openings are kept in the collection of their element and do not count
    // here.
    ASSERT_EQ(d->ElementCollection->count(), 3);
    const TElement* roof = ElementOfType(*d, ElementTypes::id_PitchedRoofsInsuBetweenJoist);
    const TElement* wall = ElementOfType(*d, ElementTypes::id_ExposedWall);
    const TElement* floor = ElementOfType(*d, ElementTypes::id_GroundFloor);
    ASSERT_TRUE(roof && wall && floor);
    EXPECT_DOUBLE_EQ(roof->getUvalue(), 0.16);
    EXPECT_DOUBLE_EQ(wall->getUvalue(), 0.25);
    EXPECT_DOUBLE_EQ(floor->getUvalue(), 0.22);
    EXPECT_DOUBLE_EQ(floor->getUserEnteredArea(), 30); // the ground floor is the heat-loss floor
    // The Scottish elements have no short-fall number; those made by ApplyShortFallInputs are
    // numbered from 1.
    EXPECT_EQ(wall->SortFall_id, -1);

    const TGlassElementV98* window = OpeningOfKind(*wall, WindowRooflightDoorElements::id_Window);
    const TGlassElementV98* door = OpeningOfKind(*wall, WindowRooflightDoorElements::id_SolidDoor);
    ASSERT_TRUE(window && door);
    // Window and door together take a quarter of the floor area: 0.25 * 90 = 22.5 m2, of which the
    // door has 1.85.
    EXPECT_NEAR(window->getGlassArea(), 0.25 * 90 - 1.85, 1e-12); // 20.65
    EXPECT_DOUBLE_EQ(window->GetGlassUvalue(false), 1.8);
    EXPECT_EQ(window->NewGlassElementType, GlassElementTypesNew::id_DblAirLowEHard);
    EXPECT_EQ(window->Description, QStringLiteral("Reference Glazing"));
    EXPECT_EQ(window->FaceOfBuilding, NewBuildingOrientations::id_LeftRight);
    EXPECT_EQ(window->getAirGapDescription(), QStringLiteral("16mm"));
    EXPECT_DOUBLE_EQ(window->OverheatingFractionOfDaylightHoursClosed, 1.0);
    EXPECT_DOUBLE_EQ(door->getGlassArea(), 1.85);
    EXPECT_EQ(door->Description, QStringLiteral("Reference Door"));
    EXPECT_EQ(door->NewGlassElementType, GlassElementTypesNew::id_DblAirLowEHard);

    // Bridging over the gross areas: the net wall and its openings.
    const double exposed = 30 + (120 + 0.25 * 90) + 30;
    EXPECT_NEAR(d->TotalExposedSurfaceArea, exposed, 1e-12);
    EXPECT_NEAR(d->UserSpecifiedHtbValue, 0.08 * exposed, 1e-12);
}

// Uses the same geometry as the mains gas test, so each figure that differs from it comes from the
// fuel choice alone.
TEST(Sap2005ScottishSimplifiedApproach, AnthraciteAndOil) {
    const auto d = ScottishSimplified(6, 60);
    const TElement* wall = ElementOfType(*d, ElementTypes::id_ExposedWall);
    EXPECT_DOUBLE_EQ(wall->getUvalue(), 0.2);
    EXPECT_DOUBLE_EQ(ElementOfType(*d, ElementTypes::id_GroundFloor)->getUvalue(), 0.2);
    const TGlassElementV98* window = OpeningOfKind(*wall, WindowRooflightDoorElements::id_Window);
    EXPECT_DOUBLE_EQ(window->GetGlassUvalue(false), 1.5);
    EXPECT_EQ(window->NewGlassElementType, GlassElementTypesNew::id_DblAirLowESoft);
    // The fuel changes the glass type of the window but not that of the door, which stays as it
    // was with mains gas.
    EXPECT_EQ(OpeningOfKind(*wall, WindowRooflightDoorElements::id_SolidDoor)->NewGlassElementType,
              GlassElementTypesNew::id_DblAirLowEHard);
    // The tank heater follows the fuel: boiler feed for mains gas, dual immersion for anthracite
    // and single immersion for the heat pump.
    EXPECT_EQ(d->TankHeater, HotWaterHeatings::id_DualElecImmersion);
    // Anthracite brings solar water heating with it, where mains gas leaves the panel area at 0.
    EXPECT_DOUBLE_EQ(d->SolarPannelArea, 4.0);
    EXPECT_DOUBLE_EQ(d->SolarTankVolume, 75);
    EXPECT_EQ(d->SolarCollectorType, SolarCollectorTypes::id_EvacTubeSolarCollectorType);
    EXPECT_EQ(d->NumberOfFlues, 1);
    // The factor is 0.06 here and 0.08 for mains gas. The exposed area is taken from the dwelling,
    // as the mains gas test already checks how it is summed.
    EXPECT_NEAR(d->UserSpecifiedHtbValue, 0.06 * d->TotalExposedSurfaceArea, 1e-12);

    // Oil sits between the other two: its wall has the 0.25 of mains gas, its floor the 0.2 of
    // anthracite, and its window 1.7 lies between 1.8 and 1.5. The values must be chosen fuel by
    // fuel, not as two fixed sets.
    const auto oil = ScottishSimplified(3, 60);
    EXPECT_DOUBLE_EQ(ElementOfType(*oil, ElementTypes::id_ExposedWall)->getUvalue(), 0.25);
    EXPECT_DOUBLE_EQ(ElementOfType(*oil, ElementTypes::id_GroundFloor)->getUvalue(), 0.2);
    const TElement* oilWall = ElementOfType(*oil, ElementTypes::id_ExposedWall);
    EXPECT_DOUBLE_EQ(
        OpeningOfKind(*oilWall, WindowRooflightDoorElements::id_Window)->GetGlassUvalue(false),
        1.7);
    EXPECT_EQ(OpeningOfKind(*oilWall, WindowRooflightDoorElements::id_Window)->NewGlassElementType,
              GlassElementTypesNew::id_DblAirLowEHard);

    const auto heatPump = ScottishSimplified(4, 60);
    EXPECT_EQ(heatPump->TankHeater, HotWaterHeatings::id_SingleElecImmersion);
    EXPECT_EQ(heatPump->NumberOfFlues, 0);
}

TEST(Sap2005ScottishSimplifiedApproach, AppliedTwiceAndSmallFloorArea) {
    auto d = ScottishSimplified(1, 60);
    const double bridging = d->UserSpecifiedHtbValue;
    // The function reads the same inputs again and must reach the same state. Elements added a
    // second time would raise the count above 3 and the bridging with it.
    ApplyScottishSimplifiedApproach(*d);
    EXPECT_DOUBLE_EQ(d->UserSpecifiedHtbValue, bridging);
    EXPECT_EQ(d->ElementCollection->count(), 3);

    // 6 m2 of floor: a quarter is less than the door; the window gets no area, not a negative one.
    auto small = NewDwelling();
    small->ScotishSimplifiedMainFuel = 1;
    small->zFloorAreaV98[2] = 6;
    small->zRoomHeightV98[2] = 2.4;
    ApplyScottishSimplifiedApproach(*small);
    // This test sets no exposed wall area, yet the wall must be there, because it carries the
    // window and the door.
    const TElement* wall = ElementOfType(*small, ElementTypes::id_ExposedWall);
    // 0.25 * 6 - 1.85 = -0.35, which is cut to 0.
    EXPECT_DOUBLE_EQ(OpeningOfKind(*wall, WindowRooflightDoorElements::id_Window)->getGlassArea(),
                     0);
    // The door keeps its full size, so in so small a dwelling the openings exceed a quarter of the
    // floor area.
    EXPECT_DOUBLE_EQ(
        OpeningOfKind(*wall, WindowRooflightDoorElements::id_SolidDoor)->getGlassArea(), 1.85);
    EXPECT_EQ(small->NumberOfFans, 3);
}

namespace {

// A short-fall dwelling: two storeys on 40 + 10 m2 of ground floor, walls, a pitched roof and
// a gas boiler.
std::unique_ptr<TSAP_V98_Dwelling> ShortFall() {
    auto d = NewDwelling();
    // Two storeys of 40 + 10 m2 make the 100 m2 of floor on which the living area and the share of
    // openings are worked out.
    d->SortFall_NumberOfStories = 2;
    d->SortFall_GroundFloorArea1 = 40;
    d->SortFall_GroundFloorArea2 = 10;
    d->SortFall_AverageRoomHeight = 2.4;
    d->SortFall_GrossWallArea1 = 100;
    d->SortFall_GrossWallU1 = 0.3;
    d->SortFall_GrossPitchedRoofArea1 = 50;
    d->SortFall_GrossPitchedRoofU1 = 0.16;
    d->SortFall_GroundFloorU = 0.22;
    d->SortFall_WindowArea = 15;
    d->SortFall_WindowU = 1.8;
    d->SortFall_NumberOfExternalDoors = 2;
    d->SortFall_RoofLightAreaEC = 1.2;
    // The choice is one text split at the bars: heating type, fuel, and for primary heating a
    // number. In the rows tested below, 1 goes with wet systems, 2 with storage heaters and 4 with
    // room heaters.
    d->SortFall_PrimaryHeating = QStringLiteral("Boiler|Gas (mains)|1");
    d->SortFall_SecondaryHeating = QStringLiteral("Panel heaters|Electric");
    // This fuel is the one that ends up in SecondFuelName, not the word after the bar in the
    // heating text.
    d->SortFall_SecondaryFuelCB = QStringLiteral("Standard tariff");
    d->SortFall_HotWaterSourceCB = QStringLiteral("Combination boiler");
    // Decides the boiler efficiency as long as SortFall_SEDBUKEfficiency is not given.
    d->SortFall_SEDBUKClassification = SortFall_SEDBUKClassifications::SortFall_SEDBUK_B;
    return d;
}

} // namespace

TEST(Sap2005ShortFallInputs, StoreysElementsAndOpenings) {
    auto d = ShortFall();
    ApplyShortFallInputs(*d);
    // The first floor takes the two ground floor areas.
    EXPECT_DOUBLE_EQ(d->zFloorAreaV98[2], 40);
    EXPECT_DOUBLE_EQ(d->zFloorAreaV98[3], 10);
    EXPECT_DOUBLE_EQ(d->zFloorAreaV98[5], 50);
    EXPECT_DOUBLE_EQ(d->zRoomHeightV98[5], 2.4);
    EXPECT_DOUBLE_EQ(d->zFloorAreaV98[6], 0);
    // Both storeys count: 40 + 10 on the ground and 50 above.
    EXPECT_DOUBLE_EQ(d->TotalFloorArea, 100);
    EXPECT_DOUBLE_EQ(d->LivingArea, 30); // 30 % when none is given
    // Gross areas, unlike the Scottish approach: the 100 m2 of wall includes its window and doors.
    EXPECT_TRUE(d->ElementAreasAreGross);
    EXPECT_EQ(d->BuildingFaces, Orientations::id_EW);
    EXPECT_EQ(d->NumberOfFans, 3);

    // Each ground floor area gets an element of its own. The two share a type, so SortFall_id
    // tells them apart: 1 for the first area and 2 for the second.
    EXPECT_EQ(CountOfType(*d, ElementTypes::id_GroundFloor), 2);
    EXPECT_DOUBLE_EQ(ElementOfType(*d, ElementTypes::id_GroundFloor, 1)->getUserEnteredArea(), 40);
    EXPECT_DOUBLE_EQ(ElementOfType(*d, ElementTypes::id_GroundFloor, 2)->getUserEnteredArea(), 10);
    EXPECT_EQ(ElementOfType(*d, ElementTypes::id_FlatRoofz), nullptr); // no area
    const TElement* wall = ElementOfType(*d, ElementTypes::id_ExposedWall, 1);
    ASSERT_TRUE(wall);
    const TGlassElementV98* window = OpeningOfKind(*wall, WindowRooflightDoorElements::id_Window);
    const TGlassElementV98* door = OpeningOfKind(*wall, WindowRooflightDoorElements::id_SolidDoor);
    ASSERT_TRUE(window && door);
    EXPECT_DOUBLE_EQ(window->getGlassArea(), 15);
    EXPECT_DOUBLE_EQ(window->GetGlassUvalue(false), 1.8);
    EXPECT_EQ(window->FaceOfBuilding, NewBuildingOrientations::id_Front);
    EXPECT_EQ(window->SortFall_id, 1);
    // The two doors become a single opening of 3.7 m2, so the number of doors can only be seen in
    // its area.
    EXPECT_DOUBLE_EQ(door->getGlassArea(), 2 * 1.85);
    EXPECT_DOUBLE_EQ(door->GetGlassUvalue(false), 1.5);
    const TElement* roof = ElementOfType(*d, ElementTypes::id_PitchedRoofsInsuBetweenJoist, 1);
    // The rooflight is attached to the first pitched roof and not to the wall, which holds the
    // other openings.
    const TGlassElementV98* rooflight =
        OpeningOfKind(*roof, WindowRooflightDoorElements::id_RLightDblUnder70);
    ASSERT_TRUE(rooflight);
    EXPECT_DOUBLE_EQ(rooflight->getGlassArea(), 1.2);
    EXPECT_DOUBLE_EQ(rooflight->GetGlassUvalue(false), 2.2);
    EXPECT_DOUBLE_EQ(rooflight->RooflightPitch, 30);

    // Applied again with new areas: the same elements take them.
    d->SortFall_GroundFloorArea1 = 45;
    d->SortFall_GroundFloorArea2 = 12;
    d->SortFall_GrossWallArea1 = 110;
    d->SortFall_WindowArea = 16;
    d->SortFall_NumberOfExternalDoors = 1;
    d->SortFall_RoofLightAreaEC = 2;
    ApplyShortFallInputs(*d);
    // Two ground floors, one wall and one roof. If the second call added elements instead of
    // finding the old ones by type and id, there would be more.
    EXPECT_EQ(d->ElementCollection->count(), 4);
    EXPECT_DOUBLE_EQ(ElementOfType(*d, ElementTypes::id_GroundFloor, 1)->getUserEnteredArea(), 45);
    EXPECT_DOUBLE_EQ(ElementOfType(*d, ElementTypes::id_GroundFloor, 2)->getUserEnteredArea(), 12);
    // Looked up again after the second call, so the checks do not rely on the earlier pointers
    // still being valid.
    wall = ElementOfType(*d, ElementTypes::id_ExposedWall, 1);
    EXPECT_DOUBLE_EQ(wall->getUserEnteredArea(), 110);
    EXPECT_DOUBLE_EQ(OpeningOfKind(*wall, WindowRooflightDoorElements::id_Window)->getGlassArea(),
                     16);
    EXPECT_DOUBLE_EQ(
        OpeningOfKind(*wall, WindowRooflightDoorElements::id_SolidDoor)->getGlassArea(), 1.85);
    roof = ElementOfType(*d, ElementTypes::id_PitchedRoofsInsuBetweenJoist, 1);
    EXPECT_DOUBLE_EQ(
        OpeningOfKind(*roof, WindowRooflightDoorElements::id_RLightDblUnder70)->getGlassArea(), 2);
}

TEST(Sap2005ShortFallInputs, OpeningsShareOfTheFloorArea) {
    // 20 % of 100 m2 less two doors; doors that take more than the share leave no window.
    for (const auto& [percent, window] : {std::pair{20.0, 20 - 3.7}, std::pair{3.0, 0.0}}) {
        auto d = ShortFall();
        // The percentage takes the place of the fixture's 15 m2 of window. 20 % of 100 m2 less 2 *
        // 1.85 leaves 16.3; 3 % gives 3 - 3.7 = -0.7, which is cut to 0. The rooflight's 1.2 m2 is
        // not taken off.
        d->SortFall_OpeningsAreasPercentOfFloorArea = percent;
        ApplyShortFallInputs(*d);
        // The result is written back to the input as well as to the opening, so the dwelling holds
        // one window area in both places.
        EXPECT_NEAR(d->SortFall_WindowArea, window, 1e-12) << percent;
        const TElement* wall = ElementOfType(*d, ElementTypes::id_ExposedWall, 1);
        EXPECT_NEAR(OpeningOfKind(*wall, WindowRooflightDoorElements::id_Window)->getGlassArea(),
                    window, 1e-12);
    }
}

TEST(Sap2005ShortFallInputs, HeatingAndHotWaterTexts) {
    // Not all rows are fully recognised. Peat still sets the wet group and the fuel but leaves
    // sub-group, type and controls blank, while the warm air row with number 3 gets the undefined
    // group and no names or fuel.
    const struct {
        const char* primary;
        // Gives the actual fuel where the heating text has just a kind, such as Solid or Electric.
        // It is trimmed, so " Anthracite " comes out as "Anthracite". When it is empty, the fuel
        // in the text is used, as for mains gas.
        const char* primaryFuel;
        HeatingSystemGroups group;
        const char* subGroup;
        // The plain word Boiler is replaced by a condensing type that depends on the fuel, while a
        // more specific text, such as Manual feed boiler, is kept as the type.
        const char* type;
        const char* controls;
        const char* fuel;
    } rows[] = {
        {"Boiler|Gas (mains)|1", "", HeatingSystemGroups::id_Wet,
         "Gas boilers (including LPG) 1998 or later", "Condensing with automatic ignition",
         "Programmer + roomstat + TRVs", "Gas (mains)"},
        {"Boiler|Heating oil|1", "", HeatingSystemGroups::id_Wet, "Oil boilers",
         "Condensing boiler", "Programmer + roomstat + TRVs", "Heating oil"},
        {"Manual feed boiler|Solid|1", " Anthracite ", HeatingSystemGroups::id_Wet,
         "Solid fuel boilers", "Manual feed boiler", "Programmer + roomstat + TRVs", "Anthracite"},
        {"Boiler|Peat|1", "", HeatingSystemGroups::id_Wet, "", "", "", "Peat"},
        {"Modern slimline storage heaters|Electric|2", "7-hour tariff (off-peak)",
         HeatingSystemGroups::id_Storage, "24-hour heating tariff",
         "Modern slimline storage heaters", "CELECT-type controls", "7-hour tariff (off-peak)"},
        {"Panel heaters|Electric|4", "Standard tariff", HeatingSystemGroups::id_Room,
         "Electric (direct acting)", "Panel heaters", "Programmer + roomstat", "Standard tariff"},
        {"Warm air|Gas (mains)|3", "", HeatingSystemGroups::id_UndefinedHeatingSystemGroup, "", "",
         "", ""},
    };
    for (const auto& row : rows) {
        auto d = ShortFall();
        // Starts from 3, so the zeros expected below show that the counts are reset and not merely
        // left alone.
        d->NumberOfChimneys = d->NumberOfFlues = 3;
        d->SortFall_PrimaryHeating = QString::fromLatin1(row.primary);
        d->SortFall_PrimaryFuelCB = QString::fromLatin1(row.primaryFuel);
        // Without secondary heating nothing adds a flue or chimney, so the counts must end at 0
        // and the secondary group undefined.
        d->SortFall_SecondaryHeating = QString();
        ApplyShortFallInputs(*d);
        EXPECT_EQ(d->PrimeHeatingGroup, row.group) << row.primary;
        EXPECT_EQ(d->PrimeSubGroupName, QLatin1String(row.subGroup));
        EXPECT_EQ(d->PrimeTypeName, QLatin1String(row.type));
        EXPECT_EQ(d->PrimeControlsName, QLatin1String(row.controls));
        EXPECT_EQ(d->PrimeFuelName, QLatin1String(row.fuel));
        EXPECT_EQ(d->NumberOfChimneys, 0);
        EXPECT_EQ(d->NumberOfFlues, 0);
        EXPECT_EQ(d->SecondHeatingGroup, HeatingSystemGroups::id_UndefinedHeatingSystemGroup);
    }

    const struct {
        const char* secondary;
        const char* subGroup;
        // At most one of the three becomes 1, depending on the heating text. The decorative gas
        // fire counts as a flue although its text speaks of a chimney; the open fire in a grate is
        // the one that counts as a chimney.
        int flues, chimneys, flueless;
    } secondaries[] = {
        {"Decorative fuel effect gas fire, open to chimney|Gas (mains)", "Gas", 1, 0, 0},
        {"Open fire in grate|Solid", "Solid fuel", 0, 1, 0},
        {"Gas fire, flueless|Gas (mains)", "Gas", 0, 0, 1},
        {"Panel heaters|Electric", "Electric (direct acting)", 0, 0, 0},
    };
    for (const auto& row : secondaries) {
        auto d = ShortFall();
        d->SortFall_SecondaryHeating = QString::fromLatin1(row.secondary);
        ApplyShortFallInputs(*d);
        EXPECT_EQ(d->SecondHeatingGroup, HeatingSystemGroups::id_Room) << row.secondary;
        EXPECT_EQ(d->SecondSubGroupName, QLatin1String(row.subGroup));
        // The same for all four rows, gas and solid fuel included, because the fixture's
        // SortFall_SecondaryFuelCB decides it.
        EXPECT_EQ(d->SecondFuelName, QStringLiteral("Standard tariff"));
        EXPECT_EQ(d->NumberOfFlues, row.flues);
        EXPECT_EQ(d->NumberOfChimneys, row.chimneys);
        EXPECT_EQ(d->NumberOfFluelessGasFires, row.flueless);
        // The open fire is the one solid fuel row and also the one with a chimney, so the chimney
        // count stands in for a column of its own.
        EXPECT_EQ(d->isHETASSecondSolidFuelRoomHeater, row.chimneys == 1);
    }

    const struct {
        const char* text;
        HotWaterSources source;
        // The combination boiler is expected to get boiler feed just like a tank heated by the
        // boiler, although its text names no tank.
        HotWaterHeatings heater;
    } waters[] = {
        {"Hot water storage tank - boiler feed", HotWaterSources::id_HotWaterTank,
         HotWaterHeatings::id_BoilerFeedz},
        {"Hot water storage tank - single electric immersion heater",
         HotWaterSources::id_HotWaterTank, HotWaterHeatings::id_SingleElecImmersion},
        {"Hot water storage tank - dual electric immersion heater",
         HotWaterSources::id_HotWaterTank, HotWaterHeatings::id_DualElecImmersion},
        {"Combination boiler", HotWaterSources::id_HotWaterCombiBoiler,
         HotWaterHeatings::id_BoilerFeedz},
        {"Something else", HotWaterSources::id_HotWaterCPSU,
         HotWaterHeatings::id_UndefinedHotWaterHeating},
    };
    for (const auto& row : waters) {
        auto d = ShortFall();
        // Set to a source that none of the known texts gives. The row with an unknown text expects
        // it back, which shows that the function leaves the source alone when it does not
        // recognise the text.
        d->HotWaterSource = HotWaterSources::id_HotWaterCPSU;
        d->SortFall_HotWaterSourceCB = QString::fromLatin1(row.text);
        ApplyShortFallInputs(*d);
        EXPECT_EQ(d->HotWaterSource, row.source) << row.text;
        EXPECT_EQ(d->TankHeater, row.heater);
    }
}

TEST(Sap2005ShortFallInputs, BoilerAndOtherSettings) {
    auto d = ShortFall();
    // Switched on so that the call has something to cancel: applying the short-fall inputs ends
    // the Scottish approach and resets its fuel choice to -1, for which
    // SetScottishSimplifiedHeating sets up no heating.
    d->UseScotishSimplified = true;
    d->ScotishSimplifiedMainFuel = 3;
    d->SortFall_SmokelessArea = true;
    d->SortFall_LivingArea = 25;
    ApplyShortFallInputs(*d);
    // No efficiency of its own is given yet, so the band supplies the figure.
    EXPECT_DOUBLE_EQ(d->DeclaredSEDBUK, 86); // band B
    EXPECT_EQ(d->BoilerMake, QStringLiteral("Unspecified make"));
    EXPECT_EQ(d->BoilerModel, QStringLiteral("Unspecified model"));
    EXPECT_FALSE(d->UseScotishSimplified);
    EXPECT_EQ(d->ScotishSimplifiedMainFuel, -1);
    // The yes or no input is stored as a number: 2 for a smokeless area, and 1 when it is applied
    // again below without one.
    EXPECT_EQ(d->IntSmokelessArea, 2);
    // The given 25 m2 is kept; without it the living area would be 30 % of 100 m2, that is 30.
    EXPECT_DOUBLE_EQ(d->LivingArea, 25);
    EXPECT_DOUBLE_EQ(d->LowEnergyLightingFraction, 0.25);
    EXPECT_EQ(d->zFlueTypeV98, FlueTypesV98::id_OpenFlueType);
    EXPECT_TRUE(d->GroundFloorArea1IsHeatlossFloor);
    // The first floor lies over a ground floor of the same area, so it is not a floor that loses
    // heat.
    EXPECT_FALSE(d->FirstFloorAreaIsHeatlossFloor);

    // Band B is still set on this dwelling, so the second call shows that a given efficiency wins
    // over the band: 91.5 and not 86.
    d->SortFall_SEDBUKEfficiency = 91.5;
    d->SortFall_SmokelessArea = false;
    ApplyShortFallInputs(*d);
    EXPECT_DOUBLE_EQ(d->DeclaredSEDBUK, 91.5);
    EXPECT_EQ(d->IntSmokelessArea, 1);
}
