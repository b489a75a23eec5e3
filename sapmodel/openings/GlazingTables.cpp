#include "sapmodel/openings/GlazingTables.h"

#include "sapmodel/tables/SapTableLookup.h"

// One row a line, kept out of clang-format so that rows and texts stay whole.
// clang-format off
constexpr std::array<QStringView, 23> GlazingTypeNames = {
    u"Undefined Glass Element",  // 0
    u"Single-glazed",  // 1
    u"Double-glazed, air-filled",  // 2
    u"Double-glazed, air-filled, low-E, En=0.2, hard coat",  // 3
    u"Double-glazed, air-filled, low-E, En=0.1, soft coat",  // 4
    u"Double-glazed, argon filled",  // 5
    u"Double-glazed, argon filled, low-E, En=0.2, hard coat",  // 6
    u"Double-glazed, argon filled, low-E, En=0.1, soft coat",  // 7
    u"Triple-glazed, air-filled",  // 8
    u"Triple-glazed, air-filled, low-E, En=0.2, hard coat",  // 9
    u"Triple-glazed, air-filled, low-E, En=0.1, soft coat",  // 10
    u"Triple-glazed, argon filled",  // 11
    u"Triple-glazed, argon filled, low-E, En=0.2, hard coat",  // 12
    u"Triple-glazed, argon filled, low-E, En=0.1, soft coat",  // 13
    u"Double-glazed, air-filled, low-E, En=0.15, hard coat",  // 14
    u"Double-glazed, air-filled, low-E, En=0.05, soft coat",  // 15
    u"Double-glazed, argon filled, low-E, En=0.15, hard coat",  // 16
    u"Double-glazed, argon filled, low-E, En=0.05, soft coat",  // 17
    u"Triple-glazed, air-filled, low-E, En=0.15, hard coat",  // 18
    u"Triple-glazed, air-filled, low-E, En=0.05, soft coat",  // 19
    u"Triple-glazed, argon filled, low-E, En=0.15, hard coat",  // 20
    u"Triple-glazed, argon filled, low-E, En=0.05, soft coat",  // 21
    u"Window with secondary glazing",  // 22
};

constexpr std::array<QStringView, 7> OpeningKindNames = {
    u"Undefined opening type",  // 0
    u"Window",  // 1
    u"Solid door",  // 2
    u"Half glazed door",  // 3
    u"Full glazed door",  // 4
    u"Rooflight at 70\u00B0 or less",  // 5
    u"Rooflight over 70\u00BA",  // 6
};

// g, light, code with a table U-value, code with a declared U-value, argon.
constexpr std::array<GlazingTypeRow, 23> GlazingTypeRows = {{
    {0, 0, 1, 1, false},  // 0 undefined
    {0.85, 0.9, 2, 2, false},  // 1 single
    {0.76, 0.8, 3, 3, false},  // 2 double air
    {0.72, 0.8, 4, 3, false},  // 3 double air, low-E hard
    {0.63, 0.8, 6, 3, false},  // 4 double air, low-E soft
    {0.76, 0.8, 3, 3, true},  // 5 double argon
    {0.72, 0.8, 4, 3, true},  // 6 double argon, low-E hard
    {0.63, 0.8, 6, 3, true},  // 7 double argon, low-E soft
    {0.68, 0.7, 8, 8, false},  // 8 triple air
    {0.64, 0.7, 9, 8, false},  // 9 triple air, low-E hard
    {0.57, 0.7, 11, 8, false},  // 10 triple air, low-E soft
    {0.68, 0.7, 8, 8, true},  // 11 triple argon
    {0.64, 0.7, 9, 8, true},  // 12 triple argon, low-E hard
    {0.57, 0.7, 11, 8, true},  // 13 triple argon, low-E soft
    {0.72, 0.8, 5, 3, false},  // 14 double air, low-E hard En=0.15
    {0.63, 0.8, 7, 3, false},  // 15 double air, low-E soft En=0.05
    {0.72, 0.8, 5, 3, true},  // 16 double argon, low-E hard En=0.15
    {0.63, 0.8, 7, 3, true},  // 17 double argon, low-E soft En=0.05
    {0.64, 0.7, 10, 8, false},  // 18 triple air, low-E hard En=0.15
    {0.57, 0.7, 12, 8, false},  // 19 triple air, low-E soft En=0.05
    {0.64, 0.7, 10, 8, true},  // 20 triple argon, low-E hard En=0.15
    {0.57, 0.7, 12, 8, true},  // 21 triple argon, low-E soft En=0.05
    {0.76, 0.8, 13, 3, false},  // 22 secondary glazing
}};
// clang-format on

const GlazingTypeRow& GlazingTypeRowOf(GlassElementTypesNew Type) {
    const auto index = static_cast<std::size_t>(Type);
    return index < GlazingTypeRows.size() ? GlazingTypeRows[index] : GlazingTypeRows[0];
}

bool IsUnglazedDoorKind(WindowRooflightDoorElements Kind) {
    return Kind == WindowRooflightDoorElements::id_SolidDoor ||
           Kind == WindowRooflightDoorElements::id_HalfGlazedDoor;
}

bool IsDoorKind(WindowRooflightDoorElements Kind) {
    return IsUnglazedDoorKind(Kind) || Kind == WindowRooflightDoorElements::id_FullGlazedDoor;
}

bool IsRooflightKind(WindowRooflightDoorElements Kind) {
    return Kind == WindowRooflightDoorElements::id_RLightDblUnder70 ||
           Kind == WindowRooflightDoorElements::id_RLightDblOver70;
}

bool IsMetalWindowFrame(NewSAPWindowFrames Frame) {
    return Frame >= NewSAPWindowFrames::id_MetalNoBreak &&
           Frame <= NewSAPWindowFrames::id_Metal32mmBreak;
}

QStringView AirGapText(GlassSpaces Gap, QStringView OtherText) {
    switch (Gap) {
    case GlassSpaces::id_6mm:
        return u"6mm";
    case GlassSpaces::id_12mm:
        return u"12mm";
    case GlassSpaces::id_OtherGlassSpace:
        return OtherText;
    case GlassSpaces::id_16mm:
        return u"16mm";
    case GlassSpaces::id_UndefinedGlasSpace:
        break;
    }
    return u"n/a";
}

int NotionalOpeningNumber(WindowRooflightDoorElements Kind, NewSAPWindowFrames Frame) {
    if (Kind == WindowRooflightDoorElements::id_RLightDblUnder70)
        return 12;
    return IsMetalWindowFrame(Frame) ? 10 : 11;
}

QString GlazingTypeLabel(GlassElementTypesNew Type, bool AddDash) {
    if (Type == GlassElementTypesNew::id_NewzUndefinedGlassElementType)
        return {};
    QString name;
    if (AddDash)
        name += QStringLiteral(" - ");
    name += TableEntry(GlazingTypeNames, Type);
    return name;
}
