#pragma once

#include "printing/epc/EpcPageContext.h"

// The page that explains the recommended measures, in the record's language: on the first part
// the title and text of each measure listed (from the recommendations loaded for the country),
// then the "What can I do today?" advice when it fits below them, and the footnote; on the
// continuation page (FirstPart false) the advice alone. True when the advice was placed on the
// page. Asked with page 0 while measuring (the dry run) it draws nothing and answers whether the
// advice fits, the cursor moving as when drawing: the items step by the line height of their own
// font in both.
bool DrawEPCAboutMeasuresPage(EPCPageContext& Context, const EPCPageArguments& Page);
