#pragma once

#include "sapmodel/SapEnumerations.h"

#include <QString>

class TBuilding;
class TUvalueAndSAPProject;

// The glazing description that the opening editor of SAP 2005 and later copies to every glazed
// opening (windows, rooflights, half and full glazed doors) of a building or of the project.
struct GlazingCopyValues {
    GlassSpaces AirGapCode = GlassSpaces::id_UndefinedGlasSpace;
    QString AirGapDescription;
    SourcesOfGlassUvalue Source = SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue;
    double GValue = 0;
    GlassElementTypesNew Glazing = GlassElementTypesNew::id_NewzUndefinedGlassElementType;
    NewSAPWindowFrames Frame = NewSAPWindowFrames::id_UndefinedWindowFrame;
    int Overshading = -1; // -1: none chosen
    QString Description;  // trimmed
};

// Why the values cannot be copied, empty when they can: no air gap while the air gap box shows,
// no frame or no overshading; a manufacturer's or BFRC U-value without a description.
QString GlazingCopyRefusal(const GlazingCopyValues& Values, bool AirGapShown);

// Copies the values into every glazed opening of the SAP 2005 and later openings of Selected and,
// with WholeProject, of every SAP 2005 and SAP 2009/2012 dwelling of Project (SAP 9.70 dwellings
// and multiple-dwelling groups are left alone): frame, air gap code and text, overshading, source
// of the U-value, g-value, glazing type and description; U-values, areas, sizes and orientations
// stay. An opening whose glazing type changes is filed again under its new key. Every dwelling
// changed needs calculating again, and the project is marked changed when an opening changed (the
// copy cannot be undone with Cancel). Returns how many openings were changed.
int CopyGlazingToOpenings(const GlazingCopyValues& Values, TBuilding& Selected,
                          TUvalueAndSAPProject& Project, bool WholeProject);
