#include "printing/Printing.h"

#include "printing/epc/EpcPdf.h"
#include "printing/sap2005/Sap2005SectionDispatcher.h"
#include "printing/sap2012/Sap2012CheckList.h"
#include "printing/sap2012/Sap2012InputData.h"
#include "printing/sap2012/Sap2012SectionDispatcher.h"
#include "printing/sap970/Sap970SectionDispatcher.h"
#include "printing/sapreport/ReportHooks.h"
#include "printing/uvaluereport/UvaluePage.h"
#include "sap2012/Sap2012Globals.h"

void RegisterPrinting() {
    ReportHooks().DrawSAP2001Section = DrawSAP2001Section;
    ReportHooks().DrawSAP2005Section = DrawSAP2005Section;
    ReportHooks().DrawSAP2012Section = DrawSAP2012Section;
    // The U-value report kinds of the report page entry.
    ReportHooks().DrawUvaluePage = [](const UvaluePageArguments& a) {
        DrawUvaluePage(a.Canvas, a.Page, a.PageWidthPx, a.PageHeightPx, a.IsPreview,
                       a.PixelsPerInchX, a.PixelsPerInchY, a.SectionIndex, a.Kind, a.PassedOn,
                       a.Construction, a.Project, a.CondensationRisk, 0, 0);
    };
    // The SAP 2009/2012 dwelling's input-data rows, which the dwelling cannot build itself.
    gSap2012.InputDataLinesHook = Sap2012InputDataLines;
    // And its compliance checklist rows, which quote the EPC heating descriptions.
    gSap2012.CheckListLinesHook = Sap2012CheckListLines;
    // The certificate and input-data PDFs that lodgement documents embed.
    RegisterLodgementPdfPrinter();
}
