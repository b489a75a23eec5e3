#include "printing/sap2012/WorksheetTitle.h"
#include "printing/sapreport/WorksheetLabelTexts.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "tests/printing/sap2012/Sap2012WorksheetTestSupport.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAreArray;

// Section 11 of a worksheet: the twelfth place after its first section (1 to 8c, then 9, 10).
int ratingSectionOf(int Kind) {
    const bool fabricEfficiency = Kind == 3 || Kind == 6 || Kind == 8;
    return WorksheetFirstSection(Kind) + 11 + (fabricEfficiency ? 1 : 0);
}

using Sap2012WorksheetSections9To13Test = Sap2012WorksheetTest;

TEST_F(Sap2012WorksheetSections9To13Test, SapRatingInBothForms) {
    for (const bool community : {false, true}) {
        SCOPED_TRACE(community ? "b-form" : "a-form");
        resetForRow();
        useHouse();
        TSAP_V99_Dwelling& d = dwellingOfKind(2);
        if (community)
            d.PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
        drawAlone(ratingSectionOf(2));
        const std::vector<WorksheetLine> lines = DrawnLines(device, worksheetColumns(), boxX());
        const QString sapValue = Fixed(d.getV99SAPvalue());
        std::vector<WorksheetLine> expected{Only(WorksheetTitle(2))};
        if (community) {
            expected.push_back(Only(QStringLiteral("11b. SAP rating")));
            expected.push_back(Row(QStringLiteral("Energy cost deflator"), {}, {}, {},
                                   Fixed(d.Box[256]), QStringLiteral("356")));
            expected.push_back(Row(QStringLiteral("Energy cost factor (ECF)"), {}, {}, {},
                                   Fixed(d.Box[257]), QStringLiteral("357")));
            expected.push_back(
                Row(QStringLiteral("SAP value "), {}, {}, {}, sapValue, QStringLiteral("358")));
            expected.push_back(Row(QStringLiteral("SAP rating "), {}, {}, {}, Fixed(d.Box[258]),
                                   QStringLiteral("358")));
        } else {
            expected.push_back(Only(QStringLiteral("11a. SAP rating")));
            expected.push_back(
                Row(WorksheetLabel(184), {}, {}, {}, Fixed(d.Box[256]), QStringLiteral("256")));
            expected.push_back(
                Row(WorksheetLabel(185), {}, {}, {}, Fixed(d.Box[257]), QStringLiteral("257")));
            expected.push_back(Row(QStringLiteral("SAP value"), {}, {}, {}, sapValue));
            expected.push_back(Row(WorksheetLabel(186), {}, {}, {}, d.getV99SAPratingAsStr(false),
                                   QStringLiteral("258")));
        }
        expected.push_back(Row(QStringLiteral("SAP band"), {}, {}, {}, d.getSAPBand()));
        EXPECT_THAT(lines, ElementsAreArray(expected));
    }
}

TEST_F(Sap2012WorksheetSections9To13Test, SapRatingOfTheOtherWorksheets) {
    useHouse();
    house->EnterThermalBridgingYvalue = false; // the notional worksheet prints for this house
    struct Case {
        int Kind;
        bool DoesNotApply; // else nothing but the title
    };
    for (const Case c :
         {Case{0, true}, Case{1, true}, Case{5, true}, Case{8, false}, Case{10, false}}) {
        SCOPED_TRACE(c.Kind);
        drawAlone(ratingSectionOf(c.Kind));
        std::vector<WorksheetLine> lines = DrawnLines(device, worksheetColumns(), boxX());
        if (!lines.empty() && lines.front() == Only(WorksheetTitle(c.Kind)))
            lines.erase(lines.begin());
        if (c.DoesNotApply)
            EXPECT_THAT(lines, ElementsAreArray({Only(QStringLiteral("11a. Does not apply"))}));
        else
            EXPECT_TRUE(lines.empty());
        EXPECT_EQ(lastResult, SectionResult::Complete);
    }
}

} // namespace
