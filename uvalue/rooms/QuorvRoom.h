#pragma once

#include "core/text/StringList.h"
#include "uvalue/rooms/QuorvRoomRecordBase.h"

#include <QString>
#include <array>

// Rooms and surfaces of a building model read from its text export. A room
// keeps the seven header lines the export writes for it, a surface its
// comma-separated record line; the values asked of them are read from the
// lines' fields (numbered from 1, surrounding blanks removed unless said
// otherwise) once, when the record is made, as the importer asks each several
// times. A missing line or field reads as an empty text, and an empty or
// unreadable number as 0.

// The seven header lines of a room, numbered 0 to 6.
using QuorvRoomHeaderSection = std::array<QString, 7>;

class TQuorvRoomElement;

class TQuorvRoom final : public TQuorvRoomRecord {
public:
    explicit TQuorvRoom(const QuorvRoomHeaderSection& headerStrings);

    // Field 1 of header line 2.
    QString getUserRoomName() const override;
    // Field 2 of header line 0.
    QString getQuorvRoomName() const override;
    // Field 31 of header line 3, blanks kept.
    QString getGroupNameAKATheDwellingThisRoomBelongsTo() const override;
    // Field 3 of header line 3.
    double getFloorArea() const override;
    // Field 1 of header line 3.
    double getRoomVolume() const override;

    // Filled by the importer, which owns the rooms and surfaces listed.
    StringList<TQuorvRoom> QuorvRoomsBelowThisRoomList{false, StringListDuplicates::Accept,
                                                       StringListOwnership::DoesNotOwn};
    StringList<TQuorvRoomElement> QuorvRoomElements{false, StringListDuplicates::Accept,
                                                    StringListOwnership::DoesNotOwn};
    // Set by the importer.
    bool StoreyAssigned = false;
    int Storey = 0;
    bool IsPartyRoom = false;

protected:
    // Field 7 of header line 3 read as a real and truncated (0 when it does
    // not read as a number).
    int getRoomType() const override;

private:
    QString m_userName;
    QString m_quorvName;
    QString m_group;
    double m_floorArea;
    double m_volume;
    int m_roomType;
};

class TQuorvRoomElement final : public TQuorvRoomElementRecord {
public:
    explicit TQuorvRoomElement(const QString& creationString);

    // Field 1: "S" ground floor, "R" roof, "W" wall, "F" floor, "C" ceiling,
    // "P" partition, "G" window, "D" door, "L" rooflight.
    QString getElementType() const override;
    // Field 2.
    QString getElementID() const override;
    // Field 4.
    double getArea() const override;
    // Field 5.
    QString getAdjCondition() const override;
    // Field 7, degrees.
    double getAzimuth() const override;
    // Field 8.
    double getSlope() const override;
    // Field 5 is "INTERNAL" or a number (the number of the adjoining room).
    bool isInternal() const override;

protected:
    QuorvSurfaceKinds getSurfaceKind() const override;
    double getAzimuthDegrees() const override;

private:
    QString m_type;
    QString m_id;
    QString m_adjacency;
    double m_area;
    double m_azimuth;
    double m_slope;
    QuorvSurfaceKinds m_kind;
    bool m_internal;
};
