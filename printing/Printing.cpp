#include "printing/Printing.h"

#include "printing/sap2012/Sap2012SectionDispatcher.h"
#include "printing/sapreport/ReportHooks.h"

void RegisterPrinting() {
    // The input-data rows of the SAP 2009/2012 dwelling come with the input-data section.
    ReportHooks().DrawSAP2012Section = DrawSAP2012Section;
}
