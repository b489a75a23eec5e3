/*
 * Edits the accreditation details in a modal dialog: they are read from the settings into the
 * controls, the dialog runs, and the controls' contents are stored again whatever the result. One
 * detail, the flavour, has no control; loadFrom keeps it in a member and saveTo gives it back, so
 * loadFrom has to come first. The flavour also decides the text of the panel at the bottom.
 */
#include "sapui/lodgement/TEnergyAssessoraccreditationdetailsDlg.h"

#include "corewidgets/dialogs/CloseCheckWalker.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapui/lodgement/LodgementDialogParts.h"
#include "uvalueui/material/DialogParts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

TEnergyAssessoraccreditationdetailsDlg::TEnergyAssessoraccreditationdetailsDlg(QWidget* parent)
    : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TEnergyAssessoraccreditationdetailsDlg"));
    setWindowTitle(QStringLiteral("Energy Assessor Accreditation Details"));
    // Every way out stores the values; only OK is checked (the checks know Cancel).
    setChecksOnCancel(true);

    AssessorSchemeNameCB = new QComboBox;
    AssessorSchemeNameCB->setObjectName(QStringLiteral("AssessorSchemeNameCB"));
    AssessorSchemeNameCB->setEditable(false);
    AssessorSchemeNameCB->addItems(AccreditationSchemeNames()); // FormCreate
    AssessorAccrediationNumberEC = NamedEdit(QStringLiteral("AssessorAccrediationNumberEC"));
    AssessorCompanyEmailEC = NamedEdit(QStringLiteral("AssessorCompanyEmailEC"));
    // The casts give the braced list a single element type; with the mixed pointer types the loop
    // would not compile.
    for (QWidget* control : {static_cast<QWidget*>(AssessorSchemeNameCB),
                             static_cast<QWidget*>(AssessorAccrediationNumberEC),
                             static_cast<QWidget*>(AssessorCompanyEmailEC)})
        control->setMinimumWidth(260);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Scheme name"), AssessorSchemeNameCB);
    form->addRow(QStringLiteral("Accreditation number"), AssessorAccrediationNumberEC);
    form->addRow(QStringLiteral("Email Address"), AssessorCompanyEmailEC);

    const DialogButtonRow buttons =
        MakeDialogButtonRow(this, QStringLiteral("&OK"), QStringLiteral("Button1"));
    OKBtn = buttons.Ok;
    Button1 = buttons.Cancel;

    // The panel in the inactive caption's colours.
    pnlEpcApi = NamedLabel(QString(), QStringLiteral("pnlEpcApi"));
    pnlEpcApi->setAlignment(Qt::AlignCenter);
    // Without this the label would not paint the Window colour set in its palette below.
    pnlEpcApi->setAutoFillBackground(true);
    pnlEpcApi->setMargin(4);
    QPalette colours = pnlEpcApi->palette();
    colours.setColor(QPalette::Window, palette().color(QPalette::Inactive, QPalette::Highlight));
    colours.setColor(QPalette::WindowText,
                     palette().color(QPalette::Inactive, QPalette::HighlightedText));
    pnlEpcApi->setPalette(colours);
    // Stays hidden until loadFrom finds a panel text. The layout's fixed size makes the window
    // grow or shrink with it.
    pnlEpcApi->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons.Box);
    layout->addWidget(pnlEpcApi);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The scheme is matched as a whole name without regard to case. A name that is not in the list
// gives index -1, which leaves the box without a choice, and saveTo then returns an empty scheme
// name.
void TEnergyAssessoraccreditationdetailsDlg::loadFrom(const AccreditationDetails& Details) {
    AssessorSchemeNameCB->setCurrentIndex(
        AssessorSchemeNameCB->findText(Details.SchemeName, Qt::MatchFixedString));
    AssessorAccrediationNumberEC->setText(Details.AccreditationNumber);
    AssessorCompanyEmailEC->setText(Details.Email);
    m_flavour = Details.Flavour;
    const QString panel = EpcApiPanelText(Details.Flavour);
    pnlEpcApi->setText(panel);
    pnlEpcApi->setVisible(!panel.isEmpty());
}

// Spaces around the accreditation number are dropped, so " AB12 " is stored as "AB12".
void TEnergyAssessoraccreditationdetailsDlg::saveTo(AccreditationDetails& Details) const {
    Details.SchemeName = AssessorSchemeNameCB->currentIndex() < 0
                             ? QString()
                             : AssessorSchemeNameCB->currentText().trimmed();
    Details.AccreditationNumber = AssessorAccrediationNumberEC->text().trimmed();
    Details.Email = AssessorCompanyEmailEC->text();
    Details.Flavour = m_flavour;
}

// Runs on Cancel as well, so the checks are told whether the dialog was rejected. The
// accreditation number is the only control value they receive.
bool TEnergyAssessoraccreditationdetailsDlg::canClose(int result) {
    return WalkCloseChecks(*this, nullptr,
                           AccreditationDetailsCloseChecks(result == QDialog::Rejected,
                                                           AssessorAccrediationNumberEC->text()));
}

// The caller owns the dialog and may run it again, as loadFrom overwrites every control. The fresh
// details object needs no earlier values because saveTo sets scheme, number, e-mail and flavour.
// The result only tells the caller how the dialog was left; it does not decide whether the details
// are stored.
int RunAccreditationDetailsDialog(TEnergyAssessoraccreditationdetailsDlg& Dialog) {
    Dialog.loadFrom(AccreditationDetailsFromSettings());
    const int result = RunModal(Dialog);
    AccreditationDetails details;
    Dialog.saveTo(details);
    StoreAccreditationDetails(details);
    return result;
}
