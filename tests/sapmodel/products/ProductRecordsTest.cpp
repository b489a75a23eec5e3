/*
 * Feeds sample lines of the product tables to the record constructors and checks the parsed
 * fields, the nested test data and the look-ups built on them. A record that exists in several
 * formats takes a table key with its line, and the key decides where each field is expected, so a
 * key and a line of different formats would shift the values. The tests read fields by position,
 * which makes the order and number of commas in a sample part of the expectation. kFGHR2009Line is
 * constant and serves several tests; the tests share no other data and can run in any order.
 */
#include "sapmodel/products/Boiler2009Record.h"
#include "sapmodel/products/HeatNetworkRecord.h"
#include "sapmodel/products/HeatPumpRecord.h"
#include "sapmodel/products/HeatRecoveryRecords.h"
#include "sapmodel/products/HeatingControlRecord.h"
#include "sapmodel/products/PcdbTableRecords.h"
#include "sapmodel/products/VentilationRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Row = std::vector<double>;
using Table2 = THeatPump2009::Table2;

// The value 3 that ends the second-last group of fields is the number of equation rows, and three
// rows of seven values follow. A row holds a demand, three coefficients for one kind of boiler and
// three for the other: 200 is the demand of row 2, 5.8, 0.045, -8.6 its first set and 1.9, 0.068,
// 3.6 its second. Changing the count or a row also changes the expectations of the coefficient
// tests and the integral device test.
const QString kFGHR2009Line =
    QStringLiteral("060001,020006,2010/Apr/06 12:00,Zenex Technologies Ltd,Zenex,GasSaver,GS-1,,"
                   "current,1,1,RCSK,0,2,45,30,1.2,0.072,0.07,5,1,0.5,3,"
                   "0,4.3,0.05,-14.8,1,0.07,2,"
                   "200,5.8,0.045,-8.6,1.9,0.068,3.6,"
                   "1000,16.8,0.028,-26.8,7.4,0.058,-7.1");

} // namespace

// Covers the format without a status field, where the update date directly follows the
// manufacturer's index. The tail of the line starts with the count 2 and then gives four values
// per ratio: ratio, space heating efficiency, electricity consumed and running hours. The parser
// has to spread these interleaved values over four tables, so 0.2,443,0.1,2000 puts one number
// into each of them.
TEST(HeatPumpRecord, SapTwoThousandNineLineWithOneBlockOfPlantSizeRatios) {
    const QString line = QStringLiteral(
        "100011,020045,2011/May/25 12:40,1.01,Daikin Europe NV,Daikin Altherma,ERHQ006BV3,"
        "EKHBH008B,2010,current,3,39,1,4,3,1,2,150,2.5,0.415,A,140.9,0.5,120.1,0.6,1,3.2,1.958,24,"
        "500123,1,1,,,,,2,0.2,443,0.1,2000,0.5,386.8,0.2,1500");
    const THeatPump2009 hp(QStringLiteral("$361,462"), line);
    EXPECT_EQ(hp.Index, 100011);
    EXPECT_EQ(hp.ManuRef, 20045);
    EXPECT_EQ(hp.Status, 0); // not a field of this format
    EXPECT_EQ(hp.Updated, QStringLiteral("2011/May/25 12:40"));
    EXPECT_EQ(hp.APMVersionNumber, QStringLiteral("1.01"));
    EXPECT_EQ(hp.Brand, QStringLiteral("Daikin Altherma"));
    EXPECT_EQ(hp.Model, QStringLiteral("ERHQ006BV3"));
    EXPECT_EQ(hp.Quaifier, QStringLiteral("EKHBH008B"));
    EXPECT_EQ(hp.Fuel, 39);
    EXPECT_EQ(hp.HWVessel, 2);
    EXPECT_DOUBLE_EQ(hp.VesselHeatExchangerArea, 0.415);
    EXPECT_EQ(hp.EnergyEfficiencyClass, QStringLiteral("A"));
    EXPECT_DOUBLE_EQ(hp.NetSpecificElectricityConsumed_Schedule3, 0.6);
    // This format has no such field: the value after the 0.6 is already the reversible flag, so
    // the string stays empty and nothing is shifted.
    EXPECT_EQ(hp.ControlCapabilities, QString());
    EXPECT_EQ(hp.Reversible, 1);
    EXPECT_DOUBLE_EQ(hp.MaximumOutput, 1.958);
    EXPECT_EQ(hp.MEV_or_MVHR_ProductIndex, QStringLiteral("500123"));
    // An empty numeric field reads as -1, which keeps "not given" apart from a real 0. The four
    // empty fields before the ratio count are the number of air flow rates and the three rates.
    EXPECT_EQ(hp.NumberOfAirFlowRates, -1);
    EXPECT_DOUBLE_EQ(hp.Air_flow_rate_1, -1);
    EXPECT_EQ(hp.Number_of_plant_size_ratios, 2);
    // The raw text of the blocks is kept beside the parsed tables, starting after the ratio count
    // and not including it.
    EXPECT_EQ(hp.PlantSizeData, QStringLiteral("0.2,443,0.1,2000,0.5,386.8,0.2,1500"));
    // No air flow rates: one block, index 0 of both levels unused.
    EXPECT_EQ(hp.HeatPumpPlantSizeRations, (Table2{Row{0, 0, 0}, Row{0, 0.2, 0.5}}));
    // The tables are indexed [block][ratio], both from 1, so the efficiency of the second ratio is
    // at [1][2], here 386.8. The vectors are compared exactly, without a tolerance; that works
    // because the values are read from text and not calculated, so the same decimals give the same
    // double.
    EXPECT_EQ(hp.HeatPumpSpaceHeatingEffs, (Table2{Row{0, 0, 0}, Row{0, 443, 386.8}}));
    EXPECT_EQ(hp.HeatPumpNetSpecificEllecConsumedSpaceHeating,
              (Table2{Row{0, 0, 0}, Row{0, 0.1, 0.2}}));
    EXPECT_EQ(hp.HeatPumpRunningHours, (Table2{Row{0, 0, 0}, Row{0, 2000, 1500}}));
    // A record keeps its table key and its line, and parsing these again has to give an equal
    // record. The same check ends the tests of the other kinds, and it would fail if the stored
    // line were trimmed or rewritten while parsing.
    EXPECT_EQ(THeatPump2009(hp.TableStr, hp.OriginalStr), hp);
}

// The status field after the manufacturer's index moves the later fields by one, and a control
// capabilities field comes in before the reversible flag. Two air flow rates with two ratios call
// for 2 x 2 x 4 = 16 values, of which the line holds 15.
TEST(HeatPumpRecord, SapTwoThousandTwelveLineWithTwoAirFlowRows) {
    const QString line = QStringLiteral(
        "100012,020045,1,2015/Dec/10 09:00,1.01,Acme,Acme Air,AX2,,2012,current,3,39,2,4,1,1,2,"
        ",,,,,,,,0003,0,,6.5,24,500124,0,1,2,0.3,0.5,,2,"
        "0.5,300,0.1,1000,1.0,280,0.2,900,"
        "0.5,310,0.15,1100,1.0,290,0.25");
    const THeatPump2009 hp(QStringLiteral("$362,464"), line);
    EXPECT_EQ(hp.Status, 1);
    EXPECT_EQ(hp.Updated, QStringLiteral("2015/Dec/10 09:00"));
    EXPECT_EQ(hp.Model, QStringLiteral("AX2"));
    EXPECT_DOUBLE_EQ(hp.VesselVolume, -1);
    // Kept as text, so the leading zeros survive; read as a number it would be 3.
    EXPECT_EQ(hp.ControlCapabilities, QStringLiteral("0003"));
    EXPECT_EQ(hp.Reversible, 0);
    EXPECT_DOUBLE_EQ(hp.EER, -1);
    EXPECT_EQ(hp.NumberOfAirFlowRates, 2);
    EXPECT_DOUBLE_EQ(hp.Air_flow_rate_2, 0.5);
    EXPECT_EQ(hp.Number_of_plant_size_ratios, 2);
    // The blocks follow each other in the line, one per air flow rate, and each repeats its own
    // ratios. Block 2 therefore starts at the ninth value, with 0.5,310,0.15,1100.
    EXPECT_EQ(hp.HeatPumpPlantSizeRations,
              (Table2{Row{0, 0, 0}, Row{0, 0.5, 1.0}, Row{0, 0.5, 1.0}}));
    EXPECT_EQ(hp.HeatPumpSpaceHeatingEffs,
              (Table2{Row{0, 0, 0}, Row{0, 300, 280}, Row{0, 310, 290}}));
    EXPECT_EQ(hp.HeatPumpNetSpecificEllecConsumedSpaceHeating,
              (Table2{Row{0, 0, 0}, Row{0, 0.1, 0.2}, Row{0, 0.15, 0.25}}));
    // The last value is missing from the line: -1.
    EXPECT_EQ(hp.HeatPumpRunningHours, (Table2{Row{0, 0, 0}, Row{0, 1000, 900}, Row{0, 1100, -1}}));
    EXPECT_EQ(THeatPump2009(hp.TableStr, hp.OriginalStr), hp);
}

// Pins the two edge cases of the table sizes: the number of blocks never falls below one when
// there are ratios, while a ratio count of zero gives no tables at all, not even the unused index
// 0.
TEST(HeatPumpRecord, AirFlowCountOfZeroReadsOneBlockAndNoRatiosLeaveTheTablesEmpty) {
    const QString head =
        QStringLiteral("1,2,U,1.0,M,B,Mod,,2010,current,3,39,1,4,3,1,2,,,,,,,,,1,,2,"
                       "24,,1,1,");
    // The line carries data for two blocks, but an air flow count of 0 is taken as one block and
    // the ratio count is 1, so four values are read. The second group, 0.9,290,0.2,950, has to be
    // left out of the tables.
    const THeatPump2009 one(QStringLiteral("$361,462"),
                            head + QStringLiteral("0,,,,1,0.5,300,0.1,1000,0.9,290,0.2,950"));
    EXPECT_EQ(one.HeatPumpSpaceHeatingEffs, (Table2{Row{0, 0}, Row{0, 300}}));
    // Two air flow rates are given here, yet with no ratios there is nothing to store per block.
    // Code that reads the tables must check for empty before it uses index 1.
    const THeatPump2009 none(QStringLiteral("$361,462"), head + QStringLiteral("2,1,2,,0"));
    EXPECT_TRUE(none.HeatPumpPlantSizeRations.empty());
    EXPECT_TRUE(none.HeatPumpRunningHours.empty());
    EXPECT_EQ(none.PlantSizeData, QString());
}

// Checks the same fields in both formats, since one position out of step would still give
// plausible numbers. The coefficients are kept as one flat list and not as rows.
TEST(FGHRRecord, FieldsOfBothFormatsAndTheCoefficientList) {
    const TFGHR fghr(QStringLiteral("$312,412"), kFGHR2009Line);
    EXPECT_EQ(fghr.Index, 60001);
    EXPECT_EQ(fghr.FGHR_StatusFlag, 0);
    EXPECT_EQ(fghr.Updated, QStringLiteral("2010/Apr/06 12:00"));
    EXPECT_EQ(fghr.Brand, QStringLiteral("Zenex"));
    EXPECT_EQ(fghr.Model, QStringLiteral("GasSaver"));
    EXPECT_EQ(fghr.Quaifier, QStringLiteral("GS-1"));
    EXPECT_EQ(fghr.ApplicableBoilerTypes, QStringLiteral("RCSK"));
    EXPECT_EQ(fghr.HeatStore, 2);
    EXPECT_DOUBLE_EQ(fghr.HeatStoreTotalVolume, 45);
    EXPECT_DOUBLE_EQ(fghr.PowerConsumption, 5);
    EXPECT_EQ(fghr.PhotovoltaicModule, 1);
    EXPECT_DOUBLE_EQ(fghr.CableLoss, 0.5);
    EXPECT_EQ(fghr.NumberOfEquations, 3);
    // Three rows of seven values plus the unused index 0 make 22. Row r starts at 7 * (r - 1) + 1,
    // so the demands are at 1, 8 and 15 and the last coefficient is at 21. The size is asserted
    // first because the lines below index the vector without a bounds check.
    ASSERT_EQ(fghr.Coefficients.size(), 22u);
    EXPECT_DOUBLE_EQ(fghr.Coefficients[1], 0);
    EXPECT_DOUBLE_EQ(fghr.Coefficients[8], 200);
    EXPECT_DOUBLE_EQ(fghr.Coefficients[21], -7.1);
    EXPECT_EQ(fghr.getSummaryStr(), QStringLiteral("Zenex GasSaver GS-1"));
    EXPECT_EQ(TFGHR(fghr.TableStr, fghr.OriginalStr), fghr);

    // The 2012 format has a status flag after the manufacturer index.
    const TFGHR fghr2012(
        QStringLiteral("$313,413"),
        QStringLiteral("060002,020006,1,2010/Apr/06 12:00,Zenex Technologies Ltd,"
                       "Zenex,GasSaver,GS-2,,current,1,1,RCSK,0,0,0,0,,0,0,0,0,,0"));
    EXPECT_EQ(fghr2012.FGHR_StatusFlag, 1);
    EXPECT_EQ(fghr2012.Updated, QStringLiteral("2010/Apr/06 12:00"));
    EXPECT_EQ(fghr2012.Quaifier, QStringLiteral("GS-2"));
    EXPECT_EQ(fghr2012.NumberOfEquations, 0);
    EXPECT_TRUE(fghr2012.Coefficients.empty());
    // With no equation rows there is nothing to select from, and the result is the all-default set
    // instead of a read outside the empty list.
    EXPECT_EQ(fghr2012.getCoefs(true, 100), TFGHRCoefs{});
    // A default-built record gives an empty summary and not the separating spaces alone.
    EXPECT_EQ(TFGHR().getSummaryStr(), QString());
}

// getCoefs returns two rows for the caller to work between, each as three coefficients followed by
// the row's demand. The flag picks the set: true takes the first three coefficients of a row,
// false the last three. Outside the range of the table both halves are the same row.
TEST(FGHRRecord, CoefficientsOfTheRowsAroundTheDemand) {
    const TFGHR fghr(QStringLiteral("$312,412"), kFGHR2009Line);
    // The names say which rows and which set are expected. A single row number, as here, means
    // that the row fills both halves.
    const TFGHRCoefs row1set1{4.3, 0.05, -14.8, 0, 4.3, 0.05, -14.8, 0};
    const TFGHRCoefs row12set1{4.3, 0.05, -14.8, 0, 5.8, 0.045, -8.6, 200};
    const TFGHRCoefs row12set2{1, 0.07, 2, 0, 1.9, 0.068, 3.6, 200};
    const TFGHRCoefs row23set1{5.8, 0.045, -8.6, 200, 16.8, 0.028, -26.8, 1000};
    const TFGHRCoefs row3set2{7.4, 0.058, -7.1, 1000, 7.4, 0.058, -7.1, 1000};
    // The bounds matter most. A demand of exactly 200 still belongs to rows 1 and 2, and 200.001
    // is the first case here of rows 2 and 3. The last row differs: at exactly 1000 the result is
    // row 3 twice, not rows 2 and 3. Demands of 0 and below give row 1 twice, and so does NaN, for
    // which every ordering comparison is false; a changed comparison could send it to another row.
    const struct {
        bool instantaneousCombi;
        double qspm;
        TFGHRCoefs expected;
    } cases[] = {
        {true, 100, row12set1},         {false, 100, row12set2}, {true, 200, row12set1},
        {true, 200.001, row23set1},     {true, 0, row1set1},     {true, -5, row1set1},
        {true, std::nan(""), row1set1}, {false, 1000, row3set2}, {false, 5000, row3set2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.instantaneousCombi << " " << c.qspm);
        // The coefficients come back as they stand in the table, so exact equality is right here;
        // nothing has been interpolated yet.
        EXPECT_EQ(fghr.getCoefs(c.instantaneousCombi, c.qspm), c.expected);
    }
}

// The older format goes from the availability field straight to the two shower values. The newer
// one has the status field early in the line, three fields for storage and system type before the
// shower values, and five more after them.
TEST(WWHRRecord, TheTwoFormatsDifferAfterTheManufacturerIndex) {
    const TWWHR old(QStringLiteral("$351,451"),
                    QStringLiteral("080001,020064,2013/Oct/23 22:02,Hei-tech b.v.,Shower-Save,"
                                   "Recoh-tray RT1,System A,,current,42.4,0.979"));
    EXPECT_EQ(old.WWHR_StatusFlag, 0);
    EXPECT_EQ(old.Updated, QStringLiteral("2013/Oct/23 22:02"));
    EXPECT_EQ(old.Lastyear, QStringLiteral("current"));
    // Fields that the older format lacks do not share one default: this integer is -1 and the
    // system type is empty, while the waste water fraction and the electricity consumption below
    // are 0.
    EXPECT_EQ(old.WWHRInstantaneousOrStorage, -1);
    EXPECT_EQ(old.WWHRSystemType, QString());
    EXPECT_DOUBLE_EQ(old.MixerShowerEfficiency, 42.4);
    EXPECT_DOUBLE_EQ(old.MixerShowerUtilisationFactor, 0.979);
    EXPECT_DOUBLE_EQ(old.WWHRWasteWaterFraction, 0);
    EXPECT_DOUBLE_EQ(old.WWHRElectricityConsumption, 0);
    // The summary adds the efficiency and the utilisation factor to the names, both with two
    // decimals, so 42.4 becomes 42.40 and 0.979 is rounded to 0.98. The fields themselves keep the
    // full value.
    EXPECT_EQ(old.getSummaryStr(),
              QStringLiteral("Shower-Save Recoh-tray RT1 System A 42.40 0.98"));
    EXPECT_EQ(TWWHR(old.TableStr, old.OriginalStr), old);

    const TWWHR current(
        QStringLiteral("$353,453"),
        QStringLiteral("080002,020064,1,2015/Aug/17 12:52,Hei-tech b.v.,Shower-save,"
                       "Recoh-vert RV2,System B,2012,current,2,B,C,51.8,0.979,0.9,"
                       "12,8,20,x"));
    EXPECT_EQ(current.WWHR_StatusFlag, 1);
    EXPECT_EQ(current.Updated, QStringLiteral("2015/Aug/17 12:52"));
    EXPECT_EQ(current.WWHRInstantaneousOrStorage, 2);
    EXPECT_EQ(current.WWHRSystemType, QStringLiteral("B"));
    EXPECT_EQ(current.WWHRStorageType, QStringLiteral("C"));
    EXPECT_DOUBLE_EQ(current.MixerShowerEfficiency, 51.8);
    EXPECT_DOUBLE_EQ(current.WWHRWasteWaterFraction, 0.9);
    EXPECT_EQ(current.WWHRTestDedicatedVolume, QStringLiteral("12"));
    EXPECT_EQ(current.WWHRHighDedicatedVolume, QStringLiteral("20"));
    EXPECT_DOUBLE_EQ(current.WWHRElectricityConsumption, 0); // unreadable: 0
    EXPECT_EQ(TWWHR(current.TableStr, current.OriginalStr), current);
    EXPECT_EQ(TWWHR().getSummaryStr(), QString());
}

// The line has a fixed part that ends with the number of heat sources, 2, followed by one group of
// eight fields per source. The groups are not members of the record; the getters fetch a value
// from them by the number of the source.
TEST(HeatNetworkRecord, FieldsHeatSourcesAndSummary) {
    const QString line = QStringLiteral(
        "210000,01,2014/Nov/17 08:30,Existing network,2020/Dec/31,Lerwick District Heating,"
        "ZE1 0PY,,Lerwick,Shetland Islands,1998/Nov/01,993,22,0,993,1,2,2013,"
        "1,50374,33766,1,13520,30000,63.196,1.49,344280,138.82,0.178,2.58,2,"
        "2,42,Waste,69.0,,0.848,0.05,1.2,"
        "1,51,Mains gas,86.1, ,0.152, 0.216 ,1.22");
    const TComHeatingNetwork network(QStringLiteral("$501,601"), line);
    EXPECT_EQ(network.Index, 210000);
    EXPECT_EQ(network.CommunityHeatNetworkVersionNumber, QStringLiteral("01"));
    EXPECT_EQ(network.Description, QStringLiteral("Existing network"));
    EXPECT_EQ(network.CommunityHeatNetworkName, QStringLiteral("Lerwick District Heating"));
    EXPECT_EQ(network.Postcode, QStringLiteral("ZE1 0PY"));
    EXPECT_EQ(network.AdministrativeArea, QStringLiteral("Shetland Islands"));
    // The dwelling count and the year are kept as text, unlike the codes and factors around them.
    EXPECT_EQ(network.TotalNumberOfExistingDwellings, QStringLiteral("993"));
    EXPECT_EQ(network.ServiceProvision, 1);
    EXPECT_EQ(network.ProvisionalOrActualData, 2);
    EXPECT_EQ(network.Year, QStringLiteral("2013"));
    EXPECT_DOUBLE_EQ(network.DistributionLossFactor, 1.49);
    EXPECT_DOUBLE_EQ(network.PumpingElectricalEnergyPerDwelling, 138.82);
    EXPECT_EQ(network.NumberOfHeatSources, 2);
    EXPECT_EQ(network.OffsetToGroups, 1);
    EXPECT_EQ(network.GroupsFieldCount, 8);
    // The summary is made of the date after the description and the description itself, not of the
    // network's name.
    EXPECT_EQ(network.getSummaryStr(), QStringLiteral("2020/Dec/31 Existing network"));

    // Heat sources are counted from 0, unlike the blocks, ratios and coefficients of the other
    // records, which start at 1. Source 1 lies eight fields further on, so its code is the 1
    // before 51.
    EXPECT_EQ(network.getHeatSourceCode(0), 2);
    EXPECT_EQ(network.getFuelCode(0), 42);
    EXPECT_EQ(network.getFuelDescription(0), QStringLiteral("Waste"));
    EXPECT_DOUBLE_EQ(network.getHeatEff(0), 69.0);
    // An empty efficiency reads as 0 through this getter, not as the -1 that plain numeric fields
    // give elsewhere.
    EXPECT_DOUBLE_EQ(network.getPowerEff(0), 0);
    EXPECT_DOUBLE_EQ(network.getHeatFraction(0), 0.848);
    EXPECT_DOUBLE_EQ(network.getFuelFactor(0), 1.2);
    EXPECT_EQ(network.getHeatSourceCode(1), 1);
    EXPECT_EQ(network.getFuelDescription(1), QStringLiteral("Mains gas"));
    EXPECT_DOUBLE_EQ(network.getEmmFactor(1), 0.216); // trimmed before reading
    EXPECT_DOUBLE_EQ(network.getFuelFactor(1), 1.22);
    EXPECT_EQ(network.getHeatSourceCode(2), 0); // past the last heat source
    EXPECT_EQ(TComHeatingNetwork(network.TableStr, network.OriginalStr), network);
    EXPECT_EQ(TComHeatingNetwork().getSummaryStr(), QString());
}

// The control requirements are stored as text and converted on request, because their digits are
// hexadecimal.
TEST(HeatingControlRecord, FieldsAndControlRequirements) {
    const QString head = QStringLiteral("696301,300901,1,2013/Sep/16 10:30,Notional dwelling,"
                                        "notional dwelling,England Wales 2013,weather comp,2014,"
                                        "current,1,2,3,");
    const THeatingControl control(QStringLiteral("$371,471"),
                                  head + QStringLiteral("00A1,3.0,8,2"));
    EXPECT_EQ(control.Index, 696301);
    EXPECT_EQ(control.HeatingControlStatus, 1);
    EXPECT_EQ(control.Model, QStringLiteral("England Wales 2013"));
    EXPECT_EQ(control.ControllerType, 1);
    EXPECT_EQ(control.HeatingSystemCategory, 2);
    EXPECT_EQ(control.Fuel, 3);
    // "00A1" read in base 16 is 161. A decimal conversion would fail on the letter.
    EXPECT_EQ(control.getHeatGeneratorControlRequirementsAsInt(), 0xA1);
    EXPECT_DOUBLE_EQ(control.EfficiencyAdjustmentForBoiler, 3.0);
    EXPECT_DOUBLE_EQ(control.HoursHeatingOff, 8);
    EXPECT_EQ(control.DelayedStart, 2);
    EXPECT_EQ(control.getSummaryStr(),
              QStringLiteral("notional dwelling England Wales 2013 weather comp"));
    EXPECT_EQ(THeatingControl(control.TableStr, control.OriginalStr), control);

    // Sets unreadable and empty input side by side: "zz" is not hexadecimal and gives 0, "x" is
    // not a number and gives 0, while the empty field for the hours gives -1. Code that tests for
    // a missing value can rely on -1 for the empty field only.
    const THeatingControl odd(QStringLiteral("$371,471"), head + QStringLiteral("zz,x,,"));
    EXPECT_EQ(odd.getHeatGeneratorControlRequirementsAsInt(), 0);
    EXPECT_DOUBLE_EQ(odd.EfficiencyAdjustmentForBoiler, 0); // unreadable: 0
    EXPECT_DOUBLE_EQ(odd.HoursHeatingOff, -1);
    EXPECT_EQ(THeatingControl().getSummaryStr(), QString());
}

// In this format each tested configuration takes four fields: its number, a flow description, the
// fan power and the efficiency. The getters take the configuration number, not the position of the
// group.
TEST(VentilationRecords, CentralUnitOfTheSapTwoThousandFiveFile) {
    const TCentralMEV_MVHR unit(
        QStringLiteral("$321,421"),
        QStringLiteral("500010,020003,Acme,Acme Vent,HRX,,2010,current,2,1,2,"
                       "1,Low,0.8,88,2,Med,0.9,86,2013/Oct/02 17:18"));
    EXPECT_EQ(unit.Index, 500010);
    EXPECT_EQ(unit.ManuName, QStringLiteral("Acme"));
    EXPECT_EQ(unit.Model, QStringLiteral("HRX"));
    EXPECT_EQ(unit.MainType, 2);
    EXPECT_EQ(unit.DuctingType, 1);
    EXPECT_EQ(unit.ExhaustConfigsTested, 2);
    // Updated stays empty although the line ends with a date; in this format the date is not among
    // the leading fields.
    EXPECT_EQ(unit.Updated, QString());
    EXPECT_DOUBLE_EQ(unit.zgetSPF(1), 0.8);
    EXPECT_DOUBLE_EQ(unit.getEfficiency(1), 88);
    EXPECT_DOUBLE_EQ(unit.zgetSPF(2), 0.9);
    EXPECT_DOUBLE_EQ(unit.getEfficiency(2), 86);
    // An untested configuration gives 0 for the fan power and for the efficiency, so a caller has
    // to treat 0 as "no result" before dividing by it.
    EXPECT_DOUBLE_EQ(unit.zgetSPF(3), 0); // not tested
    EXPECT_DOUBLE_EQ(unit.getEfficiency(0), 0);
    EXPECT_EQ(TCentralMEV_MVHR(unit.TableStr, unit.OriginalStr), unit);
}

// Later formats put more fields into each configuration and move its start, so the getters first
// locate the group by its number. The offset they use counts fields from 0 and points just past
// that number.
TEST(VentilationRecords, CentralUnitsOfTheLaterFilesFindTheirTestConfigurations) {
    const TCentralMEV_MVHR_2009 unit2009(
        QStringLiteral("$321,425"),
        QStringLiteral("500011,020003,2013/Oct/02 17:18,Acme,Acme Vent,HRX,,2010,current,2,0,2,1,1,"
                       "2,1,21,Low,0.8,88,2,29,Med,0.9,86"));
    EXPECT_EQ(unit2009.CentralMEV_StatusFlag, 0);
    EXPECT_EQ(unit2009.Updated, QStringLiteral("2013/Oct/02 17:18"));
    EXPECT_EQ(unit2009.IntegralOnly, 0);
    EXPECT_EQ(unit2009.TestDuctSize, 1);
    EXPECT_EQ(unit2009.SummerByPass, 1);
    EXPECT_EQ(unit2009.ExhaustConfigsTested, 2);
    EXPECT_EQ(unit2009.TestFlowRatesBasis, QString());
    // Configuration number 1 is field 15, hence 16. A group has five fields here, so number 2 is
    // field 20 and its offset 21. The fan power is two fields after the offset and the efficiency
    // three.
    EXPECT_EQ(unit2009.getOffsetToTestConfig(1), 16);
    EXPECT_EQ(unit2009.getOffsetToTestConfig(2), 21);
    // -1 means that no group has this number; it must be checked before it is used as a field
    // position.
    EXPECT_EQ(unit2009.getOffsetToTestConfig(3), -1);
    EXPECT_DOUBLE_EQ(unit2009.zgetSPF(2), 0.9);
    EXPECT_DOUBLE_EQ(unit2009.getEfficiency(2), 86);
    EXPECT_EQ(TCentralMEV_MVHR_2009(unit2009.TableStr, unit2009.OriginalStr), unit2009);

    const TCentralMEV_MVHR_2009 unit2012(
        QStringLiteral("$323,426"),
        QStringLiteral(
            "500012,020003,1,2013/Oct/02 17:18,Acme,Acme Vent,HRX2,,2012,current,2,1,2,1,"
            "1,3,Basis A,1,21,Low,21,0.7,90,2,29,Med,29,0.85,89,2,37,High,37,0.95,87"));
    EXPECT_EQ(unit2012.CentralMEV_StatusFlag, 1);
    EXPECT_EQ(unit2012.IntegralOnly, 1);
    EXPECT_EQ(unit2012.ExhaustConfigsTested, 3);
    EXPECT_EQ(unit2012.TestFlowRatesBasis, QStringLiteral("Basis A"));
    // The status field and the basis field move the first group to field 17, hence 18. Groups have
    // six fields in this format, with a second flow value before the fan power, so the three
    // offsets are 18, 24 and 30.
    EXPECT_EQ(unit2012.getOffsetToTestConfig(1), 18);
    EXPECT_EQ(unit2012.getOffsetToTestConfig(2), 30); // the last configuration for 2 wins
    EXPECT_EQ(unit2012.getOffsetToTestConfig(3), -1);
    // Reads through the base class, as code that handles both generations would. The result must
    // still follow the six-field layout: configuration 2 gives 0.95 and 87 from the last group,
    // not 0.85 and 89 from the one before.
    const TCentralMEV_MVHR& asBase = unit2012;
    EXPECT_DOUBLE_EQ(asBase.zgetSPF(1), 0.7);
    EXPECT_DOUBLE_EQ(asBase.getEfficiency(1), 90);
    EXPECT_DOUBLE_EQ(asBase.zgetSPF(2), 0.95);
    EXPECT_DOUBLE_EQ(asBase.getEfficiency(2), 87);
    EXPECT_DOUBLE_EQ(asBase.zgetSPF(3), 0);
    EXPECT_EQ(TCentralMEV_MVHR_2009(unit2012.TableStr, unit2012.OriginalStr), unit2012);

    // A malformed count of configurations stops at the end of the line.
    const TCentralMEV_MVHR_2009 odd(QStringLiteral("$323,426"),
                                    QStringLiteral("1,2,0,U,M,B,Mod,,2012,current,1,0,2,1,,"
                                                   "2000000000,,1,21,x,21,0.7,90"));
    // The count of 2000000000 fits an int, but a multiple of it by the group size does not, so the
    // search must be bounded by the fields that exist. The one real group is still found.
    EXPECT_EQ(odd.getOffsetToTestConfig(1), 18);
}

// getEfficiency returns the fan power for these devices, whatever its name suggests. The oldest
// format belongs to a single table, so its constructor takes no key, and its groups have three
// fields.
TEST(VentilationRecords, DecentralisedFansGiveTheFanPowerOfEachConfiguration) {
    const TDeCentralMEV fan2005(QStringLiteral(
        "500017,020004,Greenwood Air Management Ltd,Greenwood,Unity CV100,,2007,current,2,2,3,"
        "1,Boost,0.35,2,10 l/s,0.26,3,Boost,0.43,2009/Aug/26 11:17"));
    EXPECT_EQ(fan2005.Index, 500017);
    EXPECT_EQ(fan2005.ManuName, QStringLiteral("Greenwood Air Management Ltd"));
    EXPECT_EQ(fan2005.Model, QStringLiteral("Unity CV100"));
    EXPECT_EQ(fan2005.MainType, 2);
    EXPECT_EQ(fan2005.ConfigsTested, 3);
    EXPECT_DOUBLE_EQ(fan2005.getEfficiency(1), 0.35);
    EXPECT_DOUBLE_EQ(fan2005.getEfficiency(2), 0.26);
    EXPECT_DOUBLE_EQ(fan2005.getEfficiency(3), 0.43);
    EXPECT_DOUBLE_EQ(fan2005.getEfficiency(4), 0);
    EXPECT_EQ(TDeCentralMEV(fan2005.OriginalStr), fan2005);

    // Each group gains a flow value after the configuration number and is four fields long:
    // 1,13,Boost,0.35. Stepping by three, as in the older format, would return the wrong field.
    const TDeCentralMEV_2009 fan2009(
        QStringLiteral("$322,424"),
        QStringLiteral("500017,020004,2009/Aug/26 11:17,Greenwood Air Management Ltd,Greenwood,"
                       "Unity CV100,,2007,current,2,2,2,1,13,Boost,0.35,2,8,10 l/s,0.26"));
    EXPECT_EQ(fan2009.TableStr, QStringLiteral("$322,424"));
    EXPECT_EQ(fan2009.DeCentralMEV_StatusFlag, 0);
    EXPECT_EQ(fan2009.Updated, QStringLiteral("2009/Aug/26 11:17"));
    EXPECT_EQ(fan2009.ManuName, QStringLiteral("Greenwood Air Management Ltd"));
    EXPECT_EQ(fan2009.ConfigsTested, 2);
    // The base reference checks that code knowing only the older type still gets values read with
    // the four-field layout.
    const TDeCentralMEV& asBase = fan2009;
    EXPECT_DOUBLE_EQ(asBase.getEfficiency(1), 0.35);
    EXPECT_DOUBLE_EQ(asBase.getEfficiency(2), 0.26);
    EXPECT_EQ(TDeCentralMEV_2009(fan2009.TableStr, fan2009.OriginalStr), fan2009);

    // Differs by the status field and by flow values with decimals. The fan powers expected are
    // the same as before, which shows that the extra field has moved the groups by exactly one.
    const TDeCentralMEV_2009 fan2012(
        QStringLiteral("$322,427"),
        QStringLiteral("500017,020004,1,2009/Aug/26 11:17,Greenwood Air Management Ltd,Greenwood,"
                       "Unity CV100,,2007,current,2,2,2,1,13.0,Boost,0.35,2,8.0,10 l/s,0.26"));
    EXPECT_EQ(fan2012.DeCentralMEV_StatusFlag, 1);
    EXPECT_EQ(fan2012.Updated, QStringLiteral("2009/Aug/26 11:17"));
    EXPECT_DOUBLE_EQ(fan2012.getEfficiency(1), 0.35);
    EXPECT_DOUBLE_EQ(fan2012.getEfficiency(2), 0.26);
    EXPECT_DOUBLE_EQ(fan2012.getEfficiency(3), 0);
    EXPECT_EQ(TDeCentralMEV_2009(fan2012.TableStr, fan2012.OriginalStr), fan2012);
}

TEST(VentilationRecords, DuctsAndInUseFactors) {
    const TMVHRDuct_2012 duct(QStringLiteral("$341,441"),
                              QStringLiteral("520001,020023,1,2012/Nov/26 10:05,Ubbink (UK) Ltd,"
                                             "Air Excellent,AE35,,2011,current,3"));
    EXPECT_EQ(duct.Index, 520001);
    EXPECT_EQ(duct.MVHR_StatusFlag, 1);
    EXPECT_EQ(duct.Brand, QStringLiteral("Air Excellent"));
    EXPECT_EQ(duct.Model, QStringLiteral("AE35"));
    EXPECT_EQ(duct.DuctType, 3);
    EXPECT_EQ(TMVHRDuct_2012(duct.TableStr, duct.OriginalStr), duct);

    // Five factors are followed by the five App_ factors in the same order. Empty factors become
    // -1, so they must be tested for before they are multiplied with anything.
    const TMVInUseFactor factor(
        QStringLiteral("2,1.45,1.30,1.15,,,1.45,1.30,1.15,,0.7,2007/May/12 09:52"));
    EXPECT_EQ(factor.SystemType, 2);
    EXPECT_DOUBLE_EQ(factor.SFPFlexDuctAdg, 1.45);
    EXPECT_DOUBLE_EQ(factor.SFPNoDuctAdg, 1.15);
    EXPECT_DOUBLE_EQ(factor.MVHREffAdgForUninsulatedDucting, -1);
    EXPECT_DOUBLE_EQ(factor.App_SFPRidgedDuctAdg, 1.30);
    EXPECT_DOUBLE_EQ(factor.App_MVHREffAdgForInsulatedDucting, 0.7);
    EXPECT_EQ(factor.Updated, QStringLiteral("2007/May/12 09:52"));
    EXPECT_EQ(TMVInUseFactor(factor.OriginalStr), factor);
}

// These tables have one line format each, apart from the costs, whose constructor also takes a
// key. An amendment date, where the line has one, is its last field.
TEST(PcdbTableRecords, FuelPricesPostcodesAndCosts) {
    const TTable191Fuel2005 fuel(QStringLiteral("1,2,70,8.15,2015/Dec/08 14:40"));
    EXPECT_EQ(fuel.Table191Fuel2005FuelCategory, 1);
    EXPECT_EQ(fuel.Table191Fuel2005Fuel, 2);
    EXPECT_EQ(fuel.Table191Fuel2005AdditionalPoundsStandingCharge, 70);
    EXPECT_DOUBLE_EQ(fuel.Table191Fuel2005FuelPricePencePerKW, 8.15);
    EXPECT_EQ(fuel.AmmendDate, QStringLiteral("2015/Dec/08 14:40"));
    EXPECT_EQ(TTable191Fuel2005(fuel.OriginalStr), fuel);

    const TTable171PostcodeRegion region(QStringLiteral("AB,10,16,2,90,5.5,2011/Feb/07 09:00"));
    EXPECT_EQ(region.AreaCode, QStringLiteral("AB"));
    EXPECT_EQ(region.District, QStringLiteral("10"));
    EXPECT_EQ(region.ClimateRegionCode, 16);
    EXPECT_EQ(region.CountryCode, 2);
    EXPECT_EQ(region.HeightAboveSea, 90);
    EXPECT_DOUBLE_EQ(region.WindSpeed, 5.5);
    EXPECT_EQ(TTable171PostcodeRegion(region.OriginalStr), region);

    // The climate values are numbered 1 to 36 so that each shows its own position: 1 to 12 are the
    // monthly temperatures, 13 to 24 the wind speeds and 25 to 36 the solar radiation. An array
    // that started one place off would fail at its first or last month.
    QString climate = QStringLiteral("AB,10,2012/Sep/10 12:00,16,2,0,52,57.1,-2.1");
    for (int i = 1; i <= 36; ++i)
        climate += QLatin1Char(',') + QString::number(i);
    const TTable171PostcodeRegion2012 region2012(climate);
    EXPECT_EQ(region2012.Area, QStringLiteral("AB"));
    EXPECT_EQ(region2012.Updated, QStringLiteral("2012/Sep/10 12:00"));
    EXPECT_EQ(region2012.Region, 16);
    EXPECT_EQ(region2012.Country, 2);
    EXPECT_EQ(region2012.AreaValues, 0);
    EXPECT_DOUBLE_EQ(region2012.Height, 52);
    EXPECT_DOUBLE_EQ(region2012.Longitude, -2.1);
    EXPECT_DOUBLE_EQ(region2012.ExternalTemperaturers[0], 1);
    EXPECT_DOUBLE_EQ(region2012.ExternalTemperaturers[11], 12);
    EXPECT_DOUBLE_EQ(region2012.WindSpeeds[0], 13);
    EXPECT_DOUBLE_EQ(region2012.SolarRadiations[11], 36);
    // The line stops after the last radiation value, so there is no amendment date to read.
    EXPECT_EQ(region2012.AmmendDate, QString());
    EXPECT_EQ(TTable171PostcodeRegion2012(region2012.OriginalStr), region2012);

    const TTable181Cost cost(QStringLiteral("$181,281"),
                             QStringLiteral("A,0,2,1,100,,350,,2013/Jun/03 14:14"));
    EXPECT_EQ(cost.Item, QStringLiteral("A"));
    EXPECT_EQ(cost.Rec, 0);
    EXPECT_EQ(cost.Range, 2);
    EXPECT_EQ(cost.CostType, 1);
    EXPECT_DOUBLE_EQ(cost.Alow, 100);
    // The empty field between 100 and 350 gives -1 and still takes up its place; skipping it would
    // put 350 here.
    EXPECT_DOUBLE_EQ(cost.Blow, -1);
    EXPECT_DOUBLE_EQ(cost.Ahigh, 350);
    EXPECT_EQ(cost.AmmendDate, QStringLiteral("2013/Jun/03 14:14"));
    EXPECT_EQ(TTable181Cost(cost.TableStr, cost.OriginalStr), cost);
}

// A boiler names its built-in device by a type, a table number and a product index. The look-up
// goes by the table that the boiler itself comes from, which matters because the index 060001
// exists in both device tables.
TEST(IntegralFGHR, TheBoilersTableChoosesTheDeviceTable) {
    StringList<TFGHR> devices(true);
    // The same index in both tables, and another device of the 2012 table.
    devices.add(QStringLiteral("GasSaver"),
                std::make_unique<TFGHR>(QStringLiteral("$312,412"), kFGHR2009Line));
    const QString line2012 =
        QStringLiteral("060001,020006,0,2010/Apr/06 12:00,Zenex,Zenex,GasSaver,"
                       "GS-3,,current,1,1,RCSK,1,0,0,0,,0,0,0,0,,0");
    devices.add(QStringLiteral("GasSaver"),
                std::make_unique<TFGHR>(QStringLiteral("$313,413"), line2012));
    devices.add(QStringLiteral("Other"),
                std::make_unique<TFGHR>(QStringLiteral("$313,413"),
                                        QStringLiteral("060009,020006,0,U,Z,Z,Other,,,current")));

    // The boiler line is split around the three fields that refer to the device, so that the cases
    // below vary these and nothing else.
    const QString boilerHead = QStringLiteral("690002,300900,1,2011/Sep/16 21:51,M,B,Combi,Q,,2011,"
                                              "current,1,2,1,2,");
    const QString boilerTail = QStringLiteral(",1,2,2,11.82,24.0,,88.9,89.8,79.7");
    const TBoiler2009 boiler2012(QStringLiteral("$105,210"),
                                 boilerHead + QStringLiteral("1,313,060001") + boilerTail);
    const std::unique_ptr<TFGHR> device = boiler2012.getIntegralFGHRInDatabase(devices);
    // The 2012 boiler has to get the 2012 device, although the 2009 one was added first with the
    // same name and index. A search by index alone could return either.
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(*device, TFGHR(QStringLiteral("$313,413"), line2012));
    // The result is a unique_ptr, so handing out the list's own pointer would delete a record the
    // list still refers to. The values are equal and the addresses are not.
    EXPECT_NE(device.get(), devices.object(0)); // a new record, owned by the caller
    EXPECT_NE(device.get(), devices.object(1));

    // The same boiler in the 2009 format looks among the 2009 devices.
    const QString boiler2009Line = QStringLiteral("690002,300900,2011/Sep/16 21:51,M,B,Combi,Q,,"
                                                  "2011,current,1,2,1,2,1,313,060001") +
                                   boilerTail;
    // The line still says 313, but the boiler's key is of the 2009 format and the 2009 device is
    // expected. The number in the line therefore does not choose the table.
    const TBoiler2009 boiler2009(QStringLiteral("$104,208"), boiler2009Line);
    const std::unique_ptr<TFGHR> device2009 = boiler2009.getIntegralFGHRInDatabase(devices);
    ASSERT_NE(device2009, nullptr);
    EXPECT_EQ(*device2009, TFGHR(QStringLiteral("$312,412"), kFGHR2009Line));

    // Each case breaks one part of the reference: an index that no device has, a table number
    // other than 313, a type other than 1, and an empty index. All of them give null, so callers
    // have to check the result.
    const struct {
        const char* subsidiary;
    } none[] = {{"1,313,060005"}, {"1,314,060001"}, {"2,313,060001"}, {"1,313,"}};
    for (const auto& c : none) {
        SCOPED_TRACE(c.subsidiary);
        const TBoiler2009 boiler(QStringLiteral("$105,210"),
                                 boilerHead + QString::fromLatin1(c.subsidiary) + boilerTail);
        EXPECT_EQ(boiler.getIntegralFGHRInDatabase(devices), nullptr);
    }
}

// Every record kind keeps its table key, its line and the fields that identify it in the shared
// identity, so two records' identities compare with == whatever their kind.
TEST(ProductIdentity, EachKindFillsTheSharedIdentity) {
    const QString fghrTable = QStringLiteral("$312,412");
    const QString ductTable = QStringLiteral("$341,441");
    const QString ductLine = QStringLiteral("520001,020023,1,2012/Nov/26 10:05,Ubbink (UK) Ltd,"
                                            "Air Excellent,AE35,,2011,current,3");
    const QString fanLine = QStringLiteral("500016,020004,Greenwood Air Management Ltd,Greenwood,"
                                           "Unity CV2,,2006,current,1,2,1,21.6,0.22");
    // The rows hold identities instead of records, which lets kinds with different classes and
    // constructors share one set of checks.
    const struct {
        const char* what;
        // Initialised from a temporary record that is gone before the loop runs, so the identity
        // must keep its key and line alive without the record.
        TProductIdentity identity;
        QString table, line;
        int index, manuRef;
        // Brand, model and qualifier are joined by single spaces, and an empty qualifier leaves
        // its space at the end, as in "Air Excellent AE35 ". Code that shows or compares this text
        // has to expect the trailing space.
        const char* brandModelQualifier;
        const char* updated;
    } rows[] = {
        {"flue gas heat recovery", TFGHR(fghrTable, kFGHR2009Line), fghrTable, kFGHR2009Line, 60001,
         20006, "Zenex GasSaver GS-1", "2010/Apr/06 12:00"},
        {"MVHR duct", TMVHRDuct_2012(ductTable, ductLine), ductTable, ductLine, 520001, 20023,
         "Air Excellent AE35 ", "2012/Nov/26 10:05"},
        // A format of one table and no update date.
        {"decentralised fan of the SAP 2005 file", TDeCentralMEV(fanLine), QString(), fanLine,
         500016, 20004, "Greenwood Unity CV2 ", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.identity.TableStr, row.table) << row.what;
        EXPECT_EQ(row.identity.OriginalStr.toString(), row.line) << row.what;
        EXPECT_EQ(row.identity.Index, row.index) << row.what;
        EXPECT_EQ(row.identity.ManuRef, row.manuRef) << row.what;
        EXPECT_EQ(row.identity.BrandModelQualifier(), QString::fromLatin1(row.brandModelQualifier))
            << row.what;
        EXPECT_EQ(row.identity.Updated, QString::fromLatin1(row.updated)) << row.what;
        // Assigns over a default-built identity, which tests assignment and not just copy
        // construction, and then checks that == holds for the copy.
        TProductIdentity copy;
        copy = row.identity;
        EXPECT_EQ(copy, row.identity) << row.what;
    }
}
