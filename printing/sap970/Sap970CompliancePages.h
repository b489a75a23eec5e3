#pragma once

#include "printing/sapreport/SapReportTypes.h"

// The building-regulation sections of the SAP 9.70 report, each for the selected SAP 9.70
// dwelling and its country's regulations.

// 19. The elemental U-values with their verdicts, the Carbon Index (Heat Energy Rating) check and
// the reasons the dwelling fails; begins a page of its own and is never split.
SectionResult DrawV97ComplianceSummary(SAPPageContext& Context);
// 20. What the dwelling is assessed against and the text of the requirement; begins a page.
SectionResult DrawV97RequirementText(SAPPageContext& Context);
// 21. The elemental method in detail, with the descriptions of the elements that set each
// achieved value; nothing when the elemental method failed.
SectionResult DrawV97ElementalUvalues(SAPPageContext& Context);
// 22. The target U-value method: begins a page; its openings and elements run on over pages
// (SAPTargetUvalueRowKeys), the working and the verdict on the page with room for them. Shown
// when the target method and every element passed, or in the section preview.
SectionResult DrawV97TargetUvalue(SAPPageContext& Context);
// The bold "Construction elements" row and its column titles above the first row of a page of
// the target method.
void DrawV97ConstructionElementsHeading();
// 23. The Carbon Index (Heat Energy Rating) method, when the dwelling passed it and every element
// passed.
SectionResult DrawV97CarbonIndexCheck(SAPPageContext& Context);
// 24. The heating and hot-water controls of a wet central heating system, then the compliance
// statement, which the dry run measures as drawn.
SectionResult DrawV97HeatingControls(SAPPageContext& Context);
