#pragma once

#include "core/CommonTypes.h"
#include "sapmodel/SapEnumerations.h"

#include <QString>

#include <vector>

class TElement;
class TGlassElementV98;
class TSAP_V98_Dwelling;

// Filling a SAP 2005 dwelling from a handful of simplified inputs instead of the input dialogs:
// the Scottish simplified approach (a main fuel choice and three areas give a whole reference
// dwelling) and the short-fall calculator (its SortFall_ fields). The target dwelling of the
// worksheet uses the Scottish heating and the reference openings too.

// The area of a reference door (m2), and the share of the floor area that the reference door and
// glazing take together.
inline constexpr double ReferenceDoorArea = 1.85;
inline constexpr double ReferenceOpeningShareOfFloorArea = 0.25;
// Floor area (m2) up to which a reference dwelling has the smaller number of extract fans.
inline constexpr double SmallDwellingFloorArea = 80;

// The main fuel choices of the Scottish simplified approach (ScotishSimplifiedMainFuel), which
// are also the Scottish fuel packages of the target dwelling.
enum class ScottishMainFuel : int {
    MainsGas = 1,
    Lpg = 2,
    Oil = 3,
    HeatPump = 4,
    WoodPellets = 5,
    Anthracite = 6,
};

// The primary and secondary heating of the Scottish simplified approach for a main fuel choice
// 1 to 6. The efficiency source becomes SEDBUK first; any other choice changes nothing else.
void SetScottishSimplifiedHeating(int MainFuelChoice, TSAP_V98_Dwelling& Dwelling);

// The Scottish reference of a main fuel choice (or fuel package) 1 to 6: the U-value (W/m2K) of
// the reference window and door (1.7 for oil, 1.5 for anthracite, else 1.8) and the glazing of
// such a U-value (low-E hard coat from 1.699 up, else soft coat); the cylinder heater (single
// immersion for the heat pump, dual for anthracite, else the boiler); the solar water heating,
// 4 m2 of evacuated tube collectors with a 75 litre store for anthracite and none for the others.
double ScottishReferenceOpeningUvalue(int MainFuelChoice);
GlassElementTypesNew ScottishReferenceGlazing(double Uvalue);
HotWaterHeatings ScottishReferenceTankHeater(int MainFuelChoice);
void SetScottishReferenceSolarWaterHeating(int MainFuelChoice, TSAP_V98_Dwelling& Dwelling);
// The Scottish reference collector of Area m2: evacuated tubes facing SE/SW at 45 degrees, little
// overshading, a 75 litre solar store in the cylinder, zero-loss efficiency 0.6 and heat loss
// coefficient 3.0, its pump solar-powered or not.
void SetScottishReferenceCollector(double Area, bool SolarPoweredPump, TSAP_V98_Dwelling& Dwelling);

// Fills the whole dwelling from ScotishSimplifiedMainFuel, ScotishSimplifiedExposedWallArea,
// ScotishSimplifiedExposedRoofArea and its storeys: fixed ventilation, water and heating inputs,
// and new elements (a pitched roof, a wall with the reference window and door, a ground floor of
// the heat-loss storeys) in place of the old ones.
void ApplyScottishSimplifiedApproach(TSAP_V98_Dwelling& Dwelling);

// Fills the dwelling from its short-fall inputs: storeys, element areas and U-values (existing
// short-fall elements are kept and given the new areas), openings, ventilation, hot water and
// the main and secondary heating given as texts.
void ApplyShortFallInputs(TSAP_V98_Dwelling& Dwelling);

// A new opening as the simplified set-ups and the target dwelling make them: PVC-U frame, 16 mm
// gap ("16mm"), U-value factor 1, average overshading, a manufacturer's U-value, a fraction of
// daylight hours closed of 1, no sizes, cost, overhang or blinds. An Area below 0 (a window given
// what is left after the doors) becomes 0.
TGlassElementV98* NewReferenceOpening(WindowRooflightDoorElements Kind,
                                      GlassElementTypesNew Glazing, double Uvalue, double Area,
                                      const QString& Description, NewBuildingOrientations Face,
                                      int SortFallId);
// Adds Opening to Element's glazing list under its sort key; the dwelling owning Element owns it.
void AddOpening(TElement& Element, TGlassElementV98* Opening);
// Adds the openings to Element's glazing list together, which ends as if AddOpening had been
// called for each in turn.
void AddOpenings(TElement& Element, const std::vector<TGlassElementV98*>& Openings);
