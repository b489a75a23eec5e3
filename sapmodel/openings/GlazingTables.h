#pragma once

#include "core/CommonTypes.h"
#include "sapmodel/SapEnumerations.h"

#include <QString>
#include <QStringView>

#include <array>

// Names and per-type values of glazing types and opening kinds, read by the openings of every
// SAP generation. Rows are indexed by the enumeration's value.

// Names of the glazing types by GlassElementTypesNew.
extern const std::array<QStringView, 23> GlazingTypeNames;

// Names of the opening kinds by WindowRooflightDoorElements; the two rooflight names use two
// different degree signs (U+00B0 and U+00BA).
extern const std::array<QStringView, 7> OpeningKindNames;

// What the SAP 2005 and later tables give for one glazing type.
struct GlazingTypeRow {
    // Solar transmittance g of the glazing (Table 6b).
    double SolarTransmittance;
    // Light transmittance of the glazing (Table 6b).
    double LightTransmittance;
    // Lodgement XML glazing code when the U-value comes from the SAP table.
    int TableSourceXmlCode;
    // Lodgement XML glazing code when the U-value is declared (manufacturer or BFRC).
    int DeclaredSourceXmlCode;
    // The panes are argon filled.
    bool ArgonFilled;
};

// The row of each glazing type by GlassElementTypesNew; undefined gives zero transmittances and
// the codes 1.
extern const std::array<GlazingTypeRow, 23> GlazingTypeRows;

// The row of Type; a value outside the enumeration gives the undefined row.
const GlazingTypeRow& GlazingTypeRowOf(GlassElementTypesNew Type);

// The opening is a solid door or a half glazed door: neither lets solar gain in by the SAP 2005
// and later fluxes.
bool IsUnglazedDoorKind(WindowRooflightDoorElements Kind);

// The opening is a solid, half glazed or full glazed door.
bool IsDoorKind(WindowRooflightDoorElements Kind);

// The opening is a rooflight of either pitch.
bool IsRooflightKind(WindowRooflightDoorElements Kind);

// The frame is one of the six metal frames.
bool IsMetalWindowFrame(NewSAPWindowFrames Frame);

// The gap text of a glazing by GlassSpaces: "n/a", "6mm", "12mm", OtherText for "other",
// "16mm"; "n/a" for a value outside the enumeration.
QStringView AirGapText(GlassSpaces Gap, QStringView OtherText);

// The notional-dwelling opening row of an opening: 12 for a rooflight at 70 degrees or less, 10
// for metal frames, 11 for the rest.
int NotionalOpeningNumber(WindowRooflightDoorElements Kind, NewSAPWindowFrames Frame);

// The name of a glazing type, after " - " when AddDash; empty for an undefined type.
QString GlazingTypeLabel(GlassElementTypesNew Type, bool AddDash);
