// The main window's result panels: each refresh finds the selected object of its kind once,
// builds the panel's contents from it (the *PanelContents files, no widgets) and applies them to
// the panel's controls, which its first refresh makes.
#include "app/TCalvixMainForm.h"
#include "app/mainwindow/ModePanelRefresh.h"
#include "app/mainwindow/SapResultPanels.h"
#include "app/mainwindow/UvalueResultPanel.h"
#include "app/settings/ShellGlobals.h"
#include "core/CoreGlobals.h"
#include "core/seams/UserInteraction.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/sap970/TDwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/ProjectFinders.h"
#include "uvalue/model/TConstruction.h"

#include <QCheckBox>
#include <QLabel>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcMainWindow)

void TCalvixMainForm::RefreshPanel(PanelRefreshes Refresh) {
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
    default:
        qCInfo(lcMainWindow) << "no panel refresh in the program yet:" << static_cast<int>(Refresh);
        return;
    }
}

SapV98ResultPanel& TCalvixMainForm::SapV98Controls() {
    if (!m_sapV98Panel)
        m_sapV98Panel = std::make_unique<SapV98ResultPanel>(*Panel1, *SAP_V98_SAPPanel,
                                                            *SpeedBar(SpeedBars::SAPSpeedBar));
    return *m_sapV98Panel;
}

void TCalvixMainForm::UpdateSAP_V98_Display(PanelSender Sender) {
    TSAP_V98_Dwelling* dwelling = SelectedV98Dwelling(0);
    if (!dwelling)
        return;
    const SapV98PanelContents contents =
        SapV98PanelFor(*dwelling, Sender, SapV98Controls().DatabasePrices());
    SmokyStatementST->setText(contents.SmokyStatement);
    SapV98Controls().Apply(contents);
}

void TCalvixMainForm::UpdateSAP_V99_Display(PanelSender Sender) {
    TSAP_V99_Dwelling* dwelling = SelectedV99Dwelling(0);
    if (!dwelling)
        return;
    const SapV98PanelContents contents = SapV99PanelFor(*dwelling, Sender);
    SmokyStatementST->setText(contents.SmokyStatement);
    SapV98Controls().Apply(contents);
}

void TCalvixMainForm::UpdateSAPDisplay(PanelSender Sender) {
    TDwelling* dwelling = SelectedDwelling();
    if (!dwelling)
        return;
    if (!m_sap970Panel)
        m_sap970Panel = std::make_unique<Sap970ResultPanel>(*ElementalPanel, *SAPPanel);
    m_sap970Panel->Apply(Sap970PanelFor(*dwelling, Sender));
}

void TCalvixMainForm::UpdateUvalueDisplay(PanelSender Sender) {
    TConstruction* construction = SelectedConstruction();
    if (!construction)
        return;
    if (!m_uvaluePanel) {
        m_uvaluePanel = std::make_unique<UvalueResultPanel>(*UvaluePanel, *UvalueSG,
                                                            *UvalueVarLayerSG, *CondensationRiskCB);
        UvaluePanel->installEventFilter(this);
        connect(m_uvaluePanel->WrapTextCB, &QCheckBox::toggled, this,
                [this] { UpdateUvalueDisplay(PanelSender::Resize); });
    }
    const UvaluePanelContents contents = UvaluePanelFor(
        *construction, CondensationRiskCB->isChecked(), Sender, gShell.DontShowProportionalUvalue);
    m_uvaluePanel->Apply(contents);
    if (!contents.LimitRatioMessage.isEmpty())
        ShowInformation(contents.LimitRatioMessage);
}

void TCalvixMainForm::UvaluePanelResize() {
    if (!m_uvaluePanel || !SelectedConstruction())
        return;
    m_uvaluePanel->ShowInsulationRounded(false);
    if (!m_uvaluePanel->Layout())
        return;
    if (FormShowing)
        return;
    UpdateUvalueDisplay(PanelSender::Resize);
    m_uvaluePanel->ShowInsulationRounded(true);
}

void TCalvixMainForm::CheckUvalueForNegValues() {
    const TConstruction* construction = SelectedConstruction();
    if (construction && HasNegativeLayerValues(*construction) &&
        gCore.GlobalRunningAsMode != RunningAsModes::id_ComObject)
        ShowInformation(NegativeValuesMessage());
}
