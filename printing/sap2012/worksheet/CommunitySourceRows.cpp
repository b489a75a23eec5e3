/*
 * Turns the heat sources of a community scheme into worksheet rows, without knowing whether
 * emissions or primary energy is wanted. The caller passes one of two sets of functions, and each
 * row pairs the source's energy with the figure the set returns for it. CHP sources and the others
 * have separate printers, so a caller with a mixed list uses both.
 */
#include "printing/sap2012/worksheet/CommunitySourceRows.h"

#include "core/Common.h"
#include "core/text/NumberFormat.h"
#include "printing/sap2012/WorksheetFrame.h"
#include "printing/sap2012/worksheet/EnergySectionRules.h"
#include "sapmodel/community/HeatSourceRows.h"

// The functions are matched to the struct's fields by position and all have the same signature, so
// swapping two would still compile and print wrong figures. The header's extern declaration is
// what makes this constant visible to other source files.
const HeatSourceFigures kHeatSourceEmissions{
    HeatSourceCHPSpaceEmissions, HeatSourceCHPSpaceCreditEmissions, HeatSourceCHPWaterEmissions,
    HeatSourceCHPWaterCreditEmissions, HeatSourceFuelEmissions};
const HeatSourceFigures kHeatSourcePrimaryEnergy{
    HeatSourceCHPSpacePrimaryEnergy, HeatSourceCHPSpaceCreditPrimaryEnergy,
    HeatSourceCHPWaterPrimaryEnergy, HeatSourceCHPWaterCreditPrimaryEnergy,
    HeatSourceFuelPrimaryEnergy};

namespace {

QString kindName(const QString& Source) {
    return HeatSourceKindName(HeatSourceKind(Source));
}

bool isCHP(const QString& Source) {
    return HeatSourceKind(Source) == static_cast<int>(HeatSourceKinds::CHP);
}

void labelLine(const QString& Label, const QString& Box) {
    PrintPlainRow({Label, {}, {}, {}, {}, Box});
}

} // namespace

// The factor is worked back from the two values: an energy of 1000 and a figure of 210 show
// 0.2100.
void PrintFactoredRow(const QString& Label, double Energy, double Figure, const QString& Box) {
    PrintPlainRow({Label,
                   {},
                   FormatFixed(Energy, 2),
                   FormatFixed(Over(Figure, Energy), 4),
                   FormatFixed(Figure, 2),
                   Box});
}

// The kind of the source is not tested here, so the caller must pass a CHP source. The two
// efficiency rows are printed even if both flags are false.
void PrintCHPRows(const QString& Source, bool SpaceHeating, bool WaterHeating,
                  const HeatSourceFigures& Figures) {
    // The percent sign after the marker has no digit behind it, so arg leaves it in the text as it
    // is.
    labelLine(QStringLiteral("Electrical efficiency of CHP unit - %1%")
                  .arg(FormatFixed(HeatSourceCHPElectricalEfficiency(Source), 2)),
              QStringLiteral("361"));
    labelLine(QStringLiteral("Heat efficiency of CHP unit - %1%")
                  .arg(FormatFixed(HeatSourceCHPHeatEfficiency(Source), 2)),
              QStringLiteral("362"));
    const QString credit = QStringLiteral("  less credit emissions for electricity");
    if (SpaceHeating) {
        PrintFactoredRow(QStringLiteral("Space heating from CHP"), HeatSourceCHPSpaceFuel(Source),
                         Figures.CHPSpace(Source), QStringLiteral("363"));
        PrintFactoredRow(credit, HeatSourceCHPSpaceElectricityCredit(Source),
                         Figures.CHPSpaceCredit(Source), QStringLiteral("364"));
    }
    if (WaterHeating) {
        PrintFactoredRow(QStringLiteral("Water heating from CHP"), HeatSourceCHPWaterFuel(Source),
                         Figures.CHPWater(Source), QStringLiteral("365"));
        PrintFactoredRow(credit, HeatSourceCHPWaterElectricityCredit(Source),
                         Figures.CHPWaterCredit(Source), QStringLiteral("366"));
    }
}

void PrintFuelSourceRows(const std::vector<QString>& Sources, const QString& Indent,
                         bool EfficiencyInC2, const QString& FuelLabel,
                         const HeatSourceFigures& Figures) {
    // The index counts CHP sources too, although they are skipped, so a letter stands for the
    // place in the full list: with CHP first and a boiler second, the boiler is printed as 367b.
    for (std::size_t i = 0; i < Sources.size(); ++i) {
        const QString& source = Sources[i];
        if (isCHP(source))
            continue;
        const QString efficiency = FormatFixed(HeatSourceEfficiency(source), 2);
        if (EfficiencyInC2)
            PrintPlainRow({Indent + QStringLiteral("Efficiency of %1").arg(kindName(source)),
                           {},
                           {},
                           efficiency,
                           {},
                           LetteredSourceBox(367, i)});
        else
            labelLine(QStringLiteral("Efficiency of %1 - %2%").arg(kindName(source), efficiency),
                      LetteredSourceBox(367, i));
        // FuelLabel must contain a %1 for the name of the kind. Box 368 carries no letter, so the
        // efficiency row above it is what ties it to its source.
        PrintFactoredRow(Indent + FuelLabel.arg(kindName(source)), HeatSourceFuelEnergy(source),
                         Figures.Fuel(source), QStringLiteral("368"));
    }
}
