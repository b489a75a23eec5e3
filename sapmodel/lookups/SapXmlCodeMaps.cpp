/*
 * Translates XML codes to the program's enumerations, numbers and names through functions that
 * keep no state. Fuel names are searched for by code and glazing types are indexed by code, while
 * the other maps use a switch or a range test with a cast. The casts for frames and orientations
 * hold only while the enumeration values equal the XML codes. OrientationToXML reverses
 * OrientationFromXML for codes 0 to 9, but an undefined orientation is written as 0 and reads back
 * as east/west.
 */
#include "sapmodel/lookups/SapXmlCodeMaps.h"

#include "core/Common.h"

#include <QStringView>

#include <array>

namespace {

struct FuelCodeName {
    int Code;
    QStringView Name;
};

// The fuel codes of the SAP XML files and the program's fuel names.
constexpr std::array<FuelCodeName, 29> kXmlFuelNames{{
    {3, u"Bottled LPG"},
    {5, u"Anthracite"},
    {6, u"Wood logs"},
    {7, u"Wood pellets (bulk supply in bags, for main heating)"},
    {8, u"Wood chips"},
    {9, u"Dual fuel appliance (anthracite & wood)"},
    {15, u"Manufactured smokeless fuel"},
    {16, u"Wood pellets (in bags, for secondary heating)"},
    {17, u"LPG subject to Special Condition 18"},
    {18, u"B30K"},
    {19, u"Bioethanol from any biomass source"},
    {20, u"Heat from boilers - mains gas"},
    {21, u"Heat from boilers - LPG"},
    {22, u"Heat from boilers - oil"},
    {23, u"Heat from boilers - B30D"},
    {24, u"Heat from boilers - solid fuel"},
    {25, u"Heat from electric heat pump"},
    {26, u"Gas (mains)"},
    {27, u"Bulk LPG"},
    {28, u"Heating oil"},
    {29, u"Standard tariff"},
    {30, u"Heat from boilers - waste combustion"},
    {31, u"Heat from boilers - biomass"},
    {32, u"Heat from boilers - biogas (landfill or sewage gas)"},
    {33, u"House coal"},
    {34, u"Biodiesel from any biomass source"},
    {35, u"Biodiesel from used cooking oil only"},
    {36, u"Rapeseed oil"},
    {37, u"Appliances able to use mineral oil or liquid biofuel"},
}};

using G = GlassElementTypesNew;

// Glazing types by glazing code 0 to 13: not argon filled, argon filled.
constexpr std::array<G, 14> kGlazingAir{
    G::id_NewzUndefinedGlassElementType, // 0
    G::id_NewzUndefinedGlassElementType, // 1
    G::id_zSng,                          // 2
    G::id_DblAir,                        // 3
    G::id_DblAirLowEHard,                // 4
    G::id_DblAirLowEHardEn15,            // 5
    G::id_DblAirLowESoft,                // 6
    G::id_DblAirLowESoftEn05,            // 7
    G::id_TrpAir,                        // 8
    G::id_TrpAirLowEHard,                // 9
    G::id_TrpAirLowEHardEn15,            // 10
    G::id_TrpAirLowESoft,                // 11
    G::id_TrpAirLowESoftEn05,            // 12
    G::id_SecondaryGlazing,              // 13
};
// Single and secondary glazing (2 and 13) have no argon type, so those codes with the argon flag
// set give undefined, not the air-filled type. Keep this table as long as kGlazingAir, whose size
// is the bound for both.
constexpr std::array<G, 14> kGlazingArgon{
    G::id_NewzUndefinedGlassElementType, // 0
    G::id_NewzUndefinedGlassElementType, // 1
    G::id_NewzUndefinedGlassElementType, // 2
    G::id_DblArgon,                      // 3
    G::id_DblArgonLowEHard,              // 4
    G::id_DblArgonLowEHardEn15,          // 5
    G::id_DblArgonLowESoft,              // 6
    G::id_DblArgonLowESoftEn05,          // 7
    G::id_TrpArgon,                      // 8
    G::id_TrpArgonLowEHard,              // 9
    G::id_TrpArgonLowEHardEn15,          // 10
    G::id_TrpArgonLowESoftz,             // 11
    G::id_TrpArgonLowESoftEn05z,         // 12
    G::id_NewzUndefinedGlassElementType, // 13
};

} // namespace

// Searches row by row because the codes have gaps: 26 gives "Gas (mains)", while 4 and 10 to 14
// are not in the table and give an empty string.
QString FuelNameFromXML(int Code) {
    for (const FuelCodeName& entry : kXmlFuelNames)
        if (entry.Code == Code)
            return entry.Name.toString();
    return {};
}

// The result runs against the code, as 4 - Code for 1 to 4. Code 2 has no case of its own because
// it shares the default with unknown codes.
int OvershadingFromXML(int Code) {
    switch (Code) {
    case 1:
        return 3;
    case 3:
        return 1;
    case 4:
        return 0;
    default:
        return 2;
    }
}

// Code 1 takes the default, so it cannot be told from an unlisted code afterwards.
int PsiValueSourceFromXML(int Code) {
    switch (Code) {
    case 2:
        return 0;
    case 3:
        return 1;
    default:
        return 2;
    }
}

GlassElementTypesNew GlazingTypeFromXML(const QString& Code, bool ArgonFilled) {
    // The fallback false is 0, and entry 0 is undefined in both tables, so a text that is no
    // number ends as undefined.
    const int code = StrToIntDefault(Code, false);
    // Negative codes must be turned away before the cast to std::size_t, where -1 would become a
    // huge index.
    if (code < 0 || code >= static_cast<int>(kGlazingAir.size()))
        return G::id_NewzUndefinedGlassElementType;
    return (ArgonFilled ? kGlazingArgon : kGlazingAir)[static_cast<std::size_t>(code)];
}

NewSAPWindowFrames FrameTypeFromXML(int Code) {
    // The last metal frame is the upper bound. A frame inserted before it in the enumeration would
    // shift the values away from the XML codes.
    if (Code < 0 || Code > static_cast<int>(NewSAPWindowFrames::id_Metal32mmBreak))
        return NewSAPWindowFrames::id_UndefinedWindowFrame;
    return static_cast<NewSAPWindowFrames>(Code);
}

// A cast would not do here: the XML code for 16 mm is 3, while the program keeps 3 for the "other"
// gap and 4 for 16 mm.
GlassSpaces AirGapFromXML(int Code) {
    switch (Code) {
    case 1:
        return GlassSpaces::id_6mm;
    case 2:
        return GlassSpaces::id_12mm;
    case 3:
        return GlassSpaces::id_16mm;
    default:
        return GlassSpaces::id_UndefinedGlasSpace;
    }
}

// There is no undefined result: a missing or unknown source counts as the table's U-value.
SourcesOfGlassUvalue GlassUvalueSourceFromXML(int Code) {
    switch (Code) {
    case 2:
        return SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
    case 4:
        return SourcesOfGlassUvalue::id_BFRC_SourceOfGlassUvalue;
    default:
        return SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue;
    }
}

// Codes 1 and 3 merge into one kind, so the original code cannot be recovered from the result. No
// code gives a full glazed door or a rooflight over 70 degrees.
WindowRooflightDoorElements OpeningTypeFromXML(int Code) {
    using W = WindowRooflightDoorElements;
    switch (Code) {
    case 1:
    case 3:
        return W::id_SolidDoor;
    case 2:
        return W::id_HalfGlazedDoor;
    case 4:
        return W::id_Window;
    case 5:
        return W::id_RLightDblUnder70;
    default:
        return W::id_UndefinedWindowRooflightDoorElement;
    }
}

Orientations OrientationFromXML(int Code) {
    if (Code == 0)
        return Orientations::id_EW;
    if (Code >= 1 && Code <= 8)
        return static_cast<Orientations>(Code);
    if (Code == 9)
        return Orientations::id_Horizontal;
    return Orientations::id_UndefinedOrientation;
}

int OrientationToXML(Orientations Orientation) {
    const int value = static_cast<int>(Orientation);
    if (value >= 1 && value <= 8)
        return value;
    // East/west and undefined both end as 0 here.
    return Orientation == Orientations::id_Horizontal ? 9 : 0;
}
