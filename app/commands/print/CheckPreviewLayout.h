#pragma once

#include <QRect>
#include <QStringList>
#include <cstdint>

// The layout of the compliance-check preview beside the main window: its tabs for the selected
// dwelling, the tab each command opens, and where the window goes. No widgets.

// What asked for the preview: a View item, or a button, label or panel of the SAP result panels.
enum class PreviewSender : std::uint8_t {
    Other,
    SAPWorksheet,        // "SAP &Worksheet"
    CarbonIndex,         // the SAP 9.70 carbon index button
    ComplianceChecklist, // "&Compliance checklist"
    CompliancePanel,     // the compliance panel or its label
    TargetUvalue,        // "&Target Uvalue"
    AverageUvalue,       // the SAP 9.70 average U-value button
    DERButton,
    DERWorksheet, // "DER Worksheet"
    TERButton,
    FEEButton,
    TFEEButton,
    Overheating, // the overheating labels
    ResultsPanel,
};

// The preview's dwelling: a SAP 9.70 layout, or the report of a SAP 2005 or SAP 2009/2012 one.
enum class PreviewLayout : std::uint8_t { Sap970, Sap2005, Sap2012 };

// The tabs, in the order of the report's section groups.
QStringList CheckPreviewTabs(PreviewLayout Layout, bool Scotland);
// The tab the sender opens.
int CheckPreviewOpeningTab(PreviewLayout Layout, PreviewSender Sender, bool Scotland);
// The tab selected after asking for Wanted among Count tabs: a tab beyond the last keeps the one
// selected.
int SelectedCheckPreviewTab(int Wanted, int Count, int Selected);

// The vertical scroll range: 16000 pixels with "BigPreviewForm", else 5000.
int CheckPreviewRange(bool BigPreviewForm);

// Where the main window and the preview go on a screen (its available area): the main window to
// 5, 5 keeping its size; the preview to its right at the same top, as wide as what is left of the
// screen, at most 780 pixels (at 5, 5 with "PreviewFormAtTopLeft"), as high as the screen less the
// main window's top less 30; narrower than 775, it is 775 wide against the screen's right edge.
struct CheckPreviewPlacement {
    QPoint MainWindow;
    QRect Preview;
    bool operator==(const CheckPreviewPlacement&) const = default;
};
CheckPreviewPlacement PlaceCheckPreview(const QRect& Screen, int MainWindowWidth,
                                        bool PreviewFormAtTopLeft);
