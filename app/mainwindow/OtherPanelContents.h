#pragma once

#include "app/mainwindow/PanelContents.h"

#include <QStringList>
#include <array>
#include <vector>

class TMultipleDwelling;
class TPsivalueCalculation;
class TSAP_V99_Dwelling;
class TUvalueAndSAPProject;
class TWaterCalculation;

// The payback panel of a SAP 2009/2012 payback calculation: the year slider's range, the
// system's totals and the figures of the slider's year.
struct PaybackPanelContents {
    // The slider's range 1 to SliderMaximum; its position goes back to 1 unless the year slider
    // asked for the refresh.
    int SliderMaximum = 1;
    bool ResetSlider = true;
    int Year = 1;
    QString SystemOutput;
    QString SystemOutputWind;
    QString SystemOutputPV;
    QString SavedCO2;
    QString InstalledCost;
    QString PaybackPeriod;
    QString YearFeedinTarrif;
    QString YearCostOfEnergySaved;
    QString YearExportIncome;
    QString YearTotalBenefit;
};

// Recalculates the dwelling (not for the year slider, which changes no input) and reads the
// panel's figures for Year (the slider's position; 1 after a reset).
PaybackPanelContents PaybackPanelFor(TSAP_V99_Dwelling& Dwelling, PanelSender Sender, int Year);
// The slider's hint and the year label: "Year " and the position.
QString PaybackYearText(int Year);

// The psi-value panel: the construction lists (an empty entry, then every U-value construction
// of the project) with the calculation's choices, and the edits' texts.
struct PsiPanelContents {
    QStringList Constructions;
    QString Construction1;
    QString Construction2;
    QString Name;
    QString Description1;
    QString Description2;
    QString Uvalue1;
    QString Uvalue2;
    QString Length1;
    QString Length2;
    QString UvalueFactor;
    QString TotalLength;
    QString Psivalue;
};

PsiPanelContents PsiPanelFor(const TPsivalueCalculation& Calculation,
                             const TUvalueAndSAPProject& Project);
// The edits' texts as the panel shows them; only the editable fields are read.
void StorePsiPanel(TPsivalueCalculation& Calculation, const PsiPanelContents& Panel);
// The U-value the panel puts into an element's edit when its construction box names a project
// construction: the construction calculated without condensation, its combined U-value rounded
// to 3 decimals ("%0.3f"). Empty when the name is no construction of the project.
QString PsiConstructionUvalue(TUvalueAndSAPProject& Project, const QString& Name);

// The water panel: the usage label and bar (its width twice the litres per person per day,
// blue when the usage passes, red otherwise) and the installations grid, one row per line of the
// calculation's results, the first row the heading.
struct PlumbingRow {
    std::array<QString, 7> Cells;
    // The cells whose style code is 1 (headings and totals), drawn bold.
    std::array<bool, 7> Bold{};
    // Each cell's level (its style code), -1 for a cell without one.
    std::array<int, 7> Level{-1, -1, -1, -1, -1, -1, -1};
};

struct WaterPanelContents {
    QString ThisDwelling;
    int BarWidth = 0;
    QColor BarColour;
    std::vector<PlumbingRow> Rows;
};

// Recalculates the calculation and reads the panel's contents.
WaterPanelContents WaterPanelFor(TWaterCalculation& Calculation);
// The grid's row of one results line: its seven cells (separated by "¬"), each the text before
// its "|" and style code.
PlumbingRow PlumbingRowOf(const QString& Line);
// The installation a grid row stands for: the number in its column 0, -1 when it is not a
// number.
int PlumbingRowInstallation(const QString& Column0);

// The multiple-dwellings panel: the group's dwellings and the project's other SAP 2005 and SAP
// 2009/2012 dwellings.
struct MultipleDwellingsPanelContents {
    QStringList DwellingsIn;
    QStringList AvailableDwellings;
};

MultipleDwellingsPanelContents MultipleDwellingsPanelFor(const TMultipleDwelling& Group,
                                                         const TUvalueAndSAPProject& Project);
