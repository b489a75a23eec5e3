#pragma once

#include "sap2005/TSAP_V98_Dwelling.h"

#include <QString>

#include <array>
#include <memory>

// Named variants of the heated two-storey house (tests/sap2005/Sap2005TestDwelling.h) for the
// compliance checks and the whole SAP 2005 rating: each changes what its name says and keeps the
// rest of the house. The rows they name are in the fixture's heating tables
// (InstallTwoStoreyHouseHeatingRows).
enum class NamedVariant {
    // The heated house itself.
    Heated,
    // A condensing oil boiler (declared 84 %) with combination hot water, applied for on
    // 30 March 2007 or on 31 March 2007.
    OilBoilerBefore31March2007,
    OilBoilerOn31March2007,
    // A single burner gas range cooker boiler ("1|9|2") of 70 % from the table.
    GasRangeCooker,
    // A 120 litre thermal store fed by the gas boiler.
    ThermalStore,
    // 3 m2 of evacuated tube collectors with a 75 litre dedicated store in the cylinder.
    SolarPanels,
    // As built (not as designed) in a small development without pressure testing, q50 = 12.
    AsBuiltSmallDevelopment,
    // In Scotland with an anthracite boiler (fuel package 6).
    Scotland,
    // In Northern Ireland.
    NorthernIreland,
};

namespace HouseVariants {
inline constexpr double OilBoilerSEDBUK = 84;
inline constexpr double RangeCookerTableEfficiency = 70;
inline constexpr double ThermalStoreVolume = 120;
inline constexpr double SolarPanelArea = 3;
inline constexpr double SolarStoreVolume = 75;
inline constexpr double AsBuiltQ50 = 12;
} // namespace HouseVariants

// The variants with the names the command-line check knows them by ("heated", "oil-before",
// ...).
struct NamedVariantName {
    NamedVariant Variant;
    const char* Name;
};
extern const std::array<NamedVariantName, 9> NamedVariantNames;

// A new actual dwelling holding the variant; the heating rows are installed.
std::unique_ptr<TSAP_V98_Dwelling> MakeNamedVariant(NamedVariant Variant);
