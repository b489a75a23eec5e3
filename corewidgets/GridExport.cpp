/*
 * Copies the text of a table's cells into a new workbook and hands it to the desktop to open.
 * Control runs in a fixed order: the person confirms, a file name is reserved on disk, the sink is
 * filled and finished, and then the workbook is opened. A failure to reserve or to finish fills
 * Error, is shown, and leaves Exported false.
 */
#include "corewidgets/GridExport.h"

#include "core/files/FileOpener.h"
#include "core/seams/UserInteraction.h"
#include "core/seams/XlsxSpreadsheetSink.h"

#include <QDir>
#include <QTableWidget>
#include <QTemporaryFile>

namespace {

// A new, unused workbook name in Folder.
bool reserveWorkbookName(const QString& Folder, QString& FileName, QString& Error) {
    QTemporaryFile file(QDir(Folder).filePath(QStringLiteral("Calvix grid XXXXXX.xlsx")));
    // Opening creates the file, which claims the unique name; with auto-remove on it would vanish
    // again when this object goes out of scope.
    file.setAutoRemove(false);
    if (!file.open()) {
        Error = file.errorString();
        return false;
    }
    FileName = file.fileName();
    return true;
}

} // namespace

GridExportResult ExportGridToExcel(const QTableWidget* Grid, const QString& Folder) {
    GridExportResult result;
    if (Grid == nullptr)
        return result;
    // Declining returns with Error empty, which lets a caller tell it from a failed write.
    if (ShowMessage({MessageKind::Information,
                     {},
                     QStringLiteral("This action will change the Excel spreadsheet you are working "
                                    "on. Are you sure you want to proceed?"),
                     MessageButtons::YesNo,
                     MessageResult::Yes}) != MessageResult::Yes)
        return result;

    const QString folder = Folder.isEmpty() ? QDir::tempPath() : Folder;
    if (!reserveWorkbookName(folder, result.FileName, result.Error)) {
        ShowError(QStringLiteral("The spreadsheet could not be written: %1").arg(result.Error));
        return result;
    }
    XlsxSpreadsheetSink sink(result.FileName);
    for (int row = 0; row < Grid->rowCount(); ++row) {
        for (int col = 0; col < Grid->columnCount(); ++col) {
            const QTableWidgetItem* cell = Grid->item(row, col);
            // A cell without an item is skipped. Grid row 0, column 2 goes to column C, row 1 of
            // the sheet.
            if (cell != nullptr)
                sink.setCellAt(col, row + 1, cell->text());
        }
    }
    if (!sink.finish()) {
        result.Error = sink.errorString();
        // The reserved file already exists, so a failed write has to remove it.
        QFile::remove(result.FileName);
        ShowError(QStringLiteral("The spreadsheet could not be written: %1").arg(result.Error));
        return result;
    }
    result.Exported = true;
    OpenFileWithDesktop(result.FileName);
    return result;
}
