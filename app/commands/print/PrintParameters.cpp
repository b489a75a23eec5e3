/*
 * Turns the print dialog's choices into a page range that lies within the report. InitPrintDialog
 * belongs before the dialog runs and InitParameters after it, when the printer holds the answer.
 */
#include "app/commands/print/PrintParameters.h"

#include "core/print/PrintState.h"

#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

PrintPageRange PageRangeOf(bool PagesChosen, int FromPage, int ToPage, int PageCount) {
    const int count = std::max(1, PageCount);
    // A from page of 0 means that none was set, which gives the whole report.
    if (!PagesChosen || FromPage < 1)
        return {1, count};
    // A reversed or missing end prints one page: from 3 to 0 gives 3 to 3. Pages past the end are
    // pulled back, so 9 to 12 of 5 gives 5 to 5.
    const int last = ToPage < FromPage ? FromPage : ToPage;
    return {std::min(FromPage, count), std::min(last, count)};
}

void InitPrintDialog(QPrintDialog& Dialog, int PageCount) {
    const int count = std::max(1, PageCount);
    Dialog.setMinMax(1, count);
    Dialog.setFromTo(1, count);
    Dialog.setOptions(QAbstractPrintDialog::PrintPageRange);
}

PrintPageRange InitParameters(const QPrinter& Printer, int PageCount) {
    gPrint.PrinterPixelsPerInchX = Printer.logicalDpiX();
    gPrint.PrinterPixelsPerInchY = Printer.logicalDpiY();
    return PageRangeOf(Printer.printRange() == QPrinter::PageRange, Printer.fromPage(),
                       Printer.toPage(), PageCount);
}
