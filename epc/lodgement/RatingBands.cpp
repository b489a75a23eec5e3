#include "epc/lodgement/RatingBands.h"

#include <cmath>

namespace {

// The lowest rating of bands A to F.
constexpr double kBandFloors[] = {92, 81, 69, 55, 39, 21};

} // namespace

int RatingToBandIndex(double Rating) {
    if (std::isnan(Rating))
        return 7;
    int band = 1;
    for (const double floor : kBandFloors) {
        if (Rating >= floor)
            return band;
        ++band;
    }
    return 7;
}
