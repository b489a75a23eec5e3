#pragma once

#include "printing/sapreport/ReportRunner.h"
#include "printing/uvaluereport/UvalueReportState.h"

#include <QList>
#include <QString>

class PrintDevice;

// The U-value products report: a landscape listing of chosen categories of
// the products database, printed across A4 sheets with the text turned to
// read upwards. Each report line is a column of text at a horizontal
// position growing line by line; each report column is a distance above the
// base line near the bottom edge of the sheet.

// The report's entries for the categories, in the order given: each
// category's heading, then its products in the order of the product list.
std::vector<ProductsReportEntry> MakeProductsReportList(const QList<int>& CategoryIds);

// Sets up the canvas for page Page (-1: the dry run, which places every
// entry of gUvalueReport.ProductsReportList on its page and sets the page
// count) and draws it.
void PrintProductsReportPage(PrintDevice* Canvas, int Page, int PixelsPerInchX, int PixelsPerInchY);
// Draws the page (the dry run when measuring) from the report list.
void DrawProductsReportPage(int Page);

// The report of the categories as a PDF file at 72 pixels per inch, saved
// atomically: a failure while drawing leaves no file behind. The report list
// is emptied afterwards.
ReportRunResult WriteProductsReportPdf(const QString& FileName, const QList<int>& CategoryIds);

inline const QString ProductsReportTitle = QStringLiteral("Calvix U-value Products Report");
