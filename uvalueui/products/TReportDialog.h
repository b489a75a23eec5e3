#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"

#include <QString>
#include <QStringList>

class QListWidget;
class QPushButton;
class QRadioButton;
class TConstruction;

// "U-value Database Reporting": chooses the categories of the products
// report. The caller passes the construction whose region selects the
// categories (none from the main window, which also checks "My categories")
// and whether generic data shows for all regions.
class TReportDialog final : public CalvixDialog {
public:
    TReportDialog(TConstruction* Construction, bool ShowGenericForAllRegions,
                  QWidget* parent = nullptr);

    TConstruction* Construction = nullptr;
    bool ShowGenericForAllRegions = false;

    QListWidget* CategoryLB;
    QRadioButton* GenericCategoriesRB;
    QRadioButton* MyCategoriesRB;
    QRadioButton* ManufacturersCategoriesRB;
    QPushButton* PrintBT;
    QPushButton* CloseBT;

    void FillCategoryList();
    // The ids of the selected categories, in list order.
    QList<int> SelectedCategoryIds() const;
    // The report's path in the folder the user chooses; empty when nothing
    // is to be printed (no category selected, or no folder chosen).
    QString ReportFileName();
    // "Print...": the report of the selected categories written to a PDF in
    // the folder chosen; a failure is shown.
    void Print();
};
