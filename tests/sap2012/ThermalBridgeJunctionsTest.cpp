/*
 * Checks how a dwelling reads its thermal bridge junctions out of one text value. WithJunctions
 * joins the entries with a separator and stores them under StringValue::JunctionList; the
 * dwelling's methods then split that text again to count the entries, to fetch one by number, or
 * to list the descriptions of certain junction codes. Messages to the user go to the shared
 * TestUser, which the tests read back.
 */
#include "sap2012/TSAP_V99_Dwelling.h"

#include "core/CoreGlobals.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <gtest/gtest.h>

namespace {

// Made from the character's code, so it does not depend on the encoding in which this source is
// read.
const QString kJunctionSeparator = QString(QChar(0x00AC));

// A dwelling whose junction list holds these entries, joined by "¬".
std::unique_ptr<TSAP_V99_Dwelling> WithJunctions(const QStringList& Entries) {
    auto d = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::TargetTER_V98_SAPTypes);
    d->SetAS(StringValue::JunctionList, Entries.join(kJunctionSeparator));
    return d;
}

// The fields in order are code, description, length, value, source and type. The first entry has
// different numbers for source (0) and type (2), so a swap of the two would show.
const QStringList kTwoJunctions{QStringLiteral("E2|Other lintels|4,5|0.05|0|2"),
                                QStringLiteral("E3|Sill|3|0.3|1|1")};

} // namespace

TEST(ThermalBridgeJunctions, EntriesAreSplitIntoTheirFields) {
    const auto d = WithJunctions(kTwoJunctions);
    EXPECT_EQ(d->getNumberOfThermalBridges(), 2);

    ThermalBridgeJunction junction;
    // Entries are numbered from 1, so 2 is the last one here.
    EXPECT_EQ(d->getNthThermalBridge(2, junction), QStringLiteral("E3"));
    EXPECT_EQ(junction, (ThermalBridgeJunction{QStringLiteral("E3"), QStringLiteral("Sill"), 3, 0.3,
                                               1, 1, 3}));
    // "," is read as the decimal point; source 0 gives the lodgement code 2.
    EXPECT_EQ(d->getNthThermalBridge(1, junction), QStringLiteral("E2"));
    EXPECT_EQ(junction.JunctionLength, 4.5);
    EXPECT_EQ(junction.SourceOfValue, 0);
    EXPECT_EQ(junction.XMLSourceOfValue, 2);
    EXPECT_TRUE(TestUser().messages().empty());
}

TEST(ThermalBridgeJunctions, FieldsThatDoNotReadGiveTheirDefaults) {
    const struct {
        const char* entry;
        double length;
        int source;
        int type;
        // Together with the test above this gives the mapping: source 0 becomes 2, source 1
        // becomes 3, and both 2 and the unreadable -1 become 4.
        int xmlSource;
    } rows[] = {
        {"E5|Ground floor|2|0.1|x|1", 2, -1, 1, 4},
        {"E5|Ground floor|abc|0.1|2|y", 0, 2, -1, 4},
        {"E5|Ground floor", 0, -1, -1, 4},
    };
    for (const auto& row : rows) {
        const auto d = WithJunctions({QLatin1String(row.entry)});
        ThermalBridgeJunction junction;
        EXPECT_EQ(d->getNthThermalBridge(1, junction), QStringLiteral("E5")) << row.entry;
        EXPECT_EQ(junction.JunctionLength, row.length) << row.entry;
        EXPECT_EQ(junction.SourceOfValue, row.source) << row.entry;
        EXPECT_EQ(junction.JunctionType, row.type) << row.entry;
        EXPECT_EQ(junction.XMLSourceOfValue, row.xmlSource) << row.entry;
    }
}

TEST(ThermalBridgeJunctions, AMissingEntryIsReportedAndClearsTheOutputs) {
    const auto d = WithJunctions(kTwoJunctions);
    ThermalBridgeJunction junction;
    // Fills the junction first, so the checks below prove that a failed fetch resets it and does
    // not merely leave it untouched.
    d->getNthThermalBridge(2, junction); // leaves the outputs of entry 2
    {
        // Shown even while messages are suppressed.
        const SuppressMessagesGuard quiet;
        EXPECT_EQ(d->getNthThermalBridge(3, junction), QString());
    }
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral("Error finding junction number 3")});
    EXPECT_EQ(junction, ThermalBridgeJunction{});
    EXPECT_EQ(junction.JunctionLength, 0);
    EXPECT_EQ(junction.SourceOfValue, -1);
    // A missing entry gives -1 here, unlike an entry whose source cannot be read, which gives 4.
    EXPECT_EQ(junction.XMLSourceOfValue, -1);

    // Without this the list would still hold the message about junction 3 and the comparison below
    // would fail.
    TestUser().clear();
    EXPECT_EQ(d->getNthThermalBridge(0, junction), QString());
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral("Error finding junction number 0")});
}

TEST(ThermalBridgeJunctions, CountingStopsAtTheFirstEmptyEntry) {
    // In the third row E4 stands after an empty entry and is not counted, so the result is 1 and
    // not 2.
    const struct {
        QStringList entries;
        int count;
    } rows[] = {
        {{}, 0},
        {{QStringLiteral("E3|Sill|3|0.3|1|1")}, 1},
        {{QStringLiteral("E3|Sill|3|0.3|1|1"), QString(), QStringLiteral("E4|Jamb|3|0.3|1|1")}, 1},
        {{QStringLiteral("E3|Sill|3|0.3|1|1"), QString()}, 1}, // a trailing separator
    };
    for (const auto& row : rows)
        EXPECT_EQ(WithJunctions(row.entries)->getNumberOfThermalBridges(), row.count)
            << row.entries.join(kJunctionSeparator).toStdString();
}

TEST(ThermalBridgeJunctions, TheSAP2012OnlyJunctionsAreListedByDescription) {
    // E19 and R4 belong only to the SAP 2012 junctions; E3 to every list; X9 to none.
    const auto d = WithJunctions(
        {QStringLiteral("E19|Inverted floor|5|0.07|0|1"), QStringLiteral("E3|Sill|3|0.3|1|1"),
         QStringLiteral("X9|Unknown|1|0.1|0|1"), QStringLiteral("R4|Vaulted ridge|6|0.08|0|1")});
    // The result keeps the order of the list and joins the descriptions with "|"; the unknown code
    // X9 is passed over.
    EXPECT_EQ(d->get992Junctions(), QStringLiteral("Inverted floor|Vaulted ridge"));
    EXPECT_EQ(WithJunctions(kTwoJunctions)->get992Junctions(), QString());
}
