#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"
#include "epc/lodgement/EpcManagement.h"

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Lodgement Return Values": the web service's answer to one EPC request, its reply code and
// the lines of its answer.
class TLodgementReturnDlg final : public CalvixDialog {
public:
    explicit TLodgementReturnDlg(QWidget* parent = nullptr);

    // The code in RetValueST and the answer's lines in the memo.
    void loadFrom(const LodgementReturnValues& Values);
    // Button1Click: the whole memo text selected and copied, and how to paste it.
    void Button1Click();

    // Where the copied text goes (the clipboard; tests record it).
    std::function<void(const QString&)> SetClipboardText;

    QLabel* RetValueST;
    QPlainTextEdit* ReturnXMLMemo;
    QPushButton* OKBtn;
    QPushButton* Button1;
};
