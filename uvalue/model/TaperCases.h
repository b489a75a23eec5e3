#pragma once

#include "uvalue/model/UvalueTypes.h"

#include <QPointF>
#include <QString>

#include <vector>

// The four cases of a tapered insulation area, as the tapered-areas form and the U-value report
// show them: the case's title and its picture, a plan of the area with its thickest edge or
// point marked.

// "Rectangular area", "Triangular area, thickest at apex", "Triangular area, thinnest at apex",
// "Flat boards".
QString TaperCaseTitle(TaperTypes Case);

// The picture of a case in a unit square (x to the right, y down, 0 to 1): the outline of the
// area's plan, and the thick part of it, which the drawing fills darker.
struct TaperCasePicture {
    std::vector<QPointF> Outline;
    std::vector<QPointF> Thick;
};
TaperCasePicture TaperCasePictureOf(TaperTypes Case);
