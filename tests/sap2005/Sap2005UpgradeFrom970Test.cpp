/*
 * Checks what UpgradeFrom makes of an old TDwelling when it fills a TSAP_V98_Dwelling. One shared
 * house gives the storey, input and element tests their data, and each test upgrades it afresh and
 * reads the result back: storeys by slot, inputs and boiler records by value, elements by sort
 * key. The truncation test builds a small old dwelling for each case instead. The last test
 * upgrades a default old dwelling and compares the whole input record with that of a new one, so a
 * difference that is not listed there fails as well.
 */
#include "sap2005/TSAP_V98_Dwelling.h"

#include "sap2005/sap970/TDwelling.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/texts/SapElementVocabulary.h"

#include <gtest/gtest.h>

namespace {

// TBoiler reads this text for the old house and TBoiler2005 reads it for the expected record, so
// both sides of the boiler check move together when it changes. The two literals are joined, and
// the comma that ends the first keeps its last field apart from the next one.
const QString kUpgradeBoilerLine = QStringLiteral(
    "101,7,Acme,Combi 30,,G123,1998,2004,1,1,1,1,1,2,1,9.5,30.0,A,H,88.5,2,1,0,1,1,0,0,0,0,0,"
    "0,0,0,0,0,0,0,0,2003/01/01");
// Used in the same two ways as the boiler line: once for the old maker record and once for the
// expected one.
const QString kUpgradeMakerLine =
    QStringLiteral("7,Acme Heating,1 High St,,,,,,,,01234 567890,www.acme.example");

// Returning by value copies the inputs part alone, without what TSAP_V98_Dwelling adds to it. The
// last test needs such a copy, as it edits one to build its expected record.
TSAP_V98_DwellingInputs InputsOf(const TSAP_V98_Dwelling& Dwelling) {
    return Dwelling;
}

// The old two-storey house: a 50 m2 ground floor under a 40 m2 first floor, a wall with a
// declared-U window and a rooflight in a skilling.
std::unique_ptr<TDwelling> OldTwoStoreyHouse() {
    auto d = std::make_unique<TDwelling>();
    d->BuildingClient[0] = QStringLiteral("Client");
    d->BuildingProjectStrs[5] = QStringLiteral("AB1 2CD");
    d->BuildingProjectDate = QStringLiteral("1 April 2003");
    d->HouseType = QStringLiteral("Detached");
    d->PlotNumber = QStringLiteral("Plot 4");
    d->SoftLowE = true;
    d->CondensingBoilerExempt = true;
    d->IsNewBuilding = false;
    d->Country = Countries::id_Wales;
    // The old storeys fill slots 1 and 2. The figures agree with each other: 50 x 2.5 = 125 and 40
    // x 2.4 = 96, which gives the totals 90 and 221 set below. Change them together.
    d->FloorArea[1] = 50;
    d->RoomHeight[1] = 2.5;
    d->Volume[1] = 125;
    d->FloorArea[2] = 40;
    d->RoomHeight[2] = 2.4;
    d->Volume[2] = 96;
    d->TotalFloorArea = 90;
    d->DwellingVolume = 221;
    d->LivingArea = 20;
    // No test reads the upgraded ventilation counts of this house; the truncation test sets its
    // own entries.
    d->VentValues[1] = 1.5;
    d->VentValues[3] = 2.99;
    d->VentValues[6] = 80.6;
    d->VentValues[7] = 7.9;
    d->PressTest = PressTests::id_PressTest;
    d->VentType = BuildingVentilations::id_MechWithRecover;
    d->TankVolumeReal = 160;
    d->InsulationThickness = 50;
    d->InsulationType = Jackets::id_Foam;
    d->TankHeater = HotWaterHeatings::id_DualElecImmersion;
    d->HotWaterSource = HotWaterSources::id_HotWaterTank;
    d->PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    d->PrimeTypeName = QStringLiteral("Condensing boiler");
    d->SecondFraction = 0.1;
    d->SecondHeatingGroup = HeatingSystemGroups::id_Room;
    d->SecondTypeName = QStringLiteral("Gas fire");
    d->SolarPannelArea = 3; // an upgraded dwelling has no solar water heating
    d->PumpInHeatedSpace = false;
    d->SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
    d->BoilerMake = QStringLiteral("Acme");
    d->DeclaredSEDBUK = 90.5;
    d->CombiWithCompensatro = true;
    d->CPSUCylSize = 330;
    d->ComunityHeatDistSystem = 2;
    d->CHPFuelName = QStringLiteral("Mains gas");
    d->Boiler = std::make_unique<TBoiler>(kUpgradeBoilerLine);
    d->BoilerMaker = std::make_unique<TBoilerMaker>(kUpgradeMakerLine);

    // The arguments are told apart by position alone. The element test reads most of them back by
    // name, and a swap shows there only while the values differ, as 0.35, 60, 0.4 and 12 do.
    auto wall = std::make_unique<TElement>(
        ElementTypes::id_ExposedWall, 0.35, 60, 0.4, 12, QStringLiteral("Front wall"), 25,
        QStringLiteral("wall.cxp"), 1234, 0, 5, true, true, QStringLiteral("Heavy"), 190, 2, 1,
        QStringLiteral("{WALL}"), QStringLiteral("{LINK}"));
    // The key repeats the glass type and opening kind that are passed to the opening itself, so
    // change both places together.
    wall->AddGlassElement(
        GlassElementSortKey(GlassElementTypesNew::id_DblAirLowESoft,
                            WindowRooflightDoorElements::id_Window),
        new TGlassElementOld(GlassElementTypesNew::id_DblAirLowESoft, 2.0, 1.5, 0.9,
                             Orientations::id_SW, NewSAPWindowFrames::id_PVCU,
                             GlassSpaces::id_OtherGlassSpace, QStringLiteral("Kitchen"),
                             QStringLiteral("14mm argon"), 120, 3, 1250, 1200, 0.83, true,
                             WindowRooflightDoorElements::id_Window));
    // The sparse counterpart of the wall: texts are empty and most numbers are 0, so its rooflight
    // shows what the upgrade fills in without being given a value.
    auto skilling = std::make_unique<TElement>(
        ElementTypes::id_Skillingzz, 0.2, 10, 0, 0, QString(), 0, QString(), 0, 0, -1, true, false,
        QString(), 0, 0, 0, QStringLiteral("{SKILLING}"), QString());
    skilling->AddGlassElement(
        GlassElementSortKey(GlassElementTypesNew::id_DblAir,
                            WindowRooflightDoorElements::id_RLightDblUnder70),
        new TGlassElementOld(GlassElementTypesNew::id_DblAir, 2.8, 0.6, 1, Orientations::id_N,
                             NewSAPWindowFrames::id_Wood, GlassSpaces::id_12mm, QString(),
                             QString(), 0, 0, 0, 0, 1, false,
                             WindowRooflightDoorElements::id_RLightDblUnder70));
    // The items of a braced list cannot be moved from, so the unique_ptrs are released to raw
    // pointers for the loop and each element is wrapped again as it enters the collection. The key
    // is built from the element's own type and GUID, the pair by which UpgradedElementOf later
    // finds it.
    for (auto* element : {wall.release(), skilling.release()})
        d->ElementCollection->add(ElementSortKey(element->ElementType, element->GUID),
                                  std::unique_ptr<TElement>(element));
    return d;
}

// Finds an element only if the upgrade kept both its type and its GUID, so the lookup is itself
// part of the check. The dwelling keeps ownership, and callers test for null before they read.
const TElement* UpgradedElementOf(const TSAP_V98_Dwelling& Dwelling, ElementTypes Type,
                                  const char* Guid) {
    return Dwelling.ElementCollection->objectOf(ElementSortKey(Type, QString::fromLatin1(Guid)));
}

} // namespace

TEST(Sap2005UpgradeFrom970, StoreysMoveToTheirSap2005Slots) {
    const auto old = OldTwoStoreyHouse();
    TSAP_V98_Dwelling d(V98SAPTypes::ActualDER_V98SAPTypes);
    d.zFloorAreaV98[3] = 9; // every slot is cleared first
    d.UpgradeFrom(*old);
    // Old storey 1 belongs in slot 2 and old storey 2 in slot 5. The other five slots must be 0,
    // so the 9 put into slot 3 beforehand fails the test if it survives.
    for (int slot = 1; slot <= 7; ++slot) {
        SCOPED_TRACE(slot);
        const double area = slot == 2 ? 50 : slot == 5 ? 40 : 0;
        const double height = slot == 2 ? 2.5 : slot == 5 ? 2.4 : 0;
        const double volume = slot == 2 ? 125 : slot == 5 ? 96 : 0;
        EXPECT_EQ(d.zFloorAreaV98[slot], area);
        EXPECT_EQ(d.zRoomHeightV98[slot], height);
        EXPECT_EQ(d.zVolumeV98[slot], volume);
    }
    EXPECT_EQ(d.TotalFloorArea, 90);
    EXPECT_EQ(d.DwellingVolume, 221);
    EXPECT_EQ(d.LivingArea, 20);
}

TEST(Sap2005UpgradeFrom970, VentilationValuesAreTruncatedTowardZero) {
    const struct {
        // Selects both the VentValues entry to set and the item of values[] to read back.
        // Numbering starts at 1; item 0 is a filler.
        int entry;
        double old;
        // The cases tell truncation from its neighbours: 2.6 gives 2 where rounding gives 3, and
        // -2.7 gives -2 where rounding down gives -3. A value too big for an int, 1e300, stops at
        // 2147483647, the largest 32-bit one.
        double upgraded;
    } cases[] = {
        {7, 7.9, 7}, {7, -2.7, -2}, {1, 1.5, 1},   {3, 2.99, 2},
        {4, 2.6, 2}, {5, 3.0, 3},   {6, 80.6, 80}, {2, 1e300, 2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.old);
        TDwelling old;
        old.VentValues[c.entry] = c.old;
        TSAP_V98_Dwelling d(V98SAPTypes::ActualDER_V98SAPTypes);
        d.UpgradeFrom(old);
        // The order must follow the numbering of VentValues. The casts are needed because a braced
        // list of doubles does not accept an int variable without one.
        const double values[] = {0,
                                 static_cast<double>(d.NumberOfChimneys),
                                 static_cast<double>(d.NumberOfFlues),
                                 static_cast<double>(d.NumberOfFans),
                                 d.NumberOfShelteredSides,
                                 static_cast<double>(d.NumberOfStoreys),
                                 d.PercentDraughtStripped,
                                 d.L50Value};
        EXPECT_EQ(values[c.entry], c.upgraded);
    }
}

TEST(Sap2005UpgradeFrom970, CopiesTheOldInputsAndItsBoilerRecords) {
    const auto old = OldTwoStoreyHouse();
    TSAP_V98_Dwelling d(V98SAPTypes::ActualDER_V98SAPTypes);
    d.UpgradeFrom(*old);

    EXPECT_EQ(d.BuildingClient, old->BuildingClient);
    EXPECT_EQ(d.BuildingProjectStrs, old->BuildingProjectStrs);
    EXPECT_EQ(d.BuildingProjectDate, QStringLiteral("1 April 2003"));
    EXPECT_EQ(d.HouseType, QStringLiteral("Detached"));
    EXPECT_EQ(d.PlotNumber, QStringLiteral("Plot 4"));
    EXPECT_TRUE(d.SoftLowE);
    EXPECT_TRUE(d.CondensingBoilerExempt);
    EXPECT_FALSE(d.IsNewBuilding);
    EXPECT_EQ(d.Country, Countries::id_Wales);
    // The choices keep their ordinals.
    EXPECT_EQ(d.PressTest, PressTestsV98::id_PressTestSourceOfQ50);
    // Both sides are cast so that the ordinals can be compared whatever the two enum types are.
    EXPECT_EQ(static_cast<int>(d.VentType), static_cast<int>(old->VentType));
    // None of the seven VentValues entries feeds this count, so it comes out as 0.
    EXPECT_EQ(d.NumberOfFluelessGasFires, 0);
    EXPECT_EQ(d.TankVolumeRealUserEntered, 160);
    EXPECT_EQ(d.HotWaterTankInsulationThickness, 50);
    EXPECT_EQ(d.HotWaterTankInsulationType, Jackets::id_Foam);
    EXPECT_EQ(d.TankHeater, HotWaterHeatings::id_DualElecImmersion);
    EXPECT_EQ(d.HotWaterSource, HotWaterSources::id_HotWaterTank);
    EXPECT_EQ(d.PrimeHeatingGroup, HeatingSystemGroups::id_Wet);
    EXPECT_EQ(d.PrimeTypeName, QStringLiteral("Condensing boiler"));
    EXPECT_EQ(d.SecondFraction, 0.1);
    EXPECT_EQ(d.SecondHeatingGroup, HeatingSystemGroups::id_Room);
    EXPECT_EQ(d.SecondTypeName, QStringLiteral("Gas fire"));
    EXPECT_EQ(d.SolarPannelArea, 0);
    EXPECT_FALSE(d.PumpInHeatedSpace);
    EXPECT_EQ(d.SourceOfBoilerEff, SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK);
    EXPECT_EQ(d.BoilerMake, QStringLiteral("Acme"));
    EXPECT_EQ(d.DeclaredSEDBUK, 90.5);
    // The old dwelling has one compensator flag, CombiWithCompensatro. It becomes the load
    // compensator, and the weather compensator stays off.
    EXPECT_TRUE(d.CombiWithLoadCompensator);
    EXPECT_FALSE(d.CombiWithWeatherCompensator);
    EXPECT_EQ(d.CPSUCylSize, 330);
    EXPECT_EQ(d.ComunityHeatDistSystem, 2);
    EXPECT_EQ(d.CHPFuelName, QStringLiteral("Mains gas"));

    EXPECT_EQ(*d.Boiler, TBoiler2005(QStringLiteral("$103,206"), kUpgradeBoilerLine));
    // Checked on its own as well, so the test does not depend on whether the comparison of boilers
    // looks at the table string.
    EXPECT_EQ(d.Boiler->TableStr, QStringLiteral("$103,206"));
    EXPECT_EQ(*d.BoilerMaker, TBoilerMaker2005(kUpgradeMakerLine));
}

TEST(Sap2005UpgradeFrom970, ElementsAndOpeningsBecomeSap2005Ones) {
    const auto old = OldTwoStoreyHouse();
    TSAP_V98_Dwelling d(V98SAPTypes::ActualDER_V98SAPTypes);
    d.UpgradeFrom(*old);
    ASSERT_EQ(d.ElementCollection->count(), 2);

    const TElement* upgradedWall = UpgradedElementOf(d, ElementTypes::id_ExposedWall, "{WALL}");
    ASSERT_NE(upgradedWall, nullptr);
    const TElement& wall = *upgradedWall;
    EXPECT_EQ(wall.getUvalue(), 0.35);
    EXPECT_EQ(wall.getUserEnteredArea(), 60);
    EXPECT_EQ(wall.getThermalResOfUnheatedSpace(), 0.4);
    EXPECT_EQ(wall.getPerimeter(), 12);
    EXPECT_EQ(wall.Description, QStringLiteral("Front wall"));
    EXPECT_EQ(wall.CostPer, 25);
    EXPECT_EQ(wall.UvalueFileName, QStringLiteral("wall.cxp"));
    EXPECT_EQ(wall.zDateStamp, 1234);
    EXPECT_EQ(wall.SortFall_id, -1);
    EXPECT_TRUE(wall.ElementAreasAreGross);
    EXPECT_FALSE(wall.CurtainWall);
    EXPECT_EQ(wall.ElementHeatCapConstruction, QStringLiteral("Heavy"));
    EXPECT_EQ(wall.HeatCap, 190);
    EXPECT_EQ(wall.PartyWallTypeID, 2);
    EXPECT_EQ(wall.RelativeStory, 1);
    EXPECT_EQ(wall.LinkedGUID, QStringLiteral("{LINK}"));

    ASSERT_EQ(wall.GlassCollection->count(), 1);
    const TGlassElementV98* window = wall.GlassCollection->object(0)->v98();
    ASSERT_NE(window, nullptr);
    // With the front facing north, the back is south and the left is west, so the old id_SW
    // becomes id_BackLeft. The old window's true flag turns into a U-value declared by the
    // manufacturer.
    const TGlassElementV98 expected(
        GlassElementTypesNew::id_DblAirLowESoft, 2.0, 1.5, 0.9,
        NewBuildingOrientations::id_BackLeft, NewSAPWindowFrames::id_PVCU,
        GlassSpaces::id_OtherGlassSpace, QStringLiteral("Kitchen"), QStringLiteral("14mm argon"),
        120, 3, 1250, 1200, 2, SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue,
        WindowRooflightDoorElements::id_Window, 0, 0, 0, 0, 1.0, 0, false, 0, 30);
    EXPECT_EQ(*window, expected);
    // The old compass orientation is kept as the side of a dwelling whose front faces north.
    EXPECT_EQ(CompassOrientation(window->FaceOfBuilding, d.BuildingFaces), Orientations::id_SW);

    const TElement* upgradedSkilling =
        UpgradedElementOf(d, ElementTypes::id_Skillingzz, "{SKILLING}");
    ASSERT_NE(upgradedSkilling, nullptr);
    const TElement& skilling = *upgradedSkilling;
    ASSERT_EQ(skilling.GlassCollection->count(), 1);
    const TGlassElementV98* rooflight = skilling.GlassCollection->object(0)->v98();
    ASSERT_NE(rooflight, nullptr);
    // The old rooflight passes false where the window passes true, and so its U-value is put down
    // to the table instead.
    EXPECT_EQ(rooflight->getSourceOfGlassUvalue(),
              SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue);
    EXPECT_EQ(rooflight->FaceOfBuilding, NewBuildingOrientations::id_Front);
    // The old rooflight has no gap text, so the description follows from its id_12mm choice. The
    // window, with id_OtherGlassSpace, keeps its own text.
    EXPECT_EQ(rooflight->getAirGapDescription(), QStringLiteral("12mm"));
    EXPECT_EQ(rooflight->RooflightPitch, 30);
    EXPECT_EQ(rooflight->OverheatingFractionOfDaylightHoursClosed, 1.0);
}

// Upgraded from a new SAP 9.70 dwelling, a SAP 2005 dwelling is a new one but for what the
// upgrade sets differently and what the old defaults carry over.
TEST(Sap2005UpgradeFrom970, DiffersFromANewDwellingOnlyWhereTheUpgradeSaysSo) {
    const TDwelling old;
    TSAP_V98_Dwelling upgraded(V98SAPTypes::ActualDER_V98SAPTypes);
    upgraded.UpgradeFrom(old);
    const TSAP_V98_Dwelling fresh(V98SAPTypes::ActualDER_V98SAPTypes);

    // Starts from the new dwelling's inputs and overwrites just the known differences. If the
    // upgrade or a default changes on purpose, the change belongs in this list.
    TSAP_V98_DwellingInputs expected = InputsOf(fresh);
    // The upgrade's own values.
    expected.SeperateTimerForDHW = false;
    expected.SeparateSolarCylinder = true;
    expected.SolarPoweredPump = true;
    expected.Solar_Panel_Collector_Data_Source = 2;
    expected.ThermalBridgingYvalue = 0.15;
    expected.AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreNOTRobust;
    // The new SAP 9.70 dwelling's values: an air permeability of 0.1 cut to 0, an undefined
    // pressure test (ordinal 0) and a store insulated with 35 mm.
    expected.L50Value = 0;
    expected.PressTest = PressTestsV98::id_UndefinedSourceOfQ50;
    expected.HotWaterTankInsulationThickness = 35;
    // A failure here says only that the records differ, not which input does; compare single
    // fields to find it.
    EXPECT_TRUE(InputsOf(upgraded) == expected);

    // The facing differs between the two dwellings and is not put into the expected record, so the
    // comparison above does not cover it. North is the front against which old compass
    // orientations are turned into sides.
    EXPECT_EQ(upgraded.BuildingFaces, Orientations::id_N);
    EXPECT_EQ(fresh.BuildingFaces, Orientations::id_UndefinedOrientation);
    EXPECT_EQ(upgraded.ApplicationDate, fresh.ApplicationDate);
    EXPECT_TRUE(upgraded.IsNewBuilding);
    EXPECT_EQ(upgraded.ElementCollection->count(), 0);
    // An old dwelling that was given no boiler still yields a boiler record with the same table
    // string, so the pointer can be followed after an upgrade.
    EXPECT_EQ(*upgraded.Boiler, TBoiler2005(QStringLiteral("$103,206"), QString()));
}
