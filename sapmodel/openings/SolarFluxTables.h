#pragma once

#include "sapmodel/SapEnumerations.h"
#include "sapmodel/tables/SapMonthArrays.h"

#include <array>

// The solar tables of the openings: fluxes of SAP 9.70 and SAP 2005, the monthly solar
// declination and horizontal radiation of SAP 2009/2012 with the latitude and radiation of the
// 21 climate regions, the coefficients of the inclined-surface factor and the overhang factors.
// Months run January to December.

// The five orientation columns of the overhang and inclined-surface tables.
enum class OrientationColumn : std::uint8_t {
    North = 0,
    NorthEastWest = 1, // NE and NW
    EastWest = 2,      // E, W and east/west
    SouthEastWest = 3, // SE and SW
    South = 4,
};

// The column of Compass; undefined and horizontal fall in HorizontalColumn (north for the overhang
// table, east/west for the inclined-surface coefficients).
OrientationColumn ColumnOfOrientation(Orientations Compass, OrientationColumn HorizontalColumn);

// SAP 2005 solar flux (W/m2) through a vertical opening by Orientations, heating season
// (Table 6a) and summer (Table P1); undefined 0, horizontal last.
extern const std::array<double, 11> Sap2005HeatingFlux;
extern const std::array<double, 11> Sap2005SummerFlux;

// Solar declination in degrees (Table U3).
extern const Double12Array SolarDeclination;

// UK average horizontal radiation (W/m2) of versions 9.90 and 9.91, and of 9.92 (Table U3).
extern const Double12Array UkHorizontalRadiation990;
extern const Double12Array UkHorizontalRadiation992;

// Latitude in degrees of the climate regions 1 to 21 (Table U4); region 0 is 0.
extern const std::array<double, 22> RegionalLatitude;

// Horizontal radiation (W/m2) of each month and climate region 1 to 21 (Table U3); region 0 is 0.
extern const std::array<std::array<double, 22>, 12> RegionalHorizontalRadiation;

// Coefficients k1 to k9 of the inclined-surface factor by orientation column (Table U5).
extern const std::array<std::array<double, 9>, 5> InclinedSurfaceCoefficients;

// The ratio of the solar flux on a surface tilted Pitch degrees from the horizontal and facing
// Column to the horizontal flux, in Month 1-12 at Latitude degrees (Appendix U3.2): with
// s = sin(Pitch / 2), A cos^2(L - d) + B cos(L - d) + C, d the month's declination and A, B, C
// the cubics of s with the column's k1 to k9. The openings and the solar collectors both use it.
double InclinedSurfaceFactor(double Latitude, int Month, double Pitch, OrientationColumn Column);

// Overhang factors at depth/height 0, 0.2, ... 1.2 by orientation column, for overhangs at
// least twice as wide as the opening and for narrower ones (Table P3).
extern const std::array<std::array<double, 5>, 7> WideOverhangFactors;
extern const std::array<std::array<double, 5>, 7> NormalOverhangFactors;

// SAP 9.70 solar flux (W/m2) through glazing, frame included, by glazing group and the six
// columns N, NE/NW, E/W, SE/SW, S, horizontal. The main table has seven groups (single; double;
// double hard-coat low-E; double soft-coat low-E; triple; triple hard; triple soft), the
// Republic of Ireland and Jersey tables four (single; double; double low-E; triple).
extern const std::array<std::array<double, 6>, 7> Sap970MainFlux;
extern const std::array<std::array<double, 6>, 4> Sap970IrelandFlux;
extern const std::array<std::array<double, 6>, 4> Sap970JerseyFlux;

// The SAP 9.70 flux column of Compass: 0 to 5 as above, -1 for undefined.
int Sap970FluxColumn(Orientations Compass);
// The glazing group of Type in the main table (0 to 6) and in the two short tables (0 to 3);
// -1 for undefined and every type after the thirteenth.
int Sap970MainFluxGroup(GlassElementTypesNew Type);
int Sap970ShortFluxGroup(GlassElementTypesNew Type);
