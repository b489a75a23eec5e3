// The shared SAP 2012 test dwelling and its 9.90 variant through a whole worksheet run: the
// emission boxes from the delivered energies the run worked out, the DER, primary energy and
// environmental impact, the SAP value of the run's costs, and the results getters.

#include "core/text/NumberFormat.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/worksheet/WorksheetBoxSlots.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <QDir>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Table 12 factors of mains gas (the boiler and the gas fire) and standard-tariff electricity.
struct Factors {
    int Version;
    double GasEF, GasPEF, ElectricEF, ElectricPEF;
};

// The heating and controls tables the program ships, as it loads them at start.
const QString kDataFolder = QDir::cleanPath(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data"));

class Sap2012WholeDwelling : public testing::TestWithParam<Factors> {
protected:
    // The tables are part of the repository: one missing or unreadable is a failure.
    void SetUp() override { ASSERT_TRUE(LoadHeatingTables(kDataFolder).ok()); }
};

TEST_P(Sap2012WholeDwelling, EmissionsAndResultsOfTheSharedHouse) {
    const Factors& f = GetParam();
    auto house = MakeSemiDetachedHouse2012();
    house->SetSAPVersion(f.Version);
    house->RecalcV99(false, false, false, false, false, false, 0);
    const auto& box = house->Box;

    for (int n = BoxSlot::First; n <= 376; ++n)
        EXPECT_TRUE(std::isfinite(box[n])) << "box " << n;
    ASSERT_GT(box[211], 0);
    ASSERT_GT(box[219], 0);
    ASSERT_GT(house->TotalFloorArea, 0);

    EXPECT_NEAR(box[261], box[211] * f.GasEF, 1e-9);
    EXPECT_NEAR(box[263], box[215] * f.GasEF, 1e-9);
    EXPECT_NEAR(box[264], box[219] * f.GasEF, 1e-9);
    EXPECT_NEAR(box[265], box[261] + box[263] + box[264], 1e-9);
    EXPECT_NEAR(box[267], box[231] * f.ElectricEF, 1e-9);
    EXPECT_NEAR(box[268], house->El * f.ElectricEF, 1e-9);
    const double emissions = box[261] + box[263] + box[264] + box[266] + box[267] + box[268] +
                             box[269] + box[270] + box[271];
    EXPECT_NEAR(box[272], emissions, 1e-9);
    const double der = emissions / house->TotalFloorArea;
    EXPECT_NEAR(box[273], der, 1e-12);
    EXPECT_EQ(box[376], 0);

    EXPECT_NEAR(house->getDCER(), der, 1e-12);
    // The text reads "n/a" while the run's input check has open lines.
    EXPECT_EQ(house->getDCERAsStr(), house->AnomalyLines.isEmpty()
                                         ? FormatFixed(house->getDCER(), 2)
                                         : QStringLiteral("n/a"));
    const double cf = emissions / (house->TotalFloorArea + 45);
    const double ei = cf < 28.3 ? 100 - 1.34 * cf : 200 - 95 * std::log10(cf);
    EXPECT_NEAR(house->getEIValue(), ei, 1e-9);
    EXPECT_EQ(house->getEIRating(), static_cast<int>(ei + 0.49999));
    EXPECT_NEAR(house->TotalPrimaryEnergy,
                (box[211] + box[215] + box[219]) * f.GasPEF +
                    (box[231] + house->El + box[221]) * f.ElectricPEF,
                1e-6);
    EXPECT_DOUBLE_EQ(house->getFuelFactor(), 1);

    // The TER from the notional dwelling's split of its own emissions.
    const TSAP_V99_Dwelling& notional = *house->TargetSAP_V99_Dwelling2;
    EXPECT_DOUBLE_EQ(house->Target_Ch, notional.Ch_value);
    EXPECT_DOUBLE_EQ(house->zTarget_Cl, notional.zCl_value);
    EXPECT_DOUBLE_EQ(house->Target_Cp, notional.Cp_value);
    const double ter =
        f.Version == 992
            ? notional.Ch_value + notional.Cp_value + notional.zCl_value
            : (notional.Ch_value * house->getEFAH() + house->getEFAL() * notional.zCl_value) * 0.6;
    EXPECT_NEAR(house->getTCER(), ter, 1e-12);
    EXPECT_GT(ter, 0);
    // The SAP value from the energy cost factor of the run's total cost, the rating its rounding.
    ASSERT_GT(box[255], 0);
    EXPECT_NEAR(box[257], box[255] * box[256] / (house->TotalFloorArea + 45), 1e-12);
    const double ecf = box[257];
    const double sap = ecf < 3.5 ? 100 - 13.95 * ecf : 117 - 121 * std::log10(ecf);
    EXPECT_NEAR(house->getV99SAPvalue(), sap, 1e-9);
    EXPECT_EQ(house->getV99SAPrating(), static_cast<int>(std::nearbyint(sap)));
    EXPECT_EQ(box[258], house->getV99SAPrating());
}

INSTANTIATE_TEST_SUITE_P(Sap2009And2012, Sap2012WholeDwelling,
                         testing::Values(Factors{990, 0.198, 1.02, 0.517, 2.92},
                                         Factors{992, 0.216, 1.22, 0.519, 3.07}),
                         [](const auto& info) { return std::to_string(info.param.Version); });

} // namespace
