#pragma once

class TSAP_V99_Dwelling;

// The EPC content of a SAP 2009 dwelling (versions 9.90 and 9.91): Dwelling, an actual dwelling
// (kind 0), is recalculated for the current case at EPC prices and for the four improvement
// measures in turn (EpcImprovements.h), with the renewable heat incentive figures, the feature
// table (FillSap2009EPCDescriptionTable) and its low and zero carbon sources, and all of it is
// copied into its DynamicEPCRecord (not EnergyDeliveredCurrent). Each stage shows in a progress
// window of 18 steps; messages are suppressed while the measures and the heat incentive figures
// are worked out. Dwelling keeps the working results and is left calculated for the current case
// with its inputs and country as they were, also when a run stops the work by an exception.
// KeepImprovedSettings: every caller passes false; the inputs are put back whatever it says.
void FillEPCData(TSAP_V99_Dwelling& Dwelling, bool KeepImprovedSettings);
