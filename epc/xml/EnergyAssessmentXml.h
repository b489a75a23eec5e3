#pragma once

#include "epc/xml/EnergyAssessmentGroups.h"

class TSAP_V99_Dwelling;

// The EPC content of the SAP-Report (schema 17), "Energy-Assessment", as its fields. A SAP 2009
// dwelling (below 9.92) is described from its StaticEPCRecord, which the writer has just filled
// (FillEPCData); a SAP 2012 dwelling from the EPC sub-dwellings its last run left: the ratings
// dwelling (feature table, current ratings, sources), the improved dwelling (potential ratings,
// the measures), and the current and improved cost dwellings (costs, emissions, primary energy,
// savings). The assessment date, the dwelling type, floor area, glazing, air conditioning,
// conservatory and renewable heat incentive figures are the dwelling's own. Dwelling must be an
// actual dwelling with its sub-dwellings.
EnergyAssessmentFields EnergyAssessmentFieldsOf(const TSAP_V99_Dwelling& Dwelling);

// An actual SAP 2012 dwelling needs its four EPC sub-dwellings and every dwelling its ratings
// dwelling; empty when Dwelling has them, else why the assessment cannot be written.
QString MissingEnergyAssessmentSources(const TSAP_V99_Dwelling& Dwelling);
