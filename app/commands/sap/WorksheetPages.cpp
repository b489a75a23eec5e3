#include "app/commands/sap/WorksheetPages.h"

// The SAP 2009/2012 dialog takes tag - 1; the SAP 2005 one has ventilation after the heating
// pages (tag 2 is page 6, tags 3 to 7 are tag - 2, the others tag - 1); the SAP 9.70 notebook is
// the SAP 2005 one without its overheating and renewables pages.
const std::array<WorksheetPageRow, 9> WorksheetPageRows = {{
    {1, 0, 0, 0},            // "&Dimensions"
    {2, 1, 6, 6},            // "&Ventilation"
    {3, 2, 1, 1},            // "W&alls, roofs && floors"
    {4, 3, 2, 2},            // "&Openings"
    {5, 4, 3, 3},            // "&Water heating"
    {6, 5, 4, 4},            // "P&rimary heating"
    {7, 6, 5, 5},            // "S&econdary heating"
    {8, 7, 7, std::nullopt}, // "Overheating && Cooling", "Overheating"
    {9, 8, 8, std::nullopt}, // "PV && Alt.Tech."
}};

std::optional<int> WorksheetPageOfTag(WorksheetGeneration Generation, int Tag) {
    if (Tag < 1 || Tag > static_cast<int>(WorksheetPageRows.size()))
        return std::nullopt;
    const WorksheetPageRow& row = WorksheetPageRows[static_cast<std::size_t>(Tag - 1)];
    switch (Generation) {
    case WorksheetGeneration::Sap2012:
        return row.Sap2012Page;
    case WorksheetGeneration::Sap2005:
        return row.Sap2005Page;
    case WorksheetGeneration::Sap970:
        return row.Sap970Page;
    }
    return std::nullopt;
}

int WorksheetPageToShow(WorksheetGeneration Generation, int Tag) {
    return WorksheetPageOfTag(Generation, Tag).value_or(0);
}

int ElementPageToShow(WorksheetGeneration Generation) {
    return Generation == WorksheetGeneration::Sap2012 ? 2 : 1;
}
