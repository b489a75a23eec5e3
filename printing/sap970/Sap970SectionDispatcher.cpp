/*
 * Turns a section number into a call of the routine that draws it. The number must pass the
 * table's range, then the boxes ticked for printing, then the rules for Ireland, before a routine
 * runs with a fresh context. The dispatcher and the last section share the first-section flag in
 * gSapReport, which is why the order of drawing and clearing it matters.
 */
#include "printing/sap970/Sap970SectionDispatcher.h"

#include "core/CoreGlobals.h"
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"

#include "printing/sap2005/AdditionalInformationPages.h"
#include "printing/sap970/Sap970CompliancePages.h"
#include "printing/sap970/Sap970WorksheetSections.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SapSummaryPages.h"
#include "printing/sapreport/SectionFrame.h"
#include "sap2005/sap970/TDwelling.h"
#include "sapmodel/project/ProjectFinders.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using Routine = SectionResult (*)(SAPPageContext&);

// The routines of sections 1 to 26 by number.
constexpr std::array<Routine, 27> kRoutines{
    nullptr,
    DrawV97WorksheetTitleAndDimensions,
    DrawV97Ventilation,
    DrawV97HeatLosses,
    DrawV97WaterHeating,
    DrawV97InternalGains,
    DrawV97SolarGains,
    DrawV97MeanInternalTemperature,
    DrawV97DegreeDays,
    DrawV97SpaceHeating,
    DrawV97FuelCosts,
    DrawV97SAPRating,
    DrawV97CO2Emissions,
    DrawV97InfoConstructionElements,
    DrawV97InfoDimensions,
    DrawV97InfoWaterHeating,
    DrawV97InfoOpenings,
    DrawV97InfoPrimaryHeating,
    DrawV97InfoSecondaryHeating,
    DrawV97ComplianceSummary,
    DrawV97RequirementText,
    DrawV97ElementalUvalues,
    DrawV97TargetUvalue,
    DrawV97CarbonIndexCheck,
    DrawV97HeatingControls,
    DrawV97SummaryPage,
    DrawV97AdditionalMeasures,
};

// The box of the sections to print that selects each range of sections.
struct Selection {
    int First;
    int Last;
    SectionBox Box;
};
constexpr std::array<Selection, 5> kSelections{{
    {1, 18, SectionBox::zSAPWorksheetCB},
    {19, 19, SectionBox::PartLcheckCB},
    {20, 24, SectionBox::PartLComplianceCB},
    {25, 25, SectionBox::CertificateCB},
    {26, 26, SectionBox::PriceCB},
}};

// The ranges follow each other from 1 to 26 without a gap or overlap, so one box decides each
// section and the final false is met only by a number outside them.
bool selected(int Section) {
    for (const Selection& selection : kSelections)
        if (Section >= selection.First && Section <= selection.Last)
            return gSapReport.Sections.checked(selection.Box);
    return false;
}

// The sections a dwelling in the Republic of Ireland leaves out.
constexpr std::array kLeftOutInIreland{7, 8, 10, 12};

// Messages are suppressed while the guard lives, so this early look-up stays silent. No dwelling
// counts as not Irish, which leaves the section number unchanged.
bool inSouthernIreland() {
    const SuppressMessagesGuard quiet;
    const TDwelling* dwelling = SelectedDwelling();
    return dwelling != nullptr && V97InSouthernIreland(*dwelling);
}

} // namespace

SectionResult DrawSAP2001Section(int SectionNumber, int PageNumber) {
    PrepareReportSection();
    if (SectionNumber < 1 || SectionNumber >= static_cast<int>(kRoutines.size()))
        return SectionResult::Complete;
    if (!gSapReport.SAPSectionPreview && !selected(SectionNumber))
        return SectionResult::Complete;
    // Only this copy is remapped for Ireland: 5 - 2 gives 3 and 5 - 3 gives 2. The box was already
    // tested with the caller's number.
    int section = SectionNumber;
    if (inSouthernIreland()) {
        if (std::ranges::find(kLeftOutInIreland, section) != kLeftOutInIreland.end())
            return SectionResult::Complete;
        // The fabric losses come before the ventilation.
        if (section == 2 || section == 3)
            section = 5 - section;
    }
    // The context keeps the caller's number, so the Irish fabric losses run with SectionNumber 2
    // although their routine stands at 3 in the table.
    SAPPageContext context;
    context.SectionNumber = SectionNumber;
    context.PageNumber = PageNumber;
    const Routine routine = kRoutines[static_cast<std::size_t>(section)];
    const SectionResult result = routine != nullptr ? routine(context) : SectionResult::Complete;
    // Cleared after the routine so that the routine can still read it. The early returns above
    // leave it set, so skipped sections do not cost the next one its first place.
    gSapReport.SAPFirstSectionOnPage = false;
    return result;
}

SectionResult DrawV97AdditionalMeasures(SAPPageContext&) {
    SetBasePrintFont();
    AdvanceLines(1);
    // Standing first must answer complete, since a fresh page would give no more room.
    return gSapReport.SAPFirstSectionOnPage ? SectionResult::Complete : SectionResult::PageFull;
}
