/*
 * Checks how DrawSAP2012Section turns a section number from 0 to 175 into a routine call, a
 * worksheet kind, a skip or a footer flag. The fixture fills the global routine table with stubs
 * that note their name, section and kind, so the routing is seen without real drawing. Tests set
 * the boxes, the preview flag and the dwelling in global state, then call dispatch() for single
 * sections or DrawSAPPage for a whole preview. Because that state is shared, tests that loop over
 * table rows reset it and set it up again for each row.
 */
#include "printing/sap2012/Sap2012SectionDispatcher.h"

#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "printing/sapreport/SapPageRoutine.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "tests/printing/PrintingTestSupport.h"

#include <gmock/gmock.h>
#include <set>

namespace {

using ::testing::ElementsAreArray;
using R = Sap2012SectionRoutines;

// Every routine of the dispatch table by name.
using NamedRoutine = NamedSectionRoutine<R>;
// Built once and returned by reference. The member pointers let a loop replace the slots; a
// routine missing from this list would keep its real code and leave no trace in calls.
const std::vector<NamedRoutine>& namedRoutines() {
    static const std::vector<NamedRoutine> routines{
        {&R::DrawDimensionsSection, "Dimensions"},
        {&R::DrawVentilationSection, "Ventilation"},
        {&R::DrawHeatLossSection, "HeatLoss"},
        {&R::DrawWaterHeatingSection, "WaterHeating"},
        {&R::DrawInternalGainsSection, "InternalGains"},
        {&R::DrawSolarGainsSection, "SolarGains"},
        {&R::DrawMeanInternalTemperatureSection, "MeanInternalTemperature"},
        {&R::DrawSpaceHeatingSection, "SpaceHeating"},
        {&R::DrawSpaceCoolingSection, "SpaceCooling"},
        {&R::DrawFabricEnergyEfficiencySection, "FabricEnergyEfficiency"},
        {&R::DrawEnergyRequirementsSection, "EnergyRequirements"},
        {&R::DrawFuelCostsSection, "FuelCosts"},
        {&R::DrawSAPRatingSection, "SAPRating"},
        {&R::DrawCO2EmissionsSection, "CO2Emissions"},
        {&R::DrawPrimaryEnergySection, "PrimaryEnergy"},
        {&R::DrawCodeForSustainableHomesSection, "CodeForSustainableHomes"},
        {&R::DrawPartLChecklistSection, "PartLChecklist"},
        {&R::DrawInputDataSection, "InputData"},
        {&R::DrawOverheatingSection, "Overheating"},
        {&R::DrawEPCPages2012, "EPCPages"},
        {&R::DrawLowZeroCarbonPage, "LowZeroCarbon"},
        {&R::DrawThermalBridgeValuesSection, "ThermalBridgeValues"},
    };
    return routines;
}

// One call of a stub routine: its name, the section and the worksheet kind it saw.
struct RoutineCall {
    std::string Name;
    int Section;
    int Kind;
    // The matchers compare recorded calls with ==, so name, section and kind must all agree.
    bool operator==(const RoutineCall&) const = default;
};

// Found by GoogleTest through the argument's type, so a failed match prints calls as, for example,
// SpaceCooling@49/0.
void PrintTo(const RoutineCall& call, std::ostream* os) {
    *os << call.Name << "@" << call.Section << "/" << call.Kind;
}

// The full worksheet's sub-sections, in order.
const std::vector<std::string> kFullWorksheet{"Dimensions",
                                              "Ventilation",
                                              "HeatLoss",
                                              "WaterHeating",
                                              "InternalGains",
                                              "SolarGains",
                                              "MeanInternalTemperature",
                                              "SpaceHeating",
                                              "SpaceCooling",
                                              "EnergyRequirements",
                                              "FuelCosts",
                                              "SAPRating",
                                              "CO2Emissions",
                                              "PrimaryEnergy"};

class Sap2012SectionDispatcherTest : public PrintingTest {
protected:
    // Sets up the canvas and page limit, then replaces the listed routines. The stubs capture
    // this, so they may run only while the fixture is alive.
    Sap2012SectionDispatcherTest() {
        SetPrintCanvas(&device);
        gPrint.GlobalPageBottomLimit = 11;
        for (const NamedRoutine& routine : namedRoutines()) {
            Sap2012Sections().*routine.Slot = [this, name = routine.Name](SAPPageContext& c) {
                // The kind is read at the moment of the call. This also checks order: the
                // dispatcher must have set the kind before it calls the routine.
                calls.push_back({name, c.SectionNumber, gSapReport.SAPWorksheetKind});
                return SectionResult::Complete;
            };
        }
    }

    // The version counts on the first call only, as later calls return the dwelling already
    // chosen. A test that needs several versions calls selectSap2012Dwelling() itself.
    TSAP_V99_Dwelling& dwelling(int version = 990) {
        if (m_dwelling == nullptr)
            m_dwelling = &selectSap2012Dwelling(version);
        return *m_dwelling;
    }

    // The dispatcher's answer for a section of the full report (or the preview), drawn or only
    // looked at (the first pass of the dry run).
    SAPPageContext dispatch(int section, bool draw = true) {
        SAPPageContext context;
        context.SectionNumber = section;
        context.DrawSection = draw;
        // The outcome comes back in two places: the result goes to lastResult, while
        // SectionSkipped is read from the returned context.
        lastResult = DrawSAP2012Section(context);
        return context;
    }

    std::vector<RoutineCall> calls;
    // Starts as PageFull, so a test that finds Complete knows that the dispatcher returned it.
    SectionResult lastResult = SectionResult::PageFull;

private:
    TSAP_V99_Dwelling* m_dwelling = nullptr;
};

TEST_F(Sap2012SectionDispatcherTest, SectionsSelectedUnderEachBox) {
    // What no box controls: the closing section of the EPC costs worksheet, the improved
    // dwelling's EPC costs and the numbers past the last section.
    std::set<int> uncontrolled = SectionRange(152, 175);
    // Section 132 lies between the ranges of two boxes and outside 152 to 175, so it is added by
    // hand.
    uncontrolled.insert(132);
    using enum SectionBox;
    // Section 69 stands under two boxes, and either one selects it. Numbers such as 15 to 20, 35
    // to 40, 63, 64 and 66 are in neither this map nor the uncontrolled set.
    const std::map<SectionBox, std::set<int>> expected{
        {CodeForSustainableHomesCB, {0}},
        {zSAPWorksheetCB, SectionRange(1, 14)},
        {PrintTERCB,
         [] {
             // The lambda runs at once and leaves 13 numbers, 21 to 34 without 29.
             std::set<int> s = SectionRange(21, 34);
             s.erase(29); // the notional dwelling's space cooling never prints
             return s;
         }()},
        {PrintRegsWorkSheetCB, SectionRange(41, 54)},
        {PartLcheckCB, {61}},
        {InputDataCB, {62}},
        {PartLComplianceCB, {65}},
        {CertificateCB, {67}},
        {PriceCB, {68}},
        {EnergyRatingNoticeCB, {69}},
        {PEA_EPC_CB, {69}},
        {zAssessmentOfZeroCarbonHomeCB, {70}},
        {FEEWorksheetCB, SectionRange(71, 81)},
        {StandardCaseWorksheetCB, SectionRange(82, 95)},
        {HtbValuesCB, {96}},
        {TER_FEE_WorksheetCB, SectionRange(97, 107)},
        {HeatDemandWorksheetCB, SectionRange(108, 116)},
        {EPCCostsCB, SectionRange(117, 131)},
        {SAPWorksheetImprovedDwellingCB, SectionRange(133, 151)},
    };
    // Selects version 990, for which an entered y-value does not drop the target worksheets, so
    // the boxes alone decide here.
    dwelling();
    ExpectSectionsUnderEachBox(DrawSAP2012Section, 175, uncontrolled, expected);
}

TEST_F(Sap2012SectionDispatcherTest, WorksheetKindOfEveryNumber) {
    // Sections First to Last leave the kind at Kind; the sections outside the worksheets keep
    // the kind of the section before them.
    struct Row {
        // Both ends are included.
        int First;
        int Last;
        int Kind;
    };
    // The rows cover 0 to 175 without a gap and must stay in rising order, since some kinds are
    // carried over: 61 to 64 still show the 0 set for 41 to 60, and 96 still shows the 5 of the
    // worksheet before it.
    const Row rows[] = {
        {0, 0, 0},     {1, 20, 2},    {21, 40, 1},    {41, 60, 0},  {61, 64, 0},
        {65, 70, 2},   {71, 81, 3},   {82, 96, 5},    {97, 107, 6}, {108, 116, 7},
        {117, 132, 8}, {133, 151, 9}, {152, 175, 10},
    };
    dwelling();
    gSapReport.Sections.checkAll();
    // A known start value, because section 0 is expected to show 0 and would otherwise depend on
    // what was there before.
    gSapReport.SAPWorksheetKind = 0;
    for (const Row& row : rows) {
        for (int section = row.First; section <= row.Last; ++section) {
            // The sections are only looked at, not drawn, so this also shows that the kind is set
            // in the first pass of a dry run.
            dispatch(section, false);
            EXPECT_EQ(gSapReport.SAPWorksheetKind, row.Kind) << "section " << section;
        }
    }
}

TEST_F(Sap2012SectionDispatcherTest, Section29IsNeverDrawnNotEvenInThePreview) {
    dwelling();
    gSapReport.Sections.checkAll();
    // The calls are cleared in each round, so the preview round cannot pass on what the first one
    // recorded.
    for (const bool preview : {false, true}) {
        gSapReport.SAPSectionPreview = preview;
        calls.clear();
        // Both numbers are the ninth sub-section, space cooling, of their worksheets: 21 + 8 = 29
        // and 41 + 8 = 49.
        EXPECT_TRUE(dispatch(29).SectionSkipped);
        EXPECT_FALSE(dispatch(49).SectionSkipped);
        // Space cooling of the dwelling's own worksheet prints; that of the notional does not.
        EXPECT_THAT(calls, ElementsAreArray({RoutineCall{"SpaceCooling", 49, 0}}));
    }
}

TEST_F(Sap2012SectionDispatcherTest, UserYvalueDropsTheTargetWorksheetsOfSap2012Only) {
    struct Row {
        int Version;
        bool Yvalue;
        bool Preview;
        int Section;
        bool Skipped;
    };
    // A section is dropped when version 992, an entered y-value and a target worksheet come
    // together. Each false row takes away one of the three: the version, the y-value or the
    // worksheet.
    const Row rows[] = {
        {992, true, false, 21, true},  // the notional dwelling's worksheet
        {992, true, false, 100, true}, // the target fabric energy efficiency worksheet
        {992, true, true, 21, true},   // in the section preview too
        {990, true, false, 21, false}, // a SAP 2009 dwelling prints them
        {990, true, false, 100, false},
        {992, false, false, 21, false}, // junctions entered: both print
        {992, true, false, 41, false},  // the other worksheets print
        {992, true, false, 72, false},
    };
    for (const Row& row : rows) {
        // After the reset the canvas, dwelling, boxes and preview flag are set again. The stubs
        // are not, which is enough here because only SectionSkipped is read.
        resetForRow();
        SetPrintCanvas(&device);
        TSAP_V99_Dwelling& house = selectSap2012Dwelling(row.Version);
        house.EnterThermalBridgingYvalue = row.Yvalue;
        gSapReport.Sections.checkAll();
        gSapReport.SAPSectionPreview = row.Preview;
        EXPECT_EQ(dispatch(row.Section).SectionSkipped, row.Skipped)
            << row.Version << " section " << row.Section << (row.Preview ? " preview" : "");
    }
}

TEST_F(Sap2012SectionDispatcherTest, PreviewDrawsEverySectionOfItsGroup) {
    // Numbers the names in sequence from first: with 21, Dimensions is 21, Ventilation 22 and
    // PrimaryEnergy 34.
    auto names = [](const std::vector<std::string>& subSections, int first) {
        std::vector<std::pair<std::string, int>> named;
        for (const std::string& name : subSections)
            named.emplace_back(name, first++);
        return named;
    };
    // The first nine sub-sections plus the fabric energy efficiency make ten names, which fill 71
    // to 80. Section 81, the last of that worksheet, calls no routine.
    std::vector<std::string> fabric(kFullWorksheet.begin(), kFullWorksheet.begin() + 9);
    fabric.push_back("FabricEnergyEfficiency");
    std::vector<std::string> epcCosts = fabric;
    // Adds the remaining five sub-sections after the fabric energy efficiency. That makes 15
    // names, numbered 117 to 131, the range of the EPC costs box.
    epcCosts.insert(epcCosts.end(), kFullWorksheet.begin() + 9, kFullWorksheet.end());
    // Numbered before anything is removed, so the sections after the gap keep their numbers: what
    // is left is 21 to 28 and 30 to 33.
    std::vector<std::pair<std::string, int>> notional = names(kFullWorksheet, 21);
    notional.erase(notional.begin() + 8); // 29
    notional.pop_back();                  // 34 begins the next group's range
    auto ratings = names(kFullWorksheet, 1);

    struct Row {
        int Group;
        std::vector<std::pair<std::string, int>> Called;
        int Kind;
    };
    // Group 8 drops the last two fabric names, space cooling and fabric energy efficiency, which
    // leaves eight sections, 108 to 115.
    const Row rows[] = {
        {0, ratings, 2},
        {1, notional, 1},
        {3, {{"PartLChecklist", 61}}, 0},
        {4, {{"Overheating", 65}}, 2},
        {5, names(fabric, 71), 3},
        {8, names(std::vector<std::string>(fabric.begin(), fabric.end() - 2), 108), 7},
        {9, names(epcCosts, 117), 8},
    };
    for (const Row& row : rows) {
        resetForRow();
        calls.clear();
        // Put in again after the reset and before the page is drawn, so that the calls are
        // recorded for every row.
        for (const NamedRoutine& routine : namedRoutines())
            Sap2012Sections().*routine.Slot = [this, name = routine.Name](SAPPageContext& c) {
                calls.push_back({name, c.SectionNumber, gSapReport.SAPWorksheetKind});
                return SectionResult::Complete;
            };
        selectSap2012Dwelling(992); // every box clear
        // Stops the test if the page fails, as comparing the calls would then mean little. With no
        // box set, it must be the preview that gets the sections drawn.
        ASSERT_TRUE(
            DrawSAPPage(device, 1, 600, 600, row.Group, KivoProducts::id_CalvixSAPV98, false, false)
                .Ok);
        std::vector<RoutineCall> want;
        for (const auto& [name, section] : row.Called)
            want.push_back({name, section, row.Kind});
        EXPECT_THAT(calls, ElementsAreArray(want)) << "group " << row.Group;
    }
}

TEST_F(Sap2012SectionDispatcherTest, OnlyTheClosingSectionsSuppressTheFooter) {
    dwelling();
    gSapReport.Sections.checkAll();
    // Set by name, so the test does not rely on checkAll() covering this box.
    gSapReport.Sections.setChecked(SectionBox::EnergyRatingNoticeCB, true);
    std::set<int> suppressed;
    for (int section = 0; section <= 175; ++section) {
        dispatch(section);
        EXPECT_EQ(lastResult, SectionResult::Complete) << section;
        // Read after every section. As 82 must be missing from the set although 81 is in it, the
        // flag has to be cleared again by the section that follows.
        if (gSapReport.SAPSuppressFooter)
            suppressed.insert(section);
    }
    std::set<int> want{81, 107, 132};
    want.merge(SectionRange(171, 175));
    EXPECT_EQ(suppressed, want);
    // A skipped closing section draws nothing and sets nothing.
    gSapReport.Sections = SectionsToPrint{};
    EXPECT_TRUE(dispatch(81).SectionSkipped);
    // The loop ended on section 175 with the flag set, so false here shows that a skipped section
    // clears it and does not merely leave it alone.
    EXPECT_FALSE(gSapReport.SAPSuppressFooter);
}

TEST_F(Sap2012SectionDispatcherTest, PreparesTheSectionAndEndsTheFirstSectionState) {
    dwelling();
    // Only this box is set, so section 41 is skipped and section 2 is drawn.
    gSapReport.Sections.setChecked(SectionBox::zSAPWorksheetCB, true);
    gPrint.GlobalWorksheetColumns[0] = 1.0;
    // A font unlike the base one, so the check below can tell that the dispatcher set its own.
    SetPrintFont(QStringLiteral("Arial"), FontStyle::Bold, 14);
    gSapReport.SAPFirstSectionOnPage = true;
    EXPECT_TRUE(dispatch(41).SectionSkipped);
    EXPECT_TRUE(gSapReport.SAPFirstSectionOnPage) << "a skipped section leaves it";
    dispatch(2);
    EXPECT_FALSE(gSapReport.SAPFirstSectionOnPage);

    // The widths and heights are measured after dispatch(), once the base font is in place; taken
    // earlier, they would be measured in the bold 14 point font.
    const auto& columns = gPrint.GlobalWorksheetColumns;
    EXPECT_DOUBLE_EQ(columns[1], 1.0 + TextWidthInches(QStringLiteral("House type   ")));
    EXPECT_DOUBLE_EQ(columns[2], 4.5);
    EXPECT_DOUBLE_EQ(columns[3], 5.5);
    EXPECT_DOUBLE_EQ(columns[4], 6.75);
    EXPECT_DOUBLE_EQ(columns[5], 7.75);
    EXPECT_EQ(device.font(), BasePrintFont());
    EXPECT_DOUBLE_EQ(gPrint.GlobalLineHeight, TextHeightInches(QStringLiteral("Xy")));
}

TEST_F(Sap2012SectionDispatcherTest, RoutineNotYetProvidedIsNeutral) {
    dwelling();
    gSapReport.Sections.setChecked(SectionBox::zSAPWorksheetCB, true);
    Sap2012Sections() = DefaultSap2012Sections();
    // Section 14 is the 14th sub-section of the rating worksheet, primary energy, so emptying this
    // slot is what it meets. An empty slot must count as complete and write no text.
    Sap2012Sections().DrawPrimaryEnergySection = nullptr;
    dispatch(14); // 13a of the rating worksheet

    EXPECT_EQ(lastResult, SectionResult::Complete);
    EXPECT_TRUE(device.callsOf(CanvasCallKind::TextOut).empty());
    // The table is global, so the empty slot is replaced before another test can meet it.
    Sap2012Sections() = DefaultSap2012Sections();
}

} // namespace
