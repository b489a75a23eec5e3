/*
 * Checks the product texts and the fan power that a dwelling gives for its heating and
 * ventilation. The summary tests fill a dwelling from the hand-written record lines, then swap or
 * drop single records to see what a summary depends on. The fan power test needs no records: it
 * sets the user's own figures on one dwelling and reads the result again after each change.
 */
#include "sap2005/TSAP_V98_Dwelling.h"

#include "tests/sap2005/Sap2005ProductLines.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Vent = BuildingVentilationsV98;

std::unique_ptr<TSAP_V98_Dwelling> WithProducts() {
    auto d = std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    Sap2005ProductLines::SetProductRecords(*d);
    return d;
}

} // namespace

TEST(Sap2005ProductSummaries, BoilerSummaryPutsTheEfficiencyInFront) {
    const auto d = WithProducts();
    const QString summary =
        QStringLiteral("Acme Heating Ltd Acme Heating CD32C LPG GC 47-123 10641");
    // The prefix has two decimals and no space before the maker's name, which comes from the
    // separate maker record. The record number 010641 loses its leading zero.
    EXPECT_EQ(d->getBoilerSummaryStr(false), QStringLiteral("Eff 89.50%") + summary);
    EXPECT_EQ(d->getBoilerSummaryStr(true), d->getBoilerSummaryStr(false));

    // A record without an efficiency has no prefix; a missing record gives nothing.
    d->Boiler = std::make_unique<TBoiler2005>(
        QStringLiteral("$103,206"), QString(Sap2005ProductLines::Boiler())
                                        .replace(QStringLiteral(",89.5,"), QStringLiteral(",,")));
    EXPECT_EQ(d->getBoilerSummaryStr(false), summary);
    d->BoilerMaker.reset();
    EXPECT_EQ(d->getBoilerSummaryStr(false), QString());
}

TEST(Sap2005ProductSummaries, VentilationSummaryByType) {
    const auto d = WithProducts();
    const QString central = QStringLiteral("Airflow Units Ltd Acme HRX Plus 500010");
    // The maker's name is that of MechVentMaker, not one looked up by the number in the fan
    // record. The double space marks the empty field after Unity CV100.
    const QString decentralised =
        QStringLiteral("Airflow Units Ltd Greenwood Air Management Ltd Unity CV100  500017");
    const struct {
        Vent type;
        QString summary;
    } rows[] = {
        {Vent::id_V98BalancedMechNoRecover, central},
        {Vent::id_V98BalancedMechWithRecover, central},
        {Vent::id_zV98WholeHouseExtracrVentilation, central},
        {Vent::id_V98DecentralizedWholeHouseExtracrVentilation, decentralised},
        {Vent::id_PositiveInputFromOutside, QString()},
        {Vent::id_V98NaturalWithIntermittentExtractFans, QString()},
    };
    for (const auto& row : rows)
        EXPECT_EQ(d->getMechVentSummaryStr(row.type), row.summary) << static_cast<int>(row.type);
    d->MechVentMaker.reset();
    EXPECT_EQ(d->getMechVentSummaryStr(Vent::id_V98BalancedMechWithRecover), QString());
}

TEST(Sap2005ProductSummaries, FanPowerOfUserData) {
    TSAP_V98_Dwelling d(V98SAPTypes::ActualDER_V98SAPTypes);
    // Decentralised fans: two kitchen room fans of 0.5 and one bathroom through-wall fan of 0.3,
    // rigid ducts.
    d.VentType = Vent::id_V98DecentralizedWholeHouseExtracrVentilation;
    d.zMechVentDuctType = 1;
    d.Kit_Room_SPF = 0.5;
    d.Kit_Room_Num = 2;
    d.Other_Wall_SPF = 0.3;
    d.Other_Wall_Num = 1;
    // A mean weighted by 13 for each kitchen room fan and 8 for the through-wall fan, with duct
    // factors 1.3 and 1.15: (16.9 + 2.76) / (26 + 8) = 0.578.
    EXPECT_NEAR(d.getSPFFromUserDefinedData(), (1.3 * 0.5 * 13 * 2 + 1.15 * 0.3 * 8 * 1) / 34,
                1e-12);
    EXPECT_NEAR(d.getSPFFromUserDefinedData(), 0.578, 0.0005);
    // No fans at all: 0.
    d.Kit_Room_Num = 0;
    d.Other_Wall_Num = 0;
    // Without fans the weights add up to 0, so the mean has no divisor and 0 must be given
    // instead.
    EXPECT_EQ(d.getSPFFromUserDefinedData(), 0);

    // A central system: the duct factor times the user's fan power.
    const struct {
        Vent type;
        // Picks the duct factor: 0 gives 1.7 and 1 gives 1.4 with heat recovery, so 1.2 becomes
        // 2.04 or 1.68. The extract rows with 2 and -1 leave 1.2 as it is.
        int duct;
        double expected;
    } rows[] = {
        {Vent::id_V98BalancedMechWithRecover, 0, 1.7 * 1.2},
        {Vent::id_V98BalancedMechWithRecover, 1, 1.4 * 1.2},
        {Vent::id_zV98WholeHouseExtracrVentilation, 2, 1.0 * 1.2},
        {Vent::id_zV98WholeHouseExtracrVentilation, -1, 1.2},
    };
    d.MechVentUserDefinedSPF = 1.2;
    for (const auto& row : rows) {
        d.VentType = row.type;
        d.zMechVentDuctType = row.duct;
        EXPECT_DOUBLE_EQ(d.getSPFFromUserDefinedData(), row.expected) << row.duct;
    }
}
