#pragma once

// Random but well-formed inputs of a SAP 2005 or SAP 2009/2012 dwelling for the property tests of
// the worksheets: storey areas and heights, element areas and U-values, the ventilation counts,
// the ventilation type and the main heating group, each drawn from values a hostile user might
// type (zeros, negatives, huge values) and ordinary ones; now and then every element removed.
// The draws use the generator's raw numbers only, so a seed gives the same dwellings everywhere.

#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/fabric/TElement.h"

#include <array>
#include <cstddef>
#include <random>

class RandomDwellingInputs {
public:
    explicit RandomDwellingInputs(std::uint32_t Seed) : m_random(Seed) {}

    void Apply(TSAP_V98_Dwelling& d) {
        for (int storey = 1; storey <= 7; ++storey) {
            d.zFloorAreaV98[storey] = Pick(kAreas);
            d.zRoomHeightV98[storey] = Pick(kHeights);
        }
        if (Chance(20)) {
            d.ClearElements();
        } else {
            for (int i = 0; i < d.ElementCollection->count(); ++i) {
                TElement& element = *d.ElementCollection->object(i);
                if (Chance(3))
                    element.SetUvalue(Pick(kUvalues));
                if (Chance(4))
                    element.SetArea(Pick(kElementAreas));
            }
        }
        d.NumberOfShelteredSides = Pick(kShelteredSides);
        d.NumberOfChimneys = Pick(kCounts);
        d.NumberOfFlues = Pick(kCounts);
        d.NumberOfFans = Pick(kCounts);
        d.NumberOfFluelessGasFires = Pick(kCounts);
        d.NumberOfStoreys = Pick(kStoreys);
        if (Chance(4))
            d.VentType = static_cast<BuildingVentilationsV98>(m_random() % 9);
        if (Chance(10))
            d.PrimeHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
        d.NeedsRecalc = true;
    }

private:
    static constexpr std::array<double, 9> kAreas{0, 0, 0, -12, 0.01, 48, 48, 350, 1e7};
    static constexpr std::array<double, 7> kHeights{0, -2.4, 0.01, 2.4, 2.4, 3.1, 1e4};
    static constexpr std::array<double, 8> kUvalues{0, 0.1, 0.25, 0.25, 1.4, 6, 1e3, 1e6};
    static constexpr std::array<double, 7> kElementAreas{0, -5, 0.01, 12, 40, 1e4, 1e8};
    static constexpr std::array<double, 8> kShelteredSides{0, 1, 2, 2, 4, 5, -1, 1e5};
    static constexpr std::array<int, 8> kCounts{0, 0, 1, 3, -1, 40, 1000, 2000000};
    static constexpr std::array<int, 7> kStoreys{1, 1, 2, 3, 0, -2, 60};

    template <class T, std::size_t N> T Pick(const std::array<T, N>& Values) {
        return Values[m_random() % N];
    }
    // True once in OneIn draws.
    bool Chance(unsigned OneIn) { return m_random() % OneIn == 0; }

    std::mt19937 m_random;
};
