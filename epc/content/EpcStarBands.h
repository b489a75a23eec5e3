#pragma once

#include "sapmodel/texts/SapCertificateTexts.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

// The star bands shared by the rows of the EPC feature table, and the rating words that the
// feature table of a SAP 2005 dwelling holds in place of stars.

// The stars of a value against the four upper limits of 5, 4, 3 and 2 stars (inclusive).
inline int StarsUpTo(double Value, const std::array<double, 4>& Limits) {
    for (int i = 0; i < 4; ++i)
        if (Value <= Limits[static_cast<std::size_t>(i)])
            return 5 - i;
    return 1;
}

// The row text of 0 to 5 stars.
inline QString StarText(int Stars) {
    return StarTexts[static_cast<std::size_t>(std::clamp(Stars, 0, 5))].toString();
}

// The rating word of 0 to 5 (0 "-", 1 "Very Poor" to 5 "Very Good").
inline QString RatingWord(int Rating) {
    return EfficiencyRatingWords[static_cast<std::size_t>(std::clamp(Rating, 0, 5))].toString();
}

// Code is one of Codes.
template <class T> bool Holds(std::initializer_list<T> Codes, T Code) {
    return std::find(Codes.begin(), Codes.end(), Code) != Codes.end();
}
