/*
 * Checks the heating that SetTargetDwellingHeating writes into a notional dwelling for a fuel
 * class. Notional clones a shared house and then sets the SAP version, so a field that the call
 * leaves alone still shows the house's value. Below version 992 the class alone fixes the names
 * and efficiencies. At 992 classes 1 to 3 take a boiler record by index from the global product
 * database, so the last test loads the real files before it asks for them.
 */
#include "sap2012/TargetDwellingHeating.h"

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "tests/sap2012/support/Sap2012ProductLines.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/sapmodel/products/RealPcdbFiles.h"

#include <gtest/gtest.h>

namespace {

using Source = SourceOfBoilerEffs;

// The notional dwelling of the shared house at a version.
std::unique_ptr<TSAP_V99_Dwelling> Notional(int Version) {
    // The house is destroyed when this function returns, so the target must hold its own copies of
    // what Clone takes from it.
    auto house = MakeSemiDetachedHouse2012();
    auto target = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::TargetTER_V98_SAPTypes);
    target->Clone(*house, true);
    // Set after Clone, so the version asked for stands whatever version the house had.
    target->SetSAPVersion(Version);
    return target;
}

} // namespace

TEST(TargetDwellingHeating, FuelClassesBefore992) {
    const struct {
        int fuelClass;
        const char* subGroup;
        const char* type;
        const char* fuel;
        const char* controls;
        Source source;
        double declared;
        HotWaterHeatings tankHeater;
        HeatingSystemGroups secondary;
        bool hetas;
    } rows[] = {
        {1, "Gas boilers (including LPG) 1998 or later", "Condensing with automatic ignition",
         "Gas (mains)", "Delayed start thermostat + programmer + TRVs",
         Source::id_SourceOfBoilerEffsSEDBUK, 89, HotWaterHeatings::id_BoilerFeedz,
         HeatingSystemGroups::id_UndefinedHeatingSystemGroup, false},
        {2, "Gas boilers (including LPG) 1998 or later", "Condensing with automatic ignition",
         "Bulk LPG", "Delayed start thermostat + programmer + TRVs",
         Source::id_SourceOfBoilerEffsSEDBUK, 89, HotWaterHeatings::id_BoilerFeedz,
         HeatingSystemGroups::id_Room, false},
        {3, "Oil boilers", "Condensing boiler", "Heating oil",
         "Delayed start thermostat + programmer + TRVs", Source::id_SourceOfBoilerEffsSEDBUK, 90.9,
         HotWaterHeatings::id_BoilerFeedz, HeatingSystemGroups::id_Room, false},
        {4, "Heat pumps", "Air-to-water heat pump", "Standard tariff",
         "Programmer + room thermostat", Source::id_SourceOfBoilerEffsDefault, 89.5,
         HotWaterHeatings::id_SingleElecImmersion, HeatingSystemGroups::id_Room, false},
        {5, "Solid fuel boilers", "Wood chip/pellet boiler",
         "Wood pellets (bulk supply in bags, for main heating)",
         "Delayed start thermostat + programmer + TRVs", Source::id_SourceOfBoilerEffsDefault, 89.5,
         HotWaterHeatings::id_BoilerFeedz, HeatingSystemGroups::id_UndefinedHeatingSystemGroup,
         true},
        {6, "Solid fuel boilers", "Auto (gravity) feed independent boiler in heated space",
         "Anthracite", "Programmer + roomstat + TRVs", Source::id_SourceOfBoilerEffsDefault, 89.5,
         HotWaterHeatings::id_DualElecImmersion,
         HeatingSystemGroups::id_UndefinedHeatingSystemGroup, true},
    };
    for (const auto& row : rows) {
        // A fresh dwelling for each row: a field that one class leaves alone would otherwise show
        // what the row before it wrote.
        auto d = Notional(991);
        EXPECT_TRUE(SetTargetDwellingHeating(row.fuelClass, *d)) << row.fuelClass;
        // The group is wet for the heat pump of class 4 as well as for the boilers; the sub-group
        // name tells them apart.
        EXPECT_EQ(d->PrimeHeatingGroup, HeatingSystemGroups::id_Wet);
        EXPECT_EQ(d->PrimeSubGroupName, QLatin1String(row.subGroup)) << row.fuelClass;
        EXPECT_EQ(d->PrimeTypeName, QLatin1String(row.type)) << row.fuelClass;
        EXPECT_EQ(d->PrimeFuelName, QLatin1String(row.fuel)) << row.fuelClass;
        EXPECT_EQ(d->PrimeControlsName, QLatin1String(row.controls)) << row.fuelClass;
        EXPECT_EQ(d->SourceOfBoilerEff, row.source) << row.fuelClass;
        EXPECT_EQ(d->DeclaredSEDBUK, row.declared) << row.fuelClass; // 89.5: the house's, kept
        EXPECT_EQ(d->TankHeater, row.tankHeater) << row.fuelClass;
        EXPECT_EQ(d->SecondHeatingGroup, row.secondary) << row.fuelClass;
        EXPECT_EQ(d->isHETASPrimSolidFuelRoomHeater, row.hetas) << row.fuelClass;
        // The last three checks do not vary with the fuel class, so they stand outside the table.
        EXPECT_EQ(d->getAI(IntValue::MainBoilerSEDBUKEdition), 2);
        EXPECT_FALSE(d->getAB(BoolValue::ModulatingBoiler));
        EXPECT_TRUE(d->BoilerInterlock);
    }
    // The table compares only the group of the secondary heating; its type and fuel are checked
    // here for oil, one of the classes with a room heater.
    auto oil = Notional(991);
    SetTargetDwellingHeating(3, *oil);
    EXPECT_EQ(oil->SecondTypeName, QStringLiteral("Closed room heater"));
    EXPECT_EQ(oil->SecondFuelName, QStringLiteral("Wood logs"));
    EXPECT_TRUE(oil->CombiWithWeatherCompensator);
    EXPECT_TRUE(oil->SEDBUKFannedFlue); // the house's fanned flue is kept for oil

    auto other = Notional(991);
    // A class outside the table's 1 to 6 is not refused: 7 gives the gas boiler sub-group and no
    // secondary heating, as class 1 does.
    EXPECT_TRUE(SetTargetDwellingHeating(7, *other));
    EXPECT_EQ(other->PrimeSubGroupName,
              QStringLiteral("Gas boilers (including LPG) 1998 or later"));
    EXPECT_EQ(other->SecondHeatingGroup, HeatingSystemGroups::id_UndefinedHeatingSystemGroup);
}

TEST(TargetDwellingHeating, From992TheBoilersComeFromTheDatabase) {
    auto d = Notional(992);
    // Without the record in the loaded database the dwelling has no boiler record.
    d->Boiler = std::make_unique<TBoiler2009>();
    // The boiler put in above makes the null check below meaningful: the call has to drop a record
    // already there. The false result needs a global boiler list that does not hold the record of
    // class 1.
    EXPECT_FALSE(SetTargetDwellingHeating(1, *d));
    EXPECT_EQ(d->Boiler, nullptr);
    // The source and the controls are written although the call returns false, so a caller that
    // gets false holds a dwelling that has been changed.
    EXPECT_EQ(d->SourceOfBoilerEff, Source::id_FromDatabaseSourceOfBoilerEffs);
    EXPECT_EQ(d->PrimeControlsName,
              QStringLiteral("Delayed start time and temperature zone control"));

    auto heatPump = Notional(992);
    // The heat pump needs no boiler record, so the call succeeds where class 1 failed.
    EXPECT_TRUE(SetTargetDwellingHeating(4, *heatPump));
    EXPECT_EQ(heatPump->PrimeTypeName,
              QStringLiteral("Electric Air source heat pump in other cases"));
    EXPECT_EQ(heatPump->PrimeControlsName,
              QStringLiteral("2207 Time and temperature zone control"));
    EXPECT_TRUE(heatPump->getAB(BoolValue::MCSInstalledHeatPump));
    EXPECT_EQ(heatPump->SecondSubGroupName, QStringLiteral("Electric (direct acting)"));

    auto biomass = Notional(992);
    EXPECT_TRUE(SetTargetDwellingHeating(5, *biomass));
    // From 992 the biomass boiler declares its own efficiency of 86, where class 5 below 992 kept
    // the house's 89.5 under the default source.
    EXPECT_EQ(biomass->SourceOfBoilerEff, Source::id_SourceOfBoilerEffsSEDBUK);
    EXPECT_EQ(biomass->DeclaredSEDBUK, 86);
}

// Over the real product database files in CALVIX_SHARED_DATA "/pcdb", when they are there.
TEST(TargetDwellingHeating, TheRealDatabaseHoldsTheNotionalBoilers) {
    if (!RealPcdbFilesPresent())
        GTEST_SKIP() << "no product database files in " << CALVIX_SHARED_DATA;
    // Fatal on failure, because the lookups below read the global lists that this call fills.
    ASSERT_EQ(LoadRealDatabase().result.Status, ProductDatabaseLoadStatus::Loaded);
    for (int index : {690103, 690104, 690105})
        EXPECT_NE(gProductDatabase.GlobalBoiler2009List.findByIndex(index), nullptr) << index;
    // The waste water heat recovery systems of the Scottish notional dwelling.
    for (int index : {695101, 695102})
        EXPECT_NE(gProductDatabase.GlobalWWHRList.findByIndex(index, u"$353,453"), nullptr)
            << index;
    for (int fuelClass : {1, 2, 3}) {
        auto d = Notional(992);
        ASSERT_TRUE(SetTargetDwellingHeating(fuelClass, *d)) << fuelClass;
        ASSERT_NE(d->Boiler, nullptr);
        // The record follows from the class: 690102 + 1 = 690103 for class 1, up to 690105 for
        // class 3.
        EXPECT_EQ(d->Boiler->Index, 690102 + fuelClass);
        // The database line is also stored as text among the dwelling's values and has to stay the
        // line of the boiler it holds.
        EXPECT_EQ(d->getAS(StringValue::BoilerLine), d->Boiler->OriginalStr);
    }
}
