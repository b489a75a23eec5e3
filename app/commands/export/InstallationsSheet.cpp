/*
 * Copies the installation grid into a sheet cell by cell: Rows[2].Cells[3] goes to column 2, row
 * 3, and a row without cells writes nothing.
 */
#include "app/commands/export/InstallationsSheet.h"

#include "app/mainwindow/OtherPanelContents.h"
#include "core/seams/SpreadsheetSink.h"

void WriteInstallationsSheet(SpreadsheetSink& Sheet, const std::vector<PlumbingRow>& Rows) {
    for (std::size_t r = 0; r < Rows.size(); ++r)
        for (std::size_t c = 1; c < Rows[r].Cells.size(); ++c)
            Sheet.setCellAt(static_cast<int>(c) - 1, static_cast<int>(r) + 1, Rows[r].Cells[c]);
}
