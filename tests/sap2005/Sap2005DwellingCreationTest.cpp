/*
 * Constructs 2005 dwellings and checks the state the constructor leaves behind, before any
 * calculation runs. The constructor draws on more than its argument: the test clock, the gSapModel
 * defaults and the settings file named in gCore all feed it, so each test sets those first and
 * makes the dwelling afterwards. The kind passed in decides whether target and ratings
 * sub-dwellings are built as well. Several tests therefore repeat their checks on the
 * sub-dwellings, which must start from the same settings as the dwelling that owns them.
 */
#include "sap2005/TSAP_V98_Dwelling.h"

#include "core/CoreGlobals.h"
#include "sapmodel/SapModelGlobals.h"
#include "tests/support/FixedClock.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

using Kind = V98SAPTypes;

// The default kind is the actual dwelling, so a plain NewDwelling() also builds the two
// sub-dwellings. Every call runs the constructor again and so picks up whatever the globals hold
// at that moment.
std::unique_ptr<TSAP_V98_Dwelling> NewDwelling(Kind kind = Kind::ActualDER_V98SAPTypes) {
    return std::make_unique<TSAP_V98_Dwelling>(kind);
}

// A dwelling made the way a derived dwelling class makes its base: without sub-dwellings.
class BareSap2005Dwelling : public TSAP_V98_Dwelling {
public:
    // The tag argument selects the constructor that leaves both sub-dwelling pointers null, even
    // for the actual kind, which would otherwise get them.
    explicit BareSap2005Dwelling(Kind kind) : TSAP_V98_Dwelling(kind, WithoutSubDwellings{}) {}
};

// One expected default. The value is read through a function returning double, so that integer,
// flag, enum and floating-point fields can share one table; the small whole numbers used here
// convert exactly.
struct NumericDefault {
    const char* field;
    std::function<double(const TSAP_V98_Dwelling&)> value;
    double expected;
};

} // namespace

TEST(Sap2005DwellingCreation, GivesTheInputDefaults) {
    using D = const TSAP_V98_Dwelling&;
    // Enum fields are cast to int by hand so that they can become a double. Many of the rows
    // expect something other than zero, so a field that is merely zero-initialised is not enough
    // for them; -1 is also a distinct starting value from 0 and must not be swapped for it.
    const NumericDefault rows[] = {
        {"NumberOfStoreys", [](D d) { return d.NumberOfStoreys; }, 1},
        {"PercentDraughtStripped", [](D d) { return d.PercentDraughtStripped; }, 100},
        {"NumberOfShelteredSides", [](D d) { return d.NumberOfShelteredSides; }, 2},
        {"L50Value", [](D d) { return d.L50Value; }, 10},
        {"FirstPressureTestQ50Value", [](D d) { return d.FirstPressureTestQ50Value; }, 10},
        {"SecondPressureTestQ50Value", [](D d) { return d.SecondPressureTestQ50Value; }, 10},
        {"SpecificFanPower", [](D d) { return d.SpecificFanPower; }, 2},
        {"UseDefaultSFP", [](D d) { return d.UseDefaultSFP; }, 1},
        {"ThermalBridgingYvalue", [](D d) { return d.ThermalBridgingYvalue; }, 0.08},
        {"TankVolumeRealUserEntered", [](D d) { return d.TankVolumeRealUserEntered; }, 110},
        {"HotWaterTankInsulationThickness", [](D d) { return d.HotWaterTankInsulationThickness; },
         35},
        {"CPSUCylSize", [](D d) { return d.CPSUCylSize; }, 270},
        {"CPSUOpTemp", [](D d) { return d.CPSUOpTemp; }, 85},
        {"Boiler1HeatFraction", [](D d) { return d.Boiler1HeatFraction; }, 1},
        {"SortFall_GroundFloorU", [](D d) { return d.SortFall_GroundFloorU; }, 0.25},
        {"SortFall_L50Value", [](D d) { return d.SortFall_L50Value; }, 10},
        {"PVOvershading", [](D d) { return d.PVOvershading; }, 2},
        {"Solar_Panel_Collector_Data_Source",
         [](D d) { return d.Solar_Panel_Collector_Data_Source; }, 1},
        {"OverheatingTMP_Type", [](D d) { return d.OverheatingTMP_Type; }, -1},
        {"HotWaterOnlyBoiler_id", [](D d) { return d.HotWaterOnlyBoiler_id; }, -1},
        {"zMechVentDuctType", [](D d) { return d.zMechVentDuctType; }, -1},
        {"ComunityHeatDistSystem", [](D d) { return d.ComunityHeatDistSystem; }, -1},
        {"PressTest", [](D d) { return static_cast<int>(d.PressTest); }, 2},
        {"InstWaterHeaterFuel", [](D d) { return static_cast<int>(d.InstWaterHeaterFuel); }, 4},
        {"SeperateTimerForDHW", [](D d) { return d.SeperateTimerForDHW; }, 1},
        {"AsDesigned", [](D d) { return d.AsDesigned; }, 1},
        {"GroundFloorArea1IsHeatlossFloor", [](D d) { return d.GroundFloorArea1IsHeatlossFloor; },
         1},
        {"FirstFloorAreaIsHeatlossFloor", [](D d) { return d.FirstFloorAreaIsHeatlossFloor; }, 0},
        {"LivingArea", [](D d) { return d.LivingArea; }, 0},
    };
    const auto dwelling = NewDwelling();
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run lists every wrong
    // default by its field name.
    for (const NumericDefault& row : rows)
        EXPECT_DOUBLE_EQ(row.value(*dwelling), row.expected) << row.field;

    EXPECT_EQ(dwelling->PrimaryRoomHeatingBoilerMake, QStringLiteral("Unspecified make"));
    EXPECT_EQ(dwelling->PrimaryRoomHeatingBoilerModel, QStringLiteral("Unspecified make"));
    EXPECT_EQ(dwelling->ThermalStoreType, ThermalStoreTypes::id_IntegratedThermalStoreType);
    EXPECT_EQ(dwelling->ThermalStoreCoupling, ThermalStoreCouplings::id_CloseCoupledThermalStore);
    EXPECT_EQ(dwelling->SEDBUKKeepHot, SEDBUKKeepHots::id_KeepHotNone);
    EXPECT_EQ(dwelling->SEDBUKKeepHotFuel, SEDBUKKeepHotFuels::id_KeepHotMainFuel);
    EXPECT_EQ(dwelling->VentType, BuildingVentilationsV98::id_V98UndefinedBuildingVentilation);
    EXPECT_EQ(dwelling->BuildingFaces, Orientations::id_UndefinedOrientation);
    // Storeys are numbered from 1 to 7 and index the arrays directly, so slot 0 is not looked at
    // here.
    for (int storey = 1; storey <= 7; ++storey) {
        EXPECT_EQ(dwelling->zFloorAreaV98[storey], 0) << storey;
        EXPECT_EQ(dwelling->zRoomHeightV98[storey], 0) << storey;
        EXPECT_EQ(dwelling->zVolumeV98[storey], 0) << storey;
    }

    // These stop the test on a null pointer, because the lines below dereference some of the
    // records.
    ASSERT_NE(dwelling->Boiler, nullptr);
    ASSERT_NE(dwelling->BoilerMaker, nullptr);
    ASSERT_NE(dwelling->MechVentMaker, nullptr);
    ASSERT_NE(dwelling->CentralMEV_MVHR, nullptr);
    ASSERT_NE(dwelling->DeCentralMEV, nullptr);
    EXPECT_TRUE(dwelling->Boiler->TableStr.isEmpty());
    EXPECT_TRUE(dwelling->Boiler->OriginalStr.isEmpty());
    EXPECT_TRUE(dwelling->CentralMEV_MVHR->OriginalStr.isEmpty());

    ASSERT_NE(dwelling->ElementCollection, nullptr);
    EXPECT_TRUE(dwelling->ElementCollection->isEmpty());
    // Sorted and accepting duplicates go together: elements are filed by sort key, and two
    // elements with an equal key must both stay in the list.
    EXPECT_TRUE(dwelling->ElementCollection->sorted());
    EXPECT_EQ(dwelling->ElementCollection->duplicates(), StringListDuplicates::Accept);
}

TEST(Sap2005DwellingCreation, IsASap2005DwellingThatNeedsCalculating) {
    const auto dwelling = NewDwelling();
    EXPECT_EQ(dwelling->BuildingType, BuildingTypes::id_SAP_V98_Dwellingz);
    EXPECT_FALSE(dwelling->SAP_981);
    // A new dwelling has no results yet, so it has to start out marked for calculation.
    EXPECT_TRUE(dwelling->NeedsRecalc);
    // The as...Dwelling calls work as a checked cast: the one for the dwelling's own version
    // returns the object itself, and the others return null, so callers can branch on the result.
    EXPECT_EQ(dwelling->asSap2005Dwelling(), dwelling.get());
    EXPECT_EQ(dwelling->asSap2012Dwelling(), nullptr);
    EXPECT_EQ(dwelling->asSap970Dwelling(), nullptr);
}

TEST(Sap2005DwellingCreation, DatesComeFromTheClock) {
    // The clock must be set before the dwelling is made, because both dates are taken during
    // construction. The project date is text without a leading zero on the day, while
    // ApplicationDate keeps the time of 16:45 too.
    TestClock().set(QDateTime(QDate(2024, 3, 5), QTime(16, 45)));
    const auto dwelling = NewDwelling();
    EXPECT_EQ(dwelling->BuildingProjectDate, QStringLiteral("5 March 2024"));
    EXPECT_EQ(dwelling->ApplicationDate, QDateTime(QDate(2024, 3, 5), QTime(16, 45)));
    EXPECT_TRUE(dwelling->BuildingProjectRef.isEmpty());
}

TEST(Sap2005DwellingCreation, SettingsGiveFourDefaults) {
    {
        // Made while the globals are still untouched, so this block has to stay ahead of the
        // assignments below. It gives the baseline that those assignments must change.
        const auto dwelling = NewDwelling();
        EXPECT_EQ(dwelling->SolarPannelsOvershading, 2);
        EXPECT_EQ(dwelling->OverheatingWindowOpening, -1);
        EXPECT_EQ(dwelling->WindTurbineTerrainType, -1);
        EXPECT_TRUE(dwelling->ProjectAssessorCompanyRelatedPartDisclosure.isEmpty());
    }
    // Each value differs from the baseline just checked (3 against 2, 1 and 2 against -1, "4"
    // against empty), so a constructor that ignored one of the settings would fail.
    gSapModel.DefaultSolarPannelsOvershading = 3;
    gSapModel.DefaultOverheatingWindowOpening = 1;
    gSapModel.DefaultWindTurbineTerrainType = 2;
    gSapModel.AssessorCompanyRelatedPartDisclosure = QStringLiteral("4");
    const auto dwelling = NewDwelling();
    // The sub-dwellings are constructed dwellings in their own right and must show the same
    // settings as their parent.
    for (const TSAP_V98_Dwelling* d : {dwelling.get(), dwelling->TargetSAP_V98_Dwelling2.get(),
                                       dwelling->RattingsSAP_V98_Dwelling.get()}) {
        EXPECT_EQ(d->SolarPannelsOvershading, 3);
        EXPECT_EQ(d->OverheatingWindowOpening, 1);
        EXPECT_EQ(d->WindTurbineTerrainType, 2);
        EXPECT_EQ(d->ProjectAssessorCompanyRelatedPartDisclosure, QStringLiteral("4"));
    }
}

TEST(Sap2005DwellingCreation, ElementAreasAreGrossFollowsTheSettingsFile) {
    struct Row {
        const char* name;
        std::optional<QByteArray> settings; // none: no settings file at all
        bool expected;
    };
    // The flag is true only when the key stands in the SAP_2 section with the value 1. Section and
    // key match in any letter case, and spaces around the equals sign are allowed. A missing file,
    // a missing key and the key under another section all give false.
    const Row rows[] = {
        {"no settings file", std::nullopt, false},
        {"no key", QByteArray("[SAP_2]\r\nDefaultSolarPannelsOvershading=2\r\n"), false},
        {"key in another section", QByteArray("[Other]\r\nNewElementAreasAreGross=1\r\n"), false},
        {"set", QByteArray("[SAP_2]\r\nNewElementAreasAreGross=1\r\n"), true},
        {"set, any case", QByteArray("[sap_2]\r\nnewelementareasaregross = 1\r\n"), true},
        {"cleared", QByteArray("[SAP_2]\r\nNewElementAreasAreGross=0\r\n"), false},
    };
    for (const Row& row : rows) {
        // A new folder for each row keeps the file of one row from being read in the next; it is
        // deleted when the iteration ends.
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString fileName = folder.filePath(QStringLiteral("brinmore.ini"));
        // For the row without settings the file name is still handed over below, but nothing
        // exists at that path.
        if (row.settings) {
            QFile file(fileName);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // The file is closed, and its buffer written out, when the QFile goes out of scope at
            // the end of this block. That has to happen before the dwelling is made, or the
            // constructor could find an empty file.
            file.write(*row.settings);
        }
        gCore.GlobalIniFileName = fileName;
        const auto dwelling = NewDwelling();
        EXPECT_EQ(dwelling->ElementAreasAreGross, row.expected) << row.name;
        EXPECT_EQ(dwelling->TargetSAP_V98_Dwelling2->ElementAreasAreGross, row.expected)
            << row.name;
    }
    // The last folder is gone by now, so the name is cleared; an empty name must also give false.
    gCore.GlobalIniFileName.clear();
    EXPECT_FALSE(NewDwelling()->ElementAreasAreGross) << "no settings file named";
}

TEST(Sap2005DwellingCreation, OnlyAnActualDwellingHasSubDwellings) {
    const auto actual = NewDwelling(Kind::ActualDER_V98SAPTypes);
    // Plain pointers for reading only. The sub-dwellings belong to the actual dwelling and last no
    // longer than it does.
    TSAP_V98_Dwelling* target = actual->TargetSAP_V98_Dwelling2.get();
    TSAP_V98_Dwelling* ratings = actual->RattingsSAP_V98_Dwelling.get();
    ASSERT_NE(target, nullptr);
    ASSERT_NE(ratings, nullptr);
    EXPECT_EQ(actual->V98SAPType, Kind::ActualDER_V98SAPTypes);
    // The actual dwelling is its own parent, so code that follows the parent pointer from any of
    // the three ends at the actual one.
    EXPECT_EQ(actual->ParentSAP_V98_Dwelling, actual.get());
    EXPECT_EQ(target->V98SAPType, Kind::TargetTER_V98_SAPTypes);
    EXPECT_EQ(ratings->V98SAPType, Kind::Ratings_V98SAPTypes);
    for (const TSAP_V98_Dwelling* sub : {target, ratings}) {
        EXPECT_EQ(sub->ParentSAP_V98_Dwelling, actual.get());
        // Sub-dwellings have none of their own, which is also what stops construction from
        // recursing.
        EXPECT_EQ(sub->TargetSAP_V98_Dwelling2, nullptr);
        EXPECT_EQ(sub->RattingsSAP_V98_Dwelling, nullptr);
        EXPECT_EQ(sub->BuildingType, BuildingTypes::id_SAP_V98_Dwellingz);
    }
    // The number 0 gives the dwelling itself, 1 the target and 2 the ratings dwelling; 3 and -1
    // lie outside the range and give null.
    EXPECT_EQ(actual->subDwellingOfKind(0), actual.get());
    EXPECT_EQ(actual->subDwellingOfKind(1), target);
    EXPECT_EQ(actual->subDwellingOfKind(2), ratings);
    EXPECT_EQ(actual->subDwellingOfKind(3), nullptr);
    EXPECT_EQ(actual->subDwellingOfKind(-1), nullptr);

    // A target or ratings dwelling made on its own has no parent until someone assigns it, so the
    // parent pointer can be null here, unlike in an actual dwelling.
    for (Kind kind : {Kind::TargetTER_V98_SAPTypes, Kind::Ratings_V98SAPTypes}) {
        const auto sub = NewDwelling(kind);
        EXPECT_EQ(sub->V98SAPType, kind);
        EXPECT_EQ(sub->ParentSAP_V98_Dwelling, nullptr) << "set by its creator";
        EXPECT_EQ(sub->TargetSAP_V98_Dwelling2, nullptr);
        EXPECT_EQ(sub->RattingsSAP_V98_Dwelling, nullptr);
        // Number 0 means the object asked, not the actual kind: a lone target dwelling returns
        // itself for 0 and null for 1.
        EXPECT_EQ(sub->subDwellingOfKind(0), sub.get());
        EXPECT_EQ(sub->subDwellingOfKind(1), nullptr);
        EXPECT_EQ(sub->subDwellingOfKind(2), nullptr);
    }
}

TEST(Sap2005DwellingCreation, ADerivedClassCanStartWithoutSubDwellings) {
    const BareSap2005Dwelling actual(Kind::ActualDER_V98SAPTypes);
    EXPECT_EQ(actual.TargetSAP_V98_Dwelling2, nullptr);
    EXPECT_EQ(actual.RattingsSAP_V98_Dwelling, nullptr);
    // The parent pointer to itself depends on the kind and not on the presence of sub-dwellings.
    EXPECT_EQ(actual.ParentSAP_V98_Dwelling, &actual);
    // Otherwise the same as a dwelling made with them.
    const auto full = NewDwelling();
    // The casts compare the two as inputs. They must come out equal although the objects differ in
    // their sub-dwelling and parent pointers.
    EXPECT_TRUE(static_cast<const TSAP_V98_DwellingInputs&>(actual) ==
                static_cast<const TSAP_V98_DwellingInputs&>(*full));
    EXPECT_TRUE(actual.NeedsRecalc);
    ASSERT_NE(actual.Boiler, nullptr);
    ASSERT_NE(actual.ElementCollection, nullptr);
}
