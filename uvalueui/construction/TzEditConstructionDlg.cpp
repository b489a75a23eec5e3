/*
 * Edits the construction of one building element over three tabs. The constructor builds the tabs,
 * fills the fixed lists and connects the rules; the first show runs FormShow, which copies the
 * construction into the controls, so Construction has to be set before then. While the user works,
 * the rule methods show, hide, enable and refill controls according to each other's state.
 * Accepting goes through the checks of canClose, and closing then calls WriteBack. FillBox and
 * BoxValue share m_filled, which lets an untouched box give back its unrounded value.
 */
#include "uvalueui/construction/TzEditConstructionDlg.h"

#include "core/Common.h"
#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/CloseCheckWalker.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/texts/SapUvalueDialogTexts.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/products/UvalueDatabase.h"
#include "uvalueui/construction/TStandardUvalueNotesPhraseDlg.h"
#include "uvalueui/material/DialogParts.h"
#include "uvalueui/material/FastenerRowBoxes.h"
#include "uvalueui/material/MaterialEditorRules.h"
#include "uvalueui/material/MaterialHelpDialogs.h"
#include "uvalueui/material/TEditCorrectionsForm.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kNumberWidth = 80;

QLineEdit* NumberEdit(const QString& Name) {
    QLineEdit* edit = NamedEdit(Name);
    edit->setMaximumWidth(kNumberWidth);
    return edit;
}

CodedComboBox* CodedCombo(const QString& Name) {
    auto* combo = new CodedComboBox;
    combo->setObjectName(Name);
    return combo;
}

// High is tested first, and NoEmmissivity stands for neither button being checked. WriteBack takes
// that answer as a reason to keep the construction's own value.
Emmissivitys CheckedEmissivity(const QRadioButton* High, const QRadioButton* Low) {
    if (High->isChecked())
        return Emmissivitys::HighEmmissivity;
    if (Low->isChecked())
        return Emmissivitys::LowEmmissivity;
    return Emmissivitys::NoEmmissivity;
}

// The counterpart of CheckedEmissivity. Anything but high or low has to clear both buttons, and in
// Qt a checked button of an exclusive group ignores setChecked(false), so their common parent is
// handed to UncheckAllButtons instead.
void CheckEmissivity(QRadioButton* High, QRadioButton* Low, Emmissivitys Emissivity) {
    if (Emissivity == Emmissivitys::HighEmmissivity)
        High->setChecked(true);
    else if (Emissivity == Emmissivitys::LowEmmissivity)
        Low->setChecked(true);
    else
        UncheckAllButtons(High->parentWidget());
}

// The layer a candidate list names, or null.
TLayer* ChosenLayer(const TConstruction& Construction, const CodedComboBox* List) {
    if (List->currentIndex() < 0)
        return nullptr;
    const int index = StrToIntDefault(List->currentCode(), true);
    // The first and last entries are the two surfaces and cannot be chosen. With a LayerCount of 6
    // the codes 1 to 4 pass, while 0, 5 and the -1 of the ~None row give null.
    if (index < 1 || index >= Construction.LayerCount() - 1)
        return nullptr;
    return Construction.Layer(index);
}

// An index without a row clears the choice, so a selection left from before cannot pass for this
// construction's layer. In a list with a row coded -1, the index -1 picks that row.
void SelectLayer(CodedComboBox* List, int Index) {
    if (!List->selectCode(QString::number(Index)))
        List->setCurrentIndex(-1);
}

} // namespace

// The order matters: the tabs come first because they create the widgets that the lists and rules
// use, and ConnectRules comes last so that filling the lists here cannot run a handler. No
// construction is read yet; that waits for FormShow.
TzEditConstructionDlg::TzEditConstructionDlg(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TzEditConstructionDlg"));
    setWindowTitle(QStringLiteral("U-value Construction"));
    PageControl = new QTabWidget;
    PageControl->setObjectName(QStringLiteral("PageControl"));
    BuildElementTab();
    BuildUnheatedTab();
    BuildNotesTab();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    layout->addWidget(OkCancelButtons(this));

    // Both helper dialogs are made once and reused by later clicks, so PhraseDlg has to be loaded
    // afresh before each run.
    CorrectionsForm = new TEditCorrectionsForm(this);
    PhraseDlg = new TStandardUvalueNotesPhraseDlg(this);

    // Creating the form: the description rows, the fastener list, the first tab.
    for (QStringView description : ConstructionKindNames)
        ConstructionDescriptionCB->addItem(description.toString());
    FillFastenerCombo();
    PageControl->setCurrentIndex(0);
    ConnectRules();
}

TzEditConstructionDlg::~TzEditConstructionDlg() = default;

// Ties a caption or unit label to its control so that SetShown can hide them together. A control
// may have several: the boxes of the bracket systems have both a caption and a unit.
void TzEditConstructionDlg::AddLabelled(QWidget* Control, QWidget* Label) {
    m_labels[Control].append(Label);
}

// Use this instead of setVisible for a control with registered labels, or its caption stays behind
// on the page. For a control without labels value() gives an empty list, and the control alone
// changes.
void TzEditConstructionDlg::SetShown(QWidget* Control, bool Shown) {
    Control->setVisible(Shown);
    for (QWidget* label : m_labels.value(Control))
        label->setVisible(Shown);
}

// ---- Building the tabs ----

void TzEditConstructionDlg::BuildElementTab() {
    // The left column holds the element, inverted roof, bracket and windpost groups, the middle
    // one the surfaces and fasteners, the right one the steel frame and rail cladding. What
    // applies to the chosen element is not decided here but in ElementRule and the other rules.
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    auto* middle = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addLayout(right);

    // Element type and what follows from it.
    ElementTypeGB = NamedGroupBox(QStringLiteral("Element Type"), QStringLiteral("ElementTypeGB"));
    auto* type = new QGridLayout(ElementTypeGB);
    // A row is a code followed by a text. setDrawnText settles what is painted, while currentCode
    // and selectCode work with the code.
    ElementTypeCB = CodedCombo(QStringLiteral("ElementTypeCB"));
    ElementTypeCB->setDrawnText(&CodedRowShownText);
    ElementTypeCB->addItems(ElementTypeRows());
    ConstructionDescriptionCB = NamedComboBox(QStringLiteral("ConstructionDescriptionCB"), true);
    ConstructionDescriptionCB->setMinimumWidth(300);
    RoofPitchST = NamedLabel(QStringLiteral("Roof pitch (\u00ba)"), QStringLiteral("RoofPitchST"));
    RoofPitchEC = NumberEdit(QStringLiteral("RoofPitchEC"));
    LoftHatchInsulationST = NamedLabel(QStringLiteral("Loft hatch insulation"),
                                       QStringLiteral("LoftHatchInsulationST"));
    LoftHatchInsulationCB = CodedCombo(QStringLiteral("LoftHatchInsulationCB"));
    LoftHatchInsulationCB->setDrawnText(&CodedRowShownText);
    LoftHatchInsulationCB->addItems(LoftHatchRows());
    RoofConstructionST =
        NamedLabel(QStringLiteral("Roof construction"), QStringLiteral("RoofConstructionST"));
    RoofConstructionCB = CodedCombo(QStringLiteral("RoofConstructionCB"));
    RoofConstructionCB->setDrawnText(&CodedRowShownText);
    RoofConstructionCB->addItems(RoofConstructionRows());
    // The list drops wider than the box: its rows are long.
    RoofConstructionCB->view()->setMinimumWidth(620);
    RoofConstructionCB->setMinimumWidth(300);
    InvertedFlatRoofCB =
        NamedCheckBox(QStringLiteral("Inverted"), QStringLiteral("InvertedFlatRoofCB"));
    RainscreenCladdingCB =
        NamedCheckBox(QStringLiteral("Bracket systems"), QStringLiteral("RainscreenCladdingCB"));
    WindpostsCB = NamedCheckBox(QStringLiteral("Windposts penetrate an insulation layer"),
                                QStringLiteral("WindpostsCB"));
    // Where a label and its box share a line, row++ stands in the second of the two calls. A
    // control inserted in between therefore moves the later ones down without renumbering.
    int row = 0;
    type->addWidget(ElementTypeCB, row++, 0, 1, 2);
    type->addWidget(new QLabel(QStringLiteral("Element description")), row++, 0, 1, 2);
    type->addWidget(ConstructionDescriptionCB, row++, 0, 1, 2);
    type->addWidget(RoofPitchST, row, 0);
    type->addWidget(RoofPitchEC, row++, 1);
    AddLabelled(RoofPitchEC, RoofPitchST);
    type->addWidget(LoftHatchInsulationST, row, 0);
    type->addWidget(LoftHatchInsulationCB, row++, 1);
    AddLabelled(LoftHatchInsulationCB, LoftHatchInsulationST);
    type->addWidget(RoofConstructionST, row++, 0, 1, 2);
    type->addWidget(RoofConstructionCB, row++, 0, 1, 2);
    AddLabelled(RoofConstructionCB, RoofConstructionST);
    type->addWidget(InvertedFlatRoofCB, row++, 0, 1, 2);
    type->addWidget(RainscreenCladdingCB, row++, 0, 1, 2);
    type->addWidget(WindpostsCB, row++, 0, 1, 2);
    // Hidden buttons that re-run the element rule when clicked.
    for (const char* name : {"zFlatRoofOrCeilingRB", "zPitchedRoofRB", "zFloorRB",
                             "zSolidGroundFloorRB", "zSuspendedGroundFloorRB", "zBasementFloorRB",
                             "zBasementWallRB", "zCatherdralRB", "zWallRB"}) {
        QRadioButton* button = NamedRadioButton({}, QString::fromLatin1(name));
        button->setVisible(false);
        type->addWidget(button, row, 0);
        ConnectClickRule(button, this, [this] { ElementRule(); });
    }
    left->addWidget(ElementTypeGB);

    InvertedRoofDetailsGB =
        NamedGroupBox(QStringLiteral("Inverted roof"), QStringLiteral("InvertedRoofDetailsGB"));
    auto* inverted = new QGridLayout(InvertedRoofDetailsGB);
    InvertedRoof_fxEC = NumberEdit(QStringLiteral("InvertedRoof_fxEC"));
    InvertedRoof_pEC = NumberEdit(QStringLiteral("InvertedRoof_pEC"));
    auto* fxLabel = new QLabel(QStringLiteral("f.x"));
    SetHint(fxLabel, QStringLiteral("f = drainage factor giving the fraction of p reaching the "
                                    "waterproofing membrane. x = factor for increased heat loss "
                                    "caused by rainwater flowing on the membrane, "
                                    "(W.day)/(m\u00b2.K.mm)."));
    auto* pLabel = new QLabel(QStringLiteral("p"));
    SetHint(pLabel, QStringLiteral("average rate of rain during the heating season, based upon "
                                   "data relevant for the location, (mm/day)."));
    // A check list and not a combo box, since several layers can be marked at once.
    // FillCandidateLists fills it.
    XPSLayerCB = new QListWidget;
    XPSLayerCB->setObjectName(QStringLiteral("XPSLayerCB"));
    XPSLayerCB->setMaximumHeight(80);
    inverted->addWidget(fxLabel, 0, 0);
    inverted->addWidget(InvertedRoof_fxEC, 0, 1);
    inverted->addWidget(pLabel, 1, 0);
    inverted->addWidget(InvertedRoof_pEC, 1, 1);
    inverted->addWidget(new QLabel(QStringLiteral("Ext. insulation layers")), 2, 0, 1, 2);
    inverted->addWidget(XPSLayerCB, 3, 0, 1, 2);
    // The boxes take their labels' hints.
    InvertedRoof_fxEC->setToolTip(fxLabel->toolTip());
    InvertedRoof_pEC->setToolTip(pLabel->toolTip());
    left->addWidget(InvertedRoofDetailsGB);

    RainscreenCladdingGB =
        NamedGroupBox(QStringLiteral("Bracket systems"), QStringLiteral("RainscreenCladdingGB"));
    auto* rain = new QGridLayout(RainscreenCladdingGB);
    // Pointers to the member pointers let one loop create both systems: assigning to *systems[1]
    // sets RainAndBrackectSystem2CB itself. Plain pointers here would be copies and leave the
    // members unset.
    QComboBox** systems[2] = {&RainAndBrackectSystem1CB, &RainAndBrackectSystem2CB};
    QLineEdit** descriptions[2] = {&RainAndBrackectDescription1EC, &RainAndBrackectDescription2EC};
    QLineEdit** xOrL[2] = {&RainscreenCladding_XorL_1EC, &RainscreenCladding_XorL_2EC};
    QLineEdit** nOrA[2] = {&RainscreenCladding_NorA_1EC, &RainscreenCladding_NorA_2EC};
    QLineEdit** psi[2] = {&RainscreenCladding_Psi_1EC, &RainscreenCladding_Psi_2EC};
    for (int s = 0; s < 2; ++s) {
        // n goes into the object names and captions, so s = 0 makes system 1. The item order None,
        // Bracket, Rail has to match the values of RailAndBracketTypes, because FormShow and
        // WriteBack cast between the list index and that type.
        const QString n = QString::number(s + 1);
        *systems[s] = NamedComboBox(QStringLiteral("RainAndBrackectSystem%1CB").arg(n));
        (*systems[s])
            ->addItems({QStringLiteral("None"), QStringLiteral("Bracket"), QStringLiteral("Rail")});
        *descriptions[s] = NamedEdit(QStringLiteral("RainAndBrackectDescription%1EC").arg(n));
        *xOrL[s] = NumberEdit(QStringLiteral("RainscreenCladding_XorL_%1EC").arg(n));
        *nOrA[s] = NumberEdit(QStringLiteral("RainscreenCladding_NorA_%1EC").arg(n));
        *psi[s] = NumberEdit(QStringLiteral("RainscreenCladding_Psi_%1EC").arg(n));
        // These four labels start without text. FixingSystemRuleFor writes it, as the quantities
        // asked for depend on the type of system.
        m_xOrLLabel[s] = new QLabel;
        m_xOrLUnit[s] = new QLabel;
        m_nOrALabel[s] = new QLabel;
        m_nOrAUnit[s] = new QLabel;
        auto* psiLabel = new QLabel(QStringLiteral("Y"));
        auto* psiUnit = new QLabel(QStringLiteral("W/m.K"));
        // Each system takes four grid rows: 0 to 3 for the first, 4 to 7 for the second.
        const int top = 4 * s;
        rain->addWidget(new QLabel(QStringLiteral("Fixing system %1:").arg(n)), top, 0);
        rain->addWidget(*systems[s], top, 1, 1, 2);
        rain->addWidget(new QLabel(QStringLiteral("Description")), top + 1, 0);
        rain->addWidget(*descriptions[s], top + 1, 1, 1, 5);
        rain->addWidget(m_xOrLLabel[s], top + 2, 0);
        rain->addWidget(*xOrL[s], top + 2, 1);
        rain->addWidget(m_xOrLUnit[s], top + 2, 2);
        rain->addWidget(m_nOrALabel[s], top + 2, 3);
        rain->addWidget(*nOrA[s], top + 2, 4);
        rain->addWidget(m_nOrAUnit[s], top + 2, 5);
        rain->addWidget(psiLabel, top + 3, 0);
        rain->addWidget(*psi[s], top + 3, 1);
        rain->addWidget(psiUnit, top + 3, 2);
        // With caption and unit registered under their box, the rule can drop a whole quantity
        // with one SetShown call.
        AddLabelled(*xOrL[s], m_xOrLLabel[s]);
        AddLabelled(*xOrL[s], m_xOrLUnit[s]);
        AddLabelled(*nOrA[s], m_nOrALabel[s]);
        AddLabelled(*nOrA[s], m_nOrAUnit[s]);
        AddLabelled(*psi[s], psiLabel);
        AddLabelled(*psi[s], psiUnit);
    }
    left->addWidget(RainscreenCladdingGB);

    WindpostDetailsGB =
        NamedGroupBox(QStringLiteral("Windposts"), QStringLiteral("WindpostDetailsGB"));
    auto* windposts = new QGridLayout(WindpostDetailsGB);
    WindpostLengthEC = NumberEdit(QStringLiteral("WindpostLengthEC"));
    WindpostAreaEC = NumberEdit(QStringLiteral("WindpostAreaEC"));
    WindpostPsiEC = NumberEdit(QStringLiteral("WindpostPsiEC"));
    windposts->addWidget(new QLabel(QStringLiteral("L (m)")), 0, 0);
    windposts->addWidget(WindpostLengthEC, 0, 1);
    windposts->addWidget(new QLabel(QStringLiteral("A (m\u00b2)")), 0, 2);
    windposts->addWidget(WindpostAreaEC, 0, 3);
    windposts->addWidget(new QLabel(QStringLiteral("Psi Value  (W/mK)")), 1, 0, 1, 2);
    windposts->addWidget(WindpostPsiEC, 1, 2);
    left->addWidget(WindpostDetailsGB);
    left->addStretch();

    // The two surfaces.
    const auto surface = [this](const QString& Caption, const QString& Name, QRadioButton*& High,
                                QRadioButton*& Low, QLineEdit*& Outward, QLineEdit*& Inward,
                                QLabel*& InwardLabel) {
        // Builds one surface group and hands the new widgets back through the reference
        // parameters, so both surfaces get the same layout.
        QGroupBox* group = NamedGroupBox(Caption, Name);
        auto* grid = new QGridLayout(group);
        // The widget names follow from the group's name: InternalSurfaceGB starts with I, which
        // gives InternalHighEmissivityRB and InwardInternalSurfaceResistanceEC.
        const QString side =
            Name.startsWith(u'I') ? QStringLiteral("Internal") : QStringLiteral("External");
        High = NamedRadioButton(QStringLiteral("High"), side + QStringLiteral("HighEmissivityRB"));
        Low = NamedRadioButton(QStringLiteral("Low"), side + QStringLiteral("LowEmissivityRB"));
        Outward = NumberEdit(side + QStringLiteral("SurfaceResistanceEC"));
        Inward =
            NumberEdit(QStringLiteral("Inward") + side + QStringLiteral("SurfaceResistanceEC"));
        InwardLabel = new QLabel(QStringLiteral("Inward"));
        grid->addWidget(new QLabel(QStringLiteral("Emissivity")), 0, 0);
        grid->addWidget(High, 0, 1);
        grid->addWidget(Low, 0, 2);
        grid->addWidget(new QLabel(QStringLiteral("Surface Resistance (m\u00b2K/W)")), 1, 0, 1, 3);
        grid->addWidget(new QLabel(QStringLiteral("Outward")), 2, 0);
        grid->addWidget(Outward, 2, 1);
        grid->addWidget(InwardLabel, 3, 0);
        grid->addWidget(Inward, 3, 1);
        // Of the two resistance boxes just the inward one is registered with its label, because
        // FormShow shows or hides it according to the project region. The outward one stays on the
        // page.
        AddLabelled(Inward, InwardLabel);
        return group;
    };
    // Member names and titles can differ: for floor-like elements GroupCaptionRule swaps the two
    // titles, while members and object names keep theirs.
    InternalSurfaceGB =
        surface(QStringLiteral("Internal Surface"), QStringLiteral("InternalSurfaceGB"),
                InternalHighEmissivityRB, InternalLowEmissivityRB, InternalSurfaceResistanceEC,
                InwardInternalSurfaceResistanceEC, m_inwardLabels[0]);
    ExternalSurfaceGB =
        surface(QStringLiteral("External Surface"), QStringLiteral("ExternalSurfaceGB"),
                ExternalHighEmissivityRB, ExternalLowEmissivityRB, ExternalSurfaceResistanceEC,
                InwardExternalSurfaceResistanceEC, m_inwardLabels[1]);
    middle->addWidget(ExternalSurfaceGB);
    middle->addWidget(InternalSurfaceGB);

    // Construction-wide fasteners.
    MechanicalFastenersGB = NamedGroupBox(QStringLiteral("Mechanical fasteners"),
                                          QStringLiteral("MechanicalFastenersGB"));
    auto* fasteners = new QGridLayout(MechanicalFastenersGB);
    MechanicalFastenerCorrectionCB =
        NamedComboBox(QStringLiteral("MechanicalFastenerCorrectionCB"));
    MechanicalFastenerCorrectionCB->setMinimumWidth(220);
    NewMechCorrBT = NamedPushButton(QStringLiteral("New..."), QStringLiteral("NewMechCorrBT"));
    EditDatabaseEC = NamedPushButton(QStringLiteral("Edit..."), QStringLiteral("EditDatabaseEC"));
    BitBtn2 = NamedPushButton(QStringLiteral("Help"), QStringLiteral("BitBtn2"));
    LightSteelFrameST = NamedLabel(QStringLiteral("Layer bridged by mechanical fasteners"),
                                   QStringLiteral("LightSteelFrameST"));
    // Left empty here, since its rows are layers of the construction being edited;
    // FillCandidateLists adds them.
    LightSteelFrameCB = CodedCombo(QStringLiteral("LightSteelFrameCB"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(NewMechCorrBT);
    buttons->addWidget(EditDatabaseEC);
    buttons->addWidget(BitBtn2);
    fasteners->addWidget(MechanicalFastenerCorrectionCB, 0, 0, 1, 3);
    fasteners->addLayout(buttons, 1, 0, 1, 3);
    const FastenerRowBoxes boxes = FastenerRowBoxes::Build(
        fasteners, 2,
        {QStringLiteral("Fastener lambda"), QStringLiteral("No. per m\u00b2"),
         QStringLiteral("Cross- section"), QStringLiteral("W/mK")},
        {});
    // The builder makes the boxes, and the dialog keeps its own pointers to them so that the
    // rules, FormShow and WriteBack can reach them.
    AlphaEC = boxes.alpha;
    FastenerTCST = boxes.conductivityCaption;
    FastenerTCSTU = boxes.conductivityUnit;
    FastenerTCEC = boxes.conductivity;
    FastenerpmEC = boxes.perSquareMetre;
    FastenersxAreaEC = boxes.crossSection;
    RecessEC = boxes.recess;
    UsePointThermalTransmittanceCB = boxes.pointTransmittance;
    fasteners->addWidget(LightSteelFrameST, 8, 0, 1, 3);
    fasteners->addWidget(LightSteelFrameCB, 9, 0, 1, 3);
    middle->addWidget(MechanicalFastenersGB);
    middle->addStretch();

    // Light steel frame.
    SteelFrameGB =
        NamedGroupBox(QStringLiteral("Light steel-frame Construction Type (BRE Digest 465)"),
                      QStringLiteral("SteelFrameGB"));
    auto* frame = new QGridLayout(SteelFrameGB);
    NotSteelFrameConstructionRB =
        NamedRadioButton(QStringLiteral("Not a light steel-frame Construction"),
                         QStringLiteral("NotSteelFrameConstructionRB"));
    WarmSteelFrameConstructionRB = NamedRadioButton(QStringLiteral("Warm Frame"),
                                                    QStringLiteral("WarmSteelFrameConstructionRB"));
    SetHint(WarmSteelFrameConstructionRB,
            QStringLiteral("All of the insulation is outside the steel frame."));
    ColdHybridSteelFrameConstructionRB = NamedRadioButton(
        QStringLiteral("Cold/Hybrid"), QStringLiteral("ColdHybridSteelFrameConstructionRB"));
    SetHint(ColdHybridSteelFrameConstructionRB,
            QStringLiteral("Some or all of the insulation is between the studs."));
    StudDepthEC = NumberEdit(QStringLiteral("StudDepthEC"));
    StudSpacingEC = NumberEdit(QStringLiteral("StudSpacingEC"));
    // A group box of its own keeps the flange buttons exclusive among themselves. As children of
    // SteelFrameGB they would join the three frame buttons, and choosing a width would clear the
    // frame type.
    FlangeWidthGB = NamedGroupBox(QStringLiteral("Flange width"), QStringLiteral("FlangeWidthGB"));
    auto* flange = new QVBoxLayout(FlangeWidthGB);
    Flange50mm =
        NamedRadioButton(QStringLiteral("not exceeding 50mm"), QStringLiteral("Flange50mm"));
    Flange80mm =
        NamedRadioButton(QStringLiteral("not exceeding 80mm"), QStringLiteral("Flange80mm"));
    flange->addWidget(Flange50mm);
    flange->addWidget(Flange80mm);
    auto* studDepthLabel = new QLabel(QStringLiteral("Stud depth, d (mm)"));
    auto* studSpacingLabel = new QLabel(QStringLiteral("Stud spacing, s (mm)"));
    frame->addWidget(NotSteelFrameConstructionRB, 0, 0, 1, 2);
    frame->addWidget(WarmSteelFrameConstructionRB, 1, 0, 1, 2);
    frame->addWidget(ColdHybridSteelFrameConstructionRB, 2, 0, 1, 2);
    frame->addWidget(studDepthLabel, 3, 0);
    frame->addWidget(StudDepthEC, 3, 1);
    frame->addWidget(studSpacingLabel, 4, 0);
    frame->addWidget(StudSpacingEC, 4, 1);
    frame->addWidget(FlangeWidthGB, 5, 0, 1, 2);
    // FrameRule hides both stud boxes with these labels unless the cold or hybrid frame is chosen.
    AddLabelled(StudDepthEC, studDepthLabel);
    AddLabelled(StudSpacingEC, studSpacingLabel);
    right->addWidget(SteelFrameGB);

    // Built-up metal cladding on rails and brackets.
    SCI_P312GB = NamedGroupBox(
        QStringLiteral("Built-up metal roof/wall cladding using rail && bracket spacer (SCI P312)"),
        QStringLiteral("SCI_P312GB"));
    auto* p312 = new QVBoxLayout(SCI_P312GB);
    isSCI_P312CB =
        NamedCheckBox(QStringLiteral("Built-up metal roof/wall"), QStringLiteral("isSCI_P312CB"));
    // isSCI_P312CB stays outside this inner group, so hiding the group leaves the check box that
    // brings it back within reach.
    CompositeCladdingGB = NamedGroupBox({}, QStringLiteral("CompositeCladdingGB"));
    auto* rails = new QGridLayout(CompositeCladdingGB);
    P312_mm_RailSpacing_sEC = NumberEdit(QStringLiteral("P312_mm_RailSpacing_sEC"));
    P312_mm_RailWidth_wEC = NumberEdit(QStringLiteral("P312_mm_RailWidth_wEC"));
    P312_mm_RailDepth_dEC = NumberEdit(QStringLiteral("P312_mm_RailDepth_dEC"));
    LayerBridgedByRailCB = CodedCombo(QStringLiteral("LayerBridgedByRailCB"));
    isInsulationCompressedCB = NamedCheckBox(QStringLiteral("Insulation is compressed by inner or "
                                                            "outer sheet"),
                                             QStringLiteral("isInsulationCompressedCB"));
    rails->addWidget(new QLabel(QStringLiteral("Rail spacing (mm)")), 0, 0);
    rails->addWidget(P312_mm_RailSpacing_sEC, 0, 1);
    rails->addWidget(new QLabel(QStringLiteral("Rail width & depth (mm)")), 1, 0);
    auto* widthDepth = new QHBoxLayout;
    widthDepth->addWidget(P312_mm_RailWidth_wEC);
    widthDepth->addWidget(P312_mm_RailDepth_dEC);
    rails->addLayout(widthDepth, 1, 1);
    rails->addWidget(new QLabel(QStringLiteral("Layer bridged by rail")), 2, 0, 1, 2);
    rails->addWidget(LayerBridgedByRailCB, 3, 0, 1, 2);
    rails->addWidget(isInsulationCompressedCB, 4, 0, 1, 2);
    // Being nested in CompositeCladdingGB, this group appears only while the outer one is shown
    // too, whatever its own visibility says.
    CompressedInsulationGB = NamedGroupBox({}, QStringLiteral("CompressedInsulationGB"));
    auto* compressed = new QGridLayout(CompressedInsulationGB);
    P312_mm_Dp_WidthOfProfileEC = NumberEdit(QStringLiteral("P312_mm_Dp_WidthOfProfileEC"));
    P312_mm_Dp_DepthOfProfileEC = NumberEdit(QStringLiteral("P312_mm_Dp_DepthOfProfileEC"));
    P312_mm_Dr_DistanceBetweenRibsEC =
        NumberEdit(QStringLiteral("P312_mm_Dr_DistanceBetweenRibsEC"));
    SecondCompressedLayerCB = CodedCombo(QStringLiteral("SecondCompressedLayerCB"));
    compressed->addWidget(new QLabel(QStringLiteral("Sheet profile width (mm)")), 0, 0);
    compressed->addWidget(P312_mm_Dp_WidthOfProfileEC, 0, 1);
    compressed->addWidget(new QLabel(QStringLiteral("Sheet profile depth (mm)")), 1, 0);
    compressed->addWidget(P312_mm_Dp_DepthOfProfileEC, 1, 1);
    compressed->addWidget(new QLabel(QStringLiteral("Sheet profile centres (mm)")), 2, 0);
    compressed->addWidget(P312_mm_Dr_DistanceBetweenRibsEC, 2, 1);
    compressed->addWidget(new QLabel(QStringLiteral("Second insulation layer not bridged by rail")),
                          3, 0, 1, 2);
    compressed->addWidget(SecondCompressedLayerCB, 4, 0, 1, 2);
    rails->addWidget(CompressedInsulationGB, 5, 0, 1, 2);
    p312->addWidget(isSCI_P312CB);
    p312->addWidget(CompositeCladdingGB);
    right->addWidget(SCI_P312GB);
    right->addStretch();

    PageControl->addTab(page, QStringLiteral("Element Details"));
}

// This tab just collects inputs: no rule is connected to it, and its values move through FormShow
// and WriteBack.
void TzEditConstructionDlg::BuildUnheatedTab() {
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    QGroupBox* group =
        NamedGroupBox(QStringLiteral(" Elements separating heated and small unheated "
                                     "spaces (see ISO 6946 sec. 5.4) "));
    outer->addWidget(group);
    auto* grid = new QGridLayout(group);
    AiECz = NumberEdit(QStringLiteral("AiECz"));
    VentilationRateEC = NumberEdit(QStringLiteral("VentilationRateEC"));
    VolumeOfUnheatedSpaceEC = NumberEdit(QStringLiteral("VolumeOfUnheatedSpaceEC"));
    Use6946Pre2007CB = NamedCheckBox(QStringLiteral("Use BS6946 Pre 2007 method"),
                                     QStringLiteral("Use6946Pre2007CB"));
    AeEC = NumberEdit(QStringLiteral("AeEC"));
    ExternalElementsSG = new QTableWidget(kExternalElementRows, 3);
    ExternalElementsSG->setObjectName(QStringLiteral("ExternalElementsSG"));
    ExternalElementsSG->setHorizontalHeaderLabels(
        {QStringLiteral("k"), QStringLiteral("Ae,k"), QStringLiteral("Ue,k")});
    ExternalElementsSG->verticalHeader()->setVisible(false);
    ExternalElementsSG->setMinimumWidth(260);
    ExternalElementsSG->setMaximumWidth(360);
    // Column 0 shows the element number, counted from 0, which is also the element's position in
    // ExternalElements. Without the editable flag these cells stay fixed.
    for (int k = 0; k < kExternalElementRows; ++k) {
        auto* number = new QTableWidgetItem(QString::number(k));
        number->setFlags(Qt::ItemIsEnabled);
        ExternalElementsSG->setItem(k, 0, number);
    }
    int row = 0;
    // row is captured by reference and moves on in the last of the three calls, so label, box and
    // unit land on the same line.
    const auto addRow = [&](const QString& Caption, QWidget* Edit, const QString& Unit) {
        auto* label = new QLabel(Caption);
        label->setWordWrap(true);
        grid->addWidget(label, row, 0);
        grid->addWidget(Edit, row, 1);
        grid->addWidget(new QLabel(Unit), row++, 2);
    };
    addRow(QStringLiteral("Total area of all elements between the internal environment and the "
                          "unheated space, Ai"),
           AiECz, QStringLiteral("m\u00b2"));
    addRow(QStringLiteral("Ventilation rate of the unheated space, n"), VentilationRateEC,
           QStringLiteral("air changes per hour"));
    addRow(QStringLiteral("Volume of the unheated space, V"), VolumeOfUnheatedSpaceEC,
           QStringLiteral("m\u00b3"));
    grid->addWidget(new QLabel(QStringLiteral("External elements")), row++, 0);
    // Three value rows and the caption leave row at 4, so the table spans rows 4 to 9 of the first
    // column. The explanations take the same six rows in the two columns beside it, so both calls
    // need the same numbers.
    grid->addWidget(ExternalElementsSG, row, 0, 6, 1);
    const QStringList notes{
        QStringLiteral("Ae,k is the area of element k between the unheated space and the "
                       "external environment in m\u00b2"),
        QStringLiteral("Ue,k is the thermal transmittance of element k between the unheated space "
                       "and the external environment in W/(m\u00b2.K)"),
        QStringLiteral("k is the element number"),
        QStringLiteral("The summation is done over all elements between the unheated space and "
                       "the external environment except for ground any floor."),
        QStringLiteral("Where the details of the construction of the external elements of the "
                       "unheated space are not known, the values of Ue,k = 2 W/(m\u00b2.K) and n "
                       "= 3 air changes per hour are recommended."),
    };
    auto* explanations = new QVBoxLayout;
    for (const QString& note : notes) {
        auto* label = new QLabel(note);
        label->setWordWrap(true);
        explanations->addWidget(label);
    }
    explanations->addWidget(Use6946Pre2007CB);
    auto* ae = new QHBoxLayout;
    ae->addWidget(new QLabel(QStringLiteral("Ae for BS6946 Pre 2007 method")));
    ae->addWidget(AeEC);
    ae->addWidget(new QLabel(QStringLiteral("m\u00b2")));
    ae->addStretch();
    explanations->addLayout(ae);
    explanations->addStretch();
    grid->addLayout(explanations, row, 1, 6, 2);
    PageControl->addTab(page, QStringLiteral("Unheated Spaces"));
}

// The phrase list is a source of text and not a setting: PhraseChosen brings the picked phrase
// into the memo, and the memo is what WriteBack stores.
void TzEditConstructionDlg::BuildNotesTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    UvalueReportNotesMemo = new QPlainTextEdit;
    UvalueReportNotesMemo->setObjectName(QStringLiteral("UvalueReportNotesMemo"));
    StandardUvaluePhrasesCB = NamedComboBox(QStringLiteral("StandardUvaluePhrasesCB"));
    EditUvalueNoteBT =
        NamedPushButton(QStringLiteral("Edit..."), QStringLiteral("EditUvalueNoteBT"));
    NewUvalueNoteBT = NamedPushButton(QStringLiteral("New..."), QStringLiteral("NewUvalueNoteBT"));
    layout->addWidget(UvalueReportNotesMemo);
    auto* phrases = new QHBoxLayout;
    phrases->addWidget(new QLabel(QStringLiteral("Standard phrases")));
    phrases->addWidget(StandardUvaluePhrasesCB, 1);
    phrases->addWidget(EditUvalueNoteBT);
    phrases->addWidget(NewUvalueNoteBT);
    layout->addLayout(phrases);
    PageControl->addTab(page, QStringLiteral("Print Report Notes"));
}

// Wires the controls to the rules. Some lambdas just show the detail group of their own check box;
// the named rules also change other controls. FormShow calls the rules itself after setting the
// controls and does not lean on these connections.
void TzEditConstructionDlg::ConnectRules() {
    ConnectChoiceRule(ElementTypeCB, this, [this] { ElementRule(); });
    // Clicking an emissivity repeats the table lookup, which replaces resistances typed by hand in
    // all four boxes.
    for (QRadioButton* button : {InternalHighEmissivityRB, InternalLowEmissivityRB,
                                 ExternalHighEmissivityRB, ExternalLowEmissivityRB})
        ConnectClickRule(button, this, [this] { SurfaceTableRule(); });
    ConnectClickRule(UsePointThermalTransmittanceCB, this, [this] { PointTransmittanceRule(); });
    for (QRadioButton* button : {NotSteelFrameConstructionRB, WarmSteelFrameConstructionRB,
                                 ColdHybridSteelFrameConstructionRB})
        ConnectClickRule(button, this, [this] { FrameRule(); });
    ConnectClickRule(isSCI_P312CB, this, [this] { SciP312Rule(); });
    ConnectClickRule(isInsulationCompressedCB, this, [this] {
        CompressedInsulationGB->setVisible(isInsulationCompressedCB->isChecked());
    });
    ConnectClickRule(InvertedFlatRoofCB, this, [this] {
        InvertedRoofDetailsGB->setVisible(InvertedFlatRoofCB->isChecked());
    });
    ConnectClickRule(RainscreenCladdingCB, this, [this] {
        RainscreenCladdingGB->setVisible(RainscreenCladdingCB->isChecked());
    });
    ConnectClickRule(WindpostsCB, this,
                     [this] { WindpostDetailsGB->setVisible(WindpostsCB->isChecked()); });
    // The rule counts the systems from 0, although the widget names count from 1.
    ConnectChoiceRule(RainAndBrackectSystem1CB, this, [this] { FixingSystemRuleFor(0); });
    ConnectChoiceRule(RainAndBrackectSystem2CB, this, [this] { FixingSystemRuleFor(1); });
    ConnectChoiceRule(MechanicalFastenerCorrectionCB, this, [this] { FastenerChosen(); });
    QObject::connect(NewMechCorrBT, &QPushButton::clicked, this, [this] { NewFastener(); });
    QObject::connect(EditDatabaseEC, &QPushButton::clicked, this, [this] { EditFastener(); });
    QObject::connect(BitBtn2, &QPushButton::clicked, this, [this] {
        TMechFastersHelpDlg help(this);
        RunModal(help);
    });
    ConnectChoiceRule(StandardUvaluePhrasesCB, this, [this] { PhraseChosen(); });
    QObject::connect(NewUvalueNoteBT, &QPushButton::clicked, this, [this] { NewPhrase(); });
    QObject::connect(EditUvalueNoteBT, &QPushButton::clicked, this, [this] { EditPhrase(); });
}

// ---- Lists ----

int TzEditConstructionDlg::ElementCode() const {
    // The row codes are the numeric values of UElementTypes: FormShow selects a row by casting the
    // construction's element to int, and WriteBack casts this number back.
    return StrToIntDefault(ElementTypeCB->currentCode(), false);
}

// Row 0 is the fixed ~None, so row i of the shared list stands at combo index i + 1, a shift that
// EditFastener relies on. The item text is the first field of the row and the item data the whole
// row, which FastenerChosen parses. Clearing drops the selection, so callers set it again.
void TzEditConstructionDlg::FillFastenerCombo() {
    MechanicalFastenerCorrectionCB->clear();
    MechanicalFastenerCorrectionCB->addItem(QStringLiteral("~None"), QStringLiteral("~None"));
    // While the shared list does not exist, ~None is the single choice.
    if (const StringList<>* rows = gUvalueShared.MechFastCorrList.get())
        for (int i = 0; i < rows->count(); ++i)
            MechanicalFastenerCorrectionCB->addItem(GetDelimitedField(rows->key(i), u"|", 1),
                                                    rows->key(i));
}

// Combo rows follow UvalueNotesList one to one, which lets EditPhrase use the combo index in the
// list. The item data carries the phrase as stored, because the shown text is whatever
// PhraseShownText makes of it.
void TzEditConstructionDlg::FillPhraseCombo() {
    StandardUvaluePhrasesCB->clear();
    const StringList<>& phrases = gUvalueDatabase.UvalueNotesList;
    for (int i = 0; i < phrases.count(); ++i)
        StandardUvaluePhrasesCB->addItem(PhraseShownText(phrases.key(i)), phrases.key(i));
    // Qt selects the first item added to an empty combo box. Undoing that leaves the first phrase
    // to be picked by hand and lets EditPhrase tell that none is chosen.
    StandardUvaluePhrasesCB->setCurrentIndex(-1);
}

// Needs a construction. Refilling drops earlier selections, so FormShow restores them from the
// layer roles afterwards. The row codes are layer indexes and hold just as long as the layer order
// stays the same, which is why WriteBack turns them into layer pointers before it adds or removes
// a layer.
void TzEditConstructionDlg::FillCandidateLists() {
    const QStringList rows = CandidateLayerRows(*Construction, false);
    XPSLayerCB->clear();
    for (const QString& row : rows) {
        // In a row such as 3|Wool, field 2 is the text shown and the code before it means layer 3.
        // The whole row is kept under UserRole, where WriteBack reads the code again.
        auto* item = new QListWidgetItem(GetDelimitedField(row, u"|", 2), XPSLayerCB);
        item->setData(Qt::UserRole, row);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // The layer is used without a null check, so each row must carry the index of an existing
        // layer.
        const TLayer* layer = Construction->Layer(StrToIntDefault(CodedItemCode(row), false));
        item->setCheckState(layer->IsXPSLayer ? Qt::Checked : Qt::Unchecked);
    }
    LightSteelFrameCB->clear();
    // This row gives the user a way to name no layer: ChosenLayer turns its -1 into null. The two
    // lists below get no such row added here.
    LightSteelFrameCB->addItem(QStringLiteral("-1|~None"));
    LightSteelFrameCB->addItems(CandidateLayerRows(*Construction, true));
    LayerBridgedByRailCB->clear();
    LayerBridgedByRailCB->addItems(rows);
    SecondCompressedLayerCB->clear();
    SecondCompressedLayerCB->addItems(rows);
}

// ---- Showing ----

void TzEditConstructionDlg::showEvent(QShowEvent* event) {
    // The controls are filled before the base class handles the event and on the first show alone,
    // so hiding and showing the dialog again keeps what the user has entered.
    if (!m_shown)
        FormShow();
    CalvixDialog::showEvent(event);
}

// Copies the construction into the controls. The steps build on each other: the element is
// selected before the rules that depend on it, the candidate lists are filled before their layers
// are selected, and values that a rule overwrites are filled again after it.
void TzEditConstructionDlg::FormShow() {
    if (m_shown)
        return;
    // Set before the filling starts, so a second call, direct or from showEvent, does nothing.
    m_shown = true;
    FillPhraseCombo();
    // Without a construction the dialog opens with just the phrases loaded, and closing writes
    // nothing.
    if (Construction == nullptr)
        return;
    const TConstruction& c = *Construction;
    ElementRule();
    // The visibility of the inward boxes depends on the region alone, so it is set once here and
    // no rule changes it later.
    const bool inward = InwardSurfaceBoxesShown(c.ConstructionProjectRegion);
    SetShown(InwardInternalSurfaceResistanceEC, inward);
    SetShown(InwardExternalSurfaceResistanceEC, inward);

    const auto fill = [this](QLineEdit* Edit, double Value, int Decimals) {
        FillBox(Edit, Value, Decimals);
    };
    // A lambda because it runs twice: in this step, and again in step 8 after ElementRule has put
    // table values into the same boxes. The second run also renews the entries in m_filled.
    const auto fillSurfaces = [&] {
        using Dir = AustralianHeatflowInOutTypes;
        fill(InternalSurfaceResistanceEC, c.getInternalSurfaceResistance(Dir::id_Outwardz), 3);
        fill(InwardInternalSurfaceResistanceEC, c.getInternalSurfaceResistance(Dir::id_Inwardz), 3);
        fill(ExternalSurfaceResistanceEC, c.zgetExternalSurfaceResistance(Dir::id_Outwardz), 3);
        fill(InwardExternalSurfaceResistanceEC, c.zgetExternalSurfaceResistance(Dir::id_Inwardz),
             3);
    };
    // An element that has no row leaves the list without a choice instead of showing a wrong type.
    if (!ElementTypeCB->selectCode(QString::number(static_cast<int>(c.ConstructionElement))))
        ElementTypeCB->setCurrentIndex(-1);
    LoftHatchInsulationCB->selectCode(QString::number(static_cast<int>(c.LoftHatchInsulation)));
    if (c.RoofConstruction == RoofConstructionTypes::id_UndefinedRoofConstructionType)
        RoofConstructionCB->setCurrentIndex(0);
    else
        RoofConstructionCB->selectCode(QString::number(static_cast<int>(c.RoofConstruction)));
    fill(RoofPitchEC, c.RoofPitch, 1);
    fill(WindpostLengthEC, c.WindpostLengthMeter, 3);
    fill(WindpostAreaEC, c.WindpostArea, 3);
    fill(WindpostPsiEC, c.WindpostPsiz, 3);
    WindpostsCB->setChecked(c.HasWindpost);
    CheckEmissivity(InternalHighEmissivityRB, InternalLowEmissivityRB, c.InternalEmis);
    CheckEmissivity(ExternalHighEmissivityRB, ExternalLowEmissivityRB, c.ExternalEmis);
    fillSurfaces();
    const ElementTypeShows shows = ElementTypeRule(ElementCode());
    SetShown(RoofPitchEC, shows.roofPitch);
    InternalSurfaceGB->setVisible(true);
    ExternalSurfaceGB->setVisible(true);
    // The construction stores a position in the fastener list, not a name, and the list may have
    // become shorter since. With 5 rows a stored 7 gives -1, no choice, and a stored -4 is raised
    // to -1 as well.
    const int fastenerIndex = c.zMechanicalFastenerCorrectionCBIndex;
    MechanicalFastenerCorrectionCB->setCurrentIndex(
        fastenerIndex < MechanicalFastenerCorrectionCB->count() ? std::max(fastenerIndex, -1) : -1);
    fill(AlphaEC, c.Alpha, 1);
    fill(FastenerTCEC, c.FastenerTC, 4);
    UsePointThermalTransmittanceCB->setChecked(c.UsePointThermalTransmittance);
    PointTransmittanceRule();
    fill(FastenerpmEC, c.Fastenerpm, 2);
    fill(FastenersxAreaEC, c.mmsquFastenersxArea, 3);
    fill(RecessEC, c.FastenersRecess, 1);
    fill(AiECz, c.A_Internal, 2);
    fill(VentilationRateEC, c.VentilationRate, 2);
    fill(VolumeOfUnheatedSpaceEC, c.VolumeOfUnheatedSpace, 2);
    // The check box asks for the older method while the field records the newer one, so the value
    // is negated here and again in WriteBack.
    Use6946Pre2007CB->setChecked(!c.Use6946Post2007);
    fill(AeEC, c.A_Externalz, 2);
    // A key holds area and transmittance, so 12.500|2.000 fills columns 1 and 2 of its row. Rows
    // past the end of the list read an empty key, and a value that is not above zero shows as a
    // blank cell. SetGridCell takes the column before the row.
    for (int k = 0; k < kExternalElementRows; ++k) {
        const QString element =
            k < c.ExternalElements.count() ? c.ExternalElements.key(k) : QString();
        for (int field = 1; field <= 2; ++field) {
            const double value = StrToReal(GetDelimitedField(element, u"|", field));
            SetGridCell(ExternalElementsSG, field, k,
                        value > 0 ? FormatFixed(value, 3) : QString());
        }
    }
    if (c.ConstructionSteelFlangeWidth ==
        ConstructionSteelFlangeWidths::id_SteelFlangNotLessThan50mm)
        Flange50mm->setChecked(true);
    else
        Flange80mm->setChecked(true);
    switch (c.ConstructionSteelFrameType) {
    case ConstructionSteelFrameTypes::id_WarmSteelFrame:
        WarmSteelFrameConstructionRB->setChecked(true);
        break;
    case ConstructionSteelFrameTypes::id_ColdOrHybridSteelFrame:
        ColdHybridSteelFrameConstructionRB->setChecked(true);
        break;
    // An undefined or unknown type counts as no steel frame, so one of the three buttons is
    // checked whatever was stored.
    default:
        NotSteelFrameConstructionRB->setChecked(true);
    }
    fill(StudDepthEC, c.mmConstructionSteelStudDepth, 1);
    fill(StudSpacingEC, c.mmConstructionSteelStudSpacing, 1);
    isInsulationCompressedCB->setChecked(c.isInsulationCompressed);
    isSCI_P312CB->setChecked(c.isSCI_P312);
    fill(P312_mm_RailSpacing_sEC, c.P312_mm_RailSpacing_s, 1);
    fill(P312_mm_RailWidth_wEC, c.P312_mm_RailWidth_w, 1);
    fill(P312_mm_RailDepth_dEC, c.P312_mm_RailDepth_d, 1);
    fill(P312_mm_Dp_WidthOfProfileEC, c.P312_mm_Dp_WidthOfProfile, 1);
    fill(P312_mm_Dp_DepthOfProfileEC, c.P312_mm_Dp_DepthOfProfile, 1);
    fill(P312_mm_Dr_DistanceBetweenRibsEC, c.P312_mm_Dr_DistanceBetweenRibs, 1);

    // Step 4: the candidate layers and the inverted roof.
    FillCandidateLists();
    fill(InvertedRoof_fxEC, c.InvertedRoof_fx, 3);
    fill(InvertedRoof_pEC, c.InvertedRoof_p, 3);
    using Role = SteelFrameAndRailLayerTypes;
    // The construction records a role on the layer, so the row is found by searching the layers
    // for that role. The lists must already be filled, or SelectLayer finds no row and clears the
    // choice.
    SelectLayer(LightSteelFrameCB,
                FirstLayerWithRole(
                    c, Role::id_BridgedByFastenersInLightSteelOrBridgedByMehanicalFasteners));
    SelectLayer(LayerBridgedByRailCB, FirstLayerWithRole(c, Role::id_BridgedByRail));
    SelectLayer(SecondCompressedLayerCB,
                FirstLayerWithRole(c, Role::id_NewIsSecondCompressedLayer));

    // Step 5.
    ElementRule();
    // ElementRule does not handle these two groups, so they follow their check boxes here.
    CompositeCladdingGB->setVisible(isSCI_P312CB->isChecked());
    CompressedInsulationGB->setVisible(isInsulationCompressedCB->isChecked());
    // ElementRule has run before this box gets its tick, so the box and its details group are
    // settled again below.
    InvertedFlatRoofCB->setChecked(c.isInvertedRoof);
    InvertedFlatRoofCB->setVisible(ElementCode() == 1);
    // isHidden asks about the check box's own state, so the answer does not depend on which tab is
    // on screen.
    InvertedRoofDetailsGB->setVisible(!InvertedFlatRoofCB->isHidden() &&
                                      InvertedFlatRoofCB->isChecked());

    // Step 6: the bracket systems.
    RainscreenCladdingCB->setChecked(c.isRainscreenCladding);
    RainAndBrackectSystem1CB->setCurrentIndex(static_cast<int>(c.RainAndBrackectSystem1));
    RainAndBrackectSystem2CB->setCurrentIndex(static_cast<int>(c.RainAndBrackectSystem2));
    RainAndBrackectDescription1EC->setText(c.RainAndBrackectDescription1);
    RainAndBrackectDescription2EC->setText(c.RainAndBrackectDescription2);
    fill(RainscreenCladding_XorL_1EC, c.RainscreenCladding_XorL_1, 3);
    fill(RainscreenCladding_XorL_2EC, c.RainscreenCladding_XorL_2, 3);
    fill(RainscreenCladding_NorA_1EC, c.RainscreenCladding_NorA_1, 3);
    fill(RainscreenCladding_NorA_2EC, c.RainscreenCladding_NorA_2, 3);
    fill(RainscreenCladding_Psi_1EC, c.RainscreenCladding_Psi_1, 3);
    fill(RainscreenCladding_Psi_2EC, c.RainscreenCladding_Psi_2, 3);
    // The tick came after ElementRule here as well, so the group's visibility has to be worked out
    // again.
    RainscreenCladdingGB->setVisible(!RainscreenCladdingCB->isHidden() &&
                                     RainscreenCladdingCB->isChecked());
    FixingSystemRuleFor(0);
    FixingSystemRuleFor(1);

    // Step 7: the notes ("|" a line break) and the description.
    UvalueReportNotesMemo->setPlainText(NotesForMemo(c.UvalueReportNotes));
    // Set as free text, so a description that is not among the listed names is shown and kept too.
    ConstructionDescriptionCB->setEditText(c.ConstructionDescription);

    // Step 8: the stored surface resistances over the table's.
    fillSurfaces();
    // Has to follow the filling of the frame buttons, the rail cladding box and Alpha, because it
    // can replace Alpha with the fixed value of the chosen type: a stored 1.0 on a warm frame
    // shows as 0.8.
    FrameRule();
    GroupCaptionRule();
    // Comes last, when the groups have their final visibility, so that the size fits what is
    // shown.
    adjustSize();
}

// Shows the value with limited decimals and remembers the exact one beside the shown text. Filling
// a box again replaces its earlier entry.
void TzEditConstructionDlg::FillBox(QLineEdit* Edit, double Value, int Decimals) {
    Edit->setText(FormatFixed(Value, Decimals));
    // The text is read back from the box, so BoxValue later compares with what the box really
    // held.
    m_filled.insert(Edit, {Edit->text(), Value});
}

// Recognises an untouched box by its text, so opening the dialog and pressing OK loses no digits.
// A stored 12.3456 filled with one decimal shows 12.3; while the text reads 12.3 the answer is
// 12.3456, and after an edit to 12.4 it is 12.4. Typing 12.3 again gives 12.3456 too.
double TzEditConstructionDlg::BoxValue(const QLineEdit* Edit) const {
    const auto filled = m_filled.constFind(Edit);
    if (filled != m_filled.constEnd() && filled->first == Edit->text())
        return filled->second;
    return EditorReal(Edit->text());
}

// ---- Rules ----

void TzEditConstructionDlg::ElementRule() {
    // ElementTypeRule answers which controls apply to the chosen code, and the rest of the method
    // turns that into visibility. SurfaceTableRule at the end puts the table's resistances for the
    // new element over those in the boxes, typed ones included.
    const ElementTypeShows shows = ElementTypeRule(ElementCode());
    // Windposts are unticked and not just hidden, so WriteBack stores HasWindpost as false for an
    // element that cannot have them. Going back to the former type does not bring the tick back.
    if (!shows.windposts)
        WindpostsCB->setChecked(false);
    WindpostsCB->setVisible(shows.windposts);
    WindpostDetailsGB->setVisible(shows.windposts && WindpostsCB->isChecked());
    SetShown(RoofConstructionCB, shows.roofConstruction);
    SetShown(LoftHatchInsulationCB, shows.loftHatch);
    InvertedFlatRoofCB->setVisible(shows.inverted);
    // Both conditions are needed: a tick that remains on a hidden check box must not bring up its
    // details group.
    InvertedRoofDetailsGB->setVisible(shows.inverted && InvertedFlatRoofCB->isChecked());
    RainscreenCladdingCB->setVisible(shows.bracketSystems);
    RainscreenCladdingGB->setVisible(shows.bracketSystems && RainscreenCladdingCB->isChecked());
    SetShown(RoofPitchEC, shows.roofPitch);
    InternalSurfaceGB->setVisible(true);
    ExternalSurfaceGB->setVisible(true);
    SurfaceTableRule();
    GroupCaptionRule();
}

void TzEditConstructionDlg::GroupCaptionRule() {
    // For floor-like elements the titles trade places while the groups stay put. FormShow and
    // WriteBack go by member names, so InternalSurfaceResistanceEC belongs to the construction's
    // internal resistance under either title.
    const bool floor = FloorLikeElement(ElementCode());
    ExternalSurfaceGB->setTitle(floor ? QStringLiteral("Internal Surface")
                                      : QStringLiteral("External Surface"));
    InternalSurfaceGB->setTitle(floor ? QStringLiteral("External Surface")
                                      : QStringLiteral("Internal Surface"));
}

// Looks up four resistances from region, heat flow, emissivities and a well ventilated cavity, and
// writes them into the boxes. For a floor-like element the question is put with the two sides
// exchanged and the answers are exchanged again on the way out, so the two swaps have to stay in
// step.
void TzEditConstructionDlg::SurfaceTableRule() {
    const int code = ElementCode();
    // For floor-like elements the group named External carries the internal
    // side.
    const bool floor = FloorLikeElement(code);
    const Emmissivitys internalNamed =
        CheckedEmissivity(InternalHighEmissivityRB, InternalLowEmissivityRB);
    const Emmissivitys externalNamed =
        CheckedEmissivity(ExternalHighEmissivityRB, ExternalLowEmissivityRB);
    // Without a construction the UK region is used and no cavity is assumed, so the rule can also
    // run in an empty dialog.
    const UValueRegions region =
        Construction ? Construction->ConstructionProjectRegion : UValueRegions::id_UK_UvalueRegion;
    const bool cavity = Construction && Construction->getWellVentedCavityLayer() != nullptr;
    // The table takes the true internal side first. For a floor with High in the group named
    // External and Low in the one named Internal, it gets High as internal and Low as external.
    const SurfaceResistanceValues values = TableSurfaceResistances(
        region, HeatFlowOfElement(code), floor ? externalNamed : internalNamed,
        floor ? internalNamed : externalNamed, cavity);
    // The same exchange for the results: on a floor values.internalOutward goes to
    // ExternalSurfaceResistanceEC, which then stands under the title Internal Surface.
    QLineEdit* internalOutward = floor ? ExternalSurfaceResistanceEC : InternalSurfaceResistanceEC;
    QLineEdit* internalInward =
        floor ? InwardExternalSurfaceResistanceEC : InwardInternalSurfaceResistanceEC;
    QLineEdit* externalOutward = floor ? InternalSurfaceResistanceEC : ExternalSurfaceResistanceEC;
    QLineEdit* externalInward =
        floor ? InwardInternalSurfaceResistanceEC : InwardExternalSurfaceResistanceEC;
    // Plain setText leaves m_filled as it was, so WriteBack sees a change just where the table's
    // text differs from the filled one. A table value of 0.130 over a filled 0.130 keeps the
    // construction's own number.
    internalOutward->setText(FormatFixed(values.internalOutward, 3));
    internalInward->setText(FormatFixed(values.internalInward, 3));
    externalOutward->setText(FormatFixed(values.externalOutward, 3));
    externalInward->setText(FormatFixed(values.externalInward, 3));
}

// One box holds either a conductivity or a point transmittance, so caption and unit change with
// the check box while the number stays. Recess, cross-section and Alpha are closed in the second
// case; the number per square metre stays open in both.
void TzEditConstructionDlg::PointTransmittanceRule() {
    const bool point = UsePointThermalTransmittanceCB->isChecked();
    const bool sci = isSCI_P312CB->isChecked();
    if (point) {
        FastenerTCST->setText(QStringLiteral("Point thermal transmittance"));
        FastenerTCSTU->setText(QStringLiteral("W/K"));
    } else {
        FastenerTCST->setText(sci ? QStringLiteral("Bracket lambda")
                                  : QStringLiteral("Fastener lambda"));
        FastenerTCSTU->setText(QStringLiteral("W/mK"));
    }
    // Alpha is open here only if none of the three conditions holds. For rail cladding and the
    // cold or hybrid frame, SciP312Rule and FrameRule write a fixed Alpha.
    AlphaEC->setEnabled(!point && !sci && !ColdHybridSteelFrameConstructionRB->isChecked());
    FastenersxAreaEC->setEnabled(!point);
    RecessEC->setEnabled(!point);
}

// Sets what follows from the frame type: Alpha 0.8 for a warm frame, 1.6 for a cold or hybrid one
// and for rail cladding. Stud sizes and flange width belong to the cold or hybrid frame alone.
void TzEditConstructionDlg::FrameRule() {
    const bool warm = WarmSteelFrameConstructionRB->isChecked();
    const bool cold = ColdHybridSteelFrameConstructionRB->isChecked();
    // A steel frame and rail cladding exclude each other. The other half of that rule is in
    // SciP312Rule, which selects NotSteelFrameConstructionRB.
    if (warm || cold)
        isSCI_P312CB->setChecked(false);
    SetShown(StudDepthEC, cold);
    SetShown(StudSpacingEC, cold);
    FlangeWidthGB->setVisible(cold);
    if (warm) {
        AlphaEC->setEnabled(false);
        AlphaEC->setText(QStringLiteral("0.8"));
    } else if (cold || isSCI_P312CB->isChecked()) {
        AlphaEC->setEnabled(false);
        AlphaEC->setText(QStringLiteral("1.6"));
    } else {
        // The number is left alone: after a change from warm to no frame the box still shows 0.8,
        // now open to editing.
        AlphaEC->setEnabled(true);
    }
}

// Ticking turns the fastener group into a bracket group, fixes Alpha at 1.6 and opens the rail
// inputs. Unticking restores the captions, resets Alpha to 0 and hides the rail inputs without
// clearing them.
void TzEditConstructionDlg::SciP312Rule() {
    if (isSCI_P312CB->isChecked()) {
        MechanicalFastenersGB->setTitle(QStringLiteral("Brackets"));
        LightSteelFrameST->setText(QStringLiteral("Layer bridged by brackets"));
        // The frame buttons are exclusive, so checking this one releases a warm or cold choice.
        NotSteelFrameConstructionRB->setChecked(true);
        AlphaEC->setEnabled(false);
        AlphaEC->setText(QStringLiteral("1.6"));
        CompositeCladdingGB->setVisible(true);
    } else {
        MechanicalFastenersGB->setTitle(QStringLiteral("Mechanical fasteners"));
        LightSteelFrameST->setText(QStringLiteral("Layer bridged by mechanical fasteners"));
        AlphaEC->setEnabled(true);
        AlphaEC->setText(QStringLiteral("0"));
        CompositeCladdingGB->setVisible(false);
    }
    // Has to follow the branches: it picks the bracket or fastener caption from the new tick, and
    // it closes Alpha again where a point transmittance is in use, which undoes the
    // setEnabled(true) above.
    PointTransmittanceRule();
    CompressedInsulationGB->setVisible(isInsulationCompressedCB->isChecked());
    InvertedRoofDetailsGB->setVisible(InvertedFlatRoofCB->isChecked());
    RainscreenCladdingGB->setVisible(RainscreenCladdingCB->isChecked());
    WindpostDetailsGB->setVisible(WindpostsCB->isChecked());
}

// System must be 0 or 1, as it also indexes the label arrays. FixingSystemRule answers from the
// list index which quantities apply and what they are called, so one box can stand for different
// quantities and its caption and unit have to change with it.
void TzEditConstructionDlg::FixingSystemRuleFor(int System) {
    QComboBox* combo = System == 0 ? RainAndBrackectSystem1CB : RainAndBrackectSystem2CB;
    QLineEdit* xOrL = System == 0 ? RainscreenCladding_XorL_1EC : RainscreenCladding_XorL_2EC;
    QLineEdit* nOrA = System == 0 ? RainscreenCladding_NorA_1EC : RainscreenCladding_NorA_2EC;
    QLineEdit* psi = System == 0 ? RainscreenCladding_Psi_1EC : RainscreenCladding_Psi_2EC;
    const FixingSystemShows shows = FixingSystemRule(combo->currentIndex());
    SetShown(xOrL, shows.xOrL);
    SetShown(nOrA, shows.nOrA);
    SetShown(psi, shows.psi);
    m_xOrLLabel[System]->setText(shows.xOrLLabel);
    m_xOrLUnit[System]->setText(shows.xOrLUnit);
    m_nOrALabel[System]->setText(shows.nOrALabel);
    m_nOrAUnit[System]->setText(shows.nOrAUnit);
}

// ---- Fastener corrections ----

void TzEditConstructionDlg::FastenerChosen() {
    // ~None and an empty choice leave the boxes as they are, so values typed by hand survive.
    if (MechanicalFastenerCorrectionCB->currentIndex() <= 0)
        return;
    // The item data holds the whole list row, put there by FillFastenerCombo; the visible text is
    // just its first field.
    const FastenerCorrectionRow row =
        FastenerCorrectionRow::FromText(MechanicalFastenerCorrectionCB->currentData().toString());
    // The row's texts go in without FillBox, so BoxValue parses them like typed input, unless a
    // text equals the one the box was filled with.
    AlphaEC->setText(row.alpha);
    FastenerTCEC->setText(row.conductivity);
    FastenerpmEC->setText(row.perSquareMetre);
    FastenersxAreaEC->setText(row.crossSection);
    RecessEC->setText(row.recess);
    if (row.pointTransmittance)
        UsePointThermalTransmittanceCB->setChecked(true);
}

// A false answer ends the method with the list as it was. Otherwise the refill makes the new row
// appear but clears the selection, so the index is kept and set again.
void TzEditConstructionDlg::NewFastener() {
    if (!AddFastenerCorrectionRow(*CorrectionsForm))
        return;
    const int current = MechanicalFastenerCorrectionCB->currentIndex();
    FillFastenerCombo();
    MechanicalFastenerCorrectionCB->setCurrentIndex(current);
}

void TzEditConstructionDlg::EditFastener() {
    const int index = MechanicalFastenerCorrectionCB->currentIndex();
    // Index 0 is ~None, which has no row in the shared list, and -1 means no choice.
    if (index <= 0) {
        ShowInformation(QStringLiteral("Select a type to edit."));
        return;
    }
    // Taking off the ~None row gives the position in the correction list: combo index 3 is row 2.
    if (!EditFastenerCorrectionRow(*CorrectionsForm, index - 1))
        return;
    FillFastenerCombo();
    MechanicalFastenerCorrectionCB->setCurrentIndex(index);
}

// ---- Report notes ----

void TzEditConstructionDlg::PhraseChosen() {
    // The item data is used because the shown text can differ from the stored phrase.
    const QString phrase = StandardUvaluePhrasesCB->currentData().toString();
    const QString memo = UvalueReportNotesMemo->toPlainText();
    // The question is put only if the memo holds more than white space. For a blank memo, and for
    // any reply but Yes, add stays false, and MemoWithPhrase works out the new text from that.
    bool add = false;
    if (!memo.trimmed().isEmpty())
        add = AskConfirmation(kAddPhraseQuestion) == MessageResult::Yes;
    UvalueReportNotesMemo->setPlainText(MemoWithPhrase(memo, phrase, add));
}

// Adds to the shared phrase list at once, so cancelling the construction dialog later does not
// take the phrase back. To get it into the memo, the user picks it from the list.
void TzEditConstructionDlg::NewPhrase() {
    // PhraseDlg is reused, so its memo holds the last text until this clears it.
    PhraseDlg->loadFrom({});
    if (RunModal(*PhraseDlg) != QDialog::Accepted)
        return;
    QString phrase;
    PhraseDlg->saveTo(phrase);
    // Blank text is dropped, so no empty row appears in the list.
    if (phrase.trimmed().isEmpty())
        return;
    gUvalueDatabase.UvalueNotesList.add(phrase);
    FillPhraseCombo();
}

// Works directly on the shared list, like NewPhrase. Combo index and list index agree because
// FillPhraseCombo adds the phrases in list order.
void TzEditConstructionDlg::EditPhrase() {
    const int index = StandardUvaluePhrasesCB->currentIndex();
    if (index < 0) {
        ShowInformation(QStringLiteral("Select a phrase to edit."));
        return;
    }
    PhraseDlg->loadFrom(StandardUvaluePhrasesCB->currentData().toString());
    if (RunModal(*PhraseDlg) != QDialog::Accepted)
        return;
    QString phrase;
    PhraseDlg->saveTo(phrase);
    StringList<>& phrases = gUvalueDatabase.UvalueNotesList;
    // The test covers a list that is shorter than the combo box by now. The phrase is removed and
    // added again, not changed in place, so its position may differ; FillPhraseCombo then brings
    // the indexes back in step and leaves nothing selected.
    if (index < phrases.count())
        phrases.removeAt(index);
    phrases.add(phrase);
    FillPhraseCombo();
}

// ---- Closing ----

ConstructionCloseFacts TzEditConstructionDlg::CloseFacts() const {
    // Collects the state of the controls as plain values, so the check functions can work from
    // this record without reaching into the widgets.
    ConstructionCloseFacts facts;
    facts.roofConstructionShown = ShownOnPage(RoofConstructionCB);
    // An empty code means that no row is chosen.
    facts.roofConstructionChosen = !RoofConstructionCB->currentCode().isEmpty();
    facts.sciP312 = isSCI_P312CB->isChecked();
    facts.railLayerChosen = LayerBridgedByRailCB->currentIndex() >= 0;
    facts.compressed = isInsulationCompressedCB->isChecked();
    facts.secondLayerChosen = SecondCompressedLayerCB->currentIndex() >= 0;
    // The numbers come from the visible text and not from BoxValue, so the checks judge what the
    // user sees: a stored lambda of 0.00004 shows as 0.0000 and counts as zero.
    facts.alpha = EditorReal(AlphaEC->text());
    facts.fastenerLambda = EditorReal(FastenerTCEC->text());
    facts.perSquareMetre = EditorReal(FastenerpmEC->text());
    facts.crossSection = EditorReal(FastenersxAreaEC->text());
    facts.elementCode = ElementCode();
    facts.inverted = InvertedFlatRoofCB->isChecked();
    // One ticked layer is enough, however many are listed.
    for (int i = 0; i < XPSLayerCB->count(); ++i)
        facts.anyXpsLayerChecked =
            facts.anyXpsLayerChecked || XPSLayerCB->item(i)->checkState() == Qt::Checked;
    facts.railSpacing = EditorReal(P312_mm_RailSpacing_sEC->text());
    facts.railWidth = EditorReal(P312_mm_RailWidth_wEC->text());
    facts.railDepth = EditorReal(P312_mm_RailDepth_dEC->text());
    facts.profileWidth = EditorReal(P312_mm_Dp_WidthOfProfileEC->text());
    facts.profileDepth = EditorReal(P312_mm_Dp_DepthOfProfileEC->text());
    facts.profileCentres = EditorReal(P312_mm_Dr_DistanceBetweenRibsEC->text());
    return facts;
}

// Returning false keeps the dialog open. Rejecting skips the checks, so unfinished input cannot
// block Cancel. Otherwise two rounds of checks run on one snapshot of the controls, and the review
// question between them is not reached until the first round has passed.
bool TzEditConstructionDlg::canClose(int result) {
    if (result == QDialog::Rejected)
        return true;
    const ConstructionCloseFacts facts = CloseFacts();
    if (!WalkCloseChecks(*this, PageControl, ConstructionChecksBeforeReview(facts)))
        return false;
    // Yes means that the user wants to look at the second layer again, so the dialog stays open on
    // the first tab with that list focused. Any other answer goes on to the remaining checks.
    if (SecondLayerReviewAsked(facts) &&
        AskConfirmation(kSecondLayerReviewQuestion) == MessageResult::Yes) {
        PageControl->setCurrentIndex(0);
        SecondCompressedLayerCB->setFocus();
        // The list is dropped down just when the dialog is on screen to hold it.
        if (isVisible())
            SecondCompressedLayerCB->showPopup();
        return false;
    }
    return WalkCloseChecks(*this, PageControl, ConstructionChecksAfterReview(facts));
}

void TzEditConstructionDlg::closing(int result) {
    // The controls reach the construction at this point, so after Cancel its fields and layers are
    // as they were.
    if (result == QDialog::Accepted && Construction != nullptr)
        WriteBack(*Construction);
}

// Copies the controls into the construction in an order that matters: the old element and roof
// type are read before they are replaced, the chosen layers are resolved before a loft space layer
// shifts the indexes, and the layer roles are set near the end through those pointers. A ground
// floor step that is not accepted ends the method early.
void TzEditConstructionDlg::WriteBack(TConstruction& c) {
    const auto real = [this](const QLineEdit* Edit) { return BoxValue(Edit); };
    // Kept to tell later whether the type has changed and what the former type left behind in the
    // layers.
    const UElementTypes oldElement = c.ConstructionElement;
    const RoofConstructionTypes oldRoof = c.RoofConstruction;
    const int code = ElementCode();
    const auto newElement = static_cast<UElementTypes>(code);
    // The layers the lists name, found before a loft space layer moves them.
    TLayer* railLayer = ChosenLayer(c, LayerBridgedByRailCB);
    TLayer* fastenerLayer = ChosenLayer(c, LightSteelFrameCB);
    TLayer* secondLayer = ChosenLayer(c, SecondCompressedLayerCB);
    // Pairs each listed layer with its tick by pointer, because the indexes may shift. The
    // pointers must stay valid through ClearLoftSpace and AddLayer, since step 10 writes through
    // them.
    std::vector<std::pair<TLayer*, bool>> xpsLayers;
    for (int i = 0; i < XPSLayerCB->count(); ++i) {
        const int index = StrToIntDefault(
            CodedItemCode(XPSLayerCB->item(i)->data(Qt::UserRole).toString()), true);
        // The same limits as in ChosenLayer keep the two surfaces out.
        if (index >= 1 && index < c.LayerCount() - 1)
            xpsLayers.emplace_back(c.Layer(index),
                                   XPSLayerCB->item(i)->checkState() == Qt::Checked);
    }

    // Steps 2 to 4: basements take their code at once; the ground floor dialogs.
    if (code == 8 || code == 9)
        c.ConstructionElement = newElement;
    // A tick left on a box that no longer applies is removed here, because step 11 takes
    // isRainscreenCladding from it.
    if (!ShownOnPage(RainscreenCladdingCB))
        RainscreenCladdingCB->setChecked(false);
    // The starting height is given on the change to a basement wall alone, so a construction that
    // already was one keeps its height. GroundFloor then receives the construction with this value
    // in place.
    if (code == 8 && oldElement != UElementTypes::id_BasementWall)
        c.MeterFloorHeightAboveExtGround = 2.5;
    GroundFloorOutcome ground;
    // GroundFloor is a callable and may be empty; then ground keeps its defaults and the writing
    // goes on. For codes 6 to 9 it receives the construction and the new element, and by not
    // accepting it stops everything that follows.
    if (code >= 6 && code <= 9 && GroundFloor) {
        ground = GroundFloor(c, newElement);
        if (!ground.accepted)
            return;
    }

    // Steps 5 and 6: the element and its loft space layer.
    c.RoofPitch = real(RoofPitchEC);
    c.ConstructionElement = newElement;
    c.RoofConstruction = static_cast<RoofConstructionTypes>(
        StrToIntDefault(RoofConstructionCB->currentCode(), false));
    // Layers are added or removed here only if the element or the roof type has changed, so
    // pressing OK without such a change keeps them.
    if (c.ConstructionElement != oldElement || c.RoofConstruction != oldRoof) {
        // The former loft space goes first, so a change between two loft types does not leave both
        // layers, and the LayerCount read below already allows for the removal.
        if (HasLoftSpaceLayer(static_cast<int>(oldElement)))
            c.ClearLoftSpace();
        if (const auto spec = LoftSpaceLayerFor(code, static_cast<int>(c.RoofConstruction))) {
            const TLayer loft(TLayerCreationArgs{
                .NewName = spec->name,
                .NewResistance = spec->resistance,
                .NewBridgeThicknessFlag = BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial,
                .NewLayerType = LayerTypes::id_LoftSpace,
                .NewMoistSens = 1});
            // Never outside the two surfaces.
            const int index = std::clamp(LoftSpaceLayerIndex(code, LayerGridFirstColumn,
                                                             LayerGridCurrentRow, c.LayerCount()),
                                         1, std::max(1, c.LayerCount() - 1));
            // With 5 layers the limits are 1 and 4: a wanted 0 becomes 1 and a wanted 7 becomes 4.
            // The inner max keeps the upper limit from falling below the lower one, which
            // std::clamp does not allow.
            c.AddLayer(index, false, loft);
        }
        // The air film belongs to the type being left, so the old element is tested and not the
        // new one.
        if (oldElement == UElementTypes::id_USuspendedGroundFloor)
            c.ClearAuzSubFloorAirFilm();
    }

    // Steps 7 and 8: exposure, emissivities and surface resistances.
    c.zExposure = ExposureTypes::id_NormalExp;
    // With neither button checked the construction keeps its value, so NoEmmissivity is not
    // written over it.
    if (const Emmissivitys e = CheckedEmissivity(InternalHighEmissivityRB, InternalLowEmissivityRB);
        e != Emmissivitys::NoEmmissivity)
        c.InternalEmis = e;
    if (const Emmissivitys e = CheckedEmissivity(ExternalHighEmissivityRB, ExternalLowEmissivityRB);
        e != Emmissivitys::NoEmmissivity)
        c.ExternalEmis = e;
    // A surface box left as it was filled leaves its value (the inward
    // getters answer the plain resistance outside the two-direction regions).
    const auto surface = [this](const QLineEdit* Edit) {
        // An answer of -1 tells SetSurfRes to leave the value. A box filled as 0.130 and not
        // edited gives -1; changed to 0.15 it gives 0.15. Shortened to 0.13 it counts as an edit
        // too, because the comparison is by text.
        const auto filled = m_filled.constFind(Edit);
        return filled != m_filled.constEnd() && filled->first == Edit->text() ? -1.0
                                                                              : BoxValue(Edit);
    };
    // The order is internal, external, then the inward pair. After a ground floor step that
    // reports an Australian sub-floor both internal values go in as -1, so the boxes, which were
    // filled before that step, cannot overwrite them.
    c.SetSurfRes(ground.australianSubFloor ? -1 : surface(InternalSurfaceResistanceEC),
                 surface(ExternalSurfaceResistanceEC),
                 ground.australianSubFloor ? -1 : surface(InwardInternalSurfaceResistanceEC),
                 surface(InwardExternalSurfaceResistanceEC));

    // Step 9.
    c.LoftHatchInsulation = static_cast<LoftHatchInsulationTypes>(
        StrToIntDefault(LoftHatchInsulationCB->currentCode(), false));
    c.Alpha = real(AlphaEC);
    c.FastenerTC = real(FastenerTCEC);
    c.Fastenerpm = real(FastenerpmEC);
    c.mmsquFastenersxArea = real(FastenersxAreaEC);
    c.FastenersRecess = real(RecessEC);
    c.UsePointThermalTransmittance = UsePointThermalTransmittanceCB->isChecked();
    c.A_Internal = real(AiECz);
    c.A_Externalz = real(AeEC);
    c.Use6946Post2007 = !Use6946Pre2007CB->isChecked();
    // Ae is an input of the pre-2007 method alone, so it is dropped under the later one even if
    // the box still shows a number.
    if (c.Use6946Post2007)
        c.A_Externalz = 0;
    c.VentilationRate = real(VentilationRateEC);
    c.VolumeOfUnheatedSpace = real(VolumeOfUnheatedSpaceEC);
    c.WindpostLengthMeter = real(WindpostLengthEC);
    c.WindpostArea = real(WindpostAreaEC);
    c.WindpostPsiz = real(WindpostPsiEC);
    c.HasWindpost = WindpostsCB->isChecked();
    // The list is rebuilt with one key per table row, blank rows included, because the position is
    // the element number k. Cells 12.5 and 2 become 12.500|2.000, the form that FormShow splits
    // again.
    c.ExternalElements.clear();
    for (int k = 0; k < kExternalElementRows; ++k)
        c.ExternalElements.add(QStringLiteral("%1|%2").arg(
            FormatFixed(EditorReal(GridCell(ExternalElementsSG, 1, k)), 3),
            FormatFixed(EditorReal(GridCell(ExternalElementsSG, 2, k)), 3)));
    // Saved as a position, with 0 for ~None and -1 for no choice. FormShow checks it against the
    // length of the list when it loads.
    c.zMechanicalFastenerCorrectionCBIndex = MechanicalFastenerCorrectionCB->currentIndex();
    c.ConstructionDescription = ConstructionDescriptionCB->currentText();
    c.ConstructionSteelFlangeWidth =
        Flange50mm->isChecked() ? ConstructionSteelFlangeWidths::id_SteelFlangNotLessThan50mm
                                : ConstructionSteelFlangeWidths::id_SteelFlangNotLessThan80mm;
    if (WarmSteelFrameConstructionRB->isChecked())
        c.ConstructionSteelFrameType = ConstructionSteelFrameTypes::id_WarmSteelFrame;
    else if (ColdHybridSteelFrameConstructionRB->isChecked())
        c.ConstructionSteelFrameType = ConstructionSteelFrameTypes::id_ColdOrHybridSteelFrame;
    else
        c.ConstructionSteelFrameType = ConstructionSteelFrameTypes::id_NotSteelFrame;
    c.mmConstructionSteelStudDepth = real(StudDepthEC);
    c.mmConstructionSteelStudSpacing = real(StudSpacingEC);
    c.isInsulationCompressed = isInsulationCompressedCB->isChecked();
    c.isSCI_P312 = isSCI_P312CB->isChecked();
    c.P312_mm_RailSpacing_s = real(P312_mm_RailSpacing_sEC);
    c.P312_mm_RailWidth_w = real(P312_mm_RailWidth_wEC);
    c.P312_mm_RailDepth_d = real(P312_mm_RailDepth_dEC);
    c.P312_mm_Dp_WidthOfProfile = real(P312_mm_Dp_WidthOfProfileEC);
    c.P312_mm_Dp_DepthOfProfile = real(P312_mm_Dp_DepthOfProfileEC);
    c.P312_mm_Dr_DistanceBetweenRibs = real(P312_mm_Dr_DistanceBetweenRibsEC);

    // Step 10: the layer roles.
    for (int i = 0; i < c.LayerCount(); ++i) {
        // Roles are cleared on all layers first, so a layer that is no longer chosen loses its
        // role and no role ends up on two layers. IsXPSLayer is not reset in this loop.
        TLayer* layer = c.Layer(i);
        layer->SteelFrameAndRailLayerType =
            SteelFrameAndRailLayerTypes::id_UndefinedSteelFrameAndRailLayerTypes;
        layer->IsSecondCompressedLayer = false;
    }
    if (railLayer)
        railLayer->SteelFrameAndRailLayerType = SteelFrameAndRailLayerTypes::id_BridgedByRail;
    // A layer holds one role of this kind. If both lists name the same layer, this later
    // assignment replaces the rail role.
    if (fastenerLayer)
        fastenerLayer->SteelFrameAndRailLayerType = SteelFrameAndRailLayerTypes::
            id_BridgedByFastenersInLightSteelOrBridgedByMehanicalFasteners;
    // This is a flag of its own, so the second layer can carry one of the two roles above as well.
    if (secondLayer)
        secondLayer->IsSecondCompressedLayer = true;
    // Ticks go to the listed layers alone; a layer outside the list keeps its flag.
    for (const auto& [layer, checked] : xpsLayers)
        layer->IsXPSLayer = checked;

    // Step 11: the inverted roof and the bracket systems.
    c.isInvertedRoof = InvertedFlatRoofCB->isChecked();
    c.InvertedRoof_fx = real(InvertedRoof_fxEC);
    c.InvertedRoof_p = real(InvertedRoof_pEC);
    c.isRainscreenCladding = RainscreenCladdingCB->isChecked();
    // An index of -1, no choice, is raised to 0, which is None in the item order, so the cast gets
    // a proper value.
    c.RainAndBrackectSystem1 =
        static_cast<RailAndBracketTypes>(std::max(0, RainAndBrackectSystem1CB->currentIndex()));
    c.RainAndBrackectSystem2 =
        static_cast<RailAndBracketTypes>(std::max(0, RainAndBrackectSystem2CB->currentIndex()));
    c.RainAndBrackectDescription1 = RainAndBrackectDescription1EC->text();
    c.RainAndBrackectDescription2 = RainAndBrackectDescription2EC->text();
    c.RainscreenCladding_XorL_1 = real(RainscreenCladding_XorL_1EC);
    c.RainscreenCladding_XorL_2 = real(RainscreenCladding_XorL_2EC);
    c.RainscreenCladding_NorA_1 = real(RainscreenCladding_NorA_1EC);
    c.RainscreenCladding_NorA_2 = real(RainscreenCladding_NorA_2EC);
    c.RainscreenCladding_Psi_1 = real(RainscreenCladding_Psi_1EC);
    c.RainscreenCladding_Psi_2 = real(RainscreenCladding_Psi_2EC);

    // Steps 12 and 13.
    c.SetSurfaceNames();
    // Turns the memo text back into the stored form that NotesForMemo expands in FormShow.
    c.UvalueReportNotes = NotesForStore(UvalueReportNotesMemo->toPlainText());
}
