#include "uvalue/rooms/QuorvXMLRoom.h"

#include "core/Common.h"

namespace {

// The text of the node's first child element of that name; empty when there
// is none (or the node itself is null).
QString childText(const QDomElement& node, const QString& name) {
    return node.firstChildElement(name).text();
}

double childReal(const QDomElement& node, const QString& name) {
    return StrToReal(childText(node, name));
}

// Degrees in one radian, to the precision the export's angles were made with.
constexpr double kDegreesPerRadian = 57.295779513082320877;

} // namespace

TQuorvXMLRoom::TQuorvXMLRoom(const QDomElement& roomNode) : RoomNode(roomNode) {
    const QDomElement storey = roomNode.firstChildElement(QStringLiteral("storey"));
    Storey = storey.isNull() ? 0 : StrToIntDefault(storey.text(), true);
}

QString TQuorvXMLRoom::getUserRoomName() const {
    return childText(RoomNode, QStringLiteral("name"));
}

QString TQuorvXMLRoom::getQuorvRoomName() const {
    return getUserRoomName();
}

QString TQuorvXMLRoom::getGroupNameAKATheDwellingThisRoomBelongsTo() const {
    return childText(RoomNode, QStringLiteral("room_group"));
}

double TQuorvXMLRoom::getFloorArea() const {
    return childReal(RoomNode, QStringLiteral("floor_area"));
}

double TQuorvXMLRoom::getRoomVolume() const {
    return childReal(RoomNode, QStringLiteral("volume"));
}

int TQuorvXMLRoom::getRoomType() const {
    return StrToIntDefault(childText(RoomNode, QStringLiteral("room_type")), true);
}

TQuorvXMLRoomElement::TQuorvXMLRoomElement(const QDomElement& roomElementNode, bool isInternal)
    : RoomElementNode(roomElementNode), m_isInternal(isInternal) {}

QString TQuorvXMLRoomElement::getElementType() const {
    return RoomElementNode.tagName();
}

QString TQuorvXMLRoomElement::getElementID() const {
    return childText(RoomElementNode, QStringLiteral("construction_id"));
}

double TQuorvXMLRoomElement::getArea() const {
    return childReal(RoomElementNode, QStringLiteral("net_area"));
}

QString TQuorvXMLRoomElement::getAdjCondition() const {
    return childText(RoomElementNode, QStringLiteral("adjacency_condition"));
}

double TQuorvXMLRoomElement::getAzimuth() const {
    return childReal(RoomElementNode, QStringLiteral("azimuth"));
}

double TQuorvXMLRoomElement::getSlope() const {
    return childReal(RoomElementNode, QStringLiteral("slope"));
}

bool TQuorvXMLRoomElement::isInternal() const {
    return m_isInternal;
}

QuorvSurfaceKinds TQuorvXMLRoomElement::getSurfaceKind() const {
    return QuorvSurfaceKindOfXMLName(getElementType());
}

double TQuorvXMLRoomElement::getAzimuthDegrees() const {
    return getAzimuth() * kDegreesPerRadian;
}
