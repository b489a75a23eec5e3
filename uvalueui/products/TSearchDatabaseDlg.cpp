/*
 * Searches the category and product lists of the calling dialog and moves their current rows to
 * the hit. The search position is not stored here: it is the current rows of those two list boxes,
 * so "Find next" goes on from wherever the user last clicked. FindFirst and FindNext work out a
 * starting position, and Search passes it with the category texts to SearchDatabase and shows the
 * result. Both list boxes belong to the caller and must exist as long as the dialog is used.
 */
#include "uvalueui/products/TSearchDatabaseDlg.h"

#include "core/seams/UserInteraction.h"
#include "uvalue/products/TUvalueCategory.h"
#include "uvalueui/material/DialogParts.h"
#include "uvalueui/products/ProductsDialogRules.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QStringList Items(const QListWidget* List) {
    QStringList items;
    for (int i = 0; i < List->count(); ++i)
        items << List->item(i)->text();
    return items;
}

// Shows the products of the chosen category in the product list.
void ShowCategory(QListWidget* Categories, QListWidget* Products, int Row) {
    // Row must be an existing row, as its item is used below. The row is set before the product
    // list is cleared: should a slot connected to the row change fill that list, its items are
    // wiped again and no product appears twice.
    Categories->setCurrentRow(Row);
    Products->clear();
    if (const TUvalueCategory* c = CategoryOfListText(Categories->item(Row)->text()))
        Products->addItems(SortedCategoryProducts(c->Category_ID));
}

} // namespace

TSearchDatabaseDlg::TSearchDatabaseDlg(QListWidget* Categories, QListWidget* Products,
                                       QWidget* Calling)
    : CalvixDialog(Calling), CallingCategoryListBox(Categories), CallingProductListBox(Products),
      CallingDlg(Calling) {
    setObjectName(QStringLiteral("TSearchDatabaseDlg"));
    setWindowTitle(QStringLiteral("Search Database"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QHBoxLayout;
    SearchTextEC = NamedEdit(QStringLiteral("SearchTextEC"));
    SearchTextEC->setMinimumWidth(240);
    text->addWidget(new QLabel(QStringLiteral("Search for")));
    text->addWidget(SearchTextEC);
    layout->addLayout(text);
    auto* middle = new QHBoxLayout;
    QGroupBox* direction =
        NamedGroupBox(QStringLiteral(" Direction "), QStringLiteral("DirectionGB"));
    auto* directions = new QVBoxLayout(direction);
    FowardRB = NamedRadioButton(QStringLiteral("Forward"), QStringLiteral("FowardRB"));
    BackRB = NamedRadioButton(QStringLiteral("Back"), QStringLiteral("BackRB"));
    FowardRB->setChecked(true);
    directions->addWidget(FowardRB);
    directions->addWidget(BackRB);
    middle->addWidget(direction);
    IgnoreCaseCB = NamedCheckBox(QStringLiteral("Ignore case"), QStringLiteral("IgnoreCaseCB"));
    IgnoreCaseCB->setChecked(true);
    middle->addWidget(IgnoreCaseCB);
    layout->addLayout(middle);
    auto* buttons = new QHBoxLayout;
    FindFirstBT = NamedPushButton(QStringLiteral("Find first..."), QStringLiteral("FindFirstBT"));
    // Enter in the search field therefore starts "Find first".
    FindFirstBT->setDefault(true);
    FindNextBT = NamedPushButton(QStringLiteral("Find next..."), QStringLiteral("FindNextBT"));
    CloseBT = NamedPushButton(QStringLiteral("Close"), QStringLiteral("CloseBT"));
    buttons->addWidget(FindFirstBT);
    buttons->addWidget(FindNextBT);
    buttons->addWidget(CloseBT);
    layout->addLayout(buttons);
    connect(FindFirstBT, &QPushButton::clicked, this, [this] { FindFirst(); });
    connect(FindNextBT, &QPushButton::clicked, this, [this] { FindNext(); });
    connect(CloseBT, &QPushButton::clicked, this, [this] { accept(); });
    // finished is emitted however the dialog is closed, by the button or by Esc, so the caller is
    // repainted in each case.
    connect(this, &QDialog::finished, this, [this] {
        if (CallingDlg)
            CallingDlg->update();
    });
    SearchTextEC->setFocus();
}

void TSearchDatabaseDlg::FindFirst() {
    const int categories = CallingCategoryListBox->count();
    if (categories == 0)
        return;
    const bool forward = FowardRB->isChecked();
    const int category = forward ? 0 : categories - 1;
    // The category has to be shown first, because a backward search takes its start from the
    // product count: 12 products give row 11. An empty category gives -1, from which
    // SearchDatabase moves on to the previous one.
    ShowCategory(CallingCategoryListBox, CallingProductListBox, category);
    Search(category, forward ? 0 : CallingProductListBox->count() - 1);
}

void TSearchDatabaseDlg::FindNext() {
    // Without a current category there is no position to go on from.
    if (CallingCategoryListBox->currentRow() < 0)
        return FindFirst();
    // Starts one row beyond the current product, or the same hit would be found again: from row 4
    // forward at 5, back at 3. With no current product the row is -1, so forward starts at 0,
    // while back starts at -2 and thus goes straight to the previous category.
    Search(CallingCategoryListBox->currentRow(),
           CallingProductListBox->currentRow() + (FowardRB->isChecked() ? 1 : -1));
}

void TSearchDatabaseDlg::Search(int CategoryRow, int ProductRow) {
    const QString text = SearchTextEC->text();
    if (text.isEmpty()) {
        ShowInformation(QStringLiteral("Please enter the text you want to search for."));
        return;
    }
    // The buttons stay off until the end of Search, also while the message below is shown, so that
    // no second search starts in between. The return for an empty text comes earlier and leaves
    // them enabled.
    for (QPushButton* b : {FindFirstBT, FindNextBT, CloseBT})
        b->setEnabled(false);
    const std::optional<DatabasePosition> found =
        SearchDatabase(Items(CallingCategoryListBox), {CategoryRow, ProductRow},
                       FowardRB->isChecked(), text, IgnoreCaseCB->isChecked());
    if (found) {
        // The product list is refilled only when the hit lies in another category.
        if (found->category != CallingCategoryListBox->currentRow())
            ShowCategory(CallingCategoryListBox, CallingProductListBox, found->category);
        // The row fits because ShowCategory fills the list from SortedCategoryProducts, the same
        // source and order that SearchDatabase counts in. A list filled in another order would get
        // the wrong row selected.
        CallingProductListBox->setCurrentRow(found->product);
    } else {
        // Without a hit the current rows stay where they were.
        ShowInformation(QStringLiteral("Reached the end of the database."));
    }
    for (QPushButton* b : {FindFirstBT, FindNextBT, CloseBT})
        b->setEnabled(true);
}
