#pragma once

#include "core/CommonTypes.h"
#include "sapmodel/SapEnumerations.h"

#include <QString>

// The codes of the SAP and lodgement XML files turned into the program's values, and back.
// Codes come from outside files, so every map answers any code: an unlisted one gives the
// "any other" value each names.

// The fuel name of a SAP XML fuel code (codes 3 to 37, some missing); empty for any other.
QString FuelNameFromXML(int Code);
// Overshading of the openings, 0 heavy, 1 more than average, 2 average or unknown, 3 very
// little: 1 gives 3, 3 gives 1, 4 gives 0, any other 2.
int OvershadingFromXML(int Code);
// Source of a psi value: 2 gives 0, 3 gives 1, any other 2.
int PsiValueSourceFromXML(int Code);
// The glazing type of an opening's glazing code (a text of the file, read as a whole number;
// a text that is not one is "any other"), air or argon filled; undefined for any other code.
GlassElementTypesNew GlazingTypeFromXML(const QString& Code, bool ArgonFilled);
// Frame codes 0 to 8 are the frames; any other is undefined.
NewSAPWindowFrames FrameTypeFromXML(int Code);
// 1 6 mm, 2 12 mm, 3 16 mm; any other undefined.
GlassSpaces AirGapFromXML(int Code);
// 2 manufacturer's declaration, 4 BFRC; any other the SAP table.
SourcesOfGlassUvalue GlassUvalueSourceFromXML(int Code);
// 1 and 3 solid door, 2 half-glazed door, 4 window, 5 rooflight; any other undefined.
WindowRooflightDoorElements OpeningTypeFromXML(int Code);
// 0 east/west, 1 to 8 north to north-west, 9 horizontal; any other undefined.
Orientations OrientationFromXML(int Code);
// North to north-west give 1 to 8, horizontal 9, any other 0.
int OrientationToXML(Orientations Orientation);
