/*
 * Works out the "Energy-Assessment" fields from a calculated dwelling; it writes no XML itself.
 * One choice, made from the schema and the SAP version, decides where the figures come from: the
 * StaticEPCRecord or the EPC sub-dwellings. Templates over the holder let both sources share the
 * code for features and measures, while the energy use has one function for each. The
 * sub-dwellings are dereferenced without a test, so MissingEnergyAssessmentSources has to return
 * an empty text before EnergyAssessmentFieldsOf is called.
 */
#include "epc/xml/EnergyAssessmentXml.h"

#include "core/Common.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/IntegerConversions.h"
#include "sapmodel/lookups/SapBilingualTexts.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/lookups/SapTextLookups.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <array>

namespace {

// The rows of the second main heating system and its controls follow those of the first.
constexpr int kMainHeatingRow = 4;
constexpr int kMainHeatingControlsRow = 5;
// Row 4 + 6 = 10 holds the second heating system and row 5 + 6 = 11 its controls, so a feature
// table needs at least 12 rows when there is a second system.
constexpr int kSecondSystemOffset = 6;

// One improvement measure of the EPC runs: its recommendation number and its codes.
struct MeasureRow {
    // The number is the same in both SAP versions; of the type codes only the wind turbine's
    // differs, "V" for 2009 and "V2" for 2012.
    int Number;
    QStringView Category2009;
    QStringView Type2009;
    QStringView Type2012;
};
// Low-energy lighting (_101), solar water heating (_102), photovoltaics (_103), wind turbine
// (_104), in document order. SAP 2012 documents put every measure in category "5".
constexpr std::array<MeasureRow, 4> kMeasures{{
    {35, u"1", u"E", u"E"},
    {19, u"3", u"N", u"N"},
    {34, u"3", u"U", u"U"},
    {44, u"3", u"V", u"V2"},
}};
constexpr QStringView kSap2012Category = u"5";
constexpr QStringView kGreenDealCategory = u"NI";

// What the document writes of one measure's slot.
struct MeasureFigures {
    // A slot that is not useful is skipped whole by ImprovementsOf, whatever its other figures
    // hold.
    bool Useful = false;
    double ImprovedSAP = 0;
    double ImprovedEI = 0;
    double Saving = 0;
    QString IndicativeCost;
};

// The four slots of a holder of improvement results (an EPC record or a dwelling): the two name
// their fields alike.
template <class Holder> std::array<MeasureFigures, 4> MeasuresOf(const Holder& r) {
    // The order must stay that of kMeasures: ImprovementsOf pairs the two arrays by index alone,
    // so a swapped slot would go out under another measure's number and codes.
    return {{
        {r.LEL_UsefullImprovement_101, r.ImprovedSAPValue_101, r.ImprovedEIValue_101,
         r.AnnualCostSaving_101, r.IndicativeCost_101},
        {r.SolarWaterHeatingUsefullImprovement_102, r.ImprovedSAPValue_102, r.ImprovedEIValue_102,
         r.AnnualCostSaving_102, r.IndicativeCost_102},
        {r.PhotovoltaicsUsefullImprovement_103, r.ImprovedSAPValue_103, r.ImprovedEIValue_103,
         r.AnnualCostSaving_103, r.IndicativeCost_103},
        {r.WindTurbineUsefullImprovement_104, r.ImprovedSAPValue_104, r.ImprovedEIValue_104,
         r.AnnualCostSaving_104, r.IndicativeCost_104},
    }};
}

// The features of a feature table (an EPC record's or a dwelling's, alike by name) in the
// certificate language; with SecondSystem the second main heating after the first, and its
// controls after the first's when their description differs.
template <class Table>
std::vector<FeatureSummaryFields> FeaturesOf(const Table& t, bool SecondSystem, int Language) {
    // Column 2 holds the description in both languages, column 3 the energy stars and column 4 the
    // environmental stars.
    const auto feature = [&](QStringView Element, int Row) {
        return FeatureSummaryFields{
            Element.toString(), EPCTextInLanguage(t.Page3TableCol2Strs[Row], Language),
            StarRatingIndex(t.Page3TableCol3Strs[Row]), StarRatingIndex(t.Page3TableCol4Strs[Row])};
    };
    std::vector<FeatureSummaryFields> features;
    for (int row = 0; row < static_cast<int>(kPropertySummaryFeatures.size()); ++row) {
        const QStringView element = kPropertySummaryFeatures[static_cast<std::size_t>(row)];
        features.push_back(feature(element, row));
        if (!SecondSystem)
            continue;
        // Only rows 10 and 11 are ever read through this index. A second system is pushed right
        // after the first, giving Main-Heating, Main-Heating, Main-Heating-Controls and, when they
        // differ, Main-Heating-Controls again. The controls are compared as stored, before a
        // language is picked.
        const int second = row + kSecondSystemOffset;
        if (row == kMainHeatingRow || (row == kMainHeatingControlsRow &&
                                       t.Page3TableCol2Strs[second] != t.Page3TableCol2Strs[row]))
            features.push_back(feature(element, second));
    }
    return features;
}

// The average energy rating of a country's dwellings in each schema: Northern Ireland's is 57 in
// the SAP-Report and 60 in the schema 15 documents.
struct EnergyRatingAverageRow {
    Countries Country;
    int SapReport;
    int Schema15;
};
constexpr std::array<EnergyRatingAverageRow, 4> kEnergyRatingAverages{{
    {Countries::id_England, 60, 60},
    {Countries::id_Wales, 60, 60},
    {Countries::id_Scotland, 61, 61},
    {Countries::id_NortherIreland, 57, 60},
}};

// The average energy rating of the country's dwellings; none for a country without one.
std::optional<int> EnergyRatingAverageOf(Countries Country, LodgementSchema Schema) {
    for (const EnergyRatingAverageRow& row : kEnergyRatingAverages)
        if (row.Country == Country)
            return Schema == LodgementSchema::Schema15 ? row.Schema15 : row.SapReport;
    // An empty result makes the writer leave the average element out instead of writing 0.
    return std::nullopt;
}

// kg of CO2 a year per m2 of floor area from tonnes a year.
double KgPerFloorArea(double TonnesPerYear, double FloorArea) {
    // The factor turns tonnes into kg: 2.1 tonnes over 70 m2 is 0.03 tonnes per m2, so 30 kg.
    return Over(TonnesPerYear, FloorArea) * 1000;
}

// Each potential figure is read from the record's _101 fields, whichever measures are useful. The
// schema matters only for the average rating, where Northern Ireland's differs.
EnergyUseFields EnergyUse2009(const TSAP_V99_Dwelling& d, LodgementSchema Schema) {
    const EPCRecord& r = d.StaticEPCRecord;
    EnergyUseFields f;
    f.Sap2012 = false;
    f.EnergyRatingAverage = EnergyRatingAverageOf(d.Country, Schema);
    if (d.Country == Countries::id_Scotland)
        f.EnvironmentalImpactAverage = 59;
    // The ratings are made whole numbers here because their fields are integers. Consumption,
    // emissions and costs stay unrounded, as TransferEnergyUse gives each its number of decimals.
    f.EnergyRatingCurrent = RoundNonNegative(r.BaseSAPValue);
    f.EnergyRatingPotential = RoundNonNegative(r.ImprovedSAPValue_101);
    f.EnvironmentalImpactCurrent = RoundNonNegative(r.BaseEIValue);
    f.EnvironmentalImpactPotential = RoundNonNegative(r.ImprovedEIValue_101);
    f.EnergyConsumptionCurrent = r.BaseTotalPrimaryEnergyPerm2;
    f.EnergyConsumptionPotential = r.PotentailAnnualEnergyUse_101;
    f.CO2EmissionsCurrent = r.BaseTonnesOfCO2PerYear;
    f.CO2EmissionsPotential = r.PotentailCO2AnnualEmmisions_101;
    f.CO2EmissionsPerFloorArea = KgPerFloorArea(r.BaseTonnesOfCO2PerYear, r.TotalFloorArea);
    f.LightingCostCurrent = r.AnnualLightingCostCurrent;
    f.LightingCostPotential = r.AnnualLightingCostPotential_101;
    f.HeatingCostCurrent = r.AnnualHeatingCostCurrent;
    f.HeatingCostPotential = r.AnnualHeatingCostPotential_101;
    f.HotWaterCostCurrent = r.AnnualHotWaterCostCurrent;
    f.HotWaterCostPotential = r.AnnualHotWaterCostPotential_101;
    if (d.Country == Countries::id_NortherIreland)
        f.EnergyRatingTypicalNewbuild = r.NITypicalNewBuild;
    return f;
}

// Needs all four sub-dwellings. The ratings come from one pair, ratings and improved; consumption,
// emissions and costs come from the other pair, current and potential. The pairs must not be
// mixed, as each is a separate dwelling with its own results.
EnergyUseFields EnergyUse2012(const TSAP_V99_Dwelling& d) {
    TSAP_V99_Dwelling& ratings = *d.RattingsSAP_V99_Dwelling;
    TSAP_V99_Dwelling& improved = *d.ImprovedDwellingSAP_V99_Dwelling;
    const TSAP_V99_Dwelling& current = *d.zEPCCostEmmAndPrimEnergySAP_V99_Dwelling;
    const TSAP_V99_Dwelling& potential = *d.ImprovedEPCCostEmmAndPrimEnergySAP_V99_Dwelling;
    EnergyUseFields f;
    f.Sap2012 = true;
    if (d.Country == Countries::id_Scotland) {
        f.EnergyDeliveredCurrent = RoundNonNegative(current.EnergyDeliveredCurrent);
        f.EnvironmentalImpactAverage = 59;
    }
    // The schema is fixed because a schema 15 document never gets here: it takes the 2009 path
    // even for a SAP 2012 dwelling.
    f.EnergyRatingAverage = EnergyRatingAverageOf(d.Country, LodgementSchema::SapReport);
    f.EnergyRatingCurrent = RoundNonNegative(ratings.getV99SAPvalue());
    f.EnergyRatingPotential = RoundNonNegative(improved.getV99SAPvalue());
    f.EnvironmentalImpactCurrent = RoundNonNegative(ratings.getEIValue());
    f.EnvironmentalImpactPotential = RoundNonNegative(improved.getEIValue());
    f.EnergyConsumptionCurrent = current.TotalPrimaryEnergyPerm2;
    f.EnergyConsumptionPotential = potential.TotalPrimaryEnergyPerm2;
    f.CO2EmissionsCurrent = current.TonnesOfCO2PerYear;
    f.CO2EmissionsPotential = potential.TonnesOfCO2PerYear;
    f.CO2EmissionsPerFloorArea = KgPerFloorArea(current.TonnesOfCO2PerYear, current.TotalFloorArea);
    f.LightingCostCurrent = current.AnnualLightingCost;
    f.LightingCostPotential = potential.AnnualLightingCost;
    f.HeatingCostCurrent = current.AnnualHeatingCost;
    f.HeatingCostPotential = potential.AnnualHeatingCost;
    f.HotWaterCostCurrent = current.AnnualHotwaterCost;
    f.HotWaterCostPotential = potential.AnnualHotwaterCost;
    if (d.Country == Countries::id_NortherIreland)
        f.EnergyRatingTypicalNewbuild = improved.NITypicalNewBuild;
    return f;
}

// The useful measures in document order, numbered from 1.
std::vector<ImprovementFields> ImprovementsOf(const std::array<MeasureFigures, 4>& Measures,
                                              bool Sap2012) {
    std::vector<ImprovementFields> improvements;
    int sequence = 1;
    for (std::size_t m = 0; m < kMeasures.size(); ++m) {
        const MeasureFigures& figures = Measures[m];
        if (!figures.Useful)
            continue;
        const MeasureRow& row = kMeasures[m];
        ImprovementFields f;
        // The sequence advances only for measures that are written, so it has no gaps. With only
        // lighting and photovoltaics useful, they get sequences 1 and 2 with numbers 35 and 34.
        f.Sequence = sequence++;
        f.Category = (Sap2012 ? kSap2012Category : row.Category2009).toString();
        if (Sap2012)
            f.GreenDealCategory = kGreenDealCategory.toString();
        f.Type = (Sap2012 ? row.Type2012 : row.Type2009).toString();
        f.Number = row.Number;
        f.TypicalSaving = figures.Saving;
        f.IndicativeCost = figures.IndicativeCost;
        f.EnergyPerformanceRating = RoundNonNegative(figures.ImprovedSAP);
        f.EnvironmentalImpactRating = RoundNonNegative(figures.ImprovedEI);
        improvements.push_back(std::move(f));
    }
    return improvements;
}

// The source code of every entry of a low and zero carbon sources list: the second "^" field of
// its English part.
QStringList SourceCodesOf(const QString& List) {
    QStringList codes;
    QString rest = List.trimmed();
    while (!rest.isEmpty()) {
        // Takes the first entry off rest, which is what brings the loop to its end. The language
        // is picked before the split on "^", so that the fields are counted within the English
        // part alone: "x^7" gives "7".
        const QString entry = ExtractNextField(rest, u"¬");
        codes << GetDelimitedField(EPCTextInLanguage(entry, EnglishEPCLanguage), u"^", 2);
        // Blanks left after the last entry would otherwise start another round and add a code for
        // no source.
        rest = rest.trimmed();
    }
    return codes;
}

} // namespace

QString MissingEnergyAssessmentSources(const TSAP_V99_Dwelling& Dwelling) {
    // Asked of every dwelling, since EnergyAssessmentFieldsOf binds the ratings dwelling before it
    // chooses a path.
    if (!Dwelling.RattingsSAP_V99_Dwelling)
        return QStringLiteral("The dwelling has no ratings dwelling for its EPC figures.");
    // The schema is not known here, so a SAP 2012 dwelling must have all four even for a schema 15
    // document, which reads its figures from the StaticEPCRecord.
    if (IsSap2012OrLater(Dwelling.getSAPVersion()) &&
        (!Dwelling.ImprovedDwellingSAP_V99_Dwelling ||
         !Dwelling.zEPCCostEmmAndPrimEnergySAP_V99_Dwelling ||
         !Dwelling.ImprovedEPCCostEmmAndPrimEnergySAP_V99_Dwelling))
        return QStringLiteral("The dwelling has no EPC dwellings for its costs and improvements.");
    return {};
}

EnergyAssessmentFields EnergyAssessmentFieldsOf(const TSAP_V99_Dwelling& Dwelling,
                                                LodgementSchema Schema) {
    const TSAP_V99_Dwelling& d = Dwelling;
    const bool schema15 = Schema == LodgementSchema::Schema15;
    // Schema 15 switches this off for any SAP version, and with it goes every later choice between
    // the sub-dwellings and the record.
    const bool sap2012 = !schema15 && IsSap2012OrLater(d.getSAPVersion());
    const TSAP_V99_Dwelling& ratings = *d.RattingsSAP_V99_Dwelling;
    const bool northernIreland = d.Country == Countries::id_NortherIreland;
    // Schema 15 describes the features and the dwelling type in English whatever the
    // certificate's language.
    const int language = schema15 ? EnglishEPCLanguage : d.EPCLanguage_id;
    EnergyAssessmentFields f;
    f.AssessmentDate = d.ApplicationDate.date();

    PropertySummaryFields& s = f.Summary;
    // Row 10 of the feature table. A text in its environmental stars column is the sign of a
    // second heating system; the 2009 path looks for it in the dwelling's own table and takes the
    // feature texts from the record.
    const int second = kMainHeatingRow + kSecondSystemOffset;
    if (sap2012)
        s.Features = FeaturesOf(ratings, !ratings.Page3TableCol4Strs[second].isEmpty(), language);
    else
        s.Features =
            FeaturesOf(d.StaticEPCRecord, !d.Page3TableCol4Strs[second].isEmpty(), language);
    s.HasFixedAirConditioning = d.DwellingHasFixedAirConditioning;
    s.HasHotWaterCylinder = schema15 ? d.EPCHasHotWaterTank : ratings.EPCHasHotWaterTank;
    s.HasHeatedSeparateConservatory = d.SeparatedConservatoryWithFixedHeater;
    // HouseType is the English name alone, so it is joined with its Welsh form by "|" into the
    // two-language text that EPCTextInLanguage takes apart. Schema 15 needs only the English and
    // uses it directly.
    s.DwellingType = schema15 ? d.HouseType
                              : EPCTextInLanguage(d.HouseType + QStringLiteral("|") +
                                                      DwellingTypeToWelsh(d.HouseType),
                                                  language);
    s.TotalFloorArea = RoundToNearestInt(d.TotalFloorArea);
    // The schema is tested before the country, so a Northern Ireland dwelling in a schema 15
    // document gets no closing element either.
    s.Closing = schema15          ? PropertySummaryClosing::None
                : northernIreland ? PropertySummaryClosing::IsZeroCarbonHome
                                  : PropertySummaryClosing::MultipleGlazedPercentage;
    // What is not single glazed counts as multiple glazed: 12.4 percent single gives 87.6, written
    // as 88. The field is filled for every closing, but TransferPropertySummary writes it only for
    // MultipleGlazedPercentage.
    s.MultipleGlazedPercentage = RoundToNearestInt(100 - d.WindowsPercentSingleGlazed);

    if (sap2012) {
        f.EnergyUse = EnergyUse2012(d);
        std::array<MeasureFigures, 4> measures = MeasuresOf(*d.ImprovedDwellingSAP_V99_Dwelling);
        const std::array<MeasureFigures, 4> savings =
            MeasuresOf(*d.ImprovedEPCCostEmmAndPrimEnergySAP_V99_Dwelling);
        // The improved dwelling gives usefulness, ratings and indicative cost, but the yearly
        // saving must come from the improved cost dwelling. Both arrays come from MeasuresOf, so
        // the same index is the same measure.
        for (std::size_t m = 0; m < measures.size(); ++m)
            measures[m].Saving = savings[m].Saving;
        f.Improvements = ImprovementsOf(measures, true);
        f.LowAndZeroCarbonSources = SourceCodesOf(ratings.zLowOrZeroCarbonEnergySources);
    } else {
        f.EnergyUse = EnergyUse2009(d, Schema);
        f.Improvements = ImprovementsOf(MeasuresOf(d.StaticEPCRecord), false);
        f.LowAndZeroCarbonSources = SourceCodesOf(d.StaticEPCRecord.zLowOrZeroCarbonEnergySources);
    }
    // For Northern Ireland the optional stays empty, which keeps the whole group out of the
    // document.
    if (!northernIreland) {
        RenewableHeatIncentiveFields& rhi = f.RenewableHeatIncentive.emplace();
        rhi.ExistingDwelling = d.XMLSAPDataTypeInt == 5;
        rhi.SpaceHeating = d.RHI_SpaceHeating;
        // The figure with insulation repeats the plain space heating value. Left unset in other
        // cases, its element is not written.
        if (schema15 && rhi.ExistingDwelling)
            rhi.SpaceHeatingWithLoftAndCavityInsulation = d.RHI_SpaceHeating;
        rhi.WaterHeating = d.RHI_WaterHeating;
    }
    return f;
}
