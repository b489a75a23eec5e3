/*
 * Runs a report on a painter and wraps that run for PDF files, printers and preview images. A full
 * run first lays the report out with page -1, then draws the wanted pages on the same device,
 * using the count in gSapReport.PrintPageCount. That count and the canvas pointer in the print
 * state are shared, so two runs must not overlap. Failures of a run come back as text in
 * ReportRunResult.
 */
#include "printing/sapreport/ReportRunner.h"

#include "core/files/AtomicFileSave.h"
#include "core/print/PainterPrintDevice.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "printing/sapreport/ReportPageEntry.h"
#include "printing/sapreport/SapReportState.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <cmath>

namespace {

// Leaves no pointer to a device of the run in the print state.
class CanvasRelease {
public:
    CanvasRelease() = default;
    ~CanvasRelease() { SetPrintCanvas(nullptr); }
    CanvasRelease(const CanvasRelease&) = delete;
    CanvasRelease& operator=(const CanvasRelease&) = delete;
};

ReportPageResult drawPage(PrintDevice& device, const ReportRun& Run, int Page, int SectionGroup,
                          const ReportSpreadsheet& Spreadsheet = {}) {
    const QSize size = device.pageSizePixels();
    return DrawReportPage(device, Page, size.width(), size.height(), false, device.pixelsPerInchX(),
                          device.pixelsPerInchY(), SectionGroup, Run.Kind, 2, Run.UseStaticEPC,
                          Run.Construction, Run.Project, Run.CondensationRisk,
                          Spreadsheet.Sink != nullptr, Spreadsheet);
}

ReportPageResult layOut(PrintDevice& device, const ReportRun& Run) {
    // A fixed count of 3 stores 3; a count of 0 stores -1 and leaves the counting to the dry run.
    gSapReport.PrintPageCount = Run.FixedPageCount > 0 ? Run.FixedPageCount : -1;
    return drawPage(device, Run, -1, -1);
}

} // namespace

ReportRunResult RunReportOnPainter(QPainter& Painter, const ReportRun& Run,
                                   const std::function<bool()>& NewPage, QPoint Offset) {
    // Clears the shared canvas pointer on every way out, early returns included; otherwise it
    // would outlive the local device.
    const CanvasRelease release;
    PainterPrintDevice device(Painter, Offset);
    // The offsets have to be in the print state before the layout, because the margins take them
    // into account.
    ReadPrinterOffsets(device);
    ReportRunResult result;
    const ReportPageResult laidOut = layOut(device, Run);
    if (!laidOut.Ok)
        return {false, false, laidOut.ErrorText, 0};
    const int count = gSapReport.PrintPageCount;
    const int first = std::max(1, Run.FirstPage);
    // With 5 pages counted, FirstPage 2 and LastPage 9 draw pages 2 to 5. A FirstPage of 7 draws
    // none, and the run still ends Ok.
    const int last = Run.LastPage > 0 ? std::min(Run.LastPage, count) : count;
    for (int page = first; page <= last; ++page) {
        if (Run.AbortRequested && Run.AbortRequested()) {
            result.Aborted = true;
            result.Ok = false;
            result.ErrorText = QStringLiteral("Printing was aborted.");
            return result;
        }
        // Compared with first, not with 1: the painter already stands on a fresh page, so a run
        // that begins at page 3 does not start with a blank sheet.
        if (page > first && NewPage && !NewPage()) {
            return {false, false, QStringLiteral("A new page could not be started."),
                    result.PagesDrawn};
        }
        const ReportPageResult drawn = drawPage(device, Run, page, -1);
        if (!drawn.Ok)
            return {false, false, drawn.ErrorText, result.PagesDrawn};
        ++result.PagesDrawn;
    }
    return result;
}

ReportRunResult RunReportToPdf(const QString& FileName, const ReportRun& Run, int DotsPerInch) {
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    ReportRunResult result;
    {
        // The inner block destroys painter and writer before the bytes are used, since the PDF is
        // completed only when painting ends.
        QPdfWriter writer(&bytes);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // The report keeps its own margins, so the writer must not add any.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(DotsPerInch);
        writer.setCreator(QStringLiteral("Calvix"));
        QPainter painter;
        if (!painter.begin(&writer))
            return {false, false, QStringLiteral("The PDF could not be started."), 0};
        // A PDF page has no unprintable border.
        result = RunReportOnPainter(painter, Run, [&writer] { return writer.newPage(); });
        painter.end();
    }
    // Nothing has been written to FileName at this point, so a failed or aborted run leaves an
    // existing file alone.
    if (!result.Ok)
        return result;
    SaveReportPdf(FileName, bytes.data(), result);
    return result;
}

void SaveReportPdf(const QString& FileName, const QByteArray& Bytes, ReportRunResult& Result) {
    AtomicFileSave save(FileName);
    // The commit is tried only after a complete write. A failure changes Ok and the text but keeps
    // PagesDrawn.
    if (!save.write(Bytes) || !save.commit()) {
        Result.Ok = false;
        Result.ErrorText =
            QStringLiteral("Error saving \"%1\": %2").arg(FileName, save.errorString());
    }
}

ReportRunResult RunReportToPrinter(QPrinter& Printer, const ReportRun& Run) {
    QPainter painter;
    if (!painter.begin(&Printer))
        return {false, false, QStringLiteral("The printer could not be started."), 0};
    const QRect paper = Printer.paperRect(QPrinter::DevicePixel).toRect();
    const QRect page = Printer.pageRect(QPrinter::DevicePixel).toRect();
    // The offset is the distance from the paper's corner to the printable area's: corners at (0,
    // 0) and (100, 120) give (100, 120).
    const ReportRunResult result = RunReportOnPainter(
        painter, Run, [&Printer] { return Printer.newPage(); }, page.topLeft() - paper.topLeft());
    // Must come before end(), which would otherwise finish the job in the normal way.
    if (result.Aborted)
        Printer.abort();
    painter.end();
    return result;
}

QImage RenderReportPageImage(const ReportRun& Run, int Page, int DotsPerInch, int SectionGroup,
                             const ReportSpreadsheet& Spreadsheet) {
    const QSizeF inches = QPageSize(QPageSize::A4).size(QPageSize::Inch);
    // Rounded to whole pixels: at 96 dots per inch A4 gives 794 by 1122.
    QImage image(static_cast<int>(std::lround(inches.width() * DotsPerInch)),
                 static_cast<int>(std::lround(inches.height() * DotsPerInch)),
                 QImage::Format_RGB32);
    // The image stores its resolution per metre, so 96 dots per inch become 3780. Without it the
    // device would not report the resolution asked for.
    const int dotsPerMetre = static_cast<int>(std::lround(DotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    const CanvasRelease release;
    PainterPrintDevice device(painter);
    ReadPrinterOffsets(device);
    // A section group draws page 1 whatever Page says, and PrintPageCount keeps its earlier value
    // because no layout is run.
    if (SectionGroup >= 0) {
        drawPage(device, Run, 1, SectionGroup, Spreadsheet);
        return image;
    }
    // Every page starts white, the dry run's as well.
    if (layOut(device, Run).Ok)
        drawPage(device, Run, Page, -1);
    // Also reached when the dry run fails; the caller gets the image but no error text.
    return image;
}
