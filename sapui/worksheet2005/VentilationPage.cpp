// The "Ventilation" page of the SAP 2005 worksheet dialog: draught stripping, the source of the
// air permeability (q50), ventilation openings, the ventilation type with its fan power and
// unit, and the construction details of a calculated q50. The look-ups of a unit are
// MechVentLookups.cpp.

#include "core/Common.h"
#include "core/text/NumberFormat.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/formulas/GainsFormulas.h"
#include "sapui/SapDialogParts.h"
#include "sapui/worksheet2005/RadioGroupBox.h"
#include "sapui/worksheet2005/Sap2005DialogRules.h"
#include "sapui/worksheet2005/TSAP_V98_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/WorksheetControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using Dlg = TSAP_V98_EditWorksheetValuesDlg;

namespace {

// A QSpinBox runs from 0 to 99 by default and clamps setValue to that range, so without
// SetUnbounded a stored count outside it could change merely by loading and saving the page.
QSpinBox* CountEdit(const QString& Name, QWidget* Parent) {
    auto* spin = new QSpinBox(Parent);
    spin->setObjectName(Name);
    SetUnbounded(spin);
    spin->setFixedWidth(70);
    return spin;
}

// The integer of a count field, the plain conversion: a text that is not a whole number reads 0.
int PlainInt(const QLineEdit* Edit) {
    // The default handed over is `false`, which converts to the integer 0. Trimming first lets a
    // number typed with spaces around it still read as that number.
    return StrToIntDefault(Edit->text().trimmed(), false);
}

// The default specific fan power of the ventilation type item, "%0.2f"; empty for no item.
QString DefaultFanPowerText(int Item) {
    // Items count from 0 while the enum counts from 1, so item 0 asks for the fan power of enum
    // value 1. An item of -1, no choice made, must not reach the cast, where it would turn into
    // value 0.
    return Item < 0
               ? QString()
               : FormatFixed(
                     DefaultSpecificFanPower(static_cast<BuildingVentilationsV98>(Item + 1)), 2);
}

} // namespace

// Builds two columns: openings, q50 source and its dependent groups on the left, ventilation type,
// fan power and unit source on the right. It creates and connects controls but reads no dwelling;
// the Load methods bring the values in, the Save methods take them out and the rule methods decide
// what is shown. Controls made here without a parent get one when they are added to a layout that
// is already installed on a box or page.
void Dlg::BuildVentilationPage(QWidget* Page) {
    auto* layout = new QHBoxLayout(Page);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);

    // Openings and draught stripping.
    auto* counts = new QFormLayout;
    PercentDraughtStrippedEC = FixedWidthEdit(QStringLiteral("PercentDraughtStrippedEC"), Page);
    // QFormLayout makes a caption given as text the buddy label of its field, and a buddy label
    // takes a single & as a shortcut mark, hence the doubled one. FansST below is a plain label
    // without a buddy, so its single & is drawn as typed.
    counts->addRow(QStringLiteral("% of windows && doors draught stripped *"),
                   PercentDraughtStrippedEC);
    ChimneysSE = CountEdit(QStringLiteral("ChimneysSE"), Page);
    counts->addRow(QStringLiteral("Number of chimneys"), ChimneysSE);
    FluesSE = CountEdit(QStringLiteral("FluesSE"), Page);
    counts->addRow(QStringLiteral("Number of flues"), FluesSE);
    FansSE = CountEdit(QStringLiteral("FansSE"), Page);
    // The label is kept as a member, unlike the other captions of this form, because
    // VentilationTypeRGClick has to hide label and field together.
    FansST = new QLabel(QStringLiteral("Number of fans & passive vents"), Page);
    FansST->setObjectName(QStringLiteral("FansST"));
    counts->addRow(FansST, FansSE);
    FluelessGasFiresSE = CountEdit(QStringLiteral("FluelessGasFiresSE"), Page);
    counts->addRow(QStringLiteral("Number of flueless gas fires"), FluelessGasFiresSE);
    ShelteredSidesEC = FixedWidthEdit(QStringLiteral("ShelteredSidesEC"), Page);
    counts->addRow(QStringLiteral("Number of sheltered sides"), ShelteredSidesEC);
    left->addLayout(counts);
    auto* note = new QLabel(
        QStringLiteral("* Enter 100 for new dwellings which are to comply with the Building "
                       "Regulations"),
        Page);
    note->setWordWrap(true);
    left->addWidget(note);

    // The source of q50.
    auto* source = new QGroupBox(QStringLiteral("Source of q50 value"), Page);
    auto* sourceRows = new QGridLayout(source);
    PressTestSourceOfQ50RB =
        NamedRadio(QStringLiteral("Pressure Test"), QStringLiteral("PressTestSourceOfQ50RB"));
    CalculatedSourceOfQ50RB =
        NamedRadio(QStringLiteral("Calculated "), QStringLiteral("CalculatedSourceOfQ50RB"));
    CalculatedSourceOfQ50ST =
        new QLabel(QStringLiteral("(not suitable for Building Regulations compliance)"), source);
    CalculatedSourceOfQ50ST->setObjectName(QStringLiteral("CalculatedSourceOfQ50ST"));
    AssumedSourceOfQ50RB =
        NamedRadio(QStringLiteral("Assumed"), QStringLiteral("AssumedSourceOfQ50RB"));
    // The group makes the three sources exclusive and gives LoadVentilationCounts one handle for
    // clearing them all when the dwelling has no source.
    SourceOfQ50Group = new QButtonGroup(this);
    for (QRadioButton* radio :
         {PressTestSourceOfQ50RB, CalculatedSourceOfQ50RB, AssumedSourceOfQ50RB}) {
        SourceOfQ50Group->addButton(radio);
        // `radio` is captured by value, so each connection hands its own button to
        // PressurisationTestCBs, which decides by comparing that pointer.
        ConnectClickRule(radio, this, [this, radio] { PressurisationTestCBs(radio); });
    }
    sourceRows->addWidget(PressTestSourceOfQ50RB, 0, 0);
    sourceRows->addWidget(CalculatedSourceOfQ50RB, 1, 0);
    sourceRows->addWidget(CalculatedSourceOfQ50ST, 1, 1);
    sourceRows->addWidget(AssumedSourceOfQ50RB, 2, 0);
    SmallDevelopmentNoPressureTestingCB =
        NamedCheck(QStringLiteral("Small development - no pressure testing carried out"),
                   QStringLiteral("SmallDevelopmentNoPressureTestingCB"));
    sourceRows->addWidget(SmallDevelopmentNoPressureTestingCB, 3, 0, 1, 2);
    left->addWidget(source);

    PressurisationTestGB = new QGroupBox(QStringLiteral(" Pressurisation Test Result "), Page);
    PressurisationTestGB->setObjectName(QStringLiteral("PressurisationTestGB"));
    auto* test = new QFormLayout(PressurisationTestGB);
    L50EC = FixedWidthEdit(QStringLiteral("L50EC"), PressurisationTestGB);
    test->addRow(QStringLiteral("Design q50 (m\u00b3/m\u00b2.h)"), L50EC);
    // The inner box gives the two radio buttons a parent of their own. Qt makes radio buttons that
    // share a parent exclusive, so placing them beside other radio buttons would tie unrelated
    // choices together.
    AsBuiltAsDesignedGB = new QGroupBox(PressurisationTestGB);
    AsBuiltAsDesignedGB->setObjectName(QStringLiteral("AsBuiltAsDesignedGB"));
    auto* asBuilt = new QHBoxLayout(AsBuiltAsDesignedGB);
    AsBuiltRB = NamedRadio(QStringLiteral("as built"), QStringLiteral("AsBuiltRB"));
    AsDesignedRB = NamedRadio(QStringLiteral("as designed"), QStringLiteral("AsDesignedRB"));
    asBuilt->addWidget(AsBuiltRB);
    asBuilt->addWidget(AsDesignedRB);
    test->addRow(AsBuiltAsDesignedGB);
    left->addWidget(PressurisationTestGB);

    ConstructionStageGB = new QGroupBox(QStringLiteral("Construction stage"), Page);
    ConstructionStageGB->setObjectName(QStringLiteral("ConstructionStageGB"));
    auto* stage = new QFormLayout(ConstructionStageGB);
    FirstPressureTestQ50ValueEC =
        FixedWidthEdit(QStringLiteral("FirstPressureTestQ50ValueEC"), ConstructionStageGB);
    stage->addRow(QStringLiteral("First measured q50 (m\u00b3/m\u00b2.h)"),
                  FirstPressureTestQ50ValueEC);
    FirstPressureTestDateEC =
        FixedWidthEdit(QStringLiteral("FirstPressureTestDateEC"), ConstructionStageGB, 100);
    stage->addRow(QStringLiteral("First pressure test date"), FirstPressureTestDateEC);
    DwellingFailedPressureTestCB = NamedCheck(QStringLiteral("Dwelling failed first pressure test"),
                                              QStringLiteral("DwellingFailedPressureTestCB"));
    stage->addRow(DwellingFailedPressureTestCB);
    SecondPressureTestQ50ValueEC =
        FixedWidthEdit(QStringLiteral("SecondPressureTestQ50ValueEC"), ConstructionStageGB);
    stage->addRow(QStringLiteral("Second measured q50 (m\u00b3/m\u00b2.h)"),
                  SecondPressureTestQ50ValueEC);
    SecondPressureTestDateEC =
        FixedWidthEdit(QStringLiteral("SecondPressureTestDateEC"), ConstructionStageGB, 100);
    stage->addRow(QStringLiteral("Second pressure test date"), SecondPressureTestDateEC);
    // Hidden from the start, yet its fields remain working controls: LoadPressureTestAndFans fills
    // them and SavePressureTestAndFans reads them back, so the test results of a dwelling survive
    // an edit. Dropping the fields would lose that data on save.
    ConstructionStageGB->hide();
    left->addWidget(ConstructionStageGB);

    ConstructionGB = new QGroupBox(QStringLiteral(" Construction "), Page);
    ConstructionGB->setObjectName(QStringLiteral("ConstructionGB"));
    auto* construction = new QGridLayout(ConstructionGB);
    NumberOfStoreysEC = FixedWidthEdit(QStringLiteral("NumberOfStoreysEC"), ConstructionGB);
    construction->addWidget(new QLabel(QStringLiteral("Number of storeys"), ConstructionGB), 0, 0);
    construction->addWidget(NumberOfStoreysEC, 0, 1);
    // The choices of this box, the floor type and the lobby type travel to and from the dwelling
    // as enum numbers. Reordering the captions would therefore change what an already stored
    // dwelling means.
    ConstructionTypeRG = new RadioGroupBox(
        QStringLiteral("ConstructionTypeRG"), QStringLiteral(" Construction Type "),
        {QStringLiteral("Masonry"), QStringLiteral("Timber or metal frame")}, ConstructionGB);
    FloorTypeRG = new RadioGroupBox(QStringLiteral("FloorTypeRG"), QStringLiteral(" Floor Type "),
                                    {QStringLiteral("Non timber floor"),
                                     QStringLiteral("Unsealed suspended timber floor"),
                                     QStringLiteral("Sealed suspended timber floor")},
                                    ConstructionGB);
    LobbyTypeRG = new RadioGroupBox(
        QStringLiteral("LobbyTypeRG"), QStringLiteral(" Lobby Type "),
        {QStringLiteral("No draught lobby"), QStringLiteral("Draught lobby")}, ConstructionGB);
    construction->addWidget(ConstructionTypeRG, 1, 0);
    construction->addWidget(LobbyTypeRG, 1, 1);
    construction->addWidget(FloorTypeRG, 2, 0, 1, 2);
    left->addWidget(ConstructionGB);
    left->addStretch(1);

    // The ventilation type, its fan power and its unit.
    QStringList types;
    // The rows follow the index of VentilationTypeName, the same index that the rules pass on to
    // find the default fan power, the types without fans and the types with a unit source. Sorting
    // or inserting rows only here would put those look-ups out of step.
    for (int item = 0; item < VentilationTypeCount; ++item)
        types << VentilationTypeName(item);
    VentilationTypeRG = new RadioGroupBox(QStringLiteral("VentilationTypeRG"),
                                          QStringLiteral(" Ventilation Type "), types, Page);
    right->addWidget(VentilationTypeRG);
    auto* fanPower = new QHBoxLayout;
    UseDefaultSFPCB =
        NamedCheck(QStringLiteral("Use default SFP"), QStringLiteral("UseDefaultSFPCB"));
    SpecificFanPowerST = new QLabel(QStringLiteral("Specific Fan Power (W/(l/s))"), Page);
    SpecificFanPowerST->setObjectName(QStringLiteral("SpecificFanPowerST"));
    SpecificFanPowerEC = FixedWidthEdit(QStringLiteral("SpecificFanPowerEC"), Page);
    fanPower->addWidget(UseDefaultSFPCB);
    fanPower->addWidget(SpecificFanPowerST);
    fanPower->addWidget(SpecificFanPowerEC);
    fanPower->addStretch(1);
    right->addLayout(fanPower);

    MechVentSourceGB =
        new QGroupBox(QStringLiteral("Source of mechanical ventilation parameters"), Page);
    MechVentSourceGB->setObjectName(QStringLiteral("MechVentSourceGB"));
    auto* unit = new QGridLayout(MechVentSourceGB);
    MechVentDefaultRB = NamedRadio(QStringLiteral("Default"), QStringLiteral("MechVentDefaultRB"));
    MechVentUserDefinedRB =
        NamedRadio(QStringLiteral("User defined"), QStringLiteral("MechVentUserDefinedRB"));
    MechVentDatabaseRB =
        NamedRadio(QStringLiteral("Database"), QStringLiteral("MechVentDatabaseRB"));
    DefineMechVentDBBT =
        NamedButton(QStringLiteral("Enter details..."), QStringLiteral("DefineMechVentDBBT"));
    LookupMechVentDBBT =
        NamedButton(QStringLiteral("Lookup..."), QStringLiteral("LookupMechVentDBBT"));
    SelectedMechVentST = new QLabel(QStringLiteral("..."), MechVentSourceGB);
    SelectedMechVentST->setObjectName(QStringLiteral("SelectedMechVentST"));
    SelectedMechVentST->setWordWrap(true);
    unit->addWidget(MechVentDefaultRB, 0, 0);
    unit->addWidget(MechVentUserDefinedRB, 1, 0);
    unit->addWidget(DefineMechVentDBBT, 1, 1);
    unit->addWidget(MechVentDatabaseRB, 2, 0);
    unit->addWidget(LookupMechVentDBBT, 2, 1);
    unit->addWidget(SelectedMechVentST, 3, 0, 1, 3);
    unit->setColumnStretch(2, 1);
    // One button starts checked so that the group has a choice even when LoadTurbinesAndSources
    // meets a number other than 0, 1 or 2 and leaves the buttons alone.
    MechVentDefaultRB->setChecked(true);
    MechVentSourceGB->hide();
    right->addWidget(MechVentSourceGB);
    right->addStretch(1);

    VentilationTypeRG->onClick(this, [this] { VentilationTypeRGClick(); });
    ConnectClickRule(UseDefaultSFPCB, this, [this] { UseDefaultSFPCBClick(); });
    ConnectClickRule(AsBuiltRB, this, [this] { AsBuiltAsDesignedClick(); });
    ConnectClickRule(AsDesignedRB, this, [this] { AsBuiltAsDesignedClick(); });
    connect(LookupMechVentDBBT, &QPushButton::clicked, this, [this] { LookupMechVentDBBTClick(); });
    connect(DefineMechVentDBBT, &QPushButton::clicked, this, [this] { DefineMechVentDBBTClick(); });
}

// ---- Transfer ----

void Dlg::LoadVentilationCounts(const TSAP_V98_Dwelling& D) {
    // This transfer has to run before LoadPressureTestAndFans, because that method applies the
    // ventilation type rules to the row chosen here and may reset the fan count set here.
    ChimneysSE->setValue(D.NumberOfChimneys);
    FluesSE->setValue(D.NumberOfFlues);
    FansSE->setValue(D.NumberOfFans);
    FluelessGasFiresSE->setValue(D.NumberOfFluelessGasFires);
    SetEditReal(ShelteredSidesEC, D.NumberOfShelteredSides, 1);
    NumberOfStoreysEC->setText(QString::number(D.NumberOfStoreys));
    SetEditReal(PercentDraughtStrippedEC, D.PercentDraughtStripped, 1);
    SetEditReal(L50EC, D.L50Value);
    FloorTypeRG->setValue(static_cast<int>(D.FloorType));
    LobbyTypeRG->setValue(static_cast<int>(D.DraughtLobby));
    switch (D.PressTest) {
    case PressTestsV98::id_PressTestSourceOfQ50:
        PressTestSourceOfQ50RB->setChecked(true);
        break;
    case PressTestsV98::id_CalculatedSourceOfQ50:
        CalculatedSourceOfQ50RB->setChecked(true);
        break;
    case PressTestsV98::id_AssumedSourceOfQ50:
        AssumedSourceOfQ50RB->setChecked(true);
        break;
    default:
        // An exclusive group does not let its checked button be unchecked with setChecked(false),
        // so the whole group is cleared through a helper. Without this branch the source of an
        // earlier load would stay checked and be saved into this dwelling.
        UncheckAllButtons(SourceOfQ50Group);
    }
    SmallDevelopmentNoPressureTestingCB->setChecked(D.SmallDevelopmentNoPressureTesting);
    VentilationTypeRG->setValue(static_cast<int>(D.VentType));
    ConstructionTypeRG->setValue(static_cast<int>(D.ConstructionType));
}

// Writes the controls back whether or not they are visible. The rules therefore have to leave a
// hidden control with a value that may be stored, as VentilationTypeRGClick does when it sets the
// fan count to 0.
void Dlg::SaveVentilationCounts(TSAP_V98_Dwelling& D) const {
    D.NumberOfChimneys = ChimneysSE->value();
    D.NumberOfFlues = FluesSE->value();
    D.NumberOfFans = FansSE->value();
    D.NumberOfFluelessGasFires = FluelessGasFiresSE->value();
    D.NumberOfShelteredSides = EditReal(ShelteredSidesEC);
    D.NumberOfStoreys = PlainInt(NumberOfStoreysEC);
    D.PercentDraughtStripped = EditReal(PercentDraughtStrippedEC);
    D.L50Value = EditReal(L50EC);
    D.FloorType = static_cast<FloorTypes>(FloorTypeRG->value());
    D.DraughtLobby = static_cast<DraughtLobbys>(LobbyTypeRG->value());
    // At most one button is checked, so the order of the tests does not matter. With none checked
    // the source is stored as undefined, which loads again as no choice.
    D.PressTest = PressTestSourceOfQ50RB->isChecked()    ? PressTestsV98::id_PressTestSourceOfQ50
                  : CalculatedSourceOfQ50RB->isChecked() ? PressTestsV98::id_CalculatedSourceOfQ50
                  : AssumedSourceOfQ50RB->isChecked()    ? PressTestsV98::id_AssumedSourceOfQ50
                                                         : PressTestsV98::id_UndefinedSourceOfQ50;
    D.SmallDevelopmentNoPressureTesting = SmallDevelopmentNoPressureTestingCB->isChecked();
    D.VentType = static_cast<BuildingVentilationsV98>(VentilationTypeRG->value());
    D.ConstructionType = static_cast<ConstructionTypes>(ConstructionTypeRG->value());
}

void Dlg::LoadPressureTestAndFans(const TSAP_V98_Dwelling& D) {
    SetEditReal(FirstPressureTestQ50ValueEC, D.FirstPressureTestQ50Value);
    FirstPressureTestDateEC->setText(D.FirstPressureTestDate);
    DwellingFailedPressureTestCB->setChecked(D.DwellingFailedPressureTest);
    SetEditReal(SecondPressureTestQ50ValueEC, D.SecondPressureTestQ50Value);
    SecondPressureTestDateEC->setText(D.SecondPressureTestDate);
    // The box is hidden and always ticked; the hidden fan power keeps the stored value.
    UseDefaultSFPCB->setChecked(D.UseDefaultSFP);
    UseDefaultSFPCB->setChecked(true);
    // The two rule calls read the ventilation type row, so it must already be loaded. Both write
    // the default fan power of that type into SpecificFanPowerEC, and the first also hides the fan
    // power controls.
    VentilationTypeRGClick();
    UseDefaultSFPCBClick();
    // Has to follow the two rules, which have just overwritten the field. With a stored fan power
    // of 1.5 the rules put the default of the type there, this line puts 1.5 back, and the save
    // returns 1.5 instead of the default.
    SetEditReal(SpecificFanPowerEC, D.SpecificFanPower);
    // The part number must match the one in SavePressureTestAndFans, as 13 and 6 must match in the
    // other load and save pairs; otherwise one part would be loaded and another written.
    LoadHeatingPart(10, D);
    LoadBuildingFaces(D);
}

void Dlg::SavePressureTestAndFans(TSAP_V98_Dwelling& D) const {
    D.FirstPressureTestQ50Value = EditReal(FirstPressureTestQ50ValueEC);
    D.FirstPressureTestDate = FirstPressureTestDateEC->text();
    D.DwellingFailedPressureTest = DwellingFailedPressureTestCB->isChecked();
    D.SecondPressureTestQ50Value = EditReal(SecondPressureTestQ50ValueEC);
    D.SecondPressureTestDate = SecondPressureTestDateEC->text();
    // The load ticks this box and VentilationTypeRGClick ticks it again and hides it, so a
    // dwelling stored with false comes back as true.
    D.UseDefaultSFP = UseDefaultSFPCB->isChecked();
    D.SpecificFanPower = EditReal(SpecificFanPowerEC);
    SaveHeatingPart(10, D);
    SaveBuildingFaces(D);
}

// For Scotland the calculated source and the as built choice are not offered, so their controls
// are hidden and choices that rest on them are moved. For other countries only the visibility is
// restored and the choices stay as loaded.
void Dlg::VentilationCountryRules(const TSAP_V98_Dwelling& D) {
    const bool scotland = D.Country == Countries::id_Scotland;
    AsBuiltAsDesignedGB->setVisible(!scotland);
    CalculatedSourceOfQ50RB->setVisible(!scotland);
    CalculatedSourceOfQ50ST->setVisible(!scotland);
    if (!scotland)
        return;
    AsDesignedRB->setChecked(true);
    // A hidden button that stayed checked would still be saved as the source. Checking the
    // pressure test unchecks the calculated one, as both belong to the exclusive group.
    if (CalculatedSourceOfQ50RB->isChecked())
        PressTestSourceOfQ50RB->setChecked(true);
    HideAndUncheck(SmallDevelopmentNoPressureTestingCB);
}

void Dlg::LoadTurbinesAndSources(const TSAP_V98_Dwelling& D) {
    LoadWindTurbines(D);
    LoadHeatingPart(13, D);
    // The numbers are the ones SaveTurbinesAndSources writes: 0 for default, 1 for user defined, 2
    // for database.
    switch (D.SourceOfMechVentParams) {
    case 0:
        MechVentDefaultRB->setChecked(true);
        break;
    case 1:
        MechVentUserDefinedRB->setChecked(true);
        break;
    case 2:
        MechVentDatabaseRB->setChecked(true);
        break;
    default:
        break;
    }
    SetEditReal(ZCBox6EC, D.ZCBox6, 3);
    // The source of a unit's figures is a SAP 9.81 input.
    MechVentSourceGB->setVisible(D.SAP_981);
    // Outside SAP 9.81 the choice falls back to Default even if another one is stored. A stored 2
    // first checks Database, is replaced here because the buttons share a parent and are
    // exclusive, and is then saved as 0.
    if (!D.SAP_981)
        MechVentDefaultRB->setChecked(true);
}

void Dlg::SaveTurbinesAndSources(TSAP_V98_Dwelling& D) const {
    SaveWindTurbines(D);
    SaveHeatingPart(13, D);
    // With no button checked none of the branches runs and the dwelling keeps the number it had.
    if (MechVentDefaultRB->isChecked())
        D.SourceOfMechVentParams = 0;
    else if (MechVentUserDefinedRB->isChecked())
        D.SourceOfMechVentParams = 1;
    else if (MechVentDatabaseRB->isChecked())
        D.SourceOfMechVentParams = 2;
    D.ZCBox6 = EditReal(ZCBox6EC);
}

// ---- Rules ----

void Dlg::PressurisationTestCBs(QRadioButton* Clicked) {
    // The rule goes by the button handed in, not by which one is checked, and takes the country
    // from m_dwelling. Calculated swaps the test result box for the construction details. The
    // other two sources share the test result box: q50 is typed for a pressure test and filled in,
    // read-only, for an assumed source.
    const bool scotland = m_dwelling.Country == Countries::id_Scotland;
    // 1.
    ConstructionGB->setVisible(Clicked == CalculatedSourceOfQ50RB);
    // The assumed figure replaces whatever was typed in this box. Going back to the pressure test
    // only enables the field again, so the assumed figure stays there until it is edited.
    PressurisationTestGB->setVisible(Clicked != CalculatedSourceOfQ50RB);
    // 2.
    if (Clicked == AssumedSourceOfQ50RB)
        L50EC->setText(AssumedQ50Text(scotland, DetailingRG->itemIndex() == 0));
    // 3.
    L50EC->setEnabled(Clicked == PressTestSourceOfQ50RB);
    // 4.
    const bool smallDevelopment = Clicked == AssumedSourceOfQ50RB && !scotland;
    // The tick goes together with an assumed q50 outside Scotland. In the other cases it is
    // cleared as well as hidden, because SaveVentilationCounts stores it without looking at its
    // visibility.
    if (smallDevelopment)
        SmallDevelopmentNoPressureTestingCB->show();
    else
        HideAndUncheck(SmallDevelopmentNoPressureTestingCB);
}

// Brings the fan power, the fan count and the unit source in line with the chosen type. It
// overwrites the fan power field, so a caller that holds a stored value must write that value
// afterwards.
void Dlg::VentilationTypeRGClick() {
    const int item = VentilationTypeRG->itemIndex();
    // 1, 2. The fan power is never shown.
    UseDefaultSFPCB->setChecked(true);
    for (QWidget* control :
         std::initializer_list<QWidget*>{UseDefaultSFPCB, SpecificFanPowerEC, SpecificFanPowerST})
        control->hide();
    // 3.
    const QString fanPower = DefaultFanPowerText(item);
    // With no type chosen the text is empty, so the caption ends in "()" and the fan power field
    // is blank.
    UseDefaultSFPCB->setText(QStringLiteral("Use default SFP (%1)").arg(fanPower));
    SpecificFanPowerEC->setText(fanPower);
    // 4.
    const bool noFans = VentilationTypeHasNoFans(item);
    FansST->setVisible(!noFans);
    FansSE->setVisible(!noFans);
    // The count is reset because the save reads the hidden spin box too. Going back to a type with
    // fans shows the field again with 0, not with the earlier count.
    if (noFans)
        FansSE->setValue(0);
    // 5.
    MechVentSourceGB->setVisible(VentilationTypeHasMechVentSource(item));
}

void Dlg::UseDefaultSFPCBClick() {
    const int item = VentilationTypeRG->itemIndex();
    SpecificFanPowerEC->setText(DefaultFanPowerText(item));
    // isHidden tells whether the control itself was hidden, whereas isVisible is also false while
    // the whole page is not on screen. Once VentilationTypeRGClick has hidden the box, `typed` is
    // false and the fan power stays hidden, whatever the tick.
    const bool typed = !UseDefaultSFPCB->isHidden() && !UseDefaultSFPCB->isChecked();
    SpecificFanPowerEC->setVisible(typed);
    SpecificFanPowerST->setVisible(typed);
}

void Dlg::AsBuiltAsDesignedClick() {
    // The construction stage's fields are carried through, never shown.
    ConstructionStageGB->hide();
}

// ---- Steps 6 and 12 ----

void Dlg::LoadEfficienciesAndSummaries(const TSAP_V98_Dwelling& D) {
    LoadHeatingPart(6, D);
    // The summary text is asked for only when the database, number 2, is the source. For the other
    // sources the label is emptied, which also removes the "..." it was built with.
    SelectedMechVentST->setText(D.SourceOfMechVentParams == 2 ? D.getMechVentSummaryStr(D.VentType)
                                                              : QString());
}

void Dlg::SaveEfficiencies(TSAP_V98_Dwelling& D) const {
    SaveHeatingPart(6, D);
}

// Runs the rules over controls that are already filled: SetupControls reads the chosen hot water
// source, tank heater and volume, and the country rules read the chosen q50 source. Calling it
// before the values are loaded would arrange the pages for the wrong choices.
void Dlg::LoadSetUpRules(const TSAP_V98_Dwelling& D) {
    SetupControls();
    AsBuiltAsDesignedClick();
    VentilationCountryRules(D);
}

// Nothing is written here, because the values the rules leave in the controls are stored by the
// methods that transfer those controls.
void Dlg::SaveSetUpRules(TSAP_V98_Dwelling&) const {}
