/*
 * Lets a user pick a product and insert it as a construction layer. A category row leads to its
 * products, notes and logo; a product row, or a typed short code, leads to InsertProductLayer at
 * the row marked in the construction list. Rows hold text alone, so the category or product is
 * looked up again from that text when needed. A caller sets Construction and the mode, then shows
 * the dialog, and showEvent runs FormShow to rebuild the lists. m_filling mutes the category
 * signal during a rebuild, and LayerAdded stops one short code going in twice.
 */
#include "uvalueui/products/TUvalueDatabaseDialog.h"

#include "core/CoreGlobals.h"
#include "core/seams/UserInteraction.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/products/ProductDatabaseLoader.h"
#include "uvalue/UvalueGlobals.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/products/TUvalueCategory.h"
#include "uvalue/products/TUvalueProduct.h"
#include "uvalue/products/UvalueProductLists.h"
#include "uvalueui/material/DialogParts.h"
#include "uvalueui/material/MaterialEditorRules.h"
#include "uvalueui/products/ProductListDelegate.h"
#include "uvalueui/products/ProductsDialogRules.h"
#include "uvalueui/products/TSearchDatabaseDlg.h"
#include "uvalueui/products/TzUvalueEditDatabaseDialog.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The list starts without a parent and gets one when the dialog's layout takes it in. A view does
// not own its delegate, so Owner must be the object that deletes the delegate.
QListWidget* ProductList(const QString& Name, bool WithThickness, QObject* Owner) {
    auto* list = new QListWidget;
    list->setObjectName(Name);
    list->setItemDelegate(new ProductListDelegate(WithThickness, Owner));
    // Without mouse tracking, itemEntered is sent only while a button is held down, and the hover
    // tooltips would not follow the pointer.
    list->setMouseTracking(true);
    return list;
}

void SetItems(QListWidget* List, const QStringList& Items) {
    List->clear();
    List->addItems(Items);
}

// Gives an empty string when the list has no current row, so callers need no null test of their
// own.
QString CurrentText(const QListWidget* List) {
    const QListWidgetItem* item = List->currentItem();
    return item ? item->text() : QString();
}

} // namespace

TUvalueDatabaseDialog::TUvalueDatabaseDialog(QWidget* parent) : TfrmKivoBase<CalvixDialog>(parent) {
    setObjectName(QStringLiteral("TUvalueDatabaseDialog"));
    setWindowTitle(QStringLiteral("U-value Products Database"));
    CategoryLB = ProductList(QStringLiteral("CategoryLB"), false, this);
    ProductLB = ProductList(QStringLiteral("ProductLB"), true, this);
    ConstructionLB = ProductList(QStringLiteral("ConstructionLB"), false, this);
    ConstructionST = NamedLabel(QStringLiteral("Construction"), QStringLiteral("ConstructionST"));
    ShortCodeST = NamedLabel(QStringLiteral("Short Code"), QStringLiteral("ShortCodeST"));
    ShortCodeEC = NamedEdit(QStringLiteral("ShortCodeEC"));
    ShortCodeEC->setToolTip(QStringLiteral("Type a code and press Enter/Return"));
    // The filter sees key presses before the edit does, which lets eventFilter take Enter for the
    // short code.
    ShortCodeEC->installEventFilter(this);
    AddSelectedProductToConstructionBT = NamedPushButton(
        QStringLiteral("Add to constuction"), QStringLiteral("AddSelectedProductToConstructionBT"));
    UseInFloorBT =
        NamedPushButton(QStringLiteral("Use as floor insulation"), QStringLiteral("UseInFloorBT"));
    // The dialog starts in insertion mode; PrepareAsProductChooser brings this button out.
    UseInFloorBT->hide();
    EditDatabaseBT =
        NamedPushButton(QStringLiteral("Edit database..."), QStringLiteral("EditDatabaseBT"));
    SearchBT = NamedPushButton(QStringLiteral("Search..."), QStringLiteral("SearchBT"));
    NextBT = NamedPushButton(QStringLiteral("&Next"), QStringLiteral("NextBT"));
    CloseBT = NamedPushButton(QStringLiteral("Close"), QStringLiteral("CloseBT"));
    OnlyShowMyDBCB =
        NamedCheckBox(QStringLiteral("Only show My database"), QStringLiteral("OnlyShowMyDBCB"));
    SortOnShortCodeCB =
        NamedCheckBox(QStringLiteral("Sort on short code"), QStringLiteral("SortOnShortCodeCB"));
    ShowDeprecatedCB = NamedCheckBox(QStringLiteral("Show deprecated (old) categories"),
                                     QStringLiteral("ShowDeprecatedCB"));
    LogoImage = NamedLabel(QString(), QStringLiteral("LogoImage"));
    LogoImage->hide();
    CompanyRichEdit = new QTextEdit;
    CompanyRichEdit->setObjectName(QStringLiteral("CompanyRichEdit"));
    CompanyRichEdit->setReadOnly(true);
    CompanyRichEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    DownloadNewListBT = NamedPushButton(QStringLiteral("Download full list with sources"),
                                        QStringLiteral("DownloadNewListBT"));
    DownloadDeprecatedListBT =
        NamedPushButton(QStringLiteral("Download full pre-2015 deprecated list with sources"),
                        QStringLiteral("DownloadDeprecatedListBT"));

    // Adding the widgets to this layout, or to one nested in it, makes the dialog their parent, so
    // it deletes them.
    auto* grid = new QGridLayout(this);
    grid->addWidget(NamedLabel(QStringLiteral("Categories")), 0, 0);
    grid->addWidget(NamedLabel(QStringLiteral("Products")), 0, 1);
    grid->addWidget(ConstructionST, 0, 2);
    grid->addWidget(CategoryLB, 1, 0);
    grid->addWidget(ProductLB, 1, 1);
    grid->addWidget(ConstructionLB, 1, 2);
    CategoryLB->setMinimumSize(280, 320);
    ProductLB->setMinimumSize(300, 320);
    ConstructionLB->setMinimumSize(220, 320);
    auto* checks = new QVBoxLayout;
    checks->addWidget(OnlyShowMyDBCB);
    checks->addWidget(SortOnShortCodeCB);
    checks->addWidget(ShowDeprecatedCB);
    grid->addLayout(checks, 2, 0);
    auto* shortCode = new QHBoxLayout;
    shortCode->addWidget(ShortCodeST);
    shortCode->addWidget(ShortCodeEC);
    grid->addLayout(shortCode, 2, 2);
    auto* notes = new QVBoxLayout;
    notes->addWidget(NamedLabel(QStringLiteral("Manufacturers information")));
    notes->addWidget(CompanyRichEdit);
    CompanyRichEdit->setMaximumHeight(110);
    grid->addLayout(notes, 2, 1);
    grid->addWidget(LogoImage, 3, 0);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button :
         {AddSelectedProductToConstructionBT, UseInFloorBT, EditDatabaseBT, SearchBT, NextBT})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(CloseBT);
    grid->addLayout(buttons, 4, 0, 1, 3);
    auto* downloads = new QHBoxLayout;
    downloads->addWidget(DownloadNewListBT);
    downloads->addWidget(DownloadDeprecatedListBT);
    downloads->addStretch(1);
    grid->addLayout(downloads, 5, 0, 1, 3);

    // FillCategoryList clears and refills this list, which moves the current row. While m_filling
    // is set those moves are ignored, and FillCategoryList calls CategoryChosen itself once the
    // rows are in place.
    connect(CategoryLB, &QListWidget::currentRowChanged, this, [this] {
        if (!m_filling)
            CategoryChosen();
    });
    // itemClicked comes from the mouse, so the setCurrentRow calls in FillConstructionList do not
    // pass through this rule.
    connect(ConstructionLB, &QListWidget::itemClicked, this, [this] { ConstructionRowChosen(); });
    connect(ProductLB, &QListWidget::itemDoubleClicked, this, [this] { AddToConstruction(); });
    connect(ProductLB, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        ProductLB->setToolTip(ProductDisplayName(item->text(), true));
    });
    // One handler serves both lists: the list's object name decides the flag given to
    // ProductDisplayName, so renaming ProductLB would change its tooltips. The text is cut at the
    // first '^', so "Brick^12" is passed on as "Brick".
    for (QListWidget* list : {CategoryLB, ProductLB})
        connect(list, &QListWidget::itemEntered, this, [list](QListWidgetItem* item) {
            list->setToolTip(ProductDisplayName(item->text().section(u'^', 0, 0),
                                                list->objectName() == u"ProductLB"));
        });
    connect(AddSelectedProductToConstructionBT, &QPushButton::clicked, this,
            [this] { AddToConstruction(); });
    connect(UseInFloorBT, &QPushButton::clicked, this, [this] { accept(); });
    // Closing accepts, just as UseInFloorBT does, so the dialog result alone does not tell the two
    // buttons apart.
    connect(CloseBT, &QPushButton::clicked, this, [this] { accept(); });
    connect(EditDatabaseBT, &QPushButton::clicked, this, [this] { EditDatabaseClicked(); });
    connect(SearchBT, &QPushButton::clicked, this, [this] { SearchClicked(); });
    ConnectClickRule(OnlyShowMyDBCB, this, [this] { OnlyShowMyDBClicked(); });
    ConnectClickRule(SortOnShortCodeCB, this, [this] { SortOnShortCodeClicked(); });
    ConnectClickRule(ShowDeprecatedCB, this, [this] { FillCategoryList(); });
    connect(DownloadNewListBT, &QPushButton::clicked, this, [this] { DownloadClicked(false); });
    connect(DownloadDeprecatedListBT, &QPushButton::clicked, this,
            [this] { DownloadClicked(true); });
}

TUvalueDatabaseDialog::~TUvalueDatabaseDialog() = default;

// Call before showing: FormShow reads these three values to fill the layer list and mark the
// insertion row. The widgets are shown again here in case the last use was as a product chooser.
void TUvalueDatabaseDialog::PrepareForInsertion(TConstruction* construction, bool VarLayersFocused,
                                                int GridRow) {
    Construction = construction;
    VarLayersListIsFocused = VarLayersFocused;
    LayerGridRow = GridRow;
    ConstructionLB->clearSelection();
    UseInFloorBT->hide();
    // The list type is spelled out because the pointers are of different widget classes, and a
    // bare braced list of them would not compile.
    for (QWidget* w :
         std::initializer_list<QWidget*>{AddSelectedProductToConstructionBT, ShortCodeST,
                                         ShortCodeEC, ConstructionLB, ConstructionST})
        w->show();
}

// Leaves VarLayersListIsFocused and LayerGridRow as they were. The visibility set here is also
// what AddToConstruction tests to tell the modes apart, so a double-click on a product then
// accepts the dialog instead of inserting a layer.
void TUvalueDatabaseDialog::PrepareAsProductChooser(TConstruction* construction) {
    Construction = construction;
    CloseBT->setDefault(true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{AddSelectedProductToConstructionBT, ShortCodeST,
                                         ShortCodeEC, ConstructionLB, ConstructionST})
        w->hide();
    UseInFloorBT->show();
}

// Undoes PrepareAsProductChooser, including the default button, which PrepareForInsertion does not
// reset. Construction keeps the value the chooser was given.
void TUvalueDatabaseDialog::RestoreAfterProductChooser() {
    CloseBT->setDefault(false);
    UseInFloorBT->hide();
    for (QWidget* w :
         std::initializer_list<QWidget*>{AddSelectedProductToConstructionBT, ShortCodeST,
                                         ShortCodeEC, ConstructionLB, ConstructionST})
        w->show();
}

TUvalueProduct* TUvalueDatabaseDialog::SelectedProduct() const {
    return ProductOfListText(CurrentText(ProductLB));
}

QString TUvalueDatabaseDialog::SelectedProductDisplayName() const {
    return ProductDisplayName(CurrentText(ProductLB), false);
}

// The lists are rebuilt before the base class handles the event. This runs on each show, since the
// same dialog object can be shown again with another construction.
void TUvalueDatabaseDialog::showEvent(QShowEvent* event) {
    FormShow();
    TfrmKivoBase<CalvixDialog>::showEvent(event);
}

void TUvalueDatabaseDialog::FormShow() {
    LayerAdded = false;
    OnlyShowMyDBCB->setChecked(ListSettings.OnlyShowMyDB);
    SortOnShortCodeCB->setChecked(gCore.SortOnShortCode);
    // Dropping the old row first makes FillConstructionList place the mark from LayerGridRow; a
    // row left from the last show would be taken for the row of a layer just inserted.
    ConstructionLB->setCurrentRow(-1);
    FillConstructionList();
    Showing = false;
    // Both choices must be read before FillCategoryList, which empties the two lists and selects
    // their first rows.
    const QString category = CurrentText(CategoryLB);
    const int productRow = ProductLB->currentRow();
    FillCategoryList();
    const QList<QListWidgetItem*> found = CategoryLB->findItems(category, Qt::MatchExactly);
    // The category is matched by its whole text, but the product by row number. If the category
    // has gone, the first rows chosen by FillCategoryList stay.
    if (!category.isEmpty() && !found.isEmpty()) {
        CategoryLB->setCurrentItem(found.first());
        // Called directly because setCurrentItem sends no signal when the category found is
        // already the current row. It refills the products, so the product row can be set only
        // after it.
        CategoryChosen();
        if (productRow >= 0 && productRow < ProductLB->count())
            ProductLB->setCurrentRow(productRow);
    }
}

void TUvalueDatabaseDialog::FillConstructionList() {
    // Read before the clear, which loses it. A row above 0 here means the list was already in use,
    // as after an insertion.
    const int before = ConstructionLB->currentRow();
    ConstructionLB->clear();
    if (Construction == nullptr)
        return;
    const TLayerList& layers = VarLayersListIsFocused ? Construction->VarLayerCollection
                                                      : Construction->ConstructionLayers;
    for (int i = 0; i < layers.count(); ++i)
        ConstructionLB->addItem(layers.object(i)->GetName(
            false, false, Construction, i, AustralianHeatflowInOutTypes::id_ReturnUK));
    // Turns a grid row, counted with its heading, into a list row: grid row 3 gives row 2. For
    // ordinary layers the result is at least 1, so grid row 1 gives row 1; for variable layers it
    // gives row 0.
    const int wanted = VarLayersListIsFocused ? LayerGridRow - 1 : std::max(LayerGridRow - 1, 1);
    // Keeps the mark within the list: a wanted row 6 among 4 layers becomes 3. An empty list gives
    // -1, meaning no row.
    ConstructionLB->setCurrentRow(std::min(wanted, ConstructionLB->count() - 1));
    // Moves the mark on by one after an insertion, so several products added in turn follow one
    // another: with row 2 marked before, row 3 is marked now. At the end of the list the row
    // chosen above stands.
    if (before > 0 && before + 1 < ConstructionLB->count())
        ConstructionLB->setCurrentRow(before + 1);
}

// Among ordinary layers row 0 is not taken as an insertion point, so a click there moves to row 1.
// A list with a single row keeps row 0, and variable layers accept it.
void TUvalueDatabaseDialog::ConstructionRowChosen() {
    if (!VarLayersListIsFocused && ConstructionLB->currentRow() == 0 && ConstructionLB->count() > 1)
        ConstructionLB->setCurrentRow(1);
}

void TUvalueDatabaseDialog::FillCategoryList() {
    {
        // Covers the clear, the refill and the new current row. The inner block ends the flag's
        // life before CategoryChosen runs.
        ScopedFlag filling(m_filling);
        ProductLB->clear();
        // Without a construction the UK region decides which categories are listed.
        const UValueRegions region = Construction ? Construction->ConstructionProjectRegion
                                                  : UValueRegions::id_UK_UvalueRegion;
        SetItems(CategoryLB,
                 PickerCategoryItems(region, ListSettings, ShowDeprecatedCB->isChecked()));
        if (CategoryLB->count() > 0)
            CategoryLB->setCurrentRow(0);
    }
    // One direct call replaces the muted signals. It also runs when no category was listed, which
    // clears the notes and hides the logo left from before.
    CategoryChosen();
    if (ProductLB->count() > 0)
        ProductLB->setCurrentRow(0);
}

// Refilling leaves no product row current; callers that want one must set it afterwards.
void TUvalueDatabaseDialog::FillProducts() {
    const TUvalueCategory* category = CategoryOfListText(CurrentText(CategoryLB));
    SetItems(ProductLB, category ? SortedCategoryProducts(category->Category_ID) : QStringList());
}

void TUvalueDatabaseDialog::CategoryChosen() {
    FillProducts();
    const QString text = CurrentText(CategoryLB);
    // The tooltip takes the part before the first '^', while the category lookup below needs the
    // whole row text.
    CategoryLB->setToolTip(ProductDisplayName(text.section(u'^', 0, 0), false));
    // Hidden first, so the last category's logo cannot remain when this one has no usable image.
    LogoImage->hide();
    const TUvalueCategory* category = CategoryOfListText(text);
    CompanyRichEdit->setPlainText(category ? category->CategoryNotes : QString());
    if (category == nullptr)
        return;
    const QString image = category->CategoryImageName.trimmed();
    // A logo appears only if the name is that of an existing file and the file loads as a picture;
    // otherwise the label stays hidden without a message.
    if (!image.isEmpty() && QFileInfo(image).isFile()) {
        const QPixmap logo(image);
        if (!logo.isNull()) {
            LogoImage->setPixmap(logo);
            LogoImage->setFixedSize(logo.size());
            LogoImage->show();
        }
    }
}

void TUvalueDatabaseDialog::OnlyShowMyDBClicked() {
    // Stored in ListSettings before the refill, because FillCategoryList passes those settings on
    // and the caller reads them back.
    ListSettings.OnlyShowMyDB = OnlyShowMyDBCB->isChecked();
    FillCategoryList();
}

// Changes a program-wide setting, not one of this dialog. Only the products are refilled, so the
// category, its notes and its logo stay.
void TUvalueDatabaseDialog::SortOnShortCodeClicked() {
    if (Showing)
        return;
    gCore.SortOnShortCode = SortOnShortCodeCB->isChecked();
    FillProducts();
}

void TUvalueDatabaseDialog::AddToConstruction() {
    // In chooser mode a double-click counts as the choice. isVisible is false for both buttons
    // while the dialog itself is not shown, so a call made then goes on to insert.
    if (!AddSelectedProductToConstructionBT->isVisible() && UseInFloorBT->isVisible()) {
        accept();
        return;
    }
    const TUvalueProduct* product = SelectedProduct();
    if (product == nullptr) {
        ShowInformation(QStringLiteral("Select a product to transfer."));
        return;
    }
    if (Construction == nullptr)
        return;
    if (VarLayersListIsFocused && RefusedAsVariableLayer(*product)) {
        ShowInformation(QStringLiteral("Cavities cannot be inserted as variable layers."));
        return;
    }
    // Stays empty when the product needs no thickness or the prompt returns false; the layer is
    // inserted in either case.
    std::optional<double> thickness;
    if (ProductNeedsThickness(*product, false)) {
        QString typed;
        if (PromptText(QStringLiteral("Thickness"),
                       QStringLiteral("Enter the product thickness in mm"), typed))
            thickness = EditorReal(typed);
    }
    // With no row marked, currentRow is -1, which is raised to 0 before it is passed on.
    InsertProductLayer(*Construction, VarLayersListIsFocused,
                       std::max(ConstructionLB->currentRow(), 0), *product, thickness, true);
    // Shows the new layer and moves the mark past it, ready for the next product.
    FillConstructionList();
}

void TUvalueDatabaseDialog::ShortCodeEntered() {
    if (LayerAdded)
        return;
    // Set before a message or prompt can open, and also when the code is not found. Further Enter
    // presses do nothing until another key clears the flag in eventFilter.
    LayerAdded = true;
    // The code is looked up in capitals, so "ab1" is searched for as "AB1".
    const QString code = ShortCodeEC->text().toUpper();
    const TUvalueProduct* product = ProductWithShortCode(code);
    if (product == nullptr) {
        ShowInformation(QStringLiteral("Sort code \"%1\" not found.").arg(code));
    } else {
        std::optional<double> thickness;
        if (ProductNeedsThickness(*product, true)) {
            QString typed;
            if (PromptText(QStringLiteral("Thickness"),
                           QStringLiteral("Enter the product thickness in mm"), typed))
                thickness = EditorReal(typed);
        }
        if (Construction != nullptr) {
            InsertProductLayer(*Construction, VarLayersListIsFocused,
                               std::max(ConstructionLB->currentRow(), 0), *product, thickness,
                               false);
            FillConstructionList();
        }
    }
    // Emptied whether or not the code was found, so the next code starts from a blank field.
    ShortCodeEC->clear();
}

bool TUvalueDatabaseDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ShortCodeEC && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ShortCodeEntered();
            // Returning true stops the key here; otherwise Enter would reach the dialog and could
            // press its default button.
            return true;
        }
        // Another key means a new code is being typed, so the next Enter counts again.
        LayerAdded = false;
    }
    return TfrmKivoBase<CalvixDialog>::eventFilter(watched, event);
}

void TUvalueDatabaseDialog::SearchClicked() {
    // The search works directly on these lists. When it moves to another category row, the signal
    // connected in the constructor refills ProductLB.
    TSearchDatabaseDlg search(CategoryLB, ProductLB, this);
    RunModal(search);
    update();
}

void TUvalueDatabaseDialog::EditDatabaseClicked() {
    TzUvalueEditDatabaseDialog editor(Construction,
                                      ListSettings.ShowGenericProductDataForAllRegions, this);
    RunModal(editor);
    // The editor may have added, renamed or deleted entries, so the lists are rebuilt however it
    // was closed. This returns the choice to the first category and first product.
    FillCategoryList();
}

void TUvalueDatabaseDialog::DownloadClicked(bool Deprecated) {
    if (gUvalue.ProductsDownloadSite.isEmpty())
        return;
    QString site = gUvalue.ProductsDownloadSite;
    // The paths below begin with a slash, so slashes at the end of the site are removed, however
    // many there are, to avoid doubling them.
    while (site.endsWith(u'/'))
        site.chop(1);
    OpenWebAddress(site + (Deprecated
                               ? QStringLiteral("/downloads/Kivo_GenericProductsOriginal.xls")
                               : QStringLiteral("/downloads/Kivo_GenericProducts2015.xls")));
}
