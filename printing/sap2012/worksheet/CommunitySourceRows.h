#pragma once

#include <QString>

#include <vector>

// The rows of a community scheme's heat sources that sections 12 and 13 print alike, the one
// with the emissions and the other with the primary energy of each source's fuel.

// Which figure of a heat-source row a section prints: the CHP's fuel for space and water heating
// and the credits for its electricity, and the fuel of the other sources.
struct HeatSourceFigures {
    double (*CHPSpace)(const QString& Row);
    double (*CHPSpaceCredit)(const QString& Row);
    double (*CHPWater)(const QString& Row);
    double (*CHPWaterCredit)(const QString& Row);
    double (*Fuel)(const QString& Row);
};
extern const HeatSourceFigures kHeatSourceEmissions;
extern const HeatSourceFigures kHeatSourcePrimaryEnergy;

// A row of an energy and its figure, the factor in c2 worked out from them ("%0.4f").
void PrintFactoredRow(const QString& Label, double Energy, double Figure, const QString& Box);
// A CHP source: its electrical and heat efficiencies (361, 362), then its fuel for space heating
// (363, 364) and for water heating (365, 366) with the credits for its electricity.
void PrintCHPRows(const QString& Source, bool SpaceHeating, bool WaterHeating,
                  const HeatSourceFigures& Figures);
// The sources of a list other than CHP: the efficiency, lettered by the source's place in the
// list ("367a"), as a label line or with Indent and the value in c2; then the figure of its fuel
// (368) under FuelLabel ("CO2 emissions from %1") with the kind's name.
void PrintFuelSourceRows(const std::vector<QString>& Sources, const QString& Indent,
                         bool EfficiencyInC2, const QString& FuelLabel,
                         const HeatSourceFigures& Figures);
