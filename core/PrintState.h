#pragma once

class PrintDevice;

// The program-wide state of the print canvas: the target the primitives draw
// on, its resolution, the page geometry, the measuring switch of a dry run,
// the page rotation, the printer's unprintable offsets and the current print
// position. Positions and lengths are inches from the top-left corner of the
// drawing area, X to the right and Y downwards. One report draws at a time.
// The page margins are settings and live in gCore.
struct PrintState {
    // The target; not owned. Set by each page renderer before it draws.
    PrintDevice* GlobalPrintCanvas = nullptr;
    int GlobalPixelsPerInchX = 0;
    int GlobalPixelsPerInchY = 0;
    // A4 unless a renderer draws into a picture of its own size.
    double GlobalPageWidthInches = 8.2677;
    double GlobalPageHeightInches = 11.6929;
    // Dry run: the drawing primitives change nothing, measuring goes on.
    bool GlobalMeasureOnly = false;
    // Degrees by which most primitives turn their points about the centre.
    int GlobalPageRotation = 0;
    double GlobalRotationCentreX = 0;
    double GlobalRotationCentreY = 0;
    // PrintLine sets the pen width to 0.005 inch while this is on.
    bool GlobalScalePenWidth = true;
    // The printer's unprintable offsets in pixels of the printer's own
    // resolution; 0 for a preview and a PDF page.
    int GlobalPrinterOffsetX = 0;
    int GlobalPrinterOffsetY = 0;
    int PrinterPixelsPerInchX = 0;
    int PrinterPixelsPerInchY = 0;
    // Current text position; GlobalPrintY is the current print line.
    double GlobalPrintX = 0;
    double GlobalPrintY = 0;
    // Height of "Xy" in the current font.
    double GlobalLineHeight = 0;
    // Lowest Y for text on the page.
    double GlobalPageBottomLimit = 0;

    void resetToDefaults() { *this = PrintState{}; }
};

// The one instance.
extern PrintState gPrint;
