/*
 * Tests how a SAP 9.70 dwelling is constructed, classified, emptied and cloned. The helpers in the
 * unnamed namespace build a filled source dwelling whose values differ from the constructor's
 * defaults, so a value that the clone fails to copy shows up as a mismatch. The construction tests
 * work through global state: the default country and the settings file name are set first, and a
 * dwelling is built afterwards to pick them up. The clone tests compare a copy with its source,
 * then destroy the source and read the copy again to prove that it owns its elements, openings and
 * boiler records.
 */
#include "sap2005/sap970/TDwelling.h"

#include "core/CoreGlobals.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/fabric/ElementGuid.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/texts/SapElementVocabulary.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A boiler and a maker line as the SAP 9.70 database holds them (fields need not be real).
const QString kDwellingBoilerLine = QStringLiteral(
    "101,7,Acme,Combi 30,,G123,1998,2004,1,1,1,1,1,2,1,9.5,30.0,A,H,88.5,2,1,0,1,1,0,0,0,0,0,"
    "0,0,0,0,0,0,0,0,2003/01/01");
const QString kDwellingMakerLine =
    QStringLiteral("7,Acme Heating,1 High St,,,,,,,,01234 567890,www.acme.example");

// The fixed arguments come back one by one in the clone test below, for example area 20,
// resistance 0.3, perimeter 12, cost 15, date stamp 99 and heat capacity 190. Changing a number
// here means changing the matching expectation there.
std::unique_ptr<TElement> DwellingElement(ElementTypes Type, double Uvalue, const QString& Guid,
                                          const QString& Link = QString()) {
    return std::make_unique<TElement>(Type, Uvalue, 20, 0.3, 12, QStringLiteral("Element"), 15,
                                      QStringLiteral("wall.cxp"), 99, 0, 4, true, true,
                                      QStringLiteral("Heavy"), 190, 2, 1, Guid, Link);
}

// The key is worked out in its own statement because the order in which call arguments are
// evaluated is not fixed. Within the add call, Element could already have been moved from when its
// type and GUID are read.
void AddDwellingElement(TDwelling& Dwelling, std::unique_ptr<TElement> Element) {
    const QString key = ElementSortKey(Element->ElementType, Element->GUID);
    Dwelling.ElementCollection->add(key, std::move(Element));
}

// Returned by value, so a test can keep its own window to compare with after the dwelling that
// held an equal one has been destroyed.
TGlassElementOld DwellingWindow() {
    return TGlassElementOld(GlassElementTypesNew::id_DblAirLowEHard, 2.8, 1.5, 0.9,
                            Orientations::id_SW, NewSAPWindowFrames::id_Wood, GlassSpaces::id_12mm,
                            QStringLiteral("Lounge"), QString(), 80, 3, 1200, 1100, 0.77, true,
                            WindowRooflightDoorElements::id_Window);
}

// A dwelling whose every copied kind of value differs from a new one's: a wall with a window,
// a party floor of U-value 0.5, boiler records, project texts, inputs and results.
std::unique_ptr<TDwelling> FilledDwelling() {
    auto d = std::make_unique<TDwelling>();
    d->BuildingClient[0] = QStringLiteral("Client");
    d->BuildingProjectStrs[5] = QStringLiteral("AB1 2CD");
    d->BuildingProjectDate = QStringLiteral("1 April 2003");
    d->BuildingProjectRef = QStringLiteral("R1");
    d->HouseType = QStringLiteral("Detached");
    d->PlotNumber = QStringLiteral("Plot 4");
    d->ElementAreasAreGross = true;
    d->CondensingBoilerExempt = true;
    d->SoftLowE = true;
    d->IsNewBuilding = false;
    d->Country = Countries::id_Wales;
    d->FloorArea[2] = 40;
    // A new dwelling has 0.1 here and a CPSUCylSize of 270, so 7.9 and 330 can reach a clone only
    // by being copied.
    d->VentValues[7] = 7.9;
    d->PrimeTypeName = QStringLiteral("Combi");
    d->HeatingSystemCosts[2] = 300;
    d->CPSUCylSize = 330;
    d->lmOfTrenchBlocks = 3;
    d->Boiler = std::make_unique<TBoiler>(kDwellingBoilerLine);
    d->BoilerMaker = std::make_unique<TBoilerMaker>(kDwellingMakerLine);

    // The link is given so that the LinkedGUID comparison has a real value to check; the party
    // floor below leaves its link empty.
    auto wall = DwellingElement(ElementTypes::id_ExposedWall, 0.35, QStringLiteral("{WALL}"),
                                QStringLiteral("{LINKED}"));
    // Allocated with a bare new and not deleted here: the wall takes the opening over in
    // AddGlassElement and has to free it. The sort key is read through the same pointer, so the
    // window must exist before the call.
    auto* window = new TGlassElementOld(DwellingWindow());
    wall->AddGlassElement(
        GlassElementSortKey(window->NewGlassElementType, window->WindowRooflightDoorElement),
        window);
    AddDwellingElement(*d, std::move(wall));
    AddDwellingElement(
        *d, DwellingElement(ElementTypes::id_PartyFloor, 0.5, QStringLiteral("{FLOOR}")));

    // Neither results nor identification fields are copied.
    d->BuildingDescription = QStringLiteral("Source");
    d->UPRN = QStringLiteral("100");
    d->ClientTel = QStringLiteral("0123");
    d->SAPcompleted = true;
    // Each of these values differs from a new dwelling's, so the empty texts, zeros and false
    // flags expected of the clone show that they were left out of the copy.
    d->Box[7] = 5;
    d->TotalExposedArea = 80;
    d->CIFail = true;
    return d;
}

} // namespace

TEST(Sap970Dwelling, NewDwellingHasTheSap970Defaults) {
    // Has to come before the dwelling is constructed, because the constructor takes Country from
    // this global. The global holds a plain int, hence the cast.
    gSapModel.GlobalDefaultCountry = static_cast<int>(Countries::id_SoutherIreland);
    const TDwelling d;
    EXPECT_EQ(d.BuildingProjectDate, QStringLiteral("15 January 2026"));
    EXPECT_EQ(d.Country, Countries::id_SoutherIreland);
    EXPECT_FALSE(d.ElementAreasAreGross);
    EXPECT_TRUE(d.NeedsRecalc);
    EXPECT_TRUE(d.IsNewBuilding);
    EXPECT_FALSE(d.SAPcompleted);
    EXPECT_EQ(d.BuildingType, BuildingTypes::id_Dwelling);
    ASSERT_NE(d.ElementCollection, nullptr);
    EXPECT_TRUE(d.ElementCollection->sorted());
    // The list is sorted but accepts duplicates, so two elements with the same sort key can both
    // stay in it.
    EXPECT_EQ(d.ElementCollection->duplicates(), StringListDuplicates::Accept);
    EXPECT_EQ(d.ElementCollection->count(), 0);

    EXPECT_EQ(d.VentValues[1], 0);
    EXPECT_EQ(d.VentValues[2], 0);
    EXPECT_EQ(d.VentValues[3], 0);
    EXPECT_EQ(d.VentValues[4], 2);   // sheltered sides
    EXPECT_EQ(d.VentValues[5], 1);   // storeys
    EXPECT_EQ(d.VentValues[6], 100); // per cent draught-stripped
    EXPECT_EQ(d.VentValues[7], 0.1);
    EXPECT_EQ(d.TankVolumeReal, 110);
    EXPECT_EQ(d.InsulationThickness, 35);
    EXPECT_EQ(d.CPSUCylSize, 270);
    EXPECT_EQ(d.CPSUOpTemp, 85);
    EXPECT_EQ(d.ComunityHeatDistSystem, -1);
    EXPECT_EQ(d.InstWaterHeaterFuel, InstHotWaterFuels::id_StdTarrifElecInstHotWaterFuel);
    EXPECT_EQ(d.ThermalStoreCoupling, ThermalStoreCouplings::id_CloseCoupledThermalStore);
    EXPECT_EQ(d.ThermalStoreType, ThermalStoreTypes::id_IntegratedThermalStoreType);
    EXPECT_EQ(d.SEDBUKKeepHot, SEDBUKKeepHots::id_KeepHotNone);
    EXPECT_EQ(d.SEDBUKKeepHotFuel, SEDBUKKeepHotFuels::id_KeepHotMainFuel);
    EXPECT_EQ(d.HotWaterSource, HotWaterSources::id_UndefinedHotWaterSource);
    EXPECT_EQ(d.TankHeater, HotWaterHeatings::id_UndefinedHotWaterHeating);
    EXPECT_EQ(d.PressTest, PressTests::id_UndefinedPressTest);
    EXPECT_EQ(d.SourceOfBoilerEff, SourceOfBoilerEffs::id_UndefinedSourceOfBoilerEffs);
    EXPECT_EQ(d.PrimeHeatingGroup, HeatingSystemGroups::id_UndefinedHeatingSystemGroup);
    for (bool flag : {d.InsulatedPrimary, d.PrimaryNoMoreThan1500mmlong, d.zCylinderStat,
                      d.PumpInHeatedSpace, d.OilPumpInHeatedSpace, d.BoilerInterlock})
        EXPECT_TRUE(flag);
    for (bool flag : {d.OpenPlanFlat, d.OffPeakElecImmers, d.ThermalStoreOrCPSUInAiringCupboard,
                      d.SEDBUKFannedFlue, d.CombiWithCompensatro})
        EXPECT_FALSE(flag);
    // These are ASSERTs because both pointers are dereferenced just below. A new dwelling already
    // owns both records, equal to ones parsed from an empty line, rather than holding null.
    ASSERT_NE(d.Boiler, nullptr);
    ASSERT_NE(d.BoilerMaker, nullptr);
    EXPECT_EQ(*d.Boiler, TBoiler(QString()));
    EXPECT_EQ(*d.BoilerMaker, TBoilerMaker(QString()));
}

// The setting is read during construction, so each case writes its file first and then builds a
// temporary dwelling. The cases show that section and key match whatever their letter case, that
// the same key under another section does not count, and that a missing file means net areas.
TEST(Sap970Dwelling, GrossAreasComeFromTheSettingsFile) {
    const struct {
        const char* settings; // nullptr: no settings file
        bool gross;
    } cases[] = {
        {nullptr, false},
        {"[SAP_2]\r\nNewElementAreasAreGross=1\r\n", true},
        {"[sap_2]\r\nnewelementareasaregross=1\r\n", true},
        {"[SAP_2]\r\nNewElementAreasAreGross=0\r\n", false},
        {"[Other]\r\nNewElementAreasAreGross=1\r\n", false},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings ? c.settings : "no file");
        gCore.GlobalIniFileName = folder.filePath(QStringLiteral("brinmore.ini"));
        // Removing the file left by the previous case keeps a nullptr case free of a settings file
        // wherever it stands in the table.
        QFile::remove(gCore.GlobalIniFileName);
        if (c.settings) {
            // The inner block matters: QFile flushes and closes when it goes out of scope, so the
            // text is on disk before the dwelling below reads it.
            QFile file(gCore.GlobalIniFileName);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.settings);
        }
        EXPECT_EQ(TDwelling().ElementAreasAreGross, c.gross);
    }
}

// The calls go through a TBuilding reference, as code that knows only the base class would make
// them. The matching conversion returns the very same object and the other two return null, so a
// caller can tell the kind of building by testing for null.
TEST(Sap970Dwelling, IsTheSap970KindOfBuilding) {
    TDwelling d;
    TBuilding& building = d;
    EXPECT_EQ(building.asSap970Dwelling(), &d);
    EXPECT_EQ(building.asSap2005Dwelling(), nullptr);
    EXPECT_EQ(building.asSap2012Dwelling(), nullptr);
}

TEST(Sap970Dwelling, ClearAndFreeElementsTakeTheOpeningsWithThem) {
    auto d = FilledDwelling();
    // A new dwelling starts with NeedsRecalc true, so it is cleared first; otherwise the check
    // after ClearElements would pass even if that call never set it.
    d->NeedsRecalc = false;
    d->ClearElements();
    EXPECT_TRUE(d->NeedsRecalc);
    ASSERT_NE(d->ElementCollection, nullptr);
    EXPECT_EQ(d->ElementCollection->count(), 0);

    // Unlike ClearElements, which leaves an empty collection ready for use, FreeElements gives up
    // the collection itself and leaves a null pointer. The dwelling is then destroyed in that
    // state, so its destructor has to cope with null.
    auto e = FilledDwelling();
    e->FreeElements();
    EXPECT_EQ(e->ElementCollection, nullptr);
    // The sanitizer build reports any opening or element left behind.
}

// Both conditions must hold: the group is wet or warm air, and the type name contains the
// lower-case words. "Ground source Heat Pump" fails on its capitals alone, and "Air source heat
// pump" fails in the room heater group.
TEST(Sap970Dwelling, HeatPumpIsAWetOrWarmAirSystemNamedSo) {
    using G = HeatingSystemGroups;
    const struct {
        G group;
        const char* type;
        bool heatPump;
    } cases[] = {
        {G::id_Wet, "Ground source heat pump", true},
        {G::id_WarmAir, "Air source heat pump", true},
        {G::id_Wet, "Ground source Heat Pump", false},
        {G::id_Room, "Air source heat pump", false},
        {G::id_Wet, "Condensing boiler", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        TDwelling d;
        d.PrimeHeatingGroup = c.group;
        d.PrimeTypeName = QString::fromLatin1(c.type);
        EXPECT_EQ(d.isHeatPump(), c.heatPump);
    }
}

TEST(Sap970DwellingClone, CopiesInputsTextsAndElementsButNotResults) {
    const auto source = FilledDwelling();
    TDwelling clone;
    clone.Clone(*source);

    // The casts limit the comparison to the inputs part of the dwelling. Results such as Box[7], 5
    // in the source and 0 in the clone, lie outside it and are checked separately below.
    EXPECT_TRUE(static_cast<const TDwellingInputs&>(clone) ==
                static_cast<const TDwellingInputs&>(*source));
    EXPECT_EQ(clone.BuildingClient, source->BuildingClient);
    EXPECT_EQ(clone.BuildingProjectStrs, source->BuildingProjectStrs);
    EXPECT_EQ(clone.BuildingProjectDate, QStringLiteral("1 April 2003"));
    EXPECT_EQ(clone.BuildingProjectRef, QStringLiteral("R1"));
    EXPECT_EQ(clone.HouseType, QStringLiteral("Detached"));
    EXPECT_EQ(clone.PlotNumber, QStringLiteral("Plot 4"));
    EXPECT_TRUE(clone.ElementAreasAreGross);
    EXPECT_TRUE(clone.CondensingBoilerExempt);
    EXPECT_TRUE(clone.SoftLowE);
    EXPECT_FALSE(clone.IsNewBuilding);
    EXPECT_EQ(clone.Country, Countries::id_Wales);

    EXPECT_TRUE(clone.BuildingDescription.isEmpty());
    EXPECT_TRUE(clone.UPRN.isEmpty());
    EXPECT_TRUE(clone.ClientTel.isEmpty());
    EXPECT_FALSE(clone.SAPcompleted);
    EXPECT_EQ(clone.Box[7], 0);
    EXPECT_EQ(clone.TotalExposedArea, 0);
    EXPECT_FALSE(clone.CIFail);
}

TEST(Sap970DwellingClone, ElementsKeepTheirGuidsAndAPartyFloorLosesItsUvalue) {
    const auto source = FilledDwelling();
    TDwelling clone;
    clone.Clone(*source);

    ASSERT_EQ(clone.ElementCollection->count(), 2);
    // Both collections are sorted by keys made from element type and GUID, so with the GUIDs kept,
    // index i means the same element in each.
    for (int i = 0; i < 2; ++i) {
        const TElement& from = *source->ElementCollection->object(i);
        const TElement& to = *clone.ElementCollection->object(i);
        SCOPED_TRACE(from.GUID.toStdString());
        // Equal contents at different addresses: the clone must hold elements of its own, since
        // each dwelling frees its collection.
        EXPECT_NE(&from, &to);
        EXPECT_EQ(clone.ElementCollection->key(i), source->ElementCollection->key(i));
        EXPECT_EQ(to.GUID, from.GUID);
        EXPECT_EQ(to.LinkedGUID, from.LinkedGUID);
        EXPECT_EQ(to.ElementType, from.ElementType);
        EXPECT_EQ(to.getUserEnteredArea(), 20);
        EXPECT_EQ(to.getThermalResOfUnheatedSpace(), 0.3);
        EXPECT_EQ(to.getPerimeter(), 12);
        EXPECT_EQ(to.Description, QStringLiteral("Element"));
        EXPECT_EQ(to.CostPer, 15);
        EXPECT_EQ(to.UvalueFileName, QStringLiteral("wall.cxp"));
        EXPECT_EQ(to.zDateStamp, 99);
        // Compared with a fixed -1 rather than with the source; -1 is none of the numbers that
        // DwellingElement passes in.
        EXPECT_EQ(to.SortFall_id, -1);
        EXPECT_TRUE(to.ElementAreasAreGross);
        EXPECT_TRUE(to.CurtainWall);
        EXPECT_EQ(to.ElementHeatCapConstruction, QStringLiteral("Heavy"));
        EXPECT_EQ(to.HeatCap, 190);
        EXPECT_EQ(to.PartyWallTypeID, 2);
        EXPECT_EQ(to.RelativeStory, 1);
    }
    const TElement* floor = clone.ElementCollection->objectOf(
        ElementSortKey(ElementTypes::id_PartyFloor, QStringLiteral("{FLOOR}")));
    ASSERT_NE(floor, nullptr);
    // A party floor loses no heat, so the clone stores the U-value the element reports.
    EXPECT_EQ(floor->getUvalue(), 0);
    const TElement* wall = clone.ElementCollection->objectOf(
        ElementSortKey(ElementTypes::id_ExposedWall, QStringLiteral("{WALL}")));
    ASSERT_NE(wall, nullptr);
    // The wall is the counterpart to the party floor: its 0.35 arrives unchanged, while the
    // floor's 0.5 becomes 0.
    EXPECT_EQ(wall->getUvalue(), 0.35);
}

TEST(Sap970DwellingClone, OpeningsAndBoilerRecordsAreNewCopiesThatOutliveTheSource) {
    auto source = FilledDwelling();
    const TGlassElementOld original = DwellingWindow();
    TDwelling clone;
    clone.Clone(*source);
    // The addresses have to be compared while the source still exists, because source is null
    // after the reset.
    EXPECT_NE(clone.Boiler.get(), source->Boiler.get());
    EXPECT_NE(clone.BoilerMaker.get(), source->BoilerMaker.get());
    source.reset();

    // Freed with the source, nothing of the clone may be left pointing into it.
    EXPECT_EQ(clone.Boiler->OriginalStr, kDwellingBoilerLine);
    EXPECT_EQ(*clone.Boiler, TBoiler(kDwellingBoilerLine));
    EXPECT_EQ(*clone.BoilerMaker, TBoilerMaker(kDwellingMakerLine));
    // Acme is the third field of the boiler line. Text that still referred to the source's record
    // would be dangling by now, so this checks that the field belongs to the clone's own record.
    EXPECT_EQ(clone.Boiler->Manu.toString(), QStringLiteral("Acme"));
    const TElement* wall = clone.ElementCollection->objectOf(
        ElementSortKey(ElementTypes::id_ExposedWall, QStringLiteral("{WALL}")));
    ASSERT_NE(wall, nullptr);
    ASSERT_EQ(wall->GlassCollection->count(), 1);
    EXPECT_EQ(
        wall->GlassCollection->key(0),
        GlassElementSortKey(original.NewGlassElementType, original.WindowRooflightDoorElement));
    const TGlassElementOld* window = wall->GlassCollection->object(0)->old();
    ASSERT_NE(window, nullptr);
    // Every value copied; the 12 mm gap also carries its text.
    TGlassElementOld expected = original;
    expected.SetAirGapDescription(QStringLiteral("12mm"));
    EXPECT_EQ(*window, expected);
    EXPECT_EQ(window->getAirGapDescription(), QStringLiteral("12mm"));
}
