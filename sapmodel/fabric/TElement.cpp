/*
 * Keeps one fabric element's entered values and works out its areas, heat loss, heat capacity,
 * cost and checklist status on demand. Nothing derived is cached: each result is computed from the
 * current fields and glazing list, so a changed area, type or opening shows in the next call. The
 * net area feeds the heat loss, heat capacity and cost products, while the factored U-value feeds
 * the factored heat loss and the key feature tests. The glazing list can be absent after
 * FreeGlassElements, and the methods that use it allow for that.
 */
#include "sapmodel/fabric/TElement.h"

#include "core/Common.h"
#include "sapmodel/fabric/ElementGuid.h"
#include "sapmodel/tables/SapVersionSet.h"
#include "sapmodel/texts/SapElementVocabulary.h"

#include <array>
#include <optional>

namespace {

using ET = ElementTypes;

// Skillings are not roofs here: the checklist limits put them with the walls, while getBoxNumber
// adds them to the roofs itself.
bool isRoof(ET Type) {
    return Type == ET::id_PitchedRoofsInsuBetweenJoist || Type == ET::id_FlatRoofz ||
           Type == ET::id_PitchedRoofsIntegratedInsulation ||
           Type == ET::id_PitchedRoofsInsuBetweenRafters;
}

bool isWallOrSkilling(ET Type) {
    return Type == ET::id_ExposedWall || Type == ET::id_Skillingzz;
}

// Party, internal and old semi-exposed floors are excluded, so they have no checklist floor limit.
bool isFloor(ET Type) {
    return Type == ET::id_GroundFloor || Type == ET::id_ExposedFloor;
}

// Notional element row by ElementTypes: pitched roof between joists 1, integrated insulation 2,
// between rafters 3, exposed wall 4, ground floor 5, exposed floor 6, flat roof 7, skilling 8,
// vehicle door 9; none (-1) for the other kinds.
constexpr std::array<int, 20> kNotionalRows = {-1, 1, 4,  5,  -1, -1, 6,  8,  7,  2,
                                               3,  9, -1, -1, -1, -1, -1, -1, -1, -1};

// The list owns the small GlassElementRef objects, not the openings they point to, so destroying
// or clearing it leaves the openings alive. Duplicate keys must be accepted, as two openings may
// share a sort key.
std::unique_ptr<GlassElementList> newGlassList() {
    return std::make_unique<GlassElementList>(true, StringListDuplicates::Accept,
                                              StringListOwnership::Owns);
}

// The factored U-values (W/m2K) below which an element is a key feature of the checklist, by
// element group; a party wall without a limit never is.
struct KeyFeatureLimits {
    double WallOrSkilling, Floor, Roof;
    // Left empty, it keeps party walls from ever being key features under that checklist.
    std::optional<double> PartyWall;
};
// The SAP 2005 checklist.
constexpr KeyFeatureLimits kKeyFeatureLimits2005{0.28, 0.20, 0.16, std::nullopt};
// The SAP 2009 checklist (versions 9.90 and 9.91).
constexpr KeyFeatureLimits kKeyFeatureLimits2009{0.2, 0.2, 0.13, 0.2};
// The SAP 2012 checklist, outside Wales and in Wales.
constexpr KeyFeatureLimits kKeyFeatureLimits2012{0.15, 0.13, 0.13, 0.2};
// Only the wall limit differs in Wales: a factored U-value of 0.16 passes here but not against
// 0.15.
constexpr KeyFeatureLimits kKeyFeatureLimits2012Wales{0.18, 0.13, 0.13, 0.2};

// The comparison is strict, so a wall at exactly 0.28 is no SAP 2005 key feature. A U-value of 0
// lies below each limit; a caller that wants such elements left out must test for it first.
bool BelowKeyFeatureLimit(ElementTypes Type, double U, const KeyFeatureLimits& Limits) {
    if (isWallOrSkilling(Type))
        return U < Limits.WallOrSkilling;
    if (isFloor(Type))
        return U < Limits.Floor;
    if (isRoof(Type))
        return U < Limits.Roof;
    if (Type == ElementTypes::id_PartyWall && Limits.PartyWall)
        return U < *Limits.PartyWall;
    return false;
}

} // namespace

// The initialisers follow the declaration order in the class, which is the order in which members
// are really set. Trimming serves only the blank test, so a given GUID keeps its surrounding
// spaces. A blank LinkedGUID stays blank, unlike GUID.
TElement::TElement(ElementTypes NewElementType, double NewUvalue, double NewArea,
                   double NewUvalueFactor, double NewPerimeter, const QString& NewDescription,
                   double NewCostPer, const QString& NewUvalueFileName, int NewDateStamp,
                   int /*Dummy*/, int NewSortFall_id, bool NewElementAreasAreGross,
                   bool NewCurtainWall, const QString& NewElementHeatCapConstruction,
                   double NewHeatCap, int NewPartyWallTypeID, int NewRelativeStory,
                   const QString& NewGUID, const QString& NewLinkedGUID)
    : ElementType(NewElementType), GlassCollection(newGlassList()), Description(NewDescription),
      CurtainWall(NewCurtainWall), PartyWallTypeID(NewPartyWallTypeID),
      RelativeStory(NewRelativeStory),
      GUID(NewGUID.trimmed().isEmpty() ? NewRegistryGuid() : NewGUID), LinkedGUID(NewLinkedGUID),
      PrivateUvalue(NewUvalue), zArea(NewArea), ThermalResOfUnheatedSpace(NewUvalueFactor),
      Perimeter(NewPerimeter), SortFall_id(NewSortFall_id), CostPer(NewCostPer),
      UvalueFileName(NewUvalueFileName), zDateStamp(NewDateStamp),
      ElementAreasAreGross(NewElementAreasAreGross),
      ElementHeatCapConstruction(NewElementHeatCapConstruction), HeatCap(NewHeatCap) {}

TElement::~TElement() = default;

void TElement::AddGlassElement(const QString& Key, TGlassElementV98* Opening) {
    // FreeGlassElements may have removed the list, so it is made again when needed.
    if (!GlassCollection)
        GlassCollection = newGlassList();
    GlassCollection->add(Key, std::make_unique<GlassElementRef>(Opening));
}

void TElement::AddGlassElement(const QString& Key, TGlassElementOld* Opening) {
    if (!GlassCollection)
        GlassCollection = newGlassList();
    GlassCollection->add(Key, std::make_unique<GlassElementRef>(Opening));
}

// Compares addresses and returns the first match; a null Opening gives -1. As the list is sorted
// by key, a later addition can shift the position.
int TElement::IndexOfGlassElement(const void* Opening) const {
    if (GlassCollection)
        for (int i = 0; i < GlassCollection->count(); ++i)
            if (GlassCollection->object(i)->refersTo(Opening))
                return i;
    return -1;
}

// Keeps the empty list object, whereas FreeGlassElements removes the list itself.
void TElement::ClearGlassElements() {
    if (GlassCollection)
        GlassCollection->clear();
}

void TElement::FreeGlassElements() {
    GlassCollection.reset();
}

double TElement::getUvalue() const {
    // Only the answer is 0 for these kinds; the stored value is untouched and returns if the type
    // changes back. A party wall falls through to the default.
    switch (ElementType) {
    case ET::id_PartyFloor:
    case ET::id_PartyCeiling:
    case ET::id_InternalWall:
    case ET::id_InternalFloor:
    case ET::id_InternalCeiling:
        return 0;
    default:
        return PrivateUvalue;
    }
}

double TElement::getFactoredUvalue() const {
    const double U = getUvalue();
    // Must come before the reciprocal, which has no meaning for 0. For U 0.5 and a resistance of
    // 0.5 the result is 1 / (2 + 0.5) = 0.4.
    if (U <= 0)
        return 0;
    return Over(1, Over(1, U) + ThermalResOfUnheatedSpace);
}

double TElement::GetOwnedGlazedArea() const {
    double area = 0;
    if (GlassCollection)
        for (int i = 0; i < GlassCollection->count(); ++i)
            area += GlassCollection->object(i)->getGlassArea();
    return area;
}

double TElement::getNetArea() const {
    // With 20 entered and openings of 4, a gross entry gives net 16 and gross 20; a net entry
    // gives net 20 and gross 24.
    return ElementAreasAreGross ? zArea - GetOwnedGlazedArea() : zArea;
}

double TElement::getGrossArea() const {
    return ElementAreasAreGross ? zArea : zArea + GetOwnedGlazedArea();
}

double TElement::getUA() const {
    // Openings are excluded through the net area, so their own heat loss has to be counted
    // elsewhere.
    return getNetArea() * getUvalue();
}

double TElement::getFactoredUA() const {
    return getNetArea() * getFactoredUvalue();
}

double TElement::getHeatCapA() const {
    // Not tied to heat loss: party and internal elements contribute here although their U-value
    // reads as 0.
    return getNetArea() * HeatCap;
}

double TElement::getTotalCost() const {
    return getNetArea() * CostPer;
}

QString TElement::getElementName() const {
    return ElementTypeName(ElementType);
}

bool TElement::isPartyElement() const {
    return ElementType == ET::id_PartyWall || ElementType == ET::id_PartyFloor ||
           ElementType == ET::id_PartyCeiling;
}

bool TElement::isInternalElement() const {
    return ElementType == ET::id_InternalWall || ElementType == ET::id_InternalFloor ||
           ElementType == ET::id_InternalCeiling;
}

bool TElement::isExposedSurfaceElement() const {
    // Defined by exclusion, so vehicle doors, old semi-exposed kinds and an undefined type count
    // as exposed too.
    return !isPartyElement() && !isInternalElement();
}

QString TElement::getBoxNumber() const {
    if (isRoof(ElementType) || ElementType == ET::id_Skillingzz)
        return QStringLiteral("30");
    if (isFloor(ElementType))
        return QStringLiteral("28");
    if (ElementType == ET::id_ExposedWall || ElementType == ET::id_OldSemiExposedWall ||
        ElementType == ET::id_OldSemiExposedFloor)
        return QStringLiteral("29");
    // Party, internal and vehicle door elements end here with an empty text.
    return {};
}

bool TElement::IsChecklistKeyFeature() const {
    return BelowKeyFeatureLimit(ElementType, getFactoredUvalue(), kKeyFeatureLimits2005);
}

bool TElement::IsChecklistKeyFeature99(int SAPVersion, Countries Country) const {
    const double U = getFactoredUvalue();
    // Any version other than SAP 2012 uses the 2009 limits and ignores Country. A wall at 0.19 is
    // a key feature there but in neither 2012 set.
    if (!IsSap2012(SAPVersion))
        return BelowKeyFeatureLimit(ElementType, U, kKeyFeatureLimits2009);
    // Without this test an element of U-value 0 would lie below the 2012 limits and count as a key
    // feature.
    if (U <= 0)
        return false;
    return BelowKeyFeatureLimit(ElementType, U,
                                Country == Countries::id_Wales ? kKeyFeatureLimits2012Wales
                                                               : kKeyFeatureLimits2012);
}

int TElement::GetPropNotiNum() const {
    // The table is indexed by the numeric type, so its order must follow the enumeration: type 2
    // gives row 4. A negative value turns into a huge unsigned index and fails the same range test
    // as one that is too large.
    const auto index = static_cast<std::size_t>(ElementType);
    return index < kNotionalRows.size() ? kNotionalRows[index] : -1;
}
