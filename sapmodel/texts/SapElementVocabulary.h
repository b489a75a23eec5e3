#pragma once

#include "core/CommonTypes.h"
#include "sapmodel/SapEnumerations.h"
#include "uvalue/model/UvalueTypes.h"

#include <QString>
#include <QStringView>

#include <array>

// Display names of fabric element types, glazing kinds and opening kinds, the look-ups from a
// name back to its value, the keys under which a dwelling files its elements and openings, and
// the small kind tests. Names are compared as written (letter case counts). The glazing and
// opening names are GlazingTypeNames and OpeningKindNames (sapmodel/openings/GlazingTables.h).

// Element type names by ElementTypes; types 1 to 19 are offered by name.
extern const std::array<QStringView, 20> ElementTypeNames;
inline constexpr int ElementTypesOfferedByName = 19;

// The name of an element type; empty for a value outside the enumeration.
QString ElementTypeName(ElementTypes Type);
// The element type 1 to 19 whose name is Name; -1 when none (the undefined name is not searched).
int ElementTypeFromName(const QString& Name);
// The glazing kind 1 to 22 whose name is Name; undefined when none.
GlassElementTypesNew GlassElementTypeFromName(const QString& Name);
// The opening kind 1 to 6 whose name is Name; undefined when none.
WindowRooflightDoorElements OpeningTypeFromName(const QString& Name);
// The country of a name in CountryNames; every row is compared and the last match wins. England
// (0) when none matches.
Countries CountryFromName(const QString& Name);
// The element type of rows 1 to 11 of the SAP 9.70 elemental U-value table (pitched roof between
// joists, with integrated insulation, between rafters, flat roof, sloping walls, walls, floors,
// ground floors, vehicle access doors, basement walls, basement floors); undefined for any other.
ElementTypes ComplianceRowElementType(int Row);

// The key under which a dwelling's element list files an element: the letter of its type, "|"
// and its GUID, so that elements stand in the order roofs, sloping walls, walls, floors, ground
// floors, doors, basements, party and internal elements. Flat roofs, the two old semi-exposed
// types and the undefined type have no letter, so their key is "|" and the GUID.
QString ElementSortKey(ElementTypes Type, const QString& GUID);
// The key under which an element's glazing list files an opening: the letter of its opening kind
// (window, solid door, half-glazed door, rooflight up to 70 degrees, rooflight over 70 degrees;
// none for a full-glazed door or an undefined kind) and then the letter of its glazing kind
// (none for undefined).
QString GlassElementSortKey(GlassElementTypesNew Glass, WindowRooflightDoorElements Opening);

// A window or either rooflight.
bool IsWindowOrRooflight(WindowRooflightDoorElements Opening);
// A window or either rooflight; with IncludeDoors also a half- or full-glazed door.
bool IsGlazedOpening(WindowRooflightDoorElements Opening, bool IncludeDoors);
// One of the six metal frames (as IsMetalWindowFrame).
bool IsMetalFrame(NewSAPWindowFrames Frame);
// False for the two old semi-exposed types, which the element editor no longer offers.
bool IsNotOldSemiExposedType(ElementTypes Type);
