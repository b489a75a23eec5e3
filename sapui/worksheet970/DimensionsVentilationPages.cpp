// The "Dimensions" and "Ventilation" pages of the SAP 9.70 worksheet dialog: four floors with
// their volumes and totals, the living area and its fraction, the pressurisation test, the
// ventilation counts and the construction; and the rules that give a dwelling in Southern Ireland
// its own ventilation counts and captions.

#include "core/Common.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "sap2005/sap970/TDwelling.h"
#include "sapui/SapDialogParts.h"
#include "sapui/worksheet2005/RadioGroupBox.h"
#include "sapui/worksheet2005/Sap2005DialogRules.h"
#include "sapui/worksheet2012/WorksheetControls.h"
#include "sapui/worksheet2012/WorksheetDialogRules.h"
#include "sapui/worksheet970/TEditWorksheetValuesDlg.h"
#include "uvalueui/material/MaterialEditorRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using Dlg = TEditWorksheetValuesDlg;

namespace {

// Each floor's caption and the prefix of its controls' names ("GroundFloor" + "AreaEC" ...).
struct FloorNames {
    const char* caption;
    const char* prefix;
};
// The order is the storey order throughout: position 0 here belongs to FloorRows[0] and to entry 1
// of the dwelling's FloorArea and RoomHeight. The last row stands for the third floor and
// everything above it.
constexpr std::array<FloorNames, Dlg::FloorCount> kFloors = {{
    {"Ground floor", "GroundFloor"},
    {"First floor", "FirstFloor"},
    {"Second floor", "SecondFloor"},
    {"Third  and other floors", "ThirdFloor"},
}};

// The box labels Southern Ireland hides, in the order of BoxLabels.
constexpr std::array<const char*, 11> kBoxLabels = {"(1b)", "(2b)", "(3b)", "(4b)", "(6)", "(7)",
                                                    "(8)",  "(9)",  "(20)", "(11)", "(16)"};
// These are positions in kBoxLabels, not box numbers: Box6 is 4 and finds "(6)", Box20 is 8 and
// finds "(20)", Box11 is 9 and finds "(11)". Positions 0 to 3 have no name because the floor rows
// reach them by row number. Inserting a label into the array shifts the enumerators after it, so
// the two must change together.
enum BoxLabel : std::size_t { Box6 = 4, Box7, Box8, Box9, Box20, Box11, Box16 };

// Vertical centring is added to whatever the caller passes, so callers give the horizontal flag
// alone.
QLabel* Caption(const QString& Text, QWidget* Parent, Qt::Alignment Align = Qt::AlignLeft) {
    auto* label = new QLabel(Text, Parent);
    label->setAlignment(Align | Qt::AlignVCenter);
    return label;
}

// The spin box is made without a parent here; the layout it is added to gives it one.
QSpinBox* CountEdit(const QString& Name) {
    QSpinBox* edit = NamedSpin(Name, 0);
    SetUnbounded(edit);
    return edit;
}

// The captions of the two construction types, and of the three ventilation counts, by country.
QStringList ConstructionTypeCaptions(bool SouthernIreland) {
    // Both lists hold two captions in the same order, so a button keeps its meaning in the data
    // whichever country's text it shows.
    return SouthernIreland
               ? QStringList{QStringLiteral("Standard"), QStringLiteral("\"Sealed\"")}
               : QStringList{QStringLiteral("Masonry"), QStringLiteral("Timber or metal frame")};
}

} // namespace

// Has to run before BuildDimensionsPage and BuildVentilationPage, since both put entries of
// BoxLabels into their grids. The loop runs over BoxLabels but also indexes kBoxLabels, so the
// member array must not be longer than the eleven texts.
void Dlg::MakeBoxLabels() {
    for (std::size_t box = 0; box < BoxLabels.size(); ++box) {
        // The dialog is the first parent; adding the label to a page's grid later moves it to the
        // widget that carries that grid.
        BoxLabels[box] = Caption(QLatin1String(kBoxLabels[box]), this, Qt::AlignLeft);
        // The name carries the position and not the box number: "BoxLabel4" shows "(6)".
        BoxLabels[box]->setObjectName(QStringLiteral("BoxLabel") + QString::number(box));
    }
}

// Grid row 0 holds the headings, rows 1 to 4 the floors and row 5 the totals. The columns read as
// a sum: caption, area, "x", height, "=", volume, box label. The edits are filled by
// LoadDimensions, while the volumes and totals come from RoomSizesChange.
void Dlg::BuildDimensionsPage(QWidget* Page) {
    auto* layout = new QVBoxLayout(Page);
    auto* floors = new QGroupBox(QStringLiteral("Storeys"), Page);
    auto* grid = new QGridLayout(floors);
    grid->addWidget(Caption(QStringLiteral("Area\n(m\u00b2)"), floors, Qt::AlignHCenter), 0, 1);
    grid->addWidget(Caption(QStringLiteral("Av. Room\nheight (m)"), floors, Qt::AlignHCenter), 0,
                    3);
    grid->addWidget(Caption(QStringLiteral("Volume\n(m\u00b3)"), floors, Qt::AlignHCenter), 0, 5);
    for (std::size_t row = 0; row < FloorRows.size(); ++row) {
        const QString prefix = QLatin1String(kFloors[row].prefix);
        FloorRow& controls = FloorRows[row];
        // The prefix and suffix give names such as "GroundFloorAreaEC" and "GroundFloorHeightEC",
        // so a changed prefix in kFloors renames the controls too.
        controls.area = FixedWidthEdit(prefix + QStringLiteral("AreaEC"), floors);
        controls.height = FixedWidthEdit(prefix + QStringLiteral("HeightEC"), floors);
        // The dots stand until RoomSizesChange writes the first worked-out volume.
        controls.volume = Caption(QStringLiteral("..."), floors, Qt::AlignRight);
        controls.volume->setObjectName(prefix + QStringLiteral("VolumeST"));
        controls.volume->setMinimumWidth(70);
        // Moves the floors down by one because the headings occupy row 0: the ground floor, row 0
        // of FloorRows, lands in grid row 1.
        const int at = static_cast<int>(row) + 1;
        grid->addWidget(Caption(QLatin1String(kFloors[row].caption), floors), at, 0);
        grid->addWidget(controls.area, at, 1);
        grid->addWidget(Caption(QStringLiteral("x"), floors, Qt::AlignHCenter), at, 2);
        grid->addWidget(controls.height, at, 3);
        grid->addWidget(Caption(QStringLiteral("="), floors, Qt::AlignHCenter), at, 4);
        grid->addWidget(controls.volume, at, 5);
        // Labels 0 to 3, "(1b)" to "(4b)", are taken by floor number, which is why they must stay
        // first in kBoxLabels.
        grid->addWidget(BoxLabels[row], at, 6);
    }
    TotalFloorAreaST = Caption(QStringLiteral("..."), floors, Qt::AlignRight);
    TotalFloorAreaST->setObjectName(QStringLiteral("TotalFloorAreaST"));
    TotalVolumeST = Caption(QStringLiteral("..."), floors, Qt::AlignRight);
    TotalVolumeST->setObjectName(QStringLiteral("TotalVolumeST"));
    // The first row after the floors: with four floors this is row 5.
    const int totals = FloorCount + 1;
    grid->addWidget(Caption(QStringLiteral("Total floor area"), floors), totals, 0);
    grid->addWidget(TotalFloorAreaST, totals, 1);
    grid->addWidget(Caption(QStringLiteral("Dwelling volume"), floors, Qt::AlignRight), totals, 3);
    grid->addWidget(TotalVolumeST, totals, 5);
    grid->addWidget(BoxLabels[Box6], totals, 6);
    // Column 7 is empty and takes the spare width, which keeps the figures and their signs close
    // together on the left.
    grid->setColumnStretch(7, 1);
    layout->addWidget(floors);

    auto* living = new QGridLayout;
    LivingAreaST = Caption(QStringLiteral("Total floor area (m\u00b2) which is 'living area' i.e. "
                                          "is accessible from the living room  without opening "
                                          "doors or using stairs"),
                           Page);
    LivingAreaST->setObjectName(QStringLiteral("LivingAreaST"));
    LivingAreaST->setWordWrap(true);
    // This edit and LivingAreaFractionEC are two views of one quantity. LivingAreaChange and
    // RoomSizesChange keep them in step, and the area is the one the dwelling stores.
    LivingAreaEC = FixedWidthEdit(QStringLiteral("LivingAreaEC"), Page);
    LivingAreaFractionST = Caption(QStringLiteral("or enter a fraction between 0 and 1"), Page);
    LivingAreaFractionST->setObjectName(QStringLiteral("LivingAreaFractionST"));
    LivingAreaFractionEC = FixedWidthEdit(QStringLiteral("LivingAreaFractionEC"), Page);
    living->addWidget(LivingAreaST, 0, 0);
    living->addWidget(LivingAreaEC, 0, 1);
    living->addWidget(LivingAreaFractionST, 1, 0, Qt::AlignRight);
    living->addWidget(LivingAreaFractionEC, 1, 1);
    SelfContainedFlatCB =
        NamedCheck(QStringLiteral("Self contained flat"), QStringLiteral("SelfContainedFlatCB"));
    living->addWidget(SelfContainedFlatCB, 2, 0);
    living->setColumnStretch(0, 1);
    layout->addLayout(living);
    layout->addStretch(1);

    // The rules are connected once the edits and captions they touch exist. RoomSizesChange works
    // out the four rows afresh, so it need not be told which edit changed.
    for (const FloorRow& row : FloorRows) {
        ConnectChangeRule(row.area, this, [this] { RoomSizesChange(); });
        ConnectChangeRule(row.height, this, [this] { RoomSizesChange(); });
    }
    // Here the rule does need the sender, because the edit that was typed in decides which of the
    // two is worked out from the other.
    ConnectChangeRule(LivingAreaEC, this, [this] { LivingAreaChange(LivingAreaEC); });
    ConnectChangeRule(LivingAreaFractionEC, this,
                      [this] { LivingAreaChange(LivingAreaFractionEC); });
}

// The left column holds the test, the ventilation type and the counts, the right one the
// construction. MakeBoxLabels must have run. The captions that depend on the country are completed
// by SouthernIrelandRules, and PressurisationTestCBs switches between the test result and the
// construction.
void Dlg::BuildVentilationPage(QWidget* Page) {
    auto* layout = new QHBoxLayout(Page);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);

    PressurisationTestQueryGB =
        new QGroupBox(QStringLiteral(" Has a pressurisation test carried out? "), Page);
    PressurisationTestQueryGB->setObjectName(QStringLiteral("PressurisationTestQueryGB"));
    auto* query = new QHBoxLayout(PressurisationTestQueryGB);
    // There are two buttons but three stored answers; neither button checked stands for the
    // undefined one, as LoadVentilation and SaveVentilation treat it.
    PressTestYesRB = NamedRadio(QStringLiteral("Yes"), QStringLiteral("PressTestYesRB"));
    PressTestNoRB = NamedRadio(QStringLiteral("No"), QStringLiteral("PressTestNoRB"));
    query->addWidget(PressTestYesRB);
    query->addWidget(PressTestNoRB);
    query->addStretch(1);
    left->addWidget(PressurisationTestQueryGB);

    PressurisationTestResultGB =
        new QGroupBox(QStringLiteral(" Pressurisation Test Result "), Page);
    PressurisationTestResultGB->setObjectName(QStringLiteral("PressurisationTestResultGB"));
    auto* result = new QFormLayout(PressurisationTestResultGB);
    L50EC = FixedWidthEdit(QStringLiteral("L50EC"), PressurisationTestResultGB);
    result->addRow(QStringLiteral("Test result, measured (Q50)"), L50EC);
    left->addWidget(PressurisationTestResultGB);

    // The group's value is cast to and from BuildingVentilations, so the order of these captions
    // is part of the data's meaning and not just of the layout.
    VentilationTypeRG =
        new RadioGroupBox(QStringLiteral("VentilationTypeRG"), QStringLiteral(" Ventilation Type "),
                          {QStringLiteral("Natural ventilation"),
                           QStringLiteral("Mechanical ventilation without heat recovery"),
                           QStringLiteral("Mechanical ventilation with heat recovery")},
                          Page);
    left->addWidget(VentilationTypeRG);

    auto* counts = new QGridLayout;
    ChimneysSE = CountEdit(QStringLiteral("ChimneysSE"));
    FluesSE = CountEdit(QStringLiteral("FluesSE"));
    FansSE = CountEdit(QStringLiteral("FansSE"));
    ShelteredSidesEC = FixedWidthEdit(QStringLiteral("ShelteredSidesEC"), Page);
    // These three captions start empty because their wording depends on the country;
    // SouthernIrelandRules has to run before they show any text.
    ChimneysST = Caption(QString(), Page);
    FluesST = Caption(QString(), Page);
    FansST = Caption(QString(), Page);
    // Each entry ties a caption to its edit and its box label, and its place in the array is its
    // grid row. Box20 sits beside the sheltered sides, so the labels do not run in number order
    // down the page.
    const std::array<std::tuple<QLabel*, QWidget*, BoxLabel>, 4> countRows = {{
        {ChimneysST, ChimneysSE, Box7},
        {FluesST, FluesSE, Box8},
        {FansST, FansSE, Box9},
        {Caption(QStringLiteral("Number of sheltered sides"), Page), ShelteredSidesEC, Box20},
    }};
    for (int row = 0; row < static_cast<int>(countRows.size()); ++row) {
        const auto& [label, edit, box] = countRows[static_cast<std::size_t>(row)];
        counts->addWidget(label, row, 0);
        counts->addWidget(edit, row, 1);
        counts->addWidget(BoxLabels[box], row, 2);
    }
    // A label without a buddy shows ampersands as they are, so the doubled one is reduced to a
    // single "&" before it is set.
    DraughtStrippedST = Caption(QStringLiteral("% of windows && doors draught stripped *")
                                    .replace(QLatin1String("&&"), QLatin1String("&")),
                                Page);
    PercentDraughtStrippedEC = FixedWidthEdit(QStringLiteral("PercentDraughtStrippedEC"), Page);
    // Row 4 follows the four entries of countRows, which fill rows 0 to 3. A further entry there
    // would need this row and the note's row moved down.
    counts->addWidget(DraughtStrippedST, 4, 0);
    counts->addWidget(PercentDraughtStrippedEC, 4, 1);
    counts->addWidget(BoxLabels[Box16], 4, 2);
    DraughtStrippedNoteST = Caption(
        QStringLiteral("* Enter 100 for new dwellings which are to comply with the Building "
                       "Regulations"),
        Page);
    DraughtStrippedNoteST->setWordWrap(true);
    // The note spans the caption, edit and label columns, so its long text wraps across the whole
    // grid instead of widening the first column.
    counts->addWidget(DraughtStrippedNoteST, 5, 0, 1, 3);
    counts->setColumnStretch(0, 1);
    left->addLayout(counts);

    // These counts have fields of their own in the dwelling, moved by LoadSouthernIrelandCounts
    // and SaveSouthernIrelandCounts and not through VentValues. SouthernIrelandRules shows the
    // group for that country alone.
    SouthernIrelandVentsGB = new QGroupBox(QString(), Page);
    SouthernIrelandVentsGB->setObjectName(QStringLiteral("SouthernIrelandVentsGB"));
    auto* irish = new QFormLayout(SouthernIrelandVentsGB);
    SI_NumberOfLargePermanentVentsSE =
        CountEdit(QStringLiteral("SI_NumberOfLargePermanentVentsSE"));
    SI_NumberOfSmallPermanentVentsSE =
        CountEdit(QStringLiteral("SI_NumberOfSmallPermanentVentsSE"));
    SI_NumberOfFansAndV98FluelessGasFiresSE =
        CountEdit(QStringLiteral("SI_NumberOfFansAndV98FluelessGasFiresSE"));
    SI_NumberOfExtDoorsWithoutDraughtLobbiesSE =
        CountEdit(QStringLiteral("SI_NumberOfExtDoorsWithoutDraughtLobbiesSE"));
    irish->addRow(QStringLiteral("Large permanent vents (>5000\u00b2mm)"),
                  SI_NumberOfLargePermanentVentsSE);
    irish->addRow(QStringLiteral("Small permanent vents (<5000\u00b2mm)"),
                  SI_NumberOfSmallPermanentVentsSE);
    irish->addRow(QStringLiteral("Number of fans"), SI_NumberOfFansAndV98FluelessGasFiresSE);
    irish->addRow(QStringLiteral("External doors without draught lobby"),
                  SI_NumberOfExtDoorsWithoutDraughtLobbiesSE);
    left->addWidget(SouthernIrelandVentsGB);
    left->addStretch(1);

    ConstructionGB = new QGroupBox(QStringLiteral(" Construction "), Page);
    ConstructionGB->setObjectName(QStringLiteral("ConstructionGB"));
    auto* construction = new QVBoxLayout(ConstructionGB);
    auto* storeys = new QHBoxLayout;
    // RoomSizesChange writes the number of storeys here, so a typed number lasts only until a
    // floor's area or height changes.
    NumberOfStoreysEC = FixedWidthEdit(QStringLiteral("NumberOfStoreysEC"), ConstructionGB);
    storeys->addWidget(Caption(QStringLiteral("Number of storeys"), ConstructionGB), 1);
    storeys->addWidget(NumberOfStoreysEC);
    storeys->addWidget(BoxLabels[Box11]);
    construction->addLayout(storeys);
    // Built with the captions for the other countries; SouthernIrelandRules later changes the
    // texts on the same buttons without rebuilding the group.
    ConstructionTypeRG = new RadioGroupBox(QStringLiteral("ConstructionTypeRG"),
                                           QStringLiteral(" Construction Type "),
                                           ConstructionTypeCaptions(false), ConstructionGB);
    FloorTypeRG = new RadioGroupBox(QStringLiteral("FloorTypeRG"), QStringLiteral(" Floor Type "),
                                    {QStringLiteral("Non timber floor"),
                                     QStringLiteral("Unsealed suspended timber floor"),
                                     QStringLiteral("Sealed suspended timber floor")},
                                    ConstructionGB);
    LobbyTypeRG = new RadioGroupBox(
        QStringLiteral("LobbyTypeRG"), QStringLiteral(" Lobby Type "),
        {QStringLiteral("No draught lobby"), QStringLiteral("Draught lobby")}, ConstructionGB);
    // The casts give the list one element type; three pointers of differing classes would not form
    // an initializer list for the loop.
    for (QWidget* each : {static_cast<QWidget*>(ConstructionTypeRG),
                          static_cast<QWidget*>(FloorTypeRG), static_cast<QWidget*>(LobbyTypeRG)})
        construction->addWidget(each);
    right->addWidget(ConstructionGB);
    right->addStretch(1);

    // Each button passes itself, and PressurisationTestCBs compares that pointer to decide which
    // group to show.
    ConnectClickRule(PressTestYesRB, this, [this] { PressurisationTestCBs(PressTestYesRB); });
    ConnectClickRule(PressTestNoRB, this, [this] { PressurisationTestCBs(PressTestNoRB); });
}

// ---- Transfer ----

void Dlg::LoadDimensions(const TDwelling& D) {
    // The dwelling counts floors from 1 and FloorRows from 0, so entry 1 goes to row 0 and entry 4
    // to row 3.
    for (int entry = 1; entry <= FloorCount; ++entry) {
        const FloorRow& row = FloorRows[static_cast<std::size_t>(entry - 1)];
        SetEditReal(row.area, D.FloorArea[entry]);
        SetEditReal(row.height, D.RoomHeight[entry], 3);
    }
    // The fraction is not read from the dwelling; it is derived from this area and the total floor
    // area.
    SetEditReal(LivingAreaEC, D.LivingArea);
    SelfContainedFlatCB->setChecked(D.OpenPlanFlat);
}

// Writes back only what can be entered. Volumes, totals and the living area fraction are derived
// on the page and are not stored from here.
void Dlg::SaveDimensions(TDwelling& D) const {
    for (int entry = 1; entry <= FloorCount; ++entry) {
        const FloorRow& row = FloorRows[static_cast<std::size_t>(entry - 1)];
        D.FloorArea[entry] = EditReal(row.area);
        D.RoomHeight[entry] = EditReal(row.height);
    }
    D.LivingArea = EditReal(LivingAreaEC);
    // The "Self contained flat" box is kept in the dwelling's OpenPlanFlat; LoadDimensions reads
    // the same field.
    D.OpenPlanFlat = SelfContainedFlatCB->isChecked();
}

// VentValues is used from index 1: chimneys, flues, fans, sheltered sides, storeys, percentage
// draught stripped, and the test result at 7. SaveVentilation uses the same indexes, and a change
// to one method must be made in the other.
void Dlg::LoadVentilation(const TDwelling& D) {
    SetEditReal(L50EC, D.VentValues[7]);
    // The stored values are reals while a spin box holds whole numbers, so 1.6 is shown as 2.
    // SaveVentilation then stores the 2, so a fractional count does not survive loading and
    // saving.
    ChimneysSE->setValue(qRound(D.VentValues[1]));
    FluesSE->setValue(qRound(D.VentValues[2]));
    FansSE->setValue(qRound(D.VentValues[3]));
    SetEditReal(ShelteredSidesEC, D.VentValues[4], 1);
    SetEditReal(NumberOfStoreysEC, D.VentValues[5], 0);
    SetEditReal(PercentDraughtStrippedEC, D.VentValues[6], 1);
    // The enum's number goes to the group unchanged and SaveVentilation casts it back, so the
    // numbering of the enum and of the group must agree. The same holds for the lobby, ventilation
    // and construction types.
    FloorTypeRG->setValue(static_cast<int>(D.FloorType));
    LobbyTypeRG->setValue(static_cast<int>(D.DraughtLobby));
    // Clearing comes first because an undefined answer checks neither button below; without it the
    // button from an earlier load would stay checked and be saved as an answer.
    UncheckAllButtons(PressurisationTestQueryGB);
    if (D.PressTest == PressTests::id_PressTest)
        PressTestYesRB->setChecked(true);
    else if (D.PressTest == PressTests::id_NoPressTest)
        PressTestNoRB->setChecked(true);
    VentilationTypeRG->setValue(static_cast<int>(D.VentType));
    ConstructionTypeRG->setValue(static_cast<int>(D.ConstructionType));
}

// Reads the controls whether or not they are visible, so the values SouthernIrelandRules puts into
// hidden controls reach the dwelling through here.
void Dlg::SaveVentilation(TDwelling& D) const {
    D.VentValues[1] = ChimneysSE->value();
    D.VentValues[2] = FluesSE->value();
    D.VentValues[3] = FansSE->value();
    D.VentValues[4] = EditReal(ShelteredSidesEC);
    D.VentValues[5] = EditReal(NumberOfStoreysEC);
    D.VentValues[6] = EditReal(PercentDraughtStrippedEC);
    D.VentValues[7] = EditReal(L50EC);
    // With neither button checked the answer is stored as undefined, so an unanswered question
    // stays unanswered after loading and saving.
    D.PressTest = PressTestYesRB->isChecked()  ? PressTests::id_PressTest
                  : PressTestNoRB->isChecked() ? PressTests::id_NoPressTest
                                               : PressTests::id_UndefinedPressTest;
    D.VentType = static_cast<BuildingVentilations>(VentilationTypeRG->value());
    D.ConstructionType = static_cast<ConstructionTypes>(ConstructionTypeRG->value());
    D.FloorType = static_cast<FloorTypes>(FloorTypeRG->value());
    D.DraughtLobby = static_cast<DraughtLobbys>(LobbyTypeRG->value());
}

void Dlg::LoadSouthernIrelandCounts(const TDwelling& D) {
    // Sets the same group as LoadVentilation, from the same field. Its counterpart for saving is
    // in SaveVentilation, not in SaveSouthernIrelandCounts.
    ConstructionTypeRG->setValue(static_cast<int>(D.ConstructionType));
    SI_NumberOfLargePermanentVentsSE->setValue(D.SI_NumberOfLargePermanentVents);
    SI_NumberOfSmallPermanentVentsSE->setValue(D.SI_NumberOfSmallPermanentVents);
    SI_NumberOfFansAndV98FluelessGasFiresSE->setValue(D.SI_NumberOfFans);
    SI_NumberOfExtDoorsWithoutDraughtLobbiesSE->setValue(
        D.SI_NumberOfExtDoorsWithoutDraughtLobbies);
    // The dwelling numbers the choices from 1 and the combo box from 0: a stored 1 selects item 0.
    // A stored 0 gives index -1, which leaves the combo box without a selection.
    SIHeatingSystemCB->setCurrentIndex(D.SI_HeatingSystem - 1);
    SIHeatingControlsCB->setCurrentIndex(D.SI_HeatingControls - 1);
}

void Dlg::SaveSouthernIrelandCounts(TDwelling& D) const {
    D.SI_NumberOfLargePermanentVents = SI_NumberOfLargePermanentVentsSE->value();
    D.SI_NumberOfSmallPermanentVents = SI_NumberOfSmallPermanentVentsSE->value();
    D.SI_NumberOfFans = SI_NumberOfFansAndV98FluelessGasFiresSE->value();
    D.SI_NumberOfExtDoorsWithoutDraughtLobbies =
        SI_NumberOfExtDoorsWithoutDraughtLobbiesSE->value();
    // Undoes the shift made on loading. No selection is index -1 and is stored as 0, so that state
    // also survives loading and saving.
    D.SI_HeatingSystem = SIHeatingSystemCB->currentIndex() + 1;
    D.SI_HeatingControls = SIHeatingControlsCB->currentIndex() + 1;
}

// Fits the dialog to the dwelling's country. It reaches controls beyond these two pages, such as
// the heating groups and the solar panel area, so those must exist as well. It has to follow
// LoadVentilation, which would otherwise overwrite the fixed answers set at the end. For other
// countries it changes visibility, enabling and captions but no values.
void Dlg::SouthernIrelandRules(const TDwelling& D) {
    const bool irish = D.Country == Countries::id_SoutherIreland;
    for (QLabel* box : BoxLabels)
        box->setVisible(!irish);
    // A control hidden here still holds its value and can still be saved. A new control that does
    // not apply to Southern Ireland belongs in this list, and needs a fixed value below if its
    // content matters.
    for (QWidget* each :
         {static_cast<QWidget*>(LivingAreaST), static_cast<QWidget*>(LivingAreaEC),
          static_cast<QWidget*>(LivingAreaFractionST), static_cast<QWidget*>(LivingAreaFractionEC),
          static_cast<QWidget*>(SelfContainedFlatCB), static_cast<QWidget*>(DraughtStrippedST),
          static_cast<QWidget*>(PercentDraughtStrippedEC),
          static_cast<QWidget*>(DraughtStrippedNoteST), static_cast<QWidget*>(LobbyTypeRG),
          static_cast<QWidget*>(VentilationTypeRG), static_cast<QWidget*>(SolarPanelAreaST),
          static_cast<QWidget*>(SolarPanelAreaEC), static_cast<QWidget*>(SolarPanelAreaBoxST),
          static_cast<QWidget*>(EnglandPrimHeatingGB)})
        each->setVisible(!irish);
    SIPrimHeatingGB->setVisible(irish);
    SouthernIrelandVentsGB->setVisible(irish);
    // The question is greyed and not hidden, so the "No" set below remains in view but cannot be
    // changed.
    PressurisationTestQueryGB->setEnabled(!irish);
    ChimneysST->setText(irish ? QStringLiteral("Number of large flues/chimneys")
                              : QStringLiteral("Number of chimneys"));
    FluesST->setText(irish ? QStringLiteral("Number of small flues")
                           : QStringLiteral("Number of flues"));
    FansST->setText(irish ? QStringLiteral("Number of passive vents")
                          : QStringLiteral("Number of fans & passive vents"));
    // Only the button texts change, so the selected construction type stays selected. The group
    // must have no more buttons than the two captions, because at() needs a valid index.
    const QStringList types = ConstructionTypeCaptions(irish);
    for (int item = 0; item < ConstructionTypeRG->count(); ++item)
        ConstructionTypeRG->button(item)->setText(types.at(item));
    if (!irish)
        return;
    // Sets the answers the user can no longer give: no solar panel area, no pressurisation test,
    // the first lobby type ("No draught lobby") and the first ventilation type ("Natural
    // ventilation"). Without this, whatever the hidden or greyed controls held before would be
    // saved.
    SolarPanelAreaEC->setText(QStringLiteral("0"));
    PressTestNoRB->setChecked(true);
    LobbyTypeRG->setItemIndex(0);
    VentilationTypeRG->setItemIndex(0);
}

// ---- Rules ----

void Dlg::RoomSizesChange() {
    // 1 to 3: the storey rule of the SAP 2009/2012 dialog over four rows (the others empty).
    StoreyRowsTexts texts;
    // The texts are handed over as typed, and the rows of texts beyond the four floors stay empty.
    for (std::size_t row = 0; row < FloorRows.size(); ++row)
        texts[row] = {FloorRows[row].area->text(), FloorRows[row].height->text()};
    const StoreyFigures figures = WorkOutStoreys(texts);
    for (std::size_t row = 0; row < FloorRows.size(); ++row)
        FloorRows[row].volume->setText(figures.volumes[row]);
    TotalFloorAreaST->setText(figures.totalFloorArea);
    TotalVolumeST->setText(figures.dwellingVolume);
    // Replaces whatever the edit held, including a number the user typed.
    NumberOfStoreysEC->setText(QString::number(figures.storeys));
    // 4. The two-decimal fraction stays; the living area is worked out again from it.
    const double total = EditorReal(figures.totalFloorArea);
    // The two setText calls below would otherwise start LivingAreaChange through the change rules,
    // and each edit would rewrite the other. The flag holds until the method ends.
    const ScopedFlag back(FromTheBack);
    // The order matters: the second line reads the rounded fraction the first has just written.
    // With a living area of 25 and a total of 80, 0.3125 becomes 0.31 and the area becomes 24.8.
    // Running it again with the same total gives 0.31 once more, so the pair settles.
    LivingAreaFractionEC->setText(LivingAreaFractionText2005(EditReal(LivingAreaEC), total));
    LivingAreaEC->setText(LivingAreaOfFractionText2005(EditReal(LivingAreaFractionEC), total));
}

// Works out the edit that was not typed in and leaves the typed one alone, unlike RoomSizesChange,
// which rewrites both.
void Dlg::LivingAreaChange(QLineEdit* Changed) {
    // The text is being set by one of the rules and not by the user, so there is nothing to
    // answer.
    if (FromTheBack)
        return;
    const ScopedFlag back(FromTheBack);
    // The total comes from the caption, so it is the figure RoomSizesChange last displayed.
    const double total = EditorReal(TotalFloorAreaST->text());
    // With a total of 80, typing 20 as the area gives the fraction 0.25, and typing 0.3 as the
    // fraction gives the area 24.
    if (Changed == LivingAreaEC)
        LivingAreaFractionEC->setText(LivingAreaFractionText2005(EditReal(LivingAreaEC), total));
    else
        LivingAreaEC->setText(LivingAreaOfFractionText2005(EditReal(LivingAreaFractionEC), total));
}

// Shows the construction details after "No" and the test result after "Yes", one in place of the
// other. A pointer to neither button would hide both groups. Only visibility changes; the hidden
// group keeps its values and they are still saved.
void Dlg::PressurisationTestCBs(QRadioButton* Clicked) {
    ConstructionGB->setVisible(Clicked == PressTestNoRB);
    PressurisationTestResultGB->setVisible(Clicked == PressTestYesRB);
}
