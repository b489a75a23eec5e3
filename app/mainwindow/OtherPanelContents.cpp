/*
 * Turns calculation objects into the texts and flags that the payback, psi, water and
 * multiple-dwellings panels show, and writes an edited psi panel back to its calculation. The
 * water panel recalculates its object before reading it, and so does the payback panel unless just
 * the year changed; the psi and group panels are filled from stored values. Numbers leave as
 * formatted text, so the precision shown is set here.
 */
#include "app/mainwindow/OtherPanelContents.h"

#include "app/mainwindow/SapPanelContents.h"

#include "core/Common.h"
#include "core/text/NumberFormat.h"
#include "printing/widgets/PaybackReport.h"
#include "sap2005/sap970/TDwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/psi/TPsivalueCalculation.h"
#include "sapmodel/water/TWaterCalculation.h"
#include "uvalue/engine/UvalueCalculation.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/texts/UvalueVocabulary.h"

#include <algorithm>
#include <cmath>

namespace {

QString kWhPerYear(double Value) {
    return FormatFixed(Value, 1) + QStringLiteral(" kWh/year");
}

QString Pounds(double Value) {
    return QStringLiteral("£") + FormatFixed(Value, 2);
}

} // namespace

PaybackPanelContents PaybackPanelFor(TSAP_V99_Dwelling& Dwelling, PanelSender Sender, int Year) {
    PaybackPanelContents panel;
    // A change of year only picks other figures from the last run, so the recalculation is
    // skipped; such a call relies on an earlier one having filled the dwelling's results.
    if (Sender != PanelSender::PaybackYear)
        Dwelling.RecalcV99(PanelFirstRun(Sender), false, false, false, false, false, 0);
    panel.ResetSlider = Sender != PanelSender::PaybackYear;
    // Part years are cut off and the maximum is at least 1: 25.7 gives 25, and 0.4 gives 0, raised
    // to 1. This also keeps the bounds of the clamp below in order.
    panel.SliderMaximum = std::max(
        1, static_cast<int>(std::trunc(Dwelling.getAR(RealValue::PaybackAssessmentYears))));
    // After a recalculation the year restarts at 1 whatever Year says; otherwise Year is held in
    // range, so 30 with a maximum of 25 becomes 25. The yearly figures below must use panel.Year,
    // not Year.
    panel.Year = panel.ResetSlider ? 1 : std::clamp(Year, 1, panel.SliderMaximum);
    panel.SystemOutput = kWhPerYear(Dwelling.TotalSystemOutput);
    panel.SystemOutputWind = kWhPerYear(Dwelling.TotalSystemOutputWind);
    panel.SystemOutputPV = kWhPerYear(Dwelling.TotalSystemOutputPV);
    panel.SavedCO2 = FormatFixed(Dwelling.SavedCO2Over25Years, 2) + QStringLiteral(" kg");
    panel.InstalledCost = Pounds(Dwelling.getAR(RealValue::PaybackInstalledCost));
    panel.PaybackPeriod = PaybackPeriodText(Dwelling.PaybackPeriod);
    panel.YearFeedinTarrif = Pounds(Dwelling.getYearFeedinTarrif(panel.Year));
    panel.YearCostOfEnergySaved = Pounds(Dwelling.getYearCostOfEnergySaved(panel.Year));
    panel.YearExportIncome = Pounds(Dwelling.getYearExportIncome(panel.Year));
    panel.YearTotalBenefit = Pounds(Dwelling.getYearTotalBenefit(panel.Year));
    return panel;
}

QString PaybackYearText(int Year) {
    return QStringLiteral("Year ") + QString::number(Year);
}

PsiPanelContents PsiPanelFor(const TPsivalueCalculation& Calculation,
                             const TUvalueAndSAPProject& Project) {
    PsiPanelContents panel;
    // The empty first entry stands for no construction; PsiConstructionUvalue answers it with an
    // empty text.
    panel.Constructions << QString();
    for (int i = 0; i < Project.UvalueObjectsList.count(); ++i)
        panel.Constructions << Project.UvalueObjectsList.key(i);
    panel.Construction1 = Calculation.Construction1UvalueName;
    panel.Construction2 = Calculation.Construction2UvalueName;
    panel.Name = Calculation.PsiCalculationName;
    panel.Description1 = Calculation.DescriptionOfElement1;
    panel.Description2 = Calculation.DescriptionOfElement2;
    panel.Uvalue1 = FormatFixed(Calculation.UvalueOfElement1, 3);
    panel.Uvalue2 = FormatFixed(Calculation.UvalueOfElement2, 3);
    panel.Length1 = FormatFixed(Calculation.Length1, 1);
    panel.Length2 = FormatFixed(Calculation.Length2, 1);
    panel.UvalueFactor = FormatFixed(Calculation.UvalueFactor, 4);
    panel.TotalLength = FormatFixed(Calculation.TotalLengthOf2Dmodel, 1);
    panel.Psivalue = Calculation.getPsiValueAsStr();
    return panel;
}

// The reverse of PsiPanelFor for the editable inputs; the calculation's name and psi value are not
// written back. Numbers are read from the panel's text, so they return with the decimals it holds.
void StorePsiPanel(TPsivalueCalculation& Calculation, const PsiPanelContents& Panel) {
    Calculation.Construction1UvalueName = Panel.Construction1;
    Calculation.Construction2UvalueName = Panel.Construction2;
    Calculation.DescriptionOfElement1 = Panel.Description1;
    Calculation.DescriptionOfElement2 = Panel.Description2;
    Calculation.UvalueOfElement1 = StrToReal(Panel.Uvalue1);
    Calculation.UvalueOfElement2 = StrToReal(Panel.Uvalue2);
    Calculation.Length1 = StrToReal(Panel.Length1);
    Calculation.Length2 = StrToReal(Panel.Length2);
    Calculation.UvalueFactor = StrToReal(Panel.UvalueFactor);
    Calculation.TotalLengthOf2Dmodel = StrToReal(Panel.TotalLength);
}

// Recalculates the named construction first, so the result follows its present layers and the
// project cannot be const. An empty or unknown name gives an empty text. The three decimals match
// the U-values of PsiPanelFor.
QString PsiConstructionUvalue(TUvalueAndSAPProject& Project, const QString& Name) {
    if (Name.isEmpty())
        return {};
    const int index = Project.UvalueObjectsList.indexOf(Name);
    if (index < 0)
        return {};
    TConstruction& construction = *Project.UvalueObjectsList.object(index);
    CalculateUvalue(construction, false);
    return FormatFixed(RoundUvalue(true, construction.getCombinedMethodUvalue()), 3);
}

WaterPanelContents WaterPanelFor(TWaterCalculation& Calculation) {
    WaterPanelContents panel;
    // Must come first: the usage text, bar width, bar colour and result lines are all read from
    // the calculation afterwards.
    Calculation.WaterRecalc();
    panel.ThisDwelling = QStringLiteral("This dwelling - ") + Calculation.getWaterUsageStr(true);
    panel.BarWidth = 2 * Calculation.getWaterUsage();
    panel.BarColour = Calculation.getWaterUsagePass() ? QColor(Qt::blue) : QColor(Qt::red);
    Calculation.getCalculationResultStringsCount();
    for (const QString& line : Calculation.CalculationResultStrings)
        panel.Rows.push_back(PlumbingRowOf(line));
    return panel;
}

// Splits a line at U+00AC into at most seven cells, each a text with an optional mark after its
// first bar. "Bath|1" gives the text "Bath", bold, level 1; "Bath|0" is level 0 and not bold;
// "Bath" alone, or a mark that is no number, gives level -1. Further cells are dropped, and
// missing ones keep the row's defaults.
PlumbingRow PlumbingRowOf(const QString& Line) {
    PlumbingRow row;
    const QStringList cells = Line.split(QChar(0x00AC));
    for (int c = 0; c < 7 && c < cells.size(); ++c) {
        const qsizetype bar = cells[c].indexOf(QLatin1Char('|'));
        row.Cells[static_cast<std::size_t>(c)] = bar < 0 ? cells[c] : cells[c].left(bar);
        row.Bold[static_cast<std::size_t>(c)] = bar >= 0 && cells[c].mid(bar + 1) == u"1";
        bool numbered = false;
        const int level = bar >= 0 ? cells[c].mid(bar + 1).toInt(&numbered) : -1;
        row.Level[static_cast<std::size_t>(c)] = numbered ? level : -1;
    }
    return row;
}

// Reads the first column as a number: " 3 " gives 3, while an empty cell or a heading gives -1.
int PlumbingRowInstallation(const QString& Column0) {
    bool ok = false;
    const int index = Column0.trimmed().toInt(&ok);
    return ok ? index : -1;
}

MultipleDwellingsPanelContents MultipleDwellingsPanelFor(const TMultipleDwelling& Group,
                                                         const TUvalueAndSAPProject& Project) {
    MultipleDwellingsPanelContents panel;
    // A member is named by its building (a group read from a file keeps no names of its own).
    for (int i = 0; i < Group.DwellingsCollection.count(); ++i) {
        const TBuilding* member = Group.DwellingsCollection.object(i);
        panel.DwellingsIn << (member ? member->BuildingDescription
                                     : Group.DwellingsCollection.key(i));
    }
    // Offers the buildings that are SAP 2005 dwellings but not SAP 970 ones and are not yet in the
    // group. Membership is checked by description against the list filled above, so that loop must
    // run first, and a building sharing a member's description is left out too.
    for (int i = 0; Project.Buildings && i < Project.Buildings->count(); ++i) {
        TBuilding* building = Project.Buildings->object(i);
        if (building && building->asSap2005Dwelling() && !building->asSap970Dwelling() &&
            !panel.DwellingsIn.contains(building->BuildingDescription))
            panel.AvailableDwellings << building->BuildingDescription;
    }
    return panel;
}
