// Copying one SAP 2005 (or SAP 2009/2012) dwelling's inputs into another.

#include "sap2005/TSAP_V98_Dwelling.h"

#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/tables/SapVersionSet.h"
#include "sapmodel/texts/SapElementVocabulary.h"

#include <memory>
#include <vector>

namespace {

// Puts back into Copy the inputs a copy leaves as the destination had them (Own): the store's
// working copies, a few inputs of the short-fall wizard and the Scottish package, and,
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
    Copy.ScotishPackage = Own.ScotishPackage;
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

// A new opening with what was entered for Source; the building-model references, the count and
// the deletion mark start as a new opening's.
TGlassElementV98* CopyOpening(const TGlassElementV98& Source) {
    auto* copy = new TGlassElementV98(Source);
    const TGlassElementV98 fresh;
    copy->QuorvRoomID = fresh.QuorvRoomID;
    copy->QuorvAdjCondition = fresh.QuorvAdjCondition;
    copy->QuorvElementID = fresh.QuorvElementID;
    copy->zQuorvAzimuth = fresh.zQuorvAzimuth;
    copy->QuorvSlope = fresh.QuorvSlope;
    copy->NumberOff = fresh.NumberOff;
    copy->MarkedForDeletion = fresh.MarkedForDeletion;
    return copy;
}

// A new element with what was entered for Source (its GUIDs included) and copies of its
// openings under their sort keys.
std::unique_ptr<TElement> CopyElement(const TElement& Source) {
    auto copy = std::make_unique<TElement>(
        Source.ElementType, Source.getUvalue(), Source.getUserEnteredArea(),
        Source.getThermalResOfUnheatedSpace(), Source.getPerimeter(), Source.Description,
        Source.CostPer, Source.UvalueFileName, Source.zDateStamp, 0, Source.SortFall_id,
        Source.ElementAreasAreGross, Source.CurtainWall, Source.ElementHeatCapConstruction,
        Source.HeatCap, Source.PartyWallTypeID, Source.RelativeStory, Source.GUID,
        Source.LinkedGUID);
    if (!Source.GlassCollection || Source.GlassCollection->isEmpty())
        return copy;
    // Added together, the list ends as if each had been added in turn.
    std::vector<GlassElementList::BulkEntry> openings;
    openings.reserve(static_cast<std::size_t>(Source.GlassCollection->count()));
    for (int i = 0; i < Source.GlassCollection->count(); ++i) {
        const TGlassElementV98* opening = Source.GlassCollection->object(i)->v98();
        if (!opening)
            continue;
        openings.push_back({GlassElementSortKey(opening->NewGlassElementType,
                                                opening->getWindowRooflightDoorElement()),
                            std::make_unique<GlassElementRef>(CopyOpening(*opening))});
    }
    // A new element has its empty list of openings.
    copy->GlassCollection->addAll(std::move(openings));
    return copy;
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
    const TSAP_V98_Dwelling& source = DwellingToCloneFrom;
    if (&source == this)
        return;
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
        if (source.ElementCollection) {
            if (!ElementCollection)
                ElementCollection = std::make_unique<ElementList>(true);
            for (int i = 0; i < source.ElementCollection->count(); ++i) {
                auto element = CopyElement(*source.ElementCollection->object(i));
                const QString key = ElementSortKey(element->ElementType, element->GUID);
                ElementCollection->add(key, std::move(element));
            }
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
