/*
 * Checks what Clone carries from one dwelling to another. Product lines are put as text into the
 * source's string store, Clone is called, and the product records found in the copy are compared
 * with those lines and with the table headers expected for the source's version. The boolean
 * argument asks for a full copy; without it the copy keeps its own fourth storey area and gets no
 * elements. Some tests clone into the same copy twice, so that anything left over from the first
 * call would show.
 */
#include "sap2012/TSAP_V99_Dwelling.h"

#include "sap2012/WorksheetValueNumbers.h"
#include "tests/sap2012/support/Sap2012ProductLines.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <gtest/gtest.h>

namespace {

using Kind = V98SAPTypes;
namespace Lines = Sap2012ProductLines;

std::unique_ptr<TSAP_V99_Dwelling> Dwelling(int Version) {
    return MakeEmptyDwellingAtVersion(Version);
}

} // namespace

TEST(Sap2012DwellingClone, RecordsAreReadFromTheStoredLinesUnderTheTablesOfTheVersion) {
    // Versions 990 and 991 share the same tables, and 992 moves each of these six to another one.
    // The tables of the time and temperature zone control, the hot-water-only heat network and the
    // duct are checked as constants below, because they stay the same for the three versions.
    const struct {
        int version;
        const char* wwhrs;
        const char* fghrs;
        const char* central;
        const char* decentral;
        const char* heatPump;
        const char* boiler; // when the source has no boiler record
    } rows[] = {
        {990, "$351,451", "$312,412", "$321,425", "$322,424", "$361,462", "$104,208"},
        {991, "$351,451", "$312,412", "$321,425", "$322,424", "$361,462", "$104,208"},
        {992, "$353,453", "$313,413", "$323,426", "$322,427", "$362,464", "$105,210"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.version);
        auto source = Dwelling(row.version);
        // Just the text lines are stored here and no record is built on the source, so the records
        // found in the copy must have been read from the lines by Clone itself.
        source->SetAS(StringValue::BoilerLine, Lines::Boiler2012());
        source->SetAS(StringValue::WWHRS1Line, Lines::WWHRS2012());
        source->SetAS(StringValue::WWHRS2Line, Lines::WWHRS2012());
        source->SetAS(StringValue::FGHRSLine, Lines::FGHRS2009());
        source->SetAS(StringValue::CentralMEVLine, QStringLiteral("500010,020003"));
        source->SetAS(StringValue::DecentralMEVLine, QStringLiteral("500017,020004"));
        source->SetAS(StringValue::HeatPumpLine, QStringLiteral("100001,020001"));
        source->SetAS(StringValue::TTZCLine, QStringLiteral("200001,020001"));
        source->SetAS(StringValue::CompensatorLine, QStringLiteral("200002,020001"));
        source->SetAS(StringValue::DHWOnlyHeatNetworkLine, QStringLiteral("300001"));
        source->SetAS(StringValue::HeatNetworkLine, QStringLiteral("300002"));
        source->SetAS(StringValue::MVHRDuctLine, Lines::MVHRDuct2012());

        // The copy starts at 990 whatever the row says. For 991 and 992 the right version and
        // tables can therefore only come from the source.
        auto copy = Dwelling(990);
        copy->Clone(*source, true);
        EXPECT_EQ(copy->getSAPVersion(), row.version);
        ASSERT_TRUE(copy->Boiler);
        EXPECT_EQ(copy->Boiler->TableStr, QLatin1String(row.boiler));
        EXPECT_EQ(copy->getAS(StringValue::BoilerTableHeader), QLatin1String(row.boiler));
        EXPECT_EQ(copy->Boiler->OriginalStr, Lines::Boiler2012());
        EXPECT_EQ(copy->WWHRSystem1->TableStr, QLatin1String(row.wwhrs));
        EXPECT_EQ(copy->WWHRSystem2->TableStr, QLatin1String(row.wwhrs));
        EXPECT_EQ(copy->FGHRSystem->TableStr, QLatin1String(row.fghrs));
        EXPECT_EQ(copy->FGHRSystem->OriginalStr, Lines::FGHRS2009());
        EXPECT_EQ(copy->zCentralMEV_MVHR_2009->TableStr, QLatin1String(row.central));
        EXPECT_EQ(copy->DeCentralMEV_2009->TableStr, QLatin1String(row.decentral));
        ASSERT_TRUE(copy->HeatPump2009);
        EXPECT_EQ(copy->HeatPump2009->TableStr, QLatin1String(row.heatPump));
        EXPECT_EQ(copy->TTZCHeatingControl->TableStr, QStringLiteral("$371,471"));
        // Index is the first comma-separated field of the stored line, so "200001,020001" gives
        // 200001.
        EXPECT_EQ(copy->TTZCHeatingControl->Index, 200001);
        EXPECT_EQ(copy->CompensatingHeatingControl->Index, 200002);
        EXPECT_EQ(copy->DHWOnlyHeatNetwork->TableStr, QStringLiteral("$501,601"));
        EXPECT_EQ(copy->DHWOnlyHeatNetwork->Index, 300001);
        EXPECT_EQ(copy->HeatNetwork->Index, 300002);
        EXPECT_EQ(copy->MVHRDuct->TableStr, QStringLiteral("$341,441"));
        EXPECT_EQ(copy->MVHRDuct->Index, 80004);
    }
}

TEST(Sap2012DwellingClone, A990FlueGasLineIsReadInTheFormatOfItsTable) {
    auto source = Dwelling(990);
    source->SetAS(StringValue::FGHRSLine, Lines::FGHRS2009());
    auto copy = Dwelling(992);
    // The destination was at 992, whose flue gas table is "$313,413". Expecting "$312,412" shows
    // that the source's version picks the table, and that this holds for a copy that is not full
    // as well.
    copy->Clone(*source, false);
    const TFGHR& fghrs = *copy->FGHRSystem;
    EXPECT_EQ(fghrs.TableStr, QStringLiteral("$312,412"));
    EXPECT_EQ(fghrs.Index, 60011);
    EXPECT_EQ(fghrs.Brand, QStringLiteral("Hollin"));
    EXPECT_EQ(fghrs.HeatStore, 3);
    // Compares the whole record with one built directly from the same table and line, which covers
    // the fields not checked one by one above.
    EXPECT_EQ(fghrs, TFGHR(QStringLiteral("$312,412"), Lines::FGHRS2009()));
}

TEST(Sap2012DwellingClone, TheBoilerFollowsTheSourceLineAndTable) {
    // The source's own record table wins over the version's.
    auto source = Dwelling(990);
    source->SetAS(StringValue::BoilerLine, Lines::Boiler2012());
    // Version 990 alone would give "$104,208", as in the first test. The record placed here
    // carries "$105,210", so the two possible origins of the table can be told apart.
    source->Boiler = std::make_unique<TBoiler2009>(QStringLiteral("$105,210"), Lines::Boiler2012());
    auto copy = Dwelling(990);
    copy->Clone(*source, true);
    ASSERT_TRUE(copy->Boiler);
    EXPECT_EQ(copy->Boiler->TableStr, QStringLiteral("$105,210"));
    EXPECT_EQ(copy->Boiler->Index, 691234);
    EXPECT_EQ(copy->getAS(StringValue::BoilerTableHeader), QStringLiteral("$105,210"));

    // A source without a boiler line leaves the copy without a boiler record, even one it had.
    const auto noBoiler = Dwelling(992);
    // The same copy is used again on purpose: it still holds the boiler record from the first
    // Clone, which has to be dropped and not merely left unset.
    copy->Clone(*noBoiler, true);
    EXPECT_EQ(copy->Boiler, nullptr);
    EXPECT_EQ(copy->getAS(StringValue::BoilerLine), QString());
    EXPECT_EQ(copy->HeatPump2009, nullptr);
}

TEST(Sap2012DwellingClone, ACopyMadeAgainKeepsARecordOnlyWhileItsTableAndLineStay) {
    auto source = Dwelling(990);
    source->SetAS(StringValue::FGHRSLine, Lines::FGHRS2009());
    source->SetAS(StringValue::HeatPumpLine, QStringLiteral("100001,020001"));
    auto copy = Dwelling(990);
    copy->Clone(*source, true);
    // The raw addresses are kept to tell a retained record from one that was read again with equal
    // contents, which a comparison by value could not do.
    const TFGHR* fghrs = copy->FGHRSystem.get();
    const THeatPump2009* heatPump = copy->HeatPump2009.get();
    ASSERT_TRUE(fghrs && heatPump);

    // The same table and line: the records read for the last copy.
    copy->Clone(*source, true);
    EXPECT_EQ(copy->FGHRSystem.get(), fghrs);
    EXPECT_EQ(copy->HeatPump2009.get(), heatPump);

    // Another line, and the same line under the table of another version: read again.
    source->SetAS(StringValue::HeatPumpLine, QStringLiteral("100002,020001"));
    // This moves the flue gas table from "$312,412" to "$313,413" while its line stays the same.
    // The heat pump changes in both line and table.
    source->SetSAPVersion(992);
    copy->Clone(*source, true);
    // Contents are compared here and not addresses, since a new record may be placed where a freed
    // one was.
    EXPECT_EQ(copy->HeatPump2009->Index, 100002);
    EXPECT_EQ(copy->HeatPump2009->TableStr, QStringLiteral("$362,464"));
    EXPECT_EQ(copy->FGHRSystem->TableStr, QStringLiteral("$313,413"));
    EXPECT_EQ(*copy->FGHRSystem, TFGHR(QStringLiteral("$313,413"), Lines::FGHRS2009()));
}

TEST(Sap2012DwellingClone, ACopyThatIsNotFullKeepsItsOwnFourthStorey) {
    auto source = Dwelling(992);
    // One value is set in each kind of store (real, integer, boolean), together with a row of A_13
    // and a plain field, so a store that Clone passed over would show in the checks below.
    source->SetAR(RealValue::FourthStoreyFloorArea, 30);
    source->SetAR(RealValue::FourthStoreyHeight, 2.4);
    source->SetAR(RealValue::PV3PeakPower, 1.5);
    source->SetAI(IntValue::DwellingsAbove, 2);
    source->SetAB(BoolValue::FGHRSPresent, true);
    source->A_13.push_back({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    source->DeclaredSEDBUKBoilerIsCondensing = true;

    // The last row has an own area of 0 and still expects 0: a copy that is not full does not
    // treat zero as unset and fill it with the source's 30.
    const struct {
        bool full;
        double own;
        double expected;
    } rows[] = {{false, 20, 20}, {true, 20, 30}, {false, 0, 0}};
    for (const auto& row : rows) {
        auto copy = Dwelling(990);
        copy->SetAR(RealValue::FourthStoreyFloorArea, row.own);
        copy->Clone(*source, row.full);
        EXPECT_EQ(copy->getAR(RealValue::FourthStoreyFloorArea), row.expected) << row.full;
        // The height is taken over even when the area is not, so the exception covers the area
        // alone.
        EXPECT_EQ(copy->getAR(RealValue::FourthStoreyHeight), 2.4);
        EXPECT_EQ(copy->getAR(RealValue::PV3PeakPower), 1.5);
        // The real store is compared by size only, because its fourth storey area is meant to
        // differ from the source's in the rows that are not full. The other stores are compared by
        // value.
        EXPECT_EQ(copy->A_R.size(), source->A_R.size());
        EXPECT_EQ(copy->A_I, source->A_I);
        EXPECT_EQ(copy->A_B, source->A_B);
        EXPECT_EQ(copy->A_13, source->A_13);
        EXPECT_TRUE(copy->DeclaredSEDBUKBoilerIsCondensing);
    }
}

TEST(Sap2012DwellingClone, TheSecondMainHeatingDwellingIsCopiedInFull) {
    const auto source = MakeSemiDetachedHouse2012();
    TSAP_V99_Dwelling& sourceSecond = *source->SecondMainHeatingSAP_V99_Dwelling;
    sourceSecond.PrimeFuelName = QStringLiteral("Bulk LPG");
    // This is the value that a copy which is not full would leave alone, so finding 12 in the new
    // second dwelling proves that it was copied in full although the outer call passed false.
    sourceSecond.SetAR(RealValue::FourthStoreyFloorArea, 12);

    TSAP_V99_Dwelling copy(Kind::ActualDER_V98SAPTypes);
    copy.Clone(*source, false);
    const TSAP_V99_Dwelling& second = *copy.SecondMainHeatingSAP_V99_Dwelling;
    EXPECT_EQ(second.PrimeFuelName, QStringLiteral("Bulk LPG"));
    EXPECT_EQ(second.getAR(RealValue::FourthStoreyFloorArea), 12); // copied in full
    // The parent link must point at the new owner. Taken over from the source as it stands, it
    // would tie the second dwelling to another tree.
    EXPECT_EQ(second.ParentSAP_V99_Dwelling, &copy);
    EXPECT_EQ(copy.getSAPVersion(), SemiDetachedHouse2012::SAPVersion);
    EXPECT_EQ(copy.ElementCollection->count(), 0); // elements only in a full copy

    TSAP_V99_Dwelling fullCopy(Kind::ActualDER_V98SAPTypes);
    fullCopy.Clone(*source, true);
    EXPECT_EQ(fullCopy.ElementCollection->count(), SemiDetachedHouse2012::ElementCount);

    // Copying a dwelling onto itself changes nothing.
    fullCopy.Clone(fullCopy, true);
    // A Clone that emptied its destination before reading the source would lose the elements here,
    // as both are the same object.
    EXPECT_EQ(fullCopy.ElementCollection->count(), SemiDetachedHouse2012::ElementCount);
}
