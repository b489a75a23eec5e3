/*
 * Builds the dialog that picks report sections and print options, and turns its state into a plain
 * value for the report. prepare() fits the boxes to the construction, and reportOptions() and
 * bridgeDetailsForSetting() read the result back. The widgets themselves hold the state, so
 * whatever prepare() leaves alone carries over to the next use. The company details choice takes a
 * separate path through gCore, whose index counts from 1 while the combo box counts from 0.
 */
#include "uvalueui/report/TUSectionsToPrintDlg.h"

#include "core/CoreGlobals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QCheckBox* checkBox(QWidget* parent, QLayout* layout, const char* name, const QString& caption,
                    bool checked) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    layout->addWidget(box);
    return box;
}

QLineEdit* edit(QWidget* parent, const char* name) {
    auto* line = new QLineEdit(parent);
    line->setObjectName(QString::fromLatin1(name));
    return line;
}

// The dialog need not be shown: a box counts as shown when it would show with the dialog.
UvaluePrintSection sectionOf(const QCheckBox* Box, const QWidget* Dialog) {
    // Tick and visibility travel separately, so a box hidden by prepare() can still report a tick.
    return {Box->isChecked(), Box->isVisibleTo(Dialog)};
}

} // namespace

TUSectionsToPrintDlg::TUSectionsToPrintDlg(QWidget* parent) : TfrmKivoBase<CalvixDialog>(parent) {
    setObjectName(QStringLiteral("USectionsToPrintDlg"));
    setWindowTitle(QStringLiteral("Sections To Print"));

    GroupBox2 = new QGroupBox(QStringLiteral("&Sections to print"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* sections = new QVBoxLayout(GroupBox2);
    PrintUvalueCalculationCB = checkBox(GroupBox2, sections, "PrintUvalueCalculationCB",
                                        QStringLiteral("U-value calculation"), true);
    PrintBridgeDetailsCB = checkBox(GroupBox2, sections, "PrintBridgeDetailsCB",
                                    QStringLiteral("Bridge details"), false);
    TaperedInsulationCB = checkBox(GroupBox2, sections, "TaperedInsulationCB",
                                   QStringLiteral("Tapered insulation"), false);
    PrintCondensationRiskAnalysisCB =
        checkBox(GroupBox2, sections, "PrintCondensationRiskAnalysisCB",
                 QStringLiteral("Condensation risk analysis"), false);
    ISOMoisturePageCB = checkBox(GroupBox2, sections, "ISOMoisturePageCB",
                                 QStringLiteral("ISO moisture table"), false);
    PrintSummerCondensationCB = checkBox(GroupBox2, sections, "PrintSummerCondensationCB",
                                         QStringLiteral("Summer time condensation results"), false);
    PrintAdmittanceCB =
        checkBox(GroupBox2, sections, "PrintAdmittanceCB", QStringLiteral("Thermal mass"), false);
    sections->addStretch();

    GroupBox1 = new QGroupBox(QStringLiteral("Options"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* options = new QVBoxLayout(GroupBox1);
    zPrintTIMSALogoCB = checkBox(GroupBox1, options, "zPrintTIMSALogoCB",
                                 QStringLiteral("Print TIMSA logo"), false);
    PrintUvalueWatermarkTextCB = checkBox(GroupBox1, options, "PrintUvalueWatermarkTextCB",
                                          QStringLiteral("Print watermark text"), false);
    auto* form = new QFormLayout;
    WatermarkTextEC = edit(GroupBox1, "WatermarkTextEC");
    WatermarkTextAngleEC = edit(GroupBox1, "WatermarkTextAngleEC");
    WatermarkTextSizeEC = edit(GroupBox1, "WatermarkTextSizeEC");
    CompanyDetailsArrayCB = new QComboBox(GroupBox1);
    CompanyDetailsArrayCB->setObjectName(QStringLiteral("CompanyDetailsArrayCB"));
    form->addRow(QStringLiteral("Text"), WatermarkTextEC);
    form->addRow(QStringLiteral("Angle (degrees)"), WatermarkTextAngleEC);
    form->addRow(QStringLiteral("Font size (points)"), WatermarkTextSizeEC);
    form->addRow(QStringLiteral("Identity"), CompanyDetailsArrayCB);
    options->addLayout(form);
    options->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKBtn"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelBtn"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* groups = new QHBoxLayout;
    groups->addWidget(GroupBox2);
    groups->addWidget(GroupBox1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(buttons);
    // Filled here as well as in showEvent(), so that a row is already chosen if the dialog is
    // never shown.
    fillCompanyDetails();
}

void TUSectionsToPrintDlg::prepare(const SectionsToPrintPreparation& Preparation) {
    // Only the visibility changes: the ticks of these three boxes survive being hidden and come
    // back with them.
    for (QCheckBox* box :
         {PrintCondensationRiskAnalysisCB, PrintSummerCondensationCB, ISOMoisturePageCB})
        box->setVisible(Preparation.CondensationRisk);
    PrintBridgeDetailsCB->setVisible(Preparation.Bridged);
    // Hiding alone would leave an old tick in place, so the tick also needs a bridged
    // construction: with Bridged false and PrintBridgeDetailsCBChecked true, the box ends up
    // hidden and unchecked.
    PrintBridgeDetailsCB->setChecked(Preparation.Bridged &&
                                     Preparation.PrintBridgeDetailsCBChecked);
    zPrintTIMSALogoCB->setChecked(Preparation.PrintAssociationLogo);
    PrintUvalueWatermarkTextCB->setChecked(Preparation.PrintWatermarkText);
    WatermarkTextEC->setText(Preparation.WatermarkText);
    WatermarkTextAngleEC->setText(Preparation.WatermarkTextAngle);
    WatermarkTextSizeEC->setText(Preparation.WatermarkTextSize);
    // This box is greyed instead of hidden, so it still counts as shown in reportOptions();
    // clearing the tick is what marks the section as not chosen. A tapered construction only
    // enables the box and leaves its tick as it was.
    TaperedInsulationCB->setEnabled(Preparation.Tapered);
    if (!Preparation.Tapered)
        TaperedInsulationCB->setChecked(false);
}

// Base arrives by value, so the caller's own options stay unchanged and the returned copy has to
// be used.
UvalueReportOptions TUSectionsToPrintDlg::reportOptions(UvalueReportOptions Base) const {
    Base.UvalueCalculation = sectionOf(PrintUvalueCalculationCB, this);
    Base.BridgeDetails = sectionOf(PrintBridgeDetailsCB, this);
    Base.TaperedInsulation = sectionOf(TaperedInsulationCB, this);
    Base.CondensationRiskAnalysis = sectionOf(PrintCondensationRiskAnalysisCB, this);
    Base.ISOMoisturePage = sectionOf(ISOMoisturePageCB, this);
    Base.SummerCondensation = sectionOf(PrintSummerCondensationCB, this);
    Base.ThermalMass = sectionOf(PrintAdmittanceCB, this);
    Base.PrintAssociationLogo = zPrintTIMSALogoCB->isChecked();
    Base.PrintWatermarkText = PrintUvalueWatermarkTextCB->isChecked();
    Base.WatermarkText = WatermarkTextEC->text();
    Base.WatermarkTextAngle = WatermarkTextAngleEC->text();
    Base.WatermarkTextSize = WatermarkTextSizeEC->text();
    return Base;
}

// The empty result lets a caller tell "unticked by the user" from "not offered". prepare() unticks
// the box for an unbridged construction, and returning that false would look like a choice.
std::optional<bool> TUSectionsToPrintDlg::bridgeDetailsForSetting() const {
    if (!PrintBridgeDetailsCB->isVisibleTo(this))
        return std::nullopt;
    return PrintBridgeDetailsCB->isChecked();
}

void TUSectionsToPrintDlg::fillCompanyDetails() {
    // Read before clear(), which drops the current row to -1; adding the first item then selects
    // row 0, so the earlier row could not be recovered later.
    const int chosen = CompanyDetailsArrayCB->currentIndex();
    CompanyDetailsArrayCB->clear();
    for (const CompanyDetailsForPrintRecord& set : gCore.GlobalCompanyDetails)
        CompanyDetailsArrayCB->addItem(set.CompanyName);
    // A row chosen earlier wins over the global index. On the first fill chosen is -1 and the
    // global index decides: 3 selects row 2, and 0 gives max(-1, 0), so row 0.
    CompanyDetailsArrayCB->setCurrentIndex(
        chosen >= 0 ? chosen : std::max(gCore.GlobalCompanyDetailsIndex - 1, 0));
}

void TUSectionsToPrintDlg::showEvent(QShowEvent* event) {
    // Refilled before the base handles the event, so that the list holds the current names when
    // the dialog appears.
    fillCompanyDetails();
    TfrmKivoBase<CalvixDialog>::showEvent(event);
}

// Row 2 is stored as 3, the reverse of the subtraction in fillCompanyDetails(). An empty list has
// row -1 and leaves the global index untouched.
void TUSectionsToPrintDlg::closing(int result) {
    // The chosen set is kept whichever button closed the dialog.
    if (CompanyDetailsArrayCB->currentIndex() >= 0)
        gCore.GlobalCompanyDetailsIndex = CompanyDetailsArrayCB->currentIndex() + 1;
    TfrmKivoBase<CalvixDialog>::closing(result);
}
