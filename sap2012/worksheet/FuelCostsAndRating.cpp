// Fuel costs and the SAP rating of a SAP 2009/2012 worksheet run: the electricity tariff and its
// prices, the costs of community heating (340) to (355) or of individual systems (240) to (255)
// with the off-peak fractions, the Appendix Q features and the additional standing charges, the
// annual cost splits, and the energy cost deflator (256), cost factor (257) and rating (258).

#include "sap2012/worksheet/Sap2012Worksheet.h"

#include "core/Common.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/WorksheetBoxSlots.h"
#include "sapmodel/community/HeatSourcePasses.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/formulas/HotWaterFormulas.h"
#include "sapmodel/formulas/WorksheetResultFormulas.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/tables/SapFuelTables.h"
#include "sapmodel/tables/SapTableLookup.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Kind = V98SAPTypes;
using Fuel = V98FuelIDs;

bool IsOneOf(Fuel F, Fuel A, Fuel B) {
    return F == A || F == B;
}

constexpr Fuel kStandard = Fuel::id_StandardTarriff_V98FuelID;
constexpr Fuel k7HourOn = Fuel::id_7HourTarriffOnPeak_V98FuelID;
constexpr Fuel k7HourOff = Fuel::id_7HourTarriffOffPeak_V98FuelID;
constexpr Fuel k10HourOn = Fuel::id_10HourTarriffOnPeak_V98FuelID;
constexpr Fuel k10HourOff = Fuel::id_10HourTarriffOffPeak_V98FuelID;
constexpr Fuel k24Hour = Fuel::id_24HourHeatingTarriff_V98FuelID;
constexpr Fuel k18HourOn = Fuel::id_18HourTarriffOnPeak_V98FuelID;
constexpr Fuel k18HourOff = Fuel::id_18HourTarriffOffPeak_V98FuelID;

// The tariff name that takes the dwelling's main fuel as its tariff.
const QString kDefaultTariff = QStringLiteral("Default");

// Table 12a: the on-peak shares of the electricity prices by the tariff's on-peak fuel T1 for
// mechanical ventilation and warm-air fans, and for pumps, fans, cooling and lighting; any other
// tariff (the 24-hour tariff included) pays the standard tariff.
struct TariffElectricity {
    Fuel OnPeak;
    Fuel OffPeak;
    double FanOnPeakShare;
    double OtherOnPeakShare;
};
constexpr std::array<TariffElectricity, 3> kTariffElectricity{{
    {k7HourOn, k7HourOff, 0.71, 0.9},
    {k10HourOn, k10HourOff, 0.58, 0.8},
    {k18HourOn, k18HourOn, 1.0, 1.0},
}};
constexpr TariffElectricity kOtherTariffElectricity{kStandard, kStandard, 1.0, 1.0};

// The main heating-system row and the dwelling facts the off-peak fraction rows test.
struct OffPeakSystem {
    const HeatingSystemRecord& Row;
    HeatingSystemGroups Group;
    bool DatabaseEfficiency;
};

OffPeakSystem OffPeakSystemOf(const TSAP_V99_Dwelling& d) {
    return {d.MainHeatingSystemRow, d.PrimeHeatingGroup,
            d.SourceOfBoilerEff == SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs};
}

bool IsSystem(const OffPeakSystem& S, int Group, int SubGroup) {
    return S.Row.GroupCode == Group && S.Row.SubGroupCode == SubGroup;
}
bool IsSystem(const OffPeakSystem& S, int Group, int SubGroup, int Code) {
    return IsSystem(S, Group, SubGroup) && S.Row.SystemCode == Code;
}

// Which of the main fuel's ids a fraction row tests: its on-peak id, its off-peak id, or none.
enum class FuelTest { OnPeak, OffPeak, Any };

// One row of the high-rate fractions of main systems on off-peak tariffs (Table 12a): when the
// system matches and the tested fuel id is First (Second), the fraction FirstFraction
// (SecondFraction). A row of FuelTest::Any gives FirstFraction whatever the fuel.
struct HighRateFractionRow {
    bool (*Matches)(const OffPeakSystem&);
    FuelTest Test;
    Fuel First;
    double FirstFraction;
    Fuel Second;
    double SecondFraction;
};

// Tried in this order, a later match overriding an earlier one.
constexpr std::array<HighRateFractionRow, 13> kHighRateFractions{{
    {[](const OffPeakSystem& S) { return IsSystem(S, 1, 8, 2); }, FuelTest::OnPeak, k7HourOn, 0.8,
     k10HourOn, 0.6},
    {[](const OffPeakSystem& S) { return IsSystem(S, 1, 8, 4); }, FuelTest::OnPeak, k7HourOn, 0.9,
     k10HourOn, 0.6},
    {[](const OffPeakSystem& S) {
         return IsSystem(S, 1, 8) && S.Row.SystemCode != 2 && S.Row.SystemCode != 4;
     },
     FuelTest::OnPeak, k7HourOn, 0.7, k10HourOn, 0.6},
    {[](const OffPeakSystem& S) { return IsSystem(S, 1, 8) && S.DatabaseEfficiency; },
     FuelTest::Any, Fuel::id_UnidentifiedV98FuelID, 0.8, Fuel::id_UnidentifiedV98FuelID, 0.8},
    {[](const OffPeakSystem& S) { return IsSystem(S, 3, 5, 1) || IsSystem(S, 3, 5, 3); },
     FuelTest::OnPeak, k7HourOn, 0.7, k10HourOn, 0.6},
    {[](const OffPeakSystem& S) { return IsSystem(S, 3, 5, 2); }, FuelTest::OnPeak, k7HourOn, 0.8,
     k10HourOn, 0.6},
    {[](const OffPeakSystem& S) { return IsSystem(S, 3, 5) && S.DatabaseEfficiency; },
     FuelTest::Any, Fuel::id_UnidentifiedV98FuelID, 0.8, Fuel::id_UnidentifiedV98FuelID, 0.8},
    {[](const OffPeakSystem& S) {
         return IsSystem(S, 7, 1, 2) || IsSystem(S, 7, 1, 3) || IsSystem(S, 2, 1, 8);
     },
     FuelTest::OnPeak, k7HourOn, 0.2, k10HourOn, 0.2},
    {[](const OffPeakSystem& S) { return IsSystem(S, 1, 7, 6); }, FuelTest::OffPeak, k7HourOff, 0.9,
     k10HourOff, 0.5},
    {[](const OffPeakSystem& S) {
         return S.Group == HeatingSystemGroups::id_ElectricUnderfloorHeating &&
                S.Row.XMLSystemCode == 423;
     },
     FuelTest::OffPeak, k7HourOff, 0.2, Fuel::id_UnidentifiedV98FuelID, 0},
    {[](const OffPeakSystem& S) {
         return S.Group == HeatingSystemGroups::id_ElectricUnderfloorHeating &&
                S.Row.XMLSystemCode != 421 && S.Row.XMLSystemCode != 423;
     },
     FuelTest::OffPeak, k7HourOff, 0.9, k10HourOff, 0.5},
    {[](const OffPeakSystem& S) {
         return S.Group == HeatingSystemGroups::id_Room && S.Row.SubGroupCode == 3;
     },
     FuelTest::OffPeak, k7HourOff, 1.0, k10HourOff, 0.5},
    {[](const OffPeakSystem& S) {
         return S.Group == HeatingSystemGroups::id_zOtherHeatingSystemGroup;
     },
     FuelTest::OffPeak, k7HourOff, 1.0, k10HourOff, 0.5},
}};

// Main systems priced with a high-rate fraction: heat pumps, the off-peak room heaters, the
// electric CPSU-like wet system 7/6, other systems, electric underfloor heating and the storage
// system 2/1/8.
bool IsPricedWithHighRateFraction(const OffPeakSystem& S) {
    using G = HeatingSystemGroups;
    return (S.Group == G::id_Wet && S.Row.SubGroupCode == 8) ||
           (S.Group == G::id_WarmAir && S.Row.SubGroupCode == 5) ||
           (S.Group == G::id_Room && S.Row.SubGroupCode == 3) ||
           (S.Group == G::id_Wet && S.Row.SubGroupCode == 7 && S.Row.SystemCode == 6) ||
           S.Group == G::id_zOtherHeatingSystemGroup ||
           S.Group == G::id_ElectricUnderfloorHeating || IsSystem(S, 2, 1, 8);
}

// Table 12: the energy cost deflator of SAP 2009 and SAP 2012.
constexpr double kDeflator2009 = 0.47;
constexpr double kDeflator2012 = 0.42;

double SumOfProducts(const MonthlyBox& Units, double Price) {
    return SumOfMonths(Units) * Price / 100;
}

} // namespace

// ---- Prices ----

int Sap2012Worksheet::priceVersion() const {
    const int v = version();
    return v == SAPVersions::SAP2009Revised ? SAPVersions::SAP2009 : v;
}

double Sap2012Worksheet::price(V98FuelIDs F) {
    const double p = FuelUnitPriceByIdV99(F, m_flags.PassedPriceForEPC, priceVersion());
    if (p < 0 && F != Fuel::id_UnidentifiedV98FuelID)
        recordMissingPrice(static_cast<int>(F), FuelNameByFuelID(F), QStringLiteral("price"));
    return p;
}

double Sap2012Worksheet::blendedPrice(int Position) {
    // The positions of the 7-hour and 10-hour tariffs blend the prices of both their rates.
    if (Position >= static_cast<int>(k7HourOn) && Position <= static_cast<int>(k10HourOff)) {
        const bool sevenHour = Position <= static_cast<int>(k7HourOff);
        price(sevenHour ? k7HourOn : k10HourOn);
        price(sevenHour ? k7HourOff : k10HourOff);
    }
    const double p = BlendedFuelPriceV99(Position, m_flags.PassedPriceForEPC, priceVersion());
    if (p < 0 && Position != 0) {
        const V98FuelsRecord row = TableEntry(V98FuelsTable(), Position, V98FuelsTable()[0]);
        recordMissingPrice(static_cast<int>(row.V98FuelID), row.FuelName, QStringLiteral("price"));
    }
    return p;
}

// The water heating cost of the hot-water-only community scheme, its sources' costs summed as
// worked out.
double Sap2012Worksheet::WaterOnlySchemeWaterCost() const {
    return SumOfHeatSourceCosts(d.DHWOnlyCommunityHeatingHeatSourceCollection,
                                m_flags.PassedPriceForEPC, priceVersion())
        .Water;
}

void Sap2012Worksheet::CheckHeatSourcePrices(const StringList<>& Sources) {
    for (int i = 0; i < Sources.count(); ++i)
        price(HeatSourcePriceFuel(Sources.key(i)));
}

double Sap2012Worksheet::standingCharge(V98FuelIDs F) {
    const double charge =
        FuelStandingChargeV99(FuelRecordByFuelID(F), m_flags.PassedPriceForEPC, priceVersion());
    if (charge < 0 && F != Fuel::id_UnidentifiedV98FuelID)
        recordMissingPrice(static_cast<int>(F), FuelNameByFuelID(F),
                           QStringLiteral("standing charge"));
    return charge;
}

// A missing price still enters the costs as -1, which makes the rating and the EPC costs look
// valid although they are not: the problem takes the rating away and stops the lodgement.
void Sap2012Worksheet::recordMissingPrice(int FuelId, const QString& Name, const QString& What) {
    const QString fuel = Name.isEmpty() ? QStringLiteral("of id %1").arg(FuelId)
                                        : QStringLiteral("\"%1\" (id %2)").arg(Name).arg(FuelId);
    const QString text = QStringLiteral("no %1 for the fuel %2").arg(What, fuel);
    for (std::size_t i = m_firstProblem; i < m_problems.size(); ++i)
        if (m_problems[i].What == text)
            return;
    addDataProblem(RunProblemSubject::FuelWithoutPrice, Name, FuelId, text);
}

// ---- The tariff ----

// T1 and T2 from the tariff name (string value 1), and the electricity prices of pumps and fans,
// ventilation fans and lighting by T1.
void Sap2012Worksheet::ElectricityTariff() {
    const QString tariff = d.getAS(StringValue::ElectricityTariff);
    d.TariffAsNamed = ResolveFuelName(tariff);
    if (tariff == kDefaultTariff) {
        d.TariffOnPeakFuelId = d.MainFuel.AsNamed;
        if (FuelRecordByFuelID(d.TariffOnPeakFuelId).FuelGroup != FuelGroups::id_Electric) {
            d.TariffOnPeakFuelId = kStandard;
            d.TariffOffPeakFuelId = kStandard;
        } else {
            d.TariffOffPeakFuelId = d.MainFuel.OffPeak;
        }
    } else {
        d.TariffOnPeakFuelId = d.TariffAsNamed.AsNamed;
        d.TariffOffPeakFuelId = d.TariffAsNamed.OffPeak;
    }
    TariffElectricity prices = kOtherTariffElectricity;
    for (const TariffElectricity& row : kTariffElectricity)
        if (row.OnPeak == d.TariffOnPeakFuelId)
            prices = row;
    const double on = price(prices.OnPeak);
    const double off = price(prices.OffPeak);
    d.MechVentFanEnergyCost = WeightedMix(prices.FanOnPeakShare, off, on);
    d.PumpFanEnergyCost = WeightedMix(prices.OtherOnPeakShare, off, on);
    d.UnitCostOfLightingElectric = d.PumpFanEnergyCost;
}

// ---- Stage 20: the costs ----

void Sap2012Worksheet::FuelCostsAndRating() {
    d.CommHeatFuelCosts.fill(0);
    if (d.HotWaterSource == HotWaterSources::id_HotWaterCommunityDHWOnly)
        CheckHeatSourcePrices(d.DHWOnlyCommunityHeatingHeatSourceCollection);
    AddHeatSourceCosts(d.DHWOnlyCommunityHeatingHeatSourceCollection, d.FractionHeatFromCHP_DHW,
                       m_flags.PassedPriceForEPC, priceVersion());
    if (d.PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme)
        CommunityHeatingCosts();
    else
        IndividualHeatingCosts();
    SapRating();
}

// Section 10b: the heat sources of the scheme, (341) to (351) and the total (355), copied to
// (255), and the annual splits.
void Sap2012Worksheet::CommunityHeatingCosts() {
    IndexedArray<double, 7, 409>& box = d.Box;
    const bool waterOnlyScheme = d.HotWaterSource == HotWaterSources::id_HotWaterCommunityDHWOnly;
    CheckHeatSourcePrices(d.CommunityHeatingHeatSourceCollection);
    AddHeatSourceCosts(d.CommunityHeatingHeatSourceCollection, d.FractionHeatFromCHP,
                       m_flags.PassedPriceForEPC, priceVersion());

    // The sources' costs are summed as worked out, not as rounded in their rows.
    const HeatSourceCosts scheme = SumOfHeatSourceCosts(d.CommunityHeatingHeatSourceCollection,
                                                        m_flags.PassedPriceForEPC, priceVersion());
    const bool waterFromImmersion = IsImmersionHeater(d.TankHeater);
    d.AnnualHeatingCost = scheme.Space;
    d.AnnualHotwaterCost = 0;
    if (!waterOnlyScheme && !waterFromImmersion)
        d.AnnualHotwaterCost += scheme.Water;
    if (waterOnlyScheme)
        d.AnnualHotwaterCost += WaterOnlySchemeWaterCost();
    double total = d.AnnualHeatingCost + d.AnnualHotwaterCost;

    box[341] = SecondaryHeatingPrice() * box[309] / 100;

    const V98FuelIDs T1 = d.TariffOnPeakFuelId;
    const V98FuelIDs T2 = d.TariffOffPeakFuelId;
    if (IsImmersionHeater(d.TankHeater)) {
        d.OnPeakElecCost = price(T1);
        if (d.OffPeakElecImmers) {
            // The dwelling's own on-peak tariff, as on the individual route, so that the
            // 10-hour tariff's cylinder factor applies here too.
            box[343] =
                std::max(0.0, ImmersionOnPeakPercentageV99(d.TankHeater, T1, d.AssumedOccupancy,
                                                           d.CylinderSizeUsedForLoss));
            box[344] = 100 - box[343];
            d.OffPeakElecCost = price(T2);
            box[345] = box[343] / 100 * box[312] * d.OnPeakElecCost / 100;
            box[346] = box[344] / 100 * box[312] * d.OffPeakElecCost / 100;
            // The product database's prices of SAP 2009 carry the tariff's standing charge on
            // its off-peak rate, as Table 12 does; those of SAP 2012 on its on-peak rate.
            const bool onPeakCharge =
                m_flags.PassedPriceForEPC && version() >= SAPVersions::SAP2012;
            box[351] += standingCharge(onPeakCharge ? T1 : T2);
        } else {
            box[347] = d.OnPeakElecCost / 100 * box[312];
        }
    }

    box[348] = box[315] * d.UnitCostOfLightingElectric / 100;
    box[349] = box[BoxSlot::Box330a] * d.MechVentFanEnergyCost / 100;
    d.WarmAirFanCost = box[BoxSlot::Box330b] * d.MechVentFanEnergyCost / 100;
    d.SolarPumpCost = box[BoxSlot::Box330g] * d.PumpFanEnergyCost / 100;
    box[350] = box[332] * d.UnitCostOfLightingElectric / 100;
    box[351] += standingCharge(Fuel::id_DumyForCommunityHeatingLookup);

    box[355] = total + box[345] + box[346] + box[347] + box[341] + box[348] + box[349] +
               d.WarmAirFanCost + d.SolarPumpCost + box[351] + box[350] + d.PVGenerationCredit +
               d.HydroElectricCredit - d.EWindCost;
    box[255] = box[355];

    d.AnnualLightingCost = box[350];
    d.AnnualHeatingCost +=
        box[341] + box[348] + box[349] + d.WarmAirFanCost + box[351] + d.HydroElectricCredit;
    // An immersion's water heating is hot water cost in SAP 2009 as in SAP 2012.
    d.AnnualHotwaterCost += d.SolarPumpCost + box[345] + box[346] + box[347];
}

// The price of the secondary heating fuel: half and half of the 10-hour tariff's two rates, the
// secondary fuel's price, or the tariff's on-peak price when no secondary fuel is set.
double Sap2012Worksheet::SecondaryHeatingPrice() {
    const Fuel secondary = d.SecondaryFuel.AsNamed;
    if (IsOneOf(secondary, k10HourOn, k10HourOff))
        return 0.5 * price(secondary) + 0.5 * price(d.SecondaryFuel.OffPeak);
    if (d.SecondFuelName.isEmpty())
        return price(d.TariffOnPeakFuelId);
    return price(secondary);
}

// Section 10a, in the worksheet's order.
void Sap2012Worksheet::IndividualHeatingCosts() {
    SpaceHeatingCosts();
    WaterHeatingCosts();
    PumpFanAndLightingCosts();
    AppendixQCosts();
    StandingCharges();
    IndividualTotals();
}

// The high-rate fraction of a main system on an off-peak tariff (Table 12a), 0 when no row
// matches.
double Sap2012Worksheet::OffPeakHighRateFraction() const {
    const OffPeakSystem system = OffPeakSystemOf(d);
    const Fuel on = d.MainFuel.AsNamed;
    const Fuel off = d.MainFuel.OffPeak;
    double f = 0;
    for (const HighRateFractionRow& row : kHighRateFractions) {
        if (!row.Matches(system))
            continue;
        const Fuel tested = row.Test == FuelTest::OnPeak ? on : off;
        if (row.Test == FuelTest::Any || tested == row.First)
            f = row.FirstFraction;
        else if (tested == row.Second && row.Second != Fuel::id_UnidentifiedV98FuelID)
            f = row.SecondFraction;
    }
    return f;
}

// (240) main system 1, (241) main system 2, the electric CPSU's two rates and (242) the
// secondary system.
void Sap2012Worksheet::SpaceHeatingCosts() {
    IndexedArray<double, 7, 409>& box = d.Box;
    const Fuel mainOn = d.MainFuel.AsNamed;
    const Fuel mainOff = d.MainFuel.OffPeak;
    box[240] = box[211] * price(mainOff) / 100;
    box[241] =
        d.SecondMainHeatingSystemObjectToUse ? box[213] * price(d.SecondMainFuel.OffPeak) / 100 : 0;

    const OffPeakSystem system = OffPeakSystemOf(d);
    if (IsPricedWithHighRateFraction(system)) {
        const double f = OffPeakHighRateFraction();
        d.HeatPumpUnitPrice = f * price(mainOn) + (1 - f) * price(mainOff);
        box[240] = d.HeatPumpUnitPrice / 100 * box[211];
    }
    if (d.CSPUisSecondaryHeating) {
        box[240] = 0;
        d.ElecCPSUHighRateCost = SumOfProducts(d.Monthly.ElecCPSUHighRateUnits, price(mainOn));
        d.ElecCPSULowRateCost = SumOfProducts(d.Monthly.ElecCPSULowRateUnits, price(mainOff));
    }
    box[242] = SecondaryHeatingPrice() * box[215] / 100;
}

// (243) to (247) and the costs of a summer immersion, in their first-match order.
void Sap2012Worksheet::WaterHeatingCosts() {
    IndexedArray<double, 7, 409>& box = d.Box;
    const HotWaterSources source = d.HotWaterSource;
    const bool sap2012 = version() >= SAPVersions::SAP2012;
    const bool fromUnit = source == HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump;
    // From here on a storage combination boiler heats its store as a boiler feeds a cylinder.
    const HotWaterHeatings heater = d.TankHeaterToUseInCalculation();
    // A combi heats the store it has (a flue gas heat recovery device's) whatever the cylinder's
    // heater says.
    const bool boilerFed = heater == HotWaterHeatings::id_BoilerFeedz ||
                           source == HotWaterSources::id_HotWaterCombiBoiler;
    const NamedFuel& W = boilerFed && d.getAB(BoolValue::HotWaterFromSecondaryHeating)
                             ? d.SecondaryFuel
                             : d.MainFuel;
    const Fuel wOn = W.AsNamed;
    const Fuel wOff = W.OffPeak;
    const double water = box[219];
    const bool multiPointWithTank =
        IsMultiPointHotWater(source) && d.TankVolumeRealToUseInCalculation > 0;

    if (d.CSPUisSecondaryHeating) {
        box[243] = box[244] = 0;
        const bool eighteenHour = d.MainFuel.OffPeak == k18HourOff;
        d.OnPeakElecCost = price(eighteenHour ? k18HourOn : k10HourOn);
        d.OffPeakElecCost = price(eighteenHour ? k18HourOff : k10HourOff);
        box[245] = SumOfProducts(d.Monthly.ElectricCPSUWaterHeatingHighRateUnits, d.OnPeakElecCost);
        box[246] = SumOfProducts(d.Monthly.ElectricCPSUWaterHeatingLowRateUnits, d.OffPeakElecCost);
    } else if (IsInstantHotWaterAtPointOfUse(source)) {
        switch (d.InstWaterHeaterFuel) {
        case InstHotWaterFuels::id_MainsGasInstHotWaterFuel:
            d.InstantWaterHeatingUnitFuelPrice = price(Fuel::id_GasMains_V98FuelID);
            break;
        case InstHotWaterFuels::id_LPGInstHotWaterFuel:
            d.InstantWaterHeatingUnitFuelPrice = price(Fuel::id_BulkLPGPropaneOrButane_V98FuelID);
            break;
        case InstHotWaterFuels::id_PropaneInstHotWaterFuel:
            d.InstantWaterHeatingUnitFuelPrice = price(Fuel::id_BottledGasPropane_V98FuelID);
            break;
        case InstHotWaterFuels::id_StdTarrifElecInstHotWaterFuel:
            d.InstantWaterHeatingUnitFuelPrice = d.UnitCostOfLightingElectric;
            break;
        default:
            d.InstantWaterHeatingUnitFuelPrice = 0;
        }
        box[247] = water * d.InstantWaterHeatingUnitFuelPrice / 100;
    } else if (!HasHotWaterStore() && !fromUnit) {
        const double p = IsMultiPointHotWater(source) && d.TankVolumeRealToUseInCalculation == 0
                             ? price(Fuel::id_GasMains_V98FuelID)
                             : price(d.MainFuel.OffPeak);
        box[247] = water * p / 100;
    } else if (source == HotWaterSources::id_HotWaterCommunityDHWOnly) {
        box[247] = 0;
    } else if (heater == HotWaterHeatings::id_HotWaterOnlyBoiler) {
        box[247] = price(d.WaterOnlyBoilerFuelId) * water / 100;
    } else if ((boilerFed && !IsOneOf(wOff, k7HourOff, k10HourOff) && !d.isHeatPump()) ||
               (fromUnit && d.MicroCHPHasSummerImmersion)) {
        if (d.SummerImmersionHeater || (fromUnit && d.MicroCHPHasSummerImmersion)) {
            d.WaterHeatingUnitCostImmersion = price(kStandard);
            d.WaterHeatingUnitCostBoiler = price(wOff);
            d.WaterHeatingCostImmersion =
                d.WaterHeatingFuelImmersion * d.WaterHeatingUnitCostImmersion / 100;
            d.WaterHeatingCostBoiler =
                d.WaterHeatingFuelBoiler * d.WaterHeatingUnitCostBoiler / 100;
            box[247] = 0;
        } else {
            const bool fromSecondSystem = d.getAB(BoolValue::TwoMainHeatingSystems) &&
                                          d.getAB(BoolValue::HotWaterFromSecondMainSystem) &&
                                          !isKind(Kind::SecondMainHeating_V98SAPTypes) &&
                                          d.SecondMainHeatingSystemObjectToUse;
            // Water from the secondary system is priced at the secondary fuel in SAP 2009 as in
            // SAP 2012.
            const Fuel fuel = d.getAB(BoolValue::HotWaterFromSecondaryHeating)
                                  ? d.SecondaryFuel.OffPeak
                              : fromSecondSystem ? d.SecondMainFuel.OffPeak
                                                 : d.MainFuel.OffPeak;
            box[247] = water * price(fuel) / 100;
        }
    } else if (d.OffPeakElecImmers || (boilerFed && IsOneOf(wOff, k7HourOff, k10HourOff)) ||
               d.isHeatPump()) {
        const Fuel tariff = sap2012 ? d.TariffAsNamed.AsNamed : wOn;
        box[243] = ImmersionOnPeakPercentageV99(heater, tariff, d.AssumedOccupancy,
                                                d.CylinderSizeUsedForLoss);
        const bool heatPumpHeatsWater =
            d.isHeatPump() &&
            (fromUnit || (source == HotWaterSources::id_HotWaterTank && boilerFed));
        if (heatPumpHeatsWater) {
            double g = 1;
            if (IsOneOf(wOn, k7HourOn, k10HourOn))
                g = d.HeatPumpSupplementedByImmersion ? 0.17 : 0.7;
            box[243] = 100 * g;
        }
        box[243] = std::max(0.0, box[243]);
        box[244] = 100 - box[243];
        Fuel on = boilerFed ? wOn : d.TariffOnPeakFuelId;
        Fuel off = boilerFed ? wOff : d.TariffOffPeakFuelId;
        if (d.isHeatPump() && fromUnit && wOn == k7HourOn) {
            on = k7HourOn;
            off = k7HourOff;
        } else if (d.isHeatPump() && fromUnit && wOn == k10HourOn) {
            on = k10HourOn;
            off = k10HourOff;
        }
        d.OnPeakElecCost = price(on);
        d.OffPeakElecCost = price(off);
        box[245] = box[243] / 100 * water * d.OnPeakElecCost / 100;
        box[246] = box[244] / 100 * water * d.OffPeakElecCost / 100;
    } else {
        double p = 0;
        if (fromUnit)
            p = price(wOff);
        else if (wOff == k24Hour)
            p = price(k24Hour);
        else if (multiPointWithTank)
            p = price(wOn);
        else
            p = price(kStandard);
        box[247] = water * p / 100;
    }

    if (source == HotWaterSources::id_HotWaterTank && d.isHeatPump())
        d.HeatPumpSupplyingAllHotWater =
            boilerFed && !d.SummerImmersionHeater && !d.HeatPumpSupplementedByImmersion &&
            !(d.SolarPannelArea > 0) && d.MainHeatingSystemRow.XMLSystemCode != 202;
}

// (248) cooling, (249) pumps and fans with the ventilation fans, the keep-hot and the solar pump
// inside it, and (250) lighting.
void Sap2012Worksheet::PumpFanAndLightingCosts() {
    IndexedArray<double, 7, 409>& box = d.Box;
    box[248] = box[221] * d.PumpFanEnergyCost / 100;
    box[249] = (box[231] - box[BoxSlot::Box230a]) * d.PumpFanEnergyCost / 100;
    d.MechVentFanCost = box[BoxSlot::Box230a] * d.MechVentFanEnergyCost / 100;
    d.KeepHotCost = box[BoxSlot::Box230f] * d.PumpFanEnergyCost / 100;
    d.SolarPumpCost = box[BoxSlot::Box230g] * d.PumpFanEnergyCost / 100;
    box[250] = d.El * d.UnitCostOfLightingElectric / 100;
}

// The dwelling's own Appendix Q feature, its fuels read as fuel-table positions, and the further
// technology rows with their twelve fields appended.
void Sap2012Worksheet::AppendixQCosts() {
    d.AltTechEnergySavedUnitPrice = blendedPrice(static_cast<int>(d.AltTechFuelTypeSaved));
    d.AltTechEnergyUsedUnitPrice = blendedPrice(static_cast<int>(d.AltTechFuelTypeUsed));
    d.AltTechTotalEnergySaved = d.AltTechEnergySavedUnitPrice * d.AltTechEnergySaved * -0.01;
    d.AltTechTotalEnergyUsed = d.AltTechEnergyUsedUnitPrice * d.AltTechEnergyUsed * 0.01;

    AltTechTotals totals;
    AddAltTechCostsAndFactors(
        d.AppendixQCollection, [this](int Position) { return blendedPrice(Position); }, version(),
        totals);
    d.AltAddTechTotalEnergySaved = totals.EnergySaved;
    d.AltAddTechTotalEnergyUsed = totals.EnergyUsed;
    d.AltAddTechTotalEmissionSaved = totals.EmissionSaved;
    d.AltAddTechTotalEmissionUsed = totals.EmissionUsed;
    d.AltAddTechTotalPrimaryEnergySaved = totals.PrimaryEnergySaved;
    d.AltAddTechTotalPrimaryEnergyUsed = totals.PrimaryEnergyUsed;
}

// The fuels whose standing charges the dwelling pays, and their sum (251).
void Sap2012Worksheet::StandingCharges() {
    StringList<>& charges = d.AdditionalStandingChargesCollection;
    const auto add = [&](Fuel F) {
        if (F != Fuel::id_UnidentifiedV98FuelID)
            charges.add(QString::number(static_cast<int>(F)));
    };
    const bool sap2012 = version() >= SAPVersions::SAP2012;
    const bool epcKind = isKind(Kind::EPCCostEmmAndPrimEnergy_V98_SAPType) ||
                         isKind(Kind::ImprovedEPCCostEmmAndPrimEnergy_V98SAPType);
    const Fuel mainOn = d.MainFuel.AsNamed;
    const Fuel mainOff = d.MainFuel.OffPeak;
    const Fuel secondOn = d.SecondaryFuel.AsNamed;
    const Fuel secondOff = d.SecondaryFuel.OffPeak;
    const HotWaterSources source = d.HotWaterSource;

    if (!sap2012)
        add(mainOff);
    else if (mainOff != kStandard)
        add(epcKind ? mainOn : mainOff);
    // Main system 2's fuel has its charge at every version, as main system 1's has.
    const TSAP_V99_Dwelling* second = d.SecondMainHeatingSystemObjectToUse;
    if (d.getAB(BoolValue::TwoMainHeatingSystems) && !isKind(Kind::SecondMainHeating_V98SAPTypes) &&
        second && (!sap2012 || d.SecondMainFuel.AsNamed != kStandard))
        add(d.SecondMainFuel.OffPeak);
    if (IsMultiPointHotWater(source) && d.TankVolumeRealToUseInCalculation == 0 &&
        mainOn != Fuel::id_GasMains_V98FuelID)
        add(Fuel::id_GasMains_V98FuelID);
    if (secondOff != mainOff && (!sap2012 || secondOff != kStandard))
        add(secondOff);
    const bool instant = IsInstantHotWaterAtPointOfUse(source);
    if (instant) {
        const Fuel tested = InstWaterHeaterFuelID(d.InstWaterHeaterFuel, mainOn, mainOff);
        if (tested != mainOff && tested != secondOn)
            add(InstWaterHeaterFuelID(d.InstWaterHeaterFuel, mainOff, mainOn));
    }
    if (!IsOneOf(mainOff, k7HourOff, k10HourOff) && !IsOneOf(secondOn, k7HourOff, k10HourOff) &&
        !instant && HasHotWaterStore() && d.OffPeakElecImmers &&
        d.TankHeaterToUseInCalculation() != HotWaterHeatings::id_BoilerFeedz)
        // The off-peak immersion's tariff carries its standing charge where the main fuel's does:
        // on the off-peak rate before SAP 2012, on the on-peak rate of the product database's
        // SAP 2012 prices.
        add(epcKind && sap2012 ? d.TariffOnPeakFuelId : d.TariffOffPeakFuelId);
    if (d.TankHeaterToUseInCalculation() == HotWaterHeatings::id_HotWaterOnlyBoiler) {
        const Fuel boilerFuel = d.WaterOnlyBoilerFuelId;
        if (boilerFuel != mainOff && boilerFuel != secondOff)
            add(boilerFuel);
    }
    if (source == HotWaterSources::id_HotWaterCommunityDHWOnly)
        add(Fuel::id_HeatFromBoilersGas_V98FuelID);

    // A community fuel's charge is shared with the scheme when the dwelling's main heating is
    // its own.
    double sum = 0;
    for (int i = 0; i < charges.count(); ++i) {
        const Fuel fuel = static_cast<Fuel>(charges.key(i).toInt());
        const double charge = standingCharge(fuel);
        sum += FuelRecordByFuelID(fuel).Table12Type == Table12V98Types::id_Table12V98Type_Community
                   ? charge / 2
                   : charge;
    }
    d.Box[251] = sum;
}

// (255) and the annual heating, hot water and lighting costs.
void Sap2012Worksheet::IndividualTotals() {
    IndexedArray<double, 7, 409>& box = d.Box;
    const Fuel mainOff = d.MainFuel.OffPeak;
    d.microCHRWinterWaterHeatingFuelCost = d.microCHRWinterWaterHeatingFuel * price(mainOff) / 100;
    d.microCHRSummerWaterHeatingFuelCost =
        d.microCHRSummerWaterHeatingFuel *
        price(d.MicroCHPHasSummerImmersion ? kStandard : mainOff) / 100;
    const double waterOnlyScheme = d.HotWaterSource == HotWaterSources::id_HotWaterCommunityDHWOnly
                                       ? WaterOnlySchemeWaterCost()
                                       : 0;
    const double cpsu = d.ElecCPSUHighRateCost + d.ElecCPSULowRateCost;
    const double microCHPWater =
        d.microCHRWinterWaterHeatingFuelCost + d.microCHRSummerWaterHeatingFuelCost;
    box[255] = d.AltTechTotalEnergyUsed + d.AltTechTotalEnergySaved + cpsu + box[240] + box[241] +
               box[242] + box[245] + box[246] + d.WaterHeatingCostImmersion +
               d.WaterHeatingCostBoiler + box[247] + box[248] + box[249] + box[250] + box[251] +
               d.AltAddTechTotalEnergySaved + d.AltAddTechTotalEnergyUsed +
               d.MicroCHPFuelSoldBackCostPerYear + microCHPWater - d.EWindCost +
               d.PVGenerationCredit + d.HydroElectricCredit + d.MechVentFanCost + waterOnlyScheme;

    d.AnnualLightingCost = box[250];
    d.AnnualHeatingCost = box[240] + box[241] + box[242] + box[249] + d.MechVentFanCost + box[251] +
                          cpsu - d.SolarPumpCost - d.KeepHotCost;
    d.AnnualHotwaterCost = d.WaterHeatingCostImmersion + d.WaterHeatingCostBoiler + box[245] +
                           box[246] + box[247] + microCHPWater + d.SolarPumpCost + d.KeepHotCost +
                           waterOnlyScheme;
}

// (256) the energy cost deflator, (257) the energy cost factor, the unrounded rating and (258).
void Sap2012Worksheet::SapRating() {
    IndexedArray<double, 7, 409>& box = d.Box;
    box[256] = version() >= SAPVersions::SAP2012 ? kDeflator2012 : kDeflator2009;
    box[257] = Over(box[255] * box[256], d.TotalFloorArea + 45);
    d.ActualSAP = SapValueOfEnergyCostFactorV99(box[257]);
    // The rating: negative values as 0, halves to the even neighbour.
    box[258] = std::nearbyint(std::max(0.0, d.ActualSAP));
}
