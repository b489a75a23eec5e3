#include "printing/sap2012/Sap2012SectionDispatcher.h"

#include "core/CoreGlobals.h"
#include "printing/epc/EpcPageSequence.h"
#include "printing/sap2012/ChecklistAndInputDataSections.h"
#include "printing/sap2012/CodeForSustainableHomesSection.h"
#include "printing/sap2012/LowZeroCarbonPage.h"
#include "printing/sap2012/OverheatingSection.h"
#include "printing/sap2012/ThermalBridgeValuesSection.h"
#include "printing/sap2012/worksheet/WorksheetSections.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SectionFrame.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using R = Sap2012SectionRoutines;
using Slot = Sap2012SectionRoutine R::*;

// Every sub-section of a worksheet in worksheet order: 1 to 8c (the first nine), 8f, 9 to 13.
constexpr std::array<Slot, 15> kSubSections{
    &R::DrawDimensionsSection,
    &R::DrawVentilationSection,
    &R::DrawHeatLossSection,
    &R::DrawWaterHeatingSection,
    &R::DrawInternalGainsSection,
    &R::DrawSolarGainsSection,
    &R::DrawMeanInternalTemperatureSection,
    &R::DrawSpaceHeatingSection,
    &R::DrawSpaceCoolingSection,
    &R::DrawFabricEnergyEfficiencySection,
    &R::DrawEnergyRequirementsSection,
    &R::DrawFuelCostsSection,
    &R::DrawSAPRatingSection,
    &R::DrawCO2EmissionsSection,
    &R::DrawPrimaryEnergySection,
};
constexpr std::size_t kSectionsTo8c = 9;
constexpr std::size_t kFabricEfficiencyPlace = 9;
constexpr std::size_t kResultSections = 5; // 9 to 13

// One worksheet of the report: its section numbers First to Last, the worksheet kind of its
// sections up to LastOfKind, the box that selects its sections up to LastOfBox (none: no box).
// Its sub-sections follow from First on: 1 to 8c, then 8f when it has the fabric energy
// efficiency, then 9 to 13 when it has the results. The places after them are spare (nothing
// drawn, complete), or, with ClosedByLast, the last one closes the worksheet (no footer).
struct WorksheetGroup {
    int First;
    int Last;
    int Kind;
    int LastOfKind;
    std::optional<SectionBox> Box;
    int LastOfBox;
    bool FabricEfficiency;
    bool Results;
    bool ClosedByLast;
    // Its spare places are skipped in the full report.
    bool SpareSkippedInReport;
};

using enum SectionBox;
const std::array<WorksheetGroup, 10> kWorksheetGroups{{
    {1, 20, 2, 20, zSAPWorksheetCB, 20, false, true, false, true},
    {21, 40, 1, 40, PrintTERCB, 40, false, true, false, true},
    {41, 60, 0, 60, PrintRegsWorkSheetCB, 60, false, true, false, true},
    {71, 81, 3, 80, FEEWorksheetCB, 81, true, false, true, false},
    {82, 95, 5, 95, StandardCaseWorksheetCB, 95, false, true, false, false},
    {97, 107, 6, 107, TER_FEE_WorksheetCB, 107, true, false, true, false},
    {108, 116, 7, 116, HeatDemandWorksheetCB, 116, false, false, false, false},
    {117, 132, 8, 131, EPCCostsCB, 131, true, true, true, false},
    {133, 151, 9, 151, SAPWorksheetImprovedDwellingCB, 151, false, true, false, false},
    {152, 170, 10, 170, std::nullopt, 170, false, true, false, false},
}};

// The sections outside the worksheets: the routine (none: nothing drawn, complete), the box
// that selects it (a second box that selects it as well), the worksheet kind it sets (-1: none).
struct SingleSection {
    int Section;
    Slot Routine;
    std::optional<SectionBox> Box;
    std::optional<SectionBox> OrBox;
    int Kind;
};
const std::array<SingleSection, 12> kSingleSections{{
    {0, &R::DrawCodeForSustainableHomesSection, CodeForSustainableHomesCB, std::nullopt, -1},
    {61, &R::DrawPartLChecklistSection, PartLcheckCB, std::nullopt, -1},
    {62, &R::DrawInputDataSection, InputDataCB, std::nullopt, -1},
    {63, nullptr, std::nullopt, std::nullopt, -1},
    {64, nullptr, std::nullopt, std::nullopt, -1},
    {65, &R::DrawOverheatingSection, PartLComplianceCB, std::nullopt, 2},
    {66, nullptr, std::nullopt, std::nullopt, -1},
    {67, nullptr, CertificateCB, std::nullopt, -1},
    {68, nullptr, PriceCB, std::nullopt, -1},
    {69, &R::DrawEPCPages2012, EnergyRatingNoticeCB, PEA_EPC_CB, -1},
    {70, &R::DrawLowZeroCarbonPage, zAssessmentOfZeroCarbonHomeCB, std::nullopt, -1},
    {96, &R::DrawThermalBridgeValuesSection, HtbValuesCB, std::nullopt, -1},
}};

// Skipped in every mode, the section preview included: the space cooling of the notional
// dwelling and three unused places.
constexpr std::array kAlwaysSkipped{29, 63, 64, 66};
// The last section of the report; the numbers above it close the report.
constexpr int kLastSection = 170;

const WorksheetGroup* groupOf(int Section) {
    for (const WorksheetGroup& group : kWorksheetGroups)
        if (Section >= group.First && Section <= group.Last)
            return &group;
    return nullptr;
}

// The routine of the sub-section at Place (0 for First) of the worksheet; none for a spare place.
Slot subSectionAt(const WorksheetGroup& Group, std::size_t Place) {
    if (Place < kSectionsTo8c)
        return kSubSections[Place];
    Place -= kSectionsTo8c;
    if (Group.FabricEfficiency) {
        if (Place == 0)
            return kSubSections[kFabricEfficiencyPlace];
        --Place;
    }
    if (Group.Results && Place < kResultSections)
        return kSubSections[kFabricEfficiencyPlace + 1 + Place];
    return nullptr;
}

const SingleSection* singleOf(int Section) {
    for (const SingleSection& single : kSingleSections)
        if (single.Section == Section)
            return &single;
    return nullptr;
}

// Whether the section is selected for the full report by the sections to print.
bool selectedInReport(int Section) {
    const SectionsToPrint& sections = gSapReport.Sections;
    if (const WorksheetGroup* group = groupOf(Section)) {
        const auto place = static_cast<std::size_t>(Section - group->First);
        const bool spare = subSectionAt(*group, place) == nullptr &&
                           !(group->ClosedByLast && Section == group->Last);
        if (spare && group->SpareSkippedInReport)
            return false;
        if (group->Box && Section <= group->LastOfBox)
            return sections.checked(*group->Box);
        return true;
    }
    if (const SingleSection* single = singleOf(Section))
        return SelectedByBoxes(single->Box, single->OrBox);
    return true; // above the last section: no box
}

// With a user y-value, a SAP 2012 report has no notional (TER) and no target fabric energy
// efficiency worksheet: thermal bridging entered that way is not valid for them.
bool skippedForUserYvalue() {
    const int kind = gSapReport.SAPWorksheetKind;
    if (kind != 1 && kind != 6)
        return false;
    const SuppressMessagesGuard quiet;
    const TSAP_V99_Dwelling* worksheet = CurrentWorksheetDwelling();
    if (worksheet == nullptr)
        return false;
    const TSAP_V99_Dwelling* parent = worksheet->ParentSAP_V99_Dwelling != nullptr
                                          ? worksheet->ParentSAP_V99_Dwelling
                                          : worksheet;
    return IsSap2012OrLater(parent->getSAPVersion()) && parent->EnterThermalBridgingYvalue;
}

// A place without a routine (the spare and unused numbers) is the empty section.
SectionResult callRoutine(Slot Routine, SAPPageContext& Context) {
    if (Routine == nullptr)
        return DrawEmptySection(Context);
    return CallSectionRoutine(Sap2012Sections(), Routine, Context);
}

// The section's routine; a closing section draws nothing and asks for no footer.
SectionResult drawSection(SAPPageContext& Context) {
    const int section = Context.SectionNumber;
    if (const WorksheetGroup* group = groupOf(section)) {
        if (group->ClosedByLast && section == group->Last) {
            gSapReport.SAPSuppressFooter = true;
            return SectionResult::Complete;
        }
        return callRoutine(subSectionAt(*group, static_cast<std::size_t>(section - group->First)),
                           Context);
    }
    if (const SingleSection* single = singleOf(section))
        return callRoutine(single->Routine, Context);
    if (section > kLastSection)
        gSapReport.SAPSuppressFooter = true;
    return SectionResult::Complete;
}

} // namespace

Sap2012SectionRoutines DefaultSap2012Sections() {
    Sap2012SectionRoutines routines;
    routines.DrawDimensionsSection = DrawDimensionsSection;
    routines.DrawVentilationSection = DrawVentilationSection;
    routines.DrawHeatLossSection = DrawHeatLossSection;
    routines.DrawWaterHeatingSection = DrawWaterHeatingSection;
    routines.DrawInternalGainsSection = DrawInternalGainsSection;
    routines.DrawSolarGainsSection = DrawSolarGainsSection;
    routines.DrawMeanInternalTemperatureSection = DrawMeanInternalTemperatureSection;
    routines.DrawSpaceHeatingSection = DrawSpaceHeatingSection;
    routines.DrawSpaceCoolingSection = DrawSpaceCoolingSection;
    routines.DrawFabricEnergyEfficiencySection = DrawFabricEnergyEfficiencySection;
    routines.DrawEnergyRequirementsSection = DrawEnergyRequirementsSection;
    routines.DrawFuelCostsSection = DrawFuelCostsSection;
    routines.DrawSAPRatingSection = DrawSAPRatingSection;
    routines.DrawCO2EmissionsSection = DrawCO2EmissionsSection;
    routines.DrawPrimaryEnergySection = DrawPrimaryEnergySection;
    routines.DrawCodeForSustainableHomesSection = DrawCodeForSustainableHomesSection;
    routines.DrawEPCPages2012 = DrawEPCPages2012;
    routines.DrawLowZeroCarbonPage = DrawLowZeroCarbonPage;
    routines.DrawPartLChecklistSection = DrawPartLChecklistSection;
    routines.DrawInputDataSection = DrawInputDataSection;
    routines.DrawOverheatingSection = DrawOverheatingSection;
    routines.DrawThermalBridgeValuesSection = DrawThermalBridgeValuesSection;
    return routines;
}

Sap2012SectionRoutines& Sap2012Sections() {
    return SectionRoutineTable<Sap2012SectionRoutines, DefaultSap2012Sections>();
}

int WorksheetKindOfSection(int Section) {
    if (const WorksheetGroup* group = groupOf(Section))
        return Section <= group->LastOfKind ? group->Kind : -1;
    if (const SingleSection* single = singleOf(Section))
        return single->Kind;
    return -1;
}

SectionResult DrawSAP2012Section(SAPPageContext& Context) {
    const int section = Context.SectionNumber;
    const DispatchedSection dispatched{selectedInReport(section), WorksheetKindOfSection(section),
                                       std::ranges::find(kAlwaysSkipped, section) !=
                                           kAlwaysSkipped.end()};
    return DispatchReportSection(Context, dispatched, skippedForUserYvalue,
                                 [&Context] { return drawSection(Context); });
}
