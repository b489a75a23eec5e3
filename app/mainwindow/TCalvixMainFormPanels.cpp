// The main window's result panels: each refresh finds the selected object of its kind once,
// builds the panel's contents from it (the *PanelContents files, no widgets) and applies them to
// the panel's controls, which its first refresh makes.
#include "app/TCalvixMainForm.h"
#include "app/commands/sap/MultipleDwellingCommands.h"
#include "app/mainwindow/ModePanelRefresh.h"
#include "app/mainwindow/OtherResultPanels.h"
#include "app/mainwindow/SapResultPanels.h"
#include "app/mainwindow/UvalueResultPanel.h"
#include "app/settings/ShellGlobals.h"
#include "core/CoreGlobals.h"
#include "core/seams/UserInteraction.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/sap970/TDwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/psi/TPsivalueCalculation.h"
#include "sapmodel/water/TWaterCalculation.h"
#include "uvalue/model/TConstruction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>

// Each result panel of the main window is refreshed by an update method that looks up the selected
// object, returns at once when there is none of its kind, builds plain contents from it and
// applies them to the controls. A panel object is made and its signals connected on the first
// refresh that has something to show, so other methods must allow for a panel that does not exist
// yet. Edits travel the other way: a handler stores the input in the selected object or passes a
// sender value on, then the display is brought up to date. The sender tells the contents builders
// what caused the refresh.
Q_DECLARE_LOGGING_CATEGORY(lcMainWindow)

void TCalvixMainForm::RefreshPanel(PanelRefreshes Refresh) {
    // A refresh asked for by kind carries no particular cause, so the methods that take a sender
    // get Other here; the resize and payback year handlers call them directly with their own
    // sender.
    switch (Refresh) {
    case PanelRefreshes::UpdateSAPDisplay:
        UpdateSAPDisplay(PanelSender::Other);
        return;
    case PanelRefreshes::UpdateSAP_V98_Display:
        UpdateSAP_V98_Display(PanelSender::Other);
        return;
    case PanelRefreshes::UpdateSAP_V99_Display:
        UpdateSAP_V99_Display(PanelSender::Other);
        return;
    case PanelRefreshes::UpdateUvalueDisplay:
        UpdateUvalueDisplay(PanelSender::Other);
        return;
    case PanelRefreshes::UpdateSolarPaybackDisplay:
        UpdateSolarPaybackDisplay(PanelSender::Other);
        return;
    case PanelRefreshes::UpdatePsivalueDisplay:
        UpdatePsivalueDisplay();
        return;
    case PanelRefreshes::UpdateWaterDisplay:
        UpdateWaterDisplay();
        return;
    case PanelRefreshes::UpdateMultipleDwellingsDisplay:
        UpdateMultipleDwellingsDisplay();
        return;
    case PanelRefreshes::UpdateMultiUvalueDisplay:
        UpdateMultiUvalueDisplay();
        return;
    default:
        // Kinds without a case are only logged, so a new enumerator does nothing until a case is
        // added above.
        qCInfo(lcMainWindow) << "no panel refresh in the program yet:" << static_cast<int>(Refresh);
        return;
    }
}

// Both the V98 and the V99 refresh draw on this one panel, so whichever runs first makes it and
// the other reuses it. The reference stays valid for as long as m_sapV98Panel holds the object.
SapV98ResultPanel& TCalvixMainForm::SapV98Controls() {
    if (!m_sapV98Panel) {
        m_sapV98Panel = std::make_unique<SapV98ResultPanel>(*Panel1, *SAP_V98_SAPPanel,
                                                            *SpeedBar(SpeedBars::SAPSpeedBar));
        ConnectPreviewSenders(*m_sapV98Panel);
        ConnectElementShortcuts();
    }
    return *m_sapV98Panel;
}

void TCalvixMainForm::UpdateSAP_V98_Display(PanelSender Sender) {
    TSAP_V98_Dwelling* dwelling = SelectedV98Dwelling(0);
    if (!dwelling)
        return;
    // The prices are read from the panel's own controls, so calling SapV98Controls here also makes
    // the panel on the first refresh, before any contents exist.
    const SapV98PanelContents contents =
        SapV98PanelFor(*dwelling, Sender, SapV98Controls().DatabasePrices());
    SmokyStatementST->setText(contents.SmokyStatement);
    SapV98Controls().Apply(contents);
    RedrawCheckPreview();
}

// Unlike the V98 refresh, the contents take nothing from the controls. They come in the same
// contents type, which is why the V98 panel can apply them unchanged.
void TCalvixMainForm::UpdateSAP_V99_Display(PanelSender Sender) {
    TSAP_V99_Dwelling* dwelling = SelectedV99Dwelling(0);
    if (!dwelling)
        return;
    const SapV98PanelContents contents = SapV99PanelFor(*dwelling, Sender);
    SmokyStatementST->setText(contents.SmokyStatement);
    SapV98Controls().Apply(contents);
    RedrawCheckPreview();
}

void TCalvixMainForm::UpdateSAPDisplay(PanelSender Sender) {
    TDwelling* dwelling = SelectedDwelling();
    if (!dwelling)
        return;
    // Making and connecting happen together and once: connecting on each refresh would add another
    // connection every time, and one signal would then run its handler repeatedly.
    if (!m_sap970Panel) {
        m_sap970Panel = std::make_unique<Sap970ResultPanel>(*ElementalPanel, *SAPPanel);
        ConnectPreviewSenders(*m_sap970Panel);
        ConnectElementShortcuts();
    }
    m_sap970Panel->Apply(Sap970PanelFor(*dwelling, Sender));
    RedrawCheckPreview();
}

void TCalvixMainForm::UpdateUvalueDisplay(PanelSender Sender) {
    TConstruction* construction = SelectedConstruction();
    if (!construction)
        return;
    if (!m_uvaluePanel) {
        m_uvaluePanel = std::make_unique<UvalueResultPanel>(*UvaluePanel, *UvalueSG,
                                                            *UvalueVarLayerSG, *CondensationRiskCB);
        // The form receives this panel's events through its eventFilter from here on.
        UvaluePanel->installEventFilter(this);
        connect(m_uvaluePanel->WrapTextCB, &QCheckBox::toggled, this,
                [this] { UpdateUvalueDisplay(PanelSender::Resize); });
    }
    const UvaluePanelContents contents = UvaluePanelFor(
        *construction, CondensationRiskCB->isChecked(), Sender, gShell.DontShowProportionalUvalue);
    m_uvaluePanel->Apply(contents);
    // The message comes after Apply, so the panel already shows the new values while the user
    // reads it. An empty text means there is nothing to report.
    if (!contents.LimitRatioMessage.isEmpty())
        ShowInformation(contents.LimitRatioMessage);
}

void TCalvixMainForm::UvaluePanelResize() {
    if (!m_uvaluePanel || !SelectedConstruction())
        return;
    // Rounded insulation is switched off before the layout and on again only after the refresh has
    // filled the panel. The refresh is left out when Layout returns false or while FormShowing is
    // set.
    m_uvaluePanel->ShowInsulationRounded(false);
    if (!m_uvaluePanel->Layout())
        return;
    if (FormShowing)
        return;
    UpdateUvalueDisplay(PanelSender::Resize);
    m_uvaluePanel->ShowInsulationRounded(true);
}

// A warning only, nothing is corrected. It stays silent when the program runs as a COM object.
void TCalvixMainForm::CheckUvalueForNegValues() {
    const TConstruction* construction = SelectedConstruction();
    if (construction && HasNegativeLayerValues(*construction) &&
        gCore.GlobalRunningAsMode != RunningAsModes::id_ComObject)
        ShowInformation(NegativeValuesMessage());
}

void TCalvixMainForm::UpdateSolarPaybackDisplay(PanelSender Sender) {
    TSAP_V99_Dwelling* dwelling = SelectedV99Dwelling(0);
    if (!dwelling)
        return;
    if (!m_paybackPanel) {
        m_paybackPanel = std::make_unique<PaybackResultPanel>(*Panel(Panels::SolarPaybackPanel));
        connect(m_paybackPanel->PaybackYearTB, &QSlider::valueChanged, this,
                [this] { PaybackYearTBChange(); });
    }
    // The year comes from the panel's slider, so the panel has to exist before the contents can be
    // built.
    const PaybackPanelContents contents =
        PaybackPanelFor(*dwelling, Sender, m_paybackPanel->Year());
    m_paybackPanel->Apply(contents, *dwelling);
}

// Moving the slider first updates the two year texts, then recomputes the panel for that year with
// PaybackYear as the sender.
void TCalvixMainForm::PaybackYearTBChange() {
    if (!m_paybackPanel)
        return;
    const QString year = PaybackYearText(m_paybackPanel->Year());
    m_paybackPanel->PaybackYearTB->setToolTip(year);
    m_paybackPanel->PVYearST->setText(year);
    UpdateSolarPaybackDisplay(PanelSender::PaybackYear);
}

void TCalvixMainForm::UpdatePsivalueDisplay() {
    const TPsivalueCalculation* calculation = SelectedPsivalueCalculation();
    if (!calculation)
        return;
    if (!m_psiPanel) {
        m_psiPanel = std::make_unique<PsiResultPanel>(*Panel(Panels::PsiPanel));
        for (QLineEdit* edit :
             {m_psiPanel->Element1DescriptionEC, m_psiPanel->Element2DescriptionEC,
              m_psiPanel->Element1UvalueEC, m_psiPanel->Element2UvalueEC,
              m_psiPanel->Element1LengthEC, m_psiPanel->Element2LengthEC,
              m_psiPanel->UvalueFactorEC, m_psiPanel->TotalLengthEC})
            connect(edit, &QLineEdit::textChanged, this, [this] { PsivalueValuesChange(); });
        connect(m_psiPanel->Construction1UvalueCB, &QComboBox::activated, this,
                [this] { PsiUvalueCalculationCBChange(1); });
        connect(m_psiPanel->Construction2UvalueCB, &QComboBox::activated, this,
                [this] { PsiUvalueCalculationCBChange(2); });
    }
    // Filling the edits fires textChanged for each one that changes. Without this flag
    // PsivalueValuesChange would store a half-filled panel over the calculation that is being
    // shown, so the flag must cover the whole of Apply.
    DontGetPsiValueData = true;
    m_psiPanel->Apply(PsiPanelFor(*calculation, GlobalProject()));
    DontGetPsiValueData = false;
}

// Runs for every change in any connected edit. It stores the whole panel, not just the edit that
// changed, and then shows the psi-value read back from the calculation.
void TCalvixMainForm::PsivalueValuesChange() {
    if (DontGetPsiValueData || !m_psiPanel)
        return;
    TPsivalueCalculation* calculation = SelectedPsivalueCalculation();
    if (!calculation) {
        m_psiPanel->PsivalueST->setText(QStringLiteral("Error"));
        return;
    }
    StorePsiPanel(*calculation, m_psiPanel->Read());
    m_psiPanel->PsivalueST->setText(calculation->getPsiValueAsStr());
}

void TCalvixMainForm::PsiUvalueCalculationCBChange(int Element) {
    if (!m_psiPanel)
        return;
    // Element 1 picks the first box and edit; any other number picks the second. The two
    // connections pass 1 and 2.
    QComboBox* box =
        Element == 1 ? m_psiPanel->Construction1UvalueCB : m_psiPanel->Construction2UvalueCB;
    const QString uvalue = PsiConstructionUvalue(GlobalProject(), box->currentText());
    // An empty U-value means the chosen name gave no result; the edit keeps its earlier text.
    if (uvalue.isEmpty()) {
        MessageRequest error;
        error.kind = MessageKind::Plain;
        error.text = QStringLiteral("Error");
        ShowMessage(error);
        return;
    }
    // The edit's change stores it, with the box's choice, through PsivalueValuesChange.
    (Element == 1 ? m_psiPanel->Element1UvalueEC : m_psiPanel->Element2UvalueEC)->setText(uvalue);
}

void TCalvixMainForm::UpdateWaterDisplay() {
    TWaterCalculation* calculation = SelectedWaterCalculation();
    if (!calculation)
        return;
    if (!m_waterPanel) {
        m_waterPanel = std::make_unique<WaterResultPanel>(*Panel(Panels::WaterPanel));
        connect(m_waterPanel->DeleteInstallationBT, &QPushButton::clicked, this,
                [this] { DeleteInstallationBTClick(); });
        ConnectInstallationButtons();
    }
    m_waterPanel->Apply(WaterPanelFor(*calculation));
}

void TCalvixMainForm::FillPlumbingTable() {
    TWaterCalculation* calculation = SelectedWaterCalculation();
    if (!calculation || !m_waterPanel)
        return;
    // Builds the full contents but hands over only the rows, so the rest of the water panel is
    // left as it is.
    m_waterPanel->FillPlumbingTable(WaterPanelFor(*calculation).Rows);
}

void TCalvixMainForm::DeleteInstallationBTClick() {
    TWaterCalculation* calculation = SelectedWaterCalculation();
    if (!calculation || !m_waterPanel)
        return;
    const QTableWidget& grid = *m_waterPanel->PlumbingSG;
    // With no current row, or no item in column 0, the lookup below gets an empty text instead of
    // following a null pointer.
    const QTableWidgetItem* cell =
        grid.currentRow() >= 0 ? grid.item(grid.currentRow(), 0) : nullptr;
    const int index = PlumbingRowInstallation(cell ? cell->text() : QString());
    // The index must name an existing installation: with two in the list, 0 and 1 pass, while -1
    // and 2 lead to the message.
    if (index < 0 || index >= calculation->PlumbingItems.count()) {
        ShowInformation(QStringLiteral("Please select an installation to edit"));
        return;
    }
    if (AskConfirmation(
            QStringLiteral("Are you sure you want to delete the selected itstallation?"),
            MessageButtons::YesNo, MessageResult::Yes) != MessageResult::Yes)
        return;
    calculation->PlumbingItems.removeAt(index);
    // Set before the refresh, so that the contents are built from a calculation already marked as
    // out of date.
    calculation->NeedsWaterRecalc = true;
    GlobalProject().SetDirtyBit(true);
    UpdateWaterDisplay();
}

void TCalvixMainForm::UpdateMultipleDwellingsDisplay() {
    const TMultipleDwelling* group = SelectedMultipleDwelling();
    if (!group)
        return;
    if (!m_multipleDwellingsPanel) {
        m_multipleDwellingsPanel =
            std::make_unique<MultipleDwellingsResultPanel>(*Panel(Panels::MultipleDwellingsPanel));
        ConnectMultipleDwellingButtons();
    }
    m_multipleDwellingsPanel->Apply(MultipleDwellingsPanelFor(*group, GlobalProject()));
    // The group's totals, with every dwelling brought up to date first.
    addRemoveDwellingBTClick(DwellingListSender::Refresh);
}
