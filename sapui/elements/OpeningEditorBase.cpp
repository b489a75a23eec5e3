/*
 * Provides what the opening editors have in common: the controls, the rules that link them,
 * loading stored values and reading them back. The constructor makes the controls and connects the
 * rules, and a derived editor arranges them with AddKindRows, AddSizeRows and LayOutColumns. While
 * the Showing flag is set, the glazing rule adjusts what is visible but asks for no defaults, so
 * loaded values survive; FirstActivation clears it once the dialog is up. Combo indexes, radio ids
 * and stored codes are offset from one another by one, and the load and read methods must apply
 * matching offsets.
 */
#include "sapui/elements/OpeningEditorBase.h"

#include "core/text/NumberFormat.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "sapmodel/openings/GlazingTables.h"
#include "sapmodel/openings/OpeningEditorRules.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "uvalueui/material/DialogParts.h"
#include "uvalueui/material/MaterialEditorRules.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

// Most controls are created without a parent and get one when the layout methods place them. The
// rules are connected at the end, so the initial settings here do not set them off.
OpeningEditorBase::OpeningEditorBase(const QString& Name, int GlazingTypes,
                                     const QStringList& FrameCaptions, const QString& CompassTitle,
                                     int StandardSizeAreaDecimals, QWidget* parent)
    : CalvixDialog(parent) {
    setObjectName(Name);
    setWindowTitle(QStringLiteral("Edit Doors, Windows & Rooflights"));

    GlazingElementTypeCB = new QComboBox;
    GlazingElementTypeCB->setObjectName(QStringLiteral("GlazingElementTypeCB"));
    GlazingElementTypeCB->setMaxVisibleItems(20);
    // Entry 0 of the names is skipped, so a list index is one less than the index of its name.
    for (std::size_t i = 1; i < OpeningKindNames.size(); ++i)
        GlazingElementTypeCB->addItem(OpeningKindNames[i].toString());
    // Nothing is chosen at first, which the glazing and U-value rules recognise by the index -1.
    GlazingElementTypeCB->setCurrentIndex(-1);
    OpeningWithinST =
        NamedLabel(QStringLiteral("Opening within"), QStringLiteral("OpeningWithinST"));
    GlazingST = NamedLabel(QStringLiteral("Glazing"), QStringLiteral("GlazingST"));
    GlazingTypeCB = new QComboBox;
    GlazingTypeCB->setObjectName(QStringLiteral("GlazingTypeCB"));
    GlazingTypeCB->setMaxVisibleItems(30);
    // GlazingTypes is the last name offered, itself included, so it must be a valid index of
    // GlazingTypeNames.
    for (int i = 1; i <= GlazingTypes; ++i)
        GlazingTypeCB->addItem(GlazingTypeNames[static_cast<std::size_t>(i)].toString());
    GlazingTypeCB->setCurrentIndex(-1);

    const AirGapControls gaps = MakeAirGapControls(this);
    AirGapGB = gaps.Box;
    AirGaps = gaps.Group;
    mm6RB = gaps.mm6;
    mm12RB = gaps.mm12;
    mm16RB = gaps.mm16;
    mmOtherRB = gaps.Other;
    AirGapEC = gaps.Text;
    FrameTypeRG = RadioItemsBox(QStringLiteral(" &Frame type "), QStringLiteral("FrameTypeRG"),
                                FrameCaptions, 3, FrameTypes);
    CompassRG = new QGroupBox(CompassTitle);
    CompassRG->setObjectName(QStringLiteral("CompassRG"));
    OrientationGroup = new QButtonGroup(CompassRG);

    ElementAreaEC = NamedEdit(QStringLiteral("ElementAreaEC"));
    ElementUvalueEC = NamedEdit(QStringLiteral("ElementUvalueEC"));
    StdWindowsCB = MakeStandardWindowsList();
    WindowWidthEC = NamedEdit(QStringLiteral("WindowWidthEC"));
    WindowHeightEC = NamedEdit(QStringLiteral("WindowHeightEC"));
    DescriptionMemo = new QPlainTextEdit;
    DescriptionMemo->setObjectName(QStringLiteral("DescriptionMemo"));
    DescriptionMemo->setTabChangesFocus(true);
    DescriptionMemo->setFixedHeight(56);
    // Carried through for the caller, never shown.
    ElementUvalueFactor = NamedEdit(QStringLiteral("ElementUvalueFactor"), this);
    ElemetCostEC = NamedEdit(QStringLiteral("ElemetCostEC"), this);
    ElementUvalueFactor->hide();
    ElemetCostEC->hide();

    ConnectChoiceRule(GlazingElementTypeCB, this, [this] { OpeningTypeOrGlazingChanged(); });
    ConnectChoiceRule(GlazingTypeCB, this, [this] { OpeningTypeOrGlazingChanged(); });
    ConnectClickRule(FrameTypes, this, [this] { SetDefaultValues(); });
    ConnectClickRule(AirGaps, this, [this] { SetDefaultValues(); });
    // Typing a gap selects "Other". Empty text is passed over, so LoadAirGap can clear the edit
    // without changing the button.
    ConnectChangeRule(AirGapEC, this, [this] {
        if (!AirGapEC->text().isEmpty())
            mmOtherRB->setChecked(true);
    });
    ConnectChoiceRule(StdWindowsCB, this, [this, StandardSizeAreaDecimals] {
        WriteStandardWindowSize(*StdWindowsCB, *WindowWidthEC, *WindowHeightEC, *ElementAreaEC,
                                StandardSizeAreaDecimals);
    });
    // A change to either size recalculates the area from both.
    for (QLineEdit* size : {WindowWidthEC, WindowHeightEC})
        ConnectChangeRule(size, this, [this] {
            WriteAreaOfWindowSize(*WindowWidthEC, *WindowHeightEC, *ElementAreaEC);
        });
}

void OpeningEditorBase::FirstActivation() {
    // The dialog can be shown again before the timer has fired, which queues a second call; the
    // flag lets only the first one act.
    if (m_activated)
        return;
    m_activated = true;
    if (DropElemetList) {
        // The list opens by itself once, and the request is then dropped.
        GlazingElementTypeCB->showPopup();
        DropElemetList = false;
    }
    // From here on the user's changes may bring in default values.
    Showing = false;
}

// PrepareToShow runs before the dialog appears, on a first showing. The zero timer puts
// FirstActivation off until the event loop runs again, since a popup needs its window on screen;
// passing this as context cancels the call if the dialog is destroyed first.
void OpeningEditorBase::showEvent(QShowEvent* event) {
    if (!m_activated)
        PrepareToShow();
    CalvixDialog::showEvent(event);
    if (!m_activated)
        QTimer::singleShot(0, this, [this] { FirstActivation(); });
}

WindowRooflightDoorElements OpeningEditorBase::chosenKind() const {
    return OpeningTypeFromName(GlazingElementTypeCB->currentText());
}

GlassElementTypesNew OpeningEditorBase::chosenGlazing() const {
    return GlazingTypeCB->currentIndex() >= 0
               ? GlassElementTypeFromName(GlazingTypeCB->currentText())
               : GlassElementTypesNew::id_NewzUndefinedGlassElementType;
}

AirGapControls OpeningEditorBase::airGapControls() const {
    return {AirGapGB, AirGaps, mm6RB, mm12RB, mm16RB, mmOtherRB, AirGapEC};
}

NewSAPWindowFrames OpeningEditorBase::chosenFrame() const {
    // The ids start at 0 and the frame codes at 1, so the first button gives 1; with no button
    // checked the id is -1 and the result 0.
    return static_cast<NewSAPWindowFrames>(FrameTypes->checkedId() + 1);
}

void OpeningEditorBase::LoadTypeAndGlazing(const QString& KindName, GlassElementTypesNew Glazing) {
    // findText gives -1 for an unknown name, which leaves the list without a choice.
    GlazingElementTypeCB->setCurrentIndex(
        GlazingElementTypeCB->findText(KindName, Qt::MatchExactly));
    GlazingTypeCB->setCurrentIndex(
        GlazingTypeCB->findText(GlazingTypeLabel(Glazing, false), Qt::MatchExactly));
    // Called directly so that the rule runs even if neither index changed above.
    OpeningTypeOrGlazingChanged();
}

void OpeningEditorBase::LoadAirGap(GlassSpaces Code, const QString& OtherText) {
    // The text goes in before the button is checked, because a non-empty text selects "Other" by
    // its own rule; the code then has the last word.
    AirGapEC->setText(Code == GlassSpaces::id_OtherGlassSpace ? OtherText : QString());
    CheckAirGapCode(airGapControls(), Code);
}

void OpeningEditorBase::LoadFrame(NewSAPWindowFrames Frame) {
    // The reverse of chosenFrame: frame 1 is button 0. Frame 0 has no button, so the whole group
    // is cleared.
    if (QAbstractButton* button = FrameTypes->button(static_cast<int>(Frame) - 1))
        button->setChecked(true);
    else
        UncheckAllButtons(FrameTypes);
}

void OpeningEditorBase::LoadWindowSize(bool IsNew, int StandardSize, int mmWidth, int mmHeight) {
    // Item 0 of the list is the empty one, hence the shift by one: a stored size of -1 selects
    // item 0 and a stored 0 the first standard size. A new opening or an index outside the list
    // selects nothing.
    const int item = StandardSize + 1;
    StdWindowsCB->setCurrentIndex(!IsNew && item >= 0 && item < StdWindowsCB->count() ? item : -1);
    // Setting both sizes above 0 can run the area rule, so an area loaded before this call would
    // be replaced by the product.
    WindowWidthEC->setText(IsNew ? QString() : QString::number(mmWidth));
    WindowHeightEC->setText(IsNew ? QString() : QString::number(mmHeight));
}

GlassElementTypesNew OpeningEditorBase::GlazingToStore() const {
    // The list's place on the page decides, not just its text: a glazing list that is not shown
    // stores the undefined type.
    return ShownOnPage(GlazingTypeCB) ? GlassElementTypeFromName(GlazingTypeCB->currentText())
                                      : GlassElementTypesNew::id_NewzUndefinedGlassElementType;
}

OpeningEditorBase::CommonValues OpeningEditorBase::commonValues() const {
    CommonValues values;
    values.UvalueFactor = EditorReal(ElementUvalueFactor->text());
    values.Area = EditorReal(ElementAreaEC->text());
    values.Uvalue = EditorReal(ElementUvalueEC->text());
    values.Cost = EditorReal(ElemetCostEC->text());
    values.AirGapText = AirGapEC->text();
    // AirGap is filled in only if a button is checked, so AirGapChosen must be tested before
    // AirGap is used.
    values.AirGapChosen = CheckedAirGapButton(airGapControls()) != AirGapButton::None;
    if (values.AirGapChosen)
        values.AirGap = CheckedAirGapCode(airGapControls());
    values.Frame = chosenFrame();
    values.Glazing = GlazingToStore();
    values.Kind = chosenKind();
    values.Description = DescriptionMemo->toPlainText();
    values.mmWidth = EditIntOrZero(*WindowWidthEC);
    values.mmHeight = EditIntOrZero(*WindowHeightEC);
    // The inverse of LoadWindowSize: the empty item stores -1, and no choice at all stores -2,
    // which loads again as no choice.
    values.StandardSize = StdWindowsCB->currentIndex() - 1;
    return values;
}

// The first half of the glazing rule. It settles what is visible for the kind of opening and
// reports whether the caller should go on to defaults: Runs stays false without a glazing and
// while Showing is set.
OpeningEditorBase::GlazingRuleStart
OpeningEditorBase::BeginGlazingRule(std::initializer_list<QWidget*> AlsoForGlazing,
                                    QWidget& FixedForRooflight) {
    GlazingRuleStart start;
    // Must be read before the visibility changes below, because ApplyAirGapOfGlazing uses it to
    // tell a box that has just come back from one that was there before.
    start.AirGapWasHidden = AirGapGB->isHidden();
    const WindowRooflightDoorElements kind = chosenKind();
    const bool solidDoor = kind == WindowRooflightDoorElements::id_SolidDoor;
    // A solid door has no glazing, so the choice is dropped; the index of -1 then ends the rule at
    // the check below.
    if (solidDoor)
        GlazingTypeCB->setCurrentIndex(-1);
    for (QWidget* control : {static_cast<QWidget*>(GlazingTypeCB), static_cast<QWidget*>(GlazingST),
                             static_cast<QWidget*>(AirGapGB)})
        control->setVisible(!solidDoor);
    for (QWidget* control : AlsoForGlazing)
        control->setVisible(!solidDoor);
    if (GlazingTypeCB->currentIndex() < 0)
        return start;
    start.Single = chosenGlazing() == GlassElementTypesNew::id_zSng;
    start.Rooflight = IsRooflightKind(kind);
    // During loading the controls are only shown, hidden or enabled to suit the stored values; the
    // return leaves Runs false.
    if (Showing) {
        AirGapGB->setVisible(!start.Single);
        FixedForRooflight.setEnabled(!start.Rooflight);
        return start;
    }
    start.Runs = true;
    return start;
}

// Single glazing has no gap, so button and text are cleared. For other glazing 6mm is preset only
// if the box was hidden; otherwise a gap the user had picked would be reset with each change of
// glazing.
void OpeningEditorBase::ApplyAirGapOfGlazing(bool Single, bool WasHidden) {
    if (Single) {
        UncheckAllButtons(AirGaps);
        AirGapEC->clear();
        AirGapGB->hide();
        return;
    }
    AirGapGB->show();
    if (WasHidden)
        mm6RB->setChecked(true);
}

void OpeningEditorBase::WriteDefaultUvalue(Countries Country) {
    // Without both a frame and a kind there is nothing to look up, and the U-value already in the
    // edit stays.
    if (FrameTypes->checkedId() < 0 || GlazingElementTypeCB->currentIndex() < 0)
        return;
    const double u = DefaultOpeningUvalue(
        chosenKind(), chosenGlazing(), chosenFrame(),
        DefaultUvalueAirGap(CheckedAirGapButton(airGapControls()), Country), Country);
    // A result of 0 or less means no default, and the edit is emptied so that the value of an
    // earlier choice does not remain.
    ElementUvalueEC->setText(u > 0 ? FormatFixed(u, 2) : QString());
}

void OpeningEditorBase::AddKindRows(QFormLayout& Form, QWidget& BelongsTo) {
    Form.addRow(NamedLabel(QStringLiteral("Opening type")), GlazingElementTypeCB);
    Form.addRow(OpeningWithinST, &BelongsTo);
    Form.addRow(GlazingST, GlazingTypeCB);
    Form.addRow(AirGapGB);
    Form.addRow(FrameTypeRG);
}

void OpeningEditorBase::AddSizeRows(QFormLayout& Form, const QString& UvalueCaption,
                                    QWidget* ExtraLabel, QWidget* Extra) {
    Form.addRow(BuddyLabel(UvalueCaption, ElementUvalueEC), ElementUvalueEC);
    Form.addRow(BuddyLabel(QStringLiteral("&Area (m\u00B2)"), ElementAreaEC), ElementAreaEC);
    Form.addRow(NamedLabel(QStringLiteral("Window size")), StdWindowsCB);
    auto* size = new QHBoxLayout;
    size->addWidget(NamedLabel(QStringLiteral("Width (mm)")));
    size->addWidget(WindowWidthEC);
    size->addWidget(NamedLabel(QStringLiteral("Height (mm)")));
    size->addWidget(WindowHeightEC);
    Form.addRow(size);
    // An editor without an extra row passes null, and ExtraLabel is then not used.
    if (Extra != nullptr)
        Form.addRow(ExtraLabel, Extra);
    Form.addRow(BuddyLabel(QStringLiteral("&Description"), DescriptionMemo), DescriptionMemo);
}

// Call this once the two column layouts are ready; it installs the dialog's main layout, sharing
// spare width 3 to 2 between left and right.
void OpeningEditorBase::LayOutColumns(QLayout* Left, QLayout* Right) {
    auto* columns = new QHBoxLayout;
    columns->addLayout(Left, 3);
    columns->addSpacing(12);
    columns->addLayout(Right, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(OkCancelButtons(this));
    // The OK button is found by its object name, so this has to follow OkCancelButtons; if no such
    // widget exists the focus is left alone.
    if (QWidget* ok = findChild<QWidget*>(QStringLiteral("OKBtn")))
        ok->setFocus();
}
