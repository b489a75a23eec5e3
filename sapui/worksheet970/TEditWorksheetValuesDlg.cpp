/*
 * Runs the frame of the worksheet dialog: it builds the tabs, then moves values between their
 * controls and one dwelling, held by reference, which must outlive the dialog. Showing the window
 * loads the dwelling through TransferValues and loadFrom; Apply, and a close with a result other
 * than Rejected, store it through saveTo. Apply and canClose both depend on CloseChecksPass.
 * TagNumber and Uvalue carry a request, set before showing, to open one element in its editor, and
 * m_loaded keeps a dialog that was never shown from storing its unloaded controls.
 */
#include "sapui/worksheet970/TEditWorksheetValuesDlg.h"

#include "core/CoreGlobals.h"
#include "corewidgets/dialogs/CloseCheckWalker.h"
#include "corewidgets/dialogs/DialogTransfer.h"
#include "sap2005/dialog/Sap970CloseChecks.h"
#include "sap2005/sap970/TDwelling.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/project/OpenHelp.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapui/SapDialogParts.h"
#include "sapui/worksheet2012/WorksheetDialogRules.h"

#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using Dlg = TEditWorksheetValuesDlg;

namespace {

// The help keyword of each page.
constexpr std::array<const char*, Dlg::PageCount> kHelpKeywords = {
    "Dwelling", "values", "Window", "Water", "Space", "Space", "Ventilation"};

} // namespace

Dlg::TEditWorksheetValuesDlg(TDwelling& Dwelling, QWidget* parent)
    : TfrmKivoBase<CalvixDialog>(parent), m_dwelling(Dwelling) {
    setObjectName(QStringLiteral("TEditWorksheetValuesDlg"));
    setWindowTitle(QStringLiteral("SAP Worksheet Values"));

    auto* layout = new QVBoxLayout(this);
    TabbedNotebook = new QTabWidget(this);
    TabbedNotebook->setObjectName(QStringLiteral("TabbedNotebook"));
    TabbedNotebook->setUsesScrollButtons(false);
    QPalette tabs = TabbedNotebook->tabBar()->palette();
    tabs.setColor(QPalette::WindowText, Qt::blue);
    tabs.setColor(QPalette::ButtonText, Qt::blue);
    TabbedNotebook->tabBar()->setPalette(tabs);
    layout->addWidget(TabbedNotebook, 1);

    // The AddPage calls must follow the order of the Page enum, because the tab index comes from
    // the order of adding.
    QWidget* dimensions =
        AddPage(DimensionsPage, QStringLiteral("DimensionsTS"), QStringLiteral("&Dimensions"));
    QWidget* walls = AddPage(WallsRoofsFloorsPage, QStringLiteral("WallsRoofsFloorsTS"),
                             QStringLiteral("W&alls, roofs && floors"));
    QWidget* openings =
        AddPage(OpeningsPage, QStringLiteral("OpeningsTS"), QStringLiteral("&Openings"));
    QWidget* water = AddPage(WaterHeatingPage, QStringLiteral("WaterHeatingTS"),
                             QStringLiteral("&Water heating"));
    QWidget* primary = AddPage(PrimaryHeatingPage, QStringLiteral("PrimaryHeatingTS"),
                               QStringLiteral("P&rimary heating"));
    QWidget* secondary = AddPage(SecondaryHeatingPage, QStringLiteral("SecondaryHeatingTS"),
                                 QStringLiteral("S&econdary heating"));
    QWidget* ventilation =
        AddPage(VentilationPage, QStringLiteral("VentilationTS"), QStringLiteral("&Ventilation"));
    // The Ventilation page first: the Dimensions page's storey rule writes its storey count.
    MakeBoxLabels();
    BuildVentilationPage(ventilation);
    BuildDimensionsPage(dimensions);
    BuildWallsRoofsFloorsPage(walls);
    BuildOpeningsPage(openings);
    BuildWaterHeatingPage(water);
    BuildPrimaryHeatingPage(primary);
    BuildSecondaryHeatingPage(secondary);

    const WorksheetButtonRow buttons = AddWorksheetButtons(this, layout, QStringLiteral("OK"));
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
    // Connected only now: adding the first tab already emits currentChanged, and
    // TabbedNotebookChange needs LastBT and NextBT to exist.
    connect(TabbedNotebook, &QTabWidget::currentChanged, this, [this] { TabbedNotebookChange(); });

    FormCreate();
    TabbedNotebook->setCurrentIndex(DimensionsPage);
    // Called directly because setCurrentIndex emits nothing when the Dimensions page is already
    // current, and the Last button would then stay enabled.
    TabbedNotebookChange();
}

Dlg::~TEditWorksheetValuesDlg() = default;

QWidget* Dlg::AddPage(Page Index, const QString& Name, const QString& Caption) {
    auto* page = new QWidget;
    page->setObjectName(Name);
    TabbedNotebook->addTab(page, Caption);
    // Index only picks the slot in Pages; it does not place the tab.
    Pages[static_cast<std::size_t>(Index)] = page;
    return page;
}

void Dlg::FormCreate() {
    TagNumber = 0;
    Uvalue = 0;
    // The fixed lists are filled where their pages are built.
}

void Dlg::SetEditElement(unsigned NewTagNumber, double NewUvalue) {
    TagNumber = NewTagNumber;
    Uvalue = NewUvalue;
}

void Dlg::showEvent(QShowEvent* event) {
    TfrmKivoBase<CalvixDialog>::showEvent(event);
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored. Loading again then would overwrite what the user has typed.
    if (!event->spontaneous())
        FormShow();
}

void Dlg::FormShow() {
    // The load comes before OpenElementToEdit, which selects a row of the grid that loadFrom
    // fills.
    m_loaded = true;
    // 1.
    TransferValues(static_cast<int>(TransferMode::Load));
    // 2.
    OpenElementToEdit();
    // 3.
    TagNumber = 0;
    // The request is used up here, so showing the dialog again does not reopen the same element.
    Uvalue = 0;
    // Apply and the direct changes disable Cancel, so a dialog shown again has to enable it.
    CancelBtn->setEnabled(true);
    // 4.
    SouthernIrelandPresets();
    // Without the boiler database there is no boiler to choose.
    SelectBoilerBT->setEnabled(gProductDatabase.GlobalBoilerMakerList.count() > 0);
}

void Dlg::OpenElementToEdit() {
    const ElementTypes type = ElementTypeOfTag(static_cast<int>(TagNumber));
    // A tag that names no element kind, or a dwelling without an element collection, opens no
    // editor.
    if (type == ElementTypes::id_UndefinedElementType || !m_dwelling.ElementCollection)
        return;
    const int position = FindElementToEdit(*m_dwelling.ElementCollection, type, Uvalue);
    if (position < 0)
        return;
    // Below the grid's two heading rows.
    RoofWallFloorSG->setCurrentCell(position + 2, 0);
    // The edit handler takes no argument, so the row has to be selected before it is called:
    // position 0 is grid row 2.
    EditElementBTClick();
}

void Dlg::TransferValues(int Mode) {
    ::TransferValues(*this, Mode, m_dwelling);
}

// The Southern Ireland rules run after the Dimensions and Ventilation controls they govern have
// been loaded.
void Dlg::loadFrom(const TDwelling& D) {
    LoadDimensions(D);
    LoadVentilation(D);
    FillElementsGrid();
    FillOpeningsGrid();
    LoadWaterHeating(D);
    LoadHeating(D);
    SouthernIrelandRules(D);
    LoadSouthernIrelandCounts(D);
}

// Elements and openings have no step here, since their handlers change the dwelling directly. The
// recalculation flag is set even when no value differs.
void Dlg::saveTo(TDwelling& D) const {
    D.NeedsRecalc = true;
    SaveDimensions(D);
    SaveVentilation(D);
    SaveWaterHeating(D);
    SaveHeating(D);
    SaveSouthernIrelandCounts(D);
}

void Dlg::LastBTClick() {
    if (TabbedNotebook->currentIndex() > 0)
        TabbedNotebook->setCurrentIndex(TabbedNotebook->currentIndex() - 1);
}

void Dlg::NextBTClick() {
    // The last page has index PageCount - 1, which is 6, so nothing happens there.
    if (TabbedNotebook->currentIndex() < PageCount - 1)
        TabbedNotebook->setCurrentIndex(TabbedNotebook->currentIndex() + 1);
}

void Dlg::TabbedNotebookChange() {
    LastBT->setEnabled(TabbedNotebook->currentIndex() != DimensionsPage);
    NextBT->setEnabled(TabbedNotebook->currentIndex() != VentilationPage);
}

QString Dlg::CurrentHelpKeyword() const {
    const int page = TabbedNotebook->currentIndex();
    // A tab widget with no current page reports -1, which must not reach the array.
    return page >= 0 && page < PageCount
               ? QLatin1String(kHelpKeywords[static_cast<std::size_t>(page)])
               : QString();
}

void Dlg::zHelpBTClick() {
    // The help documents are whole manuals: the page's keyword does not choose a place in them.
    OpenHelp(true);
}

bool Dlg::CloseChecksPass() {
    return WalkCloseChecks(*this, TabbedNotebook,
                           CheckSap970DialogClose(FillSap970CloseCheckFacts(*this)));
}

void Dlg::ApplyBTClick() {
    // A failed check leaves the dwelling, the dirty bit and the Cancel button untouched.
    if (!CloseChecksPass())
        return;
    // Once the values are stored, Cancel could no longer take them back, so it is disabled.
    DirectChangeMade();
    TransferValues(static_cast<int>(TransferMode::Save));
    // The callback is optional, and calling an empty std::function would throw. It runs after the
    // save, so it sees the stored values, and the guard ends with this block.
    if (m_updateDisplay) {
        const SuppressMessagesGuard quiet;
        m_updateDisplay();
    }
}

void Dlg::DirectChangeMade() {
    CancelBtn->setEnabled(false);
    GlobalProject().SetDirtyBit(true);
}

bool Dlg::canClose(int) {
    return CloseChecksPass();
}

void Dlg::closing(int result) {
    // Controls never loaded from the dwelling are never stored into it.
    if (result != QDialog::Rejected && m_loaded)
        TransferValues(static_cast<int>(TransferMode::Save));
}
