#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"
#include "uvalueui/TfrmKivoBase.h"
#include "uvalueui/products/ProductListSettings.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;
class TConstruction;
class TUvalueProduct;

// The products database picker: the categories the construction's region
// admits, the products of the chosen one with the maker's notes and logo, and
// the construction's layers as the insertion point. "Add to constuction" (or
// a double-click, or a short code and Enter) inserts a layer made from the
// product; the database product itself never changes. The caller keeps one
// instance for the run, sets it up before each show with PrepareForInsertion
// (or PrepareAsProductChooser for a plain product choice) and reads
// ListSettings back afterwards. Each show restores the category and product
// chosen the time before when they still exist.
class TUvalueDatabaseDialog final : public TfrmKivoBase<CalvixDialog> {
public:
    explicit TUvalueDatabaseDialog(QWidget* parent = nullptr);
    ~TUvalueDatabaseDialog() override;

    TConstruction* Construction = nullptr;
    // Layers go into the variable layers rather than the layers.
    bool VarLayersListIsFocused = false;
    // The current row of the main window's layer grid (or variable-layer
    // grid), heading row 0: the insertion point is the row below.
    int LayerGridRow = 1;
    ProductListSettings ListSettings;
    bool Showing = true;
    bool LayerAdded = false;

    // Insertion mode (the main window's command).
    void PrepareForInsertion(TConstruction* Construction, bool VarLayersFocused, int LayerGridRow);
    // Product choice mode (the ground floor dialog): "Use as floor
    // insulation" shown, the insertion controls hidden.
    void PrepareAsProductChooser(TConstruction* Construction);
    void RestoreAfterProductChooser();
    // The product of the selected product row, or null.
    TUvalueProduct* SelectedProduct() const;
    QString SelectedProductDisplayName() const;

    // The show steps (run by every show; a test runs them without showing).
    void FormShow();
    void FillConstructionList();
    void FillCategoryList();
    void CategoryChosen();
    void ConstructionRowChosen();
    void AddToConstruction();
    void ShortCodeEntered();
    void OnlyShowMyDBClicked();
    void SortOnShortCodeClicked();
    void SearchClicked();
    void EditDatabaseClicked();
    void DownloadClicked(bool Deprecated);

    QListWidget* CategoryLB;
    QListWidget* ProductLB;
    QListWidget* ConstructionLB;
    QLabel* ConstructionST;
    QLabel* ShortCodeST;
    QLineEdit* ShortCodeEC;
    QPushButton* AddSelectedProductToConstructionBT;
    QPushButton* UseInFloorBT;
    QPushButton* EditDatabaseBT;
    QPushButton* SearchBT;
    QPushButton* NextBT;
    QPushButton* CloseBT;
    QCheckBox* OnlyShowMyDBCB;
    QCheckBox* SortOnShortCodeCB;
    QCheckBox* ShowDeprecatedCB;
    QLabel* LogoImage;
    QTextEdit* CompanyRichEdit;
    QPushButton* DownloadNewListBT;
    QPushButton* DownloadDeprecatedListBT;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillProducts();
    bool m_filling = false;
};
