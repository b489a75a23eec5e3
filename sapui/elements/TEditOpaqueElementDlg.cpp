/*
 * Runs the dialog that edits one opaque element of a building, working on texts in its controls
 * and not on the element itself. loadFrom copies an element into the controls, rules tied to the
 * lists fill in or hide dependent fields, canClose hands the entries to a set of checks, and
 * saveTo writes them back. NeedsHeatCap and DropElemetList shape what loadFrom does, so they must
 * be set before it; Building and Project are read at showing. The U-value can be typed, come from
 * a construction of the project or be read from a file, and the file label and link box together
 * record which of the last two applies.
 */
#include "sapui/elements/TEditOpaqueElementDlg.h"

#include "core/Common.h"
#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/CloseCheckWalker.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/TBuilding.h"
#include "sapmodel/fabric/OpaqueElementEditorRules.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/project/OpenHelp.h"
#include "sapmodel/project/UvalueExportFile.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "sapui/elements/TEffectiveThermalResistanceRuDlg.h"
#include "uvalue/engine/UvalueCalculation.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TUvalueProject.h"
#include "uvalue/texts/UvalueVocabulary.h"
#include "uvalueui/material/DialogParts.h"
#include "uvalueui/material/MaterialEditorRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Auto-default is switched off because a push button in a QDialog has it on by default, and Enter
// pressed on or near such a button would click it instead of OK.
QPushButton* OpaqueButton(const QString& Caption, const QString& Name) {
    auto* button = new QPushButton(Caption);
    button->setObjectName(Name);
    button->setAutoDefault(false);
    return button;
}

CodedComboBox* OpaqueCodedList(const QString& Name) {
    auto* list = new CodedComboBox;
    list->setObjectName(Name);
    list->setMaxVisibleItems(30);
    return list;
}

// Turns the negative result for an unknown name into the undefined type, so callers can pass the
// text of a list with nothing chosen and still get a valid enum value.
ElementTypes TypeOfName(const QString& Name) {
    const int type = ElementTypeFromName(Name);
    return type < 0 ? ElementTypes::id_UndefinedElementType : static_cast<ElementTypes>(type);
}

} // namespace

// Builds the controls first, then the grid, and connects the rules last, so that the index changes
// made while filling the lists here cannot run a rule on a half-built dialog.
TEditOpaqueElementDlg::TEditOpaqueElementDlg(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TEditOpaqueElementDlg"));
    setWindowTitle(QStringLiteral("Edit Element"));

    ElementTypeCB = new QComboBox;
    ElementTypeCB->setObjectName(QStringLiteral("ElementTypeCB"));
    ElementTypeCB->setMaxVisibleItems(30);
    ElementTypeCB->addItems(OpaqueEditorElementTypeNames());
    // QComboBox selects the first item added to an empty list. Going back to -1 leaves the type
    // open, which canClose relies on to tell whether one was chosen.
    ElementTypeCB->setCurrentIndex(-1);
    AreaST =
        NamedLabel(QStringLiteral("&Area (excluding glazing) (m\u00B2)"), QStringLiteral("AreaST"));
    ElementAreaEC = NamedEdit(QStringLiteral("ElementAreaEC"));
    ElementUvalueEC = NamedEdit(QStringLiteral("ElementUvalueEC"));
    ElementPerimeter = NamedEdit(QStringLiteral("ElementPerimeter"));
    ElementUvalueFactor = NamedEdit(QStringLiteral("ElementUvalueFactor"));
    Button1 = OpaqueButton(QStringLiteral("Select Ru..."), QStringLiteral("Button1"));
    RuBT = OpaqueButton(QStringLiteral("?"), QStringLiteral("RuBT"));
    RuBT->setToolTip(QStringLiteral("Help"));
    RuBT->setFixedWidth(28);
    ElemetCostEC = NamedEdit(QStringLiteral("ElemetCostEC"));
    DescriptionMemo = new QPlainTextEdit;
    DescriptionMemo->setObjectName(QStringLiteral("DescriptionMemo"));
    // Tab moves on to the next control instead of putting a tab character into the description.
    DescriptionMemo->setTabChangesFocus(true);
    DescriptionMemo->setFixedHeight(64);
    UvalueLinkST = NamedLabel(QStringLiteral("Link to this U-value calculation"),
                              QStringLiteral("UvalueLinkST"));
    UvalueLinkCB = new QComboBox;
    UvalueLinkCB->setObjectName(QStringLiteral("UvalueLinkCB"));
    // Editable, so a link can name a construction that is not in the list. NoInsert keeps Enter
    // from adding the typed name to the list as if it were a construction.
    UvalueLinkCB->setEditable(true);
    UvalueLinkCB->setInsertPolicy(QComboBox::NoInsert);
    FabCalcFileNameST = NamedLabel(QString(), QStringLiteral("FabCalcFileNameST"));
    FabCalcFileNameST->setWordWrap(true);
    LoadUvalueFromFileBT = OpaqueButton(QStringLiteral("Load from Uvalue file..."),
                                        QStringLiteral("LoadUvalueFromFileBT"));
    UvalueWizardBT =
        OpaqueButton(QStringLiteral("Uvalue Wizard..."), QStringLiteral("UvalueWizardBT"));
    UvalueWizardBT->hide();
    AreaTypeReminderST = NamedLabel(QString(), QStringLiteral("AreaTypeReminderST"));
    {
        QFont font = AreaTypeReminderST->font();
        font.setBold(true);
        font.setUnderline(true);
        AreaTypeReminderST->setFont(font);
        AreaTypeReminderST->setStyleSheet(QStringLiteral("color: maroon;"));
    }
    CurtainWallCB = new QCheckBox(QStringLiteral("Curtain wall"));
    CurtainWallCB->setObjectName(QStringLiteral("CurtainWallCB"));
    HeatCapST =
        NamedLabel(QStringLiteral("Heat capacity (kJ/m\u00B2K)"), QStringLiteral("HeatCapST"));
    HeatCapEC = NamedEdit(QStringLiteral("HeatCapEC"));
    ConstructionST = NamedLabel(QStringLiteral("Construction"), QStringLiteral("ConstructionST"));
    ConstructionCB = OpaqueCodedList(QStringLiteral("ConstructionCB"));
    ConstructionCB->setMinimumWidth(360);
    PartyWallTypeST =
        NamedLabel(QStringLiteral("Party wall type"), QStringLiteral("PartyWallTypeST"));
    PartyWallTypeCB = OpaqueCodedList(QStringLiteral("PartyWallTypeCB"));
    for (QStringView item : PartyWallTypeItems)
        PartyWallTypeCB->addItem(item.toString());
    PartyWallTypeCB->setCurrentIndex(-1);
    RelativeStoryST = NamedLabel(QStringLiteral("Storey"), QStringLiteral("RelativeStoryST"));
    RelativeStoryEC = NamedEdit(QStringLiteral("RelativeStoryEC"));
    CeilingBelowST = NamedLabel(QStringLiteral("Ceiling below"), QStringLiteral("CeilingBelowST"));
    CeilingBelowCB = OpaqueCodedList(QStringLiteral("CeilingBelowCB"));
    // These rows start hidden and appear when ElementTypeChanged finds that the element type calls
    // for them.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{PartyWallTypeST, PartyWallTypeCB, RelativeStoryST,
                                         RelativeStoryEC, CeilingBelowST, CeilingBelowCB})
        hidden->hide();

    auto* grid = new QGridLayout;
    int row = 0;
    // The grid has four columns: label, field and two extras. A field without an extra spans the
    // last three; extra2 is placed only when extra is given too. The lambda advances row itself,
    // so code that adds to the grid directly must do its own row++.
    const auto addRow = [&](QWidget* label, QWidget* field, QWidget* extra = nullptr,
                            QWidget* extra2 = nullptr) {
        if (label != nullptr)
            grid->addWidget(label, row, 0);
        if (extra == nullptr) {
            grid->addWidget(field, row, 1, 1, 3);
        } else {
            grid->addWidget(field, row, 1);
            grid->addWidget(extra, row, 2);
            if (extra2 != nullptr)
                grid->addWidget(extra2, row, 3);
        }
        ++row;
    };
    // The buddy is what makes the & shortcut of a label move the focus to its field.
    const auto label = [](const QString& Text, QWidget* Buddy) {
        QLabel* made = NamedLabel(Text);
        made->setBuddy(Buddy);
        return made;
    };
    // This label is made before its field and kept as a member because PrepareToShow rewrites its
    // text. The buddy set here survives that, and both wordings keep the & shortcut.
    AreaST->setBuddy(ElementAreaEC);
    grid->addWidget(AreaTypeReminderST, row++, 0, 1, 4);
    addRow(label(QStringLiteral("Element type"), ElementTypeCB), ElementTypeCB);
    addRow(PartyWallTypeST, PartyWallTypeCB);
    addRow(AreaST, ElementAreaEC);
    addRow(label(QStringLiteral("&U-value (W/m\u00B2K)"), ElementUvalueEC), ElementUvalueEC);
    addRow(label(QStringLiteral("&Perimeter (m)"), ElementPerimeter), ElementPerimeter);
    addRow(label(QStringLiteral("Effective thermal resistance of unheated space (Ru)"),
                 ElementUvalueFactor),
           ElementUvalueFactor, Button1, RuBT);
    addRow(label(QStringLiteral("&Cost (\u00A3/m\u00B2)"), ElemetCostEC), ElemetCostEC);
    addRow(HeatCapST, HeatCapEC);
    addRow(ConstructionST, ConstructionCB);
    addRow(RelativeStoryST, RelativeStoryEC);
    addRow(CeilingBelowST, CeilingBelowCB);
    addRow(nullptr, CurtainWallCB);
    addRow(label(QStringLiteral("&Description"), DescriptionMemo), DescriptionMemo);
    UvalueLinkST->setBuddy(UvalueLinkCB);
    addRow(UvalueLinkST, UvalueLinkCB);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(LoadUvalueFromFileBT);
    fileRow->addWidget(UvalueWizardBT);
    fileRow->addStretch();
    grid->addLayout(fileRow, row++, 1, 1, 3);
    grid->addWidget(FabCalcFileNameST, row++, 0, 1, 4);
    grid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    QDialogButtonBox* buttons = OkCancelButtons(this);
    layout->addWidget(buttons);
    // The OK button is looked up by object name, so this has to come after OkCancelButtons has
    // made it. Without a child of that name the focus is left alone.
    if (QWidget* ok = findChild<QWidget*>(QStringLiteral("OKBtn")))
        ok->setFocus();
    setMinimumWidth(560);

    ConnectChoiceRule(ElementTypeCB, this, [this] { ElementTypeChanged(); });
    ConnectChoiceRule(PartyWallTypeCB, this, [this] { PartyWallTypeChanged(); });
    ConnectChoiceRule(ConstructionCB, this, [this] { ConstructionChanged(); });
    // The link name changes when a name is chosen from the list or typed.
    ConnectChoiceRule(UvalueLinkCB, this, [this] { UvalueLinkChanged(); });
    // textEdited is emitted for typing but not for text set by code, so the setEditText calls in
    // loadFrom, PrepareToShow and LoadUvalueFromFile do not start a calculation through this
    // connection.
    connect(UvalueLinkCB->lineEdit(), &QLineEdit::textEdited, this,
            [this] { UvalueLinkChanged(); });
    connect(Button1, &QPushButton::clicked, this, [this] { SelectRu(); });
    connect(RuBT, &QPushButton::clicked, this, [] { OpenHelp(false); });
    connect(LoadUvalueFromFileBT, &QPushButton::clicked, this, [this] { LoadUvalueFromFile(); });
}

// Call this before loadFrom, which selects the linked item by its code and can find it only in a
// filled list. Refilling drops the current choice.
void TEditOpaqueElementDlg::setCeilingBelowItems(const QStringList& Items) {
    CeilingBelowCB->clear();
    CeilingBelowCB->addItems(Items);
    CeilingBelowCB->setCurrentIndex(-1);
}

// The order matters: the stored U-value is written after the party wall type and the stored heat
// capacity after the construction, so that the element's own values stand over the ones those
// lists would supply.
void TEditOpaqueElementDlg::loadFrom(const TElement& Element) {
    const bool isNew = DropElemetList;
    setWindowTitle(isNew ? QStringLiteral("New Element") : QStringLiteral("Edit Element"));
    CurtainWallCB->setChecked(Element.CurtainWall);
    if (Element.PartyWallTypeID > 0)
        PartyWallTypeCB->selectCode(QString::number(Element.PartyWallTypeID));
    else
        PartyWallTypeCB->setCurrentIndex(-1);
    const double ru = Element.getThermalResOfUnheatedSpace();
    // A new element starts with a resistance of 0, while its other numbers are shown empty so that
    // they have to be entered.
    ElementUvalueFactor->setText(isNew ? QStringLiteral("0") : FormatFixed(ru, 2));
    const auto shown = [isNew](double Value, int Decimals) {
        return isNew ? QString() : FormatFixed(Value, Decimals);
    };
    // Areas get a third decimal when heat capacity is in use: 24.5 is shown as 24.500 instead of
    // 24.50. saveTo reads this text back, so the digits shown are the ones kept.
    ElementAreaEC->setText(shown(Element.getUserEnteredArea(), NeedsHeatCap ? 3 : 2));
    ElementUvalueEC->setText(shown(Element.getUvalue(), 2));
    ElementPerimeter->setText(shown(Element.getPerimeter(), 2));
    ElemetCostEC->setText(shown(Element.CostPer, 2));
    // A name missing from the list gives -1, which leaves no type chosen. The type has to be set
    // before ElementTypeChanged below, which reads it from this box.
    ElementTypeCB->setCurrentIndex(ElementTypeCB->findText(Element.getElementName()));
    DescriptionMemo->setPlainText(Element.Description);
    // UvalueFileName serves two purposes: with a nonzero date stamp it is the path of a U-value
    // file, with zero it is the name of a linked construction. Just one of the two controls is
    // filled, and saveTo depends on that.
    if (Element.zDateStamp != 0) {
        FabCalcFileNameST->setText(Element.UvalueFileName);
        UvalueLinkCB->setEditText(QString());
    } else {
        UvalueLinkCB->setEditText(Element.UvalueFileName);
        FabCalcFileNameST->clear();
    }
    // The construction list, the party wall and storey controls follow the element's type.
    ElementTypeChanged();
    // Must follow ElementTypeChanged, which empties and refills the construction list; a
    // construction selected earlier would be lost.
    if (NeedsHeatCap) {
        ConstructionCB->setCurrentIndex(
            ConstructionCB->indexOfItem(Element.ElementHeatCapConstruction));
        HeatCapEC->setText(FormatFixed(Element.HeatCap, 2));
        RelativeStoryEC->setText(Element.RelativeStory > 0 ? QString::number(Element.RelativeStory)
                                                           : QString());
        if (!Element.LinkedGUID.isEmpty())
            CeilingBelowCB->selectCode(Element.LinkedGUID);
        else
            CeilingBelowCB->setCurrentIndex(-1);
    }
    ApplyHeatCapVisibility();
}

// Writes the controls to the element without checking them; the checks belong to canClose. The
// caller's element keeps its old heat capacity, construction, storey and ceiling link when
// NeedsHeatCap is off, as those controls are not in use then.
void TEditOpaqueElementDlg::saveTo(TElement& Element) const {
    Element.CurtainWall = CurtainWallCB->isChecked();
    Element.PartyWallTypeID = GetDelimitedFieldAsInt(PartyWallTypeCB->currentText(), u"|", 1);
    Element.SetThermalResOfUnheatedSpace(EditorReal(ElementUvalueFactor->text()));
    Element.SetArea(EditorReal(ElementAreaEC->text()));
    Element.SetUvalue(EditorReal(ElementUvalueEC->text()));
    Element.SetPerimeter(EditorReal(ElementPerimeter->text()));
    Element.CostPer = EditorReal(ElemetCostEC->text());
    Element.ElementType = TypeOfName(ElementTypeCB->currentText());
    Element.Description = DescriptionMemo->toPlainText();
    // A path in the file label takes precedence over the link box. The stamp is taken from the
    // file at this moment, not carried over from loading, and a zero stamp marks the name as a
    // construction link.
    if (!FabCalcFileNameST->text().isEmpty()) {
        Element.UvalueFileName = FabCalcFileNameST->text();
        Element.zDateStamp = UvalueFileDateStamp(Element.UvalueFileName);
    } else {
        Element.UvalueFileName = UvalueLinkCB->currentText();
        Element.zDateStamp = 0;
    }
    if (NeedsHeatCap) {
        Element.ElementHeatCapConstruction = ConstructionCB->currentText();
        Element.HeatCap = EditorReal(HeatCapEC->text());
        // loadFrom shows a storey of 0 or below as empty text, so a stored -1 comes back as a
        // blank field.
        Element.RelativeStory = EditorIntOrMinusOne(RelativeStoryEC->text().trimmed());
        Element.LinkedGUID = CeilingBelowCB->currentCode();
    }
}

// Rebuilds what depends on the element type. The constructions on offer differ by type, so the
// previous choice is dropped. The party wall controls depend on the type alone; the storey and
// ceiling controls also depend on NeedsHeatCap.
void TEditOpaqueElementDlg::ElementTypeChanged() {
    const ElementTypes type = TypeOfName(ElementTypeCB->currentText());
    ConstructionCB->clear();
    ConstructionCB->addItems(HeatCapacityConstructionItems(type));
    ConstructionCB->setCurrentIndex(-1);
    PartyWallTypeCB->setVisible(ShowsPartyWallType(type));
    PartyWallTypeST->setVisible(ShowsPartyWallType(type));
    RelativeStoryEC->setVisible(ShowsRelativeStorey(NeedsHeatCap, type));
    RelativeStoryST->setVisible(ShowsRelativeStorey(NeedsHeatCap, type));
    CeilingBelowCB->setVisible(ShowsCeilingBelow(NeedsHeatCap, type));
    CeilingBelowST->setVisible(ShowsCeilingBelow(NeedsHeatCap, type));
}

// Each party wall item is one text with fields split by "|": saveTo stores field 1 as the type
// number, and field 3 is the U-value put into the edit here, replacing what was there.
void TEditOpaqueElementDlg::PartyWallTypeChanged() {
    ElementUvalueEC->setText(GetDelimitedField(PartyWallTypeCB->currentText(), u"|", 3));
}

// Constructions use the same "|" layout, with the heat capacity in field 3. It is a starting value
// that can still be overtyped, and saveTo stores the edit's text, not this field.
void TEditOpaqueElementDlg::ConstructionChanged() {
    HeatCapEC->setText(GetDelimitedField(ConstructionCB->currentText(), u"|", 3));
}

// Takes the U-value from the project's construction of the given name. It runs on every keystroke
// as well as on a choice from the list, so the fields change as soon as the text matches a name in
// full. Without a project there is nothing to search.
void TEditOpaqueElementDlg::UvalueLinkChanged() {
    if (Project == nullptr)
        return;
    const QString name = UvalueLinkCB->currentText();
    TConstruction* construction = nullptr;
    // The search stops at the first match, so of two constructions with the same name the earlier
    // one in the list supplies the U-value.
    for (int i = 0; i < Project->UvalueObjectsList.count() && construction == nullptr; ++i)
        if (Project->UvalueObjectsList.object(i)->ConstructionName == name)
            construction = Project->UvalueObjectsList.object(i);
    // A name no construction has changes nothing here; it is still stored as the link.
    if (construction == nullptr)
        return;
    // The construction is calculated afresh before its combined U-value is read, so the figure
    // follows its present layers and not an earlier result.
    CalculateUvalue(*construction, false);
    ElementUvalueEC->setText(
        FormatFixed(RoundUvalue(false, construction->getCombinedMethodUvalue()), 2));
    // A description already entered is kept; the construction's own is used just to fill an empty
    // one.
    if (DescriptionMemo->toPlainText().isEmpty())
        DescriptionMemo->setPlainText(construction->ConstructionDescription);
    // The U-value now comes from the construction. A path left in this label would make saveTo
    // store the file instead of the link.
    FabCalcFileNameST->clear();
}

// Fills the U-value, cost and, if blank, the description from a chosen file, and makes that file
// the recorded source. Cancelling the file choice changes nothing.
void TEditOpaqueElementDlg::LoadUvalueFromFile() {
    FileChoiceRequest request;
    request.mode = FileChoiceMode::Open;
    request.title = QStringLiteral("Open");
    request.filters = QStringLiteral("Kivo U-value File (*.U)");
    request.startFolder = UvalueFilePath;
    request.suggestedName = QStringLiteral("*.U");
    QString fileName;
    if (!ChooseFile(request, fileName) || fileName.isEmpty())
        return;
    const QFileInfo chosen(fileName);
    // The next file choice starts in this folder. Choosing /jobs/a/wall.U, for example, leaves
    // "/jobs/a/", with the closing slash.
    UvalueFilePath = chosen.absolutePath() + QLatin1Char('/');
    FabCalcFileNameST->setText(chosen.absoluteFilePath());
    QString description;
    double uvalue = 0;
    double ratePerSquare = 0;
    if (!ReadUvalueExportFile(chosen.absoluteFilePath(), description, uvalue, ratePerSquare))
        return;
    ElementUvalueEC->setText(FormatFixed(uvalue, 3));
    ElemetCostEC->setText(FormatFixed(ratePerSquare, 3));
    // File and construction link exclude each other, so the link is emptied here just as
    // UvalueLinkChanged empties the file label.
    UvalueLinkCB->setEditText(QString());
    // Spaces and line breaks alone count as an empty description here.
    if (DescriptionMemo->toPlainText().trimmed().isEmpty())
        DescriptionMemo->setPlainText(description);
}

// The resistance is replaced only if the picker was accepted with a value checked; otherwise the
// current entry stays.
void TEditOpaqueElementDlg::SelectRu() {
    TEffectiveThermalResistanceRuDlg form(this);
    if (RunModal(form) != QDialog::Accepted)
        return;
    const QString value = form.checkedValue();
    if (!value.isEmpty())
        ElementUvalueFactor->setText(value);
}

// Runs once per dialog. The flag is set before the popup opens, so a second queued call returns at
// once, and clearing DropElemetList makes the type list drop down a single time for a new element.
void TEditOpaqueElementDlg::FirstActivation() {
    if (m_activated)
        return;
    m_activated = true;
    if (DropElemetList) {
        ElementTypeCB->showPopup();
        DropElemetList = false;
    }
}

// Fits the texts and the link list to the building and project. Without a building the area label
// keeps its "excluding glazing" wording and the reminder stays blank.
void TEditOpaqueElementDlg::PrepareToShow() {
    if (Building != nullptr) {
        const bool gross = Building->ElementAreasAreGross;
        AreaTypeReminderST->setText(
            gross ? QStringLiteral("Enter areas INcluding doors, windows & rooflights")
                  : QStringLiteral("Enter areas EXcluding doors, windows & rooflights"));
        AreaST->setText(gross ? QStringLiteral("&Area (including glazing) (m\u00B2)")
                              : QStringLiteral("&Area (excluding glazing) (m\u00B2)"));
    }
    // Clearing and refilling the list overwrites the edit text, so the link that loadFrom put
    // there is saved first and restored last. setCurrentIndex(-1) must come before the restoring,
    // as it empties the text too.
    const QString link = UvalueLinkCB->currentText();
    UvalueLinkCB->clear();
    if (Project != nullptr)
        for (int i = 0; i < Project->UvalueObjectsList.count(); ++i)
            UvalueLinkCB->addItem(Project->UvalueObjectsList.object(i)->ConstructionName);
    UvalueLinkCB->setCurrentIndex(-1);
    UvalueLinkCB->setEditText(link);
    ApplyHeatCapVisibility();
}

// Called from both loadFrom and PrepareToShow. The storey controls need the type as well as
// NeedsHeatCap; the ceiling controls are left to ElementTypeChanged.
void TEditOpaqueElementDlg::ApplyHeatCapVisibility() {
    for (QWidget* control :
         std::initializer_list<QWidget*>{HeatCapST, HeatCapEC, ConstructionCB, ConstructionST})
        control->setVisible(NeedsHeatCap);
    const ElementTypes type = TypeOfName(ElementTypeCB->currentText());
    RelativeStoryEC->setVisible(ShowsRelativeStorey(NeedsHeatCap, type));
    RelativeStoryST->setVisible(ShowsRelativeStorey(NeedsHeatCap, type));
}

// Preparation comes before the base class handles the event, so the dialog appears with its final
// texts. The zero timer puts the first activation off until control is back in the event loop,
// when the type list has a visible dialog to drop down from. Later showings skip both.
void TEditOpaqueElementDlg::showEvent(QShowEvent* event) {
    if (!m_activated)
        PrepareToShow();
    CalvixDialog::showEvent(event);
    if (!m_activated)
        QTimer::singleShot(0, this, [this] { FirstActivation(); });
}

// Gathers the entries as plain values and leaves the decisions to OpaqueElementCloseChecks, so a
// new rule needs its fact added here as well.
bool TEditOpaqueElementDlg::canClose(int result) {
    (void)result;
    OpaqueElementCloseFacts facts;
    // Taken from the index and not from the type, because TypeOfName gives the undefined type for
    // an empty box and that alone would not say that nothing was chosen.
    facts.TypeChosen = ElementTypeCB->currentIndex() >= 0;
    facts.Type = TypeOfName(ElementTypeCB->currentText());
    facts.Area = EditorReal(ElementAreaEC->text());
    facts.Uvalue = EditorReal(ElementUvalueEC->text());
    facts.NeedsHeatCap = NeedsHeatCap;
    facts.HeatCap = EditorReal(HeatCapEC->text());
    // Tells the checks whether the storey field is on view, since its number means nothing for
    // types that hide it.
    facts.StoreyShown = ShownOnPage(RelativeStoryEC);
    facts.Storey = EditorIntOrMinusOne(RelativeStoryEC->text().trimmed());
    return WalkCloseChecks(*this, nullptr, OpaqueElementCloseChecks(facts));
}
