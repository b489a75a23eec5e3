/*
 * Holds the fixed texts and default figures for solar collectors and wind turbines, and checks at
 * compile time that the tables read by an enumeration have the right length. The checks compare
 * sizes with the last member only, so they catch an added or dropped row but not two rows in the
 * wrong order. The overshading and terrain tables have no such check.
 */
#include "sapmodel/texts/SapSolarWindLists.h"

#include "sapmodel/SapEnumerations.h"

#include <cstddef>

// One row a line, kept out of clang-format so that rows and texts stay whole.
// clang-format off
constexpr std::array<QStringView, 6> CollectorTiltNames = {
    u"",  // 0
    u"Horizontal",  // 1
    u"30 degrees",  // 2
    u"45 degrees",  // 3
    u"60 degrees",  // 4
    u"Vertical",  // 5
};

constexpr std::array<QStringView, 6> CollectorOrientationNames = {
    u"",  // 0
    u"South",  // 1
    u"SE/SW",  // 2
    u"East/West",  // 3
    u"NE/NW",  // 4
    u"North",  // 5
};

constexpr std::array<QStringView, 5> CollectorOvershadingNames = {
    u"",  // 0
    u"Heavy (>80 % sky blocked)",  // 1
    u"Significant (>60-80 % sky blocked)",  // 2
    u"Modest (20-60 % sky blocked)",  // 3
    u"None or very little  (<20 % sky blocked)",  // 4
};

constexpr std::array<QStringView, 4> CollectorTypeNames = {
    u"",
    u"Evacuated tube collector",
    u"Flat plate collector",
    u"Unglazed",
};

// There is no empty row 0 here, so the row is the collector type less one: the flat plate, type 2,
// reads row 1 with 0.75, 6 and 0.0161. The double braces are needed because each row is itself a
// braced struct inside the array.
constexpr std::array<CollectorDefaults, 3> CollectorTypeDefaults = {{
    {0.6, 3, 0.00807},
    {0.75, 6, 0.0161},
    {0.9, 20, 0.0538},
}};

// The empty row comes last, not first as in the collector lists, so row 0 is already a real
// terrain.
constexpr std::array<QStringView, 4> TerrainTypeNames = {
    u"Dense urban",
    u"Low rise urban / suburan",
    u"Rural",
    u"",
};

constexpr std::array<QStringView, 16> SolarWaterHeatingRowLabels = {
    u"Aperture area of solar panel",  // 0
    u"Collector zero-loss efficiency",  // 1
    u"Collector heat loss coefficient",  // 2
    u"Collector performance ratio",  // 3
    u"Annual solar radiation per m²",  // 4
    u"Overshading factor",  // 5
    u"Solar energy available",  // 6
    u"Solar/load ratio",  // 7
    u"Solar utilisation factor",  // 8
    u"Collector performance factor",  // 9
    u"Dedicated solar storage volume",  // 10
    u"Daily hot water demand",  // 11
    u"Volume ratio Veff/V",  // 12
    u"Veff/V factor",  // 13
    u"Solar input",  // 14
    u"Adjustment factor for showers",  // 15
};

// Rows do not line up with SolarWaterHeatingRowLabels: "Solar energy available" is row 4 here and
// row 6 there. The "(G8)" in row 8 points to the store volume, the eighth label, so a row inserted
// before it would make that reference wrong.
constexpr std::array<QStringView, 13> SolarStoreRowLabels = {
    u"Peak power of PV array",  // 0
    u"Annual solar radiation per m² from Table H2",  // 1
    u"Overshading factor from Table H4",  // 2
    u"Cable loss (provided in database record)",  // 3
    u"Solar energy available",  // 4
    u"Solar-to-load ratio",  // 5
    u"Utilisation factor",  // 6
    u"Volume of store, Vk (provided in database record)",  // 7
    u"Effective solar volume, Veff = 0.76 × (G8)",  // 8
    u"Daily hot water demand, Vd,average, (litres)",  // 9
    u"Volume ratio Veff/Vd",  // 10
    u"Solar storage volume factor f(Veff/Vd)",  // 11
    u"Annual solar input Qs (kWh)",  // 12
};
// clang-format on

// A table read by an enumeration has one row per member.
static_assert(CollectorTiltNames.size() ==
              static_cast<std::size_t>(SolarPannelPitchs::id_90SolarPannelPitch) + 1);
static_assert(CollectorOrientationNames.size() ==
              static_cast<std::size_t>(SolarTankDirections::id_NorthSolarTankDirection) + 1);
static_assert(CollectorTypeNames.size() ==
              static_cast<std::size_t>(SolarCollectorTypes::id_UnglazedCollectorType) + 1);
// No "+ 1" here, because the table leaves out the empty first row: the last type is 3 and there
// are 3 rows.
static_assert(CollectorTypeDefaults.size() ==
              static_cast<std::size_t>(SolarCollectorTypes::id_UnglazedCollectorType));
