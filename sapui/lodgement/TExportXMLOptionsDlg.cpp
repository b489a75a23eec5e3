/*
 * Shows the options of an XML export as a set of exclusive version buttons, four include boxes and
 * a schema location, and hands back what was chosen. RunXmlExportOptionsDialog drives the whole
 * run: the stored options are read into a local copy, loadFrom fills the controls from it, and
 * after the modal run either saveTo overwrites the copy or one box alone is taken over. The copy
 * is stored on both paths, so it has to be filled from the settings before the dialog opens.
 */
#include "sapui/lodgement/TExportXMLOptionsDlg.h"

#include "corewidgets/dialogs/ModalRunner.h"
#include "sapui/SapDialogParts.h"
#include "sapui/lodgement/LodgementDialogParts.h"
#include "uvalueui/material/DialogParts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Radio buttons exclude one another among the children of one parent, so the group box is passed
// as Parent: checking one version then clears the others.
QRadioButton* VersionButton(const QString& Text, const QString& Name, QWidget* Parent) {
    auto* button = new QRadioButton(Text, Parent);
    button->setObjectName(Name);
    return button;
}

} // namespace

TExportXMLOptionsDlg::TExportXMLOptionsDlg(QWidget* parent) : TfrmKivoBase<CalvixDialog>(parent) {
    setObjectName(QStringLiteral("TExportXMLOptionsDlg"));
    setWindowTitle(QStringLiteral("XML Export Options"));

    GroupBox1 = new QGroupBox(QStringLiteral("XML Version"));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    V12RB = VersionButton(QStringLiteral("V 12 - pre 20 April 2009"), QStringLiteral("V12RB"),
                          GroupBox1);
    // Disabling stops only the user. loadFrom can still check this button, and saveTo then gives
    // 12 back unless another version is picked.
    V12RB->setEnabled(false);
    V13RB = VersionButton(QStringLiteral("V 13 - post 20 April 2009"), QStringLiteral("V13RB"),
                          GroupBox1);
    V14RB = VersionButton(QStringLiteral("V 14 - post 17 October 2009"), QStringLiteral("V14RB"),
                          GroupBox1);
    V15RB = VersionButton(QStringLiteral("V 15+ - post 17 April 2011"), QStringLiteral("V15RB"),
                          GroupBox1);
    auto* versions = new QVBoxLayout(GroupBox1);
    for (QRadioButton* button : {V12RB, V13RB, V14RB, V15RB})
        versions->addWidget(button);

    IncludeEPCPDFRB =
        NamedCheck(QStringLiteral("Include EPC PDF"), QStringLiteral("IncludeEPCPDFRB"));
    IncludeInoutDataPDFRB = NamedCheck(QStringLiteral("Include input data PDF"),
                                       QStringLiteral("IncludeInoutDataPDFRB"));
    IncludeAssessorDetailsCB = NamedCheck(QStringLiteral("Include assessor details"),
                                          QStringLiteral("IncludeAssessorDetailsCB"));
    IncludeRRNCB = NamedCheck(QStringLiteral("Include RRN"), QStringLiteral("IncludeRRNCB"));
    SchemaLocationEC = NamedEdit(QStringLiteral("SchemaLocationEC"));
    SchemaLocationEC->setMinimumWidth(300);
    auto* location = new QFormLayout;
    location->addRow(QStringLiteral("Scheme location"), SchemaLocationEC);

    const DialogButtonRow buttons =
        MakeDialogButtonRow(this, QStringLiteral("OK"), QStringLiteral("CancelBtn"));
    OKBtn = buttons.Ok;
    CancelBtn = buttons.Cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    for (QCheckBox* check :
         {IncludeEPCPDFRB, IncludeInoutDataPDFRB, IncludeAssessorDetailsCB, IncludeRRNCB})
        layout->addWidget(check);
    layout->addLayout(location);
    layout->addWidget(buttons.Box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TExportXMLOptionsDlg::loadFrom(const XmlExportOptions& Options) {
    IncludeEPCPDFRB->setChecked(Options.IncludeEPCPDF);
    IncludeInoutDataPDFRB->setChecked(Options.IncludeInoutDataPDF);
    IncludeAssessorDetailsCB->setChecked(Options.IncludeAssessorDetails);
    IncludeRRNCB->setChecked(Options.IncludeRRN);
    SchemaLocationEC->setText(Options.SchemaLocation);
    // A number without a case of its own checks V14RB, so a version is always chosen once the
    // options are loaded.
    switch (XmlVersionShown(Options.Version)) {
    case 12:
        V12RB->setChecked(true);
        break;
    case 13:
        V13RB->setChecked(true);
        break;
    case 15:
        V15RB->setChecked(true);
        break;
    default:
        V14RB->setChecked(true);
    }
}

void TExportXMLOptionsDlg::saveTo(XmlExportOptions& Options) const {
    Options.IncludeEPCPDF = IncludeEPCPDFRB->isChecked();
    Options.IncludeInoutDataPDF = IncludeInoutDataPDFRB->isChecked();
    Options.IncludeAssessorDetails = IncludeAssessorDetailsCB->isChecked();
    Options.IncludeRRN = IncludeRRNCB->isChecked();
    // Blanks around the location are dropped, so a box holding only spaces is stored as an empty
    // string.
    Options.SchemaLocation = SchemaLocationEC->text().trimmed();
    // The first checked button decides. The closing 14 agrees with the default branch of loadFrom,
    // so the two must be changed together.
    Options.Version = V12RB->isChecked()   ? 12
                      : V13RB->isChecked() ? 13
                      : V14RB->isChecked() ? 14
                      : V15RB->isChecked() ? 15
                                           : 14;
}

int RunXmlExportOptionsDialog(TExportXMLOptionsDlg& Dialog) {
    XmlExportOptions options = XmlExportOptionsFromSettings();
    Dialog.loadFrom(options);
    const int result = RunModal(Dialog);
    // After a cancel the copy still holds the loaded values, and only the RRN box is read. For
    // example, if the user ticks both "Include EPC PDF" and "Include RRN" and then cancels, the
    // PDF option is stored as it was loaded and the RRN option is stored as ticked.
    if (result == QDialog::Accepted)
        Dialog.saveTo(options);
    else
        options.IncludeRRN = Dialog.IncludeRRNCB->isChecked();
    StoreXmlExportOptions(options);
    return result;
}
