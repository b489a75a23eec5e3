/*
 * Edits the inputs of the Scottish simplified approach: fuel, exposed areas, seven storeys and the
 * living area. loadFrom copies the dwelling into the controls and saveTo copies them back, with
 * table row i standing for storey i + 1. Living area and fraction are two views of one value, and
 * a change of either rewrites the other. FromTheBack marks changes made by the code itself, which
 * keeps these two rules from triggering each other. canClose decides whether the dialog may end,
 * including by conversion to the full approach.
 */
#include "sapui/sap2005/TScotishSimplifiedApproachDlg.h"

#include "core/Common.h"
#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "corewidgets/dialogs/CloseCheckWalker.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "sap2005/SimplifiedDialogRules.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/project/SharedResultTexts.h"
#include "sapui/SapDialogParts.h"
#include "uvalueui/material/DialogParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The caption and name stem of one table row; ControlName builds the object names from the stem.
struct FloorRow {
    const char* caption;
    const char* name; // the controls are <name>AreaEC/<name>HeightEC/<name>AreaCB
};
// The order is the storey order 1 to 7 used by loadFrom and saveTo and must agree with
// HeatLossFlags. Reordering one without the other would attach areas and flags to the wrong
// storeys.
constexpr std::array<FloorRow, 7> kFloors = {{
    {"Basement floor", "BasementFloor"},
    {"Ground floor (1)", "GroundFloor1"},
    {"Ground floor (2)", "GroundFloor2"},
    {"Exposed floor", "ExposedFloor"},
    {"First floor", "FirstFloor"},
    {"Second floor", "SecondFloor"},
    {"Third  and other floors", "ThirdFloor"},
}};

// The heat-loss flags of the storeys 1 to 7 (of a const dwelling or not).
template <class Dwelling> auto HeatLossFlags(Dwelling& d) {
    // Returns pointers to the flags and not their values. From a const dwelling they point to
    // const and serve for reading in loadFrom; from a changeable one saveTo writes through them.
    // They are valid as long as the dwelling is.
    return std::array{&d.BasementFloorAreaIsHeatlossFloor, &d.GroundFloorArea1IsHeatlossFloor,
                      &d.GroundFloorArea2IsHeatlossFloor,  &d.ExposedFloorAreaIsHeatlossFloor,
                      &d.FirstFloorAreaIsHeatlossFloor,    &d.SecondFloorAreaIsHeatlossFloor,
                      &d.ThirdFloorAreaIsHeatlossFloor};
}

// "GroundFloor1" names its edits GroundFloorArea1EC and GroundFloorHeight1EC.
QString ControlName(const char* Name, const char* Kind) {
    QString name = QString::fromLatin1(Name);
    QString digit;
    // A final digit is moved behind the kind: "GroundFloor2" with "Height" gives
    // "GroundFloorHeight2", while "BasementFloor" with "Area" simply gives "BasementFloorArea".
    // The caller appends EC or CB.
    if (name.back().isDigit()) {
        digit = name.back();
        name.chop(1);
    }
    return name + QString::fromLatin1(Kind) + digit;
}

// The rules run while the user is typing, so this has to cope with empty and half-typed text;
// hence the conversion with a default.
double Number(const QLineEdit* Edit) {
    return StrToRealDefault(Edit->text(), false);
}

} // namespace

TScotishSimplifiedApproachDlg::TScotishSimplifiedApproachDlg(QWidget* parent)
    : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TScotishSimplifiedApproachDlg"));
    setWindowTitle(QStringLiteral("Scottish Simplified Approach"));

    MainFuelCB = new QComboBox;
    MainFuelCB->setObjectName(QStringLiteral("MainFuelCB"));
    MainFuelCB->addItems(ScottishMainFuelItems());
    // Adding items selects the first one, which would count as a fuel chosen by the user. Without
    // a row, canClose reports that no fuel is chosen.
    MainFuelCB->setCurrentIndex(-1);
    ExposedWallAreaEC = NamedEdit(QStringLiteral("ExposedWallAreaEC"));
    ExposedRoofAreaEC = NamedEdit(QStringLiteral("ExposedRoofAreaEC"));
    auto* top = new QGridLayout;
    auto addTop = [top](int Row, const QString& Caption, QWidget* Control) {
        auto* label = new QLabel(Caption);
        label->setWordWrap(true);
        top->addWidget(label, Row, 0);
        top->addWidget(Control, Row, 1);
    };
    addTop(0, QStringLiteral("Fuel for main heating system"), MainFuelCB);
    addTop(1,
           QStringLiteral("Exposed wall areas (including those between heated and unheated "
                          "spaces) (excluding glazing)"),
           ExposedWallAreaEC);
    addTop(2, QStringLiteral("Exposed roof areas (excluding glazing)"), ExposedRoofAreaEC);
    top->setColumnStretch(0, 1);

    auto* floors = new QGroupBox(QStringLiteral("Floors"));
    auto* grid = new QGridLayout(floors);
    grid->addWidget(new QLabel(QStringLiteral("Area (m²)")), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Av. Room\nheight (m)")), 0, 2);
    for (std::size_t i = 0; i < kFloors.size(); ++i) {
        // Row 0 of the grid holds the headings, so the storeys start at row 1.
        const int row = static_cast<int>(i) + 1;
        FloorAreaEC[i] = NamedEdit(ControlName(kFloors[i].name, "Area") + QStringLiteral("EC"));
        FloorHeightEC[i] = NamedEdit(ControlName(kFloors[i].name, "Height") + QStringLiteral("EC"));
        HeatLossFloorCB[i] = new QCheckBox(QStringLiteral("heat loss floor"));
        HeatLossFloorCB[i]->setObjectName(ControlName(kFloors[i].name, "Area") +
                                          QStringLiteral("CB"));
        // Ticks the basement, both ground floors and the exposed floor to begin with; loadFrom
        // replaces this with the stored flags.
        HeatLossFloorCB[i]->setChecked(i < 4);
        grid->addWidget(new QLabel(QString::fromLatin1(kFloors[i].caption)), row, 0);
        grid->addWidget(FloorAreaEC[i], row, 1);
        grid->addWidget(FloorHeightEC[i], row, 2);
        grid->addWidget(HeatLossFloorCB[i], row, 3);
        // floorChanged writes to TotalFloorAreaST and the living area edits, which are created
        // further down. No area or height may therefore be set before the constructor has made
        // them.
        ConnectChangeRule(FloorAreaEC[i], this, [this] { floorChanged(); });
        ConnectChangeRule(FloorHeightEC[i], this, [this] { floorChanged(); });
    }
    TotalFloorAreaST = NamedLabel(QStringLiteral("0.00"), QStringLiteral("TotalFloorAreaST"));
    const int totalRow = static_cast<int>(kFloors.size()) + 1;
    grid->addWidget(new QLabel(QStringLiteral("Total floor area")), totalRow, 0);
    grid->addWidget(TotalFloorAreaST, totalRow, 1, Qt::AlignRight);
    grid->addWidget(new QLabel(QStringLiteral("(m²)")), totalRow, 2);

    LivingAreaEC = NamedEdit(QStringLiteral("LivingAreaEC"));
    LivingAreaFractionEC = NamedEdit(QStringLiteral("LivingAreaFractionEC"));
    auto* living = new QGridLayout;
    auto* livingLabel = new QLabel(QStringLiteral(
        "Total floor area (m²) which is 'living area' i.e. is accessible from the living room  "
        "without opening doors or using stairs"));
    livingLabel->setWordWrap(true);
    living->addWidget(livingLabel, 0, 0);
    living->addWidget(LivingAreaEC, 0, 1);
    living->addWidget(new QLabel(QStringLiteral("or enter a fraction between 0 and 1")), 1, 0,
                      Qt::AlignRight);
    living->addWidget(LivingAreaFractionEC, 1, 1);
    living->setColumnStretch(0, 1);
    ConnectChangeRule(LivingAreaEC, this, [this] { livingAreaChanged(); });
    ConnectChangeRule(LivingAreaFractionEC, this, [this] { fractionChanged(); });

    OKBtn = NamedButton(QStringLiteral("OK"), QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = NamedButton(QStringLiteral("Cancel"), QStringLiteral("CancelBtn"));
    Button1 = NamedButton(QStringLiteral("Convert to Full Approach"), QStringLiteral("Button1"));
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Ends the dialog with a result of its own, by which canClose tells a conversion from OK.
    connect(Button1, &QPushButton::clicked, this, [this] { done(ConvertToFullApproach); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(floors);
    layout->addLayout(living);
    layout->addLayout(buttons);
    setMinimumWidth(560);
}

// Adds up from the edits and not from the label, so the rules and the close checks do not work
// with the total rounded for display.
double TScotishSimplifiedApproachDlg::totalFloorArea() const {
    std::array<double, ScottishFloorKinds> areas{};
    for (std::size_t i = 0; i < areas.size(); ++i)
        areas[i] = Number(FloorAreaEC[i]);
    return ScottishTotalFloorArea(areas);
}

// Keeps the total label up to date on every change. The fraction is renewed here only during
// loadFrom; when the user changes a storey, living area and fraction both stay as they are.
void TScotishSimplifiedApproachDlg::floorChanged() {
    const double total = totalFloorArea();
    TotalFloorAreaST->setText(FormatFixed(total, 2));
    if (!FromTheBack)
        return;
    // While the controls are filled the living area stays as stored; only its fraction follows.
    LivingAreaFractionEC->setText(FormatFixed(LivingAreaFraction(Number(LivingAreaEC), total), 2));
}

void TScotishSimplifiedApproachDlg::livingAreaChanged() {
    if (FromTheBack)
        return;
    const ScopedFlag guard(FromTheBack);
    LivingAreaFractionEC->setText(
        FormatFixed(LivingAreaFraction(Number(LivingAreaEC), totalFloorArea()), 2));
}

// The reverse of livingAreaChanged: a fraction of 0.3 with a total of 90 m² sets the living area
// to 27.00. While the total is 0 the area becomes 0.00.
void TScotishSimplifiedApproachDlg::fractionChanged() {
    if (FromTheBack)
        return;
    const ScopedFlag guard(FromTheBack);
    LivingAreaEC->setText(FormatFixed(Number(LivingAreaFractionEC) * totalFloorArea(), 2));
}

void TScotishSimplifiedApproachDlg::loadFrom(const TSAP_V98_Dwelling& d) {
    // Held for the whole fill, so setting LivingAreaEC does not start livingAreaChanged while the
    // storeys are still missing or belong to an earlier load.
    const ScopedFlag filling(FromTheBack);
    const int fuel = d.ScotishSimplifiedMainFuel;
    // The stored fuel counts from 1 and the list from 0: fuel 1 selects row 0. A value below 1 or
    // beyond the list shows no choice.
    MainFuelCB->setCurrentIndex(fuel >= 1 && fuel <= MainFuelCB->count() ? fuel - 1 : -1);
    ExposedWallAreaEC->setText(FormatFixed(d.ScotishSimplifiedExposedWallArea, 2));
    ExposedRoofAreaEC->setText(FormatFixed(d.ScotishSimplifiedExposedRoofArea, 2));
    // Must be filled before the storeys, because floorChanged computes the fraction from this
    // edit.
    LivingAreaEC->setText(FormatFixed(d.LivingArea, 2));
    const auto flags = HeatLossFlags(d);
    for (std::size_t i = 0; i < 7; ++i) {
        const int storey = static_cast<int>(i) + 1;
        FloorAreaEC[i]->setText(FormatFixed(d.zFloorAreaV98[storey], 2));
        FloorHeightEC[i]->setText(FormatFixed(d.zRoomHeightV98[storey], 3));
        HeatLossFloorCB[i]->setChecked(*flags[i]);
    }
    // An edit given the text it already shows signals no change, so the total and the fraction are
    // brought up to date once more after all the storeys are in.
    floorChanged();
}

// Stores the living area but not the fraction or the total, which loadFrom works out again from
// the areas.
void TScotishSimplifiedApproachDlg::saveTo(TSAP_V98_Dwelling& d) const {
    // Row 0 is stored as fuel 1; no choice is stored as -1, which loadFrom shows as no choice
    // again.
    d.ScotishSimplifiedMainFuel =
        MainFuelCB->currentIndex() >= 0 ? MainFuelCB->currentIndex() + 1 : -1;
    d.ScotishSimplifiedExposedWallArea = Number(ExposedWallAreaEC);
    d.ScotishSimplifiedExposedRoofArea = Number(ExposedRoofAreaEC);
    d.LivingArea = Number(LivingAreaEC);
    const auto flags = HeatLossFlags(d);
    for (std::size_t i = 0; i < 7; ++i) {
        // Storey values are held from index 1, while controls and flags count from 0: the first
        // floor, row 4, is storey 5.
        const int storey = static_cast<int>(i) + 1;
        d.zFloorAreaV98[storey] = Number(FloorAreaEC[i]);
        d.zRoomHeightV98[storey] = Number(FloorHeightEC[i]);
        *flags[i] = HeatLossFloorCB[i]->isChecked();
    }
}

void TScotishSimplifiedApproachDlg::showEvent(QShowEvent* event) {
    // From here on changes come from the user, so the flag must be down. If it stayed set, living
    // area and fraction would no longer follow each other.
    FromTheBack = false;
    CalvixDialog::showEvent(event);
}

bool TScotishSimplifiedApproachDlg::canClose(int result) {
    // A conversion needs the user's consent but skips the checks of the simplified inputs below.
    // Any answer other than Yes keeps the dialog open.
    if (result == ConvertToFullApproach)
        return AskConfirmation(ConvertToFullApproachQuestion()) == MessageResult::Yes;
    ScottishSimplifiedCloseFacts facts;
    facts.mainFuelChosen = MainFuelCB->currentIndex() >= 0;
    facts.wallArea = Number(ExposedWallAreaEC);
    facts.roofArea = Number(ExposedRoofAreaEC);
    // Taken from the edit, so the checks judge the fraction the user sees, rounded to two decimals
    // when it was derived from the area.
    facts.livingAreaFraction = Number(LivingAreaFractionEC);
    facts.totalFloorArea = totalFloorArea();
    return WalkCloseChecks(*this, nullptr, ScottishSimplifiedCloseChecks(facts));
}
