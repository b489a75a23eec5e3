// The "PV & Alt.Tech." page of the SAP 2005 worksheet dialog: photovoltaics, one Appendix Q
// special feature with its fuels, micro wind turbines (a SAP 9.81 input, stored for both
// versions) and the ZC6 allowance.

#include "core/Common.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/tables/SapFuelTables.h"
#include "sapui/SapDialogParts.h"
#include "sapui/worksheet2005/RadioGroupBox.h"
#include "sapui/worksheet2005/TSAP_V98_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/WorksheetControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using Dlg = TSAP_V98_EditWorksheetValuesDlg;

namespace {

// The fuel table rows the Appendix Q lists offer, 1 to 26.
constexpr int kAppendixQFuels = 26;

// The "%d|%s" item of a fuel table row: its number and its fuel name.
QString FuelItem(int Row) {
    // Row indexes the fuel table directly and is not checked here, so callers must pass a valid
    // row. SelectFuel finds an entry by this exact text, so the lists must be filled with the same
    // format.
    return QStringLiteral("%1|%2").arg(Row).arg(
        V98FuelsTable()[static_cast<std::size_t>(Row)].FuelName);
}

// Chooses the entry whose text matches the one FuelItem builds for Row. The range test comes first
// so that a stored number outside 1 to 26 never reaches the table; such a number leaves the list
// with nothing chosen.
void SelectFuel(CodedComboBox* List, int Row) {
    List->setCurrentIndex(Row >= 1 && Row <= kAppendixQFuels ? List->indexOfItem(FuelItem(Row))
                                                             : -1);
}

// The row of the fuel chosen, or Unchanged when none is chosen.
V98FuelIDs ChosenFuel(const CodedComboBox* List, V98FuelIDs Unchanged) {
    // Together with SelectFuel this preserves a fuel the list does not offer: a stored row 30
    // loads as no choice, and saving without choosing then hands 30 back through Unchanged.
    if (List->currentIndex() < 0)
        return Unchanged;
    QString item = List->currentText();
    // The row is taken from the item's text and not from its position, which is one lower: the
    // first entry, at position 0, starts with "1|" and stands for row 1.
    return static_cast<V98FuelIDs>(ExtractNextFieldAsInt(item, u"|", false));
}

} // namespace

// Creates the page's controls and keeps the ones used later in dialog members. It has to run
// before the load and save methods below, since they use those members without a null check. Qt's
// parent ownership deletes the widgets along with the page.
void Dlg::BuildRenewablesPage(QWidget* Page) {
    auto* layout = new QVBoxLayout(Page);

    auto* pv = new QGroupBox(QStringLiteral("Photovoltaics"), Page);
    auto* pvRows = new QGridLayout(pv);
    PhotovoltaicsPeakkWEC = FixedWidthEdit(QStringLiteral("PhotovoltaicsPeakkWEC"), pv);
    auto* peak = new QFormLayout;
    peak->addRow(QStringLiteral("Photovoltaics - peak kW"), PhotovoltaicsPeakkWEC);
    // The peak power row spans all three columns, above the three radio groups placed side by side
    // in row 1.
    pvRows->addLayout(peak, 0, 0, 1, 3);
    // The order of the captions is part of the stored data: the value saved is the item position
    // plus one, so Horizontal is 1 and Vertical is 5. Reordering them would change the meaning of
    // saved dwellings.
    PVPitchRG = new RadioGroupBox(QStringLiteral("PVPitchRG"), QStringLiteral("Pitch"),
                                  {QStringLiteral("Horizontal"), QStringLiteral("30 degrees"),
                                   QStringLiteral("45 degrees"), QStringLiteral("60 degrees"),
                                   QStringLiteral("Vertical")},
                                  pv);
    // Stored like the pitch, position plus one: South is 1, North is 5.
    PVDirectionRG = new RadioGroupBox(QStringLiteral("PVDirectionRG"), QStringLiteral("Direction"),
                                      {QStringLiteral("South"), QStringLiteral("SE/SW"),
                                       QStringLiteral("East/West"), QStringLiteral("NE/NW"),
                                       QStringLiteral("North")},
                                      pv);
    // Unlike pitch and direction, this group is stored as the bare position, from 0 for Heavy to 3
    // for None or very little.
    PVOvershadingRG =
        new RadioGroupBox(QStringLiteral("PVOvershadingRG"), QStringLiteral("Overshading"),
                          {QStringLiteral("Heavy (>80 % sky blocked)"),
                           QStringLiteral("Significant (>60-80 % sky blocked) "),
                           QStringLiteral("Modest (20-60 % sky blocked) "),
                           QStringLiteral("None or very little  (<20 % sky blocked)")},
                          pv);
    // Starts on Modest, the third item, until LoadSolarAndPhotovoltaics replaces it with the
    // dwelling's own value. No click rule can run here, as none has been attached to the new group
    // yet.
    PVOvershadingRG->setItemIndex(2);
    pvRows->addWidget(PVPitchRG, 1, 0);
    pvRows->addWidget(PVDirectionRG, 1, 1);
    pvRows->addWidget(PVOvershadingRG, 1, 2);
    layout->addWidget(pv);

    auto* appendixQ = new QGroupBox(
        QStringLiteral("Special features / new energy-saving technologies (Appendix Q)"), Page);
    auto* qRows = new QFormLayout(appendixQ);
    AltTechDescriptionEC = FixedWidthEdit(QStringLiteral("AltTechDescriptionEC"), appendixQ, 300);
    AltTechEnergySavedEC = FixedWidthEdit(QStringLiteral("AltTechEnergySavedEC"), appendixQ);
    AltTechEnergyUsedEC = FixedWidthEdit(QStringLiteral("AltTechEnergyUsedEC"), appendixQ);
    QStringList fuels;
    // Starts at 1, so table row 0 is not offered. Both fuel lists share the result.
    for (int row = 1; row <= kAppendixQFuels; ++row)
        fuels << FuelItem(row);
    // Neither list is given a parent here; adding them to the form rows below makes the group box
    // their parent.
    AltTechFuelTypeSavedCB = NamedCodedList(QStringLiteral("AltTechFuelTypeSavedCB"), fuels);
    AltTechFuelTypeUsededCB = NamedCodedList(QStringLiteral("AltTechFuelTypeUsededCB"), fuels);
    qRows->addRow(QStringLiteral("Description of new technology"), AltTechDescriptionEC);
    qRows->addRow(QStringLiteral("Energy saved (kWh/year)"), AltTechEnergySavedEC);
    qRows->addRow(QStringLiteral("Type of fuel saved"), AltTechFuelTypeSavedCB);
    qRows->addRow(QStringLiteral("Energy used (kWh/year)"), AltTechEnergyUsedEC);
    qRows->addRow(QStringLiteral("Type of fuel used"), AltTechFuelTypeUsededCB);
    layout->addWidget(appendixQ);

    // Kept as a member because LoadWindTurbines shows or hides the whole group at once.
    WindTurbineGB = new QGroupBox(
        QStringLiteral("Micro wind turbines on the building or within its curtilage"), Page);
    WindTurbineGB->setObjectName(QStringLiteral("WindTurbineGB"));
    auto* turbineRows = new QFormLayout(WindTurbineGB);
    WindTurbines_NumberOfTurbinesEC =
        FixedWidthEdit(QStringLiteral("WindTurbines_NumberOfTurbinesEC"), WindTurbineGB);
    WindTurbines_m_TurbineRotorDiameterEC =
        FixedWidthEdit(QStringLiteral("WindTurbines_m_TurbineRotorDiameterEC"), WindTurbineGB);
    WindTurbines_m_TurbineAboveRidgeEC =
        FixedWidthEdit(QStringLiteral("WindTurbines_m_TurbineAboveRidgeEC"), WindTurbineGB);
    // The position in this list is what gets stored: Dense urban 0, Low rise 1, Rural 2. New
    // entries can only go at the end without altering saved dwellings.
    WindTurbineTerrainTypeCB =
        NamedList(QStringLiteral("WindTurbineTerrainTypeCB"),
                  {QStringLiteral("Dense urban"), QStringLiteral("Low rise urban / suburban"),
                   QStringLiteral("Rural")});
    turbineRows->addRow(QStringLiteral("Number of turbines"), WindTurbines_NumberOfTurbinesEC);
    turbineRows->addRow(QStringLiteral("Rotor diameter (m)"),
                        WindTurbines_m_TurbineRotorDiameterEC);
    turbineRows->addRow(QStringLiteral("Height of turbine hub above ridge of roof (m)"),
                        WindTurbines_m_TurbineAboveRidgeEC);
    turbineRows->addRow(QStringLiteral("Terrain type"), WindTurbineTerrainTypeCB);
    layout->addWidget(WindTurbineGB);

    auto* zc6 = new QFormLayout;
    ZCBox6EC = FixedWidthEdit(QStringLiteral("ZCBox6EC"), Page);
    zc6->addRow(QStringLiteral(
                    "Additional allowable electricity generation for box (ZC6) (kg/m\u00b2/year)"),
                ZCBox6EC);
    layout->addLayout(zc6);
    // Takes up the spare height, so the groups stay together at the top of the page.
    layout->addStretch(1);
}

// ---- Transfer ----

void Dlg::LoadSolarAndPhotovoltaics(const TSAP_V98_Dwelling& D) {
    // The part number must match the one SaveSolarAndPhotovoltaics passes, so that the same part
    // is read and written.
    LoadHeatingPart(9, D);
    SetEditReal(PhotovoltaicsPeakkWEC, D.PhotovoltaicsPeakkW);
    // Stored values count from 1: a pitch of 3 selects position 2, 45 degrees, and 0 clears the
    // group. A changed choice also runs any rule attached with onClick, just as a click would.
    PVPitchRG->setValue(static_cast<int>(D.PVPitch));
    PVDirectionRG->setValue(static_cast<int>(D.PVDirection));
    // Set by position, with no shift by one: a stored 2 selects Modest. Using setValue here would
    // select the item before it.
    PVOvershadingRG->setItemIndex(D.PVOvershading);
}

void Dlg::SaveSolarAndPhotovoltaics(TSAP_V98_Dwelling& D) const {
    SaveHeatingPart(9, D);
    D.PhotovoltaicsPeakkW = EditReal(PhotovoltaicsPeakkWEC);
    // The reverse of the load: 60 degrees at position 3 is stored as 4, and no choice as 0.
    D.PVPitch = static_cast<SolarPannelPitchs>(PVPitchRG->value());
    D.PVDirection = static_cast<SolarTankDirections>(PVDirectionRG->value());
    // The bare position again, so a group with no choice stores -1 and not 0.
    D.PVOvershading = PVOvershadingRG->itemIndex();
}

void Dlg::LoadAppendixQ(const TSAP_V98_Dwelling& D) {
    AltTechDescriptionEC->setText(D.AltTechDescription);
    SetEditReal(AltTechEnergySavedEC, D.AltTechEnergySaved);
    SetEditReal(AltTechEnergyUsedEC, D.AltTechEnergyUsed);
    // A stored fuel number outside 1 to 26 shows as an empty list, which SaveAppendixQ later
    // treats as "leave as it is".
    SelectFuel(AltTechFuelTypeSavedCB, static_cast<int>(D.AltTechFuelTypeSaved));
    SelectFuel(AltTechFuelTypeUsededCB, static_cast<int>(D.AltTechFuelTypeUsed));
}

void Dlg::SaveAppendixQ(TSAP_V98_Dwelling& D) const {
    D.AltTechDescription = AltTechDescriptionEC->text();
    D.AltTechEnergySaved = EditReal(AltTechEnergySavedEC);
    D.AltTechEnergyUsed = EditReal(AltTechEnergyUsedEC);
    // The dwelling's present fuel is passed as the fallback, so D must already hold its earlier
    // values when this is called; a blank new dwelling would lose a fuel that the list could not
    // show.
    D.AltTechFuelTypeSaved = ChosenFuel(AltTechFuelTypeSavedCB, D.AltTechFuelTypeSaved);
    D.AltTechFuelTypeUsed = ChosenFuel(AltTechFuelTypeUsededCB, D.AltTechFuelTypeUsed);
}

void Dlg::LoadWindTurbines(const TSAP_V98_Dwelling& D) {
    // Only the visibility depends on the version. The fields are filled either way, because
    // SaveWindTurbines reads them even when hidden and would otherwise write the previous contents
    // over this dwelling's values.
    WindTurbineGB->setVisible(D.SAP_981);
    WindTurbines_NumberOfTurbinesEC->setText(QString::number(D.WindTurbines_NumberOfTurbines));
    SetEditReal(WindTurbines_m_TurbineAboveRidgeEC, D.WindTurbines_m_TurbineAboveRidge, 3);
    SetEditReal(WindTurbines_m_TurbineRotorDiameterEC, D.WindTurbines_m_TurbineRotorDiameter, 3);
    // The stored terrain type is the list position itself, so 1 selects "Low rise urban /
    // suburban" and -1 leaves the list with no choice.
    WindTurbineTerrainTypeCB->setCurrentIndex(D.WindTurbineTerrainType);
    // The Overheating page's air conditioning box follows in the same step.
    FixedAirConCB->setChecked(D.zFixedAirCon);
}

void Dlg::SaveWindTurbines(TSAP_V98_Dwelling& D) const {
    // Stored from the fields also while they are hidden (a SAP 9.80 dwelling).
    D.WindTurbines_NumberOfTurbines =
        StrToIntDefault(WindTurbines_NumberOfTurbinesEC->text().trimmed(), false);
    D.WindTurbines_m_TurbineAboveRidge = EditReal(WindTurbines_m_TurbineAboveRidgeEC);
    D.WindTurbines_m_TurbineRotorDiameter = EditReal(WindTurbines_m_TurbineRotorDiameterEC);
    // Stores -1 when no terrain is chosen, which loads back as no choice.
    D.WindTurbineTerrainType = WindTurbineTerrainTypeCB->currentIndex();
    // Saved here to mirror LoadWindTurbines. This page does not create the check box, so the page
    // that does must be built before either method runs.
    D.zFixedAirCon = FixedAirConCB->isChecked();
}
