/*
 * Maps a section number of the SAP 2005 report to the routine that draws it, the worksheet kind it
 * works on and the boxes that select it. Numbers 1 to 57 are three worksheets sharing one table of
 * nineteen places; the others are looked up singly. DrawSAP2005Section gathers these answers and
 * hands them to DispatchReportSection with a callback that runs the routine. The routines sit in a
 * replaceable table, so the lookups yield member pointers and not functions.
 */
#include "printing/sap2005/Sap2005SectionDispatcher.h"

#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "printing/epc/EpcPageSequence.h"
#include "printing/sap2005/AdditionalInformationPages.h"
#include "printing/sap2005/Sap2005CheckListPages.h"
#include "printing/sap2005/Sap2005Overheating.h"
#include "printing/sap2005/Sap2005WorksheetSections.h"
#include "printing/sap2005/Sap2005ZeroCarbonHomePage.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SapSummaryPages.h"
#include "printing/sapreport/SectionFrame.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using R = Sap2005SectionRoutines;
using Slot = Sap2005SectionRoutine R::*;

// The sections of one worksheet in order: the thirteen worksheet sections, then the six
// additional-information pages.
constexpr std::array<Slot, 19> kWorksheetPlaces{
    &R::DrawV98WorksheetTitleAndDimensions,
    &R::DrawV98VentilationRate,
    &R::DrawV98HeatLosses,
    &R::DrawV98WaterHeating,
    &R::DrawV98InternalGains,
    &R::DrawV98SolarGains,
    &R::DrawV98MeanInternalTemperature,
    &R::DrawV98DegreeDays,
    &R::DrawV98EnergyRequirements,
    &R::DrawV98FuelCosts,
    &R::DrawV98SAPRating,
    &R::DrawV98CO2Emissions,
    &R::DrawV98PrimaryEnergy,
    &R::DrawV98InfoConstructionElements,
    &R::DrawV98InfoDimensions,
    &R::DrawV98InfoWaterHeating,
    &R::DrawV98InfoOpenings,
    &R::DrawV98InfoPrimaryHeating,
    &R::DrawV98InfoSecondaryHeating,
};
// The additional-information pages start at this place; the full report skips them.
constexpr std::size_t kFirstInfoPlace = 13;

using enum SectionBox;

// One worksheet of the report: its first section, the worksheet kind of its sections and the
// box that selects them.
struct WorksheetGroup {
    int First;
    int Kind;
    SectionBox Box;
};
// Each group spans the nineteen places of kWorksheetPlaces, so the starts are 1, 1 + 19 = 20 and
// 20 + 19 = 39, and the single sections begin at 58. A place added to that table would shift them
// all.
constexpr std::array<WorksheetGroup, 3> kWorksheetGroups{{
    {1, 2, zSAPWorksheetCB},
    {20, 1, PrintTERCB},
    {39, 0, PrintRegsWorkSheetCB},
}};

// The sections outside the worksheets: the routine (none: nothing drawn), the box that selects it
// (none: no box) and a second box that selects it as well.
struct SingleSection {
    int Section;
    Slot Routine;
    std::optional<SectionBox> Box;
    std::optional<SectionBox> OrBox;
};
const std::array<SingleSection, 11> kSingleSections{{
    {0, nullptr, std::nullopt, std::nullopt},
    {58, &R::DrawV98ComplianceCheckList, PartLcheckCB, std::nullopt},
    {59, &R::DrawV98InputData, InputDataCB, std::nullopt},
    {60, nullptr, std::nullopt, std::nullopt},
    {61, nullptr, std::nullopt, std::nullopt},
    {62, &R::DrawV98Overheating, PartLComplianceCB, std::nullopt},
    {63, nullptr, std::nullopt, std::nullopt}, // the room test of the checklist pages
    {64, &R::DrawV98SummaryPage, CertificateCB, std::nullopt},
    {65, &R::DrawV98PriceSummary, PriceCB, std::nullopt},
    {66, &R::DrawEPCPages2005, EnergyRatingNoticeCB, PEA_EPC_CB},
    {67, &R::DrawZeroCarbonHomePage, zAssessmentOfZeroCarbonHomeCB, std::nullopt},
}};

// Skipped in every mode, the section preview included.
constexpr std::array kAlwaysSkipped{60, 61, 63};
// Has to match the highest number in kSingleSections, as the dispatcher completes larger numbers
// without looking for a routine.
constexpr int kLastSection = 67;

// The upper bound is exclusive: section 20 fails 20 < 1 + 19 and so falls to the second group.
// Section 0 and numbers from 58 up give null.
const WorksheetGroup* groupOf(int Section) {
    for (const WorksheetGroup& group : kWorksheetGroups)
        if (Section >= group.First &&
            Section < group.First + static_cast<int>(kWorksheetPlaces.size()))
            return &group;
    return nullptr;
}

// Section must come from this group. A smaller number would give a negative difference, which
// turns into a huge index when cast to size_t.
std::size_t placeIn(const WorksheetGroup& Group, int Section) {
    return static_cast<std::size_t>(Section - Group.First);
}

const SingleSection* singleOf(int Section) {
    for (const SingleSection& single : kSingleSections)
        if (single.Section == Section)
            return &single;
    return nullptr;
}

// Whether the full report prints the section.
bool selectedInReport(int Section) {
    const SectionsToPrint& sections = gSapReport.Sections;
    // The place is tested along with the box: section 13 is place 12 and prints when its box is
    // ticked, while section 14 is place 13, the first information page, and is left out even then.
    if (const WorksheetGroup* group = groupOf(Section))
        return placeIn(*group, Section) < kFirstInfoPlace && sections.checked(group->Box);
    if (const SingleSection* single = singleOf(Section))
        return SelectedByBoxes(single->Box, single->OrBox);
    return false; // above the last section
}

// Null covers both a number without an entry and an entry without a routine, such as 60.
Slot routineOf(int Section) {
    if (const WorksheetGroup* group = groupOf(Section))
        return kWorksheetPlaces[placeIn(*group, Section)];
    if (const SingleSection* single = singleOf(Section))
        return single->Routine;
    return nullptr;
}

} // namespace

// Sets the fields to the free functions of the same names. A field added to the struct needs a
// line here too, or it stays an empty std::function.
Sap2005SectionRoutines DefaultSap2005Sections() {
    Sap2005SectionRoutines routines;
    routines.DrawV98WorksheetTitleAndDimensions = DrawV98WorksheetTitleAndDimensions;
    routines.DrawV98VentilationRate = DrawV98VentilationRate;
    routines.DrawV98HeatLosses = DrawV98HeatLosses;
    routines.DrawV98WaterHeating = DrawV98WaterHeating;
    routines.DrawV98InternalGains = DrawV98InternalGains;
    routines.DrawV98SolarGains = DrawV98SolarGains;
    routines.DrawV98MeanInternalTemperature = DrawV98MeanInternalTemperature;
    routines.DrawV98DegreeDays = DrawV98DegreeDays;
    routines.DrawV98EnergyRequirements = DrawV98EnergyRequirements;
    routines.DrawV98FuelCosts = DrawV98FuelCosts;
    routines.DrawV98SAPRating = DrawV98SAPRating;
    routines.DrawV98CO2Emissions = DrawV98CO2Emissions;
    routines.DrawV98PrimaryEnergy = DrawV98PrimaryEnergy;
    routines.DrawV98InfoConstructionElements = DrawV98InfoConstructionElements;
    routines.DrawV98InfoDimensions = DrawV98InfoDimensions;
    routines.DrawV98InfoWaterHeating = DrawV98InfoWaterHeating;
    routines.DrawV98InfoOpenings = DrawV98InfoOpenings;
    routines.DrawV98InfoPrimaryHeating = DrawV98InfoPrimaryHeating;
    routines.DrawV98InfoSecondaryHeating = DrawV98InfoSecondaryHeating;
    routines.DrawV98ComplianceCheckList = DrawV98ComplianceCheckList;
    routines.DrawV98InputData = DrawV98InputData;
    routines.DrawV98Overheating = DrawV98Overheating;
    routines.DrawV98SummaryPage = DrawV98SummaryPage;
    routines.DrawV98PriceSummary = DrawV98PriceSummary;
    routines.DrawEPCPages2005 = DrawEPCPages2005;
    routines.DrawZeroCarbonHomePage = DrawZeroCarbonHomePage;
    return routines;
}

// The -1 covers the single sections as well as numbers outside the report.
int Sap2005WorksheetKindOfSection(int Section) {
    const WorksheetGroup* group = groupOf(Section);
    return group != nullptr ? group->Kind : -1;
}

SectionResult DrawSAP2005Section(SAPPageContext& Context) {
    const int section = Context.SectionNumber;
    // The three answers stay separate because the preview overrides the box selection but not the
    // fixed list of skipped sections.
    const DispatchedSection dispatched{
        selectedInReport(section), Sap2005WorksheetKindOfSection(section),
        std::ranges::find(kAlwaysSkipped, section) != kAlwaysSkipped.end()};
    // The callback holds the drawing back until DispatchReportSection has dealt with skipping and
    // set up the page. It refers to Context, so it must not outlive this call.
    return DispatchReportSection(Context, dispatched, {}, [&Context, section] {
        if (section > kLastSection)
            return SectionResult::Complete;
        // The table is fetched at the time of the call, so a routine replaced in Sap2005Sections
        // takes effect with the next section drawn.
        return CallSectionRoutine(Sap2005Sections(), routineOf(section), Context);
    });
}

// The context is left unnamed because nothing depends on it. Alignment is set only when there is a
// canvas, while the line advance happens either way.
SectionResult DrawV98PriceSummary(SAPPageContext&) {
    SetBasePrintFont();
    if (PrintDevice* canvas = gPrint.GlobalPrintCanvas)
        canvas->setTextAlignment(TextAlignment::Left);
    SetBasePrintFont();
    AdvanceLines(1);
    return SectionResult::Complete;
}
