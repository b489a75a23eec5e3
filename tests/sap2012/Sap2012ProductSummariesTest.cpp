/*
 * Builds SAP 2012 dwellings in memory, gives them product records parsed from comma-separated
 * lines, and compares the summary texts and user-defined fan power they report with worked values.
 * Boilers, heat pumps, ducts and ventilation units are owned by the dwelling, while storage
 * heaters and in-use factors are looked up in the global product database. That database is not
 * part of a dwelling, so its entries must be in place before the getter that reads them runs.
 */
#include "sap2012/TSAP_V99_Dwelling.h"

#include "sap2005/MechVentInUseFactors.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "tests/sap2012/support/Sap2012ProductLines.h"

#include <gtest/gtest.h>

namespace {

using Kind = V98SAPTypes;
using Vent = BuildingVentilationsV98;
namespace Lines = Sap2012ProductLines;

std::unique_ptr<TSAP_V99_Dwelling> WithBoiler() {
    auto d = std::make_unique<TSAP_V99_Dwelling>(Kind::TargetTER_V98_SAPTypes);
    d->PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    d->Boiler = std::make_unique<TBoiler2009>(QStringLiteral("$105,210"), Lines::Boiler2012());
    return d;
}

// A storage heater of the loaded 2009/2012 database ($391,491), built from its index, brand,
// model and qualifier.
void LoadStorageHeater(int Index, const QString& Brand) {
    // The first arg() fills both %1 markers, so index 693001 becomes the first field and also
    // makes the model SH-693001; the brand then goes into %2.
    const QString line = QStringLiteral("%1,300900,1,2013/Jan/01 00:00,Heaters Ltd,%2,SH-%1,"
                                        "Slimline,2013,current,1,1,2,2")
                             .arg(Index)
                             .arg(Brand);
    // The list is keyed by brand and takes ownership, while the dwelling names a heater by the
    // index inside the line.
    gProductDatabase.GlobalBoiler2009List.add(
        Brand, std::make_unique<TBoiler2009>(QStringLiteral("$391,491"), line));
}

} // namespace

TEST(Sap2012ProductSummaries, TheDatabaseBoilerWithAndWithoutItsEfficiencies) {
    const auto d = WithBoiler();
    EXPECT_EQ(d->getBoilerSummaryStr(false), QStringLiteral("Hartwell HT 24 Combi condensing"));
    EXPECT_EQ(d->getBoilerSummaryStr(true),
              QStringLiteral("Eff 80.10% / 89.40% Hartwell HT 24 Combi condensing"));
    const auto none = std::make_unique<TSAP_V99_Dwelling>(Kind::TargetTER_V98_SAPTypes);
    EXPECT_EQ(none->getBoilerSummaryStr(true), QString());
}

TEST(Sap2012ProductSummaries, StorageHeatersFromTheDatabaseReplaceTheBoiler) {
    LoadStorageHeater(693001, QStringLiteral("Warmstore"));
    LoadStorageHeater(693002, QStringLiteral("Heatbank"));
    auto d = WithBoiler();
    // The boiler stays attached, so the expectations below also show that the storage group keeps
    // its text out.
    d->PrimeHeatingGroup = HeatingSystemGroups::id_Storage;
    const QString sep = QString(QChar(0x00AC));
    // Each entry is a count, a bar and a product index, joined by the character U+00AC. Index
    // 999999 is not loaded here and drops out of the expected text without leaving a separator.
    d->SetAS(StringValue::DatabaseStorageHeaters, QStringLiteral("2|693001") + sep +
                                                      QStringLiteral("1|999999") + sep +
                                                      QStringLiteral("3|693002"));
    EXPECT_EQ(d->getBoilerSummaryStr(true), QString()); // not from the database
    d->SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
    EXPECT_EQ(d->getBoilerSummaryStr(true),
              QStringLiteral("2 x 693001 Warmstore SH-693001 Slimline / "
                             "3 x 693002 Heatbank SH-693002 Slimline"));
}

TEST(Sap2012ProductSummaries, HeatPumpAndVentilationUnits) {
    auto d = std::make_unique<TSAP_V99_Dwelling>(Kind::TargetTER_V98_SAPTypes);
    EXPECT_EQ(d->getHeatPumpSummaryStr(), QString());
    // The expected text joins brand, model and qualifier; the manufacturer, Pumpworks Ltd, is left
    // out.
    d->HeatPump2009 = std::make_unique<THeatPump2009>(
        QStringLiteral("$362,464"),
        QStringLiteral("100021,020001,1,2014/Jan/01 00:00,,Pumpworks Ltd,Pumpworks,AirHeat 8,"
                       "Mono,2013,current"));
    EXPECT_EQ(d->getHeatPumpSummaryStr(), QStringLiteral("Pumpworks AirHeat 8 Mono"));

    d->MechVentMaker =
        std::make_unique<TBoilerMaker2005>(QStringLiteral("020003,Airflow Units Ltd"));
    // The line carries maker number 020004 while MechVentMaker has 020003, yet both names are
    // expected: the attached maker comes first, then manufacturer, model, qualifier and index from
    // the line.
    d->DeCentralMEV_2009 = std::make_unique<TDeCentralMEV_2009>(
        QStringLiteral("$322,427"),
        QStringLiteral("500017,020004,1,2014/Jan/01 00:00,Greenwood Ltd,Greenwood,Unity,CV2,2013,"
                       "current,2,2,1"));
    EXPECT_EQ(d->getMechVentSummaryStr(Vent::id_V98DecentralizedWholeHouseExtracrVentilation),
              QStringLiteral("Airflow Units Ltd Greenwood Ltd Unity CV2 500017"));
    // The maker and unit are still attached; the ventilation kind passed in decides that nothing
    // is reported.
    EXPECT_EQ(d->getMechVentSummaryStr(Vent::id_V98NaturalWithIntermittentExtractFans), QString());
}

TEST(Sap2012ProductSummaries, UserDefinedFanPowerTakesTheInUseFactorTable) {
    // One row of the in-use factor table for balanced systems (type 3): default columns
    // flexible 1.7, rigid 1.4, none 1.0; approved columns 1.5, 1.25, 1.0.
    gProductDatabase.GlobalMVInUseFactorList.add(
        QStringLiteral("3"), std::make_unique<TMVInUseFactor>(QStringLiteral(
                                 "3,1.7,1.4,1.0,0.7,0.8,1.5,1.25,1.0,0.8,0.9,2012/Jan/01 00:00")));
    const auto duct = [] {
        return std::make_unique<TMVHRDuct_2012>(QStringLiteral("$341,441"), Lines::MVHRDuct2012());
    };
    const struct {
        const char* what;
        int ductType;
        bool approved;
        bool insulated;
        bool ductFromDatabase;
        double factor;
    } rows[] = {
        {"rigid", 1, false, false, false, 1.4},
        {"rigid, approved", 1, true, false, false, 1.25},
        {"flexible", 0, false, false, false, 1.7},
        {"kind 4 has no column", 4, false, false, false, 1.0},
        // Kind 4 counts as rigid for a duct from the database, never for an insulated duct.
        {"kind 4, duct from the database", 4, false, false, true, 1.4},
        {"kind 4, insulated", 4, false, true, false, 1.0},
    };
    // A new dwelling per row keeps one row's flags and duct from reaching the next. The approved
    // rigid row expects 2.0 x 1.25 = 2.5, against 2.0 x 1.4 = 2.8 without approval.
    for (const auto& row : rows) {
        auto d = std::make_unique<TSAP_V99_Dwelling>(Kind::TargetTER_V98_SAPTypes);
        d->VentType = Vent::id_V98BalancedMechWithRecover;
        d->MechVentUserDefinedSPF = 2.0;
        d->zMechVentDuctType = row.ductType;
        d->MechVentInsulatedDuct = row.insulated;
        d->SetAB(BoolValue::ApprovedVentilationInstallation, row.approved);
        d->SetAB(BoolValue::MVHRDuctFromDatabase, row.ductFromDatabase);
        if (row.ductFromDatabase)
            d->MVHRDuct = duct();
        EXPECT_DOUBLE_EQ(d->getSPFFromUserDefinedData(), 2.0 * row.factor) << row.what;
    }
}

TEST(Sap2012ProductSummaries, DecentralisedFansAreWeightedByFlow) {
    auto d = std::make_unique<TSAP_V99_Dwelling>(Kind::TargetTER_V98_SAPTypes);
    d->VentType = Vent::id_V98DecentralizedWholeHouseExtracrVentilation;
    // The total flow is zero here, and the result has to be 0, not the NaN that 0 / 0 gives.
    EXPECT_EQ(d->getSPFFromUserDefinedData(), 0); // no fans
    // Without a table row every factor is 1: a kitchen fan of 0.3 and two other fans of 0.2.
    d->Kit_Wall_Num = 1;
    d->Kit_Wall_SPF = 0.3;
    d->Other_Room_Num = 2;
    d->Other_Room_SPF = 0.2;
    // A kitchen fan weighs 13 and another room's fan 8: (3.9 + 3.2) / 29 is about 0.245, where a
    // plain mean over the three fans would give about 0.233.
    EXPECT_DOUBLE_EQ(d->getSPFFromUserDefinedData(),
                     (0.3 * 13 * 1 + 0.2 * 8 * 2) / (13 * 1 + 8 * 2));
}
