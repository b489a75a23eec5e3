/*
 * Holds the wording of the feature table as string views over literals, usable without any set-up
 * or order of calls. Some texts are complete cells, while others are fragments that the heating
 * code joins, which is why they end in a comma and a space or start with "|". The low carbon
 * entries are of a third kind, with "^" and a code after each language.
 */
#pragma once

#include <QStringView>

// The texts of the EPC feature table that the SAP 2005 and the SAP 2009/2012 tables share,
// "English|Welsh" (a description may go on in further pairs). They are stored in lodged
// certificates, so every character counts.
namespace FeatureTexts {

// ---- Main heating descriptions ----
inline constexpr QStringView GroundSourceHeatPump =
    u"Ground source heat pump, |Pwmp gwres sy'n tarddu yn y ddaear, ";
// The closing comma and space are part of the fragment: an emitter or a fuel name is appended to
// it.
inline constexpr QStringView WaterSourceHeatPump =
    u"Water source heat pump, |Pwmp gwres sy'n tarddu mewn dŵr, ";
inline constexpr QStringView AirSourceHeatPump =
    u"Air source heat pump, |Pwmp gwres sy'n tarddu yn yr awyr, ";
// Warm air is named within the pair itself, so no emitter fragment is added to these three.
inline constexpr QStringView GroundSourceWarmAir =
    u"Ground source heat pump, warm air, |Pwmp gwres sy'n tarddu yn y ddaear, awyr gynnes, ";
inline constexpr QStringView WaterSourceWarmAir =
    u"Water source heat pump, warm air, |Pwmp gwres sy'n tarddu mewn dŵr, awyr gynnes, ";
inline constexpr QStringView AirSourceWarmAir =
    u"Air source heat pump, warm air, |Pwmp gwres sy'n tarddu yn yr awyr, awyr gynnes, ";
// Opens with "|" to end the Welsh text before it, then brings its own pair. After an air source
// heat pump the cell holds four parts: pump in English, pump in Welsh, radiators in English,
// radiators in Welsh.
inline constexpr QStringView WithRadiators = u"|, radiators, |, rheiddiaduron, ";
inline constexpr QStringView WithUnderfloor = u"|, underfloor, |, dan y llawr, ";
inline constexpr QStringView MicroCogeneration = u"Micro-cogeneration, |Meicrogydgynhyrchu, ";
inline constexpr QStringView BoilerAndRadiators =
    u"Boiler and radiators, |Bwyler a rheiddiaduron, ";
inline constexpr QStringView BoilerAndUnderfloor =
    u"Boiler and underfloor heating, |Bwyler a gwres dan y llawr, ";
// A complete description: it has no closing comma because no fuel name follows.
inline constexpr QStringView StorageHeaters = u"Electric storage heaters|Stôr wresogyddion trydan";
inline constexpr QStringView WarmAir = u"Warm air, |Awyr gynnes, ";
// Appended to a warm air text in place of the fuel's EPC name when an electric system is a heat
// pump; Electricaire serves the other electric systems.
inline constexpr QStringView ElectricHeatPump = u"|electric|trydan";
inline constexpr QStringView Electricaire = u"|Electricaire|Electricaire";
// Room heaters, followed by their fuel's EPC name (main and secondary heating).
inline constexpr QStringView RoomHeaters = u"Room heaters, |Gwresogyddion ystafell, |";
// Has no "|" and no Welsh half, so a reader that splits the cell finds one part only.
inline constexpr QStringView ElectricUnderfloorHeating = u"Electric underfloor heating";
inline constexpr QStringView HeatingSystemError = u"Error finding heating system (drawpage EPC)";
// The two languages are kept apart here, and the code that builds the cell puts "|" between them.
inline constexpr QStringView CommunityScheme = u"Community scheme";
inline constexpr QStringView CommunitySchemeWelsh = u"Cynllun cymunedol";
inline constexpr QStringView NoSecondaryHeating = u"None|Dim";

// ---- Fabric, lighting and air tightness ----
inline constexpr QStringView OtherPremisesAbove = u"(other premises above)|(eiddo arall uwchben)";
inline constexpr QStringView OtherPremisesBelow = u"(other premises below)|(eiddo arall islaw)";
inline constexpr QStringView NotTested = u"(not tested)|(heb ei brofi)";
inline constexpr QStringView SingleGlazed = u"Single glazed|Gwydrau sengl";
inline constexpr QStringView FullyDoubleGlazed = u"Fully double glazed|Gwydrau dwbl llawn";
inline constexpr QStringView FullyTripleGlazed = u"Fully triple glazed|Gwydrau triphlyg llawn";
inline constexpr QStringView MultipleGlazingThroughout =
    u"Multiple glazing throughout|Gwydrau lluosog ym mhobman";
inline constexpr QStringView PartialDoubleGlazing = u"Partial double glazing|Gwydrau dwbl rhannol";
inline constexpr QStringView PartialTripleGlazing =
    u"Partial triple glazing|Gwydrau triphlyg rhannol";
// Takes the place of the fully double or fully triple glazed text when the windows' U-value is low
// enough.
inline constexpr QStringView HighPerformanceGlazing =
    u"High performance glazing|Ffenestri perfformiad uchel";

// ---- Low and zero carbon energy sources ("English^code|Welsh^code") ----
inline constexpr QStringView CombinedHeatAndPower =
    u"Combined heat and power^6|Gwres a phŵer cyfun^6";
// The code after "^" is repeated in the Welsh half, so both halves must change together.
inline constexpr QStringView BiomassCommunityHeating =
    u"Biomass community heating for some of heat generation^3|Gwres cymunedol biomas ar gyfer "
    u"peth o'r gwres^3";
inline constexpr QStringView CommunityHeatPump = u"Community heat pump^13|Pwmp gwres cymunedol^13";
// The names ending in Source are list entries with a code; the similar names above are description
// fragments and can't stand in for them.
inline constexpr QStringView GroundSourceHeatPumpSource =
    u"Ground source heat pump^7|Pwmp gwres sy'n tarddu yn y ddaear^7";
inline constexpr QStringView WaterSourceHeatPumpSource =
    u"Water source heat pump^8|Pwmp gwres sy'n tarddu mewn dŵr^8";
// The Welsh half has a curly apostrophe where the description fragment AirSourceHeatPump has a
// straight one, so comparing the two texts character by character fails.
inline constexpr QStringView AirSourceHeatPumpSource =
    u"Air source heat pump^9|Pwmp gwres sy\u2019n tarddu yn yr awyr^9";
inline constexpr QStringView SolarWaterHeating =
    u"Solar water heating^10|Gwresogi drwy ynni'r haul^10";
inline constexpr QStringView SolarPhotovoltaics =
    u"Solar photovoltaics^11|Ffotofoltäeg ynni'r haul^11";
inline constexpr QStringView WindTurbine = u"Wind turbine^12|Tyrbin gwynt^12";

} // namespace FeatureTexts
