/*
 * Fills rows 4 to 7 of the EPC feature table of a SAP 2005 dwelling: main heating, heating
 * controls, secondary heating and hot water. FillHeatingRowsV98 drives the work and stores texts
 * and rating words in the dwelling it reads from. The main heating is described first, because
 * that step also decides whether the heat pump with radiators penalty applies to its cost and
 * emissions bands. Those bands are then passed on to the hot water, which takes them over when one
 * community scheme supplies both. Costs, fuel use and worksheet boxes are read as they stand, so
 * the dwelling must have been calculated beforehand.
 */
#include "epc/content/EpcHeatingRowsV98.h"

#include "core/Common.h"
#include "epc/content/EpcFeatureTexts.h"
#include "epc/content/EpcSharedRows.h"
#include "epc/content/EpcStarBands.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/lookups/SapBilingualTexts.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/tables/SapVersionSet.h"
#include "sapmodel/texts/SapCertificateTexts.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

using Source = HotWaterSources;
using Heater = HotWaterHeatings;
using Group = HeatingSystemGroups;
using Fuel = V98FuelIDs;

constexpr int kMainHeating = 4, kControls = 5, kSecondary = 6, kHotWater = 7;

// The upper limits of the ratings 5, 4, 3 and 2 of the heating and hot water cost bands (p/kWh)
// and emissions bands (kg/kWh).
constexpr std::array<double, 4> kCostLimits{1.8, 2.5, 3.5, 5};
constexpr std::array<double, 4> kEmissionLimits{0.22, 0.3, 0.4, 0.5};

// A mains gas system of at least this efficiency (%) is rated "Very Good".
constexpr double kEfficientGasEfficiency = 90;

// Rows are tried from top to bottom and the first match wins. An empty OrderCodes list matches
// every order code, so such a row must stand after the specific rows of its group: room heaters
// with code 1 get band 4 only because their row comes before the catch-all.
struct ControlsBandRow {
    std::initializer_list<Group> Groups;
    std::initializer_list<int> OrderCodes;
    int Band;
    // The band of a heat pump's controls of that order code.
    int HeatPumpBand;
};

// The controls band (1 best, 5 worst) by heating group and the controls row's order code.
const std::array<ControlsBandRow, 19> kControlsBands{{
    {{Group::id_Wet}, {1, 2}, 5, 5},
    {{Group::id_Wet}, {3, 4, 10}, 4, 4},
    {{Group::id_Wet}, {7}, 4, 3},
    {{Group::id_Wet}, {9, 12}, 2, 2},
    {{Group::id_Wet}, {5, 6, 8, 11}, 3, 3},
    {{Group::id_Storage}, {1}, 4, 4},
    {{Group::id_Storage}, {2}, 3, 3},
    {{Group::id_Storage}, {3}, 2, 2},
    {{Group::id_WarmAir}, {1, 2}, 5, 5},
    {{Group::id_WarmAir}, {3}, 4, 4},
    {{Group::id_WarmAir}, {4}, 3, 3},
    {{Group::id_WarmAir}, {5}, 2, 2},
    {{Group::id_WarmAir}, {6}, 1, 1},
    {{Group::id_Room}, {1}, 4, 4},
    {{Group::id_zOtherHeatingSystemGroup, Group::id_zCommunityHeatingscheme,
      Group::id_ElectricUnderfloorHeating},
     {1, 2},
     5,
     5},
    {{Group::id_zOtherHeatingSystemGroup, Group::id_zCommunityHeatingscheme,
      Group::id_ElectricUnderfloorHeating},
     {3, 4},
     4,
     4},
    {{Group::id_zOtherHeatingSystemGroup, Group::id_zCommunityHeatingscheme,
      Group::id_ElectricUnderfloorHeating},
     {5},
     3,
     3},
    {{Group::id_zOtherHeatingSystemGroup, Group::id_zCommunityHeatingscheme,
      Group::id_ElectricUnderfloorHeating},
     {6},
     2,
     2},
    // Room heaters of every other order code.
    {{Group::id_Room}, {}, 2, 2},
}};

// The fuels of the dwelling as its last run resolved them, for the names it holds now: the main
// heating's, the CHP plant's, the community scheme's second boiler's and the secondary heating's.
NamedFuel RunMainFuel(const TSAP_V98_Dwelling& D) {
    return ResolvedFuel(D.MainFuel, D.PrimeFuelName);
}
NamedFuel RunChpFuel(const TSAP_V98_Dwelling& D) {
    return ResolvedFuel(D.ChpFuel, D.CHPFuelName);
}
NamedFuel RunSecondBoilerFuel(const TSAP_V98_Dwelling& D) {
    return ResolvedFuel(D.SecondCommunityBoilerFuel, D.PrimSpaceHeating2FuelName);
}

// The emission factor (kg/kWh) of a fuel, on-peak as named.
double EmissionsOf(const NamedFuel& Named) {
    return FuelRecordByFuelID(Named.AsNamed).Emissions;
}

// The community scheme with its heat sources and fuels.
QString CommunityDescription(const TSAP_V98_Dwelling& D) {
    const Fuel chpFuel = RunChpFuel(D).OffPeak;
    const V98FuelsRecord& mainFuel = RunMainFuel(D).row();
    // A heat pump scheme returns early, so neither the main fuel's name nor a second fuel is added
    // to its text.
    if (chpFuel == Fuel::id_HeatFromHeatPump_V98FuelID) {
        QString text = QStringLiteral("Community heat pump, |Pwmp gwres cymunedol, ");
        if (mainFuel.Table12Type == Table12V98Types::id_Table12V98Type_Electricity)
            text += FeatureTexts::ElectricHeatPump;
        return text;
    }
    QString english = FeatureTexts::CommunityScheme.toString();
    QString welsh = FeatureTexts::CommunitySchemeWelsh.toString();
    // Only a scheme with a CHP share names its heat source. Geothermal is tested before waste
    // heat, so a geothermal scheme is described as such whatever its CHP fuel.
    if (D.FractionHeatFromCHP != 0) {
        if (D.Geothermal) {
            english += QStringLiteral(" utilising geothermal heat and");
            welsh += QStringLiteral("sy'n defnyddio grwes geothermol and");
        } else if (chpFuel == Fuel::id_WasteHeatFromPowerStations_V98FuelID) {
            english += QStringLiteral(" utilising waste heat and");
            welsh += QStringLiteral("sy'n defnyddio grwes gwastraff and");
        } else {
            english += QStringLiteral(" with CHP");
            welsh += QStringLiteral("gyda CHP");
        }
    }
    // The geothermal and waste heat phrases end in "and" and run straight on into the fuel name;
    // the other texts need a comma. The English text decides for both languages, so the two
    // phrases must keep the same ending in each.
    const QString joint =
        english.endsWith(QStringLiteral("and")) ? QStringLiteral(" ") : QStringLiteral(", ");
    english += joint + EPCTextInLanguage(mainFuel.EWEPCFuelName, EnglishEPCLanguage);
    welsh += joint + EPCTextInLanguage(mainFuel.EWEPCFuelName, WelshEPCLanguage);
    const QString& secondFuel = D.PrimSpaceHeating2FuelName;
    // The second fuel is named only if it adds something: it must differ by name from the main
    // fuel, and either a second boiler or a CHP share must be in use. Geothermal schemes leave it
    // out.
    if (!secondFuel.isEmpty() && (D.UseSecondCommunityBoiler || D.FractionHeatFromCHP > 0) &&
        !D.Geothermal && secondFuel != D.PrimeFuelName) {
        const QString name = RunSecondBoilerFuel(D).row().EWEPCFuelName;
        english += QStringLiteral(" and ") + EPCTextInLanguage(name, EnglishEPCLanguage);
        welsh += QStringLiteral(" and ") + EPCTextInLanguage(name, WelshEPCLanguage);
    }
    // The two languages are built separately and joined only here, so that every addition above
    // lands in its own half of the "English|Welsh" pair.
    return english + u'|' + welsh;
}

// A mains gas system of high efficiency, not community heating nor a heat pump.
bool IsEfficientGasSystem(const TSAP_V98_Dwelling& D) {
    // Identifies the fuel by its off-peak form. In FillHeatingRowsV98 the result overrides the
    // bands of both the main heating and the hot water row.
    return D.PrimeHeatingGroup != Group::id_zCommunityHeatingscheme && !D.isHeatPump() &&
           D.GlobalPrimeHeatingSystem.SpaceEfficiency >= kEfficientGasEfficiency &&
           RunMainFuel(D).OffPeak == Fuel::id_GasMains_V98FuelID;
}

// The hot water cost band (p/kWh) and emissions band (kg/kWh); Heating the main heating's.
HeatingBandsV98 HotWaterBands(const TSAP_V98_Dwelling& D, const HeatingBandsV98& Heating) {
    const bool communityMain = D.PrimeHeatingGroup == Group::id_zCommunityHeatingscheme;
    // Water from the community scheme that heats the dwelling costs and emits as its heat.
    if (communityMain && D.HotWaterSource == Source::id_HotWaterCommunityHeating)
        return Heating;
    HeatingBandsV98 bands;
    const bool microCHP = D.isMicroCHP();
    // With community space heating but water from another source, the cost is spread over the
    // scheme's water heating energy requirement. This test precedes micro-CHP, here and for the
    // emissions below.
    if (communityMain) {
        bands.Cost = Over(D.AnnualHotwaterCost, D.ComunityWaterHeatingEnergyRequirement) * 100;
    } else {
        double unitCost = 0; // pounds per kWh of hot water
        if (microCHP) {
            unitCost =
                Over(Over(D.microCHRWinterWaterHeatingFuelCost, D.microCHRWinterWaterHeatingFuel),
                     D.MicroCHPHeatingSeasonThermEff / 100);
        } else if (D.SummerImmersionHeater) {
            // With a summer immersion heater the boiler is rated alone: its cost over its own heat
            // output, with the immersion's fuel and cost left out.
            unitCost = Over(D.WaterHeatingCostBoiler, D.WaterHeatingFuelBoiler * D.WaterHeatingEff);
        } else {
            // Box (131): the water heating fuel of the boiler's year.
            const double eff = D.HeatPumpWaterEff > 0 ? D.HeatPumpWaterEff : D.WaterHeatingEff;
            // Cost per kWh of heat delivered, not of fuel bought. The efficiency is used as a
            // ratio here, unlike the percentage of micro-CHP, and immersion fuel counts in full as
            // heat. For example, 90 pounds for 2500 kWh of boiler fuel at 0.8, with nothing else,
            // is 90 / 2000 = 0.045 pounds, a band of 4.5 p/kWh and so rating 2.
            unitCost =
                Over(D.AnnualHotwaterCost, D.WaterHeatingFuelBoiler * eff +
                                               D.WaterHeatingFuelImmersion + D.Box[131] * eff);
        }
        bands.Cost = unitCost * 100;
    }
    // A community factor is taken as it stands; the others are per kWh of fuel and are divided by
    // the efficiency. A factor of 0.2 at a ratio of 0.8 gives 0.25 kg/kWh, rating 4.
    if (communityMain)
        bands.Emissions = D.CO2emmFactors[1];
    else if (microCHP)
        bands.Emissions = Over(D.microCHPWinterEmmFactor, D.MicroCHPHeatingSeasonThermEff / 100);
    else
        bands.Emissions = Over(D.CO2emmFactors[2],
                               D.HeatPumpWaterEff > 0 ? D.HeatPumpWaterEff : D.WaterHeatingEff);
    // Dividing by 0.7 raises both bands by about 43%: a cost of 2.0 becomes 2.86 and drops from
    // rating 4 to 3. Bands taken over from the main heating have already been returned and do not
    // pass through here.
    if (D.HeatPumpSupplyingAllHotWater) {
        bands.Cost /= 0.7;
        bands.Emissions /= 0.7;
    }
    return bands;
}

} // namespace

// HeatPumpWithRadiators becomes true only in the wet heat pump branch, so a system described by
// SharedMainHeatingDescription, a warm air system or a community scheme leaves it false. An
// emitter other than the plain radiator value is described as underfloor heating. Groups not named
// in the switch fall through to the community text.
QString MainHeatingDescriptionV98(const TSAP_V98_Dwelling& D, bool& HeatPumpWithRadiators) {
    HeatPumpWithRadiators = false;
    const HeatingSystemRecord& row = D.GlobalPrimeHeatingSystem;
    const bool radiators = D.WetHeatingEmitter == WetHeatingEmitters::id_WetEmmitterRadsz;
    QString text;
    if (!SharedMainHeatingDescription(D, text)) {
        switch (D.PrimeHeatingGroup) {
        case Group::id_Wet:
            if (IsHeatPumpRecord(row)) {
                text = WetHeatPumpBySystemCode(row.SystemCode);
                HeatPumpWithRadiators = radiators;
                text += radiators ? FeatureTexts::WithRadiators : FeatureTexts::WithUnderfloor;
            } else if (row.GroupCode == 1 && row.SubGroupCode == 11) {
                text = FeatureTexts::MicroCogeneration.toString();
            } else {
                text = (radiators ? FeatureTexts::BoilerAndRadiators
                                  : FeatureTexts::BoilerAndUnderfloor)
                           .toString();
            }
            text += u'|' + MainFuelEPCName(D);
            break;
        case Group::id_WarmAir: {
            const bool heatPump = D.isHeatPump();
            text = heatPump ? WarmAirHeatPumpBySystemCode(row.SystemCode)
                            : FeatureTexts::WarmAir.toString();
            text += WarmAirFuelText(D, heatPump);
            break;
        }
        default:
            text = CommunityDescription(D);
            break;
        }
    }
    // Joining texts can leave an empty item between two commas; "A, , B" becomes "A, B".
    text.replace(QStringLiteral(", ,"), QStringLiteral(","));
    return text;
}

HeatingBandsV98 MainHeatingBandsV98(const TSAP_V98_Dwelling& D, bool HeatPumpWithRadiators) {
    HeatingBandsV98 bands;
    if (D.PrimeHeatingGroup == Group::id_zCommunityHeatingscheme) {
        // Box (85): the distribution loss factor; box (82): the efficiency of the heat supply.
        const double loss = D.Box[85];
        const double chp = D.FractionHeatFromCHP;
        // The cost uses the standard prices of heat from boilers and from CHP, weighted by their
        // shares, and not the scheme's own fuels. With a CHP share of 0.6 and a loss factor of 1.1
        // it is 0.44 of the boiler price plus 0.66 of the CHP price.
        bands.Cost =
            FuelUnitPriceByIdV98(Fuel::id_HeatFromBoilersGas_V98FuelID, D.SAP_981, false) * loss *
                (1 - chp) +
            FuelUnitPriceByIdV98(Fuel::id_HeatFromCHP_V98FuelID, D.SAP_981, false) * loss * chp;
        const double mainFuel = EmissionsOf(RunMainFuel(D));
        if (RunChpFuel(D).OffPeak == Fuel::id_WasteHeatFromPowerStations_V98FuelID || chp != 0)
            bands.Emissions =
                Over((1 - chp) * mainFuel, D.Box[82] / 100) + EmissionsOf(RunChpFuel(D)) * chp;
        else if (D.UseSecondCommunityBoiler)
            bands.Emissions =
                (Over(mainFuel * D.Boiler1HeatFraction, D.CommunityHeatingsBoilerEfficiency / 100) +
                 Over(EmissionsOf(RunSecondBoilerFuel(D)) * (1 - D.Boiler1HeatFraction),
                      D.CommunityHeatingsBoiler2Efficiency / 100)) *
                loss;
        else
            bands.Emissions = Over(mainFuel * loss, D.CommunityHeatingsBoilerEfficiency / 100);
        return bands;
    }
    // A positive heat pump price takes precedence over the fuel table. The table price is looked
    // up by the off-peak fuel, whereas the emissions below use the fuel as named.
    const double price = D.HeatPumpUnitPrice > 0
                             ? D.HeatPumpUnitPrice
                             : FuelUnitPriceByIdV98(RunMainFuel(D).OffPeak, D.SAP_981, false);
    // Box (83): the efficiency of the main heating system, that of micro-CHP's heating season.
    const double efficiency =
        (D.isMicroCHP() ? D.Box[83] : D.GlobalPrimeHeatingSystem.SpaceEfficiency) / 100;
    // A slowly responding system is rated as dearer: responsiveness 1 leaves the bands unchanged,
    // 0.5 multiplies them by 1.145 and 0 by 1.29. At 3 p/kWh, 80% efficiency and responsiveness
    // 0.5 the cost is 3.75 * 1.145 = 4.29, rating 2.
    const double responsiveness = 1 + 0.29 * (1 - D.GlobalPrimeHeatingSystem.Responsiveness);
    bands.Cost = Over(price, efficiency) * responsiveness;
    bands.Emissions = Over(EmissionsOf(RunMainFuel(D)), efficiency) * responsiveness;
    if (HeatPumpWithRadiators) {
        bands.Cost /= 0.7;
        bands.Emissions /= 0.7;
    }
    return bands;
}

int HeatingControlsBandV98(Group G, int OrderCode, bool HeatPump, bool LoadCompensator,
                           bool WeatherCompensator) {
    int band = 0;
    for (const ControlsBandRow& row : kControlsBands)
        if (Holds(row.Groups, G) &&
            (row.OrderCodes.size() == 0 || Holds(row.OrderCodes, OrderCode))) {
            band = HeatPump ? row.HeatPumpBand : row.Band;
            break;
        }
    // A compensator improves wet controls by one band, and having both counts once. The lowest wet
    // band in the table is 2, so the result stays at 1 or above; the test for a positive band
    // keeps 0 meaning "no row found".
    if (band > 0 && G == Group::id_Wet && (LoadCompensator || WeatherCompensator))
        --band;
    return band;
}

QString ControlsRatingWordV98(int Band) {
    if (Band < 1 || Band > 5)
        return QStringLiteral("Error");
    // Bands count down to the best while rating words count up, so band 1 becomes level 5 and band
    // 4 becomes level 2.
    return RatingWord(6 - Band);
}

HotWaterDescription HotWaterDescriptionIndexV98(const TSAP_V98_Dwelling& D) {
    HotWaterDescription out;
    if (D.HotWaterSource == Source::id_HotWaterCommunityDHWOnly) {
        CommunityHotWaterOnlyDescription(D, 15, out);
        return out;
    }
    if (SharedHotWaterDescription(D, out))
        return out;
    // A cylinder (tank, community heating, thermal store, CPSU).
    if (D.TankHeaterToUseInCalculation() == Heater::id_BoilerFeedz ||
        D.TankHeaterToUseInCalculation() == Heater::id_HotWaterOnlyBoiler) {
        // The default for a boiler-fed cylinder; a hot-water-only boiler with an id up to 13 is
        // then passed on for its own description, while higher ids keep this one.
        out.Index = 1;
        out.XMLCode = 901;
        if (D.TankHeaterToUseInCalculation() == Heater::id_HotWaterOnlyBoiler &&
            D.HotWaterOnlyBoiler_id <= 13)
            HotWaterOnlyBoilerDescription(D.HotWaterOnlyBoiler_id, out);
    }
    if (!D.zCylinderStat)
        NoCylinderThermostatSuffix(out);
    ImmersionDescription(D, out);
    return out;
}

bool EPCHasHotWaterTankV98(const TSAP_V98_Dwelling& D) {
    switch (D.HotWaterSource) {
    case Source::id_HotWaterCommunityHeating:
        return D.ComunityHeatHotWaterCylInHousez;
    case Source::id_HotWaterCommunityDHWOnly:
        return D.DHWOnlyComunityHeatHotWaterCylInHousez;
    case Source::id_HotWaterBoilerWithThermalStore:
        return false;
    default:
        return HotWaterTankBeforeSystemRules(D);
    }
}

void FillHeatingRowsV98(TSAP_V98_Dwelling& D) {
    // Row 4: the main heating.
    bool heatPumpWithRadiators = false;
    D.Page3TableCol2Strs[kMainHeating] = MainHeatingDescriptionV98(D, heatPumpWithRadiators);
    const HeatingBandsV98 heating = MainHeatingBandsV98(D, heatPumpWithRadiators);
    const bool efficientGas = IsEfficientGasSystem(D);
    // Lowered takes levels off both ratings but never below 1. An efficient gas system gets level
    // 5 regardless, so a missing cylinder thermostat does not lower its hot water words.
    const auto rate = [&D, efficientGas](int Row, const HeatingBandsV98& Bands, int Lowered) {
        const int cost = std::max(1, StarsUpTo(Bands.Cost, kCostLimits) - Lowered);
        const int emissions = std::max(1, StarsUpTo(Bands.Emissions, kEmissionLimits) - Lowered);
        D.Page3TableCol3Strs[Row] = RatingWord(efficientGas ? 5 : cost);
        D.Page3TableCol4Strs[Row] = RatingWord(efficientGas ? 5 : emissions);
    };
    rate(kMainHeating, heating, 0);

    // Row 5: the controls.
    HeatingControlsRecord controls;
    FindHeatingControlsRecord(controls, static_cast<int>(D.PrimeHeatingGroup), D.PrimeControlsName,
                              SAPVersions::SAP2005, true, D.PrimeTypeName, D.PrimeSubGroupName);
    D.Page3TableCol3Strs[kControls] = ControlsRatingWordV98(
        HeatingControlsBandV98(D.PrimeHeatingGroup, controls.OrderCode, D.isHeatPump(),
                               D.CombiWithLoadCompensator, D.CombiWithWeatherCompensator));
    D.Page3TableCol4Strs[kControls] = D.Page3TableCol3Strs[kControls];
    D.Page3TableCol2Strs[kControls] = controls.ControlsNameForEPC;

    // Row 6: the secondary heating.
    const SecondaryHeatingNames secondary = D.SecondaryHeatingToUseInCalculation();
    D.Page3TableCol2Strs[kSecondary] =
        secondary.Group != Group::id_UndefinedHeatingSystemGroup
            ? FeatureTexts::RoomHeaters.toString() +
                  FuelRecordByFuelID(ResolvedFuel(D.SecondaryFuel, secondary.FuelName).AsNamed)
                      .EWEPCFuelName
            : FeatureTexts::NoSecondaryHeating.toString();
    D.Page3TableCol3Strs[kSecondary] = RatingWord(0);
    D.Page3TableCol4Strs[kSecondary] = RatingWord(0);

    // Row 7: the hot water, a level lower without a cylinder thermostat.
    const HotWaterDescription description = HotWaterDescriptionIndexV98(D);
    // Keeps the index within entries 0 to 16, so both name tables must have at least 17 entries in
    // matching order.
    const auto index = static_cast<std::size_t>(std::clamp(description.Index, 0, 16));
    D.Page3TableCol2Strs[kHotWater] =
        HotWaterSystemEPCNames[index].toString() + u' ' + description.EnglishSuffix + u'|' +
        HotWaterSystemEPCNamesWelsh[index].toString() + description.WelshSuffix;
    rate(kHotWater, HotWaterBands(D, heating), D.zCylinderStat ? 0 : 1);
    D.EPCHasHotWaterTank = EPCHasHotWaterTankV98(D);
}
