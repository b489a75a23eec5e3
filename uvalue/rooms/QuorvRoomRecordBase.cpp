/*
 * Classifies rooms and surfaces from the few raw values that the derived classes supply through
 * their getters. One table ties each surface kind to its names in the two import forms and to its
 * possible element types; the surface methods look up their row by kind and combine it with the
 * adjacency condition. Orientation comes from slope and azimuth alone, and the room methods from
 * volume, floor area and room type.
 */
#include "uvalue/rooms/QuorvRoomRecordBase.h"

#include "core/Common.h"

#include <array>
#include <cmath>

namespace {

using K = QuorvSurfaceKinds;
using E = ElementTypes;
using G = WindowRooflightDoorElements;

// What each kind of surface is in the program's vocabulary. A rooflight's
// glazing type depends on its slope and is settled in getKivoGlassElemetType.
struct SurfaceKindRow {
    K kind;
    const char16_t* xmlName;
    const char16_t* textCode;
    // These three are the element types for one surface in different positions; kNone marks a
    // position the kind cannot take, and the isOpaque tests rely on that.
    E external;
    E party;
    E internal;
    G glass;
};

constexpr E kNone = E::id_UndefinedElementType;
constexpr G kNoGlass = G::id_UndefinedWindowRooflightDoorElement;

// A wall has only an external type, whereas a partition has a party and an internal one but no
// external one. A new row needs the array size raised with it.
constexpr std::array<SurfaceKindRow, 9> kSurfaceKinds{{
    {K::id_QuorvGroundFloor, u"ground_floor", u"S", E::id_GroundFloor, kNone, kNone, kNoGlass},
    {K::id_QuorvRoof, u"roof", u"R", E::id_PitchedRoofsInsuBetweenJoist, kNone, kNone, kNoGlass},
    {K::id_QuorvWall, u"wall", u"W", E::id_ExposedWall, kNone, kNone, kNoGlass},
    {K::id_QuorvFloor, u"floor", u"F", kNone, E::id_PartyFloor, E::id_InternalFloor, kNoGlass},
    {K::id_QuorvCeiling, u"ceiling", u"C", kNone, E::id_PartyCeiling, E::id_InternalCeiling,
     kNoGlass},
    {K::id_QuorvPartition, u"partition", u"P", kNone, E::id_PartyWall, E::id_InternalWall,
     kNoGlass},
    {K::id_QuorvWindow, u"window", u"G", kNone, kNone, kNone, G::id_Window},
    {K::id_QuorvDoor, u"door", u"D", kNone, kNone, kNone, G::id_SolidDoor},
    {K::id_QuorvRooflight, u"rooflight", u"L", kNone, kNone, kNone, G::id_RLightDblUnder70},
}};

constexpr SurfaceKindRow kUnknownSurface{
    K::id_UnknownQuorvSurface, u"", u"", kNone, kNone, kNone, kNoGlass};

// An unlisted kind gets the unknown row, whose types are all undefined, so callers need no null
// check and such a surface passes none of the opaque or glass tests. The reference is to constant
// data and stays valid.
const SurfaceKindRow& rowOf(K kind) {
    for (const auto& row : kSurfaceKinds)
        if (row.kind == kind)
            return row;
    return kUnknownSurface;
}

// Rooflights below this slope (degrees) are the "under 70" kind; surfaces
// below it count as horizontal for their orientation.
constexpr double kHorizontalSlopeLimit = 70;

} // namespace

// The match is exact, including case: "wall" is found, "Wall" is unknown.
QuorvSurfaceKinds QuorvSurfaceKindOfXMLName(const QString& elementName) {
    for (const auto& row : kSurfaceKinds)
        if (elementName == QStringView(row.xmlName))
            return row.kind;
    return K::id_UnknownQuorvSurface;
}

QuorvSurfaceKinds QuorvSurfaceKindOfTextCode(const QString& code) {
    for (const auto& row : kSurfaceKinds)
        if (code == QStringView(row.textCode))
            return row.kind;
    return K::id_UnknownQuorvSurface;
}

bool IsQuorvExposedCondition(const QString& adjacencyCondition) {
    return adjacencyCondition == u"EXPOSED" || adjacencyCondition == u"TOFFSET" ||
           adjacencyCondition == u"TPROFILE";
}

// Gives 10 for any surface sloping less than 70 degrees, whatever its azimuth, and otherwise a
// sector from 1 (north) to 8, each 45 degrees wide.
int QuorvOrientation(double slopeDegrees, double azimuthDegrees) {
    if (slopeDegrees < kHorizontalSlopeLimit)
        return 10;
    // Exports write azimuths from 0 to 360 or from -180 to 180; both must
    // land on the same compass point.
    double azimuth = std::fmod(azimuthDegrees, 360.0);
    // fmod keeps the sign of its first argument, so -90 is still negative here; it becomes 270 and
    // falls in sector 7, just as an exported 270 does.
    if (azimuth < 0)
        azimuth += 360.0;
    // Upper bound (included) of the sectors 1 to 8; above the last, north.
    static constexpr std::array<double, 8> kSectorUpperBounds{22.5,  67.5,  112.5, 157.5,
                                                              202.5, 247.5, 292.5, 337.5};
    for (std::size_t i = 0; i < kSectorUpperBounds.size(); ++i)
        if (azimuth <= kSectorUpperBounds[i])
            return static_cast<int>(i) + 1;
    // North straddles zero: 350 lies above the last bound of 337.5 and joins the sector that holds
    // 0 to 22.5.
    return 1;
}

// A floor area of 0, as an unreadable field gives, is passed on to Over without a check here.
double TQuorvRoomRecord::getRoomHeight() const {
    return Over(getRoomVolume(), getFloorArea());
}

// Type 0 is also what an unreadable type field gives, so such a room is included.
bool TQuorvRoomRecord::IncludeInSAP() const {
    const int roomType = getRoomType();
    return roomType == 0 || roomType == 3 || roomType == 6;
}

bool TQuorvRoomRecord::IsLivingArea() const {
    return getRoomType() == 6;
}

bool TQuorvRoomElementRecord::isExposed() const {
    return IsQuorvExposedCondition(getAdjCondition());
}

ElementTypes TQuorvRoomElementRecord::getKivoElemetType() const {
    return rowOf(getSurfaceKind()).external;
}

ElementTypes TQuorvRoomElementRecord::getKivoPartElemetType() const {
    return rowOf(getSurfaceKind()).party;
}

ElementTypes TQuorvRoomElementRecord::getKivoInternalElemetType() const {
    return rowOf(getSurfaceKind()).internal;
}

// A slope of exactly 70 counts as over 70. Rooflights are decided here before the table is asked,
// so their glass entry there does not affect the result.
WindowRooflightDoorElements TQuorvRoomElementRecord::getKivoGlassElemetType() const {
    if (getSurfaceKind() == K::id_QuorvRooflight)
        return getSlope() < kHorizontalSlopeLimit ? G::id_RLightDblUnder70 : G::id_RLightDblOver70;
    return rowOf(getSurfaceKind()).glass;
}

bool TQuorvRoomElementRecord::isOpaqueExposed() const {
    return getKivoElemetType() != kNone && isExposed();
}

// Anything not exposed passes, internal surfaces too: a partition marked "INTERNAL" satisfies both
// this test and isOpaqueInternal, so a caller that must tell them apart has to ask both.
bool TQuorvRoomElementRecord::isOpaqueParty() const {
    return getKivoPartElemetType() != kNone && !isExposed();
}

bool TQuorvRoomElementRecord::isOpaqueInternal() const {
    return getKivoInternalElemetType() != kNone && isInternal();
}

bool TQuorvRoomElementRecord::isGlassExposed() const {
    return getKivoGlassElemetType() != kNoGlass && isExposed();
}

// A wall at slope 90 and azimuth 180 gives 5, while a roof at slope 30 gives 10.
int TQuorvRoomElementRecord::getKivoOrientation() const {
    return QuorvOrientation(getSlope(), getAzimuthDegrees());
}
