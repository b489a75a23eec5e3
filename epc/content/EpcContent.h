#pragma once

// Puts the EPC content of this library (the heating and hot water stars, the feature table and
// the recommendations of the improvement sub-dwellings) in gSap2012.EpcContent, where the SAP
// 2009/2012 worksheet finds it. The program calls it at start; the program-wide reset clears it,
// so the tests and benchmarks of the EPC library call it after each reset.
void RegisterEpcContent();
