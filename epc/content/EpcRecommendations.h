#pragma once

class TSAP_V99_Dwelling;

// The EPC recommendations on an improvement sub-dwelling S of a SAP 2009/2012 dwelling (kind 9,
// the improved dwelling, or kind 10, its EPC figures), which the worksheet has just calculated:
// the four measures of EpcImprovements.h tried on S itself, each run a ratings-only run of S
// (at EPC prices for kind 10). A kind-10 dwelling recommends what its kind-9 sibling found useful.
// S keeps every useful measure: it is a scratch copy that the next calculation makes again.
// Nothing is done while the program runs as the automation object.
void CalcEPCRecommendations(TSAP_V99_Dwelling& S);
