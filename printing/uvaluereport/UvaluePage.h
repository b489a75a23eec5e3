#pragma once

#include "printing/sapreport/SapReportTypes.h"
#include "printing/uvaluereport/CondensationGraph.h"

class PrintDevice;
struct UvalueReportOptions;
class TConstruction;
class TUvalueProject;

// One page of the U-value construction report of a construction, drawn on the canvas with the
// report options of gUvalueReport. Page -1 is the dry run: the report is measured as laid out
// from page 1, the page lists of gUvalueReport are emptied and filled and the section counts
// and PrintPageCount are set; pages 1 to PrintPageCount are then drawn by number. Page -2 is the
// condensation graph of the season alone, on a page of the window's size (WindowWidth and
// WindowHeight pixels) less 50 pixels each way. The page
// width and height in pixels and the spare flag are not used for the layout; Furniture below 0
// draws the watermarks and the association logo; Season is the graph's (0 winter, 1 summer).
// The condensation switch is the main window's condensation risk option: off, the condensation
// sections never print. Drawing a page processes no window events; the busy pointer is shown
// through the report hooks (set only where a GUI runs).
void DrawUvaluePage(PrintDevice* Canvas, int Page, int PageWidthPx, int PageHeightPx, bool Spare,
                    int PixelsPerInchX, int PixelsPerInchY, int Furniture, KivoProducts ReportKind,
                    int Season, TConstruction* Construction, TUvalueProject* Project,
                    bool CondensationSwitch, int WindowWidth, int WindowHeight);

// The condensation graph of page -2 for a window of WindowWidth by WindowHeight pixels, laid out
// on Canvas at the two resolutions exactly as DrawUvaluePage draws that page, for a window that
// shows the graph in its own way; nothing is drawn. The canvas becomes the print canvas.
CondensationGraphLayout LayOutGraphWindowPage(PrintDevice& Canvas, int PixelsPerInchX,
                                              int PixelsPerInchY, int Season,
                                              const TConstruction& Construction, int WindowWidth,
                                              int WindowHeight);

// The page of the report that carries the U-value result block after the calculation table of
// the direction (0, or 1 outward and 2 inward for the regions that calculate both); 0 when the
// last dry run placed none.
int UvalueResultBlockPage(int Direction);

// The association logo of the options: the picture file stretched to its width in millimetres
// from the paper's left and top edges, its height kept in proportion; nothing when the file is
// missing or no picture.
void DrawAssociationLogo(const UvalueReportOptions& Options);
