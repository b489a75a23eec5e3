#include "sap2012/worksheet/PrintedBoxValues.h"

#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/WorksheetBoxSlots.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/tables/SapNumericTables.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace {

// Where the single value printed for a monthly box comes from: the box's slot of the Box array
// (an average or total the worksheet works out itself, such as (39) or (98)), or the sum of the
// months (the annual (63) and (64), which the worksheet keeps only by month).
enum class SingleValue { Slot, SumOfMonths };

struct MonthlyBoxField {
    std::string_view Label;
    MonthlyBox Sap2012MonthlyBoxes::*Field;
    SingleValue Single = SingleValue::Slot;
    // The worksheet section whose rows of the label are this field; empty for the box's rows in
    // any other section.
    std::string_view Section = {};
};

// The monthly boxes the worksheet keeps, by label. With two main systems serving different parts
// of the dwelling, (88a) to (90a) are the rest of the dwelling's temperature, utilisation factor
// and mean temperature under main system 1 and (88b) to (90b) under main system 2.
constexpr std::array<MonthlyBoxField, 64> kMonthlyBoxes{{
    {"22", &Sap2012MonthlyBoxes::Box22},
    {"22a", &Sap2012MonthlyBoxes::Box22a},
    {"22b", &Sap2012MonthlyBoxes::Box22b},
    {"25", &Sap2012MonthlyBoxes::Box25},
    {"38", &Sap2012MonthlyBoxes::Box38},
    {"39", &Sap2012MonthlyBoxes::Box39},
    {"40", &Sap2012MonthlyBoxes::Box40},
    // Water heating.
    {"44", &Sap2012MonthlyBoxes::Box44},
    {"45", &Sap2012MonthlyBoxes::Box45},
    {"46", &Sap2012MonthlyBoxes::Box46},
    {"56", &Sap2012MonthlyBoxes::Box56},
    {"57", &Sap2012MonthlyBoxes::Box57},
    {"59", &Sap2012MonthlyBoxes::Box59},
    {"61", &Sap2012MonthlyBoxes::Box61},
    {"62", &Sap2012MonthlyBoxes::Box62},
    {"63", &Sap2012MonthlyBoxes::Box63, SingleValue::SumOfMonths},
    {"64", &Sap2012MonthlyBoxes::Box64, SingleValue::SumOfMonths},
    {"65", &Sap2012MonthlyBoxes::Box65},
    // Internal and solar gains.
    {"66", &Sap2012MonthlyBoxes::Box66},
    {"67", &Sap2012MonthlyBoxes::Box67},
    {"68", &Sap2012MonthlyBoxes::Box68},
    {"69", &Sap2012MonthlyBoxes::Box69},
    {"70", &Sap2012MonthlyBoxes::Box70},
    {"71", &Sap2012MonthlyBoxes::Box71},
    {"72", &Sap2012MonthlyBoxes::Box72},
    {"73", &Sap2012MonthlyBoxes::Box73},
    {"83", &Sap2012MonthlyBoxes::Box83},
    {"84", &Sap2012MonthlyBoxes::Box84},
    // Mean internal temperature.
    {"86", &Sap2012MonthlyBoxes::Box86},
    {"87", &Sap2012MonthlyBoxes::Box87},
    {"88", &Sap2012MonthlyBoxes::Box88},
    {"88a", &Sap2012MonthlyBoxes::Box88},
    {"88b", &Sap2012MonthlyBoxes::Box88System2},
    {"89", &Sap2012MonthlyBoxes::Box89},
    {"89a", &Sap2012MonthlyBoxes::Box89},
    {"89b", &Sap2012MonthlyBoxes::Box89System2},
    {"90", &Sap2012MonthlyBoxes::Box90},
    {"90a", &Sap2012MonthlyBoxes::Box90System1},
    {"90b", &Sap2012MonthlyBoxes::Box90System2},
    {"92", &Sap2012MonthlyBoxes::Box92},
    {"93", &Sap2012MonthlyBoxes::Box93},
    // Space heating and cooling requirement.
    {"94", &Sap2012MonthlyBoxes::Box94},
    {"95", &Sap2012MonthlyBoxes::Box95},
    {"96", &Sap2012MonthlyBoxes::Box96},
    {"97", &Sap2012MonthlyBoxes::Box97},
    {"98", &Sap2012MonthlyBoxes::Box98},
    // The space cooling section prints the space heating requirement of June to August worked
    // out with the cooling side's gains and temperatures under (98).
    {"98", &Sap2012MonthlyBoxes::Box98Cool, SingleValue::Slot, "8c"},
    {"100", &Sap2012MonthlyBoxes::Box100},
    {"101", &Sap2012MonthlyBoxes::Box101},
    {"102", &Sap2012MonthlyBoxes::Box102},
    {"103", &Sap2012MonthlyBoxes::Box103},
    {"104", &Sap2012MonthlyBoxes::Box104},
    {"106", &Sap2012MonthlyBoxes::Box106},
    {"107", &Sap2012MonthlyBoxes::Box107},
    // Energy requirements of individual heating systems.
    {"210", &Sap2012MonthlyBoxes::Box210},
    {"211", &Sap2012MonthlyBoxes::Box211},
    {"212", &Sap2012MonthlyBoxes::Box212},
    {"213", &Sap2012MonthlyBoxes::Box213},
    {"214", &Sap2012MonthlyBoxes::Box214},
    {"215", &Sap2012MonthlyBoxes::Box215},
    {"217", &Sap2012MonthlyBoxes::Box217},
    {"218", &Sap2012MonthlyBoxes::Box218},
    {"219", &Sap2012MonthlyBoxes::Box219},
    {"221", &Sap2012MonthlyBoxes::Box221},
}};

QLatin1StringView ViewOf(std::string_view Text) {
    return QLatin1StringView(Text.data(), static_cast<qsizetype>(Text.size()));
}

// The monthly box of Label printed in Section: the field of that section, else the box's own.
const MonthlyBoxField* MonthlyBoxOf(const QString& Label, const QString& Section) {
    const MonthlyBoxField* found = nullptr;
    for (const MonthlyBoxField& box : kMonthlyBoxes) {
        if (Label != ViewOf(box.Label))
            continue;
        if (!box.Section.empty() && Section == ViewOf(box.Section))
            return &box;
        if (box.Section.empty())
            found = &box;
    }
    return found;
}

// The boxes of a community scheme that are printed once for each heat source, (303a), (303b),
// ...: the field of the source's row that holds each.
struct HeatSourceBox {
    int Number;
    double (*Field)(const QString& Row);
};
constexpr std::array<HeatSourceBox, 7> kHeatSourceBoxes{{
    {303, HeatSourceHeatFraction},        // fraction of the community heat
    {304, HeatSourceFractionOfSpaceHeat}, // fraction of the total space heat
    {307, HeatSourceSpaceHeatingEnergy},  // space heat from the source
    {310, HeatSourceWaterHeatingEnergy},  // water heat from the source
    {340, HeatSourceSpaceHeatingCost},    // cost of the space heat
    {342, HeatSourceWaterHeatingCost},    // cost of the water heat
    {367, HeatSourceEfficiency},          // efficiency of the boilers
}};

// The dwelling's water comes from a community scheme for hot water only.
bool HasSeparateWaterScheme(const TSAP_V99_Dwelling& Dwelling) {
    return Dwelling.HotWaterSource == HotWaterSources::id_HotWaterCommunityDHWOnly;
}

// The heat sources of the scheme whose rows are printed: the hot-water-only scheme's or the main
// scheme's.
std::vector<QString> SchemeSources(const TSAP_V99_Dwelling& Dwelling, bool WaterScheme) {
    return HeatSourcesInBoxOrder(WaterScheme ? Dwelling.DHWOnlyCommunityHeatingHeatSourceCollection
                                             : Dwelling.CommunityHeatingHeatSourceCollection);
}

// The source a row of the Index-th letter (or box after the first) is printed for: a scheme's
// only source whatever letter the print-out gives it (the worksheet letters a source by its kind,
// "b" for boilers after the CHP's "a", when it is alone), else the source of that position.
std::optional<QString> SourceAt(const std::vector<QString>& Rows, std::size_t Index) {
    if (Rows.size() == 1)
        return Rows.front();
    if (Index >= Rows.size())
        return std::nullopt;
    return Rows[Index];
}

// A lettered box of one heat source, (303a) to (367z), or an unlettered one of a scheme of one
// source. The water heat (310) and its cost (342) of a dwelling with a hot-water-only scheme are
// that scheme's, as are the rows printed under it (WaterScheme).
std::optional<double> HeatSourceBoxValue(const TSAP_V99_Dwelling& Dwelling, const QString& Label,
                                         bool WaterScheme) {
    static const QRegularExpression form(QStringLiteral("^(\\d+)([a-z]?)$"));
    const QRegularExpressionMatch match = form.match(Label);
    if (!match.hasMatch())
        return std::nullopt;
    const int number = match.captured(1).toInt();
    const QString letter = match.captured(2);
    for (const HeatSourceBox& box : kHeatSourceBoxes) {
        if (box.Number != number)
            continue;
        const bool water =
            WaterScheme || ((number == 310 || number == 342) && HasSeparateWaterScheme(Dwelling));
        const std::vector<QString> rows = SchemeSources(Dwelling, water);
        if (letter.isEmpty() && rows.size() != 1)
            return std::nullopt;
        const std::optional<QString> row = SourceAt(
            rows, letter.isEmpty() ? 0 : static_cast<std::size_t>(letter.at(0).unicode() - u'a'));
        if (!row)
            return std::nullopt;
        return box.Field(*row);
    }
    return std::nullopt;
}

// The SAP 2009 worksheet (versions 9.90 and 9.91) numbers the store's boxes otherwise than the
// SAP 2012 worksheet, whose numbers the program keeps them under: its (47) declared loss factor,
// (48) temperature factor and (49) energy lost are the program's (48), (49) and (50), and its
// cylinder volume (50) is the program's (47). (51) to (55) are the same in both.
struct RenumberedBox {
    std::string_view PrintedLabel;
    std::string_view Label;
};
constexpr std::array<RenumberedBox, 4> kSap2009StoreBoxes{{
    {"47", "48"},
    {"48", "49"},
    {"49", "50"},
    {"50", "47"},
}};

// The label under which the program keeps the box that a worksheet of the dwelling's version
// prints as Label.
QString ProgramLabel(const TSAP_V99_Dwelling& Dwelling, const QString& Label) {
    if (Dwelling.getSAPVersion() >= SAPVersions::SAP2012)
        return Label;
    for (const RenumberedBox& box : kSap2009StoreBoxes)
        if (Label == ViewOf(box.PrintedLabel))
            return ViewOf(box.Label).toString();
    return Label;
}

// The primary energy section (13a, or 13b of a community scheme) prints the primary energy of
// each energy use under the labels of the emissions section: the energy of the use times its
// primary energy factor, as the worksheet keeps them by slot (0 main system, 1 secondary, 2
// water heating, 3 pumps and fans, 4 lighting, 5 photovoltaics), and the totals (a community
// scheme's space and water heating (376) with its secondary heating).
struct PrimaryEnergyBox {
    std::string_view Label;
    int Slot; // -1: a total below
    double TSAP_V99_Dwelling::*Total = nullptr;
};
constexpr int kPrimaryFactorOffset = 9;
constexpr std::array<PrimaryEnergyBox, 14> kPrimaryEnergyBoxes{{
    {"261", 0},
    {"263", 1},
    {"264", 2},
    {"265", -1, &TSAP_V99_Dwelling::TotalSpaceHeatingAndWater},
    {"267", 3},
    {"268", 4},
    {"269", 5},
    {"272", -1, &TSAP_V99_Dwelling::TotalPrimaryEnergy},
    {"273", -1, &TSAP_V99_Dwelling::TotalPrimaryEnergyPerm2},
    {"378", 3},
    {"379", 4},
    {"376", -1, &TSAP_V99_Dwelling::TotalSpaceHeatingAndWater},
    {"383", -1, &TSAP_V99_Dwelling::TotalPrimaryEnergy},
    {"384", -1, &TSAP_V99_Dwelling::TotalPrimaryEnergyPerm2},
}};

bool isPrimaryEnergySection(const QString& Section) {
    return Section == u"13a" || Section == u"13b";
}

std::optional<double> PrimaryEnergyBoxValue(const TSAP_V99_Dwelling& Dwelling,
                                            const QString& Label) {
    const auto factor = [&](int Slot) {
        return Dwelling.CO2emmFactors[Slot + kPrimaryFactorOffset];
    };
    // The electricity generated on site, (269): the photovoltaics, the hydro-electric generation,
    // the micro-CHP electricity and the wind turbines.
    if (Label == u"269")
        return factor(5) * Dwelling.CO2Energys[5] -
               Dwelling.getAR(RealValue::HydroElectricGeneration) *
                   Dwelling.PrimaryFactorOfHydroElectric +
               Dwelling.MicroCHPFuelSoldBackPrimePerYear - Dwelling.EWindPrimEnergyFactorPerYear;
    // Main system 2 (262), at its own fuel's factor.
    if (Label == u"262")
        return Dwelling.Box[BoxSlot::SecondMainSystemPrimaryEnergy];
    // A community-heated dwelling's secondary heating (374) and water heated outside the scheme
    // (375): kept apart from the energy uses by a run of the community form; a dwelling whose
    // last run was of the individual form has them as its energy uses.
    const auto keptOrUse = [&](int Kept, int Slot) {
        const double kept = Dwelling.Box[Kept];
        return kept != 0 ? kept : factor(Slot) * Dwelling.CO2Energys[Slot];
    };
    if (Label == u"374")
        return keptOrUse(BoxSlot::CommunitySecondaryPrimaryEnergy, 1);
    if (Label == u"375")
        return keptOrUse(BoxSlot::CommunityWaterHeaterPrimaryEnergy, 2);
    // Space cooling (266), at the standard tariff as the pumps and fans.
    if (Label == u"266")
        return factor(3) * Dwelling.Box[221];
    for (const PrimaryEnergyBox& box : kPrimaryEnergyBoxes) {
        if (Label != ViewOf(box.Label))
            continue;
        if (box.Total)
            return Dwelling.*box.Total;
        return Dwelling.CO2emmFactors[box.Slot + kPrimaryFactorOffset] *
               Dwelling.CO2Energys[box.Slot];
    }
    return std::nullopt;
}

// A community-heated dwelling's worksheet numbers the rating and the emissions below its heat
// sources in the 300s, where the program keeps them under the boxes of an individual system:
// (356) to (358) are (256) to (258), the pumps and fans (378) and lighting (379) are (267) and
// (268), the total (383) and the rate per m2 (384) are (272) and (273).
constexpr std::array<RenumberedBox, 7> kCommunityBoxes{{
    {"356", "256"},
    {"357", "257"},
    {"358", "258"},
    {"378", "267"},
    {"379", "268"},
    {"383", "272"},
    {"384", "273"},
}};

// The environmental impact value (384a) and rating (274) or (385), kept as the dwelling's value.
std::optional<double> EnvironmentalImpactBoxValue(const TSAP_V99_Dwelling& Dwelling,
                                                  const QString& Label) {
    if (Label == u"384a")
        return Dwelling.getEIValue();
    if (Label == u"274" || Label == u"385")
        return Dwelling.getEIRating();
    return std::nullopt;
}

// The notional dwelling's worksheet ends in the target: its emissions per m2 for space and water
// heating with the pumps and fans (272a) and for lighting (272b), and the target emission rate
// (273) that the actual dwelling works out of them.
std::optional<double> TargetEmissionsBoxValue(const TSAP_V99_Dwelling& Dwelling,
                                              const QString& Label) {
    if (Label == u"272a")
        return Dwelling.Ch_value;
    if (Label == u"272b")
        return Dwelling.zCl_value;
    if (Label == u"273" && Dwelling.V98SAPType == V98SAPTypes::TargetTER_V98_SAPTypes &&
        Dwelling.ParentSAP_V99_Dwelling)
        return Dwelling.ParentSAP_V99_Dwelling->getTCER();
    return std::nullopt;
}

// The SAP 2009 worksheet prints the electricity generated on site as negative quantities, one box
// each: photovoltaics (233), wind (234), micro-CHP (235) and hydro-electric (235a), where the
// program keeps the amounts generated (the micro-CHP net electricity is negative when it
// generates); their value in one box (252) and their emissions in one box (269).
std::optional<double> GenerationBoxValue(const TSAP_V99_Dwelling& Dwelling, const QString& Label) {
    const double hydro = Dwelling.getAR(RealValue::HydroElectricGeneration);
    if (Label == u"233")
        return -Dwelling.Box[233];
    if (Label == u"234")
        return -Dwelling.EWind;
    if (Label == u"235")
        return Dwelling.MicroCHPFuelSoldBack;
    if (Label == u"235a")
        return -hydro;
    if (Label == u"252")
        return Dwelling.PVGenerationCredit + Dwelling.HydroElectricCredit - Dwelling.EWindCost +
               Dwelling.MicroCHPFuelSoldBackCostPerYear;
    if (Label == u"269")
        return Dwelling.Box[269] - hydro * Dwelling.EmmissionFactorOfHydroElectric +
               Dwelling.MicroCHPFuelSoldBackEmmPerYear - Dwelling.EWindEmmissions;
    return std::nullopt;
}

// The on-peak and off-peak shares of the water heating, (243) and (244), and of a community
// scheme's (343) and (344): printed as fractions, kept as percentages.
std::optional<double> WaterHeatingShareBoxValue(const TSAP_V99_Dwelling& Dwelling,
                                                const QString& Label) {
    for (const int box : {243, 244, 343, 344})
        if (Label == QString::number(box))
            return Dwelling.Box[box] / 100;
    return std::nullopt;
}

// Boxes of rows the worksheet prints where the program keeps the figure outside the box: with a
// summer immersion the water heating cost (247) and emissions (264) of the main system's part;
// the low-rate space heating cost of an electric CPSU, printed under (240) after its high-rate
// cost.
// A summer immersion is the boiler-fed cylinder's, or that of the micro-CHP unit or database heat
// pump that heats the water.
std::optional<double> SplitRowBoxValue(const TSAP_V99_Dwelling& Dwelling, const QString& Label) {
    const bool summerImmersion =
        Dwelling.SummerImmersionHeater ||
        (Dwelling.HotWaterSource == HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump &&
         Dwelling.MicroCHPHasSummerImmersion);
    if (summerImmersion && Label == u"247")
        return Dwelling.WaterHeatingCostBoiler;
    if (summerImmersion && Label == u"264")
        return Dwelling.WaterHeatingBoilerCO2;
    if (Dwelling.CSPUisSecondaryHeating && Label == u"240")
        return Dwelling.ElecCPSULowRateCost;
    // The pumps and fans for heating, printed apart from the solar water heating pump.
    if (Label == u"249")
        return Dwelling.Box[249] - Dwelling.SolarPumpCost;
    return std::nullopt;
}

// The special features of Appendix Q, printed one after another under the same boxes: the energy
// saved (236a, negative) and used (237a), their costs (253) and (254), and their emissions, or
// in the primary energy section their primary energy, (270) and (271). The last printed is the
// last row of the dwelling's list of technologies, else the dwelling's own feature.
std::optional<double> AppendixQBoxValue(const TSAP_V99_Dwelling& Dwelling, const QString& Label,
                                        bool PrimaryEnergy) {
    struct Feature {
        double Saved, Used, SavedCost, UsedCost, SavedEmissions, UsedEmissions, SavedPrimary,
            UsedPrimary;
    };
    const auto& factors = Dwelling.CO2emmFactors;
    const auto& energies = Dwelling.CO2Energys;
    const StringList<>& rows = Dwelling.AppendixQCollection;
    Feature f{};
    if (rows.count() > 0) {
        const QString& row = rows.key(rows.count() - 1);
        f = {AltTechEnergySaved(row),        AltTechEnergyUsed(row),
             AltTechSavedCost(row),          AltTechUsedCost(row),
             AltTechSavedEmissions(row),     AltTechUsedEmissions(row),
             AltTechSavedPrimaryEnergy(row), AltTechUsedPrimaryEnergy(row)};
    } else {
        // Slots 6 (saved) and 8 (used) of the energy uses.
        f = {Dwelling.AltTechEnergySaved,
             Dwelling.AltTechEnergyUsed,
             Dwelling.AltTechTotalEnergySaved,
             Dwelling.AltTechTotalEnergyUsed,
             Dwelling.Box[270],
             Dwelling.Box[271],
             factors[6 + kPrimaryFactorOffset] * energies[6],
             factors[8 + kPrimaryFactorOffset] * energies[8]};
    }
    if (Label == u"236a")
        return -f.Saved;
    if (Label == u"237a")
        return f.Used;
    if (Label == u"253")
        return f.SavedCost;
    if (Label == u"254")
        return f.UsedCost;
    if (Label == u"270")
        return PrimaryEnergy ? f.SavedPrimary : f.SavedEmissions;
    if (Label == u"271")
        return PrimaryEnergy ? f.UsedPrimary : f.UsedEmissions;
    return std::nullopt;
}

// The emissions, or in the primary energy section the primary energy, of a community scheme's
// heat sources as the SAP 2009 worksheet prints them below the heat sources: the CHP's electrical
// (361) and heat (362) efficiencies, its fuel for space heating (363) and water heating (365)
// with their electricity credits (364) and (366); the fuel of the other sources, that of the
// source lettered k (a = 0) in (367 + k); and in the primary energy section the distribution
// electricity (372) and the community total (373). The rows of a hot-water-only scheme
// (WaterScheme) are its own sources' and distribution electricity's.
std::optional<double> CommunitySourceBoxValue(const TSAP_V99_Dwelling& Dwelling,
                                              const QString& Label, bool PrimaryEnergy,
                                              bool WaterScheme) {
    if (Dwelling.PrimeHeatingGroup != HeatingSystemGroups::id_zCommunityHeatingscheme &&
        !WaterScheme)
        return std::nullopt;
    bool isNumber = false;
    const int number = Label.toInt(&isNumber);
    if (!isNumber)
        return std::nullopt;
    const std::vector<QString> rows = SchemeSources(Dwelling, WaterScheme);
    const bool hasCHP =
        !rows.empty() && HeatSourceKind(rows.front()) == static_cast<int>(HeatSourceKinds::CHP);
    struct CHPBox {
        int Number;
        double (*Emissions)(const QString&);
        double (*Primary)(const QString&);
    };
    constexpr CHPBox chpBoxes[] = {
        {361, HeatSourceCHPElectricalEfficiency, HeatSourceCHPElectricalEfficiency},
        {362, HeatSourceCHPHeatEfficiency, HeatSourceCHPHeatEfficiency},
        {363, HeatSourceCHPSpaceEmissions, HeatSourceCHPSpacePrimaryEnergy},
        {364, HeatSourceCHPSpaceCreditEmissions, HeatSourceCHPSpaceCreditPrimaryEnergy},
        {365, HeatSourceCHPWaterEmissions, HeatSourceCHPWaterPrimaryEnergy},
        {366, HeatSourceCHPWaterCreditEmissions, HeatSourceCHPWaterCreditPrimaryEnergy},
    };
    for (const CHPBox& box : chpBoxes)
        if (number == box.Number)
            return hasCHP ? (PrimaryEnergy ? box.Primary : box.Emissions)(rows.front())
                          : std::optional<double>();
    if (number >= 367 && number <= 371) {
        const std::optional<QString> row = SourceAt(rows, static_cast<std::size_t>(number - 367));
        return row ? (PrimaryEnergy ? HeatSourceFuelPrimaryEnergy : HeatSourceFuelEmissions)(*row)
                   : std::optional<double>();
    }
    const double standardFactor =
        Dwelling.CO2emmFactors[3 + (PrimaryEnergy ? kPrimaryFactorOffset : 0)];
    if (WaterScheme && number == 306)
        return Dwelling.DHWOnlyBox306;
    if (WaterScheme && number == 313)
        return Dwelling.DHWOnlyBox313;
    if (WaterScheme && number == 372)
        return Dwelling.DHWOnlyBox313 * standardFactor;
    if (PrimaryEnergy && number == 372)
        return Dwelling.Box[313] * standardFactor;
    if (PrimaryEnergy && number == 373)
        return std::max(0.0, Dwelling.SpaceAndWaterPrimaryEnergyBeforeZeroing);
    return std::nullopt;
}

} // namespace

std::vector<QString> HeatSourcesInBoxOrder(const StringList<>& Sources) {
    std::vector<QString> rows;
    for (const bool chp : {true, false})
        for (int i = 0; i < Sources.count(); ++i)
            if ((HeatSourceKind(Sources.key(i)) == static_cast<int>(HeatSourceKinds::CHP)) == chp)
                rows.push_back(Sources.key(i));
    return rows;
}

std::optional<double> DwellingBoxValue(const TSAP_V99_Dwelling& Dwelling,
                                       const QString& PrintedLabel, int Month,
                                       const QString& Section, bool SeparateWaterScheme) {
    const bool primary = isPrimaryEnergySection(Section);
    if (const std::optional<double> community =
            CommunitySourceBoxValue(Dwelling, PrintedLabel, primary, SeparateWaterScheme))
        return community;
    if (SeparateWaterScheme)
        if (const std::optional<double> source =
                HeatSourceBoxValue(Dwelling, PrintedLabel, SeparateWaterScheme))
            return source;
    if (const std::optional<double> feature = AppendixQBoxValue(Dwelling, PrintedLabel, primary))
        return feature;
    if (primary) {
        if (Month != 0)
            return std::nullopt;
        if (const std::optional<double> value = PrimaryEnergyBoxValue(Dwelling, PrintedLabel))
            return value;
        // The efficiencies of the boilers, (367a) to (367z), are printed again.
        return HeatSourceBoxValue(Dwelling, PrintedLabel, SeparateWaterScheme);
    }
    if (const std::optional<double> impact = EnvironmentalImpactBoxValue(Dwelling, PrintedLabel))
        return impact;
    if (const std::optional<double> target = TargetEmissionsBoxValue(Dwelling, PrintedLabel))
        return target;
    if (const std::optional<double> generation = GenerationBoxValue(Dwelling, PrintedLabel))
        return generation;
    if (const std::optional<double> share = WaterHeatingShareBoxValue(Dwelling, PrintedLabel))
        return share;
    if (const std::optional<double> split = SplitRowBoxValue(Dwelling, PrintedLabel))
        return split;
    QString label = ProgramLabel(Dwelling, PrintedLabel);
    for (const RenumberedBox& box : kCommunityBoxes)
        if (label == ViewOf(box.PrintedLabel))
            label = ViewOf(box.Label).toString();
    const MonthlyBoxField* monthly = MonthlyBoxOf(label, Section);
    if (Month >= 1 && Month <= 12) {
        if (!monthly)
            return std::nullopt;
        return (Dwelling.Monthly.*monthly->Field)[static_cast<std::size_t>(Month - 1)];
    }
    if (monthly && monthly->Single == SingleValue::SumOfMonths)
        return SumOfMonths(Dwelling.Monthly.*monthly->Field);
    // Boxes (4) and (5) are kept as the dwelling's totals, below the Box array.
    if (label == u"4")
        return Dwelling.TotalFloorArea;
    if (label == u"5")
        return Dwelling.DwellingVolume;
    if (const std::optional<double> source = HeatSourceBoxValue(Dwelling, label, false))
        return source;
    const int slot = BoxSlotOf(label);
    return slot == 0 ? std::nullopt : std::optional<double>(Dwelling.Box[slot]);
}

std::optional<double> SummerImmersionBoxValue(const TSAP_V99_Dwelling& Dwelling,
                                              const QString& PrintedLabel, int Month,
                                              const QString& Section) {
    const Sap2012MonthlyBoxes& m = Dwelling.Monthly;
    const bool monthly = Month >= 1 && Month <= 12;
    // The immersion's primary energy: slot 7 of the energy uses.
    if (isPrimaryEnergySection(Section))
        return PrintedLabel == u"264" && !monthly
                   ? std::optional<double>(Dwelling.CO2emmFactors[7 + kPrimaryFactorOffset] *
                                           Dwelling.CO2Energys[7])
                   : std::nullopt;
    const auto month = static_cast<std::size_t>(Month - 1);
    if (PrintedLabel == u"64")
        return monthly ? m.Box64SummerImmersion[month] : SumOfMonths(m.Box64SummerImmersion);
    if (PrintedLabel == u"217" && monthly)
        return m.Box217SummerImmersion[month];
    if (PrintedLabel == u"219" && !monthly)
        return Dwelling.WaterHeatingFuelImmersion;
    if (PrintedLabel == u"247" && !monthly)
        return Dwelling.WaterHeatingCostImmersion;
    if (PrintedLabel == u"264" && !monthly)
        return Dwelling.WaterHeatingImmersionCO2;
    return std::nullopt;
}

double DwellingBoxTerms(const TSAP_V99_Dwelling& Dwelling, const QString& PrintedLabel, int Month,
                        const QString& Section) {
    if (PrintedLabel != u"98" || Month < 1 || Month > 12)
        return 0;
    const auto month = static_cast<std::size_t>(Month - 1);
    const MonthlyBox& loss = Section == u"8c" ? Dwelling.Monthly.Box97Cool : Dwelling.Monthly.Box97;
    return 0.024 * std::abs(loss[month]) * DaysInMonthV99[month];
}

double MechanicalVentilationFansCost(const TSAP_V99_Dwelling& Dwelling) {
    return Dwelling.PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme
               ? Dwelling.Box[349]
               : Dwelling.MechVentFanCost;
}

std::optional<double> HighRateHeatingCost(const TSAP_V99_Dwelling& Dwelling) {
    if (!Dwelling.CSPUisSecondaryHeating)
        return std::nullopt;
    return Dwelling.ElecCPSUHighRateCost;
}

double SolarWaterHeatingPumpCost(const TSAP_V99_Dwelling& Dwelling) {
    return Dwelling.SolarPumpCost;
}

std::optional<double> GenerationRowValue(const TSAP_V99_Dwelling& Dwelling,
                                         const QString& PrintedLabel, const QString& Caption,
                                         const QString& Section) {
    const bool cost = PrintedLabel == u"252";
    if (!cost && PrintedLabel != u"269")
        return std::nullopt;
    const bool primary = isPrimaryEnergySection(Section);
    const double hydro = Dwelling.getAR(RealValue::HydroElectricGeneration);
    struct Generator {
        const char* Word; // in the row's caption
        double Cost, Emissions, Primary;
    };
    const Generator generators[] = {
        {"PVs", Dwelling.PVGenerationCredit, Dwelling.Box[269],
         Dwelling.CO2emmFactors[5 + kPrimaryFactorOffset] * Dwelling.CO2Energys[5]},
        {"hydro", Dwelling.HydroElectricCredit, -hydro * Dwelling.EmmissionFactorOfHydroElectric,
         -hydro * Dwelling.PrimaryFactorOfHydroElectric},
        {"wind", -Dwelling.EWindCost, -Dwelling.EWindEmmissions,
         -Dwelling.EWindPrimEnergyFactorPerYear},
        {"mCHP", Dwelling.MicroCHPFuelSoldBackCostPerYear, Dwelling.MicroCHPFuelSoldBackEmmPerYear,
         Dwelling.MicroCHPFuelSoldBackPrimePerYear},
    };
    for (const Generator& g : generators)
        if (Caption.contains(QLatin1StringView(g.Word)))
            return cost ? g.Cost : primary ? g.Primary : g.Emissions;
    return std::nullopt;
}
