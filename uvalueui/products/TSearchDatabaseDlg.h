#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// "Search Database": finds a product by a piece of its text, moving through
// the category and product lists of the dialog that opened it, which show
// the product found.
class TSearchDatabaseDlg final : public CalvixDialog {
public:
    TSearchDatabaseDlg(QListWidget* CallingCategoryListBox, QListWidget* CallingProductListBox,
                       QWidget* CallingDlg);

    QListWidget* CallingCategoryListBox;
    QListWidget* CallingProductListBox;
    QWidget* CallingDlg;

    QLineEdit* SearchTextEC;
    QPushButton* FindFirstBT;
    QPushButton* FindNextBT;
    QRadioButton* FowardRB;
    QRadioButton* BackRB;
    QCheckBox* IgnoreCaseCB;
    QPushButton* CloseBT;

    void FindFirst();
    void FindNext();

private:
    void Search(int CategoryRow, int ProductRow);
};
