#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"
#include "printing/uvaluereport/UvalueReportOptions.h"
#include "uvalueui/TfrmKivoBase.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

// What the print, preview and PDF commands set before showing the sections dialog, for the
// construction about to print.
struct SectionsToPrintPreparation {
    // The main window's condensation risk option: off, the three condensation boxes are hidden.
    bool CondensationRisk = false;
    // A bridged construction shows "Bridge details", checked from "PrintBridgeDetailsCBChecked".
    bool Bridged = false;
    bool PrintBridgeDetailsCBChecked = true;
    // A tapered construction enables "Tapered insulation".
    bool Tapered = false;
    // "DefualtToPrintTIMSALogo" and the watermark text settings.
    bool PrintAssociationLogo = false;
    bool PrintWatermarkText = false;
    QString WatermarkText = QStringLiteral("DRAFT");
    QString WatermarkTextAngle = QStringLiteral("45");
    QString WatermarkTextSize = QStringLiteral("80");
};

// "Sections To Print": the optional sections of the U-value construction report, the watermark
// text and association logo, and the company details set of the page header and footer. One
// instance serves the whole run and keeps its states between prints; only prepare() changes
// them from outside. The report reads the dialog's state as a value (reportOptions()), never its
// widgets. Closing it with any button sets GlobalCompanyDetailsIndex from the chosen set.
class TUSectionsToPrintDlg final : public TfrmKivoBase<CalvixDialog> {
public:
    explicit TUSectionsToPrintDlg(QWidget* parent = nullptr);

    // The preparation of the print commands: visibility, enabling and initial states.
    void prepare(const SectionsToPrintPreparation& Preparation);
    // The sections and options as the report reads them; the other fields of Base stay.
    UvalueReportOptions reportOptions(UvalueReportOptions Base = {}) const;
    // The state of a shown "Bridge details" box, for the setting after an OK; empty when hidden.
    std::optional<bool> bridgeDetailsForSetting() const;
    // Fills the company details list with the 20 sets' names, keeping the chosen one.
    void fillCompanyDetails();

    QGroupBox* GroupBox2;
    QCheckBox* PrintUvalueCalculationCB;
    QCheckBox* PrintBridgeDetailsCB;
    QCheckBox* TaperedInsulationCB;
    QCheckBox* PrintCondensationRiskAnalysisCB;
    QCheckBox* ISOMoisturePageCB;
    QCheckBox* PrintSummerCondensationCB;
    QCheckBox* PrintAdmittanceCB;
    QGroupBox* GroupBox1;
    QCheckBox* zPrintTIMSALogoCB;
    QCheckBox* PrintUvalueWatermarkTextCB;
    QLineEdit* WatermarkTextEC;
    QLineEdit* WatermarkTextAngleEC;
    QLineEdit* WatermarkTextSizeEC;
    QComboBox* CompanyDetailsArrayCB;

protected:
    void showEvent(QShowEvent* event) override;
    void closing(int result) override;
};
