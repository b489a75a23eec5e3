#pragma once

#include "core/CommonTypes.h"
#include "core/seams/CloseCheckMessage.h"
#include "sapmodel/SapEnumerations.h"

#include <QStringList>

class TBuilding;

// What the opening editors (windows, doors and rooflights of SAP 2005 and later, and of SAP
// 9.70) work out without widgets: their lists, the default g-value and U-value, the window size
// aids and their close checks over the values they hold.

// "Opening within" of SAP 2005 and later: the elements of the building an opening of Kind can lie
// in, in element order, as "position|name": walls for windows and doors, the pitched roofs,
// sloping walls and flat roofs for rooflights, none for an undefined kind. The name is the type
// name followed by ", " and the description when there is one.
QStringList OpeningWithinItems(const TBuilding& Building, WindowRooflightDoorElements Kind);
// "Opening within" of SAP 9.70: every element of the building, as its name (above).
QStringList Sap970OpeningWithinItems(const TBuilding& Building);

// The window sizes offered: an empty first item, then "width x height" in mm.
QStringList StandardWindowSizeItems();
// Width x height in mm as an area in m2.
double WindowAreaOfSize(int mmWidth, int mmHeight);

// The default solar transmittance written into the g-value edit: the glazing type's g of Table 6b
// when an opening type is chosen; -1 without a glazing type, 0 without an opening type (the edit
// is then emptied).
double DefaultOpeningGValue(bool OpeningTypeChosen, GlassElementTypesNew Glazing);

// The air gap an editor's buttons give for the indicative U-value: 6, 12 and 16 mm their codes;
// "Other" is code 3 in Southern Ireland and none elsewhere; no button none.
enum class AirGapButton { None, mm6, mm12, mm16, Other };
GlassSpaces DefaultUvalueAirGap(AirGapButton Checked, Countries Country);
// The code an opening stores for the button: 6mm 1, 12mm 2, Other 3, 16mm 4, none 0.
GlassSpaces AirGapCodeOfButton(AirGapButton Checked);
// The indicative U-value of the opening (Table 6e) with that gap; 0 for the gap code 3 (the
// "Other" gap of Southern Ireland has no default). Nothing is chosen without a frame or kind: 0.
double DefaultOpeningUvalue(WindowRooflightDoorElements Kind, GlassElementTypesNew Glazing,
                            NewSAPWindowFrames Frame, GlassSpaces Gap, Countries Country);

// What the close checks of the SAP 2005 and later opening editor read; numbers as the edits read
// (a text that is no number is 0).
struct OpeningV98CloseFacts {
    bool ElementChosen = false;
    WindowRooflightDoorElements Kind =
        WindowRooflightDoorElements::id_UndefinedWindowRooflightDoorElement;
    bool GlazingShown = false;
    bool GlazingChosen = false;
    bool AirGapShown = false;
    bool AirGapChosen = false;
    bool SourceChosen = false;
    SourcesOfGlassUvalue Source = SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue;
    bool FrameShown = false;
    bool FrameChosen = false;
    double Uvalue = 0;
    bool UvalueEnabled = false;
    double Area = 0;
    bool OrientationChosen = false;
    double GValue = 0;
    QString Description;
    double OverhangDepth = 0;
    double OverhangWidth = 0;
    double WindowHeight = 0;
    double WindowWidth = 0;
    bool BlindsChosen = false;
    double FractionClosed = 0;
};
// The first of the seventeen checks that fails, as an information box (none when all pass):
// element, opening type, glazing and the air gap, source, frame, U-value, area, orientation, the
// g-value and description of a declared U-value, the overhang and the window size it needs, the
// blinds and the fraction of daylight hours closed.
CloseCheckMessages OpeningV98CloseChecks(const OpeningV98CloseFacts& Facts);

// The same of the SAP 9.70 opening editor.
struct OpeningV97CloseFacts {
    bool ElementChosen = false;
    bool OpeningTypeChosen = false;
    bool GlazingShown = false;
    bool GlazingChosen = false;
    bool AirGapShown = false;
    bool AirGapChosen = false;
    bool FrameShown = false;
    bool FrameChosen = false;
    double Uvalue = 0;
};
// The first of its six checks that fails (element, opening type, glazing, air gap, frame,
// U-value); the area is not checked.
CloseCheckMessages OpeningV97CloseChecks(const OpeningV97CloseFacts& Facts);
