#include "printing/widgets/PrintingWidgets.h"

void RegisterPrintingWidgets() {}
