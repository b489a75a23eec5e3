#pragma once

class QString;
class QTableWidget;

// Empties every cell of Grid from column FromCol and row FromRow to the last
// column and row. With DefaultRowHeight the grid's default row height first
// becomes 18 pixels; with ResetSize the grid is then left with no rows and no
// columns.
void ClearStringGrid(QTableWidget* Grid, bool ResetSize, int FromCol, int FromRow,
                     bool DefaultRowHeight);

// The cells of row Row joined with "|" into Text (empty cells give empty fields). True when
// any cell is not empty.
bool GridRowToText(const QTableWidget* Grid, int Row, QString& Text);

// Sets every column to the width of its widest cell, measured in the grid's font: with
// FitGridColumnsToText the widest trimmed, non-empty cell + 6 pixels (0 for a column without
// one), with AutoSizeGridColumns the widest cell + 4. The grid's columns may then be narrower
// than the style's usual minimum.
void FitGridColumnsToText(QTableWidget* Grid);
void AutoSizeGridColumns(QTableWidget* Grid);

// Fits each row to the text of its cell in Column, laid out at the column's width less 4
// (word-wrapped when WordWrap): a row lower than the text needs becomes that height + 8; else,
// when MinHeight is above 0 and the text's height + 8 is below it, the row gets MinHeight.
// Without WordWrap every row after the first is then set to 18 pixels. The grid's rows may then
// be lower than the style's usual minimum.
void FitGridRowHeights(QTableWidget* Grid, int Column, int MinHeight, bool WordWrap);

// A string grid on QTableWidget: cells are addressed column first, as Cells[Col, Row]; the
// fixed heading rows are the grid's first rows (the table's own headers stay hidden), so a data
// row's number counts them ("row i + 2" with two heading rows).

// The text of a cell; empty for a cell never set or outside the grid.
QString GridCell(const QTableWidget* Grid, int Col, int Row);
// Sets a cell's text; a cell of a fixed row keeps its heading look. A cell outside the grid
// is left alone.
void SetGridCell(QTableWidget* Grid, int Col, int Row, const QString& Text);

// Makes the first Count rows fixed heading rows: drawn as headings, never selected or edited.
// Hides the table's own headers.
void SetGridFixedRows(QTableWidget* Grid, int Count);
int GridFixedRows(const QTableWidget* Grid);

// Sizes the grid to its fixed rows, DataRows rows of data and one empty row after them.
void SetGridDataRows(QTableWidget* Grid, int DataRows);

// The rows of the selection, top to bottom (the current row alone when nothing is selected;
// -1, -1 for a grid without a current row).
struct GridRowRange {
    int Top = -1;
    int Bottom = -1;
    bool operator==(const GridRowRange&) const = default;
};
GridRowRange SelectedGridRows(const QTableWidget* Grid);
// Selects whole rows Top to Bottom and makes Top current.
void SelectGridRows(QTableWidget* Grid, int Top, int Bottom);
