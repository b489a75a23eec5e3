#pragma once

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/fabric/TElement.h"

#include <span>

// Small steps for transcribing the input listing of a reference print-out into a SAP 2009
// dwelling: storeys, elements with their net or gross areas, and openings given as the listing
// gives them (width and height in metres, compass orientation).

// Storey indices of the dwelling's storey arrays, as the listing names the storeys.
namespace ListedStorey {
inline constexpr int Basement = 1;
inline constexpr int Ground = 2;
inline constexpr int First = 5;
inline constexpr int Second = 6;
inline constexpr int ThirdAndAbove = 7;
} // namespace ListedStorey

// The dwelling's location (LocationInCountry) of a region as the listing names it ("East
// Pennines"); 0, no location, for a name of no region.
int ListedRegion(QStringView Name);

// Sets the floor area (m2) and storey height (m) of storey Index.
void SetListedStorey(TSAP_V99_Dwelling& Dwelling, int Index, double Area, double Height);

// Adds an element of that type, U-value, area (gross when the listing gives a gross area, its
// openings then added to it) and heat capacity k (kJ/m2K). The name is the listing's ("Walls
// (1)"); each element gets a GUID of its own.
TElement& AddListedElement(TSAP_V99_Dwelling& Dwelling, ElementTypes Type, double Uvalue,
                           double Area, double HeatCap, const char* Name);

// Adds the internal floor between the ground and first floors as the listing gives it: from below
// (a ceiling) and from above, each with its area (m2) and heat capacity k (kJ/m2K).
void AddListedInternalFloor(TSAP_V99_Dwelling& Dwelling, double AreaFromBelow,
                            double HeatCapFromBelow, double AreaFromAbove, double HeatCapFromAbove);

// Thermal bridging by a user-defined y-value (W/m2K) with the reference of its calculation.
void SetListedYvalue(TSAP_V99_Dwelling& Dwelling, double Yvalue, const char* Reference);

// Thermal bridging by the default y-value, that of junctions not of accredited details.
void SetListedDefaultYvalue(TSAP_V99_Dwelling& Dwelling);

// An entered thermal mass parameter (kJ/m2K) in the place of one from the elements' k-values.
void SetListedThermalMassParameter(TSAP_V99_Dwelling& Dwelling, double TMP);

// One junction of a listed thermal-bridge schedule.
struct ListedJunction {
    double Length; // m
    double Psi;    // W/mK
};

// Thermal bridging by the listed junctions: their heat loss, the sum of length x psi, entered as
// the dwelling's own.
void SetListedJunctions(TSAP_V99_Dwelling& Dwelling, std::span<const ListedJunction> Junctions);

// One opening type of the listing with one of its openings.
struct ListedOpening {
    WindowRooflightDoorElements Kind = WindowRooflightDoorElements::id_Window;
    GlassElementTypesNew Glazing = GlassElementTypesNew::id_NewzUndefinedGlassElementType;
    SourcesOfGlassUvalue Source = SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue;
    double Uvalue = 0;      // W/m2K as listed (the curtain allowance is the worksheet's)
    double gValue = 0;      // declared g-value, 0 when the listing gives none
    double FrameFactor = 0; // declared frame factor, 0 when the listing gives none
    double Width = 0;       // m
    double Height = 0;      // m
    // Compass orientation, horizontal for a horizontal roof window; undefined for "n/a" (a
    // door), which is taken as the front.
    Orientations Compass = Orientations::id_UndefinedOrientation;
    int Overshading = 2; // 0 heavy, 1 more than average, 2 average or unknown, 3 very little
    double Pitch = 90;   // degrees
};

// A roof window of the SAP tables or a manufacturer's (Window with its Kind a rooflight). The
// listing gives no pitch: the opening's own default, 0, is kept (at SAP 2009 a roof window's solar
// gain does not depend on it).
ListedOpening ListedRoofWindow(ListedOpening Window);

// The listing's usual opening types: a door, and a window of declared g-value and frame factor
// (a manufacturer's) or of the SAP tables (the frame factor only).
ListedOpening ListedDoor(SourcesOfGlassUvalue Source, double Uvalue, double Width, double Height);
ListedOpening ListedWindow(GlassElementTypesNew Glazing, SourcesOfGlassUvalue Source, double Uvalue,
                           double gValue, double FrameFactor, double Width, double Height,
                           Orientations Compass);

// Adds Opening to Element of Dwelling (whose front orientation is already set).
void AddListedOpening(const TSAP_V99_Dwelling& Dwelling, TElement& Element,
                      const ListedOpening& Opening);
