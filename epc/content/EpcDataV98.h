#pragma once

#include "sapmodel/EPCRecord.h"

#include <QString>

#include <functional>

class TSAP_V98_Dwelling;

// The EPC content of a SAP 2005 dwelling (versions 9.80 and 9.81).

// The recalculations of the EPC data: a plain run, an improvement run (the dwelling's own
// low-energy lighting kept) and a price run (an improvement run at EPC prices).
enum class EpcRunV98 { Plain, Improvement, Price };
// Runs the dwelling's worksheet for that kind of run.
using EpcRecalcV98 = std::function<void(TSAP_V98_Dwelling&, EpcRunV98)>;
// The recalculation FillEPCDataV98 uses unless told otherwise: RecalcV98 with the kind's flags.
void RecalcForEPCV98(TSAP_V98_Dwelling& Dwelling, EpcRunV98 Run);

// Whether the rating of the current case stands: a dwelling whose run found a problem in its own
// figures has no SAP rating, and its record holds figures the program refused.
struct EpcDataV98Result {
    bool HasSAPRating = false;
    // Its problems joined by "; "; empty when it has a rating.
    QString NoSAPRatingReason;
};

// The EPC data of Dwelling, an actual SAP 2005 dwelling: it is recalculated for the current case
// at EPC prices and, a house or bungalow, for the measures 101 to 104 in turn (each kept on top of
// the earlier ones when useful: low-energy lighting from a SAP gain of 0.45, the others from 0.95,
// each less the 0.005 tolerance), its feature table rows 0 to 9 and low and zero carbon sources
// are filled (EpcFeatureTableV98.h), and all of it is copied into its DynamicEPCRecord (not the
// indicative costs, the renewable heat incentive figures, rows 10 and 11, the CO2 per m2, the
// delivered energy and AirTested). A dwelling in Scotland runs as one in England. Messages are
// suppressed while the measures are tried (and the caller's setting comes back after). Dwelling
// is left calculated for the current case with its inputs and country as they were, also when a
// run stops the work by an exception. Recalc runs the worksheet (tests stop it midway).
EpcDataV98Result FillEPCDataV98(TSAP_V98_Dwelling& Dwelling,
                                const EpcRecalcV98& Recalc = RecalcForEPCV98);

// Copies Dwelling's certificate content into its DynamicEPCRecord, the feature table's rows 0 to
// Rows - 1 with it: what the EPC data of both generations record (the SAP 2009 data adds its
// indicative costs, heat incentive figures, CO2 per m2 and AirTested).
void CopyIntoEPCRecordV98(TSAP_V98_Dwelling& Dwelling, int Rows);

// Changes nothing: the record is taken by value. The lodgement commands call it between storing
// a dwelling's static record in the EPC database and reading it back, so that the fields the
// database row does not hold (the indicative costs, the renewable heat incentive figures, rows 10
// and 11 of the feature table, the language) keep their values through the round trip.
void ClearEPCRecord(EPCRecord Record);
