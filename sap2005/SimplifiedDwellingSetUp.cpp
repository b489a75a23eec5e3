// Filling a SAP 2005 dwelling from the Scottish simplified inputs and the short-fall inputs.

#include "sap2005/SimplifiedDwellingSetUp.h"

#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/texts/SapElementVocabulary.h"

#include <QStringList>

#include <algorithm>

namespace {

// These texts are shared by the set-up functions below. The Scottish table repeats some of them as
// plain character literals because it is constexpr.
const QString kGasBoilers = QStringLiteral("Gas boilers (including LPG) 1998 or later");
const QString kCondensingAutoIgnition = QStringLiteral("Condensing with automatic ignition");
const QString kRoomstatAndTrvs = QStringLiteral("Programmer + roomstat + TRVs");
const QString kElectricDirectActing = QStringLiteral("Electric (direct acting)");
const QString kPanelHeaters = QStringLiteral("Panel, convector or radiant heaters");
const QString kStandardTariff = QStringLiteral("Standard tariff");
const QString kReferenceGlazing = QStringLiteral("Reference Glazing");
const QString kReferenceDoor = QStringLiteral("Reference Door");

// The main heating of one Scottish fuel choice.
struct ScottishMainHeating {
    const char* SubGroup;
    const char* Type;
    const char* Controls;
    const char* Fuel;
    // Zero in the rows that take the default efficiency source.
    double DeclaredSEDBUK;
    // Condensing gas and oil boilers: SEDBUK figures without compensators; the others take the
    // default efficiency source.
    bool Sedbuk;
    // True switches the fanned flue flag off; false leaves the flag as the caller set it.
    bool NoFannedFlue;
    bool Hetas;
};

// Choices 1 to 6.
constexpr ScottishMainHeating kScottishMainHeating[] = {
    {"Gas boilers (including LPG) 1998 or later", "Condensing with automatic ignition",
     "Programmer + roomstat + TRVs", "Gas (mains)", 90, true, false, false},
    {"Gas boilers (including LPG) 1998 or later", "Condensing with automatic ignition",
     "Programmer + roomstat + TRVs", "Bulk LPG", 90, true, false, false},
    {"Oil boilers", "Condensing boiler", "Programmer + roomstat + TRVs", "Heating oil", 93, true,
     false, false},
    {"Heat pumps", "Air-to-water heat pump", "Programmer + room thermostat", "Standard tariff", 0,
     false, true, false},
    {"Solid fuel boilers", "Wood chip/pellet boiler", "Programmer + roomstat + TRVs",
     "Wood pellets (bulk supply in bags, for main heating)", 0, false, true, true},
    {"Solid fuel boilers", "Auto (gravity) feed independent boiler in heated space",
     "Programmer + roomstat + TRVs", "Anthracite", 0, false, false, true},
};

// Choices travel as plain integers, so values outside the enumeration, such as the -1 that
// ShortFallBoilerData stores, simply match no fuel.
bool IsChoice(int Choice, ScottishMainFuel Fuel) {
    return Choice == static_cast<int>(Fuel);
}

// A new element of the simplified set-ups, filed under its sort key in Dwelling's list; a new
// GUID, no unheated space, perimeter or cost.
TElement& AddElement(TSAP_V98_Dwelling& Dwelling, ElementTypes Type, double Uvalue, double Area,
                     int SortFallId) {
    // The gross or net flag is read from the dwelling at this moment, so both set-ups assign
    // ElementAreasAreGross before they add their first element.
    auto element = std::make_unique<TElement>(
        Type, Uvalue, Area, /*NewUvalueFactor (Ru)*/ 0, /*NewPerimeter*/ 0, QString(),
        /*NewCostPer*/ 0, QString(), /*NewDateStamp*/ 0, /*Dummy*/ 0, SortFallId,
        Dwelling.ElementAreasAreGross, /*NewCurtainWall*/ false, QString(), /*NewHeatCap*/ 0,
        /*NewPartyWallTypeID*/ 0, /*NewRelativeStory*/ 0, QString(), QString());
    // The reference is taken before the move, since the unique_ptr is null afterwards. The sort
    // key needs the GUID, so it can only be built once the element exists.
    TElement& added = *element;
    const QString key = ElementSortKey(Type, element->GUID);
    Dwelling.ElementCollection->add(key, std::move(element));
    return added;
}

// The storey floor areas (m2) summed, and the heat-loss floors' among them.
double TotalStoreyFloorArea(const TSAP_V98_Dwelling& d) {
    double area = 0;
    // The storeys use indices 1 to 7 of the array; index 0 is not read.
    for (int k = 1; k <= 7; ++k)
        area += d.zFloorAreaV98[k];
    return area;
}

double HeatLossFloorArea(const TSAP_V98_Dwelling& d) {
    // The order must follow the storey indices: basement 1, the two ground floors 2 and 3, exposed
    // floor 4, then first to third floor 5 to 7. This list starts at 0, hence the k - 1 below.
    const bool heatLoss[] = {
        d.BasementFloorAreaIsHeatlossFloor, d.GroundFloorArea1IsHeatlossFloor,
        d.GroundFloorArea2IsHeatlossFloor,  d.ExposedFloorAreaIsHeatlossFloor,
        d.FirstFloorAreaIsHeatlossFloor,    d.SecondFloorAreaIsHeatlossFloor,
        d.ThirdFloorAreaIsHeatlossFloor,
    };
    double area = 0;
    for (int k = 1; k <= 7; ++k)
        if (heatLoss[k - 1])
            area += d.zFloorAreaV98[k];
    return area;
}

} // namespace

TGlassElementV98* NewReferenceOpening(WindowRooflightDoorElements Kind,
                                      GlassElementTypesNew Glazing, double Uvalue, double Area,
                                      const QString& Description, NewBuildingOrientations Face,
                                      int SortFallId) {
    // The area is clamped at zero because callers may pass a difference that goes negative. The
    // raw pointer returned is handed on to AddOpening by the callers here, which do not delete it.
    return new TGlassElementV98(
        Glazing, Uvalue, std::max(0.0, Area), /*NewUvalueFactor*/ 1.0, Face,
        NewSAPWindowFrames::id_PVCU, GlassSpaces::id_16mm, Description, QStringLiteral("16mm"),
        /*NewCostPer*/ 0, /*NewWindowSize*/ 0, /*NewWindowWidth*/ 0, /*NewWindowHeight*/ 0,
        /*NewOvershading (average)*/ 2,
        SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue, Kind,
        /*NewBFRC_GWindow*/ 0, /*NewmmOverhangDepth*/ 0, /*NewmmOverhangWidth*/ 0,
        /*NewOverheatingBlindsCurtainsAndShutters*/ 0,
        /*NewOverheatingFractionOfDaylightHoursClosed*/ 1.0, SortFallId,
        /*NewUseUserdefinedFrameFactor*/ false, /*NewUserdefinedFrameFactor*/ 0,
        /*NewRooflightPitch*/ 0);
}

// Used for the window and the solid door alike in ApplyScottishSimplifiedApproach. A choice
// outside the known fuels gets 1.8.
double ScottishReferenceOpeningUvalue(int MainFuelChoice) {
    if (IsChoice(MainFuelChoice, ScottishMainFuel::Oil))
        return 1.7;
    if (IsChoice(MainFuelChoice, ScottishMainFuel::Anthracite))
        return 1.5;
    return 1.8;
}

GlassElementTypesNew ScottishReferenceGlazing(double Uvalue) {
    // The limit sits just under 1.7 so that the oil value still counts as hard coat despite
    // rounding. Of the three reference values, 1.8 and 1.7 give hard coat and 1.5 gives soft coat.
    return Uvalue >= 1.699 ? GlassElementTypesNew::id_DblAirLowEHard
                           : GlassElementTypesNew::id_DblAirLowESoft;
}

// The other fuels, and any unknown choice, have the cylinder fed by the boiler.
HotWaterHeatings ScottishReferenceTankHeater(int MainFuelChoice) {
    if (IsChoice(MainFuelChoice, ScottishMainFuel::HeatPump))
        return HotWaterHeatings::id_SingleElecImmersion;
    if (IsChoice(MainFuelChoice, ScottishMainFuel::Anthracite))
        return HotWaterHeatings::id_DualElecImmersion;
    return HotWaterHeatings::id_BoilerFeedz;
}

void SetScottishReferenceSolarWaterHeating(int MainFuelChoice, TSAP_V98_Dwelling& Dwelling) {
    // Only the area is cleared for the other fuels; the remaining collector fields keep their
    // values, so an area of 0 is what marks the absence of a collector here.
    if (!IsChoice(MainFuelChoice, ScottishMainFuel::Anthracite)) {
        Dwelling.SolarPannelArea = 0;
        return;
    }
    SetScottishReferenceCollector(4.0, false, Dwelling);
}

void SetScottishReferenceCollector(double Area, bool SolarPoweredPump,
                                   TSAP_V98_Dwelling& Dwelling) {
    // Area and pump supply are the only inputs; the rest is a fixed reference collector, written
    // in full so that nothing from an earlier collector remains in these fields.
    TSAP_V98_Dwelling& d = Dwelling;
    d.SolarPannelArea = Area;
    d.SolarTankDirection = SolarTankDirections::id_SESWSolarTankDirection;
    d.SolarPannelPitch = SolarPannelPitchs::id_45SolarPannelPitch;
    d.SolarPannelsOvershading = 3;
    d.SolarTankVolume = 75;
    d.SeparateSolarCylinder = false;
    d.SolarPoweredPump = SolarPoweredPump;
    d.SolarCollectorType = SolarCollectorTypes::id_EvacTubeSolarCollectorType;
    d.SolarZeroLossEff = 0.6;
    d.SolarCollectorHeatLossCoef = 3.0;
}

void AddOpening(TElement& Element, TGlassElementV98* Opening) {
    // The key is built from the glazing type and the kind of opening, so both must be final before
    // the opening is added.
    Element.AddGlassElement(
        GlassElementSortKey(Opening->NewGlassElementType, Opening->getWindowRooflightDoorElement()),
        Opening);
}

void AddOpenings(TElement& Element, const std::vector<TGlassElementV98*>& Openings) {
    // A new element has its glazing list; one whose list was freed gets one from AddOpening.
    if (!Element.GlassCollection) {
        for (TGlassElementV98* opening : Openings)
            AddOpening(Element, opening);
        return;
    }
    // The entries carry the same keys that AddOpening would use, but go into the list in a single
    // addAll call. Keep both key expressions alike, or openings would be filed differently
    // depending on the route.
    std::vector<GlassElementList::BulkEntry> entries;
    entries.reserve(Openings.size());
    for (TGlassElementV98* opening : Openings)
        entries.push_back({GlassElementSortKey(opening->NewGlassElementType,
                                               opening->getWindowRooflightDoorElement()),
                           std::make_unique<GlassElementRef>(opening)});
    Element.GlassCollection->addAll(std::move(entries));
}

void SetScottishSimplifiedHeating(int MainFuelChoice, TSAP_V98_Dwelling& Dwelling) {
    TSAP_V98_Dwelling& d = Dwelling;
    // Set before the range check, so an unknown choice still ends with the SEDBUK source; the
    // names and the secondary heating are then left as they were.
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
    if (MainFuelChoice < 1 || MainFuelChoice > static_cast<int>(std::size(kScottishMainHeating)))
        return;
    // Choices count from 1 and rows from 0: choice 4 reads row 3, the air-to-water heat pump on
    // the standard tariff.
    const ScottishMainHeating& main =
        kScottishMainHeating[static_cast<std::size_t>(MainFuelChoice - 1)];
    d.PrimeSubGroupName = QString::fromLatin1(main.SubGroup);
    d.PrimeTypeName = QString::fromLatin1(main.Type);
    d.PrimeControlsName = QString::fromLatin1(main.Controls);
    d.PrimeFuelName = QString::fromLatin1(main.Fuel);
    d.DeclaredSEDBUK = main.DeclaredSEDBUK;
    // The boilers with a declared figure, gas, LPG and oil, keep the SEDBUK source set above. The
    // other rows replace it with the default source, so their declared 0 is not paired with the
    // SEDBUK source.
    if (main.Sedbuk) {
        d.CombiWithLoadCompensator = false;
        d.CombiWithWeatherCompensator = false;
    } else {
        d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
    }
    // This only ever clears the flag, so the caller must set it to true first, as
    // ApplyScottishSimplifiedApproach does.
    if (main.NoFannedFlue)
        d.SEDBUKFannedFlue = false;
    if (main.Hetas)
        d.isHETASPrimSolidFuelRoomHeater = true;

    d.SecondHeatingGroup = HeatingSystemGroups::id_Room;
    // LPG and oil dwellings get a closed room heater burning wood logs as secondary heating; the
    // other four choices get electric panel heaters on the standard tariff.
    if (IsChoice(MainFuelChoice, ScottishMainFuel::Lpg) ||
        IsChoice(MainFuelChoice, ScottishMainFuel::Oil)) {
        d.SecondSubGroupName = QStringLiteral("Solid fuel");
        d.SecondTypeName = QStringLiteral("Closed room heater");
        d.SecondFuelName = QStringLiteral("Wood logs");
        d.isHETASSecondSolidFuelRoomHeater = false;
    } else {
        d.SecondSubGroupName = kElectricDirectActing;
        d.SecondTypeName = kPanelHeaters;
        d.SecondFuelName = kStandardTariff;
    }
}

void ApplyScottishSimplifiedApproach(TSAP_V98_Dwelling& Dwelling) {
    // Works in a fixed order: floor areas and counts first, then services and heating, then the
    // elements, and finally the totals taken from those elements. The window size and the fan
    // count need TotalFloorArea, and the thermal bridging total needs the finished elements.
    TSAP_V98_Dwelling& d = Dwelling;
    const int F = d.ScotishSimplifiedMainFuel;
    const bool anthracite = IsChoice(F, ScottishMainFuel::Anthracite);

    // Must come before the elements are added, because AddElement passes this flag to each new
    // one.
    d.ElementAreasAreGross = false;
    d.OpenPlanFlat = false;
    d.NumberOfChimneys = 0;
    // Mains gas and the heat pump have no open flue; each other choice counts one.
    d.NumberOfFlues =
        IsChoice(F, ScottishMainFuel::MainsGas) || IsChoice(F, ScottishMainFuel::HeatPump) ? 0 : 1;
    // The starting value; SetScottishSimplifiedHeating turns it off again for the heat pump and
    // the pellet boiler.
    d.SEDBUKFannedFlue = true;
    d.NumberOfFluelessGasFires = 0;

    // A storey counts only when both its area and its height are non-zero. Two floors of 60 at a
    // height of 2.4 give 2; a floor with no height is not counted, though its area is still part
    // of the total below.
    d.NumberOfStoreys = 0;
    for (int k = 1; k <= 7; ++k)
        if (d.zFloorAreaV98[k] * d.zRoomHeightV98[k] > 0)
            ++d.NumberOfStoreys;
    d.TotalFloorArea = TotalStoreyFloorArea(d);
    // A dwelling exactly at the small dwelling limit still gets 3 fans.
    d.NumberOfFans = d.TotalFloorArea <= SmallDwellingFloorArea ? 3 : 4;
    const double heatLossFloorArea = HeatLossFloorArea(d);

    d.PercentDraughtStripped = 100;
    d.NumberOfShelteredSides = 2;
    d.PressTest = PressTestsV98::id_PressTestSourceOfQ50;
    d.L50Value = 10;
    d.AsDesigned = true;
    d.FloorType = FloorTypes::id_NonTimber;
    d.DraughtLobby = DraughtLobbys::id_DraughtLobby;
    d.VentType = BuildingVentilationsV98::id_V98NaturalWithIntermittentExtractFans;
    d.ConstructionType = ConstructionTypes::id_Masonry;
    // The thermal bridging enters as a total, UserSpecifiedHtbValue, which can only be worked out
    // at the end of this function when the exposed area is known.
    d.UserSpecifiedHtb = true;
    d.EnterThermalBridgingYvalue = false;
    d.ThermalBridgingYvalue = 0.08;
    d.ZCBox6 = 0;
    d.UserDefinedYCalcRef.clear();
    d.AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreRobust;
    d.SeperateTimerForDHW = true;
    d.HotWaterSource = HotWaterSources::id_HotWaterTank;

    SetScottishReferenceSolarWaterHeating(F, d);

    d.ThermalStoreOrCPSUHasSeperateTimerForHeatingStore = false;
    d.TankVolumeRealUserEntered = 150;
    d.HotWaterTankInsulationThickness = 50;
    d.HotWaterTankInsulationType = Jackets::id_Foam;
    d.TankHeater = ScottishReferenceTankHeater(F);
    d.InsulatedPrimary = true;
    d.PrimaryNoMoreThan1500mmlong = true;
    d.LowEnergyLightingFraction = 0.5;
    d.zCylinderStat = true;
    d.BoilerInterlock = true;
    d.PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    d.WetHeatingEmitter = WetHeatingEmitters::id_WetEmmitterRadsz;
    d.CHPFuelName.clear();
    d.SecondControlsName.clear();
    d.PumpInHeatedSpace = true;
    // Source and compensators are set here for each fuel, then adjusted by the table row that the
    // next call applies. That call has to stay last in this group, or these lines would undo the
    // default source of the heat pump and solid fuel rows.
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
    d.CombiWithLoadCompensator = false;
    d.CombiWithWeatherCompensator = false;
    SetScottishSimplifiedHeating(F, d);

    // Earlier elements go first; otherwise applying the approach a second time would add a second
    // roof, wall and floor and double the exposed area.
    d.ClearElements();
    // The elements added here carry the number -1 and their openings 0, so the short-fall
    // searches, which look for 1 and 2, do not pick them up.
    AddElement(d, ElementTypes::id_PitchedRoofsInsuBetweenJoist, 0.16,
               d.ScotishSimplifiedExposedRoofArea, -1);
    TElement& wall = AddElement(d, ElementTypes::id_ExposedWall, anthracite ? 0.2 : 0.25,
                                d.ScotishSimplifiedExposedWallArea, -1);
    const bool lowFloorU = IsChoice(F, ScottishMainFuel::Oil) || anthracite;
    // A single element stands for all the storeys flagged as heat-loss floors, whatever their
    // level.
    AddElement(d, ElementTypes::id_GroundFloor, lowFloorU ? 0.2 : 0.22, heatLossFloorArea, -1);

    // For anthracite this gives 1.5 and a soft coat window. The door below takes the same U-value
    // but always the hard coat type.
    const double Uw = ScottishReferenceOpeningUvalue(F);
    const GlassElementTypesNew windowGlazing = ScottishReferenceGlazing(Uw);
    // The window takes the share of the floor area that the door leaves, none when the door
    // takes it all.
    AddOpening(wall, NewReferenceOpening(
                         WindowRooflightDoorElements::id_Window, windowGlazing, Uw,
                         ReferenceOpeningShareOfFloorArea * d.TotalFloorArea - ReferenceDoorArea,
                         kReferenceGlazing, NewBuildingOrientations::id_LeftRight, 0));
    AddOpening(wall,
               NewReferenceOpening(WindowRooflightDoorElements::id_SolidDoor,
                                   GlassElementTypesNew::id_DblAirLowEHard, Uw, ReferenceDoorArea,
                                   kReferenceDoor, NewBuildingOrientations::id_LeftRight, 0));

    // Summed after the window and door are on the wall, so the gross areas are asked of finished
    // elements.
    double exposedArea = 0;
    const ElementList& elements = *d.ElementCollection;
    for (int i = 0; i < elements.count(); ++i)
        exposedArea += elements.object(i)->getGrossArea();
    d.TotalExposedSurfaceArea = exposedArea;
    // With 250 of exposed area this gives 250 x 0.08 = 20, or 250 x 0.06 = 15 for anthracite.
    d.UserSpecifiedHtbValue = exposedArea * (anthracite ? 0.06 : 0.08);
}

namespace {

// The short-fall element of a type and short-fall number, or none.
TElement* ShortFallElement(const TSAP_V98_Dwelling& d, ElementTypes Type, int SortFallId) {
    const ElementList& elements = *d.ElementCollection;
    for (int i = 0; i < elements.count(); ++i) {
        TElement* element = elements.object(i);
        // Both parts are needed: the number 1 is used by a ground floor, a flat roof, a pitched
        // roof and a wall at once.
        if (element->ElementType == Type && element->SortFall_id == SortFallId)
            return element;
    }
    return nullptr;
}

// Gives the existing short-fall element its area, or adds a new one with the U-value; nothing
// for an area of 0. The element, or none.
TElement* SetShortFallElement(TSAP_V98_Dwelling& d, ElementTypes Type, int SortFallId, double Area,
                              double Uvalue) {
    // Callers must expect a null result. ShortFallElements relies on it to skip the rooflight when
    // there is no pitched roof area.
    if (Area == 0)
        return nullptr;
    // Found by type and number, so applying the inputs again resizes the element instead of adding
    // a twin, and its openings stay with it.
    if (TElement* existing = ShortFallElement(d, Type, SortFallId)) {
        existing->SetArea(Area);
        return existing;
    }
    return &AddElement(d, Type, Uvalue, Area, SortFallId);
}

// The last opening of Element of that kind and short-fall number 1, or none.
TGlassElementV98* LastShortFallOpening(const TElement& Element, WindowRooflightDoorElements Kind) {
    TGlassElementV98* found = nullptr;
    if (!Element.GlassCollection)
        return nullptr;
    for (int i = 0; i < Element.GlassCollection->count(); ++i) {
        // An entry may have no V98 opening, hence the null test before its fields are read.
        TGlassElementV98* opening = Element.GlassCollection->object(i)->v98();
        if (opening && opening->SortFall_id == 1 &&
            opening->getWindowRooflightDoorElement() == Kind)
            found = opening;
    }
    return found;
}

void ShortFallStoreys(TSAP_V98_Dwelling& d) {
    // Lays the entered areas out on the seven storey slots. With ground floors of 40 and 10, three
    // storeys and no other area given, slots 2 and 3 hold 40 and 10, slots 5 and 6 hold 50 each,
    // and the total is 150.
    d.BuildingFaces = Orientations::id_EW;
    d.NumberOfStoreys = d.SortFall_NumberOfStories;
    // Clearing first removes the upper floors of an earlier run with more storeys; the loop below
    // only writes the slots it needs.
    d.zFloorAreaV98.fill(0);
    d.zRoomHeightV98.fill(0);
    const double height = d.SortFall_AverageRoomHeight;
    d.zFloorAreaV98[2] = d.SortFall_GroundFloorArea1;
    d.zRoomHeightV98[2] = height;
    d.zFloorAreaV98[3] = d.SortFall_GroundFloorArea2;
    d.zRoomHeightV98[3] = height;
    // Without an entered area, each upper floor repeats the whole ground floor. An entered area is
    // likewise given to each upper floor in full, not divided among them.
    const double upperArea = d.SortFall_OtherFloorAreas != 0
                                 ? d.SortFall_OtherFloorAreas
                                 : d.SortFall_GroundFloorArea1 + d.SortFall_GroundFloorArea2;
    // Storeys 2, 3 and 4 are the first, second and third floors (storeys 5 to 7).
    for (int storey = 2; storey <= std::min(d.SortFall_NumberOfStories, 4); ++storey) {
        // Storey 4 lands in slot 7, the last one, which is why the loop stops at 4 even when more
        // storeys are entered.
        d.zFloorAreaV98[storey + 3] = upperArea;
        d.zRoomHeightV98[storey + 3] = height;
    }
    d.TotalFloorArea = TotalStoreyFloorArea(d);
    // With no living area entered it is taken as 30 percent of the total, so 150 gives 45. The
    // total must be set before this line.
    d.LivingArea = d.SortFall_LivingArea != 0 ? d.SortFall_LivingArea : 0.3 * d.TotalFloorArea;
    // Has to be set before ShortFallElements runs, since new elements take the flag over when they
    // are created.
    d.ElementAreasAreGross = true;
    d.OpenPlanFlat = d.SortFall_OpenPlanFlat;
}

void ShortFallElements(TSAP_V98_Dwelling& d) {
    using T = ElementTypes;
    using K = WindowRooflightDoorElements;
    // All external doors are treated as one opening with their combined area.
    const double doorArea = d.SortFall_NumberOfExternalDoors * ReferenceDoorArea;
    // The result replaces the window area input itself, so the wall code below reads one field
    // whether the area was entered or derived. With 25 percent of a floor area of 100, the windows
    // get 25 less the door area, and never less than 0.
    if (d.SortFall_OpeningsAreasPercentOfFloorArea > 0)
        // The doors' share comes off the openings' share; what is left, if anything, is window.
        d.SortFall_WindowArea = std::max(
            0.0, d.SortFall_OpeningsAreasPercentOfFloorArea / 100 * d.TotalFloorArea - doorArea);

    // Looked up before the roof is set. Afterwards a newly added roof would look like an existing
    // one, and its rooflight would never be created.
    TElement* existingRoof = ShortFallElement(d, T::id_PitchedRoofsInsuBetweenJoist, 1);
    SetShortFallElement(d, T::id_GroundFloor, 1, d.SortFall_GroundFloorArea1,
                        d.SortFall_GroundFloorU);
    SetShortFallElement(d, T::id_GroundFloor, 2, d.SortFall_GroundFloorArea2,
                        d.SortFall_GroundFloorU);
    SetShortFallElement(d, T::id_FlatRoofz, 1, d.SortFall_GrossFlatRoofArea, d.SortFall_FlatRoofU);
    TElement* roof =
        SetShortFallElement(d, T::id_PitchedRoofsInsuBetweenJoist, 1,
                            d.SortFall_GrossPitchedRoofArea1, d.SortFall_GrossPitchedRoofU1);
    SetShortFallElement(d, T::id_PitchedRoofsInsuBetweenJoist, 2, d.SortFall_GrossPitchedRoofArea2,
                        d.SortFall_GrossPitchedRoofU2);
    SetShortFallElement(d, T::id_ExposedWall, 2, d.SortFall_GrossWallArea2, d.SortFall_GrossWallU2);

    // Wall 1 carries the openings and so does not go through SetShortFallElement. When it exists,
    // only openings with short-fall number 1 are resized; other openings on it are left alone.
    if (TElement* wall = ShortFallElement(d, T::id_ExposedWall, 1)) {
        wall->SetArea(d.SortFall_GrossWallArea1);
        if (TGlassElementV98* window = LastShortFallOpening(*wall, K::id_Window))
            window->SetGlassArea(d.SortFall_WindowArea);
        if (TGlassElementV98* door = LastShortFallOpening(*wall, K::id_SolidDoor))
            door->SetGlassArea(doorArea);
    } else {
        // Unlike the elements above, this wall is added even with an area of 0, so the window has
        // an element to belong to.
        TElement& added =
            AddElement(d, T::id_ExposedWall, d.SortFall_GrossWallU1, d.SortFall_GrossWallArea1, 1);
        AddOpening(added,
                   NewReferenceOpening(K::id_Window, GlassElementTypesNew::id_DblAirLowEHard,
                                       d.SortFall_WindowU, d.SortFall_WindowArea, kReferenceGlazing,
                                       NewBuildingOrientations::id_Front, 1));
        // No door opening is created for a count of 0, whereas the window is created whatever its
        // area.
        if (d.SortFall_NumberOfExternalDoors > 0)
            AddOpening(added, NewReferenceOpening(
                                  K::id_SolidDoor, GlassElementTypesNew::id_DblAirLowEHard, 1.5,
                                  doorArea, kReferenceDoor, NewBuildingOrientations::id_Front, 1));
    }

    // Here the roof was present before this run, so its rooflight, if it has one, only changes
    // size.
    if (existingRoof) {
        if (TGlassElementV98* rooflight =
                LastShortFallOpening(*existingRoof, K::id_RLightDblUnder70))
            rooflight->SetGlassArea(d.SortFall_RoofLightAreaEC);
    } else if (roof && d.SortFall_RoofLightAreaEC != 0) {
        TGlassElementV98* rooflight = NewReferenceOpening(
            K::id_RLightDblUnder70, GlassElementTypesNew::id_DblAirLowEHard, 2.2,
            d.SortFall_RoofLightAreaEC, kReferenceGlazing, NewBuildingOrientations::id_Front, 1);
        // NewReferenceOpening always passes a pitch of 0, so the pitch is set here afterwards.
        rooflight->RooflightPitch = 30;
        AddOpening(*roof, rooflight);
    }
}

void ShortFallVentilationAndWater(TSAP_V98_Dwelling& d) {
    d.FloorType = d.SortFall_FloorType;
    d.DraughtLobby = d.SortFall_DraughtLobbz;
    d.ConstructionType = d.SortFall_ConstructionType;
    d.PressTest = d.SortFall_PressTest;
    d.L50Value = d.SortFall_L50Value;
    // Depends on the total from ShortFallStoreys. The limit itself counts as small: 2 fans up to
    // it, 3 above, one fewer than in the Scottish approach.
    d.NumberOfFans = d.TotalFloorArea <= SmallDwellingFloorArea ? 2 : 3;
    d.VentType = BuildingVentilationsV98::id_V98NaturalWithIntermittentExtractFans;
    // No thermal bridging total is entered on this path; the Y-value of 0.08 is set instead.
    d.UserSpecifiedHtb = false;
    d.AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreRobust;
    d.ThermalBridgingYvalue = 0.08;
    d.LowEnergyLightingFraction = 0.25;
    d.TankVolumeRealUserEntered = 150;
    d.HotWaterTankInsulationThickness = 50;
    d.HotWaterTankInsulationType = Jackets::id_Foam;

    // Ties each text that ShortFallHotWaterSources offers to a source and a heater. The comparison
    // is exact, so a new or reworded choice needs its row here.
    struct HotWaterChoice {
        const char* Text;
        HotWaterSources Source;
        HotWaterHeatings Heater;
    };
    static constexpr HotWaterChoice kChoices[] = {
        {"Hot water storage tank - boiler feed", HotWaterSources::id_HotWaterTank,
         HotWaterHeatings::id_BoilerFeedz},
        {"Hot water storage tank - single electric immersion heater",
         HotWaterSources::id_HotWaterTank, HotWaterHeatings::id_SingleElecImmersion},
        {"Hot water storage tank - dual electric immersion heater",
         HotWaterSources::id_HotWaterTank, HotWaterHeatings::id_DualElecImmersion},
        {"Combination boiler", HotWaterSources::id_HotWaterCombiBoiler,
         HotWaterHeatings::id_BoilerFeedz},
    };
    // Reset first, so that a text matching no row leaves the heater undefined rather than at its
    // previous value.
    d.TankHeater = HotWaterHeatings::id_UndefinedHotWaterHeating;
    for (const HotWaterChoice& choice : kChoices) {
        if (d.SortFall_HotWaterSourceCB == QLatin1String(choice.Text)) {
            d.HotWaterSource = choice.Source;
            d.TankHeater = choice.Heater;
        }
    }
}

void ShortFallBoilerData(TSAP_V98_Dwelling& d) {
    const QString make = QStringLiteral("Unspecified make");
    const QString model = QStringLiteral("Unspecified model");
    // Puts the boiler fields and the Scottish inputs back to neutral values, then derives the main
    // boiler's declared efficiency from the short-fall inputs.
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
    d.BoilerMake = d.SecondHeatingBoilerMake = d.PrimaryRoomHeatingBoilerMake = make;
    d.BoilerModel = d.SecondHeatingBoilerModel = d.PrimaryRoomHeatingBoilerModel = model;
    d.SecondHeatingDeclaredSEDBUK = d.PrimaryRoomHeatingDeclaredSEDBUK = 0;
    d.SecondHeatingUseManuSEDBUK = d.PrimaryRoomHeatingUseManuSEDBUK = false;
    d.SecondHeaterTestMethod = d.PrimaryRoomHeaterTestMethod = -1;
    d.UseScotishSimplified = false;
    // Lies outside the choices 1 to 6, so no Scottish fuel counts as selected any more.
    d.ScotishSimplifiedMainFuel = -1;
    d.ScotishSimplifiedExposedWallArea = 0;
    d.ScotishSimplifiedExposedRoofArea = 0;
    // The lowest levels, slots 1 to 4, lose heat through their floors; the first to third floors
    // lie over other storeys and do not.
    d.GroundFloorArea1IsHeatlossFloor = true;
    d.BasementFloorAreaIsHeatlossFloor = true;
    d.GroundFloorArea2IsHeatlossFloor = true;
    d.ExposedFloorAreaIsHeatlossFloor = true;
    d.FirstFloorAreaIsHeatlossFloor = false;
    d.SecondFloorAreaIsHeatlossFloor = false;
    d.ThirdFloorAreaIsHeatlossFloor = false;
    switch (d.SortFall_SEDBUKClassification) {
    case SortFall_SEDBUKClassifications::SortFall_SEDBUK_A:
        d.DeclaredSEDBUK = 90;
        break;
    case SortFall_SEDBUKClassifications::SortFall_SEDBUK_B:
        d.DeclaredSEDBUK = 86;
        break;
    default:
        d.DeclaredSEDBUK = 0;
        break;
    }
    // An entered efficiency wins over the class: class B with 88.5 entered gives 88.5, class B
    // alone gives 86. Zero means none was entered.
    if (d.SortFall_SEDBUKEfficiency > 0)
        d.DeclaredSEDBUK = d.SortFall_SEDBUKEfficiency;
    d.zFlueTypeV98 = FlueTypesV98::id_OpenFlueType;
    d.DraughtTypeV98 = DraughtTypesV98::id_NaturalDraughtType;
    d.SEDBUKFannedFlue = true;
    d.WetHeatingEmitter = d.SortFall_WetHeatingEmitter;
    d.PumpInHeatedSpace = true;
    d.OilPumpInHeatedSpace = true;
}

// Field Index (0 first) of a "|"-separated text; empty past its end.
QString Field(const QStringList& Fields, int Index) {
    // Works on fields that are already split, so each text is split once. Index must not be
    // negative, as only the upper end is tested; the callers here pass 0 to 2.
    return Index < Fields.size() ? Fields[Index] : QString();
}

void ShortFallPrimaryHeating(TSAP_V98_Dwelling& d) {
    // Turns one item text into group, sub-group, type, controls and fuel. "Condensing oil
    // combination boiler|Heating oil|1|2" becomes a wet system of "Oil boilers", type "Condensing
    // boiler", burning heating oil; its fourth field is not read here.
    const QStringList fields = d.SortFall_PrimaryHeating.split(QLatin1Char('|'));
    const QString type = Field(fields, 0);
    const QString kind = Field(fields, 1);
    const QString group = Field(fields, 2);
    // A heading or an empty text has no third field and ends as the undefined group, with the
    // names cleared below left empty.
    d.PrimeHeatingGroup = group == QLatin1String("1")   ? HeatingSystemGroups::id_Wet
                          : group == QLatin1String("2") ? HeatingSystemGroups::id_Storage
                          : group == QLatin1String("4")
                              ? HeatingSystemGroups::id_Room
                              : HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    d.PrimeSubGroupName.clear();
    d.PrimeTypeName.clear();
    d.PrimeControlsName.clear();
    d.PrimeFuelName.clear();
    // The secondary heating adds its flue or chimney to these counts, so this function has to run
    // before ShortFallSecondaryHeating.
    d.NumberOfChimneys = 0;
    d.NumberOfFlues = 0;

    switch (d.PrimeHeatingGroup) {
    case HeatingSystemGroups::id_Wet:
        d.PrimeFuelName = kind;
        // Cylinder and combination boilers share one type name here; the difference between them
        // reaches the dwelling through the hot water source instead.
        if (kind == QLatin1String("Gas (mains)") || kind == QLatin1String("Bulk LPG")) {
            d.PrimeSubGroupName = kGasBoilers;
            d.PrimeTypeName = kCondensingAutoIgnition;
        } else if (kind == QLatin1String("Heating oil")) {
            d.PrimeSubGroupName = QStringLiteral("Oil boilers");
            d.PrimeTypeName = QStringLiteral("Condensing boiler");
        } else if (kind == QLatin1String("Solid") || kind == QLatin1String("Electric")) {
            // These two kinds cover several fuels or tariffs, so the kind is no fuel name. The
            // chosen fuel replaces it, and the type is the item's own text.
            d.PrimeSubGroupName = kind == QLatin1String("Solid")
                                      ? QStringLiteral("Solid fuel boilers")
                                      : QStringLiteral("Electric boilers");
            d.PrimeFuelName = d.SortFall_PrimaryFuelCB.trimmed();
            d.PrimeTypeName = type;
        } else {
            // Leaves the whole switch, not just this branch, so an unknown fuel kind gets no
            // controls name.
            break;
        }
        d.PrimeControlsName = kRoomstatAndTrvs;
        break;
    case HeatingSystemGroups::id_Storage:
        d.PrimeFuelName = d.SortFall_PrimaryFuelCB;
        d.PrimeTypeName = type;
        d.PrimeSubGroupName = QStringLiteral("24-hour heating tariff");
        d.PrimeControlsName = QStringLiteral("CELECT-type controls");
        break;
    case HeatingSystemGroups::id_Room:
        d.PrimeFuelName = d.SortFall_PrimaryFuelCB;
        d.PrimeTypeName = type;
        d.PrimeSubGroupName = kElectricDirectActing;
        d.PrimeControlsName = QStringLiteral("Programmer + roomstat");
        break;
    default:
        break;
    }
}

void ShortFallSecondaryHeating(TSAP_V98_Dwelling& d) {
    const QString& text = d.SortFall_SecondaryHeating;
    const QStringList fields = text.split(QLatin1Char('|'));
    const QString kind = Field(fields, 1);
    // The type is the first field and the fuel is the one chosen in the form, since "Solid" and
    // "Electric" only name a category.
    d.SecondTypeName = Field(fields, 0);
    d.SecondFuelName = d.SortFall_SecondaryFuelCB;
    d.SecondControlsName.clear();
    d.SecondHeatingGroup = HeatingSystemGroups::id_Room;
    // The tests compare the whole item, fuel kind included. "Open fire in grate|Solid" adds one
    // chimney and "Decorative fuel effect gas fire, open to chimney|Gas (mains)" one flue, on top
    // of the zeros set by ShortFallPrimaryHeating.
    if (text == QLatin1String("Decorative fuel effect gas fire, open to chimney|Gas (mains)"))
        ++d.NumberOfFlues;
    if (text == QLatin1String("Open fire in grate|Solid") ||
        text == QLatin1String("Closed room heater|Solid"))
        ++d.NumberOfChimneys;
    if (text == QLatin1String("Gas fire, flueless|Gas (mains)"))
        d.NumberOfFluelessGasFires = 1;

    if (kind == QLatin1String("Gas (mains)")) {
        d.SecondSubGroupName = QStringLiteral("Gas");
    } else if (kind == QLatin1String("Solid")) {
        d.SecondSubGroupName = QStringLiteral("Solid fuel");
        d.isHETASSecondSolidFuelRoomHeater = true;
    } else if (kind == QLatin1String("Electric")) {
        d.SecondSubGroupName = kElectricDirectActing;
    } else {
        // A heading or an empty text has no fuel kind, so the room heater group assumed above is
        // withdrawn again.
        d.SecondSubGroupName.clear();
        d.SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    }
}

} // namespace

void ApplyShortFallInputs(TSAP_V98_Dwelling& Dwelling) {
    TSAP_V98_Dwelling& d = Dwelling;
    // The order of these calls matters. The storeys give the total floor area and the gross area
    // flag that the elements need, and the fan count uses the same total; the primary heating
    // clears the flue and chimney counts before the secondary adds to them. Existing elements are
    // not cleared, so a second run updates those it finds by type and number.
    ShortFallStoreys(d);
    ShortFallElements(d);
    ShortFallVentilationAndWater(d);
    ShortFallBoilerData(d);
    ShortFallPrimaryHeating(d);
    ShortFallSecondaryHeating(d);

    d.OpenChimnyButNoHeater = d.SortFall_OpenChimnyButNoHeater;
    d.GasPointByHarth = d.SortFall_GasPointByHarth;
    d.SmallDevelopmentNoPressureTesting = d.SortFall_SmallDevelopmentNoPressureTesting;
    d.isHETASPrimSolidFuelRoomHeater = d.SortFall_isHETASPrimSolidFuelRoomHeater;
    // The yes or no input is stored as a number: 2 for a smokeless area, 1 otherwise.
    d.IntSmokelessArea = d.SortFall_SmokelessArea ? 2 : 1;
    d.OverheatingWindowOpening = 2;
    d.OverheatingBuildingForm = 2;
    d.Tthreshold = 19.0;
    d.OverheatingEnterAirChangeValue = 8.0;
}
