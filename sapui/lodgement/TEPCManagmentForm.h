#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"
#include "epc/lodgement/EpcManagement.h"
#include "sapui/lodgement/TLodgementReturnDlg.h"

class QLabel;
class QPushButton;
class QTableView;

// "EPC Request Management": the EPC requests of the local EPC database, newest first with
// their status boxes, and the commands on them (epc/lodgement/EpcManagement.h). The window
// shows what the model says; its caller hands it the database and its file.
class TEPCManagmentForm final : public CalvixDialog {
public:
    TEPCManagmentForm(TTableContForm& Database, const QString& DatabaseFile,
                      EpcDesktop Desktop = EpcDesktop::Program(), QWidget* parent = nullptr);

    EpcManagement& management() { return m_management; }

    // FormShow (also when the window is shown): the list filled, the database's file shown.
    void FormShow();
    void RefillList();
    // SubmisionsSGClick: the buttons and labels for the grid's selection.
    void SubmisionsSGClick();
    // The list rows selected, first to last, and the current one.
    QList<int> selectedRows() const;
    int currentRow() const;
    // ViewReturnedValueClick: the return dialog run modally with the answer.
    void ViewReturnedValueClick();

    QTableView* SubmisionsSG;
    QLabel* CXPFileNameST;
    QLabel* DwellingDescriptionST;
    QLabel* DatabaseLocationST;
    QPushButton* RefreshListBT;
    QPushButton* OpenDraftCertificateBT;
    QPushButton* OpenFinalCertificateBT;
    QPushButton* ExtractCXPFileBT;
    QPushButton* MakeXMLBT;
    QPushButton* ViewReturnedValue;
    QPushButton* GetRRNBT;
    QPushButton* DeleteRecordBT;
    QPushButton* DeleteSelectedRecordsBT;
    QPushButton* CompactDBBT;
    QPushButton* OKBtn;
    TLodgementReturnDlg* LodgementReturnDlg;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The button states and labels of the model shown.
    void showState();

    EpcManagement m_management;
};
