#pragma once

#include "core/ProgramState.h"
#include "printing/sapreport/SapReportTypes.h"
#include "printing/sapreport/SectionsToPrint.h"

#include <functional>
#include <optional>

// What the sections of the SAP 2005 and SAP 2009/2012 reports share, whichever dispatcher calls
// them.

// The steps every section starts from, which the dispatchers take before calling a section:
// transparent text, left alignment, the base font in black with its line height (of "Xy"), and
// worksheet columns 1 to 5 from column 0 (which the page routine sets): column 1 past "House
// type   ", column 2 3.5 inches right of column 0, then 1, 1.25 and 1 inch further.
void PrepareReportSection();

// How a dispatcher sees one section of its report.
struct DispatchedSection {
    // The sections to print select it for the full report (the section preview ignores them).
    bool SelectedInReport = true;
    // The worksheet kind it sets (SAPWorksheetKind); -1 keeps the kind of the section before.
    int WorksheetKind = -1;
    // Skipped in every mode, the section preview included.
    bool AlwaysSkipped = false;
};

// The steps of a dispatcher for a section: no footer suppression yet, PrepareReportSection, the
// section skipped unless selected (in the full report) and when always skipped, its worksheet
// kind set; then, once the kind is set, SkippedForKind (when given) may skip it as well. With
// DrawSection and not skipped the answer is Draw's, else complete. A section that is not skipped
// ends the page's first-section state.
SectionResult DispatchReportSection(SAPPageContext& Context, const DispatchedSection& Section,
                                    const std::function<bool()>& SkippedForKind,
                                    const std::function<SectionResult()>& Draw);

// Whether a box selects a section: no box always does; else Box or OrBox is ticked.
bool SelectedByBoxes(std::optional<SectionBox> Box, std::optional<SectionBox> OrBox);

// The answer of routine Slot of a dispatcher's routine table: complete for no slot or an entry
// that is not set.
template <class Routines, class Routine>
SectionResult CallSectionRoutine(const Routines& Table, Routine Routines::*Slot,
                                 SAPPageContext& Context) {
    if (Slot == nullptr)
        return SectionResult::Complete;
    const Routine& routine = Table.*Slot;
    return routine ? routine(Context) : SectionResult::Complete;
}

// The one routine table of a dispatcher, made by Defaults and put back by the program-wide reset.
template <class Routines, Routines (*Defaults)()> Routines& SectionRoutineTable() {
    static Routines table = [] {
        ProgramState::registerReset([] { SectionRoutineTable<Routines, Defaults>() = Defaults(); });
        return Defaults();
    }();
    return table;
}

// Sections that begin a page of their own: true when the section is first on its page or is
// drawn for the section preview; otherwise it is to move to the next page before drawing.
bool SectionBeginsPage();

// The answer of a section that has drawn its rows: complete when the print line is above the
// page's bottom limit (a line that does not compare counts as above), or the section is drawn for
// the section preview, or, with FirstOnPageFits, when it was the first section on its page (it
// then stays there however long it is); else the page is full.
SectionResult SectionFitResult(bool FirstOnPageFits);
