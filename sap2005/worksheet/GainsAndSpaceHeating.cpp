// The gains and space heating stage of the SAP 2005 worksheet: boxes 53 to 81 with 127 and 140,
// the lighting electricity, the mean internal temperature, degree-days and the space heating
// requirement after the range cooker adjustment.

#include "sap2005/worksheet/Sap2005Worksheet.h"

#include "core/Common.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/worksheet/DwellingOpenings.h"
#include "sap2005/worksheet/Sap2005Lighting.h"
#include "sap2005/worksheet/SharedWorksheetSteps.h"
#include "sapmodel/formulas/ClimateFormulas.h"
#include "sapmodel/formulas/GainsFormulas.h"
#include "sapmodel/formulas/UtilisationFormulas.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/texts/SapElementVocabulary.h"

#include <cmath>

namespace {

// The low-energy lighting fraction a Scottish actual dwelling is calculated with.
constexpr double kScottishLowEnergyLightingFraction = 0.5;

// kWh/m2 a year of lighting without low-energy lamps, and the share of the saving that is gain.
constexpr double kLightingEnergyPerArea = 9.3;
constexpr double kLowEnergyGainReduction = 0.15;

// Hours a year over 1000 (kWh a year to W).
constexpr double kHoursPerThousand = 8.76;
// Day counts of the micro-CHP living-area temperature: 16-hour days, 9-hour days, the season.
constexpr double kSixteenHourDays = 68;
constexpr double kNineHourDays = 170;
constexpr double kHeatingSeasonDays = 238;

// Micro-CHP or a heat pump with its own data heats the hot water.
bool IsMicroChpHotWater(const TSAP_V98_Dwelling& d) {
    return d.HotWaterSource == HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump;
}

// The distribution loss factor of a hot-water-only community scheme by its distribution system:
// 0 gives 1.2, 1 and 2 give 1.1, 3 gives 1.05; any other code 0.
double DhwOnlyCommunityDistributionLoss(int System) {
    switch (System) {
    case 0:
        return 1.2;
    case 1:
    case 2:
        return 1.1;
    case 3:
        return 1.05;
    default:
        return 0;
    }
}

} // namespace

double DaylightFactorC2(double Gl) {
    // The glazing ratio above which the factor is constant, and that constant.
    constexpr double kDaylightGlazingRatio = 0.095;
    constexpr double kDaylightFactorAboveRatio = 0.96;
    return Gl > kDaylightGlazingRatio ? kDaylightFactorAboveRatio
                                      : 52.2 * Gl * Gl - 9.94 * Gl + 1.433;
}

void Sap2005Worksheet::GainsTemperaturesAndSpaceHeating() {
    auto& box = d.Box;
    // The run whose emission rate is the DER: the actual dwelling in Scotland, the ratings
    // dwelling elsewhere.
    const bool forDER = d.Country == Countries::id_Scotland
                            ? d.V98SAPType == V98SAPTypes::ActualDER_V98SAPTypes
                            : d.V98SAPType == V98SAPTypes::Ratings_V98SAPTypes;

    box[53] = InternalGains(d.Country, d.TotalFloorArea);
    LightingGains(forDER);

    PumpAndFanGainsInputsV98 pumps;
    pumps.NumberOfPumps = m_mainSystem.NumberOfPumps;
    pumps.MainHeatingGroup = d.PrimeHeatingGroup;
    const V98FuelsRecord* mainFuel = FindFuelRowByID(d.MainFuel.AsNamed);
    pumps.MainFuelIsOil = mainFuel && mainFuel->FuelGroup == FuelGroups::id_Oil;
    pumps.OilPumpInHeatedSpace = d.OilPumpInHeatedSpace;
    pumps.PumpInHeatedSpace = d.PumpInHeatedSpace;
    pumps.Ventilation = d.VentType;
    pumps.Volume = d.DwellingVolume;
    box[127] = PumpAndFanGainsV98(pumps, d.SAP_981, d.SpecificFanPowerToUseInCalculation);

    box[54] = box[52] / kHoursPerThousand;
    box[55] = box[53] + box[127] + box[54] - box[140];

    box[65] = SolarGains(forDER);
    box[66] = box[65] + box[55];
    box[67] = Over(box[66], box[37]);
    box[68] = UtilisationFactor(box[67]);
    box[69] = box[66] * box[68];

    MeanInternalTemperature();
    SpaceHeatingRequirement();
}

// C1, C2, Gl, El and DeltaEl of the lighting, and box 140.
void Sap2005Worksheet::LightingGains(bool ForDER) {
    const bool scottishActual =
        d.Country == Countries::id_Scotland && isActual() && !m_flags.SupressLELOverWrite;
    const double f =
        scottishActual ? kScottishLowEnergyLightingFraction : d.LowEnergyLightingFraction;
    d.C1 = 1 - 0.5 * f;

    using T = TransmittanceTypes;
    double glazing = 0;
    ForEachOpening(d, [&](const TGlassElementV98& opening, const TElement& element) {
        if (!IsWindowOrRooflight(opening.getWindowRooflightDoorElement()))
            return;
        glazing += 0.9 * opening.getGlassArea() *
                   opening.getFrameFactor(T::id_LightTransmittanceType, element.CurtainWall,
                                          d.V98SAPType, false) *
                   opening.getTransmittanceFactors(T::id_LightTransmittanceType) *
                   opening.getGlassSolarAccessFactorV98(
                       GlassSolarAccessFactorTypes::id_LightAccessFactorTypes, d.SAP_981, ForDER,
                       d.V98SAPType, d.Country, d.getSAPVersion());
    });
    d.Gl = Over(glazing, d.TotalFloorArea);
    d.C2 = DaylightFactorC2(d.Gl);
    d.El = d.TotalFloorArea * kLightingEnergyPerArea * d.C1 * d.C2;
    d.DeltaEl = d.TotalFloorArea * kLightingEnergyPerArea * (1 - d.C1) * d.C2;
    d.Box[140] = kLowEnergyGainReduction * d.DeltaEl;
}

// Box 65: the solar gains of every opening (W).
double Sap2005Worksheet::SolarGains(bool ForDER) const {
    double gains = 0;
    ForEachOpening(d, [&](const TGlassElementV98& opening, const TElement& element) {
        gains += opening.getZeroPointNineValue() *
                 opening.GetGains(element.CurtainWall, d.V98SAPType, d.BuildingFaces) *
                 opening.getGlassSolarAccessFactorV98(
                     GlassSolarAccessFactorTypes::id_SolarAccessFactorTypes, d.SAP_981, ForDER,
                     d.V98SAPType, d.Country, d.getSAPVersion());
    });
    return gains;
}

// Boxes 70 to 80: the living-area and mean internal temperatures and the degree-days.
void Sap2005Worksheet::MeanInternalTemperature() {
    auto& box = d.Box;
    if (IsMicroChpHotWater(d)) {
        // Days that micro-CHP heats for 24 hours count with the day totals only.
        box[70] =
            (d.T16 * (kSixteenHourDays - d.MicroCHPDays24InsteadOf16 + d.MicroCHPDays16InsteadOf9) +
             d.T9 * (kNineHourDays - d.MicroCHPDays16InsteadOf9 - d.MicroCHPDays24InsteadOf9)) /
            kHeatingSeasonDays;
    } else {
        box[70] = LivingAreaTemperature(m_mainSystem.Table4HeatingType, box[38]);
    }
    MeanInternalTemperatureBoxes(d, m_controlTemperatureAdjustment, m_mainSystem.Responsiveness);
}

// SpaceHeatingRequirement, the range cooker adjustment and box 81, and the fields the energy
// stages start from.
void Sap2005Worksheet::SpaceHeatingRequirement() {
    auto& box = d.Box;
    d.CommHeatFuelCosts.fill(0);
    d.SpaceHeatingRequirement = box[80] * 0.024 * box[37];

    const bool rangeCooker = m_mainSystem.SubGroupCode == 9 || m_mainSystem.SubGroupCode == 10;
    const bool declaredEfficiency =
        d.SourceOfBoilerEff == SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK ||
        d.SourceOfBoilerEff == SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
    if (rangeCooker && declaredEfficiency)
        d.RangeCookerAdj = 1 - Over(d.RangeCookerEmissionFactor, d.RangeCookerHeatTransferToWater);
    box[81] = d.RangeCookerAdj <= -1 ? d.SpaceHeatingRequirement
                                     : d.SpaceHeatingRequirement * d.RangeCookerAdj;

    d.SecondFraction = 0;
    d.DHWOnlyComunityHeatDistLoss =
        DhwOnlyCommunityDistributionLoss(d.DHWOnlyComunityHeatDistSystem);
}
