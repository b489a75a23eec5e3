// Copying one SAP 2005 (or SAP 2009/2012) dwelling's inputs into another.

#include "sap2005/TSAP_V98_Dwelling.h"

#include "sap2005/SimplifiedDwellingSetUp.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/tables/SapVersionSet.h"
#include "sapmodel/texts/SapElementVocabulary.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

// Puts back into Copy the inputs a copy leaves as the destination had them (Own): the store's
// working copies, a few inputs of the short-fall wizard, and,
// unless FullClone, the storeys, living area and thermal-bridge junctions.
void KeepUncopiedInputs(TSAP_V98_DwellingInputs& Copy, const TSAP_V98_DwellingInputs& Own,
                        bool FullClone) {
    Copy.TankVolumeRealToUseInCalculation = Own.TankVolumeRealToUseInCalculation;
    Copy.ManuDeclaredHotWaterTankLossFactorToUseInCalculation =
        Own.ManuDeclaredHotWaterTankLossFactorToUseInCalculation;
    Copy.DeclaredSEDBUKBoilerIsCondensing = Own.DeclaredSEDBUKBoilerIsCondensing;

    Copy.SortFall_LivingArea = Own.SortFall_LivingArea;
    Copy.SortFall_OtherFloorAreas = Own.SortFall_OtherFloorAreas;
    Copy.SortFall_GroundFloorU = Own.SortFall_GroundFloorU;
    Copy.SortFall_FlatRoofU = Own.SortFall_FlatRoofU;
    Copy.SortFall_GrossWallU1 = Own.SortFall_GrossWallU1;
    Copy.SortFall_GrossWallU2 = Own.SortFall_GrossWallU2;
    Copy.SortFall_WindowU = Own.SortFall_WindowU;
    Copy.SortFall_GrossPitchedRoofU1 = Own.SortFall_GrossPitchedRoofU1;
    Copy.SortFall_GrossPitchedRoofU2 = Own.SortFall_GrossPitchedRoofU2;
    Copy.SortFall_OpeningsAreasPercentOfFloorArea = Own.SortFall_OpeningsAreasPercentOfFloorArea;
    Copy.SortFall_SEDBUKEfficiency = Own.SortFall_SEDBUKEfficiency;
    Copy.FileHasBeenSubmittedForEPC = Own.FileHasBeenSubmittedForEPC;

    if (FullClone)
        return;
    Copy.zFloorAreaV98 = Own.zFloorAreaV98;
    Copy.zRoomHeightV98 = Own.zRoomHeightV98;
    Copy.LivingArea = Own.LivingArea;
    Copy.OpenPlanFlat = Own.OpenPlanFlat;
    Copy.ZCBox6 = Own.ZCBox6;
    Copy.LinearThermalTransmittance = Own.LinearThermalTransmittance;
    Copy.TheralBridegLength = Own.TheralBridegLength;
}

// A GUID that is blank after trimming: a new element makes one of its own.
bool HasBlankGuid(const TElement& Element) {
    return std::all_of(Element.GUID.begin(), Element.GUID.end(),
                       [](QChar c) { return c.isSpace(); });
}

// To becomes what a new copy of From holds: what was entered for From; the building-model
// references, the count and the deletion mark as a new opening's.
void AssignOpeningCopy(TGlassElementV98& To, const TGlassElementV98& From) {
    static const TGlassElementV98 fresh;
    To = From;
    To.QuorvRoomID = fresh.QuorvRoomID;
    To.QuorvAdjCondition = fresh.QuorvAdjCondition;
    To.QuorvElementID = fresh.QuorvElementID;
    To.zQuorvAzimuth = fresh.zQuorvAzimuth;
    To.QuorvSlope = fresh.QuorvSlope;
    To.NumberOff = fresh.NumberOff;
    To.MarkedForDeletion = fresh.MarkedForDeletion;
}

TGlassElementV98* CopyOpening(const TGlassElementV98& Source) {
    auto* copy = new TGlassElementV98;
    AssignOpeningCopy(*copy, Source);
    return copy;
}

// To becomes what a new copy of From (CopyElement) holds, its openings aside: what was entered
// for From, its GUID (To keeps its own for a blank one, as a new copy makes one) and no
// building-model references.
void AssignElementCopy(TElement& To, const TElement& From) {
    To.ElementType = From.ElementType;
    To.SetUvalue(From.getUvalue());
    To.SetArea(From.getUserEnteredArea());
    To.SetThermalResOfUnheatedSpace(From.getThermalResOfUnheatedSpace());
    To.SetPerimeter(From.getPerimeter());
    To.Description = From.Description;
    To.CostPer = From.CostPer;
    To.UvalueFileName = From.UvalueFileName;
    To.zDateStamp = From.zDateStamp;
    To.SortFall_id = From.SortFall_id;
    To.ElementAreasAreGross = From.ElementAreasAreGross;
    To.CurtainWall = From.CurtainWall;
    To.ElementHeatCapConstruction = From.ElementHeatCapConstruction;
    To.HeatCap = From.HeatCap;
    To.PartyWallTypeID = From.PartyWallTypeID;
    To.RelativeStory = From.RelativeStory;
    if (!HasBlankGuid(From))
        To.GUID = From.GUID;
    To.LinkedGUID = From.LinkedGUID;
    To.Quorv_DFAFileElementID.clear();
    To.QuorvRoomID.clear();
    To.QuorvAdjCondition.clear();
    To.QuorvElementID.clear();
    To.QuorvAzimuth = 0;
    To.QuorvSlope = 0;
    To.UvalueTConstructionName.clear();
}

// The openings of an element that a copy takes (those of this generation), in their order.
std::vector<const TGlassElementV98*> CopiedOpenings(const TElement& Element) {
    std::vector<const TGlassElementV98*> openings;
    if (!Element.GlassCollection)
        return openings;
    openings.reserve(static_cast<std::size_t>(Element.GlassCollection->count()));
    for (int i = 0; i < Element.GlassCollection->count(); ++i)
        if (const TGlassElementV98* opening = Element.GlassCollection->object(i)->v98())
            openings.push_back(opening);
    return openings;
}

QString OpeningKey(const TGlassElementV98& Opening) {
    return GlassElementSortKey(Opening.NewGlassElementType,
                               Opening.getWindowRooflightDoorElement());
}

// A new element with what was entered for Source (its GUID included) and copies of its
// openings under their sort keys.
std::unique_ptr<TElement> CopyElement(const TElement& Source) {
    auto copy =
        std::make_unique<TElement>(Source.ElementType, 0, 0, 0, 0, QString(), 0, QString(), 0, 0, 0,
                                   false, false, QString(), 0, 0, 0, Source.GUID, QString());
    AssignElementCopy(*copy, Source);
    const std::vector<const TGlassElementV98*> sourceOpenings = CopiedOpenings(Source);
    std::vector<TGlassElementV98*> openings;
    openings.reserve(sourceOpenings.size());
    for (const TGlassElementV98* opening : sourceOpenings)
        openings.push_back(CopyOpening(*opening));
    AddOpenings(*copy, openings);
    return copy;
}

// Adds a CopyElement of each element of Source to Copies in turn, under its sort key.
void AppendElementCopies(ElementList& Copies, const ElementList& Source) {
    for (int i = 0; i < Source.count(); ++i) {
        auto element = CopyElement(*Source.object(i));
        const QString key = ElementSortKey(element->ElementType, element->GUID);
        Copies.add(key, std::move(element));
    }
}

// The order in which a sorted list that accepts equal keys, empty at first, holds entries added
// one by one under Keys: by key, and of equal keys the later first. Positions in Keys.
std::vector<int> SortedListOrder(const std::vector<QString>& Keys) {
    const int n = static_cast<int>(Keys.size());
    std::vector<int> order(Keys.size());
    for (int i = 0; i < n; ++i)
        order[static_cast<std::size_t>(i)] = n - 1 - i;
    // An element's openings share a few keys: their order is that of the ranks of those few.
    constexpr int kFewKeys = 8;
    std::array<int, kFewKeys> firstWithKey{};
    std::vector<int> rank(Keys.size());
    int distinct = 0;
    for (int i = 0; i < n && distinct <= kFewKeys; ++i) {
        const QString& key = Keys[static_cast<std::size_t>(i)];
        int k = 0;
        while (k < distinct && Keys[static_cast<std::size_t>(firstWithKey[k])] != key)
            ++k;
        if (k == distinct && distinct++ < kFewKeys)
            firstWithKey[k] = i;
        rank[static_cast<std::size_t>(i)] = k;
    }
    if (distinct > kFewKeys) {
        std::stable_sort(order.begin(), order.end(), [&Keys](int a, int b) {
            return ElementList::compare(Keys[static_cast<std::size_t>(a)],
                                        Keys[static_cast<std::size_t>(b)]) < 0;
        });
        return order;
    }
    // The rank of each of the few keys in the list's order, keys that compare equal sharing one.
    std::array<int, kFewKeys> byKey{};
    for (int k = 0; k < distinct; ++k)
        byKey[k] = k;
    const auto keyOf = [&](int k) -> const QString& {
        return Keys[static_cast<std::size_t>(firstWithKey[k])];
    };
    // An insertion sort: the few keys need no more, and it keeps inside the array's bounds.
    for (int r = 1; r < distinct; ++r)
        for (int s = r; s > 0 && ElementList::compare(keyOf(byKey[s]), keyOf(byKey[s - 1])) < 0;
             --s)
            std::swap(byKey[s], byKey[s - 1]);
    std::array<int, kFewKeys> listRank{};
    for (int r = 0; r < distinct; ++r)
        listRank[byKey[r]] =
            r > 0 && ElementList::compare(keyOf(byKey[r - 1]), keyOf(byKey[r])) == 0
                ? listRank[byKey[r - 1]]
                : r;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return listRank[rank[static_cast<std::size_t>(a)]] <
               listRank[rank[static_cast<std::size_t>(b)]];
    });
    return order;
}

// When Copy holds what CopyElement would give for Source in objects of the same shape (the same
// opening keys in the same order), assigns them in place and returns true; else changes nothing.
bool AssignElementCopyInPlace(TElement& Copy, const TElement& Source) {
    if (!Copy.GlassCollection)
        return false;
    GlassElementList& copies = *Copy.GlassCollection;
    const std::vector<const TGlassElementV98*> openings = CopiedOpenings(Source);
    if (copies.count() != static_cast<int>(openings.size()))
        return false;
    std::vector<QString> keys;
    keys.reserve(openings.size());
    for (const TGlassElementV98* opening : openings)
        keys.push_back(OpeningKey(*opening));
    const std::vector<int> order = SortedListOrder(keys);
    for (int j = 0; j < copies.count(); ++j)
        if (!copies.object(j)->v98() ||
            copies.key(j) != keys[static_cast<std::size_t>(order[static_cast<std::size_t>(j)])])
            return false;
    AssignElementCopy(Copy, Source);
    for (int j = 0; j < copies.count(); ++j)
        AssignOpeningCopy(*copies.object(j)->v98(),
                          *openings[static_cast<std::size_t>(order[static_cast<std::size_t>(j)])]);
    return true;
}

// Copy's elements become copies of Source's with their openings, as emptying Copy's list and
// adding a CopyElement of each in turn leaves them. Where Copy's list holds already the same
// element keys in that order, each element with the same opening keys in theirs, the objects in
// place are assigned: a sub-dwelling copied from its actual dwelling for every run makes no new
// ones. An element with a blank GUID is always new (its copy makes a GUID of its own).
void ReplaceWithElementCopies(TSAP_V98_Dwelling& Copy, const ElementList& Source) {
    ElementList& copies = *Copy.ElementCollection;
    const int n = Source.count();
    std::vector<QString> keys;
    keys.reserve(static_cast<std::size_t>(n));
    bool inPlace = copies.count() == n;
    for (int i = 0; i < n && inPlace; ++i) {
        const TElement& element = *Source.object(i);
        inPlace = !HasBlankGuid(element);
        keys.push_back(ElementSortKey(element.ElementType, element.GUID));
    }
    if (inPlace) {
        const std::vector<int> order = SortedListOrder(keys);
        for (int j = 0; j < n && inPlace; ++j) {
            const auto i = static_cast<std::size_t>(order[static_cast<std::size_t>(j)]);
            inPlace =
                copies.key(j) == keys[i] &&
                AssignElementCopyInPlace(*copies.object(j), *Source.object(static_cast<int>(i)));
        }
        if (inPlace)
            return;
    }
    Copy.ClearElementCollection();
    AppendElementCopies(copies, Source);
}

// A new record built from the table key and line of Source, or an empty one without a source.
template <class Record> std::unique_ptr<Record> RecordFromKeyAndLine(const Record* Source) {
    return Source ? std::make_unique<Record>(Source->TableStr, Source->OriginalStr)
                  : std::make_unique<Record>(QString(), QString());
}
// The same for the records built from their line alone.
template <class Record> std::unique_ptr<Record> RecordFromLine(const Record* Source) {
    return std::make_unique<Record>(Source ? Source->OriginalStr : ProductLine());
}

} // namespace

void TSAP_V98_Dwelling::Clone(const TSAP_V98_Dwelling& DwellingToCloneFrom, bool FullClone) {
    CopyFrom(DwellingToCloneFrom, FullClone ? ElementCopy::Append : ElementCopy::None);
}

void TSAP_V98_Dwelling::CloneReplacingElements(const TSAP_V98_Dwelling& Source) {
    CopyFrom(Source, ElementCopy::Replace);
}

void TSAP_V98_Dwelling::CopyFrom(const TSAP_V98_Dwelling& Source, ElementCopy Elements) {
    const TSAP_V98_Dwelling& source = Source;
    if (&source == this)
        return;
    const bool FullClone = Elements != ElementCopy::None;
    // The central unit follows the version of this dwelling as it is before the copy.
    const bool copyCentralUnit = IsSap2009OrLater(getSAPVersion());

    if (FullClone) {
        LocationInCountry = source.LocationInCountry;
        BuildingClient = source.BuildingClient;
        BuildingProjectStrs = source.BuildingProjectStrs;
        BuildingProjectDate = source.BuildingProjectDate;
        BuildingProjectRef = source.BuildingProjectRef;
        ClientTel = source.ClientTel;
        ClientFax = source.ClientFax;
        ClientEmail = source.ClientEmail;
        HouseType = source.HouseType;
        PlotNumber = source.PlotNumber;
        ElementAreasAreGross = source.ElementAreasAreGross;
        CondensingBoilerExempt = source.CondensingBoilerExempt;
        SoftLowE = source.SoftLowE;
        zVolumeV98 = source.zVolumeV98;
        TotalFloorArea = source.TotalFloorArea;
        DwellingVolume = source.DwellingVolume;
        if (Elements == ElementCopy::Replace) {
            // Emptied elements need calculating, as ClearElements marks them.
            NeedsRecalc = true;
            if (!ElementCollection)
                ElementCollection = std::make_unique<ElementList>(true);
            static const ElementList noElements;
            ReplaceWithElementCopies(*this, source.ElementCollection ? *source.ElementCollection
                                                                     : noElements);
        } else if (source.ElementCollection) {
            if (!ElementCollection)
                ElementCollection = std::make_unique<ElementList>(true);
            AppendElementCopies(*ElementCollection, *source.ElementCollection);
        }
    }

    const TSAP_V98_DwellingInputs own = *this;
    TSAP_V98_DwellingInputs::operator=(source);
    KeepUncopiedInputs(*this, own, FullClone);
    IsNewBuilding = source.IsNewBuilding;
    Country = source.Country;
    SecondFraction = source.SecondFraction;

    Boiler = RecordFromKeyAndLine(source.Boiler.get());
    BoilerMaker = RecordFromLine(source.BoilerMaker.get());
    MechVentMaker = RecordFromLine(source.MechVentMaker.get());
    if (copyCentralUnit)
        CentralMEV_MVHR = RecordFromKeyAndLine(source.CentralMEV_MVHR.get());
    DeCentralMEV = RecordFromLine(source.DeCentralMEV.get());

    BuildingFaces = source.BuildingFaces;
    SAP_981 = source.SAP_981;
    XMLSAPDataTypeInt = source.XMLSAPDataTypeInt;
}
