/*
 * Lets a caller edit one text in a memo: loadFrom fills it and saveTo copies it out, which the
 * caller must do itself after OK.
 */
#include "uvalueui/construction/TStandardUvalueNotesPhraseDlg.h"

#include "uvalueui/material/DialogParts.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TStandardUvalueNotesPhraseDlg::TStandardUvalueNotesPhraseDlg(QWidget* parent)
    : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TStandardUvalueNotesPhraseDlg"));
    setWindowTitle(QStringLiteral("Standard Phrase"));
    StandardPhraseMemo = new QPlainTextEdit;
    StandardPhraseMemo->setObjectName(QStringLiteral("StandardPhraseMemo"));
    StandardPhraseMemo->setMinimumSize(420, 180);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StandardPhraseMemo);
    layout->addWidget(OkCancelButtons(this));
}

// Replaces what an earlier use left in the memo, so one dialog object can serve many edits.
void TStandardUvalueNotesPhraseDlg::loadFrom(const QString& Phrase) {
    StandardPhraseMemo->setPlainText(Phrase);
}

void TStandardUvalueNotesPhraseDlg::saveTo(QString& Phrase) const {
    Phrase = StandardPhraseMemo->toPlainText();
}
