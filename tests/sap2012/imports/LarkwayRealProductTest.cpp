// The Larkway import of a product heating code over the real product characteristics files
// (CALVIX_SHARED_DATA); skipped when they are absent.

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/imports/LarkwayDwellingImport.h"
#include "tests/sapmodel/products/RealPcdbFiles.h"

#include <gtest/gtest.h>

TEST(LarkwayRealProduct, HeatingCode690103TakesThatBoilerOfTheDatabase) {
    if (!RealPcdbFilesPresent())
        GTEST_SKIP() << "real product characteristics files not found in "
                     << RealPcdbFolder().toStdString();
    // The lists have to be loaded before the import, which takes the boiler record from them.
    ASSERT_EQ(LoadRealDatabase().result.Status, ProductDatabaseLoadStatus::Loaded);
    TSAP_V99_Dwelling d(V98SAPTypes::TargetTER_V98_SAPTypes);
    ASSERT_EQ(ImportLarkwayDwellingFile(
                  QStringLiteral(CALVIX_TEST_FIXTURES "/larkway/product-boiler.txt"), d),
              0);
    // Fatal on failure, since the next line reads through the pointer.
    ASSERT_TRUE(d.Boiler);
    EXPECT_EQ(d.Boiler->Index, 690103);
    EXPECT_EQ(d.PrimeSubGroupName, QStringLiteral("Gas boilers (including LPG) 1998 or later"));
    // The type is a combi, and the hot water source checked below agrees with it: the import sets
    // both from one product code.
    EXPECT_EQ(d.PrimeTypeName, QStringLiteral("Condensing combi with automatic ignition"));
    EXPECT_EQ(d.HotWaterSource, HotWaterSources::id_HotWaterCombiBoiler);
}
