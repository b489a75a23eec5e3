#pragma once

class QTableWidget;

// Empties every cell of Grid from column FromCol and row FromRow to the last
// column and row. With DefaultRowHeight the grid's default row height first
// becomes 18 pixels; with ResetSize the grid is then left with no rows and no
// columns.
void ClearStringGrid(QTableWidget* Grid, bool ResetSize, int FromCol, int FromRow,
                     bool DefaultRowHeight);
