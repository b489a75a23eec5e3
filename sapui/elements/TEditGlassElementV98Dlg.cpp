/*
 * Builds, fills and reads back the editor of an opening that faces a side of the building, and can
 * copy its glazing values to other openings. The source of the U-value steers much of it: it
 * decides whether the U-value can be typed, whether the frame factor is shown and whether a
 * default may be written. The caller sets the fields the dialog reads, such as the building and
 * the owner position, before loading. The change rule runs during loading, before showing and
 * after each change of type or glazing, but writes default values only once Showing is off.
 * Several button ids double as stored enumeration values, so the tables and groups here must keep
 * step with those enumerations.
 */
#include "sapui/elements/TEditGlassElementV98Dlg.h"

#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/CloseCheckWalker.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "sapmodel/TBuilding.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/openings/GlazingTables.h"
#include "sapmodel/openings/OpeningEditorRules.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/project/GlazingCopy.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "sapmodel/texts/SapFabricLists.h"
#include "sapui/elements/OpeningControls.h"
#include "uvalueui/material/DialogParts.h"
#include "uvalueui/material/MaterialEditorRules.h"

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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using Kind = WindowRooflightDoorElements;

// The orientation buttons in the order of NewBuildingOrientations 1 to 8, then the top (10) and
// the unspecified side (9).
struct OrientationButtonSpec {
    const char* Caption;
    // The object name follows the compass points although the caption is relative to the front:
    // "Right" is named ERB whichever way the building faces.
    const char* Name;
    // Its number is the button's id in OrientationGroup, which loadFrom looks up and saveTo casts
    // back.
    NewBuildingOrientations Side;
};
// The constructor walks this table in step with two arrays: the grid places for the first eight
// rows and the member pointers for all ten. A change of order here must be made in both. Note that
// the last two rows are not in the order of their ids, 10 coming before 9.
constexpr OrientationButtonSpec kOrientationButtons[] = {
    {"Front", "NRB", NewBuildingOrientations::id_Front},
    {"Right front", "NERB", NewBuildingOrientations::id_FrontRight},
    {"Right", "ERB", NewBuildingOrientations::id_Right},
    {"Right back", "SERB", NewBuildingOrientations::id_BackRight},
    {"Back", "SRB", NewBuildingOrientations::id_Back},
    {"Left back", "SWRB", NewBuildingOrientations::id_BackLeft},
    {"Left", "WRB", NewBuildingOrientations::id_Left},
    {"Left front", "NWRB", NewBuildingOrientations::id_FrontLeft},
    {"Top (roof)", "TopRoof_RB", NewBuildingOrientations::id_Top},
    {"Unspecified", "UnknownOrientationRB", NewBuildingOrientations::id_LeftRight},
};

// Push buttons in a Qt dialog are auto-default unless told otherwise, so Enter could press one.
// Turning that off keeps Enter from starting a copy over many openings.
QPushButton* OpeningButton(const QString& Caption, const QString& Name) {
    auto* button = new QPushButton(Caption);
    button->setObjectName(Name);
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The base lists glazing types from 1 up to the number given, so the count leaves out entry 0 of
// GlazingTypeNames. The 3 is the number of decimals of a standard size's area, the same as
// loadFrom uses for the stored area.
TEditGlassElementV98Dlg::TEditGlassElementV98Dlg(QWidget* parent)
    : OpeningEditorBase(
          QStringLiteral("TEditGlassElementV98Dlg"), static_cast<int>(GlazingTypeNames.size()) - 1,
          {QStringLiteral("Wood"), QStringLiteral("PVC-u"),
           QStringLiteral("Metal, no thermalbreak"), QStringLiteral("Metal, 4mm thermal break"),
           QStringLiteral("Metal, 8mm thermal break"), QStringLiteral("Metal, 12mm thermal break"),
           QStringLiteral("Metal, 20mm thermal break"),
           QStringLiteral("Metal, 32mm thermal break")},
          QStringLiteral("Opening  &Orientation "), 3, parent) {
    // Each row carries a code, the element's position as text. The rows depend on the opening
    // type, so a row number alone does not tell which element it stands for.
    BelongsToCB = new CodedComboBox;
    BelongsToCB->setObjectName(QStringLiteral("BelongsToCB"));
    BelongsToCB->setMaxVisibleItems(20);
    BelongsToCB->setMinimumWidth(260);
    {
        auto* grid = new QGridLayout(CompassRG);
        // A compass rose of buttons: front at the top, the top (roof) and unspecified below.
        const int places[][2] = {{0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}, {0, 0}};
        // Addresses of the button members in the order of kOrientationButtons, so the loop can
        // fill each member as it makes its button.
        QRadioButton** const named[] = {&NRB,  &NERB, &ERB,  &SERB,       &SRB,
                                        &SWRB, &WRB,  &NWRB, &TopRoof_RB, &UnknownOrientationRB};
        int index = 0;
        for (const OrientationButtonSpec& spec : kOrientationButtons) {
            QRadioButton* button =
                OpeningRadio(QString::fromLatin1(spec.Caption), QString::fromLatin1(spec.Name));
            *named[index] = button;
            OrientationGroup->addButton(button, static_cast<int>(spec.Side));
            // The first eight form the ring. The other two take a full row each below it: index 8
            // (top) row 3 and index 9 (unspecified) row 4, each three columns wide.
            if (index < 8)
                grid->addWidget(button, places[index][0], places[index][1]);
            else
                grid->addWidget(button, 3 + (index - 8), 0, 1, 3);
            ++index;
        }
        auto* rose = new QLabel(QStringLiteral("\u2191"));
        rose->setAlignment(Qt::AlignCenter);
        grid->addWidget(rose, 1, 1);
    }

    ElementPitchST = NamedLabel(QStringLiteral("Pitch"), QStringLiteral("ElementPitchST"));
    ElementPitchEC = NamedEdit(QStringLiteral("ElementPitchEC"));
    SourceOfUvalueGB = new QGroupBox(QStringLiteral("Source of U-value"));
    SourceOfUvalueGB->setObjectName(QStringLiteral("SourceOfUvalueGB"));
    Sources = new QButtonGroup(SourceOfUvalueGB);
    ManuDeclaredGlassUvalueRB =
        OpeningRadio(QStringLiteral("Manufacturer"), QStringLiteral("ManuDeclaredGlassUvalueRB"));
    DefaultRB = OpeningRadio(QStringLiteral("Default"), QStringLiteral("DefaultRB"));
    BFRCDataRB = OpeningRadio(QStringLiteral("BFRC data"), QStringLiteral("BFRCDataRB"));
    // The ids must equal the values of SourcesOfGlassUvalue, because loadFrom looks a button up by
    // the stored source and canClose casts the checked id back. The order on screen is separate:
    // the grid below puts Manufacturer first.
    Sources->addButton(DefaultRB, 0);
    Sources->addButton(ManuDeclaredGlassUvalueRB, 1);
    Sources->addButton(BFRCDataRB, 2);
    BFRC_GWindowEC = NamedEdit(QStringLiteral("BFRC_GWindowEC"));
    {
        auto* box = new QGridLayout(SourceOfUvalueGB);
        box->addWidget(ManuDeclaredGlassUvalueRB, 0, 0);
        box->addWidget(DefaultRB, 0, 1);
        box->addWidget(BFRCDataRB, 0, 2);
        box->addWidget(NamedLabel(QStringLiteral("g window value:-")), 1, 0);
        box->addWidget(BFRC_GWindowEC, 1, 1);
        auto* note = NamedLabel(QStringLiteral(
            "Light transmittance is determined by glazing type (single, double or triple) so make "
            "sure you select the correct glazing type."));
        note->setWordWrap(true);
        box->addWidget(note, 2, 0, 1, 3);
    }
    UserdefinedFrameFactorCB = new QCheckBox(QStringLiteral("Use user-defined frame factor"));
    UserdefinedFrameFactorCB->setObjectName(QStringLiteral("UserdefinedFrameFactorCB"));
    FrameFactorST =
        NamedLabel(QStringLiteral("user-defined frame factor"), QStringLiteral("FrameFactorST"));
    FrameFactorEC = NamedEdit(QStringLiteral("FrameFactorEC"));
    // Hidden until loadFrom and SourceChanged decide, from ShowFrameFactor and the chosen source,
    // whether they are to be seen.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{UserdefinedFrameFactorCB, FrameFactorST, FrameFactorEC})
        hidden->hide();

    QStringList overshading;
    for (QStringView name : WindowOvershadingNames)
        overshading << name.toString();
    // The form's own texts: "More than average" and "Average or unknown" end with a blank.
    overshading[1] += QLatin1Char(' ');
    overshading[2] += QLatin1Char(' ');
    OvershadingRG = RadioItemsBox(QStringLiteral("Overshading"), QStringLiteral("OvershadingRG"),
                                  overshading, 1, Overshadings);
    // A starting choice for the time before loading; loadFrom replaces it with the stored class or
    // with DefaultGlazingOvershading.
    Overshadings->button(2)->setChecked(true);
    OverhangDepthEC = NamedEdit(QStringLiteral("OverhangDepthEC"));
    OverhangWidthEC = NamedEdit(QStringLiteral("OverhangWidthEC"));
    BlindsCurtainsAndShuttersCB = new QComboBox;
    BlindsCurtainsAndShuttersCB->setObjectName(QStringLiteral("BlindsCurtainsAndShuttersCB"));
    BlindsCurtainsAndShuttersCB->setMaxVisibleItems(30);
    // The row number is what loadFrom selects by and saveTo stores, so the rows must keep the
    // order of BlindKindNames.
    for (QStringView name : BlindKindNames)
        BlindsCurtainsAndShuttersCB->addItem(name.toString());
    FractionOfDaylightHoursClosedEC = NamedEdit(QStringLiteral("FractionOfDaylightHoursClosedEC"));
    CopyToThisBuildingBT =
        OpeningButton(QStringLiteral("Copy these values to all this buildings windows"),
                      QStringLiteral("CopyToThisBuildingBT"));
    SetHint(CopyToThisBuildingBT,
            QStringLiteral("Applies to all the windows in the current building"));
    CopyToWholeProjectBuildingBT = OpeningButton(
        QStringLiteral("Copy these values to all the building\u2019s in this project"),
        QStringLiteral("CopyToWholeProjectBuildingBT"));
    SetHint(CopyToWholeProjectBuildingBT,
            QStringLiteral("Applies to all the windows in all this project\u2019s buildings."));

    // Left column: what the opening is; right column: where it faces and its shading.
    auto* left = new QFormLayout;
    AddKindRows(*left, *BelongsToCB);
    left->addRow(SourceOfUvalueGB);
    {
        auto* factor = new QHBoxLayout;
        factor->addWidget(UserdefinedFrameFactorCB);
        factor->addWidget(FrameFactorST);
        factor->addWidget(FrameFactorEC);
        left->addRow(factor);
    }
    // The pitch label and edit go in as the extra row of the size block. They are shown for one
    // kind of rooflight only, which the change rule sees to.
    AddSizeRows(*left, QStringLiteral("&U-value (W/m\u00B2K)"), ElementPitchST, ElementPitchEC);

    auto* right = new QVBoxLayout;
    right->addWidget(CompassRG);
    right->addWidget(OvershadingRG);
    auto* overhang = new QGroupBox(QStringLiteral("Overhang (used for overheating assessment)"));
    overhang->setObjectName(QStringLiteral("OverhangGB"));
    {
        auto* form = new QFormLayout(overhang);
        form->addRow(NamedLabel(QStringLiteral("Depth (mm)")), OverhangDepthEC);
        form->addRow(NamedLabel(QStringLiteral("Width(mm)")), OverhangWidthEC);
    }
    right->addWidget(overhang);
    auto* blinds = new QFormLayout;
    blinds->addRow(NamedLabel(QStringLiteral("Blinds, curtains & external shutters")));
    blinds->addRow(BlindsCurtainsAndShuttersCB);
    blinds->addRow(NamedLabel(QStringLiteral("Fraction of daylight hours closed")),
                   FractionOfDaylightHoursClosedEC);
    right->addLayout(blinds);
    right->addStretch();
    right->addWidget(CopyToThisBuildingBT);
    right->addWidget(CopyToWholeProjectBuildingBT);

    LayOutColumns(left, right);
    // Looked up only after LayOutColumns, which adds OK and Cancel; an earlier search would find
    // nothing. CopyGlazing uses the pointer without testing it.
    CancelBtn = findChild<QPushButton*>(QStringLiteral("CancelBtn"));

    ConnectClickRule(Sources, this, [this] { SourceChanged(); });
    // The overhang width follows the window width: typing 1200 as the width puts 1200 there too.
    // It does not work the other way, so the overhang can still be changed on its own afterwards.
    ConnectChangeRule(WindowWidthEC, this,
                      [this] { OverhangWidthEC->setText(WindowWidthEC->text()); });
    // Both buttons share one routine; the flag widens the copy from this building to the whole
    // project.
    connect(CopyToThisBuildingBT, &QPushButton::clicked, this, [this] { CopyGlazing(false); });
    connect(CopyToWholeProjectBuildingBT, &QPushButton::clicked, this,
            [this] { CopyGlazing(true); });
}

// The caller must have set DropElemetList, OwnerElementPosition, ShowFrameFactor,
// DefaultGlazingOvershading and Building, since all are read during this call. The order of the
// steps matters, because some edits write into others when their text changes.
void TEditGlassElementV98Dlg::loadFrom(const TGlassElementV98& Opening) {
    const bool isNew = DropElemetList;
    setWindowTitle(isNew ? QStringLiteral("New Doors, Windows & Rooflights")
                         : QStringLiteral("Edit Doors, Windows & Rooflights"));
    UserdefinedFrameFactorCB->setVisible(ShowFrameFactor);
    FrameFactorST->setVisible(ShowFrameFactor);
    FrameFactorEC->setVisible(ShowFrameFactor);
    LoadTypeAndGlazing(Opening.getGlassElementTypeName(), Opening.NewGlassElementType);
    // Must follow the loading of the type, whose change rule refills this list for that type. A
    // selection made earlier would be lost or would refer to rows since replaced.
    BelongsToCB->selectCode(QString::number(OwnerElementPosition));
    // A new opening shows blanks instead of zeros, so it is plain which values are still to be
    // entered.
    const auto shown = [isNew](double Value, int Decimals) {
        return isNew ? QString() : FormatFixed(Value, Decimals);
    };
    ElementUvalueEC->setText(shown(Opening.GetGlassUvalue(false), 2));
    ElementPitchEC->setText(shown(Opening.RooflightPitch, 2));
    ElementUvalueFactor->setText(isNew ? QStringLiteral("1")
                                       : FormatFixed(Opening.getGlassUvalueFactor(), 2));
    ElemetCostEC->setText(shown(Opening.CostPer, 2));
    DescriptionMemo->setPlainText(Opening.Description);
    LoadAirGap(Opening.getAirGapCode(), Opening.getAirGapDescription());
    const int side = static_cast<int>(Opening.FaceOfBuilding);
    // A stored side without a button is handled by case: a new opening starts with no side
    // checked, which canClose reports as no orientation chosen, while an existing one is shown as
    // unspecified.
    if (QAbstractButton* button = OrientationGroup->button(side))
        button->setChecked(true);
    else if (isNew)
        UncheckAllButtons(OrientationGroup);
    else
        UnknownOrientationRB->setChecked(true);
    LoadFrame(Opening.Frame);
    LoadWindowSize(isNew, Opening.getStdWindowSize(), Opening.getmmWindowWidth(false),
                   Opening.getmmWindowHeight(false));
    // After the size edits, whose rule writes their product into the area.
    ElementAreaEC->setText(shown(Opening.getGlassArea(), 3));
    if (isNew) {
        // No source is assumed for a new opening; canClose passes on that none is chosen until the
        // user picks one.
        UncheckAllButtons(Sources);
    } else if (QAbstractButton* source =
                   Sources->button(static_cast<int>(Opening.getSourceOfGlassUvalue()))) {
        source->setChecked(true);
    }
    // Run directly so that the U-value edit and the frame factor controls agree with the source
    // just loaded. With no source checked the U-value edit is disabled.
    SourceChanged();
    BFRC_GWindowEC->setText(shown(Opening.BFRC_GWindow, 2));
    BlindsCurtainsAndShuttersCB->setCurrentIndex(
        isNew ? 0 : Opening.OverheatingBlindsCurtainsAndShutters);
    FractionOfDaylightHoursClosedEC->setText(
        isNew ? QStringLiteral("0")
              : FormatFixed(Opening.OverheatingFractionOfDaylightHoursClosed, 2));
    // Only a new opening takes the default class; an existing one keeps its own, and a value
    // without a button leaves the group unchecked.
    const int overshading = isNew ? DefaultGlazingOvershading : Opening.Overshading;
    if (QAbstractButton* button = Overshadings->button(overshading))
        button->setChecked(true);
    else
        UncheckAllButtons(Overshadings);
    OverhangDepthEC->setText(isNew ? QString() : QString::number(Opening.mmOverhangDepth));
    // Has to come after LoadWindowSize: the rule on the width edit copies the window width into
    // this edit and would overwrite the stored overhang.
    OverhangWidthEC->setText(isNew ? QString() : QString::number(Opening.mmOverhangWidth));
    UserdefinedFrameFactorCB->setChecked(!isNew && Opening.UseUserdefinedFrameFactor);
    FrameFactorEC->setText(shown(Opening.UserdefinedFrameFactor, 2));
}

// Writes the shared values first, then those of this editor, without checking them. Number edits
// are turned from text to numbers here, and the dialog stays as it is.
void TEditGlassElementV98Dlg::saveTo(TGlassElementV98& Opening) const {
    StoreCommonValues(commonValues(), Opening);
    Opening.RooflightPitch = EditorReal(ElementPitchEC->text());
    // With no side checked the id is -1 and the opening keeps the side it had.
    if (OrientationGroup->checkedId() >= 0)
        Opening.FaceOfBuilding =
            static_cast<NewBuildingOrientations>(OrientationGroup->checkedId());
    // Anything other than Manufacturer or BFRC, including no button checked, is stored as the
    // Table 6e source, which the Default button stands for.
    Opening.SetSourceOfGlassUvalue(
        ManuDeclaredGlassUvalueRB->isChecked()
            ? SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue
        : BFRCDataRB->isChecked() ? SourcesOfGlassUvalue::id_BFRC_SourceOfGlassUvalue
                                  : SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue);
    Opening.BFRC_GWindow = EditorReal(BFRC_GWindowEC->text());
    Opening.OverheatingBlindsCurtainsAndShutters = BlindsCurtainsAndShuttersCB->currentIndex();
    Opening.OverheatingFractionOfDaylightHoursClosed =
        EditorReal(FractionOfDaylightHoursClosedEC->text());
    // Stored as -1 when nothing is checked. loadFrom finds no button for that value and unchecks
    // the group again, so the state survives a save and a load.
    Opening.Overshading = Overshadings->checkedId();
    Opening.mmOverhangDepth = EditIntOrZero(*OverhangDepthEC);
    Opening.mmOverhangWidth = EditIntOrZero(*OverhangWidthEC);
    Opening.UseUserdefinedFrameFactor = UserdefinedFrameFactorCB->isChecked();
    Opening.UserdefinedFrameFactor = EditorReal(FrameFactorEC->text());
}

// Returns the code of the chosen row, not its number: if the list holds the elements at positions
// 0, 3 and 5, choosing the second row gives 3. No choice, or a code that is not a number, gives
// -1.
int TEditGlassElementV98Dlg::chosenElementPosition() const {
    if (BelongsToCB->currentIndex() < 0)
        return -1;
    bool ok = false;
    const int position = BelongsToCB->currentCode().toInt(&ok);
    return ok ? position : -1;
}

void TEditGlassElementV98Dlg::RefillOpeningWithin() {
    // Read before clear(), which drops the selection along with the rows.
    const int selected = BelongsToCB->currentIndex();
    BelongsToCB->clear();
    if (Building != nullptr)
        BelongsToCB->addItems(OpeningWithinItems(
            *Building, OpeningTypeFromName(GlazingElementTypeCB->currentText())));
    // The list can get shorter with another opening type, so a row past the end selects nothing:
    // row 4 of a list now 3 long becomes -1. When nothing was selected, -1 passes through
    // unchanged.
    BelongsToCB->setCurrentIndex(selected < BelongsToCB->count() ? selected : -1);
}

void TEditGlassElementV98Dlg::OpeningTypeOrGlazingChanged() {
    const Kind kind = chosenKind();
    // Placed ahead of the test for Runs, so the list and the pitch controls follow the opening
    // type during loading as well. Without an opening type the list is left as it is.
    if (GlazingElementTypeCB->currentIndex() >= 0)
        RefillOpeningWithin();
    // Only this kind of rooflight has a pitch to enter. The edit keeps its text while hidden, and
    // saveTo reads it either way.
    ElementPitchEC->setVisible(kind == Kind::id_RLightDblUnder70);
    ElementPitchST->setVisible(kind == Kind::id_RLightDblUnder70);
    // The copy buttons are hidden and shown together with the glazing controls, since a solid door
    // has no glazing to copy. The overshading box is the control a rooflight disables.
    const GlazingRuleStart start =
        BeginGlazingRule({CopyToThisBuildingBT, CopyToWholeProjectBuildingBT}, *OvershadingRG);
    if (!start.Runs)
        return;
    const bool rooflight = start.Rooflight;
    // A rooflight always gets the overshading button with id 3, and the box is then locked.
    // Another kind unlocks the box and keeps whatever is checked.
    if (rooflight)
        Overshadings->button(3)->setChecked(true);
    OvershadingRG->setEnabled(!rooflight);
    // Uses the hidden state noted when the rule began, because the box may have been shown since
    // then. That state decides whether "6mm" is checked afresh or the user's air gap stays.
    ApplyAirGapOfGlazing(start.Single, start.AirGapWasHidden);
    FrameTypeRG->setEnabled(true);
    CompassRG->show();
    // Only the choice for this kind is forced, to the roof; other kinds keep the side the user
    // chose.
    if (kind == Kind::id_RLightDblUnder70)
        TopRoof_RB->setChecked(true);
    SetDefaultValues();
}

// Writes the g value for whichever source is checked, but the U-value only when it is not declared
// by the manufacturer or BFRC. A typed g value is therefore replaced on each later change of type
// or glazing.
void TEditGlassElementV98Dlg::SetDefaultValues() {
    if (Showing)
        return;
    const double g =
        DefaultOpeningGValue(GlazingElementTypeCB->currentIndex() >= 0, chosenGlazing());
    // A g value of 0 means there is no default, and the edit is emptied rather than showing
    // "0.00"; 0.63 would be written as "0.63".
    BFRC_GWindowEC->setText(g > 0 ? FormatFixed(g, 2) : QString());
    if (ManuDeclaredGlassUvalueRB->isChecked() || BFRCDataRB->isChecked())
        return;
    // Also reached when no source is checked, which counts as the default source. Without a
    // building the country is taken as England.
    WriteDefaultUvalue(Building != nullptr ? Building->Country : Countries::id_England);
}

// Sets only what is visible and enabled and changes no value, so loadFrom can call it at any time.
// Manufacturer and BFRC both open the U-value edit.
void TEditGlassElementV98Dlg::SourceChanged() {
    const bool declared = ManuDeclaredGlassUvalueRB->isChecked() || BFRCDataRB->isChecked();
    ElementUvalueEC->setEnabled(declared);
    // The frame factor is seen only if the caller allows it and the source is not BFRC. With
    // ShowFrameFactor false no choice of source brings it up.
    const bool frameFactor = ShowFrameFactor && !BFRCDataRB->isChecked();
    UserdefinedFrameFactorCB->setVisible(frameFactor);
    FrameFactorST->setVisible(frameFactor);
    FrameFactorEC->setVisible(frameFactor);
}

// Gives each side button a tool tip with the compass direction it faces, worked out from the
// direction of the front. It runs once before showing, so BuildingBuildingFaces must be set by
// then.
void TEditGlassElementV98Dlg::SetOrientationHints() {
    const auto front = static_cast<Orientations>(BuildingBuildingFaces);
    for (const OrientationButtonSpec& spec : kOrientationButtons) {
        // The top (10) and the unspecified side (9) do not face a compass point, so they get no
        // tip.
        if (static_cast<int>(spec.Side) > 8)
            continue;
        const Orientations compass = CompassOrientation(spec.Side, front);
        // As an unsigned number a negative direction becomes very large, so the one test against
        // the size of CompassNames catches both ends. A direction without a name clears the tip.
        const auto index = static_cast<std::size_t>(compass);
        if (QAbstractButton* button = OrientationGroup->button(static_cast<int>(spec.Side)))
            button->setToolTip(index < CompassNames.size() ? CompassNames[index].toString()
                                                           : QString());
    }
}

// Copies the values now in the controls, not those last stored, so changes not yet confirmed with
// OK are copied too. Any answer but Yes leaves everything as it was.
void TEditGlassElementV98Dlg::CopyGlazing(bool WholeProject) {
    if (AskConfirmation(QStringLiteral("This operation cannot be un-done. Are you sure you want "
                                       "to proceed?")) != MessageResult::Yes)
        return;
    // Cancel could not take back changes made to other openings, so it is no longer offered once
    // the user has agreed.
    CancelBtn->setEnabled(false);
    GlazingCopyValues values;
    values.AirGapCode = CheckedAirGapCode(airGapControls());
    // The same choice as in saveTo, with Table 6e as the fallback; the two must stay alike, or the
    // copies would get another source than this opening.
    values.Source = ManuDeclaredGlassUvalueRB->isChecked()
                        ? SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue
                    : BFRCDataRB->isChecked()
                        ? SourcesOfGlassUvalue::id_BFRC_SourceOfGlassUvalue
                        : SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue;
    values.GValue = EditorReal(BFRC_GWindowEC->text());
    values.Glazing = GlassElementTypeFromName(GlazingTypeCB->currentText());
    values.AirGapDescription = AirGapEC->text();
    values.Frame = chosenFrame();
    values.Overshading = Overshadings->checkedId();
    values.Description = DescriptionMemo->toPlainText().trimmed();
    // The air gap's visibility is passed along because single glazing hides the box, and a missing
    // gap then means something else than one left unchosen. A text returned here is shown to the
    // user and nothing is copied.
    const QString refusal = GlazingCopyRefusal(values, ShownOnPage(AirGapGB));
    if (!refusal.isEmpty()) {
        ShowInformation(refusal);
        return;
    }
    // The copy takes both as references, so it runs only when the caller has set the two pointers.
    if (Building != nullptr && Project != nullptr)
        CopyGlazingToOpenings(values, *Building, *Project, WholeProject);
}

// Showing is still set, so the change rule here adjusts which controls are visible and enabled but
// writes no defaults over the loaded values.
void TEditGlassElementV98Dlg::PrepareToShow() {
    SetOrientationHints();
    OpeningTypeOrGlazingChanged();
}

// Takes a snapshot of the controls as plain facts, from which the list of checks is made; the
// walker's answer decides whether the dialog closes. The numbers are read from the text as it
// stands, before saveTo stores anything.
bool TEditGlassElementV98Dlg::canClose(int result) {
    (void)result;
    OpeningV98CloseFacts facts;
    facts.ElementChosen = BelongsToCB->currentIndex() >= 0;
    facts.Kind = OpeningTypeFromName(GlazingElementTypeCB->currentText());
    facts.GlazingShown = ShownOnPage(GlazingTypeCB);
    facts.GlazingChosen = GlazingTypeCB->currentIndex() >= 0;
    facts.AirGapShown = ShownOnPage(AirGapGB);
    facts.AirGapChosen = AirGaps->checkedButton() != nullptr;
    facts.SourceChosen = Sources->checkedButton() != nullptr;
    // checkedId is -1 when no source is checked, which is not a value of the enumeration. It is
    // raised to 0, the id of Default, and SourceChosen tells the two cases apart.
    facts.Source = static_cast<SourcesOfGlassUvalue>(std::max(0, Sources->checkedId()));
    facts.FrameShown = ShownOnPage(FrameTypeRG);
    facts.FrameChosen = FrameTypes->checkedButton() != nullptr;
    facts.Uvalue = EditorReal(ElementUvalueEC->text());
    // Tells the checks whether the user could type the U-value at all; with the default source the
    // edit is disabled.
    facts.UvalueEnabled = ElementUvalueEC->isEnabled();
    facts.Area = EditorReal(ElementAreaEC->text());
    facts.OrientationChosen = OrientationGroup->checkedButton() != nullptr;
    facts.GValue = EditorReal(BFRC_GWindowEC->text());
    facts.Description = DescriptionMemo->toPlainText();
    facts.OverhangDepth = EditorReal(OverhangDepthEC->text());
    facts.OverhangWidth = EditorReal(OverhangWidthEC->text());
    facts.WindowHeight = EditorReal(WindowHeightEC->text());
    facts.WindowWidth = EditorReal(WindowWidthEC->text());
    facts.BlindsChosen = BlindsCurtainsAndShuttersCB->currentIndex() >= 0;
    facts.FractionClosed = EditorReal(FractionOfDaylightHoursClosedEC->text());
    return WalkCloseChecks(*this, nullptr, OpeningV98CloseChecks(facts));
}
