#pragma once

#include "printing/sapreport/SapReportTypes.h"
#include "printing/sapreport/SectionFrame.h"

#include <functional>

// A section routine of the SAP 2005 report: draws its part of the page the context names and
// answers whether the section is complete or carries on at the top of the next page.
using Sap2005SectionRoutine = std::function<SectionResult(SAPPageContext& Context)>;

// The routines the SAP 2005 dispatcher calls, by name. The worksheet and additional-information
// routines draw their section of each of the three worksheets of the report (of the dwelling of
// the current worksheet kind); the others draw one section each. An entry that is not set is
// neutral: the section draws nothing and is complete.
struct Sap2005SectionRoutines {
    // The worksheet sections, in worksheet order.
    Sap2005SectionRoutine DrawV98WorksheetTitleAndDimensions; // title and 1. dimensions
    Sap2005SectionRoutine DrawV98VentilationRate;             // 2.
    Sap2005SectionRoutine DrawV98HeatLosses;                  // 3.
    Sap2005SectionRoutine DrawV98WaterHeating;                // 4.
    Sap2005SectionRoutine DrawV98InternalGains;               // 5.
    Sap2005SectionRoutine DrawV98SolarGains;                  // 6. and the lighting calculation
    Sap2005SectionRoutine DrawV98MeanInternalTemperature;     // 7.
    Sap2005SectionRoutine DrawV98DegreeDays;                  // 8.
    Sap2005SectionRoutine DrawV98EnergyRequirements;          // 9a/9b.
    Sap2005SectionRoutine DrawV98FuelCosts;                   // 10a/10b.
    Sap2005SectionRoutine DrawV98SAPRating;                   // 11a/11b.
    Sap2005SectionRoutine DrawV98CO2Emissions;                // 12a/12b.
    Sap2005SectionRoutine DrawV98PrimaryEnergy;               // 13a/13b.
    // The additional-information pages after each worksheet (section preview only).
    Sap2005SectionRoutine DrawV98InfoConstructionElements;
    Sap2005SectionRoutine DrawV98InfoDimensions;
    Sap2005SectionRoutine DrawV98InfoWaterHeating;
    Sap2005SectionRoutine DrawV98InfoOpenings;
    Sap2005SectionRoutine DrawV98InfoPrimaryHeating;
    Sap2005SectionRoutine DrawV98InfoSecondaryHeating;

    // The single sections.
    Sap2005SectionRoutine DrawV98ComplianceCheckList; // 58
    Sap2005SectionRoutine DrawV98InputData;           // 59
    Sap2005SectionRoutine DrawV98Overheating;         // 62
    Sap2005SectionRoutine DrawV98SummaryPage;         // 64
    Sap2005SectionRoutine DrawV98PriceSummary;        // 65
    Sap2005SectionRoutine DrawEPCPages2005;           // 66, the certificate pages
    Sap2005SectionRoutine DrawZeroCarbonHomePage;     // 67
};

// The routines this library provides in their places, the others neutral.
Sap2005SectionRoutines DefaultSap2005Sections();
// The routines the dispatcher calls; the program-wide reset puts the defaults back.
inline Sap2005SectionRoutines& Sap2005Sections() {
    return SectionRoutineTable<Sap2005SectionRoutines, DefaultSap2005Sections>();
}

// Draws one numbered section (0 to 67; above 67 nothing) of the report of a SAP 2005 dwelling:
// the rating, TER and DER worksheets (1-19, 20-38, 39-57: thirteen worksheet sections and six
// additional-information pages each) and the single pages 58 to 67. A section is skipped when
// its box of the sections to print is clear; the full report also skips the additional-
// information pages and the numbers above 67; 60, 61 and 63 are skipped always, the section
// preview included, which otherwise draws every section of its group. It sets the worksheet kind
// of the section, the base font in black, left alignment, the line height and worksheet columns
// 1 to 5; with DrawSection and not skipped it calls the section's routine. Complete unless the
// routine says the page is full. A section that is not skipped ends the page's first-section
// state.
SectionResult DrawSAP2005Section(SAPPageContext& Context);

// The worksheet kind a section sets (SAPWorksheetKind): 2 for 1-19 (the ratings dwelling), 1 for
// 20-38 (the notional dwelling of the TER), 0 for 39-57 (the dwelling itself); -1 for a section
// that keeps the kind of the section before it.
int Sap2005WorksheetKindOfSection(int Section);

// Section 65, the price summary: the report font, left alignment and one line down; no text.
// Complete.
SectionResult DrawV98PriceSummary(SAPPageContext& Context);
