// The summer overheating step of the SAP 2005 worksheet.

#include "sap2005/worksheet/Sap2005Worksheet.h"

// The threshold temperature of the summer overheating check.
void Sap2005Worksheet::SummerOverheating() {}
