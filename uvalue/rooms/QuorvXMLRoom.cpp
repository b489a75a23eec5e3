/*
 * Turns the XML nodes of rooms and surfaces into records that hold plain values. The constructors
 * that take a node gather its child texts with QuorvXMLChildTextsOf and delegate to those that
 * take texts, so numbers are parsed in one place however a record is made. The getters then hand
 * out stored values, on which the base classes build their answers; the azimuth in degrees is
 * worked out on each call.
 */
#include "uvalue/rooms/QuorvXMLRoom.h"

#include "core/Common.h"

namespace {

// Degrees in one radian, to the precision the export's angles were made with.
constexpr double kDegreesPerRadian = 57.295779513082320877;

} // namespace

QuorvXMLChildTexts QuorvXMLChildTextsOf(const QDomElement& Node) {
    QuorvXMLChildTexts texts;
    // Walks direct child elements only; text and comments between them are passed over.
    for (QDomElement child = Node.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        // insert would replace an earlier text of the same name. With two "volume" children of 30
        // and 45, this test keeps 30.
        if (!texts.contains(tag))
            texts.insert(tag, child.text());
    }
    return texts;
}

TQuorvXMLRoom::TQuorvXMLRoom(const QDomElement& roomNode)
    : TQuorvXMLRoom(QuorvXMLChildTextsOf(roomNode)) {}

TQuorvXMLRoom::TQuorvXMLRoom(const QuorvXMLChildTexts& texts)
    : m_name(texts.value(QStringLiteral("name"))),
      m_group(texts.value(QStringLiteral("room_group"))),
      m_floorArea(StrToReal(texts.value(QStringLiteral("floor_area")))),
      m_volume(StrToReal(texts.value(QStringLiteral("volume")))),
      m_roomType(StrToIntDefault(texts.value(QStringLiteral("room_type")), true)) {
    // Looked up with constFind because value() would give an empty text for a missing child, which
    // reads as -1 and not as the 0 wanted here.
    const auto storey = texts.constFind(QStringLiteral("storey"));
    Storey = storey == texts.cend() ? 0 : StrToIntDefault(*storey, true);
}

QString TQuorvXMLRoom::getUserRoomName() const {
    return m_name;
}

QString TQuorvXMLRoom::getQuorvRoomName() const {
    return getUserRoomName();
}

QString TQuorvXMLRoom::getGroupNameAKATheDwellingThisRoomBelongsTo() const {
    return m_group;
}

double TQuorvXMLRoom::getFloorArea() const {
    return m_floorArea;
}

double TQuorvXMLRoom::getRoomVolume() const {
    return m_volume;
}

int TQuorvXMLRoom::getRoomType() const {
    return m_roomType;
}

TQuorvXMLRoomElement::TQuorvXMLRoomElement(const QDomElement& roomElementNode, bool isInternal)
    : TQuorvXMLRoomElement(roomElementNode.tagName(), QuorvXMLChildTextsOf(roomElementNode),
                           isInternal) {}

// m_kind is worked out from m_type, so m_type must stay declared before m_kind in the class:
// members are initialised in declaration order.
TQuorvXMLRoomElement::TQuorvXMLRoomElement(const QString& elementName,
                                           const QuorvXMLChildTexts& texts, bool isInternal)
    : m_type(elementName), m_kind(QuorvSurfaceKindOfXMLName(m_type)),
      m_construction(texts.value(QStringLiteral("construction_id"))),
      m_adjacency(texts.value(QStringLiteral("adjacency_condition"))),
      m_area(StrToReal(texts.value(QStringLiteral("net_area")))),
      m_azimuth(StrToReal(texts.value(QStringLiteral("azimuth")))),
      m_slope(StrToReal(texts.value(QStringLiteral("slope")))), m_isInternal(isInternal) {}

QString TQuorvXMLRoomElement::getElementType() const {
    return m_type;
}

QString TQuorvXMLRoomElement::getElementID() const {
    return m_construction;
}

double TQuorvXMLRoomElement::getArea() const {
    return m_area;
}

QString TQuorvXMLRoomElement::getAdjCondition() const {
    return m_adjacency;
}

double TQuorvXMLRoomElement::getAzimuth() const {
    return m_azimuth;
}

double TQuorvXMLRoomElement::getSlope() const {
    return m_slope;
}

bool TQuorvXMLRoomElement::isInternal() const {
    return m_isInternal;
}

QuorvSurfaceKinds TQuorvXMLRoomElement::getSurfaceKind() const {
    return m_kind;
}

// An azimuth of 1.5708 radians gives about 90 degrees, which QuorvOrientation turns into 3 (east)
// for a steep surface.
double TQuorvXMLRoomElement::getAzimuthDegrees() const {
    return getAzimuth() * kDegreesPerRadian;
}
