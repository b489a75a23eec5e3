#pragma once

#include "uvalue/model/TLayer.h"
#include "uvalue/model/UvalueTypes.h"

class PassView;
class TConstruction;

// Interstitial condensation by the Glaser method (BS 5250, BS EN ISO 13788).
//
// Units: temperatures °C, vapour pressures hPa, relative humidities %, layer
// vapour resistances (getVpResT) MN·s/g, build-ups g/m², periods days. The
// build-up formulas take pressure differences × 0.1 (kPa) and the period ×
// 86400 / 1000 (ks), so that kPa / (MN·s/g) × ks gives g/m².
//
// The results live on the layers: the winter and summer face values
// (InterfaceTemp, DewTemp, VP and SVP, each "Above" for the face met first
// walking from the outside and "Below" for the face met second), the design
// build-ups at the inner face, and the monthly build-ups with their running
// totals and peaks; and on the construction (coldest and warmest month, year
// total, overall peaks). Walls and roofs are walked from position 0 upward,
// floor-ordered elements (which keep their layers inside first) from the last
// position downward, so both are walked from the outside face.

// Internal conditions derived from twelve monthly external temperatures
// (element m - 1 is month m): the temperature is 20 °C up to 10 °C outside,
// 25 °C from 20 °C outside and linear between; the relative humidity, for
// Occupancy 1, 35 % up to -10 °C outside, 65 % from 20 °C and linear between,
// for Occupancy 2 the same from 40 % to 70 %, and 0 for any other occupancy.
// Elements 0..11 of Conditions get the temperatures, 12..23 the humidities.
void MonthlyInternalConditions(ConditionArray& Conditions, const MonthlyReals& ExternalTemperatures,
                               int Occupancy);

// One Glaser pass with the construction's current design conditions: the
// winter and summer face values of every layer and the design build-ups at
// the condensation planes. The planes are the faces where the vapour-pressure
// line, straight between planes, touches saturation without exceeding it: a
// face the walk from the outside holds at saturation is dropped again when,
// with the planes further in, it would take up no vapour (its build-up would
// come out negative). MonthIndex is -1 for the design case, or the month 1..12 whose
// build-up (or, at a face without condensation, its non-positive drying
// potential) is recorded in the interior layers' WaterBuildup. Directional
// takes the inward resistances when the winter external temperature is not
// below the internal one, else the outward ones (inward/outward regions);
// without it the plain resistances.
// Layers is the calculation's view of the layers (PassView.h: the options and
// each layer's state); without it the layers as they stand, with the
// program's current settings.
void CalculateCondensation(TConstruction& Construction, int MonthIndex, bool Directional);
void CalculateCondensation(TConstruction& Construction, int MonthIndex, bool Directional,
                           const PassView& Layers);

// The condensation stage of a calculation: the twelve monthly passes with
// accumulation and evaporation, then the design case (from the coldest and
// warmest months with Use2003CondensationMethod), then the zero vapour
// resistance check (asked for with CheckVapour). The calculation always
// completes. The monthly passes take each month's climate as a value; only
// the 2003 method replaces the design conditions, by those of the coldest and
// warmest months.
void CalculateMonthlyCondensation(TConstruction& Construction, bool CheckVapour);
void CalculateMonthlyCondensation(TConstruction& Construction, bool CheckVapour,
                                  const PassView& Layers);

// With Check set: whether an interior layer has a vapour resistance of 0 or
// less that makes the prediction meaningless (cavities, surfaces, the loft
// space, the variable layer, floor slabs, screeds and decks, the 6946:2007
// cavities, the Australian air film, and layers zeroed outside a vented cavity
// by the SetAllToZero option are not counted). The first such layer is
// reported in an error box, or only logged while messages are suppressed; the
// result is true in both cases. Without Check the result is false.
bool CheckZeroVapourResistance(const TConstruction& Construction, bool Check);
bool CheckZeroVapourResistance(const TConstruction& Construction, bool Check,
                               const PassView& Layers);

// ---- Limits and totals of the condensation graph and tables ----

// The winter temperature at the external face and at the internal face.
double GetExtTemp(const TConstruction& Construction);
double GetIntTemp(const TConstruction& Construction);
// The highest (lowest) of the face temperatures and dew points of every layer
// for the season, rounded up (down) to a multiple of 10 °C: the bounds of the
// graph's temperature axis.
double GetTopTemp(const TConstruction& Construction, bool Summer);
double GetBottomTemp(const TConstruction& Construction, bool Summer);
// Σ WinterBuildupBelow of the interior layers (g/m²).
double GetTotalWinterBuildup(const TConstruction& Construction);
// Σ SummerBuildupBelow of the interior layers whose WinterBuildupBelow is
// above 0, divided by 1000.
double GetTotalSummerBuildup(const TConstruction& Construction);
