/*
 * Asks for a one-letter engineer code and holds the dialog open until the code passes
 * EngineerCodeCloseChecks. The edit takes one character and turns it into a capital, loadFrom and
 * saveTo carry the code in and out, and canClose applies the check.
 */
#include "app/dialogs/TEngineerCodeDlg.h"

#include "app/dialogs/ShellDialogChecks.h"
#include "corewidgets/dialogs/CloseCheckWalker.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "uvalueui/material/DialogParts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TEngineerCodeDlg::TEngineerCodeDlg(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TEngineerCodeDlg"));
    setWindowTitle(QStringLiteral("Engineer Code"));
    // Cancel is checked as well, which is why canClose ignores its result argument: there is no
    // way out without a valid letter.
    setChecksOnCancel(true);

    EngCodeEC = NamedEdit(QStringLiteral("EngCodeEC"));
    EngCodeEC->setMaxLength(1);
    EngCodeEC->setMaximumWidth(40);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Engineer code (A to Z):"), EngCodeEC);
    auto* text = new QLabel(QStringLiteral("Enter your engineer code now and it will be saved in "
                                           "brinmore.ini so I won't have to ask you again."));
    text->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(text);
    layout->addWidget(OkCancelButtons(this, false));
    setMinimumWidth(320);

    // Letters show in capitals as they are typed.
    ConnectChangeRule(EngCodeEC, this, [this] {
        // Writing only when the text differs ends the cycle: "b" becomes "B", and a further change
        // event finds nothing to alter. The close check accepts capitals only.
        const QString upper = EngCodeEC->text().toUpper();
        if (upper != EngCodeEC->text())
            EngCodeEC->setText(upper);
    });
}

void TEngineerCodeDlg::loadFrom(const QString& Code) {
    EngCodeEC->setText(Code.left(1));
}

void TEngineerCodeDlg::saveTo(QString& Code) const {
    Code = EngCodeEC->text();
}

bool TEngineerCodeDlg::canClose(int) {
    return WalkCloseChecks(*this, nullptr, EngineerCodeCloseChecks(EngCodeEC->text()));
}
