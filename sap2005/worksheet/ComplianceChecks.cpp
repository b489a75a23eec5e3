// The compliance checks of an actual SAP 2005 dwelling.

#include "sap2005/worksheet/ComplianceChecks.h"

#include "core/Common.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/worksheet/DwellingOpenings.h"
#include "sap2005/worksheet/Sap2005UvalueLimits.h"
#include "sap2005/worksheet/Sap2005Worksheet.h"
#include "sapmodel/formulas/HotWaterFormulas.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapHeatingLookups.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Worst-element U-value limits (W/m2K).
constexpr double kWorstRoofUvalue = 0.35;
constexpr double kWorstWallUvalue = 0.7;
constexpr double kWorstCurtainWallUvalue = 2.2;
constexpr double kWorstFloorUvalue = 0.7;
constexpr double kWorstOpeningUvalue = 3.3;

// Hot water cylinder insulation below which the store fails (mm).
constexpr double kMinFactoryFoam = 35;
constexpr double kMinJacket = 112;

// Design air permeability limits (m3/h.m2 at 50 Pa).
constexpr double kAirPermeabilityLimit = 10;
constexpr double kRelaxedAirPermeabilityLimit = 15;

// Solar store: litres per m2 of collector, and the share of the daily hot water use it need not
// exceed.
constexpr double kSolarStorePerPanelArea = 25;
constexpr double kSolarStoreShareOfDailyUse = 0.8;

// The overheating likelihood "High".
constexpr int kHighOverheatingLikelihood = 4;

// Applications from this day on need the higher oil boiler efficiency.
const QDate kOilBoilerDate(2007, 3, 31);

// Each phrase ends in a comma and a space because AddFailure joins them by plain appending.
const QString kDraughtStripping = QStringLiteral("% of windows & doors draught stripped < 100%, ");
const QString kUninsulatedPrimary = QStringLiteral("uninsulated primary, ");
const QString kFactoryInsulation = QStringLiteral("factory tank insulation < 35mm, ");
const QString kJacketInsulation = QStringLiteral("jacket tank insulation < 112mm, ");
const QString kPrimaryUnacceptable = QStringLiteral("primary heating unacceptable, ");
const QString kSecondaryUnacceptable = QStringLiteral("secondary heating unacceptable, ");

// One limiting U-value group of the element check: its limit, flag and sums.
struct ElementGroup {
    double Limit;
    // Pointers to members, so that one loop serves the groups: d.*group->TooHigh is
    // ChecklistRoofToHighV98 for kRoofs and ChecklistWallToHighV98 for kWalls.
    bool TSAP_V98_DwellingState::*TooHigh;
    double TSAP_V98_DwellingState::*Area;
    double TSAP_V98_DwellingState::*UA;
};

constexpr ElementGroup kRoofs{kWorstRoofUvalue, &TSAP_V98_DwellingState::ChecklistRoofToHighV98,
                              &TSAP_V98_DwellingState::TotalRoofAreaForMaxUvalue,
                              &TSAP_V98_DwellingState::TotalRoofUAForMaxUvalue};
constexpr ElementGroup kWalls{kWorstWallUvalue, &TSAP_V98_DwellingState::ChecklistWallToHighV98,
                              &TSAP_V98_DwellingState::TotalWallAreaForMaxUvalue,
                              &TSAP_V98_DwellingState::TotalWallUAForMaxUvalue};
constexpr ElementGroup kCurtainWalls{kWorstCurtainWallUvalue,
                                     &TSAP_V98_DwellingState::ChecklistCurtainWallToHighV98,
                                     &TSAP_V98_DwellingState::TotalCurtainWallAreaForMaxUvalue,
                                     &TSAP_V98_DwellingState::TotalCurtainWallUAForMaxUvalue};
constexpr ElementGroup kFloors{kWorstFloorUvalue, &TSAP_V98_DwellingState::ChecklistFloorToHighV98,
                               &TSAP_V98_DwellingState::TotalFloorAreaForMaxUvalue,
                               &TSAP_V98_DwellingState::TotalFloorUAForMaxUvalue};

// The group an element is checked in; none for the types without a limit (semi-exposed, vehicle
// access doors, party and internal elements, undefined).
const ElementGroup* GroupOfElement(const TElement& Element) {
    using T = ElementTypes;
    switch (Element.ElementType) {
    case T::id_PitchedRoofsInsuBetweenJoist:
    case T::id_Skillingzz:
    case T::id_FlatRoofz:
    case T::id_PitchedRoofsIntegratedInsulation:
    case T::id_PitchedRoofsInsuBetweenRafters:
        return &kRoofs;
    case T::id_ExposedWall:
    case T::id_BasementWallV98SAP:
        // The curtain wall mark changes the limit as well as the sums: a U-value of 1.5 passes as
        // a curtain wall (2.2) and fails as an ordinary wall (0.7).
        return Element.CurtainWall ? &kCurtainWalls : &kWalls;
    case T::id_GroundFloor:
    case T::id_ExposedFloor:
    case T::id_BasementFloorV98SAP:
        return &kFloors;
    default:
        return nullptr;
    }
}

// Makes two tests for each group: every element against the worst permitted U-value, then the
// area-weighted average against its own limit. The sums are zeroed first, so a repeated run
// doesn't add to the old ones. The worst-element flags are only switched on here, so one that is
// set on entry stays set.
void CheckElementUvalues(TSAP_V98_Dwelling& d) {
    for (const ElementGroup* group : {&kRoofs, &kWalls, &kCurtainWalls, &kFloors}) {
        d.*group->Area = 0;
        d.*group->UA = 0;
    }
    d.TotalGlassAreaForMaxUvalue = 0;
    d.TotalGlassUAForMaxUvalue = 0;

    // A dwelling without an element list is treated as one with an empty list.
    const int count = d.ElementCollection ? d.ElementCollection->count() : 0;
    for (int i = 0; i < count; ++i) {
        const TElement& element = *d.ElementCollection->object(i);
        const ElementGroup* group = GroupOfElement(element);
        if (!group)
            continue;
        // The old flag is kept in the expression, so one failing element marks its group even when
        // later elements pass.
        d.*group->TooHigh =
            d.*group->TooHigh || ExceedsUvalueLimit(element.getFactoredUvalue(), group->Limit);
        d.*group->Area += element.getNetArea();
        d.*group->UA += element.getFactoredUA();
    }
    // Openings are summed in a walk of their own and share one limit. They have no ElementGroup,
    // since GroupOfElement sorts only elements.
    ForEachOpening(d, [&d](const TGlassElementV98& opening, const TElement&) {
        d.ChecklistGlassToHighV98 =
            d.ChecklistGlassToHighV98 ||
            ExceedsUvalueLimit(opening.GetGlassUvalue(false), kWorstOpeningUvalue);
        d.TotalGlassAreaForMaxUvalue += opening.getGlassArea();
        d.TotalGlassUAForMaxUvalue += opening.getGlassUA(false);
    });

    // The limits the run publishes program-wide, those of the dwelling's country.
    const Sap2005UvalueLimits limits = AverageUvalueLimitsV98(d.Country);
    // For example, UA sums of 8 and 6 W/K over 40 and 10 m2 average 14 / 50 = 0.28 W/m2K. A small
    // poor element can thus pass here if the rest of its group makes up for it, as long as it also
    // meets the worst-element limit.
    const auto averageAbove = [](double UA, double Area, double Limit) {
        return ExceedsUvalueLimit(Over(UA, Area), Limit);
    };
    d.ChecklistAverageWallToHighV98 =
        averageAbove(d.TotalWallUAForMaxUvalue, d.TotalWallAreaForMaxUvalue, limits.Wall);
    // The average of the curtain walls is held to the same fixed 2.2 as a single one, not to a
    // limit that depends on the country.
    d.ChecklistAverageCurtainWallToHighV98 =
        averageAbove(d.TotalCurtainWallUAForMaxUvalue, d.TotalCurtainWallAreaForMaxUvalue,
                     kWorstCurtainWallUvalue);
    d.ChecklistAverageFloorToHighV98 =
        averageAbove(d.TotalFloorUAForMaxUvalue, d.TotalFloorAreaForMaxUvalue, limits.Floor);
    d.ChecklistAverageRoofToHighV98 =
        averageAbove(d.TotalRoofUAForMaxUvalue, d.TotalRoofAreaForMaxUvalue, limits.Roof);
    d.ChecklistAverageGlassToHighV98 =
        averageAbove(d.TotalGlassUAForMaxUvalue, d.TotalGlassAreaForMaxUvalue, limits.Window);
}

// Controls of control type 1 or none (with an efficiency adjustment) are not acceptable.
bool ControlsUnacceptable(const HeatingControlsRecord& Controls) {
    // Both conditions are needed: code 1 with an adjustment of -5 is refused, but a record with
    // code 0 and no adjustment is accepted.
    return Controls.ControlCode <= 1 && Controls.Efficiency != 0;
}

// The flag and the text change together, so OtherFail is set whenever a phrase has been added.
// Text already in OtherFailStr stays in front, and the finished text keeps its trailing separator.
void AddFailure(TSAP_V98_Dwelling& d, const QString& Phrase) {
    d.OtherFail = true;
    d.OtherFailStr += Phrase;
}

// Adds its findings to OtherFail and OtherFailStr as they stand on entry; it doesn't clear them.
// The store rules run only when StoreChecksApply, so a dwelling without a store isn't faulted for
// missing insulation.
void CheckFurtherFailures(TSAP_V98_Dwelling& d, const ComplianceRunValues& Run) {
    if (IsLessThan4dp(d.PercentDraughtStripped, 100))
        AddFailure(d, kDraughtStripping);
    if (StoreChecksApply(d)) {
        if ((!d.InsulatedPrimary &&
             d.TankHeaterToUseInCalculation() == HotWaterHeatings::id_BoilerFeedz) ||
            !d.zCylinderStatToUseInCalculation)
            AddFailure(d, kUninsulatedPrimary);
        // The kind of insulation picks the limit: 80 mm passes as foam but fails as a jacket. The
        // comparisons are strict, so exactly 35 mm of foam or a 112 mm jacket passes.
        if (d.HotWaterTankInsulationType == Jackets::id_Foam &&
            d.HotWaterTankInsulationThickness < kMinFactoryFoam)
            AddFailure(d, kFactoryInsulation);
        if (d.HotWaterTankInsulationType == Jackets::id_Jacket &&
            d.HotWaterTankInsulationThickness < kMinJacket)
            AddFailure(d, kJacketInsulation);
    }
    d.PrimeUnAcceptable = ControlsUnacceptable(Run.MainControls);
    // With an electric CPSU the secondary controls are not judged, and the flag is cleared
    // whatever their record holds.
    d.SecondUnAcceptable = !Run.ElectricCpsu && ControlsUnacceptable(Run.SecondControls);
    if (d.PrimeUnAcceptable)
        AddFailure(d, kPrimaryUnacceptable);
    // The flag can stay set without a failure: secondary controls count against the dwelling only
    // when the secondary system supplies a share of the heat.
    if (d.SecondFraction != 0 && d.SecondUnAcceptable)
        AddFailure(d, kSecondaryUnacceptable);
}

// The code text of a heating system row: group, sub-group and SAP code joined by "|" ("1|6|3").
QString CodeText(const HeatingSystemRecord& System) {
    // The tables below are searched by exact text, so the order of the parts and the separator
    // must match their keys.
    return QStringLiteral("%1|%2|%3")
        .arg(System.GroupCode)
        .arg(System.SubGroupCode)
        .arg(System.SystemCode);
}

struct CodeMinimum {
    const char* Code;
    double Minimum;
};

// Minimum efficiencies (%) of solid fuel boilers by code text.
constexpr CodeMinimum kSolidFuelBoilerMinimums[] = {
    {"1|6|1", 65}, {"1|6|3", 70}, {"1|6|5", 63},  {"1|6|6", 65},  {"1|6|7", 67},
    {"1|6|8", 65}, {"1|6|9", 60}, {"1|6|10", 60}, {"1|6|11", 65},
};
// Minimum efficiencies (%) of solid fuel secondary room heaters by code text.
constexpr CodeMinimum kSolidFuelRoomHeaterMinimums[] = {
    {"4|2|1", 37}, {"4|2|2", 50}, {"4|2|3", 65}, {"4|2|4", 67}, {"4|2|5", 67}, {"4|2|6", 67},
};

// Returns nullopt when the code has no row, which callers take as "no rule applies" and not as a
// minimum of zero. For example "1|6|3" gives 70 from the boiler table, while "1|6|2" isn't listed
// and gives nothing.
template <std::size_t N>
std::optional<double> MinimumOfCode(const CodeMinimum (&Table)[N], const QString& Code) {
    for (const CodeMinimum& row : Table)
        if (Code == QLatin1String(row.Code))
            return row.Minimum;
    return std::nullopt;
}

// Gas range cooker boilers (codes 1|9|1 to 1|9|6) and the single burner ones among them.
constexpr int kWetGroup = 1;
constexpr int kRangeCookerGasSubGroup = 9;
constexpr int kOilRangeCookerSubGroup = 10;
constexpr int kLastGasRangeCookerCode = 6;
constexpr int kLastSingleBurnerCode = 2;
constexpr int kWarmAirGroup = 3;
constexpr int kRoomHeaterGroup = 4;

// The minimum efficiency of the main system when a rule applies.
std::optional<double> MainMinimumEfficiency(const TSAP_V98_Dwelling& d,
                                            const HeatingSystemRecord& System,
                                            bool& SingleBurnerRangeCooker) {
    // Cleared before the switch so that each early return leaves a defined answer; only the gas
    // range cooker branch can set it.
    SingleBurnerRangeCooker = false;
    const FuelGroups fuel = System.FuelGroup;
    switch (System.GroupCode) {
    case kWetGroup:
        // Takes in every wet system that isn't gas, and heat pumps whatever their fuel. A gas heat
        // pump is neither oil nor solid fuel, so it leaves this block with no minimum instead of
        // getting the gas boiler's 86.
        if (fuel != FuelGroups::id_Gas || d.isHeatPump()) {
            if (fuel == FuelGroups::id_Oil) {
                // Tested before the date, so an oil range cooker needs 75 whenever the application
                // was made.
                if (System.SubGroupCode == kOilRangeCookerSubGroup)
                    return 75;
                // An application of 30 March 2007 needs 82 in Northern Ireland or with a combi
                // boiler and 85 otherwise; from 31 March 2007 it needs 86 in either case.
                if (d.ApplicationDate.date() < kOilBoilerDate)
                    return d.Country == Countries::id_NortherIreland ||
                                   d.HotWaterSource == HotWaterSources::id_HotWaterCombiBoiler
                               ? 82
                               : 85;
                return 86;
            }
            if (fuel == FuelGroups::id_Solid)
                return MinimumOfCode(kSolidFuelBoilerMinimums, CodeText(System));
            return std::nullopt;
        }
        // Codes 1 to 6 need 75, and of these 1 and 2 also raise the single burner mark. A higher
        // code in the same sub-group falls through to the general 86.
        if (System.SubGroupCode == kRangeCookerGasSubGroup && System.SystemCode >= 1 &&
            System.SystemCode <= kLastGasRangeCookerCode) {
            SingleBurnerRangeCooker = System.SystemCode <= kLastSingleBurnerCode;
            return 75;
        }
        return 86;
    case kWarmAirGroup:
        return 76;
    case kRoomHeaterGroup:
        if (fuel == FuelGroups::id_Gas)
            return 58;
        if (fuel == FuelGroups::id_Oil)
            return 60;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// Records the achieved and the required efficiency and compares them. The requirement starts as
// box 83 and is replaced only when a rule gives a figure, so box 83 remains the yardstick for
// systems without a rule. For micro-CHP the achieved figure is box 83 too, and the failure flag
// stays clear whatever the minimum.
void CheckMainEfficiency(TSAP_V98_Dwelling& d, const ComplianceRunValues& Run) {
    const bool microChp = d.isMicroCHP();
    d.ChecklistPrimeMinBoilerEff = d.Box[83];
    d.ChecklistPrimeBoilerEff = microChp ? d.Box[83] : Run.MainSpaceEfficiency;

    // The verdict is taken from the wording of the statement, so this text must stay identical to
    // the one the lookup returns; otherwise no fuel would ever be reported.
    const auto notPermitted = [&d](const NamedFuel& Fuel) {
        return FuelSmokeControlStatement(Fuel.AsNamed, d.IntSmokelessArea) ==
               QLatin1String("Not permitted");
    };
    // One fuel that isn't permitted is enough, whether it feeds the main system, the second
    // community boiler or the secondary system.
    d.ChecklistSmokeyFail = notPermitted(d.MainFuel) || notPermitted(d.SecondCommunityBoilerFuel) ||
                            notPermitted(d.SecondaryFuel);

    bool singleBurner = false;
    if (const auto minimum = MainMinimumEfficiency(d, Run.MainSystem, singleBurner))
        d.ChecklistPrimeMinBoilerEff = *minimum;
    if (singleBurner)
        d.ChecklistSingleBurinerRangeCookerFail = true;

    d.ChecklistPrimeBoilerFail =
        !microChp && IsLessThan4dp(d.ChecklistPrimeBoilerEff, d.ChecklistPrimeMinBoilerEff);
    // Asks for a margin of more than four percentage points, not four per cent of the minimum:
    // against 86, an efficiency of 90.5 qualifies and one of 90 does not.
    d.CheckListBoilerMoreThanFourPercentBetter =
        IsLessThan4dp(d.ChecklistPrimeMinBoilerEff, d.ChecklistPrimeBoilerEff - 4);
}

// Minimum efficiencies (%) of gas room heaters (sub-group 1) by SAP code: LPG, other gas.
struct GasRoomHeaterMinimum {
    int Code;
    double Lpg;
    double Other;
};
// The rows are found by code, so their order doesn't matter. Codes without a row, such as 1 and 7,
// have no minimum.
constexpr GasRoomHeaterMinimum kGasRoomHeaterMinimums[] = {
    {2, 64, 63}, {4, 64, 63}, {3, 60, 58}, {5, 41, 40}, {8, 41, 40}, {6, 73, 72}, {9, 46, 45},
};
constexpr int kGasRoomHeaterSubGroup = 1;
constexpr int kSolidFuelRoomHeaterSubGroup = 2;
constexpr int kOilRoomHeaterSubGroup = 4;

std::optional<double> SecondMinimumEfficiency(const HeatingSystemRecord& System,
                                              const NamedFuel& SecondaryFuel) {
    switch (System.SubGroupCode) {
    case kGasRoomHeaterSubGroup: {
        const V98FuelIDs fuel = SecondaryFuel.AsNamed;
        // Only these two fuels use the LPG column; any other fuel, even one that isn't gas, takes
        // the second figure. A heater of code 3 needs 60 on LPG and 58 otherwise.
        const bool lpg = fuel == V98FuelIDs::id_BulkLPGPropaneOrButane_V98FuelID ||
                         fuel == V98FuelIDs::id_BottledGasPropane_V98FuelID;
        for (const GasRoomHeaterMinimum& row : kGasRoomHeaterMinimums)
            if (row.Code == System.SystemCode)
                return lpg ? row.Lpg : row.Other;
        return std::nullopt;
    }
    case kSolidFuelRoomHeaterSubGroup:
        // The code text includes the group, so only a system of group 4 can find a row here:
        // "4|2|2" needs 50.
        return MinimumOfCode(kSolidFuelRoomHeaterMinimums, CodeText(System));
    case kOilRoomHeaterSubGroup:
        return 60;
    default:
        return std::nullopt;
    }
}

bool ScottishSimplified(const TSAP_V98_Dwelling& d) {
    return d.Country == Countries::id_Scotland && d.UseScotishSimplified;
}

void CheckSecondEfficiency(TSAP_V98_Dwelling& d, const ComplianceRunValues& Run) {
    // Both fields start from the same figure, so when no rule replaces the minimum the comparison
    // below finds no shortfall.
    d.ChecklistSecondMinBoilerEff = d.ChecklistSecondBoilerEff = Run.SecondSpaceEfficiency;
    if (const auto minimum = SecondMinimumEfficiency(Run.SecondSystem, d.SecondaryFuel))
        d.ChecklistSecondMinBoilerEff = *minimum;
    // The Scottish simplified route only suppresses the failure; the two efficiencies are still
    // recorded.
    d.ChecklistSecondBoilerFail =
        !ScottishSimplified(d) &&
        IsLessThan4dp(d.ChecklistSecondBoilerEff, d.ChecklistSecondMinBoilerEff);
}

// Compares L50Value with 10, or with 15 where the relaxed limit applies; a value exactly on the
// limit passes. Scotland relaxes the limit only for an as-designed dwelling: 12 passes there at
// design stage, but afterwards only as a small development without pressure testing. The design
// stage also hands the value to the two calculation fields, which are otherwise left alone.
void CheckAirPermeability(TSAP_V98_Dwelling& d) {
    d.NewMaxL50 = 0;
    if (d.AsDesigned) {
        const bool relaxed =
            d.Country == Countries::id_Scotland || d.SmallDevelopmentNoPressureTesting;
        d.CheckListPressureTestFail =
            d.L50Value > (relaxed ? kRelaxedAirPermeabilityLimit : kAirPermeabilityLimit);
        d.L50ToUseInCalculation = d.L50Value;
        d.L50ToUseInCalculationSAP = d.L50Value;
        return;
    }
    d.CheckListPressureTestFail =
        d.L50Value > (d.SmallDevelopmentNoPressureTesting ? kRelaxedAirPermeabilityLimit
                                                          : kAirPermeabilityLimit);
}

// The standing loss of a cylinder of V litres (kWh/day) before its factor.
double CylinderStandingLoss(double V) {
    // For 125 litres the power is 25, so the loss is 0.051 * 25 + 0.2 = 1.475 before the caller's
    // factor of 1.28 or 1.6.
    return 0.051 * std::pow(V, 2.0 / 3.0) + 0.2;
}
// The loss permitted to a thermal store or CPSU of V litres (kWh/day).
double StorePermittedLoss(double V) {
    // The 120 litres are a reference point, not a lower bound: 210 litres give 2.98 and 100 litres
    // give 2.76.
    return (V - 120) * 0.002 + 2.8;
}

// The first matching case wins, so the order of the tests is part of the rule. The heater is
// looked at before the kind of store, and an ordinary cylinder that matches no special case
// reaches the last line with the factor 1.6.
double PermittedCylinderLoss(const TSAP_V98_Dwelling& d, FuelGroups MainFuel) {
    using S = HotWaterSources;
    using H = HotWaterHeatings;
    const double V = d.TankVolumeRealToUseInCalculation;
    const S source = d.HotWaterSource;
    const bool immersion = d.TankHeaterToUseInCalculation() == H::id_SingleElecImmersion ||
                           d.TankHeaterToUseInCalculation() == H::id_DualElecImmersion;
    const bool combi = source == S::id_HotWaterCombiBoiler;
    const bool primaryCombi =
        combi && d.CombiBoilerType == CombiBoilerTypes::id_CombiBoilerTypeStorageCombiPrim;
    const bool secondaryCombi =
        combi && d.CombiBoilerType == CombiBoilerTypes::id_CombiBoilerTypeStorageCombiSecond;
    const bool thermalStore = source == S::id_HotWaterBoilerWithThermalStore;
    const bool cpsu = source == S::id_HotWaterCPSU;
    const bool gas = MainFuel == FuelGroups::id_Gas;
    const bool electric = MainFuel == FuelGroups::id_Electric;

    // Because this comes first, a CPSU on electricity with a boiler-heated tank gets the cylinder
    // formula here and never reaches the store formula with 0.85.
    if (immersion || (IsBoilerHeatedTank(d) && electric))
        return CylinderStandingLoss(V) * 1.28;
    if (d.TankHeaterToUseInCalculation() == H::id_UndefinedHotWaterHeating || thermalStore ||
        primaryCombi || secondaryCombi || (cpsu && gas)) {
        // Secondary storage combis take the plain cylinder figure although they share this block
        // with the stores; primary ones go on to the store formula below.
        if (secondaryCombi || source == S::id_HotWaterFromMicroCHPOrDBHeatPump)
            return CylinderStandingLoss(V) * 1.6;
        if (thermalStore || (cpsu && gas) || primaryCombi)
            return StorePermittedLoss(V);
        // An electric CPSU gets this far only when its tank heater is undefined. At 300 litres it
        // is permitted (180 * 0.002 + 2.8) * 0.85 = 2.686.
        if (cpsu && electric)
            return StorePermittedLoss(V) * 0.85;
        // Nothing is permitted to a store whose heater is undefined and whose source matches none
        // of the cases, so any noticeable loss counts as a failure in CheckHotWaterStorage.
        return 0;
    }
    return CylinderStandingLoss(V) * 1.6;
}

bool ThermalStoreOrCpsu(const TSAP_V98_Dwelling& d) {
    return d.HotWaterSource == HotWaterSources::id_HotWaterBoilerWithThermalStore ||
           d.HotWaterSource == HotWaterSources::id_HotWaterCPSU;
}

// Sets the storage flags and then compares the store's loss with the permitted one. The permitted
// loss has to be stored before that comparison, which reads it back from the dwelling. When
// StoreChecksApply is false, the fields of the first block keep what they held.
void CheckHotWaterStorage(TSAP_V98_Dwelling& d, const ComplianceRunValues& Run) {
    if (StoreChecksApply(d)) {
        d.CheckListInsulatedPrimaryFail = !d.InsulatedPrimary && IsBoilerHeatedTank(d);
        d.CheckListCylinderStatFail = !d.zCylinderStatToUseInCalculation;
        d.PermittedByDHCGCylinderLoss = PermittedCylinderLoss(d, Run.MainSystem.FuelGroup);
        // A separate timer is expected of thermal stores, CPSUs and tanks heated by a boiler; a
        // tank with an immersion heater is exempt.
        d.CheckListNoIndTimeerForDHWFail =
            !d.SeperateTimerForDHWToUseInCalculation &&
            (ThermalStoreOrCpsu(d) ||
             (d.HotWaterSource == HotWaterSources::id_HotWaterTank && IsBoilerHeatedTank(d)));
    }

    // A positive declared loss replaces the calculated one outright. Otherwise the loss is the
    // product of three boxes, raised by 1.22 for a thermal store or CPSU: a product of 2.0 becomes
    // 2.44.
    const double declared = d.ManuDeclaredHotWaterTankLossFactorToUseInCalculation;
    if (declared > 0)
        d.ChecklistCylinderLoss = declared;
    else
        d.ChecklistCylinderLoss =
            d.Box[43] * d.Box[44] * d.Box[128] * (ThermalStoreOrCpsu(d) ? 1.22 : 1.0);
    d.ChecklistCylinderLossFail =
        DwellingHasHotWaterStore(d) &&
        IsLessThan4dp(d.PermittedByDHCGCylinderLoss, d.ChecklistCylinderLoss);
}

void CheckSolarStore(TSAP_V98_Dwelling& d, const ComplianceRunValues& Run) {
    // Reset before the early return, so a dwelling whose panels were removed doesn't keep the size
    // and failure of an earlier run.
    d.CheckListMinSolarHotWaterCylinderSize = 0;
    d.CheckListSolarHotWaterCylinderTooSmallFail = false;
    if (!(d.SolarPannelArea > 0))
        return;
    // The smaller of the two requirements counts: 4 m2 of collector ask for 100 litres, but with a
    // daily use of 110 litres only 88 are needed.
    d.CheckListMinSolarHotWaterCylinderSize =
        std::min(kSolarStorePerPanelArea * d.SolarPannelArea,
                 kSolarStoreShareOfDailyUse * Run.DailyHotWaterUse);
    d.CheckListSolarHotWaterCylinderTooSmallFail =
        d.CheckListMinSolarHotWaterCylinderSize > d.HBoxes[13];
}

void SetScottishPackage(TSAP_V98_Dwelling& d, const NamedFuel& MainFuel) {
    // Outside Scotland the field is left as it was, not reset.
    if (d.Country != Countries::id_Scotland)
        return;
    d.ScotishPackage = static_cast<int>(MainFuel.row().ScotishTCERFuelFactorType);
}

} // namespace

// The second volume of the store test is 0: only the store's own volume counts.
bool DwellingHasHotWaterStore(const TSAP_V98_Dwelling& d) {
    // The lookup answers whether storage is absent, hence the negation. The combi type is passed
    // along because a combi boiler may or may not hold a store.
    return !HasNoHotWaterStorage(d.HotWaterSource, d.CombiBoilerType,
                                 d.TankVolumeRealToUseInCalculation, 0);
}

bool StoreChecksApply(const TSAP_V98_Dwelling& d) {
    // Water heated at the point of use is excluded first, so a tank volume left in the input
    // doesn't bring the store rules into play.
    return !IsInstantHotWaterAtPointOfUse(d.HotWaterSource) && DwellingHasHotWaterStore(d);
}

bool IsBoilerHeatedTank(const TSAP_V98_Dwelling& d) {
    return d.TankHeaterToUseInCalculation() == HotWaterHeatings::id_BoilerFeedz ||
           d.TankHeaterToUseInCalculation() == HotWaterHeatings::id_HotWaterOnlyBoiler;
}

bool ExceedsUvalueLimit(double U, double Limit) {
    // Half a hundredth, and what binary arithmetic leaves of a difference exact on paper.
    constexpr double kTolerance = 0.005;
    constexpr double kBinaryResidue = 1e-9;
    // Against a limit of 0.35, a U-value of 0.355 still passes and 0.356 fails. Without the
    // residue, the first could fail merely because its binary difference comes out a trace above
    // 0.005.
    return U - Limit > kTolerance + kBinaryResidue;
}

// Runs the checks in turn, each writing its answers into the dwelling. Only CheckFurtherFailures
// touches OtherFail and its text; the other checks raise checklist flags of their own, so a failed
// efficiency or U-value does not by itself set OtherFail here.
void CheckComplianceV98(TSAP_V98_Dwelling& d, const ComplianceRunValues& Run) {
    CheckElementUvalues(d);
    CheckFurtherFailures(d, Run);
    CheckMainEfficiency(d, Run);
    CheckSecondEfficiency(d, Run);
    CheckAirPermeability(d);
    CheckHotWaterStorage(d, Run);
    CheckSolarStore(d, Run);
    // Only the likelihood equal to "High" fails, and a Scottish simplified assessment is never
    // failed on overheating.
    d.CheckListSummerOverheatingFail =
        !ScottishSimplified(d) &&
        getOverheatingLikelihood(d.Tthreshold) == kHighOverheatingLikelihood;
    SetScottishPackage(d, d.MainFuel);
}

// The checks of the building regulations on the actual dwelling and their flags.
void Sap2005Worksheet::ComplianceChecks() {
    // Gathers the figures of this run that the checks need but do not read from the dwelling. They
    // must already be worked out when this is called, since they are copied here and not
    // calculated.
    ComplianceRunValues run;
    run.MainControls = m_mainControls;
    run.SecondControls = m_secondControls;
    run.MainSystem = m_mainSystem;
    run.SecondSystem = m_secondSystem;
    run.MainSpaceEfficiency = m_mainSpaceEfficiency;
    run.SecondSpaceEfficiency = m_secondSpaceEfficiency;
    run.ElectricCpsu = m_electricCpsu;
    run.DailyHotWaterUse = m_dailyHotWaterUse;
    CheckComplianceV98(d, run);
}
