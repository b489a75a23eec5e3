#pragma once

#include "sapmodel/SapEnumerations.h"

// The limiting area-weighted U-values (W/m2K) of the SAP 2005 compliance check of a dwelling in
// a country: walls 0.35 and roofs 0.25, in Scotland 0.30 and 0.20; floors 0.25 and openings 2.2
// everywhere. The worksheet publishes them as the program-wide limits; the checklist prints
// those of the dwelling it reports.
struct Sap2005UvalueLimits {
    double Wall = 0;
    double Roof = 0;
    double Floor = 0;
    double Window = 0;
};

constexpr Sap2005UvalueLimits AverageUvalueLimitsV98(Countries Country) {
    const bool scotland = Country == Countries::id_Scotland;
    return {scotland ? 0.30 : 0.35, scotland ? 0.20 : 0.25, 0.25, 2.2};
}
