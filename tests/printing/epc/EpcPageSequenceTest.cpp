/*
 * Checks which certificate pages a report gets, in which order and with which page numbers, for
 * each country and SAP family. The real page routines are replaced by stubs that record their
 * arguments while drawing and only answer whether they fit while measuring. A test selects a
 * dwelling, ticks sections and lays the report out, which settles the page count and the first
 * certificate page in gSapReport; only then can single report pages be drawn and the recorded
 * calls compared. Selection and ticks must come before the layout, since the layout is what reads
 * them.
 */
#include "printing/epc/EpcPageSequence.h"

#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "printing/epc/EpcPageContext.h"
#include "printing/epc/EpcPageTexts.h"
#include "printing/sap2012/Sap2012SectionDispatcher.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "tests/printing/PrintingTestSupport.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// One call of a certificate page: its name, page argument, count and part.
struct PageCall {
    QString Name;
    int Page = 0;
    int Count = 0;
    bool FirstPart = true;
    bool operator==(const PageCall&) const = default;
};
// GoogleTest finds this function by the namespace of its argument and uses it in failure messages,
// so it must stay in the same namespace as PageCall.
void PrintTo(const PageCall& Call, std::ostream* os) {
    *os << Call.Name.toStdString() << "(" << Call.Page << ", " << Call.Count << ", "
        << (Call.FirstPart ? "first" : "second") << ")";
}

class EpcPageSequenceTest : public PrintingTest {
protected:
    EpcPageSequenceTest() { installStubPages(); }

    // Every page of both families records its calls while drawing; the about-the-measures page
    // answers measuresFit while measuring.
    void installStubPages() {
        for (const EpcFamily family : {EpcFamily::Sap2012, EpcFamily::Sap2005}) {
            EPCPageRoutines& pages = EPCPages(family);
            // Pairs of a member pointer and a name let a single loop fill the same slots for both
            // families. A new page routine needs an entry here, or its calls are not recorded.
            const std::pair<EPCPageRoutine EPCPageRoutines::*, const char*> entries[] = {
                {&EPCPageRoutines::DrawEPCCertificatePage, "Certificate"},
                {&EPCPageRoutines::DrawEPCAboutDocumentPage, "AboutDocument"},
                {&EPCPageRoutines::DrawEPCRecommendationsPage, "Recommendations"},
                {&EPCPageRoutines::DrawEPCFeaturesSummaryPage, "FeaturesSummary"},
                {&EPCPageRoutines::DrawEPCAboutMeasuresPage, "AboutMeasures"},
                {&EPCPageRoutines::DrawEPCNICertificatePage, "NICertificate"},
                {&EPCPageRoutines::DrawEPCNIAboutDocumentPage, "NIAboutDocument"},
                {&EPCPageRoutines::DrawEPCNIEnvironmentPage, "NIEnvironment"},
                {&EPCPageRoutines::DrawEPCScotlandCertificatePage, "ScotlandCertificate"},
                {&EPCPageRoutines::DrawEPCScotlandEnergyReportPage, "ScotlandEnergyReport"},
                {&EPCPageRoutines::DrawEPCScotlandFeaturesSummaryPage, "ScotlandFeatures"},
            };
            for (const auto& [slot, name] : entries) {
                const QString title = QString::fromLatin1(name);
                // The title is copied because the loop variable is gone when the stub runs.
                // measuresFit is read through this at each call, so a test may change it after the
                // stubs are installed.
                pages.*slot = [this, title](EPCPageContext&, const EPCPageArguments& a) {
                    // A measuring call returns before anything is recorded, so drawn holds drawing
                    // calls only. True means that the content fits; only the about-the-measures
                    // page can answer false.
                    if (gPrint.GlobalMeasureOnly)
                        return title != QStringLiteral("AboutMeasures") || measuresFit;
                    drawn.push_back({title, a.Page, a.Count, a.FirstPart});
                    return true;
                };
            }
        }
    }

    // Only the certificate (or the assessment) is ticked; the report is laid out; its pages.
    int layOutCertificate(SectionBox Box = SectionBox::EnergyRatingNoticeCB) {
        // Ticks one box and leaves the others alone, so sections a test ticked beforehand stay in
        // the report. The result is the number of pages of the whole report, not just of the
        // certificate.
        gSapReport.Sections.setChecked(Box, true);
        return layOutReport();
    }
    // The certificate pages drawn on report pages First to Last.
    std::vector<PageCall> drawPages(int First, int Last) {
        // Emptied first, so the result covers just the requested pages and not those drawn by
        // earlier calls.
        drawn.clear();
        for (int page = First; page <= Last; ++page)
            drawReportPage(page);
        return drawn;
    }
    bool watermarkOn(int Page) {
        // The page is really drawn, so its stub call is added to drawn as well; a test that
        // compares drawn afterwards has to clear it first.
        drawReportPage(Page);
        return !textCalls(QStringLiteral("DRAFT")).empty();
    }

    bool measuresFit = true;
    std::vector<PageCall> drawn;
};

PageCall call(const char* Name, int Page, int Count, bool FirstPart = true) {
    return {QString::fromLatin1(Name), Page, Count, FirstPart};
}

TEST_F(EpcPageSequenceTest, EnglandTakesFivePagesInTheOrderOfItsFamily) {
    selectSap2012Dwelling(992);
    EXPECT_EQ(layOutCertificate(), 5);
    EXPECT_EQ(gSapReport.FirstEPCPage, 1);
    EXPECT_EQ(gSapReport.EPCPageCount, 5);
    // The five certificate pages share one start value, and one more entry follows for the
    // position after them, so the list is one longer than the page count.
    EXPECT_THAT(gSapReport.SAPPageStarts, ElementsAre("69", "69", "69", "69", "69", "138"));
    EXPECT_THAT(drawPages(1, 5),
                ElementsAre(call("Certificate", 1, 5), call("AboutDocument", 2, 5),
                            call("Recommendations", 3, 5), call("FeaturesSummary", 4, 5),
                            call("AboutMeasures", 5, 5)));
    // No report footer on certificate pages.
    EXPECT_TRUE(textCallsStartingWith(QStringLiteral("Page ")).empty());

    // After a reset the stubs are installed again before the layout, which already calls them for
    // measuring.
    resetForRow();
    installStubPages();
    TSAP_V98_Dwelling& sap2005 = selectSap2005Dwelling(true);
    sap2005.Country = Countries::id_Wales;
    EXPECT_EQ(layOutCertificate(), 5);
    // Only pages 3 and 4 are compared because the families differ there: SAP 2012 puts the
    // recommendations before the features summary, SAP 2005 after it.
    EXPECT_THAT(drawPages(3, 4),
                ElementsAre(call("FeaturesSummary", 3, 5), call("Recommendations", 4, 5)));
}

TEST_F(EpcPageSequenceTest, MeasuresThatDoNotFitTakeASixthPage) {
    measuresFit = false;
    selectSap2012Dwelling(992);
    EXPECT_EQ(layOutCertificate(), 6);
    EXPECT_EQ(gSapReport.EPCPageCount, 6);
    // The same routine draws both pages and tells them apart by the last argument: true for the
    // first part on page 5, false for the rest on page 6.
    EXPECT_THAT(drawPages(5, 6),
                ElementsAre(call("AboutMeasures", 5, 6, true), call("AboutMeasures", 6, 6, false)));
}

// A report in which the input-data section fills Pages pages before the certificate.
class CertificateAfterOtherSections : public EpcPageSequenceTest {
protected:
    void inputDataTakes(int Pages) {
        gSapReport.Sections.setChecked(SectionBox::InputDataCB, true);
        // While measuring, the section reports a full page until SAPPageStarts has Pages entries.
        // With 3 it is full at one and two entries and complete at three; with 1 it completes at
        // once. Pages is captured by value because the routine runs after this function has
        // returned.
        Sap2012Sections().DrawInputDataSection = [Pages](SAPPageContext&) {
            if (!gPrint.GlobalMeasureOnly)
                return SectionResult::Complete;
            return gSapReport.SAPPageStarts.size() < Pages ? SectionResult::PageFull
                                                           : SectionResult::Complete;
        };
    }
};

TEST_F(CertificateAfterOtherSections, ReachedOnPageThreeItFillsPagesFourToEight) {
    selectSap2012Dwelling(992);
    inputDataTakes(3);
    // Three pages of input data and five of the certificate make 8. The certificate keeps its own
    // numbering, so report page 4 is drawn as page 1 of 5.
    EXPECT_EQ(layOutCertificate(), 8);
    EXPECT_EQ(gSapReport.FirstEPCPage, 4);
    EXPECT_TRUE(drawPages(1, 3).empty());
    EXPECT_FALSE(watermarkOn(3)) << "no draft mark on the page of the other sections";
    EXPECT_THAT(drawPages(4, 8),
                ElementsAre(call("Certificate", 1, 5), call("AboutDocument", 2, 5),
                            call("Recommendations", 3, 5), call("FeaturesSummary", 4, 5),
                            call("AboutMeasures", 5, 5)));
}

TEST_F(CertificateAfterOtherSections, ReachedOnPageOneItBeginsOnPageTwo) {
    selectSap2012Dwelling(992);
    inputDataTakes(1);
    // The certificate does not share page 1 although the input data is complete there. It starts
    // on a page of its own, and report page 6 is its page 5.
    EXPECT_EQ(layOutCertificate(), 6);
    EXPECT_EQ(gSapReport.FirstEPCPage, 2);
    EXPECT_TRUE(drawPages(1, 1).empty());
    EXPECT_THAT(drawPages(2, 2), ElementsAre(call("Certificate", 1, 5)));
    EXPECT_THAT(drawPages(6, 6), ElementsAre(call("AboutMeasures", 5, 5)));
}

TEST_F(EpcPageSequenceTest, ScotlandWithAndWithoutTheFullEnergyReport) {
    struct Row {
        bool Sap2012;
        bool FullReport;
        bool MeasuresFit;
        int Pages;
    };
    // Without the full report there is one page whether the measures fit or not. With it, measures
    // that do not fit add a sixth page for SAP 2012 only; SAP 2005 stays at five.
    const Row rows[] = {
        {true, false, false, 1}, {false, false, true, 1}, {true, true, true, 5},
        {true, true, false, 6},  {false, true, false, 5},
    };
    for (const Row& row : rows) {
        resetForRow();
        installStubPages();
        measuresFit = row.MeasuresFit;
        if (row.Sap2012)
            selectSap2012Dwelling(992, Countries::id_Scotland);
        else
            selectSap2005Dwelling(true).Country = Countries::id_Scotland;
        // Written for every row, false included, and before the layout, which decides the page
        // count by it.
        gSapReport.Sections.setChecked(SectionBox::FullEnergyReportCB, row.FullReport);
        SCOPED_TRACE(testing::Message() << row.Sap2012 << row.FullReport << row.MeasuresFit);
        EXPECT_EQ(layOutCertificate(), row.Pages);
        EXPECT_EQ(gSapReport.EPCPageCount, row.Pages);
        const std::vector<PageCall> pages = drawPages(1, row.Pages);
        ASSERT_EQ(pages.size(), static_cast<std::size_t>(row.Pages));
        EXPECT_EQ(pages.front(), call("ScotlandCertificate", 1, row.Pages));
        if (row.Pages == 6) {
            EXPECT_EQ(pages.back(), call("AboutMeasures", 6, 6, false));
        }
        EXPECT_FALSE(watermarkOn(1)) << "Scottish pages have no draft mark";
    }
}

TEST_F(EpcPageSequenceTest, NorthernIrelandAlwaysSixPagesOfItsOwnSet) {
    // With measures that fit, the sixth page cannot come from an overflow: it is part of the set,
    // and its call carries the first part.
    measuresFit = true;
    for (const bool sap2012 : {true, false}) {
        resetForRow();
        installStubPages();
        if (sap2012)
            selectSap2012Dwelling(992, Countries::id_NortherIreland);
        else
            selectSap2005Dwelling(true).Country = Countries::id_NortherIreland;
        EXPECT_EQ(layOutCertificate(), 6);
        EXPECT_THAT(drawPages(1, 6),
                    ElementsAre(call("NICertificate", 1, 6), call("NIAboutDocument", 2, 6),
                                call("NIEnvironment", 3, 6), call("FeaturesSummary", 4, 6),
                                call("Recommendations", 5, 6), call("AboutMeasures", 6, 6)));
    }
}

TEST_F(EpcPageSequenceTest, Sap980DwellingInEnglandDrawsTheNorthernIrelandSet) {
    // No country is set here, and the count stays at five as for England. The drawn set is the
    // Northern Ireland one without its sixth page, the about-the-measures page.
    selectSap2005Dwelling(false);
    EXPECT_EQ(layOutCertificate(), 5);
    EXPECT_THAT(drawPages(1, 5),
                ElementsAre(call("NICertificate", 1, 5), call("NIAboutDocument", 2, 5),
                            call("NIEnvironment", 3, 5), call("FeaturesSummary", 4, 5),
                            call("Recommendations", 5, 5)));
}

TEST_F(EpcPageSequenceTest, DraftMarkUnlessFinalOrPreview) {
    selectSap2012Dwelling(992);
    layOutCertificate();
    EXPECT_TRUE(watermarkOn(1));
    EXPECT_TRUE(watermarkOn(5));
    // The final flag is read when a page is drawn, so switching it takes effect without a new
    // layout. It is switched off again below, so that a missing mark in the preview can only come
    // from the preview flag.
    gSapReport.GlobalFinalEPC = true;
    EXPECT_FALSE(watermarkOn(1));
    gSapReport.GlobalFinalEPC = false;
    // Drawn for the section preview.
    device.clear();
    // The preview calls the page routine directly and not through drawReportPage, so the canvas
    // and the drawing mode are set here by hand.
    SetPrintCanvas(&device);
    gPrint.GlobalMeasureOnly = false;
    gSapReport.SAPSectionPreview = true;
    SAPPageContext page;
    page.PageNumber = 2;
    DrawEPCPages2012(page);
    ASSERT_FALSE(drawn.empty());
    // The calls made through watermarkOn are still in drawn, the latest being page 1. The last
    // entry being page 2 therefore shows that the preview drew the requested page, with the count
    // of 5 from the layout above.
    EXPECT_EQ(drawn.back(), call("AboutDocument", 2, 5));
    EXPECT_TRUE(textCalls(QStringLiteral("DRAFT")).empty());
}

TEST_F(EpcPageSequenceTest, PredictedEnergyAssessmentIsOneFreshPageWithoutMark) {
    selectSap2012Dwelling(992);
    EXPECT_EQ(layOutCertificate(SectionBox::PEA_EPC_CB), 1);
    // The assessment is not counted as a certificate: FirstEPCPage stays at -1 and none of the
    // certificate stubs is called.
    EXPECT_EQ(gSapReport.FirstEPCPage, -1);
    drawReportPage(1);
    EXPECT_EQ(textCalls(PEATitle.toString()).size(), 1u);
    EXPECT_TRUE(textCalls(QStringLiteral("DRAFT")).empty());
    EXPECT_TRUE(drawn.empty());
}

TEST_F(EpcPageSequenceTest, CountriesWithoutACertificate) {
    struct Row {
        Countries Country;
        bool Assessment;
        bool ScottishCertificate;
        int Pages;
    };
    // Each row gives one page, so the count alone does not tell the cases apart; the title, the
    // stub calls and the empty canvas checked below do.
    const Row rows[] = {
        // A Scottish dwelling takes its certificate even with the assessment ticked.
        {Countries::id_Scotland, true, true, 1},
        // Other countries get the assessment when it is ticked ...
        {Countries::id_SoutherIreland, true, false, 1},
        {Countries::id_UndefinedCountry, true, false, 1},
        // ... and no page without it.
        {Countries::id_SoutherIreland, false, false, 1},
        {Countries::id_Jersey, false, false, 1},
    };
    for (const Row& row : rows) {
        resetForRow();
        installStubPages();
        selectSap2012Dwelling(992, row.Country);
        SCOPED_TRACE(static_cast<int>(row.Country));
        EXPECT_EQ(layOutCertificate(row.Assessment ? SectionBox::PEA_EPC_CB
                                                   : SectionBox::EnergyRatingNoticeCB),
                  row.Pages);
        drawn.clear();
        drawReportPage(1);
        EXPECT_EQ(textCalls(PEATitle.toString()).size(),
                  row.Assessment && !row.ScottishCertificate ? 1u : 0u);
        if (row.ScottishCertificate) {
            EXPECT_THAT(drawn, ElementsAre(call("ScotlandCertificate", 1, 1)));
        } else {
            EXPECT_TRUE(drawn.empty());
        }
        // These rows tick the certificate, for which the country has no page set, so the layout
        // still gives one page and nothing is drawn on it.
        if (!row.Assessment) {
            // The blank page alone: no text and no shapes.
            EXPECT_TRUE(device.texts().isEmpty());
            EXPECT_TRUE(device.callsOf(CanvasCallKind::Line).empty());
            EXPECT_TRUE(device.callsOf(CanvasCallKind::Rectangle).empty());
        }
    }
}

} // namespace
