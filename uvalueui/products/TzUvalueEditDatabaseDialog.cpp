/*
 * Edits the products database through two lists, categories on the left and the products of the
 * chosen one on the right. Each command finds its category or product from the current row's text,
 * refuses with a message if nothing is chosen or, where it would change an entry, if the entry is
 * not the user's own, and then calls a database function. Afterwards it refills the lists with
 * FillCategoryList or CategoryChosen, since rows are plain text and do not follow the data. One
 * category form is created with the editor and shared by the new and edit commands, so each must
 * set its fields before showing it.
 */
#include "uvalueui/products/TzUvalueEditDatabaseDialog.h"

#include "core/seams/UserInteraction.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/products/TUvalueCategory.h"
#include "uvalue/products/TUvalueProduct.h"
#include "uvalue/texts/UvalueVocabulary.h"
#include "uvalueui/material/DialogParts.h"
#include "uvalueui/material/TzEditMaterial.h"
#include "uvalueui/products/ProductListDelegate.h"
#include "uvalueui/products/ProductsDialogRules.h"
#include "uvalueui/products/TReportDialog.h"
#include "uvalueui/products/TSearchDatabaseDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// An empty string stands for no current row, so the commands can pass the result straight to the
// lookup and test for null there.
QString CurrentText(const QListWidget* List) {
    const QListWidgetItem* item = List->currentItem();
    return item ? item->text() : QString();
}

} // namespace

// ---- Category details ----

TNewEditCategoryForm::TNewEditCategoryForm(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TNewEditCategoryForm"));
    setWindowTitle(QStringLiteral("Category details"));
    auto* grid = new QGridLayout(this);
    CategoryNameEC = NamedEdit(QStringLiteral("CategoryNameEC"));
    CategoryNameEC->setMinimumWidth(300);
    grid->addWidget(new QLabel(QStringLiteral("Category name:")), 0, 0);
    grid->addWidget(CategoryNameEC, 0, 1, 1, 2);
    QGroupBox* type =
        NamedGroupBox(QStringLiteral("Category type"), QStringLiteral("CategoryTypeGB"));
    auto* types = new QHBoxLayout(type);
    SystemCategoryRB =
        NamedRadioButton(QStringLiteral("System"), QStringLiteral("SystemCategoryRB"));
    ManufacturerCategoryRB =
        NamedRadioButton(QStringLiteral("Manufacturer"), QStringLiteral("ManufacturerCategoryRB"));
    UserCategoryRB = NamedRadioButton(QStringLiteral("User"), QStringLiteral("UserCategoryRB"));
    for (QRadioButton* b : {SystemCategoryRB, ManufacturerCategoryRB, UserCategoryRB})
        types->addWidget(b);
    grid->addWidget(type, 1, 0, 1, 3);
    CategoryImageNameEC = NamedEdit(QStringLiteral("CategoryImageNameEC"));
    LocateWatermarkBT =
        NamedPushButton(QStringLiteral("Locate..."), QStringLiteral("LocateWatermarkBT"));
    grid->addWidget(new QLabel(QStringLiteral("Image file:")), 2, 0);
    grid->addWidget(CategoryImageNameEC, 2, 1);
    grid->addWidget(LocateWatermarkBT, 2, 2);
    CategoryNotesMemo = new QTextEdit;
    CategoryNotesMemo->setObjectName(QStringLiteral("CategoryNotesMemo"));
    // Pasted text loses its formatting, which matches the notes being read back with toPlainText.
    CategoryNotesMemo->setAcceptRichText(false);
    grid->addWidget(new QLabel(QStringLiteral("Notes:")), 3, 0, Qt::AlignTop);
    grid->addWidget(CategoryNotesMemo, 3, 1, 1, 2);
    grid->addWidget(OkCancelButtons(this), 4, 0, 1, 3);
    connect(LocateWatermarkBT, &QPushButton::clicked, this, [this] { Locate(); });
}

// The path field changes only when ChooseFile returns true. The field can also be typed in, and
// canClose does not check it.
void TNewEditCategoryForm::Locate() {
    FileChoiceRequest request;
    request.title = QStringLiteral("Image file");
    request.filters = QStringLiteral("JPEG Image File (*.jpg)");
    request.startFolder = DatabaseFolder();
    QString chosen;
    if (ChooseFile(request, chosen))
        CategoryImageNameEC->setText(chosen);
}

// Decides whether the form may close with the given result. Cancelling is accepted whatever the
// fields hold; any other result needs a name and a type.
bool TNewEditCategoryForm::canClose(int result) {
    if (result == QDialog::Rejected)
        return true;
    // A name of spaces alone counts as empty. Focus goes back to the field so that the user can
    // type at once.
    if (CategoryNameEC->text().trimmed().isEmpty()) {
        ShowInformation(QStringLiteral("Enter a category name."));
        CategoryNameEC->setFocus();
        return false;
    }
    // NewCategory and EditCategory both check the User button before showing the form, so this
    // guards against a use that leaves all three unchecked.
    if (!SystemCategoryRB->isChecked() && !ManufacturerCategoryRB->isChecked() &&
        !UserCategoryRB->isChecked()) {
        ShowInformation(QStringLiteral("Select a category type."));
        return false;
    }
    return true;
}

// ---- The editor ----

TzUvalueEditDatabaseDialog::TzUvalueEditDatabaseDialog(TConstruction* construction,
                                                       bool ShowGeneric, QWidget* parent)
    : TfrmKivoBase<CalvixDialog>(parent), Construction(construction),
      ShowGenericForAllRegions(ShowGeneric) {
    setObjectName(QStringLiteral("TzUvalueEditDatabaseDialog"));
    setWindowTitle(QStringLiteral("Edit Database"));
    CategoryLB = new QListWidget;
    CategoryLB->setObjectName(QStringLiteral("CategoryLB"));
    CategoryLB->setItemDelegate(new ProductListDelegate(false, this));
    CategoryLB->setMinimumSize(300, 360);
    ProductLB = new QListWidget;
    ProductLB->setObjectName(QStringLiteral("ProductLB"));
    ProductLB->setItemDelegate(new ProductListDelegate(true, this));
    ProductLB->setMinimumSize(320, 360);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Categories")), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Products")), 0, 1);
    grid->addWidget(CategoryLB, 1, 0);
    grid->addWidget(ProductLB, 1, 1);
    // Fits the plain string literals below to the QString arguments of NamedPushButton. The second
    // name is the object name, by which a widget can be found.
    auto button = [](const char* caption, const char* name) {
        return NamedPushButton(QString::fromUtf8(caption), QString::fromUtf8(name));
    };
    NewCategoryBT = button("New category...", "NewCategoryBT");
    EditCategoryBT = button("Edit category...", "EditCategoryBT");
    CloneCategoryBT = button("Clone category...", "CloneCategoryBT");
    DeleteCategoryBT = button("Delete category...", "DeleteCategoryBT");
    NewProductBT = button("New product...", "NewProductBT");
    EditProductBT = button("Edit product...", "EditProductBT");
    CloneProductBT = button("Clone product...", "CloneProductBT");
    DeleteProductBT = button("Delete product...", "DeleteProductBT");
    SearchBT = button("Search database...", "SearchBT");
    ReportBT = button("Report...", "ReportBT");
    CloseBT = button("Close", "CloseBT");
    auto* categoryButtons = new QGridLayout;
    categoryButtons->addWidget(NewCategoryBT, 0, 0);
    categoryButtons->addWidget(EditCategoryBT, 0, 1);
    categoryButtons->addWidget(CloneCategoryBT, 1, 0);
    categoryButtons->addWidget(DeleteCategoryBT, 1, 1);
    grid->addLayout(categoryButtons, 2, 0);
    auto* productButtons = new QGridLayout;
    productButtons->addWidget(NewProductBT, 0, 0);
    productButtons->addWidget(EditProductBT, 0, 1);
    productButtons->addWidget(CloneProductBT, 1, 0);
    productButtons->addWidget(DeleteProductBT, 1, 1);
    grid->addLayout(productButtons, 2, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(SearchBT);
    bottom->addWidget(ReportBT);
    bottom->addStretch(1);
    bottom->addWidget(CloseBT);
    grid->addLayout(bottom, 3, 0, 1, 2);
    // Being a child of the editor, the form is deleted with it, and it keeps its contents from one
    // use to the next.
    CategoryForm = new TNewEditCategoryForm(this);

    // Catches category changes made by the user, by SelectCategoryId and by the search dialog.
    // Refills are muted in FillCategoryList.
    connect(CategoryLB, &QListWidget::currentRowChanged, this, [this] { CategoryChosen(); });
    connect(CategoryLB, &QListWidget::itemDoubleClicked, this, [this] { EditCategory(); });
    connect(ProductLB, &QListWidget::itemDoubleClicked, this, [this] { EditProduct(); });
    connect(NewCategoryBT, &QPushButton::clicked, this, [this] { NewCategory(); });
    connect(EditCategoryBT, &QPushButton::clicked, this, [this] { EditCategory(); });
    connect(CloneCategoryBT, &QPushButton::clicked, this, [this] { CloneCategory(); });
    connect(DeleteCategoryBT, &QPushButton::clicked, this, [this] { DeleteCategory(); });
    connect(NewProductBT, &QPushButton::clicked, this, [this] { NewProduct(); });
    connect(EditProductBT, &QPushButton::clicked, this, [this] { EditProduct(); });
    connect(CloneProductBT, &QPushButton::clicked, this, [this] { CloneProduct(); });
    connect(DeleteProductBT, &QPushButton::clicked, this, [this] { DeleteProduct(); });
    connect(SearchBT, &QPushButton::clicked, this, [this] { Search(); });
    connect(ReportBT, &QPushButton::clicked, this, [this] { Report(); });
    connect(CloseBT, &QPushButton::clicked, this, [this] { accept(); });
    // Comes last because it fills both lists, so they must exist. No row is current at this first
    // fill, so none is restored.
    FillCategoryList();
}

TzUvalueEditDatabaseDialog::~TzUvalueEditDatabaseDialog() = default;

// Gives the region as a number, 0 when there is no construction; callers cast it back to
// UValueRegions.
int TzUvalueEditDatabaseDialog::RegionCode() const {
    return Construction ? static_cast<int>(Construction->ConstructionProjectRegion) : 0;
}

// Restores the row by number, not by category, so another category may take the place. After
// deleting row 2 of 5, the one that followed it is selected; after deleting row 4, the last, no
// row is.
void TzUvalueEditDatabaseDialog::FillCategoryList() {
    const int row = CategoryLB->currentRow();
    {
        // Without the blocker, clearing the list and restoring the row would each run
        // CategoryChosen on a half-built list. The single call after this block does that work
        // once.
        const QSignalBlocker blocker(CategoryLB);
        CategoryLB->clear();
        CategoryLB->addItems(EditorCategoryItems(static_cast<UValueRegions>(RegionCode()),
                                                 ShowGenericForAllRegions));
        if (row >= 0 && row < CategoryLB->count())
            CategoryLB->setCurrentRow(row);
    }
    CategoryChosen();
}

// Finds the row by looking up each row's category and comparing its ID, since a row's position
// depends on how the list was built. If the ID is not listed, for example because the region
// leaves it out, the current row stays.
void TzUvalueEditDatabaseDialog::SelectCategoryId(int Id) {
    for (int i = 0; i < CategoryLB->count(); ++i)
        if (const TUvalueCategory* c = CategoryOfListText(CategoryLB->item(i)->text());
            c && c->Category_ID == Id) {
            // When this changes the row, the signal runs CategoryChosen, so the products follow
            // without a further call.
            CategoryLB->setCurrentRow(i);
            return;
        }
}

// Serves both a change of category and a refill after a product command. The product row is kept
// by number in both cases: with row 3 current, row 3 of the new contents is selected if there is
// one.
void TzUvalueEditDatabaseDialog::CategoryChosen() {
    const int row = ProductLB->currentRow();
    ProductLB->clear();
    if (const TUvalueCategory* c = CategoryOfListText(CurrentText(CategoryLB)))
        ProductLB->addItems(SortedCategoryProducts(c->Category_ID));
    if (row >= 0 && row < ProductLB->count())
        ProductLB->setCurrentRow(row);
}

void TzUvalueEditDatabaseDialog::NewCategory() {
    // The form may still hold the entries of an earlier use, even a cancelled one.
    CategoryForm->CategoryNameEC->clear();
    CategoryForm->CategoryImageNameEC->clear();
    CategoryForm->CategoryNotesMemo->clear();
    UncheckAllButtons(CategoryForm->UserCategoryRB->parentWidget());
    // A new category can only be the user's own, so User is the one type left enabled, and it is
    // checked in advance.
    CategoryForm->SystemCategoryRB->setEnabled(false);
    CategoryForm->ManufacturerCategoryRB->setEnabled(false);
    CategoryForm->UserCategoryRB->setEnabled(true);
    CategoryForm->UserCategoryRB->setChecked(true);
    if (RunModal(*CategoryForm) != QDialog::Accepted)
        return;
    const int id = AddUserCategory({CategoryForm->CategoryNameEC->text(),
                                    CategoryForm->CategoryNotesMemo->toPlainText(),
                                    CategoryForm->CategoryImageNameEC->text()},
                                   static_cast<UValueRegions>(RegionCode()));
    // The new category has no row until the list is refilled, so the refill must come before the
    // selection.
    FillCategoryList();
    SelectCategoryId(id);
}

void TzUvalueEditDatabaseDialog::EditCategory() {
    // Not const, unlike the lookups in most commands here, because ChangeCategory alters this
    // category in place.
    TUvalueCategory* c = CategoryOfListText(CurrentText(CategoryLB));
    if (c == nullptr)
        return ShowInformation(QStringLiteral("Select a category to edit."));
    // Checked here rather than by disabling the button, so the user is told which categories can
    // be edited.
    if (!c->UserCategory)
        return ShowInformation(QStringLiteral("You can only edit the categories in italics."));
    TNewEditCategoryForm& form = *CategoryForm;
    UncheckAllButtons(form.UserCategoryRB->parentWidget());
    // The type cannot be changed for an existing category, so all three buttons are disabled and
    // show the type only.
    for (QRadioButton* b :
         {form.SystemCategoryRB, form.ManufacturerCategoryRB, form.UserCategoryRB})
        b->setEnabled(false);
    form.UserCategoryRB->setChecked(true);
    QString name = c->CategoryName;
    // A leading '$' is left out of the name the user sees: "$Boards" appears as "Boards".
    if (name.startsWith(u'$'))
        name.remove(0, 1);
    form.CategoryNameEC->setText(name);
    form.CategoryImageNameEC->setText(c->CategoryImageName);
    form.CategoryNotesMemo->setPlainText(c->CategoryNotes);
    if (RunModal(form) != QDialog::Accepted)
        return;
    QString newName = form.CategoryNameEC->text().trimmed();
    if (form.ManufacturerCategoryRB->isChecked())
        newName.prepend(u'$');
    ChangeCategory(
        *c, {newName, form.CategoryNotesMemo->toPlainText(), form.CategoryImageNameEC->text()});
    FillCategoryList();
}

void TzUvalueEditDatabaseDialog::CloneCategory() {
    // There is no test for a user category here: cloning leaves the original as it is, so a
    // built-in category can be copied as well.
    const TUvalueCategory* c = CategoryOfListText(CurrentText(CategoryLB));
    if (c == nullptr)
        return ShowInformation(QStringLiteral("Select a category to clone."));
    QString name = c->CategoryName;
    // Asks again while the name is blank and gives up, with nothing created, when the prompt
    // returns false. The name starts as that of the original, so the variable is never empty by
    // accident on the first round.
    do {
        if (!PromptText(QStringLiteral("Clone Category"),
                        QStringLiteral("Enter a new category name:-"), name))
            return;
    } while (name.trimmed().isEmpty());
    // The leading :: is needed: inside this class the plain name means the method itself, which
    // takes no arguments.
    const int id = ::CloneCategory(*c, name, static_cast<UValueRegions>(RegionCode()));
    FillCategoryList();
    SelectCategoryId(id);
}

void TzUvalueEditDatabaseDialog::DeleteCategory() {
    const TUvalueCategory* c = CategoryOfListText(CurrentText(CategoryLB));
    if (c == nullptr)
        return ShowInformation(QStringLiteral("Select a category to delete."));
    if (!c->UserCategory)
        return ShowInformation(QStringLiteral("You can only delete the categories in italics."));
    // Anything but Yes leaves the database untouched. The products go with the category, which is
    // why this question is asked.
    if (AskConfirmation(QStringLiteral("Are you sure you want to delete this category and all its "
                                       "accociated products?")) != MessageResult::Yes)
        return;
    ::DeleteCategory(c->Category_ID);
    // The pointer c must not be used from here on, as its category has been deleted. The row that
    // follows moves up and becomes the current one.
    FillCategoryList();
}

void TzUvalueEditDatabaseDialog::NewProduct() {
    const TUvalueCategory* c = CategoryOfListText(CurrentText(CategoryLB));
    if (c == nullptr)
        return ShowInformation(QStringLiteral("Select a category for your new product."));
    if (!c->UserCategory)
        return ShowInformation(
            QStringLiteral("You can only add products to categories in italics."));
    // The product belongs to this method until AddProduct takes it over. Leaving early, as on a
    // cancel, deletes it and the database never sees it.
    std::unique_ptr<TUvalueProduct> product = NewProductFor(*c);
    // Repeats until the product has a free key or the user cancels. Each round opens a fresh
    // editor filled from the same product, so after a duplicate the user finds the earlier entries
    // and need only change the name or thickness.
    for (;;) {
        TzEditMaterial editor(this);
        editor.CurrentRegion = static_cast<UValueRegions>(RegionCode());
        editor.FillControlsFromProduct(*product);
        // A cancelled editor adds nothing.
        if (RunModal(editor) != QDialog::Accepted)
            return;
        editor.GetControlsFromProduct(*product);
        // Tested before the product is added.
        if (!ProductKeyListed(*product))
            break;
        ShowInformation(QStringLiteral("There is already a product with that name and thickness in "
                                       "the selected category."));
    }
    // Ownership moves to the database, so product is null after this line.
    AddProduct(std::move(product));
    // Refills the products but keeps the row number, so the new product is not necessarily the
    // selected one.
    CategoryChosen();
}

void TzUvalueEditDatabaseDialog::EditProduct() {
    // This is the database's own product, not a copy, so accepted changes apply to it directly.
    TUvalueProduct* product = ProductOfListText(CurrentText(ProductLB));
    if (product == nullptr)
        return ShowInformation(QStringLiteral("Select a product to edit."));
    if (!product->UserProduct)
        return ShowInformation(
            QStringLiteral("You can only edit items from categories in italics."));
    TzEditMaterial editor(this);
    editor.CurrentRegion = static_cast<UValueRegions>(RegionCode());
    editor.FillControlsFromProduct(*product);
    // The product is written to only after OK, so a cancelled editor leaves it as it was.
    // RefileProduct comes after the new values are in, since it works from the changed product.
    if (RunModal(editor) == QDialog::Accepted) {
        editor.GetControlsFromProduct(*product);
        RefileProduct(*product);
    }
    // Runs after a cancel too, which does no harm: the same rows come back with the same row
    // selected.
    CategoryChosen();
}

void TzUvalueEditDatabaseDialog::CloneProduct() {
    const TUvalueProduct* product = ProductOfListText(CurrentText(ProductLB));
    if (product == nullptr)
        return ShowInformation(QStringLiteral("Select a product to clone."));
    // Stricter than CloneCategory: the source must be a user product, so a built-in product is
    // refused.
    if (!product->UserProduct)
        return ShowInformation(
            QStringLiteral("You can only clone items with-in categories in italics."));
    ::CloneProduct(*product);
    // The original's row number is kept; the copy appears wherever the sorted list puts it.
    CategoryChosen();
}

void TzUvalueEditDatabaseDialog::DeleteProduct() {
    const TUvalueProduct* product = ProductOfListText(CurrentText(ProductLB));
    if (product == nullptr)
        return ShowInformation(QStringLiteral("Select a product to delete."));
    if (!product->UserProduct)
        return ShowInformation(
            QStringLiteral("You can only delete items from categories in italics."));
    ::DeleteProduct(*product);
    // Takes the deleted product's row away, so that no row is left whose text stands for it. With
    // row 2 deleted, the next product moves up to row 2 and is selected; after deleting the last
    // row none is.
    CategoryChosen();
}

// Hands over this editor's own lists, so the product found ends up selected here and the other
// buttons can act on it once the search closes.
void TzUvalueEditDatabaseDialog::Search() {
    TSearchDatabaseDlg search(CategoryLB, ProductLB, this);
    RunModal(search);
    update();
}

// Passes the same construction and generic-data setting the editor was opened with. Nothing is
// refilled afterwards, unlike after the commands that change the database.
void TzUvalueEditDatabaseDialog::Report() {
    TReportDialog report(Construction, ShowGenericForAllRegions, this);
    RunModal(report);
}
