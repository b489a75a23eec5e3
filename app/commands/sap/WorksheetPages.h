#pragma once

#include <array>
#include <optional>

// Which page of a worksheet dialog a page selector opens, and which element kind an achievable
// U-value button of a result panel names. Every control bound to the worksheet command carries a
// tag 1 to 9 with one meaning throughout (1 dimensions, 2 ventilation, 3 walls, roofs and floors,
// 4 windows, doors and rooflights, 5 water heating, 6 primary heating, 7 secondary heating,
// 8 summer overheating and cooling, 9 photovoltaics and alternative technologies); the dialogs of
// the three generations order their pages differently.

enum class WorksheetGeneration { Sap970, Sap2005, Sap2012 };

// The page of each tag (1 to 9) in each generation's dialog, counted from 0; none where the
// dialog has no such page (the SAP 9.70 notebook holds the first seven pages of the SAP 2005 one,
// in the same order).
struct WorksheetPageRow {
    int Tag;
    int Sap2012Page;
    int Sap2005Page;
    std::optional<int> Sap970Page;
};
// Rows in tag order.
extern const std::array<WorksheetPageRow, 9> WorksheetPageRows;

// The page of the tag in the generation's dialog; none for a tag outside 1 to 9 or a page the
// dialog lacks.
std::optional<int> WorksheetPageOfTag(WorksheetGeneration Generation, int Tag);

// The page the worksheet command shows. SAP 2005 and SAP 2009/2012: the page of the tag, or 0
// when the tag names none (the freshly made dialog then has no active page). SAP 9.70: page 0
// first, then the tag's page where the notebook has it, so tags 8 and 9 leave it on page 0.
int WorksheetPageToShow(WorksheetGeneration Generation, int Tag);

// The page the element shortcuts of the result panels open: the walls, roofs and floors page
// (2 in the SAP 2009/2012 dialog, 1 in the other two).
int ElementPageToShow(WorksheetGeneration Generation);
