#pragma once

#include "printing/sapreport/SapReportTypes.h"

// The "SAP SUMMARY" certificate page of a SAP 2005 dwelling (section 64 of its report, the
// dwelling of the current worksheet kind) and of a SAP 9.70 dwelling (section 25, the selected
// dwelling): the title block, the rating, house type, client and project lines, the version and
// approval statements, signature and date lines and the assessor's signature picture. The page
// stands only at the top of a page: the answer is whether it was first on its page. The dry run
// draws and moves nothing. A dwelling without a rating prints the reason in place of it.
SectionResult DrawV98SummaryPage(SAPPageContext& Context);
SectionResult DrawV97SummaryPage(SAPPageContext& Context);

// The signature picture's file: the name as given when it names an existing file by an absolute
// path, else the name looked up in the user data folder and then the program's data folder;
// empty when none has it (never looked up in the process's current folder).
QString SummarySignatureFile(const QString& Name);
