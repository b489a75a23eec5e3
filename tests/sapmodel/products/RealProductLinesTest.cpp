// Every heat pump, heat recovery, ventilation, control, network and data table
// line of the real database files read into its record: the layouts must line
// up with real data, and every record must be rebuilt equal from its key and
// line.

#include "sapmodel/products/HeatNetworkRecord.h"
#include "sapmodel/products/HeatPumpRecord.h"
#include "sapmodel/products/HeatRecoveryRecords.h"
#include "sapmodel/products/HeatingControlRecord.h"
#include "sapmodel/products/PcdbTableRecords.h"
#include "sapmodel/products/ProductLineReader.h"
#include "sapmodel/products/VentilationRecords.h"
#include "tests/sapmodel/products/RealPcdbFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

namespace {

// A check of one line; returns what is wrong, or nullptr.
using LineCheck = std::function<const char*(const QString& key, const QString& line)>;

// Counts commas, so an empty line still has one field and a trailing comma adds an empty last one:
// "a,b," gives 3. The layout checks below depend on that, since a line may end in blank fields.
int fieldCount(const QString& line) {
    return static_cast<int>(line.count(u',')) + 1;
}

// Builds a second record from the table key and line text that the first one kept, then compares
// the two. It fails if a record loses either text or if reading the line twice gives different
// values. Record types built from a line alone cannot use it and spell out the same comparison in
// their own checks.
template <class Record> bool rebuildsEqual(const Record& record) {
    return Record(record.TableStr, record.OriginalStr) == record;
}

// Tests the key fields first, then that the plant size table ends exactly where the line does. A
// layout shifted by one column shows up in one of the two.
const char* checkHeatPump(const QString& key, const QString& line) {
    const THeatPump2009 hp(key, line);
    if (hp.Index <= 0 || hp.Model.isEmpty() || !LooksLikeDatabaseTimeStamp(hp.Updated))
        return "key fields out of place";
    // The table is indexed from 1 in both directions, so [1][1] is its first entry. Writing the
    // test as !(x > 0) instead of x <= 0 also rejects a value that is not a number.
    if (hp.Number_of_plant_size_ratios <= 0 || !(hp.HeatPumpPlantSizeRations[1][1] > 0) ||
        !(hp.HeatPumpSpaceHeatingEffs[1][1] > 0))
        return "no plant size table";
    // Each block holds four values, one block for each pair of air flow rate and plant size ratio.
    // A unit that states no air flow rates still has one set of blocks, hence the max: 0 rates and
    // 10 ratios give 10 blocks.
    const int blocks = std::max(hp.NumberOfAirFlowRates, 1) * hp.Number_of_plant_size_ratios;
    const int values = fieldCount(hp.PlantSizeData);
    // The last value may be absent from the line, so 10 blocks pass with 40 or 39 fields. Any
    // other count means that the rates, the ratios or the start of the table were read from the
    // wrong column.
    if (values != 4 * blocks && values != 4 * blocks - 1)
        return "plant size table does not fill the rest of the line";
    return rebuildsEqual(hp) ? nullptr : "not re-created equal";
}

const char* checkFGHR(const QString& key, const QString& line) {
    const TFGHR fghr(key, line);
    if (fghr.Index <= 0 || fghr.Model.isEmpty() || !LooksLikeDatabaseTimeStamp(fghr.Updated))
        return "key fields out of place";
    // The part before the equations is one field longer under $313,413 than under the older key.
    // Each equation adds seven fields, so a $313,413 line with 2 equations must have 24 + 14 = 38.
    // The max keeps a negative count from shortening the expected line.
    const int fixed = key == QLatin1String("$313,413") ? 24 : 23;
    if (fieldCount(line) != fixed + 7 * std::max(fghr.NumberOfEquations, 0))
        return "equations do not fill the rest of the line";
    return rebuildsEqual(fghr) ? nullptr : "not re-created equal";
}

const char* checkWWHR(const QString& key, const QString& line) {
    const TWWHR wwhr(key, line);
    if (wwhr.Index <= 0 || wwhr.Model.isEmpty() || !LooksLikeDatabaseTimeStamp(wwhr.Updated))
        return "key fields out of place";
    // Both values are needed for a usable record, and zero is refused along with negative values.
    if (!(wwhr.MixerShowerEfficiency > 0) || !(wwhr.MixerShowerUtilisationFactor > 0))
        return "no efficiency";
    // The newer table has 20 fields on each line and the older one 11, whatever the product, so
    // the count is compared exactly.
    if (fieldCount(line) != (key == QLatin1String("$353,453") ? 20 : 11))
        return "field count";
    return rebuildsEqual(wwhr) ? nullptr : "not re-created equal";
}

const char* checkNetwork(const QString& key, const QString& line) {
    const TComHeatingNetwork network(key, line);
    if (network.Index <= 0 || !LooksLikeDatabaseTimeStamp(network.Updated))
        return "key fields out of place";
    // The heat sources share the whole heat supply, so their fractions must add up to 1. A wrong
    // column for the count or for a fraction breaks the sum, which makes this a check of the
    // repeated groups as well. Groups are numbered from 0 here.
    double fractions = 0;
    for (int group = 0; group < network.NumberOfHeatSources; ++group)
        fractions += network.getHeatFraction(group);
    // The tolerance of 0.01 allows for fractions rounded in the file, such as three of 0.33 adding
    // up to 0.99.
    if (network.NumberOfHeatSources < 1 || std::fabs(fractions - 1) > 0.01)
        return "heat sources out of place";
    return rebuildsEqual(network) ? nullptr : "not re-created equal";
}

// The lines of this table have a fixed length of 17 fields, so the count is tested together with
// the key fields.
const char* checkControl(const QString& key, const QString& line) {
    const THeatingControl control(key, line);
    if (control.Index <= 0 || control.Model.isEmpty() ||
        !LooksLikeDatabaseTimeStamp(control.Updated) || fieldCount(line) != 17)
        return "fields out of place";
    return rebuildsEqual(control) ? nullptr : "not re-created equal";
}

// In this older layout the tested configurations are numbered 1 to ExhaustConfigsTested without
// gaps, and that number is passed straight to zgetSPF. The 2009 check must read it from the line
// instead.
const char* checkCentral2005(const QString& key, const QString& line) {
    const TCentralMEV_MVHR unit(key, line);
    if (unit.Index <= 0 || unit.Model.isEmpty() || unit.ExhaustConfigsTested < 1)
        return "key fields out of place";
    for (int w = 1; w <= unit.ExhaustConfigsTested; ++w)
        if (!(unit.zgetSPF(w) > 0))
            return "no fan power for a tested configuration";
    return rebuildsEqual(unit) ? nullptr : "not re-created equal";
}

// Serves both $321,425 and $323,426, which differ in where the tested configurations start and how
// many fields each one takes.
const char* checkCentral2009(const QString& key, const QString& line) {
    const TCentralMEV_MVHR_2009 unit(key, line);
    if (unit.Index <= 0 || unit.Model.isEmpty() || !LooksLikeDatabaseTimeStamp(unit.Updated) ||
        unit.ExhaustConfigsTested < 1)
        return "key fields out of place";
    const bool is2012 = key == QLatin1String("$323,426");
    for (int i = 1; i <= unit.ExhaustConfigsTested; ++i) {
        // The number of wet rooms opens each configuration and need not equal i, so it is taken
        // from the line. For i = 3 the field is 2 * 6 + 18 = 30 in the 2012 table and 2 * 5 + 16 =
        // 26 in the 2009 one.
        const int wetRooms = LineFieldAsInt(line, (i - 1) * (is2012 ? 6 : 5) + (is2012 ? 18 : 16));
        // The record has to find the configuration by its wet rooms before its fan power means
        // anything, so a negative offset fails first.
        if (unit.getOffsetToTestConfig(wetRooms) < 0 || !(unit.zgetSPF(wetRooms) > 0))
            return "no fan power for a tested configuration";
    }
    return rebuildsEqual(unit) ? nullptr : "not re-created equal";
}

// Each configuration starts with its number and ends with its fan power,
// which getEfficiency gives (0 where the configuration was not tested); at
// least one was tested.
bool decentralConfigurationsLineUp(const TDeCentralMEV& fan, const QString& line, int firstField,
                                   int stride) {
    // Becomes true at the first positive fan power. A fan whose configurations all have 0 is
    // refused at the end, because a wrong column of blanks would look just like that.
    bool tested = false;
    for (int c = 1; c <= fan.ConfigsTested; ++c) {
        // With a first field of 14 and a stride of 4, configuration 2 starts at field 18 and its
        // fan power is field 21.
        const int start = firstField + stride * (c - 1);
        if (LineFieldAsInt(line, start) != c)
            return false;
        const double power = fan.getEfficiency(c);
        // The two numbers come from the same field text, so they are compared exactly, without a
        // tolerance. The range from 0 up to but not including 5 catches a column that holds
        // something other than a fan power.
        if (power != LineFieldAsReal(line, start + stride - 1) || power < 0 || power >= 5)
            return false;
        tested = tested || power > 0;
    }
    return tested;
}

// The key is not needed because this table has a single layout, and the record is built from the
// line alone. The rebuild is therefore written out rather than left to rebuildsEqual.
const char* checkDecentral2005(const QString&, const QString& line) {
    const TDeCentralMEV fan(line);
    if (fan.Index <= 0 || fan.Model.isEmpty() || fan.ConfigsTested < 1)
        return "key fields out of place";
    // Configuration c is its number, a description and its fan power, from
    // field 12; configurations not tested have no fan power.
    if (!decentralConfigurationsLineUp(fan, line, 12, 3))
        return "fan powers out of place";
    return TDeCentralMEV(fan.OriginalStr) == fan ? nullptr : "not re-created equal";
}

const char* checkDecentral2009(const QString& key, const QString& line) {
    const TDeCentralMEV_2009 fan(key, line);
    if (fan.Index <= 0 || fan.Model.isEmpty() || !LooksLikeDatabaseTimeStamp(fan.Updated) ||
        fan.ConfigsTested < 1)
        return "key fields out of place";
    // Configuration c is its number, its air flow, a description and its fan
    // power, from field 14 (2012) or 13 (2009).
    if (!decentralConfigurationsLineUp(fan, line, key == QLatin1String("$322,427") ? 14 : 13, 4))
        return "fan powers out of place";
    return rebuildsEqual(fan) ? nullptr : "not re-created equal";
}

// A duct type of 0 is accepted and only a negative one fails.
const char* checkDuct(const QString& key, const QString& line) {
    const TMVHRDuct_2012 duct(key, line);
    if (duct.Index <= 0 || !LooksLikeDatabaseTimeStamp(duct.Updated) || duct.DuctType < 0)
        return "fields out of place";
    return rebuildsEqual(duct) ? nullptr : "not re-created equal";
}

const char* checkInUseFactor(const QString&, const QString& line) {
    const TMVInUseFactor factor(line);
    if (factor.SystemType <= 0 || !LooksLikeDatabaseTimeStamp(factor.Updated))
        return "fields out of place";
    return TMVInUseFactor(factor.OriginalStr) == factor ? nullptr : "not re-created equal";
}

// Used for the fuel tables of all three files, which share one record type. A price of 0 passes;
// only a negative one is taken as a sign of misread columns.
const char* checkFuel(const QString&, const QString& line) {
    const TTable191Fuel2005 fuel(line);
    if (fuel.Table191Fuel2005Fuel <= 0 || fuel.Table191Fuel2005FuelPricePencePerKW < 0 ||
        !LooksLikeDatabaseTimeStamp(fuel.AmmendDate))
        return "fields out of place";
    return TTable191Fuel2005(fuel.OriginalStr) == fuel ? nullptr : "not re-created equal";
}

const char* checkPostcode2009(const QString&, const QString& line) {
    const TTable171PostcodeRegion region(line);
    if (region.AreaCode.isEmpty() || region.ClimateRegionCode <= 0 ||
        !LooksLikeDatabaseTimeStamp(region.AmmendDate))
        return "fields out of place";
    return TTable171PostcodeRegion(region.OriginalStr) == region ? nullptr : "not re-created equal";
}

// Besides the exact field count, one solar radiation value is sampled. It lies well inside the
// line, so it also shows that the climate columns before it were stepped over correctly.
const char* checkPostcode2012(const QString&, const QString& line) {
    const TTable171PostcodeRegion2012 region(line);
    if (region.Area.isEmpty() || region.Region <= 0 ||
        !LooksLikeDatabaseTimeStamp(region.Updated) || fieldCount(line) != 45 ||
        !(region.SolarRadiations[5] > 0))
        return "fields out of place";
    return TTable171PostcodeRegion2012(region.OriginalStr) == region ? nullptr
                                                                     : "not re-created equal";
}

const char* checkCost(const QString& key, const QString& line) {
    const TTable181Cost cost(key, line);
    if (cost.Item.isEmpty())
        return "no item";
    // The date is required of the 2009 costs alone; a $181,283 line passes on its item and its
    // rebuild.
    if (key == QLatin1String("$181,281") && !LooksLikeDatabaseTimeStamp(cost.AmmendDate))
        return "amendment date out of place";
    return rebuildsEqual(cost) ? nullptr : "not re-created equal";
}

struct TableCheck {
    const char* file;
    const char* key;
    LineCheck check;
    int minimumLines;
};

} // namespace

// Walks each file once and hands every line to the check registered for its file and key. Lines of
// tables that are not listed, such as the boilers, match no row and are passed over.
TEST(RealProductLines, EveryLineOfTheOtherTablesReads) {
    if (!RealPcdbFilesPresent())
        GTEST_SKIP() << "real product characteristics files not found in "
                     << RealPcdbFolder().toStdString();
    const TableCheck tables[] = {
        {"bedf2005.dat", "$321,421", checkCentral2005, 298},
        {"bedf2005.dat", "$322,422", checkDecentral2005, 36},
        {"bedf2005.dat", "$191,291", checkFuel, 21},
        {"pcdf2009.dat", "$361,462", checkHeatPump, 746},
        {"pcdf2009.dat", "$312,412", checkFGHR, 36},
        {"pcdf2009.dat", "$351,451", checkWWHR, 109},
        {"pcdf2009.dat", "$321,425", checkCentral2009, 360},
        {"pcdf2009.dat", "$322,424", checkDecentral2009, 49},
        {"pcdf2009.dat", "$329,430", checkInUseFactor, 5},
        {"pcdf2009.dat", "$191,292", checkFuel, 29},
        {"pcdf2009.dat", "$181,281", checkCost, 22},
        {"pcdf2009.dat", "$171,271", checkPostcode2009, 3137},
        {"pcdf2012.dat", "$362,464", checkHeatPump, 764},
        {"pcdf2012.dat", "$313,413", checkFGHR, 38},
        {"pcdf2012.dat", "$353,453", checkWWHR, 120},
        {"pcdf2012.dat", "$323,426", checkCentral2009, 360},
        {"pcdf2012.dat", "$322,427", checkDecentral2009, 49},
        {"pcdf2012.dat", "$341,441", checkDuct, 13},
        {"pcdf2012.dat", "$371,471", checkControl, 40},
        {"pcdf2012.dat", "$501,601", checkNetwork, 1},
        {"pcdf2012.dat", "$172,272", checkPostcode2012, 3138},
        {"pcdf2012.dat", "$181,283", checkCost, 45},
        {"pcdf2012.dat", "$191,292", checkFuel, 30},
    };
    // Counts the lines checked, under "file key" as in "pcdf2012.dat $191,292", so that the same
    // key in two files is counted apart.
    std::map<QString, int> counts;
    int failures = 0;
    for (const char* name : {"bedf2005.dat", "pcdf2009.dat", "pcdf2012.dat"}) {
        const QString file = QString::fromLatin1(name);
        const bool read = ForEachRealRecordLine(file, [&](const QString& key, const QString& line) {
            for (const TableCheck& table : tables) {
                if (file != QLatin1String(table.file) || key != QLatin1String(table.key))
                    continue;
                ++counts[file + QLatin1Char(' ') + key];
                // The increment runs for each problem, while the comparison limits the printed
                // ones to 200. A layout that is wrong for thousands of lines thus stays readable
                // and is still counted in full.
                if (const char* problem = table.check(key, line); problem && ++failures <= 200)
                    ADD_FAILURE() << name << " " << table.key << ": " << problem << "\n  "
                                  << line.toStdString();
            }
        });
        // Stops the test here, since the line counts below would mean nothing for a file that was
        // not read.
        ASSERT_TRUE(read) << name;
    }
    EXPECT_EQ(failures, 0);
    for (const TableCheck& table : tables) {
        // Must be spelled exactly as the key used while counting, with one space between file and
        // table.
        const QString where =
            QLatin1String(table.file) + QLatin1Char(' ') + QLatin1String(table.key);
        // A table whose key never turned up gets a count of 0 from the map and fails here, where
        // it would otherwise pass for want of lines. The numbers are lower bounds, so a file with
        // more lines still passes.
        EXPECT_GE(counts[where], table.minimumLines) << where.toStdString();
    }
}
