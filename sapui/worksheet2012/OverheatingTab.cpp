// The "Overheating & Cooling" tab of the SAP 2009/2012 worksheet dialog: the summer effective air
// change rate (from building form and window opening, or entered), night ventilation and fixed
// air conditioning. The frame fills the two fixed lists; the thermal mass of the Walls, roofs &
// floors tab is loaded and stored with this tab's values.

#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/texts/SapDwellingLists.h"
#include "sapui/SapDialogParts.h"
#include "sapui/worksheet2005/Sap2005DialogRules.h"
#include "sapui/worksheet2012/TSAP_V99_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/TabBuilders.h"
#include "sapui/worksheet2012/WorksheetControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using Dlg = TSAP_V99_EditWorksheetValuesDlg;

// Controls are created in reading order and their rules connected last, because the rules and the
// two direct calls at the end use members from all over the tab. LoadOverheating and
// SaveOverheating use the same members, so this must have run before either of them.
void Dlg::BuildOverheatingTab(QWidget* Page) {
    auto* layout = new QVBoxLayout(Page);
    BuildingRegionST = new QLabel(Page);
    BuildingRegionST->setObjectName(QStringLiteral("BuildingRegionST"));
    layout->addWidget(BuildingRegionST);

    auto* airChange = new QGroupBox(QStringLiteral("Effective air change rate"), Page);
    airChange->setObjectName(QStringLiteral("GroupBox3"));
    auto* airRows = new QVBoxLayout(airChange);
    auto* entered = new QHBoxLayout;
    EnterAirChangeValueCB = Named<QCheckBox>(QStringLiteral("EnterAirChangeValueCB"), Page,
                                             QStringLiteral("Enter value"));
    EnterAirChangeValueEC = Named<QLineEdit>(QStringLiteral("EnterAirChangeValueEC"), Page);
    EnterAirChangeValueEC->setFixedWidth(70);
    entered->addWidget(EnterAirChangeValueCB);
    entered->addWidget(EnterAirChangeValueEC);
    entered->addWidget(new QLabel(QStringLiteral("ach"), airChange));
    entered->addStretch(1);
    airRows->addLayout(entered);
    // FormGroup hands back the form layout through its last argument, so the pointer starts as
    // null and rows can be added only after the call.
    QFormLayout* lists = nullptr;
    BuildingAndWindowGB = FormGroup({}, QStringLiteral("BuildingAndWindowGB"), Page, lists);
    BuildingFormCB = Named<QComboBox>(QStringLiteral("BuildingFormCB"), Page);
    WindowOpeningCB = Named<QComboBox>(QStringLiteral("WindowOpeningCB"), Page);
    lists->addRow(QStringLiteral("Building"), BuildingFormCB);
    lists->addRow(QStringLiteral("Window opening"), WindowOpeningCB);
    airRows->addWidget(BuildingAndWindowGB);
    NightVentilationCB = Named<QCheckBox>(QStringLiteral("NightVentilationCB"), Page,
                                          QStringLiteral("Night ventilation"));
    airRows->addWidget(NightVentilationCB);
    layout->addWidget(airChange);
    Memo1 = OverheatingGuidanceMemo(Page);
    layout->addWidget(Memo1);

    DwellingHasFixedAirConditioningCB =
        Named<QCheckBox>(QStringLiteral("DwellingHasFixedAirConditioningCB"), Page,
                         QStringLiteral("Dwelling has fixed air conditioning system"));
    layout->addWidget(DwellingHasFixedAirConditioningCB);
    QFormLayout* cooling = nullptr;
    CoolingGB = FormGroup(QStringLiteral("Cooling"), QStringLiteral("CoolingGB"), Page, cooling);
    CooledFractionEC = Named<QLineEdit>(QStringLiteral("CooledFractionEC"), Page);
    CooledFractionEC->setFixedWidth(70);
    cooling->addRow(QStringLiteral("Cooled fraction (enter 0 if there is no cooling)"),
                    CooledFractionEC);
    Cooling_System_ClassCB = Named<QComboBox>(QStringLiteral("Cooling_System_ClassCB"), Page);
    // The item position is what is stored as the label class, so the order is part of the saved
    // data: 0 is blank, 1 to 7 are A to G and 8 is ND. Inserting or moving an item would change
    // the meaning of stored classes.
    Cooling_System_ClassCB->addItems({QString(), "A", "B", "C", "D", "E", "F", "G", "ND"});
    cooling->addRow(QStringLiteral("Energy label class"), Cooling_System_ClassCB);
    // Two radio buttons side by side, a choice of their own.
    auto pair = [Page](const char* Name1, const char* Caption1, const char* Name2,
                       const char* Caption2, QRadioButton*& First, QRadioButton*& Second) {
        // Qt makes radio buttons exclusive among siblings, so each pair gets its own parent
        // widget; with one common parent, choosing a compressor control would clear the system
        // type. LoadOverheating also reaches a pair through parentWidget() to uncheck it. First
        // and Second are references to the dialog's members, set here.
        auto* box = new QWidget(Page);
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        First = Named<QRadioButton>(QLatin1String(Name1), box, QLatin1String(Caption1));
        Second = Named<QRadioButton>(QLatin1String(Name2), box, QLatin1String(Caption2));
        row->addWidget(First);
        row->addWidget(Second);
        return box;
    };
    cooling->addRow(QStringLiteral("System type"),
                    pair("SplitOrMultiSplitCoolingSystem_XML_1_CB", "Split or multi-split",
                         "PackagedCoolingSystem_XML_2_CB", "Packaged",
                         SplitOrMultiSplitCoolingSystem_XML_1_CB, PackagedCoolingSystem_XML_2_CB));
    cooling->addRow(QStringLiteral("Compressor control"),
                    pair("CoolingSystemControl_OnOff_XML_1_CB", "On/off",
                         "CoolingSystemControl_Mod_XML_2_CB", "Modulating",
                         CoolingSystemControl_OnOff_XML_1_CB, CoolingSystemControl_Mod_XML_2_CB));
    UserDefniedEnergyEfficiencyRatioCB =
        Named<QCheckBox>(QStringLiteral("UserDefniedEnergyEfficiencyRatioCB"), Page,
                         QStringLiteral("User defined Energy Efficiency Ratio"));
    cooling->addRow(UserDefniedEnergyEfficiencyRatioCB);
    EnergyEfficiencyRatioEC = Named<QLineEdit>(QStringLiteral("EnergyEfficiencyRatioEC"), Page);
    EnergyEfficiencyRatioEC->setFixedWidth(70);
    cooling->addRow(QStringLiteral("EER"), EnergyEfficiencyRatioEC);
    layout->addWidget(CoolingGB);
    layout->addStretch(1);

    ConnectClickRule(EnterAirChangeValueCB, this, [this] { EnterAirChangeValueCBClick(); });
    ConnectChoiceRule(BuildingFormCB, this, [this] { BuildingFormCBChange(); });
    ConnectChoiceRule(WindowOpeningCB, this, [this] { BuildingFormCBChange(); });
    ConnectClickRule(DwellingHasFixedAirConditioningCB, this, [this] { zFixedAirConCBClick(); });
    // Run both rules once so that the starting state agrees with the unticked boxes: the value
    // field is disabled, the building and window lists show, and the cooling group is hidden.
    EnterAirChangeValueCBClick();
    zFixedAirConCBClick();
}

void Dlg::EnterAirChangeValueCBClick() {
    // The field is disabled rather than hidden when the tick is off, because BuildingFormCBChange
    // writes the rate it works out into this same field.
    EnterAirChangeValueEC->setEnabled(EnterAirChangeValueCB->isChecked());
    BuildingAndWindowGB->setVisible(!EnterAirChangeValueCB->isChecked());
}

void Dlg::BuildingFormCBChange() {
    // A rate entered by hand must survive a change of either list, so nothing is calculated while
    // the box is ticked.
    if (EnterAirChangeValueCB->isChecked())
        return;
    // Both lists lead here and the rate comes from the two positions together; a list without a
    // choice passes -1. The result gets the same format argument, 1, as the stored value in
    // LoadOverheating.
    SetEditReal(
        EnterAirChangeValueEC,
        EffectiveAirChangeRateOf(BuildingFormCB->currentIndex(), WindowOpeningCB->currentIndex()),
        1);
}

void Dlg::zFixedAirConCBClick() {
    CoolingGB->setVisible(DwellingHasFixedAirConditioningCB->isChecked());
}

void Dlg::LoadOverheating(const TSAP_V99_Dwelling& D) {
    LoadThermalMass(D);
    // A position past the end of the list shows as no choice. The lists are set before the stored
    // rate below, so the stored figure is what remains in the field even if a list change works
    // out a new one.
    BuildingFormCB->setCurrentIndex(
        D.OverheatingBuildingForm < BuildingFormCB->count() ? D.OverheatingBuildingForm : -1);
    WindowOpeningCB->setCurrentIndex(
        D.OverheatingWindowOpening < WindowOpeningCB->count() ? D.OverheatingWindowOpening : -1);
    // Only 0 up to one less than the number of region names may index the table; otherwise the
    // label ends after its colon.
    const int region = D.LocationInCountry;
    BuildingRegionST->setText(QStringLiteral("Location in country : ") +
                              (region >= 0 && region < static_cast<int>(SAPRegionNames.size())
                                   ? SAPRegionNames[static_cast<std::size_t>(region)].toString()
                                   : QString()));
    EnterAirChangeValueCB->setChecked(D.OverheatingEnterAirChangeUserDefined);
    SetEditReal(EnterAirChangeValueEC, D.OverheatingEnterAirChangeValue, 1);
    // Called directly because setChecked emits nothing when the state does not change, and the
    // field and the lists must match the tick either way.
    EnterAirChangeValueCBClick();
    DwellingHasFixedAirConditioningCB->setChecked(D.DwellingHasFixedAirConditioning);
    zFixedAirConCBClick();
    SetEditReal(CooledFractionEC, D.getAR(RealValue::CooledFraction), 4);
    SetEditReal(EnergyEfficiencyRatioEC, D.getAR(RealValue::CoolingEER));
    UserDefniedEnergyEfficiencyRatioCB->setChecked(D.getAB(BoolValue::UserDefinedEER));
    const int labelClass = D.getAI(IntValue::CoolingEnergyLabelClass);
    // With nine items, a stored 3 selects C, while 9 or a negative number selects nothing.
    Cooling_System_ClassCB->setCurrentIndex(
        labelClass >= 0 && labelClass < Cooling_System_ClassCB->count() ? labelClass : -1);
    // Any other stored type or control leaves neither button checked.
    UncheckAllButtons(SplitOrMultiSplitCoolingSystem_XML_1_CB->parentWidget());
    // Button numbers start at 1 in the order listed, so a stored type of 2 checks Packaged. The
    // pair is unchecked first, since a number that matches no button would otherwise leave an
    // earlier choice standing.
    CheckNumberedButton({SplitOrMultiSplitCoolingSystem_XML_1_CB, PackagedCoolingSystem_XML_2_CB},
                        D.getAI(IntValue::CoolingSystemType));
    UncheckAllButtons(CoolingSystemControl_OnOff_XML_1_CB->parentWidget());
    CheckNumberedButton({CoolingSystemControl_OnOff_XML_1_CB, CoolingSystemControl_Mod_XML_2_CB},
                        D.getAI(IntValue::CoolingCompressorControl));
    NightVentilationCB->setChecked(D.getAB(BoolValue::NightVentilation));
}

// The reverse of LoadOverheating. Lists are stored by position, so an empty choice goes out as -1
// and comes back as no choice.
void Dlg::SaveOverheating(TSAP_V99_Dwelling& D) const {
    SaveThermalMass(D);
    D.OverheatingBuildingForm = BuildingFormCB->currentIndex();
    D.OverheatingWindowOpening = WindowOpeningCB->currentIndex();
    D.OverheatingEnterAirChangeUserDefined = EnterAirChangeValueCB->isChecked();
    // Stored whether the rate was entered or worked out, since both live in this one field; the
    // flag stored just before records the mode.
    D.OverheatingEnterAirChangeValue = EditReal(EnterAirChangeValueEC);
    // The cooling inputs are kept, and stored, while air conditioning is unticked.
    D.DwellingHasFixedAirConditioning = DwellingHasFixedAirConditioningCB->isChecked();
    D.SetAR(RealValue::CooledFraction, EditReal(CooledFractionEC));
    D.SetAI(IntValue::CoolingEnergyLabelClass, Cooling_System_ClassCB->currentIndex());
    // Gives 1 or 2 by position in the braces, and 0 when neither is checked, which loads again as
    // neither. The button order must match the one in LoadOverheating.
    D.SetAI(IntValue::CoolingSystemType,
            CheckedButtonNumber(
                {SplitOrMultiSplitCoolingSystem_XML_1_CB, PackagedCoolingSystem_XML_2_CB}));
    D.SetAI(IntValue::CoolingCompressorControl,
            CheckedButtonNumber(
                {CoolingSystemControl_OnOff_XML_1_CB, CoolingSystemControl_Mod_XML_2_CB}));
    D.SetAB(BoolValue::UserDefinedEER, UserDefniedEnergyEfficiencyRatioCB->isChecked());
    D.SetAR(RealValue::CoolingEER, EditReal(EnergyEfficiencyRatioEC));
    D.SetAB(BoolValue::NightVentilation, NightVentilationCB->isChecked());
}
