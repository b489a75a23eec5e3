/*
 * Runs the Larkway dwelling importer and the Quellor construction importer on fixture files and
 * checks the model objects they fill. Each import returns 0 or a refusal code, and the refusal
 * tests also require that the target object keeps its initial values. The first test covers the
 * number readers on their own, without a file. The last one carries an imported house on through
 * the full recalculation, so it needs the heating tables and fuel prices loaded first.
 */
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/imports/LarkwayDwellingImport.h"
#include "sap2012/imports/QuellorConstructionImport.h"
#include "sap2012/imports/TextImportLines.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/sap2012/support/Sap2012ProductLines.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

const QString kLarkwayFixtures = QStringLiteral(CALVIX_TEST_FIXTURES "/larkway/");
const QString kQuellorFixtures = QStringLiteral(CALVIX_TEST_FIXTURES "/quellor/");
// The program's shipped data folder with its heating and controls tables.
const QString kShippedData = QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data");

// Builds a fresh dwelling and imports one Larkway fixture into it. Without Result, a non-zero code
// fails the test, but not fatally, so the caller still receives the dwelling. With Result, the
// code is handed back unjudged, which is how the refusal test can expect an error.
std::unique_ptr<TSAP_V99_Dwelling> Imported(const QString& Fixture, int* Result = nullptr) {
    auto d = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::TargetTER_V98_SAPTypes);
    const int result = ImportLarkwayDwellingFile(kLarkwayFixtures + Fixture, *d);
    if (Result) {
        *Result = result;
    } else {
        EXPECT_EQ(result, 0) << Fixture.toStdString();
    }
    return d;
}

// Gives the first element of the type in collection order, or null when there is none, so check
// the result before using it. The pointer is borrowed from the dwelling: keep the dwelling alive
// while using it.
TElement* ElementOfType(const TSAP_V99_Dwelling& d, ElementTypes Type) {
    for (int i = 0; i < d.ElementCollection->count(); ++i)
        if (d.ElementCollection->object(i)->ElementType == Type)
            return d.ElementCollection->object(i);
    return nullptr;
}

} // namespace

TEST(LeadingNumbers, NumberAtTheStartOfALine) {
    const struct {
        const char* line;
        bool ok;
        double real;
        int integer;
    } rows[] = {
        {"12", true, 12, 12},   {"  -3.25 m2", true, -3.25, -3},
        {"+4.5", true, 4.5, 4}, {"0.08,ignored", true, 0.08, 0},
        {".5", true, 0.5, 0},   {"7.", true, 7, 7},
        {"", false, 0, 0},      {"about 2", false, 0, 0},
        {"-", false, 0, 0},     {"1,5", true, 1, 1},
    };
    for (const auto& r : rows) {
        // No row expects -99, so a reader that reports success without writing its output fails
        // the comparison below. Rows that must not read are judged by the return value alone.
        double real = -99;
        EXPECT_EQ(ReadLeadingReal(QString::fromLatin1(r.line), real), r.ok) << r.line;
        if (r.ok) {
            EXPECT_DOUBLE_EQ(real, r.real) << r.line;
        }
    }
    int value = 0;
    // The integer reader needs a digit before the point: ".5" reads as the real 0.5 above but is
    // refused here. "7.9" stops at the point and gives 7. The last number is beyond the 32-bit
    // limit of 2147483647 and must be refused, not wrapped round.
    EXPECT_FALSE(ReadLeadingInt(u".5", value));
    EXPECT_TRUE(ReadLeadingInt(u"7.9", value));
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(ReadLeadingInt(u"99999999999", value));
}

TEST(LarkwayImport, GasCombiHouse) {
    auto d = Imported(QStringLiteral("gas-combi.txt"));
    EXPECT_EQ(d->getSAPVersion(), 992);
    EXPECT_EQ(d->HouseType, QStringLiteral("Semi-detached house"));
    EXPECT_TRUE(d->getAB(BoolValue::UserDefinedThermalMass));
    EXPECT_DOUBLE_EQ(d->OverheatingTMP, 250);
    EXPECT_EQ(d->OverheatingTMP_Type, 1);
    EXPECT_DOUBLE_EQ(d->zFloorAreaV98[2], 48);
    EXPECT_DOUBLE_EQ(d->zRoomHeightV98[5], 2.45);
    EXPECT_DOUBLE_EQ(d->getAR(RealValue::FourthStoreyFloorArea), 30);
    // The height is a mean weighted by floor area: 10 at 2.4 and 20 at 2.1 give (24 + 42) / 30 =
    // 2.2. The two areas add up to the 30 checked above. A plain mean would give 2.25.
    EXPECT_DOUBLE_EQ(d->getAR(RealValue::FourthStoreyHeight), (10 * 2.4 + 20 * 2.1) / 30);
    EXPECT_EQ(d->BuildingFaces, Orientations::id_S);

    // Ground floor, wall and roof; no flat roof of area 0.
    EXPECT_EQ(d->ElementCollection->count(), 3);
    const TElement* wall = ElementOfType(*d, ElementTypes::id_ExposedWall);
    const TElement* roof = ElementOfType(*d, ElementTypes::id_PitchedRoofsInsuBetweenJoist);
    // Fatal, because the lines below dereference all three elements without a further check.
    ASSERT_TRUE(wall && roof && ElementOfType(*d, ElementTypes::id_GroundFloor));
    // A gross area still includes the openings, so the windows and the door are not to be taken
    // off before the area is entered.
    EXPECT_TRUE(wall->ElementAreasAreGross);
    EXPECT_DOUBLE_EQ(ElementOfType(*d, ElementTypes::id_GroundFloor)->getUserEnteredArea(), 48);
    // Windows N and S and the door S on the wall, the rooflight NW on the roof.
    ASSERT_EQ(wall->GlassCollection->count(), 3);
    ASSERT_EQ(roof->GlassCollection->count(), 1);
    const TGlassElementV98* rooflight = roof->GlassCollection->object(0)->v98();
    EXPECT_EQ(rooflight->WindowRooflightDoorElement,
              WindowRooflightDoorElements::id_RLightDblUnder70);
    // A pitch of 30 degrees goes with the rooflight kind for slopes under 70.
    EXPECT_DOUBLE_EQ(rooflight->RooflightPitch, 30);
    EXPECT_EQ(rooflight->Frame, NewSAPWindowFrames::id_PVCU); // frame code 0
    // The glazing type, its description and the g-value of 0.76 must be the same on all three wall
    // openings, the solid door included. Only the frame, and for the door its face and U-value,
    // are checked by kind.
    for (int i = 0; i < wall->GlassCollection->count(); ++i) {
        const TGlassElementV98* o = wall->GlassCollection->object(i)->v98();
        EXPECT_EQ(o->NewGlassElementType, GlassElementTypesNew::id_DblAirLowEHard);
        EXPECT_EQ(o->Description, QStringLiteral("Reference Glazing"));
        EXPECT_DOUBLE_EQ(o->BFRC_GWindow, 0.76);
        if (o->WindowRooflightDoorElement == WindowRooflightDoorElements::id_SolidDoor) {
            EXPECT_EQ(o->Frame, NewSAPWindowFrames::id_Wood); // frame code 2
            // The face is relative to the building: the house faces south and so does the door,
            // which puts it at the front.
            EXPECT_EQ(o->FaceOfBuilding, NewBuildingOrientations::id_Front);
            EXPECT_DOUBLE_EQ(o->GetGlassUvalue(false), 1.2);
        } else {
            EXPECT_EQ(o->Frame, NewSAPWindowFrames::id_Metal12mmBreak); // frame code 1
        }
    }

    // Lighting 6 and 2: 8 outlets, 2 low-energy.
    EXPECT_EQ(d->getAI(IntValue::FixedLightingOutlets), 8);
    EXPECT_EQ(d->getAI(IntValue::LowEnergyLightingOutlets), 2);
    // The fraction follows from the two counts above: 2 / 8 = 0.25.
    EXPECT_DOUBLE_EQ(d->LowEnergyLightingFraction, 0.25);
    EXPECT_TRUE(d->getAB(BoolValue::LowWaterUse));
    EXPECT_EQ(d->PrimeControlsName, QStringLiteral("Programmer + roomstat + TRVs"));
    EXPECT_EQ(d->Country, Countries::id_England);
    EXPECT_EQ(d->LocationInCountry, 1);
    EXPECT_DOUBLE_EQ(d->PhotovoltaicsPeakkW, 2.5);
    EXPECT_EQ(d->getAI(IntValue::PV1MeterConnection), 2);
    EXPECT_TRUE(d->UserSpecifiedHtb);
    EXPECT_DOUBLE_EQ(d->UserSpecifiedHtbValue, 12.5);

    EXPECT_EQ(d->PrimeSubGroupName, QStringLiteral("Gas boilers (including LPG) 1998 or later"));
    EXPECT_EQ(d->PrimeTypeName, QStringLiteral("Condensing combi with automatic ignition"));
    // The hot water source has to agree with the boiler type: a combi heats the water itself,
    // while the boilers in the next test expect a tank.
    EXPECT_EQ(d->HotWaterSource, HotWaterSources::id_HotWaterCombiBoiler);
    EXPECT_EQ(d->CombiBoilerType, CombiBoilerTypes::id_CombiBoilerTypeInstantCombi);
    EXPECT_TRUE(d->CombiWithWeatherCompensator);
    EXPECT_DOUBLE_EQ(d->DeclaredSEDBUK, 90);
    // This house has no special feature, so the text stays empty. The pellet stove file in the
    // next test covers the case where one is present.
    EXPECT_EQ(d->AltTechDescription, QString());
}

TEST(LarkwayImport, HeatingCodesCountriesAndSpecialFeature) {
    // Each row pairs a file with the heating type text, water source and efficiency its import
    // must give. The last column is true for both solid fuel rows, so the wood boiler sets the
    // flag as well as the stove, whatever the field name suggests.
    const struct {
        const char* file;
        const char* type;
        HotWaterSources water;
        double sedbuk;
        bool hetas;
    } rows[] = {
        {"wood-boiler.txt", "Wood chip/pellet boiler", HotWaterSources::id_HotWaterTank, 90, true},
        {"gas-regular.txt", "Condensing with automatic ignition", HotWaterSources::id_HotWaterTank,
         90, false},
        {"oil-boiler-scotland.txt", "Condensing boiler", HotWaterSources::id_HotWaterTank, 90,
         false},
        {"pellet-stove.txt", "Stove (pellet-fired) with boiler to radiators",
         HotWaterSources::id_HotWaterTank, 80, true},
    };
    // The checks in the loop are not fatal, so one bad row does not hide the others. The file name
    // in each message tells which row failed.
    for (const auto& r : rows) {
        auto d = Imported(QString::fromLatin1(r.file));
        EXPECT_EQ(d->PrimeTypeName, QString::fromLatin1(r.type)) << r.file;
        EXPECT_EQ(d->HotWaterSource, r.water) << r.file;
        EXPECT_DOUBLE_EQ(d->DeclaredSEDBUK, r.sedbuk) << r.file;
        EXPECT_EQ(d->isHETASPrimSolidFuelRoomHeater, r.hetas) << r.file;
    }
    auto scottish = Imported(QStringLiteral("oil-boiler-scotland.txt"));
    EXPECT_EQ(scottish->Country, Countries::id_Scotland);
    // The version is not the same for every imported file: this one gives 990 where the gas combi
    // house gives 992.
    EXPECT_EQ(scottish->getSAPVersion(), 990);
    EXPECT_EQ(scottish->HouseType, QStringLiteral("Ground-floor flat"));

    auto wood = Imported(QStringLiteral("wood-boiler.txt"));
    EXPECT_EQ(wood->SecondHeatingGroup, HeatingSystemGroups::id_Room);
    EXPECT_EQ(wood->SecondFuelName, QStringLiteral("Wood logs"));

    auto pellet = Imported(QStringLiteral("pellet-stove.txt"));
    // The special feature arrives as three values that belong together: its text, the energy saved
    // and the fuel that the saving counts against.
    EXPECT_EQ(pellet->AltTechDescription, QStringLiteral("An alt tech"));
    EXPECT_DOUBLE_EQ(pellet->AltTechEnergySaved, 350);
    EXPECT_EQ(pellet->AltTechFuelTypeSaved, V98FuelIDs::id_StandardTarriff_V98FuelID);
    EXPECT_EQ(Imported(QStringLiteral("gas-regular.txt"))->LocationInCountry, 12);
}

TEST(LarkwayImport, ProductIndexTakesTheDatabaseBoiler) {
    // A hand-made list with the boiler of index 690103.
    QString line = Sap2012ProductLines::Boiler2012();
    // Six characters replace six, so the rest of the product line keeps its position and only the
    // index changes.
    line.replace(0, 6, QStringLiteral("690103"));
    // The boiler must be listed before the import, which looks it up by index. The list belongs to
    // the whole program and the entry is not taken out again, so tests that run later in the same
    // process see it too.
    gProductDatabase.GlobalBoiler2009List.add(
        QStringLiteral("HT 24"), std::make_unique<TBoiler2009>(QStringLiteral("$105,210"), line));
    auto d = Imported(QStringLiteral("product-boiler.txt"));
    ASSERT_TRUE(d->Boiler);
    EXPECT_EQ(d->Boiler->Index, 690103);
    EXPECT_EQ(d->SourceOfBoilerEff, SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs);
    // The descriptive texts must be filled in as well as the product itself; the heat pump below
    // shows that they do not depend on finding the product.
    EXPECT_EQ(d->PrimeTypeName, QStringLiteral("Condensing combi with automatic ignition"));
    EXPECT_EQ(d->PrimeFuelName, QStringLiteral("Gas (mains)"));
    EXPECT_EQ(d->HotWaterSource, HotWaterSources::id_HotWaterCombiBoiler);

    // An air-source heat pump from version 9.92 (no such product listed: the texts still apply).
    auto pump = Imported(QStringLiteral("product-heat-pump.txt"));
    EXPECT_EQ(pump->PrimeSubGroupName, QStringLiteral("Heat pumps"));
    EXPECT_EQ(pump->PrimeTypeName, QStringLiteral("Electric Air source heat pump in other cases"));
    EXPECT_EQ(pump->PrimeControlsName, QStringLiteral("2207 Time and temperature zone control"));
    EXPECT_EQ(pump->HotWaterSource, HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump);
    EXPECT_TRUE(pump->getAB(BoolValue::MCSInstalledHeatPump));
}

TEST(LarkwayImport, WindowWithoutUvalueGivesNoOpening) {
    // The input is the gas combi fixture with one line changed, so any difference in the openings
    // comes from the window U-value.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no-window-u.txt"));
    QFile source(kLarkwayFixtures + QStringLiteral("gas-combi.txt"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = source.readAll().split('\n');
    lines[60] = "0\r"; // line 61: window U-value 0
    QFile target(path);
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.write(lines.join('\n'));
    // Closing writes out what is still buffered; the importer opens the file by its path and could
    // otherwise find it incomplete.
    target.close();
    auto d = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::TargetTER_V98_SAPTypes);
    ASSERT_EQ(ImportLarkwayDwellingFile(path, *d), 0);
    const TElement* wall = ElementOfType(*d, ElementTypes::id_ExposedWall);
    // The unchanged file gives three openings on this wall. Both windows drop out, and the door
    // stays because it has a U-value of its own.
    ASSERT_EQ(wall->GlassCollection->count(), 1); // the door only
    EXPECT_EQ(wall->GlassCollection->object(0)->v98()->WindowRooflightDoorElement,
              WindowRooflightDoorElements::id_SolidDoor);
}

TEST(LarkwayImport, ARefusedFileChangesNothing) {
    const struct {
        const char* file;
        int result;
    } rows[] = {
        {"short.txt", kTextImportReadPastEnd},
        {"bad-number-line-50.txt", kTextImportBadNumber},
        {"missing.txt", kTextImportMissingFile},
        {"content-after-end.txt", kTextImportContentAfterEnd},
    };
    for (const auto& r : rows) {
        int result = 0;
        // Passing a result pointer keeps the helper from failing the test on the expected error
        // code.
        auto d = Imported(QString::fromLatin1(r.file), &result);
        EXPECT_EQ(result, r.result) << r.file;
        // Some of these files are good for many lines before the fault, and one is refused only
        // for what follows its end. The importer therefore must not leave values in the dwelling
        // until the whole file is accepted.
        EXPECT_EQ(d->ElementCollection->count(), 0) << r.file;
        EXPECT_EQ(d->getSAPVersion(), 990) << r.file; // not set to 992
        EXPECT_TRUE(d->HouseType.isEmpty()) << r.file;
        EXPECT_DOUBLE_EQ(d->LivingArea, 0) << r.file;
    }
}

TEST(QuellorImport, JointWidthOfTheBridgedFraction) {
    EXPECT_DOUBLE_EQ(QuellorJointWidth(0), 0);
    // The bridged fraction is the share of joint in a cell made of one unit and its joint. For 0.1
    // the cell is 440 * 215 / 0.9 = 105111, and 455.67 * 230.67 comes to that within rounding,
    // hence 15.67.
    EXPECT_NEAR(QuellorJointWidth(0.1), 15.67, 0.005);
    // The width gives the fraction back: joints of x around a 440 x 215 unit.
    const double x = QuellorJointWidth(0.2);
    EXPECT_NEAR(1 - 440.0 * 215.0 / ((440 + x) * (215 + x)), 0.2, 1e-12);
}

TEST(QuellorImport, LayersTextsAndFasteners) {
    TConstruction c(QStringLiteral("Wall"), QStringLiteral("Imported wall"));
    // The layers present before the import are counted first, so the check is for two added layers
    // and not for a fixed total.
    const int surfaces = c.LayerCount();
    ASSERT_EQ(ImportConstructionTextFile(kQuellorFixtures + QStringLiteral("two-layers.txt"), c),
              0);
    ASSERT_EQ(c.LayerCount(), surfaces + 2);
    const TLayerCreationArgs brick = c.Layer(1)->CreationArgs();
    EXPECT_EQ(brick.NewName, QStringLiteral("Brick outer leaf"));
    EXPECT_EQ(brick.NewLayerType, LayerTypes::id_Normal);
    EXPECT_DOUBLE_EQ(brick.NewThickness, 102.5);
    EXPECT_DOUBLE_EQ(brick.Newlambda, 0.77);
    // An unbridged layer has type 0 and joint width 0, yet the unit size of 440 by 215 is still
    // filled in.
    EXPECT_EQ(brick.NewBridgeType, 0);
    EXPECT_DOUBLE_EQ(brick.NewBridgeWidth, 0);
    EXPECT_DOUBLE_EQ(brick.NewNonBridgeWidth, 440);
    EXPECT_DOUBLE_EQ(brick.NewNonBridgeHeight, 215);
    EXPECT_EQ(brick.NewMoistSens, 1);
    EXPECT_EQ(brick.NewBridgeThicknessFlag,
              BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial);
    const TLayerCreationArgs cavity = c.Layer(2)->CreationArgs();
    EXPECT_EQ(cavity.NewLayerType, LayerTypes::id_UnVentedClearCavityz); // "Bridged-Cavity"
    EXPECT_EQ(cavity.NewBridgeName, QStringLiteral("Wall ties"));
    EXPECT_DOUBLE_EQ(cavity.NewBridgeLambda, 17);
    EXPECT_EQ(cavity.NewBridgeType, 2);
    // This is the width that QuellorJointWidth gives for a bridged fraction of 0.1, as tested
    // above.
    EXPECT_NEAR(cavity.NewBridgeWidth, 15.67, 0.005);
    EXPECT_EQ(c.ConstructionProjectStrs[0], QStringLiteral("Project"));
    EXPECT_EQ(c.ConstructionProjectStrs[5], QStringLiteral("Ref"));

    // A second construction keeps the fastener values apart from those of the first file.
    TConstruction fastened(QStringLiteral("Wall"), QStringLiteral("Fastened"));
    ASSERT_EQ(
        ImportConstructionTextFile(kQuellorFixtures + QStringLiteral("fasteners.txt"), fastened),
        0);
    EXPECT_DOUBLE_EQ(fastened.Fastenerpm, 4);
    EXPECT_DOUBLE_EQ(fastened.FastenerTC, 17);
    EXPECT_DOUBLE_EQ(fastened.mmsquFastenersxArea, 12.5);
    // Fasteners set more than the three figures of the construction: the layer they bridge must be
    // marked too.
    EXPECT_EQ(fastened.Layer(2)->SteelFrameAndRailLayerType,
              SteelFrameAndRailLayerTypes::
                  id_BridgedByFastenersInLightSteelOrBridgedByMehanicalFasteners);
}

TEST(QuellorImport, ARefusedFileChangesNothing) {
    // A fraction of 1 would leave no room for the unit: no finite joint width gives it, so it is
    // refused as a bad number. A layer count larger than the file holds runs past the end.
    const struct {
        const char* file;
        int result;
    } rows[] = {
        {"fraction-one.txt", kTextImportBadNumber},
        {"count-too-large.txt", kTextImportReadPastEnd},
        {"missing.txt", kTextImportMissingFile},
    };
    for (const auto& r : rows) {
        TConstruction c(QStringLiteral("Wall"), QStringLiteral("Untouched"));
        const int layers = c.LayerCount();
        EXPECT_EQ(ImportConstructionTextFile(kQuellorFixtures + QString::fromLatin1(r.file), c),
                  r.result)
            << r.file;
        EXPECT_EQ(c.LayerCount(), layers) << r.file;
        EXPECT_TRUE(c.ConstructionProjectStrs[0].isEmpty()) << r.file;
        EXPECT_DOUBLE_EQ(c.Fastenerpm, 0) << r.file;
    }
}

// An imported dwelling runs through the whole worksheet: it gets a rating, a DER and a TER, and
// the input checks find only what a Larkway file does not hold: the assessor's related-party
// disclosure, a postcode (which the SAP 2012 heat-demand and EPC-figure runs look their climate
// up by) and the window opening of the summer overheating check.
TEST(LarkwayImport, TheImportedHouseRunsThroughTheWholeWorksheet) {
    // The tables and the fuel prices must be in place before RecalcV99 is called.
    ASSERT_TRUE(LoadHeatingTables(kShippedData).ok());
    AddEpcFuelPriceTable();
    // Built here and not through Imported, because this run needs the actual-dwelling type while
    // the helper makes a target one.
    auto d = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    ASSERT_EQ(ImportLarkwayDwellingFile(kLarkwayFixtures + QStringLiteral("gas-combi.txt"), *d), 0);
    d->RecalcV99(true, false, false, false, false, false, 0);
    const QStringList notInTheFile{QStringLiteral("1|Undefined related party disclosure"),
                                   QStringLiteral("7|No climate data for the postcode "),
                                   QStringLiteral("9|Undefined window opening")};
    // The whole list is compared, so an extra, missing or reordered line fails. The postcode line
    // ends in a space because the absent postcode would follow it.
    EXPECT_EQ(d->AnomalyLines, notInTheFile) << d->AnomalyLines.join(u'\n').toStdString();
    EXPECT_TRUE(d->HasSAPRating()) << d->getNoSAPRatingReason().toStdString();
    // The SAP scale starts at 1, so a value above it shows a real result and not one held at the
    // bottom.
    EXPECT_GT(d->getV99SAPvalue(), 1);
    EXPECT_GT(d->getDCER(), 0);
    EXPECT_GT(d->getTCER(), 0);
}
