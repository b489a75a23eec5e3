// The heating systems, controls and fuels that the program sets by name (the Scottish simplified
// approach, the shortfall calculator and the notional dwelling's heating) are found by the
// look-ups in the shipped tables of every SAP version that uses them.

#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/tables/HeatingTablesReader.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The macro has to be a string literal, since it is joined to the relative part at compile time.
// cleanPath then resolves the three steps up by text alone: fixtures in /r/a/b/c give /r/data.
const QString kDataFolder = QDir::cleanPath(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data"));

// Loads the heating tables before each test, because the look-ups take no table argument and
// search what was loaded. The assertion in SetUp is fatal, so after a failed load the test body is
// skipped and does not add a run of misleading look-up failures.
class ShippedHeatingLookups : public ::testing::Test {
protected:
    // The tables are part of the repository: one missing or unreadable is a failure.
    void SetUp() override { ASSERT_TRUE(LoadHeatingTables(kDataFolder).ok()); }
};

// Versions: "2005" the SAP 2005 and 2009 versions 9.80 to 9.91, "2012" version 9.92.
struct NamedHeating {
    // Tag read by versionsOf, which decides how many times the case is looked up.
    const char* versions;
    // Passed as an enumerator to the system look-up and as its plain number to the controls
    // look-up.
    HeatingSystemGroups group;
    const char* subGroup;
    const char* system;
    const char* controls; // nullptr: none set
    // Null here means that no fuel is set, and the fuel check is then left out.
    const char* fuel;
};

// Turns a case's tag into version numbers. Only the exact texts "2012" and "2005" narrow the list;
// "all", like any other text, gives all five versions.
std::vector<int> versionsOf(const char* versions) {
    if (qstrcmp(versions, "2012") == 0)
        return {992};
    if (qstrcmp(versions, "2005") == 0)
        return {980, 981, 990, 991};
    return {980, 981, 990, 991, 992};
}

TEST_F(ShippedHeatingLookups, EverySystemControlAndFuelSetByName) {
    using H = HeatingSystemGroups;
    // Names must match the shipped tables exactly. Where a control is named differently from
    // version to version, the heating is split over several rows: the notional gas boiler has an
    // "all" row for system and fuel, then a "2005" and a "2012" row, each with its own control
    // name and no fuel.
    const NamedHeating cases[] = {
        // Scottish simplified approach and shortfall calculator (SAP 2005).
        {"2005", H::id_Wet, "Gas boilers (including LPG) 1998 or later",
         "Condensing with automatic ignition", "Programmer + roomstat + TRVs", "Gas (mains)"},
        {"2005", H::id_Wet, "Gas boilers (including LPG) 1998 or later",
         "Condensing with automatic ignition", "Programmer + roomstat + TRVs", "Bulk LPG"},
        {"2005", H::id_Wet, "Oil boilers", "Condensing boiler", "Programmer + roomstat + TRVs",
         "Heating oil"},
        {"2005", H::id_Wet, "Heat pumps", "Air-to-water heat pump", "Programmer + room thermostat",
         "Standard tariff"},
        {"2005", H::id_Wet, "Solid fuel boilers", "Wood chip/pellet boiler",
         "Programmer + roomstat + TRVs", "Wood pellets (bulk supply in bags, for main heating)"},
        {"2005", H::id_Wet, "Solid fuel boilers",
         "Auto (gravity) feed independent boiler in heated space", "Programmer + roomstat + TRVs",
         "Anthracite"},
        {"2005", H::id_Room, "Solid fuel", "Closed room heater", nullptr, "Wood logs"},
        {"2005", H::id_Room, "Electric (direct acting)", "Panel, convector or radiant heaters",
         nullptr, "Standard tariff"},
        {"2005", H::id_Room, "Gas", "Decorative fuel effect gas fire, open to chimney", nullptr,
         "Gas (mains)"},
        {"2005", H::id_Room, "Gas", "Gas fire, flueless", nullptr, "Gas (mains)"},
        {"2005", H::id_Room, "Solid fuel", "Open fire in grate", nullptr, nullptr},
        // The notional dwelling's heating (SAP 2009 and 2012).
        {"all", H::id_Wet, "Gas boilers (including LPG) 1998 or later",
         "Condensing with automatic ignition", nullptr, "Gas (mains)"},
        {"2005", H::id_Wet, "Gas boilers (including LPG) 1998 or later",
         "Condensing with automatic ignition", "Delayed start thermostat + programmer + TRVs",
         nullptr},
        {"2012", H::id_Wet, "Gas boilers (including LPG) 1998 or later",
         "Condensing with automatic ignition", "Delayed start time and temperature zone control",
         nullptr},
        {"all", H::id_Wet, "Oil boilers", "Condensing boiler", nullptr, "Heating oil"},
        {"2012", H::id_Wet, "Heat pumps", "Electric Air source heat pump in other cases",
         "2207 Time and temperature zone control", "Standard tariff"},
        {"all", H::id_Wet, "Solid fuel boilers", "Wood chip/pellet boiler", nullptr,
         "Wood pellets (bulk supply in bags, for main heating)"},
        {"2012", H::id_Wet, "Solid fuel boilers", "Wood chip/pellet boiler",
         "Delayed start time and temperature zone control", nullptr},
        {"all", H::id_Wet, "Solid fuel boilers",
         "Auto (gravity) feed independent boiler in heated space", "Programmer + roomstat + TRVs",
         "Anthracite"},
        {"all", H::id_Room, "Solid fuel", "Closed room heater", nullptr, "Wood logs"},
        {"all", H::id_Room, "Electric (direct acting)", "Panel, convector or radiant heaters",
         nullptr, "Standard tariff"},
    };
    for (const NamedHeating& c : cases) {
        const QString subGroup = QString::fromUtf8(c.subGroup);
        const QString system = QString::fromUtf8(c.system);
        for (const int version : versionsOf(c.versions)) {
            // The row's name and version are attached to any failure below, since the same
            // assertion runs for many rows and versions.
            SCOPED_TRACE(testing::Message() << c.system << " for " << version);
            HeatingSystemRecord row;
            // Fatal, because the record is read next; a system that is not found therefore ends
            // the whole test, and later rows are not tried.
            ASSERT_TRUE(FindHeatingSystemRecordV98(row, c.group, subGroup, version, system));
            // A successful search is not enough: the record has to be the one of the requested
            // name, not a near match.
            EXPECT_EQ(row.zSystemName, system);
            if (c.controls != nullptr) {
                // A fresh record for each search keeps a failed look-up from passing on the name
                // left by an earlier one.
                HeatingControlsRecord controls;
                EXPECT_TRUE(FindHeatingControlsRecord(controls, static_cast<int>(c.group),
                                                      QString::fromUtf8(c.controls), version, true,
                                                      subGroup, system));
                EXPECT_EQ(controls.ControlsName, QString::fromUtf8(c.controls));
            }
        }
        // Outside the version loop because the fuel search takes no version, so once per row is
        // enough.
        if (c.fuel != nullptr) {
            EXPECT_NE(FuelIDFromName(QString::fromUtf8(c.fuel), false),
                      V98FuelIDs::id_UnidentifiedV98FuelID)
                << c.fuel;
        }
    }
}

// SAP 9.70 ships the boiler group's first control alone, which its controls look-up finds.
TEST_F(ShippedHeatingLookups, TheSapV97BoilerControlWithoutThermostat) {
    HeatingControlsRecord controls;
    // Fatal for the same reason as above: the two checks that follow read the record it fills.
    ASSERT_TRUE(FindHeatingControlsRecord(
        controls, 1, QStringLiteral("No thermostatic control of room temperature"), 970, false,
        QStringLiteral("Condensing"), QStringLiteral("Gas boilers (including LPG) 1998 or later")));
    // Order code 1 confirms that the record found is the group's first control.
    EXPECT_EQ(controls.OrderCode, 1);
    EXPECT_TRUE(controls.BackedVersions.isEmpty()); // no public SAP 9.70 figures
}

} // namespace
