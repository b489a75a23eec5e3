#pragma once

#include <QString>
#include <array>
#include <vector>

class TConstruction;
class TLayer;

// The tapered-areas form as values: the layer's description, lambda ("%0.3f") and minimum
// thickness in mm ("%0.1f"), and the four area grids in the order of TaperTypes ("Rectangular
// area", "Triangular area, thickest at apex", "Triangular area, thinnest at apex", "Flat
// boards"), TaperedGridRows rows each of five cells: description, thickness (mm) "%0.1f", area
// "%0.2f", minimum thickness (mm) "%0.1f", lambda "%0.3f".
constexpr int TaperedGridRows = 200;
using TaperedGridRow = std::array<QString, 5>;
struct TaperedAreaValues {
    QString Description;
    QString Lambda;
    QString MinThickness;
    std::array<std::vector<TaperedGridRow>, 4> Grids;
};

// The form's values for the tapered layer of the construction: every tapered area in the grid
// of its type, one row each in list order, the rest of the 200 rows empty.
TaperedAreaValues TaperedAreaValuesOf(const TConstruction& Construction, const TLayer& Layer);

// The accepted form: the layer's name, thickness (from the minimum thickness) and lambda; the
// construction's tapered areas rebuilt from the grids in type order, a row whose first three
// cells are empty after trimming skipped; numbers are read as far as they go, a text that does
// not start with one as 0.
void ApplyTaperedAreaValues(TConstruction& Construction, TLayer& Layer,
                            const TaperedAreaValues& Values);
