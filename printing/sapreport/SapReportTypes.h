#pragma once

#include "sapmodel/EPCRecord.h"

#include <cstdint>

// The report kind a page is drawn for: the product a drawing serves. The values are those the
// print commands, the previews and the stored report choices use.
enum class KivoProducts : std::uint8_t {
    id_SAP = 0, // SAP 9.70 dwelling report
    id_UvalueStd = 1,
    id_UvalueEnh = 2,
    id_UvaluePro = 3,
    id_CalvixSAP = 4,
    id_KivoNonDwellSAP = 5,
    id_Doradada2003 = 6,
    id_UvaluePro2003 = 7,
    id_CalvixSAPIncludingSI = 8,
    id_CalvixSAPV98 = 9, // SAP 2005 and SAP 2009/2012 dwelling report, or the payback report
    id_CalvixSAPV98IncludingSI = 10,
    id_CalvixSAPV981 = 11,
    id_CalvixSolarPV = 12,
    id_PsiValue = 13,
    id_CalvixMultiDwelling = 14,
    id_UndefinedKivoProduct = 15,
    id_Yvalue = 16,
};

// True for the four U-value report kinds (1, 2, 3 and 7).
bool IsUvalueReportKind(KivoProducts Kind);

// What a section dispatcher and a section routine answer: the section is complete on this page
// (the next may follow on it), or the page is full and the section carries on at the top of the
// next page from the continuation state it recorded.
enum class SectionResult : std::uint8_t {
    PageFull = 0,
    Complete = 1,
};

// What a section dispatcher hands each section routine it calls. Only SectionSkipped is written
// (by the dispatcher).
struct SAPPageContext {
    // SAP 2009/2012: 0 to 170; SAP 2005: 0 to 67; SAP 9.70: 1 to 26.
    int SectionNumber = 0;
    // 1-based page being drawn; every call of the dry run passes 1.
    int PageNumber = 1;
    // The section is not selected: it draws nothing and gets no footer.
    bool SectionSkipped = false;
    // False only on the first pass of the dry run, which only looks for the first selected
    // section; a section routine runs only when this is set and the section is not skipped.
    bool DrawSection = true;
    // The selected dwelling's EPC record (dynamic, or static when asked), copied for the page.
    EPCRecord EPC;
};
