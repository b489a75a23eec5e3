/*
 * Defines the texts for fabric elements and openings, with blind factors, window sizes and grid
 * headings beside them, as compile-time arrays read by row number. A blind's name and its factor
 * share one index, so those two arrays must change together. The assertions at the end tie the
 * frame and compass lists to their enumerations but compare array sizes only: swapped rows, or a
 * missing row that leaves an empty last entry, still compile.
 */
#include "sapmodel/texts/SapFabricLists.h"

#include "sapmodel/SapEnumerations.h"

#include <cstddef>

// One row a line, kept out of clang-format so that rows and texts stay whole.
// clang-format off
constexpr std::array<QStringView, 9> ComplianceElementGroupNames = {
    u"Pitched roofs insulated between joists",  // 0
    u"Pitched roofs insulated between rafters",  // 1
    u"Pitched roofs with integrated insulation",  // 2
    u"Flat roofs",  // 3
    u"Sloping walls, skillings, cambceils",  // 4
    u"Walls",  // 5
    u"Floors",  // 6
    u"Ground floors",  // 7
    u"Vehicle access & similar large doors",  // 8
};

constexpr std::array<QStringView, 9> FrameNames = {
    u"n/a",  // 0
    u"Wood",  // 1
    u"PVC-u",  // 2
    u"Metal, no thermal break",  // 3
    u"Metal 4mm thermal break",  // 4
    u"Metal 8mm thermal break",  // 5
    u"Metal 12mm thermal break",  // 6
    u"Metal 20mm thermal break",  // 7
    u"Metal 32mm thermal break",  // 8
};

// Rows 1 to 8 go clockwise in steps of 45 degrees, so row n stands for (n - 1) x 45: SouthEast,
// row 4, is 135. Rows 0 and 10 share the text "n/a", so the text alone cannot tell row 0 from
// horizontal.
constexpr std::array<QStringView, 11> CompassNames = {
    u"n/a",  // 0
    u"North",  // 1
    u"NorthEast",  // 2
    u"East",  // 3
    u"SouthEast",  // 4
    u"South",  // 5
    u"SouthWest",  // 6
    u"West",  // 7
    u"NorthWest",  // 8
    u"East/West",  // 9
    u"n/a",  // 10
};

// Opposite sides are four rows apart among rows 1 to 8: Front is 1 and Back is 5.
constexpr std::array<QStringView, 12> BuildingFaceNames = {
    u"n/a",  // 0
    u"Front",  // 1
    u"Front Right",  // 2
    u"Right",  // 3
    u"Back Right",  // 4
    u"Back",  // 5
    u"Back Left",  // 6
    u"Left",  // 7
    u"Front Left",  // 8
    u"Left/Right",  // 9
    u"Top",  // 10
    u"",  // 11
};

constexpr std::array<QStringView, 7> StoreyNames = {
    u"Basement floor",  // 0
    u"Ground floor (1)",  // 1
    u"Ground floor (2)",  // 2
    u"Exposed floor",  // 3
    u"First floor",  // 4
    u"Second floor",  // 5
    u"Third and other floors",  // 6
};

// Agrees with StoreyNames up to row 5; row 6 is the third floor alone here, but there it also
// takes in the floors above.
constexpr std::array<QStringView, 8> StoreyNamesLong = {
    u"Basement floor",  // 0
    u"Ground floor (1)",  // 1
    u"Ground floor (2)",  // 2
    u"Exposed floor",  // 3
    u"First floor",  // 4
    u"Second floor",  // 5
    u"Third floor",  // 6
    u"Fourth and other floors",  // 7
};

constexpr std::array<QStringView, 4> WindowOvershadingNames = {
    u"Heavy (>80 % sky blocked)",
    u"More than average (60-80 % sky blocked)",
    u"Average or unknown (20-60 % sky blocked)",
    u"Very little  (<20 % sky blocked)",
};

constexpr std::array<QStringView, 11> BlindKindNames = {
    u"None",  // 0
    u"Net curtain (covering whole window)",  // 1
    u"Net curtain (covering half window)",  // 2
    u"Dark-coloured curtain or roller blind",  // 3
    u"Light-coloured curtain or roller blind",  // 4
    u"Dark-coloured venetian blind",  // 5
    u"Light-coloured venetian blind",  // 6
    u"Dark-coloured external shutter, window closed",  // 7
    u"White-coloured external shutter, window closed",  // 8
    u"Dark-coloured external shutter, window fully open",  // 9
    u"White-coloured external shutter, window fully open",  // 10
};

// Row 4, a light-coloured curtain or roller blind, gives 0.6. Rows 3 and 9 share 0.85, so a factor
// cannot be turned back into a blind.
constexpr std::array<double, 11> BlindZFactors = {1.0, 0.8, 0.9, 0.85, 0.6, 0.88, 0.7, 0.24, 0.27, 0.85, 0.65};

// Sorted by height, then width; the 1770 mm width starts at height 1050. Divide the product by
// 1,000,000 for square metres: 915 x 1200 is 1.098 m².
constexpr std::array<WindowSize, 18> StandardWindowSizes = {{
    {488, 750},
    {915, 750},
    {1342, 750},
    {488, 900},
    {915, 900},
    {1342, 900},
    {488, 1050},
    {915, 1050},
    {1342, 1050},
    {1770, 1050},
    {488, 1200},
    {915, 1200},
    {1342, 1200},
    {1770, 1200},
    {488, 1350},
    {915, 1350},
    {1342, 1350},
    {1770, 1350},
}};

constexpr std::array<TwoLineHeading, 8> ElementGridHeadings = {{
    {u"No.", u""},
    {u"Element type", u""},
    {u"Net Area", u"(m²)"},
    {u"U-value", u"(W/m²K)"},
    {u"A x U", u"(W/K)"},
    {u"Factored UA", u"(W/K)"},
    {u"kappa-value", u"(kJ/m²K)"},
    {u"A x K", u"(kJ/K)"},
}};

// The columns part from ElementGridHeadings after the U-value: column 4 is Orientation here and A
// x U there.
constexpr std::array<TwoLineHeading, 7> OpeningGridHeadings = {{
    {u"No.", u""},
    {u"Element type", u""},
    {u"Area", u"(m²)"},
    {u"U-value", u"(W/m²K)"},
    {u"Orientation", u""},
    {u"Frame", u""},
    {u"Air gap", u"mm"},
}};
// clang-format on

// A table read by an enumeration has one row per member.
static_assert(FrameNames.size() ==
              static_cast<std::size_t>(NewSAPWindowFrames::id_Metal32mmBreak) + 1);
static_assert(CompassNames.size() == static_cast<std::size_t>(Orientations::id_Horizontal) + 1);
