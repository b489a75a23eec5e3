#include "printing/Printing.h"

void RegisterPrinting() {
    // Nothing below this library calls into it yet: the input-data rows of the SAP 2009/2012
    // dwelling come with the input-data section.
}
