/*
 * Works out the efficiency figures of a heating system and the losses of a combi boiler.
 * CalcBoilerEfficiencyV99 finds the system's table row, replaces its efficiencies by those of the
 * declared source (an older SEDBUK figure is converted on the way), gathers adjustments and
 * bonuses, and writes the outcome to its result and to the dwelling. The two combi loss functions
 * share a tested boiler's losses between them: the store loss that one leaves out for a boiler
 * with a store is returned by the other. Boiler records mostly come from the actual dwelling,
 * settings from the dwelling being run.
 */
#include "sap2012/HeatingEfficiencyV99.h"

#include "core/Common.h"
#include "core/text/NumberFormat.h"
#include "sap2005/worksheet/SharedWorksheetSteps.h"
#include "sap2012/DwellingResolution.h"
#include "sap2012/HeatingSystemHelpers.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/formulas/StorageFormulas.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/products/PcdbTableKeys.h"
#include "sapmodel/tables/SapNumericTables.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Group = HeatingSystemGroups;

// Database codes of a record: fan assisted, condensing, separate circulator.
constexpr int kDatabaseYes = 2;
// Boiler record main type of a combination boiler.
constexpr int kCombiMainType = 2;

// ---- Fuel classes by fuel id ----
int FuelNumber(V98FuelIDs FuelId) {
    return static_cast<int>(FuelId);
}
bool IsMainsGas(V98FuelIDs FuelId) {
    return FuelId == V98FuelIDs::id_GasMains_V98FuelID;
}
// The three classes are ranges of the numeric fuel id (1 to 2, 3 to 5, 6 to 12) and do not
// overlap, so the order of the tests on them does not matter. They depend on the numbering of
// V98FuelIDs; an id above 12 is in none of them.
bool IsGasClass(V98FuelIDs FuelId) {
    return FuelNumber(FuelId) == 1 || FuelNumber(FuelId) == 2;
}
bool IsLPGClass(V98FuelIDs FuelId) {
    return FuelNumber(FuelId) >= 3 && FuelNumber(FuelId) <= 5;
}
bool IsOilClass(V98FuelIDs FuelId) {
    return FuelNumber(FuelId) >= 6 && FuelNumber(FuelId) <= 12;
}

bool IsUnderfloor(WetHeatingEmitters Emitter) {
    return Emitter == WetHeatingEmitters::id_WetUnderConcrete ||
           Emitter == WetHeatingEmitters::id_WetUnderChipBoardz ||
           Emitter == WetHeatingEmitters::id_WetUnderScreed;
}

// Judges by the fuel group of a table row, not by the fuel id as the class tests above do.
bool IsGasOrOil(FuelGroups FuelGroup) {
    return FuelGroup == FuelGroups::id_Gas || FuelGroup == FuelGroups::id_Oil;
}

// Reads the source of the dwelling passed in, even where the boiler record itself is taken from
// the actual dwelling.
bool FromDatabase(const TSAP_V99_Dwelling& d) {
    return d.SourceOfBoilerEff == SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
}

// The controls of a boiler or heat pump's output. An enhanced load compensator is a load
// compensator too, whichever of the two flags was set for it; only it and a weather compensator
// raise a condensing boiler's efficiency.
bool HasEnhancedLoadCompensator(const TSAP_V99_Dwelling& d) {
    return d.getAB(BoolValue::EnhancedLoadCompensator);
}
bool HasLoadOrWeatherCompensator(const TSAP_V99_Dwelling& d) {
    return d.CombiWithLoadCompensator || HasEnhancedLoadCompensator(d) ||
           d.CombiWithWeatherCompensator;
}

// Round to one decimal, an exact half (within a relative 1e-9) to even.
double RoundOneDecimalHalfEven(double Value) {
    // Works in tenths: 88.25 gives 882.5, whose lower neighbour 882 is even, so the result is
    // 88.2; 88.35 gives 883.5 and goes up to 88.4. The tolerance is needed because a decimal such
    // as 88.35 has no exact binary form and its tenths may miss the half by a tiny amount.
    const double tenths = Value * 10;
    const double below = std::floor(tenths);
    const double fraction = tenths - below;
    double rounded;
    if (std::abs(fraction - 0.5) <= 1e-9 * std::max(1.0, std::abs(tenths)))
        rounded = std::fmod(below, 2.0) == 0 ? below : below + 1;
    else
        rounded = std::round(tenths);
    return rounded / 10;
}

// ---- SEDBUK conversion (SAP Appendix D2.2) ----

// The boiler kinds of the coefficient rows: 0 regular, 1 instantaneous combi, 2 storage combi.
int CombiKind(CombiBoilerTypes Type) {
    // The result indexes the coefficient tables, so it must stay within 0 to 2. Every type not
    // named here, including no combi at all, counts as regular.
    switch (Type) {
    case CombiBoilerTypes::id_CombiBoilerTypeInstantCombi:
        return 1;
    case CombiBoilerTypes::id_CombiBoilerTypeStorageCombiPrim:
    case CombiBoilerTypes::id_CombiBoilerTypeStorageCombiSecond:
        return 2;
    default:
        return 0;
    }
}

// One set of conversion figures: k1 is taken off the SEDBUK value, k2 is added for full load and
// subtracted for part load, k3 is added to the mean, and an offset turns the annual figure into a
// seasonal one.
struct SEDBUKCoefficients {
    std::array<double, 3> k{};       // k1, k2, k3
    std::array<double, 2> offsets{}; // winter, summer
};

// Picks the table row of a boiler. Oil is tested first, so an oil CPSU gets the oil row of its
// combi kind and neither the CPSU nor the modulating flag changes it. A fuel in none of the
// classes ends up with the gas and LPG rows, so callers that want nothing for such a fuel must
// test for it themselves.
SEDBUKCoefficients CoefficientsFor(V98FuelIDs FuelId, CombiBoilerTypes Type, bool Condensing,
                                   bool Modulating, bool CPSU) {
    const int kind = CombiKind(Type);
    SEDBUKCoefficients c;
    if (IsOilClass(FuelId)) {
        // Rows 1, 3, 5 by kind, the next row when condensing; offsets by kind only.
        const int row = 1 + 2 * kind + (Condensing ? 1 : 0);
        // Row numbers count from 1 and the array from 0. A condensing oil storage combi has kind
        // 2, so row 1 + 4 + 1 = 6 and index 5.
        c.k = EfficiencyAdjustmentTriplesB[static_cast<std::size_t>(row - 1)];
        c.offsets = LinearCoefficientPairsB[static_cast<std::size_t>(kind)];
        return c;
    }
    constexpr std::size_t kCPSUOffsets = 6;
    if (CPSU) {
        c.k = EfficiencyAdjustmentTriples[Condensing ? 13 : 12];
        c.offsets = LinearCoefficientPairs[kCPSUOffsets];
        return c;
    }
    // Rows 1 to 4 regular, 5 to 8 instantaneous, 9 to 12 storage combis: condensing modulating
    // last, one back when not condensing, two back when not modulating.
    const int row = 1 + 4 * kind + 3 - (Condensing ? 0 : 1) - (Modulating ? 0 : 2);
    // A condensing modulating instantaneous combi gets row 1 + 4 + 3 = 8; a regular boiler that is
    // neither condensing nor modulating gets 1 + 0 + 3 - 1 - 2 = 1.
    c.k = EfficiencyAdjustmentTriples[static_cast<std::size_t>(row - 1)];
    // Two offset pairs for each kind, the modulating one second, fill indices 0 to 5; the CPSU
    // pair follows them at 6.
    c.offsets = LinearCoefficientPairs[static_cast<std::size_t>(2 * kind + (Modulating ? 1 : 0))];
    return c;
}

// The conversion divides by this factor to reach net efficiencies and multiplies by it to come
// back to gross. Fuels outside the three classes have no factor and give 0.
double NetToGross(V98FuelIDs FuelId) {
    if (IsGasClass(FuelId))
        return 0.901;
    if (IsLPGClass(FuelId))
        return 0.921;
    if (IsOilClass(FuelId))
        return 0.937;
    return 0;
}

// ---- Table 4c adjustments of CalcBoilerEfficiencyV99 ----

// The dwelling whose records describe the heat generator of a run of Dwelling.
const TSAP_V99_Dwelling& BoilerOwner(TSAP_V99_Dwelling& Dwelling) {
    // A second main system and a Scottish target from SAP 2012 on carry boiler data of their own.
    // Every other run, such as a target elsewhere, reads the records of the actual dwelling and
    // not its own.
    if (Dwelling.V98SAPType == V98SAPTypes::SecondMainHeating_V98SAPTypes)
        return Dwelling;
    if (Dwelling.V98SAPType == V98SAPTypes::TargetTER_V98_SAPTypes &&
        Dwelling.Country == Countries::id_Scotland &&
        Dwelling.getSAPVersion() >= SAPVersions::SAP2012)
        return Dwelling;
    return ActualDwellingOf(Dwelling);
}

// The efficiency figures of the row by the source of the efficiency (step 4).
void TakeSourceEfficiencies(const TSAP_V99_Dwelling& d, const HeatingSystemChoice& System,
                            bool HeatPumpSystem, const TBoiler2009* Boiler,
                            const THeatPump2009* HeatPump, HeatingSystemRecord& Row) {
    switch (d.SourceOfBoilerEff) {
    case SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault:
        // Both seasonal figures must be present; with only one of them, the row keeps its general
        // efficiency rather than mixing the two kinds.
        if (Row.Efficiency2009Winter > 0 && Row.Efficiency2009Summer > 0) {
            Row.SpaceEfficiency = Row.Efficiency2009Winter;
            Row.SpaceEfficiencySummer = Row.Efficiency2009Summer;
        }
        break;
    case SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK: {
        // The two systems keep their SEDBUK editions in separate values, but the declared
        // efficiency and the boiler's attributes below are the same fields for both.
        const int edition = d.getAI(System.Secondary ? IntValue::SecondarySEDBUKEdition
                                                     : IntValue::MainBoilerSEDBUKEdition);
        if (edition == SEDBUKEditions::SEDBUK2009) {
            // A figure of the 2009 edition is taken as it stands. Only the space efficiency is
            // set; a summer figure still at 0 is filled from it later by the caller.
            Row.SpaceEfficiency = d.DeclaredSEDBUK;
        } else {
            const auto seasonal = [&](SeasonalEfficiency Which) {
                return SEDBUKToSeasonalEfficiency(
                    Which, System.Fuel, d.CombiBoilerType, d.DeclaredSEDBUKBoilerIsCondensing,
                    d.getAB(BoolValue::ModulatingBoiler), d.isCPSUBoiler(), d.DeclaredSEDBUK);
            };
            Row.SpaceEfficiency = seasonal(SeasonalEfficiency::Winter);
            Row.SpaceEfficiencySummer = seasonal(SeasonalEfficiency::Summer);
        }
        Row.FanAssisted = d.SEDBUKFannedFlue;
        break;
    }
    case SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs:
        // A heat-pump system without a heat-pump record falls through to the boiler record, and
        // with neither the table row's figures stay. With a record, the zeros remove the table's
        // figures, and the caller's summer fallback then also yields 0.
        if (HeatPumpSystem && HeatPump) {
            Row.SpaceEfficiency = 0;
            Row.SpaceEfficiencySummer = 0;
            if (HeatPump->SeparateCirculator == kDatabaseYes)
                Row.NumberOfPumps = 1;
        } else if (Boiler) {
            Row.SpaceEfficiency = Boiler->getSpaceEfficiency(Seasons::id_Winter);
            Row.SpaceEfficiencySummer = Boiler->getSpaceEfficiency(Seasons::id_Summer);
            Row.FanAssisted = Boiler->FanAssist == kDatabaseYes;
            // The separate circulator counts only for boiler records from the two micro-CHP
            // tables. The pump number is only ever set to 1 here, never cleared, so the table
            // row's own number survives otherwise.
            const bool microCHP =
                Boiler->TableStr == PcdbTable::T142_242 || Boiler->TableStr == PcdbTable::T143_243;
            if (microCHP && Boiler->CogenSeperateCirculator == kDatabaseYes)
                Row.NumberOfPumps = 1;
        }
        break;
    default:
        break;
    }
}

// The rises and reductions of a gas or oil boiler (step 5).
void AdjustGasOrOilBoiler(const TSAP_V99_Dwelling& d, const HeatingSystemChoice& System,
                          V98FuelIDs Fuel, const TBoiler2009* Boiler, bool ControlsFound,
                          const HeatingControlsRecord& Controls, BoilerEfficiencyV99& Out) {
    // Either the type name of the table or the database record can make the boiler condensing; the
    // record counts only when the dwelling's efficiency source is the database.
    const bool condensing = System.TypeName.contains(QLatin1String("Condensing")) ||
                            (FromDatabase(d) && Boiler && Boiler->Condensing == kDatabaseYes);
    const bool fghrs = d.getAB(BoolValue::FGHRSPresent);
    if (condensing && !fghrs && (HasEnhancedLoadCompensator(d) || d.CombiWithWeatherCompensator)) {
        // The star flag marks a rise earned by the controls with emitters other than underfloor
        // heating; the underfloor case below can replace the rise itself.
        Out.SpaceAdjustment = IsMainsGas(Fuel) ? 3 : 1.5;
        if (!IsUnderfloor(d.WetHeatingEmitter))
            Out.ControlAddsStar = true;
    }
    // Before SAP 2012, pure underfloor heating has a rise of its own. It is assigned, not added: a
    // condensing oil boiler with a weather compensator ends with 2 in place of 1.5, not with 3.5.
    // Hot water from a combi, or stored and heated by the boiler, rules it out.
    if (condensing && d.getSAPVersion() < SAPVersions::SAP2012 &&
        IsUnderfloor(d.WetHeatingEmitter) && !d.getAB(BoolValue::UnderfloorWithRadiators)) {
        using S = HotWaterSources;
        const bool storedByBoiler = (d.HotWaterSource == S::id_HotWaterTank ||
                                     d.HotWaterSource == S::id_HotWaterCommunityHeating ||
                                     d.HotWaterSource == S::id_HotWaterBoilerWithThermalStore ||
                                     d.HotWaterSource == S::id_HotWaterCPSU) &&
                                    (d.TankHeater == HotWaterHeatings::id_BoilerFeedz ||
                                     d.TankHeater == HotWaterHeatings::id_HotWaterOnlyBoiler);
        if (d.HotWaterSource != S::id_HotWaterCombiBoiler && !storedByBoiler)
            Out.SpaceAdjustment = IsMainsGas(Fuel) ? 3 : 2;
    }
    if (!ControlsFound)
        return;
    // The missing thermostat is recognised by the codes of the controls row or by its exact name,
    // so a renamed row is still caught as long as its codes are 1 and 1.
    const bool noThermostat =
        (Controls.GroupCode == 1 && Controls.OrderCode == 1) ||
        Controls.ControlsName == QLatin1String("No thermostatic control of room temperature");
    if (!noThermostat && d.BoilerInterlock)
        return;
    // Subtracted from any rise given above, so both can apply: a mains gas boiler with a weather
    // compensator but no interlock ends at 3 - 5 = -2.
    Out.SpaceAdjustment -= 5;
    // Combis and CPSUs lose only space efficiency. For the others the water figure falls too, and
    // the flag records that the cause was the interlock alone, not a missing thermostat.
    if (!TypeNameIsCombi(System.TypeName) && !d.isCPSUBoiler()) {
        Out.WaterAdjustment -= 5;
        if (!noThermostat)
            Out.WaterLoweredForInterlock = true;
    }
}

// Whether the upper-case form of Text holds Part, itself upper case: on an ASCII text, whose
// upper-case form changes only a to z, without making that form.
bool UpperCaseHolds(const QString& Text, QLatin1StringView Part) {
    // Non-ASCII text takes the slower path because its upper-case form can differ in more than
    // case: the German sharp s becomes two letters.
    const bool ascii =
        std::all_of(Text.cbegin(), Text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    return ascii ? Text.contains(Part, Qt::CaseInsensitive) : Text.toUpper().contains(Part);
}

// The checklist failure of the controls (step 7): the pass flag of the row for the dwelling's
// size and the heat pumps, cleared for the controls codes that always pass.
bool ControlsChecklistFails(const TSAP_V99_Dwelling& d, const HeatingSystemChoice& System,
                            const HeatingSystemRecord& Row, const HeatingControlsRecord& Controls) {
    constexpr double kSmallLivingAreaShare = 0.7;
    constexpr double kMediumFloorArea = 150;
    const bool heatPump = UpperCaseHolds(System.TypeName, QLatin1String("HEAT PUMP")) ||
                          UpperCaseHolds(System.SubGroupName, QLatin1String("HEAT PUMP"));
    // The order decides: a heat pump is judged by its own flag whatever the size of the dwelling.
    // A single-storey dwelling of 60 m2 counts as small from a living area of 42 m2, and exactly
    // 150 m2 is still medium.
    bool pass;
    if (heatPump)
        pass = Controls.ChecklistControlsHeatPumpPass;
    else if (d.isSingleStorey() && d.LivingArea >= kSmallLivingAreaShare * d.TotalFloorArea)
        pass = Controls.ChecklistControlsSmallPass;
    else if (d.TotalFloorArea <= kMediumFloorArea)
        pass = Controls.ChecklistControlsMediumPass;
    else
        pass = Controls.ChecklistControlsLargePass;
    const FuelGroups fuel = Row.FuelGroup;
    // These exceptions can only turn a failure into a pass. They apply to gas, oil and solid fuel
    // rows; any other fuel group keeps the flag chosen above.
    if (IsGasOrOil(fuel) || fuel == FuelGroups::id_Solid) {
        if (Controls.XMLSystemCode == 2602 || Controls.XMLSystemCode == 2604)
            pass = true;
        if (fuel == FuelGroups::id_Solid &&
            (Row.XMLSystemCode == 631 || Row.XMLSystemCode == 632) &&
            Controls.XMLSystemCode == 2601)
            pass = true;
    }
    // The table stores passes and the caller stores failures, hence the inversion.
    return !pass;
}

// The space and water percentages of a wet heat-pump system (step 8).
void HeatPumpPercentages(const TSAP_V99_Dwelling& d, const HeatingSystemRecord& Row,
                         BoilerEfficiencyV99& Out) {
    // Each step below overwrites only what its own conditions cover; when none applies, the
    // percentages keep the defaults of the result type.
    const int version = d.getSAPVersion();
    const WetHeatingEmitters emitter = d.WetHeatingEmitter;
    if (version != SAPVersions::SAP2012 &&
        (emitter == WetHeatingEmitters::id_WetEmmitterRadsz ||
         (IsUnderfloor(emitter) && d.getAB(BoolValue::UnderfloorWithRadiators)))) {
        Out.SpacePercent = HasLoadOrWeatherCompensator(d) ? 75 : 70;
        // The lowered water percentage needs a cylinder heated by the heat pump alone: help from
        // an immersion heater leaves the default in place.
        if (d.HotWaterSource == HotWaterSources::id_HotWaterTank &&
            (d.TankHeater == HotWaterHeatings::id_BoilerFeedz ||
             d.TankHeater == HotWaterHeatings::id_HotWaterOnlyBoiler) &&
            !d.HeatPumpSupplementedByImmersion)
            Out.WaterPercent = 70;
    }
    if (version < SAPVersions::SAP2012 &&
        emitter == WetHeatingEmitters::id_FanCoilUnitsHeatEmmiters)
        Out.SpacePercent = 85;
    if (version >= SAPVersions::SAP2012 && d.getAB(BoolValue::MCSInstalledHeatPump)) {
        // Space and water percentages of MCS-installed heat pumps by their SAP code.
        struct MCSPercentages {
            int code;
            double space;
            double water;
        };
        constexpr std::array<MCSPercentages, 6> kMCS{{{211, 139, 132},
                                                      {213, 139, 132},
                                                      {214, 147, 103},
                                                      {221, 132, 132},
                                                      {223, 132, 132},
                                                      {224, 103, 103}}};
        // A system code outside the list keeps its percentages. Code 214, for example, gives 147
        // for space and 103 for water.
        for (const MCSPercentages& m : kMCS)
            if (m.code == Row.XMLSystemCode) {
                Out.SpacePercent = m.space;
                Out.WaterPercent = m.water;
            }
    }
}

// The emitter temperature bonus (step 10), from the flow temperature code of string value 19.
double EmitterBonus(const TSAP_V99_Dwelling& d, V98FuelIDs Fuel) {
    // The bonus exists for SAP 2012 only, and flue gas heat recovery rules it out.
    if (d.getSAPVersion() != SAPVersions::SAP2012 || d.getAB(BoolValue::FGHRSPresent))
        return 0;
    const QString code = d.getAS(StringValue::EmitterFlowTemperature);
    const int fuel = FuelNumber(Fuel);
    // Narrower than the LPG and oil classes: fuels 4, 5 and 12 get no bonus. Flow temperature
    // codes other than 3 and 4 give none for any fuel.
    const bool otherBoilerFuel = fuel == 3 || (fuel >= 6 && fuel <= 11);
    if (IsMainsGas(Fuel))
        return code == QLatin1String("3") ? 2.4 : code == QLatin1String("4") ? 3.0 : 0;
    if (otherBoilerFuel)
        return code == QLatin1String("3") ? 1.6 : code == QLatin1String("4") ? 2.0 : 0;
    return 0;
}

// The efficiency bonus of a database controller that suits the boiler; 0 for none.
double ControllerBonus(const THeatingControl* Control, const TBoiler2009* Boiler) {
    // A controller object may exist without a record chosen for it; an index of 0 or less marks
    // that state.
    if (!Control || Control->Index <= 0)
        return 0;
    if (CheckHeatGeneratorControlsResult(Boiler, Control) != HeatGeneratorControlsCheck::Compatible)
        return 0;
    return Control->EfficiencyAdjustmentForBoiler;
}

// Writes the figures into the dwelling's fields of the system.
void StoreInDwelling(TSAP_V99_Dwelling& d, bool Secondary, const BoilerEfficiencyV99& Out) {
    // The two systems have separate fields, so calculating one leaves the other's results intact.
    if (Secondary) {
        d.SecondSpaceEffPercentAdj = Out.SpacePercent;
        d.SecondWaterEffPercentAdj = Out.WaterPercent;
        d.SecondIncrementControlStar = Out.ControlAddsStar;
        // Despite the field's name, true means that the water efficiency was lowered by 5 for a
        // missing interlock; the main system's field below has the same sense.
        d.SecondWaterEffIncreasedByTable4c = Out.WaterLoweredForInterlock;
        d.ChecklistSecondControlsFail = Out.ChecklistControlsFail;
    } else {
        d.PrimSpaceEffPercentAdj = Out.SpacePercent;
        d.PrimWaterEffPercentAdj = Out.WaterPercent;
        d.IncrementControlStar = Out.ControlAddsStar;
        d.WaterEffIncreasedByTable4c = Out.WaterLoweredForInterlock;
        d.ChecklistPrimeControlsFail = Out.ChecklistControlsFail;
    }
}

} // namespace

// Converts a pre-2009 SEDBUK figure to an annual or seasonal efficiency: the gross figure becomes
// net full-load and part-load values, these are damped and capped, and their mean is turned back
// to gross. The season only decides which offset is added at the end.
double SEDBUKToSeasonalEfficiency(SeasonalEfficiency Which, V98FuelIDs FuelId,
                                  CombiBoilerTypes CombiBoilerType, bool Condensing,
                                  bool Modulating, bool CPSU, double SEDBUK) {
    const double f = NetToGross(FuelId);
    const SEDBUKCoefficients c =
        CoefficientsFor(FuelId, CombiBoilerType, Condensing, Modulating, CPSU);
    const double k1 = c.k[0];
    const double k2 = c.k[1];
    const double k3 = c.k[2];
    double full = Over(SEDBUK - k1, f) + k2;
    double part = Over(SEDBUK - k1, f) - k2;
    // Values above the thresholds are reduced in proportion to the excess: a full-load value of
    // 100 becomes 100 - 4.5 x 0.673 = 96.97. The caps below must come after this, since they limit
    // the corrected values.
    if (full > 95.5)
        full -= (full - 95.5) * 0.673;
    if (part > 96.6)
        part -= (part - 96.6) * 0.213;
    const bool oil = IsOilClass(FuelId);
    const double fullLimit = Condensing ? 98 : 92;
    // The part-load cap of a condensing boiler depends on the fuel: 104 for oil, 106 for LPG, 108
    // otherwise. Without condensing it is 93 for oil and 91 for the rest.
    const double partLimit = Condensing ? (oil                  ? 104
                                           : IsLPGClass(FuelId) ? 106
                                                                : 108)
                                        : (oil ? 93 : 91);
    full = std::min(full, fullLimit);
    part = std::min(part, partLimit);
    // The annual figure is rounded before an offset is added, and the sum is rounded again. Adding
    // the offset to the unrounded figure could change the last decimal.
    const double annual = RoundOneDecimalHalfEven(0.5 * (full + part) * f + k3);
    switch (Which) {
    case SeasonalEfficiency::Winter:
        return RoundOneDecimalHalfEven(annual + c.offsets[0]);
    case SeasonalEfficiency::Summer:
        return RoundOneDecimalHalfEven(annual + c.offsets[1]);
    default:
        return annual;
    }
}

SeasonalOffsets SEDBUK2009SeasonalOffsets(V98FuelIDs FuelId, CombiBoilerTypes CombiBoilerType,
                                          bool Modulating, bool CPSU) {
    // Needed because CoefficientsFor would hand a fuel outside the three classes the gas and LPG
    // offsets.
    if (!IsGasClass(FuelId) && !IsLPGClass(FuelId) && !IsOilClass(FuelId))
        return {};
    // The offsets do not depend on condensing.
    const SEDBUKCoefficients c = CoefficientsFor(FuelId, CombiBoilerType, false, Modulating, CPSU);
    return {c.offsets[0], c.offsets[1]};
}

// Uses the same rounding as the older conversion, so exact halves go to the even tenth here as
// well.
double SEDBUK2009SeasonalEfficiency(double Efficiency, double Offset) {
    return RoundOneDecimalHalfEven(Efficiency + Offset);
}

// The temperature adjustment of a delayed start thermostat (Table 4e), K.
constexpr double kDelayedStartAdjustment = 0.15;

// Returns false when the system's table row is not found, but still fills Out and the dwelling's
// fields. A system of undefined group counts as found and stores the default figures, which clears
// what an earlier calculation left there.
bool CalcBoilerEfficiencyV99(TSAP_V99_Dwelling& Dwelling, const HeatingSystemChoice& System,
                             BoilerEfficiencyV99& Out) {
    TSAP_V99_Dwelling& d = Dwelling;
    Out = BoilerEfficiencyV99{};
    const V98FuelIDs fuel = System.Fuel;
    const bool heatPumpSystem =
        System.SubGroupName.compare(QLatin1String("HEAT PUMPS"), Qt::CaseInsensitive) == 0;
    const TSAP_V99_Dwelling& owner = BoilerOwner(d);
    const TBoiler2009* boiler = owner.Boiler.get();
    // The heat pump record comes from the actual dwelling even where the boiler record belongs to
    // the dwelling being run.
    const THeatPump2009* heatPump = ActualDwellingOf(d).HeatPump2009.get();
    const int version = d.getSAPVersion();

    bool found = true;
    if (System.Group != Group::id_UndefinedHeatingSystemGroup) {
        HeatingSystemRecord& row = Out.System;
        found = FindHeatingSystemRecordV98(row, System.Group, System.SubGroupName, version,
                                           System.TypeName);
        // The row's space efficiency is settled by successive overwriting, so the order matters:
        // the LPG figure of a secondary system wins over the HETAS one, and the declared source
        // below can replace either.
        if (System.HETASApproved)
            row.SpaceEfficiency = row.HETASSpaceEfficiency;
        if (System.Secondary && IsLPGClass(fuel))
            row.SpaceEfficiency = row.LPGSpaceEfficiency;

        if (found && (row.GroupCode == 1 ||
                      (row.GroupCode == 3 && FromDatabase(d) && version >= SAPVersions::SAP2012)))
            TakeSourceEfficiencies(d, System, heatPumpSystem, boiler, heatPump, row);
        else if (found && row.Efficiency2009Summer > 0)
            // A Table 4a system with a water heating efficiency of its own (warm air heating the
            // water through its circulator, a gas fire's back boiler) heats the water at it.
            row.SpaceEfficiencySummer = row.Efficiency2009Summer;

        HeatingControlsRecord controls;
        const bool controlsFound =
            FindHeatingControlsRecord(controls, static_cast<int>(System.Group), System.ControlsName,
                                      version, true, System.SubGroupName, System.TypeName);
        const bool efficiencyByBoiler =
            d.SourceOfBoilerEff == SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault ||
            d.SourceOfBoilerEff == SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK ||
            FromDatabase(d);
        if (row.GroupCode == 1 && IsGasOrOil(row.FuelGroup) && efficiencyByBoiler &&
            !heatPumpSystem)
            AdjustGasOrOilBoiler(d, System, fuel, boiler, controlsFound, controls, Out);
        // Rows of this group never reach the boiler adjustments above, which require group 1, so
        // assigning the value loses nothing.
        if (row.GroupCode == 6 && controlsFound) {
            if (controls.OrderCode == 1 || controls.OrderCode == 2)
                Out.SpaceAdjustment = -10;
            else if (controls.OrderCode == 3 || controls.OrderCode == 4)
                Out.SpaceAdjustment = -5;
            else
                Out.SpaceAdjustment = controls.TempAdj;
        }
        if (controlsFound) {
            Out.ChecklistControlsFail = ControlsChecklistFails(d, System, row, controls);
            // These stores take 0.1 K off the controls' adjustment. With an added delayed start
            // thermostat and a table value of 0, the result is 0 - 0.1 - 0.15 = -0.25 K.
            const bool storeOfItsOwn =
                d.HotWaterSource == HotWaterSources::id_HotWaterCPSU ||
                (d.HotWaterSource == HotWaterSources::id_HotWaterBoilerWithThermalStore &&
                 d.ThermalStoreType == ThermalStoreTypes::id_IntegratedThermalStoreType);
            // A delayed start thermostat added to boiler controls that have none of their own
            // lowers the temperature by a further 0.15 K, as the controls that include one do.
            const bool addedDelayedStart = !System.Secondary && row.GroupCode == 1 &&
                                           d.DelayedStartThermostat &&
                                           !controls.HasDelayedStartThermostat;
            Out.ControlsTemperatureAdjustment = controls.TempAdj - (storeOfItsOwn ? 0.1 : 0) -
                                                (addedDelayedStart ? kDelayedStartAdjustment : 0);
        }
        if (heatPumpSystem && System.Group == Group::id_Wet)
            HeatPumpPercentages(d, row, Out);
        // Must follow every step that can set a summer figure; 0 means that none was given, and
        // the water is then heated at the space efficiency.
        if (row.SpaceEfficiencySummer == 0)
            row.SpaceEfficiencySummer = row.SpaceEfficiency;

        const double emitterBonus = EmitterBonus(d, fuel);
        // The controllers belong to the same dwelling as the boiler record, because each is
        // checked for compatibility with that boiler.
        const double controllerBonus =
            std::max(ControllerBonus(owner.CompensatingHeatingControl.get(), boiler),
                     ControllerBonus(owner.TTZCHeatingControl.get(), boiler));
        // Only the larger bonus counts, never the sum: a controller worth 2.0 beside an emitter
        // bonus of 2.4 adds 2.4. The flag below is then true, as it also is on a tie, including
        // when both are 0.
        Out.SpaceAdjustment += std::max(controllerBonus, emitterBonus);
        // This field is shared by main and secondary systems, so it holds the outcome of the
        // latest calculation.
        d.DontIncreaseStartForCompensator = !(controllerBonus > emitterBonus);
        row.TemperatureAdjustment = Out.ControlsTemperatureAdjustment;
    }
    StoreInDwelling(d, System.Secondary, Out);
    return found;
}

namespace {

// Fuel codes of the product database for which a database combi has an additional loss.
constexpr std::array kCombiLossFuelCodes{1, 2, 3, 4, 7, 9, 71, 73, 74, 75, 76};
// EN 13203-2 test codes of a boiler record.
constexpr int kTestedWithSchedule = 1;
constexpr int kTestedTwoSchedules = 2;
constexpr int kTestedThreeSchedules = 3;
// Keep-hot codes of a boiler record that are electric.
constexpr int kElectricKeepHot = 2;
constexpr int kElectricKeepHotOnly = 3;

// The store volumes below which a combi counts as instantaneous and above which it has no
// additional loss, litres.
constexpr double kInstantaneousStore = 15;
constexpr double kLosslessStore = 55;

// The hot-water-use factor of Table 3a: Vd / 100 below 100 litres a day.
double UseFactor(double Vd) {
    return Vd < 100 ? Vd / 100 : 1;
}

// The profile factor L of the EN 13203-2 tests for a daily volume Vd.
double ProfileFactor(int TestsCode, double Vd) {
    // With three schedules, 30 litres a day gives the fixed 64.2, 80 litres gives 20.2, and
    // anything above 100.2 gives 0. With two schedules the factor is 0 below 100.2 litres and then
    // negative: 150 litres gives -49.8, down to the limit of -99.6.
    switch (TestsCode) {
    case kTestedThreeSchedules:
        if (Vd < 36)
            return 64.2;
        return Vd > 100.2 ? 0 : 100.2 - Vd;
    case kTestedTwoSchedules:
        if (Vd < 100.2)
            return 0;
        return Vd > 199.8 ? -99.6 : 100.2 - Vd;
    default:
        return 0;
    }
}

// The dwelling's FGHRS counts for the store: present, with a record, outside the heat-demand run.
bool FGHRSCounts(const TSAP_V99_Dwelling& d) {
    // A true result guarantees that FGHRSystem is set; CombiLossV99 relies on this when it reads
    // the store volume.
    return d.getAB(BoolValue::FGHRSPresent) && d.FGHRSystem &&
           d.V98SAPType != V98SAPTypes::HeatDemand_V98_SAPTypes;
}

// The loss of a store volume of a combi (Table 3a/3b): lossless above 55 litres, falling from
// 600 kWh a year at 15 litres.
double StoreVolumeLoss(double Volume, double Vd) {
    if (Volume > kLosslessStore)
        return 0;
    // Callers pass volumes from 15 litres up; a smaller one would give more than 600. A 35 litre
    // store with 80 litres of daily use loses (600 - 20 x 15) x 0.8 = 240 kWh a year, and at 55
    // litres the line reaches 0.
    return (600 - (Volume - kInstantaneousStore) * 15) * UseFactor(Vd);
}

} // namespace

// Returns the combi loss for a period of Days days. ElectricKeepHot is only ever set to true here,
// so the caller must clear it first. The electric part is left in the dwelling as a side effect.
double CombiLossV99(bool& ElectricKeepHot, int Days, TSAP_V99_Dwelling& Dwelling, int SAPVersion,
                    double E, double Vd) {
    TSAP_V99_Dwelling& d = Dwelling;
    const TBoiler2009* boiler = ActualDwellingOf(d).Boiler.get();
    const double fu = UseFactor(Vd);
    // The untested losses are yearly figures and are scaled to the period, 31 / 365 for a month of
    // 31 days. The electric part stored in the dwelling is not scaled.
    double daysFactor = Days / 365.0;
    d.ElectPartOfCombiLoss = 0;
    const bool fghrs = FGHRSCounts(d);
    double loss = 0;

    if (FromDatabase(d) && boiler) {
        const bool lossFuel =
            std::ranges::find(kCombiLossFuelCodes, boiler->Fuel) != kCombiLossFuelCodes.end();
        // Leaves before any loss is set, with the electric part already reset to 0.
        if (!lossFuel)
            return 0;
        const int tests = boiler->SeparateDHWTests;
        const double L = ProfileFactor(tests, Vd);
        const double store = boiler->StoreVol > 0 ? boiler->StoreVol : 0;
        // The boiler's store and the heat recovery store count together: 10 and 8 litres make 18,
        // which is enough to leave the instantaneous case.
        const double U = store + (fghrs ? d.FGHRSystem->HeatStoreTotalVolume : 0);
        if (U < kInstantaneousStore) {
            // The keep-hot figures are full yearly losses, 900 without a timer and 600 with one,
            // and do not shrink with low hot water use as the loss without keep-hot does.
            if (boiler->KeepHot > 0) {
                loss = boiler->khTimer < 1 ? 900 : 600;
                if (boiler->khPower > 0)
                    d.ElectPartOfCombiLoss = boiler->khPower * 8.76;
                if (boiler->KeepHot == kElectricKeepHotOnly)
                    d.ElectPartOfCombiLoss = loss;
                if (d.ElectPartOfCombiLoss > 0)
                    d.ElectPartOfCombiLoss = std::max(d.ElectPartOfCombiLoss, loss);
                if (boiler->KeepHot == kElectricKeepHot || boiler->KeepHot == kElectricKeepHotOnly)
                    ElectricKeepHot = true;
            } else {
                loss = 600 * fu;
            }
        } else {
            loss = StoreVolumeLoss(U, Vd);
        }
        if (tests > 0)
            d.SeparateDHWTestsStr = QStringLiteral(
                "   store loss determined from EN 13203-2 tests, taken from boiler data record");

        // For a combi with recognised tests, the figures below replace the table loss worked out
        // above; the electric part found with it stays.
        const bool combi = boiler->Maintype == kCombiMainType;
        const bool hasStore = boiler->StoreType >= 1;
        const bool ownSubsidiary = QString(boiler->SubsiduaryType) == QLatin1String("1");
        const double R1 = boiler->RejectedEnergy_R1_inHWTest1;
        if (combi && tests == kTestedWithSchedule) {
            const double F1 = boiler->StorageLossFactor_F1;
            // The tested formulas use E and Days as given, so the share of the year must not be
            // applied to them again.
            daysFactor = 1;
            if (hasStore) {
                // With a store, F1 is left out here because CombiStoreLossV99 returns it as the
                // store loss; including it would count it twice.
                loss = !ownSubsidiary && !fghrs ? E * R1 * fu : 0;
            } else if (ownSubsidiary || fghrs) {
                loss = Days * F1;
            } else {
                // With E 150, R1 0.02, F1 0.5, 31 days and full use, the loss is 150 x 0.02 + 31 x
                // 0.5 = 18.5.
                loss = E * R1 * fu + Days * F1;
                if (SAPVersion < SAPVersions::SAP2012)
                    loss = RoundDecimal(loss, 2);
            }
        } else if (combi && (tests == kTestedTwoSchedules || tests == kTestedThreeSchedules)) {
            const double F2 = boiler->StorageLossFactorF2;
            const double F3 = boiler->StorageLossFactorF3;
            // L corrects the rejected energy for a daily use that differs from the test schedule.
            // With two schedules L can be negative and lower the loss.
            const double rejected = (L * F3 + R1) * E * fu;
            daysFactor = 1;
            if (hasStore)
                loss = !ownSubsidiary && !fghrs ? rejected : 0;
            else
                loss = fghrs ? Days * F2 : Days * F2 + rejected;
        }
    } else if (!FromDatabase(d)) {
        // Without a database record only the tank volume and the keep-hot setting count. At 80
        // litres of daily use, an instantaneous combi without untimed keep-hot loses 600 x 0.8 =
        // 480 kWh a year.
        const double V = d.TankVolumeRealToUseInCalculation;
        if (V < kInstantaneousStore)
            loss = (d.SEDBUKKeepHot == SEDBUKKeepHots::id_KeepHotUnTimed ? 900 : 600) * fu;
        else
            loss = StoreVolumeLoss(V, Vd);
    }
    // The floor stops a negative profile factor from turning the loss into a gain. A database
    // source without a record also ends here, with 0.
    return std::max(0.0, daysFactor * loss);
}

// Returns the store loss as a daily figure: CombiLossV99 multiplies the same F1 and F2 by the
// number of days. Anything but a database combi with recognised tests gives 0.
double CombiStoreLossV99(const TSAP_V99_Dwelling& Dwelling, const HeatingSystemRecord& MainSystem,
                         int SAPVersion) {
    // The lookup of the actual dwelling takes a non-const reference; the cast only serves that
    // call, and the result is read as const.
    const TSAP_V99_Dwelling& actual = ActualDwellingOf(const_cast<TSAP_V99_Dwelling&>(Dwelling));
    const TBoiler2009* boiler = actual.Boiler.get();
    if (!FromDatabase(actual) || !boiler || boiler->Maintype != kCombiMainType)
        return 0;
    const int tests = boiler->SeparateDHWTests;
    const bool hasStore = boiler->StoreType >= 1;
    // Without a store of its own: the loss of a close-coupled FGHRS heat store.
    const auto fghrsStoreLoss = [&]() -> double {
        const bool ownSubsidiary = QString(boiler->SubsiduaryType) == QLatin1String("1");
        const bool fghrs = Dwelling.getAB(BoolValue::FGHRSPresent) && Dwelling.FGHRSystem;
        // A subsidiary type of 1 can stand in for the presence flag, but not for the heat recovery
        // record, whose loss rate is needed below.
        if (!(ownSubsidiary || fghrs) || !Dwelling.getIsCloseCoupledHotWaterStore() ||
            !Dwelling.FGHRSystem)
            return 0;
        return TemperatureFactorV99(StorageTemperatureInputsOf(Dwelling), false, MainSystem,
                                    SAPVersion) *
               Dwelling.FGHRSystem->HeatStoreLossRate;
    };
    double loss = 0;
    if (tests == kTestedWithSchedule)
        loss = hasStore ? boiler->StorageLossFactor_F1 : fghrsStoreLoss();
    else if (tests == kTestedTwoSchedules || tests == kTestedThreeSchedules)
        loss = hasStore ? boiler->StorageLossFactorF2 : fghrsStoreLoss();
    return std::max(0.0, loss);
}

// Extends the SAP 2005 inputs: the shared builder fills the base part, and the heat recovery and
// plate heat exchanger fields are added to it.
StorageTemperatureInputsV99 StorageTemperatureInputsOf(const TSAP_V99_Dwelling& Dwelling) {
    StorageTemperatureInputsV99 in;
    // The cast assigns to the base part of the object only, so the builder for the older type can
    // be reused unchanged.
    static_cast<StorageTemperatureInputsV98&>(in) = StorageTemperatureInputsV98Of(Dwelling);
    in.FlueGasHeatRecovery = Dwelling.getAB(BoolValue::FGHRSPresent);
    in.PlateHeatExchanger = Dwelling.getAB(BoolValue::PlateHeatExchanger);
    // A plain pointer to a record the dwelling owns; it may be null even when the presence flag is
    // set, and the result must not outlive that record.
    in.FGHR = Dwelling.FGHRSystem.get();
    return in;
}
