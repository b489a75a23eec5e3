#include "core/Common.h"
#include "core/seams/UserInteraction.h"
#include "sap2012/Sap2012Globals.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/imports/QuorvModel.h"
#include "sap2012/imports/QuorvModelFiles.h"
#include "sapmodel/fabric/ElementGuid.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/texts/SapElementVocabulary.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>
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
// description, ", " and the room's user name, made in one piece.
QString DescriptionInRoom(const QString& Construction, QStringView Room) {
    QString description;
    description.reserve(Construction.size() + 2 + Room.size());
    description.append(Construction).append(u", ").append(Room);
    return description;
}

// Where an opening goes: the azimuth, slope, adjacency and room it shares with its host. The
// angles are compared as numbers (so -0 is 0); an angle that is not a number has no place. The
// adjacency and room are positions in the import's tables of texts, one for each text.
struct OpeningPlace {
    double Azimuth, Slope;
    int Adjacency, Room;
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

// A surface as the import reads it, taken from its record in one pass over the model's rooms in
// file order: the elements and openings are then made from these, in the order the dwelling's
// list holds them, without going back to the records. Its texts are positions in the import's
// tables, so that it stays small.
struct PlannedSurface {
    int Room = 0;                                              // in the import's room texts
    ElementTypes Type = ElementTypes::id_UndefinedElementType; // an element's
    WindowRooflightDoorElements Kind =
        WindowRooflightDoorElements::id_UndefinedWindowRooflightDoorElement; // an opening's
    int Orientation = 0;                                                     // an opening's
    int Construction = 0, Adjacency = 0; // in the import's shared texts
    double Area = 0, Azimuth = 0, Slope = 0;
    QUuid GUID; // an element's
};

// The texts of a room that its elements and openings take: its Quorv name, and the characters
// of that name and of its user name (for descriptions) in the import's one text of room names,
// which the elements, made in list order, read at random.
struct RoomTexts {
    QString Name;
    qsizetype NameAt, NameSize, UserNameAt, UserNameSize;
    int Place; // the first room of its name, which stands for the name in an opening's place
};

// The order of an element's key (ElementSortKey: its type's letter, "|" and its GUID) without
// making the key: the letter or "|" first, then the GUID's fields as numbers, which is how their
// fixed-width hexadecimal digits compare without regard to case.
struct ElementKeyOrder {
    char16_t First;
    QUuid GUID;
    bool operator<(const ElementKeyOrder& Other) const {
        const auto fields = [](const ElementKeyOrder& k) {
            return std::tuple(k.First, k.GUID.data1, k.GUID.data2, k.GUID.data3,
                              std::to_array(k.GUID.data4));
        };
        return fields(*this) < fields(Other);
    }
};

// The first character of the keys of an element type, as ElementKeyOrder compares it.
char16_t KeyFirst(ElementTypes Type) {
    const QString key = ElementSortKey(Type, QString());
    return key.isEmpty() ? u'|' : key.front().toLower().unicode();
}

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
    // Elements and openings of every dwelling room in the calculation; the living area. The
    // surfaces are planned first and the elements made in the order of their keys, which is the
    // order the list holds them in: every later pass over the list, and its clearing, then goes
    // through memory in the order it was taken, where elements made in room order would be
    // visited at random (their keys end in random GUIDs). The order of the making is the list's
    // for keys made as ElementSortKey makes them; the list keeps its own order whatever it is.
    void ImportSurfaces() {
        std::vector<PlannedSurface> planned;
        for (const QuorvModelRoom* room : dwellingRooms) {
            if (!room->Record->IncludeInSAP())
                continue;
            if (room->Record->IsLivingArea())
                livingArea += room->Record->getFloorArea();
            const int texts = static_cast<int>(rooms.size());
            const QString userName = room->Record->getUserRoomName();
            rooms.push_back(
                {room->Name, roomChars.size(), room->Name.size(), 0, userName.size(), texts});
            roomChars.append(room->Name);
            rooms.back().UserNameAt = roomChars.size();
            roomChars.append(userName);
            for (const auto& surface : room->Surfaces)
                PlanSurface(texts, *surface, planned);
        }
        IndexRoomNames();
        std::vector<std::pair<ElementKeyOrder, std::size_t>> order;
        order.reserve(planned.size());
        for (std::size_t i = 0; i < planned.size(); ++i)
            order.emplace_back(ElementKeyOrder{KeyFirstOf(planned[i].Type), planned[i].GUID}, i);
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // The keys first, together in memory: the list's sort reads them many times over.
        std::vector<QString> keys;
        keys.reserve(order.size());
        for (const auto& [unused, i] : order)
            keys.push_back(ElementSortKey(planned[i].Type, RegistryGuidString(planned[i].GUID)));
        imported.reserve(planned.size());
        for (std::size_t k = 0; k < order.size(); ++k) {
            // The GUID is the key's end, after the type's letter and "|".
            QString& key = keys[k];
            std::unique_ptr<TElement> element =
                MakeElement(planned[order[k].second], key.sliced(key.indexOf(u'|') + 1));
            imported.push_back({std::move(key), std::move(element)});
        }
    }

    // The surface as an element, its GUID made here (in surface order, as each element once
    // made its own), or as an opening kept for PlaceOpenings.
    void PlanSurface(int Room, const TQuorvRoomElementRecord& Surface,
                     std::vector<PlannedSurface>& Planned) {
        PlannedSurface p;
        bool opening = false;
        if (Surface.isOpaqueInternal())
            p.Type = Surface.getKivoInternalElemetType();
        else if (Surface.isOpaqueParty())
            p.Type = Surface.getKivoPartElemetType();
        else if (Surface.isOpaqueExposed())
            p.Type = Surface.getKivoElemetType();
        else if (Surface.isGlassExposed())
            opening = true;
        else
            return;
        p.Room = Room;
        p.Area = Surface.getArea();
        p.Azimuth = Surface.getAzimuth();
        p.Slope = Surface.getSlope();
        p.Construction = Shared(Surface.getElementID());
        p.Adjacency = Shared(Surface.getAdjCondition());
        if (opening) {
            p.Kind = Surface.getKivoGlassElemetType();
            p.Orientation = Surface.getKivoOrientation();
            openings.push_back(p);
            return;
        }
        p.GUID = NewRegistryUuid();
        Planned.push_back(p);
    }

    // KeyFirst of a type, worked out once for each type.
    char16_t KeyFirstOf(ElementTypes Type) {
        const auto found = keyFirsts.find(Type);
        if (found != keyFirsts.end())
            return found->second;
        return keyFirsts.emplace(Type, KeyFirst(Type)).first->second;
    }

    // The position of a text in the shared texts: one copy of each text that many surfaces
    // repeat (constructions, adjacencies), which the elements share rather than each keeping
    // its surface's own.
    int Shared(const QString& Text) {
        if (const auto found = sharedIndex.constFind(Text); found != sharedIndex.cend())
            return *found;
        const int at = static_cast<int>(shared.size());
        shared.push_back(Text);
        sharedIndex.insert(Text, at);
        return at;
    }
    const QString& SharedText(int At) const { return shared[static_cast<std::size_t>(At)]; }

    const RoomTexts& Room(int At) const { return rooms[static_cast<std::size_t>(At)]; }
    QStringView Name(const RoomTexts& Room) const {
        return QStringView(roomChars).sliced(Room.NameAt, Room.NameSize);
    }
    QStringView UserName(const RoomTexts& Room) const {
        return QStringView(roomChars).sliced(Room.UserNameAt, Room.UserNameSize);
    }
    // A copy of the room's name with characters of its own, made beside the element or opening
    // that keeps it, so that the two are freed together.
    QString OwnName(const RoomTexts& Room) const {
        return Room.NameSize == 0 ? Room.Name : Name(Room).toString();
    }

    // Rooms by name (the first of each) over the room names' characters, once they are all
    // there; each room's place is the first room of its name.
    void IndexRoomNames() {
        roomIndex.reserve(static_cast<qsizetype>(rooms.size()));
        for (RoomTexts& room : rooms) {
            if (const auto first = roomIndex.constFind(Name(room)); first != roomIndex.cend())
                room.Place = *first;
            else
                roomIndex.insert(Name(room), room.Place);
        }
    }

    std::unique_ptr<TElement> MakeElement(const PlannedSurface& P, const QString& GUID) {
        const QuorvConstruction c = m.opaqueConstruction(SharedText(P.Construction));
        const RoomTexts& room = Room(P.Room);
        auto element = std::make_unique<TElement>(
            P.Type, c.Uvalue, P.Area, 0, 0, DescriptionInRoom(c.Description, UserName(room)), 0,
            QString(), 0, 0, 0, d.ElementAreasAreGross, false, QString(),
            m.IsXMLModel ? c.HeatCap : 0, 0, 0, GUID, QString());
        element->QuorvAdjCondition = SharedText(P.Adjacency);
        element->QuorvAzimuth = P.Azimuth;
        element->QuorvSlope = P.Slope;
        element->QuorvRoomID = OwnName(room);
        element->Quorv_DFAFileElementID = SharedText(P.Construction);
        return element;
    }

    // The construction of an opening: a solid door's is opaque, without glazing.
    QuorvConstruction OpeningConstruction(const PlannedSurface& P) const {
        const QString& id = SharedText(P.Construction);
        if (P.Kind != WindowRooflightDoorElements::id_SolidDoor)
            return m.glazedConstruction(id);
        QuorvConstruction c = m.opaqueConstruction(id);
        c.Glass = GlassElementTypesNew::id_NewzUndefinedGlassElementType;
        return c;
    }

    std::unique_ptr<TGlassElementV98> MakeOpening(const PlannedSurface& P) const {
        const QuorvConstruction c = OpeningConstruction(P);
        const RoomTexts& room = Room(P.Room);
        // Kept within the int range: a model may give any area.
        const double root = P.Area > 0 ? std::trunc(std::sqrt(P.Area * 1000)) : 0;
        const int side = root < std::numeric_limits<int>::max() ? static_cast<int>(root)
                                                                : std::numeric_limits<int>::max();
        auto opening = std::make_unique<TGlassElementV98>(
            c.Glass, c.Uvalue, P.Area, 1, static_cast<NewBuildingOrientations>(P.Orientation),
            c.Frame, c.Gap, DescriptionInRoom(c.Description, UserName(room)), c.GapDescription, 0,
            0, side, side, 2, SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue,
            P.Kind, 0, 0, 0, 0, 0, 0, false, 0, 30);
        opening->QuorvAdjCondition = SharedText(P.Adjacency);
        opening->QuorvRoomID = OwnName(room);
        opening->zQuorvAzimuth = P.Azimuth;
        opening->QuorvSlope = P.Slope;
        return opening;
    }

    // Each opening on the first element of its azimuth, slope, adjacency and room, else on a
    // container wall of its own. The openings are made host by host in list order, each host's
    // in file order, so that they lie in memory as the list reaches them.
    void PlaceOpenings() {
        // The first element of each place in list order, with its position there. A container
        // wall is added only for a place that has no element yet, so it never comes before the
        // first of another place; walls rank after the list's elements, in the order made.
        struct Host {
            TElement* Element;
            int Rank;
        };
        std::unordered_map<OpeningPlace, Host, OpeningPlaceHash> hosts;
        const int listed = d.ElementCollection->count();
        for (int i = 0; i < listed; ++i) {
            // An element of an adjacency or room that no surface imported names is the host of
            // no opening.
            TElement* e = d.ElementCollection->object(i);
            const auto adjacency = sharedIndex.constFind(e->QuorvAdjCondition);
            const auto room = roomIndex.constFind(QStringView(e->QuorvRoomID));
            if (adjacency == sharedIndex.cend() || room == roomIndex.cend())
                continue;
            const OpeningPlace place{e->QuorvAzimuth, e->QuorvSlope, *adjacency, *room};
            if (place.comparable())
                hosts.try_emplace(place, Host{e, i});
        }
        std::vector<Host> hostOf;
        hostOf.reserve(openings.size());
        for (const PlannedSurface& p : openings) {
            const RoomTexts& room = Room(p.Room);
            const OpeningPlace place{p.Azimuth, p.Slope, p.Adjacency, room.Place};
            if (place.comparable())
                if (const auto found = hosts.find(place); found != hosts.end()) {
                    hostOf.push_back(found->second);
                    continue;
                }
            const QString description =
                DescriptionInRoom(OpeningConstruction(p).Description, UserName(room));
            auto wall = std::make_unique<TElement>(
                ElementTypes::id_ExposedWall, 0, 0, 0, 0,
                QStringLiteral("Container wall for %1").arg(description), 0, QString(), 0, 0, 0,
                d.ElementAreasAreGross, false, QString(), 0, 0, 0, QString(), QString());
            // The wall takes the opening's place, so that further openings there join it.
            wall->QuorvAdjCondition = SharedText(p.Adjacency);
            wall->QuorvAzimuth = p.Azimuth;
            wall->QuorvSlope = p.Slope;
            wall->QuorvRoomID = room.Name;
            const Host host{wall.get(), listed + static_cast<int>(walls.size())};
            if (place.comparable())
                hosts.emplace(place, host);
            hostOf.push_back(host);
            QString key = ElementSortKey(wall->ElementType, wall->GUID);
            walls.push_back({std::move(key), std::move(wall)});
        }
        std::vector<std::size_t> order(openings.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return hostOf[a].Rank < hostOf[b].Rank;
        });
        for (const std::size_t i : order) {
            std::unique_ptr<TGlassElementV98> opening = MakeOpening(openings[i]);
            const QString key = GlassElementSortKey(opening->NewGlassElementType,
                                                    opening->WindowRooflightDoorElement);
            hostOf[i].Element->AddGlassElement(key, opening.release());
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
        // With nothing joined and no key repeated the list would come back as it is.
        bool unchanged = std::find(joined.begin(), joined.end(), true) == joined.end();
        for (int i = 1; unchanged && i < list.count(); ++i)
            unchanged = ElementList::compare(list.key(i - 1), list.key(i)) != 0;
        if (unchanged)
            return;
        // The kept elements go back in their order, as if each were added at the list's end.
        std::vector<ElementList::BulkEntry> kept;
        for (int i = list.count() - 1; i >= 0; --i) {
            QString key = list.key(i);
            std::unique_ptr<TElement> element = list.takeAt(i);
            if (!joined[static_cast<std::size_t>(i)])
                kept.push_back({std::move(key), std::move(element)});
        }
        std::reverse(kept.begin(), kept.end());
        list.addAll(std::move(kept));
    }

    TSAP_V99_Dwelling& d;
    QuorvModel& m;
    const QString group;
    const QuorvConsolidation consolidation;
    std::vector<QuorvModelRoom*> dwellingRooms;
    std::vector<PlannedSurface> openings;
    std::vector<RoomTexts> rooms;
    QString roomChars;
    QHash<QStringView, int> roomIndex;
    std::unordered_map<ElementTypes, char16_t> keyFirsts;
    std::vector<QString> shared;
    QHash<QString, int> sharedIndex;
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
