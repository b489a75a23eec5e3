#pragma once

#include "sapmodel/SapEnumerations.h"

#include <QString>

// The rules of the SAP 2005 worksheet dialog that need no window: what its change rules write
// into the controls. The dialog reads its controls' texts, hands them here and shows what comes
// back.

// ---- Dimensions ----

// The living area's fraction of the total floor area, "%0.2f" (0 when the total formats as
// "0.0000"), and the living area of a fraction, "%0.2f". A floor change keeps the two-decimal
// fraction and re-derives the area from it: 25 of 83 shows 0.30, and then 24.90.
QString LivingAreaFractionText2005(double LivingArea, double TotalFloorArea);
QString LivingAreaOfFractionText2005(double Fraction, double TotalFloorArea);

// ---- Ventilation ----

// The design q50 an assumed source gives: "10.0" in Scotland with accredited construction
// details, else "15.0".
QString AssumedQ50Text(bool InScotland, bool AccreditedDetails);

// The ventilation types of the type group, item = stored value - 1.
inline constexpr int VentilationTypeCount = 8;
QString VentilationTypeName(int Item);
// Balanced whole house ventilation (with or without heat recovery) and whole house extract
// ventilation have no intermittent fans: their count is 0 and hidden.
bool VentilationTypeHasNoFans(int Item);
// The two balanced types and the two extract types take a unit's figures from a source
// (default, user defined or the product database).
bool VentilationTypeHasMechVentSource(int Item);

// The mechanical ventilation picker's set-up for a ventilation type item: the table key
// (centralised "$321,421" for the balanced and whole house extract types, decentralised
// "$322,421" for decentralised extract, empty for the others) and the unit kind it lists
// (0: unchanged).
struct MechVentLookup {
    QString tableKey;
    int mainTypeToUse = 0;
};
MechVentLookup MechVentLookupOf(int Item);
inline const QString kCentralMechVentKey = QStringLiteral("$321,421");
inline const QString kDecentralMechVentKey = QStringLiteral("$322,421");

// ---- Overheating ----

// The effective air change rate (ach) of a building form and a window opening, by item; -1 when
// either has no item.
double EffectiveAirChangeRateOf(int BuildingFormItem, int WindowOpeningItem);
