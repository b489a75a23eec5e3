// The first stages of the SAP 2005 worksheet: the specific fan power of the run, the element and
// opening summaries, the refresh of linked U-values, the dimensions, the ventilation rate (boxes
// 7 to 25, 36, 143, 172, 173) and the heat losses (boxes 32 to 38).

#include "sap2005/worksheet/Sap2005Worksheet.h"

#include "core/Common.h"
#include "sap2005/MechVentInUseFactors.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/worksheet/SharedWorksheetSteps.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "uvalue/engine/UvalueCalculation.h"
#include "uvalue/texts/UvalueVocabulary.h"

#include <algorithm>
#include <cmath>

namespace {

using Vent = BuildingVentilationsV98;
using Type = ElementTypes;
using Glass = GlassElementTypesNew;

// Default specific fan power (W/(l/s)) and the SAP 9.80 figure of the extract and
// positive-input systems.
constexpr double kDefaultSpecificFanPower = 2.0;
constexpr double kSap980ExtractSpecificFanPower = 0.8;

// Source of the ventilation unit's data: user-defined values or the product database.
constexpr int kUserDefinedVentData = 1;
constexpr int kDatabaseVentData = 2;

// Default heat recovery efficiency (%) of SAP 9.81 and the in-use share of a declared one with
// insulated and uninsulated ducts.
constexpr double kDefaultHeatRecoveryEfficiency = 46.2;
constexpr double kInsulatedDuctEfficiencyShare = 0.85;
constexpr double kUninsulatedDuctEfficiencyShare = 0.7;

// These three system types are the ones given the lower fan power under SAP 9.80. The same three
// share one branch in EffectiveAirChangeRate, so a type added here usually has to be considered
// there as well.
bool IsExtractOrPositiveInput(Vent type) {
    return type == Vent::id_PositiveInputFromOutside ||
           type == Vent::id_zV98WholeHouseExtracrVentilation ||
           type == Vent::id_V98DecentralizedWholeHouseExtracrVentilation;
}

bool IsRoof(Type t) {
    return t == Type::id_PitchedRoofsInsuBetweenJoist || t == Type::id_Skillingzz ||
           t == Type::id_FlatRoofz || t == Type::id_PitchedRoofsIntegratedInsulation ||
           t == Type::id_PitchedRoofsInsuBetweenRafters;
}

// Curtain walling is not a separate type: it is a flag on the element, so ElementSummaries splits
// the walls found here into two groups by that flag.
bool IsWall(Type t) {
    return t == Type::id_ExposedWall || t == Type::id_BasementWallV98SAP;
}

bool IsFloor(Type t) {
    return t == Type::id_GroundFloor || t == Type::id_ExposedFloor ||
           t == Type::id_BasementFloorV98SAP;
}

// The entry of AchievedElementsV1 that keeps the highest U-value of an element type; 0 for the
// types not kept.
int AchievedElementEntry(Type t) {
    // Entries 8 and 9 are not produced here. Basement walls and basement floors fall to 0 although
    // IsWall and IsFloor accept them, so they count in the group sums but have no entry of their
    // own.
    switch (t) {
    case Type::id_PitchedRoofsInsuBetweenJoist:
        return 1;
    case Type::id_ExposedWall:
        return 2;
    case Type::id_ExposedFloor:
        return 3;
    case Type::id_GroundFloor:
        return 4;
    case Type::id_PitchedRoofsInsuBetweenRafters:
        return 5;
    case Type::id_PitchedRoofsIntegratedInsulation:
        return 6;
    case Type::id_Skillingzz:
        return 7;
    case Type::id_FlatRoofz:
        return 10;
    default:
        return 0;
    }
}

// An opening whose glazing type is undefined counts as single glazed.
bool IsSingleGlazing(Glass g) {
    return g == Glass::id_NewzUndefinedGlassElementType || g == Glass::id_zSng;
}

// This test and IsDoubleGlazing work on the numeric values of the enumeration, so inserting or
// reordering its members would silently move openings between the groups. Between them the two
// tests cover 2 to 22 without overlap: 13 is triple, 14 is double and 22 is double again.
bool IsTripleGlazing(Glass g) {
    const int n = static_cast<int>(g);
    return (n >= 8 && n <= 13) || (n >= 18 && n <= 21);
}

bool IsDoubleGlazing(Glass g) {
    const int n = static_cast<int>(g);
    return (n >= 2 && n <= 7) || (n >= 14 && n <= 17) || n == 22;
}

// Running sums of a group of elements: the highest U, the factored UA and the net area.
struct GroupSums {
    // All three start from 0, so a group without elements reports a worst U-value and an area of
    // 0.
    double worst = 0;
    double ua = 0;
    double area = 0;
    void add(double U, double UA, double Area) {
        worst = std::max(worst, U);
        ua += UA;
        area += Area;
    }
};

} // namespace

// Settles the fan power in two steps: the default of 2.0 is set first, then replaced where better
// data applies. Under SAP 9.80 only the extract and positive-input types replace it, and the
// source of the unit's data is not looked at.
void Sap2005Worksheet::SpecificFanPowerAtEntry() {
    d.SpecificFanPowerToUseInCalculation = kDefaultSpecificFanPower;
    if (!isSap981()) {
        if (IsExtractOrPositiveInput(d.VentType))
            d.SpecificFanPowerToUseInCalculation = kSap980ExtractSpecificFanPower;
        return;
    }
    // A decentralised extract system takes the user-defined route even when its source is the
    // database. Other database units have their stored figure multiplied by a duct factor: 0.8
    // with a factor of 1.25 would give 1.0.
    const int source = d.SourceOfMechVentParams;
    if (source == kUserDefinedVentData ||
        (source == kDatabaseVentData &&
         d.VentType == Vent::id_V98DecentralizedWholeHouseExtracrVentilation))
        d.MechVentUserDefinedSPFToUseInCalculation = d.getSPFFromUserDefinedData();
    else if (source == kDatabaseVentData)
        d.MechVentUserDefinedSPFToUseInCalculation =
            DuctSFPFactor(d.VentType, d.zMechVentDuctType) * d.MechVentUnmodifiedSPFFromDB;
    // With neither source chosen the default of 2.0 stays, because the user-defined working value
    // was not set by this call and may not belong to this run.
    if (source == kUserDefinedVentData || source == kDatabaseVentData)
        d.SpecificFanPowerToUseInCalculation = d.MechVentUserDefinedSPFToUseInCalculation;
}

void Sap2005Worksheet::ElementSummaries() {
    GroupSums roofs, walls, curtainWalls, floors;
    static const ElementList kNoElements;
    const ElementList& elements = d.ElementCollection ? *d.ElementCollection : kNoElements;
    // The outer loop goes by type so that the highest U-value of one type is complete before it is
    // stored. A type without elements stores 0, which clears what an earlier run left in its
    // entry.
    for (int t = 1; t <= 19; ++t) {
        const auto type = static_cast<Type>(t);
        double highest = 0;
        for (int i = 0; i < elements.count(); ++i) {
            const TElement& element = *elements.object(i);
            // An element whose openings leave no net area is skipped entirely, so its U-value
            // cannot become the worst of its group.
            if (element.ElementType != type || element.getNetArea() <= 0)
                continue;
            const double u = element.getFactoredUvalue();
            highest = std::max(highest, u);
            const double ua = element.getFactoredUA();
            const double area = element.getNetArea();
            if (IsRoof(type))
                roofs.add(u, ua, area);
            else if (IsWall(type))
                (element.CurtainWall ? curtainWalls : walls).add(u, ua, area);
            else if (IsFloor(type))
                floors.add(u, ua, area);
        }
        if (const int entry = AchievedElementEntry(type))
            d.AchievedElementsV1[entry] = highest;
    }
    d.RoofsWorstUvalue = roofs.worst;
    d.RoofsTotalArea = roofs.area;
    d.RoofsAreaWeightedUvalue = Over(roofs.ua, roofs.area);
    d.WallsWorstUvalue = walls.worst;
    d.WallsTotalArea = walls.area;
    d.WallsAreaWeightedUvalue = Over(walls.ua, walls.area);
    d.CurtainWallsWorstUvalue = curtainWalls.worst;
    d.CurtainWallsTotalArea = curtainWalls.area;
    d.CurtainWallsAreaWeightedUvalue = Over(curtainWalls.ua, curtainWalls.area);
    d.FloorsWorstUvalue = floors.worst;
    d.FloorsTotalArea = floors.area;
    d.FloorsAreaWeightedUvalue = Over(floors.ua, floors.area);
    // The combined average divides the summed UA by the summed area and is not the mean of the two
    // averages: 80 m2 at 0.3 and 20 m2 at 1.5 give (24 + 30) / 100 = 0.54, not 0.9.
    d.WallAndCurtainWallAreaWeightedUvalue =
        Over(walls.ua + curtainWalls.ua, walls.area + curtainWalls.area);
}

void Sap2005Worksheet::OpeningSummaries() {
    if (!d.ElementCollection)
        return;
    double ua = 0, area = 0, doorArea = 0;
    double single = 0, twin = 0, triple = 0;
    const ElementList& elements = *d.ElementCollection;
    for (int e = 0; e < elements.count(); ++e) {
        const TElement& element = *elements.object(e);
        if (!element.GlassCollection)
            continue;
        for (int i = 0; i < element.GlassCollection->count(); ++i) {
            const TGlassElementV98* opening = element.GlassCollection->object(i)->v98();
            if (!opening)
                continue;
            ua += opening->getGlassUA(false);
            area += opening->getGlassArea();
            d.HighestWindowUvalue = std::max(d.HighestWindowUvalue, opening->GetGlassUvalue(false));
            const WindowRooflightDoorElements kind = opening->getWindowRooflightDoorElement();
            // Solid doors and openings of undefined kind have already been added to the U-value
            // sums above, but leave here before the glazing is sorted. With 16 m2 of windows at
            // 2.0 and a 2 m2 door at 3.0, the average is 38 / 18 = 2.11 while the window area is
            // 16.
            if (kind == WindowRooflightDoorElements::id_UndefinedWindowRooflightDoorElement ||
                kind == WindowRooflightDoorElements::id_SolidDoor) {
                doorArea += opening->getGlassArea();
                continue;
            }
            const Glass glass = opening->NewGlassElementType;
            if (IsSingleGlazing(glass))
                single += opening->getGlassArea();
            else if (IsDoubleGlazing(glass))
                twin += opening->getGlassArea();
            else if (IsTripleGlazing(glass))
                triple += opening->getGlassArea();
        }
    }
    d.WindowsAreaWeightedUvalue = Over(ua, area);
    // Must be set before the percentages, which divide by it. Glazing that matches none of the
    // three tests still counts in this area, so the percentages can add up to less than 100.
    d.WindowsTotalArea = area - doorArea;
    d.WindowsPercentSingleGlazed = Over(single, d.WindowsTotalArea) * 100;
    d.WindowsPercentDoubleGlazed = Over(twin, d.WindowsTotalArea) * 100;
    d.WindowsPercentTrippleGlazed = Over(triple, d.WindowsTotalArea) * 100;
}

// The leading :: selects the free function of the same name; without it the name would find this
// member, which takes no arguments.
void Sap2005Worksheet::RefreshLinkedUvalues() {
    ::RefreshLinkedUvalues(d, m_options.Constructions, m_options.Uvalue);
}

// Rebuilds volume and floor area from the storey entries 1 to 7; entry 0 is not used. Ventilation
// divides by the volume and HeatLosses by the floor area, so both need this to have run first.
void Sap2005Worksheet::Dimensions() {
    d.TotalFloorArea = 0;
    d.DwellingVolume = 0;
    for (int k = 1; k <= 7; ++k) {
        d.zVolumeV98[k] = d.zFloorAreaV98[k] * d.zRoomHeightV98[k];
        d.TotalFloorArea += d.zFloorAreaV98[k];
        d.DwellingVolume += d.zVolumeV98[k];
    }
}

void Sap2005Worksheet::Ventilation() {
    auto& box = d.Box;
    box[7] = d.NumberOfChimneys * 40;
    box[8] = d.NumberOfFlues * 20;
    box[9] = d.NumberOfFans * 10;
    box[143] = d.NumberOfFluelessGasFires * 40;
    // Turns the hourly air volumes into air changes: one chimney and two fans in 250 m3 give (40 +
    // 20) / 250 = 0.24.
    box[10] = Over(box[7] + box[8] + box[9] + box[143], d.DwellingVolume);
    box[11] = d.NumberOfStoreys;
    box[12] = (box[11] - 1) * 0.1;
    box[13] = d.ConstructionType == ConstructionTypes::id_Masonry ? 0.35 : 0.25;
    switch (d.FloorType) {
    case FloorTypes::id_UnsealedTimber:
        box[14] = 0.2;
        break;
    case FloorTypes::id_SealedTimber:
        box[14] = 0.1;
        break;
    default:
        box[14] = 0;
        break;
    }
    box[15] = d.DraughtLobby == DraughtLobbys::id_DraughtLobby ? 0 : 0.05;
    box[16] = d.PercentDraughtStripped;
    box[17] = 0.25 - 0.2 * box[16] / 100;
    // Falls from 0.25 with no draught stripping to 0.05 at 100 percent.
    box[18] = box[10] + box[12] + box[13] + box[14] + box[15] + box[17];

    d.DwellingFailedPressureTestToUseInCalculation = false;
    d.L50ToUseInCalculation = d.L50Value;
    const bool measuredOrAssumed = d.PressTest == PressTestsV98::id_PressTestSourceOfQ50 ||
                                   d.PressTest == PressTestsV98::id_AssumedSourceOfQ50;
    // A pressure test figure replaces the structural terms of boxes 12 to 17 but not the chimneys,
    // flues and fans of box 10: a value of 10 with 0.24 from box 10 gives 0.74.
    box[19] = measuredOrAssumed ? d.L50ToUseInCalculation / 20 + box[10] : box[18];
    box[20] = d.NumberOfShelteredSides;
    // Each sheltered side takes off 7.5 percent, so two sides leave 0.85 of the infiltration.
    box[21] = 1 - 0.075 * box[20];
    box[22] = box[19] * box[21];
    box[23] = 0;
    box[24] = 0;

    box[172] = 0;
    if (isSap981() && IsBalancedVentilation(d.VentType)) {
        // The system's own air change is raised where needed so that it and the infiltration
        // together reach at least 0.5: with two storeys and infiltration of 0.1, 0.35 becomes 0.4.
        // Box 22 must be final by now.
        box[172] = d.NumberOfStoreys < 2 ? 0.3 : 0.35;
        if (box[172] + box[22] < 0.5)
            box[172] = 0.5 - box[22];
    }
    // Cleared before the call below, which fills it only for heat recovery under SAP 9.81. That
    // call also reads boxes 22 and 172.
    box[173] = 0;
    box[25] = EffectiveAirChangeRate();
    box[36] = box[25] * 0.33 * d.DwellingVolume;
}

double Sap2005Worksheet::EffectiveAirChangeRate() {
    auto& box = d.Box;
    const double infiltration = box[22];
    switch (d.VentType) {
    case Vent::id_V98BalancedMechNoRecover:
        return isSap981() ? infiltration + box[172] : infiltration + 0.5;
    case Vent::id_V98BalancedMechWithRecover: {
        // SAP 9.80 uses a fixed addition here and leaves the efficiency in box 173 at 0.
        if (!isSap981())
            return infiltration + 0.17;
        const int source = d.SourceOfMechVentParams;
        if (source == kUserDefinedVentData)
            box[173] = d.MechVentUserDefinedEfficiency;
        else if (source == kDatabaseVentData)
            box[173] = d.CentralMEV_MVHR
                           ? d.CentralMEV_MVHR->getEfficiency(d.MechVentNumberOfWetRooms)
                           : 0;
        else
            box[173] = kDefaultHeatRecoveryEfficiency;
        // The default efficiency is used as it stands; only declared and database figures are
        // reduced for the ducts. A declared 90 with insulated ducts becomes 76.5, and with box 172
        // at 0.4 and infiltration of 0.1 the rate is 0.235 x 0.4 + 0.1 = 0.194.
        if (source == kUserDefinedVentData || source == kDatabaseVentData)
            box[173] *= d.MechVentInsulatedDuct ? kInsulatedDuctEfficiencyShare
                                                : kUninsulatedDuctEfficiencyShare;
        return (1 - box[173] / 100) * box[172] + infiltration;
    }
    case Vent::id_PositiveInputFromOutside:
    case Vent::id_zV98WholeHouseExtracrVentilation:
    case Vent::id_V98DecentralizedWholeHouseExtracrVentilation:
        // The two branches meet at 0.25, where both give 0.5, so the rate does not jump.
        return infiltration < 0.25 ? 0.5 : infiltration + 0.25;
    case Vent::id_V98NaturalWithIntermittentExtractFans:
    case Vent::id_V98NaturalWithPassiveStack:
    case Vent::id_PositiveInputFromLoft:
        // Below one air change the rate follows a curve that never drops under 0.5: 0.6 gives 0.5
        // + 0.18 = 0.68. At 1 both branches give 1.
        return infiltration >= 1 ? infiltration : 0.5 + 0.5 * infiltration * infiltration;
    case Vent::id_V98UndefinedBuildingVentilation:
        break;
    }
    // Without a ventilation type the rate is -1, which would give a negative ventilation loss
    // and a rating that looks valid: the run records the gap, and the dwelling has no rating.
    addProblem(QStringLiteral("ventilation type not given"));
    return -1;
}

void Sap2005Worksheet::HeatLosses() {
    auto& box = d.Box;
    double ua = 0;
    box[32] = 0;
    d.TotalExposedSurfaceArea = 0;
    static const ElementList kNoElements;
    const ElementList& elements = d.ElementCollection ? *d.ElementCollection : kNoElements;
    for (int e = 0; e < elements.count(); ++e) {
        const TElement& element = *elements.object(e);
        d.TotalExposedSurfaceArea += element.getGrossArea();
        ua += element.getFactoredUA();
        box[32] += element.getNetArea();
        if (!element.GlassCollection)
            continue;
        for (int i = 0; i < element.GlassCollection->count(); ++i)
            if (const TGlassElementV98* opening = element.GlassCollection->object(i)->v98()) {
                // Uses the factored UA, unlike OpeningSummaries, so box 33 cannot be rebuilt from
                // the averages stored there.
                ua += opening->getGlassFactoredUA(true);
                box[32] += opening->getGlassArea();
            }
    }
    box[33] = ua;
    // The thermal bridge allowance depends on the whole exposed area, so box 32 must already hold
    // the net elements and all their openings.
    box[34] = d.getEffectOfNonReopeatingThermalBridges(box[32]);
    box[35] = box[33] + box[34];
    // Adds the ventilation loss of box 36, so Ventilation must have run before this.
    box[37] = box[35] + box[36];
    box[38] = Over(box[37], d.TotalFloorArea);
}
