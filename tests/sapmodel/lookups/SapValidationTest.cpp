/*
 * Checks how validation outcomes are gathered and stored. A call hands over a section number, a
 * pass flag, a message and a restart flag, and updates two counters and a joined text owned by the
 * caller, plus the anomaly list shared through gSapLookups. Counters and text start again with
 * each restart, but the list runs on through the sections until section 1 restarts it.
 * Expectations build on the calls before them, so the order inside a test matters.
 */
#include "sapmodel/lookups/SapValidation.h"

#include "sapmodel/lookups/SapLookupGlobals.h"

#include <gtest/gtest.h>

TEST(ValidationCollector, CheckAndCountCountsEveryCheckAndCollectsTheFailures) {
    // The counters and the text start with leftovers to show that a restart wipes them: 9 goes to
    // 0 and the first check makes it 1.
    int checks = 9;
    int passes = 9;
    QString joined = QStringLiteral("old");
    gSapLookups.GlobalAnomalyList.add(QStringLiteral("4|from the last dwelling"));

    CheckAndCountValidation(1, true, QStringLiteral("never shown"), true, checks, passes, joined);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(joined, QString());
    EXPECT_TRUE(gSapLookups.GlobalAnomalyList.isEmpty()); // section 1 restarts the list

    CheckAndCountValidation(1, false, QStringLiteral("No postcode"), false, checks, passes, joined);
    CheckAndCountValidation(1, false, QStringLiteral("No date"), false, checks, passes, joined);
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(passes, 1);
    // A carriage return stands between messages, with none before the first or after the last.
    EXPECT_EQ(joined, QStringLiteral("No postcode\rNo date"));
    EXPECT_EQ(gSapLookups.GlobalAnomalyList.keys(),
              QStringList({QStringLiteral("1|No postcode"), QStringLiteral("1|No date")}));

    // A restart of another section leaves the list; a repeated line is held once.
    CheckAndCountValidation(3, false, QStringLiteral("No date"), true, checks, passes, joined);
    CheckAndCountValidation(3, false, QStringLiteral("No date"), false, checks, passes, joined);
    // The restart came with the first of the two calls and cleared the counters before counting,
    // so both calls count. The joined text keeps the repeat, while the list holds "3|No date"
    // once. The section number is part of the entry, so the same message under section 1 stays
    // separate.
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(passes, 0);
    EXPECT_EQ(joined, QStringLiteral("No date\rNo date"));
    EXPECT_EQ(gSapLookups.GlobalAnomalyList.keys(),
              QStringList({QStringLiteral("1|No postcode"), QStringLiteral("1|No date"),
                           QStringLiteral("3|No date")}));
}

// The arguments are in the same order as for CheckAndCountValidation, but the first counter counts
// failures instead of checks, and the second is set to 0 by a restart and never raised.
TEST(ValidationCollector, AddValidationMessageCountsOnlyFailures) {
    int count = 5;
    int other = 5;
    QString joined = QStringLiteral("old");
    AddValidationMessage(2, true, QStringLiteral("passed"), false, count, other, joined);
    EXPECT_EQ(count, 5); // no reset, a pass: nothing changes
    EXPECT_EQ(other, 5);
    EXPECT_EQ(joined, QStringLiteral("old"));

    AddValidationMessage(2, true, QStringLiteral("passed"), true, count, other, joined);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(joined, QString());
    AddValidationMessage(2, false, QStringLiteral("No storeys"), false, count, other, joined);
    AddValidationMessage(2, false, QStringLiteral("No area"), false, count, other, joined);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(joined, QStringLiteral("No storeys\rNo area"));
    // This compares the whole list, so entries left there by anything else would make it fail.
    EXPECT_EQ(gSapLookups.GlobalAnomalyList.keys(),
              QStringList({QStringLiteral("2|No storeys"), QStringLiteral("2|No area")}));

    // Section 1 with a restart empties the list even when the check passes.
    AddValidationMessage(1, true, QStringLiteral("ok"), true, count, other, joined);
    EXPECT_TRUE(gSapLookups.GlobalAnomalyList.isEmpty());
}

TEST(ValidationCollector, SectionResultsAndTheirStatus) {
    struct Case {
        int passes;
        int checks;
        int status;
    };
    // Status 2 means that passes reach or exceed checks, 1 that some passed and 0 that none did. A
    // section without checks gives 2, so that comparison has to come before the test for no
    // passes.
    const Case cases[] = {{3, 3, 2}, {4, 3, 2}, {0, 0, 2}, {1, 3, 1}, {0, 3, 0}};
    for (const Case& c : cases) {
        SetValidationSectionResult(QStringLiteral("text"), 5, c.passes, c.checks);
        // Sections count from 1 and the arrays from 0, so section 5 is held at index 4 and section
        // 10 at index 9.
        EXPECT_EQ(gSapLookups.ValidationSectionStatus[4], c.status)
            << c.passes << " of " << c.checks;
        EXPECT_EQ(gSapLookups.ValidationSectionTexts[4], QStringLiteral("text"));
    }
    SetValidationSectionResult(QStringLiteral("first"), 1, 0, 1);
    SetValidationSectionResult(QStringLiteral("last"), 10, 1, 1);
    EXPECT_EQ(gSapLookups.ValidationSectionTexts[0], QStringLiteral("first"));
    EXPECT_EQ(gSapLookups.ValidationSectionStatus[0], 0);
    EXPECT_EQ(gSapLookups.ValidationSectionTexts[9], QStringLiteral("last"));
    EXPECT_EQ(gSapLookups.ValidationSectionStatus[9], 2);
    // Sections outside 1 to 10 change nothing.
    SetValidationSectionResult(QStringLiteral("x"), 0, 1, 1);
    SetValidationSectionResult(QStringLiteral("x"), 11, 1, 1);
    // Looking through all the texts also shows that a number outside the range did not end up in a
    // neighbouring section.
    for (const QString& text : gSapLookups.ValidationSectionTexts)
        EXPECT_NE(text, QStringLiteral("x"));
}

// Each value is first given something other than its default, so the checks after the reset cannot
// pass by chance.
TEST(ValidationCollector, ResetEmptiesEveryValue) {
    gSapLookups.GlobalAnomalyList.add(QStringLiteral("1|x"));
    gSapLookups.GlobalWelshTranslations.add(QStringLiteral("a=b"));
    gSapLookups.ValidationSectionTexts[3] = QStringLiteral("t");
    gSapLookups.ValidationSectionStatus[3] = 2;
    gSapLookups.GlobalCommandLine = QStringLiteral("file.cxp");
    gSapLookups.resetToDefaults();
    EXPECT_TRUE(gSapLookups.GlobalAnomalyList.isEmpty());
    EXPECT_TRUE(gSapLookups.GlobalWelshTranslations.isEmpty());
    EXPECT_EQ(gSapLookups.ValidationSectionTexts[3], QString());
    EXPECT_EQ(gSapLookups.ValidationSectionStatus[3], 0);
    EXPECT_EQ(gSapLookups.GlobalCommandLine, QString());
    // The lists keep their rules: the anomaly list stays unsorted without repeats.
    gSapLookups.GlobalAnomalyList.add(QStringLiteral("2|b"));
    gSapLookups.GlobalAnomalyList.add(QStringLiteral("1|a"));
    gSapLookups.GlobalAnomalyList.add(QStringLiteral("2|b"));
    // A sorted list would put "1|a" first, and one that allowed repeats would hold three entries.
    // The reset must therefore empty the list without losing its settings.
    EXPECT_EQ(gSapLookups.GlobalAnomalyList.keys(),
              QStringList({QStringLiteral("2|b"), QStringLiteral("1|a")}));
}
