#pragma once

#include "sap2005/TInputDataLine.h"

class TSAP_V99_Dwelling;

// The rows of the input-data report of a SAP 2009/2012 dwelling: what the assessor entered, as
// text built from the inputs and the last calculation (nothing recalculates), in report order.
// Clears the list first; always true. Registered as the dwelling's input-data hook.
bool Sap2012InputDataLines(const TSAP_V99_Dwelling& Dwelling, InputDataLines& SectionLines);
