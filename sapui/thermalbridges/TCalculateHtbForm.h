#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"

class QLabel;
class QTableWidget;
class TSAP_V98_Dwelling;

// "Calculate Htb" of a SAP 2005 dwelling: sixteen junctions, each with its achieved psi value and
// detail length typed into the grid, psi x length per row in the totals grid and the sum in
// TotalST. The caller fills it (loadFrom), shows it and on OK takes the values back (saveTo) and
// the total's text.
class TCalculateHtbForm final : public CalvixDialog {
public:
    static constexpr int JunctionRows = 16;

    explicit TCalculateHtbForm(QWidget* parent = nullptr);

    // The dwelling's sixteen psi values and lengths as "%0.3f" into columns 2 and 3, and back as
    // reals (a text that is no number reads 0).
    void loadFrom(const TSAP_V98_Dwelling& Dwelling);
    void saveTo(TSAP_V98_Dwelling& Dwelling) const;

    // Psi x length of each row into the totals grid, their sum into TotalST, "%0.3f".
    void CalculateTotals();

    QTableWidget* JunctionsSG;
    QTableWidget* TotalsSG;
    QLabel* TotalST;

protected:
    void showEvent(QShowEvent* event) override;
};
