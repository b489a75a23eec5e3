#pragma once

#include "printing/sapreport/SapReportTypes.h"

#include <functional>

// A section routine of the SAP 2009/2012 report: draws its part of the page the context names
// and answers whether the section is complete or carries on at the top of the next page.
using Sap2012SectionRoutine = std::function<SectionResult(SAPPageContext& Context)>;

// The routines the SAP 2009/2012 dispatcher calls, by name. The worksheet section routines draw
// their section of every worksheet of the report (of the sub-dwelling of the current worksheet
// kind); the others draw one section each. An entry that is not set is neutral: the section
// draws nothing and is complete.
struct Sap2012SectionRoutines {
    // The worksheet sections, in worksheet order.
    Sap2012SectionRoutine DrawDimensionsSection;              // 1. Overall dwelling dimensions
    Sap2012SectionRoutine DrawVentilationSection;             // 2. Ventilation rate
    Sap2012SectionRoutine DrawHeatLossSection;                // 3. Heat losses
    Sap2012SectionRoutine DrawWaterHeatingSection;            // 4. Water heating
    Sap2012SectionRoutine DrawInternalGainsSection;           // 5. Internal gains
    Sap2012SectionRoutine DrawSolarGainsSection;              // 6. Solar gains
    Sap2012SectionRoutine DrawMeanInternalTemperatureSection; // 7. Mean internal temperature
    Sap2012SectionRoutine DrawSpaceHeatingSection;            // 8. Space heating requirement
    Sap2012SectionRoutine DrawSpaceCoolingSection;            // 8c. Space cooling requirement
    Sap2012SectionRoutine DrawFabricEnergyEfficiencySection;  // 8f. Fabric energy efficiency
    Sap2012SectionRoutine DrawEnergyRequirementsSection;      // 9a/9b. Energy requirements
    Sap2012SectionRoutine DrawFuelCostsSection;               // 10a/10b. Fuel costs
    Sap2012SectionRoutine DrawSAPRatingSection;               // 11a/11b. SAP rating
    Sap2012SectionRoutine DrawCO2EmissionsSection;            // 12a/12b. CO2 emissions
    Sap2012SectionRoutine DrawPrimaryEnergySection;           // 13a/13b. Primary energy

    // The single sections.
    Sap2012SectionRoutine DrawCodeForSustainableHomesSection; // 0
    Sap2012SectionRoutine DrawPartLChecklistSection;          // 61
    Sap2012SectionRoutine DrawInputDataSection;               // 62
    Sap2012SectionRoutine DrawOverheatingSection;             // 65
    Sap2012SectionRoutine DrawEPCPages2012;                   // 69, the certificate pages
    Sap2012SectionRoutine DrawLowZeroCarbonPage;              // 70
    Sap2012SectionRoutine DrawThermalBridgeValuesSection;     // 96
};

// The routines this library provides in their places, the others neutral.
Sap2012SectionRoutines DefaultSap2012Sections();
// The routines the dispatcher calls; the program-wide reset puts the defaults back.
Sap2012SectionRoutines& Sap2012Sections();

// Draws one numbered section (0 to 170; above 170 nothing) of the report of a SAP 2009/2012
// dwelling: the section is skipped when its box of the sections to print is clear (the section
// preview draws every section of its group), 15-20, 35-40 and 55-60 are skipped in the full
// report and 29, 63, 64 and 66 always. It sets the worksheet kind of the section, the base font
// in black, left alignment, the line height and worksheet columns 1 to 5, and skips the
// notional and target fabric-efficiency worksheets (kinds 1 and 6) of a SAP 2012 dwelling that
// enters its thermal bridging as a y-value. With DrawSection and not skipped it calls the
// section's routine; 81, 107, 132 and numbers above 170 close their worksheets: nothing is
// drawn, no footer follows (SAPSuppressFooter). Complete unless the routine says the page is
// full. A section that is not skipped ends the page's first-section state.
SectionResult DrawSAP2012Section(SAPPageContext& Context);

// The worksheet kind a section sets (SAPWorksheetKind), -1 for a section that keeps the kind
// of the section before it.
int WorksheetKindOfSection(int Section);
