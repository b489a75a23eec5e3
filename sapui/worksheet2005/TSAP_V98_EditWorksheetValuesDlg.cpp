/*
 * Frames a nine-page input dialog over one dwelling owned by the caller. The constructor builds
 * the pages and buttons, FormShow fills the controls from the dwelling, and the controls go back
 * into it on Apply or on closing with a result other than Rejected. Both directions walk
 * kTransferSteps from first to last, so one table fixes the order for loading and storing. An
 * element to edit has to be named before showing, because FormShow uses that request once and
 * clears it.
 */
#include "sapui/worksheet2005/TSAP_V98_EditWorksheetValuesDlg.h"

#include "core/CoreGlobals.h"
#include "corewidgets/dialogs/DialogTransfer.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/project/OpenHelp.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapui/SapDialogParts.h"
#include "sapui/worksheet2012/WorksheetDialogRules.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using Dlg = TSAP_V98_EditWorksheetValuesDlg;

// The order in which mode 1 reads the dwelling (the later steps' rules see what the earlier ones
// set) and mode 2 writes the same values back.
const std::array<Dlg::TransferStep, 13> Dlg::kTransferSteps = {{
    {&Dlg::LoadDimensions, &Dlg::SaveDimensions},                                   // 1
    {&Dlg::LoadVentilationCounts, &Dlg::SaveVentilationCounts},                     // 2
    {&Dlg::LoadFabricGrids, &Dlg::SaveFabricGrids},                                 // 3
    {&Dlg::LoadWaterHeatingFirstPass, &Dlg::SaveWaterHeating},                      // 4
    {&Dlg::LoadHeatingCascades, &Dlg::SaveHeatingSystems},                          // 5
    {&Dlg::LoadEfficienciesAndSummaries, &Dlg::SaveEfficiencies},                   // 6
    {&Dlg::LoadEmittersAndCommunityHeating, &Dlg::SaveEmittersAndCommunityHeating}, // 7
    {&Dlg::LoadControlsAndThermalBridging, &Dlg::SaveControlsAndThermalBridging},   // 8
    {&Dlg::LoadSolarAndPhotovoltaics, &Dlg::SaveSolarAndPhotovoltaics},             // 9
    {&Dlg::LoadPressureTestAndFans, &Dlg::SavePressureTestAndFans},                 // 10
    {&Dlg::LoadOverheatingAndAppendixQ, &Dlg::SaveOverheatingAndAppendixQ},         // 11
    {&Dlg::LoadSetUpRules, &Dlg::SaveSetUpRules},                                   // 12
    {&Dlg::LoadTurbinesAndSources, &Dlg::SaveTurbinesAndSources},                   // 13
}};

// The dwelling is held by reference, so it must outlive the dialog. No transfer step runs here;
// that waits until the dialog is shown.
Dlg::TSAP_V98_EditWorksheetValuesDlg(TSAP_V98_Dwelling& Dwelling, QWidget* parent)
    : TfrmKivoBase<CalvixDialog>(parent), m_dwelling(Dwelling) {
    setObjectName(QStringLiteral("TSAP_V98_EditWorksheetValuesDlg"));
    setWindowTitle(QStringLiteral("SAP Worksheet Values"));
    // Cancel asks its question through the close query.
    setChecksOnCancel(true);

    auto* layout = new QVBoxLayout(this);
    TabbedNotebook = new QTabWidget(this);
    TabbedNotebook->setObjectName(QStringLiteral("TabbedNotebook"));
    TabbedNotebook->setUsesScrollButtons(false);
    layout->addWidget(TabbedNotebook, 1);

    // AddPage appends the tab but files the page under its enum value, so these calls must stay in
    // Page order. Otherwise the tab index would no longer match Page in the navigation and help
    // lookups.
    QWidget* dimensions =
        AddPage(DimensionsPage, QStringLiteral("DimensionsTS"), QStringLiteral("&Dimensions"));
    QWidget* walls = AddPage(WallsRoofsFloorsPage, QStringLiteral("WallsRoofsFloorsTS"),
                             QStringLiteral("W&alls, roofs && floors"));
    QWidget* openings =
        AddPage(OpeningsPage, QStringLiteral("OpeningsTS"), QStringLiteral("&Openings"));
    QWidget* water =
        AddPage(WaterHeatingPage, QStringLiteral("WaterHeating"), QStringLiteral("&Water heating"));
    QWidget* primary = AddPage(PrimaryHeatingPage, QStringLiteral("PrimaryHeatingTS"),
                               QStringLiteral("P&rimary heating"));
    QWidget* secondary = AddPage(SecondaryHeatingPage, QStringLiteral("SecondaryHeatingTS"),
                                 QStringLiteral("S&econdary heating"));
    QWidget* ventilation =
        AddPage(VentilationPage, QStringLiteral("VentilationTS"), QStringLiteral("&Ventilation"));
    QWidget* overheating =
        AddPage(OverheatingPage, QStringLiteral("TabSheet1"), QStringLiteral("Overheating"));
    QWidget* renewables =
        AddPage(RenewablesPage, QStringLiteral("TabSheet2"), QStringLiteral("PV && Alt.Tech."));
    // The Ventilation page first: the Dimensions page's storey rule writes its storey count.
    BuildVentilationPage(ventilation);
    BuildDimensionsPage(dimensions);
    BuildWallsRoofsFloorsPage(walls);
    BuildOpeningsPage(openings);
    BuildHeatingPages(water, primary, secondary);
    BuildOverheatingPage(overheating);
    BuildRenewablesPage(renewables);

    const WorksheetButtonRow buttons = AddWorksheetButtons(this, layout, QStringLiteral("&OK"));
    LastBT = buttons.Last;
    NextBT = buttons.Next;
    Button1 = buttons.Apply;
    OKBtn = buttons.Ok;
    CancelBtn = buttons.Cancel;
    HelpBT = buttons.Help;

    connect(LastBT, &QPushButton::clicked, this, [this] { LastBTClick(); });
    connect(NextBT, &QPushButton::clicked, this, [this] { NextBTClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { ApplyBTClick(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(HelpBT, &QPushButton::clicked, this, [this] { zHelpBTClick(); });
    // Connected only now because adding the first tab already emits currentChanged, and the
    // handler uses LastBT and NextBT, which hold no pointer until the button row exists.
    connect(TabbedNotebook, &QTabWidget::currentChanged, this, [this] { TabbedNotebookChange(); });

    FormCreate();
    TabbedNotebook->setCurrentIndex(RenewablesPage);
}

Dlg::~TSAP_V98_EditWorksheetValuesDlg() = default;

// The page starts without a parent; addTab hands it to the notebook, which then owns and deletes
// it. Pages keeps a plain pointer.
QWidget* Dlg::AddPage(Page Index, const QString& Name, const QString& Caption) {
    auto* page = new QWidget;
    page->setObjectName(Name);
    TabbedNotebook->addTab(page, Caption);
    Pages[static_cast<std::size_t>(Index)] = page;
    return page;
}

void Dlg::FormCreate() {
    TagNumber = 0;
    Uvalue = 0;
    // The other fixed lists are filled where their pages are built.
}

// Only remembers the request; nothing is looked up until FormShow has loaded the dwelling.
void Dlg::SetEditElement(unsigned NewTagNumber, double NewUvalue) {
    TagNumber = NewTagNumber;
    Uvalue = NewUvalue;
}

void Dlg::showEvent(QShowEvent* event) {
    TfrmKivoBase<CalvixDialog>::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window. Loading again then would overwrite edits not yet stored.
    if (!event->spontaneous())
        FormShow();
}

// The order matters: the load fills the grid in which the requested element is selected, and the
// Irish values must follow the load or it would overwrite them.
void Dlg::FormShow() {
    m_loaded = true;
    // 1.
    ChangeMultipleUvaluesBT->setEnabled(false);
    // 2.
    TransferValues(static_cast<int>(TransferMode::Load));
    if (m_dwelling.Country == Countries::id_SoutherIreland)
        IrishStartingValues();
    // 3.
    OpenElementToEdit();
    // 4.
    TagNumber = 0;
    // With the request cleared, showing the dialog again opens no editor.
    Uvalue = 0;
    CancelBtn->setEnabled(true);
}

// Does nothing without a known tag, an element collection or a matching element. A match at
// position 3 selects grid row 5 and then runs the Edit button's routine.
void Dlg::OpenElementToEdit() {
    const ElementTypes type = ElementTypeOfTag(static_cast<int>(TagNumber));
    if (type == ElementTypes::id_UndefinedElementType || !m_dwelling.ElementCollection)
        return;
    const int position = FindElementToEdit(*m_dwelling.ElementCollection, type, Uvalue);
    if (position < 0)
        return;
    // Below the grid's two heading rows.
    RoofWallFloorSG->setCurrentCell(position + 2, 0);
    EditElementBTClick();
}

void Dlg::TransferValues(int Mode) {
    ::TransferValues(*this, Mode, m_dwelling);
}

void Dlg::loadFrom(const TSAP_V98_Dwelling& D) {
    for (const TransferStep& step : kTransferSteps)
        (this->*step.load)(D);
}

void Dlg::saveTo(TSAP_V98_Dwelling& D) const {
    // Set on every store, even when no value differs from the one held.
    D.NeedsRecalc = true;
    for (const TransferStep& step : kTransferSteps)
        (this->*step.save)(D);
    // Written after all the steps, so 0 stands whatever a step may have left there.
    D.SortFall_NumberOfStories = 0;
}

// Goes back one page, say from 6 to 5, and stays put on page 0. The tab change signal then updates
// both buttons.
void Dlg::LastBTClick() {
    if (TabbedNotebook->currentIndex() > 0)
        TabbedNotebook->setCurrentIndex(TabbedNotebook->currentIndex() - 1);
}

void Dlg::NextBTClick() {
    if (TabbedNotebook->currentIndex() < PageCount - 1)
        TabbedNotebook->setCurrentIndex(TabbedNotebook->currentIndex() + 1);
}

void Dlg::TabbedNotebookChange() {
    LastBT->setEnabled(TabbedNotebook->currentIndex() != DimensionsPage);
    NextBT->setEnabled(TabbedNotebook->currentIndex() != RenewablesPage);
}

// A tab widget without a current page reports -1, hence the lower bound before indexing. Page 6
// gives context 2, page 7 gives 0.
int Dlg::CurrentHelpContext() const {
    const int page = TabbedNotebook->currentIndex();
    return page >= 0 && page < PageCount ? HelpContexts[static_cast<std::size_t>(page)] : 0;
}

void Dlg::zHelpBTClick() {
    OpenHelp(true);
}

void Dlg::ApplyBTClick() {
    // The close query without a result: the checks of OK, not the question of Cancel.
    if (!CloseChecksPass(-1))
        return;
    // Values stored by Apply are not undone by cancelling, so Cancel is withdrawn.
    CancelBtn->setEnabled(false);
    GlobalProject().SetDirtyBit(true);
    TransferValues(static_cast<int>(TransferMode::Save));
    if (m_updateDisplay) {
        // The guard lasts to the end of this block, so messages are suppressed for the refresh
        // alone. The refresh follows the store so that it can show the new values.
        const SuppressMessagesGuard quiet;
        m_updateDisplay();
    }
}

// Does not transfer the controls: other edits on the pages still wait for Apply or OK.
void Dlg::DirectChangeMade() {
    CancelBtn->setEnabled(false);
    GlobalProject().SetDirtyBit(true);
}

// Rejected is 0 and Accepted is 1, so the checks can tell Cancel from OK, and both from the -1 of
// Apply.
bool Dlg::canClose(int result) {
    return CloseChecksPass(result);
}

// OK after Apply stores again, which picks up edits made in between. A rejected close writes
// nothing here, but changes already made directly in the dwelling remain.
void Dlg::closing(int result) {
    // Controls never loaded from the dwelling are never stored into it.
    if (result != QDialog::Rejected && m_loaded)
        TransferValues(static_cast<int>(TransferMode::Save));
}
