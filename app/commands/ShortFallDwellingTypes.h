#pragma once

#include <QStringList>

class TSAP_V98_Dwelling;

// The short-fall quick start's dwelling types: the values a new SAP 2005 dwelling's short-fall
// inputs start from, by the type chosen in the "Dwelling Type" dialog.

// The captions of the dwelling types, in list order (position 0 first).
QStringList ShortFallDwellingTypeCaptions();

// The common defaults every dwelling type starts from: a band A boiler of 90 %, the second
// ground floor, wall and pitched-roof areas, rooflights and flat roof 0, one external door, the
// U-values (walls 0.27, pitched roofs 0.16, ground floor 0.22, flat roof 0.25, windows 1.8), mains
// gas condensing main heating with electric panel heaters as secondary, a boiler-fed hot water
// tank, radiators, an assumed air permeability of 10 and no chimney, gas point, smoke control,
// solid-fuel room heater or small-development exemption.
void SetShortFallDefaults(TSAP_V98_Dwelling& Dwelling);

// Sets the values of the dwelling type at Position of the list over the defaults (a value the type
// leaves blank keeps its default); a position outside the list sets nothing.
void SetShortFallDwellingType(TSAP_V98_Dwelling& Dwelling, int Position);
