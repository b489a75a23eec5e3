/*
 * Checks that the rows of the water panel's grid land in a sheet one column to the left, using a
 * sink that records the cells in memory.
 */
#include "app/commands/export/InstallationsSheet.h"

#include "app/mainwindow/OtherPanelContents.h"
#include "core/seams/RecordingSpreadsheetSink.h"

#include <gtest/gtest.h>

// The grid's rows as the water panel shows them: a heading row and an installation row, the
// style codes after "|" not written.
TEST(InstallationsSheetTest, GridColumnsFromTheSecondGoToColumnsFromA) {
    // The cells are separated by U+00AC. Each row has seven; the first is not written, so the
    // second goes to A and the seventh to F.
    const std::vector<PlumbingRow> rows = {
        PlumbingRowOf(QStringLiteral("0|1\u00acWC dual flush|1\u00acUnit\u00acCapacity\u00ac"
                                     "Use factor\u00acFixed use\u00acTotal|1")),
        PlumbingRowOf(QStringLiteral("3\u00acCeramica - Eco,\u00acEffective flushing volume "
                                     "(litres)\u00ac4.50\u00ac0.00\u00ac1\u00ac9.30")),
    };
    RecordingSpreadsheetSink sheet;
    WriteInstallationsSheet(sheet, rows);
    EXPECT_EQ(sheet.text("A1"), QStringLiteral("WC dual flush"));
    EXPECT_EQ(sheet.text("F1"), QStringLiteral("Total"));
    EXPECT_EQ(sheet.text("A2"), QStringLiteral("Ceramica - Eco,"));
    EXPECT_EQ(sheet.text("C2"), QStringLiteral("4.50"));
    EXPECT_EQ(sheet.text("F2"), QStringLiteral("9.30"));
    EXPECT_FALSE(sheet.cells().contains(QStringLiteral("G1")));
    // Two rows of six cells make twelve, so nothing else may be written.
    EXPECT_EQ(sheet.cells().size(), 12);
}
