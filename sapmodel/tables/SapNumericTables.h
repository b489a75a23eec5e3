#pragma once

#include <QStringView>

#include <array>

// Numeric tables of the SAP 2009/2012 worksheet and formulas, and the default cylinder
// insulation. The readers say how each table is indexed and interpolated.

// Annual solar radiation in kWh/m2: [tilt][orientation], tilts horizontal, 30, 45, 60 degrees
// and vertical, orientations S, SE/SW, E/W, NE/NW and N.
extern const std::array<std::array<int, 5>, 5> SolarRadiationV99;

// SAP 2005 annual solar radiation on a solar collector in kWh/m2 (box H5): [pitch][orientation],
// rows the members 1 to 5 of SolarPannelPitchs (horizontal, 30, 45, 60 degrees, vertical) and
// columns the members 1 to 5 of SolarTankDirections (S, SE/SW, E/W, NE/NW, N), each less one.
// Also the radiation on a photovoltaic array.
extern const std::array<std::array<int, 5>, 5> SolarRadiationV98;

// SAP 2005 wind turbines: the heights above the roof ridge (m) and the wind speed factors at
// them, [terrain][k], terrains 0 dense urban, 1 low rise urban or suburban, 2 rural; the factor
// is interpolated between the two heights that bracket the turbine's.
extern const std::array<std::array<int, 4>, 3> WindHeightsByTerrain;
extern const std::array<std::array<double, 4>, 3> WindFactorsByTerrain;

// SAP 2005 mean summer external temperature (degrees C) of the overheating check by the
// region index 0 to 8 of OverheatingBuildingRegionz.
extern const std::array<double, 9> SummerTemperatureByRegion;

// Monthly factors of the SAP 2009/2012 solar water heating and flue-gas heat recovery
// calculations: 5 rows of January to December.
extern const std::array<std::array<double, 12>, 5> MonthlySolarFactorsV99;

// Collector overshading factors: heavy, significant, modest, none or very little (the rows 1
// to 4 of CollectorOvershadingNames).
extern const std::array<double, 4> CollectorOvershadingFactors;

// Monthly factors of the SAP 2009/2012 worksheet and its report, January to December.
extern const std::array<double, 12> MonthlyFactorsV99;

// The days of each month, January first (a year of 365 days).
extern const std::array<int, 12> DaysInMonthV99;

// Monthly factors of the daily hot water use (SAP Table 1c), January to December.
extern const std::array<double, 12> HotWaterUseFactorsV99;

// Monthly temperature rise of the hot water, K (SAP Table 1d), January to December.
extern const std::array<double, 12> HotWaterTemperatureRiseV99;

// Pairs of integers read by row number 1 to 12 (row = number - 1); the worksheet uses 9 and
// 22 for a negative row number without reading the table.
extern const std::array<std::array<int, 2>, 12> MonthlyIntegerPairsV99;

// An order of the months read by the SAP 2009/2012 worksheet.
extern const std::array<int, 12> MonthOrderV99;

// Pairs of reals read by row number 1 to 7 and column 1 or 2; row 0 is not read.
extern const std::array<std::array<double, 2>, 8> PairTableV99;

// Heating efficiency adjustments of the SAP 2009/2012 worksheet.
extern const std::array<std::array<double, 3>, 14> EfficiencyAdjustmentTriples;

// Heating efficiency adjustments of the SAP 2009/2012 worksheet, second table.
extern const std::array<std::array<double, 3>, 6> EfficiencyAdjustmentTriplesB;

// Linear coefficients of the SAP 2009/2012 worksheet; a row is copied out whole.
extern const std::array<std::array<double, 2>, 7> LinearCoefficientPairs;

// Linear coefficients of the SAP 2009/2012 worksheet, second table.
extern const std::array<std::array<double, 2>, 3> LinearCoefficientPairsB;

// Appendix N's days of extended heating by plant size ratio: a ratio 0.20 to 1.30 in steps of
// 0.05, then the days of 16 instead of 9 hours, of 24 instead of 9 and of 24 instead of 16.
extern const std::array<std::array<double, 4>, 23> RatioDistributionTable;

// Heat-pump values by plant size ratio: 18 rows of the ratio (0.20 to 1.05 in steps of 0.05)
// followed by four values, columns 1 to 4 of a row (HeatPumpValuesAtPSR reads them as table
// columns 2 to 5).
extern const std::array<std::array<double, 5>, 18> HeatPumpPSRTable;

// SAP 2005 limiting U-values (W/m2K) by element group 1 to 10 (index group - 1): the
// area-weighted average and the worst element of the group; -1 for group 9, which has none.
extern const std::array<double, 10> ElementUvalueLimitsAverage;
extern const std::array<double, 10> ElementUvalueLimitsWorst;

// Integer table of the SAP 2009/2012 worksheet.
extern const std::array<std::array<int, 9>, 11> IntegerTable11x9;

// Cylinder insulation thickness (mm) with which new SAP 9.70 and SAP 2005 dwellings start.
inline constexpr double DefaultTankInsulationThickness = 35;
