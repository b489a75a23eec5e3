#pragma once

#include "core/print/PrintDevice.h"
#include "uvalue/model/UvalueTypes.h"

#include <QString>
#include <vector>

class TConstruction;

// The dew-point graph of a construction for one season (0 winter, 1 summer): a box with the
// temperature axis at its left, one band per layer drawn to scale, the red temperature line and
// the blue dashed dew-point line across the bands, the design conditions at the axis and the
// surface resistances at the faces. Floors are turned by 90 degrees and roofs by -90 about the
// box's centre; the texts stay upright. The layout is one computation in inches of the unturned
// frame, which the printed graph draws and the graph window reads.

// (n + x / 5 truncated toward zero) x 5: the step of five degrees below (n = -1) or above (1).
int RoundToFiveStep(int n, double x);

// The drawing scale M (inches of construction per inch of drawing) of a construction of
// ThicknessInches in a box BoxWidthInches wide, and its label ("Scale 1:2", "Scale 2:1").
struct GraphScale {
    double M = 1;
    QString Label;
};
GraphScale CondensationGraphScale(double ThicknessInches, double BoxWidthInches);

// The axis limits in whole degrees from the two temperatures and the two dew points.
struct GraphAxis {
    int Hi = 0;
    int Lo = 0;
};
GraphAxis CondensationGraphAxis(double Internal, double External, double InternalDewPoint,
                                double ExternalDewPoint);

struct GraphLine {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
struct GraphText {
    QString Text;
    double X = 0;
    double Y = 0;
    TextAlignment Alignment = TextAlignment::Left;
};
struct GraphBand {
    int Layer = 0; // index in the construction's layers
    double Start = 0;
    double End = 0;
};
struct GraphTick {
    int Degree = 0;
    double Y = 0;
    bool Major = false;
};

struct CondensationGraphLayout {
    bool Empty = true; // a construction without thickness draws nothing
    int Rotation = 0;  // degrees
    double CentreX = 0, CentreY = 0;
    double K = 0, R = 0, H = 0, J = 0; // the box: left, right, top, bottom
    double S = 0;                      // where the bands start
    double P = 0;                      // where the last band ends
    GraphScale Scale;
    GraphAxis Axis;
    std::vector<GraphTick> Ticks;
    std::vector<GraphBand> Bands;
    std::vector<GraphLine> Lines;       // axis, ticks, band edges and box: the thin pen
    std::vector<GraphLine> Temperature; // red
    std::vector<GraphLine> DewPoint;    // blue, dashed
    std::vector<GraphText> Texts;

    // The height of Degree in the box.
    double yOf(double Degree) const;
};

// The layout on the current page of the print canvas (its size, margins, base font and the
// print line as the graph's top), for the report's pages or, with Page -2, a graph window's
// picture. Direction is passed to the surface resistance getters.
CondensationGraphLayout LayOutCondensationGraph(int Season, int Page,
                                                const TConstruction& Construction,
                                                AustralianHeatflowInOutTypes Direction);

// Draws the layout of the season through the print canvas at and below the print line; the
// page rotation is 0 afterwards.
void DrawCondensationGraph(int Season, PrintDevice* Canvas, int Page,
                           const TConstruction& Construction,
                           AustralianHeatflowInOutTypes Direction);
