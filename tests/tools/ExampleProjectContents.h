#pragma once

#include "tests/sap2005/support/Sap2005HouseVariants.h"

#include <array>

// What the example project of examples/ holds, by description, with the official results of its
// reference dwellings: read by the tool that writes the file (example_project) and by the test
// that runs the program on it.

// An official SAP 2009 reference dwelling of the example (its fixture is the reference case of
// that name) and the results of its official results summary: the SAP rating, the dwelling and
// target CO2 emission rates (kg/m2/year, two decimals).
struct ExampleReferenceDwelling {
    const char* Case;
    const char* Description;
    int SapRating;
    double Der;
    double Ter;
};

struct ExampleSap2005Dwelling {
    NamedVariant Variant;
    const char* Description;
};

namespace ExampleContents {

inline constexpr const char* ProjectDescription = "Calvix examples";

inline constexpr std::array<ExampleReferenceDwelling, 7> ReferenceDwellings{{
    {"EW-1a", "EW-1a detached house", 80, 20.87, 19.49},
    {"EW-2a", "EW-2a semi-detached house with semi-exposed elements", 77, 27.41, 21.92},
    {"EW-3a", "EW-3a mid-terrace house", 81, 31.57, 23.18},
    {"EW-3b", "EW-3b mid-terrace house, solid fuel boiler", 79, 42.00, 18.37},
    {"EW-3e", "EW-3e mid-terrace house, gas warm air and MVHR", 87, 15.35, 20.36},
    {"EW-6b", "EW-6b large detached house, community heating", 48, 48.81, 14.73},
    {"EW-9a", "EW-9a detached house, micro-CHP, poor insulation", 64, 50.03, 19.49},
}};

// The multiple-dwelling group and its members, by their reference case.
inline constexpr const char* Group = "Terrace of reference dwellings";
inline constexpr std::array<const char*, 2> GroupMembers{"EW-3a", "EW-3b"};

inline constexpr std::array<ExampleSap2005Dwelling, 2> Sap2005Dwellings{{
    {NamedVariant::Heated, "SAP 2005 two-storey house, gas boiler"},
    {NamedVariant::SolarPanels, "SAP 2005 two-storey house, solar water heating"},
}};

inline constexpr const char* Sap970Dwelling = "SAP 9.70 house";

inline constexpr const char* CavityWall = "Masonry cavity wall";
inline constexpr const char* TimberFrameWall = "Timber-frame wall";
inline constexpr const char* GroundFloor = "Solid ground floor";

} // namespace ExampleContents
