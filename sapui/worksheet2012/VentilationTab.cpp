// The "Ventilation" tab of the SAP 2009/2012 worksheet dialog: its controls, its transfer and its
// rules (VentilationTab.h); the look-ups through the product pickers are VentilationLookups.cpp.

#include "sapui/worksheet2012/VentilationTab.h"

#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapui/SapDialogParts.h"
#include "sapui/pickers/ProductPicker.h"
#include "sapui/pickers/TMVHRDuctDlg.h"
#include "sapui/pickers/TMechVentDBDlg.h"
#include "sapui/pickers/TUserDefinedMechVentDetailsForm.h"
#include "sapui/worksheet2012/TSAP_V99_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/TabBuilders.h"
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

using Dlg = TSAP_V99_EditWorksheetValuesDlg;
using Vent = BuildingVentilationsV98;

namespace {

// The ventilation types in the order of VentilationTypeRG (item = stored value - 1).
const char* const kVentilationTypes[] = {
    "Natural ventilation with intermittent extract fans",
    "Natural ventilation with passive stack ventilators",
    "Balanced whole house mechanical ventilation without heat recovery",
    "Balanced whole house mechanical ventilation with heat recovery",
    "Positive input ventilation from outside",
    "Positive input ventilation from loft",
    "Mechanical whole house extract ventilation",
    "Decentralised mechanical whole house extract ventilation"};

// Overloads the template of the same name in TabBuilders.h, which takes the parent second and the
// caption after it. The argument order picks the overload: a string in second place can only match
// this one.
template <class Button>
Button* Named(const QString& Name, const QString& Caption, QWidget* Parent) {
    auto* button = new Button(Caption, Parent);
    button->setObjectName(Name);
    return button;
}

// A radio group: a group box of that caption and name with one radio button an item, the
// buttons' ids their item indexes.
QGroupBox* RadioGroup(const QString& Caption, const QString& Name, const QStringList& Items,
                      QWidget* Parent, QButtonGroup*& Group) {
    auto* box = new QGroupBox(Caption, Parent);
    box->setObjectName(Name);
    auto* layout = new QVBoxLayout(box);
    // The button group is a child of the box, so it is deleted with it and the caller must not
    // delete it.
    Group = new QButtonGroup(box);
    for (int item = 0; item < Items.size(); ++item) {
        auto* button = new QRadioButton(Items[item], box);
        // The explicit id is what makes checkedId usable as an item index. Without it Qt hands out
        // negative ids, and SetGroupItem and GroupValue would no longer match the stored values.
        Group->addButton(button, item);
        layout->addWidget(button);
    }
    return box;
}

// The item of a radio group (stored value - 1): a value of 0, or out of range, leaves none.
void SetGroupItem(QButtonGroup* Group, int Item) {
    // A stored 0 arrives as -1, for which the group has no button. The whole group is then
    // cleared, since a checked button left over from an earlier load would otherwise be saved as
    // this dwelling's value.
    if (QAbstractButton* button = Group->button(Item))
        button->setChecked(true);
    else
        UncheckAllButtons(Group);
}
// The inverse of SetGroupItem's numbering: checkedId is -1 when nothing is checked, which gives 0,
// the same stored value that leaves the group empty on loading. The third button has id 2 and
// gives 3.
int GroupValue(const QButtonGroup* Group) {
    return Group->checkedId() + 1;
}

// Item 2, 3 or 6 of the ventilation types: balanced, with or without heat recovery, or whole
// house extract.
bool BalancedOrExtractItem(int Item) {
    return Item == 2 || Item == 3 || Item == 6;
}

} // namespace

// Page becomes the QObject parent and so deletes this object along with its own controls. The
// dialog is held by reference and is written to during Build, so it has to outlive this object.
VentilationControls::VentilationControls(Dlg& Dialog, QWidget* Page)
    : QObject(Page), m_dialog(Dialog) {
    Build(Page);
}

// Defined in this file, where the picker and form headers are included, because a unique_ptr needs
// the complete type to delete what it holds.
VentilationControls::~VentilationControls() = default;

// Creates the controls, lays them out in two columns and connects the rules. Nothing is filled in
// here: values arrive with Load, which also brings the visibility of the groups into line. Each
// control has a parent widget, so the member pointers do not own anything.
void VentilationControls::Build(QWidget* Page) {
    auto* columns = new QHBoxLayout(Page);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    // Openings counted for infiltration.
    auto* openings = new QGroupBox(QStringLiteral("Openings"), Page);
    auto* grid = new QGridLayout(openings);
    const char* const headings[] = {"main heating", "secondary heating", "other"};
    // Column 0 is left for the row captions, so the headings and the spin boxes below start at
    // column 1.
    for (int col = 0; col < 3; ++col)
        grid->addWidget(new QLabel(QString::fromUtf8(headings[col]), openings), 0, col + 1);
    ChimneysSE = PickerSpin(QStringLiteral("ChimneysSE"), openings);
    ChimneysSecondSE = PickerSpin(QStringLiteral("ChimneysSecondSE"), openings);
    ChimneysOtherSE = PickerSpin(QStringLiteral("ChimneysOtherSE"), openings);
    FluesSE = PickerSpin(QStringLiteral("FluesSE"), openings);
    FluesSecondSE = PickerSpin(QStringLiteral("FluesSecondSE"), openings);
    FluesOtherSE = PickerSpin(QStringLiteral("FluesOtherSE"), openings);
    grid->addWidget(new QLabel(QStringLiteral("Chimneys"), openings), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Open flues"), openings), 2, 0);
    // The spin boxes are listed in the order of the headings: main, secondary, other. Changing one
    // order without the other would put counts under the wrong heading.
    int col = 1;
    for (QSpinBox* spin : {ChimneysSE, ChimneysSecondSE, ChimneysOtherSE})
        grid->addWidget(spin, 1, col++);
    col = 1;
    for (QSpinBox* spin : {FluesSE, FluesSecondSE, FluesOtherSE})
        grid->addWidget(spin, 2, col++);
    // The captions for fans and passive vents are kept as members, unlike the other captions of
    // this grid, because VentilationTypeRGClick hides them together with their spin boxes.
    FansST = new QLabel(QStringLiteral("Intermittent fans"), openings);
    FansST->setObjectName(QStringLiteral("FansST"));
    IntermittentFansSE = PickerSpin(QStringLiteral("IntermittentFansSE"), openings);
    PassiveVentsST = new QLabel(QStringLiteral("Passive vents"), openings);
    PassiveVentsST->setObjectName(QStringLiteral("PassiveVentsST"));
    PassiveVentsSE = PickerSpin(QStringLiteral("PassiveVentsSE"), openings);
    FluelessGasFiresSE = PickerSpin(QStringLiteral("FluelessGasFiresSE"), openings);
    grid->addWidget(FansST, 3, 0);
    grid->addWidget(IntermittentFansSE, 3, 1);
    grid->addWidget(PassiveVentsST, 4, 0);
    grid->addWidget(PassiveVentsSE, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("Flueless gas fires"), openings), 5, 0);
    grid->addWidget(FluelessGasFiresSE, 5, 1);
    left->addWidget(openings);

    // FormGroup sets this pointer anew at each call, so it stands for the group built last. The
    // rows of one group must all be added before the next group is made.
    QFormLayout* rows = nullptr;
    auto* exposure = FormGroup(QString(), QString(), Page, rows);
    exposure->setFlat(true);
    ShelteredSidesEC = FixedWidthEdit(QStringLiteral("ShelteredSidesEC"), exposure);
    PercentDraughtStrippedEC = FixedWidthEdit(QStringLiteral("PercentDraughtStrippedEC"), exposure);
    rows->addRow(QStringLiteral("Sheltered sides"), ShelteredSidesEC);
    // The doubled ampersand shows as a single one; on its own it would be taken as the mark of a
    // keyboard shortcut.
    rows->addRow(QStringLiteral("% of windows && doors draught stripped *"),
                 PercentDraughtStrippedEC);
    auto* note = new QLabel(
        QStringLiteral("* Enter 100 for new dwellings which are to comply with the Building "
                       "Regulations"),
        exposure);
    note->setWordWrap(true);
    rows->addRow(note);
    left->addWidget(exposure);

    // The source of q50 and the test result.
    SourceOfQ50GB = new QGroupBox(QStringLiteral("Source of q50 value"), Page);
    SourceOfQ50GB->setObjectName(QStringLiteral("SourceOfQ50GB"));
    auto* source = new QGridLayout(SourceOfQ50GB);
    // The buttons of this group get no ids of their own, so its checkedId does not follow the item
    // numbering of the other groups. Load, Save and the rules therefore compare the buttons
    // themselves.
    SourceOfQ50Group = new QButtonGroup(SourceOfQ50GB);
    PressTestSourceOfQ50RB = Named<QRadioButton>(QStringLiteral("PressTestSourceOfQ50RB"),
                                                 QStringLiteral("Pressure Test"), SourceOfQ50GB);
    zCalculatedSourceOfQ50RB = Named<QRadioButton>(QStringLiteral("zCalculatedSourceOfQ50RB"),
                                                   QStringLiteral("Calculated "), SourceOfQ50GB);
    CalculatedSourceOfQ50LB = new QLabel(
        QStringLiteral("(not suitable for Building Regulations compliance)"), SourceOfQ50GB);
    CalculatedSourceOfQ50LB->setObjectName(QStringLiteral("CalculatedSourceOfQ50LB"));
    AssumedSourceOfQ50RB = Named<QRadioButton>(QStringLiteral("AssumedSourceOfQ50RB"),
                                               QStringLiteral("Assumed"), SourceOfQ50GB);
    SmallDevelopmentNoPressureTestingCB = Named<QCheckBox>(
        QStringLiteral("SmallDevelopmentNoPressureTestingCB"),
        QStringLiteral("Small development - no pressure testing carried out"), SourceOfQ50GB);
    source->addWidget(PressTestSourceOfQ50RB, 0, 0);
    source->addWidget(zCalculatedSourceOfQ50RB, 1, 0);
    source->addWidget(CalculatedSourceOfQ50LB, 1, 1);
    source->addWidget(AssumedSourceOfQ50RB, 2, 0);
    source->addWidget(SmallDevelopmentNoPressureTestingCB, 3, 0, 1, 2);
    // The button is captured by value, so each connection hands its own button to the rule, which
    // decides by comparing that pointer.
    for (QRadioButton* button :
         {PressTestSourceOfQ50RB, zCalculatedSourceOfQ50RB, AssumedSourceOfQ50RB}) {
        SourceOfQ50Group->addButton(button);
        ConnectClickRule(button, this, [this, button] { PressurisationTestCBs(button); });
    }
    ConnectClickRule(SmallDevelopmentNoPressureTestingCB, this, [this] { SmallDevelopmentRule(); });
    left->addWidget(SourceOfQ50GB);

    PressurisationTestResultGB =
        FormGroup(QStringLiteral(" Pressurisation Test Result "),
                  QStringLiteral("PressurisationTestResultGB"), Page, rows);
    L50EC = FixedWidthEdit(QStringLiteral("L50EC"), PressurisationTestResultGB);
    rows->addRow(QStringLiteral("Design q50 (m³/m².h)"), L50EC);
    // Lies inside the test result group and disappears with it when q50 is calculated. Its own
    // visibility is changed separately by ScotlandAdjustment.
    AsBuiltAsDesignedGB = new QGroupBox(PressurisationTestResultGB);
    AsBuiltAsDesignedGB->setObjectName(QStringLiteral("AsBuiltAsDesignedGB"));
    auto* built = new QHBoxLayout(AsBuiltAsDesignedGB);
    // These two exclude each other because they share a parent widget; the box of their own also
    // keeps them apart from other radio buttons.
    AsBuiltRB = Named<QRadioButton>(QStringLiteral("AsBuiltRB"), QStringLiteral("as built"),
                                    AsBuiltAsDesignedGB);
    AsDesignedRB = Named<QRadioButton>(QStringLiteral("AsDesignedRB"),
                                       QStringLiteral("as designed"), AsBuiltAsDesignedGB);
    built->addWidget(AsBuiltRB);
    built->addWidget(AsDesignedRB);
    built->addStretch(1);
    rows->addRow(AsBuiltAsDesignedGB);
    for (QRadioButton* button : {AsBuiltRB, AsDesignedRB})
        ConnectClickRule(button, this, [this] { AsBuiltOrDesignedRule(); });
    ThisDwellingHasBenPressureTestedCB = Named<QCheckBox>(
        QStringLiteral("ThisDwellingHasBenPressureTestedCB"),
        QStringLiteral("This dwelling has been pressure tested"), PressurisationTestResultGB);
    SetHint(ThisDwellingHasBenPressureTestedCB,
            QStringLiteral("Uncheck this if you are entering an average q50 for other dwellings "
                           "of the same type"));
    rows->addRow(ThisDwellingHasBenPressureTestedCB);
    left->addWidget(PressurisationTestResultGB);

    // The construction used when q50 is calculated; the number of storeys is the dialog's (the
    // Dimensions tab writes it).
    ConstructionGB = new QGroupBox(QStringLiteral(" Construction "), Page);
    ConstructionGB->setObjectName(QStringLiteral("ConstructionGB"));
    auto* construction = new QGridLayout(ConstructionGB);
    // The field belongs to the dialog but is created here, so this tab must be built before the
    // number of storeys is loaded or written from elsewhere.
    m_dialog.NumberOfStoreysEC =
        FixedWidthEdit(QStringLiteral("NumberOfStoreysEC"), ConstructionGB);
    construction->addWidget(new QLabel(QStringLiteral("Number of storeys"), ConstructionGB), 0, 0);
    construction->addWidget(m_dialog.NumberOfStoreysEC, 0, 1, Qt::AlignLeft);
    // The order of the captions is part of the stored data, here and in the next two groups:
    // Masonry is item 0 and stored as 1, the sealed timber floor is item 2 and stored as 3. New
    // items can only go at the end.
    ConstructionTypeRG =
        RadioGroup(QStringLiteral(" Construction Type "), QStringLiteral("ConstructionTypeRG"),
                   {QStringLiteral("Masonry"), QStringLiteral("Timber or metal frame")},
                   ConstructionGB, ConstructionTypeGroup);
    FloorTypeRG = RadioGroup(QStringLiteral(" Floor Type "), QStringLiteral("FloorTypeRG"),
                             {QStringLiteral("Non timber floor"),
                              QStringLiteral("Unsealed suspended timber floor"),
                              QStringLiteral("Sealed suspended timber floor")},
                             ConstructionGB, FloorTypeGroup);
    LobbyTypeRG = RadioGroup(QStringLiteral(" Lobby Type "), QStringLiteral("LobbyTypeRG"),
                             {QStringLiteral("No draught lobby"), QStringLiteral("Draught lobby")},
                             ConstructionGB, LobbyTypeGroup);
    construction->addWidget(ConstructionTypeRG, 1, 0);
    construction->addWidget(FloorTypeRG, 1, 1);
    construction->addWidget(LobbyTypeRG, 2, 0);
    left->addWidget(ConstructionGB);

    // Never shown; its values are loaded and stored.
    BuiltDwellingGB = FormGroup(QStringLiteral("Construction stage"),
                                QStringLiteral("BuiltDwellingGB"), Page, rows);
    FirstPressureTestQ50ValueEC =
        FixedWidthEdit(QStringLiteral("FirstPressureTestQ50ValueEC"), BuiltDwellingGB);
    FirstPressureTestDateEC =
        FixedWidthEdit(QStringLiteral("FirstPressureTestDateEC"), BuiltDwellingGB, 100);
    SecondPressureTestQ50ValueEC =
        FixedWidthEdit(QStringLiteral("SecondPressureTestQ50ValueEC"), BuiltDwellingGB);
    SecondPressureTestDateEC =
        FixedWidthEdit(QStringLiteral("SecondPressureTestDateEC"), BuiltDwellingGB, 100);
    DwellingFailedPressureTestCB =
        Named<QCheckBox>(QStringLiteral("DwellingFailedPressureTestCB"),
                         QStringLiteral("Dwelling failed first pressure test"), BuiltDwellingGB);
    rows->addRow(QStringLiteral("First measured q50 (m³/m².h)"), FirstPressureTestQ50ValueEC);
    rows->addRow(QStringLiteral("First pressure test date"), FirstPressureTestDateEC);
    rows->addRow(QStringLiteral("Second measured q50 (m³/m².h)"), SecondPressureTestQ50ValueEC);
    rows->addRow(QStringLiteral("Second pressure test date"), SecondPressureTestDateEC);
    rows->addRow(DwellingFailedPressureTestCB);
    // Hidden explicitly, because a child that was never hidden itself would appear as soon as the
    // page is shown.
    BuiltDwellingGB->hide();
    left->addWidget(BuiltDwellingGB);
    left->addStretch(1);

    // The ventilation type and the source of a mechanical system's figures.
    QStringList types;
    // The rules and the look-ups test these items by number (2, 3, 4, 6 and 7), so a caption moved
    // within the list would change which controls are shown and which product table is searched.
    for (const char* type : kVentilationTypes)
        types << QString::fromUtf8(type);
    VentilationTypeRG =
        RadioGroup(QStringLiteral(" Ventilation Type "), QStringLiteral("VentilationTypeRG"), types,
                   Page, VentilationTypeGroup);
    ConnectClickRule(VentilationTypeGroup, this, [this] { VentilationTypeRGClick(); });
    right->addWidget(VentilationTypeRG);

    SourceOfMechVentParamsGB =
        new QGroupBox(QStringLiteral("Source of mechanical ventilation parameters"), Page);
    SourceOfMechVentParamsGB->setObjectName(QStringLiteral("SourceOfMechVentParamsGB"));
    auto* params = new QGridLayout(SourceOfMechVentParamsGB);
    QWidget* group = SourceOfMechVentParamsGB;
    // The three sources exclude each other through their common parent and have no button group,
    // so Save asks them one by one.
    MechVentDefaultRB =
        Named<QRadioButton>(QStringLiteral("MechVentDefaultRB"), QStringLiteral("Default"), group);
    MechVentUserDefinedRB = Named<QRadioButton>(QStringLiteral("MechVentUserDefinedRB"),
                                                QStringLiteral("User defined"), group);
    MechVentDatabaseRB = Named<QRadioButton>(QStringLiteral("MechVentDatabaseRB"),
                                             QStringLiteral("Database"), group);
    DefineMechVentDBBT = Named<QPushButton>(QStringLiteral("DefineMechVentDBBT"),
                                            QStringLiteral("Enter details..."), group);
    LookupMechVentDBBT = Named<QPushButton>(QStringLiteral("LookupMechVentDBBT"),
                                            QStringLiteral("Lookup..."), group);
    SelectedMechVentST = new QLabel(QStringLiteral("..."), group);
    SelectedMechVentST->setObjectName(QStringLiteral("SelectedMechVentST"));
    SelectedMechVentST->setWordWrap(true);
    MEV_MVHRPartOfExhaustAirHeatPumpCB =
        Named<QCheckBox>(QStringLiteral("MEV_MVHRPartOfExhaustAirHeatPumpCB"),
                         QStringLiteral("MEV or MVHR is part of exhaust air heat pump"), group);
    MechVentApprovedInstallerCB =
        Named<QCheckBox>(QStringLiteral("MechVentApprovedInstallerCB"),
                         QStringLiteral("Approved installation scheme"), group);
    MVHRDuctFromDatabaseCB = Named<QCheckBox>(QStringLiteral("MVHRDuctFromDatabaseCB"),
                                              QStringLiteral("Duct from database"), group);
    LookupMVHRDuctBT =
        Named<QPushButton>(QStringLiteral("LookupMVHRDuctBT"), QStringLiteral("Lookup..."), group);
    SelectedMechVentDuctST = new QLabel(QStringLiteral("..."), group);
    SelectedMechVentDuctST->setObjectName(QStringLiteral("SelectedMechVentDuctST"));
    params->addWidget(MechVentDefaultRB, 0, 0);
    params->addWidget(MechVentUserDefinedRB, 1, 0);
    params->addWidget(DefineMechVentDBBT, 1, 1, Qt::AlignLeft);
    params->addWidget(MechVentDatabaseRB, 2, 0);
    params->addWidget(LookupMechVentDBBT, 2, 1, Qt::AlignLeft);
    params->addWidget(SelectedMechVentST, 3, 0, 1, 3);
    params->addWidget(MEV_MVHRPartOfExhaustAirHeatPumpCB, 4, 0, 1, 3);
    params->addWidget(MechVentApprovedInstallerCB, 5, 0, 1, 3);
    params->addWidget(MVHRDuctFromDatabaseCB, 6, 0);
    params->addWidget(LookupMVHRDuctBT, 6, 1, Qt::AlignLeft);
    params->addWidget(SelectedMechVentDuctST, 7, 0, 1, 3);
    // The empty third column takes the spare width, which keeps the two buttons next to their
    // captions, while the labels spanning three columns can use all of it.
    params->setColumnStretch(2, 1);
    // Plain clicked connections: the dialogs open on the user's press of a button and not while
    // Load sets values. Having this object as context ends the connections when it is deleted.
    connect(LookupMechVentDBBT, &QPushButton::clicked, this, [this] { LookupMechVentDBBTClick(); });
    connect(DefineMechVentDBBT, &QPushButton::clicked, this, [this] { DefineMechVentDBBTClick(); });
    connect(LookupMVHRDuctBT, &QPushButton::clicked, this, [this] { LookupMVHRDuctBTClick(); });
    // Starts hidden.
    SourceOfMechVentParamsGB->hide();
    right->addWidget(SourceOfMechVentParamsGB);
    // The stretch at the foot of each column keeps the groups at the top when some of them are
    // hidden.
    right->addStretch(1);
}

// Gives -1 while no type is checked, and the callers rely on it: no rule for a mechanical system
// applies and MechVentTableKey finds no table.
int VentilationControls::VentilationTypeItem() const {
    return VentilationTypeGroup->checkedId();
}

void VentilationControls::SetVentilationTypeItem(int Item) {
    SetGroupItem(VentilationTypeGroup, Item);
}

bool VentilationControls::InScotland() const {
    // Asked of the dialog's dwelling at each call instead of being remembered, so a changed
    // country counts from the next rule on.
    return m_dialog.Dwelling().Country == Countries::id_Scotland;
}

// ---- Transfer ----

void VentilationControls::Load(const TSAP_V99_Dwelling& D) {
    // The order of the steps matters, because checking a button can run a rule that changes other
    // controls. Whatever a rule may overwrite is loaded either before it, when the rule shall win,
    // or after it, when the stored value shall.
    ChimneysSE->setValue(D.NumberOfChimneys);
    FluesSE->setValue(D.NumberOfFlues);
    IntermittentFansSE->setValue(D.NumberOfFans);
    PassiveVentsSE->setValue(D.getAI(IntValue::PassiveStackVentilators));
    ChimneysSecondSE->setValue(D.getAI(IntValue::SecondaryHeatingChimneys));
    FluesSecondSE->setValue(D.getAI(IntValue::SecondaryHeatingOpenFlues));
    ChimneysOtherSE->setValue(D.getAI(IntValue::OtherChimneys));
    FluesOtherSE->setValue(D.getAI(IntValue::OtherOpenFlues));
    FluelessGasFiresSE->setValue(D.NumberOfFluelessGasFires);
    SetEditReal(ShelteredSidesEC, D.NumberOfShelteredSides, 1);
    SetEditCount(m_dialog.NumberOfStoreysEC, D.NumberOfStoreys);
    SetEditReal(PercentDraughtStrippedEC, D.PercentDraughtStripped, 1);
    // Loaded before the source of q50, so that the 15.0 of an assumed value replaces it and not
    // the other way round.
    SetEditReal(L50EC, D.L50Value, 2);
    // Stored values count from 1 and items from 0; a stored 0 becomes -1 and leaves the group
    // without a checked button.
    SetGroupItem(FloorTypeGroup, static_cast<int>(D.FloorType) - 1);
    SetGroupItem(LobbyTypeGroup, static_cast<int>(D.DraughtLobby) - 1);
    // Each button's rule runs as it becomes checked: an assumed q50 shows 15.0, whatever was
    // stored.
    const auto source = D.PressTest;
    if (source == PressTestsV98::id_PressTestSourceOfQ50)
        PressTestSourceOfQ50RB->setChecked(true);
    else if (source == PressTestsV98::id_CalculatedSourceOfQ50)
        zCalculatedSourceOfQ50RB->setChecked(true);
    else if (source == PressTestsV98::id_AssumedSourceOfQ50)
        AssumedSourceOfQ50RB->setChecked(true);
    else
        UncheckAllButtons(SourceOfQ50Group);
    // Set after the source of q50, whose rule unchecks this box in most cases, so that the stored
    // value is what remains.
    SmallDevelopmentNoPressureTestingCB->setChecked(D.SmallDevelopmentNoPressureTesting);
    SetVentilationTypeItem(static_cast<int>(D.VentType) - 1);
    SetGroupItem(ConstructionTypeGroup, static_cast<int>(D.ConstructionType) - 1);
    SetEditReal(FirstPressureTestQ50ValueEC, D.FirstPressureTestQ50Value, 2);
    SetEditReal(SecondPressureTestQ50ValueEC, D.SecondPressureTestQ50Value, 2);
    FirstPressureTestDateEC->setText(D.FirstPressureTestDate);
    SecondPressureTestDateEC->setText(D.SecondPressureTestDate);
    DwellingFailedPressureTestCB->setChecked(D.DwellingFailedPressureTest);
    // Called outright, since a type that was already checked changes nothing and so would not
    // bring the controls into line. For items 2, 3 and 6 it also replaces the fan and passive vent
    // counts loaded above by 0.
    VentilationTypeRGClick();
    (D.AsDesigned ? AsDesignedRB : AsBuiltRB)->setChecked(true);
    (D.SourceOfMechVentParams == 1   ? MechVentUserDefinedRB
     : D.SourceOfMechVentParams == 2 ? MechVentDatabaseRB
                                     : MechVentDefaultRB)
        ->setChecked(true);
    // The summary belongs to a database unit, so for the other two sources the label is emptied,
    // which also removes the name of a dwelling loaded before.
    SelectedMechVentST->setText(D.SourceOfMechVentParams == 2 ? D.getMechVentSummaryStr(D.VentType)
                                                              : QString());
    // The dwelling stores the opposite of what the box says: a flag that is not set shows the box
    // checked. Save turns it round again.
    ThisDwellingHasBenPressureTestedCB->setChecked(!D.getAB(BoolValue::NotPressureTested));
    MEV_MVHRPartOfExhaustAirHeatPumpCB->setChecked(
        D.getAB(BoolValue::MechVentPartOfExhaustAirHeatPump));
    MVHRDuctFromDatabaseCB->setChecked(D.getAB(BoolValue::MVHRDuctFromDatabase));
    // The duct is read without a test, so a dwelling must hold a duct object even when none was
    // chosen. The label is filled whatever the box for the database duct says.
    const TMVHRDuct_2012& duct = *D.MVHRDuct;
    SelectedMechVentDuctST->setText(
        QStringLiteral("%1 %2 %3").arg(duct.ManuName, duct.Model, duct.Quaifier));
    // No rule reads it: loaded here rather than with the water heating values.
    MechVentApprovedInstallerCB->setChecked(D.getAB(BoolValue::ApprovedVentilationInstallation));
}

void VentilationControls::Save(TSAP_V99_Dwelling& D) const {
    // The counterpart of Load. Hidden controls are stored as well as visible ones, which is why
    // the rules reset values they hide. The chosen units and the duct are not written here, as the
    // look-ups put them into the dwelling directly.
    D.NumberOfChimneys = ChimneysSE->value();
    D.NumberOfFlues = FluesSE->value();
    D.NumberOfFans = IntermittentFansSE->value();
    D.SetAI(IntValue::PassiveStackVentilators, PassiveVentsSE->value());
    D.SetAI(IntValue::SecondaryHeatingChimneys, ChimneysSecondSE->value());
    D.SetAI(IntValue::SecondaryHeatingOpenFlues, FluesSecondSE->value());
    D.SetAI(IntValue::OtherChimneys, ChimneysOtherSE->value());
    D.SetAI(IntValue::OtherOpenFlues, FluesOtherSE->value());
    D.NumberOfFluelessGasFires = FluelessGasFiresSE->value();
    D.NumberOfShelteredSides = EditReal(ShelteredSidesEC);
    // Read from the dialog's shared field, so a number written there by the Dimensions tab is
    // stored too.
    D.NumberOfStoreys = EditCount(m_dialog.NumberOfStoreysEC);
    D.PercentDraughtStripped = EditReal(PercentDraughtStrippedEC);
    D.L50Value = EditReal(L50EC);
    D.FloorType = static_cast<FloorTypes>(GroupValue(FloorTypeGroup));
    D.DraughtLobby = static_cast<DraughtLobbys>(GroupValue(LobbyTypeGroup));
    // With no button checked the value is the undefined source, for which Load clears the group
    // again.
    D.PressTest = PressTestSourceOfQ50RB->isChecked()     ? PressTestsV98::id_PressTestSourceOfQ50
                  : zCalculatedSourceOfQ50RB->isChecked() ? PressTestsV98::id_CalculatedSourceOfQ50
                  : AssumedSourceOfQ50RB->isChecked()     ? PressTestsV98::id_AssumedSourceOfQ50
                                                          : PressTestsV98::id_UndefinedSourceOfQ50;
    D.SmallDevelopmentNoPressureTesting = SmallDevelopmentNoPressureTestingCB->isChecked();
    D.VentType = static_cast<Vent>(GroupValue(VentilationTypeGroup));
    D.ConstructionType = static_cast<ConstructionTypes>(GroupValue(ConstructionTypeGroup));
    D.FirstPressureTestQ50Value = EditReal(FirstPressureTestQ50ValueEC);
    D.SecondPressureTestQ50Value = EditReal(SecondPressureTestQ50ValueEC);
    D.FirstPressureTestDate = FirstPressureTestDateEC->text();
    D.SecondPressureTestDate = SecondPressureTestDateEC->text();
    D.DwellingFailedPressureTest = DwellingFailedPressureTestCB->isChecked();
    D.AsDesigned = AsDesignedRB->isChecked();
    // With none of the three checked no branch applies and the stored source stays as it is; Load
    // takes anything other than 1 and 2 as the default.
    if (MechVentDefaultRB->isChecked())
        D.SourceOfMechVentParams = 0;
    else if (MechVentUserDefinedRB->isChecked())
        D.SourceOfMechVentParams = 1;
    else if (MechVentDatabaseRB->isChecked())
        D.SourceOfMechVentParams = 2;
    D.SetAB(BoolValue::NotPressureTested, !ThisDwellingHasBenPressureTestedCB->isChecked());
    D.SetAB(BoolValue::MechVentPartOfExhaustAirHeatPump,
            MEV_MVHRPartOfExhaustAirHeatPumpCB->isChecked());
    D.SetAB(BoolValue::ApprovedVentilationInstallation, MechVentApprovedInstallerCB->isChecked());
    D.SetAB(BoolValue::MVHRDuctFromDatabase, MVHRDuctFromDatabaseCB->isChecked());
    // No control of this tab stands for these two; each save sets them to the same fixed values,
    // replacing what the dwelling held.
    D.SpecificFanPower = 0;
    D.UseDefaultSFP = true;
}

// ---- Rules ----

void VentilationControls::PressurisationTestCBs(QRadioButton* Clicked) {
    // The decision rests on the button handed in, not on the group's state. Calculated swaps the
    // test result for the construction, pressure test opens the q50 field, assumed fills it and
    // locks it.
    const bool calculated = Clicked == zCalculatedSourceOfQ50RB;
    const bool assumed = Clicked == AssumedSourceOfQ50RB;
    ConstructionGB->setVisible(calculated);
    PressurisationTestResultGB->setVisible(!calculated);
    // The earlier entry is not kept: going back to the pressure test opens the field with 15.0
    // still in it.
    if (assumed)
        L50EC->setText(QStringLiteral("15.0"));
    L50EC->setEnabled(Clicked == PressTestSourceOfQ50RB);
    // The box is offered for an assumed q50 outside Scotland. In the other cases it is unchecked
    // as well as hidden, so that Save does not store a tick the user can no longer see.
    if (assumed && !InScotland())
        SmallDevelopmentNoPressureTestingCB->show();
    else
        HideAndUncheck(SmallDevelopmentNoPressureTestingCB);
}

void VentilationControls::SmallDevelopmentRule() {
    // Checking the box selects "as designed" and locks "as built". Unchecking it only lifts the
    // lock; "as designed" stays selected until the user changes it.
    if (SmallDevelopmentNoPressureTestingCB->isChecked()) {
        AsDesignedRB->setChecked(true);
        AsBuiltRB->setEnabled(false);
    } else {
        AsBuiltRB->setEnabled(true);
    }
}

void VentilationControls::AsBuiltOrDesignedRule() {
    // Both buttons lead here and the group stays hidden for either, so the choice has no effect on
    // what is shown.
    BuiltDwellingGB->hide();
}

void VentilationControls::VentilationTypeRGClick() {
    // Brings the right column and the fan rows into line with the type. With no type checked the
    // item is -1: the fan rows are shown and the mechanical ventilation group is hidden.
    const int item = VentilationTypeItem();
    // Item 7, the decentralised extract, is not among these: its fan and passive vent rows stay
    // visible and keep their counts.
    const bool noFans = BalancedOrExtractItem(item);
    // The element type is spelled out because spin boxes and labels have no common type the
    // compiler could deduce from the list.
    for (QWidget* control : std::initializer_list<QWidget*>{IntermittentFansSE, PassiveVentsSE,
                                                            FansST, PassiveVentsST})
        control->setVisible(!noFans);
    // The counts are cleared and not just hidden, since Save reads them in any case. Going back to
    // a natural type shows 0, not the former numbers.
    if (noFans) {
        IntermittentFansSE->setValue(0);
        PassiveVentsSE->setValue(0);
    }
    // Besides the three types above this takes in items 4 and 7; natural ventilation and positive
    // input from the loft have no figures to enter.
    SourceOfMechVentParamsGB->setVisible(item == 2 || item == 3 || item == 4 || item == 6 ||
                                         item == 7);
    // Positive input from outside has no product table in MechVentTableKey, so the look-up, its
    // label and the database choice are taken away and the default and user defined figures
    // remain.
    const bool fromOutside = item == 4;
    LookupMechVentDBBT->setVisible(!fromOutside);
    SelectedMechVentST->setVisible(!fromOutside);
    if (fromOutside)
        HideAndUncheck(MechVentDatabaseRB);
    else
        MechVentDatabaseRB->show();
}

void VentilationControls::ScotlandAdjustment(bool Scotland) {
    // Outside Scotland the controls are only shown again: what was unchecked or switched for
    // Scotland is not put back. The small development box is left alone here, as it returns when
    // the rule for an assumed q50 runs.
    if (!Scotland) {
        AsBuiltAsDesignedGB->show();
        zCalculatedSourceOfQ50RB->show();
        CalculatedSourceOfQ50LB->show();
        return;
    }
    AsBuiltAsDesignedGB->hide();
    // The choice is hidden, so it is settled as "as designed", which is what Save then stores.
    AsDesignedRB->setChecked(true);
    // Moves to the pressure test before the calculated button is hidden, so that a source stays
    // selected. The button's rule then shows the test result group again in place of the
    // construction.
    if (zCalculatedSourceOfQ50RB->isChecked())
        PressTestSourceOfQ50RB->setChecked(true);
    HideAndUncheck(zCalculatedSourceOfQ50RB);
    CalculatedSourceOfQ50LB->hide();
    // Needed in addition to the test in PressurisationTestCBs, because the box may have been shown
    // and ticked before the country changed.
    HideAndUncheck(SmallDevelopmentNoPressureTestingCB);
}

// ---- The dialog's steps of the tab ----

void Dlg::BuildVentilationTab(QWidget* Page) {
    // The page owns the new object and the dialog just keeps the pointer. The steps below use it
    // without a test, so this one must come first.
    Ventilation = new VentilationControls(*this, Page);
}

void Dlg::LoadVentilation(const TSAP_V99_Dwelling& D) {
    // Rules that run during loading ask the dialog's own dwelling for the country, not D, so that
    // country has to be right before this step.
    Ventilation->Load(D);
}

void Dlg::SaveVentilation(TSAP_V99_Dwelling& D) const {
    Ventilation->Save(D);
}

void Dlg::AsBuiltOrDesignedRule() {
    Ventilation->AsBuiltOrDesignedRule();
}

void Dlg::SmallDevelopmentRule() {
    Ventilation->SmallDevelopmentRule();
}

void Dlg::ScotlandVentilationAdjustment() {
    // Takes the country afresh and handles both directions, so it can be repeated after each
    // change of country.
    Ventilation->ScotlandAdjustment(m_dwelling.Country == Countries::id_Scotland);
}
