#pragma once

class TConstruction;

// The ground floor and basement blocks of a U-value report page: the inputs of the
// EN ISO 13370 calculation, drawn at the current print line after the layer tables. Each returns
// true when, measuring, the block ends below GlobalPageBottomLimit; the print line is then
// where the block ends on the next page (the page 2 top margin + the block's height).

// The block of the construction's element: the basement block for a basement wall or floor,
// nothing for a suspended ground floor of the Australian or New Zealand region, else the ground
// floor block. False without a construction.
bool DrawFloorDetails(const TConstruction* Construction);

// "Ground Floor Details": two label and value pairs a line, for a suspended or solid ground floor,
// a basement wall or a basement floor (false, nothing drawn, for any other element).
bool DrawGroundFloorDetails(const TConstruction& Construction);

// "Basement Details": one label and value a line in Arial 9 points.
bool DrawBasementDetails(const TConstruction& Construction);
