/*
 * Builds the text lines of the page footer and prints them at fixed offsets from one base line,
 * Y0. The helpers only put strings together from global program data, the report options and the
 * two objects passed in; DrawUvaluePageFooter alone touches the canvas. The page total is read
 * from gSapReport.PrintPageCount, so the dry run has to come before the first drawn page. The
 * print font and GlobalLineHeight stay as the footer set them.
 */
#include "printing/uvaluereport/UvaluePageFooter.h"

#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/seams/Clock.h"
#include "core/support/VersionInfo.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "printing/uvaluereport/ProjectBlocks.h"
#include "printing/uvaluereport/UvalueReportState.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TUvalueProject.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

namespace {

// The owner notice of the program's maker, from the program's version record.
QString ownerNotice() {
    // The enumerator counts from 1 and the array from 0, hence the - 1.
    return ProgramVersionRecord()
        .Strings[static_cast<std::size_t>(TBaseVersionInfo::LegalCopyright) - 1];
}

// " mmm yyyy" of today, with English month names whatever the locale.
QString monthAndYear() {
    const QDate today = Today();
    // In March month() is 3 and entry 2 is read. The leading space lets the caller append the
    // result straight to the notice.
    return QStringLiteral(" %1 %2")
        .arg(MonthNames()[static_cast<std::size_t>(today.month() - 1)])
        .arg(today.year());
}

// During a multi U-value PDF the PDF's name replaces both the project file and the reference.
// Otherwise a null project or construction counts as empty text.
QString fileLine(const TConstruction* Construction, const TUvalueProject* Project) {
    const UvalueReportOptions& options = gUvalueReport.Options;
    if (options.PrintingMultiUvaluePDF) {
        return IsAutomationMode() ? QFileInfo(options.MultiUvaluePDFFileName).fileName()
                                  : options.MultiUvaluePDFFileName;
    }
    QString line = Project != nullptr ? Project->ProjectFileName : QString();
    const QString reference =
        Construction != nullptr ? Construction->ConstructionProjectRef : QString();
    if (!reference.isEmpty())
        line += u' ' + reference;
    return line;
}

QString uvalueDisclaimer() {
    // The set index counts from 1 and is forced into range: with three sets, 0 reads the first and
    // 7 the third.
    const int index = std::clamp(gCore.GlobalCompanyDetailsIndex, 1,
                                 static_cast<int>(gCore.GlobalCompanyDetails.size()));
    return gCore.GlobalCompanyDetails[static_cast<std::size_t>(index - 1)]
        .DisclaimerUvalueText.trimmed();
}

} // namespace

QString UvalueFooterVersionLine() {
    const QString version = QCoreApplication::applicationVersion();
    return QStringLiteral("%1Version %2 %3")
        .arg(ProductTitle(), version, version.section(u'.', -1));
}

void DrawUvaluePageFooter(int Page, KivoProducts ReportKind, const TConstruction* Construction,
                          const TUvalueProject* Project) {
    PrintDevice* canvas = gPrint.GlobalPrintCanvas;
    if (canvas == nullptr)
        return;
    const double savedX = gPrint.GlobalPrintX;
    const double savedY = gPrint.GlobalPrintY;
    const TextAlignment savedAlignment = canvas->textAlignment();
    const CanvasFont base = BasePrintFont();
    SetPrintFont(base.Name, FontStyles(), 8);
    // Measured only after the 8 point font is set, because the offsets below are multiples of this
    // height.
    const double L = TextHeightInches(QStringLiteral("Xy"));
    gPrint.GlobalLineHeight = L;
    canvas->setTextAlignment(TextAlignment::Left);

    const bool uvalueKind = IsUvaluePageKind(ReportKind);
    const double left = LeftMarginInches(false);
    // With a page height of 11.7, a bottom margin of 0.8 and L of 0.1, Y0 is 11.0; the page number
    // prints at 10.95, the file line at 11.2 and the disclaimer from 11.3.
    const double Y0 = gPrint.GlobalPageHeightInches - BottomMarginInches(false) + L;
    if (uvalueKind)
        PrintTextAt(UvalueFooterVersionLine(), -1, false, left, Y0);

    canvas->setTextAlignment(TextAlignment::Centre);
    const double centre =
        left +
        (gPrint.GlobalPageWidthInches - RightMarginInches(true) - LeftMarginInches(true)) / 2;
    SetPrintFont(base.Name, FontStyle::Bold, 8);
    PrintTextAt(QStringLiteral("Page %1 of %2").arg(Page).arg(gSapReport.PrintPageCount), -1, false,
                centre, Y0 - 0.5 * L);

    SetPrintFont(base.Name, base.Style, 8);
    canvas->setTextAlignment(TextAlignment::Right);
    QString notice = ownerNotice();
    if (!gPrint.OmitDateOnPrintout)
        notice += monthAndYear();
    PrintTextAt(notice, -1, false, gPrint.GlobalPageWidthInches - RightMarginInches(false), Y0);

    canvas->setTextAlignment(TextAlignment::Left);
    // Passing null for the other report kinds is what drops the reference from their file line.
    if (!gPrint.OmitFilenameOnPrintout)
        PrintTextAt(fileLine(uvalueKind ? Construction : nullptr, Project), -1, false, left,
                    Y0 + 2 * L);
    if (uvalueKind) {
        const QString disclaimer = uvalueDisclaimer();
        if (!disclaimer.isEmpty()) {
            double y = Y0 + 3 * L;
            PrintWrappedText(y, disclaimer, true, left, 0, TextFormatFlag::Center);
        }
    }

    canvas->setTextAlignment(savedAlignment);
    gPrint.GlobalPrintX = savedX;
    gPrint.GlobalPrintY = savedY;
}
