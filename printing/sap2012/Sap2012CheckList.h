#pragma once

#include "sap2005/TCheckListLine.h"

class TSAP_V99_Dwelling;

// The rows of section SectionToReturn (0 to 12) of the compliance checklist of a SAP 2009/2012
// dwelling, appended to SectionLines (which it does not clear), each keyed by the section in
// decimal; true, also when the section has no row for the dwelling. False, adding nothing, for
// any other section. The rows report the values, limits and verdicts of the last calculation;
// the limiting U-values are those of the dwelling's own country and version. Registered as the
// dwelling's checklist hook.
bool Sap2012CheckListLines(TSAP_V99_Dwelling& Dwelling, int SectionToReturn,
                           CheckListLines& SectionLines);
