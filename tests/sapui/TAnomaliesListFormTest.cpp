/*
 * Checks how anomaly lines of the form "section|message" become the items of a list, and that the
 * form shows the lines of the dwelling it is given. AnomalyListItems groups the messages under
 * their section names; the form's UpdateList fills the list widget from a dwelling and replaces
 * what was there before.
 */
#include "sapui/TAnomaliesListForm.h"

#include "sapmodel/lookups/SapLookupGlobals.h"
#include "sapmodel/texts/SapDwellingLists.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <QListWidget>
#include <gtest/gtest.h>

TEST(AnomalyListItems, GroupedBySectionInTheOrderOfTheTenSections) {
    EXPECT_TRUE(AnomalyListItems({}).isEmpty());
    // Sections count from 1. Both messages fall under one heading and are indented by three
    // blanks.
    EXPECT_EQ(AnomalyListItems({QStringLiteral("2|Living area is missing"),
                                QStringLiteral("2|No storey height")}),
              (QStringList{QStringLiteral("Dwelling dimensions"),
                           QStringLiteral("   Living area is missing"),
                           QStringLiteral("   No storey height")}));
    // A message of two lines gives two items; a line of no section is left out.
    EXPECT_EQ(AnomalyListItems({QStringLiteral("6|First\rSecond"), QStringLiteral("11|Stray"),
                                QStringLiteral("no section")}),
              (QStringList{QStringLiteral("Water heating"), QStringLiteral("   First"),
                           QStringLiteral("   Second")}));

    // The ten sections, given last first and interleaved, come out in their order.
    QStringList lines;
    for (int section = 10; section >= 1; --section)
        lines << QStringLiteral("%1|Message %1").arg(section);
    // Given last although its section comes first: it must join the existing heading, behind the
    // message that was given earlier.
    lines << QStringLiteral("1|Another of section 1");
    QStringList expected;
    for (int section = 1; section <= 10; ++section) {
        // The names are indexed from 0, so section 1 reads entry 0.
        expected << ValidationSectionNames[static_cast<std::size_t>(section - 1)].toString()
                 << QStringLiteral("   Message %1").arg(section);
        if (section == 1)
            expected << QStringLiteral("   Another of section 1");
    }
    EXPECT_EQ(AnomalyListItems(lines), expected);
}

TEST(TAnomaliesListForm, ListsTheHandedDwellingNotTheOneCheckedLast) {
    TAnomaliesListForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Missing data & anomalies"));
    auto first = MakeEmptyDwellingAtVersion(992);
    auto checkedLast = MakeEmptyDwellingAtVersion(992);
    first->AnomalyLines = {QStringLiteral("3|Pressure test missing")};
    checkedLast->AnomalyLines = {QStringLiteral("5|No windows")};
    // Puts the other dwelling's line into the global list, so a form that read from there would
    // show "No windows".
    gSapLookups.GlobalAnomalyList.add(checkedLast->AnomalyLines.first());
    form.UpdateList(first.get());
    // One heading and one message. An ASSERT, because item() returns null for a row that does not
    // exist.
    ASSERT_EQ(form.AnomsLB->count(), 2);
    EXPECT_EQ(form.AnomsLB->item(0)->text(), QStringLiteral("Ventilation"));
    EXPECT_EQ(form.AnomsLB->item(1)->text(), QStringLiteral("   Pressure test missing"));
    // A dwelling without anomalies, or none, empties the list.
    form.UpdateList(MakeEmptyDwellingAtVersion(992).get());
    EXPECT_EQ(form.AnomsLB->count(), 0);
    // Fills the list again, so that the call with null has something to empty.
    form.UpdateList(checkedLast.get());
    form.UpdateList(nullptr);
    EXPECT_EQ(form.AnomsLB->count(), 0);
}
