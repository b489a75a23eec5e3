#pragma once

#include "sapmodel/SapEnumerations.h"
#include "uvalue/rooms/QuorvRoomRecordBase.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// A Quorv building model read whole and checked before anything is imported from it: its
// orientation, the rooms that pass the dwelling filter with their surfaces, and its
// constructions. Reading either form (the XML model, or the ".DER" room file and ".DFA"
// construction file of the text model) shows what failed through the message seam and leaves a
// non-zero Error.

// A construction of the model as the import uses it. Unknown constructions read as empty.
struct QuorvConstruction {
    QString Description;
    double Uvalue = 0;
    double HeatCap = 0; // XML model only: "thermal_mass_cm"
    GlassElementTypesNew Glass = GlassElementTypesNew::id_NewzUndefinedGlassElementType;
    NewSAPWindowFrames Frame = NewSAPWindowFrames::id_UndefinedWindowFrame;
    GlassSpaces Gap = GlassSpaces::id_UndefinedGlasSpace;
    QString GapDescription; // the gap width in mm as "%0.1f"; empty when the model gives none
};

// A room of the model that passes the dwelling filter, with its surfaces in file order.
struct QuorvModelRoom {
    std::unique_ptr<TQuorvRoomRecord> Record;
    std::vector<std::unique_ptr<TQuorvRoomElementRecord>> Surfaces;
    QString Name;  // the room's Quorv name, which surfaces of other rooms name as adjacent
    QString Group; // the dwelling it belongs to
    int Storey = 0;
    bool IsPartyRoom = false;
    std::vector<const QuorvModelRoom*> RoomsBelow;
};

// Results of reading a model besides 0: a file error's number (QFileDevice::FileError), or one
// of these.
inline constexpr int kQuorvVersionRefused = -1;
inline constexpr int kQuorvMalformedModel = -2;

class QuorvModel {
public:
    // Reads an XML model in one pass: "orient_angle", the rooms under "rooms" and the
    // constructions. A file that cannot be read, is not well-formed or holds a document type
    // definition is refused.
    bool readXML(const QString& FileName);
    // Reads the text model's room file; a version below 3 is refused, and so is a file without
    // its "END" line.
    bool readRooms(const QString& DERFileName);
    // Reads the text model's construction file; a version below 10.1 is refused.
    bool readConstructions(const QString& DFAFileName);

    // The model defines an opaque or glazed construction of the identifier.
    bool definesOpaque(const QString& ID) const;
    bool definesGlazed(const QString& ID) const;
    // The opaque or glazed construction of an identifier.
    QuorvConstruction opaqueConstruction(const QString& ID) const;
    QuorvConstruction glazedConstruction(const QString& ID) const;
    // The first room of that Quorv name; none when there is none. Rooms are looked up in the
    // index the reading made.
    const QuorvModelRoom* roomNamed(const QString& Name) const;

    bool IsXMLModel = false;
    Orientations BuildingFaces = Orientations::id_UndefinedOrientation;
    bool HasOrientation = false;
    std::vector<QuorvModelRoom> Rooms;
    int Error = 0;

private:
    bool refuse(int Code, const QString& Message);
    // The opaque or glazed construction of the text model's lines.
    QuorvConstruction textOpaqueConstruction(const QString& ID) const;
    QuorvConstruction textGlazedConstruction(const QString& ID) const;
    // Indexes the rooms read by name, the first of each name.
    void indexRooms();

    // The constructions by identifier: the XML model's read with it, the text model's read
    // from their lines when first asked for (every surface of a construction asks).
    mutable QHash<QString, QuorvConstruction> m_opaque;
    mutable QHash<QString, QuorvConstruction> m_glazed;
    QStringList m_dfaLines;
    QHash<QString, int> m_dfaIndex; // construction id to its line
    QHash<QString, const QuorvModelRoom*> m_roomsByName;
    double m_dfaVersion = 0;
};
