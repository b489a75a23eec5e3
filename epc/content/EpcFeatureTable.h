#pragma once

#include <QString>

class TSAP_V99_Dwelling;

// The EPC feature table of a SAP 2009/2012 dwelling: twelve rows of a bilingual description
// (Page3TableCol2Strs, "English|Welsh") and two star cells (Page3TableCol3Strs energy
// efficiency, Page3TableCol4Strs environmental impact): 0 walls, 1 roof, 2 floor, 3 windows,
// 4 main heating, 5 its controls, 6 secondary heating, 7 hot water, 8 lighting, 9 air tightness,
// 10 second main heating, 11 its controls; with the dwelling's low and zero carbon energy
// sources and AirTested.

// Fills the table and the sources of Dwelling, the ratings sub-dwelling its worksheet has just
// calculated. The second main heating is that of SecondMainHeatingDwellingOf(Dwelling).
void FillEPCDescriptionTable(TSAP_V99_Dwelling& Dwelling);

// The same table of Dwelling itself for the EPC data of a SAP 2009 dwelling (EpcData.h): the
// secondary heating row reads Dwelling's own secondary share and says "assumed" for a database
// heat pump only, the hot water row reads its worksheet values from Ratings (the ratings
// sub-dwelling), and a heat pump among the low and zero carbon sources is named by the SAP 2009
// heat sources and system codes.
void FillSap2009EPCDescriptionTable(TSAP_V99_Dwelling& Dwelling, const TSAP_V99_Dwelling& Ratings);

// Appends Entry ("English^code|Welsh^code") and "¬" to the dwelling's low and zero carbon energy
// sources unless Entry is already among them.
void AddLowOrZeroCarbonSource(TSAP_V99_Dwelling& Dwelling, const QString& Entry);
