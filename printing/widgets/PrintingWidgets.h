#pragma once

// Registers what the print windows' library provides to the report pages below it (the payback
// report page in the report hooks). Called once by the program at start, after
// RegisterPrinting, and by the tests that need it; calling it again changes nothing.
void RegisterPrintingWidgets();
