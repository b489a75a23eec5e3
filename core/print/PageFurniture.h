#pragma once

#include <QString>

// The parts of a printed page that every report shares: the watermark of the
// report kind and the page header with the company logo and the company's
// name and contact lines, drawn on the print canvas (core/print/PrintCanvas.h).
// Pictures are read with Qt's image readers (BMP, JPEG, PNG, ...); a missing
// or unreadable picture is left out without a message. Pictures are not drawn
// while only measuring.

// The watermark picture of the report kind: "SAP_WM.BMP" for kinds 0 and 9,
// "U_WM.BMP" for 1, 2, 3 and 7, "NONDWELL_WM.BMP" for 5; empty for any other.
QString WatermarkFileName(int ReportKind);
// The watermark from the user data folder, else the program's folder, 1.5
// inch high with its aspect kept, centred on the page.
void DrawPageWatermark(int ReportKind);
// The file of that name (a relative path) in the user data folder, else in the program's data
// folder; empty when neither has it. An unset user data folder is not looked in.
QString FindInDataFolders(const QString& name);
// The picture of the file, its top left corner mmLeft and mmTop from the
// paper's edges, mmWidth wide and as high as its aspect gives (truncated to
// device pixels). A name with its folder is read as it is, a bare name from
// the data folders as the watermark.
void DrawPictureInMillimetres(const QString& FileName, double mmLeft, double mmTop, double mmWidth);
// The logo and the details of the company details set chosen by
// GlobalCompanyDetailsIndex (1-based; out-of-range values take the nearest
// set) at the top of the page. Changes GlobalPrintX, GlobalLineHeight and the
// canvas font; GlobalPrintY stays.
void PrintPageHeader();
// GlobalPrintY grows by n lines of GlobalLineHeight (n may be fractional or
// negative).
void AdvanceLines(double n);
