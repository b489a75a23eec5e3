#pragma once

#include <QStringView>

#include <array>

// The columns of the main window's export of dwelling results to a spreadsheet, and the layout
// constants of the main window.

// Labels of the exported rows; row 0 is the heading "Item". Some labels repeat, so a row is
// found by its position, not by its text.
extern const std::array<QStringView, 84> WorksheetExportColumns;

// Worksheet box numbers (texts) of labels 0 to 62; row 0 is the heading "w/s number". Labels 63
// to 83 have none.
extern const std::array<QStringView, 63> WorksheetExportBoxNumbers;

// Five layout integers read when the main window is created.
extern const std::array<int, 5> MainWindowLayoutConstants;
