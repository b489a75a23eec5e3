// Random but well-formed SAP 2009/2012 dwellings, made from the shared house with a fixed seed,
// through the whole worksheet: no box is ever not a finite number, a result out of range always
// comes with a run problem (so no rating), and a second run gives the same boxes.

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/worksheet/WorksheetBoxSlots.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/sap2005/support/RandomDwellingInputs.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <QDir>
#include <QLoggingCategory>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

const QString kDataFolder = QDir::cleanPath(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data"));

constexpr int kDwellings = 2000;
// A SAP value above this is out of the scale's range (the scale's top is 100; an exporting
// dwelling goes a little above it).
constexpr double kHighestSAPValue = 150;

// The boxes and monthly values of a run, whole.
struct RunBoxes {
    IndexedArray<double, 7, 409> Box;
    Sap2012MonthlyBoxes Monthly;
    bool operator==(const RunBoxes& Other) const {
        return std::memcmp(this, &Other, sizeof(RunBoxes)) == 0;
    }
};

RunBoxes BoxesOf(const TSAP_V99_Dwelling& d) {
    return {d.Box, d.Monthly};
}

// The first box or month that is not a finite number; empty when all are.
std::string FirstNonFinite(const TSAP_V99_Dwelling& d) {
    for (int slot = BoxSlot::First; slot <= BoxSlot::Last; ++slot)
        if (!std::isfinite(d.Box[slot]))
            return "box " + BoxLabelOfSlot(slot).toStdString();
    const auto* months = reinterpret_cast<const MonthlyBox*>(&d.Monthly);
    for (std::size_t a = 0; a < sizeof(Sap2012MonthlyBoxes) / sizeof(MonthlyBox); ++a)
        for (double month : months[a])
            if (!std::isfinite(month))
                return "monthly array " + std::to_string(a);
    return {};
}

TEST(Sap2012RandomDwellings, EveryBoxIsFiniteAndEveryResultOutOfRangeHasNoRating) {
    ASSERT_TRUE(LoadHeatingTables(kDataFolder).ok());
    // Safe divisions by infinities log each one; thousands of such lines say nothing here.
    QLoggingCategory::setFilterRules(QStringLiteral("calvix.core.warning=false"));
    RandomDwellingInputs inputs(20261217);
    int rated = 0;
    for (int n = 0; n < kDwellings; ++n) {
        SCOPED_TRACE("dwelling " + std::to_string(n));
        auto d = MakeSemiDetachedHouse2012();
        inputs.Apply(*d);
        d->RecalcV99(false, false, false, false, false, false, 0);
        ASSERT_EQ(FirstNonFinite(*d), "");
        const double sap = d->getV99SAPvalue();
        ASSERT_TRUE(std::isfinite(sap) && std::isfinite(d->getDCER()) &&
                    std::isfinite(d->getEIValue()));
        const bool outOfRange =
            !(d->TotalFloorArea > 0) || !(d->DwellingVolume > 0) || sap > kHighestSAPValue;
        if (outOfRange) {
            ASSERT_FALSE(d->HasSAPRating()) << "floor area " << d->TotalFloorArea << ", volume "
                                            << d->DwellingVolume << ", SAP value " << sap;
        }
        if (d->HasSAPRating()) {
            ++rated;
            EXPECT_GE(d->getV99SAPrating(), 0);
        } else {
            EXPECT_EQ(d->getV99SAPrating(), -1);
            EXPECT_FALSE(d->getNoSAPRatingReason().isEmpty());
        }
        const RunBoxes first = BoxesOf(*d);
        d->RecalcV99(false, false, false, false, false, false, 0);
        ASSERT_TRUE(BoxesOf(*d) == first);
    }
    QLoggingCategory::setFilterRules(QString());
    // The draws leave some dwellings that can be rated.
    EXPECT_GT(rated, 0);
}

} // namespace
