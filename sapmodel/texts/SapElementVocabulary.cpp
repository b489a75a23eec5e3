#include "sapmodel/texts/SapElementVocabulary.h"

#include "sapmodel/openings/GlazingTables.h"
#include "sapmodel/tables/SapTableLookup.h"
#include "sapmodel/texts/SapDwellingLists.h"

#include <cstddef>

// One row a line, kept out of clang-format so that rows and texts stay whole.
// clang-format off
constexpr std::array<QStringView, 20> ElementTypeNames = {
    u"Undefined element",  // 0
    u"Pitched roofs insulated between joists",  // 1
    u"Walls",  // 2
    u"Ground floors",  // 3
    u"Semi-exposed Walls",  // 4
    u"Semi-exposed Floors",  // 5
    u"Floors",  // 6
    u"Sloping walls, Skillings, Cambceils",  // 7
    u"Flat roofs",  // 8
    u"Pitched roofs with integrated insulation",  // 9
    u"Pitched roofs insulated between rafters",  // 10
    u"Vehicle access doors",  // 11
    u"Basement walls",  // 12
    u"Basement floors",  // 13
    u"Party wall",  // 14
    u"Party floor",  // 15
    u"Party ceiling",  // 16
    u"Internal wall",  // 17
    u"Internal floor",  // 18
    u"Internal ceiling",  // 19
};

namespace {

// Sort letter of each element type.
constexpr std::array<QStringView, 20> kElementLetters = {
    u"",  // 0 undefined
    u"a",  // 1 pitched roof between joists
    u"c",  // 2 walls
    u"g",  // 3 ground floors
    u"",  // 4 old semi-exposed walls
    u"",  // 5 old semi-exposed floors
    u"e",  // 6 floors
    u"b",  // 7 sloping walls
    u"",  // 8 flat roofs
    u"a",  // 9 pitched roof with integrated insulation
    u"a",  // 10 pitched roof between rafters
    u"k",  // 11 vehicle access doors
    u"l",  // 12 basement walls
    u"m",  // 13 basement floors
    u"o",  // 14 party wall
    u"p",  // 15 party floor
    u"q",  // 16 party ceiling
    u"r",  // 17 internal wall
    u"s",  // 18 internal floor
    u"t",  // 19 internal ceiling
};

// Sort letter of each opening kind.
constexpr std::array<QStringView, 7> kOpeningLetters = {
    u"",  // 0 undefined
    u"a",  // 1 window
    u"b",  // 2 solid door
    u"c",  // 3 half glazed door
    u"",  // 4 full glazed door
    u"d",  // 5 rooflight at 70 degrees or less
    u"e",  // 6 rooflight over 70 degrees
};

// Sort letter of each glazing kind: single, double and triple glazing in the order of their
// thermal performance, the emissivity variants beside their neighbours.
constexpr std::array<QStringView, 23> kGlassLetters = {
    u"",  u"a", u"b", u"c", u"e", u"g", u"h", u"j", u"l", u"m", u"o", u"q",
    u"r", u"t", u"d", u"f", u"i", u"k", u"n", u"p", u"s", u"u", u"y",
};

// The SAP 9.70 elemental U-value table rows 1 to 11.
constexpr std::array<ElementTypes, 11> kComplianceRowTypes = {
    ElementTypes::id_PitchedRoofsInsuBetweenJoist,
    ElementTypes::id_PitchedRoofsIntegratedInsulation,
    ElementTypes::id_PitchedRoofsInsuBetweenRafters,
    ElementTypes::id_FlatRoofz,
    ElementTypes::id_Skillingzz,
    ElementTypes::id_ExposedWall,
    ElementTypes::id_ExposedFloor,
    ElementTypes::id_GroundFloor,
    ElementTypes::id_VehicelDoorsz,
    ElementTypes::id_BasementWallV98SAP,
    ElementTypes::id_BasementFloorV98SAP,
};
// clang-format on

// The first index from First whose name is Name; -1 when none.
template <std::size_t N>
int indexOfName(const std::array<QStringView, N>& Names, int First, const QString& Name) {
    for (int i = First; i < static_cast<int>(N); ++i)
        if (Names[static_cast<std::size_t>(i)] == Name)
            return i;
    return -1;
}

} // namespace

QString ElementTypeName(ElementTypes Type) {
    return TableEntry(ElementTypeNames, Type).toString();
}

int ElementTypeFromName(const QString& Name) {
    return indexOfName(ElementTypeNames, 1, Name);
}

GlassElementTypesNew GlassElementTypeFromName(const QString& Name) {
    const int index = indexOfName(GlazingTypeNames, 1, Name);
    return static_cast<GlassElementTypesNew>(index < 0 ? 0 : index);
}

WindowRooflightDoorElements OpeningTypeFromName(const QString& Name) {
    const int index = indexOfName(OpeningKindNames, 1, Name);
    return static_cast<WindowRooflightDoorElements>(index < 0 ? 0 : index);
}

Countries CountryFromName(const QString& Name) {
    int country = 0;
    for (int i = 0; i < static_cast<int>(CountryNames.size()); ++i)
        if (CountryNames[static_cast<std::size_t>(i)] == Name)
            country = i;
    return static_cast<Countries>(country);
}

ElementTypes ComplianceRowElementType(int Row) {
    return TableEntry(kComplianceRowTypes, Row - 1, ElementTypes::id_UndefinedElementType);
}

QString ElementSortKey(ElementTypes Type, const QString& GUID) {
    // Made in one piece: every element of a dwelling and of each sub-dwelling copy has one.
    const QStringView letter = TableEntry(kElementLetters, Type);
    QString key;
    key.reserve(letter.size() + 1 + GUID.size());
    key.append(letter).append(u'|').append(GUID);
    return key;
}

QString GlassElementSortKey(GlassElementTypesNew Glass, WindowRooflightDoorElements Opening) {
    const int kind = static_cast<int>(Opening);
    const int glass = static_cast<int>(Glass);
    const auto key = [](int Kind, int Glazing) {
        return TableEntry(kOpeningLetters, Kind).toString() +
               TableEntry(kGlassLetters, Glazing).toString();
    };
    if (kind < 0 || kind >= static_cast<int>(kOpeningLetters.size()) || glass < 0 ||
        glass >= static_cast<int>(kGlassLetters.size()))
        return key(kind, glass);
    // Every key made once: copying every opening into each sub-dwelling asks for them all the
    // time, and a copy of a made key shares its characters.
    static const auto keys = [&key] {
        std::array<std::array<QString, kGlassLetters.size()>, kOpeningLetters.size()> all;
        for (std::size_t k = 0; k < all.size(); ++k)
            for (std::size_t g = 0; g < all[k].size(); ++g)
                all[k][g] = key(static_cast<int>(k), static_cast<int>(g));
        return all;
    }();
    return keys[static_cast<std::size_t>(kind)][static_cast<std::size_t>(glass)];
}

bool IsWindowOrRooflight(WindowRooflightDoorElements Opening) {
    return Opening == WindowRooflightDoorElements::id_Window ||
           static_cast<int>(Opening) >=
               static_cast<int>(WindowRooflightDoorElements::id_RLightDblUnder70);
}

bool IsGlazedOpening(WindowRooflightDoorElements Opening, bool IncludeDoors) {
    using W = WindowRooflightDoorElements;
    switch (Opening) {
    case W::id_Window:
    case W::id_RLightDblUnder70:
    case W::id_RLightDblOver70:
        return true;
    case W::id_HalfGlazedDoor:
    case W::id_FullGlazedDoor:
        return IncludeDoors;
    default:
        return false;
    }
}

bool IsMetalFrame(NewSAPWindowFrames Frame) {
    return IsMetalWindowFrame(Frame);
}

bool IsNotOldSemiExposedType(ElementTypes Type) {
    return Type != ElementTypes::id_OldSemiExposedWall &&
           Type != ElementTypes::id_OldSemiExposedFloor;
}
