#pragma once

#include <QStringList>

class TConstruction;

// The layer tables of a U-value report page, drawn at the current print line in the worksheet
// columns. A page list entry is "first,onePastLast": the layers of one page.

// The two forms of the layer table: the calculation form (thickness, conductivity, resistance,
// pitch and bridge details) and the condensation form (thickness, conductivity, resistance,
// vapour resistivity and resistance).
enum class LayerTableForm { Calculation = 0, Condensation = 1 };

// The layer range of a page list entry ("3,7" or "3, 7"); {0, 0} for a text that is not one.
struct LayerRange {
    int First = 0;
    int OnePastLast = 0;
};
LayerRange ParseLayerRange(const QString& Entry);
QString LayerRangeEntry(int First, int OnePastLast);

// A value of a table at its column: a number right-aligned 0.5 inch right of it, any other text
// from it.
void PrintColumnValue(const QString& Text, double X, double Y);

// The layer table of the form. Entry -1 is the dry run: every layer is measured from the print
// line, page by page (a page after the first starts 4.5 lines below the page 2 top margin), and
// the form's page list of gUvalueReport receives one range per page; a row that would end below
// GlobalPageBottomLimit moves to the next page, unless it is the first of its page. Any other
// entry (1-based) draws the layers of that entry of the list. A variable layer met sets
// gUvalueReport.VariableLayerMet. A suspended ground floor shows its deck underside surface
// resistance in place of its last layer; with "PrintUvalueConstructionTotalThickness" and no
// variable layer the table ends with the total thickness. Direction is the heat-flow direction of
// the resistances (0, 1 outward, 2 inward).
void DrawLayerTable(int Entry, int Direction, TConstruction* Construction, LayerTableForm Form);

// One layer row of the current table: the name wrapped in column 0, the values in columns 1 to
// 5 (numbers right-aligned 0.5 inch right of their column), the bridge details wrapped to the
// right margin; for a cavity with a width and a heat-flow direction, a second row with its
// working. Pitch is the calculation form's pitch text.
void DrawLayerRow(TConstruction& Construction, int LayerIndex, int Direction, LayerTableForm Form,
                  const QString& Pitch);

// The table of the construction's variable layers (nothing for a construction without one):
// thickness, conductivity, the combined-method U-value of the layer, its air-gap correction and
// bridge details, followed by the combined-method note for a bridged construction. Entry -1 is
// the dry run from the print line: when fewer than six lines and the note's room are left, the
// entry "0,0" comes first (the table starts on the next page); the rows are measured page by page
// as in the layer table and VariableLayerPageList receives one range per page. Any other entry
// (0-based) draws that entry of the list under its heading ("Variable Layers", " (continued)"
// after a part with rows); the note follows the last entry.
void DrawVariableLayerTable(int Entry, TConstruction* Construction);
