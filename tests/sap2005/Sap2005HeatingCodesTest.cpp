/*
 * Checks the questions a dwelling answers about its main heating system and its glazing, and the
 * numeric XML codes derived from them. The heating answers come from the heating group together
 * with the sub-group and type names, which are matched as text, so the spelling in the tables
 * matters. The glazing answers come from the openings held by the dwelling's elements. Most tests
 * are tables in which each row builds a small dwelling with just the fields the question reads.
 */
#include "sap2005/TSAP_V98_Dwelling.h"

#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "tests/sap2005/Sap2005TestDwelling.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Group = HeatingSystemGroups;
using Opening = WindowRooflightDoorElements;
using Face = NewBuildingOrientations;

// Sets only the three fields that describe the main system. The type name may stay empty, since
// many of the questions are settled by group and sub-group.
std::unique_ptr<TSAP_V98_Dwelling> WithMainSystem(Group group, const char* subGroup,
                                                  const char* type = "") {
    auto dwelling = std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    dwelling->PrimeHeatingGroup = group;
    dwelling->PrimeSubGroupName = QString::fromLatin1(subGroup);
    dwelling->PrimeTypeName = QString::fromLatin1(type);
    return dwelling;
}

// The properties of an opening that the glazing questions depend on; WithOpenings gives all other
// properties the same fixed values.
struct TestOpening {
    Opening kind;
    Face face;
    int overshading;
};

// A dwelling with one wall holding the openings.
std::unique_ptr<TSAP_V98_Dwelling> WithOpenings(const std::vector<TestOpening>& openings) {
    auto dwelling = std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    auto wall = std::make_unique<TElement>(ElementTypes::id_ExposedWall, 0.3, 40, 0, 0, QString(),
                                           0, QString(), 0, 0, -1, true, false, QString(), 0, 0, 0,
                                           QStringLiteral("{W}"), QString());
    for (const TestOpening& o : openings)
        wall->AddGlassElement(
            GlassElementSortKey(GlassElementTypesNew::id_DblAirLowESoft, o.kind),
            new TGlassElementV98(GlassElementTypesNew::id_DblAirLowESoft, 2.0, 1.5, 1.0, o.face,
                                 NewSAPWindowFrames::id_PVCU, GlassSpaces::id_16mm, QString(),
                                 QString(), 0, 0, 0, 0, o.overshading,
                                 SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue, o.kind, 0, 0,
                                 0, 0, 0, -1, false, 0, 0));
    // The key is taken in a statement of its own because it reads the wall's GUID. Inside the add
    // call it could be evaluated after the wall had been moved from, and the pointer would then be
    // null.
    const QString key = ElementSortKey(ElementTypes::id_ExposedWall, wall->GUID);
    dwelling->ElementCollection->add(key, std::move(wall));
    return dwelling;
}

} // namespace

TEST(Sap2005HeatingCodes, SystemTests) {
    // The text alone does not decide: "Micro-CHP" counts in the wet group but not in the room
    // group, and "Electric boilers" not in the storage group. A heat pump is recognised by its
    // sub-group name in a wet system and by its type name in a warm air system, while a room
    // heater with such a type name is not one.
    const struct {
        Group group;
        const char* subGroup;
        const char* type;
        bool solid, range, microChp, cpsu, electric, heatPump;
    } rows[] = {
        {Group::id_Wet, "Solid fuel boilers", "", true, false, false, false, false, false},
        // The solid fuel test alone looks at the text as it is.
        {Group::id_Wet, "SOLID FUEL BOILERS", "", false, false, false, false, false, false},
        {Group::id_Wet, "Range cooker boilers", "", false, true, false, false, false, false},
        {Group::id_Wet, "Micro-CHP", "", false, false, true, false, false, false},
        {Group::id_Room, "Micro-CHP", "", false, false, false, false, false, false},
        {Group::id_Wet, "Gas CPSU", "", false, false, false, true, false, false},
        {Group::id_Wet, "Electric boilers", "", false, false, false, false, true, false},
        {Group::id_Storage, "Electric boilers", "", false, false, false, false, false, false},
        {Group::id_Wet, "Heat pumps", "", false, false, false, false, false, true},
        {Group::id_WarmAir, "Warm air", "Electric heat pump", false, false, false, false, false,
         true},
        {Group::id_Room, "Room heaters", "Electric Heat Pump", false, false, false, false, false,
         false},
    };
    // Each row on a new dwelling, then all rows in turn on one dwelling whose names change
    // between the questions: the answers follow the names as they are now, whatever was asked
    // of the names before.
    const auto reused = WithMainSystem(Group::id_Wet, "Heat pumps");
    // The first row of the second pass expects false for the heat pump test, so an answer
    // remembered from this call would show up there.
    ASSERT_TRUE(reused->isHeatPump());
    for (const bool sameDwelling : {false, true}) {
        for (const auto& row : rows) {
            // Lives to the end of the iteration, so the plain pointer taken from it stays valid
            // for all six checks.
            const auto fresh = WithMainSystem(row.group, row.subGroup, row.type);
            TSAP_V98_Dwelling* d = fresh.get();
            if (sameDwelling) {
                d = reused.get();
                d->PrimeHeatingGroup = row.group;
                d->PrimeSubGroupName = QString::fromLatin1(row.subGroup);
                d->PrimeTypeName = QString::fromLatin1(row.type);
            }
            // Each row runs twice, so the message also says which pass failed.
            const std::string name = std::string(row.subGroup) + " / " + row.type +
                                     (sameDwelling ? " (same dwelling)" : "");
            EXPECT_EQ(d->isSolidFuelBoiler(), row.solid) << name;
            EXPECT_EQ(d->isRangeCookerBoiler(), row.range) << name;
            EXPECT_EQ(d->isMicroCHP(), row.microChp) << name;
            EXPECT_EQ(d->isCPSUBoiler(), row.cpsu) << name;
            EXPECT_EQ(d->isElectricBoilers(), row.electric) << name;
            EXPECT_EQ(d->isHeatPump(), row.heatPump) << name;
        }
    }
}

TEST(Sap2005HeatingCodes, GroupCodesBothWays) {
    // The first three columns describe the main system and the fourth is the group whose code is
    // asked for. The wet group splits by sub-group into 2, 3 and 4, and warm air into 5 with a
    // heat pump and 9 without. A value outside the listed groups, such as 20, gives 1, the same
    // code as the undefined group.
    const struct {
        Group mainGroup;
        const char* subGroup;
        const char* type;
        Group asked;
        int code;
    } toXml[] = {
        {Group::id_Wet, "Gas boilers", "", Group::id_UndefinedHeatingSystemGroup, 1},
        {Group::id_Wet, "Gas boilers", "", Group::id_Wet, 2},
        {Group::id_Wet, "Micro-CHP", "", Group::id_Wet, 3},
        {Group::id_Wet, "Heat pumps", "", Group::id_Wet, 4},
        {Group::id_WarmAir, "Warm air", "Heat pump", Group::id_WarmAir, 5},
        {Group::id_WarmAir, "Warm air", "Gas fired", Group::id_WarmAir, 9},
        // The heat-pump test is the main system's, whatever group is asked.
        {Group::id_Wet, "Heat pumps", "", Group::id_WarmAir, 5},
        {Group::id_Wet, "Gas boilers", "", Group::id_Storage, 7},
        {Group::id_Wet, "Gas boilers", "", Group::id_Room, 10},
        {Group::id_Wet, "Gas boilers", "", Group::id_zOtherHeatingSystemGroup, 11},
        {Group::id_Wet, "Gas boilers", "", Group::id_zCommunityHeatingscheme, 6},
        {Group::id_Wet, "Gas boilers", "", Group::id_ElectricUnderfloorHeating, 8},
        {Group::id_Wet, "Gas boilers", "", static_cast<Group>(20), 1},
    };
    for (const auto& row : toXml)
        EXPECT_EQ(WithMainSystem(row.mainGroup, row.subGroup, row.type)
                      ->HeatingSystemGroupToXML(row.asked),
                  row.code)
            << row.code;

    // The way back loses detail: 2, 3 and 4 all return the wet group, and 5 and 9 both return warm
    // air. A heat pump written as 4 therefore comes back only as wet, and the sub-group has to be
    // restored from elsewhere. Codes outside the range, here -1, 0 and 12, give the undefined
    // group.
    const struct {
        int code;
        Group group;
    } fromXml[] = {
        {-1, Group::id_UndefinedHeatingSystemGroup},
        {0, Group::id_UndefinedHeatingSystemGroup},
        {1, Group::id_UndefinedHeatingSystemGroup},
        {2, Group::id_Wet},
        {3, Group::id_Wet},
        {4, Group::id_Wet},
        {5, Group::id_WarmAir},
        {6, Group::id_zCommunityHeatingscheme},
        {7, Group::id_Storage},
        {8, Group::id_ElectricUnderfloorHeating},
        {9, Group::id_WarmAir},
        {10, Group::id_Room},
        {11, Group::id_zOtherHeatingSystemGroup},
        {12, Group::id_UndefinedHeatingSystemGroup},
    };
    for (const auto& row : fromXml)
        EXPECT_EQ(TSAP_V98_Dwelling::HeatingSystemGroupFromXML(row.code), row.group) << row.code;
}

TEST(Sap2005HeatingCodes, BoilerCodes) {
    using Source = SourceOfBoilerEffs;
    // Code 2 is reached in two ways: by the SEDBUK source itself, or by the room heater flag when
    // the source is undefined. With the default source the flag has no effect and the code stays
    // 3, so the flag only fills in for a source that was not given.
    const struct {
        Source source;
        bool declaredRoomHeater;
        int code;
    } sources[] = {
        {Source::id_FromDatabaseSourceOfBoilerEffs, false, 1},
        {Source::id_SourceOfBoilerEffsSEDBUK, false, 2},
        {Source::id_UndefinedSourceOfBoilerEffs, true, 2},
        {Source::id_UndefinedSourceOfBoilerEffs, false, 3},
        {Source::id_SourceOfBoilerEffsDefault, true, 3},
        {Source::id_NotNeededSourceOfBoilerEffs, false, 3},
    };
    for (const auto& row : sources) {
        const auto d = WithMainSystem(Group::id_Wet, "Gas boilers");
        d->SourceOfBoilerEff = row.source;
        d->PrimaryRoomHeatingUseManuSEDBUK = row.declaredRoomHeater;
        EXPECT_EQ(d->SourceOfBoilerEffsToXML(), row.code) << static_cast<int>(row.source);
    }

    // Here the sub-group is the same throughout and the type name alone separates the codes.
    const struct {
        const char* type;
        int code;
    } solid[] = {{"Closed roomheater with boiler", 3},
                 {"Open fire with back boiler", 2},
                 {"Manual feed independent boiler", 1}};
    for (const auto& row : solid)
        EXPECT_EQ(WithMainSystem(Group::id_Wet, "Solid fuel boilers", row.type)
                      ->SolidFuelBoilerTypeToXML(),
                  row.code)
            << row.type;

    // The sub-group comes before the hot water source: a CPSU with combi hot water gives 3, not
    // the 2 that ordinary gas boilers give with the same source. With a tank, a range cooker
    // boiler gives 4 and an ordinary boiler 1.
    const struct {
        const char* subGroup;
        HotWaterSources water;
        int code;
    } gasOrOil[] = {
        {"Gas CPSU", HotWaterSources::id_HotWaterCombiBoiler, 3},
        {"Gas boilers", HotWaterSources::id_HotWaterCombiBoiler, 2},
        {"Range cooker boilers", HotWaterSources::id_HotWaterTank, 4},
        {"Gas boilers", HotWaterSources::id_HotWaterTank, 1},
    };
    for (const auto& row : gasOrOil) {
        const auto d = WithMainSystem(Group::id_Wet, row.subGroup);
        d->HotWaterSource = row.water;
        EXPECT_EQ(d->GasOrOilBoilerTypeToXML(), row.code) << row.subGroup;
    }
}

TEST(Sap2005GlazingQueries, OrientationIsUnknownWithoutAGlazedOpeningOnAKnownSide) {
    // An opening makes the orientation known only if it is glazed and faces a definite side.
    // Left/right counts as unknown because it does not say which of the two sides is meant, and a
    // solid door does not count even at the front. Half-glazed doors and rooflights do count, and
    // with no openings at all the answer is unknown.
    const struct {
        const char* name;
        std::vector<TestOpening> openings;
        bool unknown;
    } rows[] = {
        {"no openings", {}, true},
        {"left/right only",
         {{Opening::id_Window, Face::id_LeftRight, 2},
          {Opening::id_RLightDblOver70, Face::id_LeftRight, 2}},
         true},
        {"undefined side",
         {{Opening::id_Window, Face::id_UndefinedNewBuildingOrientation, 2}},
         true},
        {"a solid door at the front", {{Opening::id_SolidDoor, Face::id_Front, 2}}, true},
        {"a glazed door at the back", {{Opening::id_HalfGlazedDoor, Face::id_Back, 2}}, false},
        {"a rooflight on top", {{Opening::id_RLightDblUnder70, Face::id_Top, 2}}, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(WithOpenings(row.openings)->AllGlazingOrientationIsUnknown(), row.unknown)
            << row.name;
    // The complete test house covers the ordinary case, where elements and openings are not made
    // by WithOpenings.
    EXPECT_FALSE(MakeTwoStoreyHouse()->AllGlazingOrientationIsUnknown());
}

TEST(Sap2005GlazingQueries, AverageOvershadingCodeOfTheWindows) {
    // Kind and side are fixed, so the rows that use only this helper differ in nothing but
    // overshading.
    const auto window = [](int overshading) {
        return TestOpening{Opening::id_Window, Face::id_Front, overshading};
    };
    // The codes run against the stored values: an average of 3 gives 1, 2 gives 2 and 0 gives 4.
    // Without windows there is nothing to divide by, and the result is 4, as for an average of 0.
    // In the last row, counting the door and the rooflight would give (0 + 3 + 3) / 3 = 2 and so
    // code 2; the expected 4 shows that the window alone is averaged.
    const struct {
        const char* name;
        std::vector<TestOpening> openings;
        int code;
    } rows[] = {
        // 7 / 3 = 2.33 goes up to 3.
        {"2, 2 and 3", {window(2), window(2), window(3)}, 1},
        {"all average", {window(2), window(2)}, 2},
        {"all very little", {window(3), window(3)}, 1},
        {"all heavy", {window(0), window(0)}, 4},
        {"no windows", {}, 4},
        {"doors and rooflights do not count",
         {window(0),
          {Opening::id_HalfGlazedDoor, Face::id_Front, 3},
          {Opening::id_RLightDblUnder70, Face::id_Top, 3}},
         4},
    };
    for (const auto& row : rows)
        EXPECT_EQ(WithOpenings(row.openings)->getAverageGlassOvershadingXML(), row.code)
            << row.name;
}
