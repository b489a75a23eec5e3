/*
 * Runs whole dwelling calculations and compares the numbered worksheet boxes and the element
 * summaries with figures worked out by hand. One test takes the furnished two-storey house and
 * follows it from dimensions through ventilation to fabric loss; the others start from a bare
 * one-storey dwelling and vary a few inputs, mostly through tables of rows. Inputs have to be set
 * before RecalcV98, which fills Box and the summary fields that the expectations then read. Where
 * a dwelling is run again, the inputs not reassigned carry over from the previous run.
 */
#include "sap2005/TSAP_V98_Dwelling.h"

#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "tests/sap2005/Sap2005TestDwelling.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Vent = BuildingVentilationsV98;

// A dwelling of one storey of Area and Height with the given infiltration: no openings in the
// fabric, no sheltered sides and a pressure test of q50, so that box 22 = q50 / 20.
std::unique_ptr<TSAP_V98_Dwelling> BareDwelling(double Area, double Height, double Q50,
                                                Vent VentType) {
    auto d = std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    // Slot 2 is the lowest storey, the one the two-storey test checks as the ground floor. Most
    // callers pass 50 and 2.5, which gives the volume of 125 used in their expected figures.
    d->zFloorAreaV98[2] = Area;
    d->zRoomHeightV98[2] = Height;
    d->NumberOfStoreys = 1;
    // With no sheltered sides the shelter factor is 1 - 0.075 x 0 = 1, so box 22 equals box 19.
    d->NumberOfShelteredSides = 0;
    d->PressTest = PressTestsV98::id_PressTestSourceOfQ50;
    d->L50Value = Q50;
    d->VentType = VentType;
    d->PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    return d;
}

// The effective U-value of a window with the curtain allowance.
double WithCurtains(double U) {
    // The allowance is added as a resistance, so it lowers high U-values most: 2.0 becomes 1 /
    // (0.5 + 0.04) = 1.85, while 1.0 becomes 0.96.
    return 1 / (1 / U + 0.04);
}

} // namespace

TEST(Sap2005FabricAndVentilation, TheTestHouse) {
    using namespace TwoStoreyHouse;
    const auto house = MakeTwoStoreyHouse();
    house->RecalcV98(false, false, false);
    const auto& box = house->Box;

    // Dimensions.
    const double volume = StoreyArea * GroundFloorHeight + StoreyArea * FirstFloorHeight;
    EXPECT_DOUBLE_EQ(house->TotalFloorArea, 2 * StoreyArea);
    EXPECT_DOUBLE_EQ(house->DwellingVolume, volume);
    // The storeys sit three slots apart in the arrays: 2 for the ground floor, 5 for the first
    // floor.
    EXPECT_DOUBLE_EQ(house->zVolumeV98[2], StoreyArea * GroundFloorHeight);
    EXPECT_DOUBLE_EQ(house->zVolumeV98[5], StoreyArea * FirstFloorHeight);

    // Ventilation.
    EXPECT_DOUBLE_EQ(box[7], Chimneys * 40);
    EXPECT_DOUBLE_EQ(box[8], 0);
    EXPECT_DOUBLE_EQ(box[9], Fans * 10);
    EXPECT_DOUBLE_EQ(box[143], 0);
    // The openings are flows in m3 an hour; dividing by the volume turns them into air changes an
    // hour, the unit of the boxes that follow.
    const double openings = (Chimneys * 40 + Fans * 10) / volume;
    EXPECT_DOUBLE_EQ(box[10], openings);
    EXPECT_DOUBLE_EQ(box[11], 2);
    EXPECT_DOUBLE_EQ(box[12], 0.1);
    EXPECT_DOUBLE_EQ(box[13], 0.35); // masonry
    EXPECT_DOUBLE_EQ(box[14], 0);    // not a timber floor
    EXPECT_DOUBLE_EQ(box[15], 0.05); // no draught lobby
    EXPECT_DOUBLE_EQ(box[16], PercentDraughtStripped);
    // The window term falls in a straight line from 0.25 with nothing draught stripped to 0.05 at
    // 100 percent.
    EXPECT_DOUBLE_EQ(box[17], 0.25 - 0.2 * PercentDraughtStripped / 100);
    EXPECT_DOUBLE_EQ(box[18], openings + 0.1 + 0.35 + 0 + 0.05 + box[17]);
    // The measured figure takes the place of the estimate in box 18, which is still filled in but
    // goes no further. Only the openings rate is common to both.
    EXPECT_DOUBLE_EQ(box[19], MeasuredQ50 / 20 + openings); // pressure tested
    EXPECT_DOUBLE_EQ(box[20], ShelteredSides);
    EXPECT_DOUBLE_EQ(box[21], 1 - 0.075 * ShelteredSides);
    const double infiltration = box[19] * box[21];
    EXPECT_DOUBLE_EQ(box[22], infiltration);
    // The formula for box 25 below holds only under 1 air change; from there on box 25 is box 22
    // itself, as the 1.2 row of AirChangeRates shows. The assertion stops the test if the house
    // data ever leave that range.
    ASSERT_LT(infiltration, 1);
    EXPECT_DOUBLE_EQ(box[25], 0.5 + 0.5 * infiltration * infiltration); // natural ventilation
    EXPECT_DOUBLE_EQ(box[36], box[25] * 0.33 * volume);
    // Box 172 is the mechanical air change rate, so it stays 0 under natural ventilation.
    EXPECT_DOUBLE_EQ(box[172], 0);
    EXPECT_DOUBLE_EQ(house->L50ToUseInCalculation, MeasuredQ50);
    EXPECT_FALSE(house->DwellingFailedPressureTestToUseInCalculation);

    // Heat losses: the elements' net areas and the openings make up the gross areas.
    const double frontNet = FrontWallArea - 2 * FrontWindowArea - DoorArea;
    const double backNet = BackWallArea - BackLargeWindowArea - BackSmallWindowArea;
    const double windowArea = 2 * FrontWindowArea + BackLargeWindowArea + BackSmallWindowArea;
    const double grossTotal =
        FrontWallArea + BackWallArea + SideWallArea + PartyWallArea + RoofArea + GroundFloorArea;
    // Walls count by net area, and only the windows get the curtain allowance; the door keeps its
    // plain U-value. The party wall adds its own loss here.
    const double fabricUA = WallU * (frontNet + backNet + SideWallArea) +
                            PartyWallU * PartyWallArea + RoofU * RoofArea +
                            GroundFloorU * GroundFloorArea + WithCurtains(WindowU) * windowArea +
                            DoorU * DoorArea;
    // A tolerance is needed because the calculation sums net areas and openings separately, and a
    // different order of additions can change the last digits.
    EXPECT_NEAR(box[32], grossTotal, 1e-9);
    EXPECT_NEAR(house->TotalExposedSurfaceArea, grossTotal, 1e-9);
    EXPECT_NEAR(box[33], fabricUA, 1e-9);
    // The allowance is taken on the whole exposed area, party wall and openings included.
    EXPECT_NEAR(box[34], 0.08 * grossTotal, 1e-9); // accredited details
    EXPECT_NEAR(box[35], box[33] + box[34], 1e-9);
    EXPECT_NEAR(box[37], box[35] + box[36], 1e-9);
    EXPECT_NEAR(box[38], box[37] / (2 * StoreyArea), 1e-9);

    // Element summaries: the party wall counts for neither walls nor the stored maxima.
    const double wallArea = frontNet + backNet + SideWallArea;
    EXPECT_NEAR(house->WallsTotalArea, wallArea, 1e-9);
    EXPECT_DOUBLE_EQ(house->WallsWorstUvalue, WallU);
    // All the counted walls share one U-value, so the weighted mean must give it back; the
    // tolerance covers the rounding of the multiplication and division.
    EXPECT_NEAR(house->WallsAreaWeightedUvalue, WallU, 1e-12);
    EXPECT_NEAR(house->WallAndCurtainWallAreaWeightedUvalue, WallU, 1e-12);
    EXPECT_DOUBLE_EQ(house->RoofsTotalArea, RoofArea);
    EXPECT_DOUBLE_EQ(house->RoofsWorstUvalue, RoofU);
    EXPECT_DOUBLE_EQ(house->RoofsAreaWeightedUvalue, RoofU);
    EXPECT_DOUBLE_EQ(house->FloorsTotalArea, GroundFloorArea);
    EXPECT_DOUBLE_EQ(house->FloorsAreaWeightedUvalue, GroundFloorU);
    EXPECT_DOUBLE_EQ(house->CurtainWallsTotalArea, 0);
    EXPECT_DOUBLE_EQ(house->AchievedElementsV1[1], RoofU);
    EXPECT_DOUBLE_EQ(house->AchievedElementsV1[2], WallU);
    EXPECT_DOUBLE_EQ(house->AchievedElementsV1[4], GroundFloorU);
    // Entries 1, 2 and 4 hold the roof, wall and ground floor maxima; the house leaves these
    // others at 0.
    for (int entry : {3, 5, 6, 7, 8, 9, 10, 11})
        EXPECT_DOUBLE_EQ(house->AchievedElementsV1[entry], 0) << entry;

    // Opening summaries: the solid door counts in the U-value, not in the window area.
    EXPECT_DOUBLE_EQ(house->HighestWindowUvalue, DoorU);
    // The summary uses plain U-values, without the curtain allowance that goes into box 33.
    EXPECT_NEAR(house->WindowsAreaWeightedUvalue,
                (WindowU * windowArea + DoorU * DoorArea) / (windowArea + DoorArea), 1e-12);
    EXPECT_NEAR(house->WindowsTotalArea, windowArea, 1e-12);
    EXPECT_DOUBLE_EQ(house->WindowsPercentDoubleGlazed, 100);
    EXPECT_DOUBLE_EQ(house->WindowsPercentSingleGlazed, 0);
    EXPECT_DOUBLE_EQ(house->WindowsPercentTrippleGlazed, 0);
}

TEST(Sap2005FabricAndVentilation, AirChangeRates) {
    const struct {
        const char* name;
        bool sap981;
        Vent vent;
        double q50;
        // Box 22 is q50 / 20, so 12 gives 0.6. Box 25 is then 0.5 + 0.5 x 0.36 = 0.68 for the
        // natural kinds and 0.6 + 0.25 = 0.85 for extract, where 0.2 gives the minimum of 0.5
        // instead of 0.45. Balanced systems add their own rate to 0.1: 0.5 under 9.80 and 0.4
        // under 9.81, or 0.17 and 0.538 x 0.4 with heat recovery.
        double box22, box25;
    } rows[] = {
        {"natural, 0.6", false, Vent::id_V98NaturalWithIntermittentExtractFans, 12, 0.6, 0.68},
        {"natural, 1.2", false, Vent::id_V98NaturalWithPassiveStack, 24, 1.2, 1.2},
        {"positive input from the loft", false, Vent::id_PositiveInputFromLoft, 12, 0.6, 0.68},
        {"extract, low infiltration", false, Vent::id_zV98WholeHouseExtracrVentilation, 4, 0.2,
         0.5},
        {"extract", true, Vent::id_V98DecentralizedWholeHouseExtracrVentilation, 12, 0.6, 0.85},
        {"positive input from outside", false, Vent::id_PositiveInputFromOutside, 12, 0.6, 0.85},
        {"balanced, 9.80", false, Vent::id_V98BalancedMechNoRecover, 2, 0.1, 0.6},
        {"balanced with recovery, 9.80", false, Vent::id_V98BalancedMechWithRecover, 2, 0.1, 0.27},
        {"balanced, 9.81", true, Vent::id_V98BalancedMechNoRecover, 2, 0.1, 0.5},
        {"balanced with recovery, 9.81", true, Vent::id_V98BalancedMechWithRecover, 2, 0.1,
         0.538 * 0.4 + 0.1},
    };
    for (const auto& row : rows) {
        // A new dwelling for each row keeps one row's results out of the next.
        const auto d = BareDwelling(50, 2.5, row.q50, row.vent);
        d->SAP_981 = row.sap981;
        d->RecalcV98(true, false, false);
        EXPECT_NEAR(d->Box[22], row.box22, 1e-12) << row.name;
        EXPECT_NEAR(d->Box[25], row.box25, 1e-12) << row.name;
        EXPECT_NEAR(d->Box[36], row.box25 * 0.33 * 125, 1e-9) << row.name;
    }

    // SAP 9.81 balanced, one storey: the mechanical rate is raised to 0.5 less box 22.
    const auto d = BareDwelling(50, 2.5, 2, Vent::id_V98BalancedMechWithRecover);
    d->SAP_981 = true;
    d->RecalcV98(true, false, false);
    EXPECT_NEAR(d->Box[172], 0.4, 1e-12);
    // The default efficiency in percent; the 0.538 in the last table row is the share not
    // recovered, 1 - 0.462.
    EXPECT_DOUBLE_EQ(d->Box[173], 46.2);
    // Two storeys: 0.35 is enough above 0.2.
    d->NumberOfStoreys = 2;
    d->L50Value = 4;
    d->RecalcV98(true, false, false);
    EXPECT_NEAR(d->Box[172], 0.35, 1e-12);
}

TEST(Sap2005FabricAndVentilation, DeclaredHeatRecoveryEfficiency) {
    const struct {
        const char* name;
        int source;
        bool insulated;
        // A declared efficiency is multiplied by 0.85 for insulated ducts or 0.7 for uninsulated
        // ones, so 90 becomes 76.5 or 63. The default of 46.2 is used as it stands, even with
        // insulated ducts.
        double efficiency;
    } rows[] = {
        {"default", 0, true, 46.2},
        {"user, insulated ducts", 1, true, 90 * 0.85},
        {"user, uninsulated ducts", 1, false, 90 * 0.7},
        {"database unit, 2 wet rooms", 2, true, 86 * 0.85},
    };
    for (const auto& row : rows) {
        const auto d = BareDwelling(50, 2.5, 2, Vent::id_V98BalancedMechWithRecover);
        d->SAP_981 = true;
        d->SourceOfMechVentParams = row.source;
        d->MechVentInsulatedDuct = row.insulated;
        d->MechVentUserDefinedEfficiency = 90;
        // Two wet rooms select the 86 in the record below, not the 88 listed for one.
        d->MechVentNumberOfWetRooms = 2;
        // The user's figure and the database unit are present in every row, so the result also
        // shows that only the chosen source is read.
        d->CentralMEV_MVHR = std::make_unique<TCentralMEV_MVHR>(
            QStringLiteral("$321,421"),
            QStringLiteral("500010,020003,Acme,Acme Vent,HRX,,2010,current,2,1,2,"
                           "1,Low,0.8,88,2,Med,0.9,86,2013/Oct/02 17:18"));
        d->RecalcV98(true, false, false);
        EXPECT_NEAR(d->Box[173], row.efficiency, 1e-12) << row.name;
        // For 76.5 percent this is 0.235 x 0.4 + 0.1 = 0.194: recovery reduces the mechanical part
        // only, never the infiltration.
        EXPECT_NEAR(d->Box[25], (1 - row.efficiency / 100) * 0.4 + 0.1, 1e-12) << row.name;
    }
}

TEST(Sap2005FabricAndVentilation, StoreysAndSourcesOfTheAirPermeability) {
    // No volume: no openings rate.
    auto d = BareDwelling(0, 0, 10, Vent::id_V98NaturalWithIntermittentExtractFans);
    d->NumberOfChimneys = 1;
    d->RecalcV98(true, false, false);
    EXPECT_DOUBLE_EQ(d->Box[7], 40);
    // The chimney still gives its flow in box 7, but the division by a volume of 0 must yield 0; a
    // NaN would fail here and spread into the later boxes. Box 38 needs the same care, as the
    // floor area is 0 too.
    EXPECT_DOUBLE_EQ(d->Box[10], 0);
    EXPECT_DOUBLE_EQ(d->Box[36], 0);
    EXPECT_DOUBLE_EQ(d->Box[38], 0);

    const struct {
        PressTestsV98 source;
        bool fromQ50;
    } sources[] = {{PressTestsV98::id_PressTestSourceOfQ50, true},
                   {PressTestsV98::id_AssumedSourceOfQ50, true},
                   {PressTestsV98::id_CalculatedSourceOfQ50, false},
                   {PressTestsV98::id_UndefinedSourceOfQ50, false}};
    for (const auto& row : sources) {
        // Assigning to d destroys the previous dwelling. The one left by the last row, with an
        // undefined source, is reused by the floor loop below.
        d = BareDwelling(50, 2.5, 10, Vent::id_V98NaturalWithIntermittentExtractFans);
        d->NumberOfFlues = 1;
        d->PressTest = row.source;
        d->RecalcV98(true, false, false);
        EXPECT_DOUBLE_EQ(d->Box[10], 20.0 / 125);
        // Measured and assumed figures lead to 10 / 20 = 0.5 plus the openings; the other two
        // sources fall back on the estimate in box 18.
        EXPECT_DOUBLE_EQ(d->Box[19], row.fromQ50 ? 0.5 + d->Box[10] : d->Box[18])
            << static_cast<int>(row.source);
    }

    const struct {
        FloorTypes floor;
        double box14;
    } floors[] = {{FloorTypes::id_UndefinedFloorType, 0},
                  {FloorTypes::id_NonTimber, 0},
                  {FloorTypes::id_UnsealedTimber, 0.2},
                  {FloorTypes::id_SealedTimber, 0.1}};
    for (const auto& row : floors) {
        d->FloorType = row.floor;
        d->ConstructionType = ConstructionTypes::id_TimberFrame;
        d->DraughtLobby = DraughtLobbys::id_DraughtLobby;
        d->RecalcV98(true, false, false);
        // The floor, structure and lobby terms are filled in whatever the source of the
        // permeability, as the pressure-tested house shows.
        EXPECT_DOUBLE_EQ(d->Box[14], row.box14);
        EXPECT_DOUBLE_EQ(d->Box[13], 0.25);
        EXPECT_DOUBLE_EQ(d->Box[15], 0);
    }
}

TEST(Sap2005FabricAndVentilation, FanPowerOfTheRun) {
    const struct {
        bool sap981;
        Vent vent;
        int source;
        // Under 9.80 the source is ignored and the ventilation kind alone decides: 0.8 for extract
        // and for input from outside, 2.0 for the rest. Under 9.81 source 0 keeps the default,
        // while sources 1 and 2 bring in the declared powers.
        double sfp;
    } rows[] = {
        {false, Vent::id_V98BalancedMechWithRecover, 1, 2.0},
        {false, Vent::id_V98BalancedMechNoRecover, 0, 2.0},
        {false, Vent::id_PositiveInputFromOutside, 0, 0.8},
        {false, Vent::id_zV98WholeHouseExtracrVentilation, 2, 0.8},
        {false, Vent::id_V98DecentralizedWholeHouseExtracrVentilation, 0, 0.8},
        {false, Vent::id_V98NaturalWithIntermittentExtractFans, 0, 2.0},
        {true, Vent::id_V98BalancedMechWithRecover, 0, 2.0},
        // User data: the duct factor (rigid 1.4) times the user's 1.0.
        {true, Vent::id_V98BalancedMechWithRecover, 1, 1.4},
        // Database data: the duct factor times the database unit's 0.9.
        {true, Vent::id_zV98WholeHouseExtracrVentilation, 2, 1.4 * 0.9},
        // Decentralised fans from the database: the fans' weighted power, 1.3 x 0.5.
        {true, Vent::id_V98DecentralizedWholeHouseExtracrVentilation, 2, 1.3 * 0.5},
    };
    for (const auto& row : rows) {
        const auto d = BareDwelling(50, 2.5, 5, row.vent);
        d->SAP_981 = row.sap981;
        d->SourceOfMechVentParams = row.source;
        d->zMechVentDuctType = 1;
        // The three powers differ on purpose of the check: 1.0, 0.9 and 0.5 lead to 1.4, 1.26 and
        // 0.65, so reading the wrong one shows.
        d->MechVentUserDefinedSPF = 1.0;
        d->MechVentUnmodifiedSPFFromDB = 0.9;
        d->Kit_Room_SPF = 0.5;
        // With a single kind of fan the weighted mean is that fan's own 0.5.
        d->Kit_Room_Num = 1;
        d->RecalcV98(true, false, false);
        EXPECT_NEAR(d->SpecificFanPowerToUseInCalculation, row.sfp, 1e-12)
            << row.sap981 << " " << static_cast<int>(row.vent) << " " << row.source;
    }
}

TEST(Sap2005FabricAndVentilation, ElementsWithoutNetAreaCountOnlyAsExposedSurface) {
    auto d = BareDwelling(50, 2.5, 5, Vent::id_V98NaturalWithIntermittentExtractFans);
    // A wall of 2 m2 gross taken up by a window of 2 m2, and a curtain wall.
    auto wall = std::make_unique<TElement>(ElementTypes::id_ExposedWall, 0.9, 2, 0, 0, QString(), 0,
                                           QString(), 0, 0, -1, true, false, QString(), 0, 0, 0,
                                           QStringLiteral("{A}"), QString());
    wall->AddGlassElement(
        QStringLiteral("A"),
        new TGlassElementV98(
            GlassElementTypesNew::id_zSng, 4.8, 2, 1, NewBuildingOrientations::id_Front,
            NewSAPWindowFrames::id_Wood, GlassSpaces::id_6mm, QString(), QString(), 0, 0, 0, 0, 2,
            SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue,
            WindowRooflightDoorElements::id_Window, 0, 0, 0, 0, 0, -1, false, 0, 0));
    // The second of the two adjacent true flags makes this a curtain wall; the wall above passes
    // false there. It has no openings, so its full 10 m2 is net area.
    auto curtain = std::make_unique<TElement>(ElementTypes::id_ExposedWall, 1.5, 10, 0, 0,
                                              QString(), 0, QString(), 0, 0, -1, true, true,
                                              QString(), 0, 0, 0, QStringLiteral("{B}"), QString());
    // Both pointers are empty after the move, so later checks have to go through the dwelling.
    d->ElementCollection->add(QStringLiteral("C|{A}"), std::move(wall));
    d->ElementCollection->add(QStringLiteral("C|{B}"), std::move(curtain));
    d->RecalcV98(true, false, false);

    // The sum is 0 of net wall, 2 of window and 10 of curtain wall.
    EXPECT_DOUBLE_EQ(d->TotalExposedSurfaceArea, 12);
    EXPECT_DOUBLE_EQ(d->Box[32], 0 + 2 + 10);
    EXPECT_DOUBLE_EQ(d->WallsTotalArea, 0);
    // The wall's 0.9 must not appear, because an element with no net area is left out of the worst
    // value as well as the area.
    EXPECT_DOUBLE_EQ(d->WallsWorstUvalue, 0);
    EXPECT_DOUBLE_EQ(d->CurtainWallsTotalArea, 10);
    EXPECT_DOUBLE_EQ(d->CurtainWallsWorstUvalue, 1.5);
    EXPECT_DOUBLE_EQ(d->AchievedElementsV1[2], 1.5) << "curtain walls count for the maximum";
    // With the ordinary wall at 0 m2, the curtain wall alone sets the combined mean.
    EXPECT_DOUBLE_EQ(d->WallAndCurtainWallAreaWeightedUvalue, 1.5);
    EXPECT_DOUBLE_EQ(d->WindowsPercentSingleGlazed, 100);
}
