/*
 * Checks how the six heating table files are read into the global lists of gSapModel, and how
 * SapVersionSet reads and writes its text. Loading replaces a table's rows, so what a test sees
 * depends on its latest load; the fixture class therefore loads the sample folder before each of
 * its tests. The result of a load describes each file in the order of HeatingTableFile: records
 * kept, short or ignored, the error and whether it was reported. Later tests write small files
 * into a temporary folder to cover missing files, overfull tables and odd values.
 */
#include "sapmodel/tables/HeatingTablesReader.h"

#include "core/CoreGlobals.h"
#include "sapmodel/SapModelGlobals.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The macro must expand to a string literal, which the compiler joins with "/heating".
const QString kFixtures = QStringLiteral(CALVIX_TEST_FIXTURES "/heating");

// Returns a reference to the global rows, so a test sees what the latest load has put there.
auto& systems() {
    return gSapModel.GlobalHeatingSystemRows;
}
auto& controls() {
    return gSapModel.GlobalHeatingControlRows;
}

SapVersionSet versions(std::initializer_list<int> codes) {
    SapVersionSet set;
    for (const int code : codes)
        set.add(code);
    return set;
}

// Writes the bytes unchanged, so the caller chooses the line endings. The file is closed when the
// function returns, which makes the whole text available to the loader.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The fixture folder's six files hold one case each of what a record line may be.
class HeatingTablesFixtureLoad : public ::testing::Test {
protected:
    void SetUp() override { m_result = LoadHeatingTables(kFixtures); }
    HeatingTablesLoadResult m_result;
};

TEST_F(HeatingTablesFixtureLoad, EveryFileIsReadWithoutAMessage) {
    EXPECT_TRUE(m_result.ok());
    EXPECT_TRUE(TestUser().messages().empty());
    // In file order: the SAP 9.70 systems and controls, the 2005 and 2012 systems, then the 2005
    // and 2012 controls. The 38 is the fixed size of the SAP 9.70 controls table, not the number
    // of lines in its file.
    const int expected[] = {2, 38, 2, 4, 2, 2};
    for (int i = 0; i < HeatingTableFileCount; ++i) {
        const HeatingTableFileLoad& load = m_result.Files[static_cast<std::size_t>(i)];
        EXPECT_EQ(load.Records, expected[i]) << load.Path.toStdString();
        EXPECT_EQ(load.File, static_cast<HeatingTableFile>(i));
        EXPECT_TRUE(load.Path.endsWith(HeatingTableFileName(load.File)));
        EXPECT_EQ(load.Ignored, 0);
        EXPECT_FALSE(load.Reported);
    }
}

// The values differ between neighbouring fields where possible, so that reading a field one place
// off is noticed.
TEST_F(HeatingTablesFixtureLoad, SapV97SystemFieldsInLayoutOrder) {
    const auto& table = systems().HeatingSystemTableV97;
    ASSERT_EQ(table.size(), 2); // the comment and the empty line are skipped
    const HeatingSystemRecord& cpsu = table[0];
    EXPECT_EQ(cpsu.GroupCode, 1);
    EXPECT_EQ(cpsu.SubGroupCode, 7);
    EXPECT_EQ(cpsu.SystemCode, 5);
    EXPECT_EQ(cpsu.zSystemName, QStringLiteral("Electric CPSU"));
    EXPECT_EQ(cpsu.FuelGroup, FuelGroups::id_Electric);
    EXPECT_EQ(cpsu.SpaceEfficiency, 100);
    EXPECT_EQ(cpsu.Table4HeatingType, 2);
    EXPECT_EQ(cpsu.Responsiveness, 0.75);
    EXPECT_TRUE(cpsu.FanAssisted);
    EXPECT_EQ(cpsu.Table11Column1Group, 1);
    EXPECT_EQ(cpsu.Table11Column2Group, 2);
    EXPECT_EQ(cpsu.NumberOfPumps, 1);
    EXPECT_EQ(cpsu.NumberOfBoilers, 0);
    EXPECT_EQ(cpsu.NHERsystem, 7);
    EXPECT_EQ(cpsu.HeatPumpWaterHeatingEff_WasCost, 0);
    EXPECT_TRUE(cpsu.SuppliesHotWater);
    EXPECT_EQ(cpsu.V98Table11MainHeatingGroup, 3);
    // A line that ends with the layout's last field is backed for all versions. One that goes on
    // with a versions field is backed for what the field lists, so an empty field means none, as
    // for table[1] below.
    EXPECT_TRUE(cpsu.BackedVersions.isAll()); // the layout's own 17 fields
    EXPECT_EQ(cpsu.XMLSystemCode, 0);         // not in this layout

    EXPECT_FALSE(table[1].FanAssisted);
    EXPECT_TRUE(table[1].BackedVersions.isEmpty()); // an empty versions field
}

// This layout has 22 fields before the versions, among them the XML code and the winter and summer
// efficiencies. The file called 2005 elsewhere fills the table called 2009.
TEST_F(HeatingTablesFixtureLoad, SystemFieldsOfTheNewerLayout) {
    const auto& table = systems().HeatingSystemTable2009;
    ASSERT_EQ(table.size(), 2); // comments (also "//" followed by a record) and empty lines
    const HeatingSystemRecord& boiler = table[0];
    EXPECT_EQ(boiler.zSystemName, QStringLiteral("Condensing with automatic ignition"));
    EXPECT_EQ(boiler.FuelGroup, FuelGroups::id_Gas);
    EXPECT_EQ(boiler.SpaceEfficiency, 0);
    EXPECT_EQ(boiler.Table4HeatingType, 1);
    EXPECT_EQ(boiler.Responsiveness, 1);
    EXPECT_TRUE(boiler.FanAssisted);
    EXPECT_EQ(boiler.Table11Column1Group, 1);
    EXPECT_EQ(boiler.NumberOfPumps, 1);
    EXPECT_EQ(boiler.NumberOfBoilers, 1);
    EXPECT_TRUE(boiler.SuppliesHotWater);
    EXPECT_EQ(boiler.XMLSystemCode, 102);
    EXPECT_EQ(boiler.Efficiency2009Winter, 84);
    EXPECT_EQ(boiler.Efficiency2009Summer, 74);
    EXPECT_EQ(boiler.BackedVersions, versions({990, 991}));
    EXPECT_EQ(table[1].SpaceEfficiency, 250);
    EXPECT_EQ(table[1].XMLSystemCode, 204);
    EXPECT_TRUE(table[1].BackedVersions.isEmpty());

    const auto& table2012 = systems().HeatingSystemTable2012;
    ASSERT_EQ(table2012.size(), 4);
    const HeatingSystemRecord& fire = table2012[0];
    EXPECT_EQ(fire.SystemCode, 12);
    EXPECT_EQ(fire.SpaceEfficiency, 90);
    EXPECT_EQ(fire.HETASSpaceEfficiency, 0);
    EXPECT_EQ(fire.LPGSpaceEfficiency, 92);
    EXPECT_FALSE(fire.FanAssisted); // "y" is not the flag's letter
    EXPECT_EQ(fire.XMLSystemCode, 613);
    EXPECT_EQ(fire.BackedVersions, versions({992}));
    // The second row shows the HETAS figure filled, where the first has 0 for it and an LPG figure
    // instead.
    EXPECT_EQ(table2012[1].HETASSpaceEfficiency, 37);
}

TEST_F(HeatingTablesFixtureLoad, VersionsFieldAbsentShortOrWithUnknownCodes) {
    const auto& table = systems().HeatingSystemTable2012;
    ASSERT_EQ(table.size(), 4);
    EXPECT_TRUE(table[1].BackedVersions.isAll()); // the 22 fields of the layout, nothing after
    // Six fields of 22: kept with what it gives, but backed for no version.
    EXPECT_EQ(table[2].zSystemName, QStringLiteral("Panel, convector or radiant heaters"));
    EXPECT_EQ(table[2].SpaceEfficiency, 100);
    // A line that breaks off early must not be taken for one that merely leaves out the versions:
    // six fields of 22 give an empty set, while exactly 22 give the full one.
    EXPECT_TRUE(table[2].BackedVersions.isEmpty());
    // "992, 991 ,abc,1999": the two versions; the others are logged and ignored.
    EXPECT_EQ(table[3].BackedVersions, versions({991, 992}));
    // The short line is counted here and is also one of the four records kept.
    EXPECT_EQ(m_result.Files[static_cast<std::size_t>(HeatingTableFile::Heating2012)].ShortRecords,
              1);
}

// This table has a fixed length: three lines are read from the file and the remaining places, up
// to 38, are filled with default records. Code that goes through it must expect rows with an empty
// name.
TEST_F(HeatingTablesFixtureLoad, SapV97ControlsAreAlways38Records) {
    const auto& table = controls().HeatingControlsTableV97;
    ASSERT_EQ(table.size(), 38);
    EXPECT_EQ(table[0].GroupCode, 1);
    EXPECT_EQ(table[0].OrderCode, 1);
    EXPECT_EQ(table[0].ControlsName, QStringLiteral("No thermostatic control of room temperature"));
    EXPECT_EQ(table[0].ControlCode, 1);
    EXPECT_EQ(table[0].Efficiency, -5);
    EXPECT_EQ(table[0].TempAdj, 0.6);
    EXPECT_TRUE(table[0].BackedVersions.isAll());
    EXPECT_EQ(table[1].ControlsName, QStringLiteral("Programmer, no room thermostat")); // trimmed
    EXPECT_EQ(table[1].BackedVersions, versions({970}));
    // No comment lines here: the third line is a record of what it gives.
    EXPECT_EQ(table[2].GroupCode, 0);
    EXPECT_EQ(table[2].ControlsName, QString());
    EXPECT_TRUE(table[2].BackedVersions.isEmpty());
    // The 35 records the file lacks are empty.
    for (qsizetype i = 3; i < table.size(); ++i) {
        EXPECT_EQ(table[i].GroupCode, 0);
        EXPECT_TRUE(table[i].ControlsName.isEmpty());
        EXPECT_TRUE(table[i].BackedVersions.isEmpty());
    }
}

// Flags are true for one exact letter, and case matters; any other text reads as false and does
// not spoil the record.
TEST_F(HeatingTablesFixtureLoad, ControlsFieldsOfTheNewerLayout) {
    const auto& table = controls().HeatingControlsTable2009;
    ASSERT_EQ(table.size(), 2);
    const HeatingControlsRecord& trvs = table[0];
    EXPECT_EQ(trvs.GroupCode, 1);
    EXPECT_EQ(trvs.OrderCode, 6);
    EXPECT_EQ(trvs.ControlsName, QStringLiteral("Programmer + roomstat + TRVs"));
    EXPECT_EQ(trvs.ControlCode, 2);
    EXPECT_EQ(trvs.Efficiency, 1.5);
    EXPECT_EQ(trvs.TempAdj, 0);
    EXPECT_TRUE(trvs.HasThermostat);
    EXPECT_TRUE(trvs.ChecklistControlsSmallPass);
    EXPECT_TRUE(trvs.ChecklistControlsMediumPass);
    EXPECT_FALSE(trvs.ChecklistControlsLargePass);
    EXPECT_TRUE(trvs.ChecklistControlsHeatPumpPass);
    EXPECT_FALSE(trvs.HasDelayedStartThermostat);
    EXPECT_EQ(trvs.XMLSystemCode, 2106);
    EXPECT_EQ(trvs.BackedVersions, versions({990, 991}));

    const HeatingControlsRecord& heatPump = table[1];
    EXPECT_EQ(heatPump.GroupCode, 8);
    EXPECT_EQ(heatPump.ControlsName, QStringLiteral("Programmer + room thermostat"));
    EXPECT_FALSE(heatPump.HasThermostat);
    EXPECT_TRUE(heatPump.ChecklistControlsSmallPass);
    EXPECT_FALSE(heatPump.ChecklistControlsMediumPass); // "t" is not the letter
    EXPECT_FALSE(heatPump.HasDelayedStartThermostat);   // nor is "Y"
    EXPECT_EQ(heatPump.XMLSystemCode, 2204);
    EXPECT_TRUE(heatPump.BackedVersions.isAll());

    const auto& table2012 = controls().HeatingControlsTable2012;
    ASSERT_EQ(table2012.size(), 2);
    EXPECT_TRUE(table2012[0].HasDelayedStartThermostat);
    EXPECT_EQ(table2012[0].TempAdj, -0.15);
    EXPECT_EQ(table2012[0].XMLSystemCode, 2110);
    EXPECT_EQ(table2012[1].ControlCode, 0);
    EXPECT_TRUE(table2012[1].BackedVersions.isEmpty());
}

// The first load fills the tables from the sample folder; the second finds one file, holding one
// record. What remains afterwards must come from the second load alone.
TEST(HeatingTablesLoad, ASecondLoadReplacesTheRows) {
    LoadHeatingTables(kFixtures);
    QTemporaryDir folder;
    writeFile(folder.filePath(QStringLiteral("heating2012.txt")),
              "1|8|4|Air source|4|170|||1|1||0|0|1|0|0|170|T|0|224|||992\n");
    const HeatingTablesLoadResult result = LoadHeatingTables(folder.path());

    ASSERT_EQ(systems().HeatingSystemTable2012.size(), 1);
    EXPECT_EQ(systems().HeatingSystemTable2012[0].XMLSystemCode, 224);
    // Files that are missing now leave their tables empty, not as they were.
    EXPECT_TRUE(systems().HeatingSystemTable2009.isEmpty());
    EXPECT_TRUE(controls().HeatingControlsTable2009.isEmpty());
    EXPECT_EQ(controls().HeatingControlsTableV97.size(), 38);
    // One file was read, but the result as a whole is not ok while others are missing.
    EXPECT_FALSE(result.ok());
}

// With controls.txt copied in, five of the six files are missing and five messages follow in file
// order. Index 1 of the result is the file that was found, so it has no error.
TEST(HeatingTablesLoad, MissingFilesGiveTheirMessagesWithTheErrorCode) {
    QTemporaryDir folder;
    QFile::copy(kFixtures + QStringLiteral("/controls.txt"),
                folder.filePath(QStringLiteral("controls.txt")));
    const HeatingTablesLoadResult result = LoadHeatingTables(folder.path());

    const int code = QFileDevice::OpenError;
    const QStringList expected = {
        QStringLiteral("Error %1 loading heating file from disk.").arg(code),
        QStringLiteral("Error %1 loading 2005 heating file from disk.").arg(code),
        QStringLiteral("Error %1 loading 2012 heating file from disk.").arg(code),
        QStringLiteral("Error %1 loading 2005 controls file from disk.").arg(code),
        QStringLiteral("Error %1 loading 2012 controls file from disk.").arg(code),
    };
    EXPECT_EQ(TestUser().messageTexts(), expected);
    for (const MessageRequest& message : TestUser().messages())
        EXPECT_EQ(message.kind, MessageKind::Error);
    EXPECT_EQ(result.Files[1].Error, 0);
    EXPECT_FALSE(result.Files[1].Reported);
    EXPECT_EQ(result.Files[0].Error, code);
    EXPECT_TRUE(result.Files[0].Reported);
    // The controls of SAP 9.70 still have their 38 records when the file is missing.
    QFile::remove(folder.filePath(QStringLiteral("controls.txt")));
    // Without this the five messages of the first load would be counted with the six of the
    // second.
    TestUser().clear();
    LoadHeatingTables(folder.path());
    EXPECT_EQ(controls().HeatingControlsTableV97.size(), 38);
    EXPECT_EQ(TestUser().messageTexts().size(), 6);
    EXPECT_EQ(TestUser().messageTexts()[1],
              QStringLiteral("Error %1 loading controls file from disk.").arg(code));
}

TEST(HeatingTablesLoad, TheAutomationObjectRaisesOnlyTheFirstFilesMessage) {
    gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
    QTemporaryDir folder;
    // The capture has to exist before the load, since the message is logged during it.
    LogCapture messages("calvix.messages");
    const HeatingTablesLoadResult result = LoadHeatingTables(folder.path());

    // Nobody is asked in this mode: the seam logs the one message raised.
    EXPECT_TRUE(TestUser().messages().empty());
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].endsWith(
        QStringLiteral("Error %1 loading heating file from disk.").arg(QFileDevice::OpenError)));
    EXPECT_TRUE(result.Files[0].Reported);
    // The other five files are missing too: their errors are kept in the result, but they are not
    // marked as reported.
    for (std::size_t i = 1; i < result.Files.size(); ++i) {
        EXPECT_NE(result.Files[i].Error, 0);
        EXPECT_FALSE(result.Files[i].Reported);
    }
}

TEST(HeatingTablesLoad, AnEmptyFolderMeansTheProgramDataFolder) {
    QTemporaryDir folder;
    const QByteArray previous = qgetenv("CALVIX_DATA_DIR");
    qputenv("CALVIX_DATA_DIR", folder.path().toLocal8Bit());
    writeFile(folder.filePath(QStringLiteral("controls2012.txt")),
              "4|1|No thermostatic control of room temperature|2||0.3|0||||||2601|992\n");
    const HeatingTablesLoadResult result = LoadHeatingTables(QString());
    // The earlier value is written back before the checks, because a failing ASSERT would return
    // from the test and skip it.
    qputenv("CALVIX_DATA_DIR", previous);

    EXPECT_EQ(result.Files[5].Path,
              QDir(folder.path()).filePath(QStringLiteral("controls2012.txt")));
    ASSERT_EQ(controls().HeatingControlsTable2012.size(), 1);
    EXPECT_EQ(controls().HeatingControlsTable2012[0].XMLSystemCode, 2601);
}

// Record lines past a table's capacity are ignored and logged; comments and empty lines among
// them do not count.
TEST(HeatingTablesLoad, RecordsPastTheCapacityAreIgnoredAndLogged) {
    struct Case {
        HeatingTableFile file;
        QByteArray line;
        int capacity;
    };
    const Case cases[] = {
        {HeatingTableFile::HeatingV97, "1|1|1|Boiler|1|65|1|1||1|1|1|1|0|0|T|1", 90},
        {HeatingTableFile::Heating2005, "1|1|1|Boiler|1||||1|1|Y|1|0|1|1|0||T|0|101|74|64|990",
         138},
        {HeatingTableFile::Heating2012, "1|1|1|Boiler|1|74|||1|1|Y|0|0|1|1|0||T|0|101|74|64|992",
         144},
        {HeatingTableFile::ControlsV97, "1|1|None|x|1|0|0.6", 38},
        {HeatingTableFile::Controls2005, "1|1|None|1||0.6|0||||||2101|990", 60},
        {HeatingTableFile::Controls2012, "1|1|None|1||0.6|0||||||2101|992", 68},
    };
    QTemporaryDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(HeatingTableFileName(c.file).toStdString());
        EXPECT_EQ(HeatingTableCapacity(c.file), c.capacity);
        QByteArray text;
        for (int i = 0; i < c.capacity + 3; ++i) {
            text += c.line + "\r\n";
            // The SAP 9.70 controls file knows no comment lines: each would be taken as a record
            // and upset the count.
            if (i % 10 == 0 && c.file != HeatingTableFile::ControlsV97)
                text += "// a comment\r\n\r\n";
        }
        const QString path = folder.filePath(HeatingTableFileName(c.file));
        writeFile(path, text);
        LogCapture log("calvix.sapmodel.heating");
        // Loading a single file leaves the other tables alone, which is why the sizes of all six
        // can be checked after the loop.
        const HeatingTableFileLoad load = LoadHeatingTableFile(c.file, path);
        EXPECT_EQ(load.Records, c.capacity);
        EXPECT_EQ(load.Ignored, 3);
        EXPECT_EQ(load.Error, 0);
        // The excess is logged once per file with its number, not once per line.
        ASSERT_EQ(log.texts().size(), 1);
        EXPECT_TRUE(log.texts()[0].contains(QStringLiteral("3 record line(s)")));
    }
    EXPECT_EQ(systems().HeatingSystemTableV97.size(), 90);
    EXPECT_EQ(systems().HeatingSystemTable2009.size(), 138);
    EXPECT_EQ(systems().HeatingSystemTable2012.size(), 144);
    EXPECT_EQ(controls().HeatingControlsTableV97.size(), 38);
    EXPECT_EQ(controls().HeatingControlsTable2009.size(), 60);
    EXPECT_EQ(controls().HeatingControlsTable2012.size(), 68);
}

TEST(HeatingTablesLoad, AFuelGroupOutsideTheEnumerationIsNone) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("heating.txt"));
    // The lines stop after six fields, yet all three are kept. Group 8 is the highest accepted, so
    // 9 lies just above the range and -1 just below it.
    writeFile(path, "1|1|1|A|9|65\n1|1|2|B|-1|65\n1|1|3|C|8|65\n");
    LoadHeatingTableFile(HeatingTableFile::HeatingV97, path);
    const auto& table = systems().HeatingSystemTableV97;
    ASSERT_EQ(table.size(), 3);
    EXPECT_EQ(table[0].FuelGroup, FuelGroups::id_UndefinedFuelGroup);
    EXPECT_EQ(table[1].FuelGroup, FuelGroups::id_UndefinedFuelGroup);
    EXPECT_EQ(table[2].FuelGroup, FuelGroups::id_HP);
}

TEST(SapVersionSet, TextRoundTripAndUnknownCodes) {
    struct Case {
        const char* text;
        const char* read;
        int unknown;
    };
    // The text written back is in ascending order and without blanks, so " 991 , 990" becomes
    // "990,991". In the last case abc, 993, 99.1 and -990 count as unknown, while the empty piece
    // between two commas does not: 4 in all.
    const Case cases[] = {
        {"", "", 0},
        {"992", "992", 0},
        {" 991 , 990", "990,991", 0},
        {"970,980,981,990,991,992", "970,980,981,990,991,992", 0},
        {"990,,abc,993,99.1,-990", "990", 4},
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that the count is really set, also when it is 0.
        int unknown = -1;
        const SapVersionSet set = SapVersionSet::fromText(QString::fromLatin1(c.text), &unknown);
        EXPECT_EQ(set.text(), QString::fromLatin1(c.read)) << c.text;
        EXPECT_EQ(unknown, c.unknown) << c.text;
        // Text written by a set must read back as an equal set, whatever the form of the first
        // text.
        EXPECT_EQ(SapVersionSet::fromText(set.text()), set);
    }
    // Naming the six known versions one by one equals the full set, and a set made by default
    // holds none.
    EXPECT_TRUE(SapVersionSet::fromText(u"970,980,981,990,991,992").isAll());
    EXPECT_TRUE(SapVersionSet{}.isEmpty());
    EXPECT_FALSE(SapVersionSet{}.contains(992));
}

} // namespace
