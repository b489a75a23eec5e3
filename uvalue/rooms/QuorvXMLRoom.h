#pragma once

#include "core/text/StringList.h"
#include "uvalue/rooms/QuorvRoomRecordBase.h"

#include <QDomElement>
#include <QString>

// Rooms and surfaces of a building model read from its XML export. Each
// record keeps its node and reads the values from the texts of the node's
// child elements when asked. A missing child reads as an empty text: names
// and identifiers are then empty, numbers 0, the room type -1 (so the room is
// not in the dwelling calculation) and the adjacency condition empty (not
// exposed). The records only read nodes of a document the caller has parsed;
// they never load anything themselves.

class TQuorvXMLRoomElement;

class TQuorvXMLRoom final : public TQuorvRoomRecord {
public:
    // Keeps the node and reads its storey: the child "storey" as an integer,
    // -1 when it does not read as one, 0 when there is no such child.
    explicit TQuorvXMLRoom(const QDomElement& roomNode);

    QString getUserRoomName() const override;
    // The same as getUserRoomName.
    QString getQuorvRoomName() const override;
    QString getGroupNameAKATheDwellingThisRoomBelongsTo() const override;
    double getFloorArea() const override;
    double getRoomVolume() const override;

    // Set by the importer.
    bool IsPartyRoom = false;
    int Storey = 0;
    // Filled by the importer, which owns the rooms and surfaces listed.
    StringList<TQuorvXMLRoom> QuorvXMLRoomsBelowThisRoomList{false, StringListDuplicates::Accept,
                                                             StringListOwnership::DoesNotOwn};
    StringList<TQuorvXMLRoomElement> QuorvXMLRoomElements{false, StringListDuplicates::Accept,
                                                          StringListOwnership::DoesNotOwn};
    QDomElement RoomNode;

protected:
    // The child "room_type" as an integer, -1 when it does not read as one.
    int getRoomType() const override;
};

class TQuorvXMLRoomElement final : public TQuorvRoomElementRecord {
public:
    // The node's element name is the surface's type ("floor", "ceiling",
    // "partition", "ground_floor", "roof", "wall", "window", "door",
    // "rooflight"); isInternal is decided by the importer.
    TQuorvXMLRoomElement(const QDomElement& roomElementNode, bool isInternal);

    // The node's element name.
    QString getElementType() const override;
    QString getElementID() const override;
    double getArea() const override;
    QString getAdjCondition() const override;
    // Radians.
    double getAzimuth() const override;
    double getSlope() const override;
    // The flag given at creation.
    bool isInternal() const override;

    QDomElement RoomElementNode;

protected:
    QuorvSurfaceKinds getSurfaceKind() const override;
    double getAzimuthDegrees() const override;

private:
    bool m_isInternal;
};
