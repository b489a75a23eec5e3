/*
 * Lets the user pick categories of one kind and writes their products to a PDF. The radio buttons
 * lead to FillCategoryList, which rebuilds the list with ReportCategoryItems; the ids inside those
 * texts are what SelectedCategoryIds reads back. Print first gets a path from ReportFileName,
 * where an empty selection or a cancelled folder choice ends the run, and then hands path and ids
 * to the report writer.
 */
#include "uvalueui/products/TReportDialog.h"

#include "core/seams/UserInteraction.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "printing/uvaluereport/ProductsReport.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/products/TUvalueCategory.h"
#include "uvalueui/material/DialogParts.h"
#include "uvalueui/products/ProductListDelegate.h"
#include "uvalueui/products/ProductsDialogRules.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TReportDialog::TReportDialog(TConstruction* construction, bool ShowGeneric, QWidget* parent)
    : CalvixDialog(parent), Construction(construction), ShowGenericForAllRegions(ShowGeneric) {
    setObjectName(QStringLiteral("TReportDialog"));
    setWindowTitle(QStringLiteral("U-value Database Reporting"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("Categories to report on (hold down Ctrl to select multiple items):-")));
    CategoryLB = new QListWidget;
    CategoryLB->setObjectName(QStringLiteral("CategoryLB"));
    // A view does not take ownership of its delegate, so the dialog is made the parent that
    // deletes it.
    CategoryLB->setItemDelegate(new ProductListDelegate(false, this, true));
    CategoryLB->setSelectionMode(QAbstractItemView::ExtendedSelection);
    CategoryLB->setMinimumSize(420, 300);
    layout->addWidget(CategoryLB);
    auto* kinds = new QHBoxLayout;
    GenericCategoriesRB = NamedRadioButton(QStringLiteral("Generic categories"),
                                           QStringLiteral("GenericCategoriesRB"));
    MyCategoriesRB =
        NamedRadioButton(QStringLiteral("My categories"), QStringLiteral("MyCategoriesRB"));
    ManufacturersCategoriesRB = NamedRadioButton(QStringLiteral("Manufacturers categories"),
                                                 QStringLiteral("ManufacturersCategoriesRB"));
    for (QRadioButton* b : {GenericCategoriesRB, MyCategoriesRB, ManufacturersCategoriesRB}) {
        kinds->addWidget(b);
        ConnectClickRule(b, this, [this] { FillCategoryList(); });
    }
    layout->addLayout(kinds);
    auto* buttons = new QHBoxLayout;
    PrintBT = NamedPushButton(QStringLiteral("Print..."), QStringLiteral("PrintBT"));
    CloseBT = NamedPushButton(QStringLiteral("Close"), QStringLiteral("CloseBT"));
    buttons->addStretch(1);
    buttons->addWidget(PrintBT);
    buttons->addWidget(CloseBT);
    layout->addLayout(buttons);
    connect(PrintBT, &QPushButton::clicked, this, [this] { Print(); });
    connect(CloseBT, &QPushButton::clicked, this, [this] { accept(); });
    // The button is checked before the list is filled, because FillCategoryList reads the buttons;
    // the direct call gives the dialog its first list before anything is clicked.
    GenericCategoriesRB->setChecked(true);
    FillCategoryList();
}

void TReportDialog::FillCategoryList() {
    CategoryLB->clear();
    // Without a construction there is no project region to go by, and the UK one is used.
    const UValueRegions region =
        Construction ? Construction->ConstructionProjectRegion : UValueRegions::id_UK_UvalueRegion;
    // The three flags are matched by position to ReportCategoryKinds: generic, mine,
    // manufacturers. Refilling also drops the former selection.
    CategoryLB->addItems(
        ReportCategoryItems(region, ShowGenericForAllRegions,
                            {GenericCategoriesRB->isChecked(), MyCategoriesRB->isChecked(),
                             ManufacturersCategoriesRB->isChecked()}));
}

QList<int> TReportDialog::SelectedCategoryIds() const {
    QList<int> ids;
    // Walking the rows gives the ids in list order, however the user clicked them together.
    for (int i = 0; i < CategoryLB->count(); ++i)
        if (CategoryLB->item(i)->isSelected())
            if (const TUvalueCategory* c = CategoryOfListText(CategoryLB->item(i)->text()))
                ids << c->Category_ID;
    return ids;
}

QString TReportDialog::ReportFileName() {
    // Checked before the folder is asked for, so that nobody chooses a folder for a report that
    // cannot be made.
    if (SelectedCategoryIds().isEmpty()) {
        ShowInformation(QStringLiteral("Select a category(s) to report on."));
        return {};
    }
    QString folder;
    if (!ChooseFolder(QStringLiteral("Select a folder"), QString(), folder) || folder.isEmpty())
        return {};
    // The file name is fixed, so a second report in the same folder gets the same path.
    return folder + u'/' + QStringLiteral("Calvix U-value Products Report.PDF");
}

void TReportDialog::Print() {
    const QString fileName = ReportFileName();
    if (fileName.isEmpty())
        return;
    // Only a failure is reported to the user; after a successful run the dialog just stays open
    // for another report.
    const ReportRunResult result = WriteProductsReportPdf(fileName, SelectedCategoryIds());
    if (!result.Ok)
        ShowError(result.ErrorText);
}
