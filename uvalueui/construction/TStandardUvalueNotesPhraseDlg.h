#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"

class QPlainTextEdit;

// "Standard Phrase": edits one standard phrase of the U-value report notes.
class TStandardUvalueNotesPhraseDlg final : public CalvixDialog {
public:
    explicit TStandardUvalueNotesPhraseDlg(QWidget* parent = nullptr);

    void loadFrom(const QString& Phrase);
    void saveTo(QString& Phrase) const;

    QPlainTextEdit* StandardPhraseMemo;
};
