// The "Boiler efficiency" group of the SAP 2005 worksheet dialog's primary heating page: where the
// main boiler's efficiency comes from (the default of the tables, the manufacturer's declared
// SEDBUK value with its keep-hot facility, or a boiler of the SAP 2005 product database), the
// default value for the system as entered, and the flue, draught and range cooker groups.

#include "core/text/NumberFormat.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/dialog/Sap2005BoilerEfficiency.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/products/PcdbTableKeys.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapui/SapDialogParts.h"
#include "sapui/pickers/boilers/TSelectBoilerV98Dlg.h"
#include "sapui/worksheet2005/RadioGroupBox.h"
#include "sapui/worksheet2005/TSAP_V98_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/WorksheetControls.h"
#include "uvalue/products/UvalueProductLists.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using Dlg = TSAP_V98_EditWorksheetValuesDlg;

namespace {

// Shared by BoilerTableKeyOf, which hands it to the picker, and SelectBoilerBTClick, which
// compares it with the chosen boiler's TableStr before filling the range cooker edits. The match
// is on the exact text, so both sides must keep using this one constant.
const QString kRangeCookerKey = QStringLiteral("$131,231");

// Once in the form, the edit belongs to the widget that carries the layout, so callers keep the
// returned pointer for reading and writing but must not delete it.
QLineEdit* EditIn(QFormLayout* Rows, const QString& Caption, const QString& Name, QWidget* Parent) {
    QLineEdit* edit = FixedWidthEdit(Name, Parent);
    Rows->addRow(Caption, edit);
    return edit;
}

} // namespace

// Creates the controls from top to bottom and connects the click rules last, because those rules
// use members such as SEDBUKGB and RangeCookerDetails that must exist by then. Which parts show
// for a given heating system is settled later, by UpdateBoilerEfficiencyControls and the three
// radio rules.
QWidget* Dlg::BuildBoilerEfficiencyPanel(QWidget* Parent) {
    BoilerEfficGB = new QGroupBox(QStringLiteral("Boiler efficiency"), Parent);
    BoilerEfficGB->setObjectName(QStringLiteral("BoilerEfficGB"));
    auto* panel = new QVBoxLayout(BoilerEfficGB);
    UseDefaultSEDBUKRB =
        NamedRadio(QStringLiteral("Use default value"), QStringLiteral("UseDefaultSEDBUKRB"));
    // The dots stand until UpdateBoilerEfficiencyControls writes a percentage, and they come back
    // when no efficiency applies.
    DefaultSEDBUKvalueST = new QLabel(QStringLiteral("..."), BoilerEfficGB);
    DefaultSEDBUKvalueST->setObjectName(QStringLiteral("DefaultSEDBUKvalueST"));
    DefaultSEDBUKvalueST->setWordWrap(true);
    UseManuSEDBUKRB = NamedRadio(QStringLiteral("Use manufacturer's declared SEDBUK value"),
                                 QStringLiteral("UseManuSEDBUKRB"));
    WarningST = new QLabel(QStringLiteral("Use only for 1998 or later boilers."), BoilerEfficGB);
    WarningST->setObjectName(QStringLiteral("WarningST"));
    SelectBoilerRB = NamedRadio(QStringLiteral("Select from the boiler database..."),
                                QStringLiteral("SelectBoilerRB"));
    // QButtonGroup is exclusive by default, so checking one radio from code clears the other two.
    // getBoilerEff, UpdateBoilerEfficiencyControls and SelectBoilerBTClick rely on this when they
    // call setChecked(true) on a single radio.
    BoilerEffSourceGroup = new QButtonGroup(BoilerEfficGB);
    for (QRadioButton* radio : {UseDefaultSEDBUKRB, UseManuSEDBUKRB, SelectBoilerRB})
        BoilerEffSourceGroup->addButton(radio);
    SelectBoilerBT =
        NamedButton(QStringLiteral("Select Boiler..."), QStringLiteral("SelectBoilerBT"));
    // Tested once, while the panel is built: with no makers in the 2005 list there is nothing to
    // pick from. A list filled afterwards does not enable the button by itself.
    SelectBoilerBT->setEnabled(gProductDatabase.GlobalBoilerMaker2005List.count() > 0);
    SelectedBoilerST = new QLabel(BoilerEfficGB);
    SelectedBoilerST->setObjectName(QStringLiteral("SelectedBoilerST"));
    SelectedBoilerST->setWordWrap(true);

    auto* defaultRow = new QHBoxLayout;
    defaultRow->addWidget(UseDefaultSEDBUKRB);
    defaultRow->addWidget(DefaultSEDBUKvalueST, 1);
    panel->addLayout(defaultRow);
    panel->addWidget(UseManuSEDBUKRB);
    panel->addWidget(WarningST);

    SEDBUKGB = new QGroupBox(BoilerEfficGB);
    SEDBUKGB->setObjectName(QStringLiteral("SEDBUKGB"));
    auto* sedbuk = new QFormLayout(SEDBUKGB);
    MakeEC = EditIn(sedbuk, QStringLiteral("Make"), QStringLiteral("MakeEC"), SEDBUKGB);
    // Overrides the width that FixedWidthEdit gave, as names need more room than the figures typed
    // elsewhere in the form.
    MakeEC->setFixedWidth(200);
    ModelEC = EditIn(sedbuk, QStringLiteral("Model"), QStringLiteral("ModelEC"), SEDBUKGB);
    ModelEC->setFixedWidth(200);
    DeclaredSEDBUKEC = EditIn(sedbuk, QStringLiteral("Declared SEDBUK value, %"),
                              QStringLiteral("DeclaredSEDBUKEC"), SEDBUKGB);
    DeclaredSEDBUKBoilerIsCondensingCB = NamedCheck(
        QStringLiteral("Condensing"), QStringLiteral("DeclaredSEDBUKBoilerIsCondensingCB"));
    sedbuk->addRow(DeclaredSEDBUKBoilerIsCondensingCB);
    auto* keepHot = new QHBoxLayout;
    KeepHotGB = new RadioGroupBox(
        QStringLiteral("KeepHotGB"), QStringLiteral("Keep-hot facility"),
        {QStringLiteral("None"), QStringLiteral("Timed"), QStringLiteral("Un-timed")}, SEDBUKGB);
    KeepHotFuelGB =
        new RadioGroupBox(QStringLiteral("KeepHotFuelGB"), QStringLiteral("Keep-hot fuel"),
                          {QStringLiteral("Main fuel"), QStringLiteral("Elec.")}, SEDBUKGB);
    keepHot->addWidget(KeepHotGB);
    keepHot->addWidget(KeepHotFuelGB);
    sedbuk->addRow(keepHot);
    panel->addWidget(SEDBUKGB);

    auto* database = new QHBoxLayout;
    database->addWidget(SelectBoilerRB);
    database->addWidget(SelectBoilerBT);
    panel->addLayout(database);
    panel->addWidget(SelectedBoilerST);

    UseBoilerEffAgainstFabricCB =
        NamedCheck(QStringLiteral("Use boiler efficiency to offset poorer fabric"),
                   QStringLiteral("UseBoilerEffAgainstFabricCB"));
    // The box is placed in no layout, so it needs a parent set by hand to be owned. The explicit
    // hide keeps Qt from showing it together with its parent, where it would lie over the other
    // controls.
    UseBoilerEffAgainstFabricCB->setParent(BoilerEfficGB);
    UseBoilerEffAgainstFabricCB->hide();

    auto* flues = new QHBoxLayout;
    FlueTypeGB = new RadioGroupBox(
        QStringLiteral("FlueTypeGB"), QStringLiteral("Fl&ue"),
        {QStringLiteral("Un-known"), QStringLiteral("Open"), QStringLiteral("Room-sealed")},
        BoilerEfficGB);
    SEDBUKFannedFlueCB =
        NamedCheck(QStringLiteral("Fanned flue"), QStringLiteral("SEDBUKFannedFlueCB"));
    // The check box sits inside the flue group, so hiding FlueTypeGB also takes it off the page,
    // whatever its own visibility flag says.
    FlueTypeGB->layout()->addWidget(SEDBUKFannedFlueCB);
    DraughtTypeGB = new RadioGroupBox(
        QStringLiteral("DraughtTypeGB"), QStringLiteral("&Draught"),
        {QStringLiteral("Un-known"), QStringLiteral("Natural"), QStringLiteral("Fanned")},
        BoilerEfficGB);
    flues->addWidget(FlueTypeGB);
    flues->addWidget(DraughtTypeGB);
    panel->addLayout(flues);

    RangeCookerDetails = new QGroupBox(QStringLiteral("Range Cooker"), BoilerEfficGB);
    RangeCookerDetails->setObjectName(QStringLiteral("RangeCookerDetails"));
    auto* cooker = new QFormLayout(RangeCookerDetails);
    RangeCookerEmissionFactorEC =
        EditIn(cooker, QStringLiteral("Øcase (kW)"), QStringLiteral("RangeCookerEmissionFactorEC"),
               RangeCookerDetails);
    RangeCookerHeatTransferToWaterEC =
        EditIn(cooker, QStringLiteral("Øwater (kW)"),
               QStringLiteral("RangeCookerHeatTransferToWaterEC"), RangeCookerDetails);
    // The captions are bare symbols, so the hints are where the user learns what each figure means
    // and that it is taken at full load.
    SetHint(RangeCookerEmissionFactorEC,
            QStringLiteral("The heat emission from the case of the range cooker at full load "
                           "(in kW)"));
    SetHint(RangeCookerHeatTransferToWaterEC,
            QStringLiteral("The heat transferred to water at full load (in kW)"));
    panel->addWidget(RangeCookerDetails);
    panel->addStretch(1);

    // Each rule runs for its own radio and leaves at once if that radio is not checked, so only
    // the selected source arranges the panel.
    ConnectClickRule(UseDefaultSEDBUKRB, this, [this] { UseDefaultSEDBUKRBClick(); });
    ConnectClickRule(UseManuSEDBUKRB, this, [this] { UseManuSEDBUKRBClick(); });
    ConnectClickRule(SelectBoilerRB, this, [this] { SelectBoilerRBClick(); });
    connect(SelectBoilerBT, &QPushButton::clicked, this, [this] { SelectBoilerBTClick(); });
    return BoilerEfficGB;
}

// Gathers the state of the controls into one structure and leaves the calculation to the free
// function of the same name. This is not a pure read: when the group is hidden it also moves the
// radio choice to the default. isHidden is true only for a widget hidden in its own right, so a
// group that is merely on a page not in front still keeps its choice.
double Dlg::getBoilerEff(int HeatingGroup, const QString& HeatingSubGroup, bool& FannedFlue,
                         const QString& HeatingSystem) {
    // A hidden group reads as the default efficiency, and chooses it.
    if (BoilerEfficGB->isHidden())
        UseDefaultSEDBUKRB->setChecked(true);
    Sap2005BoilerEfficiencyChoices choices;
    choices.ControlsName = PrimSpaceHeatingComtrolsCB->currentText();
    choices.Emitter = static_cast<WetHeatingEmitters>(HeatEmmiterRG->value());
    // The first checked radio wins. With none checked the source is passed on as undefined rather
    // than taken as the default.
    choices.Source =
        UseDefaultSEDBUKRB->isChecked() ? SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault
        : UseManuSEDBUKRB->isChecked()  ? SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK
        : SelectBoilerRB->isChecked()   ? SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs
                                        : SourceOfBoilerEffs::id_UndefinedSourceOfBoilerEffs;
    choices.ThermalStoreType = static_cast<ThermalStoreTypes>(ThermalStoreTypeGB->value());
    choices.TankHeater = static_cast<HotWaterHeatings>(TankHeaterRG->value());
    // List positions start at 0 and the enumeration values at 1: position 2 becomes 3, and an
    // empty selection, -1, becomes 0.
    choices.HotWaterSource = static_cast<HotWaterSources>(HotWaterSourceCB->currentIndex() + 1);
    choices.FannedFlue = SEDBUKFannedFlueCB->isChecked();
    // A compensator tick counts only while its box is shown on the page, so a tick left behind on
    // a box that was since hidden has no effect on the efficiency.
    choices.Compensator =
        (CombiWithLoadCompensatorCB->isChecked() && ShownOnPage(CombiWithLoadCompensatorCB)) ||
        (CombiWithWeatherCompensatorCB->isChecked() && ShownOnPage(CombiWithWeatherCompensatorCB));
    choices.CylinderStat = CylinderStatCB->isChecked();
    choices.BoilerInterlock = BoilerInterlockCB->isChecked();
    choices.SupplementedByImmersion = HeatPumpSupplementedByImmersionCB->isChecked();
    // A borrowed pointer, null while no database boiler has been chosen. The dwelling keeps
    // ownership, so it must not be kept beyond this call.
    choices.Boiler = m_dwelling.Boiler.get();
    // The leading :: is needed, because inside the class the plain name finds this member and
    // hides the free function.
    return ::getBoilerEff(choices, HeatingGroup, HeatingSubGroup, FannedFlue, HeatingSystem);
}

// Brings the panel into line with the chosen heating system. The efficiency decides first whether
// the group shows at all; the sub-group rules come after it, because two of them must show the
// group whatever the efficiency said.
void Dlg::UpdateBoilerEfficiencyControls() {
    const QString subGroup = PrimSpaceHeatingSubGroupCB->currentText();
    // 1, 2.
    bool fanned = SEDBUKFannedFlueCB->isChecked();
    // The flag goes in as the current tick and may come back changed, which is why it is written
    // to the check box afterwards. The call also sees the group's visibility from the previous
    // update: if that one hid the group, this one starts from the default source.
    const double efficiency = getBoilerEff(PrimSpaceHeatingGroupCB->currentIndex(), subGroup,
                                           fanned, PrimSpaceHeatingSystemCB->currentText());
    SEDBUKFannedFlueCB->setChecked(fanned);
    // An efficiency of exactly -1 means that none applies: the group is hidden and the label
    // returns to dots. An efficiency of 78 shows as 78.00%.
    BoilerEfficGB->setVisible(efficiency != -1);
    DefaultSEDBUKvalueST->setText(efficiency == -1
                                      ? QStringLiteral("...")
                                      : QStringLiteral("%1%").arg(FormatFixed(efficiency, 2)));
    // 3.
    isHETASSecondSolidFuelRoomHeaterCB->setVisible(
        secondSpaceHeatingSubGroupCB->currentText().toUpper() == QLatin1String("SOLID FUEL"));
    isHETASPrimSolidFuelRoomHeaterCB->setVisible(IsSolidFuelBoilersGroup(subGroup));
    // 4.
    if (subGroup == QLatin1String("micro-CHP")) {
        // The group may just have been hidden for want of a default efficiency, but here the
        // figure has to come from a database boiler. The radio is therefore set by code and the
        // two other sources are locked.
        BoilerEfficGB->show();
        SelectBoilerRB->setChecked(true);
        for (QRadioButton* radio : {UseManuSEDBUKRB, UseDefaultSEDBUKRB})
            radio->setEnabled(false);
        SEDBUKGB->hide();
        FlueTypeGB->hide();
        DraughtTypeGB->hide();
        RangeCookerDetails->hide();
    } else if (subGroup == QLatin1String("Heat pumps")) {
        // The reverse case of micro-CHP: the default source is forced and all three radios are
        // locked, so the user sees the value but cannot change where it comes from. Only the flue
        // group remains of the detail groups.
        BoilerEfficGB->show();
        UseDefaultSEDBUKRB->setChecked(true);
        SelectBoilerRB->setEnabled(false);
        UseManuSEDBUKRB->setEnabled(false);
        UseDefaultSEDBUKRB->setEnabled(false);
        SEDBUKGB->hide();
        FlueTypeGB->show();
        DraughtTypeGB->hide();
        RangeCookerDetails->hide();
    } else {
        // Undoes the locks and hidden groups that the micro-CHP and heat pump branches leave
        // behind. The visibility of the whole group is not touched here, so the result of the
        // efficiency test above stands.
        UseManuSEDBUKRB->setEnabled(true);
        UseDefaultSEDBUKRB->setEnabled(true);
        SEDBUKGB->show();
        FlueTypeGB->show();
        DraughtTypeGB->show();
        RangeCookerDetails->show();
    }
}

// Shows the default value with the flue and draught groups and hides what belongs to the other two
// sources. The three radio rules must stay in step: a control that one of them shows for its own
// source has to be hidden by the others.
void Dlg::UseDefaultSEDBUKRBClick() {
    if (!UseDefaultSEDBUKRB->isChecked())
        return;
    for (QWidget* shown :
         {static_cast<QWidget*>(SEDBUKFannedFlueCB), static_cast<QWidget*>(DraughtTypeGB),
          static_cast<QWidget*>(FlueTypeGB), static_cast<QWidget*>(DefaultSEDBUKvalueST)})
        shown->show();
    for (QWidget* hidden : {static_cast<QWidget*>(SelectBoilerBT), static_cast<QWidget*>(SEDBUKGB),
                            static_cast<QWidget*>(WarningST)})
        hidden->hide();
}

// The declared value needs the SEDBUK group and its warning, while the default figure gives way
// because it is no longer the one in use.
void Dlg::UseManuSEDBUKRBClick() {
    if (!UseManuSEDBUKRB->isChecked())
        return;
    for (QWidget* shown : {static_cast<QWidget*>(SEDBUKFannedFlueCB),
                           static_cast<QWidget*>(DraughtTypeGB), static_cast<QWidget*>(FlueTypeGB),
                           static_cast<QWidget*>(SEDBUKGB), static_cast<QWidget*>(WarningST)})
        shown->show();
    for (QWidget* hidden :
         {static_cast<QWidget*>(SelectBoilerBT), static_cast<QWidget*>(DefaultSEDBUKvalueST)})
        hidden->hide();
}

// A database record stands in for the details typed by hand, so the flue, draught, SEDBUK and
// range cooker controls all go and only the select button appears.
void Dlg::SelectBoilerRBClick() {
    if (!SelectBoilerRB->isChecked())
        return;
    SelectBoilerBT->show();
    for (QWidget* hidden :
         {static_cast<QWidget*>(SEDBUKFannedFlueCB), static_cast<QWidget*>(DraughtTypeGB),
          static_cast<QWidget*>(FlueTypeGB), static_cast<QWidget*>(DefaultSEDBUKvalueST),
          static_cast<QWidget*>(SEDBUKGB), static_cast<QWidget*>(WarningST),
          static_cast<QWidget*>(RangeCookerDetails)})
        hidden->hide();
}

// Maps list positions, not texts, to the product table the picker searches, so reordering either
// list breaks it. Group 1 with sub-group 9 gives the range cooker key; group 1 with sub-group 6,
// any other group, and an empty selection of -1 all give an empty string.
QString Dlg::BoilerTableKeyOf(int GroupItem, int SubGroupItem) {
    if (GroupItem != 1)
        return QString();
    if (SubGroupItem >= 0 && SubGroupItem <= 4)
        return QStringLiteral("$103,206");
    if (SubGroupItem == 5)
        return QStringLiteral("$121,221");
    if (SubGroupItem == 8 || SubGroupItem == 9)
        return kRangeCookerKey;
    if (SubGroupItem == 10)
        return QStringLiteral("$141,241");
    return QString();
}

// Runs the picker and carries its result into the dwelling and the controls. Cancelling changes
// nothing. Accepting without a boiler reference clears the label but keeps the stored boiler and
// maker; a reference that is not found in the list keeps the boiler yet still goes on to the
// maker.
void Dlg::SelectBoilerBTClick() {
    // 1, 2.
    TSelectBoilerV98Dlg picker(PrimSpaceHeatingFuelCB->currentText(), this);
    picker.TableStringToLookup = BoilerTableKeyOf(PrimSpaceHeatingGroupCB->currentIndex(),
                                                  PrimSpaceHeatingSubGroupCB->currentIndex());
    // Preselects the current maker in the form name{index}, so index 42 ends in {42}. The index
    // tells apart makers that share a name.
    if (m_dwelling.BoilerMaker)
        picker.SelectedBoilerMakerStr = QStringLiteral("%1{%2}")
                                            .arg(m_dwelling.BoilerMaker->Name)
                                            .arg(m_dwelling.BoilerMaker->Index);
    if (m_dwelling.Boiler)
        picker.SelectedBoilerStr = QString::number(m_dwelling.Boiler->Index);
    // 3.
    if (RunModal(picker) != QDialog::Accepted)
        return;
    SelectedBoilerST->clear();
    DirectChangeMade();
    int reference = 0;
    if (!picker.CurrentReference(reference))
        return;
    if (const TBoiler2005* chosen = gProductDatabase.GlobalBoiler2005List.findByIndex(reference)) {
        // The dwelling gets a record of its own, built from the table key and source text of the
        // list entry, so it does not depend on the life of the product list. The previous boiler
        // is freed here.
        m_dwelling.Boiler = std::make_unique<TBoiler2005>(chosen->TableStr, chosen->OriginalStr);
        const TBoiler2005& boiler = *m_dwelling.Boiler;
        // Passing all the texts in one arg call fills the places in a single pass, so a percent
        // sign inside a product name is not taken for a place marker. The last % is printed as it
        // stands.
        SelectedBoilerST->setText(QStringLiteral("%1 %2 %3 %4 Efficiency - %5%")
                                      .arg(QString(boiler.Manu), QString(boiler.Model),
                                           QString(boiler.Quaifier), QString(boiler.ID),
                                           FormatFixed(boiler.getEfficiencyz(), 2)));
        if (boiler.TableStr == kRangeCookerKey) {
            SetEditReal(RangeCookerEmissionFactorEC, boiler.CaseLossAtFullOutput, 4);
            SetEditReal(RangeCookerHeatTransferToWaterEC, boiler.FullOutputPower, 4);
        }
        // Set after the boiler is stored, so a later getBoilerEff call that finds the database
        // source also finds the new record.
        SelectBoilerRB->setChecked(true);
        // 4. A combination boiler or a CPSU sets the water heating page.
        constexpr int kCombination = 2;
        constexpr int kCpsu = 3;
        if (boiler.Maintype == kCombination || boiler.Maintype == kCpsu) {
            // Position 2 of the water source list is the combination boiler and position 6 the
            // CPSU; getBoilerEff reads them as 3 and 7. A store type other than 1 or 2 falls back
            // to the first combination type.
            if (boiler.Maintype == kCombination) {
                HotWaterSourceCB->setCurrentIndex(2);
                CombiBoilerTypeGB->setItemIndex(boiler.StoreType == 1   ? 1
                                                : boiler.StoreType == 2 ? 2
                                                                        : 0);
            } else {
                HotWaterSourceCB->setCurrentIndex(6);
            }
            SetEditReal(TankVolumeEC, boiler.StoreVol, 2);
            // A loss factor entered for an earlier tank would not belong to the volume and
            // insulation now taken from the boiler record.
            ManuDeclaredHotWaterTankLossFactorEC->clear();
            SetEditReal(TankInsulationThicknessEC, boiler.InsThick, 1);
            TankInsulationTypeRG->setItemIndex(0);
            // Comes last so that it works on the new source, volume and insulation.
            SetupControls();
        }
    }
    // 5.
    const int maker = ProductIdFromText(picker.ManufacturersList->currentText());
    for (int i = 0; i < gProductDatabase.GlobalBoilerMaker2005List.count(); ++i)
        if (const TBoilerMaker2005* each = gProductDatabase.GlobalBoilerMaker2005List.object(i);
            each && each->Index == maker) {
            m_dwelling.BoilerMaker = std::make_unique<TBoilerMaker2005>(each->OriginalStr);
            break;
        }
}
