#pragma once

#include "core/text/StringList.h"
#include "uvalue/rooms/QuorvRoomRecordBase.h"

#include <QDomElement>
#include <QHash>
#include <QString>

// Rooms and surfaces of a building model read from its XML export. Each
// record reads the texts of its node's child elements once, when it is made
// (the first child of each name counts), and keeps them: it holds no node, so
// the document may go once its records are made. A missing child reads as an
// empty text: names and identifiers are then empty, numbers 0, the room type
// -1 (so the room is not in the dwelling calculation) and the adjacency
// condition empty (not exposed). The records only read nodes of a document
// the caller has parsed; they never load anything themselves.

class TQuorvXMLRoomElement;

// The texts of a node's child elements by element name, the first child of each name, as a
// document node's text gives them (the text of every element under the child, spacing-only text
// dropped): what a record is made of.
using QuorvXMLChildTexts = QHash<QString, QString>;

// The texts of Node's child elements, in one walk over them.
QuorvXMLChildTexts QuorvXMLChildTextsOf(const QDomElement& Node);

class TQuorvXMLRoom final : public TQuorvRoomRecord {
public:
    // Reads the node's values, among them its storey: the child "storey" as
    // an integer, -1 when it does not read as one, 0 when there is no such
    // child.
    explicit TQuorvXMLRoom(const QDomElement& roomNode);
    // The same of the texts of the room node's child elements.
    explicit TQuorvXMLRoom(const QuorvXMLChildTexts& texts);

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

protected:
    // The child "room_type" as an integer, -1 when it does not read as one.
    int getRoomType() const override;

private:
    QString m_name;
    QString m_group;
    double m_floorArea = 0;
    double m_volume = 0;
    int m_roomType = -1;
};

class TQuorvXMLRoomElement final : public TQuorvRoomElementRecord {
public:
    // The node's element name is the surface's type ("floor", "ceiling",
    // "partition", "ground_floor", "roof", "wall", "window", "door",
    // "rooflight"); isInternal is decided by the importer.
    TQuorvXMLRoomElement(const QDomElement& roomElementNode, bool isInternal);
    // The same of the node's element name and the texts of its child elements.
    TQuorvXMLRoomElement(const QString& elementName, const QuorvXMLChildTexts& texts,
                         bool isInternal);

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

protected:
    QuorvSurfaceKinds getSurfaceKind() const override;
    double getAzimuthDegrees() const override;

private:
    QString m_type;
    QuorvSurfaceKinds m_kind;
    QString m_construction;
    QString m_adjacency;
    double m_area = 0;
    double m_azimuth = 0;
    double m_slope = 0;
    bool m_isInternal;
};
