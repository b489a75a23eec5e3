/*
 * Parses sample product lines into records and compares the fields, the efficiencies and the
 * equality of each record with one rebuilt from its own text. The 2005 and 2009/2012 readers are
 * driven by tables of cases: each case holds a table name, a comma-separated line, expected
 * efficiencies and a callback that inspects the fields peculiar to that layout. A parameterised
 * test walks each table by position, checks the fields common to all its layouts, runs the
 * callback and then rebuilds the record. The plain tests around them cover the older boiler and
 * manufacturer layouts, the efficiency rules, flue gas recovery flags, an oversized count and
 * broken lines.
 */
#include "sapmodel/products/Boiler2005Record.h"
#include "sapmodel/products/Boiler2009Record.h"
#include "sapmodel/products/BoilerMakerRecords.h"
#include "sapmodel/products/BoilerRecord.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Spliced into each 2009/2012 sample line and compared with Updated by the parameterised test, so
// a new case must build its line with this value in the date field. It comes third, or fourth
// where a status field precedes it.
const QString kUpdated = QStringLiteral("2011/Sep/16 21:51");

} // namespace

TEST(BoilerRecords, SapNineSevenBoilerReadsAllThirtyNineFields) {
    // The checks below pick fields spread from the first to the 39th, mostly with distinct values,
    // so a reader that skips or repeats a field shows up in those after it. Temp is field 34,
    // khPower 38 and Updated 39.
    const QString line = QStringLiteral(
        "1234,17,Acme Heating,Combi 30,HE,4107739,1998,2004,1,2,1,2,1,2,1,9.5,30.2,A,B,91.3,2,1,"
        "104,1,2,140,2,0,0,1,45.5,25,2,65,1.6,1,0,25.5,2004/Jan/12 10:00");
    const TBoiler b(line);
    EXPECT_EQ(b.OriginalStr, line);
    EXPECT_EQ(b.Index, 1234);
    EXPECT_EQ(b.ManuRef, 17);
    EXPECT_EQ(b.Manu, QStringLiteral("Acme Heating"));
    EXPECT_EQ(b.Model, QStringLiteral("Combi 30"));
    EXPECT_EQ(b.Quaifier, QStringLiteral("HE"));
    EXPECT_EQ(b.ID, QStringLiteral("4107739"));
    EXPECT_EQ(b.Lastyear, QStringLiteral("2004"));
    EXPECT_DOUBLE_EQ(b.OutputHi, 30.2);
    EXPECT_EQ(b.BoilerClass, QStringLiteral("B"));
    EXPECT_DOUBLE_EQ(b.Efficiency, 91.3);
    EXPECT_DOUBLE_EQ(b.Temp, 65);
    EXPECT_DOUBLE_EQ(b.khPower, 25.5);
    EXPECT_EQ(b.Updated, QStringLiteral("2004/Jan/12 10:00"));
    // OriginalStr alone must be enough to recreate the record, so it has to hold the line
    // unaltered.
    EXPECT_EQ(TBoiler(b.OriginalStr), b);
}

TEST(BoilerRecords, ManufacturersOfBothFormats) {
    const QString line =
        QStringLiteral("000017,Acme Heating Ltd,Unit 4,Acme Park,,Long Lane,,Leeds,West Yorkshire,"
                       "LS1 1AA,0113 496 0000,www.acme.example");
    const TBoilerMaker maker(line);
    // The zero-padded 000017 must be read in base ten; taken as octal it would give 15.
    EXPECT_EQ(maker.Index, 17);
    EXPECT_EQ(maker.Name, QStringLiteral("Acme Heating Ltd"));
    EXPECT_EQ(maker.addr1, QStringLiteral("Unit 4"));
    // Empty address parts keep their place. If the reader dropped them, LS1 1AA would no longer
    // land in addr8. Qt treats a null and an empty QString as equal, so this check accepts either.
    EXPECT_EQ(maker.addr3, QString());
    EXPECT_EQ(maker.addr8, QStringLiteral("LS1 1AA"));
    EXPECT_EQ(maker.tel, QStringLiteral("0113 496 0000"));
    EXPECT_EQ(maker.URL, QStringLiteral("www.acme.example"));
    EXPECT_EQ(TBoilerMaker(maker.OriginalStr), maker);

    // The 2005 layout is the same twelve fields with a date added as the thirteenth, which is why
    // the earlier line can be reused.
    const TBoilerMaker2005 maker2005(line + QStringLiteral(",2014/Nov/12 00:00"));
    EXPECT_EQ(maker2005.Index, 17);
    EXPECT_EQ(maker2005.URL, QStringLiteral("www.acme.example"));
    EXPECT_EQ(maker2005.AmmendDate, QStringLiteral("2014/Nov/12 00:00"));
    EXPECT_EQ(TBoilerMaker2005(maker2005.OriginalStr), maker2005);
}

// One hand-written line per table format of the SAP 2005 file.
struct Boiler2005Case {
    const char* table;
    QString line;
    // Expected result of getEfficiencyz(), in percent.
    double efficiency;
    // Runs after the common field checks. It should use EXPECT macros, which let the remaining
    // checks go on after a failure.
    std::function<void(const TBoiler2005&)> check;
};

// The parameter is a position in boiler2005Cases(), not the case itself. A failing test whose name
// ends in /2 therefore points to the third entry, $131,231.
class Boiler2005Formats : public ::testing::TestWithParam<int> {};

const std::vector<Boiler2005Case>& boiler2005Cases() {
    // Built once, on the first call, and kept until the program ends, so references to its entries
    // stay valid for the tests that take them.
    static const std::vector<Boiler2005Case> cases = {
        {"$103,206",
         QStringLiteral("010641,000001,Acme Heating,Acme,CD32C,LPG,GC 47-123,2003,current,2,"
                        "2,1,2,2,2,2,32,32.5,A,,92.0,2,1,104,1,2,140,2,0,,,0,,,,,,,,"
                        "2011/Sep/06 13:11"),
         92.0,
         [](const TBoiler2005& b) {
             EXPECT_EQ(b.Fuel, 2);
             EXPECT_EQ(b.Mounting, 2);
             EXPECT_DOUBLE_EQ(b.OutputHi, 32.5);
             EXPECT_EQ(b.Band, QStringLiteral("A"));
             EXPECT_EQ(b.TestGasForLPG, 1);
             EXPECT_DOUBLE_EQ(b.Equation, 104);
             EXPECT_EQ(b.StoreType, 0);
             EXPECT_EQ(b.LossInTest, -1); // empty
             // The line has an explicit 0 here and it must stay 0. An empty field gives -1
             // instead, as for Temp and khPower below, which keeps a real zero apart from a value
             // that was not given.
             EXPECT_DOUBLE_EQ(b.StoreVol, 0);
             EXPECT_DOUBLE_EQ(b.Temp, -1);
             EXPECT_DOUBLE_EQ(b.khPower, -1);
         }},
        {"$121,221",
         QStringLiteral("700005,000066,Aga,Aga,Much Wenlock,,,2007,current,20,"
                        "2,1,1,4.7,4.8,3.1,,,,2,10.0,6.0,2.0,,,,0,1,0,0,1.5,"
                        "2013/Oct/24 09:02"),
         // no declared efficiency and no part-power test: (0.8 + 0.95 x 0.8) / 2 x 100
         78.0,
         [](const TBoiler2005& b) {
             EXPECT_EQ(b.Fuel, 20);
             EXPECT_EQ(b.Maintype, 2);
             EXPECT_DOUBLE_EQ(b.OutputHi, 4.8);
             EXPECT_DOUBLE_EQ(b.BoilerPowerAtMinBurnRate, 3.1);
             EXPECT_DOUBLE_EQ(b.PrivEfficiency, -1);
             // The full-power share is (6.0 + 2.0) / 10.0 = 0.8. The three part-power fields are
             // empty, so part power is taken as 0.95 x 0.8 = 0.76, and the mean of 0.8 and 0.76
             // gives the 78.0 expected above.
             EXPECT_DOUBLE_EQ(b.FuelInAtFullPower, 10.0);
             EXPECT_DOUBLE_EQ(b.HeatToRoomAtFullPower, 2.0);
             EXPECT_DOUBLE_EQ(b.HeatToWaterAtPartPower, -1);
             EXPECT_EQ(b.PLETestMethod, 0);
             EXPECT_EQ(b.Burner, 1);
             EXPECT_DOUBLE_EQ(b.AdditionalVentilationRate, 1.5);
         }},
        {"$131,231",
         QStringLiteral("800004,000064,Waterford Stanley,Stanley,Brandon,80K,,1995,current,1,"
                        "1,1,1,2,23.4,23.5,1,22.234,E,,75.2,2,,101,1,1,70,0,"
                        "2013/Sep/04 13:17"),
         75.2,
         [](const TBoiler2005& b) {
             EXPECT_EQ(b.Condensing, 1);
             EXPECT_EQ(b.FanAssist, 2);
             EXPECT_DOUBLE_EQ(b.CaseLossAtFullOutput, 1);
             EXPECT_DOUBLE_EQ(b.FullOutputPower, 22.234);
             EXPECT_EQ(b.Band, QStringLiteral("E"));
             // This field is empty in the line, while the Equation after it is 101; reading -1
             // here shows that the gap was counted as a field.
             EXPECT_EQ(b.TestGasForLPG, -1);
             EXPECT_DOUBLE_EQ(b.Elect1, 70);
         }},
        {"$141,241",
         QStringLiteral("040001,000005,Baxi,Baxi,Ecogen 24/1.0,,,2009,current,1,"
                        ",2,2,24,24.5,,,2,1,2,"
                        "1,33904,3004,3034,83.9,49.2,-2275,-143,0,1,2,"
                        "3,12313,3004,0,75,49.2,-2074,-143,3,4,5,"
                        "6,6156,3004,0,61,49.2,-1665,-143,0,0,0,"
                        "10,3694,3004,0,53.6,49.2,-1249,-143,0,0,7,"
                        "2014/Dec/10 08:54"),
         0, // no declared efficiency in this format
         [](const TBoiler2005& b) {
             EXPECT_EQ(b.Maintype, -1);
             EXPECT_DOUBLE_EQ(b.CogenPackagePowerTop, 24.5);
             EXPECT_EQ(b.CogenSeperateDHWStore, 1);
             // Four blocks of eleven values follow the first twenty fields, so column n, counted
             // from 0, starts at field 21 + 11 x n. The checks take values from the first, middle
             // and last blocks, because an error in the block width grows with each block: one
             // field too few per block would put column 3 three fields off.
             const auto& a = b.CogenColumns[0];
             EXPECT_DOUBLE_EQ(a.CogenPlantSizeRatio, 1);
             EXPECT_DOUBLE_EQ(a.CogenAnnualHeatGeneratedForSpaceHeating, 33904);
             // Electricity figures can be negative in their own right, so a value below zero does
             // not by itself mean that the field was empty; the mark for that is -1.
             EXPECT_DOUBLE_EQ(a.CogenSummerSeasonElecConsumed, -143);
             EXPECT_EQ(a.CogenDaysOfExcessHeating24_16hrs, 2);
             EXPECT_EQ(b.CogenColumns[1].CogenDaysOfExcessHeating16_9hrs, 3);
             EXPECT_DOUBLE_EQ(b.CogenColumns[2].CogenHeatingSeasonThermalEff, 61);
             EXPECT_DOUBLE_EQ(b.CogenColumns[3].CogenPlantSizeRatio, 10);
             EXPECT_EQ(b.CogenColumns[3].CogenDaysOfExcessHeating24_16hrs, 7);
         }},
    };
    return cases;
}

TEST_P(Boiler2005Formats, KeyFieldsFormatFieldsEfficiencyAndRecreation) {
    const Boiler2005Case& c = boiler2005Cases()[static_cast<std::size_t>(GetParam())];
    const QString table = QString::fromLatin1(c.table);
    const TBoiler2005 b(table, c.line);
    EXPECT_EQ(b.TableStr, table);
    EXPECT_EQ(b.OriginalStr, c.line);
    // The ten fields every table begins with, and the last one.
    EXPECT_GT(b.Index, 0);
    // Sample lines need positive reference numbers, since a number that could not be read as such
    // would come out as -1 or 0 and fail here.
    EXPECT_GT(b.ManuRef, 0);
    EXPECT_FALSE(b.Manu.isEmpty());
    EXPECT_FALSE(b.Model.isEmpty());
    EXPECT_EQ(b.Lastyear, QStringLiteral("current"));
    // Section -1 is the text after the last comma, which suits layouts of different lengths but
    // requires each 2005 sample line to end with its date.
    EXPECT_EQ(b.Updated, c.line.section(u',', -1));
    c.check(b);
    EXPECT_DOUBLE_EQ(b.getEfficiencyz(), c.efficiency);
    // The table name is needed as well as the text, because the same line means different fields
    // under another layout.
    EXPECT_EQ(TBoiler2005(b.TableStr, b.OriginalStr), b);
}

// Range leaves out its upper end, so four cases give the parameters 0 to 3. An entry added to the
// table becomes a test without a change here.
INSTANTIATE_TEST_SUITE_P(BoilerRecords, Boiler2005Formats,
                         ::testing::Range(0, static_cast<int>(boiler2005Cases().size())));

TEST(BoilerRecords, SolidFuelEfficiencyRule) {
    // Holds the first 18 fields and ends in a comma, so the next text starts at field 19, the
    // declared efficiency. Each row below must supply exactly eight fields, with seven commas, or
    // the tail no longer starts at field 27.
    const QString head = QStringLiteral("700005,000066,Aga,Aga,Much Wenlock,,,2007,current,20,"
                                        "2,1,1,4.7,4.8,3.1,,,");
    const QString tail = QStringLiteral(",0,1,0,0,1.5,2013/Oct/24 09:02");
    // The first row's tests would give 80.0, so 70.4 proves that the declared value is preferred.
    // In the third row one missing heat is enough to discard the part-power test: using it as (3 +
    // 0) / 5 = 0.6 would give 70.0, not 78.0. In the fourth, full power counts as 0 while part
    // power still gives 0.8, hence 40.0.
    const struct {
        const char* declaredAndTests; // PrivEfficiency, Category, then the six test values
        double efficiency;
    } cases[] = {
        {"70.4,2,10,6,2,5,3,1", 70.4}, // a declared efficiency wins
        {",2,10,6,2,5,3,1", 80.0},     // (0.8 + 0.8) / 2 x 100
        {",2,10,6,2,5,3,0", 78.0},     // a part-power heat of 0: 0.95 x full
        {",2,0,6,2,5,3,1", 40.0},      // fuel input 0 divides safely to 0
        {"0,2,10,6,2,,,", 78.0},       // a declared 0 is no declaration
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.declaredAndTests);
        const TBoiler2005 b(QStringLiteral("$121,221"),
                            head + QString::fromLatin1(c.declaredAndTests) + tail);
        // The value may come from divisions and a mean, so it is compared within a small tolerance
        // rather than for near-exact equality.
        EXPECT_NEAR(b.getEfficiencyz(), c.efficiency, 1e-9);
    }
    // Other tables give the declared efficiency as it stands.
    const TBoiler2005 cooker(
        QStringLiteral("$131,231"),
        QStringLiteral("1,1,M,B,Mod,,,1995,current,1,1,1,1,2,23,23,1,22,E,,,2"));
    // Field 21, which holds 75.2 in the full $131,231 sample, is empty here. The resulting -1 is
    // returned unchanged and nothing is worked out from other fields, so callers must be prepared
    // for a negative efficiency.
    EXPECT_DOUBLE_EQ(cooker.getEfficiencyz(), -1);
}

// One hand-written line per table format of the SAP 2009 and 2012 files.
struct Boiler2009Case {
    const char* table;
    QString line;
    // Expected getSpaceEfficiency() for winter, with summer next to it; 0 is expected where the
    // layout yields no seasonal figure.
    double winter;
    double summer;
    std::function<void(const TBoiler2009&)> check;
};

// As with the 2005 fixture, the parameter is a position in the case table.
class Boiler2009Formats : public ::testing::TestWithParam<int> {};

// Order matters: SpaceEfficiencyOfAnyOtherSeasonIsZeroForBoilers takes entry 1 and relies on it
// being $105,210, so new cases belong after it.
const std::vector<Boiler2009Case>& boiler2009Cases() {
    static const std::vector<Boiler2009Case> cases = {
        {"$104,208",
         QStringLiteral("000098,000005,") + kUpdated +
             QStringLiteral(",Baxi Heating,Baxi,Wm,20/3rs,4107739,1980,1990,"
                            "1,0,0,1,1,312,060001,1,2,1,5.86,5.9,,65.0,66.0,56.0,37.7,65,3,,,"
                            "0,2,0,,,0,,0,,,0,,0,,0,1.1,2.2,3.3,4.4,5.5,6.6,7.7,8.8,9.9,1,0,"),
         66.0, 56.0,
         [](const TBoiler2009& b) {
             EXPECT_EQ(b.Boiler2009Status, 0); // no status field in this format
             EXPECT_EQ(b.ID, QStringLiteral("4107739"));
             EXPECT_EQ(b.Firstyear, QStringLiteral("1980"));
             EXPECT_EQ(b.Fuel, 1);
             EXPECT_EQ(b.Maintype, 1);
             EXPECT_EQ(b.SubsiduaryType, QStringLiteral("1"));
             EXPECT_EQ(b.SubsiduaryTypeTable, QStringLiteral("312"));
             // The references stay text, so the leading zero of 060001 survives, unlike Index,
             // where 000098 becomes a plain number.
             EXPECT_EQ(b.SubsiduaryTypeIndex, QStringLiteral("060001"));
             EXPECT_TRUE(b.getHasIntegralFGHRInDatabase());
             EXPECT_TRUE(b.zgetHasIntegralFGHRInDatabaseWithSubsiduary());
             EXPECT_DOUBLE_EQ(b.OutputHi, 5.9);
             // The line gives 65.0, 66.0 and 56.0 in the order annual, winter, summer. The last
             // two are what getSpaceEfficiency() must return.
             EXPECT_DOUBLE_EQ(b.AnnualSeasonalEfficiency, 65.0);
             EXPECT_DOUBLE_EQ(b.HotWaterEfficiency, 37.7);
             // A number that the layout does not have stays 0, whereas one that it has but the
             // line leaves empty becomes -1. HotWaterEfficiency in the next case shows the second
             // half of the rule.
             EXPECT_DOUBLE_EQ(b.HotWaterEfficiency2, 0); // 2012 format only
             EXPECT_DOUBLE_EQ(b.SAP2005SeasonalEfficiency, 65);
             EXPECT_EQ(b.Category, 3);
             EXPECT_EQ(b.TestCorrectionForLPG, -1);
             EXPECT_EQ(b.Ignition, 2);
             EXPECT_DOUBLE_EQ(b.StoreSolarVol, -1);
             EXPECT_DOUBLE_EQ(b.InsThick, 0);
             EXPECT_EQ(b.SeparateDHWTests, 0);
             EXPECT_DOUBLE_EQ(b.FuelEnergyForHWTest1, 1.1);
             EXPECT_DOUBLE_EQ(b.StorageLossFactorF3, 9.9);
             EXPECT_EQ(b.KeepHot, 1);
             EXPECT_EQ(b.khTimer, 0);
             EXPECT_EQ(b.khPowerAsStr, QString());
             EXPECT_DOUBLE_EQ(b.khPower, -1); // an empty keep-hot power
             EXPECT_EQ(b.ControlCapabilities, QString());
             // No capabilities text gives 0 here, not the -1 used for empty numeric fields.
             EXPECT_EQ(b.getControlCompatibilitiesAsInt(), 0);
         }},
        {"$105,210",
         QStringLiteral("690002,300900,1,") + kUpdated +
             QStringLiteral(",SAP Illustrative Products,Illustrative Boiler,Instantaneous combi,"
                            "Gas condensing,,2011,current,"
                            "1,2,1,2,1,313,060002,1,2,2,11.82,24.0,,88.9,89.8,79.7,,62.2,90.2,2,,,"
                            "104,1,2,80,1.07,0,,,,,,,,,0,,,,,,,,,,1,1,25.5,001F"),
         89.8, 79.7,
         [](const TBoiler2009& b) {
             // Status is the third field in this layout and moves the date and everything after it
             // one place to the right.
             EXPECT_EQ(b.Boiler2009Status, 1);
             EXPECT_EQ(b.Quaifier, QStringLiteral("Gas condensing"));
             EXPECT_EQ(b.ID, QString());
             EXPECT_EQ(b.Firstyear, QStringLiteral("2011"));
             EXPECT_EQ(b.Maintype, 2);
             EXPECT_EQ(b.SubsiduaryTypeTable, QStringLiteral("313"));
             EXPECT_DOUBLE_EQ(b.HotWaterEfficiency, -1);
             // This layout has one more hot water field than $104,208. The first is empty and the
             // second is 62.2, which puts the SAP 2005 figure of 90.2 one place later.
             EXPECT_DOUBLE_EQ(b.HotWaterEfficiency2, 62.2);
             EXPECT_DOUBLE_EQ(b.SAP2005SeasonalEfficiency, 90.2);
             EXPECT_DOUBLE_EQ(b.Equation, 104);
             EXPECT_DOUBLE_EQ(b.Elect2, 1.07);
             EXPECT_EQ(b.KeepHot, 1);
             EXPECT_EQ(b.khTimer, 1);
             EXPECT_DOUBLE_EQ(b.khPower, 25.5);
             EXPECT_EQ(b.ControlCapabilities, QStringLiteral("001F"));
             // The text is read as hexadecimal: 001F is 1 x 16 + 15 = 31.
             EXPECT_EQ(b.getControlCompatibilitiesAsInt(), 31);
         }},
        {"$381,481",
         QStringLiteral("697002,300900,1,") + kUpdated +
             QStringLiteral(",SAP Illustrative Products,Illustrative Warm Air,Space and water,,"
                            "2013,current,1,1,2,2,2,2,1,2,11.82,12.5,,1,1.4,1,32.0,1,2,"
                            "20.0,8.0,88.25,88.64,85.9,x,y,1,2,110,50,1.2,74.2,1,"
                            "1.1,2.2,3.3,4.4,5.5,6.6,7.7,8.8,9.9"),
         85.9, 85.9, // winter efficiency in every season
         [](const TBoiler2009& b) {
             EXPECT_EQ(b.ID, QString());
             // There is no ID field in this layout, so the year directly follows the empty
             // Quaifier. A reader that expected an ID would take 2013 for it and fail both this
             // check and the one above.
             EXPECT_EQ(b.Firstyear, QStringLiteral("2013"));
             EXPECT_EQ(b.Mounting, 1);
             EXPECT_EQ(b.WA_HeatExchangerType, 2);
             EXPECT_EQ(b.WA_FanPosition, 1);
             EXPECT_EQ(b.WA_FlowDirection, 2);
             EXPECT_DOUBLE_EQ(b.OutputHi, 12.5);
             EXPECT_EQ(b.WA_IntegralWarmAirDistributionFan, 1);
             EXPECT_DOUBLE_EQ(b.WA_SpecificFanPower, 1.4);
             EXPECT_EQ(b.WA_WaterPump, 1);
             EXPECT_DOUBLE_EQ(b.WA_PumpElectrcity, 32.0);
             EXPECT_EQ(b.Burner, 2);
             EXPECT_EQ(b.WA_HotWaterService, 1);
             EXPECT_EQ(b.WA_HotWaterServiceType, 2);
             EXPECT_DOUBLE_EQ(b.StoreVol, 110);
             EXPECT_DOUBLE_EQ(b.InsThick, 50);
             EXPECT_DOUBLE_EQ(b.WA_StoreLossFactor, 1.2);
             EXPECT_DOUBLE_EQ(b.WA_WaterHeatingEff, 74.2);
             EXPECT_EQ(b.SeparateDHWTests, 1);
             EXPECT_DOUBLE_EQ(b.FuelEnergyForHWTest1, 1.1);
             EXPECT_DOUBLE_EQ(b.StorageLossFactorF3, 9.9);
             // Warm air units answer with the winter figure even for a season that is neither
             // winter nor summer, where a boiler gives 0.
             EXPECT_DOUBLE_EQ(b.getSpaceEfficiency(Seasons::id_AnySeason), 85.9);
         }},
        {"$122,224",
         QStringLiteral("691001,300900,1,") + kUpdated +
             QStringLiteral(",SAP Illustrative Products,Illustrative Boiler,Independent,"
                            "Wood logs,,2011,current,"
                            "20,3,1,2,1,15,15.5,12,,,2,20,12,3,10,5.5,2.5,1,2,,,2"),
         77.5, 77.5, // (15 / 20 + 8 / 10) / 2 x 100 whatever the season
         [](const TBoiler2009& b) {
             EXPECT_EQ(b.Boiler2009Status, 1);
             EXPECT_EQ(b.Fuel, 20);
             EXPECT_EQ(b.Maintype, 3);
             EXPECT_EQ(b.FuelFeed, 1);
             EXPECT_DOUBLE_EQ(b.OutputHi, 15.5);
             EXPECT_DOUBLE_EQ(b.BoilerPowerAtMinBurnRate, 12);
             // With no declared efficiency the tests decide. The 15 in the sum above is 12 to
             // water plus 3 to the room, and the 8 is 5.5 plus 2.5.
             EXPECT_DOUBLE_EQ(b.PrivEfficiency, -1);
             EXPECT_DOUBLE_EQ(b.FuelInAtPartPower, 10);
             EXPECT_DOUBLE_EQ(b.HeatToRoomAtPartPower, 2.5);
             EXPECT_EQ(b.PLETestMethod, 1);
             EXPECT_DOUBLE_EQ(b.Elect1, -1);
             EXPECT_DOUBLE_EQ(b.AdditionalVentilationRate, 2);
             EXPECT_FALSE(b.getHasIntegralFGHRInDatabase());
         }},
        {"$121,227",
         QStringLiteral("700005,000066,") + kUpdated +
             QStringLiteral(",Aga,Aga,Much Wenlock,,,2007,current,"
                            "20,2,1,1,1,4.7,4.7,,,70.4,2,10.7,4.7,2.3,,,,0,1,0,0,"),
         70.4, 70.4,
         [](const TBoiler2009& b) {
             EXPECT_EQ(b.Boiler2009Status, 0);
             // The full-power test would give (4.7 + 2.3) / 10.7, about 0.654, and roughly 63.8
             // after the 0.95 rule for the missing part-power test. The expected 70.4 shows that
             // the declared value wins here too.
             EXPECT_DOUBLE_EQ(b.PrivEfficiency, 70.4);
             EXPECT_DOUBLE_EQ(b.FuelInAtFullPower, 10.7);
             // The line ends in a comma, so this last field is present but empty.
             EXPECT_DOUBLE_EQ(b.AdditionalVentilationRate, -1);
         }},
        // The solid fuel boilers as the public SAP 2009 file carries them.
        {"$121,223",
         QStringLiteral("700019,000048,") + kUpdated +
             QStringLiteral(",Grant Engineering (UK),Grant,Spira,9-36,,2011,current,"
                            "23,3,1,2,3,12.9,35.8,12.9,,88.4,2,,,,,,,0,2,295,11,50"),
         88.4, 88.4,
         [](const TBoiler2009& b) {
             EXPECT_EQ(b.Boiler2009Status, 0);
             EXPECT_EQ(b.Model, QStringLiteral("Spira"));
             EXPECT_EQ(b.Quaifier, QStringLiteral("9-36"));
             EXPECT_EQ(b.Fuel, 23);
             EXPECT_EQ(b.Maintype, 3);
             EXPECT_EQ(b.FanAssist, 2);
             EXPECT_EQ(b.FuelFeed, 3);
             EXPECT_DOUBLE_EQ(b.OutputLo, 12.9);
             EXPECT_DOUBLE_EQ(b.OutputHi, 35.8);
             EXPECT_DOUBLE_EQ(b.BoilerPowerAtMinBurnRate, 12.9);
             EXPECT_DOUBLE_EQ(b.PrivEfficiency, 88.4);
             EXPECT_EQ(b.Category, 2);
             EXPECT_DOUBLE_EQ(b.FuelInAtFullPower, -1);
             EXPECT_EQ(b.PLETestMethod, 0);
             EXPECT_EQ(b.Burner, 2);
             EXPECT_DOUBLE_EQ(b.Elect1, 295);
             EXPECT_DOUBLE_EQ(b.Elect2, 11);
             EXPECT_DOUBLE_EQ(b.AdditionalVentilationRate, 50);
             // Field for field the record of the same line as $121,227.
             TBoiler2009 as227(QStringLiteral("$121,227"), b.OriginalStr);
             // The two records were built under different table names, so that name is made equal
             // first; the comparison then speaks for the parsed fields.
             as227.TableStr = b.TableStr;
             EXPECT_EQ(as227, b);
         }},
        {"$131,232",
         QStringLiteral("800004,000064,") + kUpdated +
             QStringLiteral(",Waterford Stanley,Stanley,Brandon,80K,,1995,current,"
                            "1,1,1,1,2,23.4,23.5,1,22.234,C,75.2,76.1,66,,75.3,2,,101,1,1,70,0"),
         76.1, 66,
         [](const TBoiler2009& b) {
             EXPECT_EQ(b.Boiler2009Status, 0);
             EXPECT_EQ(b.ID, QString());
             EXPECT_EQ(b.Firstyear, QStringLiteral("1995"));
             EXPECT_DOUBLE_EQ(b.FullOutputPower, 22.234);
             EXPECT_EQ(b.Band, QStringLiteral("C"));
             // Here the efficiencies follow Band directly. The older $131,231 layout puts a
             // BoilerClass between them, as its case below shows.
             EXPECT_EQ(b.BoilerClass, QString());
             EXPECT_DOUBLE_EQ(b.AnnualSeasonalEfficiency, 75.2);
             EXPECT_DOUBLE_EQ(b.WaterHeatingEfficiency, -1);
             EXPECT_DOUBLE_EQ(b.SAP2005SeasonalEfficiency, 75.3);
             EXPECT_EQ(b.Category, 2);
             EXPECT_DOUBLE_EQ(b.Equation, 101);
             EXPECT_DOUBLE_EQ(b.Elect2, 0);
         }},
        {"$131,233",
         QStringLiteral("800005,000064,0,") + kUpdated +
             QStringLiteral(",Waterford Stanley,Stanley,Brandon,60k,,2000,current,"
                            "4,1,1,1,2,17.6,17.6,.185,18.1,,81.2,82.3,70.6,,82.3,2,,201,1,1,70,0"),
         82.3, 70.6,
         [](const TBoiler2009& b) {
             // Unlike the $131,232 case, this 0 is read from the line. If the field were not
             // consumed, Updated would receive it instead of the date.
             EXPECT_EQ(b.Boiler2009Status, 0);
             EXPECT_EQ(b.Fuel, 4);
             EXPECT_DOUBLE_EQ(b.CaseLossAtFullOutput, 0.185);
             EXPECT_DOUBLE_EQ(b.Equation, 201);
         }},
        {"$131,231",
         QStringLiteral("800006,000064,") + kUpdated +
             QStringLiteral(",Waterford Stanley,Stanley,Brandon,60k,,2000,current,"
                            "4,1,1,1,2,17.6,17.6,.185,18.1,E,B,75.2,2,,201,1,1,70,0"),
         0, 0, // no seasonal efficiencies in this format
         [](const TBoiler2009& b) {
             EXPECT_EQ(b.BoilerClass, QStringLiteral("B"));
             // The declared 75.2 is stored, yet getSpaceEfficiency() must still give 0 for this
             // layout; the fallback to a declared value seen with solid fuel does not apply.
             EXPECT_DOUBLE_EQ(b.PrivEfficiency, 75.2);
             EXPECT_EQ(b.Category, 2);
             EXPECT_DOUBLE_EQ(b.Elect1, 70);
         }},
        {"$142,242",
         QStringLiteral("040001,000005,") + kUpdated +
             QStringLiteral(",5.03,Baxi Heating UK Ltd,Baxi,Ecogen 24/1.0,,2009,current,"
                            "1,2,2,1,3,A+,48.3,-0.146,,,24,24.5,11,2,2,"
                            "0.5,83.5,-0.048,1,84.4,-0.074"),
         0, 0,
         [](const TBoiler2009& b) {
             // The version comes straight after the date, ahead of the manufacturer, and is kept
             // as text.
             EXPECT_EQ(b.AMPVersionNumber, QStringLiteral("5.03"));
             EXPECT_EQ(b.Manu, QStringLiteral("Baxi Heating UK Ltd"));
             EXPECT_EQ(b.ID, QString());
             EXPECT_EQ(b.Firstyear, QStringLiteral("2009"));
             EXPECT_EQ(b.ServiceProvision, 1);
             EXPECT_EQ(b.HWVessel, 3);
             EXPECT_EQ(b.EnergyEffClass, QStringLiteral("A+"));
             EXPECT_DOUBLE_EQ(b.WaterHeatingEffSch2, 48.3);
             EXPECT_DOUBLE_EQ(b.NetSpecificEllecConsumedSch2, -0.146);
             EXPECT_DOUBLE_EQ(b.WaterHeatingEffSch3, -1);
             EXPECT_DOUBLE_EQ(b.CogenPackagePowerTop, 24.5);
             EXPECT_EQ(b.HeatingDuration, QStringLiteral("11"));
             EXPECT_EQ(b.CogenSeperateCirculator, 2);
             EXPECT_EQ(b.NumberOfPlantSizes, 2);
             // Plant sizes count from 1: slot 0 is a filler 0, so two sizes give three elements.
             // The line lists them in threes, ratio, heating efficiency and net electricity, and
             // each group is spread over the same slot of the three vectors.
             EXPECT_EQ(b.CogenPlantSizeRations, (std::vector<double>{0, 0.5, 1}));
             EXPECT_EQ(b.CogenSpaceHeatingEffs, (std::vector<double>{0, 83.5, 84.4}));
             EXPECT_EQ(b.CogenNetSpecificEllecConsumedSpaceHeating,
                       (std::vector<double>{0, -0.048, -0.074}));
         }},
        {"$143,243",
         QStringLiteral("040005,000267,0,") + kUpdated +
             QStringLiteral(",5.03,Efficient Home Energy,EHE,Whispergen EU1,,2010,current,"
                            "1,2,2,1,3,,61.1,-0.045,,,14,14,11,2,3,"
                            "0.5,80.2,-0.074,1,82,-0.078"),
         0, 0,
         [](const TBoiler2009& b) {
             EXPECT_EQ(b.Boiler2009Status, 0);
             EXPECT_EQ(b.AMPVersionNumber, QStringLiteral("5.03"));
             EXPECT_EQ(b.Model, QStringLiteral("Whispergen EU1"));
             // Three plant sizes named, two given: the third reads as -1.
             EXPECT_EQ(b.NumberOfPlantSizes, 3);
             // The stated count fixes the length, 3 + 1 = 4, rather than the number of groups
             // found in the line. All three vectors keep the same length, so one index serves them
             // all.
             EXPECT_EQ(b.CogenPlantSizeRations, (std::vector<double>{0, 0.5, 1, -1}));
             EXPECT_EQ(b.CogenNetSpecificEllecConsumedSpaceHeating,
                       (std::vector<double>{0, -0.074, -0.078, -1}));
         }},
        {"$391,491",
         QStringLiteral("230001,020046,1,") + kUpdated +
             QStringLiteral(",GDC Group Ltd,Dimplex,Quantum,QM 070,2013,current,"
                            "11.61,700,630,46,1"),
         0, 0,
         [](const TBoiler2009& b) {
             EXPECT_EQ(b.Boiler2009Status, 1);
             EXPECT_EQ(b.Quaifier, QStringLiteral("QM 070"));
             EXPECT_EQ(b.ID, QString());
             EXPECT_EQ(b.Firstyear, QStringLiteral("2013"));
             EXPECT_DOUBLE_EQ(b.StorageHeaters_StorageCapacity, 11.61);
             EXPECT_DOUBLE_EQ(b.StorageHeaters_OutputPower, 700);
             EXPECT_DOUBLE_EQ(b.StorageHeaters_BoostOutput, 630);
             EXPECT_DOUBLE_EQ(b.StorageHeaters_HeatRetention, 46);
             EXPECT_EQ(b.StorageHeaters_HighHeatRetention, 1);
             EXPECT_DOUBLE_EQ(b.khPower, 0); // not a field of this format
         }},
    };
    return cases;
}

TEST_P(Boiler2009Formats, KeyFieldsFormatFieldsEfficiencyAndRecreation) {
    const Boiler2009Case& c = boiler2009Cases()[static_cast<std::size_t>(GetParam())];
    const QString table = QString::fromLatin1(c.table);
    // Adds the table name to any failure message, since the test's own name carries just a
    // position.
    SCOPED_TRACE(table.toStdString());
    const TBoiler2009 b(table, c.line);
    EXPECT_EQ(b.TableStr, table);
    EXPECT_EQ(b.OriginalStr, c.line);
    EXPECT_GT(b.Index, 0);
    EXPECT_GT(b.ManuRef, 0);
    EXPECT_EQ(b.Updated, kUpdated);
    EXPECT_FALSE(b.Brand.isEmpty());
    EXPECT_FALSE(b.Model.isEmpty());
    // Checked for being non-empty rather than for a fixed word, because the $104,208 sample ends
    // production in 1990 while others say current.
    EXPECT_FALSE(b.Lastyear.isEmpty());
    c.check(b);
    EXPECT_NEAR(b.getSpaceEfficiency(Seasons::id_Winter), c.winter, 1e-9);
    EXPECT_NEAR(b.getSpaceEfficiency(Seasons::id_Summer), c.summer, 1e-9);
    EXPECT_EQ(TBoiler2009(b.TableStr, b.OriginalStr), b);
}

INSTANTIATE_TEST_SUITE_P(BoilerRecords, Boiler2009Formats,
                         ::testing::Range(0, static_cast<int>(boiler2009Cases().size())));

TEST(BoilerRecords, SpaceEfficiencyOfAnyOtherSeasonIsZeroForBoilers) {
    const Boiler2009Case& c = boiler2009Cases()[1]; // $105,210
    const TBoiler2009 b(QString::fromLatin1(c.table), c.line);
    // The record does hold an annual figure, 88.9, but it is not used as a substitute. Code that
    // wants the annual value has to read AnnualSeasonalEfficiency.
    EXPECT_DOUBLE_EQ(b.getSpaceEfficiency(Seasons::id_AnySeason), 0);
}

TEST(BoilerRecords, IntegralFlueGasHeatRecoveryNeedsTypeOneAndBothReferences) {
    // Stops just before SubsiduaryType, so each row below supplies the type, table and index
    // fields and must contain two commas. The tail ends after Category, leaving the later fields
    // of the layout out of the line.
    const QString head =
        QStringLiteral("1,2,") + kUpdated + QStringLiteral(",M,B,Model,Q,ID,2000,current,1,0,0,1,");
    const QString tail = QStringLiteral(",1,2,1,5,5,,65,66,56,37,65,3");
    const struct {
        // The two flags differ in what they ask for: the first needs type 1 alone, the second also
        // needs both references. The type 2 row has both references and still fails, so references
        // without the right type count for nothing.
        const char* subsidiary; // type, table, index
        bool has;
        bool withSubsidiary;
    } cases[] = {{"1,312,060001", true, true},
                 {"1,,060001", true, false},
                 {"1,312,", true, false},
                 {"2,312,060001", false, false},
                 {",,", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subsidiary);
        const TBoiler2009 b(QStringLiteral("$104,208"),
                            head + QString::fromLatin1(c.subsidiary) + tail);
        EXPECT_EQ(b.getHasIntegralFGHRInDatabase(), c.has);
        EXPECT_EQ(b.zgetHasIntegralFGHRInDatabaseWithSubsiduary(), c.withSubsidiary);
    }
}

TEST(BoilerRecords, AbsurdPlantSizeCountIsBounded) {
    const TBoiler2009 b(QStringLiteral("$143,243"),
                        QStringLiteral("1,2,0,") + kUpdated +
                            QStringLiteral(",5.03,M,B,Model,,2010,current,1,2,2,1,3,,1,1,,,1,1,"
                                           "11,2,2000000000,0.5,80,-0.07"));
    // The count 2000000000 fits a 32-bit int, so number parsing alone would accept it. Unbounded,
    // each vector of doubles would need about 16 GB. The stored count is lowered as well, which
    // keeps it in step with the vector sizes.
    EXPECT_EQ(b.NumberOfPlantSizes, TBoiler2009::MaxPlantSizes);
    EXPECT_EQ(b.CogenPlantSizeRations.size(),
              static_cast<std::size_t>(TBoiler2009::MaxPlantSizes) + 1);
    EXPECT_DOUBLE_EQ(b.CogenSpaceHeatingEffs[1], 80);
    // The line has a single group of three, so from slot 2 on the values are missing and read as
    // -1.
    EXPECT_DOUBLE_EQ(b.CogenSpaceHeatingEffs[2], -1);
}

TEST(BoilerRecords, MalformedLinesNeverFail) {
    for (const char* table : {"$104,208", "$105,210", "$381,481", "$122,224", "$131,233",
                              "$142,242", "$391,491", "$999,999"}) {
        // An empty line, blank fields, text where a number belongs, a line cut short and a late
        // negative number are each tried with each table, including a table name the reader has no
        // layout for.
        for (const char* line : {"", ",,,,,,", "x", "1,2,3", ",,,,,,,,,,,,,,,,,,,,,,,,,,-5"}) {
            SCOPED_TRACE(std::string(table) + " " + line);
            const TBoiler2009 b(QString::fromLatin1(table), QString::fromLatin1(line));
            EXPECT_EQ(TBoiler2009(b.TableStr, b.OriginalStr), b);
            // None of these lines gives a usable plant size count, and the vector then lacks even
            // the filler in slot 0. Code must check its size before indexing.
            EXPECT_TRUE(b.CogenPlantSizeRations.empty());
        }
    }
    const TBoiler2005 b(QStringLiteral("$141,241"), QStringLiteral("1,2"));
    EXPECT_EQ(b.Index, 1);
    EXPECT_EQ(b.Manu, QString());
    // Fields beyond the end of the line behave like empty ones: text is empty and numbers are -1,
    // even in the last of the four columns.
    EXPECT_DOUBLE_EQ(b.CogenColumns[3].CogenPlantSizeRatio, -1);
}
