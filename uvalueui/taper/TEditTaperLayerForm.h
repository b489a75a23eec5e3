#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"
#include "uvalue/model/TaperedAreaValues.h"
#include "uvalueui/TfrmKivoBase.h"

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TSelectSubsetDlg;

// "Tapered Areas": the tapered insulation layer of a construction, its description, minimum
// thickness d0 and lambda, and its areas in the four grids of the taper cases (200 rows each).
// Typing an area into a row fills its empty d0 and lambda from the two edits; the areas can be
// imported from a board schedule of a taper export file, d0 adjusted by an amount, and the grids
// cleared. OK needs d0 and lambda above 0. The caller fills the form (loadFrom), runs it and on
// OK reads it back (saveTo).
class TEditTaperLayerForm final : public TfrmKivoBase<CalvixDialog> {
public:
    explicit TEditTaperLayerForm(QWidget* parent = nullptr);
    ~TEditTaperLayerForm() override;

    void loadFrom(const TaperedAreaValues& Values);
    void saveTo(TaperedAreaValues& Values) const;

    // The buttons and the rules.
    void ImportBTClick();
    void AdjustThicknesses_d0BTClick();
    void ClearAllBTClick();
    void RecalcTotalArea();
    // Every row with an area above 0 takes the edits' texts into its empty d0 and lambda cells.
    void LambdaECChange();
    // The import of a chosen file: the subset list, the person's choice and the import lambda
    // asked, then the schedule into the grids. Nothing reaches the construction before OK.
    void ImportTaperFile(const QString& Path);

    QLineEdit* DescriptionEC;
    QLineEdit* MinimumThicknessEC;
    QLineEdit* LambdaEC;
    QLabel* TotalAreaST;
    // C1SG to C4SG, in the order of the taper cases.
    std::array<QTableWidget*, 4> Grids{};
    QPushButton* ImportBT;
    QPushButton* AdjustThicknesses_d0BT;
    QPushButton* ClearAllBT;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    TSelectSubsetDlg& SubsetDialog();

protected:
    bool canClose(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    // A grid cell changed: the total and the default fill, as a key release in a grid.
    void GridChanged();
    QString cell(int Grid, int Row, int Col) const;
    void setCell(int Grid, int Row, int Col, const QString& Text);
    void clearGrids();

    std::unique_ptr<TSelectSubsetDlg> m_subsetDialog;
    bool m_filling = false;
};
