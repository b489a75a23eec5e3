#include "sapmodel/fabric/TElement.h"

#include "core/Common.h"
#include "sapmodel/fabric/ElementGuid.h"
#include "sapmodel/texts/SapElementVocabulary.h"

#include <array>

namespace {

using ET = ElementTypes;

bool isRoof(ET Type) {
    return Type == ET::id_PitchedRoofsInsuBetweenJoist || Type == ET::id_FlatRoofz ||
           Type == ET::id_PitchedRoofsIntegratedInsulation ||
           Type == ET::id_PitchedRoofsInsuBetweenRafters;
}

bool isWallOrSkilling(ET Type) {
    return Type == ET::id_ExposedWall || Type == ET::id_Skillingzz;
}

bool isFloor(ET Type) {
    return Type == ET::id_GroundFloor || Type == ET::id_ExposedFloor;
}

// Notional element row by ElementTypes: pitched roof between joists 1, integrated insulation 2,
// between rafters 3, exposed wall 4, ground floor 5, exposed floor 6, flat roof 7, skilling 8,
// vehicle door 9; none (-1) for the other kinds.
constexpr std::array<int, 20> kNotionalRows = {-1, 1, 4,  5,  -1, -1, 6,  8,  7,  2,
                                               3,  9, -1, -1, -1, -1, -1, -1, -1, -1};

std::unique_ptr<GlassElementList> newGlassList() {
    return std::make_unique<GlassElementList>(true, StringListDuplicates::Accept,
                                              StringListOwnership::Owns);
}

} // namespace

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
    if (!GlassCollection)
        GlassCollection = newGlassList();
    GlassCollection->add(Key, std::make_unique<GlassElementRef>(Opening));
}

void TElement::AddGlassElement(const QString& Key, TGlassElementOld* Opening) {
    if (!GlassCollection)
        GlassCollection = newGlassList();
    GlassCollection->add(Key, std::make_unique<GlassElementRef>(Opening));
}

int TElement::IndexOfGlassElement(const void* Opening) const {
    if (GlassCollection)
        for (int i = 0; i < GlassCollection->count(); ++i)
            if (GlassCollection->object(i)->refersTo(Opening))
                return i;
    return -1;
}

void TElement::ClearGlassElements() {
    if (GlassCollection)
        GlassCollection->clear();
}

void TElement::FreeGlassElements() {
    GlassCollection.reset();
}

double TElement::getUvalue() const {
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
    return ElementAreasAreGross ? zArea - GetOwnedGlazedArea() : zArea;
}

double TElement::getGrossArea() const {
    return ElementAreasAreGross ? zArea : zArea + GetOwnedGlazedArea();
}

double TElement::getUA() const {
    return getNetArea() * getUvalue();
}

double TElement::getFactoredUA() const {
    return getNetArea() * getFactoredUvalue();
}

double TElement::getHeatCapA() const {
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
    return {};
}

bool TElement::IsChecklistKeyFeature() const {
    const double U = getFactoredUvalue();
    if (isWallOrSkilling(ElementType))
        return U < 0.28;
    if (isFloor(ElementType))
        return U < 0.20;
    if (isRoof(ElementType))
        return U < 0.16;
    return false;
}

bool TElement::IsChecklistKeyFeature99(int SAPVersion, Countries Country) const {
    const double U = getFactoredUvalue();
    if (SAPVersion == 992) {
        if (U <= 0)
            return false;
        if (isWallOrSkilling(ElementType))
            return U < (Country == Countries::id_Wales ? 0.18 : 0.15);
        if (isRoof(ElementType) || isFloor(ElementType))
            return U < 0.13;
        if (ElementType == ET::id_PartyWall)
            return U < 0.2;
        return false;
    }
    if (isWallOrSkilling(ElementType) || ElementType == ET::id_PartyWall || isFloor(ElementType))
        return U < 0.2;
    if (isRoof(ElementType))
        return U < 0.13;
    return false;
}

int TElement::GetPropNotiNum() const {
    const auto index = static_cast<std::size_t>(ElementType);
    return index < kNotionalRows.size() ? kNotionalRows[index] : -1;
}
