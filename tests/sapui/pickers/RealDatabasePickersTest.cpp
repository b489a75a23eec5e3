// The pickers over the real public product database beside the checkout (skipped when absent):
// each lists its manufacturers and fills its grid for the maker with most products. The files are
// those of CALVIX_SHARED_DATA/pcdb, read as tests/sapmodel/products/RealPcdbFiles.h reads them.

#include "sapmodel/products/PcdbTableKeys.h"
#include "sapui/pickers/TCommunityHeatingNetworkDlg.h"
#include "sapui/pickers/THeatingControlsDlg.h"
#include "sapui/pickers/TMVHRDuctDlg.h"
#include "sapui/pickers/TMechVentDBDlg.h"
#include "sapui/pickers/TzFGHRDlg.h"
#include "sapui/pickers/TzWHRRDlg.h"
#include "sapui/pickers/boilers/BoilerPickerTables.h"
#include "sapui/pickers/boilers/TSelectBoilerV98Dlg.h"
#include "sapui/pickers/boilers/TSelectBoilerV99Dlg.h"
#include "tests/sapmodel/products/RealPcdbFiles.h"
#include "tests/sapui/pickers/PickerFixtures.h"

#include <QHash>

using namespace picker_fixtures;

namespace {

// The brand of Products with most records that Keep accepts, and their number.
template <class List, class Keep>
std::pair<QString, int> BusiestBrand(const List& Products, Keep&& Accept) {
    // Brands are counted by their exact text, so two spellings that differ only in case are two
    // entries here.
    QHash<QString, int> counts;
    for (int i = 0; i < Products.count(); ++i)
        if (Accept(*Products.object(i)))
            ++counts[Products.object(i)->Brand.toString()];
    // The pair starts as an empty name with 0, which is what comes back when no record is
    // accepted. The comparison is strict, so of two brands with equal counts the one the hash
    // yields first stays. Either will do, because name and count are taken together.
    std::pair<QString, int> best;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > best.second)
            best = {it.key(), it.value()};
    return best;
}

// The picker lists the brand and shows its products, one row each and the empty row.
void ExpectFilled(ProductPicker& Picker, const std::pair<QString, int>& Busiest) {
    // A failed ASSERT leaves only this helper, and the calling test goes on. A count of 0 means
    // that the filter matched no record, and the row check below would then prove nothing.
    ASSERT_GT(Busiest.second, 0);
    EXPECT_GE(Picker.ManufacturersList->findText(Busiest.first, Qt::MatchExactly), 0);
    // Row 0 is the heading and the last row is empty, so a maker with 7 products needs 9 rows.
    EXPECT_EQ(Picker.Grid->rowCount(), 1 + Busiest.second + 1);
}

// Uses the real files in place of the fixture database, so expected numbers are worked out from
// the loaded lists and not written into the tests.
class RealDatabasePickers : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp, so neither the load below nor the test body runs without
        // the files.
        if (!RealPcdbFilesPresent())
            GTEST_SKIP() << "the public product database files are not beside the checkout";
        LoadRealDatabase();
        // Whatever the load reported is dropped, so the checks for no messages in the tests speak
        // of the pickers alone.
        TestUser().clear();
    }
};

} // namespace

// Each block computes the expected row count straight from the global list, with the filter the
// picker should apply, and compares it with the grid. The braces destroy one dialog before the
// next is built.
TEST_F(RealDatabasePickers, SingleTablePickersFillForTheBusiestMaker) {
    const QString wwhrKey = PcdbTable::T353_453;
    {
        TzWHRRDlg picker;
        // The key has to be in the label before the list is filled, because it decides which
        // table's makers are listed.
        picker.zTableFormatST->setText(wwhrKey);
        picker.FillListAndClearTable();
        const auto busiest = BusiestBrand(gProductDatabase.GlobalWWHRList,
                                          [&](const TWWHR& P) { return P.TableStr == wwhrKey; });
        ChooseManufacturer(picker.ManufacturersList, busiest.first);
        ExpectFilled(picker, busiest);
    }
    const QString fghrKey = PcdbTable::T313_413;
    {
        TzFGHRDlg picker;
        picker.zTableFormatST->setText(fghrKey);
        picker.FillListAndClearTable();
        const auto busiest = BusiestBrand(gProductDatabase.GlobalFGHRList, [&](const TFGHR& P) {
            // Products with IntegralOnly equal to 1 are kept out of the grid although their maker
            // is listed, so the expected count must leave them out too.
            return P.TableStr == fghrKey && P.IntegralOnly != 1;
        });
        ChooseManufacturer(picker.ManufacturersList, busiest.first);
        ExpectFilled(picker, busiest);
    }
    {
        THeatingControlsDlg picker;
        picker.zTableFormatST->setText(PcdbTable::T371_471);
        picker.FillListAndClearTable();
        const auto busiest =
            BusiestBrand(gProductDatabase.GlobalHeatingControlList, [](const THeatingControl& P) {
                return P.TableStr == PcdbTable::T371_471;
            });
        ChooseManufacturer(picker.ManufacturersList, busiest.first);
        ExpectFilled(picker, busiest);
    }
    {
        TMVHRDuctDlg picker;
        // This picker takes its key and maker through members and fills itself in FormShow, so
        // both are set beforehand and no choice in the list is acted out.
        picker.zTableStringToLookup = PcdbTable::T341_441;
        const auto busiest = BusiestBrand(gProductDatabase.GlobalMVHRDuctList,
                                          [](const TMVHRDuct_2012&) { return true; });
        picker.SelectedMechVentDuctMakerStr = busiest.first;
        picker.FormShow();
        ExpectFilled(picker, busiest);
    }
    {
        TCommunityHeatingNetworkDlg picker;
        picker.zTableFormatST->setText(PcdbTable::T501_601);
        picker.FillListAndClearTable();
        EXPECT_GT(gProductDatabase.GlobalComHeatingNetworkList.count(), 0);
        // No maker is chosen here: the grid holds all networks at once, plus the heading row and
        // the empty row.
        EXPECT_EQ(picker.Grid->rowCount(),
                  gProductDatabase.GlobalComHeatingNetworkList.count() + 2);
    }
    EXPECT_TRUE(MessageTexts().isEmpty());
}

TEST_F(RealDatabasePickers, MechVentPickerFillsForTheBusiestMaker) {
    // Balanced with heat recovery (main type 3), not part of a heat pump, in the 2012 table.
    const QString key = PcdbTable::T323_426;
    // One filter serves both the search for the busiest brand and the recount below, so the two
    // can't drift apart.
    const auto balanced = [&](const TCentralMEV_MVHR_2009& U) {
        return U.TableStr == key && U.MainType == 3 && U.IntegralOnly == 0;
    };
    const auto busiest = BusiestBrand(gProductDatabase.GlobalCentralMEV2009List, balanced);
    TMechVentDBDlg picker;
    picker.zTableStringToLookup = key;
    // The main type must agree with the one in the filter above, or the picker and the count would
    // speak of different units.
    picker.MainTypeToUse = 3;
    picker.SelectedMechVentMakerStr = busiest.first;
    picker.FormShow();
    // The brand matched ignoring case: every spelling of it counts.
    int units = 0;
    // The count in busiest covers one exact spelling only. If 40 units were filed under one
    // spelling and 3 under another in capitals, the grid would hold 43, so the number is taken
    // afresh here.
    const auto& list = gProductDatabase.GlobalCentralMEV2009List;
    for (int i = 0; i < list.count(); ++i)
        units += balanced(*list.object(i)) &&
                 QString(list.object(i)->Brand).compare(busiest.first, Qt::CaseInsensitive) == 0;
    ExpectFilled(picker, {busiest.first, units});
    EXPECT_GT(picker.Grid->columnCount(), 13);
    EXPECT_TRUE(MessageTexts().isEmpty());
}

TEST_F(RealDatabasePickers, BoilerPickerListsTheGasBrandsOfBothKeysAndFillsTheBusiest) {
    for (const QString& key : {QStringLiteral("$105,210"), QStringLiteral("$104,208")}) {
        SCOPED_TRACE(key.toStdString());
        TSelectBoilerV99Dlg picker;
        picker.TableStringToLookup = key;
        // Only the first of the three places carries a fuel code. The count below accepts fuel 1
        // alone, so the row check also shows that the two places with -1 bring in no further
        // products.
        picker.AllowedPCDBFuelCodes = {1, -1, -1};
        picker.FillListAndClearTable();
        EXPECT_GT(picker.ManufacturersList->count(), 10);
        const auto busiest =
            BusiestBrand(gProductDatabase.GlobalBoiler2009List,
                         [&](const TBoiler2009& P) { return P.TableStr == key && P.Fuel == 1; });
        ChooseManufacturer(picker.ManufacturersList, busiest.first);
        ExpectFilled(picker, busiest);
    }
}

// The cases span two global lists, one for heat pumps and one for boilers, but go through the same
// dialog class. A new case needs a fuel code that its table really holds, or the busiest count is
// 0 and ExpectFilled fails.
TEST_F(RealDatabasePickers, HeatGeneratorPickerFillsEveryTableForItsBusiestBrand) {
    // The table key, the database fuel code; the 9.90 solid fuel boilers stand in the public
    // file under "$121,223".
    struct Case {
        const char* key;
        int fuel;
    };
    const Case cases[] = {{"$362,464", 39}, {"$361,462", 39}, {"$122,224", 20}, {"$121,227", 20},
                          {"$131,233", 1},  {"$143,243", 1},  {"$381,481", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const QString key = QLatin1String(c.key);
        TSelectBoilerV99Dlg picker;
        picker.TableStringToLookup = key;
        picker.AllowedPCDBFuelCodes = {c.fuel, -1, -1};
        picker.FillListAndClearTable();
        EXPECT_GT(picker.ManufacturersList->count(), 0);
        // Keys beginning with $36 are looked up in the heat pump list, here $362,464 and $361,462.
        // The other five cases are counted in the boiler list.
        const bool pumps = key.startsWith(u"$36");
        const auto busiest =
            pumps ? BusiestBrand(gProductDatabase.GlobalHeatPump2009List,
                                 [&](const THeatPump2009& P) {
                                     return P.TableStr == key && P.Fuel == c.fuel;
                                 })
                  : BusiestBrand(gProductDatabase.GlobalBoiler2009List, [&](const TBoiler2009& P) {
                        // Plain equality would miss the solid fuel boilers: the case asks for
                        // $121,227 while their records stand under $121,223.
                        return IsRecordOfTable(P.TableStr, key) && P.Fuel == c.fuel;
                    });
        ChooseManufacturer(picker.ManufacturersList, busiest.first);
        ExpectFilled(picker, busiest);
    }
    EXPECT_TRUE(MessageTexts().isEmpty());
}

TEST_F(RealDatabasePickers, Sap2005PickerFillsEveryTableForItsBusiestBrand) {
    // The picker is told the fuel by name, while the records hold it as a number. Each case
    // therefore gives both, and they must mean the same fuel.
    struct Case {
        const char* key;
        const char* fuel;
        int code;
    };
    const Case cases[] = {{"$103,206", "Gas (mains)", 1},
                          {"$121,221", "Wood logs", 20},
                          {"$131,231", "Gas (mains)", 1},
                          {"$141,241", "Gas (mains)", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const QString key = QLatin1String(c.key);
        // The brand is worked out before the picker is built, because it is handed over as the
        // stored maker and FormShow then does the choosing.
        const auto busiest =
            BusiestBrand(gProductDatabase.GlobalBoiler2005List, [&](const TBoiler2005& B) {
                return B.TableStr == key && B.Fuel == c.code;
            });
        TSelectBoilerV98Dlg picker(QLatin1String(c.fuel));
        picker.TableStringToLookup = key;
        picker.SelectedBoilerMakerStr = busiest.first;
        picker.FormShow();
        ExpectFilled(picker, busiest);
    }
    EXPECT_TRUE(MessageTexts().isEmpty());
}
