#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"
#include "epc/lodgement/LodgementDialogValues.h"
#include "uvalueui/TfrmKivoBase.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "XML Export Options": the lodgement XML schema version and what an exported XML file
// includes. Version 12 is shown (its button disabled) when stored; any version but 12, 13 and
// 15 is shown, and stored on OK, as 14. "Include RRN" is kept for the run only.
class TExportXMLOptionsDlg final : public TfrmKivoBase<CalvixDialog> {
public:
    explicit TExportXMLOptionsDlg(QWidget* parent = nullptr);

    // FormShow.
    void loadFrom(const XmlExportOptions& Options);
    // FormClose: the version of the button checked (14 when none), the includes, the schema
    // location trimmed.
    void saveTo(XmlExportOptions& Options) const;

    QGroupBox* GroupBox1;
    QRadioButton* V12RB;
    QRadioButton* V13RB;
    QRadioButton* V14RB;
    QRadioButton* V15RB;
    QCheckBox* IncludeEPCPDFRB;
    QCheckBox* IncludeInoutDataPDFRB;
    QCheckBox* IncludeAssessorDetailsCB;
    QCheckBox* IncludeRRNCB;
    QLineEdit* SchemaLocationEC;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
};

// The export commands' run: the program-wide values loaded, the dialog shown, on OK the values
// stored into gEpc; "Include RRN" is kept however it closes. The result of the run.
int RunXmlExportOptionsDialog(TExportXMLOptionsDlg& Dialog);
