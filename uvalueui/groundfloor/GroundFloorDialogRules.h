#pragma once

#include "core/seams/CloseCheckMessage.h"
#include "uvalue/model/UvalueTypes.h"

#include <QString>

class TConstruction;

// The plain rules of the ground floor dialogs: what each element shows, the
// perimeter and area conversions, the deck layers written on OK, the close
// checks and the Australian sub-floor pre-sets.

// ---- What the element shows ----
struct GroundFloorElementView {
    bool basement = false;              // elements 8 and 9
    bool edgeGroupShown = true;         // hidden for a basement floor
    bool edgeChoicesShown = true;       // the three edge radio buttons
    bool solidAllowed = true;           // "Solid" enabled
    bool suspendedAllowed = true;       // the two suspended choices enabled
    bool suspendedDetailsShown = false; // E, Uw, fw, V, the two surfaces and Rg (element 6)
    bool heightShown = false;           // h: elements 6, 8 and 9
    bool basementHelp12 = false;        // the basement wall's two guidance labels
    bool basementHelp34 = false;        // the basement floor's two
    QString edgeCaption;
    QString detailsCaption;
    QString dimensionsCaption;
};
GroundFloorElementView GroundFloorViewFor(UElementTypes Element);

// ---- P/A conversions ----
// The perimeter from P/A and the area, "%0.3f".
QString PerimeterFromPOverA(double POverA, double Area);
// P/A from the perimeter and the area, "%0.5f" (0 when the area is 0).
QString POverAFromPerimeter(double Perimeter, double Area);

// ---- The deck layers ----
// After OK: removes, adds or updates the timber floor deck ("Floor deck %s")
// and the block and beam screed and slab ("Floor screed", "Bridged floor
// deck %s") that the floor type implies, new layers going just above the last
// layer. OldType and OldCalcDeck are the values before the dialog wrote.
void UpdateGroundFloorDeckLayers(TConstruction& Construction, GroundFloorTypes OldType,
                                 bool OldCalcDeck);

// The deck resistance of a product of zero thickness given a thickness:
// thickness / 1000 x resistivity, "%0.3f".
QString DeckResistanceText(double mmThickness, double Resistivity);

// ---- Close checks ----
struct GroundFloorCloseFacts {
    double pOverA = 0;
    bool edgeInsulationChosen = false; // horizontal or vertical checked (and shown)
    double insulationWidthDepth = 0;
    bool blockAndBeam = false;
    bool calcDeck = false;
    bool suspended = false;
    double webWidth = 0;
    double beamConductivity = 0;
    double blockWidth = 0;
    double blockConductivity = 0;
    double blockThickness = 0;
    bool deckResistanceShown = false;
    double deckResistance = 0;
    double deckThickness = 0;
};
CloseCheckMessages GroundFloorCloseChecks(const GroundFloorCloseFacts& Facts);

// ---- Australian and New Zealand suspended floors ----
struct AuzSubfloorPreset {
    QString outwardAirFilm;
    QString inwardAirFilm;
    QString outwardGround;
    QString inwardGround;
};
AuzSubfloorPreset AuzSubfloorPresetFor(bool Vented, bool LowEmissivity);

struct AuzGroundFloorCloseFacts {
    bool ventilationChosen = false;
    bool vented = false;
    bool materialChosen = false;
    double outwardAirFilm = 0;
    double inwardAirFilm = 0;
    double outwardGround = 0;
    double inwardGround = 0;
};
CloseCheckMessages AuzGroundFloorCloseChecks(const AuzGroundFloorCloseFacts& Facts);
