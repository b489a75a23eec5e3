// Random but well-formed SAP 2005 dwellings, made from the heated two-storey house with a fixed
// seed, through the whole worksheet: no box is ever not a finite number, a result out of range
// always comes with a run problem (so no rating), and a second run gives the same boxes.

#include "sap2005/TSAP_V98_Dwelling.h"
#include "tests/sap2005/Sap2005TestDwelling.h"
#include "tests/sap2005/support/RandomDwellingInputs.h"

#include <QLoggingCategory>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr int kDwellings = 2000;
// A SAP value above this is out of the scale's range (the scale's top is 100; an exporting
// dwelling goes a little above it).
constexpr double kHighestSAPValue = 150;

// The first box that is not a finite number; 0 when all are.
int FirstNonFiniteBox(const TSAP_V98_Dwelling& d) {
    for (int box = 7; box <= 409; ++box)
        if (!std::isfinite(d.Box[box]))
            return box;
    return 0;
}

TEST(Sap2005RandomDwellings, EveryBoxIsFiniteAndEveryResultOutOfRangeHasNoRating) {
    // Safe divisions by infinities log each one; thousands of such lines say nothing here.
    QLoggingCategory::setFilterRules(QStringLiteral("calvix.core.warning=false"));
    RandomDwellingInputs inputs(20261217);
    int rated = 0;
    for (int n = 0; n < kDwellings; ++n) {
        SCOPED_TRACE("dwelling " + std::to_string(n));
        auto d = MakeHeatedTwoStoreyHouse();
        inputs.Apply(*d);
        d->RecalcV98(false, false, false);
        ASSERT_EQ(FirstNonFiniteBox(*d), 0);
        const double sap = d->getV98SAPvalue();
        ASSERT_TRUE(std::isfinite(sap) && std::isfinite(d->getDCER()));
        const bool outOfRange =
            !(d->TotalFloorArea > 0) || !(d->DwellingVolume > 0) || sap > kHighestSAPValue;
        if (outOfRange) {
            ASSERT_FALSE(d->HasSAPRating()) << "floor area " << d->TotalFloorArea << ", volume "
                                            << d->DwellingVolume << ", SAP value " << sap;
        }
        if (d->HasSAPRating())
            ++rated;
        else
            EXPECT_EQ(d->getV98SAPrating(), -1);
        const auto first = d->Box;
        d->RecalcV98(false, false, false);
        for (int box = 7; box <= 409; ++box)
            ASSERT_EQ(d->Box[box], first[box]) << "box " << box;
    }
    QLoggingCategory::setFilterRules(QString());
    // The draws leave some dwellings that can be rated.
    EXPECT_GT(rated, 0);
}

} // namespace
