// The load of the real public database files against a record of what it
// gave once: for every table, the counts of lines read and filed; for every
// list, its count and a digest of every entry (key, table key, line and a few
// typed fields, in list order); and a few entries of each list in clear. A
// change in how the files are read that changes any record, its place in its
// list or a count shows here.

#include "tests/sapmodel/products/RealPcdbFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

namespace {

// "name=value" texts of a record's fields, joined by tabs.
class Fields {
public:
    // Each call returns the object itself, so a record is described in one chain, and the order of
    // the calls is the order of the fields in the text.
    Fields& operator()(const char* name, const QString& value) { return add(name, value); }
    // Takes bool fields as well, by integral promotion, and writes them as 1 or 0.
    Fields& operator()(const char* name, int value) { return add(name, QString::number(value)); }
    // Seventeen significant digits tell any two different doubles apart, so a change in the last
    // bit shows. The price is text such as 0.10000000000000001 for 0.1. Another precision would
    // change the digests and the clear entries of the fixture.
    Fields& operator()(const char* name, double value) {
        return add(name, QString::number(value, 'g', 17));
    }
    QString text() const { return m_parts.join(u'\t'); }

private:
    // Names and values are joined as they are, without escaping. A changed name therefore alters
    // the expected text just as a changed value does.
    Fields& add(const char* name, const QString& value) {
        m_parts << QLatin1String(name) + u'=' + value;
        return *this;
    }
    QStringList m_parts;
};

// Lets one figure stand for a whole vector, so an entry has the same number of fields whatever the
// vector's size. An empty vector gives 0.
double sum(const std::vector<double>& values) {
    double total = 0;
    for (double v : values)
        total += v;
    return total;
}

// Adds up each row first and then the row totals. Adding the cells in another grouping could round
// differently, and the 17-digit text would show it.
double sum(const THeatPump2009::Table2& table) {
    double total = 0;
    for (const auto& row : table)
        total += sum(row);
    return total;
}

// The describe overloads are picked at compile time by the record type of the list, so a list of a
// new type needs its own overload before it can be described. Their field names and order are part
// of the fixture's text.
QString describe(const TBoiler& r) {
    return Fields()("Index", r.Index)("Manu", r.Manu)("Model", r.Model)("Fuel", r.Fuel)(
               "Efficiency", r.Efficiency)("OutputHi", r.OutputHi)("khPower", r.khPower)("Updated",
                                                                                         r.Updated)
        .text();
}

// A template because two manufacturer types share these members. It returns the open Fields, not
// the text, so that a caller can append its own.
template <class Maker> Fields makerFields(const Maker& r) {
    return Fields()("Index", r.Index)("Name", r.Name)("addr1", r.addr1)("addr8", r.addr8)(
        "tel", r.tel)("URL", r.URL);
}
QString describe(const TBoilerMaker& r) {
    return makerFields(r).text();
}
QString describe(const TBoilerMaker2005& r) {
    return makerFields(r)("AmmendDate", r.AmmendDate).text();
}

// Shared with the 2009 boilers, which append their fields to the result. It mixes stored fields
// with the computed getEfficiencyz, so a change in the calculation shows as well as one in the
// reading. The field labelled D_ comes from index 3, the fourth of CogenColumns.
Fields boiler2005Fields(const TBoiler2005& r) {
    return Fields()("Index", r.Index)("ManuRef", r.ManuRef)("Manu", r.Manu)("Brand", r.Brand)(
        "Model", r.Model)("Quaifier", r.Quaifier)("ID", r.ID)("Lastyear", r.Lastyear)(
        "Fuel", r.Fuel)("Maintype", r.Maintype)("FlueType", r.FlueType)("OutputHi", r.OutputHi)(
        "BoilerClass", r.BoilerClass)("PrivEfficiency", r.PrivEfficiency)("Category", r.Category)(
        "Elect2", r.Elect2)("StoreVol", r.StoreVol)("Temp", r.Temp)("khPower", r.khPower)(
        "HeatToRoomAtPartPower", r.HeatToRoomAtPartPower)("FullOutputPower", r.FullOutputPower)(
        "CogenPackagePowerTop", r.CogenPackagePowerTop)(
        "D_CogenDaysOfExcessHeating24_16hrs", r.CogenColumns[3].CogenDaysOfExcessHeating24_16hrs)(
        "Updated", r.Updated)("getEfficiencyz", r.getEfficiencyz());
}
QString describe(const TBoiler2005& r) {
    return boiler2005Fields(r).text();
}
// The shared 2005 fields come first, then those of the 2009 record, and last the summer efficiency
// that the record works out itself.
QString describe(const TBoiler2009& r) {
    return boiler2005Fields(r)("Boiler2009Status", r.Boiler2009Status)(
               "AMPVersionNumber", r.AMPVersionNumber)("SubsiduaryType", r.SubsiduaryType)(
               "SubsiduaryTypeIndex", r.SubsiduaryTypeIndex)("SAPWinterSeasonalEfficiency",
                                                             r.SAPWinterSeasonalEfficiency)(
               "SAPSummerSeasonalEfficiency", r.SAPSummerSeasonalEfficiency)("HotWaterEfficiency2",
                                                                             r.HotWaterEfficiency2)(
               "StorageLossFactorF3", r.StorageLossFactorF3)("khPowerAsStr", r.khPowerAsStr)(
               "ControlCapabilities", r.ControlCapabilities)("StorageHeaters_HighHeatRetention",
                                                             r.StorageHeaters_HighHeatRetention)(
               "WA_WaterHeatingEff", r.WA_WaterHeatingEff)("WaterHeatingEfficiency",
                                                           r.WaterHeatingEfficiency)(
               "NumberOfPlantSizes", r.NumberOfPlantSizes)("CogenSpaceHeatingEffs",
                                                           sum(r.CogenSpaceHeatingEffs))(
               "getSpaceEfficiency", r.getSpaceEfficiency(Seasons::id_Summer))
        .text();
}

// The two large tables go in as their totals; the counts of air flow rates and plant size ratios
// stand beside them as plain fields.
QString describe(const THeatPump2009& r) {
    return Fields()("Index", r.Index)("Status", r.Status)("Updated", r.Updated)("Model", r.Model)(
               "Fuel", r.Fuel)("VesselHeatLoss", r.VesselHeatLoss)("ControlCapabilities",
                                                                   r.ControlCapabilities)(
               "EER", r.EER)("MEV_or_MVHR_ProductIndex", r.MEV_or_MVHR_ProductIndex)(
               "NumberOfAirFlowRates", r.NumberOfAirFlowRates)("Number_of_plant_size_ratios",
                                                               r.Number_of_plant_size_ratios)(
               "HeatPumpSpaceHeatingEffs",
               sum(r.HeatPumpSpaceHeatingEffs))("HeatPumpRunningHours", sum(r.HeatPumpRunningHours))
        .text();
}

QString describe(const TFGHR& r) {
    return Fields()("Index", r.Index)("FGHR_StatusFlag", r.FGHR_StatusFlag)("Model", r.Model)(
               "ApplicableBoilerTypes", r.ApplicableBoilerTypes)(
               "HeatStoreTotalVolume", r.HeatStoreTotalVolume)("CableLoss", r.CableLoss)(
               "NumberOfEquations", r.NumberOfEquations)("Coefficients", sum(r.Coefficients))
        .text();
}

QString describe(const TWWHR& r) {
    return Fields()("Index", r.Index)("WWHR_StatusFlag", r.WWHR_StatusFlag)("Model", r.Model)(
               "WWHRSystemType", r.WWHRSystemType)("MixerShowerEfficiency",
                                                   r.MixerShowerEfficiency)(
               "WWHRHighDedicatedVolume", r.WWHRHighDedicatedVolume)("WWHRElectricityConsumption",
                                                                     r.WWHRElectricityConsumption)
        .text();
}

// The fuel getters are asked for source 0 whatever NumberOfHeatSources says, so they must be
// callable with 0 on every network in the list.
QString describe(const TComHeatingNetwork& r) {
    return Fields()("Index", r.Index)("Description", r.Description)("Postcode", r.Postcode)(
               "DistributionLossFactor", r.DistributionLossFactor)("NumberOfHeatSources",
                                                                   r.NumberOfHeatSources)(
               "getFuelFactor", r.getFuelFactor(0))("getFuelDescription", r.getFuelDescription(0))
        .text();
}

QString describe(const THeatingControl& r) {
    return Fields()("Index", r.Index)("Model", r.Model)("HeatGeneratorControlRequirements",
                                                        r.HeatGeneratorControlRequirements)(
               "EfficiencyAdjustmentForBoiler", r.EfficiencyAdjustmentForBoiler)("DelayedStart",
                                                                                 r.DelayedStart)
        .text();
}

// Goes through the getters with fixed arguments, zgetSPF(1) and getEfficiency(2), rather than
// through the stored test values. The arguments are not in the labels, so changing one changes the
// expected values under the same name.
Fields centralFields(const TCentralMEV_MVHR& r) {
    return Fields()("Index", r.Index)("ManuName", r.ManuName)("Model", r.Model)(
        "ExhaustConfigsTested", r.ExhaustConfigsTested)("zgetSPF", r.zgetSPF(1))(
        "getEfficiency", r.getEfficiency(2))("Updated", r.Updated);
}
QString describe(const TCentralMEV_MVHR& r) {
    return centralFields(r).text();
}
QString describe(const TCentralMEV_MVHR_2009& r) {
    return centralFields(r)("CentralMEV_StatusFlag", r.CentralMEV_StatusFlag)(
               "TestFlowRatesBasis", r.TestFlowRatesBasis)("getOffsetToTestConfig",
                                                           r.getOffsetToTestConfig(1))
        .text();
}

// Same split as for the central systems: the common fields here, the status flag and Updated
// appended for the 2009 record.
Fields decentralFields(const TDeCentralMEV& r) {
    return Fields()("Index", r.Index)("Brand", r.Brand)("Model", r.Model)(
        "ConfigsTested", r.ConfigsTested)("getEfficiency", r.getEfficiency(1));
}
QString describe(const TDeCentralMEV& r) {
    return decentralFields(r).text();
}
QString describe(const TDeCentralMEV_2009& r) {
    return decentralFields(r)("DeCentralMEV_StatusFlag", r.DeCentralMEV_StatusFlag)("Updated",
                                                                                    r.Updated)
        .text();
}

QString describe(const TMVHRDuct_2012& r) {
    return Fields()("Index", r.Index)("Model", r.Model)("DuctType", r.DuctType)("Updated",
                                                                                r.Updated)
        .text();
}

// This record is described without an Index or a Model; SystemType is what tells the entries apart
// in the text.
QString describe(const TMVInUseFactor& r) {
    return Fields()("SystemType", r.SystemType)("SFPFlexDuctAdg", r.SFPFlexDuctAdg)(
               "App_MVHREffAdgForInsulatedDucting", r.App_MVHREffAdgForInsulatedDucting)("Updated",
                                                                                         r.Updated)
        .text();
}

// The labels are shorter than the member names. The fixture holds the labels, so renaming a member
// leaves it valid, while renaming a label does not.
QString describe(const TTable191Fuel2005& r) {
    return Fields()("Category", r.Table191Fuel2005FuelCategory)("Fuel", r.Table191Fuel2005Fuel)(
               "StandingCharge", r.Table191Fuel2005AdditionalPoundsStandingCharge)(
               "Price", r.Table191Fuel2005FuelPricePencePerKW)("AmmendDate", r.AmmendDate)
        .text();
}

QString describe(const TTable171PostcodeRegion& r) {
    return Fields()("AreaCode", r.AreaCode)("District", r.District)(
               "ClimateRegionCode", r.ClimateRegionCode)("WindSpeed", r.WindSpeed)
        .text();
}

// Takes the first of the temperatures and the last of the solar figures, index 0 and index 11, so
// a shift in either run of monthly values is likely to show.
QString describe(const TTable171PostcodeRegion2012& r) {
    return Fields()("Area", r.Area)("District", r.District)("Region", r.Region)(
               "Latitude", r.Latitude)("January", r.ExternalTemperaturers[0])("DecemberSolar",
                                                                              r.SolarRadiations[11])
        .text();
}

QString describe(const TTable181Cost& r) {
    return Fields()("Item", r.Item)("Rec", r.Rec)("CostType", r.CostType)("Bhigh", r.Bhigh)(
               "AmmendDate", r.AmmendDate)
        .text();
}

// The requires test is settled at compile time, so types without a TableStr still compile. They
// give an empty text, which leaves two tabs in a row in the entry and keeps the columns in place.
template <class Record> QString tableOf(const Record& record) {
    if constexpr (requires { record.TableStr; })
        return record.TableStr;
    else
        return QString();
}

// The record's line of the expected load: key, table key and fields.
template <class Record> QString entry(const StringList<Record>& list, int i) {
    // Asking for the object makes the record of a deferred entry, so walking a list this way reads
    // every one of its lines.
    const Record& record = *list.object(i);
    // The key is the one the entry is filed under, taken from the list and not from the record, so
    // a wrong filing shows even when the record itself is right.
    return list.key(i) + u'\t' + tableOf(record) + u'\t' + describe(record);
}

// "list" lines (count and digest of every entry with its line) and "record"
// lines (four entries in clear).
template <class Record>
void describeList(const char* name, const StringList<Record>& list, QStringList& out) {
    // One running digest covers the whole list, so two entries that change places alter it even if
    // both are unchanged.
    QCryptographicHash digest(QCryptographicHash::Sha1);
    for (int i = 0; i < list.count(); ++i) {
        digest.addData(entry(list, i).toUtf8());
        // The tab and the newline mark where the parts end. Without them "ab" followed by "c"
        // would give the same bytes as "a" followed by "bc".
        digest.addData(QByteArrayView("\t"));
        // The line itself goes in too, so a change in a part of it that describe leaves out still
        // alters the digest.
        digest.addData(list.object(i)->OriginalStr.toString().toUtf8());
        digest.addData(QByteArrayView("\n"));
    }
    // Written for an empty list as well, with count 0 and the digest of no data, so every list has
    // its line in the fixture.
    out << QStringLiteral("list\t%1\t%2\t%3")
               .arg(QLatin1String(name))
               .arg(list.count())
               .arg(QLatin1String(digest.result().toHex()));
    // The set sorts the positions and drops repeats: 10 entries give 0, 3, 6 and 9, two give 0 and
    // 1, and one gives just 0. An empty list must not get here with n - 1, which would be -1.
    const int n = list.count();
    std::set<int> samples;
    if (n > 0)
        samples = {0, n / 3, 2 * n / 3, n - 1};
    // The entry is appended after the arg calls, so a percent sign followed by a digit in the
    // product data is not taken for a place marker.
    for (int i : samples)
        out << QStringLiteral("record\t%1\t%2\t").arg(QLatin1String(name)).arg(i) + entry(list, i);
}

// The table lines come from the result passed in, but the lists are read from gProductDatabase.
// Call it after the load and before FreeGlobalLists.
QStringList describeLoad(const ProductDatabaseLoadResult& result) {
    QStringList out;
    // Writes the bare file name without its folder, so the text is the same wherever the data
    // folder lies. The two-argument arg fills both texts in one pass, and the numbers follow in
    // the order of their markers.
    for (const PcdbTableLoad& t : result.Tables)
        out << QStringLiteral("table\t%1\t%2\tfound=%3\tlines=%4\tadded=%5\tduplicates=%6\t"
                              "ignored=%7\tknown=%8")
                   .arg(QFileInfo(t.FileName).fileName(), t.Table)
                   .arg(t.TablesFound)
                   .arg(t.Lines)
                   .arg(t.Added)
                   .arg(t.Duplicates)
                   .arg(t.Ignored)
                   .arg(t.KnownIndexes);
    const ProductDatabaseLists& db = gProductDatabase;
// Makes the label and the member from the same word, so they cannot disagree. Renaming a list in
// the database therefore changes its label in the fixture too.
#define CALVIX_DESCRIBE_LIST(list) describeList(#list, db.list, out)
    // The order of these calls is the order of the fixture, which is compared by position. A list
    // added in between shifts all the lines after it, and the test then reports them all as
    // different.
    CALVIX_DESCRIBE_LIST(GlobalBoilerList);
    CALVIX_DESCRIBE_LIST(GlobalBoilerMakerList);
    CALVIX_DESCRIBE_LIST(GlobalBoilerMaker2005List);
    CALVIX_DESCRIBE_LIST(GlobalBoilerMaker2009List);
    CALVIX_DESCRIBE_LIST(GlobalBoilerMaker2012List);
    CALVIX_DESCRIBE_LIST(GlobalBoiler2005List);
    CALVIX_DESCRIBE_LIST(GlobalBoiler2009List);
    CALVIX_DESCRIBE_LIST(GlobalCentralMEVList);
    CALVIX_DESCRIBE_LIST(GlobalDeCentralMEVList);
    CALVIX_DESCRIBE_LIST(GlobalCentralMEV2009List);
    CALVIX_DESCRIBE_LIST(GlobalDeCentralMEV2009List);
    CALVIX_DESCRIBE_LIST(GlobalMVHRDuctList);
    CALVIX_DESCRIBE_LIST(GlobalMVInUseFactorList);
    CALVIX_DESCRIBE_LIST(GlobalComHeatingNetworkList);
    CALVIX_DESCRIBE_LIST(GlobalHeatingControlList);
    CALVIX_DESCRIBE_LIST(GlobalHeatPump2009List);
    CALVIX_DESCRIBE_LIST(GlobalWWHRList);
    CALVIX_DESCRIBE_LIST(GlobalFGHRList);
    CALVIX_DESCRIBE_LIST(GlobalFuel2005List);
    CALVIX_DESCRIBE_LIST(GlobalFuel2009List);
    CALVIX_DESCRIBE_LIST(GlobalCostList);
    CALVIX_DESCRIBE_LIST(GlobalPostcodeRegionList);
    CALVIX_DESCRIBE_LIST(GlobalPostcodeRegion2012List);
#undef CALVIX_DESCRIBE_LIST
    return out;
}

// Returns an empty list when the file cannot be opened; the test reports that itself.
QStringList expectedLoad() {
    QFile file(QStringLiteral(CALVIX_TEST_FIXTURES "/RealPcdbLoad.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    // Blank lines and lines starting with # are dropped, so the fixture can carry notes and end in
    // a newline. The file is read without newline translation, so a carriage return would stay on
    // the line and make it differ.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
        if (!line.isEmpty() && !line.startsWith(u'#'))
            lines << line;
    return lines;
}

} // namespace

TEST(RealProductDatabase, LoadGivesTheRecordedTablesListsAndRecords) {
    if (!RealPcdbFilesPresent())
        GTEST_SKIP() << "real product characteristics files not found in "
                     << RealPcdbFolder().toStdString();
    // The result is needed only within this statement; the records live in the global lists until
    // they are freed at the end.
    const QStringList actual = describeLoad(LoadRealDatabase().result);
    const QStringList expected = expectedLoad();
    // Does not end the test. With no fixture the loop below compares nothing, and the block after
    // it still writes out the load.
    EXPECT_FALSE(expected.isEmpty()) << "no fixture of the expected load";
    // Runs over the common length, and the size check below reports a surplus on either side. The
    // number shown counts lines after the filter, so notes in the fixture push the real position
    // further down.
    for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i)
        EXPECT_EQ(actual[i].toStdString(), expected[i].toStdString()) << "line " << i + 1;
    EXPECT_EQ(actual.size(), expected.size());
    if (actual != expected) {
        // The whole load as this build reads it, to compare with the fixture.
        QTemporaryDir folder;
        // Without this the folder and the file in it would be deleted when the block ends, before
        // anyone could compare them.
        folder.setAutoRemove(false);
        QFile out(folder.filePath(QStringLiteral("RealPcdbLoad.txt")));
        if (out.open(QIODevice::WriteOnly))
            out.write(actual.join(u'\n').toUtf8() + '\n');
        ADD_FAILURE() << "this build's load is in " << out.fileName().toStdString();
    }
    // The lists are global and outlive the test body, so they are emptied here for the tests that
    // follow.
    FreeGlobalLists();
}

TEST(RealProductDatabase, DeferredListsAreFiledAndIndexedAsTheirRecords) {
    if (!RealPcdbFilesPresent())
        GTEST_SKIP() << "real product characteristics files not found in "
                     << RealPcdbFolder().toStdString();
    // Needs a fresh load: the check wants every entry still deferred, and that holds only until
    // something asks for its object.
    LoadRealDatabase();
    // The five counts are passed as -1 and so not checked; what is tested is that keys and tags
    // set during the load agree with the records made afterwards.
    ExpectDeferredListsAsTheirRecords(-1, -1, -1, -1, -1);
    FreeGlobalLists();
}

// pcdf2009.dat carries its solid fuel boilers as $121,223 with the fields of
// $121,227: all 137 load, and each reads as the same product of pcdf2012.dat
// ($122,224, whose lines add a status field) does.
TEST(RealProductDatabase, SolidFuelBoilersOfTheSapTwoThousandNineFileLoad) {
    if (!RealPcdbFilesPresent())
        GTEST_SKIP() << "real product characteristics files not found in "
                     << RealPcdbFolder().toStdString();
    // Uses the result for this one check and drops it; the loaded boilers stay in the global list
    // read below.
    EXPECT_TRUE(LoadRealDatabase().result.MissingTables.isEmpty());
    const auto& boilers = gProductDatabase.GlobalBoiler2009List;
    int count = 0;
    for (int i = 0; i < boilers.count(); ++i) {
        // The list holds boilers of many tables, so the ones wanted are picked by their table key.
        const TBoiler2009& b = *boilers.object(i);
        if (b.TableStr != QLatin1String("$121,223"))
            continue;
        ++count;
        // Adds the product's line to any failure in this round of the loop, as the checks below do
        // not name the product.
        SCOPED_TRACE(b.OriginalStr.toString().toStdString());
        // The table key is needed beside the index, because b carries the same index in the same
        // list.
        const TBoiler2009* later = boilers.findByIndex(b.Index, u"$122,224");
        // Must be an ASSERT, since the pointer is dereferenced below.
        ASSERT_NE(later, nullptr);
        // Puts the fields of both records into one text each, so a mismatch prints them side by
        // side. The status field is left out because the $122,224 lines have it and the others do
        // not; every field after it must still land in the same member.
        const auto fields = [](const TBoiler2009& r) {
            return Fields()("ManuRef", r.ManuRef)("Updated", r.Updated)("Lastyear", r.Lastyear)(
                       "Fuel", r.Fuel)("Maintype", r.Maintype)("FlueType", r.FlueType)(
                       "FanAssist", r.FanAssist)("FuelFeed", r.FuelFeed)("OutputLo", r.OutputLo)(
                       "OutputHi", r.OutputHi)("MinBurn", r.BoilerPowerAtMinBurnRate)(
                       "BoilerClass", r.BoilerClass)("PrivEfficiency", r.PrivEfficiency)(
                       "Category", r.Category)("FuelInAtFullPower", r.FuelInAtFullPower)(
                       "HeatToWaterAtFullPower", r.HeatToWaterAtFullPower)(
                       "HeatToRoomAtFullPower", r.HeatToRoomAtFullPower)("FuelInAtPartPower",
                                                                         r.FuelInAtPartPower)(
                       "HeatToWaterAtPartPower", r.HeatToWaterAtPartPower)("HeatToRoomAtPartPower",
                                                                           r.HeatToRoomAtPartPower)(
                       "PLETestMethod", r.PLETestMethod)("Burner", r.Burner)("Elect1", r.Elect1)(
                       "Elect2", r.Elect2)("AdditionalVentilationRate",
                                           r.AdditionalVentilationRate)(
                       "winter", r.getSpaceEfficiency(Seasons::id_Winter))
                .text();
        };
        EXPECT_EQ(fields(b), fields(*later));
        // Two records that both read as zeros would agree with each other, so the winter figure
        // must also be plausible by itself.
        EXPECT_GT(b.getSpaceEfficiency(Seasons::id_Winter), 50);
    }
    // The checks above run once per matching boiler and would all pass if none were found; the
    // exact count rules that out.
    EXPECT_EQ(count, 137);
    FreeGlobalLists();
}
