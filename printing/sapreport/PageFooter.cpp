/*
 * Draws the footer of a report page and builds its version line. DrawPageFooter saves the print
 * position and alignment, places its texts relative to one height Y0 in steps of one 8-point line
 * L, and then puts position and alignment back. Small helpers choose the texts by report kind from
 * the selected dwelling, building or psi-value calculation, the project and the company details.
 * With nothing selected they give empty texts and the rest of the footer is still drawn. The page
 * total is read from PrintPageCount, which must be set beforehand.
 */
#include "printing/sapreport/PageFooter.h"

#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/psi/TPsivalueCalculation.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

QString programVersion() {
    return QCoreApplication::applicationVersion();
}

// The build field of the version ("074" of "6.05.074").
QString programBuild() {
    // Field -1 counts from the right; a version without a dot comes back whole.
    return programVersion().section(u'.', -1);
}

// The version texts of the selected SAP 2005 or SAP 2009/2012 dwelling: the program version of
// its dwelling model ("4.02x", "4.04x", "5.04x", "6.03x") and its SAP version; empty for any
// other building or none.
void dwellingVersionTexts(QString& program, QString& sap) {
    const TSAP_V98_Dwelling* dwelling = SelectedSAPDwelling(0);
    // Both strings are left untouched here and for other building types, so the caller must pass
    // them in empty.
    if (dwelling == nullptr)
        return;
    if (dwelling->BuildingType == BuildingTypes::id_SAP_V98_Dwellingz) {
        sap = dwelling->getSAPVersionStr();
        program = dwelling->SAP_981 ? QStringLiteral("4.04x") : QStringLiteral("4.02x");
    } else if (dwelling->BuildingType == BuildingTypes::id_SAP_V99_Dwelling) {
        sap = dwelling->getSAPVersionStr();
        // Every SAP version other than SAP2009 takes the second text.
        program = dwelling->getSAPVersion() == SAPVersions::SAP2009 ? QStringLiteral("5.04x")
                                                                    : QStringLiteral("6.03x");
    }
}

QString selectedBuildingReference() {
    // The guard lives until the return, so messages stay suppressed during the lookup while a page
    // is being drawn.
    const SuppressMessagesGuard quiet;
    const TBuilding* building = SelectedBuilding();
    return building != nullptr ? building->BuildingProjectRef : QString();
}

QString referenceText(KivoProducts ReportKind) {
    switch (ReportKind) {
    case KivoProducts::id_SAP:
    case KivoProducts::id_CalvixSAPV98:
    case KivoProducts::id_CalvixMultiDwelling:
        return selectedBuildingReference();
    case KivoProducts::id_PsiValue: {
        const TPsivalueCalculation* psi = SelectedPsivalueCalculation();
        return psi != nullptr ? psi->PsiCalculationName : QString();
    }
    default:
        return {};
    }
}

QString projectFileName() {
    return GlobalProjectExists() ? GlobalProject().ProjectFileName : QString();
}

QString companyDisclaimer() {
    // The index counts from 1 and is brought into range first: with three entries 0 gives the
    // first and 7 the third. The subtraction below turns it into a position from 0.
    const int index = std::clamp(gCore.GlobalCompanyDetailsIndex, 1,
                                 static_cast<int>(gCore.GlobalCompanyDetails.size()));
    return gCore.GlobalCompanyDetails[static_cast<std::size_t>(index - 1)].DisclaimerSAPText;
}

bool hasApprovalNotice(KivoProducts ReportKind, bool IsPayback) {
    return !IsPayback &&
           (ReportKind == KivoProducts::id_SAP || ReportKind == KivoProducts::id_CalvixSAPV98 ||
            ReportKind == KivoProducts::id_CalvixMultiDwelling);
}

} // namespace

QString FooterVersionLine(KivoProducts ReportKind) {
    switch (ReportKind) {
    case KivoProducts::id_SAP:
        // arg() with several texts fills all places in one pass, so a percent sign inside the
        // product title is not taken for a place marker.
        return QStringLiteral("%1Version %2, SAP Version %3")
            .arg(ProductTitle(), programVersion(), QStringLiteral("9.70"));
    case KivoProducts::id_CalvixSAPV98: {
        QString program;
        QString sap;
        dwellingVersionTexts(program, sap);
        // The two empty texts leave one blank before the comma.
        return QStringLiteral("%1Version %2 %3%4, SAP Version %5")
            .arg(ProductTitle(), program, QString(), QString(), sap);
    }
    case KivoProducts::id_PsiValue:
        return QStringLiteral("%1Version %2").arg(ProductTitle(), programVersion());
    case KivoProducts::id_CalvixMultiDwelling:
        return QStringLiteral("%1Version %2 %3")
            .arg(ProductTitle(), programVersion(), programBuild());
    default:
        return {};
    }
}

void DrawPageFooter(int PageNumber, KivoProducts ReportKind, bool IsPayback) {
    PrintDevice* canvas = gPrint.GlobalPrintCanvas;
    if (canvas == nullptr)
        return;
    // The footer moves the shared print position, so the caller's is kept here and restored at the
    // end.
    const double savedX = gPrint.GlobalPrintX;
    const double savedY = gPrint.GlobalPrintY;
    const CanvasFont base = BasePrintFont();
    SetPrintFont(base.Name, FontStyles(), 8);
    // Measured after the 8-point font is set, since the vertical steps below are multiples of L.
    // The line height and the font stay changed after the footer, so text drawn later has to set
    // its own.
    const double L = TextHeightInches(QStringLiteral("Xy"));
    gPrint.GlobalLineHeight = L;
    const TextAlignment savedAlignment = canvas->textAlignment();
    canvas->setTextAlignment(TextAlignment::Left);

    // On a page 11.69 inches high with a bottom margin of 1 and L = 0.125, Y0 is 10.815: the page
    // number goes to 10.7525, the file line to 11.065 and the notice to 11.19.
    const double Y0 = gPrint.GlobalPageHeightInches - BottomMarginInches(false) + L;
    const QString versionLine = FooterVersionLine(ReportKind);
    const QString reference = referenceText(ReportKind);

    gPrint.GlobalPrintX = LeftMarginInches(false);
    PrintTextAt(versionLine, -1, false, gPrint.GlobalPrintX, Y0);

    // The page number, centred on the text column.
    canvas->setTextAlignment(TextAlignment::Centre);
    // Half the width between the margins, added to the left margin. With a page of 8.27 inches and
    // margins of 0.75 that is 0.75 + 6.77 / 2 = 4.135.
    const double centre =
        LeftMarginInches(false) +
        (gPrint.GlobalPageWidthInches - RightMarginInches(true) - LeftMarginInches(true)) / 2;
    SetPrintFont(base.Name, FontStyle::Bold, 8);
    PrintTextAt(QStringLiteral("Page %1 of %2").arg(PageNumber).arg(gSapReport.PrintPageCount), -1,
                false, centre, Y0 - 0.5 * L);
    // Ends the bold of the page number, so the file line and the notices use the report font's own
    // style.
    SetPrintFont(base.Name, base.Style, 8);

    if (!gPrint.OmitFilenameOnPrintout) {
        QString fileLine = projectFileName();
        if (!reference.isEmpty())
            fileLine += u' ' + reference;
        canvas->setTextAlignment(TextAlignment::Left);
        PrintTextAt(fileLine, -1, false, LeftMarginInches(false), Y0 + 2 * L);
    }

    if (hasApprovalNotice(ReportKind, IsPayback)) {
        canvas->setTextAlignment(TextAlignment::Left);
        // The notice starts here even when the file line is omitted, so its place does not depend
        // on that setting.
        double y = Y0 + 3 * L;
        const QString notice =
            QStringLiteral("%1 %2 %3 %4")
                .arg(QStringLiteral("Approval of"), ProductTitle(),
                     QStringLiteral("by BRE applies only to the software, data is not subject to "
                                    "quality control procedures,"),
                     QStringLiteral("users are themselves responsible for the accuracy of the "
                                    "data. The results of the calculation should not be accepted "
                                    "without first checking the input data."));
        PrintWrappedText(y, notice, true, LeftMarginInches(false), 0, TextFormat());
        const QString disclaimer = companyDisclaimer();
        if (!disclaimer.isEmpty())
            PrintWrappedText(y, disclaimer, true, LeftMarginInches(false), 0, TextFormat());
    }

    // The early return above needs no such restoring, as it comes before anything is changed.
    canvas->setTextAlignment(savedAlignment);
    gPrint.GlobalPrintX = savedX;
    gPrint.GlobalPrintY = savedY;
}
