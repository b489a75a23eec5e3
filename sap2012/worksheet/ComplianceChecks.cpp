// The building-regulation checks of a SAP 2009/2012 worksheet run: summer overheating, heating
// appliance efficiencies, fabric U-values, the other failures, air permeability and the hot-water
// and solar stores.

#include "sap2012/worksheet/ComplianceChecks.h"

#include "core/Common.h"
#include "sap2005/worksheet/ComplianceChecks.h"
#include "sap2005/worksheet/DwellingOpenings.h"
#include "sap2012/HeatingSystemHelpers.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/Sap2012Worksheet.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/lookups/SapFuelFactors.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/lookups/SapTextLookups.h"
#include "sapmodel/tables/SapVersionSet.h"
#include "sapmodel/texts/SapElementVocabulary.h"

#include <algorithm>
#include <cmath>

// The SAP version matters for Scotland alone. Wales has one set for all versions, and any country
// other than these two, an undefined one included, falls through to the last set.
LimitingUvalues LimitingUvaluesV99(Countries Country, int SAPVersion) {
    constexpr LimitingUvalues kScotland992Limits{0.22, 0.15, 0.18, 1.6, 1.6, 3.3};
    constexpr LimitingUvalues kScotland2009Limits{0.25, 0.18, 0.20, 1.8, 1.8, 3.3};
    constexpr LimitingUvalues kWalesLimits{0.21, 0.15, 0.18, 1.6, 2.2, 2.2};
    constexpr LimitingUvalues kOtherCountryLimits{0.30, 0.20, 0.25, 2.0, 2.2, 2.2};
    if (Country == Countries::id_Scotland)
        return IsSap2012OrLater(SAPVersion) ? kScotland992Limits : kScotland2009Limits;
    return Country == Countries::id_Wales ? kWalesLimits : kOtherCountryLimits;
}

namespace {

using Kind = V98SAPTypes;
using FuelId = V98FuelIDs;
using HwSource = HotWaterSources;
using TankHeaterKind = HotWaterHeatings;

// Worst single-element U-values (W/m2K) and the fixed curtain-wall average.
constexpr double kWorstRoofUvalue = 0.35;
constexpr double kWorstWallUvalue = 0.70;
constexpr double kWorstBasementWallUvalue = 0.30;
constexpr double kWorstPartyWallUvalue = 0.20;
constexpr double kWorstFloorUvalue = 0.70;
constexpr double kWorstOpeningUvalue = 3.3;
// Curtain walls are averaged against this fixed figure, while the average limits of walls, floors,
// roofs and windows arrive with the caller's limits.
constexpr double kCurtainWallAverageUvalue = 2.2;

// The overheating likelihood "High".
constexpr int kHighOverheatingLikelihood = 4;

// Air permeability limits (m3/h.m2 at 50 Pa) and the date from which a failed dwelling's second
// test must meet the limit itself rather than close three quarters of the gap to its design value.
constexpr double kAirPermeabilityLimit = 10;
constexpr double kSmallDevelopmentAirPermeabilityLimit = 15;
constexpr double kRetestGapClosed = 0.75;
const QDate kRetestLimitDate(2007, 10, 31);

// Hot water store insulation below which it fails (mm).
constexpr double kMinFactoryFoam = 35;
constexpr double kMinJacket = 112;

// Solar store: litres per m2 of collector, and the share of the daily hot water use it need not
// exceed.
constexpr double kSolarStorePerPanelArea = 25;
constexpr double kSolarStoreShareOfDailyUse = 0.8;

// Each fragment ends in a comma and a space because AddFailure joins them without adding a
// separator of its own.
const QString kDraughtStripping = QStringLiteral("% of windows & doors draught stripped < 100%, ");
const QString kUninsulatedPrimary = QStringLiteral("uninsulated primary, ");
const QString kFactoryInsulation = QStringLiteral("factory tank insulation < 35mm, ");
const QString kJacketInsulation = QStringLiteral("jacket tank insulation < 112mm, ");
const QString kPrimaryUnacceptable = QStringLiteral("primary heating unacceptable, ");
const QString kSecondaryUnacceptable = QStringLiteral("secondary heating unacceptable, ");

bool InScotland(const TSAP_V99_Dwelling& d) {
    return d.Country == Countries::id_Scotland;
}

// ---- Summer overheating ----

void CheckSummerOverheating(TSAP_V99_Dwelling& d) {
    // A known orientation needs one calculation and has no worst case to report. For id_EW, every
    // orientation from id_N to id_NW is tried and the one with the highest threshold temperature
    // is kept.
    if (d.BuildingFaces != Orientations::id_EW) {
        d.WorstCaseBuildingOrientationForSummerOverheating = Orientations::id_UndefinedOrientation;
        d.CalcSummerOverheating();
    } else {
        // Each orientation is handed to the calculation; BuildingFaces stays id_EW throughout.
        double worst = -999;
        // Walking the enumeration by number relies on the orientations lying next to each other
        // between id_N and id_NW.
        for (int o = static_cast<int>(Orientations::id_N);
             o <= static_cast<int>(Orientations::id_NW); ++o) {
            const auto faces = static_cast<Orientations>(o);
            d.CalcSummerOverheating(faces);
            // The comparison is strict, so of equal results the first stays: 21, 24 and 24 keep
            // the second orientation. The start value of -999 lets the first real temperature win.
            if (d.Tthreshold > worst) {
                worst = d.Tthreshold;
                d.WorstCaseBuildingOrientationForSummerOverheating = faces;
            }
        }
        // The last trial was id_NW, so the worst orientation is calculated again to leave its
        // results in the dwelling; the likelihood test below reads Tthreshold from them.
        d.CalcSummerOverheating(d.WorstCaseBuildingOrientationForSummerOverheating);
    }
    d.CheckListSummerOverheatingFail =
        !(InScotland(d) && d.UseScotishSimplified) &&
        getOverheatingLikelihood(d.Tthreshold) == kHighOverheatingLikelihood;
}

// ---- Minimum efficiencies ----

bool IsLPG(FuelId F) {
    return F == FuelId::id_BulkLPGPropaneOrButane_V98FuelID ||
           F == FuelId::id_BottledGasPropane_V98FuelID ||
           F == FuelId::id_LPGSubjectToSpecialCondition_V98FuelID;
}
bool IsWoodPellets(FuelId F) {
    return F == FuelId::id_WoodPelletsInBags_V98FuelID || F == FuelId::id_BulkWoodPellets_V98FuelID;
}
// Pellets count as wood here. Rules that favour pellets over other wood must therefore ask
// IsWoodPellets, as wood chips would pass this test too.
bool IsWood(FuelId F) {
    return F == FuelId::id_WoodChipAnthraciteBriquette_V98FuelID || IsWoodPellets(F) ||
           F == FuelId::id_WoodChips_V98FuelID;
}
bool IsAnthraciteOrDualFuel(FuelId F) {
    return F == FuelId::id_Anthracite_V98FuelID ||
           F == FuelId::id_DualFuelApplianceAnthraciteAndWood_V98FuelID;
}

// The code text of a heating row: group, sub-group and system code joined by "|" ("1|9|1").
QString CodeText(const HeatingSystemRecord& Row) {
    return QStringLiteral("%1|%2|%3").arg(Row.GroupCode).arg(Row.SubGroupCode).arg(Row.SystemCode);
}
// Compares the whole code text, so "1|6|1" does not also match "1|6|10" or "1|6|11".
bool CodeIsOneOf(const HeatingSystemRecord& Row, std::initializer_list<const char*> Codes) {
    const QString code = CodeText(Row);
    for (const char* c : Codes)
        if (code == QLatin1String(c))
            return true;
    return false;
}

constexpr int kWetGroup = 1;
constexpr int kWarmAirGroup = 3;
constexpr int kRoomHeaterGroup = 4;
constexpr int kGasRangeCookerSubGroup = 9;
constexpr int kLastGasRangeCookerCode = 6;
constexpr int kOilRangeCookerSubGroup = 10;

bool IsGasRangeCooker(const HeatingSystemRecord& Row) {
    return Row.GroupCode == kWetGroup && Row.FuelGroup == FuelGroups::id_Gas &&
           Row.SubGroupCode == kGasRangeCookerSubGroup && Row.SystemCode >= 1 &&
           Row.SystemCode <= kLastGasRangeCookerCode;
}

// Wet systems of the gas, oil and solid fuel groups; the rows of a group exclude each other, the
// first that applies giving the minimum.
double WetSystemMinimum(const TSAP_V99_Dwelling& d, const HeatingSystemRecord& Row, FuelId F,
                        double Start) {
    const bool fromDatabase =
        d.SourceOfBoilerEff == SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
    const bool fromSEDBUK = d.SourceOfBoilerEff == SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
    // Any edition value from 2 upwards is treated as the 2009 edition.
    const bool sedbuk2009 = d.getAI(IntValue::MainBoilerSEDBUKEdition) >= 2;
    switch (Row.FuelGroup) {
    case FuelGroups::id_Gas:
        // A heat pump is kept out of the range cooker rule even if its row carries matching codes,
        // and goes on to the boiler minimum.
        if (!d.isHeatPump() && IsGasRangeCooker(Row))
            return 75;
        // Gas boilers need 88 when the efficiency comes from the database or is of the 2009
        // edition. In other cases, the default source with an older edition among them, they need
        // 90.
        return fromDatabase || sedbuk2009 ? 88 : 90;
    case FuelGroups::id_Oil:
        // Tested before the combi rule, so a row in this sub-group gets 80 whatever its type name
        // says.
        if (Row.SubGroupCode == kOilRangeCookerSubGroup)
            return 80;
        if (TypeNameIsCombi(d.PrimeTypeName))
            return 86;
        // Unlike gas, oil asks for 90 only when a SEDBUK figure of an older edition was declared.
        // A default source with such an edition gives 88 here but 90 for gas.
        return !fromSEDBUK || sedbuk2009 ? 88 : 90;
    case FuelGroups::id_Solid:
        // The minimum depends on the fuel burnt as well as the appliance: for the same row wood
        // needs 75, anthracite or dual fuel 70 and other fuels 65.
        if (CodeIsOneOf(Row, {"1|6|1", "1|6|3", "1|6|4", "1|6|8", "1|6|11"}))
            return IsWood(F) ? 75 : IsAnthraciteOrDualFuel(F) ? 70 : 65;
        // Here the order is reversed and wood has the lower minimum.
        if (CodeIsOneOf(Row, {"1|6|9", "1|6|10"}))
            return IsWood(F) ? 60 : 65;
        if (CodeIsOneOf(Row, {"1|6|7"}))
            return IsWoodPellets(F) ? 75 : 67;
        if (CodeIsOneOf(Row, {"1|6|5", "1|6|6"}))
            return 63;
        return Start;
    default:
        return Start;
    }
}

// Room heaters by their SAP code (the row's XMLSystemCode).
double RoomHeaterMinimum(const TSAP_V99_Dwelling& d, const HeatingSystemRecord& Row, FuelId F,
                         double Start) {
    switch (Row.FuelGroup) {
    // In Scotland one minimum covers all gas room heaters, so the country is tested before the
    // codes. Elsewhere codes 604 and 606 ask one point more of LPG than of other gas.
    case FuelGroups::id_Gas:
        if (InScotland(d))
            return 63;
        if (Row.XMLSystemCode == 606)
            return IsLPG(F) ? 46 : 45;
        if (Row.XMLSystemCode == 604)
            return IsLPG(F) ? 64 : 63;
        return 63;
    case FuelGroups::id_Oil:
        return 60;
    case FuelGroups::id_Solid:
        if (Row.XMLSystemCode == 632)
            return 63;
        // Only pellets reach 75; wood chips burnt in the same heater are held to 67.
        if (Row.XMLSystemCode == 634 || Row.XMLSystemCode == 636)
            return IsWoodPellets(F) ? 75 : 67;
        return Start;
    default:
        return Start;
    }
}

// ---- Main and secondary heating appliances ----

void CheckMainHeating(TSAP_V99_Dwelling& d) {
    // Picks the actual efficiency, finds the minimum for the system and compares them. The special
    // cases that follow overwrite that verdict, so their order decides which one holds.
    const HeatingSystemRecord& row = d.MainHeatingSystemRow;
    const int version = d.getSAPVersion();
    // A declared figure comes first, then the database boiler's own, which needs SAP 2012 or later
    // and a loaded boiler record. Everything else uses the efficiency of the heating table row.
    if (d.SourceOfBoilerEff == SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK)
        d.ChecklistPrimeBoilerEff = d.DeclaredSEDBUK;
    else if (IsSap2012OrLater(version) &&
             d.SourceOfBoilerEff == SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs &&
             d.Boiler)
        d.ChecklistPrimeBoilerEff = d.Boiler->AnnualSeasonalEfficiency;
    else
        d.ChecklistPrimeBoilerEff = row.SpaceEfficiency;

    // The smoke control result is a sentence rather than a flag, so the test depends on this exact
    // text.
    const auto notPermitted = [&d](V98FuelIDs Fuel) {
        return FuelSmokeControlStatement(Fuel, d.IntSmokelessArea) ==
               QLatin1String("Not permitted");
    };
    // One fuel that is not permitted is enough, whether it belongs to the main system, the second
    // community boiler or the secondary heater.
    d.ChecklistSmokeyFail = notPermitted(d.MainFuel.AsNamed) ||
                            notPermitted(d.SecondCommunityBoilerFuel.AsNamed) ||
                            notPermitted(d.SecondaryFuel.AsNamed);

    // Box 206 is what comes back as the minimum when no rule covers the system.
    d.ChecklistPrimeMinBoilerEff = MainHeatingMinimumEfficiencyV99(d, d.Box[206]);
    if (row.FuelGroup == FuelGroups::id_Gas && CodeIsOneOf(row, {"1|9|1", "1|9|2"}))
        d.ChecklistSingleBurinerRangeCookerFail = true;

    const double actual = d.ChecklistPrimeBoilerEff;
    const double minimum = d.ChecklistPrimeMinBoilerEff;
    // Micro-CHP is judged by emissions per unit of heat instead of by efficiency. Lower is better,
    // so it fails when the target is below the actual figure, the reverse of the comparison for
    // boilers.
    if (d.isMicroCHP()) {
        const double heat = SumOfMonths(d.Monthly.Box64) + SumOfMonths(d.Monthly.Box98);
        d.ChecklistHPER = Over(d.Box[265] + d.MicroCHPFuelSoldBackEmmPerYear, heat);
        const double factor =
            CalcEmissionFactorV99(d.MainFuel.OffPeak, d.Country, d.V98SAPType, 0, version);
        // The target is what a plain appliance at the minimum efficiency would emit: a factor of
        // 0.2 at 88 % gives 0.2 / 0.88 = 0.227, rounded to 0.23.
        d.ChecklistTargetHPER = RoundTo2(Over(factor, minimum / 100));
        d.ChecklistPrimeBoilerFail = RoundTo2(d.ChecklistTargetHPER) < RoundTo2(d.ChecklistHPER);
    } else {
        d.ChecklistPrimeBoilerFail = IsLessThan4dp(actual, minimum);
    }
    // The margin is in percentage points and must be exceeded: against a minimum of 88, an
    // efficiency of 93 sets the flag and 92 does not.
    d.CheckListBoilerMoreThanFourPercentBetter = IsLessThan4dp(minimum, actual - 4);

    const bool declaredRoomHeater =
        d.PrimeHeatingGroup == HeatingSystemGroups::id_Room && d.PrimaryRoomHeatingUseManuSEDBUK;
    // A default efficiency fails whatever its value, and cannot count as better than the minimum.
    // A room heater with a declared efficiency is spared, since its figure is not a default.
    if (d.SourceOfBoilerEff == SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault &&
        !declaredRoomHeater) {
        d.ChecklistPrimeBoilerFail = true;
        d.CheckListBoilerMoreThanFourPercentBetter = false;
    }

    // Comes after the default-efficiency rule so that it wins over it: heat pumps and the
    // biodiesel or bioethanol fuels, which the negated test picks out, do not fail.
    if (d.isHeatPump() || !FuelIsNotBiodieselOrBioethanol(d.MainFuel.OffPeak))
        d.ChecklistPrimeBoilerFail = false;
    // An electric system has no minimum to meet, so it is also marked as not assessed.
    if (IsElectricHeatingCode(row.XMLSystemCode)) {
        d.ChecklistPrimeBoilerFail = false;
        d.ChecklistPrimaryHeatingSystemAssessed = false;
    }
    if (IsElectricHeatingCode(d.SecondaryHeatingSystemRow.XMLSystemCode)) {
        d.ChecklistSecondBoilerFail = false;
        d.ChecklistSecondaryHeatingSystemAssessed = false;
    }
}

void CheckSecondaryHeating(TSAP_V99_Dwelling& d) {
    const double efficiency = d.SecondaryHeatingSystemRow.SpaceEfficiency;
    d.ChecklistSecondBoilerEff = efficiency;
    // The efficiency itself is the starting value, so a heater without a rule is compared with
    // itself and cannot fail.
    d.ChecklistSecondMinBoilerEff = SecondaryHeatingMinimumEfficiencyV99(d, efficiency);
    d.ChecklistSecondBoilerFail =
        !InScotland(d) && IsLessThan4dp(d.ChecklistSecondBoilerEff, d.ChecklistSecondMinBoilerEff);
}

// ---- Fabric ----

// One kind of element of the fabric check: its worst limit, flag and sums.
struct FabricKind {
    // The members are pointers to fields of the dwelling, so one loop can serve each kind of
    // element. Kinds that name the same fields share their sums.
    double WorstLimit;
    bool TSAP_V98_DwellingState::*TooHigh;
    double TSAP_V98_DwellingState::*Area;
    double TSAP_V98_DwellingState::*UA;
};

using State = TSAP_V98_DwellingState;
constexpr FabricKind kRoofKind{kWorstRoofUvalue, &State::ChecklistRoofToHighV98,
                               &State::TotalRoofAreaForMaxUvalue, &State::TotalRoofUAForMaxUvalue};
constexpr FabricKind kWallKind{kWorstWallUvalue, &State::ChecklistWallToHighV98,
                               &State::TotalWallAreaForMaxUvalue, &State::TotalWallUAForMaxUvalue};
// Basement walls have their own worst limit and count with the walls for the average.
constexpr FabricKind kBasementWallKind{
    kWorstBasementWallUvalue, &State::ChecklistBasementWallToHighV98,
    &State::TotalWallAreaForMaxUvalue, &State::TotalWallUAForMaxUvalue};
constexpr FabricKind kPartyWallKind{kWorstPartyWallUvalue, &State::ChecklistPartyWallToHighV98,
                                    &State::TotalPartyWallAreaForMaxUvalue,
                                    &State::TotalPartyWallUAForMaxUvalue};
constexpr FabricKind kFloorKind{kWorstFloorUvalue, &State::ChecklistFloorToHighV98,
                                &State::TotalFloorAreaForMaxUvalue,
                                &State::TotalFloorUAForMaxUvalue};

// The kind an element is checked as, with the run's single curtain wall limit in CurtainWall;
// none for the types without a limit.
const FabricKind* KindOfElement(const TElement& Element, const FabricKind& CurtainWall) {
    using T = ElementTypes;
    // The result points at one of the constants above or at the caller's CurtainWall, which must
    // therefore outlive it. A null result means the element is neither checked nor counted.
    switch (Element.ElementType) {
    case T::id_PitchedRoofsInsuBetweenJoist:
    case T::id_PitchedRoofsIntegratedInsulation:
    case T::id_PitchedRoofsInsuBetweenRafters:
    case T::id_Skillingzz:
    case T::id_FlatRoofz:
        return &kRoofKind;
    case T::id_ExposedWall:
        // Only exposed walls can be curtain walls; the mark is not looked at for other types.
        return Element.CurtainWall ? &CurtainWall : &kWallKind;
    case T::id_BasementWallV98SAP:
        return &kBasementWallKind;
    case T::id_PartyWall:
        return &kPartyWallKind;
    case T::id_GroundFloor:
    case T::id_ExposedFloor:
    case T::id_BasementFloorV98SAP:
        return &kFloorKind;
    default:
        return nullptr;
    }
}

bool AverageExceeds(double UA, double Area, double Limit) {
    return ExceedsUvalueLimit(Over(UA, Area), Limit);
}

void CheckFabric(TSAP_V99_Dwelling& d, const ComplianceUvalueLimitsV99& Limits) {
    // Built for each run because its single-element limit comes from Limits, unlike the fixed
    // limits of the other kinds.
    const FabricKind curtainWallKind{
        Limits.SingleCurtainWall, &State::ChecklistCurtainWallToHighV98,
        &State::TotalCurtainWallAreaForMaxUvalue, &State::TotalCurtainWallUAForMaxUvalue};
    // The sums live in the dwelling and would otherwise grow with each run. Basement walls are not
    // listed because their sums are those of the walls.
    for (const FabricKind* kind :
         {&kRoofKind, &kWallKind, &kPartyWallKind, &curtainWallKind, &kFloorKind}) {
        // The arrow binds more tightly than the member-pointer operator, so this reads the pointer
        // from kind and applies it to d.
        d.*kind->Area = 0;
        d.*kind->UA = 0;
    }
    d.TotalGlassAreaForMaxUvalue = 0;
    d.TotalGlassUAForMaxUvalue = 0;

    // A dwelling without an element collection is treated as having no elements.
    const int count = d.ElementCollection ? d.ElementCollection->count() : 0;
    for (int i = 0; i < count; ++i) {
        const TElement& element = *d.ElementCollection->object(i);
        const FabricKind* kind = KindOfElement(element, curtainWallKind);
        if (!kind)
            continue;
        // Judged element by element, and the flag is only raised, so a later element within the
        // limit does not hide an earlier one above it.
        if (ExceedsUvalueLimit(element.getFactoredUvalue(), kind->WorstLimit))
            d.*kind->TooHigh = true;
        d.*kind->Area += element.getNetArea();
        d.*kind->UA += element.getFactoredUA();
    }
    // Openings are not part of the element loop and are gathered here. Doors are skipped, leaving
    // the average and the single limit to windows and rooflights.
    ForEachOpening(d, [&d](const TGlassElementV98& opening, const TElement&) {
        if (!IsWindowOrRooflight(opening.getWindowRooflightDoorElement()))
            return;
        d.TotalGlassAreaForMaxUvalue += opening.getGlassArea();
        d.TotalGlassUAForMaxUvalue += opening.getGlassUA(false);
        if (ExceedsUvalueLimit(opening.GetGlassUvalue(false), kWorstOpeningUvalue))
            d.ChecklistGlassToHighV98 = true;
    });

    // The averages need the finished sums, so they follow both loops. Basement walls weigh in here
    // although they have their own single-element limit.
    d.ChecklistAverageWallToHighV98 =
        AverageExceeds(d.TotalWallUAForMaxUvalue, d.TotalWallAreaForMaxUvalue, Limits.Wall);
    d.ChecklistAverageCurtainWallToHighV98 =
        AverageExceeds(d.TotalCurtainWallUAForMaxUvalue, d.TotalCurtainWallAreaForMaxUvalue,
                       kCurtainWallAverageUvalue);
    d.ChecklistAverageFloorToHighV98 =
        AverageExceeds(d.TotalFloorUAForMaxUvalue, d.TotalFloorAreaForMaxUvalue, Limits.Floor);
    d.ChecklistAverageRoofToHighV98 =
        AverageExceeds(d.TotalRoofUAForMaxUvalue, d.TotalRoofAreaForMaxUvalue, Limits.Roof);
    d.ChecklistAverageGlassToHighV98 =
        AverageExceeds(d.TotalGlassUAForMaxUvalue, d.TotalGlassAreaForMaxUvalue, Limits.Window);
}

// ---- Hot water ----

bool IsThermalStoreOrCPSU(const TSAP_V99_Dwelling& d) {
    return d.HotWaterSource == HwSource::id_HotWaterBoilerWithThermalStore ||
           d.HotWaterSource == HwSource::id_HotWaterCPSU;
}

// Goes by the group of the fuel's record, so new solid fuels need no change here.
bool IsSolidFuel(FuelId F) {
    return FuelRecordByFuelID(F).FuelGroup == FuelGroups::id_Solid;
}

// A tank heated by a solid fuel boiler: fed by the main boiler burning a solid fuel, or by a
// hot-water-only boiler that does.
bool IsSolidFuelBoilerTank(const TSAP_V99_Dwelling& d) {
    // The fuel that counts is that of whichever boiler heats the tank. A tank heated in another
    // way, by immersion heater for instance, is not a solid fuel one even if the main heating
    // burns coal.
    if (d.TankHeaterToUseInCalculation() == TankHeaterKind::id_BoilerFeedz)
        return IsSolidFuel(d.MainFuel.OffPeak);
    if (d.TankHeaterToUseInCalculation() == TankHeaterKind::id_HotWaterOnlyBoiler)
        return IsSolidFuel(d.WaterOnlyBoilerFuelId);
    return false;
}

void AddFailure(TSAP_V99_Dwelling& d, const QString& Fragment) {
    d.OtherFail = true;
    d.OtherFailStr += Fragment;
}

// Controls of control type below 2 that still carry an efficiency adjustment are not acceptable.
bool ControlsUnacceptable(const HeatingControlsRecord& Controls) {
    return Controls.ControlCode < 2 && Controls.Efficiency != 0;
}

void CheckOtherFailures(TSAP_V99_Dwelling& d) {
    if (IsLessThan4dp(d.PercentDraughtStripped, 100))
        AddFailure(d, kDraughtStripping);
    if (StoreChecksApply(d)) {
        // A missing insulation setting counts only when the boiler feeds the tank, because only
        // then does the primary pipework matter.
        const bool uninsulatedPrimary =
            d.getAI(IntValue::PrimaryPipeworkInsulation) == 0 &&
            d.TankHeaterToUseInCalculation() == TankHeaterKind::id_BoilerFeedz;
        if (uninsulatedPrimary || !d.zCylinderStatToUseInCalculation)
            AddFailure(d, kUninsulatedPrimary);
        // The limit itself passes, so 35 mm of foam is enough. Foam is tested for an ordinary tank
        // only, whereas the jacket test below has no such condition on the source.
        if (d.HotWaterTankInsulationTypeToUseInCalculation == Jackets::id_Foam &&
            d.HotWaterSource == HwSource::id_HotWaterTank &&
            d.HotWaterTankInsulationThicknessToUseInCalculation < kMinFactoryFoam)
            AddFailure(d, kFactoryInsulation);
        if (d.HotWaterTankInsulationTypeToUseInCalculation == Jackets::id_Jacket &&
            d.HotWaterTankInsulationThicknessToUseInCalculation < kMinJacket)
            AddFailure(d, kJacketInsulation);
    }
    d.PrimeUnAcceptable = ControlsUnacceptable(d.MainHeatingControlsRow);
    if (d.PrimeUnAcceptable)
        AddFailure(d, kPrimaryUnacceptable);
    d.SecondUnAcceptable =
        !d.CSPUisSecondaryHeating && ControlsUnacceptable(d.SecondaryHeatingControlsRow);
    // The flag records the controls as such, but the failure is added only when the secondary
    // system supplies some of the heat.
    if (d.SecondFraction != 0 && d.SecondUnAcceptable)
        AddFailure(d, kSecondaryUnacceptable);
}

// ---- Air permeability ----

void CheckPressureTest(TSAP_V99_Dwelling& d) {
    // Besides judging this dwelling, the check hands an air permeability to its target dwelling
    // when there is one. That value is 10 unless the older retest rule below changes it.
    TSAP_V99_Dwelling* target = d.TargetSAP_V99_Dwelling2.get();
    double targetL50 = kAirPermeabilityLimit;
    d.NewMaxL50 = 0;
    // At the design stage there is no test result, so the design value is both judged and used.
    // The limit is 15 for a small development without testing and 10 otherwise, and Scottish
    // dwellings do not fail here.
    if (d.AsDesigned) {
        const double limit = d.SmallDevelopmentNoPressureTesting
                                 ? kSmallDevelopmentAirPermeabilityLimit
                                 : kAirPermeabilityLimit;
        d.CheckListPressureTestFail = !InScotland(d) && d.L50Value > limit;
        d.L50ToUseInCalculation = d.L50Value;
        d.L50ToUseInCalculationSAP = d.L50Value;
    } else if (d.DwellingFailedPressureTestToUseInCalculation) {
        const double first = d.FirstPressureTestQ50Value;
        const double second = d.SecondPressureTestQ50Value;
        // A date that cannot be read is held to the limit of today's rule.
        const QDate date = PressureTestDateV99(d.SecondPressureTestDate);
        // The comparison is strict, so a second test on 31 October 2007 itself already falls under
        // the later rule.
        if (date.isValid() && date < kRetestLimitDate) {
            // With a first test of 14 and a design value of 8 the gap is 6, three quarters of it
            // is 4.5, and the second test may be at most 9.5.
            d.NewMaxL50 = first - (first - d.L50Value) * kRetestGapClosed;
            d.CheckListPressureTestFail = second > d.NewMaxL50;
            // The target follows a poor retest but does not drop below the limit: a second test of
            // 11.2 gives 11.2, one of 9 gives 10.
            targetL50 = std::max(second, kAirPermeabilityLimit);
        } else {
            d.CheckListPressureTestFail = second > kAirPermeabilityLimit;
        }
        // After a failed first test the calculation goes on with the second result, whether or not
        // that one passes.
        d.L50ToUseInCalculation = second;
        d.L50ToUseInCalculationSAP = second;
    } else {
        d.CheckListPressureTestFail = d.L50Value > kAirPermeabilityLimit;
    }
    if (target)
        target->L50ToUseInCalculation = targetL50;
}

// ---- Hot-water store and solar store ----

// Flags of a database heat pump's vessel for the storage test of the SAP 2009/2012 sources.
bool HasNoStoreV99(const TSAP_V99_Dwelling& d) {
    const THeatPump2009* heatPump = d.HeatPump2009.get();
    // The pointer is tested first, so a dwelling without a heat pump record simply has no
    // specified vessel.
    const bool vesselSpecified = heatPump && (heatPump->HWVessel == 1 || heatPump->HWVessel == 2);
    return HasNoHotWaterStorageV99(
        d.HotWaterSource, d.CombiBoilerType, d.TankVolumeRealToUseInCalculation, 0,
        static_cast<int>(d.SourceOfBoilerEff), heatPump != nullptr, vesselSpecified);
}

void CheckHotWaterStore(TSAP_V99_Dwelling& d) {
    if (StoreChecksApply(d)) {
        d.CheckListInsulatedPrimaryFail =
            d.getAI(IntValue::PrimaryPipeworkInsulation) < 1 && IsBoilerHeatedTank(d);
        // Withdraws the failure just worked out, as from SAP 2012 a boiler with a thermal store is
        // not held to the primary insulation rule.
        if (IsSap2012OrLater(d.getSAPVersion()) &&
            d.HotWaterSource == HwSource::id_HotWaterBoilerWithThermalStore)
            d.CheckListInsulatedPrimaryFail = false;
        d.CheckListCylinderStatFail = !d.zCylinderStatToUseInCalculation;
        const double V = d.TankVolumeRealToUseInCalculation;
        // Thermal stores, CPSUs and tanks on a solid fuel boiler are allowed a larger loss than
        // other cylinders.
        const double factor = IsThermalStoreOrCPSU(d) || IsSolidFuelBoilerTank(d) ? 1.28 : 1.15;
        // For 125 litres the power is 25, so the base is 0.2 + 1.275 = 1.475. That permits 1.70
        // with the factor 1.15 and 1.89 with 1.28, so a loss of 1.8 passes only with the larger
        // factor.
        d.PermittedByDHCGCylinderLoss = (0.2 + 0.051 * std::pow(V, 2.0 / 3.0)) * factor;
        d.CheckListNoIndTimeerForDHWFail = (IsThermalStoreOrCPSU(d) || IsBoilerHeatedTank(d)) &&
                                           !d.SeperateTimerForDHWToUseInCalculation;
    }

    // The store's standing loss: volume (47), loss factor (51) and volume factor (52), without
    // the temperature factor.
    if (d.UseManuDeclaredHotWaterTankLossFactor)
        d.ChecklistCylinderLoss = d.ManuDeclaredHotWaterTankLossFactorToUseInCalculation;
    else
        d.ChecklistCylinderLoss =
            d.Box[47] * d.Box[51] * d.Box[52] * (IsThermalStoreOrCPSU(d) ? 1.22 : 1.0);
    // A system without hot water storage has no cylinder to lose heat and cannot fail, whatever
    // the loss figures hold.
    d.ChecklistCylinderLossFail =
        !HasNoStoreV99(d) && IsLessThan4dp(d.PermittedByDHCGCylinderLoss, d.ChecklistCylinderLoss);
    const bool community = d.HotWaterSource == HwSource::id_HotWaterCommunityHeating ||
                           d.HotWaterSource == HwSource::id_HotWaterCommunityDHWOnly;
    // Must follow the general test, whose result it clears: with a community scheme and no
    // cylinder in the dwelling, the loss is not the dwelling's own.
    if (community && !d.ComunityHeatHotWaterCylInHousez)
        d.ChecklistCylinderLossFail = false;
}

void CheckSolarStore(TSAP_V99_Dwelling& d) {
    // Written as a negation so that a value that is not a number also leaves the check.
    if (!(d.SolarPannelArea > 0))
        return;
    double minimum = kSolarStorePerPanelArea * d.SolarPannelArea;
    // The smaller of the two requirements applies: 4 m2 of collector asks for 100 litres, but a
    // daily use of 110 litres asks for only 88, so 88 is the minimum.
    const double shareOfDailyUse = kSolarStoreShareOfDailyUse * RoundToNearestInt(d.Box[43]);
    if (shareOfDailyUse < minimum)
        minimum = shareOfDailyUse;
    d.CheckListMinSolarHotWaterCylinderSize = RoundToNearestInt(minimum);
    // The dedicated solar volume (H11); in Scotland the effective solar volume (H13).
    const double store = InScotland(d) ? d.HBoxes[13] : d.HBoxes[11];
    // Both sides are whole litres, so a store of 87.6 rounds to 88 and meets a minimum of 88.
    d.CheckListSolarHotWaterCylinderTooSmallFail =
        RoundToNearestInt(store) < d.CheckListMinSolarHotWaterCylinderSize;
}

} // namespace

// Start is handed back when no rule fits, which lets the caller choose what "no minimum" means.
// Warm air systems have one figure for all fuels, so they need no function of their own.
double MainHeatingMinimumEfficiencyV99(const TSAP_V99_Dwelling& d, double Start) {
    const HeatingSystemRecord& row = d.MainHeatingSystemRow;
    const FuelId fuel = d.MainFuel.OffPeak;
    switch (row.GroupCode) {
    case kWetGroup:
        return WetSystemMinimum(d, row, fuel, Start);
    case kWarmAirGroup:
        return 76;
    case kRoomHeaterGroup:
        return RoomHeaterMinimum(d, row, fuel, Start);
    default:
        return Start;
    }
}

double SecondaryHeatingMinimumEfficiencyV99(const TSAP_V99_Dwelling& d, double Start) {
    const HeatingSystemRecord& row = d.SecondaryHeatingSystemRow;
    const int code = row.SystemCode;
    // Selects by sub-group first. Sub-group 1 then looks at the system code alone, while sub-group
    // 2 compares the full code text, so a row of a group other than 4 gets Start there.
    switch (row.SubGroupCode) {
    case 1:
        if (code == 5 || code == 8 || code == 9)
            return 45;
        // A minimum of 0 means these heaters cannot fail.
        if (code == 10 || code == 11)
            return 0;
        return 63;
    case 2:
        if (CodeIsOneOf(row, {"4|2|1"}))
            return 37;
        if (CodeIsOneOf(row, {"4|2|2"}))
            return 50;
        if (CodeIsOneOf(row, {"4|2|3", "4|2|5", "4|2|6"}))
            return 65;
        if (CodeIsOneOf(row, {"4|2|4"}))
            return IsWoodPellets(d.SecondaryFuel.OffPeak) ? 75 : 67;
        return Start;
    case 4:
        return 60;
    default:
        return Start;
    }
}

// Reads day/month/year, so "31/10/2007" becomes 31 October 2007. Spaces around the parts are
// accepted.
QDate PressureTestDateV99(const QString& Text) {
    const QStringList fields = Text.trimmed().split(QLatin1Char('/'));
    // Text without exactly three parts gives an invalid date, and CheckPressureTest then applies
    // the later rule.
    if (fields.size() != 3)
        return {};
    int parts[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        parts[i] = fields[i].trimmed().toInt(&ok);
        if (!ok)
            return {};
    }
    // Three numbers that form no real date, such as 31/02/2007, also end as an invalid QDate.
    return QDate(parts[2], parts[1], parts[0]);
}

// The kind of run decides how far the checks go. Overheating is worked out for every kind, main
// heating for the actual dwelling and the one standing for a second main system, and the rest for
// the actual dwelling only.
void CheckComplianceV99(TSAP_V99_Dwelling& d, const ComplianceUvalueLimitsV99& Limits) {
    CheckSummerOverheating(d);
    if (d.V98SAPType != Kind::ActualDER_V98SAPTypes &&
        d.V98SAPType != Kind::SecondMainHeating_V98SAPTypes)
        return;
    CheckMainHeating(d);
    if (d.V98SAPType != Kind::ActualDER_V98SAPTypes)
        return;
    CheckSecondaryHeating(d);
    CheckFabric(d, Limits);
    CheckOtherFailures(d);
    CheckPressureTest(d);
    CheckHotWaterStore(d);
    CheckSolarStore(d);
}

// Stage 22: the limits are those this run set for its country and version (stage 7).
void Sap2012Worksheet::ComplianceChecks() {
    // The values are matched by position and are all plain numbers, so a change in the order of
    // the struct's fields would mix up the limits without an error.
    const ComplianceUvalueLimitsV99 limits{m_limits.Wall, m_limits.Roof, m_limits.Floor,
                                           m_limits.Window, m_limits.SingleCurtainWall};
    CheckComplianceV99(d, limits);
}
