/*
 * Defines the fixed texts for dwellings, places and assessments as compile-time arrays in which
 * the row number is the key. This include must stay: without the header's extern declarations the
 * constexpr arrays would be private to this file and users elsewhere would fail to link. The rows
 * are views of string literals, so they stay valid for the whole run. Reordering rows changes what
 * an index held elsewhere means, and a forgotten row still compiles, leaving an empty view at the
 * end of its array.
 */
#include "sapmodel/texts/SapDwellingLists.h"

#include "sapmodel/SapEnumerations.h"
#include "uvalue/model/UvalueTypes.h"

#include <cstddef>

// One row a line, kept out of clang-format so that rows and texts stay whole.
// clang-format off
constexpr std::array<QStringView, 17> DwellingTypeNames = {
    u"Detached house",  // 0
    u"Semi-detached house",  // 1
    u"Mid-terrace house",  // 2
    u"End-terrace house",  // 3
    u"Detached bungalow",  // 4
    u"Semi-detached bungalow",  // 5
    u"Mid-terrace bungalow",  // 6
    u"End-terrace bungalow",  // 7
    u"Ground-floor flat",  // 8
    u"Mid-floor flat",  // 9
    u"Top-floor flat",  // 10
    u"Ground-floor maisonette",  // 11
    u"Mid-floor maisonette",  // 12
    u"Top-floor maisonette",  // 13
    u"Basement flat",  // 14
    u"Basement maisonette",  // 15
    u"Park home",  // 16
};

// Row n translates row n of DwellingTypeNames, so both lists must change together. Maisonettes are
// "Fflat deulawr", so a search for the prefix "Fflat" finds flats and maisonettes alike.
constexpr std::array<QStringView, 17> DwellingTypeNamesWelsh = {
    u"Tŷ ar wahân",  // 0
    u"Tŷ pâr",  // 1
    u"Tŷ canol teras",  // 2
    u"Tŷ pen teras",  // 3
    u"Byngalo ar wahân",  // 4
    u"Byngalo pâr",  // 5
    u"Byngalo canol teras",  // 6
    u"Byngalo pen teras",  // 7
    u"Fflat llawr isaf",  // 8
    u"Fflat llawr canol",  // 9
    u"Fflat llawr uchaf",  // 10
    u"Fflat deulawr llawr isaf",  // 11
    u"Fflat deulawr llawr canol",  // 12
    u"Fflat deulawr llawr uchaf",  // 13
    u"Fflat islawr",  // 14
    u"Fflat deulawr islawr",  // 15
    u"Cartref mewn parc",  // 16
};

constexpr std::array<QStringView, 4> PropertyTypeNames = {
    u"House",
    u"Bungalow",
    u"Flat",
    u"Maisonette",
};

// End-Terrace comes before Mid-Terrace here, while the dwelling types put mid-terrace first. The
// index cannot be carried over: form 2 is End-Terrace, but dwelling type 2 is a mid-terrace house.
constexpr std::array<QStringView, 6> BuiltFormNames = {
    u"Detached",  // 0
    u"Semi-Detached",  // 1
    u"End-Terrace",  // 2
    u"Mid-Terrace",  // 3
    u"Enclosed End-Terrace",  // 4
    u"Enclosed Mid-Terrace",  // 5
};

constexpr std::array<QStringView, 22> SAPRegionNames = {
    u"Undefined",  // 0
    u"Borders",  // 1
    u"East Anglia",  // 2
    u"East Pennines",  // 3
    u"East Scotland",  // 4
    u"Highland",  // 5
    u"Midlands",  // 6
    u"North East England",  // 7
    u"North East Scotland",  // 8
    u"North West England/South West Scotland",  // 9
    u"Northern Ireland",  // 10
    u"Orkney",  // 11
    u"Severn Valley",  // 12
    u"Shetland",  // 13
    u"South East England",  // 14
    u"South West England",  // 15
    u"Southern England",  // 16
    u"Thames Valley",  // 17
    u"Wales",  // 18
    u"West Pennines",  // 19
    u"West Scotland",  // 20
    u"Western Isles",  // 21
};

// These groups number places differently from SAPRegionNames: Orkney is group 7 but region 11. A
// row may cover several regions, its commas being part of one text.
constexpr std::array<QStringView, 9> SAP2005RegionGroupNames = {
    u"UK Average",  // 0
    u"Thames valley",  // 1
    u"Severn valley, South, South East, South West England",  // 2
    u"Midlands, East Anglia, East Pennines, West Pennines",  // 3
    u"North West, North East England, Borders",  // 4
    u"Wales, Northern Ireland, East, West Scotland",  // 5
    u"North East Scotland, Highland, Western Isles",  // 6
    u"Orkney",  // 7
    u"Shetland",  // 8
};

constexpr std::array<QStringView, 6> CountryNames = {
    u"England or Wales",  // 0
    u"Scotland",  // 1
    u"Northern Ireland",  // 2
    u"Southern Ireland",  // 3
    u"Jersey",  // 4
    u"Wales",  // 5
};

// Differs from CountryNames only in row 0. CountryFromName does not search this list: "England"
// matches no row there and gives 0 through the fallback.
constexpr std::array<QStringView, 6> CountryNamesShort = {
    u"England",  // 0
    u"Scotland",  // 1
    u"Northern Ireland",  // 2
    u"Southern Ireland",  // 3
    u"Jersey",  // 4
    u"Wales",  // 5
};

constexpr std::array<QStringView, 7> UvalueRegionNames = {
    u"UK",  // 0
    u"Ireland",  // 1
    u"Australia",  // 2
    u"New Zealand",  // 3
    u"Asia",  // 4
    u"Middle East",  // 5
    u"Europe",  // 6
};

constexpr std::array<QStringView, 7> TransactionTypeNames = {
    u"Undefined XMLTransactionType",  // 0
    u"marketed sale",  // 1
    u"non marketed sale",  // 2
    u"rental (social)",  // 3
    u"rental (private)",  // 4
    u"not sale or rental",  // 5
    u"new dwelling",  // 6
};

// Row 0 is a real purpose, unlike row 0 of the transaction types, so an index left at zero reads
// as "New dwelling as designed".
constexpr std::array<QStringView, 6> AssessmentPurposeNames = {
    u"New dwelling as designed",  // 0
    u"New dwelling as built",  // 1
    u"New extension to existing dwelling",  // 2
    u"New dwelling created by change of use",  // 3
    u"Existing dwelling",  // 4
    u"Other",  // 5
};

// Sections count from 1 and rows from 0: section 3, Ventilation, is row 2.
constexpr std::array<QStringView, 10> ValidationSectionNames = {
    u"Project information",  // 0
    u"Dwelling dimensions",  // 1
    u"Ventilation",  // 2
    u"Walls, roofs & floors",  // 3
    u"Windows, doors & rooflights",  // 4
    u"Water heating",  // 5
    u"Primary heating system",  // 6
    u"Secondary heating system",  // 7
    u"Summer overheating",  // 8
    u"Photovoltaic & Alternative Technologies",  // 9
};

constexpr std::array<QStringView, 5> HeatSourceKindNames = {
    u"Boilers",  // 0
    u"Heat pumps",  // 1
    u"Waste heat",  // 2
    u"Geothermal",  // 3
    u"CHP",  // 4
};

constexpr std::array<QStringView, 3> CommunityChargingNames = {
    u"Flat rate charging",
    u"Charging linked to use",
    u"",
};
// clang-format on

// Every country but id_UndefinedCountry has a name; the regions follow UValueRegions.
static_assert(CountryNames.size() == static_cast<std::size_t>(Countries::id_UndefinedCountry));
static_assert(CountryNamesShort.size() == CountryNames.size());
// Europe must stay the last member for this to cover the enumeration; a region added after it
// needs a new row and its own name in this check.
static_assert(UvalueRegionNames.size() ==
              static_cast<std::size_t>(UValueRegions::id_Europe_UvalueRegion) + 1);
