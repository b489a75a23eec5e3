/*
 * Turns a row number into its printed English label. The texts sit in a constant table sorted by
 * number; the lookup function finds an entry by binary search, decodes its UTF-8 bytes and puts
 * the caller's argument in place of the "%s" marker. The table has gaps inside the range the
 * header declares, so a miss is an ordinary result and comes back as an empty text rather than an
 * error. Nothing is kept between calls, so they need no particular order.
 */
#include "printing/sapreport/WorksheetLabelTexts.h"

#include <algorithm>
#include <array>

namespace {

// Entries are written by position, so the field order matters. kLabels must stay in strictly
// ascending order of Number: the search relies on it, and the second of two equal numbers would
// never be found. The array size must also match the entries exactly. A larger size would append
// elements with Number 0 and a null Text after 277, which breaks the order; a smaller one does not
// compile.
struct LabelEntry {
    int Number;
    const char* Text; // UTF-8
};

// By number; the numbers not listed have no text.
constexpr std::array<LabelEntry, 147> kLabels{{
    // Dimensions: the storeys of the SAP 9.70 worksheet, the totals of every generation.
    {101, "Ground floor"},
    {102, "First floor"},
    {103, "Second floor"},
    {104, "Third and other floors"},
    {105, "Total floor area"},
    {106, "Dwelling volume (m³)"},
    // Ventilation rate.
    {107, "Number of chimneys"},
    {108, "Number of open flues"},
    {109, "Number of intermittent fans and passive vents"},
    {110, "Infiltration due to chimneys, flues and fans"},
    {111, "Air permeability value from a pressure test, q50 (m³/h/m²)"},
    {112, "Infiltration rate, from the air permeability value where one applies"},
    {113, "Number of storeys in the dwelling"},
    {114, "Additional infiltration"},
    {115, "Structural infiltration: steel or timber frame construction"},
    {116, "Structural infiltration: masonry construction"},
    {117, "Suspended wooden floor, unsealed"},
    {118, "Suspended wooden floor, sealed"},
    {119, "No draught lobby"},
    {120, "Percentage of windows and doors draught stripped"},
    {121, "Window infiltration"},
    {122, "Number of sides sheltered"},
    {123, "Shelter factor"},
    {124, "Balanced mechanical ventilation with heat recovery"},
    {125, "Mechanical ventilation without heat recovery"},
    {126, "Natural ventilation or positive input ventilation from loft"},
    {127, "Effective air change rate"},
    // Heat losses.
    {128, "Ventilation heat loss"},
    {129, "Heat loss coefficient, W/K"},
    {130, "Heat loss parameter (HLP), W/m²K"},
    // Water heating energy requirements.
    {131, "Energy content of heated water"},
    {132, "Instantaneous water heating at point of use: no distribution or storage loss"},
    {133, "Distribution loss"},
    {134, "No hot water storage"},
    {135, "Cylinder volume"},
    {136, "Hot water storage loss factor"},
    {137, "Hot water storage of community heating without a cylinder in the dwelling"},
    {138, "No solar water heating"},
    {139, "Solar water heating: collector aperture area (m²)"},
    {140, "Solar energy available"},
    {141, "Solar-to-load ratio"},
    {142, "Utilisation factor of the solar energy"},
    {143, "Primary circuit loss"},
    {144, "Combi loss"},
    {145, "Solar input"},
    {146, "Output from water heater"},
    {147, "Heat gains from water heating"},
    // Internal gains.
    {148, "Lights, appliances, cooking and metabolic gains"},
    {149, "Water heating gains"},
    {150, "Total internal gains"},
    // Solar gains.
    {152, "Total solar gains"},
    {153, "Total gains, internal and solar"},
    {154, "Gain/loss ratio"},
    {155, "Utilisation factor"},
    {156, "Useful gains"},
    // Mean internal temperature.
    {157, "Mean internal temperature of the living area"},
    {158, "Adjusted living area temperature"},
    {159, "Temperature difference between zones"},
    {160, "Living area fraction"},
    {161, "Rest of house fraction"},
    {162, "Mean internal temperature"},
    {163, "Temperature rise from gains"},
    // Degree-days.
    {164, "Base temperature"},
    {165, "Degree-days"},
    {166, "Space heating requirement"},
    // Space heating and energy requirements.
    {167, "Space heating requirement (useful)"},
    {168, "Fraction of space heat from secondary/supplementary system"},
    {169, "Efficiency of main heating system"},
    {170, "Efficiency of secondary heating system"},
    {171, "Space heating fuel (main)"},
    {172, "Space heating fuel (secondary)"},
    {173, "Electricity for pumps, fans and heat distribution"},
    // Fuel costs.
    {174, "Space heating - main system"},
    {175, "Water heating costs"},
    {176, "On-peak percentage"},
    {177, "Off-peak percentage"},
    {178, "On-peak cost"},
    {179, "Off-peak cost"},
    {180, "Water heating cost"},
    {181, "Pump and fan energy cost"},
    {182, "Additional standing charges"},
    {183, "Total energy cost"},
    // SAP rating.
    {184, "Energy cost deflator"},
    {185, "Energy cost factor (ECF)"},
    {186, "SAP rating"},
    {187, "Space heating - secondary system"},
    {188, "Effective air change rate, natural ventilation"},
    {189, "Draught lobby"},
    // Additional information: water heating.
    {190, "Cylinder insulated with factory-applied foam"},
    {191, "Cylinder insulated with a loose jacket"},
    {192, "Single electric immersion heater"},
    {193, "Dual electric immersion heater"},
    {194, "Cylinder heated by the boiler"},
    {195, "Primary pipework insulated"},
    {196, "Cylinder thermostat fitted"},
    {197, "Off-peak electric immersion heater"},
    // Additional information: heating systems.
    {206, "Heating type (Table 4)"},
    {207, "Responsiveness"},
    {208, "Number of pumps"},
    {209, "Number of boilers"},
    {210, "Fan-assisted flue"},
    {211, "Controls: %s"},
    {212, "Control type"},
    {213, "Control efficiency adjustment"},
    {214, "Control temperature adjustment (°C)"},
    {215, "Living area (m²)"},
    {216, "Cylinder insulation thickness (mm)"},
    {217, "Reduction of internal gains due to low energy lighting"},
    // Carbon dioxide emissions.
    {218, "Water heating"},
    {219, "Space heating - main system"},
    {220, "Space heating - secondary system"},
    {221, "Electricity for pumps and fans"},
    {222, "Total CO2 emissions, kg/year"},
    // Elemental method: the reasons a dwelling fails.
    {240, "Roof U-value too high"},
    {241, "Exposed wall U-value too high"},
    {245, "Exposed floor U-value too high"},
    {246, "Ground floor U-value too high (%s)"},
    {247, "Less than 100% of windows and doors draught stripped"},
    {248, "Primary pipework not insulated"},
    {249, "No cylinder thermostat"},
    {250, "Factory-applied cylinder insulation too thin"},
    {251, "Cylinder jacket too thin"},
    {252, "Main heating system not acceptable"},
    {253, "Secondary heating system not acceptable"},
    // Community heating.
    {254, "Overall efficiency of community heating allowing for control"},
    {255, "Fraction of heat from CHP"},
    {256, "Fraction of heat from boilers"},
    {257, "Distribution loss factor"},
    {258, "Space heating from CHP"},
    {259, "Space heating from boilers"},
    {260, "Space heating from CHP"},
    {261, "Space heating from boilers"},
    {262, "Water heating from CHP"},
    {263, "Water heating from boilers"},
    {265, "Electricity for pumps, fans and heat distribution"},
    {266, "Electrical efficiency of CHP unit"},
    {267, "Heat efficiency of CHP unit"},
    {268, "Emission factor of the fuel used in CHP"},
    {269, "Emission factor of the electricity CHP displaces"},
    {270, "CO2 of the fuel used in CHP, per unit of heat"},
    {271, "CO2 credit of the electricity CHP generates, per unit of heat"},
    {272, "Equivalent emission factor of heat from CHP"},
    {273, "Water heating from CHP"},
    {274, "Water heating from boilers"},
    {275, "Water heating by immersion heater"},
    // The SAP 2005 ventilation rows whose input was not given.
    {276, "Additional infiltration of a suspended floor (floor type not given)"},
    {277, "Ventilation : type not given"},
}};

} // namespace

// Argument reaches the result only through the entries that hold the marker, 211 and 246. For
// example, 246 with "0.25" gives "Ground floor U-value too high (0.25)", while 211 with the
// default argument gives "Controls: " with its trailing space. The other entries ignore it.
QString WorksheetLabel(int Number, const QString& Argument) {
    // Finds the first entry whose number is not less than Number, in at most eight comparisons for
    // 147 entries. The projection compares the bare int with the Number field, so no dummy entry
    // has to be built.
    const auto found = std::ranges::lower_bound(kLabels, Number, {}, &LabelEntry::Number);
    // The end test must come first, because the end iterator cannot be dereferenced: 278 ends
    // there. The second test catches the gaps: 151 lands on entry 152 and 100 on entry 101, and
    // without it the caller would get the neighbour's label.
    if (found == kLabels.end() || found->Number != Number)
        return {};
    // Labels such as "m³" and "°C" hold multi-byte characters, so the bytes must be decoded as
    // UTF-8; read as Latin-1, each of these signs would turn into two wrong ones. The result is a
    // separate string, so the replacement below leaves the table untouched.
    QString text = QString::fromUtf8(found->Text);
    // A plain text replacement, not printf formatting: entry 247 contains "100% of", whose percent
    // sign a format function would take for a conversion. Labels without the marker pass through
    // unchanged.
    text.replace(QStringLiteral("%s"), Argument);
    return text;
}
