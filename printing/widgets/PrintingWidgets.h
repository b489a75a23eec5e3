#pragma once

// Registers what the print windows' library provides to the report pages below it. Called once
// by the program at start, after RegisterPrinting, and by the tests that need it; calling it
// again changes nothing.
void RegisterPrintingWidgets();
