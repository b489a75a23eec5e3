/*
 * Sets up a dwelling with its default inputs, copies one dwelling into another, and releases the
 * building elements it holds. The constructor leaves an empty element collection and placeholder
 * boiler objects, so the dwelling can be filled in or used as the target of Clone. Clone assigns
 * plain inputs by value but rebuilds elements, openings and boiler data as new objects, so the two
 * dwellings share none of these. Construction, clearing and cloning each raise NeedsRecalc.
 */
#include "sap2005/sap970/TDwelling.h"

#include "core/seams/Clock.h"
#include "sap2005/NewDwellingSettings.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "uvalue/texts/ProjectDateText.h"

namespace {

// A copy of Source as a new element of a SAP 9.70 dwelling: the U-value as the element reports
// it, shortfall row -1, the same GUID and link, no openings yet.
std::unique_ptr<TElement> CopiedElement(const TElement& Source) {
    // Only what is passed here reaches the copy, so a new TElement field that clones must keep has
    // to be added to this call.
    return std::make_unique<TElement>(
        Source.ElementType, Source.getUvalue(), Source.getUserEnteredArea(),
        Source.getThermalResOfUnheatedSpace(), Source.getPerimeter(), Source.Description,
        Source.CostPer, Source.UvalueFileName, Source.zDateStamp, 0, -1,
        Source.ElementAreasAreGross, Source.CurtainWall, Source.ElementHeatCapConstruction,
        Source.HeatCap, Source.PartyWallTypeID, Source.RelativeStory, Source.GUID,
        Source.LinkedGUID);
}

} // namespace

TDwelling::TDwelling() {
    BuildingProjectDate = ProjectDateText(Today());
    // Read once from program-wide state: a later change of the default country does not reach a
    // dwelling that already exists.
    Country = static_cast<Countries>(gSapModel.GlobalDefaultCountry);
    ElementAreasAreGross = NewElementAreasAreGrossSetting();
    NeedsRecalc = true;
    IsNewBuilding = true;
    ElementCollection = std::make_unique<ElementList>(true, StringListDuplicates::Accept);

    VentValues[4] = 2;   // sheltered sides
    VentValues[5] = 1;   // storeys
    VentValues[6] = 100; // per cent draught-stripped
    VentValues[7] = 0.1;
    TankVolumeReal = 110;
    InsulationThickness = 35;
    InsulatedPrimary = true;
    PrimaryNoMoreThan1500mmlong = true;
    zCylinderStat = true;
    PumpInHeatedSpace = true;
    OilPumpInHeatedSpace = true;
    BoilerInterlock = true;
    ThermalStoreCoupling = ThermalStoreCouplings::id_CloseCoupledThermalStore;
    ThermalStoreType = ThermalStoreTypes::id_IntegratedThermalStoreType;
    InstWaterHeaterFuel = InstHotWaterFuels::id_StdTarrifElecInstHotWaterFuel;
    SEDBUKKeepHot = SEDBUKKeepHots::id_KeepHotNone;
    SEDBUKKeepHotFuel = SEDBUKKeepHotFuels::id_KeepHotMainFuel;
    CPSUOpTemp = 85;
    CPSUCylSize = 270;
    ComunityHeatDistSystem = -1;

    // Built from empty text so that both pointers are set from the start; Clone keeps them set
    // too.
    Boiler = std::make_unique<TBoiler>(QString());
    BoilerMaker = std::make_unique<TBoilerMaker>(QString());
}

TDwelling::~TDwelling() {
    FreeElements();
}

void TDwelling::ClearElements() {
    NeedsRecalc = true;
    ClearElementCollection();
}

// Leaves ElementCollection null until Clone makes a new one. The destructor also comes through
// here, so ClearElementCollection can run when the collection is already gone.
void TDwelling::FreeElements() {
    ClearElements();
    ElementCollection.reset();
}

// Nothing is cleared first: the copied elements join those this dwelling already holds.
void TDwelling::Clone(const TDwelling& DwellingToCloneFrom) {
    const TDwelling& source = DwellingToCloneFrom;
    BuildingClient = source.BuildingClient;
    BuildingProjectStrs = source.BuildingProjectStrs;
    BuildingProjectDate = source.BuildingProjectDate;
    BuildingProjectRef = source.BuildingProjectRef;
    HouseType = source.HouseType;
    PlotNumber = source.PlotNumber;
    ElementAreasAreGross = source.ElementAreasAreGross;
    CondensingBoilerExempt = source.CondensingBoilerExempt;
    SoftLowE = source.SoftLowE;
    IsNewBuilding = source.IsNewBuilding;
    Country = source.Country;
    // Assigns the whole inputs base at once. A field declared outside that base is copied only if
    // a line here names it.
    static_cast<TDwellingInputs&>(*this) = source;

    if (!ElementCollection)
        ElementCollection = std::make_unique<ElementList>(true, StringListDuplicates::Accept);
    if (source.ElementCollection)
        for (int e = 0; e < source.ElementCollection->count(); ++e) {
            const TElement& from = *source.ElementCollection->object(e);
            std::unique_ptr<TElement> element = CopiedElement(from);
            if (from.GlassCollection)
                for (int g = 0; g < from.GlassCollection->count(); ++g) {
                    // An opening for which old() gives null is skipped, so the clone can have
                    // fewer openings than its source.
                    const TGlassElementOld* opening = from.GlassCollection->object(g)->old();
                    if (!opening)
                        continue;
                    auto copy = std::make_unique<TGlassElementOld>(*opening);
                    // The copy carries the text of its air gap ("12mm"), not only the code.
                    copy->SetAirGapDescription(opening->getAirGapDescription());
                    // The key must be taken before release() empties the pointer in the next
                    // statement.
                    const QString key = GlassElementSortKey(copy->NewGlassElementType,
                                                            copy->WindowRooflightDoorElement);
                    element->AddGlassElement(key, copy.release());
                }
            const QString key = ElementSortKey(element->ElementType, element->GUID);
            ElementCollection->add(key, std::move(element));
        }

    Boiler = std::make_unique<TBoiler>(source.Boiler ? source.Boiler->OriginalStr : ProductLine());
    BoilerMaker = std::make_unique<TBoilerMaker>(
        source.BoilerMaker ? source.BoilerMaker->OriginalStr : ProductLine());
    NeedsRecalc = true;
}

bool TDwelling::isHeatPump() const {
    // The group and the name must both match, and case counts: "Ground source heat pump" passes in
    // the wet group, "Heat Pump" does not.
    return (PrimeHeatingGroup == HeatingSystemGroups::id_Wet ||
            PrimeHeatingGroup == HeatingSystemGroups::id_WarmAir) &&
           PrimeTypeName.contains(QStringLiteral("heat pump"), Qt::CaseSensitive);
}
