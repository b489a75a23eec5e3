// Occupancy and average daily hot water use of the SAP 2009/2012 worksheet, boxes (42) and (43).

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Sap2012WaterHeating, OccupancyAndDailyHotWaterUseByFloorArea) {
    struct Row {
        double storeyArea; // m2 of each of the house's two storeys
        double occupancy;
    };
    const auto occupants = [](double tfa) {
        const double over = tfa - 13.9;
        return 1 + 1.76 * (1 - std::exp(-0.000349 * over * over)) + 0.0013 * over;
    };
    const Row rows[] = {
        {6.95, 1}, // 13.9 m2 in all: one occupant
        {5, 1},
        {SemiDetachedHouse2012::StoreyArea, occupants(2 * SemiDetachedHouse2012::StoreyArea)},
    };
    for (const Row& row : rows) {
        auto d = MakeSemiDetachedHouse2012();
        // The daily use of a dwelling not designed for low water use.
        d->SetAB(BoolValue::LowWaterUse, false);
        d->zFloorAreaV98[2] = row.storeyArea;
        d->zFloorAreaV98[5] = row.storeyArea;
        d->RecalcV99(true, false, false, false, false, false, 0);
        EXPECT_DOUBLE_EQ(d->AssumedOccupancy, row.occupancy) << row.storeyArea;
        EXPECT_DOUBLE_EQ(d->Box[42], row.occupancy) << row.storeyArea;
        EXPECT_DOUBLE_EQ(d->Box[43], 25 * row.occupancy + 36) << row.storeyArea;
    }
}

// A design water use of at most 125 litres a person a day takes 5 % off box (43), except in
// Scotland.
TEST(Sap2012WaterHeating, LowWaterUseDesignLowersDailyHotWaterUseOutsideScotland) {
    struct Row {
        Countries country;
        bool lowWaterUse;
        double factor;
    };
    const Row rows[] = {
        {Countries::id_England, true, 0.95}, {Countries::id_England, false, 1},
        {Countries::id_Wales, true, 0.95},   {Countries::id_NortherIreland, true, 0.95},
        {Countries::id_Scotland, true, 1},   {Countries::id_Scotland, false, 1},
    };
    for (const Row& row : rows) {
        auto d = MakeSemiDetachedHouse2012();
        d->Country = row.country;
        d->SetAB(BoolValue::LowWaterUse, row.lowWaterUse);
        d->RecalcV99(true, false, false, false, false, false, 0);
        EXPECT_DOUBLE_EQ(d->Box[43], row.factor * (25 * d->AssumedOccupancy + 36))
            << static_cast<int>(row.country) << " " << row.lowWaterUse;
    }
}
