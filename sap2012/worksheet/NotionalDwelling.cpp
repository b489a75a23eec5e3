// The notional dwelling of a SAP 2009/2012 actual dwelling and the targets made from it: the
// reference dwelling of England, Wales and Northern Ireland (SAP 2009 or SAP 2012 Appendix R),
// the Northern Ireland benchmark, the Scottish notional dwelling with its fuel packages, two
// main systems and community heat sources, and the target fabric energy efficiency.

#include "sap2012/worksheet/NotionalDwelling.h"

#include "core/Common.h"
#include "sap2005/SimplifiedDwellingSetUp.h"
#include "sap2005/worksheet/DwellingOpenings.h"
#include "sap2005/worksheet/TargetAndRatingsDwellings.h"
#include "sap2012/DwellingResolution.h"
#include "sap2012/ProductLookups.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/TargetDwellingHeating.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/Sap2012Worksheet.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/formulas/WorksheetResultFormulas.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapJunctionLookups.h"
#include "sapmodel/lookups/SapTextLookups.h"
#include "sapmodel/texts/SapElementVocabulary.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Kind = V98SAPTypes;
using E = ElementTypes;
using Opening = WindowRooflightDoorElements;

constexpr QChar kEntrySeparator = QChar(0x00AC); // "¬"
constexpr QChar kFieldSeparator = u'|';

// Scottish fuel packages.
constexpr int kPackageMainsGas = 1;
constexpr int kPackageOil = 3;
constexpr int kPackageElectricity = 4;
constexpr int kPackageBiomass = 5;
constexpr int kPackageSolidFuel = 6;

// The notional dwelling's database products from SAP 2012: the Scottish waste water heat
// recovery systems A and B.
constexpr int kScottishWWHRS1 = 695101;
constexpr int kScottishWWHRS2 = 695102;

// Floor area (m2) above which the Scottish notional dwelling has two rooms with a shower.
constexpr double kScottishOneShowerFloorArea = 100;

// The reference psi values of a junction: column 4 of the junction table (Appendix R, Table R2).
constexpr int kReferencePsiColumn = 4;

// The Northern Ireland benchmark: the weight of space and water heating with its price uplift,
// and the lighting emission factor adjustment of the target.
constexpr double kNorthernIrelandHeatingWeight = 1.3338 * 1.0339622641509434;
constexpr double kLightingEmissionFactorAdjustment = 1.2251184834123223;

// The typical new build figure: weight of space and water heating and the share kept.
constexpr double kTypicalNewBuildHeatingWeight = 1.3338;
constexpr double kTypicalNewBuildShareKept = 0.6;

// How a notional element takes its U-value.
enum class NotionalFabric { Roof, Wall, Floor, PartyWall, PartyFloorOrCeiling, Internal, Own };

// The fabric row of each element type (ElementTypes 0 to 19).
constexpr std::array<NotionalFabric, 20> kFabricOfElementType{
    NotionalFabric::Own,                 // undefined
    NotionalFabric::Roof,                // pitched roof, insulation between joists
    NotionalFabric::Wall,                // exposed wall
    NotionalFabric::Floor,               // ground floor
    NotionalFabric::Wall,                // semi-exposed wall (old)
    NotionalFabric::Floor,               // semi-exposed floor (old)
    NotionalFabric::Floor,               // exposed floor
    NotionalFabric::Roof,                // skilling
    NotionalFabric::Roof,                // flat roof
    NotionalFabric::Roof,                // pitched roof, integrated insulation
    NotionalFabric::Roof,                // pitched roof, insulation between rafters
    NotionalFabric::Own,                 // vehicle access door
    NotionalFabric::Wall,                // basement wall
    NotionalFabric::Floor,               // basement floor
    NotionalFabric::PartyWall,           // party wall
    NotionalFabric::PartyFloorOrCeiling, // party floor
    NotionalFabric::PartyFloorOrCeiling, // party ceiling
    NotionalFabric::Internal,            // internal wall
    NotionalFabric::Internal,            // internal floor
    NotionalFabric::Internal,            // internal ceiling
};

// U-values (W/m2K) of the notional elements; kOwnU keeps the actual element's.
constexpr double kOwnU = -1;
struct NotionalUvalues {
    double Sap2009, Sap2012, Scotland2009, Scotland2012;
};
constexpr std::array<NotionalUvalues, 7> kNotionalUvalues{{
    {0.16, 0.13, 0.13, 0.11},     // roofs: pitched, skillings, flat
    {0.35, 0.18, 0.19, 0.17},     // exposed, semi-exposed and basement walls
    {0.25, 0.13, 0.15, 0.15},     // ground, semi-exposed, exposed and basement floors
    {0, 0, 0.20, 0},              // party walls
    {0, 0, kOwnU, kOwnU},         // party floors and ceilings
    {0, 0, kOwnU, kOwnU},         // internal elements
    {kOwnU, kOwnU, kOwnU, kOwnU}, // undefined elements and vehicle doors
}};

// The SAP 2012 notional openings: U-value (W/m2K) by opening kind (undefined, window, solid
// door, half-glazed door, full-glazed door, rooflights), and the windows and full-glazed doors of
// a curtain wall.
constexpr std::array<double, 7> kNotionalOpeningU2012{0, 1.4, 1.0, 1.2, 1.4, 1.7, 1.7};
constexpr double kNotionalCurtainWallGlazingU2012 = 1.5;
constexpr int kMostOvershading = 2;

// The reference window and door of SAP 2009 and Scotland.
constexpr double kReferenceOpeningU2009 = 2.0;
constexpr double kScottishReferenceOpeningU2009 = 1.5;
constexpr double kScottishReferenceOpeningU2012 = 1.4;

// Labels of the main fuel of a Scottish community heat source by its fuel class 0 to 6.
constexpr std::array<const char*, 7> kCommunityFuelLabels{"",         "mains gas", "LPG", "oil",
                                                          "electric", "biomass",   "oil"};

// Names of the community heat-source kinds (HeatSourceKinds 0 to 4) in the report lines.
constexpr std::array<const char*, 5> kHeatSourceKindNames{"Boilers", "Heat pumps", "Waste heat",
                                                          "Geothermal", "CHP"};

bool IsSap2012(const TSAP_V99_Dwelling& d) {
    return d.getSAPVersion() >= SAPVersions::SAP2012;
}

double NotionalUvalue(const TElement& Element, bool Scotland, bool Sap2012) {
    const auto type = static_cast<std::size_t>(Element.ElementType);
    const NotionalFabric fabric =
        type < kFabricOfElementType.size() ? kFabricOfElementType[type] : NotionalFabric::Own;
    const NotionalUvalues& row = kNotionalUvalues[static_cast<std::size_t>(fabric)];
    const double U = Scotland ? (Sap2012 ? row.Scotland2012 : row.Scotland2009)
                              : (Sap2012 ? row.Sap2012 : row.Sap2009);
    return U == kOwnU ? Element.getUvalue() : U;
}

int ScottishPackageOfFuel(V98FuelIDs Fuel) {
    return static_cast<int>(FuelRecordByFuelID(Fuel).ScotishTCERFuelFactorType);
}

// ---- Set-up of the notional dwelling ----

// The storeys, the fourth storey in the value store included.
void CopyStoreys(const TSAP_V99_Dwelling& a, TSAP_V99_Dwelling& t) {
    t.zFloorAreaV98 = a.zFloorAreaV98;
    t.zRoomHeightV98 = a.zRoomHeightV98;
    t.SetAR(RealValue::FourthStoreyFloorArea, a.getAR(RealValue::FourthStoreyFloorArea));
    t.SetAR(RealValue::FourthStoreyHeight, a.getAR(RealValue::FourthStoreyHeight));
}

// What England, Wales and Scotland share: ventilation and the wet system's fittings.
void SetCommonNotionalInputs(const TSAP_V99_Dwelling& a, TSAP_V99_Dwelling& t) {
    t.Country = a.Country;
    t.ElementAreasAreGross = a.ElementAreasAreGross;
    CopyStoreys(a, t);
    t.LivingArea = a.LivingArea;
    t.OpenPlanFlat = a.OpenPlanFlat;
    t.NumberOfStoreys = a.NumberOfStoreys;
    t.V98SAPType = Kind::TargetTER_V98_SAPTypes;

    t.NumberOfChimneys = 0;
    t.NumberOfFluelessGasFires = 0;
    t.NumberOfFans = NotionalExtractFans(a.TotalFloorArea, a.getSAPVersion(),
                                         a.Country == Countries::id_Scotland);
    t.PercentDraughtStripped = 100;
    t.PressTest = PressTestsV98::id_PressTestSourceOfQ50;
    t.VentType = BuildingVentilationsV98::id_V98NaturalWithIntermittentExtractFans;
    t.ConstructionType = ConstructionTypes::id_Masonry;
    t.SetAB(BoolValue::FGHRSPresent, false);

    t.HotWaterSource = HotWaterSources::id_HotWaterTank;
    t.SeperateTimerForDHW = true;
    t.HotWaterTankInsulationType = Jackets::id_Foam;
    t.TankVolumeRealUserEntered = 150;
    t.PrimaryNoMoreThan1500mmlong = true;
    t.zCylinderStat = true;

    t.PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    t.WetHeatingEmitter = WetHeatingEmitters::id_WetEmmitterRadsz;
    t.BoilerInterlock = true;
    t.PumpInHeatedSpace = true;
    t.SEDBUKFannedFlue = true;
    t.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
}

// The main heating, hot water and the rest of the reference dwelling of England, Wales and
// Northern Ireland.
void SetEnglishNotionalInputs(const TSAP_V99_Dwelling& a, TSAP_V99_Dwelling& t) {
    const bool sap2012 = IsSap2012(a);
    t.NumberOfShelteredSides = a.NumberOfShelteredSides;
    t.FloorType = a.FloorType;
    t.DraughtLobby = a.DraughtLobby;
    t.EnterThermalBridgingYvalue = a.EnterThermalBridgingYvalue;
    t.ThermalBridgingYvalue = a.ThermalBridgingYvalue;
    t.ZCBox6 = a.ZCBox6;
    t.UserDefinedYCalcRef = a.UserDefinedYCalcRef;

    t.NumberOfFlues = 0;
    t.L50Value = sap2012 ? 5 : 10;
    t.SolarPannelArea = 0;
    t.HotWaterTankInsulationThickness = 35;
    t.TankHeater = HotWaterHeatings::id_BoilerFeedz;
    t.InsulatedPrimary = false;
    t.LowEnergyLightingFraction = sap2012 ? 1.0 : 0.3;

    t.PrimeSubGroupName = QStringLiteral("Gas boilers (including LPG) 1998 or later");
    t.PrimeTypeName = QStringLiteral("Condensing with automatic ignition");
    t.PrimeControlsName = QStringLiteral("Programmer + roomstat + TRVs");
    t.PrimeFuelName = QStringLiteral("Gas (mains)");
    t.SetAI(IntValue::MainBoilerSEDBUKEdition, SEDBUKEditions::SEDBUK2009);
    t.DeclaredSEDBUK = 78;
    t.SetAB(BoolValue::ModulatingBoiler, false);
    t.SecondHeatingGroup = HeatingSystemGroups::id_Room;
    t.SecondSubGroupName = QStringLiteral("Electric (direct acting)");
    t.SecondTypeName = QStringLiteral("Panel, convector or radiant heaters");
    t.SecondFuelName = QStringLiteral("Standard tariff");

    if (!sap2012) {
        t.UserSpecifiedHtb = true;
        t.UserSpecifiedHtbValue = 0.11 * a.TotalExposedSurfaceArea;
        t.AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreRobust;
    }
}

// The cylinder of the SAP 2012 reference dwelling: the actual dwelling's volume where it has a
// cylinder of its own, else 150 litres.
double NotionalCylinderVolume(const TSAP_V99_Dwelling& a) {
    using Source = HotWaterSources;
    const Source source = a.HotWaterSource;
    const bool community = source == Source::id_HotWaterCommunityHeating ||
                           source == Source::id_HotWaterCommunityDHWOnly;
    const bool ownCylinder = !community && source != Source::id_HotWaterCPSU &&
                             source != Source::id_HotWaterBoilerWithThermalStore;
    double volume =
        ownCylinder && a.TankVolumeRealUserEntered > 0 ? a.TankVolumeRealUserEntered : 150;
    const bool cylinderInDwelling =
        (source == Source::id_HotWaterCommunityHeating && a.ComunityHeatHotWaterCylInHousez) ||
        (source == Source::id_HotWaterCommunityDHWOnly && a.DHWOnlyComunityHeatHotWaterCylInHousez);
    if (cylinderInDwelling)
        volume = a.TankVolumeRealToUseInCalculation;
    return volume;
}

// SAP 2012 Appendix R: what differs from the SAP 2009 reference dwelling but the fabric.
void SetEnglishNotionalInputs2012(const TSAP_V99_Dwelling& a, TSAP_V99_Dwelling& t) {
    t.SetSAPVersion(SAPVersions::SAP2012);
    t.BuildingFaces = a.BuildingFaces;

    const bool combi = a.isGasOrOilerBoiler() && a.PrimeTypeName.contains(u"ombi") &&
                       !a.getAB(BoolValue::HotWaterFromSecondMainSystem);
    if (combi) {
        t.PrimeTypeName = QStringLiteral("Condensing combi with automatic ignition");
        t.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeInstantCombi;
        t.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
        t.TankVolumeRealUserEntered = 0;
    } else {
        t.PrimeTypeName = QStringLiteral("Condensing with automatic ignition");
        t.TankVolumeRealUserEntered = NotionalCylinderVolume(a);
        t.ManuDeclaredHotWaterTankLossFactorUserEntered =
            NotionalCylinderLoss(t.TankVolumeRealUserEntered);
    }
    t.zCylinderStat = true;
    t.CylinderInHeatedSpace = true;
    t.InsulatedPrimary = true;
    t.SetAI(IntValue::PrimaryPipeworkInsulation, 1);
    t.CombiWithWeatherCompensator = true;
    t.DeclaredSEDBUK = 89.5;
    t.SetAB(BoolValue::ModulatingBoiler, true);
    t.SetAB(BoolValue::Pump2013OrLater, true);
    t.SetAB(BoolValue::LowWaterUse, true);
    t.OverheatingTMP = 250;
    t.SetAB(BoolValue::UserDefinedThermalMass, true);

    t.SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    t.SecondSubGroupName.clear();
    t.SecondTypeName.clear();
    t.SecondFuelName.clear();

    const bool openLivingArea = a.isSingleStorey() && a.LivingArea > 0.7 * a.TotalFloorArea;
    t.PrimeControlsName = openLivingArea ? QStringLiteral("Programmer + room thermostat")
                                         : QStringLiteral("Time and temperature zone control");

    // Thermal bridging: the actual junctions at their reference psi values, else y = 0.05.
    double length = 0;
    double htb = 0;
    const QString junctions = NotionalJunctionList(a.getAS(StringValue::JunctionList), length, htb);
    if (a.UserSpecifiedHtb && length > 0) {
        t.SetAS(StringValue::JunctionList, junctions);
        t.UserSpecifiedHtb = true;
        t.UserSpecifiedHtbValue = htb;
    } else {
        t.UserSpecifiedHtb = false;
        t.EnterThermalBridgingYvalue = true;
        t.ThermalBridgingYvalue = 0.05;
    }
}

// Adds the reference window and door of the opening area to the receiving wall of t.
void AddReferenceOpenings(const TSAP_V99_Dwelling& a, TSAP_V99_Dwelling& t,
                          GlassElementTypesNew Glazing, double Uvalue) {
    TElement* wall = ReceivingWall(t);
    if (!wall)
        return;
    const double area = ReferenceOpeningArea(a);
    const ReferenceOpeningAreas split = SplitReferenceOpeningArea(area);
    AddOpening(*wall, NewReferenceOpening(Opening::id_Window, Glazing, Uvalue, split.Window,
                                          QStringLiteral("Reference Glazing"),
                                          NewBuildingOrientations::id_LeftRight, 0));
    AddOpening(*wall, NewReferenceOpening(Opening::id_SolidDoor, Glazing, Uvalue, split.Door,
                                          QStringLiteral("Reference Door"),
                                          NewBuildingOrientations::id_LeftRight, 0));
    // Net areas: the wall keeps the gross area of the actual walls.
    if (!a.ElementAreasAreGross)
        wall->SetArea(wall->getUserEnteredArea() - area);
}

// SAP 2009: one exposed wall of all the actual exposed walls, every other element copied, and
// the reference window and door.
void SetEnglishFabric2009(const TSAP_V99_Dwelling& a, TSAP_V99_Dwelling& t) {
    t.ClearElementCollection();
    const ElementList& elements = *a.ElementCollection;
    const TElement* firstWall = nullptr;
    double wallArea = 0;
    for (int i = 0; i < elements.count(); ++i) {
        const TElement& e = *elements.object(i);
        if (e.ElementType == E::id_ExposedWall) {
            if (!firstWall)
                firstWall = &e;
            wallArea += e.getGrossArea();
            continue;
        }
        AddTargetElement(t, NewTargetElement(e, NotionalUvalue(e, false, false)));
    }
    if (firstWall) {
        auto wall = NewTargetElement(*firstWall, NotionalUvalue(*firstWall, false, false));
        wall->SetArea(wallArea);
        wall->SetThermalResOfUnheatedSpace(0);
        wall->ElementAreasAreGross = a.ElementAreasAreGross;
        AddTargetElement(t, std::move(wall));
    }
    AddReferenceOpenings(a, t, GlassElementTypesNew::id_DblAirLowEHard, kReferenceOpeningU2009);
}

// SAP 2012: every element and opening copied at the reference U-values, the glazing scaled to a
// quarter of the floor area.
void SetEnglishFabric2012(const TSAP_V99_Dwelling& a, TSAP_V99_Dwelling& t) {
    double openingArea = 0;
    double doorArea = 0;
    ForEachOpening(a, [&](const TGlassElementV98& o, const TElement&) {
        openingArea += o.getGlassArea();
        const Opening kind = o.getWindowRooflightDoorElement();
        if (kind == Opening::id_SolidDoor || kind == Opening::id_HalfGlazedDoor)
            doorArea += o.getGlassArea();
    });
    const double f = NotionalGlazingFactor(a.TotalFloorArea, openingArea, doorArea);

    t.ClearElementCollection();
    const ElementList& elements = *a.ElementCollection;
    for (int i = 0; i < elements.count(); ++i) {
        const TElement& e = *elements.object(i);
        auto element = NewTargetElement(e, NotionalUvalue(e, false, true));
        element->SetArea(e.getUserEnteredArea());
        TElement& copy = AddTargetElement(t, std::move(element));
        if (!e.GlassCollection)
            continue;
        std::vector<TGlassElementV98*> openings;
        openings.reserve(static_cast<std::size_t>(e.GlassCollection->count()));
        for (int g = 0; g < e.GlassCollection->count(); ++g) {
            const TGlassElementV98* o = e.GlassCollection->object(g)->v98();
            if (!o)
                continue;
            const Opening kind = o->getWindowRooflightDoorElement();
            const auto k = static_cast<std::size_t>(kind);
            double U = k < kNotionalOpeningU2012.size() ? kNotionalOpeningU2012[k] : 0;
            if (e.CurtainWall && (kind == Opening::id_Window || kind == Opening::id_FullGlazedDoor))
                U = kNotionalCurtainWallGlazingU2012;
            const bool door = kind == Opening::id_SolidDoor || kind == Opening::id_HalfGlazedDoor;
            const double area = RoundToPlaces(2, o->getGlassArea() * (door ? 1 : f));
            TGlassElementV98* n =
                NewReferenceOpening(kind, GlassElementTypesNew::id_DblAirLowESoft, U, area,
                                    o->Description, o->FaceOfBuilding, 0);
            n->SetAirGapCode(o->getAirGapCode());
            n->SetAirGapDescription(o->getAirGapDescription());
            n->RooflightPitch = o->RooflightPitch;
            n->Overshading = std::min(o->Overshading, kMostOvershading);
            openings.push_back(n);
        }
        AddOpenings(copy, openings);
    }
}

// The settings of a Scottish fuel package: flues, thermal bridging and the cylinder's heater.
void SetScottishPackageInputs(const TSAP_V99_Dwelling& a, TSAP_V99_Dwelling& t, int Package) {
    t.NumberOfFlues = Package == kPackageMainsGas || Package == kPackageElectricity ? 0 : 1;
    t.UserSpecifiedHtb = true;
    t.UserSpecifiedHtbValue =
        (Package == kPackageSolidFuel ? 0.06 : 0.08) * a.TotalExposedSurfaceArea;
    t.TankHeater = Package == kPackageElectricity ? HotWaterHeatings::id_SingleElecImmersion
                   : Package == kPackageSolidFuel ? HotWaterHeatings::id_DualElecImmersion
                                                  : HotWaterHeatings::id_BoilerFeedz;
}

// The Scottish notional dwelling of the package but its heating, WWHRS and photovoltaics.
void SetScottishNotionalInputs(const TSAP_V99_Dwelling& a, TSAP_V99_Dwelling& t, int Package) {
    const bool sap2012 = IsSap2012(a);
    t.OverheatingTMP = a.OverheatingTMP;
    t.SetAB(BoolValue::UserDefinedThermalMass, a.getAB(BoolValue::UserDefinedThermalMass));
    t.NumberOfShelteredSides = 2;
    t.L50Value = 7;
    SetScottishPackageInputs(a, t, Package);
    t.ThermalBridgingYvalue = 0.08;
    t.EnterThermalBridgingYvalue = false;
    t.AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreRobust;

    t.HotWaterTankInsulationThickness = 50;
    if (sap2012)
        t.ManuDeclaredHotWaterTankLossFactorUserEntered = 1.89;
    t.InsulatedPrimary = true;
    t.LowEnergyLightingFraction = 1.0;
    t.CombiWithLoadCompensator = false;
    t.CombiWithWeatherCompensator = false;
    t.CHPFuelName.clear();
    t.SecondControlsName.clear();

    if (!sap2012) {
        SetScottishReferenceCollector(ScottishNotionalCollectorArea(a.TotalFloorArea), true, t);
    } else {
        t.SetAI(IntValue::PrimaryPipeworkInsulation, 1);
        t.SetAB(BoolValue::Pump2013OrLater, true);
        const bool twoShowers = a.TotalFloorArea > kScottishOneShowerFloorArea;
        t.SetAI(IntValue::WWHRSRoomsWithBathOrShower, twoShowers ? 2 : 1);
        t.SetAI(IntValue::WWHRSSystem1ShowersWithoutBath, 1);
        t.SetAI(IntValue::WWHRSSystem2ShowersWithoutBath, twoShowers ? 1 : 0);
    }
}

// Scotland: every element copied at the package's U-values and the reference window and door.
void SetScottishFabric(const TSAP_V99_Dwelling& a, TSAP_V99_Dwelling& t) {
    const bool sap2012 = IsSap2012(a);
    t.ClearElementCollection();
    const ElementList& elements = *a.ElementCollection;
    for (int i = 0; i < elements.count(); ++i) {
        const TElement& e = *elements.object(i);
        AddTargetElement(t, NewTargetElement(e, NotionalUvalue(e, true, sap2012)));
    }
    AddReferenceOpenings(a, t, GlassElementTypesNew::id_DblAirLowESoft,
                         sap2012 ? kScottishReferenceOpeningU2012 : kScottishReferenceOpeningU2009);
}

// What the Scottish notional photovoltaics hold, to be put back after a run for another system.
struct NotionalPV {
    double FromFloorArea, FromRoofArea, PeakkW;
    QString FromFloorAreaStr, FromRoofAreaStr;
    SolarPannelPitchs Pitch;
    SolarTankDirections Direction;
    int MeterConnection, Overshading;
};

NotionalPV SavePV(const TSAP_V99_Dwelling& t) {
    return {t.Scotland_kWpFromFloorArea,
            t.Scotland_kWpFromRoofAreaLimit,
            t.PhotovoltaicsPeakkW,
            t.Scotland_kWpFromFloorAreaStr,
            t.Scotland_kWpFromRoofAreaLimitStr,
            t.PVPitch,
            t.PVDirection,
            t.getAI(IntValue::PV1MeterConnection),
            t.PVOvershading};
}

void RestorePV(const NotionalPV& pv, TSAP_V99_Dwelling& t) {
    t.Scotland_kWpFromFloorArea = pv.FromFloorArea;
    t.Scotland_kWpFromRoofAreaLimit = pv.FromRoofArea;
    t.PhotovoltaicsPeakkW = pv.PeakkW;
    t.Scotland_kWpFromFloorAreaStr = pv.FromFloorAreaStr;
    t.Scotland_kWpFromRoofAreaLimitStr = pv.FromRoofAreaStr;
    t.PVPitch = pv.Pitch;
    t.PVDirection = pv.Direction;
    t.SetAI(IntValue::PV1MeterConnection, pv.MeterConnection);
    t.PVOvershading = pv.Overshading;
}

} // namespace

// ---- Rules ----

int NotionalExtractFans(double FloorArea, int SAPVersion, bool Scotland) {
    if (Scotland)
        return FloorArea <= 80 ? 3 : 4;
    if (SAPVersion >= SAPVersions::SAP2012)
        return FloorArea <= 70 ? 2 : (FloorArea <= 100 ? 3 : 4);
    return FloorArea <= 80 ? 2 : 3;
}

ReferenceOpeningAreas SplitReferenceOpeningArea(double OpeningArea) {
    const double door = std::clamp(OpeningArea, 0.0, ReferenceDoorArea);
    return {std::max(0.0, OpeningArea - door), door};
}

double NotionalGlazingFactor(double FloorArea, double OpeningArea, double DoorArea) {
    const double allowed = ReferenceOpeningShareOfFloorArea * FloorArea;
    if (OpeningArea <= allowed)
        return 1;
    return std::max(0.0, Over(allowed - DoorArea, OpeningArea - DoorArea));
}

double NotionalCylinderLoss(double Volume) {
    return (0.2 + 0.051 * std::pow(Volume, 2.0 / 3.0)) * 0.85;
}

double ScottishNotionalCollectorArea(double FloorArea) {
    if (FloorArea < 35)
        return 2.0;
    const double area = FloorArea <= 100 ? 0.0375 * FloorArea + 0.75 : 0.002 * FloorArea + 4.3;
    return RoundToPlaces(1, area);
}

int ScottishPackageOfEmissionFactor(double EmissionFactor) {
    const double e = EmissionFactor;
    if (e < 0.1275)
        return kPackageBiomass;
    if (e < 0.2285)
        return kPackageMainsGas;
    if (e < 0.2695)
        return 2;
    if (e < 0.4085)
        return kPackageOil;
    return kPackageElectricity;
}

QString ScottishPackageName(int Package) {
    static const std::array<const char*, 7> names{
        "", "Gas (mains)", "LPG", "Oil", "Electricity", "Biomass", "Solid fuel"};
    if (Package < 1 || Package > 6)
        return {};
    return QString::fromLatin1(names[static_cast<std::size_t>(Package)]);
}

QString NotionalJunctionList(const QString& JunctionList, double& Length, double& Htb) {
    Length = 0;
    Htb = 0;
    QString list;
    for (const QString& entry : JunctionList.split(kEntrySeparator)) {
        // The list ends at its first empty entry.
        if (entry.isEmpty())
            break;
        QStringList fields = entry.split(kFieldSeparator);
        while (fields.size() < 4)
            fields.append(QString());
        const double length = StrToReal(fields[2].trimmed());
        const double psi = JunctionPsiByCode(fields[0], kReferencePsiColumn);
        fields[3] = QString::asprintf("%0.3f", psi);
        Length += length;
        Htb += length * psi;
        list += fields.join(kFieldSeparator) + kEntrySeparator;
    }
    return list;
}

double NorthernIrelandBenchmarkRating(double SpaceAndWaterCost, double LightingCost,
                                      double FloorArea) {
    const double c = Over(0.47 * 0.6 * (SpaceAndWaterCost + LightingCost), FloorArea + 45);
    return SapValueOfEnergyCostFactorV99(c);
}

// ---- The stage ----

Sap2012RunFlags Sap2012Worksheet::NotionalRunFlags(double EmissionFactor) const {
    Sap2012RunFlags flags = m_flags;
    flags.First = true;
    flags.RatingsOnly = false;
    flags.ForNIBenchmark = false;
    flags.PassedEmissionFactor = EmissionFactor;
    return flags;
}

// Every run: the Northern Ireland typical new build figure from the dwelling's Northern Ireland
// parts, which this worksheet leaves at 0; a Northern Ireland actual dwelling replaces it with
// the benchmark of its notional dwelling.
void Sap2012Worksheet::TypicalNewBuildRating() {
    const bool sap2012 = version() >= SAPVersions::SAP2012;
    const V98FuelsRecord gas = FuelRecordByFuelID(V98FuelIDs::id_GasMains_V98FuelID);
    const V98FuelsRecord electricity = FuelRecordByFuelID(V98FuelIDs::id_StandardTarriff_V98FuelID);
    const auto costPerEmission = [sap2012](const V98FuelsRecord& Fuel) {
        return sap2012 ? Over(Fuel.V992UnitPrice / 100, Fuel.EmissionsV992)
                       : Over(Fuel.zV99UnitPrice / 100, Fuel.zEmissionsV99);
    };
    d.NI_Csandw =
        costPerEmission(gas) * (d.NI_Es + d.NI_Ew) + costPerEmission(electricity) * d.NI_Epf;
    d.NI_Cl = costPerEmission(electricity) * d.NI_El;
    const double c = Over((d.NI_Csandw * kTypicalNewBuildHeatingWeight + d.NI_Cl) *
                                  kTypicalNewBuildShareKept * d.Box[98] -
                              30,
                          d.TotalFloorArea + 45);
    d.NITypicalNewBuild = SapValueOfEnergyCostFactorV98(c);
}

void Sap2012Worksheet::RunNotional(TSAP_V99_Dwelling& Notional, const Sap2012RunFlags& Flags) {
    RunSubDwelling(Notional, Flags);
    d.zTarget_Cl = Notional.zCl_value;
    d.Target_Ch = Notional.Ch_value;
    d.Target_Cp = Notional.Cp_value;
    Notional.zTarget_Cl = Notional.zCl_value;
    Notional.Target_Ch = Notional.Ch_value;
    Notional.Target_Cp = Notional.Cp_value;
}

// The problem is the notional dwelling's: its target is wrong, the actual dwelling's own figures
// are not.
void Sap2012Worksheet::addNotionalProductMissing(int Index, const QString& Product) {
    m_problems.push_back(RunProblem{
        Kind::TargetTER_V98_SAPTypes,
        QStringLiteral("notional %1 %2 not in the product database").arg(Product).arg(Index),
        RunProblemSubject::NotionalProductMissing, QString(), Index});
}

void Sap2012Worksheet::NotionalHeating(int FuelClass, TSAP_V99_Dwelling& Notional) {
    if (!SetTargetDwellingHeating(FuelClass, Notional))
        addNotionalProductMissing(TargetDwellingBoilerIndex992(FuelClass),
                                  QStringLiteral("boiler"));
}

void Sap2012Worksheet::ScottishNotionalWWHRS(TSAP_V99_Dwelling& Notional) {
    Notional.SetAB(BoolValue::WWHRSPresent, true);
    const struct {
        std::unique_ptr<TWWHR>& System;
        int Line;
        int Index;
    } systems[] = {{Notional.WWHRSystem1, StringValue::WWHRS1Line, kScottishWWHRS1},
                   {Notional.WWHRSystem2, StringValue::WWHRS2Line, kScottishWWHRS2}};
    for (const auto& s : systems) {
        if (!s.System)
            s.System = std::make_unique<TWWHR>();
        s.System->Index = s.Index;
        if (!getWWHRSystemFromIndex(s.System, s.Line, Notional, ProductLookupMessages::Quiet))
            addNotionalProductMissing(s.Index, QStringLiteral("WWHRS"));
    }
}

void Sap2012Worksheet::ScottishNotionalPV(int UnmodifiedPackage) {
    if (version() < SAPVersions::SAP2012)
        return;
    d.ClearScottishNotionalPV();
    if (UnmodifiedPackage != kPackageElectricity && UnmodifiedPackage != kPackageBiomass)
        d.SetScottishNotionalPV();
}

// Northern Ireland: the notional dwelling run with the typical internal gains prices the
// benchmark of a typical new dwelling.
void Sap2012Worksheet::NorthernIrelandBenchmark(TSAP_V99_Dwelling& Notional) {
    Sap2012RunFlags flags = NotionalRunFlags(0);
    flags.ForNIBenchmark = true;
    flags.RatingsOnly = m_flags.RatingsOnly;
    RunNotional(Notional, flags);
    const TSAP_V99_Dwelling& t = Notional;
    d.NI_Csandw = (t.AnnualHotwaterCost + t.AnnualHeatingCost - t.Box[251] - t.Box[351]) *
                  kNorthernIrelandHeatingWeight;
    d.NI_Cl = t.AnnualLightingCost * kLightingEmissionFactorAdjustment;
    // To the nearest whole number, halves to the even one.
    d.NITypicalNewBuild =
        RoundToPlaces(0, NorthernIrelandBenchmarkRating(d.NI_Csandw, d.NI_Cl, t.TotalFloorArea));
}

// Scotland from SAP 2012 with two main systems: the target of each system's package weighted by
// the share of heat of main system 1.
void Sap2012Worksheet::ScottishTwoMainSystemsTarget(TSAP_V99_Dwelling& Notional) {
    TSAP_V99_Dwelling* second = SecondMainHeatingDwellingOf(d);
    d.ComunityHeatingScotishTERBox273Lines.clear();
    const double f1 = d.getAR(RealValue::MainSystem1Fraction);
    const double ter1 = RoundTo2(Notional.getDCER());
    const int package1 = d.ScotishPackage;
    const int unmodified1 = d.UnModifiedScotishPackage;
    const NotionalPV pv1 = SavePV(Notional);

    const QString fuel2 = second ? second->PrimeFuelNameToUseInCalculation() : QString();
    const int unmodified2 = ScottishPackageOfFuel(d.SecondMainFuel.OffPeak);
    const int package2 = unmodified2 == kPackageSolidFuel ? kPackageOil : unmodified2;
    d.UnModifiedScotishPackage = unmodified2;
    d.ScotishPackage = package2;
    NotionalHeating(package2, Notional);
    ScottishNotionalPV(unmodified2);
    RunNotional(Notional, NotionalRunFlags(0));
    const double ter2 = RoundTo2(Notional.getDCER());

    d.CommunityTER = ter1 * f1 + ter2 * (1 - f1);
    const auto line = [](const QString& Fuel, int Package, double Ter, double Fraction) {
        return QString::asprintf("%s|%s|%0.4f|%0.4f|%0.4f", qUtf8Printable(Fuel),
                                 qUtf8Printable(ScottishPackageName(Package)), Ter, Fraction,
                                 Ter * Fraction);
    };
    d.ComunityHeatingScotishTERBox273Lines.add(
        line(d.PrimeFuelNameToUseInCalculation(), package1, ter1, f1));
    d.ComunityHeatingScotishTERBox273Lines.add(line(fuel2, package2, ter2, 1 - f1));

    d.ScotishPackage = package1;
    d.UnModifiedScotishPackage = unmodified1;
    RestorePV(pv1, Notional);
}

// Scotland with community heating: one notional run per heat source in the package of its fuel,
// each target weighted by the source's share of heat.
void Sap2012Worksheet::ScottishCommunityTarget(TSAP_V99_Dwelling& Notional) {
    const bool sap2012 = version() >= SAPVersions::SAP2012;
    const std::optional<QString> actualFuelName = d.PrimeFuelNameSetByRun;
    const bool networkFromDatabase = d.HeatNetwork && d.HeatNetwork->Index > 0;
    d.CommunityTER = 0;
    d.ComunityHeatingScotishTERBox273Lines.clear();
    const QStringList rows = d.CommunityHeatingHeatSourceCollection.keys();
    for (const QString& row : rows) {
        const auto fuel = static_cast<V98FuelIDs>(HeatSourceFuel(row));
        const bool special = fuel == V98FuelIDs::id_HeatFromBoilersSpecialFuel_V98FuelID;
        const double e = special ? HeatSourceSpecialFuelEmissionFactor(row) : 0;
        int package = ScottishPackageOfFuel(fuel);
        if (special && networkFromDatabase)
            package = ScottishPackageOfEmissionFactor(e);
        int fuelClass = package;
        if (special && !sap2012)
            fuelClass = 1;
        if (e > 0)
            fuelClass = package == 0 ? 1 : package;

        d.ScotishPackage = package;
        SetScottishPackageInputs(d, Notional, package);
        const auto label = static_cast<std::size_t>(std::clamp(fuelClass, 0, 6));
        d.PrimeFuelNameSetByRun = QString::fromLatin1(kCommunityFuelLabels[label]);
        NotionalHeating(fuelClass, Notional);
        ScottishNotionalPV(d.UnModifiedScotishPackage);
        RunNotional(Notional, NotionalRunFlags(e));

        const double fraction = HeatSourceHeatFraction(row);
        const double ter = sap2012 ? RoundTo2(Notional.getDCER())
                                   : RoundTo2(Notional.zCl_value + Notional.Ch_value);
        const double contribution = ter * fraction;
        d.CommunityTER += contribution;
        if (sap2012) {
            const int kind = HeatSourceKind(row);
            const QString kindName =
                kind >= 0 && kind < static_cast<int>(kHeatSourceKindNames.size())
                    ? QString::fromLatin1(kHeatSourceKindNames[static_cast<std::size_t>(kind)])
                    : QString();
            d.ComunityHeatingScotishTERBox273Lines.add(QString::asprintf(
                "%s|%s|%s|%0.4f|%0.4f|%0.4f|%s", qUtf8Printable(FuelRecordByFuelID(fuel).FuelName),
                qUtf8Printable(kindName), qUtf8Printable(HeatSourceSpecialFuelName(row)), ter,
                contribution, fraction, qUtf8Printable(ScottishPackageName(package))));
        }
    }
    d.zTarget_Cl = 0;
    d.Target_Ch = 0;
    d.Target_Cp = 0;
    // The labels are no fuel names: later look-ups by name read the fuel the dwelling has.
    d.PrimeFuelNameSetByRun = actualFuelName;
}

// The notional dwelling's runs and the targets taken from them.
void Sap2012Worksheet::NotionalDwellingRuns() {
    TypicalNewBuildRating();
    if (!isKind(Kind::ActualDER_V98SAPTypes) || !d.TargetSAP_V99_Dwelling2)
        return;
    TSAP_V99_Dwelling& t = *d.TargetSAP_V99_Dwelling2;
    CopyStoreys(d, t);
    d.CommunityTER = 0;

    if (!m_flags.RatingsOnly) {
        const bool scotland = d.Country == Countries::id_Scotland;
        if (!scotland) {
            SetCommonNotionalInputs(d, t);
            SetEnglishNotionalInputs(d, t);
            if (version() >= SAPVersions::SAP2012) {
                SetEnglishNotionalInputs2012(d, t);
                SetEnglishFabric2012(d, t);
            } else {
                SetEnglishFabric2009(d, t);
            }
            RunNotional(t, NotionalRunFlags(0));
            if (d.Country == Countries::id_NortherIreland)
                NorthernIrelandBenchmark(t);
        } else {
            d.UnModifiedScotishPackage = d.ScotishPackage;
            if (d.ScotishPackage == kPackageSolidFuel)
                d.ScotishPackage = kPackageOil;
            SetCommonNotionalInputs(d, t);
            SetScottishNotionalInputs(d, t, d.ScotishPackage);
            if (version() >= SAPVersions::SAP2012)
                ScottishNotionalWWHRS(t);
            NotionalHeating(d.ScotishPackage, t);
            SetScottishFabric(d, t);
            ScottishNotionalPV(d.UnModifiedScotishPackage);
            if (d.PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme) {
                ScottishCommunityTarget(t);
            } else {
                RunNotional(t, NotionalRunFlags(0));
                if (version() >= SAPVersions::SAP2012 && d.getAB(BoolValue::TwoMainHeatingSystems))
                    ScottishTwoMainSystemsTarget(t);
            }
        }
    }
    TargetFabricEnergyEfficiency(t);
}

// The target fabric energy efficiency: the notional dwelling's fabric energy efficiency with the
// whole floor area cooled, plus 15 %.
void Sap2012Worksheet::TargetFabricEnergyEfficiency(const TSAP_V99_Dwelling& Notional) {
    if (!d.TargetFEESAP_V99_Dwelling)
        return;
    TSAP_V99_Dwelling& fee = *d.TargetFEESAP_V99_Dwelling;
    fee.CloneReplacingElements(Notional);
    fee.SetAR(RealValue::CooledFraction, 1);
    RunSubDwelling(fee, NotionalRunFlags(0));
    fee.ActualFEE = fee.Box[109];
    d.TFEE = RoundToPlaces(1, fee.ActualFEE * 1.15);
}
