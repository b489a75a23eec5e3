/*
 * Defines the texts for heating, hot water, ventilation, thermal mass and water use, with one list
 * of numbers, as compile-time arrays. In the sub-group table a group and a number name the row;
 * elsewhere the position is the only key. Some lists start with an empty or undefined row and
 * others with a real choice, so index 0 does not mean the same throughout. The thermal mass names
 * and values share one index, as do the water fittings and their units, and each pair must change
 * together. The assertions at the end check array sizes, not order or wording.
 */
#include "sapmodel/texts/SapHeatingLists.h"

#include <cstddef>

// One row a line, kept out of clang-format so that rows and texts stay whole.
// clang-format off
constexpr std::array<QStringView, 8> HeatingGroupNames = {
    u"None",  // 0
    u"Central heating systems with radiators or underfloor heating",  // 1
    u"Storage radiator systems",  // 2
    u"Warm-air systems",  // 3
    u"Room heater systems",  // 4
    u"Other space- and water-heating systems",  // 5
    u"Community Heating Scheme",  // 6
    u"Electric underfloor heating",  // 7
};

// The number starts again at 1 in each group, so only group and number together name a row: 1 is
// "Off-peak tariff" under id_Storage but "Gas" under id_Room. The text is no key either, as "Heat
// pumps" stands under both id_Wet (8) and id_WarmAir (5). The group "None" has no row, so a search
// must allow for finding nothing.
constexpr std::array<HeatingSubGroupRow, 26> HeatingSubGroupTable = {{
    {HeatingSystemGroups::id_Wet, 1, u"Gas boilers (including LPG) 1998 or later"},
    {HeatingSystemGroups::id_Wet, 2, u"Gas boilers (including LPG) pre-1998 with fan-assisted flue"},
    {HeatingSystemGroups::id_Wet, 3, u"Gas boilers (including LPG) pre-1998 with balanced or open flue"},
    {HeatingSystemGroups::id_Wet, 4, u"Combined primary storage units (CPSU)"},
    {HeatingSystemGroups::id_Wet, 5, u"Oil boilers"},
    {HeatingSystemGroups::id_Wet, 6, u"Solid fuel boilers"},
    {HeatingSystemGroups::id_Wet, 7, u"Electric boilers"},
    {HeatingSystemGroups::id_Wet, 8, u"Heat pumps"},
    {HeatingSystemGroups::id_Wet, 9, u"Range cooker boilers (mains gas and LPG)"},
    {HeatingSystemGroups::id_Wet, 10, u"Range cooker boilers (oil)"},
    {HeatingSystemGroups::id_Wet, 11, u"micro-CHP"},
    {HeatingSystemGroups::id_Storage, 1, u"Off-peak tariff"},
    {HeatingSystemGroups::id_Storage, 2, u"24-hour heating tariff"},
    {HeatingSystemGroups::id_WarmAir, 1, u"Gas-fired warm air with fan-assisted flue"},
    {HeatingSystemGroups::id_WarmAir, 2, u"Gas-fired warm air with balanced or open flue"},
    {HeatingSystemGroups::id_WarmAir, 3, u"Oil-fired warm air"},
    {HeatingSystemGroups::id_WarmAir, 4, u"Electric warm air"},
    {HeatingSystemGroups::id_WarmAir, 5, u"Heat pumps"},
    {HeatingSystemGroups::id_Room, 1, u"Gas"},
    {HeatingSystemGroups::id_Room, 2, u"Solid fuel"},
    {HeatingSystemGroups::id_Room, 3, u"Electric (direct acting)"},
    {HeatingSystemGroups::id_Room, 4, u"Oil"},
    {HeatingSystemGroups::id_zOtherHeatingSystemGroup, 1, u"Miscellaneous"},
    {HeatingSystemGroups::id_zCommunityHeatingscheme, 1, u"All"},
    {HeatingSystemGroups::id_ElectricUnderfloorHeating, 1, u"Off-peak tariff"},
    {HeatingSystemGroups::id_ElectricUnderfloorHeating, 2, u"Standard tariff"},
}};

// Row 0 carries a visible text, so an undefined source does not show as blank; row 10, after the
// last source, does.
constexpr std::array<QStringView, 11> HotWaterSourceNames = {
    u"Undefined hot water source",  // 0
    u"Hot water storage tank",  // 1
    u"Instantaneous water heating at point of use",  // 2
    u"Combination boiler",  // 3
    u"Community heating scheme",  // 4
    u"Multi-point gas water heater or heat exchange built into a gas warm air system",  // 5
    u"Boiler with a thermal store",  // 6
    u"Combined primary storage unit (CPSU)",  // 7
    u"MicroCHP or Heat Pump",  // 8
    u"Community heating scheme - domestic hot water only",  // 9
    u"",  // 10
};

// There is no undefined row: 0 is already the gas boiler. In the gas range cooker rows 3 to 8, odd
// rows have a permanent pilot and even rows automatic ignition, in pairs for single burner, twin
// burner pre 1998 and twin burner 1998 or later. Row 6 is thus a twin burner with automatic
// ignition, pre 1998.
constexpr std::array<QStringView, 15> HotWaterBoilerNames = {
    u"Gas boiler/circulator",  // 0
    u"Oil boiler/circulator",  // 1
    u"Solid fuel boiler/circulator",  // 2
    u"Range cooker boiler - gas, single burner with permanent pilot",  // 3
    u"Range cooker boiler - gas, single burner with automatic ignition",  // 4
    u"Range cooker boiler - gas, twin burner with permanent pilot pre 1998",  // 5
    u"Range cooker boiler - gas, twin burner with automatic ignition pre 1998",  // 6
    u"Range cooker boiler - gas, twin burner with permanent pilot 1998 or later",  // 7
    u"Range cooker boiler - gas, twin burner with automatic ignition 1998 or later",  // 8
    u"Range cooker boiler - oil, single burner",  // 9
    u"Range cooker boiler - oil, twin burner pre 1998",  // 10
    u"Range cooker boiler - oil, twin burner 1998 or later",  // 11
    u"Range cooker boiler - solid fuel, integral oven and boiler",  // 12
    u"Range cooker boiler - solid fuel, independent oven and boiler",  // 13
    u"From secondary system - Back boiler (hot water only), gas",  // 14
};

// Rows 4 and 5 are not kinds of piping, so code that takes age or temperature from the row must
// treat them apart from rows 0 to 3.
constexpr std::array<QStringView, 6> CommunityDistributionNames = {
    u"Piping <= 1990, not pre-insulated, medium/high temp, full flow",  // 0
    u"Piping <= 1990, pre-insulated, low temp, full flow",  // 1
    u"Piping >= 1991, pre-insulated, medium temp, variable flow",  // 2
    u"Piping >= 1991, pre-insulated, low temp, variable flow",  // 3
    u"Unknown",  // 4
    u"Calculated",  // 5
};

// Rows 2 to 4 are all underfloor heating and differ in where the pipes lie, so a test for
// underfloor must cover all three.
constexpr std::array<QStringView, 6> HeatEmitterNames = {
    u"",  // 0
    u"Radiators",  // 1
    u"Underfloor, pipes in concrete slab",  // 2
    u"Underfloor, pipes in insulated timber floor",  // 3
    u"Underfloor, pipes in screed above insulation",  // 4
    u"Fan coil units",  // 5
};

// Rows 3 and 4 both contain "heat recovery" and differ only in "without" and "with", so test the
// index, not part of the text.
constexpr std::array<QStringView, 9> VentilationSystemNames = {
    u"",  // 0
    u"Natural ventilation with intermittent extract fans",  // 1
    u"Natural ventilation with passive stack ventilators",  // 2
    u"Balanced whole house mechanical ventilation without heat recovery",  // 3
    u"Balanced whole house mechanical ventilation with heat recovery",  // 4
    u"Positive input ventilation from outside",  // 5
    u"Positive input ventilation from loft",  // 6
    u"Mechanical whole house extract ventilation",  // 7
    u"Decentralised mechanical whole house extract ventilation",  // 8
};

// The rows are not in numerical order (13278 follows 14785); sorting them would change what each
// index means.
constexpr std::array<QStringView, 5> SolidFuelApplianceStandards = {
    u"BS EN 13229",  // 0
    u"BS EN 13240",  // 1
    u"BS EN 14785",  // 2
    u"BS EN 13278",  // 3
    u"OFS A102",  // 4
};

// Rows 1 and 2 both heat space and water; what separates them is whether water is also heated
// outside the heating season.
constexpr std::array<QStringView, 5> HeatPumpServiceNames = {
    u"unknown",  // 0
    u"space and water heating all year",  // 1
    u"space and water heating during heating season only",  // 2
    u"space heating only",  // 3
    u"water heating only",  // 4
};

// Electric storage heaters fall into two rows: fan-assisted ones in row 2, the others in row 3.
// Solid fuel is split by where the boiler stands, outside the heated space in row 1 and within it
// in row 2.
constexpr std::array<QStringView, 4> HeatingResponseDescriptions = {
    u"Standard gas or oil-fired radiator or warm air system; gas, oil or direct electric room heater system.",
    u"Solid-fuel fired radiator based system with boiler external to heated space; Electricaire or equivalent warm-air system.",
    u"Solid-fuel based systems with boiler within heated space. Fan-assisted electric storage heaters.",
    u"Electric storage heater systems (other than fan-assisted); under floor heating.",
};

// Rows count from 0, so a control type numbered from 1 needs 1 taken off: type 3, zone control, is
// row 2.
constexpr std::array<QStringView, 3> ControlTypeDescriptions = {
    u"Basic controls e.g. single room thermostat plus timer.",
    u"Thermostatic radiator valve control or similar.",
    u"Full time and temperature zone control (at least two zones).",
};

// Not sorted by amount of opening: "half the time" follows "fully open", so a higher row does not
// mean more air.
constexpr std::array<QStringView, 4> WindowOpeningNames = {
    u"Trickle vents only",
    u"Windows slightly open (50mm)",
    u"Windows fully open",
    u"Windows open half the time",
};

// The row is 0 for one storey or 2 for two, plus 1 when cross ventilation is not possible: a
// two-storey dwelling without it is 2 + 1 = 3.
constexpr std::array<QStringView, 4> CrossVentilationNames = {
    u"Single storey dwelling (bungalow, flat). Cross ventilation possible",
    u"Single storey dwelling (bungalow, flat). Cross ventilation not possible",
    u"Two storey dwelling windows open upstairs and downstairs. Cross ventilation possible",
    u"Two storey dwelling windows open upstairs and downstairs. Cross ventilation not possible",
};

// Rows may differ in a few words only, so compare whole texts. Rows 3 and 7 differ just in the
// internal partitions, stud against masonry, yet their values in ThermalMassKindValues are 7 and
// 11.
constexpr std::array<QStringView, 12> ThermalMassKindNames = {
    u"User defined Thermal Mass Parameter",  // 0
    u"Suspended timber floor, timber/steel frame walls, plasterboard on timber/steel stud internal partitions",  // 1
    u"Solid floor, timber/steel frame walls, plasterboard on timber/steel stud internal partitions",  // 2
    u"Solid floor, masonry external walls (internal insulation), masonry separating walls with plasterboard on dabs, plasterboard on timber/steel stud internal partitions",  // 3
    u"Solid floor, masonry external walls (cavity fill or external insulation) with plasterboard on dabs, masonry separating walls with plasterboard on dabs, plasterboard on timber/ steel stud internal partitions",  // 4
    u"Solid floor, masonry external walls (cavity fill or external insulation) with plasterboard on dabs, masonry separating walls dense plaster, plasterboard on timber/steel stud internal partitions",  // 5
    u"Solid floor, masonry external walls (cavity fill or external insulation) with dense plaster, masonry separating walls with plasterboard on dabs, plasterboard on timber/steel stud internal partitions",  // 6
    u"Solid floor, masonry external walls (internal insulation), masonry separating walls with plasterboard on dabs, masonry internal partitions with plasterboard on dabs",  // 7
    u"Solid floor, masonry external walls (cavity fill or external insulation) with dense plaster, masonry separating walls with dense plaster, plasterboard on timber/steel stud internal partitions",  // 8
    u"Solid floor, masonry external walls (cavity fill or external insulation) with plasterboard on dabs, masonry separating walls plasterboard on dabs, masonry internal partitions with plasterboard on dabs",  // 9
    u"Solid floor, masonry external walls (cavity fill or external insulation) with plasterboard dabs, masonry separating walls dense plaster, masonry internal walls with dense plaster",  // 10
    u"Solid floor, masonry external walls (cavity fill or external insulation) with dense plaster, masonry separating walls with dense plaster, masonry internal walls with dense plaster",  // 11
};

// The 0 in row 0 goes with the user-defined kind and describes no construction. Rows 7 and 8 share
// 11, so a value does not lead back to one kind.
constexpr std::array<double, 12> ThermalMassKindValues = {0, 5, 6, 7, 8, 9, 10, 11, 11, 12, 17, 19};

// Taps are split so that none fits two rows: row 3 leaves out the kitchen and utility room, which
// row 4 takes.
constexpr std::array<QStringView, 13> WaterFittingNames = {
    u"",  // 0
    u"WC single flush",  // 1
    u"WC dual flush",  // 2
    u"Tap (excluding kitchen or utility room)",  // 3
    u"Kitchen tap/utility room sink tap",  // 4
    u"Bath with shower",  // 5
    u"Shower over bath",  // 6
    u"Bath only",  // 7
    u"Shower only",  // 8
    u"Washing machine",  // 9
    u"Dishwasher",  // 10
    u"Waste disposal unit",  // 11
    u"Water softener",  // 12
};

// The units differ in kind, so figures can be added only after each is multiplied by its use: 10
// litres/min for 5 minutes is 50 litres.
constexpr std::array<QStringView, 13> WaterFittingUnits = {
    u"",  // 0
    u"Effective flushing volumne (litres)",  // 1
    u"Effective flushing volumne (litres)",  // 2
    u"Flow rate (litres/min)",  // 3
    u"Capacity to overflow (litres)",  // 4
    u"Flow rate (litres/min)",  // 5
    u"Capacity to overflow (litres)",  // 6
    u"Flow rate (litres/min)",  // 7
    u"Flow rate (litres/min)",  // 8
    u"Litres/kg dry load",  // 9
    u"Litres/place setting",  // 10
    u"Litres/use",  // 11
    u"Litres/person/day",  // 12
};
// clang-format on

// A table read by an enumeration has one row per member; the hot-water sources have an
// empty row after the last.
static_assert(HeatingGroupNames.size() ==
              static_cast<std::size_t>(HeatingSystemGroups::id_ElectricUnderfloorHeating) + 1);
// Two are added here, not one: the last source is 9, which makes ten rows, and the empty row
// brings the array to eleven.
static_assert(HotWaterSourceNames.size() ==
              static_cast<std::size_t>(HotWaterSources::id_HotWaterCommunityDHWOnly) + 2);
static_assert(HeatEmitterNames.size() ==
              static_cast<std::size_t>(WetHeatingEmitters::id_FanCoilUnitsHeatEmmiters) + 1);
static_assert(VentilationSystemNames.size() ==
              static_cast<std::size_t>(
                  BuildingVentilationsV98::id_V98DecentralizedWholeHouseExtracrVentilation) +
                  1);
static_assert(WaterFittingNames.size() ==
              static_cast<std::size_t>(PlumbingTypes::id_WaterSoftener_PlumbingType) + 1);
// The same bound as for the names, so one PlumbingTypes value from 0 to 12 stays inside both
// arrays.
static_assert(WaterFittingUnits.size() ==
              static_cast<std::size_t>(PlumbingTypes::id_WaterSoftener_PlumbingType) + 1);
