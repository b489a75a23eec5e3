// Heating-system preparation of a SAP 2009/2012 worksheet run on variants of the shared SAP 2012
// test dwelling, with the shipped heating and controls tables.

#include "sap2012/HeatingEfficiencyV99.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/formulas/WorksheetResultFormulas.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "uvalue/engine/UvalueCalculation.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/texts/UvalueVocabulary.h"

#include <QDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using Kind = V98SAPTypes;

// The macro has to be a string literal, because it is joined to the relative part at compile time.
// `cleanPath` then folds the ".." steps as text, so the path in a failed load is readable.
const QString kHeatingPreparationDataFolder =
    QDir::cleanPath(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data"));

// SetUp loads the tables before each test, and its ASSERT keeps the test body from running when
// they do not load. The tests then follow one pattern: build a dwelling, change its inputs, call
// `Recalc`, read the fields the run has filled. An input changed after `Recalc` has no effect
// until the next call.
class HeatingSystemPreparation : public ::testing::Test {
protected:
    // The tables are part of the repository: one missing or unreadable is a failure.
    void SetUp() override { ASSERT_TRUE(LoadHeatingTables(kHeatingPreparationDataFolder).ok()); }

    // Keeps the run's flags in one place, so results differ only by the inputs of the dwelling. It
    // may be called again on the same dwelling; the secondary fraction and linked U-value tests
    // rely on later runs.
    static void Recalc(TSAP_V99_Dwelling& d) {
        d.RecalcV99(true, false, false, false, false, false, 0);
    }

    // The heating table row of the shared dwelling's main system under its version.
    static HeatingSystemRecord MainRowOf(const TSAP_V99_Dwelling& d) {
        // The result of the lookup is not passed on. A test that relies on a real row therefore
        // asserts a field of it first, such as its system code or fuel group.
        HeatingSystemRecord row;
        // The keys are the dwelling's present names and version, so call this only after the
        // variant's names have been set.
        FindHeatingSystemRecordV98(row, d.PrimeHeatingGroup, d.PrimeSubGroupName, d.getSAPVersion(),
                                   d.PrimeTypeName);
        return row;
    }
};

// Sets the sub group, type and fuel but not the heating group, so the row is found only while the
// dwelling's group is the one that holds these heat pumps. No database record is attached; a test
// that needs one adds it.
void MakeAirSourceHeatPump(TSAP_V99_Dwelling& d) {
    d.PrimeSubGroupName = QStringLiteral("Heat pumps");
    d.PrimeTypeName = QStringLiteral("Electric Air source heat pump in other cases");
    d.PrimeFuelName = QStringLiteral("Standard tariff");
}

} // namespace

// Systems of the published tables that the tables once lacked are rated from their own rows, not
// from an empty one: the bioethanol secondary heater (625) at SAP 2009 and the gas-fired warm-air
// heat pumps (525-527) at both editions.
TEST_F(HeatingSystemPreparation, SystemsOnceMissingFromTheTablesAreRatedFromTheirRows) {
    auto bioethanol = MakeSemiDetachedHouse2012();
    // The version is part of the table key, so it has to be set before the run: this row is wanted
    // from the SAP 2009 edition.
    bioethanol->SetSAPVersion(990);
    bioethanol->SecondSubGroupName = QStringLiteral("Oil");
    bioethanol->SecondTypeName = QStringLiteral("Bioethanol heater, secondary heating only");
    bioethanol->SecondFuelName = QStringLiteral("Bioethanol from any biomass source");
    Recalc(*bioethanol);
    // The code shows which row was taken and the efficiency that its figures reached the dwelling.
    // An empty row would give neither.
    EXPECT_EQ(bioethanol->SecondaryHeatingSystemRow.XMLSystemCode, 625);
    EXPECT_EQ(bioethanol->SecondarySpaceHeatingEfficiency, 94);
    EXPECT_TRUE(bioethanol->HasSAPRating());

    // The warm-air rows are looked up directly, without a dwelling or a run, so a failure here
    // points at the tables or the lookup alone.
    struct Row {
        int version;
        const char* name;
        int code;
    };
    // The type is written out on both entries because a range-for cannot deduce the element type
    // of a list of bare braces.
    for (const Row& row : {Row{990, "Gas-fired, air source", 527},
                           Row{992, "Gas-fired Ground source heat pump", 525}}) {
        // A new record for each pass, so a code left by the row before cannot satisfy the checks.
        HeatingSystemRecord found;
        ASSERT_TRUE(FindHeatingSystemRecordV98(found, HeatingSystemGroups::id_WarmAir,
                                               QStringLiteral("Heat pumps"), row.version,
                                               QString::fromLatin1(row.name)))
            << row.name;
        EXPECT_EQ(found.XMLSystemCode, row.code) << row.name;
        // Efficiencies are percentages. Only a system that moves heat can deliver more than the
        // fuel put in, so a boiler's row or an empty one fails here.
        EXPECT_GT(found.SpaceEfficiency, 100) << row.name;
    }
}

// Covers the three ways to the fraction: a fixed 0.1 for a main system that burns fuel, the Table
// 11 value of the row for an electric heat pump, and 0 without a secondary system.
TEST_F(HeatingSystemPreparation, SecondaryFractionOfAFuelBurningMainSystemIsATenth) {
    auto gas = MakeSemiDetachedHouse2012();
    Recalc(*gas);
    // Compared exactly, so the run has to store 0.1 itself. A computed tenth such as 1 - 0.9
    // differs in the last bits and would fail.
    EXPECT_EQ(gas->SecondFraction, 0.1);

    // An electric heat pump keeps the Table 11 fraction of its row.
    auto heatPump = MakeSemiDetachedHouse2012();
    MakeAirSourceHeatPump(*heatPump);
    Recalc(*heatPump);
    // The expected fraction is derived from the same table row the run uses, so it follows a
    // change of the table data.
    const HeatingSystemRecord row = MainRowOf(*heatPump);
    // The case proves its point only with an electric row; a fuel-burning one would belong to the
    // fixed tenth above.
    ASSERT_EQ(row.FuelGroup, FuelGroups::id_Electric);
    // A group below 1 means the row names no Table 11 column. The fraction is then 0, and the
    // lookup is not called with a group outside its range.
    const double table11 =
        row.Table11Column1Group >= 1 ? SecondaryHeatingFraction(row.Table11Column1Group) : 0;
    EXPECT_EQ(heatPump->SecondFraction, table11);

    // No secondary system, no fraction.
    gas->SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    // The same dwelling is run again on purpose: it still holds 0.1 from the first run, so 0 shows
    // that the run resets the fraction and does not merely leave it unset.
    Recalc(*gas);
    EXPECT_EQ(gas->SecondFraction, 0);
}

// Concrete and screed replace the row's responsiveness and heating type, chipboard leaves both
// alone, and the electric CPSU of code 192 keeps its own values even in concrete.
TEST_F(HeatingSystemPreparation, UnderfloorEmittersSetResponsivenessAndHeatingType) {
    // Two marks stand for "as in the table row": a negative responsiveness and a heating type of
    // 0. The checks below replace them with the values of the row looked up.
    struct Row {
        const char* what;
        const char* subGroup;
        const char* type;
        WetHeatingEmitters emitter;
        double responsiveness; // < 0: the row's own
        int heatingType;
    };
    // These texts are lookup keys and have to match the heating tables; a misspelt one is caught
    // by the assertion on the system code.
    const char* gasSubGroup = "Gas boilers (including LPG) 1998 or later";
    const char* gasType = "Condensing with automatic ignition";
    const char* cpsuSubGroup = "Electric boilers";
    const char* cpsuType = "Electric CPSU in heated space (radiators or underfloor)";
    // The first and last rows share the emitter and differ in the system, which shows that the
    // replacement depends on both.
    const Row rows[] = {
        {"in concrete", gasSubGroup, gasType, WetHeatingEmitters::id_WetUnderConcrete, 0.25, 4},
        {"in screed", gasSubGroup, gasType, WetHeatingEmitters::id_WetUnderScreed, 0.75, 2},
        {"in chipboard", gasSubGroup, gasType, WetHeatingEmitters::id_WetUnderChipBoardz, -1, 0},
        {"code 192 in concrete", cpsuSubGroup, cpsuType, WetHeatingEmitters::id_WetUnderConcrete,
         -1, 0},
    };
    for (const Row& row : rows) {
        auto d = MakeSemiDetachedHouse2012();
        d->PrimeSubGroupName = QString::fromLatin1(row.subGroup);
        d->PrimeTypeName = QString::fromLatin1(row.type);
        d->WetHeatingEmitter = row.emitter;
        Recalc(*d);
        const HeatingSystemRecord table = MainRowOf(*d);
        // Without this, a failed lookup would leave the run and the test with the same empty row,
        // and the cases that expect the row's own values would pass without proving anything.
        ASSERT_NE(table.XMLSystemCode, 0) << row.what;
        EXPECT_EQ(d->PrimeResponc,
                  row.responsiveness < 0 ? table.Responsiveness : row.responsiveness)
            << row.what;
        EXPECT_EQ(d->PrimTable4HeatingType,
                  row.heatingType == 0 ? table.Table4HeatingType : row.heatingType)
            << row.what;
    }
}

// A fabric energy efficiency run sets aside the heating system entered: responsiveness 1, control
// type 2 and no temperature adjustments, whatever the emitters.
TEST_F(HeatingSystemPreparation, FabricEnergyEfficiencyRunsUseAResponsiveSystemOfControlType2) {
    // The kind of run is fixed by the constructor, so this dwelling is constructed first and then
    // filled, not taken ready-made as in the other tests.
    TSAP_V99_Dwelling fee(Kind::zFabricEnergyEfficiency_V98SAPTypes);
    FillSemiDetachedHouse2012(fee);
    // In an ordinary run of this gas-heated house concrete gives a responsiveness of 0.25. The 1
    // expected below can therefore come only from the kind of run.
    fee.WetHeatingEmitter = WetHeatingEmitters::id_WetUnderConcrete;
    Recalc(fee);
    EXPECT_EQ(fee.PrimeResponc, 1);
    EXPECT_EQ(fee.PrimeControl, 2);
    EXPECT_EQ(fee.MainAdjustments.MeanInternalTemperature, 0);
    EXPECT_EQ(fee.GlobalPrimeHeatingSystem.TemperatureAdjustment, 0);
}

// The vessel code decides where the store comes from. Only code 1 takes volume, loss and exchanger
// area from the record and counts the vessel as part of the heat pump; codes 0 and 2 keep the
// cylinder entered.
TEST_F(HeatingSystemPreparation, ADatabaseHeatPumpProvidesTheStoreOnlyWithAnIntegralVessel) {
    struct Row {
        int vessel;
        bool storeFromRecord, integral;
    };
    // A separate vessel of the record's specification (2) leaves the listed cylinder in use: the
    // water heating factor compares it with the specification.
    const Row rows[] = {{0, false, false}, {1, true, true}, {2, false, false}};
    for (const Row& row : rows) {
        auto d = MakeSemiDetachedHouse2012();
        MakeAirSourceHeatPump(*d);
        d->SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
        d->HotWaterSource = HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump;
        // Nothing is declared by the user, so a loss of 1.6 after the run can have come only from
        // the record.
        d->ManuDeclaredHotWaterTankLossFactorUserEntered = 0;
        d->HeatPump2009 = std::make_unique<THeatPump2009>();
        d->HeatPump2009->HWVessel = row.vessel;
        // The record carries the same store figures for all three codes, so a difference in the
        // results is due to the code alone.
        d->HeatPump2009->VesselVolume = 210;
        d->HeatPump2009->VesselHeatLoss = 1.6;
        d->HeatPump2009->VesselHeatExchangerArea = 2.5;
        d->HeatPump2009->SeparateCirculator = 1;
        Recalc(*d);
        using namespace SemiDetachedHouse2012;
        EXPECT_EQ(d->TankVolumeRealToUseInCalculation, row.storeFromRecord ? 210 : CylinderVolume)
            << row.vessel;
        EXPECT_EQ(d->ManuDeclaredHotWaterTankLossFactorToUseInCalculation,
                  row.storeFromRecord ? 1.6 : 0)
            << row.vessel;
        EXPECT_EQ(d->getAR(RealValue::StoreHeatExchangerArea), row.storeFromRecord ? 2.5 : 0)
            << row.vessel;
        // Entered and calculated values are separate fields. With an integral vessel the
        // calculated cylinder is no longer in the heated space, while the flag entered stays true,
        // so a later run starts from the same input.
        EXPECT_EQ(d->IntegralVessel, row.integral) << row.vessel;
        EXPECT_EQ(d->CylinderInHeatedSpaceToUseInCalculation, !row.integral) << row.vessel;
        EXPECT_TRUE(d->CylinderInHeatedSpace) << row.vessel;
        // A heat pump with its own circulator has no central heating pump of the system's.
        EXPECT_EQ(d->PrimeNumberOfPumps, 0) << row.vessel;
        // The entered store stays as entered.
        EXPECT_EQ(d->TankVolumeRealUserEntered, CylinderVolume);
    }
}

// A declared loss counts only for a cylinder and only when it is above 0. For a storage combi it
// is ignored, whether the efficiency comes from SEDBUK or the database.
TEST_F(HeatingSystemPreparation, DeclaredStoreLossIsNeverUsedForARatedStorageCombi) {
    struct Row {
        const char* what;
        HotWaterSources source;
        CombiBoilerTypes combi;
        SourceOfBoilerEffs efficiencySource;
        double declared;
        bool used;
    };
    // The first two rows differ only in the declared value, which isolates the zero case. The two
    // combis declare the same 1.4 as the first row, so their refusal is not a matter of the
    // figure.
    const Row rows[] = {
        {"cylinder", HotWaterSources::id_HotWaterTank,
         CombiBoilerTypes::id_UndefinedCombiBoilerType,
         SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK, 1.4, true},
        {"cylinder, nothing declared", HotWaterSources::id_HotWaterTank,
         CombiBoilerTypes::id_UndefinedCombiBoilerType,
         SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK, 0, false},
        {"SEDBUK storage combi", HotWaterSources::id_HotWaterCombiBoiler,
         CombiBoilerTypes::id_CombiBoilerTypeStorageCombiPrim,
         SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK, 1.4, false},
        {"database storage combi", HotWaterSources::id_HotWaterCombiBoiler,
         CombiBoilerTypes::id_CombiBoilerTypeStorageCombiSecond,
         SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs, 1.4, false},
    };
    for (const Row& row : rows) {
        auto d = MakeSemiDetachedHouse2012();
        d->HotWaterSource = row.source;
        d->CombiBoilerType = row.combi;
        d->SourceOfBoilerEff = row.efficiencySource;
        d->ManuDeclaredHotWaterTankLossFactorUserEntered = row.declared;
        Recalc(*d);
        EXPECT_EQ(d->UseManuDeclaredHotWaterTankLossFactor, row.used) << row.what;
    }
}

TEST_F(HeatingSystemPreparation, ADatabaseStorageCombiHasTheStoreOfItsRecord) {
    // A storage combi from the database entered as its listing prints it: a store of 82 litres,
    // a measured loss and no insulation. The record's store of 82.2 litres, factory insulated
    // 35 mm, is the store calculated; without insulation in the record the store has no loss
    // factor, which is a problem of the run, never a negative loss.
    const QString noLossFactor =
        QStringLiteral("no loss factor for the hot water store: its insulation type is not given");
    struct Row {
        const char* what;
        double recordVolume;
        double recordInsulation;
        double volume;
        double lossFactor;
        bool problem;
    };
    // With 35 mm the factor is 0.005 + 0.55 / 39 = 0.0191. Putting 0 mm into the same formula
    // would give 0.005 + 0.55 / 4 = 0.1425, a plausible but unfounded loss, so the second row
    // expects 0 and a reported problem instead.
    const Row rows[] = {
        {"record with store and insulation", 82.2, 35, 82.2, 0.005 + 0.55 / (35 + 4), false},
        {"record with store, no insulation", 82.2, 0, 82.2, 0, true},
    };
    for (const Row& row : rows) {
        auto d = MakeSemiDetachedHouse2012();
        d->SetSAPVersion(990);
        d->HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
        d->CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeStorageCombiSecond;
        d->SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
        d->Boiler = std::make_unique<TBoiler2009>();
        d->Boiler->StoreVol = row.recordVolume;
        d->Boiler->InsThick = row.recordInsulation;
        // Entered as 82 against the record's 82.2, close but distinct, so the checks can tell
        // which of the two volumes was calculated and that the entry was not overwritten.
        d->TankVolumeRealUserEntered = 82;
        d->ManuDeclaredHotWaterTankLossFactorUserEntered = 1.2;
        // No insulation is entered either, so in the second row neither the record nor the user
        // supplies a type to fall back on.
        d->HotWaterTankInsulationType = Jackets::id_UndefinedJacket;
        d->HotWaterTankInsulationThickness = 0;
        Recalc(*d);
        EXPECT_DOUBLE_EQ(d->TankVolumeRealToUseInCalculation, row.volume) << row.what;
        EXPECT_DOUBLE_EQ(d->TankVolumeRealUserEntered, 82) << row.what;
        EXPECT_NEAR(d->Box[51], row.lossFactor, 1e-12) << row.what;
        EXPECT_GE(d->Box[55], 0) << row.what;
        // Nested runs report into the same list, so a problem counts only if it is of the actual
        // dwelling and its text matches exactly.
        bool problem = false;
        for (const RunProblem& p : d->getRunProblems())
            problem = problem ||
                      (p.DwellingKind == Kind::ActualDER_V98SAPTypes && p.What == noLossFactor);
        EXPECT_EQ(problem, row.problem) << row.what;
    }
}

TEST_F(HeatingSystemPreparation, SEDBUK2009OffsetsAndTheScottishTargetPackage) {
    using namespace SemiDetachedHouse2012;
    // Fetched straight from the offset function, then used further down as the expected offsets of
    // the full run.
    const SeasonalOffsets boiler =
        SEDBUK2009SeasonalOffsets(V98FuelIDs::id_GasMains_V98FuelID,
                                  CombiBoilerTypes::id_UndefinedCombiBoilerType, true, false);
    // A regular modulating gas boiler: the second row of the offset table.
    EXPECT_EQ(boiler.Winter, 1);
    EXPECT_EQ(boiler.Summer, -9.7);

    struct Row {
        const char* what;
        Kind kind;
        Countries country;
        int version;
        bool packageAdjusts;
    };
    // The package adjusts only when three conditions meet: a target run, Scotland and version
    // 9.91. Each of the other rows breaks exactly one of them.
    const Row rows[] = {
        {"actual", Kind::ActualDER_V98SAPTypes, Countries::id_Scotland, 991, false},
        {"Scottish target of 9.91", Kind::TargetTER_V98_SAPTypes, Countries::id_Scotland, 991,
         true},
        {"Scottish target of 9.92", Kind::TargetTER_V98_SAPTypes, Countries::id_Scotland, 992,
         false},
        {"English target of 9.91", Kind::TargetTER_V98_SAPTypes, Countries::id_England, 991, false},
    };
    for (const Row& row : rows) {
        TSAP_V99_Dwelling d(row.kind);
        FillSemiDetachedHouse2012(d);
        d.Country = row.country;
        // Country and version are set after the house is filled, so the filling cannot overwrite
        // them.
        d.SetSAPVersion(row.version);
        // The main fuel is mains gas, whose package (1) sets the gas offsets.
        d.SetAI(IntValue::MainBoilerSEDBUKEdition, 1);
        Recalc(d);
        // The package number is 1 in all four rows, even where it is not applied. Whether it
        // changes the efficiencies is told by the adjustment flag and the two offsets, not by this
        // number.
        EXPECT_EQ(d.ScotishPackage, 1) << row.what;
        EXPECT_EQ(d.ScottishTargetAdjustment, row.packageAdjusts) << row.what;
        EXPECT_EQ(d.WinterSeasonalOffset, row.packageAdjusts ? 1.0 : 0) << row.what;
        EXPECT_EQ(d.SummerSeasonalOffset, row.packageAdjusts ? -9.7 : 0) << row.what;
        // The source follows the country alone: the actual dwelling and the 9.92 target also
        // report the main fuel, although their offsets stay 0.
        const bool scottishRun = row.country == Countries::id_Scotland;
        EXPECT_EQ(d.PackageSource,
                  scottishRun ? ScottishPackageSource::MainFuel : ScottishPackageSource::None)
            << row.what;
    }

    // The shared dwelling's SEDBUK 2009 boiler takes the offsets of its kind; its seasonal
    // efficiencies are rounded to one decimal, as those converted from a SEDBUK 2005 value.
    for (const double declared : {DeclaredSEDBUK2009, 88.96, 88.94}) {
        auto d = MakeSemiDetachedHouse2012();
        d->DeclaredSEDBUK = declared;
        Recalc(*d);
        EXPECT_EQ(d->WinterSeasonalOffset, boiler.Winter);
        EXPECT_EQ(d->SummerSeasonalOffset, boiler.Summer);
        // The two written values lie on either side of a rounding step: with the winter offset of
        // 1, 88.96 gives 89.96 and rounds to 90.0, while 88.94 gives 89.94 and rounds to 89.9.
        const double winter = std::round((declared + boiler.Winter) * 10) / 10;
        // The adjustment is added after the rounding, so the final efficiency need not have one
        // decimal.
        EXPECT_DOUBLE_EQ(d->MainSpaceHeatingEfficiency, winter + d->MainAdjustments.Space)
            << declared;
        EXPECT_DOUBLE_EQ(SEDBUK2009SeasonalEfficiency(declared, boiler.Summer),
                         std::round((declared + boiler.Summer) * 10) / 10);
    }
    // 88.25 is exact in binary and ten times it is exactly 882.5, so this is a true tie.
    // `std::round`, used for the expected values above, would give 88.3; the two ways of rounding
    // agree only away from such ties.
    EXPECT_DOUBLE_EQ(SEDBUK2009SeasonalEfficiency(88.25, 0), 88.2); // an exact half to even
}

TEST_F(HeatingSystemPreparation, OnlyTheActualDwellingTakesItsLinkedConstructionsUvalue) {
    // The list takes ownership of the construction. A wall refers to it by name only, so the text
    // here and the wall's link have to be the same.
    GlobalProject().UvalueObjectsList.add(
        QStringLiteral("Cavity wall"),
        std::make_unique<TConstruction>(QStringLiteral("Cavity wall"), QString()));
    // The expected U-value comes from a second, separate construction, so it does not depend on
    // whether the run calculates the one in the project. It has to be calculated before its value
    // is read.
    TConstruction expected(QStringLiteral("Cavity wall"), QString());
    CalculateUvalue(expected, false);
    const double linkedU = RoundUvalue(false, expected.getCombinedMethodUvalue());
    // If the linked value equalled the wall's entered one, the checks below could not tell whether
    // the link was followed.
    ASSERT_NE(linkedU, SemiDetachedHouse2012::CavityWallU);

    auto d = MakeSemiDetachedHouse2012();
    TElement* front =
        d->getElementByGUID(QString::fromLatin1(SemiDetachedHouse2012::FrontWallGuid));
    TElement* back = d->getElementByGUID(QString::fromLatin1(SemiDetachedHouse2012::BackWallGuid));
    // The walls are found by identifier and may be null; the test has to stop here before either
    // is used.
    ASSERT_TRUE(front && back);
    front->UvalueFileName = QStringLiteral("Cavity wall");
    // A link to a name the project does not hold is no error: the wall keeps its entered U-value.
    back->UvalueFileName = QStringLiteral("No such construction");
    Recalc(*d);
    EXPECT_EQ(front->getUvalue(), linkedU);
    EXPECT_EQ(back->getUvalue(), SemiDetachedHouse2012::CavityWallU);

    // The target belongs to `d`, so this reference is valid only while `d` lives. It is filled
    // afresh, linked to the existing construction and run by itself, and still keeps the entered
    // value.
    TSAP_V99_Dwelling& target = *d->TargetSAP_V99_Dwelling2;
    FillSemiDetachedHouse2012(target);
    TElement* targetFront =
        target.getElementByGUID(QString::fromLatin1(SemiDetachedHouse2012::FrontWallGuid));
    ASSERT_TRUE(targetFront);
    targetFront->UvalueFileName = QStringLiteral("Cavity wall");
    Recalc(target);
    EXPECT_EQ(targetFront->getUvalue(), SemiDetachedHouse2012::CavityWallU);
}

TEST_F(HeatingSystemPreparation, ASystemWithoutATableRowIsAProblemOfTheRun) {
    // Builds the message the run has to report word for word. The version is fixed at 9.92, so it
    // fits only dwellings left at the shared house's version. Both names go in with one `arg`
    // call, which leaves a percent sign inside a name alone.
    const auto notFound = [](const char* what, const char* name) {
        return QStringLiteral("The %1 \"%2\" cannot be found in the heating tables of SAP 9.92, so "
                              "no SAP rating can be calculated.")
            .arg(QLatin1String(what), QLatin1String(name));
    };
    struct Row {
        const char* what;
        const char* mainType; // nullptr: the shared dwelling's
        const char* secondaryType;
        // The order matters, as the lists are compared item by item: the main system's problem
        // comes before the secondary one's.
        QStringList problems;
    };
    const Row rows[] = {
        {"both found", nullptr, nullptr, {}},
        {"main system",
         "Boiler of no table",
         nullptr,
         {notFound("main heating system", "Boiler of no table")}},
        {"secondary system",
         nullptr,
         "Heater of no table",
         {notFound("secondary heating system", "Heater of no table")}},
        {"both",
         "Boiler of no table",
         "Heater of no table",
         {notFound("main heating system", "Boiler of no table"),
          notFound("secondary heating system", "Heater of no table")}},
    };
    for (const Row& row : rows) {
        auto d = MakeSemiDetachedHouse2012();
        if (row.mainType)
            d->PrimeTypeName = QString::fromLatin1(row.mainType);
        if (row.secondaryType)
            d->SecondTypeName = QString::fromLatin1(row.secondaryType);
        Recalc(*d);
        QStringList problems;
        // Problems of the nested runs are left out, since they concern other kinds of dwelling and
        // would break the comparison with the expected list.
        for (const RunProblem& problem : d->getRunProblems())
            if (problem.DwellingKind == Kind::ActualDER_V98SAPTypes)
                problems << problem.What;
        EXPECT_EQ(problems, row.problems) << row.what;
        // The run goes on silently with the empty row; the problem takes the rating away.
        EXPECT_EQ(d->HasSAPRating(), row.problems.isEmpty()) << row.what;
        // A rating from the empty row's zero efficiencies would look valid: there is none.
        EXPECT_EQ(d->getV99SAPrating() >= 0, row.problems.isEmpty()) << row.what;
        // The number, the text and the band have to agree: with a problem the number is negative,
        // the text gives a reason in place of a rating, and the band is empty.
        EXPECT_EQ(d->getV99SAPratingAsStr(true).startsWith(u"No SAP rating: "),
                  !row.problems.isEmpty())
            << row.what;
        EXPECT_EQ(d->getSAPBand().isEmpty(), !row.problems.isEmpty()) << row.what;
        // A missing row must not raise a message to the user during the run; it is reported
        // through the problem list only.
        EXPECT_TRUE(TestUser().messageTexts().isEmpty()) << row.what;
        // The input checks list each system not found in section 7, so the results read "n/a".
        QStringList listed;
        // Filtered by phrase, so other input checks that this house may trigger do not affect the
        // comparison.
        for (const QString& line : d->AnomalyLines)
            if (line.contains(u"cannot be found in the heating tables"))
                listed << line;
        QStringList expected;
        // An anomaly line is the section number, a bar and the text, so the same message as in the
        // problem list is expected behind "7|".
        for (const QString& problem : row.problems)
            expected << QStringLiteral("7|") + problem;
        EXPECT_EQ(listed, expected) << row.what;
    }

    // No heating group: nothing to find, no problem.
    auto none = MakeSemiDetachedHouse2012();
    none->SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    // The name matches no table row on purpose: if the run looked it up in spite of the undefined
    // group, a problem would appear.
    none->SecondTypeName = QStringLiteral("Heater of no table");
    Recalc(*none);
    // The nested runs' problems (the test data have no postcode climate rows) are their own.
    for (const RunProblem& problem : none->getRunProblems())
        EXPECT_NE(problem.DwellingKind, Kind::ActualDER_V98SAPTypes) << qPrintable(problem.What);
}
