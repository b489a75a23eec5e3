#pragma once

#include "sapmodel/TBuilding.h"

#include <QColor>

class QTableWidget;

// The openings grid of the worksheet dialogs of SAP 9.70, SAP 2005 and SAP 2009/2012: two heading
// rows, then for each element a row with its name in column 1 and below it one row per opening:
// "k,m" (the element's and the opening's list positions), the kind and glazing (with the compass
// point after SAP 9.70) and its description, area, U-value, face of the building (the compass
// orientation for SAP 9.70), frame and air gap.

// What differs between the two generations.
struct OpeningsGridLook {
    int AreaDecimals = 2;
    // Behind an opening's name (unless the cell is selected or has the focus).
    QColor OpeningBackground;
    // Row heights: the name measured in bold or not, AllowanceOfWidth pixels narrower than its
    // column; a row whose MeasureTop + text height exceeds the default 18 pixels gets that plus 8.
    bool MeasureInBold = false;
    int AllowanceOfWidth = 2;
    int MeasureTop = 0;
};

inline constexpr int OpeningsGridRowHeight = 18;

// The rows below the headings for Elements (none: no rows), each row as tall as its name needs.
void FillOpeningsGridRows(QTableWidget* Grid, const ElementList* Elements,
                          Orientations BuildingFaces, const OpeningsGridLook& Look);

// Column 1 drawn as the grid shows it: element rows in italics, opening rows indented by 10
// pixels on the look's background, the text word-wrapped inside a 2-pixel margin.
void SetOpeningsNameDelegate(QTableWidget* Grid, const OpeningsGridLook& Look);
