// The heating and controls tables shipped in data/: they load whole, every row belongs to a
// heating sub-group, every name and code the program sets or compares is where it looks for it,
// and, with the public CSVs beside the checkout, every figure is the CSV's of its own edition.

#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/tables/HeatingTablesForVersion.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "sapmodel/texts/SapHeatingLists.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <gtest/gtest.h>

#include <optional>

namespace {

// The ".." steps climb from the test fixtures folder to the top of the checkout. cleanPath
// resolves them in the text alone, without touching the disk, so a wrong path shows up when SetUp
// loads the tables.
const QString kDataFolder = QDir::cleanPath(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data"));
// This folder may be absent: readCsv then returns an empty list, and the tests that need the CSVs
// skip themselves.
const QString kCsvFolder = QStringLiteral(CALVIX_SHARED_DATA "/sap-tables");

// Loads the tables anew before each test. The tests read the rows through the lookups by version;
// m_result keeps the report of the load, not the rows the tests go through.
class ShippedHeatingTables : public ::testing::Test {
protected:
    void SetUp() override {
        m_result = LoadHeatingTables(kDataFolder);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to read
        // tables that did not load.
        ASSERT_TRUE(m_result.ok());
    }
    // The lookup's pointer is dereferenced at once, so the version must be one that has a table;
    // the tests ask for 970, 990 and 992. The list comes back by reference, which lets findSystem
    // hand out pointers to its rows.
    static const QList<HeatingSystemRecord>& systems(int version) {
        return *HeatingSystemTableForVersion(version);
    }
    static const QList<HeatingControlsRecord>& controls(int version) {
        return *HeatingControlsTableForVersion(version);
    }
    // One entry for each file read, with its path, error, record count and the counts of ignored
    // and short records.
    HeatingTablesLoadResult m_result;
};

TEST_F(ShippedHeatingTables, LoadWholeWithoutAMessage) {
    // SetUp has already run the load, so a message it gave the user would be waiting here.
    EXPECT_TRUE(TestUser().messages().empty());
    for (const HeatingTableFileLoad& load : m_result.Files) {
        SCOPED_TRACE(load.Path.toStdString());
        EXPECT_EQ(load.Error, 0);
        EXPECT_EQ(load.Ignored, 0);
        EXPECT_EQ(load.ShortRecords, 0);
        // A table may be exactly full. The capacity depends on the file, so it is asked for by the
        // load's own File.
        EXPECT_LE(load.Records, HeatingTableCapacity(load.File));
    }
    // Most later tests loop over the rows, and a loop over an empty table checks nothing and
    // passes. These four lines rule that out for the two tables with figures.
    EXPECT_FALSE(systems(990).isEmpty());
    EXPECT_FALSE(systems(992).isEmpty());
    EXPECT_FALSE(controls(990).isEmpty());
    EXPECT_FALSE(controls(992).isEmpty());
}

// Group and code must match in the same row: sub-group codes start again in each group, so
// sub-group 1 occurs in groups 1, 3 and 4 alike and says nothing alone.
bool isSubGroup(int group, int subGroup) {
    for (const HeatingSubGroupRow& row : HeatingSubGroupTable)
        if (static_cast<int>(row.Group) == group && row.Code == subGroup)
            return true;
    return false;
}

TEST_F(ShippedHeatingTables, RowsBelongToSubGroupsAndAreFoundByUniqueNames) {
    for (const int version : {970, 990, 992}) {
        SCOPED_TRACE(version);
        // The set starts empty for each version, so the same name may stand in the tables of two
        // editions but not twice in one sub-group of one table.
        QSet<QString> keys;
        for (const HeatingSystemRecord& row : systems(version)) {
            EXPECT_TRUE(isSubGroup(row.GroupCode, row.SubGroupCode))
                << row.zSystemName.toStdString();
            EXPECT_FALSE(row.zSystemName.isEmpty());
            // findSystem compares names exactly, so a blank before or after a name would make a
            // lookup by that name miss the row.
            EXPECT_EQ(row.zSystemName, row.zSystemName.trimmed());
            // Gives, for example, "1|1|Condensing with automatic ignition". The bars keep group 1,
            // sub-group 11 apart from group 11, sub-group 1. The name is put in last, so a "%1"
            // inside a name could not be taken for a place still to be filled.
            const QString key = QStringLiteral("%1|%2|%3")
                                    .arg(row.GroupCode)
                                    .arg(row.SubGroupCode)
                                    .arg(row.zSystemName);
            EXPECT_FALSE(keys.contains(key)) << key.toStdString();
            keys.insert(key);
        }
        // Controls have no sub-group in their key: group and name are what findControls searches
        // by, so that pair has to be unique.
        QSet<QString> controlKeys;
        for (const HeatingControlsRecord& row : controls(version)) {
            // The exception is for 9.70 alone. In the other tables a second empty name in a group
            // would fail below as a duplicate key.
            if (version == 970 && row.ControlsName.isEmpty())
                continue; // the empty records that fill the SAP 9.70 table
            // Heating groups 1 to 7, and 8 for the heat pumps' controls.
            EXPECT_GE(row.GroupCode, 1);
            EXPECT_LE(row.GroupCode, 8);
            EXPECT_GE(row.OrderCode, 1);
            const QString key = QStringLiteral("%1|%2").arg(row.GroupCode).arg(row.ControlsName);
            EXPECT_FALSE(controlKeys.contains(key)) << key.toStdString();
            controlKeys.insert(key);
        }
    }
}

// No public source gives a figure for SAP 9.70 or SAP 2005; every other row is backed for the
// versions of its own file at most.
TEST_F(ShippedHeatingTables, RowsAreBackedOnlyForTheVersionsOfTheirFile) {
    // The sets are compared whole: a row of the 9.90 table backed for 9.90 but not for 9.91 fails,
    // just as one backed for 9.92 does. An empty set, meaning no backing, passes in every table.
    const SapVersionSet sap2009 = SapVersionSet::fromText(u"990,991");
    const SapVersionSet sap2012 = SapVersionSet::fromText(u"992");
    for (const HeatingSystemRecord& row : systems(970))
        EXPECT_TRUE(row.BackedVersions.isEmpty());
    for (const HeatingControlsRecord& row : controls(970))
        EXPECT_TRUE(row.BackedVersions.isEmpty());
    for (const HeatingSystemRecord& row : systems(990))
        EXPECT_TRUE(row.BackedVersions.isEmpty() || row.BackedVersions == sap2009);
    for (const HeatingControlsRecord& row : controls(990))
        EXPECT_TRUE(row.BackedVersions.isEmpty() || row.BackedVersions == sap2009);
    for (const HeatingSystemRecord& row : systems(992))
        EXPECT_TRUE(row.BackedVersions.isEmpty() || row.BackedVersions == sap2012);
    for (const HeatingControlsRecord& row : controls(992))
        EXPECT_TRUE(row.BackedVersions.isEmpty() || row.BackedVersions == sap2012);
}

// Returns the first row that matches in group, sub-group and exact name, or null. The pointer
// leads into the table itself, so it holds as long as the table is not changed or loaded again.
const HeatingSystemRecord* findSystem(const QList<HeatingSystemRecord>& table, int group, int sub,
                                      const QString& name) {
    for (const HeatingSystemRecord& row : table)
        if (row.GroupCode == group && row.SubGroupCode == sub && row.zSystemName == name)
            return &row;
    return nullptr;
}

// Searches by name because the SAP code does not single out a row: in group 1 both "Programmer +
// roomstat + TRVs" and "Delayed start thermostat + programmer + TRVs" have code 2106. Returns null
// when there is no such row.
const HeatingControlsRecord* findControls(const QList<HeatingControlsRecord>& table, int group,
                                          const QString& name) {
    for (const HeatingControlsRecord& row : table)
        if (row.GroupCode == group && row.ControlsName == name)
            return &row;
    return nullptr;
}

// The systems the program sets by name (reference dwellings, imports, default secondary heating)
// and the SAP code each stands for, by the tables that use them: "2005" the table of versions
// 9.80 to 9.91, "2012" that of 9.92, "both" each.
TEST_F(ShippedHeatingTables, SystemsTheProgramNamesAreInTheTablesThatUseThem) {
    struct Case {
        // Must be "both", "2005" or "2012". A case with another word would match neither version
        // below and be passed over in silence.
        const char* tables;
        int group;
        int sub;
        const char* name;
        // 0 for a system without a SAP code, as with the micro-CHP rows and the community heating
        // row "All".
        int code;
    };
    // Names must be spelled exactly as in the tables, capitals and punctuation included. Heat
    // pumps appear under separate names for the two editions, because the 9.92 table splits them
    // by flow temperature and energy source.
    const Case cases[] = {
        {"both", 1, 1, "Condensing with automatic ignition", 102},
        {"both", 1, 1, "Non-condensing with automatic ignition", 101},
        {"both", 1, 1, "Condensing combi with automatic ignition", 104},
        {"both", 1, 1, "Non-condensing combi with automatic ignition", 103},
        {"both", 1, 4, "With automatic ignition (condensing)", 121},
        {"both", 1, 5, "Condensing boiler", 127},
        {"both", 1, 5, "Condensing combi", 130},
        {"both", 1, 5, "Combi 1998 or later", 129},
        {"both", 1, 5, "Standard oil boiler 1998 or later", 126},
        {"both", 1, 6, "Wood chip/pellet boiler", 155},
        {"both", 1, 6, "Auto (gravity) feed independent boiler in heated space", 153},
        {"both", 1, 6, "Stove (pellet-fired) with boiler to radiators", 159},
        {"both", 1, 6, "Open fire with back boiler to radiators", 156},
        {"both", 1, 6, "Closed roomheater with boiler to radiators", 158},
        {"both", 1, 6, "Manual feed independent in heated space (mineral or wood)", 151},
        {"both", 1, 7, "Dry core boiler in heated space", 193},
        {"2005", 1, 8, "Air-to-water heat pump", 204},
        {"2005", 1, 8, "Ground-to-water heat pump", 201},
        {"2012", 1, 8, "Electric Ground source heat pump with flow temperature <= 35°C", 211},
        {"2012", 1, 8, "Electric Ground source heat pump in other cases", 221},
        {"2012", 1, 8, "Electric Water source heat pump with flow temperature <= 35°C", 213},
        {"2012", 1, 8, "Electric Water source heat pump in other cases", 223},
        {"2012", 1, 8, "Electric Air source heat pump with flow temperature <= 35°C", 214},
        {"2012", 1, 8, "Electric Air source heat pump in other cases", 224},
        {"2012", 1, 8, "Gas-fired Ground source heat pump with flow temperature <= 35°C", 215},
        {"2012", 1, 8, "Gas-fired Ground source heat pump in other cases", 225},
        {"2012", 1, 8, "Gas-fired Water source heat pump with flow temperature <= 35°C", 216},
        {"2012", 1, 8, "Gas-fired Water source heat pump in other cases", 226},
        {"2012", 1, 8, "Gas-fired Air source heat pump with flow temperature <= 35°C", 217},
        {"2012", 1, 8, "Gas-fired Air source heat pump in other cases", 227},
        {"both", 1, 9, "Single burner with permanent pilot", 133},
        {"both", 1, 9, "Single burner with automatic ignition", 134},
        {"both", 1, 10, "Single burner", 139},
        {"both", 1, 11, "Micro-cogeneration (micro-CHP) Gas", 0},
        {"both", 1, 11, "Micro-cogeneration (micro-CHP) Oil", 0},
        {"both", 1, 11, "Micro-cogeneration (micro-CHP) Solid Fuel", 0},
        {"both", 3, 1, "Ducted, on-off control, 1998 or later", 502},
        {"both", 3, 2, "Ducted or stub-ducted, on/off control, 1998 or later", 507},
        {"both", 3, 3, "Ducted output (on/off control)", 512},
        {"both", 3, 4, "Electricaire system", 515},
        {"both", 4, 1, "Gas fire, flueless", 613},
        {"2005", 4, 1, "Decorative fuel effect gas fire, open to chimney", 612},
        {"both", 4, 2, "Closed room heater", 633},
        {"both", 4, 2, "Open fire in grate", 631},
        {"both", 4, 3, "Panel, convector or radiant heaters", 691},
        {"both", 4, 4, "Room heater, 2000 or later", 623},
        {"both", 6, 1, "All", 0},
    };
    for (const Case& c : cases) {
        // The names hold "°C", which is not ASCII, so they have to be decoded as UTF-8 to equal
        // the names in the tables.
        const QString name = QString::fromUtf8(c.name);
        for (const int version : {990, 992}) {
            // A "2012" case, for example, is skipped for 990, where the word looked for is "2005",
            // and tested for 992. A "both" case is tested for each.
            const bool used = qstrcmp(c.tables, "both") == 0 ||
                              qstrcmp(c.tables, version == 992 ? "2012" : "2005") == 0;
            if (!used)
                continue;
            const HeatingSystemRecord* row = findSystem(systems(version), c.group, c.sub, name);
            // Must be fatal, since the next line reads through the pointer. The first missing name
            // therefore ends the test, and the cases after it are not tried.
            ASSERT_NE(row, nullptr) << c.name << " for " << version;
            EXPECT_EQ(row->XMLSystemCode, c.code) << c.name;
        }
    }
}

// The group, sub-group and system numbers the worksheets and checks name, with the systems they
// mean.
TEST_F(ShippedHeatingTables, SystemNumbersTheProgramComparesMeanTheirSystems) {
    // Here a system is pinned down by its number within the sub-group instead of its name; code is
    // the SAP code that the row with this number must have.
    struct Case {
        int version;
        int group;
        int sub;
        int number;
        int code;
    };
    // Numbers do not follow the order of the SAP codes: in 4|1 of the 9.90 table number 3 is code
    // 609 and number 4 is code 604. Nor are they unique: 1|8 number 4 of the 9.92 table stands for
    // both 214 and 224.
    const Case cases[] = {
        {990, 1, 7, 5, 192},
        {992, 1, 7, 5, 192}, // electric CPSU
        {990, 1, 7, 6, 191},
        {992, 1, 7, 6, 191}, // direct-acting electric boiler
        {990, 1, 8, 2, 202},
        {990, 1, 8, 4, 204}, // heat pumps: auxiliary heater, air source
        {992, 1, 8, 4, 214},
        {992, 1, 8, 4, 224},
        {990, 3, 5, 2, 522},
        {990, 3, 5, 1, 521},
        {990, 3, 5, 3, 523},
        {990, 2, 1, 8, 408},
        {992, 2, 1, 8, 408}, // integrated
                             // storage/direct-acting
        {990, 7, 1, 2, 422},
        {990, 7, 1, 3, 423},
        {992, 7, 1, 3, 423},
        {990, 1, 6, 3, 153},
        {990, 1, 6, 5, 156},
        {990, 1, 6, 7, 158}, // solid fuel minima
        {990, 1, 9, 1, 133},
        {990, 1, 9, 2, 134}, // single-burner range cookers
        {990, 4, 2, 2, 632},
        {990, 4, 2, 4, 634},
        {990, 4, 2, 6, 636}, // with boiler
        {990, 4, 1, 2, 603},
        {990, 4, 1, 4, 604},
        {990, 4, 1, 3, 609}, // gas fire minima
        {990, 4, 1, 5, 605},
        {990, 4, 1, 8, 606},
        {990, 4, 1, 6, 610},
        {990, 4, 1, 9, 607},
    };
    for (const Case& c : cases) {
        // Since one number can belong to several rows, the search asks for a row that matches
        // number and code together. Taking the first row with the number and then comparing its
        // code would fail for one of 214 and 224.
        bool found = false;
        for (const HeatingSystemRecord& row : systems(c.version))
            if (row.GroupCode == c.group && row.SubGroupCode == c.sub &&
                row.SystemCode == c.number && row.XMLSystemCode == c.code)
                found = true;
        // Not fatal, so one run reports every case that has no row.
        EXPECT_TRUE(found) << c.version << " " << c.group << "|" << c.sub << "|" << c.number;
    }
    // The electric CPSU is also found by its name.
    for (const int version : {990, 992})
        for (const HeatingSystemRecord& row : systems(version))
            EXPECT_EQ(row.XMLSystemCode == 192, row.zSystemName.contains(u"Electric CPSU"));
}

// Codes the worksheets, checks and lodgement compare the rows' SAP codes with.
TEST_F(ShippedHeatingTables, SapCodesTheProgramComparesAreInTheTables) {
    // Asks whether the code occurs anywhere in the table, whatever the group. Which system it
    // stands for is tested by the name and number cases above.
    const auto hasSystemCode = [](const QList<HeatingSystemRecord>& table, int code) {
        for (const HeatingSystemRecord& row : table)
            if (row.XMLSystemCode == code)
                return true;
        return false;
    };
    // The same search over the controls, which are records of another type.
    const auto hasControlsCode = [](const QList<HeatingControlsRecord>& table, int code) {
        for (const HeatingControlsRecord& row : table)
            if (row.XMLSystemCode == code)
                return true;
        return false;
    };
    // These have to be in both tables; the codes tested after this loop are asked of one edition's
    // table.
    for (const int code : {191, 192, 421, 423, 613, 631, 632, 693, 102, 104, 106, 108, 113, 114,
                           121, 123, 127, 130}) {
        EXPECT_TRUE(hasSystemCode(systems(990), code)) << code;
        EXPECT_TRUE(hasSystemCode(systems(992), code)) << code;
    }
    EXPECT_TRUE(hasSystemCode(systems(990), 202));
    // Of these, the heat pump codes 211 to 224 belong to the 9.92 names split by flow temperature,
    // which the 9.90 table is not asked for.
    for (const int code : {211, 213, 214, 221, 223, 224, 511, 520, 606})
        EXPECT_TRUE(hasSystemCode(systems(992), code)) << code;
    for (const int code :
         {2601, 2602, 2604, 2301, 2302, 2303, 2304, 2305, 2306, 2307, 2308, 2309, 2310}) {
        EXPECT_TRUE(hasControlsCode(controls(990), code)) << code;
        EXPECT_TRUE(hasControlsCode(controls(992), code)) << code;
    }
    EXPECT_TRUE(hasControlsCode(controls(992), 2311));
    EXPECT_TRUE(hasControlsCode(controls(992), 2312));
    // The condensing test by name agrees with the condensing codes.
    const QSet<int> condensing = {102, 104, 106, 108, 113, 114, 121, 123, 127, 130};
    for (const int version : {990, 992}) {
        for (const HeatingSystemRecord& row : systems(version)) {
            // Looks at sub-groups 1 to 5 of the boiler group. Codes 121 and 123 would fail the
            // comparison, as their names have the word with a small "c" while the set counts them
            // as condensing.
            if (row.GroupCode != 1 || row.SubGroupCode > 5 || row.XMLSystemCode == 121 ||
                row.XMLSystemCode == 123)
                continue; // the CPSUs' names write "(condensing)"
            // The search heeds capitals, and that is what makes it work: "Non-condensing with
            // automatic ignition" (101) does not contain "Condensing", while "Condensing with
            // automatic ignition" (102) does. Equality tests both directions, so a condensing name
            // with a code outside the set fails as well.
            EXPECT_EQ(row.zSystemName.contains(u"Condensing"),
                      condensing.contains(row.XMLSystemCode))
                << row.zSystemName.toStdString();
        }
    }
}

TEST_F(ShippedHeatingTables, ControlsTheProgramNamesAreInTheTablesThatUseThem) {
    // Controls are named by group and name, with no sub-group. The tables field takes the same
    // three words as in the systems test.
    struct Case {
        const char* tables;
        int group;
        const char* name;
        int code;
        // Needed beside the code, because a delayed start thermostat shares the code of the plain
        // control: 2104 is both "Programmer + room thermostat" and "Delayed start thermostat +
        // programmer" in the 9.92 table.
        bool delayedStart;
    };
    // In the 9.92 table the heat pump controls of group 8 carry their code at the front of the
    // name, as in "2207 Time and temperature zone control". A lookup without the number would not
    // find them.
    const Case cases[] = {
        {"both", 1, "No thermostatic control of room temperature", 2101, false},
        {"both", 1, "Programmer + at least 2 room thermostats", 2105, false},
        {"both", 1, "Programmer + roomstat + TRVs", 2106, false},
        {"both", 1, "Delayed start thermostat + programmer", 2104, true},
        {"both", 1, "Delayed start thermostat + programmer + TRVs", 2106, true},
        {"both", 1, "Time and temperature zone control", 2110, false},
        {"2012", 1, "Programmer + room thermostat", 2104, false},
        {"2012", 1, "Delayed start time and temperature zone control", 2110, true},
        {"2005", 8, "Programmer + room thermostat", 2204, false},
        {"2012", 8, "2201 No thermostatic control of room temperature", 2201, false},
        {"2012", 8, "2205 Programmer + at least 2 room thermostats", 2205, false},
        {"2012", 8, "2206 Programmer + TRVs + bypass", 2206, false},
        {"2012", 8, "2204 Delayed start thermostat + programmer", 2204, true},
        {"2012", 8, "2206 Delayed start thermostat + programmer + TRVs", 2206, true},
        {"2012", 8, "2207 Time and temperature zone control", 2207, false},
        {"2005", 2, "CELECT-type controls", 2403, false},
        {"2005", 4, "Programmer + roomstat", 2605, false},
    };
    for (const Case& c : cases) {
        for (const int version : {990, 992}) {
            const bool used = qstrcmp(c.tables, "both") == 0 ||
                              qstrcmp(c.tables, version == 992 ? "2012" : "2005") == 0;
            if (!used)
                continue;
            const HeatingControlsRecord* row =
                findControls(controls(version), c.group, QString::fromUtf8(c.name));
            ASSERT_NE(row, nullptr) << c.name << " for " << version;
            EXPECT_EQ(row->XMLSystemCode, c.code) << c.name;
            EXPECT_EQ(row->HasDelayedStartThermostat, c.delayedStart) << c.name;
            // Flag and name have to agree, so code that tests for the word "Delay" and code that
            // reads the flag reach the same answer for these rows.
            EXPECT_EQ(row->ControlsName.contains(u"Delay"), c.delayedStart) << c.name;
        }
    }
    // The 9.70 table is searched by order number, not by name, to show which control comes first
    // in the boiler group. The pointer leads into the table and stays good after the loop.
    const HeatingControlsRecord* first = nullptr;
    for (const HeatingControlsRecord& row : controls(970))
        if (row.GroupCode == 1 && row.OrderCode == 1)
            first = &row;
    ASSERT_NE(first, nullptr);
    // The lookups that follow read OrderCode without testing for null. They may, because this name
    // is a "both" case above, where a missing row has already ended the test.
    EXPECT_EQ(first->ControlsName, QStringLiteral("No thermostatic control of room temperature"));
    // The first row of the boiler group is the one without any control.
    for (const int version : {990, 992})
        EXPECT_EQ(findControls(controls(version), 1,
                               QStringLiteral("No thermostatic control of room temperature"))
                      ->OrderCode,
                  1);
    // The CELECT check compares the word in capitals in systems and controls alike.
    for (const int version : {990, 992}) {
        // Counts systems that have the word in capitals. The loop after it rejects the spelling
        // "Celect", which this count would not see. A new CELECT system in either table means
        // changing the 6.
        int celectSystems = 0;
        for (const HeatingSystemRecord& row : systems(version))
            celectSystems += row.zSystemName.contains(u"CELECT") ? 1 : 0;
        EXPECT_EQ(celectSystems, 6) << version;
        for (const HeatingSystemRecord& row : systems(version))
            EXPECT_FALSE(row.zSystemName.contains(u"Celect"));
        EXPECT_NE(findControls(controls(version), 2, QStringLiteral("CELECT-type controls")),
                  nullptr);
    }
}

// ---- The figures against the public CSVs --------------------------------------------------

using CsvRow = QHash<QString, QString>;

// A small reader of the CSVs: fields separated by ",", a field in double quotes may hold "," and
// doubled quotes.
QList<CsvRow> readCsv(const QString& name) {
    QFile file(QDir(kCsvFolder).filePath(name));
    // A file that cannot be opened gives an empty list, not an error. Callers must notice it
    // themselves, by asserting that the list is not empty or by requiring a least number of rows.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    QList<QStringList> records;
    QStringList fields;
    QString field;
    // True between an opening and a closing quote. Commas and line ends met in that state are part
    // of the field, so one record may run over several lines.
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Has to come before the test for a single quote, which would otherwise end the field
            // at the first of the two. The text "a ""b"" c" in quotes becomes a "b" c.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                // Steps over the second quote of the pair, so that it is not read again as the
                // closing one.
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << field;
            field.clear();
        } else if (c == u'\n' || c == u'\r') {
            // Takes CR LF as one line end. Read as two, it would add a record with one empty field
            // after every line.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            fields << field;
            field.clear();
            records << fields;
            fields.clear();
        } else {
            field += c;
        }
    }
    // Keeps a last line that has no line end. After a file that does end with one, both are empty
    // and no extra record is made.
    if (!field.isEmpty() || !fields.isEmpty())
        records << (fields << field);
    QList<CsvRow> rows;
    // Record 0 holds the column names, so rows start at 1. With no records at all the loop does
    // not run and records[0] is not touched.
    for (qsizetype r = 1; r < records.size(); ++r) {
        CsvRow row;
        // Stops at the shorter of heading and record. Columns missing from a short record are
        // absent from the row and read as empty text; fields beyond the headings are dropped.
        for (qsizetype f = 0; f < records[0].size() && f < records[r].size(); ++f)
            row.insert(records[0][f], records[r][f]);
        rows << row;
    }
    return rows;
}

// A figure as the table holds it: the CSV's number, or 0 when it prints none. "Table 4d" is its
// radiators row, heating type 1 and responsiveness 1.
double figure(const CsvRow& row, const QString& column) {
    // A column the CSV does not have gives empty text here and so ends as 0, the same as an empty
    // cell.
    const QString text = row.value(column).trimmed();
    if (text == u"Table 4d")
        return 1;
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Since a printed 0 and no figure both give 0, code that must tell them apart has to look at
    // the cell's text, as the test of BackedVersions in compareControls does.
    return ok ? value : 0;
}

int table11Group(const CsvRow& row) {
    const double fraction = figure(row, QStringLiteral("table11_secondary_fraction"));
    // Turns the fraction into a group number: 0.1 gives 1, 0.15 gives 2, 0.2 gives 3, and no or
    // another fraction gives 0. Exact comparison works because the parsed text and the literal
    // round to the same double.
    return fraction == 0.1 ? 1 : fraction == 0.15 ? 2 : fraction == 0.2 ? 3 : 0;
}

// The CSV row a system row comes from: by its code, and for storage heaters by the tariff of its
// sub-group.
std::optional<CsvRow> csvRowOf(const QList<CsvRow>& csv, const HeatingSystemRecord& row) {
    for (const CsvRow& candidate : csv) {
        // Text that is not a number counts as 0 here, so a row with code 0 would match the first
        // such line. The caller therefore passes only rows that have a code.
        if (candidate.value(QStringLiteral("sap_code")).toInt() != row.XMLSystemCode)
            continue;
        // Skips the candidate when the two sides differ: a row of sub-group 2 needs a tariff with
        // "24-hour", and a row of another storage sub-group needs one without it. Without this
        // step both would take the first line with their code.
        if (row.GroupCode == 2 && candidate.value(QStringLiteral("tariff")).contains(u"24-hour") !=
                                      (row.SubGroupCode == 2))
            continue;
        // Hot water lines are passed over, so a space heating system is not compared with their
        // figures.
        if (candidate.value(QStringLiteral("category"))
                .startsWith(u"Hot water", Qt::CaseInsensitive))
            continue;
        // The first match wins. It is returned as a copy, so it does not depend on the list it
        // came from.
        return candidate;
    }
    return std::nullopt;
}

// Adds the comparison with the CSVs to the loaded tables. Its tests are skipped, not failed, where
// the CSVs are not there.
class HeatingTablesAgainstCsvs : public ShippedHeatingTables {
protected:
    void SetUp() override {
        // One file stands for the whole set: if it is there but another is missing, the tests fail
        // on empty data. GTEST_SKIP leaves SetUp at once, so the tables are not loaded for a
        // skipped test.
        if (!QFileInfo::exists(
                QDir(kCsvFolder).filePath(QStringLiteral("heating-systems-9.92.csv"))))
            GTEST_SKIP() << "public SAP table CSVs not present";
        // This override replaces the base class's SetUp, so the load has to be called for
        // explicitly.
        ShippedHeatingTables::SetUp();
    }

    // Every figure of the file's rows against the edition's CSV: equal to it, or 0 where the CSV
    // prints none; rows without a row in the CSV hold no figure.
    void compareSystems(int version, const QString& csvName) {
        const QList<CsvRow> csv = readCsv(csvName);
        // Fatal, but it ends this function and not the test that called it.
        ASSERT_FALSE(csv.isEmpty());
        const bool sap2012 = version == 992;
        for (const HeatingSystemRecord& row : systems(version)) {
            SCOPED_TRACE(row.zSystemName.toStdString());
            // These three fields must be 0 in each row, community heating included, which is why
            // they are tested before group 6 is skipped.
            EXPECT_EQ(row.NHERsystem, 0);
            EXPECT_EQ(row.Table11Column2Group, 0);
            EXPECT_EQ(row.V98Table11MainHeatingGroup, 0);
            if (row.GroupCode == 6)
                continue; // community heating: below
            // Rows with code 0 are not looked up, so they take the branch for systems without a
            // CSV row.
            const std::optional<CsvRow> source =
                row.XMLSystemCode ? csvRowOf(csv, row) : std::nullopt;
            if (!source) {
                // Micro-CHP has no row of the CSVs; it heats wet emitters as a boiler does, so it
                // has the heating type and responsiveness of Table 4d's radiators, 1 and 1.0.
                const bool microCHP = row.GroupCode == 1 && row.SubGroupCode == 11;
                // Without a public figure a row must not claim to be backed for a version.
                EXPECT_TRUE(row.BackedVersions.isEmpty());
                EXPECT_EQ(row.SpaceEfficiency, 0);
                EXPECT_EQ(row.Responsiveness, microCHP ? 1 : 0);
                EXPECT_EQ(row.Table4HeatingType, microCHP ? 1 : 0);
                EXPECT_EQ(row.Efficiency2009Winter, 0);
                EXPECT_EQ(row.HETASSpaceEfficiency, 0);
                continue;
            }
            const CsvRow& c = *source;
            const bool table4b = c.value(QStringLiteral("category")).startsWith(u"Table 4b");
            const double winter = figure(c, QStringLiteral("efficiency_winter"));
            // One column serves two meanings: the summer efficiency of a Table 4b boiler, or the
            // water efficiency of another system. The tests below decide by table4b and the water
            // rule which it is.
            const double second = figure(c, QStringLiteral("efficiency_summer_or_water"));
            // SAP 2005's own figure of a Table 4b boiler is not public.
            EXPECT_EQ(row.SpaceEfficiency, table4b && !sap2012 ? 0 : winter);
            // A Table 4a system with a water efficiency of its own keeps it beside its space
            // efficiency, as a Table 4b boiler keeps its winter and summer pair.
            const bool pair =
                table4b || (c.value(QStringLiteral("water_efficiency_rule")).trimmed() ==
                                u"separate water efficiency" &&
                            winter > 0 && second > 0);
            // With a winter figure of 80 and a second one of 70, a Table 4b boiler must hold 80
            // and 70. A system whose rule is not "separate water efficiency" must hold 0 and 0,
            // and keep its 80 in SpaceEfficiency alone.
            EXPECT_EQ(row.Efficiency2009Winter, pair ? winter : 0);
            EXPECT_EQ(row.Efficiency2009Summer, pair ? second : 0);
            EXPECT_EQ(row.HETASSpaceEfficiency, figure(c, QStringLiteral("efficiency_hetas")));
            EXPECT_EQ(row.LPGSpaceEfficiency, figure(c, QStringLiteral("efficiency_lpg")));
            EXPECT_EQ(row.Table4HeatingType, figure(c, QStringLiteral("heating_type")));
            EXPECT_EQ(row.Responsiveness, figure(c, QStringLiteral("responsiveness")));
            // Any text other than "TRUE", an empty cell included, means false. For a backed row
            // the cell must be filled, which is tested further down.
            EXPECT_EQ(row.FanAssisted, c.value(QStringLiteral("fan_assisted")) == u"TRUE");
            // The CSV counts an oil boiler's oil pump among its pumps; the row holds the central
            // heating circulators only.
            const double pumps = figure(c, QStringLiteral("pumps"));
            // An oil boiler printed with 2 pumps must hold 1. One printed with 1 keeps 1, and
            // other fuels keep the printed number.
            const bool oilPump = row.FuelGroup == FuelGroups::id_Oil && pumps >= 2;
            EXPECT_EQ(row.NumberOfPumps, oilPump ? pumps - 1 : pumps);
            // Heat pumps stand in two places, sub-group 8 of group 1 and sub-group 5 of group 3.
            // For SAP 2012 their second figure is expected in the water heating field; every other
            // row, and the whole 9.90 table, must hold 0 there.
            const bool heatPump = (row.GroupCode == 1 && row.SubGroupCode == 8) ||
                                  (row.GroupCode == 3 && row.SubGroupCode == 5);
            EXPECT_EQ(row.HeatPumpWaterHeatingEff_WasCost, sap2012 && heatPump ? second : 0);
            // The SAP 2012 CSV gives no Table 11 fraction.
            EXPECT_EQ(row.Table11Column1Group, sap2012 ? 0 : table11Group(c));
            // Tests one direction: a backed row must rest on printed figures, while a row with
            // figures may still be unbacked. A Table 4b boiler needs both of its efficiencies,
            // another system just the first.
            if (!row.BackedVersions.isEmpty()) {
                EXPECT_TRUE(table4b ? winter > 0 && second > 0 : winter > 0);
                EXPECT_GT(row.Table4HeatingType, 0);
                EXPECT_FALSE(c.value(QStringLiteral("fan_assisted")).isEmpty());
            }
        }
    }

    void compareControls(int version, const QString& csvName) {
        const QList<CsvRow> csv = readCsv(csvName);
        ASSERT_FALSE(csv.isEmpty());
        for (const HeatingControlsRecord& row : controls(version)) {
            SCOPED_TRACE(row.ControlsName.toStdString());
            std::optional<CsvRow> source;
            // The loop runs to the end, so if a code were repeated the last line would count,
            // unlike in csvRowOf, where the first does.
            for (const CsvRow& c : csv)
                if (c.value(QStringLiteral("sap_code")).toInt() == row.XMLSystemCode)
                    source = c;
            // Every control must have a line in the CSV; there is no exception such as micro-CHP
            // has among the systems. The first one without it ends the comparison of this table.
            ASSERT_TRUE(source.has_value());
            EXPECT_EQ(row.ControlCode, figure(*source, QStringLiteral("control_type")));
            // A delayed-start thermostat lowers the boiler group's temperature by 0.15.
            const double delayedStart =
                row.HasDelayedStartThermostat && row.GroupCode == 1 ? -0.15 : 0;
            // A tolerance is used because adding -0.15 to a printed decimal can differ in its last
            // binary digits from the figure the table holds.
            EXPECT_NEAR(row.TempAdj,
                        figure(*source, QStringLiteral("temperature_adjustment")) + delayedStart,
                        1e-12);
            EXPECT_EQ(row.Efficiency, 0);
            // Unlike for systems this goes both ways: backed exactly when the control type is
            // printed. It looks at the text, since figure would give 0 for an empty cell and for a
            // printed 0 alike.
            EXPECT_EQ(row.BackedVersions.isEmpty(),
                      source->value(QStringLiteral("control_type")).isEmpty());
        }
    }
};

TEST_F(HeatingTablesAgainstCsvs, Sap2009SystemsAreTheSap2009Figures) {
    compareSystems(990, QStringLiteral("heating-systems-9.90.csv"));
}

TEST_F(HeatingTablesAgainstCsvs, Sap2012SystemsAreTheSap2012Figures) {
    compareSystems(992, QStringLiteral("heating-systems-9.92.csv"));
}

TEST_F(HeatingTablesAgainstCsvs, ControlsAreTheFiguresOfTheirEdition) {
    // The calls are independent: if the first stops early at a fatal failure, the second still
    // runs.
    compareControls(990, QStringLiteral("heating-controls-9.90.csv"));
    compareControls(992, QStringLiteral("heating-controls-9.92.csv"));
}

// Every space heating row of the published tables is a row of the edition's table: a dwelling
// with a system the table lacks would be rated from an empty row. Not rows of their own: the
// community codes (one "All" row) and "no heating system present".
TEST_F(HeatingTablesAgainstCsvs, EveryPublishedSystemIsARowOfItsTable) {
    struct Case {
        int version;
        const char* csv;
        int rows;
    };
    for (const Case& c :
         {Case{990, "heating-systems-9.90.csv", 138}, Case{992, "heating-systems-9.92.csv", 144}}) {
        SCOPED_TRACE(c.csv);
        // The exact number of rows, those without a SAP code included. Adding or removing a row in
        // data/ means changing the number in the case list.
        EXPECT_EQ(systems(c.version).size(), c.rows);
        // Rows that share a code count once here, so this set can be smaller than the table.
        QSet<int> codes;
        for (const HeatingSystemRecord& row : systems(c.version))
            codes.insert(row.XMLSystemCode);
        int published = 0;
        for (const CsvRow& csvRow : readCsv(QString::fromLatin1(c.csv))) {
            bool numbered = false;
            const int code = csvRow.value(QStringLiteral("sap_code")).toInt(&numbered);
            // An empty or non-numeric code leaves numbered false, and the line is passed over
            // before its code of 0 could be looked for.
            if (!numbered || (code >= 301 && code <= 310) || code == 699 ||
                csvRow.value(QStringLiteral("category"))
                    .startsWith(u"Hot water", Qt::CaseInsensitive))
                continue;
            ++published;
            EXPECT_TRUE(codes.contains(code)) << code;
        }
        // Guards against a CSV that could not be read: with no lines the loop would test nothing
        // and still pass.
        EXPECT_GT(published, 100);
        // Asked for by number in both tables, whether or not the CSV lists them.
        for (const int code : {525, 526, 527, 625})
            EXPECT_TRUE(codes.contains(code)) << code;
    }
}

// Community heating is one row: the heating type and responsiveness that every community row of
// the edition's Table 4a prints.
TEST_F(HeatingTablesAgainstCsvs, CommunityHeatingTakesTheCommunityRowsCommonFigures) {
    struct Case {
        int version;
        const char* csv;
    };
    for (const Case& c :
         {Case{990, "heating-systems-9.90.csv"}, Case{992, "heating-systems-9.92.csv"}}) {
        const HeatingSystemRecord* row =
            findSystem(systems(c.version), 6, 1, QStringLiteral("All"));
        // Fatal because the loop below reads through the pointer for each community line.
        ASSERT_NE(row, nullptr);
        int members = 0;
        for (const CsvRow& csvRow : readCsv(QString::fromLatin1(c.csv))) {
            const QString category = csvRow.value(QStringLiteral("category"));
            // The first letter is left off so that "Community" and "community" both match in a
            // search that heeds capitals.
            if (!category.contains(u"ommunity") ||
                category.startsWith(u"Hot water", Qt::CaseInsensitive) ||
                category.startsWith(u"hot water"))
                continue;
            ++members;
            // One row is compared with each community line in turn, so the test can pass only if
            // all those lines agree with one another.
            EXPECT_EQ(row->Table4HeatingType, figure(csvRow, QStringLiteral("heating_type")));
            EXPECT_EQ(row->Responsiveness, figure(csvRow, QStringLiteral("responsiveness")));
        }
        // Shows that lines were found at all; an unread CSV or a changed category name would
        // otherwise leave the figures untested.
        EXPECT_GE(members, 5);
        EXPECT_EQ(row->SpaceEfficiency, 0); // the heat sources give the efficiencies
        // Community heating is backed although it has no space efficiency. It could not meet
        // compareSystems' rule that a backed row has one, which is why group 6 is left out there
        // and tested here.
        EXPECT_FALSE(row->BackedVersions.isEmpty());
    }
}

} // namespace
