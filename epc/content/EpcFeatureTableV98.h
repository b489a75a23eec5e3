#pragma once

#include "sapmodel/SapEnumerations.h"

#include <QString>

class TSAP_V98_Dwelling;

// The EPC feature table of a SAP 2005 dwelling: rows 0 to 9 (walls, roof, floor, windows, main
// heating, its controls, secondary heating, hot water, lighting, air tightness; rows 10 and 11
// are not filled), rated with the words of EfficiencyRatingWords, and its low and zero carbon
// energy sources. It reads the dwelling's last calculation.

// Fills rows 0 to 9 (the heating and hot water rows by EpcHeatingRowsV98.h) and the sources of
// Dwelling. Country is the dwelling's own country, which the air tightness text needs while the
// dwelling runs as another (a Scottish dwelling's EPC runs are those of England).
void FillEPCDescriptionTableV98(TSAP_V98_Dwelling& Dwelling, Countries Country);

// Appends Entry ("English^code|Welsh^code") and "¬" to the dwelling's low and zero carbon energy
// sources, whether or not it is among them already.
void AddLowOrZeroCarbonSourceV98(TSAP_V98_Dwelling& Dwelling, const QString& Entry);

// The rating (1 to 5) of the walls by their area-weighted U-value to two decimals: below 0.3 by
// more than the 0.005 tolerance 5, up to 0.6 4, up to 1 3, up to 1.6 2, else 1.
int WallRatingV98(double U);
// The roof: below 0.15 5, up to 0.3 4, up to 0.5 3, up to 1 2, else 1.
int RoofRatingV98(double U);
// The floor: up to 0.2001 5, 0.3001 4, 0.4501 3, 0.7001 2, else 1.
int FloorRatingV98(double U);
// The windows: below 1.7 by more than the tolerance 5, up to 2.5 4, up to 3.3 3, up to 4.4 2,
// else 1.
int WindowRatingV98(double U);
// The description of the glazing by its shares (%) of single, double and triple glazing and the
// area-weighted U-value; secondary glazing has no text of its own here, so windows of single and
// secondary glazing only are described by nothing.
QString GlazingDescriptionV98(double Single, double Double, double Triple, double U);
