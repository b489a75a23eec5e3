/*
 * Builds the heating, controls and hot water rows of the certificate table, and lends its text
 * helpers, which accept the SAP 2005 dwelling type, to other tables. CalcHeatingStars and
 * CalcHotWaterStars follow one pattern: work out the cost and the emissions of a unit of useful
 * heat, compare them with band limits to get stars, and keep a readable working of the sum beside
 * the result. Results go into the dwelling passed as T, while S or V supplies input.
 * CalcHotWaterStars reuses the heating bands that CalcHeatingStars leaves in T, so for a community
 * scheme heating must be done first.
 */
#include "epc/content/EpcHeatingRows.h"
#include "epc/content/EpcFeatureTexts.h"
#include "epc/content/EpcSharedRows.h"
#include "epc/content/EpcStarBands.h"

#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/seams/UserInteraction.h"
#include "sap2012/HeatingSystemHelpers.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/lookups/SapFuelFactors.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/lookups/SapTextLookups.h"
#include "sapmodel/texts/SapCertificateTexts.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

using Source = HotWaterSources;
using Heater = HotWaterHeatings;
using Group = HeatingSystemGroups;

// ---- Heating controls: Welsh texts and bands by lodgement controls code ----

struct WelshControlsRow {
    // The list refers to its numbers without owning them. That works for these tables, whose rows
    // are initialised in place and last for the whole program, but a row put together inside a
    // function and kept would be left pointing at nothing.
    std::initializer_list<int> Codes;
    // Must end in a null character, because the conversion in WelshControlsText passes no length.
    const char16_t* Welsh;
};

// The Welsh wording of the EPC controls texts.
const std::array<WelshControlsRow, 33> kWelshControls{{
    {{2101, 2201, 2501}, u"Dim rheolaeth amser na rheolaeth thermostatig ar dymheredd yr ystafell"},
    {{2102, 2202, 2502, 2702}, u"Rhaglennydd, dim thermostat ystafell"},
    {{2103, 2203, 2503, 2703}, u"Thermostat ystafell yn unig"},
    {{2104, 2204, 2504, 2704}, u"Rhaglennydd a thermostat ystafell"},
    {{2105, 2205, 2505}, u"Rhaglennydd ac o leiaf ddau thermostat ystafell"},
    {{2106}, u"Rhaglennydd, thermostat ystafell a TRVs"},
    {{2107, 2206}, u"Rhaglennydd, TRVs a falf osgoi"},
    {{2108}, u"Rhaglennydd, TRVs a swits llif"},
    {{2109}, u"Rhaglennydd, TRVs a rheolydd ynni ar y bwyler"},
    {{2110, 2112, 2207, 2208, 2506, 2706}, u"Rheolaeth amser a rheolaeth parthau tymheredd"},
    {{2111}, u"TRVs a falf osgoi"},
    {{2301}, u"dim rheolaeth thermostatig ar dymheredd yr ystafell"},
    {{2302}, u"Tâl un gyfradd, rhaglennydd, dim thermostat ystafell"},
    {{2303}, u"Tâl un gyfradd, thermostat ystafell yn unig"},
    {{2304}, u"Tâl un gyfradd, rhaglennydd a thermostat ystafell"},
    {{2305}, u"Tâl un gyfradd, rhaglennydd a TRVs"},
    {{2306}, u"System dalu wedi\u2019i chysylltu â defnyddio gwres cymunedol, rhaglennydd a TRVs"},
    {{2307}, u"Tâl un gyfradd, TRVs"},
    {{2308},
     u"System dalu wedi\u2019i chysylltu â defnyddio gwres cymunedol, thermostat "
     u"ystafell yn unig"},
    {{2309},
     u"System dalu wedi\u2019i chysylltu â defnyddio gwres cymunedol, rhaglennydd a "
     u"thermostat ystafell"},
    {{2310}, u"System dalu wedi\u2019i chysylltu â defnyddio gwres cymunedol, TRVs"},
    {{2311}, u"Tâl un gyfradd, rhaglennydd ac o leiaf ddau thermostat ystafell"},
    {{2312},
     u"System dalu wedi\u2019i chysylltu â defnyddio gwres cymunedol, rhaglennydd ac "
     u"o leiaf ddau thermostat ystafell"},
    {{2401}, u"Rheoli'r tâl â llaw"},
    {{2402}, u"Rheoli gwefr drydanol yn awtomatig"},
    {{2403}, u"Rheolaeth Celect"},
    {{2404}, u"Rheolyddion i wresogyddion storio sy\u2019n cadw llawer o wres"},
    {{2601, 2701}, u"Dim rheolaeth thermostatig ar dymheredd yr ystafell"},
    {{2602}, u"Thermostatau ar y cyfarpar"},
    {{2603}, u"Rhaglennydd a thermostatau ar y cyfarpar"},
    {{2604}, u"Thermostatau ystafell yn unig"},
    {{2605}, u"Rhaglennydd a thermostatau ystafell"},
    {{2705}, u"Rheolaeth parthau tymheredd"},
}};

// No code stands in two bands. Codes 2100 and 2699 have a band here but no Welsh wording above, so
// their description stays English only.
struct ControlsBandRow {
    int Band;
    std::initializer_list<int> Codes;
};

// The EPC band of the heating controls.
const std::array<ControlsBandRow, 5> kControlsBands{{
    {1, {2100, 2101, 2102, 2201, 2202, 2301, 2302, 2501, 2502, 2699, 2701, 2702}},
    {2, {2103, 2203, 2303, 2304, 2308, 2401, 2503, 2601, 2703}},
    {3, {2104, 2107, 2108, 2111, 2204, 2206, 2305, 2307, 2309, 2311, 2402, 2504, 2704}},
    {4, {2105, 2106, 2109, 2205, 2306, 2310, 2312, 2403, 2404, 2505, 2602, 2603, 2604, 2605, 2705}},
    {5, {2110, 2112, 2207, 2208, 2506, 2706}},
}};

// ---- Star bands ----

// The same with the comparison tolerance of IsLessOrEqual.
int StarsUpToWithTolerance(double Value, const std::array<double, 4>& Limits) {
    // The limits must ascend: meeting the first gives 5 stars, the fourth 2, and none of them 1.
    for (int i = 0; i < 4; ++i)
        if (IsLessOrEqual(Value, Limits[static_cast<std::size_t>(i)]))
            return 5 - i;
    return 1;
}

// The heating cost band (p/kWh x 1000) and emissions band (kg/kWh x 10000) limits.
constexpr std::array<double, 4> kHeatingCostLimits992{3820, 5280, 7410, 10660};
constexpr std::array<double, 4> kHeatingCostLimits{3400, 4700, 6600, 9500};
// Scaled by 10000 rather than 1000, so 0.22 kg/kWh becomes 2200. The two scales must match the
// factors in CalcHeatingStars.
constexpr std::array<double, 4> kHeatingEmissionLimits992{2200, 3300, 4400, 5500};
constexpr std::array<double, 4> kHeatingEmissionLimits{2000, 3000, 4000, 5000};
// The hot water cost band (p/kWh) and emissions band (kg/kWh) limits.
constexpr std::array<double, 4> kWaterCostLimits992{3.82, 5.28, 7.41, 10.66};
// The same figures as the heating limits but unscaled, since the hot water bands are compared
// without rounding.
constexpr std::array<double, 4> kWaterCostLimits{3.4, 4.7, 6.6, 9.5};
constexpr std::array<double, 4> kWaterEmissionLimits992{0.22, 0.33, 0.44, 0.55};
constexpr std::array<double, 4> kWaterEmissionLimits{0.2, 0.3, 0.4, 0.5};

// ---- Texts ----

QString Fmt(const char* Format, double Value) {
    // Format must contain exactly one conversion, and it must be for a double; neither is checked.
    return QString::asprintf(Format, Value);
}

// Every ", ," and then every " ," made ",".
QString CloseUpCommas(QString Text) {
    // This pass has to come first. Starting with " ," would also turn ", ," into ",,", which
    // nothing here would repair.
    Text.replace(QStringLiteral(", ,"), QStringLiteral(","), Qt::CaseInsensitive);
    Text.replace(QStringLiteral(" ,"), QStringLiteral(","), Qt::CaseInsensitive);
    return Text;
}

// Text is a view, so it needs characters that outlive the table; the shared constants provide
// that.
struct HeatPumpKindTexts {
    std::initializer_list<int> Codes;
    QStringView Text;
};

// Heat pumps of the wet systems by the row's system code (below 992) and lodgement code (992),
// and of the warm air systems by the row's system code.
const std::array<HeatPumpKindTexts, 3> kWetHeatPumpsBySystemCode{{
    {{1, 2, 5}, FeatureTexts::GroundSourceHeatPump},
    {{3, 7}, FeatureTexts::WaterSourceHeatPump},
    {{4, 6}, FeatureTexts::AirSourceHeatPump},
}};
const std::array<HeatPumpKindTexts, 3> kHeatPumpsByXMLCode{{
    {{211, 215, 221, 225}, FeatureTexts::GroundSourceHeatPump},
    {{213, 216, 223, 226}, FeatureTexts::WaterSourceHeatPump},
    {{214, 217, 224, 227}, FeatureTexts::AirSourceHeatPump},
}};
const std::array<HeatPumpKindTexts, 3> kWarmAirHeatPumpsBySystemCode{{
    {{1, 2, 5}, FeatureTexts::GroundSourceWarmAir},
    {{3, 7}, FeatureTexts::WaterSourceWarmAir},
    {{4, 6}, FeatureTexts::AirSourceWarmAir},
}};
const std::array<HeatPumpKindTexts, 3> kHeatPumpSourcesBySystemCode{{
    {{1, 2, 5}, FeatureTexts::GroundSourceHeatPumpSource},
    {{3, 7}, FeatureTexts::WaterSourceHeatPumpSource},
    {{4, 6}, FeatureTexts::AirSourceHeatPumpSource},
}};

// The text of the table's row holding Code; Otherwise when none does.
QString HeatPumpKindText(const std::array<HeatPumpKindTexts, 3>& Table, int Code,
                         const QString& Otherwise) {
    // Code 6 finds the air source row of a system code table, whereas code 8 is in none of its
    // rows and yields Otherwise.
    for (const HeatPumpKindTexts& row : Table)
        if (Holds(row.Codes, Code))
            return row.Text.toString();
    return Otherwise;
}

int VersionOf(const TSAP_V99_Dwelling& D) {
    return D.getSAPVersion();
}

// The fuel price tables know 990 and 992; a 9.91 dwelling asks with 990.
int PriceVersion(int Version) {
    // Everything from SAP 2012 on asks with the 2012 version, everything earlier with the 2009
    // one.
    return Version >= SAPVersions::SAP2012 ? SAPVersions::SAP2012 : SAPVersions::SAP2009;
}

bool FGHRSWithHeatStore(const TSAP_V99_Dwelling& D) {
    // The pointer is tested before HeatStore is read, so a dwelling marked as having the system
    // but holding no record counts as having none.
    return D.getAB(BoolValue::FGHRSPresent) && D.FGHRSystem && D.FGHRSystem->HeatStore > 1;
}

bool InstantaneousWWHRS(const TSAP_V99_Dwelling& D) {
    // Takes the owning pointer by reference, which leaves ownership with the dwelling. An empty
    // slot counts as no system, and one instantaneous system out of the two is enough.
    const auto instantaneous = [](const std::unique_ptr<TWWHR>& System) {
        return System && System->WWHRInstantaneousOrStorage == 1;
    };
    return instantaneous(D.WWHRSystem1) || instantaneous(D.WWHRSystem2);
}

} // namespace

// A subgroup number has meaning only within its group, so the pairs are tested together: 1 with 8,
// or 3 with 5. Group 1 with subgroup 11, for instance, is described as micro-cogeneration.
bool IsHeatPumpRecord(const HeatingSystemRecord& Row) {
    return (Row.GroupCode == 1 && Row.SubGroupCode == 8) ||
           (Row.GroupCode == 3 && Row.SubGroupCode == 5);
}

QString MainFuelEPCName(const TSAP_V98_Dwelling& D) {
    return ResolvedFuel(D.MainFuel, D.PrimeFuelNameToUseInCalculation()).row().EWEPCFuelName;
}

// Like the two functions after it, returns an empty text for a code outside 1 to 7, which the
// caller has to allow for.
QString WetHeatPumpBySystemCode(int SystemCode) {
    return HeatPumpKindText(kWetHeatPumpsBySystemCode, SystemCode, {});
}

QString WarmAirHeatPumpBySystemCode(int SystemCode) {
    return HeatPumpKindText(kWarmAirHeatPumpsBySystemCode, SystemCode, {});
}

QString HeatPumpSourceBySystemCode(int SystemCode) {
    return HeatPumpKindText(kHeatPumpSourcesBySystemCode, SystemCode, {});
}

// Returns true when Text is final. False means that Text is untouched and the caller must describe
// the system itself, which happens for wet, warm air and community heating.
bool SharedMainHeatingDescription(const TSAP_V98_Dwelling& D, QString& Text) {
    switch (D.PrimeHeatingGroup) {
    case Group::id_Wet:
    case Group::id_WarmAir:
    case Group::id_zCommunityHeatingscheme:
        return false;
    case Group::id_Storage:
        Text = FeatureTexts::StorageHeaters.toString();
        return true;
    case Group::id_Room:
        Text = FeatureTexts::RoomHeaters.toString() + MainFuelEPCName(D);
        return true;
    case Group::id_zOtherHeatingSystemGroup:
        Text = D.PrimeTypeName;
        return true;
    case Group::id_ElectricUnderfloorHeating:
        Text = FeatureTexts::ElectricUnderfloorHeating.toString();
        return true;
    // Leaves the switch for the error text below. There is no default label, so a compiler can
    // warn when a new group is added to the enumeration without a case.
    case Group::id_UndefinedHeatingSystemGroup:
        break;
    }
    Text = FeatureTexts::HeatingSystemError.toString();
    return true;
}

// Gives the part that follows the warm air name. It starts with "|" whichever way it is chosen:
// the fuel's EPC name for a fuel outside the electric group, a fixed pair for an electric one.
QString WarmAirFuelText(const TSAP_V98_Dwelling& D, bool HeatPump) {
    const V98FuelsRecord& fuel =
        ResolvedFuel(D.MainFuel, D.PrimeFuelNameToUseInCalculation()).row();
    if (fuel.FuelGroup != FuelGroups::id_Electric)
        return u'|' + fuel.EWEPCFuelName;
    return (HeatPump ? FeatureTexts::ElectricHeatPump : FeatureTexts::Electricaire).toString();
}

QString MainHeatingDescription(const TSAP_V99_Dwelling& S, bool& HeatPumpWithRadiators) {
    // Reset before anything can return, as only the wet heat pump branch sets it and the caller
    // relies on it for the 0.7 divisor.
    HeatPumpWithRadiators = false;
    const HeatingSystemRecord& row = S.GlobalPrimeHeatingSystem;
    const bool from992 = VersionOf(S) >= SAPVersions::SAP2012;
    QString text;
    if (SharedMainHeatingDescription(S, text))
        return CloseUpCommas(text);
    switch (S.PrimeHeatingGroup) {
    case Group::id_Wet:
        if (IsHeatPumpRecord(row)) {
            // From SAP 2012 the lodgement code picks the name, with plain "Heat pump" for an
            // unlisted code. Earlier versions go by the system code, where an unlisted one leaves
            // the name empty and the text starts with the emitter.
            text = from992 ? HeatPumpKindText(kHeatPumpsByXMLCode, row.XMLSystemCode,
                                              QStringLiteral("Heat pump"))
                           : WetHeatPumpBySystemCode(row.SystemCode);
            // Overrides the name found above, whatever its code, and must come before the emitter
            // is appended or it would wipe that out.
            if (S.HeatPump2009 && S.HeatPump2009->HeatSource == 9)
                text = QStringLiteral("Solar assisted heat pump, |Pwmp gwres â chymorth yr haul, ");
            // Also true for underfloor heating combined with radiators, although the description
            // below is chosen by the emitter alone.
            HeatPumpWithRadiators =
                S.WetHeatingEmitter == WetHeatingEmitters::id_WetEmmitterRadsz ||
                S.getAB(BoolValue::UnderfloorWithRadiators);
            switch (S.WetHeatingEmitter) {
            case WetHeatingEmitters::id_WetEmmitterRadsz:
                text += FeatureTexts::WithRadiators;
                break;
            case WetHeatingEmitters::id_FanCoilUnitsHeatEmmiters:
                text += QStringLiteral("|, fan coil units, |, unedau coil gwyntyll, ");
                break;
            default:
                text += FeatureTexts::WithUnderfloor;
                break;
            }
        } else if (row.GroupCode == 1 && row.SubGroupCode == 11) {
            text = FeatureTexts::MicroCogeneration.toString();
        } else if (S.WetHeatingEmitter == WetHeatingEmitters::id_WetEmmitterRadsz ||
                   S.WetHeatingEmitter == WetHeatingEmitters::id_FanCoilUnitsHeatEmmiters) {
            // For a boiler, fan coils share the wording of radiators; only the heat pump branch
            // has words of its own for them.
            text = FeatureTexts::BoilerAndRadiators.toString();
        } else {
            text = FeatureTexts::BoilerAndUnderfloor.toString();
        }
        // The fuel comes last for all wet systems, after the closing comma of whichever fragment
        // was chosen.
        text += u'|' + MainFuelEPCName(S);
        break;
    case Group::id_WarmAir: {
        const bool heatPump = S.isHeatPump();
        if (!heatPump)
            text = FeatureTexts::WarmAir.toString();
        else if (!from992)
            text = HeatPumpKindText(kHeatPumpsByXMLCode, row.XMLSystemCode,
                                    QStringLiteral("Heat pump"));
        else
            text = WarmAirHeatPumpBySystemCode(row.SystemCode);
        text += WarmAirFuelText(S, heatPump);
        break;
    }
    // Only community heating gets here, since SharedMainHeatingDescription has already answered
    // for the remaining groups.
    default:
        text = FeatureTexts::CommunityScheme.toString() + u'|' +
               FeatureTexts::CommunitySchemeWelsh.toString();
        break;
    }
    return CloseUpCommas(text);
}

// Code 2104 gives the English text, "|" and the Welsh for a programmer and room thermostat. A code
// without a row returns the English alone, with no "|".
QString WelshControlsText(const QString& English, int XMLControlsCode) {
    for (const WelshControlsRow& row : kWelshControls)
        if (Holds(row.Codes, XMLControlsCode))
            return English + u'|' + QString::fromUtf16(row.Welsh);
    return English;
}

// 0 means that no band is known, which CalcHeatingStars shows as an error and never raises.
int HeatingControlsBand(int XMLControlsCode) {
    for (const ControlsBandRow& row : kControlsBands)
        if (Holds(row.Codes, XMLControlsCode))
            return row.Band;
    return 0;
}

// S is the dwelling whose heating is described and rated; T receives the cells, bands and working
// texts and also supplies some figures, such as Box[306] and the micro-CHP season values.
// RowOffset 0 fills rows 4 and 5, and 6 fills rows 10 and 11. Each call replaces the two bands
// stored in T, so the last one made is what CalcHotWaterStars finds.
void CalcHeatingStars(int RowOffset, TSAP_V99_Dwelling& T, const TSAP_V99_Dwelling& S,
                      int Version) {
    const int heatingRow = 4 + RowOffset;
    const int controlsRow = 5 + RowOffset;
    // Two flags because the dwellings may differ in version: the target's picks the efficiency and
    // the star limits, the source's decides on the 0.7 divisor.
    const bool target992 = VersionOf(T) >= SAPVersions::SAP2012;
    const bool source992 = VersionOf(S) >= SAPVersions::SAP2012;

    // 1. The description.
    T.HeatingCostBandEquStr.clear();
    T.HeatingEmmBandEquStr.clear();
    bool heatPumpWithRadiators = false;
    T.Page3TableCol2Strs[heatingRow] = MainHeatingDescription(S, heatPumpWithRadiators);
    // A database system is rated by its seasonal efficiency, so the radiator divisor must not be
    // applied to it.
    if (S.isMicroCHPOrHeatPumpFromDatabase())
        heatPumpWithRadiators = false;

    // 2. The efficiency as a fraction.
    const double E = (target992 ? S.PrimeHeatEffWithoutTable4cAnyAdj
                                : S.GlobalPrimeHeatingSystem.SpaceEfficiency) /
                     100;

    double costBand = 0;
    double emissionsBand = 0;
    if (S.PrimeHeatingGroup == Group::id_zCommunityHeatingscheme) {
        // 3. A community scheme: its heat sources weighted by their heat fractions.
        const double loss = T.Box[306];
        // Each source adds its unit cost times its share of the heat. With 30 pounds for 1000 kWh,
        // a share of 0.6 and a loss factor of 1.05 it adds 0.6 x (0.03 x 100 x 1.05) = 1.89 p/kWh.
        for (const QString& source : S.CommunityHeatingHeatSourceCollection.keys()) {
            const double fraction = HeatSourceHeatFraction(source);
            costBand += fraction * (Over(HeatSourceSpaceHeatingCost(source),
                                         HeatSourceSpaceHeatingEnergy(source)) *
                                    100 * loss);
            // Electricity generated by the plant is credited at 0.529 kg/kWh before dividing by
            // the heat efficiency. With 0.216 kg per kWh of fuel, 30% electrical and 50% heat
            // efficiency, a share of 1 and no loss: (0.216 - 0.1587) / 0.5 = 0.1146.
            if (HeatSourceKind(source) == static_cast<int>(HeatSourceKinds::CHP))
                emissionsBand += Over(
                    (Over(HeatSourceCHPSpaceEmissions(source), HeatSourceCHPSpaceFuel(source)) -
                     HeatSourceCHPElectricalEfficiency(source) / 100 * 0.529) *
                        fraction * loss,
                    HeatSourceCHPHeatEfficiency(source) / 100);
            else
                emissionsBand +=
                    Over(Over(HeatSourceFuelEmissions(source), HeatSourceFuelEnergy(source)) *
                             fraction * loss,
                         HeatSourceEfficiency(source) / 100);
        }
    } else {
        // 4. An individual system: price and emission factor over the efficiency, with the
        // responsiveness factor.
        const bool microCHP = S.isMicroCHP();
        // The seasonal efficiency is read from T and is a percentage, hence the division by 100
        // below; E is already a fraction.
        const bool byThermalEfficiency = microCHP || S.isMicroCHPOrHeatPumpFromDatabase();
        const double divisor = byThermalEfficiency ? T.MicroCHPHeatingSeasonThermEff / 100 : E;
        // A fully responsive system (1) gets the factor 1, one of 0.5 gets 1.145 and one of 0 gets
        // 1.29, so slow systems end up with higher bands and fewer stars.
        const double oneLessR = 1 - S.GlobalPrimeHeatingSystem.Responsiveness;
        const double responsiveness = 1 + 0.29 * oneLessR;

        // A heat pump's own unit price wins when it is above 0; otherwise the table price of the
        // fuel applies, for the version given by the caller.
        const double price =
            S.HeatPumpUnitPrice > 0
                ? S.HeatPumpUnitPrice
                : FuelUnitPriceByIdV99(S.MainFuelOfRun().OffPeak, false, PriceVersion(Version));
        // The working text is a reference into T and grows step by step with the number. A change
        // to the sum needs the same change to the text, or the certificate's working no longer
        // explains its result.
        QString& cost = T.HeatingCostBandEquStr;
        // At 3.48 p/kWh and an efficiency of 0.9 this gives 3.8667. With full responsiveness it
        // becomes 3867, just over the SAP 2012 limit of 3820, so 4 stars.
        costBand = Over(price, divisor);
        cost = QString::asprintf("(%0.2f / %0.4f)", price, divisor);
        costBand *= responsiveness;
        cost = QString::asprintf("%s x (1 + (0.29 x %0.2f))", qPrintable(cost), oneLessR);
        // Dividing by 0.7 raises the band by about 43%. The emissions band below gets the same
        // treatment, so the two conditions belong together.
        if (heatPumpWithRadiators && !source992) {
            costBand /= 0.7;
            cost = QString::asprintf("%s / 0.7", qPrintable(cost));
        }
        if (microCHP) {
            // The sign counts: a negative consumption figure makes the product negative and lowers
            // the band.
            costBand += T.MicroCHPHeatingSeasonElecConsumed * T.MicroCHPFuelSoldBackUnitCost;
            cost = QString::asprintf("%s + (%0.4f x %0.4f)", qPrintable(cost),
                                     T.MicroCHPHeatingSeasonElecConsumed,
                                     T.MicroCHPFuelSoldBackUnitCost);
        }
        cost = QString::asprintf("%s = %0.4f", qPrintable(cost), costBand);

        QString& emm = T.HeatingEmmBandEquStr;
        // Looked up by the fuel as named and the source's version, whereas the price above uses
        // the off-peak form of the fuel and the version passed in.
        const double factor = FuelEmissionFactorV99(S.MainFuelOfRun().AsNamed, VersionOf(S), 0);
        emissionsBand = Over(factor, divisor);
        emm = QString::asprintf("(%0.4f / %0.4f)", factor, divisor);
        emissionsBand *= responsiveness;
        emm = QString::asprintf("%s x (1 + (0.29 x %0.2f))", qPrintable(emm), oneLessR);
        if (heatPumpWithRadiators && !source992) {
            emissionsBand /= 0.7;
            emm = QString::asprintf("%s / 0.7", qPrintable(emm));
        }
        if (microCHP) {
            emissionsBand += T.MicroCHPHeatingSeasonElecConsumed * T.MicroCHPFuelSoldBackEmm;
            emm = QString::asprintf("%s + (%0.4f x %0.4f)", qPrintable(emm),
                                    T.MicroCHPHeatingSeasonElecConsumed, T.MicroCHPFuelSoldBackEmm);
        }
        emm = QString::asprintf("%s = %0.4f", qPrintable(emm), emissionsBand);
    }
    // Stored before rounding, as hot water from the same community scheme takes these figures over
    // as its own bands.
    T.ObjectHeatingCostBand = costBand;
    T.ObjectHeatingEmmBand = emissionsBand;

    // 5. and 6. The stars of the two bands.
    const int costStars = StarsUpTo(RoundToNearestInt(costBand * 1000),
                                    target992 ? kHeatingCostLimits992 : kHeatingCostLimits);
    T.Page3TableCol3Strs[heatingRow] = StarText(costStars);
    // The number of stars is read back from the cell, so the working quotes what was really
    // stored. For a community scheme the text consists of this ending only.
    T.HeatingCostBandEquStr =
        QString::asprintf("%s, stars = %d", qPrintable(T.HeatingCostBandEquStr),
                          StarsTextToNumber(T.Page3TableCol3Strs[heatingRow]));
    // Rounding gives a little room at the limit: 0.22004 kg/kWh becomes 2200 and still earns 5
    // stars under the SAP 2012 limits.
    const int emissionStars =
        StarsUpTo(RoundToNearestInt(emissionsBand * 10000),
                  target992 ? kHeatingEmissionLimits992 : kHeatingEmissionLimits);
    T.Page3TableCol4Strs[heatingRow] = StarText(emissionStars);
    T.HeatingEmmBandEquStr = QString::asprintf("%s, stars = %d", qPrintable(T.HeatingEmmBandEquStr),
                                               StarsTextToNumber(T.Page3TableCol4Strs[heatingRow]));

    // 7. The controls band, raised for a compensator and for a condensing combi's compensator.
    HeatingControlsRecord controls;
    FindHeatingControlsRecord(controls, static_cast<int>(S.PrimeHeatingGroup), S.PrimeControlsName,
                              VersionOf(S), true, S.PrimeTypeName, S.PrimeSubGroupName);
    int band = HeatingControlsBand(controls.XMLSystemCode);
    // Only a band the table gives is raised: a code with no band stays an error.
    if (band >= 1 && S.PrimeHeatingGroup == Group::id_Wet && !S.isHeatPump()) {
        // Both rises can apply to one system, each capped at 5: code 2104 starts at 3, a counted
        // compensator makes it 4 and a condensing combi with its own compensator 5.
        if (S.CompensatingHeatingControl && S.CompensatingHeatingControl->Index > 0 &&
            S.EffIncreasedByTable4c && !S.DontIncreaseStartForCompensator)
            band = std::min(band + 1, 5);
        // Condensing either by declaration or by the boiler record, whose pointer is tested before
        // it is read.
        const bool condensing =
            S.DeclaredSEDBUKBoilerIsCondensing || (S.Boiler && S.Boiler->Condensing == 2);
        if ((S.CombiWithLoadCompensator || S.CombiWithWeatherCompensator) && condensing &&
            S.IncrementControlStar)
            band = std::min(band + 1, 5);
    }

    // 8. The controls stars.
    if (band >= 1) {
        T.Page3TableCol3Strs[controlsRow] = StarText(band);
    } else {
        T.Page3TableCol3Strs[controlsRow] = QStringLiteral("Error");
        // The cell says "Error" in any case; the message appears only for a real code without a
        // band, and only while messages aren't suppressed.
        if (!gCore.GlobalSuppressMessages && controls.XMLSystemCode != 0)
            ShowInformation(QStringLiteral("Error finding heating control band."));
    }
    T.Page3TableCol4Strs[controlsRow] = T.Page3TableCol3Strs[controlsRow];

    // 9. The controls description.
    QString name = controls.ControlsNameForEPC;
    // The EPC text doesn't mention the delayed start. Trimming afterwards removes a space left at
    // either end, and the capital is then set on what has become the first letter.
    name.remove(QStringLiteral("Delayed start"), Qt::CaseInsensitive);
    name = name.trimmed();
    // An empty name has no first character to change, so it is skipped.
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    T.Page3TableCol2Strs[controlsRow] = WelshControlsText(name, controls.XMLSystemCode);
}

// A first answer that CalcHotWaterStars then corrects for heat pumps, community schemes and
// thermal stores. Storage combis and CPSUs are ruled out early, before the general storage test is
// asked.
bool HotWaterTankBeforeSystemRules(const TSAP_V98_Dwelling& D) {
    const Source source = D.HotWaterSource;
    if (source == Source::id_HotWaterCombiBoiler &&
        (D.CombiBoilerType == CombiBoilerTypes::id_CombiBoilerTypeStorageCombiPrim ||
         D.CombiBoilerType == CombiBoilerTypes::id_CombiBoilerTypeStorageCombiSecond))
        return false;
    if (source == Source::id_HotWaterCPSU)
        return false;
    return !HasNoHotWaterStorage(source, D.CombiBoilerType, D.TankVolumeRealToUseInCalculation, 0);
}

// True means that nothing more is to be decided about the source, even if out was left as it came.
// False hands the cylinder sources and the hot-water-only community scheme back to the caller,
// with out untouched.
bool SharedHotWaterDescription(const TSAP_V98_Dwelling& D, HotWaterDescription& out) {
    switch (D.HotWaterSource) {
    case Source::id_UndefinedHotWaterSource:
        return true;
    case Source::id_HotWaterInstantAtPointOfUse:
        // Index picks the printed name and XMLCode is the lodged code; the two are set together. A
        // fuel not listed here leaves both at their initial values.
        switch (D.InstWaterHeaterFuel) {
        case InstHotWaterFuels::id_MainsGasInstHotWaterFuel:
        case InstHotWaterFuels::id_LPGInstHotWaterFuel:
        case InstHotWaterFuels::id_PropaneInstHotWaterFuel:
            out.Index = 6;
            out.XMLCode = 907;
            break;
        case InstHotWaterFuels::id_StdTarrifElecInstHotWaterFuel:
            out.Index = 7;
            out.XMLCode = 909;
            break;
        default:
            break;
        }
        return true;
    case Source::id_HotWaterCombiBoiler:
    case Source::id_HotWaterFromMicroCHPOrDBHeatPump:
        out.Index = 1;
        out.XMLCode = 901;
        return true;
    case Source::id_HotWaterMultiPoint:
        // A multi-point heater with a stored volume is described like hot water from the main
        // system. Its code then depends on the type name containing "pre 1998", written exactly
        // so, because the search is case-sensitive.
        if (D.TankVolumeRealToUseInCalculation > 0) {
            out.Index = 1;
            out.XMLCode = D.PrimeTypeName.contains(QStringLiteral("pre 1998")) ? 905 : 906;
        } else {
            out.Index = 5;
            out.XMLCode = 908;
        }
        return true;
    case Source::id_HotWaterTank:
    case Source::id_HotWaterCommunityHeating:
    case Source::id_HotWaterBoilerWithThermalStore:
    case Source::id_HotWaterCPSU:
    case Source::id_HotWaterCommunityDHWOnly:
        return false;
    }
    // A source above 9 has no description.
    return true;
}

// Assigns the suffixes rather than appending, so it has to run before solar and heat recovery are
// added or it would erase them.
void NoCylinderThermostatSuffix(HotWaterDescription& out) {
    out.EnglishSuffix = QStringLiteral(", no cylinder thermostat");
    out.WelshSuffix = QStringLiteral(", dim thermostat ar y silindr");
}

void ImmersionDescription(const TSAP_V98_Dwelling& D, HotWaterDescription& out) {
    // Replaces an index and code set earlier but leaves the suffixes alone, so callers run it
    // after their other choices. Without an immersion heater nothing changes.
    if (IsImmersionHeater(D.TankHeaterToUseInCalculation())) {
        out.Index = D.OffPeakElecImmers ? 3 : 4;
        out.XMLCode = 903;
    }
}

// The caller chooses the index for a CHP scheme. HotWaterDescriptionIndex passes 14, the index of
// a boiler scheme too, so there the two differ only in the lodged code, 951 against 950.
void CommunityHotWaterOnlyDescription(const TSAP_V98_Dwelling& D, int ChpIndex,
                                      HotWaterDescription& out) {
    if (D.TankHeaterToUseInCalculation() == Heater::id_BoilerFeedz ||
        D.TankHeaterToUseInCalculation() == Heater::id_HotWaterOnlyBoiler) {
        if (D.DHWOnlyComunityHeatIsCHPz) {
            out.Index = ChpIndex;
            out.XMLCode = 951;
        } else if (ResolvedFuel(D.WaterOnlyCommunityFuel,
                                D.DHWOnlyComunityHeatFuelzToUseInCalculation())
                       .AsNamed == V98FuelIDs::id_HeatFromHeatPump_V98FuelID) {
            out.Index = 16;
            out.XMLCode = 952;
        } else {
            out.Index = 14;
            out.XMLCode = 950;
        }
    }
    // Checked whatever heats the cylinder. The English wording differs from that of
    // NoCylinderThermostatSuffix, so the two can't be swapped without changing the printed text.
    if (!D.zCylinderStat) {
        out.EnglishSuffix = QStringLiteral(", no cylinderstat");
        out.WelshSuffix = QStringLiteral(", dim thermostat ar y silindr");
    }
    ImmersionDescription(D, out);
}

void HotWaterOnlyBoilerDescription(int Id, HotWaterDescription& out) {
    // Hot-water-only boilers 0 to 14: gas, oil, solid fuel, range cookers of the three, and the
    // secondary system.
    static constexpr std::array<int, 15> kIndexById{8,  9,  10, 11, 11, 11, 11, 11,
                                                    11, 12, 12, 12, 13, 13, 2};
    // An identifier outside the table leaves the description as the caller set it, and the array
    // is never read out of bounds.
    if (Id < 0 || Id > 14)
        return;
    out.Index = kIndexById[static_cast<std::size_t>(Id)];
    // Identifiers 0 to 2 become 911 to 913, and 3 to 14 become 921 to 932. Identifier 9, for
    // example, gives index 12 and code 927.
    out.XMLCode = Id <= 2 ? 911 + Id : 918 + Id;
}

HotWaterDescription HotWaterDescriptionIndex(const TSAP_V99_Dwelling& D) {
    HotWaterDescription out;
    // Has to be asked before SharedHotWaterDescription, which returns false for this source and
    // would send it on to the cylinder rules.
    if (D.HotWaterSource == Source::id_HotWaterCommunityDHWOnly) {
        CommunityHotWaterOnlyDescription(D, 14, out);
    } else if (!SharedHotWaterDescription(D, out)) {
        // A cylinder (tank, community heating, thermal store, CPSU).
        if (D.TankHeaterToUseInCalculation() == Heater::id_BoilerFeedz ||
            D.TankHeaterToUseInCalculation() == Heater::id_HotWaterOnlyBoiler) {
            // The assignments run from general to specific, and later ones win. A community main
            // system turns 1 or 2 into 14, a hot-water-only boiler brings its own index and code,
            // and hot water from the secondary heating finally settles on 2 and 902.
            out.Index = 1;
            if (D.getAB(BoolValue::HotWaterFromSecondaryHeating))
                out.Index = 2;
            if (D.PrimeHeatingGroup == Group::id_zCommunityHeatingscheme)
                out.Index = 14;
            // Code 914 needs all three: a second main system exists, it supplies the hot water,
            // and the cylinder is fed by a boiler.
            out.XMLCode = D.getAB(BoolValue::HotWaterFromSecondMainSystem) &&
                                  D.getAB(BoolValue::TwoMainHeatingSystems) &&
                                  D.TankHeaterToUseInCalculation() == Heater::id_BoilerFeedz
                              ? 914
                              : 901;
            const int id = D.HotWaterOnlyBoiler_id;
            if (D.TankHeaterToUseInCalculation() == Heater::id_HotWaterOnlyBoiler)
                HotWaterOnlyBoilerDescription(id, out);
            if (D.getAB(BoolValue::HotWaterFromSecondaryHeating) ||
                (D.TankHeaterToUseInCalculation() == Heater::id_HotWaterOnlyBoiler && id == 14)) {
                out.XMLCode = 902;
                out.Index = 2;
            }
        }
        if (!D.zCylinderStat && D.HotWaterSource != Source::id_HotWaterCPSU &&
            D.HotWaterSource != Source::id_HotWaterCommunityHeating)
            NoCylinderThermostatSuffix(out);
        // Comes last among the cylinder rules, so an immersion heater overrides the boiler's index
        // while a missing thermostat is still mentioned.
        ImmersionDescription(D, out);
    }

    // From here on suffixes are appended, so the printed order is thermostat, solar, flue gas,
    // waste water.
    if (D.SolarPannelArea > 0) {
        out.EnglishSuffix += QStringLiteral(", plus solar");
        out.WelshSuffix += QStringLiteral(", gydag ynni\u2019r haul");
    }
    // Heat recovery is named only from SAP 2012 on, although CalcHotWaterStars already counts it
    // for SAP2009Revised.
    if (VersionOf(D) >= SAPVersions::SAP2012) {
        if (FGHRSWithHeatStore(D)) {
            out.EnglishSuffix += QStringLiteral(", flue gas heat recovery");
            out.WelshSuffix += QStringLiteral(", adfer gwres nwyon ffliw");
        }
        if (D.getAB(BoolValue::WWHRSPresent)) {
            out.EnglishSuffix += QStringLiteral(", waste water heat recovery");
            out.WelshSuffix += QStringLiteral(", adfer gwres dŵr gwastraff");
        }
    }
    return out;
}

// V supplies the worksheet's monthly efficiencies, the water heating fuel and its costs;
// everything else is read from T, which also receives the results. The tank flag, the efficiency
// and the description are settled first, since the bands and the star corrections build on them.
void CalcHotWaterStars(TSAP_V99_Dwelling& T, const TSAP_V99_Dwelling& V) {
    const int version = VersionOf(T);
    const bool from992 = version >= SAPVersions::SAP2012;
    const Source source = T.HotWaterSource;
    const bool communityMain = T.PrimeHeatingGroup == Group::id_zCommunityHeatingscheme;
    const bool immersionHeater = IsImmersionHeater(T.TankHeaterToUseInCalculation());

    // 1. Whether the certificate reports a hot water tank.
    T.EPCHasHotWaterTank = HotWaterTankBeforeSystemRules(T);
    if (T.isHeatPump() &&
        T.SourceOfBoilerEff == SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs &&
        source != Source::id_HotWaterInstantAtPointOfUse) {
        const THeatPump2009* heatPump = T.HeatPump2009.get();
        // The two tests are independent and the second wins: a vessel that is specified but not
        // integral ends as a reported tank.
        if (HeatPumpHotWaterVesselIsSpecified(source, T.SourceOfBoilerEff, true, heatPump))
            T.EPCHasHotWaterTank = false;
        if (!HeatPumpHotWaterVesselIsIntegral(source, T.SourceOfBoilerEff, true, heatPump))
            T.EPCHasHotWaterTank = true;
    }
    // Overrides the heat pump rules above: for community hot water only the cylinder inside the
    // dwelling counts.
    if (source == Source::id_HotWaterCommunityHeating ||
        source == Source::id_HotWaterCommunityDHWOnly)
        T.EPCHasHotWaterTank = T.ComunityHeatHotWaterCylInHousez;
    if (source == Source::id_HotWaterBoilerWithThermalStore)
        T.EPCHasHotWaterTank = false;

    // 2. The water heater's efficiency as a fraction: the mean of its months above 0.
    double sum = 0;
    int months = 0;
    // Months at 0 are left out of the mean instead of pulling it down: 80 and 90 with ten empty
    // months give 85, not about 14.
    for (double month : V.Monthly.Box217)
        if (month > 0) {
            sum += month;
            ++months;
        }
    double e = months > 0 ? sum / months : 0;
    // Adds five percentage points, so it must come before the division by 100: 85 becomes 90 and
    // then 0.9.
    if (V.WaterEffIncreasedByTable4c && !T.isMicroCHP())
        e += 5;
    e /= 100;

    // 3. A missing cylinder thermostat costs a star where the main system heats a cylinder.
    bool noCylinderStat = false;
    const Group group = T.PrimeHeatingGroup;
    // Needs the final value of EPCHasHotWaterTank from step 1. An immersion-heated tank, a CPSU or
    // a combi never loses a star here, even when there is no cylinder thermostat.
    if (group != Group::id_UndefinedHeatingSystemGroup && group != Group::id_Storage &&
        group != Group::id_zOtherHeatingSystemGroup &&
        group != Group::id_ElectricUnderfloorHeating && source != Source::id_HotWaterCPSU &&
        source != Source::id_HotWaterCombiBoiler &&
        !(source == Source::id_HotWaterTank && immersionHeater) && T.EPCHasHotWaterTank)
        noCylinderStat = !T.zCylinderStat;

    // 4. The description.
    QString& cost = T.WaterHeatingCostBandEquStr;
    QString& emm = T.WaterHeatingEmmBandEquStr;
    // Both are references to texts kept in T, and a community scheme appends to them row by row,
    // so leftovers of an earlier run must go.
    cost.clear();
    emm.clear();
    double costBand = 0;
    double emissionsBand = 0;
    const HotWaterDescription description = HotWaterDescriptionIndex(T);

    // Reads the bands stored by CalcHeatingStars; without that call they would be whatever T held
    // before.
    if (communityMain && source == Source::id_HotWaterCommunityHeating) {
        // 5. Hot water from the community scheme that heats the dwelling: its heating bands.
        costBand = T.ObjectHeatingCostBand;
        emissionsBand = T.ObjectHeatingEmmBand;
        cost = Fmt("%0.2f", costBand);
        emm = Fmt("%0.2f", emissionsBand);
    } else if (source == Source::id_HotWaterCommunityDHWOnly) {
        // 5. and 6. A hot-water-only community scheme: its heat sources weighted.
        const double loss = T.DHWOnlyBox306;
        for (const QString& row : T.DHWOnlyCommunityHeatingHeatSourceCollection.keys()) {
            const double fraction = HeatSourceHeatFraction(row);
            const double rowCost =
                Over(HeatSourceWaterHeatingCost(row), HeatSourceWaterHeatingEnergy(row)) * 100 *
                loss * fraction;
            costBand += rowCost;
            cost = QString::asprintf("%s + %0.4f)", qPrintable(cost), rowCost);
            // The same sum as for space heating in CalcHeatingStars, including the 0.529 credit
            // for generated electricity, but with the water heating figures of a CHP source.
            const double rowEmissions =
                HeatSourceKind(row) == static_cast<int>(HeatSourceKinds::CHP)
                    ? Over((Over(HeatSourceCHPWaterEmissions(row), HeatSourceCHPWaterFuel(row)) -
                            HeatSourceCHPElectricalEfficiency(row) / 100 * 0.529) *
                               fraction * loss,
                           HeatSourceCHPHeatEfficiency(row) / 100)
                    : Over(Over(HeatSourceFuelEmissions(row), HeatSourceFuelEnergy(row)) *
                               fraction * loss,
                           HeatSourceEfficiency(row) / 100);
            emissionsBand += rowEmissions;
            emm = QString::asprintf("%s + %0.2f", qPrintable(emm), rowEmissions);
        }
    } else {
        // 5. The cost band, p/kWh.
        if (communityMain) {
            // An immersion heater turns its electricity into heat one for one, hence the
            // efficiency of 1. Off-peak, boxes 343 and 344 weight the two prices as percentages:
            // 15 p at 20% and 6 p at 80% give 3 + 4.8 = 7.8 p/kWh.
            if (from992 && immersionHeater) {
                e = 1;
                const double price = T.OffPeakElecImmers ? T.OnPeakElecCost * T.Box[343] / 100 +
                                                               T.OffPeakElecCost * T.Box[344] / 100
                                                         : Over(T.Box[347], T.Box[312]) * 100;
                costBand = price;
                cost = QString::asprintf("%0.2f / %0.3f", price, e);
            } else {
                costBand =
                    Over(T.AnnualHotwaterCost, T.ComunityWaterHeatingEnergyRequirement) * 100;
                cost = QString::asprintf("%0.2f / %0.4f", T.AnnualHotwaterCost,
                                         T.ComunityWaterHeatingEnergyRequirement);
            }
        } else {
            // Stays in pounds through all branches and is turned into pence once, at the end.
            // Figures already in pence, such as the boiler's unit cost, are divided by 100 on the
            // way in.
            double m = 0; // pounds per kWh
            const double waterFuel = V.Box[219];
            // The branches are tried from the special cases to the general one, and the first that
            // holds decides alone.
            if (T.SummerImmersionHeater) {
                m = Over(T.WaterHeatingCostBoiler, T.WaterHeatingFuelBoiler * T.WaterHeatingEff);
                cost = QString::asprintf("%0.2f / (%0.4f * %0.4f)", T.WaterHeatingCostBoiler,
                                         T.WaterHeatingFuelBoiler, T.WaterHeatingEff);
            } else if (source == Source::id_HotWaterFromMicroCHPOrDBHeatPump &&
                       T.MicroCHPHasSummerImmersion) {
                m = Over(T.WaterHeatingUnitCostBoiler / 100, e);
                cost = QString::asprintf("%0.2f / %0.4f", T.WaterHeatingUnitCostBoiler, e);
            } else if (T.HeatPumpWaterEff > 0) {
                // The useful heat from all three suppliers: the heat pump's fuel times its
                // efficiency, the immersion heater's fuel one for one, and the worksheet's fuel
                // times e. The whole annual cost is spread over it.
                const double divisor = T.WaterHeatingFuelBoiler * T.HeatPumpWaterEff +
                                       T.WaterHeatingFuelImmersion + waterFuel * e;
                m = Over(T.AnnualHotwaterCost, divisor);
                cost = QString::asprintf("%0.2f / %0.4f", T.AnnualHotwaterCost, divisor);
            } else {
                // A cost of 60 pounds for 2000 kWh is 0.03 per kWh of fuel, and at an efficiency
                // of 0.8 it is 0.0375 per kWh of heat. That makes 3.75 p/kWh, which gets 5 stars
                // by the SAP 2012 limits and 4 by the earlier ones.
                const double unit = Over(V.Box[245] + V.Box[246] + V.Box[247], waterFuel);
                m = Over(unit, e);
                cost = QString::asprintf("%0.2f / %0.4f", unit * 100, e);
            }
            // -1 marks a summer figure that isn't available; multiplying it in would change the
            // band by a meaningless amount. The emissions branch makes the same test.
            if (T.isMicroCHP() && T.MicroCHPSummerSeasonElecConsumed != -1) {
                m += T.MicroCHPSummerSeasonElecConsumed * T.MicroCHPFuelSoldBackUnitCost / 100;
                cost = QString::asprintf("%s + (%0.4f * %0.4f)", qPrintable(cost),
                                         T.MicroCHPSummerSeasonElecConsumed,
                                         T.MicroCHPFuelSoldBackUnitCost);
            }
            costBand = m * 100;
        }

        // 6. The emissions band, kg/kWh.
        if (communityMain) {
            // Repeats the choice made for the cost, so both bands describe the same immersion
            // heater.
            if (from992 && immersionHeater) {
                e = 1;
                emissionsBand = Over(T.Box[375], T.Box[312]);
                emm = QString::asprintf("%0.3f / %0.4f", T.Box[375], T.Box[312]);
            } else {
                // Used as it stands, without dividing by e, unlike the factor of an individual
                // system further down.
                emissionsBand = T.CO2emmFactors[1];
                emm = Fmt("%0.2f", emissionsBand);
            }
        } else if (source == Source::id_HotWaterFromMicroCHPOrDBHeatPump) {
            emissionsBand = Over(T.microCHPWinterEmmFactor, e);
            emm = QString::asprintf("%0.2f / ", T.microCHPWinterEmmFactor);
            if (T.MicroCHPSummerSeasonElecConsumed != -1) {
                emissionsBand += T.MicroCHPSummerSeasonElecConsumed * T.MicroCHPFuelSoldBackEmm;
                emm = QString::asprintf("%s + (%0.2f x %0.2f)", qPrintable(emm),
                                        T.MicroCHPSummerSeasonElecConsumed,
                                        T.MicroCHPFuelSoldBackEmm);
            }
        } else {
            emissionsBand = Over(T.CO2emmFactors[2], e);
            emm = QString::asprintf("%0.4f / %0.4f", T.CO2emmFactors[2], e);
        }
    }
    T.ObjectHotWaterCostBand = costBand;
    T.ObjectHotWaterEmmBand = emissionsBand;

    // 7. The description.
    const std::size_t index = static_cast<std::size_t>(std::clamp(description.Index, 0, 16));
    // Clamping has already kept the index within 0 to 16, so each name table needs 17 entries. The
    // Welsh names are shared by the versions and must follow the same order.
    const QStringView english =
        from992 ? HotWaterSystemEPCNames992[index] : HotWaterSystemEPCNames[index];
    // The space before a suffix that starts with a comma is removed by CloseUpCommas: "name , plus
    // solar" becomes "name, plus solar".
    T.Page3TableCol2Strs[7] =
        CloseUpCommas(english.toString() + u' ' + description.EnglishSuffix + u'|' +
                      HotWaterSystemEPCNamesWelsh[index].toString() + description.WelshSuffix);

    // 8. to 10. The stars: a missing cylinder thermostat takes one, heat recovery or solar water
    // heating gives one.
    int costStars = from992 ? StarsUpToWithTolerance(costBand, kWaterCostLimits992)
                            : StarsUpTo(costBand, kWaterCostLimits);
    // Compared without the tolerance that the SAP 2012 cost band gets just above.
    int emissionStars =
        StarsUpTo(emissionsBand, from992 ? kWaterEmissionLimits992 : kWaterEmissionLimits);
    const bool solar = T.SolarPannelArea > 0;
    // From SAP2009Revised on, waste water recovery counts only if one of its systems is
    // instantaneous; before that, solar water heating alone raises the stars. Several reasons
    // together still give a single star.
    const bool raised = version >= SAPVersions::SAP2009Revised
                            ? (T.getAB(BoolValue::WWHRSPresent) && InstantaneousWWHRS(T)) ||
                                  FGHRSWithHeatStore(T) || solar
                            : solar;
    // The loss comes before the gain, and the limits make that order matter: 5 stars go to 4 and
    // back to 5, while the other way round would end at 4. From 1 star the result is 2.
    for (int* stars : {&costStars, &emissionStars}) {
        if (noCylinderStat)
            *stars = std::max(1, *stars - 1);
        if (raised)
            *stars = std::min(5, *stars + 1);
    }
    T.Page3TableCol3Strs[7] = StarText(costStars);
    T.Page3TableCol4Strs[7] = StarText(emissionStars);

    // 11. The working texts.
    QString marks;
    // The marks show that a system is present, not that it raised the stars: a waste water system
    // that isn't instantaneous is marked as well.
    if (version >= SAPVersions::SAP2009Revised) {
        if (T.getAB(BoolValue::WWHRSPresent))
            marks += QStringLiteral(" (WWHRS)");
        if (T.getAB(BoolValue::FGHRSPresent))
            marks += QStringLiteral(" (FGHRS)");
    }
    // Comes after the corrections, so the star count quoted can differ from what the band alone
    // would give.
    cost = QString::asprintf("%s = %0.4f, stars = %d", qPrintable(cost), costBand,
                             StarsTextToNumber(T.Page3TableCol3Strs[7])) +
           marks;
    emm = QString::asprintf("%s = %0.4f, stars = %d", qPrintable(emm), emissionsBand,
                            StarsTextToNumber(T.Page3TableCol4Strs[7])) +
          marks;
}
