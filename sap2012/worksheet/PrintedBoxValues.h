#pragma once

#include "sap2012/TSAP_V99_Dwelling.h"

#include <QString>

#include <optional>
#include <vector>

// The heat sources of a community scheme in the worksheet's order of their lettered boxes, (303a),
// (303b) ..: the CHP first, then the other sources in the order of the list.
std::vector<QString> HeatSourcesInBoxOrder(const StringList<>& Sources);

// The program's value of a worksheet box of a calculated dwelling, as a worksheet of the
// dwelling's worksheet version labels it in the worksheet section Section ("8c"): Month 1 to 12
// reads the box's monthly array, Month 0 its single value (the annual total or average of a
// monthly box); the lettered boxes of a community scheme's heat sources, (303a) to (310z), read
// the source's row. A row of the hot-water-only scheme printed beside the space heating scheme
// (SeparateWaterScheme) reads that scheme's sources and distribution. None when the dwelling
// keeps no such value.
std::optional<double> DwellingBoxValue(const TSAP_V99_Dwelling& Dwelling,
                                       const QString& PrintedLabel, int Month,
                                       const QString& Section, bool SeparateWaterScheme = false);

// The program's value of a box in a row of the summer immersion heater, which a dwelling heating
// its water from the main system and a summer immersion prints under the water heater's labels
// ("Output immersion (64)"): the monthly output (64), its annual total, the monthly efficiency
// (217), the annual fuel (219), its cost (247) and its emissions (264), or in the primary energy
// section Section its primary energy (264). None for the rows the worksheet keeps no value of (the
// summer's primary loss (58), the efficiency (216) and the monthly fuel (219)).
std::optional<double> SummerImmersionBoxValue(const TSAP_V99_Dwelling& Dwelling,
                                              const QString& PrintedLabel, int Month,
                                              const QString& Section);

// The size, in the box's units, of the terms the program works a monthly value out as the
// difference of, where they outweigh the value: the month's heat loss for the space heating
// requirement (98), 0.024 x (97)m x days, and in section 8c that of the summer requirement. 0 for
// the other boxes.
double DwellingBoxTerms(const TSAP_V99_Dwelling& Dwelling, const QString& PrintedLabel, int Month,
                        const QString& Section);

// The cost of the mechanical ventilation fans, which the worksheet prints in a row of its own
// ("Mech vent fans") under the box of the pumps and fans, (249) or (349); the program keeps it
// apart from (249) for an individual heating system and in (349) for a community scheme.
double MechanicalVentilationFansCost(const TSAP_V99_Dwelling& Dwelling);

// The cost of an electric CPSU's heating at the high rate, which the worksheet prints in a row of
// its own ("High-rate cost") under (240) before the low-rate row; none without an electric CPSU.
std::optional<double> HighRateHeatingCost(const TSAP_V99_Dwelling& Dwelling);

// The cost of the solar water heating pump, which the worksheet prints in a row of its own ("Pump
// for solar water heating") under (249) after the pumps and fans for heating; the program keeps
// it within (249).
double SolarWaterHeatingPumpCost(const TSAP_V99_Dwelling& Dwelling);

// The electricity generated on site by one generator, which the worksheet prints in a row of its
// own under (252), its value, and (269), its emissions or in the primary energy section Section its
// primary energy, when the dwelling has more than one: the row whose caption names the
// photovoltaics ("PVs"), the hydro-electric generator, the wind turbines or the micro-CHP unit
// ("mCHP"). None for another box or caption (the box's own value then holds them all).
std::optional<double> GenerationRowValue(const TSAP_V99_Dwelling& Dwelling,
                                         const QString& PrintedLabel, const QString& Caption,
                                         const QString& Section);
