/*
 * Checks which sections the SAP 2005 dispatcher skips, which routine it calls for a section number
 * and what it changes in the shared print and report state. The fixture replaces the routines in
 * the global dispatch table with stubs that record their calls, so most tests run without drawing
 * a real page. Two tests put the default table back to see the real price summary and an empty
 * slot. Sections 1 to 57 are three worksheets of 19 sections in the same order, and the numbers
 * from 58 on stand for single pages.
 */
#include "printing/sap2005/Sap2005SectionDispatcher.h"

#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "printing/sapreport/SapReportState.h"
#include "tests/printing/PrintingTestSupport.h"

#include <gmock/gmock.h>
#include <set>

namespace {

using ::testing::ElementsAre;
using R = Sap2005SectionRoutines;

// Every routine of the dispatch table by name.
using NamedRoutine = NamedSectionRoutine<R>;
// The order matters: the first 19 entries follow the sections of a worksheet, and a test below
// finds the expected name by position. New routines outside the worksheets belong after them. Slot
// is a pointer to a member of the table, so a test can replace the routine through it.
const std::vector<NamedRoutine>& namedRoutines() {
    static const std::vector<NamedRoutine> routines{
        {&R::DrawV98WorksheetTitleAndDimensions, "Dimensions"},
        {&R::DrawV98VentilationRate, "Ventilation"},
        {&R::DrawV98HeatLosses, "HeatLosses"},
        {&R::DrawV98WaterHeating, "WaterHeating"},
        {&R::DrawV98InternalGains, "InternalGains"},
        {&R::DrawV98SolarGains, "SolarGains"},
        {&R::DrawV98MeanInternalTemperature, "MeanInternalTemperature"},
        {&R::DrawV98DegreeDays, "DegreeDays"},
        {&R::DrawV98EnergyRequirements, "EnergyRequirements"},
        {&R::DrawV98FuelCosts, "FuelCosts"},
        {&R::DrawV98SAPRating, "SAPRating"},
        {&R::DrawV98CO2Emissions, "CO2Emissions"},
        {&R::DrawV98PrimaryEnergy, "PrimaryEnergy"},
        {&R::DrawV98InfoConstructionElements, "InfoConstructionElements"},
        {&R::DrawV98InfoDimensions, "InfoDimensions"},
        {&R::DrawV98InfoWaterHeating, "InfoWaterHeating"},
        {&R::DrawV98InfoOpenings, "InfoOpenings"},
        {&R::DrawV98InfoPrimaryHeating, "InfoPrimaryHeating"},
        {&R::DrawV98InfoSecondaryHeating, "InfoSecondaryHeating"},
        {&R::DrawV98ComplianceCheckList, "ComplianceCheckList"},
        {&R::DrawV98InputData, "InputData"},
        {&R::DrawV98Overheating, "Overheating"},
        {&R::DrawV98SummaryPage, "SummaryPage"},
        {&R::DrawV98PriceSummary, "PriceSummary"},
        {&R::DrawEPCPages2005, "EPCPages"},
        {&R::DrawZeroCarbonHomePage, "ZeroCarbonHome"},
    };
    return routines;
}

// Starts with the dwelling selected, the canvas recording and the routines stubbed, so a test has
// to set just the boxes and flags it is about.
class Sap2005SectionDispatcherTest : public PrintingTest {
protected:
    Sap2005SectionDispatcherTest() {
        SetPrintCanvas(&device);
        gPrint.GlobalPageBottomLimit = 11;
        selectSap2005Dwelling(false);
        stubEveryRoutine();
    }

    // The stubs answer Complete and draw nothing. They capture this fixture and stay in the global
    // table until something replaces them, which is why the constructor installs them afresh for
    // each test.
    void stubEveryRoutine() {
        for (const NamedRoutine& routine : namedRoutines())
            Sap2005Sections().*routine.Slot = [this, name = routine.Name](SAPPageContext& c) {
                calls.emplace_back(name, c.SectionNumber);
                return SectionResult::Complete;
            };
    }

    // Returns the context by value so that a test can read SectionSkipped from it; the routine's
    // answer goes to lastResult instead. With draw false it stands for the first pass of the dry
    // run.
    SAPPageContext dispatch(int section, bool draw = true) {
        SAPPageContext context;
        context.SectionNumber = section;
        context.DrawSection = draw;
        lastResult = DrawSAP2005Section(context);
        return context;
    }

    // Routine name and section number in the order of the calls.
    std::vector<std::pair<std::string, int>> calls;
    // Begins as PageFull, so a check for Complete cannot pass before a section has been
    // dispatched.
    SectionResult lastResult = SectionResult::PageFull;
};

TEST_F(Sap2005SectionDispatcherTest, SectionsSelectedUnderEachBox) {
    // Section 0 has no box and is never skipped.
    const std::set<int> uncontrolled{0};
    using enum SectionBox;
    // Section 66 stands under two boxes, and either one is enough to select it. The last six
    // sections of each worksheet, 14 to 19, 33 to 38 and 52 to 57, are under no box at all.
    const std::map<SectionBox, std::set<int>> expected{
        {zSAPWorksheetCB, SectionRange(1, 13)},
        {PrintTERCB, SectionRange(20, 32)},
        {PrintRegsWorkSheetCB, SectionRange(39, 51)},
        {PartLcheckCB, {58}},
        {InputDataCB, {59}},
        {PartLComplianceCB, {62}},
        {CertificateCB, {64}},
        {PriceCB, {65}},
        {EnergyRatingNoticeCB, {66}},
        {PEA_EPC_CB, {66}},
        {zAssessmentOfZeroCarbonHomeCB, {67}},
    };
    ExpectSectionsUnderEachBox(DrawSAP2005Section, 80, uncontrolled, expected);
    // Every box ticked: the additional-information pages, 60, 61, 63 and the numbers above 67
    // are still skipped.
    gSapReport.Sections.checkAll();
    gSapReport.Sections.setChecked(SectionBox::EnergyRatingNoticeCB, true);
    // The union of the sets above and section 0. It is written out again so that boxes which
    // select a section singly are also seen to work together.
    std::set<int> all = SectionRange(0, 13);
    all.merge(SectionRange(20, 32));
    all.merge(SectionRange(39, 51));
    all.merge(std::set<int>{58, 59, 62, 64, 65, 66, 67});
    EXPECT_EQ(SectionsNotSkipped(DrawSAP2005Section, 80), all);
}

TEST_F(Sap2005SectionDispatcherTest, SectionPreviewIgnoresTheBoxesButNotTheAlwaysSkipped) {
    gSapReport.SAPSectionPreview = true;
    // Here the numbers from 68 to 80 count as not skipped, unlike in a report: with the preview on
    // they go through the dispatcher and simply find nothing to draw.
    std::set<int> want = SectionRange(0, 80);
    for (const int skipped : {60, 61, 63})
        want.erase(skipped);
    EXPECT_EQ(SectionsNotSkipped(DrawSAP2005Section, 80), want);

    // The additional-information pages are drawn; a number above 67 draws nothing and is
    // complete.
    calls.clear();
    // Takes the first and last additional-information page of a worksheet and two numbers past the
    // end. Section 33 is 14 + 19 and 57 is 19 + 38, so they reach the same routines as 14 and 19.
    // The numbers 68 and 137 must leave no entry in calls.
    for (const int section : {14, 19, 33, 57, 68, 137}) {
        dispatch(section);
        EXPECT_EQ(lastResult, SectionResult::Complete) << section;
    }
    EXPECT_THAT(calls, ElementsAre(std::pair<std::string, int>{"InfoConstructionElements", 14},
                                   std::pair<std::string, int>{"InfoSecondaryHeating", 19},
                                   std::pair<std::string, int>{"InfoConstructionElements", 33},
                                   std::pair<std::string, int>{"InfoSecondaryHeating", 57}));
}

TEST_F(Sap2005SectionDispatcherTest, EachSectionCallsItsRoutineWithItsWorksheetKind) {
    gSapReport.Sections.checkAll();
    gSapReport.SAPSectionPreview = true;
    std::vector<std::tuple<std::string, int, int>> seen;
    // These stubs answer PageFull where the fixture's answer Complete, so the check on lastResult
    // below shows that the answer was passed on and not made up by the dispatcher.
    for (const NamedRoutine& routine : namedRoutines())
        Sap2005Sections().*routine.Slot = [&seen, name = routine.Name](SAPPageContext& c) {
            seen.emplace_back(name, c.SectionNumber, gSapReport.SAPWorksheetKind);
            return SectionResult::PageFull;
        };
    // Gives section 0, which sets no kind, a known value to leave alone.
    gSapReport.SAPWorksheetKind = 0;
    for (int section = 0; section <= 67; ++section) {
        seen.clear();
        dispatch(section);
        // Sections 1 to 19 set kind 2, 20 to 38 kind 1 and 39 to 57 kind 0. The sections after 57
        // also expect 0, but only because 57 left it there; the function that maps a section to
        // its kind answers -1 for them and for section 0.
        const int kind = section >= 1 && section <= 19 ? 2 : section >= 20 && section <= 38 ? 1 : 0;
        EXPECT_EQ(Sap2005WorksheetKindOfSection(section), section <= 57 && section >= 1 ? kind : -1)
            << section;
        EXPECT_EQ(gSapReport.SAPWorksheetKind, kind) << "section " << section;
        if (section == 0 || section == 60 || section == 61 || section == 63) {
            EXPECT_TRUE(seen.empty()) << section;
            EXPECT_EQ(lastResult, SectionResult::Complete) << section;
            continue;
        }
        // Has to stop the test on failure, because the check of the name reads the first entry.
        ASSERT_EQ(seen.size(), 1U) << section;
        // Position within the worksheet, counted from zero. Section 45 gives 44 % 19 = 6, which is
        // MeanInternalTemperature in the table above.
        const int place = section <= 57 ? (section - 1) % 19 : -1;
        const std::string want = place >= 0 ? namedRoutines()[static_cast<std::size_t>(place)].Name
                                 : section == 58 ? "ComplianceCheckList"
                                 : section == 59 ? "InputData"
                                 : section == 62 ? "Overheating"
                                 : section == 64 ? "SummaryPage"
                                 : section == 65 ? "PriceSummary"
                                 : section == 66 ? "EPCPages"
                                                 : "ZeroCarbonHome";
        EXPECT_EQ(std::get<0>(seen.front()), want) << section;
        // The routine's answer is the dispatcher's.
        EXPECT_EQ(lastResult, SectionResult::PageFull) << section;
    }
    // The single sections keep the kind of the section before them.
    gSapReport.SAPWorksheetKind = 2;
    // Starts from 2 because the loop ended at 0, where a kept value could not be told from one
    // that was set to 0.
    dispatch(64);
    EXPECT_EQ(gSapReport.SAPWorksheetKind, 2);
}

TEST_F(Sap2005SectionDispatcherTest, FirstPassCallsNoRoutineAndSkippedSectionsKeepTheFirstState) {
    gSapReport.Sections.setChecked(SectionBox::zSAPWorksheetCB, true);
    gSapReport.SAPFirstSectionOnPage = true;
    // Section 41 belongs to the worksheet of sections 39 to 51, whose box is not ticked here.
    // Section 2 below is under the ticked box, so it clears the flag even though its routine is
    // not called.
    EXPECT_TRUE(dispatch(41).SectionSkipped);
    EXPECT_TRUE(gSapReport.SAPFirstSectionOnPage) << "a skipped section leaves it";
    EXPECT_FALSE(dispatch(2, false).SectionSkipped);
    EXPECT_TRUE(calls.empty()) << "the first pass of the dry run draws nothing";
    EXPECT_FALSE(gSapReport.SAPFirstSectionOnPage);
    // Section 0 is not skipped either, and draws nothing.
    gSapReport.SAPFirstSectionOnPage = true;
    EXPECT_FALSE(dispatch(0).SectionSkipped);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(lastResult, SectionResult::Complete);
}

// The preparation both SAP dispatchers share is tested with the SAP 2009/2012 one; here that
// it is done.
TEST_F(Sap2005SectionDispatcherTest, PreparesTheSectionAndClearsTheFooterSuppression) {
    gSapReport.Sections.setChecked(SectionBox::zSAPWorksheetCB, true);
    gPrint.GlobalWorksheetColumns[0] = 1.0;
    // Set beforehand so that the check below sees the dispatcher clear it. In the same way this
    // test writes only column 0, and column 4 is expected to be filled in by the dispatch.
    gSapReport.SAPSuppressFooter = true;
    dispatch(2);
    EXPECT_FALSE(gSapReport.SAPSuppressFooter);
    EXPECT_DOUBLE_EQ(gPrint.GlobalWorksheetColumns[4], 6.75);
}

TEST_F(Sap2005SectionDispatcherTest, PriceSummaryMovesOneLineDownAndPrintsNothing) {
    // Replaces the stubs, as this test is about what the real routine does.
    Sap2005Sections() = DefaultSap2005Sections();
    gSapReport.Sections.setChecked(SectionBox::PriceCB, true);
    // The font has to be set before the line height is measured from it. The distance moved is
    // then compared with that height, not with a fixed number.
    SetBasePrintFont();
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    gPrint.GlobalPrintY = 2;
    dispatch(65);
    EXPECT_EQ(lastResult, SectionResult::Complete);
    EXPECT_DOUBLE_EQ(gPrint.GlobalPrintY, 2 + gPrint.GlobalLineHeight);
    EXPECT_TRUE(device.callsOf(CanvasCallKind::TextOut).empty());
}

TEST_F(Sap2005SectionDispatcherTest, RoutineNotYetProvidedIsNeutral) {
    // Fills the table with the real routines before one is removed, so the silence of section 64
    // comes from its empty slot alone. An empty slot counts as Complete, which lets a report go on
    // to its next section.
    Sap2005Sections() = DefaultSap2005Sections();
    gSapReport.Sections.checkAll();
    // Every routine of the report is provided: one taken out is neutral.
    Sap2005Sections().DrawV98SummaryPage = nullptr;
    dispatch(64);
    EXPECT_EQ(lastResult, SectionResult::Complete);
    EXPECT_TRUE(device.callsOf(CanvasCallKind::TextOut).empty());
}

} // namespace
