#pragma once

#include <QString>

class QTableWidget;
class TElement;
struct TwoLineHeading;

// What the element grid of the Walls, roofs & floors tab and the openings grid of the Openings
// tab share.

// Rows of DefaultRowHeight pixels (and no lower minimum), selected as whole rows.
void MakeFabricGridRows(QTableWidget* Grid, int DefaultRowHeight);

// An element's text in both grids: its type name, and its description after a comma.
QString ElementGridName(const TElement& Element);

// Keeps the current row, empties the grid to its two heading rows and one empty row and writes
// the headings (one per column); returns the row kept.
int ResetFabricGrid(QTableWidget* Grid, const TwoLineHeading* Headings);
// Makes the kept row current again while the grid still has it.
void RestoreFabricGridRow(QTableWidget* Grid, int Kept);
