/*
 * Exports the report by lending the global report state another set of options for one run. The
 * shorter overload derives that set from the current options and hands it to the longer one, which
 * swaps it in, runs the report and puts the kept options back. Because the pages read the global
 * options, two exports must not overlap.
 */
#include "printing/uvaluereport/UvalueReportPdf.h"

#include "printing/uvaluereport/UvalueReportState.h"

UvalueReportOptions UvalueReportPdfOptions(const UvalueReportOptions& Current) {
    UvalueReportOptions options = Current;
    const UvalueReportOptions defaults;
    // Fields are reset one by one, and a field not listed here keeps its value from Current. A new
    // section or dialog option therefore needs its own line.
    options.UvalueCalculation = defaults.UvalueCalculation;
    options.BridgeDetails = defaults.BridgeDetails;
    options.TaperedInsulation = defaults.TaperedInsulation;
    options.CondensationRiskAnalysis = defaults.CondensationRiskAnalysis;
    options.ISOMoisturePage = defaults.ISOMoisturePage;
    options.SummerCondensation = defaults.SummerCondensation;
    options.ThermalMass = defaults.ThermalMass;
    options.PrintAssociationLogo = defaults.PrintAssociationLogo;
    options.PrintWatermarkText = defaults.PrintWatermarkText;
    options.WatermarkText = defaults.WatermarkText;
    options.WatermarkTextAngle = defaults.WatermarkTextAngle;
    options.WatermarkTextSize = defaults.WatermarkTextSize;
    return options;
}

ReportRunResult PrintUvalueReportToPDF(const QString& FileName, TConstruction* Construction,
                                       TUvalueProject* Project) {
    return PrintUvalueReportToPDF(FileName, Construction, Project,
                                  UvalueReportPdfOptions(gUvalueReport.Options), false);
}

ReportRunResult PrintUvalueReportToPDF(const QString& FileName, TConstruction* Construction,
                                       TUvalueProject* Project, const UvalueReportOptions& Options,
                                       bool CondensationRisk) {
    // The export's own options for this run; the print commands' options come back after it.
    const UvalueReportOptions kept = gUvalueReport.Options;
    gUvalueReport.Options = Options;
    ReportRun run;
    run.Kind = KivoProducts::id_UvaluePro2003;
    run.Construction = Construction;
    run.Project = Project;
    run.CondensationRisk = CondensationRisk;
    const ReportRunResult result = RunReportToPdf(FileName, run, 72);
    // Only the options go back; the page lists and counts in gUvalueReport are not restored here.
    gUvalueReport.Options = kept;
    return result;
}
