/*
 * Edits two photovoltaic arrays, the wind turbines and the payback figures of one dwelling, held
 * by reference, so the dwelling has to outlive the dialog. loadFrom and saveTo mirror each other:
 * a control must use the same field or value number and the same index offset in both. Showing
 * reloads the controls, and closing with anything but Cancel stores them. Apply stores early,
 * recalculates and then refreshes the caller's view. SetAsDefaults writes to the global defaults
 * and leaves the dwelling alone.
 */
#include "sapui/tools/TSolarPanelPaybackDlg.h"

#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "corewidgets/ControlHelpers.h"
#include "sap2012/Sap2012Globals.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapui/SapDialogParts.h"
#include "uvalueui/material/DialogParts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The order is part of the stored data: position plus 1 is the saved pitch, so "30 degrees" at
// position 1 is stored as 2. Inserting or moving an entry changes what existing dwellings mean.
const QStringList kPitches = {"Horizontal", "30 degrees", "45 degrees", "60 degrees", "Vertical"};
// Stored like the pitches as position plus 1, with "South" as 1 and "North" as 5.
const QStringList kDirections = {"South", "SE/SW", "East/West", "NE/NW", "North"};
// Stored without an offset, unlike pitch and direction: "Heavy" is 0, "None or very little" is 3,
// and no choice is -1. The trailing blanks are trimmed when the buttons are made.
const QStringList kOvershading = {
    "Heavy (>80 % sky blocked)", "Significant (>60-80 % sky blocked) ",
    "Modest (20-60 % sky blocked) ", "None or very little  (<20 % sky blocked)"};

// A group box of radio buttons, one a line, numbered from 0 in the button group.
QGroupBox* RadioGroup(const QString& Caption, const QString& Name, const QStringList& Items,
                      QButtonGroup*& Group, QWidget* Owner) {
    // The box gets its parent later from the layout it is put in. The button group is no widget
    // and no layout adopts it, so it needs Owner at once; it is handed back through the Group
    // reference.
    auto* box = new QGroupBox(Caption);
    box->setObjectName(Name);
    Group = new QButtonGroup(Owner);
    Group->setObjectName(Name);
    auto* column = new QVBoxLayout(box);
    for (int i = 0; i < Items.size(); ++i) {
        auto* button = new QRadioButton(Items[i].trimmed());
        // The position is appended to the group's name, as in "PVPitch2RG_0" for the first pitch
        // of the second array.
        button->setObjectName(QStringLiteral("%1_%2").arg(Name).arg(i));
        // The explicit id is what loadFrom and saveTo work with; without it QButtonGroup would
        // hand out negative ids of its own.
        Group->addButton(button, i);
        column->addWidget(button);
    }
    column->addStretch(1);
    return box;
}

// Checks button Index of the group; none for an index outside it.
void CheckIndex(QButtonGroup* Group, int Index) {
    // button() gives null for an id no button has, such as the -1 that a stored pitch of 0 turns
    // into.
    if (QAbstractButton* button = Group->button(Index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group does not let its checked button be unchecked directly, so clearing the
    // choice goes through the helper.
    UncheckAllButtons(Group);
}

} // namespace

TSolarPanelPaybackDlg::TSolarPanelPaybackDlg(TSAP_V99_Dwelling& Dwelling, QWidget* parent)
    : CalvixDialog(parent), m_dwelling(Dwelling) {
    setObjectName(QStringLiteral("TSolarPanelPaybackDlg"));
    setWindowTitle(QStringLiteral("Solar Panels & Wind Turbines"));
    // The default can be replaced by the caller after construction, or emptied, in which case
    // Apply stores without recalculating.
    Recalculate = [](TSAP_V99_Dwelling& D) {
        D.RecalcV99(false, false, false, false, false, false, 0);
    };

    auto* pv = new QGroupBox(QStringLiteral("Photovoltaics"));
    auto* pvGrid = new QGridLayout(pv);
    PhotovoltaicsPeakkWEC = NamedEdit(QStringLiteral("PhotovoltaicsPeakkWEC"));
    PhotovoltaicsPeakkW2EC = NamedEdit(QStringLiteral("PhotovoltaicsPeakkW2EC"));
    // The groups are given by the address of their members because RadioGroup creates them only in
    // the loop below; the peak edits exist already and are given by value.
    struct Row {
        QLineEdit* peak;
        QButtonGroup** pitch;
        QButtonGroup** direction;
        QButtonGroup** overshading;
        const char* suffix;
    };
    // The suffix goes into the object names: "" makes "PVPitchRG" and "2" makes "PVPitch2RG",
    // matching the member names.
    const Row rows[] = {
        {PhotovoltaicsPeakkWEC, &PVPitchRG, &PVDirectionRG, &PVOvershadingRG, ""},
        {PhotovoltaicsPeakkW2EC, &PVPitch2RG, &PVDirection2RG, &PVOvershading2RG, "2"}};
    for (int r = 0; r < 2; ++r) {
        const Row& row = rows[r];
        const QString suffix = QString::fromLatin1(row.suffix);
        auto* peak = new QVBoxLayout;
        peak->addWidget(new QLabel(QStringLiteral("%1.   Peak kW").arg(r + 1)));
        row.peak->setMaximumWidth(90);
        peak->addWidget(row.peak);
        peak->addStretch(1);
        pvGrid->addLayout(peak, r, 0);
        pvGrid->addWidget(RadioGroup(QStringLiteral("Pitch"),
                                     QStringLiteral("PVPitch%1RG").arg(suffix), kPitches,
                                     *row.pitch, this),
                          r, 1);
        pvGrid->addWidget(RadioGroup(QStringLiteral("Direction"),
                                     QStringLiteral("PVDirection%1RG").arg(suffix), kDirections,
                                     *row.direction, this),
                          r, 2);
        pvGrid->addWidget(RadioGroup(QStringLiteral("Overshading"),
                                     QStringLiteral("PVOvershading%1RG").arg(suffix), kOvershading,
                                     *row.overshading, this),
                          r, 3);
    }

    auto* wind = new QGroupBox(
        QStringLiteral("Micro wind turbines on the building or within its curtilage"));
    auto* windForm = new QFormLayout(wind);
    WindTurbines_NumberOfTurbinesEC = NamedEdit(QStringLiteral("WindTurbines_NumberOfTurbinesEC"));
    WindTurbines_m_TurbineAboveRidgeEC =
        NamedEdit(QStringLiteral("WindTurbines_m_TurbineAboveRidgeEC"));
    WindTurbines_m_TurbineRotorDiameterEC =
        NamedEdit(QStringLiteral("WindTurbines_m_TurbineRotorDiameterEC"));
    WindTurbineTerrainTypeCB = new QComboBox;
    WindTurbineTerrainTypeCB->setObjectName(QStringLiteral("WindTurbineTerrainTypeCB"));
    // The list position is the stored terrain type, 0 for "Dense urban" to 2 for "Rural", so the
    // order has to stay.
    WindTurbineTerrainTypeCB->addItems({QStringLiteral("Dense urban"),
                                        QStringLiteral("Low rise urban / suburban"),
                                        QStringLiteral("Rural")});
    windForm->addRow(QStringLiteral("Number of turbines"), WindTurbines_NumberOfTurbinesEC);
    windForm->addRow(QStringLiteral("Height of turbine hub above ridge of roof (m)"),
                     WindTurbines_m_TurbineAboveRidgeEC);
    windForm->addRow(QStringLiteral("Rotor diameter (m)"), WindTurbines_m_TurbineRotorDiameterEC);
    windForm->addRow(QStringLiteral("Terrain type"), WindTurbineTerrainTypeCB);

    // In a group box title a single ampersand marks a shortcut key; the doubled one shows as one.
    auto* costs = new QGroupBox(QStringLiteral("Costs && CO²"));
    auto* costForm = new QFormLayout(costs);
    // Holds the address of each edit member, as the loop below creates the edit and stores it
    // there. A further cost edit needs a row here, one in the table of loadFrom and a line in
    // saveTo.
    struct Cost {
        QLineEdit** edit;
        const char* name;
        const char* caption;
    };
    const Cost costRows[] = {
        {&r_InstalledCostEC, "r_InstalledCostEC", "Total installed costs of system (£)"},
        {&r_FeedinTarrifEC, "r_FeedinTarrifEC", "Feed-in tariff (p/Kw.h)"},
        {&r_UnitElectrictyCostEC, "r_UnitElectrictyCostEC", "Unit price of electricity (p/Kw.h)"},
        {&r_UnitSoldBackElectrictyCostEC, "r_UnitSoldBackElectrictyCostEC",
         "Export tariff (p/Kw.h)"},
        {&r_BeteForHomeEC, "r_BeteForHomeEC", "% of generation used with-in the dwelling"},
        {&r_PercentGenerationExportedEC, "r_PercentGenerationExportedEC",
         "% of generation exported"},
        {&r_AssesmentPeriodYearsEC, "r_AssesmentPeriodYearsEC", "Assessment period (years)"},
        {&r_RPIEC, "r_RPIEC", "Inflation rate (%)"},
        {&r_AnnualEnergyInflationEC, "r_AnnualEnergyInflationEC", "Energy inflation rate (%)"},
        {&r_Year30PanelDegredationPercentEC, "r_Year30PanelDegredationPercentEC",
         "Panel degradation over 30 years (%)"},
        {&r_SystemLossPercentEC, "r_SystemLossPercentEC", "System losses (%)"},
        {&r_LoadInterestRateEC, "r_LoadInterestRateEC", "Interest rate on loan (%)"},
        {&r_PaybackEnergyFactor_SavedEC, "r_PaybackEnergyFactor_SavedEC",
         "Saved elec. emmisions kg CO²/kWh"},
        {&r_PaybackEnergyFactor_SoldBackEC, "r_PaybackEnergyFactor_SoldBackEC",
         "Sold-back elec. emmisions kg CO²/kWh"},
    };
    for (const Cost& cost : costRows) {
        *cost.edit = NamedEdit(QString::fromLatin1(cost.name));
        // The captions hold "£" and "²", which take more than one byte in UTF-8, so they cannot be
        // read as Latin-1 like the plain ASCII names.
        costForm->addRow(QString::fromUtf8(cost.caption), *cost.edit);
    }
    // The two radio buttons exclude each other without a button group because they end up with the
    // same parent, the costs box.
    YearlyRB = NamedRadio(QStringLiteral("Yearly"), QStringLiteral("YearlyRB"));
    MonthlyRB = NamedRadio(QStringLiteral("Monthly"), QStringLiteral("MonthlyRB"));
    auto* interest = new QHBoxLayout;
    interest->addWidget(YearlyRB);
    interest->addWidget(MonthlyRB);
    interest->addStretch(1);
    costForm->addRow(QStringLiteral("Interest added"), interest);

    OKBtn = NamedButton(QStringLiteral("OK"), QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = NamedButton(QStringLiteral("Cancel"), QStringLiteral("CancelBtn"));
    Button2 = NamedButton(QStringLiteral("Apply"), QStringLiteral("Button2"));
    Button1 = NamedButton(QStringLiteral("Set as defaults"), QStringLiteral("Button1"));
    // OK only ends the dialog; the values are stored in closing.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, [this] { Apply(); });
    connect(Button1, &QPushButton::clicked, this, [this] { SetAsDefaults(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addStretch(1);
    buttons->addWidget(Button2);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);

    auto* lower = new QHBoxLayout;
    auto* windColumn = new QVBoxLayout;
    windColumn->addWidget(wind);
    windColumn->addStretch(1);
    lower->addLayout(windColumn, 1);
    lower->addWidget(costs, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pv);
    layout->addLayout(lower);
    layout->addLayout(buttons);
    // Comes last because loadFrom writes to the controls made above, and the member pointers have
    // no value before that.
    loadFrom(m_dwelling);
}

// Pitch and direction are stored from 1, buttons are numbered from 0: a stored 3 checks button 2,
// "45 degrees", and a stored 0 becomes -1 and checks none. Overshading is stored as the button
// number itself and takes no offset.
void TSolarPanelPaybackDlg::loadFrom(const TSAP_V99_Dwelling& d) {
    PhotovoltaicsPeakkWEC->setText(FormatFixed(d.PhotovoltaicsPeakkW, 2));
    CheckIndex(PVPitchRG, static_cast<int>(d.PVPitch) - 1);
    CheckIndex(PVDirectionRG, static_cast<int>(d.PVDirection) - 1);
    CheckIndex(PVOvershadingRG, d.PVOvershading);
    PhotovoltaicsPeakkW2EC->setText(FormatFixed(d.getAR(RealValue::PV2PeakPower), 2));
    CheckIndex(PVPitch2RG, d.getAI(IntValue::PV2Pitch) - 1);
    CheckIndex(PVDirection2RG, d.getAI(IntValue::PV2Direction) - 1);
    CheckIndex(PVOvershading2RG, d.getAI(IntValue::PV2Overshading));
    WindTurbines_NumberOfTurbinesEC->setText(QString::number(d.WindTurbines_NumberOfTurbines));
    WindTurbines_m_TurbineAboveRidgeEC->setText(FormatFixed(d.WindTurbines_m_TurbineAboveRidge, 3));
    WindTurbines_m_TurbineRotorDiameterEC->setText(
        FormatFixed(d.WindTurbines_m_TurbineRotorDiameter, 3));
    // A terrain type beyond the list, such as 3, shows as no choice, and so does a negative one,
    // as the combo box treats it as no position.
    WindTurbineTerrainTypeCB->setCurrentIndex(
        d.WindTurbineTerrainType < WindTurbineTerrainTypeCB->count() ? d.WindTurbineTerrainType
                                                                     : -1);
    // Pairs an edit with the number of its dwelling value and the decimals shown. The decimals
    // matter beyond display: saveTo reads the text back, so digits cut off here are lost on
    // saving.
    struct Real {
        QLineEdit* edit;
        int number;
        int decimals;
    };
    const Real reals[] = {
        {r_InstalledCostEC, RealValue::PaybackInstalledCost, 2},
        {r_FeedinTarrifEC, RealValue::PaybackFeedInTariff, 3},
        {r_UnitElectrictyCostEC, RealValue::PaybackElectricityPrice, 3},
        {r_UnitSoldBackElectrictyCostEC, RealValue::PaybackExportTariff, 3},
        {r_BeteForHomeEC, RealValue::PaybackPercentUsedInDwelling, 3},
        {r_AssesmentPeriodYearsEC, RealValue::PaybackAssessmentYears, 1},
        {r_RPIEC, RealValue::PaybackRPI, 3},
        {r_AnnualEnergyInflationEC, RealValue::PaybackEnergyInflation, 2},
        {r_Year30PanelDegredationPercentEC, RealValue::PaybackPanelDegradation30Years, 1},
        {r_SystemLossPercentEC, RealValue::PVSystemLossPercent, 1},
        {r_LoadInterestRateEC, RealValue::PaybackLoanInterest, 2},
        {r_PaybackEnergyFactor_SavedEC, RealValue::PaybackSavedElectricityCO2, 3},
        {r_PaybackEnergyFactor_SoldBackEC, RealValue::PaybackSoldBackElectricityCO2, 3},
        {r_PercentGenerationExportedEC, RealValue::PaybackPercentExported, 3},
    };
    for (const Real& real : reals)
        real.edit->setText(FormatFixed(d.getAR(real.number), real.decimals));
    // Only a stored 1 means monthly; any other number shows as yearly.
    const bool monthly = d.getAI(IntValue::PaybackInterestMonthly) == 1;
    // Both calls are needed: the checked one of two exclusive radio buttons ignores being
    // unchecked, and the switch happens when the other is checked.
    YearlyRB->setChecked(!monthly);
    MonthlyRB->setChecked(monthly);
}

void TSolarPanelPaybackDlg::saveTo(TSAP_V99_Dwelling& d) const {
    // Set on each save, even if no value differs. OK runs no recalculation in this dialog; only
    // Apply does.
    d.NeedsRecalc = true;
    d.PhotovoltaicsPeakkW = StrToReal(PhotovoltaicsPeakkWEC->text());
    // Reverses the offset of loadFrom: button 2 is stored as 3. With no button checked checkedId()
    // is -1, which makes 0, and max keeps any lower id from going below that.
    d.PVPitch = static_cast<SolarPannelPitchs>(std::max(PVPitchRG->checkedId(), -1) + 1);
    d.PVDirection = static_cast<SolarTankDirections>(std::max(PVDirectionRG->checkedId(), -1) + 1);
    // The button number goes in unchanged, so no choice is stored as -1, which loadFrom shows as
    // no choice again.
    d.PVOvershading = PVOvershadingRG->checkedId();
    d.SetAR(RealValue::PV2PeakPower, StrToReal(PhotovoltaicsPeakkW2EC->text()));
    d.SetAI(IntValue::PV2Pitch, std::max(PVPitch2RG->checkedId(), -1) + 1);
    d.SetAI(IntValue::PV2Direction, std::max(PVDirection2RG->checkedId(), -1) + 1);
    d.SetAI(IntValue::PV2Overshading, PVOvershading2RG->checkedId());
    d.WindTurbines_NumberOfTurbines =
        StrToIntDefault(WindTurbines_NumberOfTurbinesEC->text(), false);
    d.WindTurbines_m_TurbineAboveRidge = StrToReal(WindTurbines_m_TurbineAboveRidgeEC->text());
    d.WindTurbines_m_TurbineRotorDiameter =
        StrToReal(WindTurbines_m_TurbineRotorDiameterEC->text());
    // Stores -1 when no terrain is chosen. A type beyond the list that loadFrom could not show is
    // therefore replaced by -1 on saving.
    d.WindTurbineTerrainType = WindTurbineTerrainTypeCB->currentIndex();
    d.SetAR(RealValue::PaybackInstalledCost, StrToReal(r_InstalledCostEC->text()));
    d.SetAR(RealValue::PaybackFeedInTariff, StrToReal(r_FeedinTarrifEC->text()));
    d.SetAR(RealValue::PaybackElectricityPrice, StrToReal(r_UnitElectrictyCostEC->text()));
    d.SetAR(RealValue::PaybackExportTariff, StrToReal(r_UnitSoldBackElectrictyCostEC->text()));
    d.SetAR(RealValue::PaybackPercentUsedInDwelling, StrToReal(r_BeteForHomeEC->text()));
    d.SetAR(RealValue::PaybackAssessmentYears, StrToReal(r_AssesmentPeriodYearsEC->text()));
    d.SetAR(RealValue::PaybackRPI, StrToReal(r_RPIEC->text()));
    d.SetAR(RealValue::PaybackEnergyInflation, StrToReal(r_AnnualEnergyInflationEC->text()));
    d.SetAR(RealValue::PaybackPanelDegradation30Years,
            StrToReal(r_Year30PanelDegredationPercentEC->text()));
    d.SetAR(RealValue::PVSystemLossPercent, StrToReal(r_SystemLossPercentEC->text()));
    d.SetAR(RealValue::PaybackLoanInterest, StrToReal(r_LoadInterestRateEC->text()));
    d.SetAR(RealValue::PaybackSavedElectricityCO2,
            StrToReal(r_PaybackEnergyFactor_SavedEC->text()));
    d.SetAR(RealValue::PaybackSoldBackElectricityCO2,
            StrToReal(r_PaybackEnergyFactor_SoldBackEC->text()));
    d.SetAR(RealValue::PaybackPercentExported, StrToReal(r_PercentGenerationExportedEC->text()));
    // Asks the yearly button only, so monthly is what remains; loadFrom has always checked one of
    // the two by then.
    d.SetAI(IntValue::PaybackInterestMonthly, YearlyRB->isChecked() ? 0 : 1);
}

void TSolarPanelPaybackDlg::showEvent(QShowEvent* event) {
    // The constructor has loaded once already; loading again picks up changes made to the dwelling
    // between construction and showing.
    loadFrom(m_dwelling);
    r_InstalledCostEC->setEnabled(true);
    CalvixDialog::showEvent(event);
}

void TSolarPanelPaybackDlg::closing(int result) {
    // Every result but Rejected stores. After Apply this writes the controls a second time, so
    // edits made since then are kept too.
    if (result != QDialog::Rejected)
        saveTo(m_dwelling);
}

// The order matters: the edits must be in the dwelling before it is recalculated, and the view is
// refreshed last so that it finds the new results. The project is marked as changed whether or not
// a value differs.
void TSolarPanelPaybackDlg::Apply() {
    // Nothing in this dialog enables the button again, as the earlier values are overwritten from
    // here on.
    CancelBtn->setEnabled(false);
    GlobalProject().SetDirtyBit(true);
    saveTo(m_dwelling);
    {
        // The inner block limits the guard to the recalculation; messages are back on before the
        // caller's refresh runs.
        const SuppressMessagesGuard quiet;
        // Calling an empty std::function throws, so both hooks are tested before use.
        if (Recalculate)
            Recalculate(m_dwelling);
    }
    if (UpdateSolarPaybackDisplay)
        UpdateSolarPaybackDisplay();
}

// Takes the figures from the edits as they stand, saved or not, and takes effect at once: Cancel
// does not undo it. The installed cost, the loan interest rate and the yearly or monthly choice
// are not among the defaults, nor are the array and turbine inputs.
void TSolarPanelPaybackDlg::SetAsDefaults() {
    Sap2012Globals& g = gSap2012;
    g.Default_r_FeedinTarrif = StrToReal(r_FeedinTarrifEC->text());
    g.Default_r_UnitElectrictyCost = StrToReal(r_UnitElectrictyCostEC->text());
    g.Default_r_UnitSoldBackElectrictyCost = StrToReal(r_UnitSoldBackElectrictyCostEC->text());
    g.Default_r_BeteForHome = StrToReal(r_BeteForHomeEC->text());
    g.Default_r_AssesmentPeriodYears = StrToReal(r_AssesmentPeriodYearsEC->text());
    g.Default_r_RPI = StrToReal(r_RPIEC->text());
    g.Default_r_AnnualEnergyInflation = StrToReal(r_AnnualEnergyInflationEC->text());
    g.Default_r_Year30PanelDegredationPercent =
        StrToReal(r_Year30PanelDegredationPercentEC->text());
    g.Default_r_SystemLossPercent = StrToReal(r_SystemLossPercentEC->text());
    g.Default_r_EnergyFactorSaved = StrToReal(r_PaybackEnergyFactor_SavedEC->text());
    g.Default_r_EnergyFactorSoldBack = StrToReal(r_PaybackEnergyFactor_SoldBackEC->text());
    g.Default_r_PercentGenerationExported = StrToReal(r_PercentGenerationExportedEC->text());
    ShowInformation(QStringLiteral("Defaults set."));
}
