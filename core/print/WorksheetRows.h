#pragma once

#include "core/print/PrintDevice.h"

#include <QString>

// The worksheet rows of the SAP worksheets and U-value tables: lines of
// labels, values and box references drawn at the current print line
// (GlobalPrintY) in the worksheet columns (gPrint.GlobalWorksheetColumns,
// column 1 at index 0), in the base report font. A value that reads as a
// number is right-aligned to its column + 0.5 inch; any other value starts
// at its column. A reference is printed as "(ref)" 0.75 inch right of its
// column unless GlobalOmitWorksheetRefs is set.
//
// While GlobalExcelExportOn is set each printed row is also written to the
// spreadsheet sink GlobalExcelApplication in row GlobalExcelRow, which then
// advances by one: labels to cells A and F, values to G, H, I, K and L, the
// text of eight-value rows to M and references to J (five-value rows) or N
// (eight-value rows). Every printed row gets a sheet row of its own.

// One line down; Text in the base font in bold italic at (GlobalPrintX,
// GlobalPrintY); one line down; the base font again. Mirrored to cell A.
void PrintWorksheetHeading(const QString& Text);
// n lines down, a line across the page between the margins, n lines down.
void PrintWorksheetRule(double n);
// Each text at its column (1 to 6) in the base font's name and size with its
// own style, left-aligned; one line down. Mirrored to cells A, F, G, H, I, J.
void PrintWorksheetStyledRow(const QString& Text1, const QString& Text2, const QString& Text3,
                             const QString& Text4, const QString& Text5, const QString& Text6,
                             FontStyles Style1, FontStyles Style2, FontStyles Style3,
                             FontStyles Style4, FontStyles Style5, FontStyles Style6);
// Labels at columns 1 and 2, values at columns 3 to 5, the reference after
// column 5; one line down. Bold when both labels are empty and
// BoldWhenNoLabel is set. When the five texts are all empty nothing is
// printed, the line stays and nothing is mirrored.
void PrintWorksheetRow(const QString& Label1, const QString& Label2, const QString& Value3,
                       const QString& Value4, const QString& Value5, const QString& Reference,
                       bool BoldWhenNoLabel);
// A five-value row with a sixth value at column 6 (the reference after
// column 5). With WrapValue6 the sixth value is word-wrapped up to the right
// margin and Label1 within its column, and the print line moves below the
// lower of the two.
void PrintWorksheetRow6(const QString& Label1, const QString& Label2, const QString& Value3,
                        const QString& Value4, const QString& Value5, const QString& Value6,
                        const QString& Reference, bool BoldWhenNoLabel, bool WrapValue6);
// A six-value row (bold when it has no label) with a seventh value at
// column 7 and a text at column 8 on its first line, the reference after
// column 8.
void PrintWorksheetRow8(const QString& Label1, const QString& Label2, const QString& Value3,
                        const QString& Value4, const QString& Value5, const QString& Value6,
                        const QString& Value7, const QString& Text8, const QString& Reference,
                        bool WrapValue6);
// Copy columns 1 to 10 and the further positions 12 and 13 to the one save
// area and back (position 11 is not saved).
void SaveWorksheetColumns();
void RestoreWorksheetColumns();
