#pragma once

#include "core/CommonTypes.h"
#include "uvalue/model/UvalueTypes.h"

#include <QString>
#include <cstdint>

// What the dwelling importer asks of the rooms and surfaces of a Quorv
// building model. The model comes as an XML export or as a text export; the
// records over each give the raw values from their source, and the answers
// built on those values (kinds, height, orientation, ...) are worked out here
// once for both.

// Kind of a surface of a room. The XML export names it by the surface node's
// element name, the text export by a one-letter code in field 1.
enum class QuorvSurfaceKinds : std::uint8_t {
    id_UnknownQuorvSurface = 0,
    id_QuorvGroundFloor = 1, // "ground_floor", "S"
    id_QuorvRoof = 2,        // "roof", "R"
    id_QuorvWall = 3,        // "wall", "W"
    id_QuorvFloor = 4,       // "floor", "F"
    id_QuorvCeiling = 5,     // "ceiling", "C"
    id_QuorvPartition = 6,   // "partition", "P"
    id_QuorvWindow = 7,      // "window", "G"
    id_QuorvDoor = 8,        // "door", "D"
    id_QuorvRooflight = 9,   // "rooflight", "L"
};

// The kind of an XML surface node's element name (exact, case-sensitive);
// unknown for any other name.
QuorvSurfaceKinds QuorvSurfaceKindOfXMLName(const QString& elementName);
// The kind of a text export's type code (exact, case-sensitive); unknown for
// any other code.
QuorvSurfaceKinds QuorvSurfaceKindOfTextCode(const QString& code);

// True for the adjacency conditions of a surface that faces the outside:
// "EXPOSED", "TOFFSET" and "TPROFILE".
bool IsQuorvExposedCondition(const QString& adjacencyCondition);

// Compass point of a surface: 10 when the slope is below 70 degrees (the
// surface counts as horizontal); otherwise 1 (north) to 8 clockwise in
// 45-degree sectors centred on the compass points, each sector including its
// upper bound (22.5 gives 1, 22.6 gives 2, above 337.5 gives 1 again). The
// azimuth is brought into 0 to 360 degrees first, so that an export writing
// angles from -180 to 180 gives the same compass point (-90 and 270 both give
// 7, west).
int QuorvOrientation(double slopeDegrees, double azimuthDegrees);

// A room of the building model.
class TQuorvRoomRecord {
public:
    TQuorvRoomRecord() = default;
    virtual ~TQuorvRoomRecord() = default;
    TQuorvRoomRecord(const TQuorvRoomRecord&) = delete;
    TQuorvRoomRecord& operator=(const TQuorvRoomRecord&) = delete;

    virtual QString getUserRoomName() const = 0;
    virtual QString getQuorvRoomName() const = 0;
    // The room group, that is the dwelling the room belongs to.
    virtual QString getGroupNameAKATheDwellingThisRoomBelongsTo() const = 0;
    virtual double getFloorArea() const = 0;
    virtual double getRoomVolume() const = 0;

    // Volume over floor area; 0 for a floor area of 0.
    double getRoomHeight() const;
    // The room belongs to the dwelling calculation: room type 0, 3 or 6.
    bool IncludeInSAP() const;
    // Room type 6.
    bool IsLivingArea() const;

protected:
    // The model's room type; -1 or 0 when the source gives none (as the
    // export's reading rules say).
    virtual int getRoomType() const = 0;
};

// A surface of a room of the building model.
class TQuorvRoomElementRecord {
public:
    TQuorvRoomElementRecord() = default;
    virtual ~TQuorvRoomElementRecord() = default;
    TQuorvRoomElementRecord(const TQuorvRoomElementRecord&) = delete;
    TQuorvRoomElementRecord& operator=(const TQuorvRoomElementRecord&) = delete;

    // The surface's type as the export writes it.
    virtual QString getElementType() const = 0;
    // The construction identifier.
    virtual QString getElementID() const = 0;
    virtual double getArea() const = 0;
    virtual QString getAdjCondition() const = 0;
    // In the export's unit: radians in the XML export, degrees in the text one.
    virtual double getAzimuth() const = 0;
    // Degrees.
    virtual double getSlope() const = 0;
    virtual bool isInternal() const = 0;

    // The adjacency condition is one facing the outside.
    bool isExposed() const;
    // As an external element: ground floor, roof (pitched, insulated between
    // joists) or exposed wall; undefined for any other kind.
    ElementTypes getKivoElemetType() const;
    // As a party element: floor, ceiling or wall (partition).
    ElementTypes getKivoPartElemetType() const;
    // As an internal element: floor, ceiling or wall (partition).
    ElementTypes getKivoInternalElemetType() const;
    // Window, solid door, or a rooflight under or over 70 degrees of slope;
    // undefined for any other kind.
    WindowRooflightDoorElements getKivoGlassElemetType() const;
    bool isOpaqueExposed() const;
    bool isOpaqueParty() const;
    bool isOpaqueInternal() const;
    bool isGlassExposed() const;
    // QuorvOrientation of the slope and the azimuth in degrees.
    int getKivoOrientation() const;

protected:
    virtual QuorvSurfaceKinds getSurfaceKind() const = 0;
    virtual double getAzimuthDegrees() const = 0;
};
