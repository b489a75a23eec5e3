#pragma once

#include <QRect>
#include <QSize>

class IniFile;
class QWidget;

// The size and place of the print preview window, kept in section "SAP_2" as "PreviewWidth",
// "PreviewHeight", "PreviewTop" and "PreviewLeft" (pixels). A stored value outside its range, or
// none, gives the default: width screen width - 20 (range 20 to that), height screen height - 40
// (range 20 to that), top 10 (range 0 to screen height - 20), left 10 (range 0 to screen
// width - 20).
QRect ReadPreviewWindowGeometry(const IniFile& Settings, QSize Screen);
// Writes the four values into the settings file to be saved; false and nothing written when
// running as the automation object, without a file name or when the file could not be saved.
bool SavePreviewWindowGeometry(const QRect& Geometry);

// The page image of the preview: an A4 page at the resolution (pixels per inch). Width: the
// resolution times the page width, truncated; height: the width times the page's height over
// its width, truncated; the resolutions: width and height over the page's inches, rounded. At 96
// pixels per inch a page of 793 by 1121 at 96 by 96.
struct PageBitmapSize {
    QSize Size;
    int PpiX = 0;
    int PpiY = 0;
};
PageBitmapSize A4PageBitmapSize(int PixelsPerInch);

// The pixels per inch of the screen the window is on (the primary screen before it is shown;
// 96 without a screen), as the preview windows draw their pages.
int ScreenPixelsPerInch(const QWidget& Window);
