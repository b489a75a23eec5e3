#pragma once

#include <functional>

// What the worksheet command and the SAP 9.70 panel's element shortcuts ask of the SAP 9.70
// worksheet dialog (ProjectCommandServices::RunSap970Worksheet): the page shown first, the
// element opened for editing when the dialog shows (its kind 1 to 8 and U-value, as SetEditElement
// takes them; kind 0: none) and the refresh its Apply runs.
struct Sap970WorksheetRequest {
    int Page = 0;
    int EditElementTag = 0;
    double EditElementUvalue = 0;
    std::function<void()> UpdateDisplay;
};
