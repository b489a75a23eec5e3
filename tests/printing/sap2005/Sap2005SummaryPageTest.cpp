#include "printing/sapreport/SapReportState.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/printing/sap2005/Sap2005WorksheetTestSupport.h"
#include "tests/sap2005/Sap2005TestDwelling.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

using ::testing::Contains;

using Sap2005SummaryPageTest = Sap2005WorksheetTest;

// The summary certificate of the SAP 2005 house: the rating of the dwelling and the DER of its
// ratings dwelling outside Scotland, the other way round in Scotland; the plot number in its
// label line and word-wrapped below it.
TEST_F(Sap2005SummaryPageTest, RatingAndEmissionRatesByCountry) {
    for (const Countries country : {Countries::id_England, Countries::id_Scotland}) {
        resetForRow();
        useHouse([country](TSAP_V98_Dwelling& d) {
            d.Country = country;
            d.PlotNumber = u"Plot 12"_s;
        });
        gSapReport.Sections.setChecked(SectionBox::CertificateCB, true);
        drawAlone(64, false);
        EXPECT_EQ(lastResult, SectionResult::Complete);
        TSAP_V98_Dwelling& ratings = *house->RattingsSAP_V98_Dwelling;
        const bool scotland = country == Countries::id_Scotland;
        TSAP_V98_Dwelling& rated = scotland ? ratings : *house;
        TSAP_V98_Dwelling& der = scotland ? *house : ratings;
        const QStringList printed = device.texts();
        EXPECT_THAT(printed, Contains(u"SAP Rating = %1  DER = %2  TER = %3"_s.arg(
                                 rated.getV98SAPratingAsStr(true).trimmed(), der.getDCERAsStr(),
                                 house->getTCERAsStr())))
            << static_cast<int>(country);
        EXPECT_THAT(printed, Contains(u"Overall Compliance : %1"_s.arg(
                                 house->getOverallCompliance().isEmpty() ? u"Pass"_s : u"Fail"_s)));
        EXPECT_THAT(printed, Contains(u"Plot / Drawing Number : Plot 12"_s));
        int wrapped = 0;
        for (const CanvasCall& call : device.calls())
            wrapped += call.Kind == CanvasCallKind::WrappedText && call.Text == u"Plot 12"_s;
        EXPECT_EQ(wrapped, 1);
        EXPECT_THAT(printed, Contains(u"Client:-"_s));
        EXPECT_THAT(printed, Contains(house->BuildingClient[0]));
    }
}

// In the dry run the page draws nothing and reserves no height; below another section it moves
// to the next page.
TEST_F(Sap2005SummaryPageTest, DryRunAndPlacement) {
    useHouse();
    gSapReport.Sections.setChecked(SectionBox::CertificateCB, true);
    drawAlone(64, false, false);
    EXPECT_EQ(lastResult, SectionResult::PageFull);
    EXPECT_FALSE(device.texts().contains(u"SAP SUMMARY"_s));
    EXPECT_GT(layOutReport(), 0);
}

} // namespace
