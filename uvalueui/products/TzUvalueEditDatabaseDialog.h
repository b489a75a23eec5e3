#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"
#include "uvalueui/TfrmKivoBase.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTextEdit;
class TConstruction;

// "Category details": name, type, image file and notes of one category.
class TNewEditCategoryForm final : public CalvixDialog {
public:
    explicit TNewEditCategoryForm(QWidget* parent = nullptr);

    QLineEdit* CategoryNameEC;
    QRadioButton* SystemCategoryRB;
    QRadioButton* ManufacturerCategoryRB;
    QRadioButton* UserCategoryRB;
    QLineEdit* CategoryImageNameEC;
    QPushButton* LocateWatermarkBT;
    QTextEdit* CategoryNotesMemo;

    void Locate();

protected:
    bool canClose(int result) override;
};

// "Edit Database": new, edit, clone and delete of the user's categories and
// products (drawn in italics) of the products database in memory; every
// change marks the database changed, and the files are written at exit. The
// caller passes the construction whose region selects the categories (may be
// null) and whether generic data shows for all regions, runs the dialog
// modally and refills its own lists afterwards.
class TzUvalueEditDatabaseDialog final : public TfrmKivoBase<CalvixDialog> {
public:
    TzUvalueEditDatabaseDialog(TConstruction* Construction, bool ShowGenericForAllRegions,
                               QWidget* parent = nullptr);
    ~TzUvalueEditDatabaseDialog() override;

    TConstruction* Construction = nullptr;
    bool ShowGenericForAllRegions = false;

    QListWidget* CategoryLB;
    QListWidget* ProductLB;
    QPushButton* NewCategoryBT;
    QPushButton* EditCategoryBT;
    QPushButton* CloneCategoryBT;
    QPushButton* DeleteCategoryBT;
    QPushButton* NewProductBT;
    QPushButton* EditProductBT;
    QPushButton* CloneProductBT;
    QPushButton* DeleteProductBT;
    QPushButton* SearchBT;
    QPushButton* ReportBT;
    QPushButton* CloseBT;
    TNewEditCategoryForm* CategoryForm;

    void FillCategoryList();
    void CategoryChosen();
    void NewCategory();
    void EditCategory();
    void CloneCategory();
    void DeleteCategory();
    void NewProduct();
    void EditProduct();
    void CloneProduct();
    void DeleteProduct();
    void Search();
    void Report();

private:
    int RegionCode() const;
    void SelectCategoryId(int Id);
};
