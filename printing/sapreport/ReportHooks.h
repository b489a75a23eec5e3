#pragma once

#include "printing/sapreport/SapReportTypes.h"

#include <functional>

class PrintDevice;
class TConstruction;
class TUvalueProject;

// The arguments a U-value report page is drawn with (the U-value report kinds 1, 2, 3 and 7 of
// DrawReportPage).
struct UvaluePageArguments {
    PrintDevice* Canvas = nullptr;
    int Page = 1; // -1: the dry run
    int PageWidthPx = 0;
    int PageHeightPx = 0;
    bool IsPreview = false;
    int PixelsPerInchX = 0;
    int PixelsPerInchY = 0;
    int SectionIndex = -1;
    KivoProducts Kind = KivoProducts::id_UvalueStd;
    int PassedOn = 2; // handed on unchanged
    TConstruction* Construction = nullptr;
    TUvalueProject* Project = nullptr;
    bool CondensationRisk = false;
};

// The routines the SAP report pages call that other code provides: the section dispatchers of
// the three SAP generations and the U-value and payback pages, which the libraries above this
// one register at start. An entry that is not set is neutral: a section counts as complete and
// nothing is drawn.
struct SapReportHooks {
    // SAP 9.70: the section and the page.
    std::function<SectionResult(int Section, int Page)> DrawSAP2001Section;
    // SAP 2005 and SAP 2009/2012: the context of the call (the dispatcher sets SectionSkipped).
    std::function<SectionResult(SAPPageContext& Context)> DrawSAP2005Section;
    std::function<SectionResult(SAPPageContext& Context)> DrawSAP2012Section;
    // The payback report page of a solar payback calculation.
    std::function<void(int Page)> DrawPVPaybackReport;
    // A U-value report page.
    std::function<void(const UvaluePageArguments& Arguments)> DrawUvaluePage;
    // Shows the busy mouse pointer (true) and the normal one again (false) while a page draws.
    std::function<void(bool Busy)> ShowBusyPointer;

    void resetToDefaults() { *this = SapReportHooks{}; }
};

// The installed routines; the program-wide reset empties them.
SapReportHooks& ReportHooks();

// Shows the busy pointer through the hooks for the life of the object (nothing where no GUI has
// registered one).
class ReportBusyPointer {
public:
    ReportBusyPointer() { show(true); }
    ~ReportBusyPointer() { show(false); }
    ReportBusyPointer(const ReportBusyPointer&) = delete;
    ReportBusyPointer& operator=(const ReportBusyPointer&) = delete;

private:
    static void show(bool Busy) {
        if (ReportHooks().ShowBusyPointer)
            ReportHooks().ShowBusyPointer(Busy);
    }
};
