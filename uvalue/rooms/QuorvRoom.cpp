#include "uvalue/rooms/QuorvRoom.h"

#include "core/Common.h"

namespace {

constexpr QStringView kComma = u",";

QString field(const QString& line, int n) {
    return GetDelimitedField(line, kComma, n).trimmed();
}

} // namespace

TQuorvRoom::TQuorvRoom(const QuorvRoomHeaderSection& headerStrings)
    : HeaderStrings(headerStrings) {}

QString TQuorvRoom::getUserRoomName() const {
    return field(HeaderStrings[2], 1);
}

QString TQuorvRoom::getQuorvRoomName() const {
    return field(HeaderStrings[0], 2);
}

QString TQuorvRoom::getGroupNameAKATheDwellingThisRoomBelongsTo() const {
    return GetDelimitedField(HeaderStrings[3], kComma, 31);
}

double TQuorvRoom::getFloorArea() const {
    return GetDelimitedFieldAsReal(HeaderStrings[3], kComma, 3);
}

double TQuorvRoom::getRoomVolume() const {
    return GetDelimitedFieldAsReal(HeaderStrings[3], kComma, 1);
}

int TQuorvRoom::getRoomType() const {
    return GetDelimitedFieldAsInt(HeaderStrings[3], kComma, 7);
}

TQuorvRoomElement::TQuorvRoomElement(const QString& creationString)
    : CreationString(creationString) {}

QString TQuorvRoomElement::getElementType() const {
    return field(CreationString, 1);
}

QString TQuorvRoomElement::getElementID() const {
    return field(CreationString, 2);
}

double TQuorvRoomElement::getArea() const {
    return GetDelimitedFieldAsReal(CreationString, kComma, 4);
}

QString TQuorvRoomElement::getAdjCondition() const {
    return field(CreationString, 5);
}

double TQuorvRoomElement::getAzimuth() const {
    return GetDelimitedFieldAsReal(CreationString, kComma, 7);
}

double TQuorvRoomElement::getSlope() const {
    return GetDelimitedFieldAsReal(CreationString, kComma, 8);
}

bool TQuorvRoomElement::isInternal() const {
    const QString adjacency = getAdjCondition();
    return adjacency == u"INTERNAL" || IsNumeric(adjacency);
}

QuorvSurfaceKinds TQuorvRoomElement::getSurfaceKind() const {
    return QuorvSurfaceKindOfTextCode(getElementType());
}

double TQuorvRoomElement::getAzimuthDegrees() const {
    return getAzimuth();
}
