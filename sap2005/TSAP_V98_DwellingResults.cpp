// The SAP 2005 dwelling's results that read the last calculation without recalculating: the
// target emission rate with its fuel factor, the failed requirements and the small queries the
// worksheet and the reports share.

#include "sap2005/TSAP_V98_Dwelling.h"

#include "core/text/NumberFormat.h"
#include "sap2005/worksheet/ComplianceChecks.h"
#include "sapmodel/lookups/SapFuelFactors.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapTextLookups.h"
#include "sapmodel/project/SharedResultTexts.h"
#include "sapmodel/tables/SapNumericTables.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

// Fuel factor of the TER by the factor type of the main fuel (0 undefined to 7 solid
// multi-fuel).
constexpr std::array<double, 8> kFuelFactorByType{-1, 1.0, 1.10, 1.17, 1.47, 1.28, 1.0, 1.0};

// The Northern Ireland factor for every fuel but those with a fuel factor of 1.
constexpr double kNorthernIrelandExtraFuelFactor = 1.14;

// Share of the target emissions kept in England, Wales and Northern Ireland.
constexpr double kTargetImprovement = 0.8;

// y-values (W/m2K) of the non-repeating thermal bridges with and without accredited details.
constexpr double kAccreditedDetailsY = 0.08;
constexpr double kOtherDetailsY = 0.15;

// Failed-requirement texts in the order getOverallCompliance lists them.
struct ComplianceText {
    // Some flags are declared in the base Sap2005WorksheetResults. A pointer to a base member
    // converts to one of the derived struct, so a single table can hold both kinds.
    bool TSAP_V98_DwellingState::*flag;
    // The text brings its own closing bar, so entries can be appended without separator logic. A
    // new entry must end in one too.
    const char* text;
};
constexpr ComplianceText kFailureTextsBeforeSmoke[] = {
    {&TSAP_V98_DwellingState::ChecklistCIFail, "TER/DER fail|"},
    {&TSAP_V98_DwellingState::ChecklistWallToHighV98, "Wall U-value too high|"},
    {&TSAP_V98_DwellingState::ChecklistPartyWallToHighV98, "Party wall U-value too high|"},
    {&TSAP_V98_DwellingState::ChecklistBasementWallToHighV98, "Basement wall U-value too high|"},
    {&TSAP_V98_DwellingState::ChecklistFloorToHighV98, "Floor U-value too high|"},
    {&TSAP_V98_DwellingState::ChecklistRoofToHighV98, "Roof U-value too high|"},
    {&TSAP_V98_DwellingState::ChecklistGlassToHighV98, "Openings U-value too high|"},
    {&TSAP_V98_DwellingState::ChecklistAverageWallToHighV98, "Average wall U-value too high|"},
    {&TSAP_V98_DwellingState::ChecklistAverageCurtainWallToHighV98,
     "Average curtain wall U-value too high|"},
    {&TSAP_V98_DwellingState::ChecklistAverageFloorToHighV98, "Average floor U-value too high|"},
    {&TSAP_V98_DwellingState::ChecklistAverageRoofToHighV98, "Average roof U-value too high|"},
    {&TSAP_V98_DwellingState::ChecklistAverageGlassToHighV98, "Average openings U-value too high|"},
    {&TSAP_V98_DwellingState::ChecklistPrimeBoilerFail, "Primary boiler unsuitable|"},
    {&TSAP_V98_DwellingState::ChecklistSecondBoilerFail, "Secondary boiler unsuitable|"},
    {&TSAP_V98_DwellingState::ChecklistCylinderLossFail, "Cylinder loss too high|"},
    {&TSAP_V98_DwellingState::CheckListInsulatedPrimaryFail, "Un-insulated primary|"},
    {&TSAP_V98_DwellingState::CheckListSolarHotWaterCylinderTooSmallFail,
     "Solar hot water storage too small|"},
    {&TSAP_V98_DwellingState::CheckListNoIndTimeerForDHWFail, "No independent timer for DHW|"},
    {&TSAP_V98_DwellingState::ChecklistPrimeControlsFail, "Primary heating controls unsuitable|"},
    {&TSAP_V98_DwellingState::ChecklistSecondControlsFail,
     "Secondary heating controls unsuitable|"},
    {&TSAP_V98_DwellingState::CheckListCylinderStatFail, "No cylinder thermostat|"},
    {&TSAP_V98_DwellingState::CheckListSummerOverheatingFail, "High risk of summer overheating|"},
    {&TSAP_V98_DwellingState::CheckListPressureTestFail, "Pressure test|"},
    {&TSAP_V98_DwellingState::ChecklistSingleBurinerRangeCookerFail,
     "Range Cooker must be Twin Burner|"},
};
// The table is split in two because the smoke control text between the halves is composed at run
// time and cannot be a constant.
constexpr ComplianceText kFailureTextsAfterSmoke[] = {
    {&TSAP_V98_DwellingState::ChecklistMechVentFail, "Mechanical Ventilation SFP too high|"},
    {&TSAP_V98_DwellingState::ChecklistFEEFail, "FEE fail|"},
    {&TSAP_V98_DwellingState::ChecklistLELFail, "LEL fail|"},
};

} // namespace

// The result rests on Target_Ch and zTarget_Cl as the last run left them, so a caller needing
// current figures must have the dwelling calculated first.
double TSAP_V98_Dwelling::getTCER() const {
    switch (Country) {
    case Countries::id_England:
    case Countries::id_Wales:
        // The fuel factor scales heating and hot water only, not lighting. With a factor of 1.17,
        // Target_Ch 20 and zTarget_Cl 5, this is (23.4 + 5) x 0.8 = 22.72.
        return (getFuelFactor() * Target_Ch + zTarget_Cl) * kTargetImprovement;
    case Countries::id_Scotland:
        // Scotland applies neither the fuel factor nor the 0.8 share here, so the same targets of
        // 20 and 5 give 25.
        return Target_Ch + zTarget_Cl;
    case Countries::id_NortherIreland:
        // The extra factor multiplies the fuel factor: 1.14 x 1.17 x 20 + 5 = 31.676, and 0.8 of
        // that is about 25.34.
        return (getNI_XtraFuelFactor() * Target_Ch * getFuelFactor() + zTarget_Cl) *
               kTargetImprovement;
    default:
        return -1;
    }
}

QString TSAP_V98_Dwelling::getTCERAsStr() const {
    return FormatFixed(getTCER(), 2);
}

double TSAP_V98_Dwelling::getEIValue() const {
    return EIValue;
}

// The rating has a floor of 1, so an EIValue of -4.2 is reported as 1, while getEIValue still
// returns -4.2.
int TSAP_V98_Dwelling::getEIRating() const {
    return std::max(1, RoundToNearestInt(EIValue));
}

// The band is taken from the rounded rating, not from EIValue, so that letter and printed number
// cannot disagree at a band edge.
QString TSAP_V98_Dwelling::getEIBand() const {
    return RatingToBandLetter(getEIRating());
}

// Works in three steps: mains gas in any of the main, secondary or water heating gives 1;
// otherwise the main fuel's type selects the factor from the table; last, a CHP fuel that
// qualifies overrides both. A result of -1 means undefined.
double TSAP_V98_Dwelling::getFuelFactor() const {
    // The main, secondary and CHP fuels are those of the parent dwelling, so without a parent
    // there is no factor to work out.
    const TSAP_V98_Dwelling* parent = ParentSAP_V98_Dwelling;
    if (!parent)
        return -1;

    const HotWaterSources water = parent->HotWaterSource;
    // Each way of heating water keeps its fuel in a different input, so the source is tested
    // together with its own fuel. A fuel entered for a source that is not in use must not count as
    // gas.
    const bool gasWater =
        water == HotWaterSources::id_HotWaterMultiPoint ||
        (water == HotWaterSources::id_HotWaterInstantAtPointOfUse &&
         parent->InstWaterHeaterFuel == InstHotWaterFuels::id_MainsGasInstHotWaterFuel) ||
        (water == HotWaterSources::id_HotWaterTank &&
         parent->TankHeater == HotWaterHeatings::id_HotWaterOnlyBoiler &&
         HotWaterOnlyBoilerFuelID(HotWaterOnlyBoilerFuel_id) ==
             V98FuelIDs::id_GasMains_V98FuelID) ||
        (water == HotWaterSources::id_HotWaterCommunityDHWOnly &&
         FuelIsMainsGas(ResolvedFuel(WaterOnlyCommunityFuel, DHWOnlyComunityHeatFuelz).OffPeak));

    // The fuels as the parent's last run resolved them, the names it holds now.
    const NamedFuel main = ResolvedFuel(parent->MainFuel, parent->PrimeFuelName);
    // Goes through SecondaryHeatingToUseInCalculation because a run may have put another secondary
    // system in place of the entered one.
    const NamedFuel secondary =
        ResolvedFuel(parent->SecondaryFuel, parent->SecondaryHeatingToUseInCalculation().FuelName);
    double factor = 1;
    // One mains gas system is enough to keep the factor at 1: an oil main heating with a mains gas
    // secondary never reaches the table.
    if (!FuelIsMainsGas(main.OffPeak) && !FuelIsMainsGas(secondary.OffPeak) && !gasWater) {
        const auto type = static_cast<std::size_t>(main.row().TCERFuelFactorType);
        // The conversion to an unsigned type turns a negative value into a huge one, so this
        // single comparison guards both ends of the table.
        factor = type < kFuelFactorByType.size() ? kFuelFactorByType[type] : -1;
    }

    // Tested last on purpose: it replaces whatever was found above, including a -1 from the table.
    if (HeatSourceHasFuelFactorOne(ResolvedFuel(parent->ChpFuel, parent->CHPFuelName).OffPeak))
        return 1;
    return factor;
}

// Comparing exactly is sound, as the factors are returned as constants without arithmetic. Types
// whose table entry is 1.0 are therefore exempt as well, whereas an undefined -1 takes the extra
// factor.
double TSAP_V98_Dwelling::getNI_XtraFuelFactor() const {
    return getFuelFactor() != 1 ? kNorthernIrelandExtraFuelFactor : 1;
}

// Builds one string of failures, each closed by a bar, in a fixed order: the free-text failure,
// the first table, smoke control, then the second table. It is empty when no flag is set.
QString TSAP_V98_Dwelling::getOverallCompliance() const {
    QString text;
    if (OtherFail)
        text += QStringLiteral("Other fail - %1|").arg(OtherFailStr);
    for (const ComplianceText& entry : kFailureTextsBeforeSmoke)
        if (this->*entry.flag)
            text += QLatin1String(entry.text);
    // The flag comes from the last run, but the statement is composed anew from the fuel names the
    // dwelling holds now.
    if (ChecklistSmokeyFail)
        text += getSmokeyStatement() + QLatin1Char('|');
    for (const ComplianceText& entry : kFailureTextsAfterSmoke)
        if (this->*entry.flag)
            text += QLatin1String(entry.text);
    return text.trimmed();
}

// Only a q50 that was measured or assumed qualifies. Every other source makes the dwelling invalid
// for this purpose.
bool TSAP_V98_Dwelling::isValidForBuildingRegulations() const {
    return PressTest == PressTestsV98::id_PressTestSourceOfQ50 ||
           PressTest == PressTestsV98::id_AssumedSourceOfQ50;
}

QString TSAP_V98_Dwelling::getOKFailStrForElement(double AverageUvalueToUse,
                                                  int ElementIDToUse) const {
    // An element number outside the limits table gets the same text as a failed element.
    if (ElementIDToUse < 1 || ElementIDToUse > static_cast<int>(ElementUvalueLimitsAverage.size()))
        return OKFailStr(0);
    // Element numbers start at 1 and the limit arrays at 0, while AchievedElementsV1 is itself
    // indexed from 1. That is why the two limits use the shifted index and the achieved value does
    // not.
    const auto group = static_cast<std::size_t>(ElementIDToUse - 1);
    // Both tests must pass: the average given by the caller against the average limit, and the
    // highest U-value of the last run against the worst-element limit. A good average cannot make
    // up for one poor element.
    const bool ok =
        !ExceedsUvalueLimit(AverageUvalueToUse, ElementUvalueLimitsAverage[group]) &&
        !ExceedsUvalueLimit(AchievedElementsV1[ElementIDToUse], ElementUvalueLimitsWorst[group]);
    return OKFailStr(ok ? 1 : 0);
}

QString TSAP_V98_Dwelling::getSmokeyStatement() const {
    // Area values 0 and 2 produce a statement. For 0 the text is made conditional at the end, for
    // 2 it stands as it is.
    if (IntSmokelessArea != 0 && IntSmokelessArea != 2)
        return QString();
    QString text;
    // The fuels as the last run resolved them, the names the dwelling holds now.
    const NamedFuel fuels[] = {
        ResolvedFuel(MainFuel, PrimeFuelName),
        ResolvedFuel(SecondCommunityBoilerFuel, PrimSpaceHeating2FuelName),
        ResolvedFuel(SecondaryFuel, SecondaryHeatingToUseInCalculation().FuelName)};
    for (const NamedFuel& fuel : fuels)
        if (IsSolidFuelId(fuel.AsNamed))
            text += SmokeControlStatement(fuel, true, IntSmokelessArea) + QLatin1Char(' ');
    // Trimming before the test matters because each solid fuel adds a space even if its statement
    // is empty. Without it the condition could be printed with nothing before it.
    if (IntSmokelessArea == 0 && !text.trimmed().isEmpty())
        text += QStringLiteral(" if the dwelling is in a Smoke Control Area.");
    return text;
}

// The most specific input wins: an entered total, then an entered y-value, then one of the two
// default y-values.
double TSAP_V98_Dwelling::getEffectOfNonReopeatingThermalBridges(double ExposedArea) const {
    // This figure is already the total for the dwelling, so it is not multiplied by the area.
    if (UserSpecifiedHtb)
        return UserSpecifiedHtbValue;
    if (EnterThermalBridgingYvalue)
        return ExposedArea * ThermalBridgingYvalue;
    if (AllDetailsAreRobust == AllDetailsAreRobustType::id_AllDetailsAreRobust)
        return ExposedArea * kAccreditedDetailsY;
    // For 200 m2 of exposed area this gives 30 W/K, against 16 W/K with accredited details.
    return ExposedArea * kOtherDetailsY;
}
