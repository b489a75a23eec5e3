#include "printing/sapreport/WorksheetLabelTexts.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::set<int> range(int first, int last) {
    std::set<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers.insert(n);
    return numbers;
}

TEST(WorksheetLabelTextsTest, EveryEntryTheSectionsPrintHasOneLineOfText) {
    // The entries the SAP 2009/2012, SAP 2005 and SAP 9.70 worksheet, additional-information
    // and compliance sections print.
    std::set<int> printed;
    for (const std::set<int>& part : {
             std::set<int>{105, 106, 110, 132, 134, 135, 137, 168, 175, 180, 184, 185, 186, 189},
             range(113, 123),                          // SAP 2009/2012 ventilation
             range(100 + 1, 150), range(152, 156),     // SAP 9.70 sections 1 to 6
             std::set<int>{188, 189, 217},             // and their extras
             range(157, 187), range(217, 222),         // SAP 9.70 sections 7 to 12
             range(254, 263), range(265, 275),         // its community heating rows
             range(190, 197), range(206, 216),         // additional information
             std::set<int>{240, 241}, range(245, 253), // elemental method failures
         })
        printed.insert(part.begin(), part.end());
    for (const int n : printed) {
        const QString label = WorksheetLabel(n);
        EXPECT_FALSE(label.trimmed().isEmpty()) << "entry " << n;
        EXPECT_FALSE(label.contains(u'\n')) << "entry " << n;
        EXPECT_FALSE(label.contains(QStringLiteral("%s"))) << "entry " << n;
    }
}

TEST(WorksheetLabelTextsTest, EntriesWithoutTextAndTheArgument) {
    // Numbers the sections never print, and numbers outside the table, give an empty label.
    for (const int n : {99, 100, 151, 198, 205, 230, 264, 280, 281})
        EXPECT_TRUE(WorksheetLabel(n).isEmpty()) << "entry " << n;
    // The elemental method's ground floor reason takes a number in place of the empty text.
    EXPECT_EQ(WorksheetLabel(246), QStringLiteral("Ground floor U-value too high ()"));
    EXPECT_EQ(WorksheetLabel(246, QStringLiteral("0.7")),
              QStringLiteral("Ground floor U-value too high (0.7)"));
    // A label followed directly by a name keeps its separator.
    EXPECT_EQ(WorksheetLabel(211) + QStringLiteral("Programmer and room thermostat"),
              QStringLiteral("Controls: Programmer and room thermostat"));
}

} // namespace
