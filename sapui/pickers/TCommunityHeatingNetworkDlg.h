#pragma once

#include "sapui/pickers/ProductPicker.h"

class QPlainTextEdit;

// "Community Heating Network Database": every heat network record, with the description of
// the one clicked. No manufacturer list, no status check.
//
// The caller sets zTableFormatST ("$501,601"), DataBaseVersionNumberST and DataBaseVersion,
// calls FillListAndClearTable, runs the picker and, on OK, reads the reference in column 0 of
// the current row.
class TCommunityHeatingNetworkDlg final : public ProductPicker {
public:
    explicit TCommunityHeatingNetworkDlg(QWidget* parent = nullptr);

    void FillListAndClearTable();
    void NetworkSGClick();

    QPlainTextEdit* NetworkDescriptionMemo;
};
