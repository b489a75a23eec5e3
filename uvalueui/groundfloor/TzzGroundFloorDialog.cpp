/*
 * Edits the ground floor fields of one TConstruction, which stays unchanged until the dialog is
 * accepted. The first show copies the fields into the controls through Fill, the click and change
 * rules then keep captions, visible rows and the linked P/A figures in step, and closing calls
 * WriteBack on OK. Which parts appear depends on the construction's element, through
 * GroundFloorViewFor, and on the chosen floor type. FromTheBack is the shared flag that keeps
 * rules from answering changes made by the code itself. Without a construction the dialog still
 * opens, but nothing is loaded, checked or written.
 */
#include "uvalueui/groundfloor/TzzGroundFloorDialog.h"

#include "core/Common.h"
#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/CloseCheckWalker.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/products/TUvalueProduct.h"
#include "uvalue/products/UvalueProductLists.h"
#include "uvalueui/groundfloor/GroundFloorDialogRules.h"
#include "uvalueui/material/DialogParts.h"
#include "uvalueui/material/MaterialEditorRules.h"
#include "uvalueui/products/TUvalueDatabaseDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kNumberWidth = 80;

// Used by the P/A rule, the close checks and WriteBack alike, so a given text means the same
// number in all three.
double Number(const QLineEdit* Edit) {
    return EditorReal(Edit->text());
}

// The text wraps within 300 pixels, so that these long sentences do not stretch the right-hand
// column.
QLabel* HelpLabel(const QString& Text, const QString& Name) {
    QLabel* label = NamedLabel(Text, Name);
    label->setWordWrap(true);
    label->setMaximumWidth(300);
    return label;
}

QString Fixed(double Value, int Decimals) {
    return FormatFixed(Value, Decimals);
}

} // namespace

// Builds the controls and connects them, but loads no values: that waits for the first show. The
// dialog keeps the construction pointer without owning it, so the construction must outlive the
// dialog.
TzzGroundFloorDialog::TzzGroundFloorDialog(TConstruction* construction, QWidget* parent)
    : TfrmKivoBase<CalvixDialog>(parent), Construction(construction) {
    setObjectName(QStringLiteral("TzzGroundFloorDialog"));
    setWindowTitle(QStringLiteral("Ground Floor Details"));
    auto* columns = new QHBoxLayout;

    // Left: floor type, dimensions and edge insulation.
    auto* left = new QVBoxLayout;
    FloorTypeRG = NamedGroupBox(QStringLiteral(" Floor type "), QStringLiteral("FloorTypeRG"));
    auto* types = new QVBoxLayout(FloorTypeRG);
    SolidRB = NamedRadioButton(QStringLiteral("Solid"), QStringLiteral("SolidRB"));
    // Qt takes a single ampersand in a caption as a keyboard shortcut mark, so "&&" is needed to
    // show one. "&Help" further down uses the single form to get a shortcut.
    BlockAndBeamRB = NamedRadioButton(QStringLiteral("Suspended block && beam"),
                                      QStringLiteral("BlockAndBeamRB"));
    SuspendedRB = NamedRadioButton(QStringLiteral("Suspended"), QStringLiteral("SuspendedRB"));
    FloorTypeGroup = new QButtonGroup(this);
    // The ids follow the order of this list: 0 solid, 1 block and beam, 2 suspended. FloorTypeRule
    // and canClose compare against these numbers, and Fill and WriteBack convert them to the
    // stored type, so reordering the list would change what is saved.
    int id = 0;
    for (QRadioButton* button : {SolidRB, BlockAndBeamRB, SuspendedRB}) {
        FloorTypeGroup->addButton(button, id++);
        types->addWidget(button);
    }
    left->addWidget(FloorTypeRG);

    DimensionsGB =
        NamedGroupBox(QStringLiteral("Floor dimensions"), QStringLiteral("DimensionsGB"));
    auto* dimensions = new QGridLayout(DimensionsGB);
    FloorPerimeterEC =
        AddRow(dimensions, 0, QStringLiteral("Perimeter (m)"), QStringLiteral("FloorPerimeterEC"));
    FloorAreaEC =
        AddRow(dimensions, 1, QStringLiteral("Area (m\u00b2)"), QStringLiteral("FloorAreaEC"));
    FloorPOverAEC = AddRow(dimensions, 2, QStringLiteral("P/A"), QStringLiteral("FloorPOverAEC"));
    PoverACalculatedCB =
        NamedCheckBox(QStringLiteral("Calculate it"), QStringLiteral("PoverACalculatedCB"));
    dimensions->addWidget(PoverACalculatedCB, 3, 1);
    left->addWidget(DimensionsGB);

    EdgeInsulationGB =
        NamedGroupBox(QStringLiteral(" Edge insulation "), QStringLiteral("EdgeInsulationGB"));
    auto* edge = new QVBoxLayout(EdgeInsulationGB);
    auto* edgeChoices = new QHBoxLayout;
    HorizEdgeInsulationRB =
        NamedRadioButton(QStringLiteral("Horizontal"), QStringLiteral("HorizEdgeInsulationRB"));
    VertEdgeInsulationRB =
        NamedRadioButton(QStringLiteral("Vertical"), QStringLiteral("VertEdgeInsulationRB"));
    NoneEdgeInsulationRB =
        NamedRadioButton(QStringLiteral("None"), QStringLiteral("NoneEdgeInsulationRB"));
    // These three have no QButtonGroup. They end up as siblings inside EdgeInsulationGB, and Qt's
    // radio buttons exclude each other among siblings by default. Moving one to another parent
    // would break that.
    for (QRadioButton* button : {HorizEdgeInsulationRB, VertEdgeInsulationRB, NoneEdgeInsulationRB})
        edgeChoices->addWidget(button);
    edge->addLayout(edgeChoices);
    // The insulation fields sit on a panel of their own, so EdgeInsulationRule can show them
    // together while the three radio buttons stay outside it.
    EdgeInsulationPN = new QWidget;
    EdgeInsulationPN->setObjectName(QStringLiteral("EdgeInsulationPN"));
    auto* panel = new QGridLayout(EdgeInsulationPN);
    panel->setContentsMargins(0, 0, 0, 0);
    InsulationNameEC =
        AddRow(panel, 0, QStringLiteral("Insulation name"), QStringLiteral("InsulationNameEC"));
    // AddRow caps each box at kNumberWidth, which suits numbers but not names. The cap is lifted
    // here, and again for the two description boxes.
    InsulationNameEC->setMaximumWidth(QWIDGETSIZE_MAX);
    InsulationNameEC->setMinimumWidth(160);
    DatabaseSB = NamedPushButton(QStringLiteral("..."), QStringLiteral("DatabaseSB"));
    SetHint(DatabaseSB, QStringLiteral("Insert a material from the database"));
    DatabaseSB->setFixedWidth(32);
    panel->addWidget(DatabaseSB, 0, 2);
    mmInsulationThicknessEC = AddRow(panel, 1, QStringLiteral("Insulation thickness (mm)"),
                                     QStringLiteral("mmInsulationThicknessEC"));
    InsulationConductivityEC = AddRow(panel, 2, QStringLiteral("Insulation conductivity (W/mK)"),
                                      QStringLiteral("InsulationConductivityEC"));
    mmInsulationWidthDepthEC = AddRow(panel, 3, QStringLiteral("Insulation width (mm)"),
                                      QStringLiteral("mmInsulationWidthDepthEC"));
    // AddRow returns just the edit, so the caption is fetched back from m_labels, where AddRow has
    // put exactly one label. It is kept because its text changes between width and depth.
    mmInsulationWidthDepthLB =
        qobject_cast<QLabel*>(m_labels.value(mmInsulationWidthDepthEC).first());
    mmInsulationWidthDepthLB->setObjectName(QStringLiteral("mmInsulationWidthDepthLB"));
    InsulationDescriptionEC =
        AddRow(panel, 4, QStringLiteral("Description"), QStringLiteral("InsulationDescriptionEC"));
    InsulationDescriptionEC->setMaximumWidth(QWIDGETSIZE_MAX);
    InsulationDescriptionEC->setMinimumWidth(160);
    EIIntSurfaceResEC = AddRow(panel, 5, QStringLiteral("Internal surface resistance (m\u00b2K/W)"),
                               QStringLiteral("EIIntSurfaceResEC"));
    EIExtSurfaceResEC = AddRow(panel, 6, QStringLiteral("External surface resistance (m\u00b2K/W)"),
                               QStringLiteral("EIExtSurfaceResEC"));
    SetRowShown(EIIntSurfaceResEC, false);
    SetRowShown(EIExtSurfaceResEC, false);
    edge->addWidget(EdgeInsulationPN);
    left->addWidget(EdgeInsulationGB);
    left->addStretch(1);
    columns->addLayout(left);

    // Middle: the deck.
    auto* middle = new QVBoxLayout;
    DeckGB = NamedGroupBox(QStringLiteral(" Deck "), QStringLiteral("DeckGB"));
    auto* deck = new QVBoxLayout(DeckGB);
    auto* deckRows = new QGridLayout;
    DeckResistanceEC = AddRow(deckRows, 0, QStringLiteral("Resistance (m\u00b2K/W)"),
                              QStringLiteral("DeckResistanceEC"));
    DeckResistanceDatabaseSB =
        NamedPushButton(QStringLiteral("..."), QStringLiteral("DeckResistanceDatabaseSB"));
    SetHint(DeckResistanceDatabaseSB, QStringLiteral("Insert a material from the database"));
    DeckResistanceDatabaseSB->setFixedWidth(32);
    deckRows->addWidget(DeckResistanceDatabaseSB, 0, 2);
    DeckThicknessEC =
        AddRow(deckRows, 1, QStringLiteral("Thickness (mm)"), QStringLiteral("DeckThicknessEC"));
    DeckDescriptionEC =
        AddRow(deckRows, 2, QStringLiteral("Description"), QStringLiteral("DeckDescriptionEC"));
    DeckDescriptionEC->setMaximumWidth(QWIDGETSIZE_MAX);
    DeckDescriptionEC->setMinimumWidth(160);
    CalcDeckCB = NamedCheckBox(QStringLiteral("Calculate it"), QStringLiteral("CalcDeckCB"));
    // An explicit hide keeps the box hidden when the dialog is shown. It still carries the
    // calculated state: the rules, the close checks and WriteBack all read it.
    CalcDeckCB->hide();
    deckRows->addWidget(CalcDeckCB, 3, 1);
    deck->addLayout(deckRows);
    BlockGB = NamedGroupBox(QStringLiteral(" Block "), QStringLiteral("BlockGB"));
    auto* block = new QGridLayout(BlockGB);
    mmBlockWidthEC =
        AddRow(block, 0, QStringLiteral("Width (mm)"), QStringLiteral("mmBlockWidthEC"));
    mmBlockThicknessEC =
        AddRow(block, 1, QStringLiteral("Thickness (mm)"), QStringLiteral("mmBlockThicknessEC"));
    BlockConductivityEC = AddRow(block, 2, QStringLiteral("Conductivity (W/mK)"),
                                 QStringLiteral("BlockConductivityEC"));
    deck->addWidget(BlockGB);
    BeamGB = NamedGroupBox(QStringLiteral(" Beam "), QStringLiteral("BeamGB"));
    auto* beam = new QGridLayout(BeamGB);
    mmWebWidthEC =
        AddRow(beam, 0, QStringLiteral("Web width (mm)"), QStringLiteral("mmWebWidthEC"));
    WebConductivityEC = AddRow(beam, 1, QStringLiteral("Beam conductivity (W/mK)"),
                               QStringLiteral("WebConductivityEC"));
    deck->addWidget(BeamGB);
    ScreedGB = NamedGroupBox(QStringLiteral(" Screed "), QStringLiteral("ScreedGB"));
    auto* screed = new QGridLayout(ScreedGB);
    mmScreedDepthEC =
        AddRow(screed, 0, QStringLiteral("Screed depth (mm)"), QStringLiteral("mmScreedDepthEC"));
    ScreedConductivityEC = AddRow(screed, 1, QStringLiteral("Screed conductivity (W/mK)"),
                                  QStringLiteral("ScreedConductivityEC"));
    deck->addWidget(ScreedGB);
    middle->addWidget(DeckGB);
    middle->addStretch(1);
    columns->addLayout(middle);

    // Right: the underfloor and ground data.
    auto* right = new QVBoxLayout;
    DetailsGB = NamedGroupBox(QStringLiteral("Suspended Ground Floor Details for ISO 13370"),
                              QStringLiteral("DetailsGB"));
    auto* details = new QGridLayout(DetailsGB);
    int row = 0;
    MeterFloorHeightAboveExtGroundEC = AddRow(details, row++, QStringLiteral("h (m)"),
                                              QStringLiteral("MeterFloorHeightAboveExtGroundEC"));
    UnderfloorWallUvalueEC = AddRow(details, row++, QStringLiteral("Uw (W/m\u00b2K)"),
                                    QStringLiteral("UnderfloorWallUvalueEC"));
    VentOpeningEC =
        AddRow(details, row++, QStringLiteral("E (m\u00b2/m)"), QStringLiteral("VentOpeningEC"));
    AverageWindSpeedEC =
        AddRow(details, row++, QStringLiteral("V (m/s)"), QStringLiteral("AverageWindSpeedEC"));
    WindShieldFactorEC =
        AddRow(details, row++, QStringLiteral("fw"), QStringLiteral("WindShieldFactorEC"));
    zEarthConductivityEC =
        AddRow(details, row++, QStringLiteral("lambda"), QStringLiteral("zEarthConductivityEC"));
    SetHint(
        zEarthConductivityEC,
        QStringLiteral("1.5 for clay or silt, 2 for sand or gravel and 3.5 for homogeneous rock"));
    mWallThicknessEC =
        AddRow(details, row++, QStringLiteral("w (m)"), QStringLiteral("mWallThicknessEC"));
    SuspendedGroundFloorUndersideSurfaceResistanceEC =
        AddRow(details, row++, QStringLiteral("Deck underside surface resistance  (m\u00b2K/W)"),
               QStringLiteral("SuspendedGroundFloorUndersideSurfaceResistanceEC"));
    zSuspendedGroundFloorSubfloorGroundSurfaceResistanceEC =
        AddRow(details, row++, QStringLiteral("Subfloor ground surface resistance  (m\u00b2K/W)"),
               QStringLiteral("zSuspendedGroundFloorSubfloorGroundSurfaceResistanceEC"));
    ResistanceOfInsulationOnGroundRgEC = AddRow(
        details, row++, QStringLiteral("Resistance of insulation on ground, Rg (m\u00b2K/W)"),
        QStringLiteral("ResistanceOfInsulationOnGroundRgEC"));
    right->addWidget(DetailsGB);
    BasementHelp1ST = HelpLabel(
        QStringLiteral("When calculating basement WALL U-values, add the basement walls and any "
                       "insulation in to the main window as layers. ISO 13370 suggests you include "
                       "the masonry wall 300mm thick with a conductivity of 1.7W/(m.K)"),
        QStringLiteral("BasementHelp1ST"));
    BasementHelp2ST =
        HelpLabel(QStringLiteral(
                      "Calculation of basement WALL U-values requires details of the basement "
                      "FLOOR including any insulation and the Perimeter and Area. When calculating "
                      "basement WALL U-values, add any basement FLOOR insulation in to the box on "
                      "the right."),
                  QStringLiteral("BasementHelp2ST"));
    BasementHelp3ST = HelpLabel(
        QStringLiteral("Calculation of basement FLOORS is dependent on w, the full thickness of "
                       "the building's walls at ground level including all layers"),
        QStringLiteral("BasementHelp3ST"));
    BasementHelp4ST = HelpLabel(
        QStringLiteral("Add any basement FLOOR insulation in as a layer in the main window."),
        QStringLiteral("BasementHelp4ST"));
    // All four start hidden, and Fill shows the pair that fits the element: 1 and 2 for a basement
    // wall, 3 and 4 for a basement floor.
    for (QLabel* label : {BasementHelp1ST, BasementHelp2ST, BasementHelp3ST, BasementHelp4ST}) {
        label->hide();
        right->addWidget(label);
    }
    right->addStretch(1);
    columns->addLayout(right);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    auto* buttons = new QHBoxLayout;
    SetDefauktGFUDetails =
        NamedPushButton(QStringLiteral("Default"), QStringLiteral("SetDefauktGFUDetails"));
    ISO13370HelpBT = NamedPushButton(QStringLiteral("&Help"), QStringLiteral("ISO13370HelpBT"));
    buttons->addWidget(SetDefauktGFUDetails);
    buttons->addWidget(ISO13370HelpBT);
    buttons->addStretch(1);
    buttons->addWidget(OkCancelButtons(this));
    layout->addLayout(buttons);
    // This comes last because the rules connect to controls that must exist by now.
    ConnectRules();
}

TzzGroundFloorDialog::~TzzGroundFloorDialog() = default;

// Puts the caption in Column and the box in the column after it, and records the caption under the
// box. A row built without this would leave its caption behind when SetRowShown hides the box.
QLineEdit* TzzGroundFloorDialog::AddRow(QGridLayout* Grid, int Row, const QString& Caption,
                                        const QString& Name, int Column) {
    QLabel* label = new QLabel(Caption);
    QLineEdit* edit = NamedEdit(Name);
    edit->setMinimumWidth(kNumberWidth);
    edit->setMaximumWidth(kNumberWidth);
    Grid->addWidget(label, Row, Column);
    Grid->addWidget(edit, Row, Column + 1);
    m_labels[edit] << label;
    return edit;
}

// A control with no recorded caption is simply shown or hidden by itself. A "..." button beside a
// box is not recorded either, so it has to be switched separately, as DeckRule does.
void TzzGroundFloorDialog::SetRowShown(QWidget* Control, bool Shown) {
    Control->setVisible(Shown);
    for (QWidget* label : m_labels.value(Control))
        label->setVisible(Shown);
}

void TzzGroundFloorDialog::ConnectRules() {
    ConnectClickRule(FloorTypeGroup, this, [this] { FloorTypeRule(); });
    ConnectClickRule(CalcDeckCB, this, [this] { DeckRule(); });
    ConnectClickRule(PoverACalculatedCB, this, [this] { PoverARule(); });
    for (QRadioButton* button : {HorizEdgeInsulationRB, VertEdgeInsulationRB, NoneEdgeInsulationRB})
        ConnectClickRule(button, this, [this] { EdgeInsulationRule(); });
    // The box is captured by value because the rule needs to know which of the three changed, long
    // after the loop variable has gone.
    for (QLineEdit* edit : {FloorPerimeterEC, FloorAreaEC, FloorPOverAEC})
        ConnectChangeRule(edit, this, [this, edit] { DimensionChanged(edit); });
    for (QLineEdit* edit : {mmBlockWidthEC, mmBlockThicknessEC, BlockConductivityEC, mmWebWidthEC,
                            WebConductivityEC, mmScreedDepthEC, ScreedConductivityEC})
        ConnectChangeRule(edit, this, [this] { DeckRule(); });
    connect(SetDefauktGFUDetails, &QPushButton::clicked, this, [this] { DefaultClicked(); });
    connect(ISO13370HelpBT, &QPushButton::clicked, this, [this] { ShowHelp(); });
    connect(DatabaseSB, &QPushButton::clicked, this, [this] { EdgeInsulationFromDatabase(); });
    connect(DeckResistanceDatabaseSB, &QPushButton::clicked, this, [this] { DeckFromDatabase(); });
}

// checkedId() is -1 when no button is checked. That is read as 0, solid, so callers get 0, 1 or 2.
int TzzGroundFloorDialog::FloorTypeIndex() const {
    return std::max(FloorTypeGroup->checkedId(), 0);
}

// The values go in before the base class handles the event, so the dialog first appears already
// filled and laid out for its element.
void TzzGroundFloorDialog::showEvent(QShowEvent* event) {
    FormShow();
    TfrmKivoBase<CalvixDialog>::showEvent(event);
}

// Qt can send a show event more than once in a dialog's life. m_shown lets just the first one
// load, since a second load would throw away what the user has typed.
void TzzGroundFloorDialog::FormShow() {
    if (m_shown)
        return;
    m_shown = true;
    if (Construction == nullptr)
        return;
    Fill(*Construction);
}

void TzzGroundFloorDialog::Fill(const TConstruction& c) {
    // Held during the whole load so that neither DimensionChanged nor FloorTypeRule answers the
    // changes made below. Otherwise setting the perimeter could recompute P/A from an area that
    // has not been loaded yet.
    FromTheBack = true;
    SetHint(VentOpeningEC, QStringLiteral("Ventilation opening is normaly 0.0015 for\n"
                                          "Building Regulations but can also be 0.003"));
    SetHint(MeterFloorHeightAboveExtGroundEC,
            QStringLiteral("h is the height of the floor above ground floor level for suspended "
                           "ground floors or\nthe average depth from the external ground to the "
                           "basement floor for basements."));
    SetHint(mWallThicknessEC, QStringLiteral("w is the full thickness of the walls of the building "
                                             "at ground level, including all layers."));
    EdgeInsulationGB->show();

    const GroundFloorElementView view = GroundFloorViewFor(c.ConstructionElement);
    ISO13370HelpBT->setVisible(!view.basement);
    FloorTypeRG->setVisible(!view.basement);
    // A first setting by basement alone. FloorTypeRule, called at the end of Fill, sets these four
    // rows again from suspendedDetailsShown, and that is the state the user sees.
    for (QLineEdit* edit :
         {VentOpeningEC, UnderfloorWallUvalueEC, WindShieldFactorEC, AverageWindSpeedEC})
        SetRowShown(edit, !view.basement);
    SetRowShown(mmInsulationWidthDepthEC, !view.basement);
    for (QRadioButton* button : {HorizEdgeInsulationRB, VertEdgeInsulationRB, NoneEdgeInsulationRB})
        button->setVisible(view.edgeChoicesShown);
    EdgeInsulationGB->setTitle(view.edgeCaption);
    DetailsGB->setTitle(view.detailsCaption);
    DimensionsGB->setTitle(view.dimensionsCaption);
    EdgeInsulationGB->setVisible(view.edgeGroupShown);
    BasementHelp1ST->setVisible(view.basementHelp12);
    BasementHelp2ST->setVisible(view.basementHelp12);
    BasementHelp3ST->setVisible(view.basementHelp34);
    BasementHelp4ST->setVisible(view.basementHelp34);
    if (view.basement)
        mmInsulationWidthDepthLB->setText(QStringLiteral("Insulation depth"));

    // The values.
    const int typeIndex =
        view.basement ? 0 : std::clamp(static_cast<int>(c.GroundFloorType) - 1, 0, 2);
    FloorTypeGroup->button(typeIndex)->setChecked(true);
    if (view.basement) {
        // A basement has no edge insulation choice. With all three unchecked, canClose reports no
        // edge insulation and WriteBack leaves the stored type alone.
        UncheckAllButtons(EdgeInsulationGB);
    } else {
        switch (c.EdgeInsulationType) {
        case EdgeInsulationTypes::id_HorizEdgeInsulation:
            HorizEdgeInsulationRB->setChecked(true);
            break;
        case EdgeInsulationTypes::id_VertEdgeInsulation:
            VertEdgeInsulationRB->setChecked(true);
            break;
        case EdgeInsulationTypes::id_NoEdgeInsulation:
            NoneEdgeInsulationRB->setChecked(true);
            break;
        }
    }
    FloorPerimeterEC->setText(Fixed(c.FloorPerimeter, 2));
    FloorAreaEC->setText(Fixed(c.FloorArea, 2));
    // Five decimals match what POverAFromPerimeter writes, so a loaded P/A and a computed one look
    // alike and have the same precision.
    FloorPOverAEC->setText(Fixed(c.FloorPOverA, 5));
    PoverACalculatedCB->setChecked(c.PoverACalculated);
    InsulationNameEC->setText(c.InsulationName);
    mmInsulationThicknessEC->setText(Fixed(c.EIInsulationThickness, 1));
    InsulationConductivityEC->setText(Fixed(c.EIInsulationConductivity, 3));
    mmInsulationWidthDepthEC->setText(Fixed(c.EIInsulationWidthDepth, 0));
    InsulationDescriptionEC->setText(c.EdgeBlockDiscription);
    DeckResistanceEC->setText(Fixed(c.zDeckResistance, 3));
    DeckThicknessEC->setText(Fixed(c.DeckThickness, 1));
    DeckDescriptionEC->setText(c.BlockAndBeamDescription);
    CalcDeckCB->setChecked(c.CalcDeck);
    mmBlockWidthEC->setText(Fixed(c.mmBlockWidth, 0));
    mmBlockThicknessEC->setText(Fixed(c.mmBlockThickness, 0));
    BlockConductivityEC->setText(Fixed(c.BlockConductivity, 3));
    mmWebWidthEC->setText(Fixed(c.mmBeamWidth, 0));
    WebConductivityEC->setText(Fixed(c.BeamConductivity, 3));
    mmScreedDepthEC->setText(Fixed(c.mmScreedDepth, 0));
    ScreedConductivityEC->setText(Fixed(c.ScreedConductivity, 3));
    MeterFloorHeightAboveExtGroundEC->setText(Fixed(c.MeterFloorHeightAboveExtGround, 3));
    UnderfloorWallUvalueEC->setText(Fixed(c.UnderfloorWallUvalue, 3));
    // Four decimals here, because a usual opening of 0.0015 would lose its last digit with three.
    VentOpeningEC->setText(Fixed(c.VentOpening, 4));
    AverageWindSpeedEC->setText(Fixed(c.AverageWindSpeed, 3));
    WindShieldFactorEC->setText(Fixed(c.WindShieldFactor, 3));
    zEarthConductivityEC->setText(Fixed(c.EarthConductivity, 3));
    mWallThicknessEC->setText(Fixed(c.WallThickness, 3));
    SuspendedGroundFloorUndersideSurfaceResistanceEC->setText(
        Fixed(c.zSuspendedGroundFloorUndersideSurfaceResistance, 3));
    zSuspendedGroundFloorSubfloorGroundSurfaceResistanceEC->setText(
        Fixed(c.zSuspendedGroundFloorSubfloorGroundSurfaceResistance, 3));
    ResistanceOfInsulationOnGroundRgEC->setText(Fixed(c.ResistanceOfInsulationOnGroundRg, 3));

    // Disabling a button does not uncheck it, so a stored type that the element does not allow
    // stays selected until the user picks another.
    SolidRB->setEnabled(view.solidAllowed);
    BlockAndBeamRB->setEnabled(view.suspendedAllowed);
    SuspendedRB->setEnabled(view.suspendedAllowed);

    // These two do not look at FromTheBack, so they can run while it is still set. They need the
    // two check boxes loaded above.
    DeckRule();
    PoverARule();
    CalcDeckCB->setVisible(FloorTypeIndex() == 1);
    // Must be cleared before the call below, since FloorTypeRule returns at once while the flag is
    // set. The rest of the layout for the type would then be missing.
    FromTheBack = false;
    FloorTypeRule();
}

// Applies the chosen type to the deck box, the calculated state and the underfloor rows. The type
// decides the first two, while the rows depend on the construction's element and come out the same
// for each type.
void TzzGroundFloorDialog::FloorTypeRule() {
    if (FromTheBack || Construction == nullptr)
        return;
    const int index = FloorTypeIndex();
    DeckGB->setVisible(index > 0);
    const bool blockAndBeam = index == 1;
    // Calculating the deck belongs to block and beam, so choosing another type drops it. WriteBack
    // then stores CalcDeck as false.
    if (!blockAndBeam)
        CalcDeckCB->setChecked(false);
    CalcDeckCB->hide();
    // Choosing block and beam turns the calculation on without asking, whatever was stored.
    // DeckRule is called directly so that the block, beam and screed boxes appear together with
    // the choice.
    if (blockAndBeam) {
        CalcDeckCB->setChecked(true);
        DeckRule();
    }
    const UElementTypes element = Construction->ConstructionElement;
    const GroundFloorElementView view = GroundFloorViewFor(element);
    for (QLineEdit* edit : {VentOpeningEC, UnderfloorWallUvalueEC, WindShieldFactorEC,
                            AverageWindSpeedEC, SuspendedGroundFloorUndersideSurfaceResistanceEC,
                            zSuspendedGroundFloorSubfloorGroundSurfaceResistanceEC,
                            ResistanceOfInsulationOnGroundRgEC})
        SetRowShown(edit, view.suspendedDetailsShown);
    SetRowShown(MeterFloorHeightAboveExtGroundEC, view.heightShown);
}

// The deck is described in one of two ways: calculated from block, beam and screed, or typed in as
// a resistance and thickness. Whichever is hidden keeps its text, and WriteBack stores both sets.
void TzzGroundFloorDialog::DeckRule() {
    const bool calculated = CalcDeckCB->isChecked();
    BlockGB->setVisible(calculated);
    BeamGB->setVisible(calculated);
    ScreedGB->setVisible(calculated);
    SetRowShown(DeckResistanceEC, !calculated);
    SetRowShown(DeckThicknessEC, !calculated);
    DeckResistanceDatabaseSB->setVisible(!calculated);
}

// Perimeter and area are needed only when P/A is worked out from them. While hidden they keep
// their values, and DimensionChanged goes on updating the perimeter.
void TzzGroundFloorDialog::PoverARule() {
    const bool calculated = PoverACalculatedCB->isChecked();
    SetRowShown(FloorPerimeterEC, calculated);
    SetRowShown(FloorAreaEC, calculated);
}

// One box serves as width for horizontal insulation and depth for vertical. Switching between them
// keeps the typed number and changes just its caption.
void TzzGroundFloorDialog::EdgeInsulationRule() {
    if (HorizEdgeInsulationRB->isChecked()) {
        EdgeInsulationPN->show();
        mmInsulationWidthDepthLB->setText(QStringLiteral("Insulation width (mm)"));
    } else if (VertEdgeInsulationRB->isChecked()) {
        EdgeInsulationPN->show();
        mmInsulationWidthDepthLB->setText(QStringLiteral("Insulation depth (mm)"));
    }
}

// Keeps perimeter, area and P/A consistent, with the changed box deciding the direction. With
// "Calculate it" checked, a perimeter of 40 and an area of 80 give a P/A of 0.50000. Typing a P/A
// of 0.25 for the same area sets the perimeter to 20.000.
void TzzGroundFloorDialog::DimensionChanged(QLineEdit* Changed) {
    if (FromTheBack)
        return;
    // Setting the other box may raise its own change rule. The flag stops that second call, which
    // would otherwise overwrite the text the user is typing.
    ScopedFlag guard(FromTheBack);
    const double area = Number(FloorAreaEC);
    // Unless P/A is being calculated, P/A is the leading figure: a change of area then alters the
    // perimeter and leaves P/A as it is. A direct edit of P/A takes the same branch even while the
    // box is checked.
    if (PoverACalculatedCB->isChecked() && Changed != FloorPOverAEC)
        FloorPOverAEC->setText(POverAFromPerimeter(Number(FloorPerimeterEC), area));
    else
        FloorPerimeterEC->setText(PerimeterFromPOverA(Number(FloorPOverAEC), area));
}

// Fills just the ten underfloor and ground boxes; dimensions, edge insulation and deck are left
// alone. The texts have the decimals Fill uses, and nothing reaches the construction before OK.
void TzzGroundFloorDialog::DefaultClicked() {
    MeterFloorHeightAboveExtGroundEC->setText(QStringLiteral("0.225"));
    UnderfloorWallUvalueEC->setText(QStringLiteral("1.700"));
    VentOpeningEC->setText(QStringLiteral("0.0015"));
    AverageWindSpeedEC->setText(QStringLiteral("5.000"));
    WindShieldFactorEC->setText(QStringLiteral("0.050"));
    zEarthConductivityEC->setText(QStringLiteral("1.500"));
    mWallThicknessEC->setText(QStringLiteral("0.300"));
    SuspendedGroundFloorUndersideSurfaceResistanceEC->setText(QStringLiteral("0.170"));
    zSuspendedGroundFloorSubfloorGroundSurfaceResistanceEC->setText(QStringLiteral("0.170"));
    ResistanceOfInsulationOnGroundRgEC->setText(QStringLiteral("0.000"));
}

// Opens the product database and returns the selected product. Both callers take null as no choice
// and change nothing.
TUvalueProduct* TzzGroundFloorDialog::ChooseProduct() {
    // The picker is made on first use and then kept as a child of this dialog. It has to outlast
    // the call, because the callers go on to ask it for the display name of the selection.
    if (Picker == nullptr)
        Picker = new TUvalueDatabaseDialog(this);
    // The list settings are lent to the picker and taken back afterwards, so the next opening
    // starts from the way the user left the list.
    Picker->ListSettings = ListSettings;
    Picker->PrepareAsProductChooser(Construction);
    RunModal(*Picker);
    // Pairs with PrepareAsProductChooser and runs however the picker was closed, so the reused
    // dialog does not stay in chooser mode.
    Picker->RestoreAfterProductChooser();
    ListSettings = Picker->ListSettings;
    return Picker->SelectedProduct();
}

void TzzGroundFloorDialog::EdgeInsulationFromDatabase() {
    const TUvalueProduct* product = ChooseProduct();
    if (product == nullptr)
        return;
    InsulationNameEC->setText(Picker->SelectedProductDisplayName());
    mmInsulationThicknessEC->setText(Fixed(product->Thickness, 1));
    // Products hold a resistivity while this box wants a conductivity, so the reciprocal is shown.
    // A resistivity of 25 gives 0.040.
    InsulationConductivityEC->setText(Fixed(Over(1, product->zThResV), 3));
}

// Fills the deck boxes from a product. Most of the work is for products without a thickness of
// their own, whose resistance cannot be known until the user supplies one.
void TzzGroundFloorDialog::DeckFromDatabase() {
    const TUvalueProduct* product = ChooseProduct();
    if (product == nullptr)
        return;
    DeckDescriptionEC->setText(Picker->SelectedProductDisplayName());
    // Only these two product types are asked about. Any other type with zero thickness goes on to
    // the last two lines and uses the resistance the product itself reports.
    const bool needsThickness = (product->ProductType == LayerTypes::id_Normal ||
                                 product->ProductType == LayerTypes::id_FixedVPRes) &&
                                product->Thickness == 0;
    if (needsThickness) {
        QString typed;
        if (!PromptText(QStringLiteral("Thickness"),
                        QStringLiteral("Enter the product thickness in mm"), typed))
            return;
        // The typed text is in mm and the resistivity is per metre. Typing 50 for a product of
        // resistivity 8 gives 0.05 x 8, shown as 0.400.
        DeckResistanceEC->setText(DeckResistanceText(EditorReal(typed), product->zThResV));
        DeckThicknessEC->setText(typed);
        return;
    }
    DeckResistanceEC->setText(product->GetResistanceStr());
    DeckThicknessEC->setText(Fixed(product->Thickness, 1));
}

void TzzGroundFloorDialog::ShowHelp() {
    TISO13370HelpDlg help(this);
    RunModal(help);
}

// Gathers the controls into plain facts and lets GroundFloorCloseChecks judge them, so the rules
// themselves hold no widgets. Cancelling is not checked, or bad input could keep the user from
// leaving.
bool TzzGroundFloorDialog::canClose(int result) {
    if (result == QDialog::Rejected || Construction == nullptr)
        return true;
    const int index = FloorTypeIndex();
    GroundFloorCloseFacts facts;
    facts.pOverA = Number(FloorPOverAEC);
    facts.edgeInsulationChosen =
        HorizEdgeInsulationRB->isChecked() || VertEdgeInsulationRB->isChecked();
    facts.insulationWidthDepth = Number(mmInsulationWidthDepthEC);
    facts.blockAndBeam = index == 1;
    facts.suspended = index == 2;
    facts.calcDeck = CalcDeckCB->isChecked();
    facts.webWidth = Number(mmWebWidthEC);
    facts.beamConductivity = Number(WebConductivityEC);
    facts.blockWidth = Number(mmBlockWidthEC);
    facts.blockConductivity = Number(BlockConductivityEC);
    facts.blockThickness = Number(mmBlockThicknessEC);
    // The typed resistance matters only while its row is on display. DeckRule hides it for a
    // calculated deck, so the checks are told whether it is in use.
    facts.deckResistanceShown = ShownOnPage(DeckResistanceEC);
    facts.deckResistance = Number(DeckResistanceEC);
    facts.deckThickness = Number(DeckThicknessEC);
    return WalkCloseChecks(*this, nullptr, GroundFloorCloseChecks(facts));
}

// The only place where the construction is written to. Any result other than Accepted drops the
// edits.
void TzzGroundFloorDialog::closing(int result) {
    if (result == QDialog::Accepted && Construction != nullptr)
        WriteBack(*Construction);
}

// The reverse of Fill: reads each box back into its field, hidden ones included, and then brings
// the layers into line with the new floor type.
void TzzGroundFloorDialog::WriteBack(TConstruction& c) const {
    // These must be read before the assignments below overwrite them. UpdateGroundFloorDeckLayers
    // compares them with the new values to decide which deck layers to remove, add or update.
    const GroundFloorTypes oldType = c.GroundFloorType;
    const bool oldCalcDeck = c.CalcDeck;
    // Undoes the shift made in Fill: button 2, suspended, is stored as 3. The ids and the
    // enumeration have to stay in step for this cast to hold.
    c.GroundFloorType = static_cast<GroundFloorTypes>(FloorTypeIndex() + 1);
    c.FloorPerimeter = Number(FloorPerimeterEC);
    c.FloorArea = Number(FloorAreaEC);
    c.FloorPOverA = Number(FloorPOverAEC);
    c.PoverACalculated = PoverACalculatedCB->isChecked();
    // There is no final else on purpose of the data: with no button checked, as for a basement,
    // the stored type is kept.
    if (HorizEdgeInsulationRB->isChecked())
        c.EdgeInsulationType = EdgeInsulationTypes::id_HorizEdgeInsulation;
    else if (VertEdgeInsulationRB->isChecked())
        c.EdgeInsulationType = EdgeInsulationTypes::id_VertEdgeInsulation;
    else if (NoneEdgeInsulationRB->isChecked())
        c.EdgeInsulationType = EdgeInsulationTypes::id_NoEdgeInsulation;
    c.InsulationName = InsulationNameEC->text();
    c.EIInsulationThickness = Number(mmInsulationThicknessEC);
    c.EIInsulationConductivity = Number(InsulationConductivityEC);
    c.EIInsulationWidthDepth = Number(mmInsulationWidthDepthEC);
    c.EdgeBlockDiscription = InsulationDescriptionEC->text();
    c.zDeckResistance = Number(DeckResistanceEC);
    c.DeckThickness = Number(DeckThicknessEC);
    c.BlockAndBeamDescription = DeckDescriptionEC->text();
    c.CalcDeck = CalcDeckCB->isChecked();
    c.mmBlockWidth = Number(mmBlockWidthEC);
    c.mmBlockThickness = Number(mmBlockThicknessEC);
    c.BlockConductivity = Number(BlockConductivityEC);
    c.mmBeamWidth = Number(mmWebWidthEC);
    c.BeamConductivity = Number(WebConductivityEC);
    c.mmScreedDepth = Number(mmScreedDepthEC);
    c.ScreedConductivity = Number(ScreedConductivityEC);
    c.MeterFloorHeightAboveExtGround = Number(MeterFloorHeightAboveExtGroundEC);
    c.UnderfloorWallUvalue = Number(UnderfloorWallUvalueEC);
    c.VentOpening = Number(VentOpeningEC);
    c.AverageWindSpeed = Number(AverageWindSpeedEC);
    c.WindShieldFactor = Number(WindShieldFactorEC);
    c.EarthConductivity = Number(zEarthConductivityEC);
    c.WallThickness = Number(mWallThicknessEC);
    c.zSuspendedGroundFloorUndersideSurfaceResistance =
        Number(SuspendedGroundFloorUndersideSurfaceResistanceEC);
    c.zSuspendedGroundFloorSubfloorGroundSurfaceResistance =
        Number(zSuspendedGroundFloorSubfloorGroundSurfaceResistanceEC);
    c.ResistanceOfInsulationOnGroundRg = Number(ResistanceOfInsulationOnGroundRgEC);
    c.SetSurfaceNames();
    // Comes last because it works from the fields just written, such as the floor type, CalcDeck
    // and the deck thickness.
    UpdateGroundFloorDeckLayers(c, oldType, oldCalcDeck);
}

// A fixed page of text that takes no input and returns nothing. ShowHelp creates it on the stack
// and runs it modally, so it lives just as long as it is open.
TISO13370HelpDlg::TISO13370HelpDlg(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TISO13370HelpDlg"));
    setWindowTitle(QStringLiteral("ISO13370 Suspended Floor Help"));
    auto* layout = new QVBoxLayout(this);
    // Neighbouring string literals join into one, so the commas decide where a label ends. Leaving
    // one out would merge two explanations into a single paragraph.
    const char* lines[] = {
        "h is the height of the upper surface of the floor above external ground level, in m",
        "Uw is the thermal transmittance of the walls of the underfloor space above ground level, "
        "in W/m\u00b2K, calculated according to EN ISO 6946 (you can do this as a separate "
        "calculation using this programme)",
        "E is the area of ventilation openings per perimeter length of underfloor space, in "
        "m\u00b2/m",
        "V is the average wind speed at 10m height, in m/s",
        "Fw is the wind shield factor",
    };
    for (const char* line : lines) {
        // The texts are narrow strings with characters such as the superscript two, so they are
        // decoded as UTF-8 explicitly.
        QLabel* label = new QLabel(QString::fromUtf8(line));
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    auto* table = new QGridLayout;
    // Each column is one location with its example and its wind shield factor: "Average" goes with
    // "Suburban" and 0.05, the value the Default button fills in. The loops below repeat the sizes
    // 3 and 4, so a new row or column must be added there too.
    const char* cells[3][4] = {{"Location", "Sheltered", "Average", "Exposed"},
                               {"Example", "City centre", "Suburban", "Rural"},
                               {"Fw", "0.02", "0.05", "0.10"}};
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 4; ++col)
            table->addWidget(new QLabel(QString::fromUtf8(cells[r][col])), r, col);
    layout->addLayout(table);
    for (const char* line :
         {"Lambda - the conductivity factor for the type of ground: use 1.5 for clay or silt, 2.0 "
          "for sand or gravel and 3.5 for homogeneous rock.",
          "Please see section 4.8.1.4 of the manual for more help."}) {
        QLabel* label = new QLabel(QString::fromUtf8(line));
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    layout->addWidget(OkCancelButtons(this, false));
    setMinimumWidth(520);
}
