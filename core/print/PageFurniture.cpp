/*
 * Turns millimetre and inch positions into device pixels and draws a page's pictures and header
 * text on the canvas held in gPrint. A picture name is resolved to a file and loaded as a QImage,
 * and a null image ends the drawing quietly. The canvas, its resolution and the page size in
 * inches must be in gPrint beforehand. While measuring, the header still runs its font and
 * position steps, so GlobalPrintX, GlobalLineHeight and the font end as they do when drawing.
 */
#include "core/print/PageFurniture.h"

#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "platform/ProgramFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <cmath>

namespace {

struct WatermarkEntry {
    int ReportKind;
    const char16_t* FileName;
};

// Each kind stands here once; a kind without an entry gets an empty name, and DrawPageWatermark()
// then draws nothing.
constexpr WatermarkEntry Watermarks[] = {
    {0, u"SAP_WM.BMP"}, {9, u"SAP_WM.BMP"}, {1, u"U_WM.BMP"},        {2, u"U_WM.BMP"},
    {3, u"U_WM.BMP"},   {7, u"U_WM.BMP"},   {5, u"NONDWELL_WM.BMP"},
};

// Cuts towards zero, so 12.9 gives 12, whereas PrintCanvas.cpp rounds positions to the nearest
// pixel.
int truncPixels(double value) {
    return static_cast<int>(std::trunc(value));
}

// A folder of the same name does not count, so the search goes on to the next place.
bool isFile(const QString& path) {
    return QFileInfo(path).isFile();
}

// The picture read from the file; null when there is none or it is not a
// picture Qt can read.
QImage loadPicture(const QString& path) {
    return path.isEmpty() ? QImage() : QImage(path);
}

const CompanyDetailsForPrintRecord& headerCompany() {
    // The clamp keeps the array access in range: index 0 reads place 0 and, with 20 sets, 25 reads
    // place 19.
    const int index =
        std::clamp(gCore.GlobalCompanyDetailsIndex, 1, CoreGlobals::CompanyDetailsCount);
    return gCore.GlobalCompanyDetails[static_cast<std::size_t>(index - 1)];
}

void drawLogo(const CompanyDetailsForPrintRecord& company) {
    DrawPictureInMillimetres(company.LogoFileName, company.mmLogoLeft, company.mmLogoTop,
                             company.mmLogoWidth);
}

} // namespace

QString FindInDataFolders(const QString& name) {
    if (!gCore.GlobalUserDataFolder.isEmpty()) {
        const QString path = QDir(gCore.GlobalUserDataFolder).filePath(name);
        if (isFile(path))
            return path;
    }
    const QString path = QDir(ProgramFolders::ProgramDataFolder()).filePath(name);
    return isFile(path) ? path : QString();
}

void DrawPictureInMillimetres(const QString& FileName, double mmLeft, double mmTop,
                              double mmWidth) {
    PrintDevice* device = gPrint.GlobalPrintCanvas;
    if (device == nullptr || gPrint.GlobalMeasureOnly || FileName.isEmpty())
        return;
    // A name with its folder is taken as it is; a bare or relative name is
    // looked for in the data folders, never in the process's current folder.
    QString path;
    // An absolute name whose file is missing also goes to the search, but QDir::filePath() returns
    // absolute names unchanged, so nothing is found.
    if (QFileInfo(FileName).isAbsolute() && isFile(FileName))
        path = FileName;
    else
        path = FindInDataFolders(FileName);
    const QImage picture = loadPicture(path);
    if (picture.isNull())
        return;
    const double ppiX = gPrint.GlobalPixelsPerInchX;
    const double ppiY = gPrint.GlobalPixelsPerInchY;
    const double widthInches = MMToInches(mmWidth);
    // Device pixels per picture pixel, taken from the width and used for the height too. At 600
    // pixels per inch, 65 mm is 2.559 inches; a picture of 1000 by 400 gets scale 1.535 and a box
    // of 1535 by 614.
    const double scale = Over(widthInches, Over(picture.width(), ppiX));
    PixelRect box;
    box.Left = truncPixels(MMToInches(mmLeft) * ppiX);
    box.Top = truncPixels(MMToInches(mmTop) * ppiY);
    box.Right = box.Left + truncPixels(widthInches * ppiX);
    box.Bottom = box.Top + truncPixels(picture.height() * scale);
    device->stretchDraw(box, picture);
}

QString WatermarkFileName(int ReportKind) {
    for (const WatermarkEntry& entry : Watermarks)
        if (entry.ReportKind == ReportKind)
            return QString::fromUtf16(entry.FileName);
    return {};
}

void DrawPageWatermark(int ReportKind) {
    PrintDevice* device = gPrint.GlobalPrintCanvas;
    const QString name = WatermarkFileName(ReportKind);
    if (device == nullptr || gPrint.GlobalMeasureOnly || name.isEmpty())
        return;
    const QImage picture = loadPicture(FindInDataFolders(name));
    if (picture.isNull())
        return;
    // 1.5 inch high, centred; the vertical resolution serves both ways.
    const double p = gPrint.GlobalPixelsPerInchY;
    const double width = picture.width();
    const double height = picture.height();
    // At 600 pixels per inch a picture of 400 by 300 gets scale 3, so 1200 by 900 pixels. On a
    // page of 8 by 11 inches its box starts at Left 1800 and Top 2850.
    const double scale = 1.5 * p / height;
    PixelRect box;
    box.Top = truncPixels(p * (gPrint.GlobalPageHeightInches - 1.5) / 2);
    box.Left = truncPixels(p * (gPrint.GlobalPageWidthInches - 1.5 * width / height) / 2);
    box.Right = box.Left + truncPixels(width * scale);
    box.Bottom = box.Top + truncPixels(height * scale);
    device->stretchDraw(box, picture);
}

void PrintPageHeader() {
    PrintDevice* device = gPrint.GlobalPrintCanvas;
    if (device == nullptr)
        return;
    const CompanyDetailsForPrintRecord& company = headerCompany();
    if (!gPrint.GlobalMeasureOnly)
        drawLogo(company);

    const TextAlignment previousAlignment = device->textAlignment();
    TextAlignment alignment = gCore.IsDunmere ? TextAlignment::Right : TextAlignment::Centre;
    // Tested last, so left alignment wins when both flags are set.
    if (gCore.IsPennock)
        alignment = TextAlignment::Left;
    device->setTextAlignment(alignment);

    const QString lineSample = QStringLiteral("Xy");
    const QString baseName = BasePrintFont().Name;
    SetPrintFont(baseName, FontStyle::Bold, 13);
    // Must follow SetPrintFont(), since the height is measured in the font then set.
    gPrint.GlobalLineHeight = TextHeightInches(lineSample);

    // A setting of 0 counts as not set: the text then starts 10 mm down, at three quarters of the
    // page width.
    double y = MMToInches(gCore.mmAddressTop != 0 ? gCore.mmAddressTop : 10);
    gPrint.GlobalPrintX = gCore.mmAddressCL != 0 ? MMToInches(gCore.mmAddressCL)
                                                 : gPrint.GlobalPageWidthInches * 3 / 4;
    if (gCore.IsDunmere)
        gPrint.GlobalPrintX = gPrint.GlobalPageWidthInches - RightMarginInches(false);

    PrintTextAt(company.CompanyName, -1, false, gPrint.GlobalPrintX, y);
    // Moves down by the 13-point line height, before the smaller font replaces it.
    y += gPrint.GlobalLineHeight;

    SetPrintFont(baseName, {}, 10);
    gPrint.GlobalLineHeight = TextHeightInches(lineSample);
    for (const QString* line :
         {&company.CompanyAddress, &company.CompanyAddress2, &company.CompanyTown,
          &company.CompanyNumbers, &company.zCompanyemail, &company.CompanyOtherDetails}) {
        PrintTextAt(*line, -1, false, gPrint.GlobalPrintX, y);
        // An empty detail still takes up its line, so the later ones keep their places.
        y += gPrint.GlobalLineHeight;
    }
    device->setTextAlignment(previousAlignment);
}

void AdvanceLines(double n) {
    gPrint.GlobalPrintY += n * gPrint.GlobalLineHeight;
}
