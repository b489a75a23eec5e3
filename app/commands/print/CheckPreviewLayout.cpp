/*
 * Works out the preview's tabs, the tab to open and the window's place by plain calculation. The
 * opening tab is an index into the list CheckPreviewTabs builds for the same layout and region, so
 * the order of that list and the numbers must change together. An index can lie past a shorter
 * list, and SelectedCheckPreviewTab then keeps the current tab.
 */
#include "app/commands/print/CheckPreviewLayout.h"

#include <algorithm>

QStringList CheckPreviewTabs(PreviewLayout Layout, bool Scotland) {
    if (Layout == PreviewLayout::Sap970)
        return {QStringLiteral("SAP Worksheet"), QStringLiteral("Compliance Check"),
                QStringLiteral("Target U-value")};
    QStringList tabs = {QStringLiteral("Ratings"), QStringLiteral("TER"), QStringLiteral("DER"),
                        QStringLiteral("Compliance Checklist"), QStringLiteral("Overheating")};
    if (Layout == PreviewLayout::Sap2012) {
        // Leaving out these two tabs for Scotland moves every later one down by two.
        if (!Scotland)
            tabs << QStringLiteral("DFFE") << QStringLiteral("TFEE");
        tabs << QStringLiteral("CSH Ene 7 Standard Case") << QStringLiteral("Heat Demand")
             << QStringLiteral("EPC Costs") << QStringLiteral("Improved")
             << QStringLiteral("Improved EPC Costs");
    }
    return tabs;
}

int CheckPreviewOpeningTab(PreviewLayout Layout, PreviewSender Sender, bool Scotland) {
    using enum PreviewSender;
    if (Layout == PreviewLayout::Sap970) {
        switch (Sender) {
        case ComplianceChecklist:
        case CompliancePanel:
            return 1;
        case TargetUvalue:
        case AverageUvalue:
            return 2;
        default:
            return 0;
        }
    }
    switch (Sender) {
    case DERButton:
    case DERWorksheet:
        return 2;
    case TERButton:
    case TargetUvalue:
        return 1;
    case ComplianceChecklist:
    case CompliancePanel:
        return 3;
    case FEEButton:
        return 5;
    case TFEEButton:
        return 7;
    case Overheating:
        return 4;
    case ResultsPanel:
        // Both numbers mean "Improved" in the SAP 2012 list: index 10 with the two extra tabs, 8
        // without them.
        return Scotland ? 8 : 10;
    default:
        return 0;
    }
}

int SelectedCheckPreviewTab(int Wanted, int Count, int Selected) {
    // With the five SAP 2005 tabs, a wanted tab of 10 while tab 2 is selected gives 2; a negative
    // index also keeps the selection.
    return Wanted >= 0 && Wanted < Count ? Wanted : Selected;
}

int CheckPreviewRange(bool BigPreviewForm) {
    return BigPreviewForm ? 16000 : 5000;
}

CheckPreviewPlacement PlaceCheckPreview(const QRect& Screen, int MainWindowWidth,
                                        bool PreviewFormAtTopLeft) {
    const QPoint main(Screen.left() + 5, Screen.top() + 5);
    int left = main.x() + MainWindowWidth;
    int top = main.y();
    // QRect::right() is one less than the true edge, hence the + 1. A 1920 pixel wide screen at 0
    // and a 700 pixel main window give left 705 and width 780, cut from 1215.
    int width = std::min(Screen.right() + 1 - left, 780);
    if (PreviewFormAtTopLeft) {
        left = Screen.left() + 5;
        top = Screen.top() + 5;
    }
    const int height = Screen.height() - (main.y() - Screen.top()) - 30;
    // On a 1280 pixel wide screen the same window leaves 575, so the preview becomes 775 wide at
    // left 505 and overlaps the main window. This comes last, so it also overrides the top-left
    // position.
    if (width < 775) {
        width = 775;
        left = Screen.right() + 1 - width;
    }
    return {main, QRect(left, top, width, height)};
}
