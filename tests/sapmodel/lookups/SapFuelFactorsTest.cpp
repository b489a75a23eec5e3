#include "sapmodel/lookups/SapFuelFactors.h"

#include "sapmodel/lookups/SapClimateLookups.h"
#include "sapmodel/texts/SapDwellingLists.h"

#include <gtest/gtest.h>

TEST(FuelFactorsV99, SAP2009For990And991AndSAP2012For992) {
    using F = V98FuelIDs;
    struct Case {
        F fuel;
        int version;
        double emission;
        double primary;
    };
    const double special = 0.777;
    const Case cases[] = {
        {F::id_GasMains_V98FuelID, 990, 0.198, 1.02},
        {F::id_GasMains_V98FuelID, 991, 0.198, 1.02}, // 9.91 is SAP 2009, never zero
        {F::id_GasMains_V98FuelID, 992, 0.216, 1.22},
        {F::id_GasMains_V98FuelID, 980, 0, 0},
        {F::id_GasMains_V98FuelID, 993, 0, 0},
        // The special community fuel takes the factor given under 992 only.
        {F::id_HeatFromBoilersSpecialFuel_V98FuelID, 992, special, special},
        {F::id_HeatFromBoilersSpecialFuel_V98FuelID, 990, 0, 1.1},
        {F::id_HeatFromBoilersSpecialFuel_V98FuelID, 991, 0, 1.1},
        {F::id_HeatFromBoilersSpecialFuel_V98FuelID, 980, 0, 0},
        // Fuel 28 (row 30) and fuel 51 (row 52, the last row).
        {F::id_ElectricityDisplacedFromGrid_V98FuelID, 990, 0.529, 2.92},
        {F::id_ElectricityDisplacedFromGrid_V98FuelID, 992, 0.519, 3.07},
        {F::id_ElectricityAnyTarriff_V98FuelID, 992, 0, 0},
        // No row: the empty row, all factors 0.
        {F::id_UnidentifiedV98FuelID, 990, 0, 0},
        {F::id_UnidentifiedV98FuelID, 992, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(FuelEmissionFactorV99(c.fuel, c.version, special), c.emission)
            << static_cast<int>(c.fuel) << " at " << c.version;
        EXPECT_DOUBLE_EQ(FuelPrimaryEnergyFactorV99(c.fuel, c.version, special), c.primary)
            << static_cast<int>(c.fuel) << " at " << c.version;
    }
}

TEST(LocationToClimateRegion, EveryLocationAndTheNumbersAround) {
    // Location -> region, in the order of the alphabetical location list.
    const int regions[22] = {0,  9, 12, 11, 15, 17, 6, 10, 16, 8,  21,
                             19, 5, 20, 2,  4,  3,  1, 13, 7,  14, 18};
    for (int location = 1; location <= 21; ++location)
        EXPECT_EQ(LocationToClimateRegion(location), regions[location]) << location;
    EXPECT_EQ(LocationToClimateRegion(0), 0);
    EXPECT_EQ(LocationToClimateRegion(22), 0);
    EXPECT_EQ(LocationToClimateRegion(-1), 0);
    // Named checks of the list's ends and of Northern Ireland.
    EXPECT_EQ(SAPRegionNames[10], QStringLiteral("Northern Ireland"));
    EXPECT_EQ(LocationToClimateRegion(10), 21);
    EXPECT_EQ(LocationToClimateRegion(17), 1); // Thames Valley
}
