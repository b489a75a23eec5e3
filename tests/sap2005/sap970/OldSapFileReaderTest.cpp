/*
 * Loads old SAP files of several versions into a TDwelling through loadSAPFile and checks what
 * arrives. A test usually creates a dwelling, loads one fixture, checks the result code and the
 * messages to the user, and then goes from the plain fields to the elements and the openings
 * inside them. Messages are collected by the scripted TestUser, so both their text and their
 * absence can be checked. The versions differ in which lines a file holds and how its codes are
 * understood, and the later tests cover values out of range, failed loads and suppressed messages.
 */
#include "sap2005/sap970/TDwelling.h"

#include "core/CoreGlobals.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QFileDevice>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Both texts are compared in full, so a change of wording in the reader has to be made here as
// well.
const QString kWrongSignatureMessage =
    QStringLiteral("This file is not an Kivo SAP file or was produced by an incompatible version.");
const QString kSemiExposedMessage = QStringLiteral(
    "The file contained semi-exposed elements. Semi-exposed elements and U-value Factors have "
    "been replaced by a new U-value calculation method. Your semi-exposed elements have been "
    "replaced by their exposed equivalents and you should re-calculate their U-values to the new "
    "method.");

// The macro must expand to a string literal, because it is joined to "/oldsap/" at compile time.
QString OldSapFixture(const char* Name) {
    return QStringLiteral(CALVIX_TEST_FIXTURES "/oldsap/") + QString::fromLatin1(Name);
}

// The elements of the dwelling in list order.
std::vector<const TElement*> ElementsOf(const TDwelling& Dwelling) {
    // The pointers are borrowed from the dwelling and are good only while it lives and its list is
    // unchanged.
    std::vector<const TElement*> elements;
    for (int i = 0; i < Dwelling.ElementCollection->count(); ++i)
        elements.push_back(Dwelling.ElementCollection->object(i));
    return elements;
}

// Neither the index nor the result of old() is checked here, so the tests assert the number of
// openings before they call this.
const TGlassElementOld& OpeningOf(const TElement& Element, int Index) {
    return *Element.GlassCollection->object(Index)->old();
}

// Gives the first element of the type in list order, or null when there is none. A second element
// of the same type would go unseen, which is why tests also check the element count.
const TElement* ElementOfType(const TDwelling& Dwelling, ElementTypes Type) {
    for (const TElement* element : ElementsOf(Dwelling))
        if (element->ElementType == Type)
            return element;
    return nullptr;
}

} // namespace

TEST(OldSapFile, Version12ReadsEveryRowAndTheWindowInsideItsWall) {
    TDwelling d;
    // ASSERT ends the test on a failed load, since the checks below would then only report values
    // that were never read.
    ASSERT_EQ(d.loadSAPFile(OldSapFixture("version12.sap")), 0);
    EXPECT_TRUE(TestUser().messageTexts().isEmpty());

    EXPECT_EQ(d.BuildingClient[0], QStringLiteral("Client line 1"));
    EXPECT_EQ(d.BuildingProjectStrs[4], QStringLiteral("Project line 5"));
    EXPECT_EQ(d.BuildingProjectStrs[5], QStringLiteral("AB1 2CD"));
    EXPECT_EQ(d.BuildingProjectDate, QStringLiteral("12 March 2004"));
    EXPECT_EQ(d.BuildingProjectRef, QStringLiteral("REF-12"));
    EXPECT_EQ(d.HouseType, QStringLiteral("Semi-detached"));
    EXPECT_EQ(d.PlotNumber, QStringLiteral("Plot 7"));
    EXPECT_TRUE(d.ElementAreasAreGross);
    EXPECT_TRUE(d.SoftLowE);
    EXPECT_EQ(d.BuildingDescription, QStringLiteral("Version 12 house"));
    EXPECT_EQ(d.FloorArea[2], 40);
    // Doubles are compared exactly here. That works because the text 2.4 in a file has to convert
    // to the same nearest double as the literal.
    EXPECT_EQ(d.RoomHeight[2], 2.4);
    EXPECT_EQ(d.Volume[2], 96);
    EXPECT_EQ(d.TotalFloorArea, 90);
    EXPECT_EQ(d.LivingArea, 20.5);
    EXPECT_EQ(d.TotalRooms, 6);
    EXPECT_EQ(d.VentValues[4], 3);
    EXPECT_EQ(d.VentValues[7], 7.9);
    // From version 12 the pressure test and draught lobby are ordinals.
    EXPECT_EQ(d.PressTest, PressTests::id_PressTest);
    EXPECT_EQ(d.DraughtLobby, DraughtLobbys::id_NoDraughtLobby);
    EXPECT_EQ(d.VentType, BuildingVentilations::id_Natural);
    EXPECT_EQ(d.ConstructionType, ConstructionTypes::id_TimberFrame);
    EXPECT_EQ(d.FloorType, FloorTypes::id_SealedTimber);
    // The file gives a code rather than a volume: the tests here expect 160 for code 2, 210 for
    // code 3, and the file's own figure for code -1.
    EXPECT_EQ(d.TankVolumeReal, 160); // tank code 2
    EXPECT_EQ(d.InsulationThickness, 50);
    EXPECT_EQ(d.InsulationType, Jackets::id_Foam);
    // A CPSU (hot water source 7) is fed by the boiler whatever the file's heater says.
    EXPECT_EQ(d.HotWaterSource, HotWaterSources::id_HotWaterCPSU);
    EXPECT_EQ(d.TankHeater, HotWaterHeatings::id_BoilerFeedz);
    EXPECT_FALSE(d.zCylinderStat);
    EXPECT_TRUE(d.OffPeakElecImmers);
    EXPECT_EQ(d.InstWaterHeaterFuel, InstHotWaterFuels::id_MainsGasInstHotWaterFuel);
    EXPECT_TRUE(d.ThermalStoreOrCPSUInAiringCupboard);
    EXPECT_EQ(d.CombiBoilerType, CombiBoilerTypes::id_CombiBoilerTypeInstantCombi);
    EXPECT_EQ(d.ThermalStoreType, ThermalStoreTypes::id_HotWaterOnlyThermalStoreType);
    EXPECT_EQ(d.PrimeHeatingGroup, HeatingSystemGroups::id_Wet);
    EXPECT_EQ(d.PrimeTypeName, QStringLiteral("Condensing combi"));
    EXPECT_EQ(d.PrimeControlsName, QStringLiteral("Programmer and room thermostat"));
    EXPECT_EQ(d.SecondFraction, 0.1);
    EXPECT_EQ(d.SecondHeatingGroup, HeatingSystemGroups::id_Room);
    EXPECT_EQ(d.SecondControlsName, QStringLiteral("None"));
    EXPECT_FALSE(d.OpenPlanFlat);
    EXPECT_EQ(d.Country, Countries::id_Scotland);
    EXPECT_EQ(d.HeatingSystemCosts[1], 2500);
    EXPECT_EQ(d.HeatingSystemCosts[2], 150);
    EXPECT_EQ(d.OneOffCost, 75);
    // The pound sign is the single byte A3 in Windows-1252. Taken as UTF-8 that lone byte would be
    // invalid, so this shows that a file without a UTF-8 mark is decoded with the older code page.
    EXPECT_EQ(d.TitleForCostPrintout, QStringLiteral("Costs in \u00a3")); // Windows-1252 byte
    EXPECT_EQ(d.OneOffCostDescription, QStringLiteral("Survey"));
    EXPECT_EQ(d.lmOfTrenchBlocks, 4.5);
    EXPECT_EQ(d.SourceOfBoilerEff, SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK);
    EXPECT_EQ(d.BoilerMake, QStringLiteral("Acme"));
    EXPECT_EQ(d.BoilerModel, QStringLiteral("Model 30"));
    EXPECT_EQ(d.DeclaredSEDBUK, 90.5);
    EXPECT_EQ(d.WetHeatingEmitter, WetHeatingEmitters::id_WetEmmitterRadsz);
    EXPECT_TRUE(d.SEDBUKFannedFlue);
    EXPECT_FALSE(d.PumpInHeatedSpace); // the file's value after the default
    EXPECT_TRUE(d.OilPumpInHeatedSpace);
    EXPECT_EQ(d.ComunityHeatDistSystem, 2);
    EXPECT_EQ(d.HeatEffOfCHP, 0.5);
    EXPECT_EQ(d.CHPFuelName, QStringLiteral("Mains gas"));
    EXPECT_EQ(d.ThermalStoreCoupling, ThermalStoreCouplings::id_LooseCoupledThermalStore);
    EXPECT_TRUE(d.NeedsRecalc);

    // The count is asserted first because the next line dereferences element 0.
    ASSERT_EQ(d.ElementCollection->count(), 1);
    const TElement& wall = *d.ElementCollection->object(0);
    EXPECT_EQ(wall.ElementType, ElementTypes::id_ExposedWall);
    EXPECT_EQ(wall.getUvalue(), 0.35);
    EXPECT_EQ(wall.getUserEnteredArea(), 60);
    EXPECT_EQ(wall.Description, QStringLiteral("Front wall"));
    EXPECT_EQ(wall.getPerimeter(), 12.5);
    EXPECT_EQ(wall.CostPer, 25);
    EXPECT_EQ(wall.UvalueFileName, QStringLiteral("wall.cxp"));
    EXPECT_EQ(wall.zDateStamp, 1234);
    EXPECT_EQ(wall.SortFall_id, -1);
    EXPECT_TRUE(wall.ElementAreasAreGross);
    // Only the presence of a GUID is checked, and the key below is built from the same value, so
    // the test holds whatever GUID the load gives.
    EXPECT_FALSE(wall.GUID.isEmpty());
    EXPECT_TRUE(wall.LinkedGUID.isEmpty());
    // The key must be made from the type and GUID that the element itself carries, or a later
    // lookup by ElementSortKey would not find it.
    EXPECT_EQ(d.ElementCollection->key(0), ElementSortKey(wall.ElementType, wall.GUID));

    ASSERT_EQ(wall.GlassCollection->count(), 1);
    const TGlassElementOld& window = OpeningOf(wall, 0);
    // Code 3 is soft-coat low-E in a file that says so.
    EXPECT_EQ(window.NewGlassElementType, GlassElementTypesNew::id_DblAirLowESoft);
    EXPECT_EQ(window.getWindowRooflightDoorElement(), WindowRooflightDoorElements::id_Window);
    EXPECT_EQ(window.getGlassUvalue(), 2);
    EXPECT_EQ(window.getGlassArea(), 1.5);
    EXPECT_EQ(window.Orientation, Orientations::id_S);
    EXPECT_EQ(window.Frame, NewSAPWindowFrames::id_PVCU);
    // With the "other" gap code the width and filling are known only from the description, so the
    // two are checked together.
    EXPECT_EQ(window.getAirGapCode(), GlassSpaces::id_OtherGlassSpace);
    EXPECT_EQ(window.getAirGapDescription(), QStringLiteral("14mm argon"));
    EXPECT_EQ(window.Description, QStringLiteral("Kitchen window"));
    EXPECT_EQ(window.CostPer, 120);
    // Height before width, after one line that is not read.
    EXPECT_EQ(window.getWindowHeight(), 1200);
    EXPECT_EQ(window.getWindowWidth(), 1250);
    EXPECT_TRUE(window.getManuDeclaredGlassUvalue());
    // The dwelling's solar access factor, which follows the elements.
    EXPECT_EQ(window.getGlassSolarAccessFactor(), 0.83);
}

TEST(OldSapFile, Version11OpeningsGetANewWallAndSkilling) {
    TDwelling d;
    ASSERT_EQ(d.loadSAPFile(OldSapFixture("version11.sap")), 0);
    EXPECT_TRUE(TestUser().messageTexts().isEmpty());
    EXPECT_EQ(d.PlotNumber, QStringLiteral("Plot 11"));
    // The version 12 test expects true, true and a text for these three. An older file ends up
    // with false, false and nothing.
    EXPECT_FALSE(d.ElementAreasAreGross);
    EXPECT_FALSE(d.SoftLowE);
    EXPECT_TRUE(d.BuildingDescription.isEmpty());
    // Before version 12 the two lines are Booleans.
    EXPECT_EQ(d.PressTest, PressTests::id_PressTest);
    EXPECT_EQ(d.DraughtLobby, DraughtLobbys::id_NoDraughtLobby);
    EXPECT_EQ(d.TankVolumeReal, 210); // tank code 3
    EXPECT_EQ(d.InstWaterHeaterFuel, InstHotWaterFuels::id_LPGInstHotWaterFuel);
    EXPECT_TRUE(d.OpenPlanFlat);
    EXPECT_EQ(d.HeatingSystemCosts[1], 1800);
    EXPECT_EQ(d.lmOfTrenchBlocks, 0);
    EXPECT_TRUE(d.PumpInHeatedSpace);
    EXPECT_TRUE(d.OilPumpInHeatedSpace);

    // One element is the floor; the other two are the wall and the skilling that hold the
    // openings.
    ASSERT_EQ(d.ElementCollection->count(), 3);
    const TElement* floor = ElementOfType(d, ElementTypes::id_GroundFloor);
    ASSERT_NE(floor, nullptr);
    // A description of several lines arrives as one string, with a carriage return and line feed
    // between the lines.
    EXPECT_EQ(floor->Description, QStringLiteral("Ground floor\r\nsolid"));
    EXPECT_EQ(floor->GlassCollection->count(), 0);

    const TElement* wall = ElementOfType(d, ElementTypes::id_ExposedWall);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->getUvalue(), 0.45);
    // The area of 0 and the empty description set this wall apart from one described in the file:
    // it is there to hold the windows.
    EXPECT_EQ(wall->getUserEnteredArea(), 0);
    EXPECT_TRUE(wall->Description.isEmpty());
    ASSERT_EQ(wall->GlassCollection->count(), 2);
    // The test does not rely on the order of the windows in the wall, so it gathers their names
    // and counts them after the loop.
    std::vector<QString> windows;
    for (int i = 0; i < 2; ++i) {
        const TGlassElementOld& window = OpeningOf(*wall, i);
        windows.push_back(window.Description);
        EXPECT_EQ(window.getWindowRooflightDoorElement(), WindowRooflightDoorElements::id_Window);
        EXPECT_EQ(window.getGlassSolarAccessFactor(), 0.9);
        EXPECT_EQ(window.getWindowHeight(), 0);
        // The detailed checks apply to one window only. If it were missing, this block would be
        // skipped without a failure, and the counts after the loop are what would catch that.
        if (window.Description == QLatin1String("North window")) {
            // Code 3 is hard-coat low-E: files before version 12 have no soft-coat switch.
            EXPECT_EQ(window.NewGlassElementType, GlassElementTypesNew::id_DblAirLowEHard);
            EXPECT_EQ(window.Frame, NewSAPWindowFrames::id_Wood);
            EXPECT_EQ(window.getAirGapCode(), GlassSpaces::id_12mm);
            EXPECT_EQ(window.getStdWindowSize(), 2);
        }
    }
    // With two openings in the wall, one match for each name rules out both a lost window and one
    // read twice.
    EXPECT_EQ(std::count(windows.begin(), windows.end(), QStringLiteral("North window")), 1);
    EXPECT_EQ(std::count(windows.begin(), windows.end(), QStringLiteral("South window")), 1);

    // The rooflight gets a sloping element of its own instead of joining the two windows in the
    // wall.
    const TElement* skilling = ElementOfType(d, ElementTypes::id_Skillingzz);
    ASSERT_NE(skilling, nullptr);
    EXPECT_EQ(skilling->getUvalue(), 0.2);
    ASSERT_EQ(skilling->GlassCollection->count(), 1);
    const TGlassElementOld& rooflight = OpeningOf(*skilling, 0);
    EXPECT_EQ(rooflight.Description, QStringLiteral("Roof window"));
    EXPECT_EQ(rooflight.Orientation, Orientations::id_Horizontal);
    EXPECT_EQ(rooflight.Frame, NewSAPWindowFrames::id_Metal4mmBreak);
    EXPECT_EQ(rooflight.getAirGapDescription(), QStringLiteral("20mm"));
    EXPECT_EQ(rooflight.getGlassSolarAccessFactor(), 0.9);
}

TEST(OldSapFile, Version2HasAPlotNumberAndPutsTheWindowInTheLastWall) {
    TDwelling d;
    ASSERT_EQ(d.loadSAPFile(OldSapFixture("version2.sap")), 0);
    EXPECT_TRUE(TestUser().messageTexts().isEmpty());
    EXPECT_EQ(d.HouseType, QStringLiteral("Semi-detached"));
    // Version 2 is the older of the two fixtures that fill this field by a line after the house
    // type; the version 1 test shows the field left alone.
    EXPECT_EQ(d.PlotNumber, QStringLiteral("Plot 2"));
    EXPECT_EQ(d.FloorArea[1], 45);
    // These two are the opposite of the version 11 results, so between them the tests cover both
    // values of each Boolean line.
    EXPECT_EQ(d.PressTest, PressTests::id_NoPressTest);
    EXPECT_EQ(d.DraughtLobby, DraughtLobbys::id_DraughtLobby);
    EXPECT_EQ(d.TankVolumeReal, 180.5); // tank code -1 and its own volume
    EXPECT_EQ(d.InstWaterHeaterFuel, InstHotWaterFuels::id_PropaneInstHotWaterFuel);
    EXPECT_FALSE(d.OpenPlanFlat);
    EXPECT_EQ(d.Country, Countries::id_NortherIreland);

    // Asserting two elements here also makes the indexes 0 and 1 valid further down.
    ASSERT_EQ(d.ElementCollection->count(), 2);
    // The walls are told apart by their U-value, as their position in the list is not taken to be
    // the order of reading.
    for (const TElement* wall : ElementsOf(d)) {
        EXPECT_EQ(wall->ElementType, ElementTypes::id_ExposedWall);
        EXPECT_TRUE(wall->Description.isEmpty());
        EXPECT_EQ(wall->getPerimeter(), 0);
        // The window goes into the wall read last (U 0.6), not the first.
        ASSERT_EQ(wall->GlassCollection->count(), wall->getUvalue() == 0.6 ? 1 : 0);
    }
    // The check in the loop has already shown that the wall with U-value 0.6 holds one opening, so
    // opening 0 can be fetched from it.
    const TElement* last =
        ElementsOf(d)[0]->getUvalue() == 0.6 ? ElementsOf(d)[0] : ElementsOf(d)[1];
    const TGlassElementOld& window = OpeningOf(*last, 0);
    EXPECT_EQ(window.NewGlassElementType, GlassElementTypesNew::id_zSng);
    EXPECT_EQ(window.getGlassUvalueFactor(), 1); // before version 6
    EXPECT_TRUE(window.Description.isEmpty());
    // The factor differs from fixture to fixture, 0.83 for version 12, 0.9 for version 11 and 1
    // here.
    EXPECT_EQ(window.getGlassSolarAccessFactor(), 1);
}

TEST(OldSapFile, Version1HasNoPlotNumberAndReplacesSemiExposedElements) {
    // This has to be set before the dwelling is created, because the new dwelling takes its
    // country from it and the load is expected to leave that country in place.
    gSapModel.GlobalDefaultCountry = static_cast<int>(Countries::id_Wales);
    TDwelling d;
    // A marker value: had the reader written anything to the field, even an empty text, the check
    // below would fail.
    d.PlotNumber = QStringLiteral("kept");
    ASSERT_EQ(d.loadSAPFile(OldSapFixture("version1.sap")), 0);
    // The list must hold exactly this one entry, so the notice is given once for the file although
    // the load leaves two elements.
    EXPECT_EQ(TestUser().messageTexts(), QStringList({kSemiExposedMessage}));
    // The load succeeded with result 0, so the notice is information and not an error.
    EXPECT_EQ(TestUser().messages().front().kind, MessageKind::Information);
    // The letter U+0177 does not exist in Windows-1252, so it can arrive intact only if the file
    // was decoded as UTF-8.
    EXPECT_EQ(d.BuildingClient[0], QStringLiteral("T\u0177 Gwyn")); // UTF-8 after its mark
    EXPECT_EQ(d.HouseType, QStringLiteral("Semi-detached"));
    EXPECT_EQ(d.PlotNumber, QStringLiteral("kept"));
    // If the reader took a line for the plot number here, every later line would be read one place
    // too far. The area of 60 shows that it did not.
    EXPECT_EQ(d.FloorArea[1], 60); // the line after the house type
    EXPECT_EQ(d.TankVolumeReal, 210);
    // Fuels after propane were merged into standard-tariff electricity.
    EXPECT_EQ(d.InstWaterHeaterFuel, InstHotWaterFuels::id_StdTarrifElecInstHotWaterFuel);
    // A country of 6 or more leaves the one the dwelling was created with.
    EXPECT_EQ(d.Country, Countries::id_Wales);

    // The floor arrives under the exposed type with a U-value and area of its own, and the notice
    // asks the user to work out the U-value again.
    const TElement* floor = ElementOfType(d, ElementTypes::id_ExposedFloor);
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->getUvalue(), 0.5);
    EXPECT_EQ(floor->getUserEnteredArea(), 20);
    ASSERT_NE(ElementOfType(d, ElementTypes::id_ExposedWall), nullptr);
    // Two in all, so the replacements do not stand beside the elements they replace.
    EXPECT_EQ(d.ElementCollection->count(), 2);
}

TEST(OldSapFile, SemiExposedNoticeRespectsSuppressedMessages) {
    // The guard needs a name: an unnamed temporary would be destroyed at the end of this
    // statement, before the load.
    const SuppressMessagesGuard quiet;
    TDwelling d;
    EXPECT_EQ(d.loadSAPFile(OldSapFixture("version1.sap")), 0);
    EXPECT_TRUE(TestUser().messageTexts().isEmpty());
    // Suppression silences the notice only. The result is still 0 and the replacement still takes
    // place.
    EXPECT_NE(ElementOfType(d, ElementTypes::id_ExposedFloor), nullptr);
}

TEST(OldSapFile, ValuesOutsideTheirEnumerationsReadAsUndefined) {
    TDwelling d;
    // Unknown codes do not make the load fail. It returns 0, and each field falls back on its own.
    ASSERT_EQ(d.loadSAPFile(OldSapFixture("version12-out-of-range.sap")), 0);
    EXPECT_EQ(d.PressTest, PressTests::id_UndefinedPressTest);
    EXPECT_EQ(d.DraughtLobby, DraughtLobbys::id_UndefinedDraughtLobby);
    EXPECT_EQ(d.VentType, BuildingVentilations::id_UndefinedBuildingVentilation);
    EXPECT_EQ(d.ConstructionType, ConstructionTypes::id_UndefinedConstructionType);
    EXPECT_EQ(d.FloorType, FloorTypes::id_UndefinedFloorType);
    EXPECT_EQ(d.InsulationType, Jackets::id_UndefinedJacket);
    EXPECT_EQ(d.TankHeater, HotWaterHeatings::id_UndefinedHotWaterHeating);
    EXPECT_EQ(d.InstWaterHeaterFuel, InstHotWaterFuels::id_UndefinedInstHotWaterFuel);
    EXPECT_EQ(d.CombiBoilerType, CombiBoilerTypes::id_UndefinedCombiBoilerType);
    EXPECT_EQ(d.ThermalStoreType, ThermalStoreTypes::id_UndefinedThermalStoreType);
    EXPECT_EQ(d.HotWaterSource, HotWaterSources::id_UndefinedHotWaterSource);
    EXPECT_EQ(d.PrimeHeatingGroup, HeatingSystemGroups::id_UndefinedHeatingSystemGroup);
    EXPECT_EQ(d.SecondHeatingGroup, HeatingSystemGroups::id_UndefinedHeatingSystemGroup);
    EXPECT_EQ(d.WetHeatingEmitter, WetHeatingEmitters::id_WetEmmitterUndefined);
    // This field is a plain number without an undefined member, so -1 takes that part.
    // CommunityDistributionFactorV97 is expected to give 0 for it.
    EXPECT_EQ(d.ComunityHeatDistSystem, -1);
    EXPECT_EQ(d.ThermalStoreCoupling, ThermalStoreCouplings::id_UndefinedThermalStoreCouplings);
    // The exception among the enumerations: an unknown source falls back to the default member,
    // not to an undefined one.
    EXPECT_EQ(d.SourceOfBoilerEff, SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault);
    // The version 1 test covers the other end of the range, where a code too high also leaves the
    // country as it was.
    EXPECT_EQ(d.Country, Countries::id_England); // -1 leaves it

    ASSERT_EQ(d.ElementCollection->count(), 1);
    const TElement& element = *d.ElementCollection->object(0);
    // An element of unknown type is kept together with its opening, not dropped, so nothing after
    // it is read out of place.
    EXPECT_EQ(element.ElementType, ElementTypes::id_UndefinedElementType);
    ASSERT_EQ(element.GlassCollection->count(), 1);
    const TGlassElementOld& opening = OpeningOf(element, 0);
    EXPECT_EQ(opening.NewGlassElementType, GlassElementTypesNew::id_NewzUndefinedGlassElementType);
    EXPECT_EQ(opening.getWindowRooflightDoorElement(),
              WindowRooflightDoorElements::id_UndefinedWindowRooflightDoorElement);
    EXPECT_EQ(opening.Orientation, Orientations::id_UndefinedOrientation);
    EXPECT_EQ(opening.Frame, NewSAPWindowFrames::id_UndefinedWindowFrame);
    EXPECT_EQ(opening.getAirGapCode(), GlassSpaces::id_UndefinedGlasSpace);
    EXPECT_TRUE(opening.Description.isEmpty()); // a block of its end line alone
}

// Every failure gives its own non-zero result and one message, and never throws; a result other
// than 0 means the dwelling is to be thrown away.
TEST(OldSapFile, FailuresGiveTheirResultAndMessage) {
    // In the table below, 106 goes with InvalidNumber and 100 with UnexpectedEnd.
    const QString errorFor106 = QStringLiteral("Error 106 loading SAP file from disk.");
    const QString errorFor100 = QStringLiteral("Error 100 loading SAP file from disk.");
    // A file that cannot be opened returns Qt's own error number and repeats it in the text:
    // OpenError is 5, which gives "Error 5 loading SAP file from disk." A wrong signature is the
    // only row with the Information kind.
    const struct {
        const char* file;
        int result;
        QString message;
        MessageKind kind;
    } cases[] = {
        {"missing.sap", QFileDevice::OpenError,
         QStringLiteral("Error %1 loading SAP file from disk.").arg(QFileDevice::OpenError),
         MessageKind::Error},
        {"wrong-signature.sap", OldSapFileResults::WrongSignature, kWrongSignatureMessage,
         MessageKind::Information},
        {"version-not-a-number.sap", OldSapFileResults::InvalidNumber, errorFor106,
         MessageKind::Error},
        {"bad-number.sap", OldSapFileResults::InvalidNumber, errorFor106, MessageKind::Error},
        {"cut-in-description.sap", OldSapFileResults::UnexpectedEnd, errorFor100,
         MessageKind::Error},
        // Its element count is the largest integer: the reading ends with the file.
        {"cut-in-element.sap", OldSapFileResults::UnexpectedEnd, errorFor100, MessageKind::Error},
    };
    for (const auto& c : cases) {
        // All rows share the same checks, so the file name is needed to tell which one failed.
        SCOPED_TRACE(c.file);
        // Without this, the messages of earlier rows would still be in the list, and the
        // comparison with exactly one message would fail from the second row on.
        TestUser().clear();
        // Each row gets a new dwelling, since a load that fails part of the way may already have
        // filled some fields.
        TDwelling d;
        // Starting from 0 means that a load that throws also fails the result checks below.
        int result = 0;
        EXPECT_NO_THROW(result = d.loadSAPFile(OldSapFixture(c.file)));
        EXPECT_EQ(result, c.result);
        // This checks the expected constants too: if one of them were 0, the comparison above
        // could pass although 0 means success.
        EXPECT_NE(result, 0);
        EXPECT_EQ(TestUser().messageTexts(), QStringList({c.message}));
        // The comparison above does not end the test, and front() on an empty list is undefined.
        if (!TestUser().messages().empty()) {
            EXPECT_EQ(TestUser().messages().front().kind, c.kind);
        }
    }
}

TEST(OldSapFile, WrongSignatureLeavesTheDefaultsAndKeepsQuietWhenSuppressed) {
    const SuppressMessagesGuard quiet;
    TDwelling d;
    // The result is the same as with messages on, so a caller that suppresses them still learns
    // why the load failed.
    EXPECT_EQ(d.loadSAPFile(OldSapFixture("wrong-signature.sap")),
              OldSapFileResults::WrongSignature);
    EXPECT_TRUE(TestUser().messageTexts().isEmpty());
    // The signature is checked before any value is taken over, so the texts, the project date and
    // the empty element list are those of a new dwelling.
    EXPECT_TRUE(d.BuildingClient[0].isEmpty());
    EXPECT_EQ(d.BuildingProjectDate, QStringLiteral("15 January 2026"));
    EXPECT_EQ(d.ElementCollection->count(), 0);
}
