#pragma once

#include "printing/sapreport/SapPageRoutine.h"

#include <QImage>
#include <QString>
#include <functional>

class QPrinter;
class TConstruction;
class TUvalueProject;

// One report to run: its kind and what the U-value kinds need, the pages wanted, and the test
// for an abort that is asked before each page.
struct ReportRun {
    KivoProducts Kind = KivoProducts::id_CalvixSAPV98;
    bool UseStaticEPC = false;
    // The reports with a page count of their own (the psi-value page 1, the payback report 3);
    // 0: the dry run counts the pages.
    int FixedPageCount = 0;
    // The pages to draw, from 1; LastPage 0 draws to the last one.
    int FirstPage = 1;
    int LastPage = 0;
    TConstruction* Construction = nullptr;
    TUvalueProject* Project = nullptr;
    bool CondensationRisk = false;
    // Asked before each page; true stops the run.
    std::function<bool()> AbortRequested;
};

struct ReportRunResult {
    bool Ok = true;
    bool Aborted = false;
    QString ErrorText;
    int PagesDrawn = 0;
};

// Runs the report on a painter that is active on its first page: the dry run on the very device
// that is drawn on (so pages break where they are drawn), then each page, each after NewPage
// but the first. Offset is the printer's unprintable offset in the device's pixels.
ReportRunResult RunReportOnPainter(QPainter& Painter, const ReportRun& Run,
                                   const std::function<bool()>& NewPage, QPoint Offset = QPoint());

// The report as a PDF file: A4 pages without margins of their own at DotsPerInch (600 unless
// told). The file is saved atomically once every page is drawn: a run that fails or is aborted
// leaves an existing file as it was and makes none.
ReportRunResult RunReportToPdf(const QString& FileName, const ReportRun& Run,
                               int DotsPerInch = 600);
// Saves the bytes of a finished PDF to FileName atomically; a failure sets Result's Ok and its
// text naming the file.
void SaveReportPdf(const QString& FileName, const QByteArray& Bytes, ReportRunResult& Result);

// The report on a printer (through the system's print service, or the printer's PDF mode): the
// printer's unprintable offsets go into the print state, so margins are kept on the paper.
ReportRunResult RunReportToPrinter(QPrinter& Printer, const ReportRun& Run);

// One page as an A4 image at the resolution, for the print preview: the dry run first on the
// image itself, then the page. With a section group (the section preview) page 1 of that group
// is drawn without a dry run, the rows mirrored to the spreadsheet when one is given.
QImage RenderReportPageImage(const ReportRun& Run, int Page, int DotsPerInch, int SectionGroup = -1,
                             const ReportSpreadsheet& Spreadsheet = {});
