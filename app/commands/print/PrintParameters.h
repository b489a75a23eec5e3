#pragma once

class QPrintDialog;
class QPrinter;

// The pages a print draws, from 1: First to Last.
struct PrintPageRange {
    int First = 1;
    int Last = 1;
    bool operator==(const PrintPageRange&) const = default;
};

// The range the print dialog chose: its from and to pages when the person asked for pages,
// otherwise 1 to PageCount.
PrintPageRange PageRangeOf(bool PagesChosen, int FromPage, int ToPage, int PageCount);

// Prepares the print dialog for a report of PageCount pages: pages 1 to PageCount, from 1 to
// PageCount; page numbers may be entered, no selection, no current page, no print to file.
void InitPrintDialog(QPrintDialog& Dialog, int PageCount);

// After the print dialog: the printer's resolution into the print state (PrinterPixelsPerInchX
// and Y) and the pages to print, as the printer's range says (PageRangeOf). The PDF commands do
// not read a print dialog: they write pages 1 to the page count.
PrintPageRange InitParameters(const QPrinter& Printer, int PageCount);
