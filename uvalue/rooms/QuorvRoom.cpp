/*
 * Splits the comma-separated lines of a room or surface into fields when the object is constructed
 * and keeps the results as members. The getters only return those members; the base classes call
 * them to work out heights, element types and orientations.
 */
#include "uvalue/rooms/QuorvRoom.h"

#include "core/Common.h"

namespace {

constexpr QStringView kComma = u",";

// Trimming lets codes padded with blanks match in the exact comparisons made later: " W " becomes
// "W".
QString field(const QString& line, int n) {
    return GetDelimitedField(line, kComma, n).trimmed();
}

} // namespace

TQuorvRoom::TQuorvRoom(const QuorvRoomHeaderSection& headerStrings)
    : m_userName(field(headerStrings[2], 1)), m_quorvName(field(headerStrings[0], 2)),
      m_group(GetDelimitedField(headerStrings[3], kComma, 31)),
      m_floorArea(GetDelimitedFieldAsReal(headerStrings[3], kComma, 3)),
      m_volume(GetDelimitedFieldAsReal(headerStrings[3], kComma, 1)),
      m_roomType(GetDelimitedFieldAsInt(headerStrings[3], kComma, 7)) {}

QString TQuorvRoom::getUserRoomName() const {
    return m_userName;
}

QString TQuorvRoom::getQuorvRoomName() const {
    return m_quorvName;
}

QString TQuorvRoom::getGroupNameAKATheDwellingThisRoomBelongsTo() const {
    return m_group;
}

double TQuorvRoom::getFloorArea() const {
    return m_floorArea;
}

double TQuorvRoom::getRoomVolume() const {
    return m_volume;
}

// The base class decides from this number whether the room is a living area and whether it is
// included in SAP.
int TQuorvRoom::getRoomType() const {
    return m_roomType;
}

// The kind and the internal flag are computed from m_type and m_adjacency. Members are initialised
// in the order the class declares them, so those two must stay declared ahead of m_kind and
// m_internal.
TQuorvRoomElement::TQuorvRoomElement(const QString& creationString)
    : m_type(field(creationString, 1)), m_id(field(creationString, 2)),
      m_adjacency(field(creationString, 5)),
      m_area(GetDelimitedFieldAsReal(creationString, kComma, 4)),
      m_azimuth(GetDelimitedFieldAsReal(creationString, kComma, 7)),
      m_slope(GetDelimitedFieldAsReal(creationString, kComma, 8)),
      m_kind(QuorvSurfaceKindOfTextCode(m_type)),
      // "INTERNAL" or a number (the number of the adjoining room).
      m_internal(m_adjacency == u"INTERNAL" || IsNumeric(m_adjacency)) {}

QString TQuorvRoomElement::getElementType() const {
    return m_type;
}

QString TQuorvRoomElement::getElementID() const {
    return m_id;
}

double TQuorvRoomElement::getArea() const {
    return m_area;
}

QString TQuorvRoomElement::getAdjCondition() const {
    return m_adjacency;
}

double TQuorvRoomElement::getAzimuth() const {
    return m_azimuth;
}

double TQuorvRoomElement::getSlope() const {
    return m_slope;
}

bool TQuorvRoomElement::isInternal() const {
    return m_internal;
}

// Found once from the type code; the base class looks up its element types by this value.
QuorvSurfaceKinds TQuorvRoomElement::getSurfaceKind() const {
    return m_kind;
}

// The same value as getAzimuth, supplied separately because the base class takes its orientation
// from this method.
double TQuorvRoomElement::getAzimuthDegrees() const {
    return m_azimuth;
}
