#pragma once

#include "epc/xml/EnergyAssessmentGroups.h"
#include "epc/xml/SapReportGroups.h"

class TSAP_V99_Dwelling;

// The EPC content of the SAP-Report (schema 17), "Energy-Assessment", as its fields. A SAP 2009
// dwelling (below 9.92) is described from its StaticEPCRecord, which the writer has just filled
// (FillEPCData); a SAP 2012 dwelling from the EPC sub-dwellings its last run left: the ratings
// dwelling (feature table, current ratings, sources), the improved dwelling (potential ratings,
// the measures), and the current and improved cost dwellings (costs, emissions, primary energy,
// savings). The assessment date, the dwelling type, floor area, glazing, air conditioning,
// conservatory and renewable heat incentive figures are the dwelling's own. Dwelling must be an
// actual dwelling with its sub-dwellings.
// The schema 15 documents describe every dwelling as a SAP 2009 one, from its StaticEPCRecord: the
// features and dwelling type in English, the hot water cylinder the dwelling's own, no closing
// element of the summary, Northern Ireland's average rating 60 and an existing dwelling's space
// heating with loft and cavity insulation.
EnergyAssessmentFields
EnergyAssessmentFieldsOf(const TSAP_V99_Dwelling& Dwelling,
                         LodgementSchema Schema = LodgementSchema::SapReport);

// An actual SAP 2012 dwelling needs its four EPC sub-dwellings and every dwelling its ratings
// dwelling; empty when Dwelling has them, else why the assessment cannot be written.
QString MissingEnergyAssessmentSources(const TSAP_V99_Dwelling& Dwelling);
