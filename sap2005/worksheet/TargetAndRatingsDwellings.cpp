// The target and ratings runs of an actual SAP 2005 dwelling.

#include "sap2005/worksheet/TargetAndRatingsDwellings.h"

#include "core/text/NumberFormat.h"
#include "sap2005/SimplifiedDwellingSetUp.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/worksheet/Sap2005Worksheet.h"
#include "sap2005/worksheet/SharedWorksheetSteps.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/texts/SapElementVocabulary.h"

#include <algorithm>
#include <cmath>

namespace {

// The dwelling holds its package as a plain number, so the comparison needs the cast; a number
// that matches no fuel is simply false for each of them.
bool IsPackage(int Package, ScottishMainFuel Fuel) {
    return Package == static_cast<int>(Fuel);
}

// The inputs every target takes, whatever its country.
void SetCommonTargetInputs(const TSAP_V98_Dwelling& a, TSAP_V98_Dwelling& t) {
    // Size, layout and floor type follow the actual dwelling, so that the target differs from it
    // in specification and not in shape.
    t.Country = a.Country;
    t.ElementAreasAreGross = a.ElementAreasAreGross;
    t.zFloorAreaV98 = a.zFloorAreaV98;
    t.zRoomHeightV98 = a.zRoomHeightV98;
    t.LivingArea = a.LivingArea;
    t.OpenPlanFlat = a.OpenPlanFlat;
    t.NumberOfStoreys = a.NumberOfStoreys;
    t.FloorType = a.FloorType;
    t.DraughtLobby = a.DraughtLobby;

    t.V98SAPType = V98SAPTypes::TargetTER_V98_SAPTypes;
    t.NumberOfChimneys = 0;
    t.NumberOfFluelessGasFires = 0;
    t.PercentDraughtStripped = 100;
    t.NumberOfShelteredSides = 2;
    t.PressTest = PressTestsV98::id_PressTestSourceOfQ50;
    t.L50Value = 10;
    t.VentType = BuildingVentilationsV98::id_V98NaturalWithIntermittentExtractFans;
    t.ConstructionType = ConstructionTypes::id_Masonry;
    // The heat loss value that goes with this flag depends on the country and is set by the
    // English or Scottish function, which FillTargetDwelling calls next.
    t.UserSpecifiedHtb = true;
    t.AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreRobust;
    t.SeperateTimerForDHW = true;
    t.HotWaterSource = HotWaterSources::id_HotWaterTank;
    t.ThermalStoreOrCPSUHasSeperateTimerForHeatingStore = false;
    t.TankVolumeRealUserEntered = 150;
    t.HotWaterTankInsulationType = Jackets::id_Foam;
    t.PrimaryNoMoreThan1500mmlong = true;
    t.zCylinderStat = true;
    t.BoilerInterlock = true;
    t.PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    t.CHPFuelName.clear();
    t.SecondControlsName.clear();
    t.PumpInHeatedSpace = true;
    t.SEDBUKFannedFlue = true;
    t.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
    t.WetHeatingEmitter = WetHeatingEmitters::id_WetEmmitterRadsz;
}

// England, Wales and every country but Scotland: a condensing gas boiler with electric panel
// heaters.
void SetEnglishTargetInputs(const TSAP_V98_Dwelling& a, TSAP_V98_Dwelling& t) {
    t.NumberOfFlues = 0;
    // The limit is inclusive: a dwelling of exactly SmallDwellingFloorArea still gets 2 fans.
    t.NumberOfFans = a.TotalFloorArea <= SmallDwellingFloorArea ? 2 : 3;
    // Scales with the actual dwelling's exposed area, which must therefore be worked out before
    // the target is filled: an area of 200 gives 22.
    t.UserSpecifiedHtbValue = 0.11 * a.TotalExposedSurfaceArea;
    t.EnterThermalBridgingYvalue = a.EnterThermalBridgingYvalue;
    t.ThermalBridgingYvalue = a.ThermalBridgingYvalue;
    t.ZCBox6 = a.ZCBox6;
    t.UserDefinedYCalcRef = a.UserDefinedYCalcRef;
    t.SolarPannelArea = 0;
    t.HotWaterTankInsulationThickness = 35;
    t.TankHeater = HotWaterHeatings::id_BoilerFeedz;
    t.InsulatedPrimary = false;
    t.LowEnergyLightingFraction = 0.3;
    t.PrimeSubGroupName = QStringLiteral("Gas boilers (including LPG) 1998 or later");
    t.PrimeTypeName = QStringLiteral("Condensing with automatic ignition");
    t.PrimeControlsName = QStringLiteral("Programmer + roomstat + TRVs");
    t.PrimeFuelName = QStringLiteral("Gas (mains)");
    // Panel heaters are written out here because the target always has them, whatever secondary
    // heating the actual dwelling has.
    t.SecondHeatingGroup = HeatingSystemGroups::id_Room;
    t.SecondSubGroupName = QStringLiteral("Electric (direct acting)");
    t.SecondTypeName = QStringLiteral("Panel, convector or radiant heaters");
    t.SecondFuelName = QStringLiteral("Standard tariff");
    t.DeclaredSEDBUK = 78;
}

// Scotland: the reference of the actual dwelling's fuel package P.
void SetScottishTargetInputs(const TSAP_V98_Dwelling& a, TSAP_V98_Dwelling& t) {
    const int P = a.ScotishPackage;
    const bool solidFuel = IsPackage(P, ScottishMainFuel::Anthracite);
    // Mains gas and heat pump packages have no flue; any other package number, a known one or not,
    // gets one.
    t.NumberOfFlues =
        IsPackage(P, ScottishMainFuel::MainsGas) || IsPackage(P, ScottishMainFuel::HeatPump) ? 0
                                                                                             : 1;
    t.NumberOfFans = a.TotalFloorArea <= SmallDwellingFloorArea ? 3 : 4;
    // For an exposed area of 200 this gives 12 with anthracite and 16 with the other packages.
    t.UserSpecifiedHtbValue = (solidFuel ? 0.06 : 0.08) * a.TotalExposedSurfaceArea;
    t.EnterThermalBridgingYvalue = false;
    t.ThermalBridgingYvalue = 0.08;
    // Solar water heating, tank heater and heating system all come from the package number, so the
    // three calls must be given the same P.
    SetScottishReferenceSolarWaterHeating(P, t);
    t.HotWaterTankInsulationThickness = 50;
    t.TankHeater = ScottishReferenceTankHeater(P);
    t.InsulatedPrimary = true;
    t.LowEnergyLightingFraction = 0.5;
    t.CombiWithLoadCompensator = false;
    t.CombiWithWeatherCompensator = false;
    SetScottishSimplifiedHeating(P, t);
}

// The roof, wall and floor tests share no element type, so ReferenceUvalue may ask them in any
// order. A type added to one of them takes on that group's reference U-value.
bool IsRoofType(ElementTypes Type) {
    using T = ElementTypes;
    return Type == T::id_PitchedRoofsInsuBetweenJoist || Type == T::id_Skillingzz ||
           Type == T::id_FlatRoofz || Type == T::id_PitchedRoofsIntegratedInsulation ||
           Type == T::id_PitchedRoofsInsuBetweenRafters;
}
// Wider than the exposed walls that ReceivingWall and ReferenceOpeningArea look at: semi-exposed
// and basement walls get the reference U-value too, but neither receive the openings nor count
// towards their area.
bool IsWallType(ElementTypes Type) {
    using T = ElementTypes;
    return Type == T::id_ExposedWall || Type == T::id_OldSemiExposedWall ||
           Type == T::id_BasementWallV98SAP;
}
bool IsFloorType(ElementTypes Type) {
    using T = ElementTypes;
    return Type == T::id_GroundFloor || Type == T::id_OldSemiExposedFloor ||
           Type == T::id_ExposedFloor || Type == T::id_BasementFloorV98SAP;
}

// The reference U-value (W/m2K) of an element of the target; the element's own for the types
// without a reference (undefined, vehicle access doors, party and internal elements).
double ReferenceUvalue(const TElement& Element, bool Scotland, int Package) {
    const ElementTypes type = Element.ElementType;
    const bool solidFuel = IsPackage(Package, ScottishMainFuel::Anthracite);
    // Roofs have one reference value, whatever the country or package.
    if (IsRoofType(type))
        return 0.16;
    if (IsWallType(type))
        return !Scotland ? 0.35 : (solidFuel ? 0.20 : 0.25);
    // Oil joins anthracite at the lower Scottish value for floors, though not for walls: an oil
    // package gives 0.20 here but 0.25 for a wall.
    if (IsFloorType(type))
        return !Scotland ? 0.25
                         : (solidFuel || IsPackage(Package, ScottishMainFuel::Oil) ? 0.20 : 0.22);
    return Element.getUvalue();
}

void CopyReferenceElements(const TSAP_V98_Dwelling& a, TSAP_V98_Dwelling& t) {
    // Emptying the collection first keeps a repeated run from adding a second set of elements to
    // the same target.
    t.ClearElementCollection();
    const bool scotland = a.Country == Countries::id_Scotland;
    const ElementList& elements = *a.ElementCollection;
    for (int i = 0; i < elements.count(); ++i) {
        const TElement& e = *elements.object(i);
        // Each actual element yields one target element with the same area but the reference
        // U-value. The new element is given no openings; AddReferenceOpenings supplies those
        // afterwards.
        AddTargetElement(t, NewTargetElement(e, ReferenceUvalue(e, scotland, a.ScotishPackage)));
    }
}

void AddReferenceOpenings(const TSAP_V98_Dwelling& a, TSAP_V98_Dwelling& t) {
    // The wall is looked for in the target, so its elements must already be copied. Without a
    // suitable wall the target has no openings at all.
    TElement* wall = ReceivingWall(t);
    if (!wall)
        return;
    // The total for door and glazing together, measured on the actual dwelling.
    const double G = ReferenceOpeningArea(a);
    double U = 2.0;
    GlassElementTypesNew glazing = GlassElementTypesNew::id_DblAirLowEHard;
    if (a.Country == Countries::id_Scotland) {
        // In Scotland the package decides the U-value and the U-value in turn decides the glazing
        // type, so the two must be set in this order.
        U = ScottishReferenceOpeningUvalue(a.ScotishPackage);
        glazing = ScottishReferenceGlazing(U);
    }
    // The glazing has what the door leaves of G; with too little floor or wall area for a door
    // and glazing it has none (NewReferenceOpening takes a negative area as 0).
    AddOpening(*wall,
               NewReferenceOpening(WindowRooflightDoorElements::id_Window, glazing, U,
                                   G - ReferenceDoorArea, QStringLiteral("Reference Glazing"),
                                   NewBuildingOrientations::id_LeftRight, 0));
    AddOpening(*wall, NewReferenceOpening(WindowRooflightDoorElements::id_SolidDoor, glazing, U,
                                          ReferenceDoorArea, QStringLiteral("Reference Door"),
                                          NewBuildingOrientations::id_LeftRight, 0));
    // Net areas: the wall keeps the gross area of the actual wall.
    if (!a.ElementAreasAreGross)
        wall->SetArea(wall->getUserEnteredArea() - G);
}

} // namespace

// Passes the gross area, since the target gets openings of its own. The empty GUID arguments give
// the copy its own identity instead of the actual element's. The caller owns the result until
// AddTargetElement takes it over.
std::unique_ptr<TElement> NewTargetElement(const TElement& Actual, double Uvalue) {
    const TElement& e = Actual;
    return std::make_unique<TElement>(
        e.ElementType, Uvalue, e.getGrossArea(), e.getThermalResOfUnheatedSpace(), e.getPerimeter(),
        e.Description, e.CostPer, e.UvalueFileName, e.zDateStamp, /*Dummy*/ 0,
        /*NewSortFall_id*/ -1, e.ElementAreasAreGross, e.CurtainWall, e.ElementHeatCapConstruction,
        e.HeatCap, e.PartyWallTypeID, e.RelativeStory, /*NewGUID (a new one)*/ QString(),
        /*NewLinkedGUID*/ QString());
}

TElement& AddTargetElement(TSAP_V98_Dwelling& Target, std::unique_ptr<TElement> Element) {
    // Taken before the move, which leaves Element null. The object itself stays where it is, so
    // the returned reference is good for as long as the target's collection keeps the element.
    TElement& added = *Element;
    const QString key = ElementSortKey(added.ElementType, added.GUID);
    Target.ElementCollection->add(key, std::move(Element));
    return added;
}

// Picks the exposed wall with the largest net area among those with no unheated space resistance,
// or null when there is none. Equal areas keep the earlier wall: with 30, 42 and 42 the second is
// chosen. The target's collection still owns it.
TElement* ReceivingWall(const TSAP_V98_Dwelling& Target) {
    TElement* best = nullptr;
    const ElementList& elements = *Target.ElementCollection;
    for (int i = 0; i < elements.count(); ++i) {
        TElement* element = elements.object(i);
        if (element->ElementType != ElementTypes::id_ExposedWall ||
            element->getThermalResOfUnheatedSpace() != 0)
            continue;
        if (!best || element->getNetArea() > best->getNetArea())
            best = element;
    }
    return best;
}

double ReferenceOpeningArea(const TSAP_V98_Dwelling& Actual) {
    double walls = 0;
    const ElementList& elements = *Actual.ElementCollection;
    for (int i = 0; i < elements.count(); ++i)
        if (elements.object(i)->ElementType == ElementTypes::id_ExposedWall)
            walls += elements.object(i)->getGrossArea();
    // The exposed walls' gross area caps the openings: if the floor share comes to 25 but the
    // walls to 20, the result is 20. Without exposed walls it is 0.
    return std::min(ReferenceOpeningShareOfFloorArea * Actual.TotalFloorArea, walls);
}

void FillTargetDwelling(const TSAP_V98_Dwelling& Actual, TSAP_V98_Dwelling& Target) {
    SetCommonTargetInputs(Actual, Target);
    if (Actual.Country == Countries::id_Scotland)
        SetScottishTargetInputs(Actual, Target);
    else
        SetEnglishTargetInputs(Actual, Target);
    // Elements go in before openings, because the openings are hung on one of the copied walls.
    CopyReferenceElements(Actual, Target);
    AddReferenceOpenings(Actual, Target);
}

void FillRatingsDwelling(const TSAP_V98_Dwelling& Actual, bool ScottishSecondarySubstituted,
                         TSAP_V98_Dwelling& Ratings) {
    // The clone comes first, since everything after it overrides single cloned inputs.
    Ratings.CloneReplacingElements(Actual);
    // The ratings dwelling's store is heated as the actual dwelling's run heated it.
    Ratings.TankHeater = Actual.TankHeaterToUseInCalculation();
    // And its secondary heating is the one the actual dwelling's run calculated with.
    const SecondaryHeatingNames secondary = Actual.SecondaryHeatingToUseInCalculation();
    // Three cases follow. Outside Scotland, a dwelling without secondary heating gets panel
    // heaters; in Scotland it stays without; and where the run itself put in the Scottish default,
    // that substitute is taken out again. In all other cases the heating set here stands.
    Ratings.SetSecondaryHeating(secondary);
    const bool scotland = Actual.Country == Countries::id_Scotland;
    if (secondary.Group == HeatingSystemGroups::id_UndefinedHeatingSystemGroup && !scotland)
        Ratings.SetSecondaryHeating(ElectricPanelHeaters());
    if (ScottishSecondarySubstituted)
        Ratings.SetSecondaryHeating({});
    // The same lighting fraction as the English target; a Scottish ratings dwelling keeps the
    // cloned one.
    if (!scotland)
        Ratings.LowEnergyLightingFraction = 0.3;
}

// Compares the texts as whole hundredths: "20.00" against "20.01" becomes 2000 < 2001 and is true,
// while equal texts are false. A text that is not a number counts as 0.
bool PrintedDerAboveTer(const QString& TER, const QString& DER) {
    // Whole hundredths as on paper: 19.99 x 100 is 1998.9999... in binary.
    const double t = TruncTolerant(TER.toDouble() * 100);
    const double d = TruncTolerant(DER.toDouble() * 100);
    return t < d;
}

// Fills and calculates the target and the ratings dwelling, then compares the TER with the DER.
void Sap2005Worksheet::TargetAndRatingsRuns() {
    // The target is optional; without one, the target figures of the dwelling are not touched
    // here.
    if (TSAP_V98_Dwelling* target = d.TargetSAP_V98_Dwelling2.get()) {
        FillTargetDwelling(d, *target);
        RunSubDwelling(*target);
        // These can be read only after the target's run. They go to the actual dwelling and also
        // to the target itself, so that both hold the same target values.
        d.zTarget_Cl = target->zCl_value;
        d.Target_Ch = target->Ch_value;
        target->zTarget_Cl = target->zCl_value;
        target->Target_Ch = target->Ch_value;
        d.NITypicalNewBuild = target->NITypicalNewBuild;
    }
    TSAP_V98_Dwelling* ratings = d.RattingsSAP_V98_Dwelling.get();
    if (ratings) {
        // Needs the flag that an earlier stage of this run sets, and reads the tank and secondary
        // heating that this run calculated with.
        FillRatingsDwelling(d, m_scottishSecondarySubstituted, *ratings);
        RunSubDwelling(*ratings);
    }

    const bool scotland = d.Country == Countries::id_Scotland;
    // Scotland compares the actual dwelling's own DER. Elsewhere the ratings dwelling's DER
    // counts, which exists only after its run above; without a ratings dwelling the actual one is
    // used.
    TSAP_V98_Dwelling& rated = scotland || !ratings ? d : *ratings;
    d.ChecklistCIFail = PrintedDerAboveTer(d.getTCERAsStr(), rated.getDCERAsStr());
}
