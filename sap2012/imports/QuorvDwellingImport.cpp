#include "core/Common.h"
#include "core/seams/UserInteraction.h"
#include "sap2012/Sap2012Globals.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/imports/QuorvModel.h"
#include "sap2012/imports/QuorvModelFiles.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/texts/SapElementVocabulary.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

// How elements of one construction are joined after an import.
enum class QuorvConsolidation { None = 0, WithinRooms = 1, WithinDwelling = 2 };

// Storey slots of zFloorAreaV98 and zRoomHeightV98 that the rooms of storeys 0 to 3 fill.
constexpr int kGroundFloorSlot = 2;
constexpr int kFirstFloorSlot = 5;
constexpr int kSecondFloorSlot = 6;
constexpr int kThirdFloorSlot = 7;
// Rooms lower than this (m) count as no storey area.
constexpr double kMinimumStoreyHeight = 1.5;

// The floor of a room, that the room below it lies under.
bool IsFloorSurface(const TQuorvRoomElementRecord& Surface) {
    const QString type = Surface.getElementType();
    return type == QStringLiteral("floor") || type == QStringLiteral("F");
}

// The description of an element or opening of a construction in a room: the construction's
// description, ", " and the room's name, made in one piece.
QString DescriptionInRoom(const QString& Construction, const TQuorvRoomRecord& Room) {
    const QString room = Room.getUserRoomName();
    QString description;
    description.reserve(Construction.size() + 2 + room.size());
    description.append(Construction).append(u", ").append(room);
    return description;
}

// Where an opening goes: the azimuth, slope, adjacency and room it shares with its host. The
// angles are compared as numbers (so -0 is 0); an angle that is not a number has no place.
struct OpeningPlace {
    double Azimuth, Slope;
    QString Adjacency, Room;
    bool operator==(const OpeningPlace&) const = default;
    bool comparable() const { return !std::isnan(Azimuth) && !std::isnan(Slope); }
};
struct OpeningPlaceHash {
    std::size_t operator()(const OpeningPlace& p) const {
        // + 0.0 makes -0 the same as 0.
        return qHashMulti(0, p.Azimuth + 0.0, p.Slope + 0.0, p.Adjacency, p.Room);
    }
};

// What joins elements when they are consolidated: the construction, the party wall type and,
// within rooms, the description.
struct ConsolidationKey {
    QString Construction;
    int PartyWallType;
    QString Description;
    bool operator==(const ConsolidationKey&) const = default;
};
struct ConsolidationKeyHash {
    std::size_t operator()(const ConsolidationKey& k) const {
        return qHashMulti(0, k.Construction, k.PartyWallType, k.Description);
    }
};

// One storey's summed floor area and volume.
struct StoreySum {
    double Area = 0;
    double Volume = 0;
};

// Imports one checked model into a dwelling; nothing here can fail.
class QuorvDwellingImport {
public:
    QuorvDwellingImport(TSAP_V99_Dwelling& Dwelling, QuorvModel& Model, const QString& RoomGroup,
                        QuorvConsolidation Consolidation)
        : d(Dwelling), m(Model), group(RoomGroup), consolidation(Consolidation) {}

    // The steps in order.
    void Run(bool RefreshData) {
        if (RefreshData)
            d.ClearElements();
        if (m.IsXMLModel || m.HasOrientation)
            d.BuildingFaces = m.BuildingFaces;
        for (QuorvModelRoom& room : m.Rooms)
            if (room.Group == group)
                dwellingRooms.push_back(&room);
        ImportSurfaces();
        // Sorted in once: the list ends as if each had been added in turn.
        d.ElementCollection->addAll(std::move(imported));
        PlaceOpenings();
        FindRoomsBelowAndPartyRooms();
        AssignStoreys();
        SumStoreys();
        SetRelativeStoreys();
        Consolidate();
        d.NeedsRecalc = true;
    }

private:
    // Elements and openings of every dwelling room in the calculation; the living area.
    void ImportSurfaces() {
        for (const QuorvModelRoom* room : dwellingRooms) {
            if (!room->Record->IncludeInSAP())
                continue;
            if (room->Record->IsLivingArea())
                livingArea += room->Record->getFloorArea();
            for (const auto& surface : room->Surfaces)
                ImportSurface(*room, *surface);
        }
    }

    void ImportSurface(const QuorvModelRoom& Room, const TQuorvRoomElementRecord& Surface) {
        ElementTypes type = ElementTypes::id_UndefinedElementType;
        if (Surface.isOpaqueInternal())
            type = Surface.getKivoInternalElemetType();
        else if (Surface.isOpaqueParty())
            type = Surface.getKivoPartElemetType();
        else if (Surface.isOpaqueExposed())
            type = Surface.getKivoElemetType();
        else if (Surface.isGlassExposed()) {
            ImportOpening(Room, Surface);
            return;
        } else
            return;
        const QuorvConstruction c = m.opaqueConstruction(Surface.getElementID());
        auto element = std::make_unique<TElement>(
            type, c.Uvalue, Surface.getArea(), 0, 0, DescriptionInRoom(c.Description, *Room.Record),
            0, QString(), 0, 0, 0, d.ElementAreasAreGross, false, QString(),
            m.IsXMLModel ? c.HeatCap : 0, 0, 0, QString(), QString());
        element->QuorvAdjCondition = Surface.getAdjCondition();
        element->QuorvAzimuth = Surface.getAzimuth();
        element->QuorvSlope = Surface.getSlope();
        element->QuorvRoomID = Room.Name;
        element->Quorv_DFAFileElementID = Surface.getElementID();
        QString key = ElementSortKey(element->ElementType, element->GUID);
        imported.push_back({std::move(key), std::move(element)});
    }

    void ImportOpening(const QuorvModelRoom& Room, const TQuorvRoomElementRecord& Surface) {
        const WindowRooflightDoorElements kind = Surface.getKivoGlassElemetType();
        QuorvConstruction c;
        if (kind == WindowRooflightDoorElements::id_SolidDoor) {
            c = m.opaqueConstruction(Surface.getElementID());
            c.Glass = GlassElementTypesNew::id_NewzUndefinedGlassElementType;
        } else
            c = m.glazedConstruction(Surface.getElementID());
        const double area = Surface.getArea();
        // Kept within the int range: a model may give any area.
        const double root = area > 0 ? std::trunc(std::sqrt(area * 1000)) : 0;
        const int side = root < std::numeric_limits<int>::max() ? static_cast<int>(root)
                                                                : std::numeric_limits<int>::max();
        auto opening = std::make_unique<TGlassElementV98>(
            c.Glass, c.Uvalue, area, 1,
            static_cast<NewBuildingOrientations>(Surface.getKivoOrientation()), c.Frame, c.Gap,
            DescriptionInRoom(c.Description, *Room.Record), c.GapDescription, 0, 0, side, side, 2,
            SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue, kind, 0, 0, 0, 0, 0,
            0, false, 0, 30);
        opening->QuorvAdjCondition = Surface.getAdjCondition();
        opening->QuorvRoomID = Room.Name;
        opening->zQuorvAzimuth = Surface.getAzimuth();
        opening->QuorvSlope = Surface.getSlope();
        openings.push_back(std::move(opening));
    }

    // Each opening on the first element of its azimuth, slope, adjacency and room, else on a
    // container wall of its own.
    void PlaceOpenings() {
        // The first element of each place in list order. A container wall is added only for a
        // place that has no element yet, so it never comes before the first of another place.
        std::unordered_map<OpeningPlace, TElement*, OpeningPlaceHash> hosts;
        for (int i = 0; i < d.ElementCollection->count(); ++i) {
            TElement* e = d.ElementCollection->object(i);
            const OpeningPlace place{e->QuorvAzimuth, e->QuorvSlope, e->QuorvAdjCondition,
                                     e->QuorvRoomID};
            if (place.comparable())
                hosts.try_emplace(place, e);
        }
        for (auto& opening : openings) {
            const OpeningPlace place{opening->zQuorvAzimuth, opening->QuorvSlope,
                                     opening->QuorvAdjCondition, opening->QuorvRoomID};
            TElement* host = nullptr;
            if (place.comparable())
                if (const auto found = hosts.find(place); found != hosts.end())
                    host = found->second;
            if (!host) {
                auto wall = std::make_unique<TElement>(
                    ElementTypes::id_ExposedWall, 0, 0, 0, 0,
                    QStringLiteral("Container wall for %1").arg(opening->Description), 0, QString(),
                    0, 0, 0, d.ElementAreasAreGross, false, QString(), 0, 0, 0, QString(),
                    QString());
                // The wall takes the opening's place, so that further openings there join it.
                wall->QuorvAdjCondition = opening->QuorvAdjCondition;
                wall->QuorvAzimuth = opening->zQuorvAzimuth;
                wall->QuorvSlope = opening->QuorvSlope;
                wall->QuorvRoomID = opening->QuorvRoomID;
                host = wall.get();
                if (place.comparable())
                    hosts.emplace(place, host);
                QString key = ElementSortKey(wall->ElementType, wall->GUID);
                walls.push_back({std::move(key), std::move(wall)});
            }
            const QString key = GlassElementSortKey(opening->NewGlassElementType,
                                                    opening->WindowRooflightDoorElement);
            host->AddGlassElement(key, opening.release());
        }
        openings.clear();
        d.ElementCollection->addAll(std::move(walls));
    }

    void FindRoomsBelowAndPartyRooms() {
        for (QuorvModelRoom& room : m.Rooms) {
            if (!room.Record->IncludeInSAP())
                continue;
            for (const auto& surface : room.Surfaces) {
                if (surface->isExposed())
                    continue;
                const QuorvModelRoom* other = m.roomNamed(surface->getAdjCondition());
                if (!other)
                    continue;
                if (IsFloorSurface(*surface))
                    room.RoomsBelow.push_back(other);
                if (other->Group != group)
                    room.IsPartyRoom = true;
            }
        }
    }

    // Text model: the depth of a room's deepest chain of rooms below; a chain that comes back
    // to a room on it ends there. Depths once found are kept, so a model with many paths
    // between its rooms takes no longer than its surfaces.
    int Depth(const QuorvModelRoom* Room, std::vector<const QuorvModelRoom*>& Chain) {
        if (const auto known = depths.find(Room); known != depths.end())
            return known->second;
        int deepest = 0;
        Chain.push_back(Room);
        for (const QuorvModelRoom* below : Room->RoomsBelow)
            if (std::find(Chain.begin(), Chain.end(), below) == Chain.end())
                deepest = std::max(deepest, 1 + Depth(below, Chain));
        Chain.pop_back();
        depths.emplace(Room, deepest);
        return deepest;
    }

    void AssignStoreys() {
        int highest = 0;
        for (QuorvModelRoom* room : dwellingRooms) {
            if (!room->Record->IncludeInSAP())
                continue;
            if (!m.IsXMLModel) {
                std::vector<const QuorvModelRoom*> chain;
                room->Storey = Depth(room, chain);
            }
            highest = std::max(highest, room->Storey);
        }
        d.NumberOfStoreys = highest + 1;
    }

    // Storey areas, heights and party floors of the rooms tall enough to count.
    void SumStoreys() {
        d.zFloorAreaV98.fill(0);
        d.zRoomHeightV98.fill(0);
        StoreySum ground, first, second, third, higher;
        for (const QuorvModelRoom* room : dwellingRooms) {
            const TQuorvRoomRecord& r = *room->Record;
            if (!(r.getRoomVolume() > 0 && r.getFloorArea() > 0 &&
                  r.getRoomHeight() > kMinimumStoreyHeight))
                continue;
            StoreySum* sum = nullptr;
            int partyFlag = -1;
            switch (room->Storey) {
            case 0:
                sum = &ground, partyFlag = BoolValue::GroundFloorPartyFloor;
                break;
            case 1:
                sum = &first, partyFlag = BoolValue::FirstFloorPartyFloor;
                break;
            case 2:
                sum = &second, partyFlag = BoolValue::SecondFloorPartyFloor;
                break;
            case 3:
                sum = &third, partyFlag = BoolValue::ThirdFloorPartyFloor;
                break;
            default:
                if (room->Storey >= 4) {
                    sum = &higher, partyFlag = BoolValue::HigherPartyFloor;
                    if (room->IsPartyRoom)
                        d.SetAI(IntValue::FourthOrHigherPartyFloorStorey, room->Storey);
                }
            }
            if (!sum)
                continue;
            sum->Area += r.getFloorArea();
            sum->Volume += r.getRoomVolume();
            if (room->IsPartyRoom)
                d.SetAB(partyFlag, true);
        }
        d.LivingArea = livingArea;
        const auto put = [this](int Slot, const StoreySum& Sum) {
            d.zFloorAreaV98[Slot] = Sum.Area;
            d.zRoomHeightV98[Slot] = Over(Sum.Volume, Sum.Area);
        };
        put(kGroundFloorSlot, ground);
        put(kFirstFloorSlot, first);
        put(kSecondFloorSlot, second);
        put(kThirdFloorSlot, third);
        d.SetAR(RealValue::FourthStoreyFloorArea, higher.Area);
        d.SetAR(RealValue::FourthStoreyHeight, Over(higher.Volume, higher.Area));
    }

    void SetRelativeStoreys() {
        for (int i = 0; i < d.ElementCollection->count(); ++i) {
            TElement* e = d.ElementCollection->object(i);
            if (e->ElementType != ElementTypes::id_PartyFloor &&
                e->ElementType != ElementTypes::id_PartyCeiling)
                continue;
            if (const QuorvModelRoom* room = m.roomNamed(e->QuorvRoomID))
                e->RelativeStory = room->Storey;
        }
    }

    // Joins every later element of the same construction into the first one, in list order; an
    // element with openings is never joined into another.
    void Consolidate() {
        if (consolidation == QuorvConsolidation::None)
            return;
        ElementList& list = *d.ElementCollection;
        std::unordered_map<ConsolidationKey, TElement*, ConsolidationKeyHash> firsts;
        std::vector<bool> joined(static_cast<std::size_t>(list.count()), false);
        for (int i = 0; i < list.count(); ++i) {
            TElement* f = list.object(i);
            const ConsolidationKey key{
                f->Quorv_DFAFileElementID, f->PartyWallTypeID,
                consolidation == QuorvConsolidation::WithinDwelling ? QString() : f->Description};
            const auto [first, isFirst] = firsts.try_emplace(key, f);
            if (isFirst || (f->GlassCollection && !f->GlassCollection->isEmpty()))
                continue;
            // F has no openings, so its net area is all of it; the first keeps its own openings
            // out of its entered area when that is gross.
            TElement* e = first->second;
            e->SetArea(e->getUserEnteredArea() + f->getNetArea());
            joined[static_cast<std::size_t>(i)] = true;
        }
        // The kept elements go back in their order: each one added at the list's end.
        std::vector<std::pair<QString, std::unique_ptr<TElement>>> kept;
        for (int i = list.count() - 1; i >= 0; --i) {
            QString key = list.key(i);
            std::unique_ptr<TElement> element = list.takeAt(i);
            if (!joined[static_cast<std::size_t>(i)])
                kept.emplace_back(std::move(key), std::move(element));
        }
        for (auto entry = kept.rbegin(); entry != kept.rend(); ++entry)
            list.add(entry->first, std::move(entry->second));
    }

    TSAP_V99_Dwelling& d;
    QuorvModel& m;
    const QString group;
    const QuorvConsolidation consolidation;
    std::vector<QuorvModelRoom*> dwellingRooms;
    std::vector<std::unique_ptr<TGlassElementV98>> openings;
    // The elements and container walls made, before they go into the list together.
    std::vector<ElementList::BulkEntry> imported;
    std::vector<ElementList::BulkEntry> walls;
    std::unordered_map<const QuorvModelRoom*, int> depths;
    double livingArea = 0;
};

QuorvConsolidation ConsolidationOf(int Option) {
    switch (Option) {
    case 1:
        return QuorvConsolidation::WithinRooms;
    case 2:
        return QuorvConsolidation::WithinDwelling;
    default:
        return QuorvConsolidation::None;
    }
}

// The first construction that a surface of the room group's rooms in the calculation names and
// the model does not define (an opaque one for walls, floors, roofs and solid doors, a glazed
// one for the other openings), an empty name included; none when the model defines them all.
std::optional<QString> UndefinedConstructionOf(const QuorvModel& Model, const QString& RoomGroup) {
    for (const QuorvModelRoom& room : Model.Rooms) {
        if (room.Group != RoomGroup || !room.Record->IncludeInSAP())
            continue;
        for (const auto& surface : room.Surfaces) {
            const QString id = surface->getElementID();
            const bool opaque =
                surface->isOpaqueInternal() || surface->isOpaqueParty() ||
                surface->isOpaqueExposed() ||
                (surface->isGlassExposed() &&
                 surface->getKivoGlassElemetType() == WindowRooflightDoorElements::id_SolidDoor);
            if (opaque ? !Model.definesOpaque(id)
                       : surface->isGlassExposed() && !Model.definesGlazed(id))
                return id;
        }
    }
    return {};
}

// Imports a model that was read whole and checked; sets the project's changed flag. A model
// whose room group names a construction it does not define is refused whole: its elements would
// import with U-value 0.
int ImportCheckedModel(TSAP_V99_Dwelling& Dwelling, QuorvModel& Model, const QString& RoomGroup,
                       bool RefreshData) {
    if (const std::optional<QString> undefined = UndefinedConstructionOf(Model, RoomGroup)) {
        ShowError(QStringLiteral("The model names the construction \"%1\", which it does not "
                                 "define. Nothing has been imported.")
                      .arg(*undefined));
        return kQuorvMalformedModel;
    }
    if (!Dwelling.ElementCollection)
        Dwelling.ElementCollection =
            std::make_unique<ElementList>(true, StringListDuplicates::Accept);
    QuorvDwellingImport(Dwelling, Model, RoomGroup,
                        ConsolidationOf(gSap2012.GlobalQuorvConsolidation))
        .Run(RefreshData);
    GlobalProject().SetDirtyBit(true);
    return 0;
}

} // namespace

int TSAP_V99_Dwelling::loadQuorvMITorXMLFile(const QString& FileToLoad, const QString& RoomGroup,
                                             bool RefreshData) {
    if (IsQuorvXMLModelName(FileToLoad))
        return zloadQuorvXMLFile(FileToLoad, RoomGroup, RefreshData);
    return zloadQuorvMITFile(FileToLoad, RoomGroup, RefreshData);
}

int TSAP_V99_Dwelling::zloadQuorvXMLFile(const QString& FileToLoad, const QString& RoomGroup,
                                         bool RefreshData) {
    QuorvModel model;
    if (!model.readXML(FileToLoad))
        return model.Error;
    return ImportCheckedModel(*this, model, RoomGroup, RefreshData);
}

int TSAP_V99_Dwelling::zloadQuorvMITFile(const QString& FileToLoad, const QString& RoomGroup,
                                         bool RefreshData) {
    QuorvModel model;
    if (!model.readRooms(FindQuorvTextModelFile(FileToLoad, QStringLiteral(".DER"))) ||
        !model.readConstructions(FindQuorvTextModelFile(FileToLoad, QStringLiteral(".DFA"))))
        return model.Error;
    return ImportCheckedModel(*this, model, RoomGroup, RefreshData);
}
