#pragma once

// Registers what the printing library provides to the libraries below it, and installs the SAP
// 2005 and SAP 2009/2012 section dispatchers in the report hooks. Called once by the program at start and by
// the tests that need it; calling it again changes nothing.
void RegisterPrinting();
