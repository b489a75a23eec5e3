/*
 * Turns the dialog's thermal bridging choices into zero, one or two messages, leaving it to the
 * caller to show them.
 */
#include "sap2012/validation/WorksheetDialogChecks.h"

CloseCheckMessages WorksheetDialogCloseChecks(const WorksheetDialogCloseFacts& Facts) {
    CloseCheckMessages messages;
    // Earlier versions return an empty list, so neither rule applies to them.
    if (!IsSap2012OrLater(Facts.SAPVersion))
        return messages;
    if (Facts.EnterYvalueManually && !Facts.ImportedForEPCManualYvalue)
        messages.push_back(
            CloseCheckMessage::Plain(
                QStringLiteral(
                    "User entered y-value not valid for new build calculations under SAP 9.92"))
                .goingOn());
    // Independent of the y-value test, so a Scottish dwelling can get both messages; each rule has
    // its own import exemption, and one does not excuse the other.
    if (Facts.InScotland && Facts.NotAccreditedDetails && !Facts.ImportedForEPCNotAccredited)
        messages.push_back(CloseCheckMessage::Plain(
                               QStringLiteral("\"Not accredited construction details\" are not "
                                              "valid for new build calculations under SAP 9.92 "
                                              "in Scotland"))
                               .goingOn());
    return messages;
}
