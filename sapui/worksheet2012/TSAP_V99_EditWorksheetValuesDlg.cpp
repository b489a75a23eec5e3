/*
 * Shows a dwelling's worksheet values on nine tabs and writes them back. The constructor builds
 * the tabs and fills the fixed lists; the first FormShow loads the dwelling by way of loadFrom,
 * applies the version and country rules and opens the element asked for. Apply and an accepted
 * close go through saveTo, which runs the same table of load and save pairs. The dialog keeps a
 * reference to the dwelling, so that must outlive it. SetEditElement or SetEditElementByCaption
 * has to be called before the dialog is shown to have an effect on that showing.
 */
#include "sapui/worksheet2012/TSAP_V99_EditWorksheetValuesDlg.h"

#include "core/CoreGlobals.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/CloseCheckWalker.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/DialogTransfer.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/validation/WorksheetDialogChecks.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/project/OpenHelp.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/tables/SapFuelTables.h"
#include "sapmodel/tables/SapVersionSet.h"
#include "sapmodel/texts/SapDwellingLists.h"
#include "sapmodel/texts/SapFabricLists.h"
#include "sapmodel/texts/SapHeatingLists.h"
#include "sapui/TAnomaliesListForm.h"
#include "sapui/pickers/TCommunityHeatingNetworkDlg.h"
#include "sapui/pickers/THeatingControlsDlg.h"
#include "sapui/pickers/TzFGHRDlg.h"
#include "sapui/pickers/TzWHRRDlg.h"
#include "sapui/worksheet2012/TCommunityHeatingHeatSourceDLG.h"
#include "sapui/worksheet2012/TNewEditAppendixQItem.h"
#include "sapui/worksheet2012/TabBuilders.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using Dlg = TSAP_V99_EditWorksheetValuesDlg;

namespace {

// Adds the half-open range, so Last itself is left out. The items may be of any type that has a
// toString() giving a QString.
void AddItems(QComboBox* List, auto First, auto Last) {
    for (auto it = First; it != Last; ++it)
        List->addItem(it->toString());
}

// The primary heating's controls that HideHeatingDetailControls hides, and those it also
// unchecks, by object name; a control whose tab has not made it yet is passed over.
constexpr std::array<const char*, 5> kHeatingDetailsHidden = {
    "EmitterTemperatureST", "EmitterTemperatureCB", "HeatEmmiterRG",
    "SelectCompensatorFromDatabaseBT", "FlueTypeGB"};
constexpr std::array<const char*, 9> kHeatingDetailsHiddenAndUnchecked = {
    "UseManuSEDBUKRB",
    "UseDefaultSEDBUKRB",
    "SeparatedConservatoryWithFixedHeaterCB",
    "CombiWithLoadCompensatorCB",
    "CombiWithWeatherCompensatorCB",
    "CombiWithLoadCompensatorIsEnhancedCB",
    "UnderfloorHeatingAlsoHasRadiatorsCB",
    "PumpInHeatedSpaceCB",
    "CentralHeatingPump2013OrLaterCB"};

} // namespace

// The order in which mode 1 reads the dwelling and mode 2 writes it back.
const std::array<Dlg::TransferStep, 12> Dlg::kTransferSteps = {{
    {&Dlg::LoadDimensions, &Dlg::SaveDimensions},
    {&Dlg::LoadVentilation, &Dlg::SaveVentilation},
    {&Dlg::LoadThermalBridging, &Dlg::SaveThermalBridging},
    {&Dlg::LoadFabricGrids, &Dlg::SaveFabricGrids},
    {&Dlg::LoadWaterHeating, &Dlg::SaveWaterHeating},
    {&Dlg::LoadSmokeControl, &Dlg::SaveSmokeControl},
    {&Dlg::LoadMainHeatingSystems, &Dlg::SaveMainHeatingSystems},
    {&Dlg::LoadCommunityHeatSources, &Dlg::SaveCommunityHeatSources},
    {&Dlg::LoadSecondaryHeating, &Dlg::SaveSecondaryHeating},
    {&Dlg::LoadOverheating, &Dlg::SaveOverheating},
    {&Dlg::LoadRenewables, &Dlg::SaveRenewables},
    {&Dlg::LoadAppendixQ, &Dlg::SaveAppendixQ},
}};

// The order matters: the tabs make the controls that FormCreate fills, and the buttons must exist
// before TabbedNotebookChange sets their state. The dwelling's values are not read into the
// controls until FormShow.
Dlg::TSAP_V99_EditWorksheetValuesDlg(TSAP_V99_Dwelling& Dwelling, QWidget* parent)
    : TfrmKivoBase<CalvixDialog>(parent), m_dwelling(Dwelling) {
    setObjectName(QStringLiteral("TSAP_V99_EditWorksheetValuesDlg"));
    setWindowTitle(QStringLiteral("SAP 9.90 2009 Worksheet Values"));
    // The SAP 9.92 checks also run when the dialog is left with Cancel or the close box.
    setChecksOnCancel(true);

    auto* layout = new QVBoxLayout(this);
    TabbedNotebook = new QTabWidget(this);
    TabbedNotebook->setObjectName(QStringLiteral("TabbedNotebook"));
    // Every tab caption in view: the dialog is as wide as the nine tabs.
    TabbedNotebook->setUsesScrollButtons(false);
    layout->addWidget(TabbedNotebook, 1);

    BuildDimensionsTab(AddTab(DimensionsTab, QStringLiteral("&Dimensions")));
    BuildVentilationTab(AddTab(VentilationTab, QStringLiteral("&Ventilation")));
    BuildWallsRoofsFloorsTab(
        AddTab(WallsRoofsFloorsTab, QStringLiteral("W&alls, roofs && floors")));
    BuildOpeningsTab(AddTab(OpeningsTab, QStringLiteral("&Openings")));
    BuildWaterHeatingTab(AddTab(WaterHeatingTab, QStringLiteral("&Water heating")));
    BuildPrimaryHeatingTab(AddTab(PrimaryHeatingTab, QStringLiteral("P&rimary heating")));
    BuildSecondaryHeatingTab(AddTab(SecondaryHeatingTab, QStringLiteral("S&econdary heating")));
    BuildOverheatingTab(AddTab(OverheatingTab, QStringLiteral("Overheating && Cooling")));
    BuildRenewablesTab(AddTab(RenewablesTab, QStringLiteral("PV && Alt.Tech.")));

    auto* buttons = new QHBoxLayout;
    LastBT = Named<QPushButton>(QStringLiteral("LastBT"), this, QStringLiteral("<< Last"));
    NextBT = Named<QPushButton>(QStringLiteral("NextBT"), this, QStringLiteral("Next >>"));
    Button1 = Named<QPushButton>(QStringLiteral("Button1"), this, QStringLiteral("Apply"));
    OKBtn = Named<QPushButton>(QStringLiteral("OKBtn"), this, QStringLiteral("&OK"));
    CancelBtn = Named<QPushButton>(QStringLiteral("CancelBtn"), this, QStringLiteral("Cancel"));
    HelpBT = Named<QPushButton>(QStringLiteral("HelpBT"), this, QStringLiteral("&Help"));
    OKBtn->setDefault(true);
    buttons->addWidget(LastBT);
    buttons->addWidget(NextBT);
    buttons->addStretch(1);
    for (QPushButton* button : {Button1, OKBtn, CancelBtn, HelpBT})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    connect(LastBT, &QPushButton::clicked, this, [this] { LastBTClick(); });
    connect(NextBT, &QPushButton::clicked, this, [this] { NextBTClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { ApplyBTClick(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(HelpBT, &QPushButton::clicked, this, [this] { HelpBTClick(); });
    // Connected after the tabs are in place: adding the first page already emits currentChanged,
    // at a time when LastBT and NextBT have not been made. The constructor therefore calls the
    // handler once itself.
    connect(TabbedNotebook, &QTabWidget::currentChanged, this, [this] { TabbedNotebookChange(); });

    // Made once and owned by the dialog as its parent. ShowOrHideAnomalies and closing use it
    // without a null test.
    m_anomalies = new TAnomaliesListForm(this);
    FormCreate();
    TabbedNotebookChange();
}

Dlg::~TSAP_V99_EditWorksheetValuesDlg() = default;

// Index picks the object name and the slot in Pages, while the notebook simply appends the page.
// The calls must therefore follow the order of Tab, or TabbedNotebookChange would compare
// positions with the wrong tab. In a caption, "&" marks the shortcut letter and "&&" shows a plain
// ampersand.
QWidget* Dlg::AddTab(Tab Index, const QString& Caption) {
    auto* page = new QWidget;
    page->setObjectName(QStringList{QStringLiteral("DimensionsTS"), QStringLiteral("VentilationTS"),
                                    QStringLiteral("WallsRoofsFloorsTS"),
                                    QStringLiteral("OpeningsTS"), QStringLiteral("WaterHeating"),
                                    QStringLiteral("PrimaryHeatingTS"),
                                    QStringLiteral("SecondaryHeatingTS"),
                                    QStringLiteral("TabSheet1"), QStringLiteral("TabSheet2")}
                            .at(Index));
    // The page was made without a parent; the notebook takes ownership of it here.
    TabbedNotebook->addTab(page, Caption);
    Pages[static_cast<std::size_t>(Index)] = page;
    return page;
}

// Runs once, from the constructor. Several lists take just part of a table of names, so an index
// in a list is not always an index in its table: the water boiler fuel list has table row 4 at
// index 1 and row 2 at index 10.
void Dlg::FormCreate() {
    TagNumber = 0;
    Uvalue = 0;
    // The fixed item lists; their texts belong to the tabs that use them.
    AddItems(HotWaterSourceCB, HotWaterSourceNames.begin() + 1, HotWaterSourceNames.end() - 1);
    // Jersey gets the first six heating groups, other countries the first eight. The country is
    // read here at construction, so a later change to it does not alter this list.
    const bool jersey = m_dwelling.Country == Countries::id_Jersey;
    AddItems(PrimSpaceHeatingGroupCB, HeatingGroupNames.begin(),
             HeatingGroupNames.begin() + (jersey ? 6 : 8));
    for (QComboBox* list : {ComunityHeatDistSystemCB, DHWOnlyComunityHeatDistSystemCB})
        AddItems(list, CommunityDistributionNames.begin(), CommunityDistributionNames.end());
    AddItems(DHWOnlyComunityHeatChargingCB, CommunityChargingNames.begin(),
             CommunityChargingNames.begin() + 2);
    // Two groups are offered, so index 0 here is heating group 0 but index 1 is heating group 4.
    SecondSpaceHeatingGroupCB->addItems(
        {HeatingGroupNames[0].toString(), HeatingGroupNames[4].toString()});
    AddItems(BuildingFormCB, CrossVentilationNames.begin(), CrossVentilationNames.end());
    AddItems(WindowOpeningCB, WindowOpeningNames.begin(), WindowOpeningNames.end());
    // Leaves out entry 0 of the compass names and takes the nine from 1 to 9.
    AddItems(BuildingFacesCB, CompassNames.begin() + 1, CompassNames.begin() + 10);
    AltTechFuelTypeSavedCB->addItems(AppendixQFuelItems());
    AltTechFuelTypeUsededCB->addItems(AppendixQFuelItems());
    AddItems(HotWaterOnlyBoilerCB, HotWaterBoilerNames.begin(), HotWaterBoilerNames.end());
    // Mains gas, the liquid and gaseous fuels from bottled LPG to bioethanol, LNG, bulk LPG.
    for (int row : {1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 2, 3})
        HotWaterOnlyBoilerFuelCB->addItem(V98FuelsTable()[static_cast<std::size_t>(row)].FuelName);
    // Nothing is chosen until the dwelling is loaded.
    for (QComboBox* list : {HotWaterSourceCB, PrimSpaceHeatingGroupCB, ComunityHeatDistSystemCB,
                            DHWOnlyComunityHeatDistSystemCB, DHWOnlyComunityHeatChargingCB,
                            SecondSpaceHeatingGroupCB, BuildingFormCB, WindowOpeningCB,
                            BuildingFacesCB, static_cast<QComboBox*>(AltTechFuelTypeSavedCB),
                            static_cast<QComboBox*>(AltTechFuelTypeUsededCB), HotWaterOnlyBoilerCB,
                            HotWaterOnlyBoilerFuelCB})
        list->setCurrentIndex(-1);
}

// Asks for the element to be found by its U-value. The caption has to be emptied because
// OpenElementToEdit prefers a caption when there is one.
void Dlg::SetEditElement(int NewTagNumber, double NewUvalue) {
    TagNumber = NewTagNumber;
    Uvalue = NewUvalue;
    m_uvalueCaption.clear();
}

// Asks for the element to be found by its caption. An empty caption makes OpenElementToEdit fall
// back to the U-value, which is 0 here.
void Dlg::SetEditElementByCaption(int NewTagNumber, const QString& UvalueCaption) {
    TagNumber = NewTagNumber;
    Uvalue = 0;
    m_uvalueCaption = UvalueCaption;
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored. Loading again on those would overwrite what the user has typed since opening.
void Dlg::showEvent(QShowEvent* event) {
    TfrmKivoBase<CalvixDialog>::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

// The steps depend on their order: lists are filled before the load selects from them, the element
// is looked up once the grids are loaded, and the anomalies and the manual Y-value rule come after
// the values are final. It runs at each showing, not once.
void Dlg::FormShow() {
    // From here on closing may store the controls; a dialog that was never shown leaves the
    // dwelling as it was.
    m_loaded = true;
    // 1. The insulated primary list, with the two SAP 9.92 items.
    const bool sap992 = IsSap2012(m_dwelling.getSAPVersion());
    // Refilled at each showing because its length depends on the version: two items before SAP
    // 9.92 and four from there. Without the clear, a second showing would add them twice.
    xInsulatedPrimaryCB->clear();
    xInsulatedPrimaryCB->addItems({QStringLiteral("Uninsulated primary pipework"),
                                   QStringLiteral("Fully insulated primary pipework")});
    // 2. Captions and controls by version.
    if (sap992) {
        setWindowTitle(QStringLiteral("SAP 9.92 2012 Worksheet Values"));
        xInsulatedPrimaryCB->addItems({QStringLiteral("First 1m from cylinder insulated"),
                                       QStringLiteral("All accessible pipework insulated")});
    } else {
        setWindowTitle(QStringLiteral("SAP 9.90 2009 Worksheet Values"));
    }
    CentralHeatingPump2013OrLaterCB->setVisible(sap992);
    zImportedSAPForEPCIssueOnlyManualYValueCB->setVisible(sap992);
    ScotishImportedSAPForEPCIssueOnlyNotAccreditedDetailsCB->setVisible(
        sap992 && m_dwelling.Country == Countries::id_Scotland);
    // 3.
    ChangeMultipleUvaluesBT->setEnabled(false);
    // 4.
    TransferValues(static_cast<int>(TransferMode::Load));
    // 5. The element the caller asked for.
    OpenElementToEdit();
    // 6.
    TagNumber = 0;
    // The request serves one showing. Without this reset, showing the dialog again would open the
    // same element once more.
    Uvalue = 0;
    m_uvalueCaption.clear();
    // Apply and DirectChangeMade switch Cancel off; a new showing starts with nothing applied, so
    // it is usable again.
    CancelBtn->setEnabled(true);
    // 7.
    if (gProductDatabase.GlobalBoilerMaker2005List.count() == 0)
        SelectBoilerBT->setEnabled(false);
    // 8. A dwelling in the Republic of Ireland opens on the first central heating system.
    if (m_dwelling.Country == Countries::id_SoutherIreland) {
        if (PrimSpaceHeatingGroupCB->currentIndex() < 0)
            SecondSpaceHeatingGroupCB->setCurrentIndex(0);
        // Works from the widest choice down: group, sub-group, system, fuel, then control. Each
        // Change method runs before the next list is set, so keep the pairs in this order. All
        // this follows the load, so these choices replace the loaded ones.
        PrimSpaceHeatingGroupCB->setCurrentIndex(1);
        PrimSpaceHeatingGroupCBChange();
        PrimSpaceHeatingSubGroupCB->setCurrentIndex(0);
        PrimSpaceHeatingSubGroupCBChange();
        PrimSpaceHeatingSystemCB->setCurrentIndex(0);
        PrimSpaceHeatingSystemCBChange();
        PrimSpaceHeatingFuelCB->setCurrentIndex(0);
        PrimSpaceHeatingFuelCBChange();
        PrimSpaceHeatingComtrolsCB->setCurrentIndex(3);
        RadiatorsRB->setChecked(true);
        UseDefaultSEDBUKRB->setChecked(true);
        if (SecondSpaceHeatingGroupCB->currentIndex() < 0)
            SecondSpaceHeatingGroupCB->setCurrentIndex(0);
        // Unlike the heating above, these hot water values are put in just when the dwelling
        // brought no source of its own, so a loaded one is kept.
        if (HotWaterSourceCB->currentIndex() < 0) {
            HotWaterSourceCB->setCurrentIndex(0);
            // The set-up rule follows the new source first; the feed, foam and tank values are
            // filled in after it.
            WaterHeatingSetUpRule();
            BoilerFeedRB->setChecked(true);
            FoamRB->setChecked(true);
            TankVolumeEC->setText(QStringLiteral("110"));
            TankInsulationThicknessEC->setText(QStringLiteral("35"));
        }
    }
    // 9.
    ShowOrHideAnomalies();
    // 10.
    ImportedForEPCYvalueRule();
}

// Turns the caller's request into a current row in the elements grid. It does nothing when the tag
// names no element type, the dwelling has no element collection or no element matches, and the
// dialog then simply opens as usual.
void Dlg::OpenElementToEdit() {
    const ElementTypes type = ElementTypeOfTag(TagNumber);
    if (type == ElementTypes::id_UndefinedElementType || !m_dwelling.ElementCollection)
        return;
    // A caption, when given, decides the search and Uvalue is ignored. Both searches return a
    // position counted from 0, or a negative number when nothing fits.
    const int position =
        m_uvalueCaption.isEmpty()
            ? FindElementToEdit(*m_dwelling.ElementCollection, type, Uvalue)
            : FindElementToEditByCaption(*m_dwelling.ElementCollection, type, m_uvalueCaption);
    if (position < 0)
        return;
    // Below the grid's two heading rows.
    if (ElementsSG->rowCount() <= position + 2)
        ElementsSG->setRowCount(position + 3);
    // Position 0 is row 2, and position 4 is row 6, for which the grid needs at least 7 rows; it
    // is lengthened above if it is shorter. The cell is made current before the hook runs, since
    // the hook gets no argument to tell it the row.
    ElementsSG->setCurrentCell(position + 2, 0);
    if (EditElementHook)
        EditElementHook();
}

// The leading :: in the body is needed: the member has the same name and would hide the free
// function.
void Dlg::TransferValues(int Mode) {
    ::TransferValues(*this, Mode, m_dwelling);
}

// The rules come after all twelve loads because they work on the dialog as a whole; run in
// between, they would meet controls not yet filled from D.
void Dlg::loadFrom(const TSAP_V99_Dwelling& D) {
    for (const TransferStep& step : kTransferSteps)
        (this->*step.load)(D);
    WaterHeatingSetUpRule();
    AsBuiltOrDesignedRule();
    SmallDevelopmentRule();
    ScotlandVentilationAdjustment();
}

// Marks the dwelling for recalculation without comparing old and new values, so a save with no
// edits does so too. The steps run in the same order as when loading.
void Dlg::saveTo(TSAP_V99_Dwelling& D) const {
    D.NeedsRecalc = true;
    for (const TransferStep& step : kTransferSteps)
        (this->*step.save)(D);
}

// Does nothing on the first tab. Changing the index emits currentChanged, so the button states
// follow without a call here.
void Dlg::LastBTClick() {
    if (TabbedNotebook->currentIndex() > 0)
        TabbedNotebook->setCurrentIndex(TabbedNotebook->currentIndex() - 1);
}

void Dlg::NextBTClick() {
    if (TabbedNotebook->currentIndex() < TabbedNotebook->count() - 1)
        TabbedNotebook->setCurrentIndex(TabbedNotebook->currentIndex() + 1);
}

// Relies on RenewablesTab being the last page added: Next is off there, and Last is off on page 0.
void Dlg::TabbedNotebookChange() {
    LastBT->setEnabled(TabbedNotebook->currentIndex() != 0);
    NextBT->setEnabled(TabbedNotebook->currentIndex() != RenewablesTab);
}

void Dlg::HelpBTClick() {
    OpenHelp(true);
}

// Stores the values and leaves the dialog open. Cancel is switched off because it could no longer
// take back what is now in the dwelling. The anomalies come last, so that they are read as the
// display update left them.
void Dlg::ApplyBTClick() {
    CancelBtn->setEnabled(false);
    GlobalProject().SetDirtyBit(true);
    TransferValues(static_cast<int>(TransferMode::Save));
    if (m_updateDisplay) {
        // Holds messages back during the display update. The guard ends with this block, so it no
        // longer applies when ShowOrHideAnomalies runs.
        const SuppressMessagesGuard quiet;
        m_updateDisplay();
    }
    ShowOrHideAnomalies();
}

// Takes the first two steps of ApplyBTClick without a transfer: the project is marked as changed
// and Cancel goes off, but the controls are not stored.
void Dlg::DirectChangeMade() {
    CancelBtn->setEnabled(false);
    GlobalProject().SetDirtyBit(true);
}

// Follows the dwelling's AnomalyLines: none hides the window, otherwise its list is refreshed. It
// is placed just when it is not yet visible, so a window that the user has moved stays where it
// is.
void Dlg::ShowOrHideAnomalies() {
    if (m_dwelling.AnomalyLines.isEmpty()) {
        m_anomalies->hide();
        return;
    }
    m_anomalies->UpdateList(&m_dwelling);
    if (!m_anomalies->isVisible()) {
        // Beside the dialog, on its right, as far as the screen allows.
        const QRect frame = frameGeometry();
        // With the frame's right edge at 1500, an anomalies window 400 wide and a screen ending at
        // 1919, x is 1508, below the limit of 1519. With the edge at 1700, 1708 is cut to 1519 and
        // the window overlaps the dialog.
        QPoint at(frame.right() + 8, frame.top());
        if (const QScreen* screen = this->screen()) {
            const QRect area = screen->availableGeometry();
            at.setX(std::min(at.x(), area.right() - m_anomalies->width()));
        }
        m_anomalies->move(at);
    }
    m_anomalies->show();
}

// Ignores the result because the constructor asks for the checks on Cancel too. It gathers the
// version, the country and four tick boxes into plain facts, so the choice of checks does not
// depend on the controls themselves.
bool Dlg::canClose(int) {
    WorksheetDialogCloseFacts facts;
    facts.SAPVersion = m_dwelling.getSAPVersion();
    facts.InScotland = m_dwelling.Country == Countries::id_Scotland;
    facts.EnterYvalueManually = EnterThermalBridgingYvalueCB->isChecked();
    facts.ImportedForEPCManualYvalue = zImportedSAPForEPCIssueOnlyManualYValueCB->isChecked();
    facts.NotAccreditedDetails = NotAccreditedConstructionDetailsCB->isChecked();
    facts.ImportedForEPCNotAccredited =
        ScotishImportedSAPForEPCIssueOnlyNotAccreditedDetailsCB->isChecked();
    return WalkCloseChecks(*this, nullptr, WorksheetDialogCloseChecks(facts));
}

// A rejected close stores nothing here, though values saved earlier with Apply stay in the
// dwelling. The anomalies list is a window of its own and has to be hidden separately.
void Dlg::closing(int result) {
    // Controls never loaded from the dwelling are never stored into it.
    if (result != QDialog::Rejected && m_loaded)
        TransferValues(static_cast<int>(TransferMode::Save));
    m_anomalies->hide();
}

// ---- Helpers of the heating and renewables tabs ----

void Dlg::HideHeatingDetailControls() {
    // These are hidden with their state kept, while the second list also loses its ticks so that a
    // hidden option does not stay switched on.
    for (const char* name : kHeatingDetailsHidden)
        if (auto* control = findChild<QWidget*>(QLatin1String(name)))
            control->hide();
    for (const char* name : kHeatingDetailsHiddenAndUnchecked)
        if (auto* control = findChild<QWidget*>(QLatin1String(name)))
            HideAndUncheck(control);
}

// Index 1 of the group list is central heating, the group that FormShow also picks; for other
// groups, or none, the emitters are hidden.
void Dlg::ShowHeatEmitters() {
    HeatEmmiterRG->setVisible(PrimSpaceHeatingGroupCB->currentIndex() == 1);
}

void Dlg::StoreAppendixQItem(int Index, const AppendixQItemValues& Values) {
    if (Index >= 0)
        delete OtherAppendixQTechListLB->takeItem(OtherAppendixQTechListLB->currentRow());
    // The description is the first field of the record, so sorting by text orders the list by
    // description. A new or edited entry can land on any row, and row numbers noted before the
    // call may no longer hold.
    OtherAppendixQTechListLB->addItem(AppendixQItemRecord(Values));
    OtherAppendixQTechListLB->sortItems();
}

// A negative Index adds a new entry, any other replaces that row. takeItem gives up ownership,
// hence the delete. The new record goes to the end and the list is not sorted: editing A in A, B,
// C leaves B, C, A.
void Dlg::StoreHeatSource(int Index, QListWidget* List, const HeatSourceValues& Values) {
    if (Index >= 0)
        delete List->takeItem(Index);
    List->addItem(HeatSourceRecord(Values));
}
