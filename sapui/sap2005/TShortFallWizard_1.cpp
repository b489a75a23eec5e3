/*
 * Builds the short-fall dialog and moves its figures between the controls and a dwelling. The
 * constructor creates the controls and ties the heating lists and fireplace check boxes to their
 * rules. On load, each heating is selected first, its dependent lists are refilled, and only then
 * are the stored fuels looked up in them; the chimney rules run last and can override the
 * secondary heating. On store, the controls are read back as they stand. The flag m_inSetup is
 * shared by loading and SetupControls, and while it is set the chimney rules do nothing.
 */
#include "sapui/sap2005/TShortFallWizard_1.h"

#include "core/Common.h"
#include "core/text/NumberFormat.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "sap2005/SimplifiedDialogRules.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapui/SapDialogParts.h"
#include "uvalueui/material/DialogParts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Refills a list; a list of one item has it chosen.
void FillList(QComboBox* Box, const QStringList& Items) {
    // Adding items to an empty QComboBox makes the first one current by itself, so the index is
    // set explicitly afterwards: three fuels end with no choice (-1), a single fuel ends at index
    // 0, and an empty list stays at -1.
    Box->clear();
    Box->addItems(Items);
    Box->setCurrentIndex(Items.size() == 1 ? 0 : -1);
}

// Chooses the item of that text; none when there is none.
void ChooseText(QComboBox* Box, const QString& Text) {
    // By default findText compares the whole text, case included, and returns -1 when nothing
    // fits. That clears the choice, even a lone item that FillList has just chosen.
    Box->setCurrentIndex(Box->findText(Text));
}

} // namespace

TShortFallWizard_1::TShortFallWizard_1(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TShortFallWizard_1"));
    setWindowTitle(QStringLiteral("Short Fall SAP"));

    // Runs in parallel with the array of edits: entry i here names the edit that entry i there
    // points to. Add or move an edit at the same place in both, because the loop takes its length
    // from edits alone.
    const char* editNames[] = {
        "GroundFloorArea1EC",      "GroundFloorArea2EC",         "GrossWallArea1EC",
        "GrossWallArea2EC",        "AverageRoomHeightEC",        "NumberOfStoriesEC",
        "RoofLightAreaEC",         "NumberOfExternalDoorsEC",    "WindowAreaEC",
        "GrossPitchedRoofArea1EC", "GrossPitchedRoofArea2EC",    "GrossFlatRoofAreaEC",
        "SortFall_LivingAreaEC",   "SortFall_OtherFloorAreasEC", "L50EC"};
    // Holds the addresses of the member pointers, since the members have no value until the loop
    // assigns them.
    QLineEdit** edits[] = {
        &GroundFloorArea1EC,      &GroundFloorArea2EC,         &GrossWallArea1EC,
        &GrossWallArea2EC,        &AverageRoomHeightEC,        &NumberOfStoriesEC,
        &RoofLightAreaEC,         &NumberOfExternalDoorsEC,    &WindowAreaEC,
        &GrossPitchedRoofArea1EC, &GrossPitchedRoofArea2EC,    &GrossFlatRoofAreaEC,
        &SortFall_LivingAreaEC,   &SortFall_OtherFloorAreasEC, &L50EC};
    for (std::size_t i = 0; i < std::size(edits); ++i) {
        *edits[i] = NamedEdit(QString::fromLatin1(editNames[i]));
        (*edits[i])->setMaximumWidth(90);
        (*edits[i])->setMinimumWidth(70);
    }

    // The areas: a row each, the two types side by side.
    auto* areas = new QGridLayout;
    areas->addWidget(new QLabel(QStringLiteral("Type 1")), 0, 1);
    areas->addWidget(new QLabel(QStringLiteral("Type 2")), 0, 2);
    // Row 0 holds the two headings, so the captions start at 1. The lambda captures row by
    // reference and moves it on, which makes the order of the addRow calls the order on screen.
    int row = 1;
    auto addRow = [&](const QString& Caption, QLineEdit* First, QLineEdit* Second = nullptr) {
        auto* label = new QLabel(Caption);
        label->setWordWrap(true);
        label->setMinimumWidth(260);
        areas->addWidget(label, row, 0);
        areas->addWidget(First, row, 1);
        // A figure without a second type leaves its Type 2 cell empty.
        if (Second)
            areas->addWidget(Second, row, 2);
        ++row;
    };
    addRow(QStringLiteral("Ground floor area (m²)"), GroundFloorArea1EC, GroundFloorArea2EC);
    addRow(QStringLiteral("Gross exposed wall area (area including glazing) (m²)"),
           GrossWallArea1EC, GrossWallArea2EC);
    addRow(QStringLiteral("Gross pitched roof area (m²)"), GrossPitchedRoofArea1EC,
           GrossPitchedRoofArea2EC);
    addRow(QStringLiteral("Gross flat roof area (m²)"), GrossFlatRoofAreaEC);
    addRow(QStringLiteral("Average room height (m)"), AverageRoomHeightEC);
    addRow(QStringLiteral("Number of stories"), NumberOfStoriesEC);
    addRow(QStringLiteral("Upper floor areas (if different from ground floor area) (m²)"),
           SortFall_OtherFloorAreasEC);
    addRow(QStringLiteral("Living area (m²)"), SortFall_LivingAreaEC);
    addRow(QStringLiteral("Window area (m²)"), WindowAreaEC);
    addRow(QStringLiteral("Rooflight area (m²)"), RoofLightAreaEC);
    addRow(QStringLiteral("Number of external doors at 1.8m² each"), NumberOfExternalDoorsEC);
    areas->setColumnStretch(0, 1);
    // By now row is one past the last filled row; giving that empty row the stretch keeps the
    // filled ones together at the top.
    areas->setRowStretch(row, 1);

    PrimaryHeatingCB = new CodedComboBox;
    PrimaryHeatingCB->setObjectName(QStringLiteral("PrimaryHeatingCB"));
    PrimaryHeatingCB->setDrawnText(&CodedItemCode);
    PrimaryHeatingCB->addItems(ShortFallPrimaryHeatingItems());
    // Undoes the automatic choice of the first item, so that a new dialog starts with no heating.
    // The same is done for the secondary heating.
    PrimaryHeatingCB->setCurrentIndex(-1);
    SecondaryHeatingCB = new CodedComboBox;
    SecondaryHeatingCB->setObjectName(QStringLiteral("SecondaryHeatingCB"));
    SecondaryHeatingCB->setDrawnText(&CodedItemCode);
    SecondaryHeatingCB->addItems(ShortFallSecondaryHeatingItems());
    SecondaryHeatingCB->setCurrentIndex(-1);
    PrimaryFuelCB = NamedList(QStringLiteral("PrimaryFuelCB"));
    SecondaryFuelCB = NamedList(QStringLiteral("SecondaryFuelCB"));
    HotWaterSourceCB = NamedList(QStringLiteral("HotWaterSourceCB"));
    // The casts give the braced list one element type; with a mix of CodedComboBox and QComboBox
    // pointers it could not be deduced.
    for (QComboBox* box :
         {static_cast<QComboBox*>(PrimaryHeatingCB), static_cast<QComboBox*>(SecondaryHeatingCB),
          PrimaryFuelCB, SecondaryFuelCB, HotWaterSourceCB})
        box->setMinimumContentsLength(34);
    auto* heating = new QFormLayout;
    heating->addRow(QStringLiteral("Primary heating"), PrimaryHeatingCB);
    heating->addRow(QStringLiteral("Primary heating fuel"), PrimaryFuelCB);
    heating->addRow(QStringLiteral("Source of domestic hot water"), HotWaterSourceCB);
    heating->addRow(QStringLiteral("Secondary heating"), SecondaryHeatingCB);
    heating->addRow(QStringLiteral("Secondary heating fuel"), SecondaryFuelCB);

    HeatEmmiterRG = new QGroupBox(QStringLiteral("Heat emmitters"));
    HeatEmmiterRG->setObjectName(QStringLiteral("HeatEmmiterRG"));
    RadiatorsRB = NamedRadio(QStringLiteral("Radiators"), QStringLiteral("RadiatorsRB"));
    UnderfloorConcreteRB =
        NamedRadio(QStringLiteral("Underfloor, pipes in screed or concrete slab"),
                   QStringLiteral("UnderfloorConcreteRB"));
    UnderfloorChipboardRB =
        NamedRadio(QStringLiteral("Underfloor, pipes in chipboard floor panels"),
                   QStringLiteral("UnderfloorChipboardRB"));
    // The layout belongs to the group box, so the buttons added to it become children of that box.
    // Radio buttons exclude each other among siblings, which keeps this group independent of the
    // q50 and SEDBUK groups.
    auto* emitters = new QVBoxLayout(HeatEmmiterRG);
    for (QRadioButton* b : {RadiatorsRB, UnderfloorConcreteRB, UnderfloorChipboardRB})
        emitters->addWidget(b);
    // An explicit hide stays in force when the dialog itself is shown. FillShortFallFuelLists
    // decides later whether the chosen heating needs the emitters.
    HeatEmmiterRG->hide();

    SourceOfq50GB = new QGroupBox(QStringLiteral("Source of q50 value"));
    SourceOfq50GB->setObjectName(QStringLiteral("SourceOfq50GB"));
    PressTestSourceOfQ50RB =
        NamedRadio(QStringLiteral("Pressure Test"), QStringLiteral("PressTestSourceOfQ50RB"));
    AssumedSourceOfQ50RB =
        NamedRadio(QStringLiteral("Assumed"), QStringLiteral("AssumedSourceOfQ50RB"));
    auto* q50 = new QFormLayout(SourceOfq50GB);
    auto* q50Choice = new QHBoxLayout;
    q50Choice->addWidget(PressTestSourceOfQ50RB);
    q50Choice->addWidget(AssumedSourceOfQ50RB);
    q50->addRow(q50Choice);
    // The figure captioned q50 is held in L50EC and travels as SortFall_L50Value.
    q50->addRow(QStringLiteral("q50 (m³/m².h)"), L50EC);

    BoilerEfficiencyRG = new QGroupBox(QStringLiteral("Boiler Efficiency"));
    BoilerEfficiencyRG->setObjectName(QStringLiteral("BoilerEfficiencyRG"));
    SEDBUKA_RB = NamedRadio(QStringLiteral("SEDBUK A - 90%+"), QStringLiteral("SEDBUKA_RB"));
    SEDBUKB_RB = NamedRadio(QStringLiteral("SEDBUK B - 86%+"), QStringLiteral("SEDBUKB_RB"));
    auto* sedbuk = new QHBoxLayout(BoilerEfficiencyRG);
    sedbuk->addWidget(SEDBUKA_RB);
    sedbuk->addWidget(SEDBUKB_RB);

    SelfContainedFlatCB =
        NamedCheck(QStringLiteral("Self contained flat"), QStringLiteral("SelfContainedFlatCB"));
    // The box stays hidden in this class, but its state is still loaded and stored, so the
    // dwelling's value passes through the form.
    SelfContainedFlatCB->hide();
    OpenChimnyButNoHeaterCB =
        NamedCheck(QStringLiteral("Open chimney or flue is installed but no actual heater"),
                   QStringLiteral("OpenChimnyButNoHeaterCB"));
    GasPointByHarthCB = NamedCheck(QStringLiteral("Gas pointer is located adjacent to hearth"),
                                   QStringLiteral("GasPointByHarthCB"));
    // SetupControls shows this box only while the open chimney box is ticked.
    GasPointByHarthCB->hide();
    SmokelessAreaCB =
        NamedCheck(QStringLiteral("Smokeless area"), QStringLiteral("SmokelessAreaCB"));
    isHETASPrimSolidFuelRoomHeaterCB =
        NamedCheck(QStringLiteral("Solid fuel room heater is HETAS approved"),
                   QStringLiteral("isHETASPrimSolidFuelRoomHeaterCB"));

    auto* right = new QVBoxLayout;
    right->addLayout(heating);
    right->addWidget(HeatEmmiterRG);
    right->addWidget(BoilerEfficiencyRG);
    right->addWidget(SourceOfq50GB);
    for (QCheckBox* box : {SelfContainedFlatCB, OpenChimnyButNoHeaterCB, GasPointByHarthCB,
                           SmokelessAreaCB, isHETASPrimSolidFuelRoomHeaterCB})
        right->addWidget(box);
    right->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(areas, 1);
    columns->addSpacing(12);
    columns->addLayout(right, 1);
    // Tying the nested layouts to the dialog makes the controls in them its children, so Qt
    // deletes them together with it.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(OkCancelButtons(this));

    // The rules are connected after the heating lists are filled and reset, so that this
    // preparation cannot trigger them.
    ConnectChoiceRule(PrimaryHeatingCB, this, [this] { FillShortFallFuelLists(); });
    ConnectChoiceRule(SecondaryHeatingCB, this, [this] { FillSecondaryFuelList(); });
    for (QCheckBox* box : {OpenChimnyButNoHeaterCB, GasPointByHarthCB, SmokelessAreaCB})
        ConnectClickRule(box, this, [this] { SetupControls(); });
}

// Starts from empty lists and hidden emitters, so that the early return for no heating leaves
// nothing behind from the previous one. Each call discards the fuel and hot water choices, which
// is why loading restores those texts only afterwards.
void TShortFallWizard_1::FillShortFallFuelLists() {
    PrimaryFuelCB->clear();
    HotWaterSourceCB->clear();
    HeatEmmiterRG->hide();
    if (PrimaryHeatingCB->currentIndex() < 0)
        return;
    const QString item = PrimaryHeatingCB->currentText();
    FillList(PrimaryFuelCB, ShortFallPrimaryFuels(item));
    // Field 2 of the item decides about the emitters: only the exact text "1" shows the group, any
    // other or empty value keeps it hidden.
    HeatEmmiterRG->setVisible(ShortFallItemField(item, 2) == QLatin1String("1"));
    FillList(HotWaterSourceCB, ShortFallHotWaterSources(item));
    // A heading is no heating.
    if (ShortFallItemField(item, 1).isEmpty())
        PrimaryHeatingCB->setCurrentIndex(-1);
}

void TShortFallWizard_1::FillSecondaryFuelList() {
    // Without a selection an empty text is used for the lookup. The index test below keeps that
    // case apart from a heading, whose first field is empty as well.
    const QString item =
        SecondaryHeatingCB->currentIndex() >= 0 ? SecondaryHeatingCB->currentText() : QString();
    FillList(SecondaryFuelCB, ShortFallSecondaryFuels(item));
    if (SecondaryHeatingCB->currentIndex() >= 0 && ShortFallItemField(item, 1).isEmpty())
        SecondaryHeatingCB->setCurrentIndex(-1);
}

// The chimney box is tested first, then the gas pointer, then the smokeless area. Chimney and gas
// pointer give the gas item with fuel index 1; chimney alone gives the open fire item with fuel
// index 2 in a smokeless area and 6 elsewhere; without the chimney the user chooses freely.
void TShortFallWizard_1::SetupControls() {
    // Changing the boxes below may lead back here through their rules; the nested call then
    // returns at once. The load uses the same guard while it sets the boxes.
    if (m_inSetup)
        return;
    const ScopedFlag running(m_inSetup);
    // A fuel of the list as the rule names it; the one fuel of a one-item list otherwise.
    auto chooseFuel = [this](int Index) {
        // Indexes count from 0, so index 6 needs at least seven fuels. With a shorter list the
        // state left by FillList stands.
        if (Index < SecondaryFuelCB->count())
            SecondaryFuelCB->setCurrentIndex(Index);
    };
    if (OpenChimnyButNoHeaterCB->isChecked()) {
        GasPointByHarthCB->show();
        if (GasPointByHarthCB->isChecked()) {
            // Unticked before it is hidden, so that a tick the user cannot see is not stored as
            // SortFall_SmokelessArea.
            SmokelessAreaCB->setChecked(false);
            SmokelessAreaCB->hide();
            // The constant is a position in ShortFallSecondaryHeatingItems and has to follow any
            // reordering there. It must also point at a real heating, because
            // FillSecondaryFuelList deselects a heading row.
            SecondaryHeatingCB->setCurrentIndex(ShortFallGasPointSecondaryItem);
            // The refill has to come before chooseFuel, which tests its index against the current
            // list; a refill afterwards would drop the fuel again.
            FillSecondaryFuelList();
            chooseFuel(1);
        } else {
            SmokelessAreaCB->show();
            SecondaryHeatingCB->setCurrentIndex(ShortFallOpenFireSecondaryItem);
            FillSecondaryFuelList();
            chooseFuel(SmokelessAreaCB->isChecked() ? 2 : 6);
        }
        // Both chimney cases dictate the heating and fuel, so the user may not change them until
        // the chimney box is unticked.
        SecondaryHeatingCB->setEnabled(false);
        SecondaryFuelCB->setEnabled(false);
    } else {
        GasPointByHarthCB->hide();
        // The gas pointer has a meaning only with an open chimney, so its tick goes when the box
        // is hidden. The heating and fuel imposed before stay selected but can be changed again.
        GasPointByHarthCB->setChecked(false);
        SmokelessAreaCB->show();
        SecondaryHeatingCB->setEnabled(true);
        SecondaryFuelCB->setEnabled(true);
    }
}

void TShortFallWizard_1::DwellingToShortFallForm(const TSAP_V98_Dwelling& d) {
    struct Real {
        QLineEdit* edit;
        double value;
    };
    const Real reals[] = {
        {GroundFloorArea1EC, d.SortFall_GroundFloorArea1},
        {GroundFloorArea2EC, d.SortFall_GroundFloorArea2},
        {GrossWallArea1EC, d.SortFall_GrossWallArea1},
        {GrossWallArea2EC, d.SortFall_GrossWallArea2},
        {AverageRoomHeightEC, d.SortFall_AverageRoomHeight},
        {RoofLightAreaEC, d.SortFall_RoofLightAreaEC},
        {NumberOfExternalDoorsEC, d.SortFall_NumberOfExternalDoors},
        {WindowAreaEC, d.SortFall_WindowArea},
        {GrossPitchedRoofArea1EC, d.SortFall_GrossPitchedRoofArea1},
        {GrossPitchedRoofArea2EC, d.SortFall_GrossPitchedRoofArea2},
        {GrossFlatRoofAreaEC, d.SortFall_GrossFlatRoofArea},
        {SortFall_LivingAreaEC, d.SortFall_LivingArea},
        {SortFall_OtherFloorAreasEC, d.SortFall_OtherFloorAreas},
        {L50EC, d.SortFall_L50Value},
    };
    // Two decimals are shown and the store reads this text back, so finer digits do not survive a
    // load followed by a store.
    for (const Real& real : reals)
        real.edit->setText(FormatFixed(real.value, 2));
    NumberOfStoriesEC->setText(QString::number(d.SortFall_NumberOfStories));

    // Selecting the heating and refilling its lists must precede the ChooseText calls, which can
    // find a stored fuel only among the items of the current list.
    PrimaryHeatingCB->selectItem(d.SortFall_PrimaryHeating);
    FillShortFallFuelLists();
    SecondaryHeatingCB->selectItem(d.SortFall_SecondaryHeating);
    FillSecondaryFuelList();
    ChooseText(HotWaterSourceCB, d.SortFall_HotWaterSourceCB);
    ChooseText(PrimaryFuelCB, d.SortFall_PrimaryFuelCB);
    ChooseText(SecondaryFuelCB, d.SortFall_SecondaryFuelCB);

    // Qt refuses to uncheck the checked button of an exclusive group through setChecked(false).
    // Without this reset, a form loaded a second time with an undefined emitter would keep the
    // earlier choice.
    UncheckAllButtons(HeatEmmiterRG);
    switch (d.SortFall_WetHeatingEmitter) {
    case WetHeatingEmitters::id_WetEmmitterRadsz:
        RadiatorsRB->setChecked(true);
        break;
    case WetHeatingEmitters::id_WetUnderConcrete:
        UnderfloorConcreteRB->setChecked(true);
        break;
    case WetHeatingEmitters::id_WetUnderChipBoardz:
        UnderfloorChipboardRB->setChecked(true);
        break;
    default:
        break;
    }
    UncheckAllButtons(SourceOfq50GB);
    // At most one of the two comparisons holds; for an undefined source neither does and both
    // buttons stay off.
    PressTestSourceOfQ50RB->setChecked(d.SortFall_PressTest ==
                                       PressTestsV98::id_PressTestSourceOfQ50);
    AssumedSourceOfQ50RB->setChecked(d.SortFall_PressTest == PressTestsV98::id_AssumedSourceOfQ50);
    UncheckAllButtons(BoilerEfficiencyRG);
    SEDBUKA_RB->setChecked(d.SortFall_SEDBUKClassification ==
                           SortFall_SEDBUKClassifications::SortFall_SEDBUK_A);
    SEDBUKB_RB->setChecked(d.SortFall_SEDBUKClassification ==
                           SortFall_SEDBUKClassifications::SortFall_SEDBUK_B);
    // This box is paired with SortFall_OpenPlanFlat, here and when storing.
    SelfContainedFlatCB->setChecked(d.SortFall_OpenPlanFlat);
    {
        // The rules run once, after every box is set.
        const ScopedFlag filling(m_inSetup);
        OpenChimnyButNoHeaterCB->setChecked(d.SortFall_OpenChimnyButNoHeater);
        GasPointByHarthCB->setChecked(d.SortFall_GasPointByHarth);
        SmokelessAreaCB->setChecked(d.SortFall_SmokelessArea);
    }
    isHETASPrimSolidFuelRoomHeaterCB->setChecked(d.SortFall_isHETASPrimSolidFuelRoomHeater);
    // Called outside the block above, because inside it the guard would make it return at once.
    // With an open chimney it replaces the secondary heating and fuel just restored from the
    // dwelling.
    SetupControls();
}

// Mirrors DwellingToShortFallForm field by field; a control added to one needs its counterpart in
// the other, or its value is lost between load and store.
void TShortFallWizard_1::ShortFallFormToDwelling(TSAP_V98_Dwelling& d) const {
    d.SortFall_GroundFloorArea1 = StrToReal(GroundFloorArea1EC->text());
    d.SortFall_GroundFloorArea2 = StrToReal(GroundFloorArea2EC->text());
    d.SortFall_GrossWallArea1 = StrToReal(GrossWallArea1EC->text());
    d.SortFall_GrossWallArea2 = StrToReal(GrossWallArea2EC->text());
    d.SortFall_AverageRoomHeight = StrToReal(AverageRoomHeightEC->text());
    d.SortFall_NumberOfStories = StrToIntDefault(NumberOfStoriesEC->text(), false);
    d.SortFall_RoofLightAreaEC = StrToReal(RoofLightAreaEC->text());
    d.SortFall_NumberOfExternalDoors = StrToReal(NumberOfExternalDoorsEC->text());
    d.SortFall_WindowArea = StrToReal(WindowAreaEC->text());
    d.SortFall_GrossPitchedRoofArea1 = StrToReal(GrossPitchedRoofArea1EC->text());
    d.SortFall_GrossPitchedRoofArea2 = StrToReal(GrossPitchedRoofArea2EC->text());
    d.SortFall_GrossFlatRoofArea = StrToReal(GrossFlatRoofAreaEC->text());
    d.SortFall_LivingArea = StrToReal(SortFall_LivingAreaEC->text());
    d.SortFall_OtherFloorAreas = StrToReal(SortFall_OtherFloorAreasEC->text());
    // The whole item text is stored, the same form that selectItem receives on load; no selection
    // is stored as an empty text.
    d.SortFall_PrimaryHeating =
        PrimaryHeatingCB->currentIndex() >= 0 ? PrimaryHeatingCB->currentText() : QString();
    d.SortFall_SecondaryHeating =
        SecondaryHeatingCB->currentIndex() >= 0 ? SecondaryHeatingCB->currentText() : QString();
    d.SortFall_PrimaryFuelCB = PrimaryFuelCB->currentText();
    d.SortFall_SecondaryFuelCB = SecondaryFuelCB->currentText();
    d.SortFall_HotWaterSourceCB = HotWaterSourceCB->currentText();
    // The first checked button wins, and none checked is written as undefined, which loads again
    // as an empty group.
    d.SortFall_WetHeatingEmitter =
        RadiatorsRB->isChecked()             ? WetHeatingEmitters::id_WetEmmitterRadsz
        : UnderfloorConcreteRB->isChecked()  ? WetHeatingEmitters::id_WetUnderConcrete
        : UnderfloorChipboardRB->isChecked() ? WetHeatingEmitters::id_WetUnderChipBoardz
                                             : WetHeatingEmitters::id_WetEmmitterUndefined;
    d.SortFall_PressTest =
        PressTestSourceOfQ50RB->isChecked() ? PressTestsV98::id_PressTestSourceOfQ50
        : AssumedSourceOfQ50RB->isChecked() ? PressTestsV98::id_AssumedSourceOfQ50
                                            : PressTestsV98::id_UndefinedSourceOfQ50;
    d.SortFall_L50Value = StrToReal(L50EC->text());
    // There is no undefined case here: with neither button checked the dwelling keeps the
    // classification it already had.
    if (SEDBUKA_RB->isChecked())
        d.SortFall_SEDBUKClassification = SortFall_SEDBUKClassifications::SortFall_SEDBUK_A;
    else if (SEDBUKB_RB->isChecked())
        d.SortFall_SEDBUKClassification = SortFall_SEDBUKClassifications::SortFall_SEDBUK_B;
    d.SortFall_OpenPlanFlat = SelfContainedFlatCB->isChecked();
    d.SortFall_OpenChimnyButNoHeater = OpenChimnyButNoHeaterCB->isChecked();
    d.SortFall_GasPointByHarth = GasPointByHarthCB->isChecked();
    d.SortFall_SmokelessArea = SmokelessAreaCB->isChecked();
    d.SortFall_isHETASPrimSolidFuelRoomHeater = isHETASPrimSolidFuelRoomHeaterCB->isChecked();
}
