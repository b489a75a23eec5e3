#pragma once

#include "core/seams/CloseCheckMessage.h"
#include "sapmodel/tables/SapVersionSet.h"

// What the close checks of the SAP 2009/2012 worksheet dialog read: the dwelling's version and
// country and the thermal bridging choices as the dialog's controls hold them.
struct WorksheetDialogCloseFacts {
    int SAPVersion = SAPVersions::SAP2009;
    bool InScotland = false;
    bool EnterYvalueManually = false;         // "Enter y value manually"
    bool ImportedForEPCManualYvalue = false;  // "Imported SAP 9.81/9.90 for EPC issue only" (y)
    bool NotAccreditedDetails = false;        // "Not accredited construction details "
    bool ImportedForEPCNotAccredited = false; // the Scottish "Imported ... for EPC issue only"
};

// The SAP 9.92 rules on thermal bridging for new build: a y-value entered by hand, and in Scotland
// details that are not accredited, are only allowed for a dwelling imported for EPC issue. Both
// are checked, in that order, and each failure is a plain box with OK that keeps the dialog open;
// neither moves the focus. They apply whichever way the dialog is left, Cancel included.
CloseCheckMessages WorksheetDialogCloseChecks(const WorksheetDialogCloseFacts& Facts);
