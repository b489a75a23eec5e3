// The heating-system stages of the SAP 2005 worksheet.

#include "sap2005/worksheet/Sap2005Worksheet.h"

// The heating controls and systems of the main and secondary heating: efficiencies, responsiveness
// and control codes.
void Sap2005Worksheet::HeatingControlsAndSystems() {}

// The micro-CHP results interpolated between the plant size ratios of the product record.
void Sap2005Worksheet::MicroChpInterpolation() {}
