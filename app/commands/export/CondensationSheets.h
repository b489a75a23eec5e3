#pragma once

#include <QString>

class TConstruction;
class TUvalueAndSAPProject;
class XlsxSpreadsheetSink;
struct EnvironmentalPresetRecord;

// The condensation results of a project's U-value constructions, one sheet per construction:
// its layers, the source of its conditions and, for every climate zone of the environmental
// conditions (a name whose first word starts with "~CZ"), the worst month and build-up at each
// interface between inner layers. Each zone is calculated on a copy of the construction given
// that zone's climate, so the project's constructions are never changed.

// The month name of a month number 1 to 12 ("Jan"); empty for any other.
QString ShortMonthName(int Month);

// Calculates Copy (a copy of a construction's inputs) for the climate of Zone: its monthly
// external conditions from the zone, occupancy 1, the zone's climate, and its internal conditions
// derived from the external ones when the construction derives them.
void CalculateForClimateZone(TConstruction& Copy, const EnvironmentalPresetRecord& Zone);

// Writes every construction of Project into its own sheet of Sink, named after it. The error
// text when a sheet could not be made (its name refused), else empty.
QString WriteCondensationSheets(XlsxSpreadsheetSink& Sink, const TUvalueAndSAPProject& Project);
