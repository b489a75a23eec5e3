#pragma once

#include <QStringView>

#include <array>

// Display texts of fabric elements and openings, with the blind shading factors and the
// standard window sizes.

// Element groups of the SAP 9.70 elemental U-value table.
extern const std::array<QStringView, 9> ComplianceElementGroupNames;

// Window frames by NewSAPWindowFrames.
extern const std::array<QStringView, 9> FrameNames;

// Compass orientations by Orientations; east/west and horizontal are rows 9 and 10.
extern const std::array<QStringView, 11> CompassNames;

// Sides of the dwelling relative to its front, by NewBuildingOrientations; row 11, after the
// last member, is empty.
extern const std::array<QStringView, 12> BuildingFaceNames;

// Storeys of the dwelling dimensions in the SAP 2005 and SAP 2009/2012 reports.
extern const std::array<QStringView, 7> StoreyNames;

// Storeys of a printed report page.
extern const std::array<QStringView, 8> StoreyNamesLong;

// Overshading of openings, 0 heavy to 3 very little; row 3 has two blanks after "little".
extern const std::array<QStringView, 4> WindowOvershadingNames;

// Blinds, curtains and shutters of an opening for summer overheating.
extern const std::array<QStringView, 11> BlindKindNames;

// The shading factor Zb of each, in the same order.
extern const std::array<double, 11> BlindZFactors;

// A window size in millimetres.
struct WindowSize {
    int Width;
    int Height;
};

// Standard window sizes offered by the opening dialogs.
extern const std::array<WindowSize, 18> StandardWindowSizes;

// A column heading of two lines.
struct TwoLineHeading {
    QStringView Line1;
    QStringView Line2;
};

// Column headings of the element grids of the worksheet dialogs.
extern const std::array<TwoLineHeading, 8> ElementGridHeadings;

// Column headings of the opening grids.
extern const std::array<TwoLineHeading, 7> OpeningGridHeadings;
