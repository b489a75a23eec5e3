/*
 * Checks the summary sheet that puts row titles and box references in columns A and B and one
 * building in each column from C on. The dwellings are built by hand with a few figures in their
 * sub-dwellings and marked as already calculated, so the test knows which number belongs in which
 * row. The sheet is written to a real workbook and read back, which needs an unzip program;
 * without one the tests are skipped.
 */
#include "app/commands/export/SapSummarySheet.h"

#include "core/seams/XlsxSpreadsheetSink.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "tests/support/XlsxReadBack.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A SAP 2009/2012 dwelling as its worksheet run left it (no run pending): a ratings sub-dwelling
// with a few boxes and feature stars, and the EPC costs sub-dwelling.
std::unique_ptr<TSAP_V99_Dwelling> RunDwelling(const QString& Name) {
    auto d = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    d->BuildingType = BuildingTypes::id_SAP_V99_Dwelling;
    d->BuildingDescription = Name;
    d->SetSAPVersion(992);
    d->RattingsSAP_V99_Dwelling =
        std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    d->zEPCCostEmmAndPrimEnergySAP_V99_Dwelling =
        std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    // The floor area, most boxes and the stars are set on this sub-dwelling and not on the
    // dwelling itself, while Box 238 is set on the costs sub-dwelling. The sheet has to take its
    // figures from both.
    TSAP_V99_Dwelling& r = *d->RattingsSAP_V99_Dwelling;
    r.TotalFloorArea = 84.5;
    r.Box[211] = 4321.125;
    r.Box[219] = 2100;
    r.Monthly.Box25[0] = 0.75;
    r.Monthly.Box25[6] = 9; // July: not written
    r.Page3TableCol3Strs[0] = QStringLiteral("\u2605\u2605\u2605\u2606\u2606");
    r.CommunityHeatingHeatSourceCollection.add(
        QStringLiteral("0|90|1|0|1|0|0|boiler|1|1500|700|0|0"));
    d->zEPCCostEmmAndPrimEnergySAP_V99_Dwelling->Box[238] = 456.7;
    // The casts give the braced list a single element type, which the loop needs because the
    // dwellings are not TBuilding pointers themselves. The flag is cleared on the dwelling and on
    // both sub-dwellings, so that no run is pending.
    for (TBuilding* b :
         {static_cast<TBuilding*>(d.get()), static_cast<TBuilding*>(&r),
          static_cast<TBuilding*>(d->zEPCCostEmmAndPrimEnergySAP_V99_Dwelling.get())})
        b->NeedsRecalc = false;
    return d;
}

QMap<QString, SheetCell> WriteAndReadBack(const BuildingList& Buildings) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Summary.xlsx"));
    XlsxSpreadsheetSink sink(path);
    // The callback does nothing, so the figures in the sheet are the ones set by hand.
    WriteSapSummarySheet(sink, Buildings, [](TSAP_V99_Dwelling&) {});
    EXPECT_TRUE(sink.finish()) << sink.errorString().toStdString();
    // The cells are read before the temporary folder goes out of scope and deletes the workbook.
    return ReadFirstSheet(UnzipProgram(), path);
}

} // namespace

TEST(SapSummarySheetTest, TitlesReferencesAndOneColumnPerBuilding) {
    if (UnzipProgram().isEmpty())
        GTEST_SKIP() << "no unzip program";
    EXPECT_EQ(SapSummaryRowTitles().size(), 79);
    EXPECT_EQ(SapSummaryBoxReferences().size(), 63);

    // With false the list keeps the order of the add calls. "Wall" is at position 0 and column C,
    // so "House 1" is in D, and "House 24" at position 24 is in column 3 + 24 = 27, which is AA.
    BuildingList buildings(false, StringListDuplicates::Error);
    buildings.add(QStringLiteral("Wall"), std::make_unique<TBuilding>()); // column C stays empty
    for (int i = 1; i < 25; ++i)
        buildings.add(QStringLiteral("House %1").arg(i),
                      RunDwelling(QStringLiteral("House number %1").arg(i)));
    const auto cells = WriteAndReadBack(buildings);
    EXPECT_EQ(cells.value("A1").Value, QStringLiteral("Item"));
    EXPECT_EQ(cells.value("A79").Value, QStringLiteral("Stars for heating controls 2"));
    EXPECT_EQ(cells.value("B5").Value, QStringLiteral("25-Jan"));
    EXPECT_EQ(cells.value("B63").Value, QStringLiteral("384"));
    // Looks for C followed by a digit, in at most three characters, which covers C1 to C99 and
    // leaves out columns such as CA.
    for (const QString& cell : cells.keys())
        EXPECT_FALSE(cell.startsWith(QLatin1Char('C')) && cell.size() <= 3 && cell.at(1).isDigit())
            << cell.toStdString();
    // The 25th building goes to column AA.
    EXPECT_EQ(cells.value("AA86").Value, QStringLiteral("House numb"));
    EXPECT_EQ(cells.value("D2").Value, QStringLiteral("84.5"));
    EXPECT_FALSE(cells.value("D2").IsText);
    EXPECT_EQ(cells.value("D5").Value, QStringLiteral("0.75"));
    // 4321.125 is exact in binary, so this is a true tie at two decimals, and it is rounded up.
    EXPECT_EQ(cells.value("D24").Value, QStringLiteral("4321.13"));
    // This figure comes from the costs sub-dwelling, unlike the box in row 24.
    EXPECT_EQ(cells.value("D36").Value, QStringLiteral("456.7"));
    // The filled stars are counted: three of the five in the string.
    EXPECT_EQ(cells.value("D70").Value, QStringLiteral("3"));
}

TEST(SapSummarySheetTest, CommunityHeatingAndScotlandLeaveTheirRowsEmpty) {
    if (UnzipProgram().isEmpty())
        GTEST_SKIP() << "no unzip program";
    // Both dwellings start out the same and differ in heating group, country and name. The first
    // is in column C and the second in D, so a cell found in C but not in D shows the effect of
    // those settings.
    BuildingList buildings(false, StringListDuplicates::Error);
    auto individual = RunDwelling(QStringLiteral("Individual"));
    auto community = RunDwelling(QStringLiteral("Community"));
    community->PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
    community->Country = Countries::id_Scotland;
    buildings.add(QStringLiteral("Individual"), std::move(individual));
    buildings.add(QStringLiteral("Community"), std::move(community));
    const auto cells = WriteAndReadBack(buildings);
    for (int row = 24; row <= 28; ++row) {
        EXPECT_TRUE(cells.contains(QStringLiteral("C%1").arg(row))) << row;
        EXPECT_FALSE(cells.contains(QStringLiteral("D%1").arg(row))) << row;
    }
    // One heat source: row 41 and 47 filled, rows 42 to 45 and 48 to 51 empty; 46 always.
    EXPECT_EQ(cells.value("D41").Value, QStringLiteral("1500"));
    EXPECT_EQ(cells.value("D47").Value, QStringLiteral("700"));
    EXPECT_FALSE(cells.contains("D42"));
    EXPECT_FALSE(cells.contains("D51"));
    EXPECT_TRUE(cells.contains("D46"));
    EXPECT_TRUE(cells.contains("C65"));
    EXPECT_FALSE(cells.contains("D65"));
}
