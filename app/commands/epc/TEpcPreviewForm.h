#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"

class QLabel;
class QPushButton;
class QScrollArea;

// "EPC Preview": the draft certificate of a schema 14 request shown for approval before the
// request goes on. OK ("I approve ...") lets it go on; Cancel removes the request again.
class TEpcPreviewForm final : public CalvixDialog {
public:
    // PdfFile: the draft certificate; a file that is missing, empty or not a PDF shows a line
    // saying so, and the assessor decides all the same.
    explicit TEpcPreviewForm(const QString& PdfFile, QWidget* parent = nullptr);

    // The pages shown (0 when the draft could not be shown).
    int pageCount() const { return m_pages; }

    QScrollArea* PagesSB = nullptr;
    QLabel* NoDraftST = nullptr;
    QPushButton* ApproveBT = nullptr;
    QPushButton* CancelBT = nullptr;

private:
    int m_pages = 0;
};
