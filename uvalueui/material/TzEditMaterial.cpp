/*
 * Edits a layer or a product in one form with three tabs. FillControls or FillControlsFromProduct
 * turns the object into a MaterialEditorValues, keeps it in m_filled and shows it through
 * loadFrom; GetControls or GetControlsFromProduct reads the controls with saveTo and passes both
 * sets on, so that untouched values can be told from edited ones. A fill must therefore come
 * before its matching read. CurrentRegion has to be set before a product is filled or the form is
 * shown, because the category lists are filtered by it.
 */
#include "uvalueui/material/TzEditMaterial.h"

#include "core/Common.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalue/model/TLayer.h"
#include "uvalue/products/TUvalueCategory.h"
#include "uvalue/products/TUvalueProduct.h"
#include "uvalue/products/UvalueProductLists.h"
#include "uvalue/texts/UvalueVocabulary.h"
#include "uvalueui/material/DialogParts.h"
#include "uvalueui/material/MaterialEditorRules.h"
#include "uvalueui/material/MaterialHelpDialogs.h"
#include "uvalueui/material/TEditCorrectionsForm.h"
#include "uvalueui/material/TEditStandardBridgeDlg.h"
#include "uvalueui/material/TSmallAirspaceResistanceDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QRadioButton* Radio(const QString& Caption, const QString& Name) {
    auto* button = new QRadioButton(Caption);
    button->setObjectName(Name);
    return button;
}

QCheckBox* Check(const QString& Caption, const QString& Name) {
    auto* box = new QCheckBox(Caption);
    box->setObjectName(Name);
    return box;
}

QPushButton* Button(const QString& Caption, const QString& Name) {
    auto* button = new QPushButton(Caption);
    button->setObjectName(Name);
    return button;
}

QComboBox* Combo(const QString& Name, bool Editable = false) {
    auto* combo = new QComboBox;
    combo->setObjectName(Name);
    combo->setEditable(Editable);
    return combo;
}

QGroupBox* Group(const QString& Caption, const QString& Name = {}) {
    auto* group = new QGroupBox(Caption);
    if (!Name.isEmpty())
        group->setObjectName(Name);
    return group;
}

// Shared by the number boxes of the tabs, so they line up at one width.
constexpr int kNumberWidth = 90;

// Limits the width only. No validator is set, so the box accepts any text, including the "-" shown
// for a value a type does not have.
QLineEdit* NumberEdit(const QString& Name) {
    QLineEdit* edit = NamedEdit(Name);
    edit->setMaximumWidth(kNumberWidth);
    return edit;
}

// The number after "|" of a pattern combo's text.
int PatternNumber(const QComboBox* Combo) {
    // The combo rows hold the name and the number in one text: for "Brick|12" this gives 12.
    // Callers make sure a row is selected first.
    return GetDelimitedFieldAsInt(Combo->currentText(), u"|", 2);
}

// Searches by number, not by row, so the sorting of the combo does not matter. A number without a
// row clears the selection, which saveTo reads as a sign to keep the number the form was filled
// with.
void SelectPattern(QComboBox* Combo, int Number) {
    for (int i = 0; i < Combo->count(); ++i)
        if (GetDelimitedFieldAsInt(Combo->itemText(i), u"|", 2) == Number) {
            Combo->setCurrentIndex(i);
            return;
        }
    Combo->setCurrentIndex(-1);
}

} // namespace

// The order matters: the tabs create the controls, the lists are filled next, and the rules are
// connected last. A control must exist before it is filled or connected.
TzEditMaterial::TzEditMaterial(QWidget* parent) : TfrmKivoBase<CalvixDialog>(parent) {
    setObjectName(QStringLiteral("TzEditMaterial"));
    setWindowTitle(QStringLiteral("Edit Material"));
    TabbedNotebook = new QTabWidget;
    TabbedNotebook->setObjectName(QStringLiteral("TabbedNotebook"));
    BuildGeneralTab();
    BuildBridgesTab();
    BuildCorrectionsTab();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabbedNotebook);
    layout->addWidget(OkCancelButtons(this));

    // The three helper dialogs are children of this form, which deletes them. They are created
    // once here and reused, so their contents must be loaded anew for each use.
    AirspaceDlg = new TSmallAirspaceResistanceDlg(this);
    StandardBridgeDlg = new TEditStandardBridgeDlg(this);
    CorrectionsForm = new TEditCorrectionsForm(this);

    // Creating the form: the pattern, insulation type, standard bridge and
    // fastener lists; the first tab.
    QStringList patterns = PatternRows();
    // Sorts a local list for display. Both pattern combos get the same rows and are later set and
    // read by the number in the row text.
    patterns.sort(Qt::CaseInsensitive);
    for (QComboBox* combo : {Pattern1CB, Pattern2CB}) {
        combo->clear();
        combo->addItems(patterns);
    }
    AuzInsulationTypesCB->clear();
    AuzInsulationTypesCB->addItems(AustralianInsulationTypeNames());
    FillStandardBridgeCombo();
    FillFastenerCombo();
    TabbedNotebook->setCurrentIndex(0);
    // Connected after the lists are filled, so that adding the first rows, which makes a combo
    // select one, does not set off a rule on a form that holds no data yet.
    ConnectRules();
    // Events for the resistance box now pass through this form's eventFilter before the box sees
    // them.
    ThermalResistanceEC->installEventFilter(this);
}

TzEditMaterial::~TzEditMaterial() = default;

// Records which widgets belong to a control's row, such as its caption or unit symbol. The map
// only refers to them; their layouts' parents own them.
void TzEditMaterial::AddLabelled(QWidget* Control, QWidget* Label) {
    m_rowParts[Control].append(Label);
}

// Shows or hides a control together with the parts recorded by AddLabelled. A control with no
// recorded parts gives an empty list, so only the control itself changes.
void TzEditMaterial::SetRowShown(QWidget* Control, bool Shown) {
    Control->setVisible(Shown);
    for (QWidget* part : m_rowParts.value(Control))
        part->setVisible(Shown);
}

// Builds the material grid, the type buttons, the two-directional and pattern groups and the
// source list. Several controls made here are hidden later but still take part in loadFrom and
// saveTo, so removing one would lose its value.
void TzEditMaterial::BuildGeneralTab() {
    auto* page = new QWidget;
    auto* material = Group(QStringLiteral(" Material "));
    auto* grid = new QGridLayout(material);

    DescriptionEC = NamedEdit(QStringLiteral("DescriptionEC"));
    DescriptionEC->setMinimumWidth(320);
    CategoryCB = Combo(QStringLiteral("CategoryCB"));
    CategoryCB->setEnabled(false);
    ShortCodeEC = NamedEdit(QStringLiteral("ShortCodeEC"));
    // Stays disabled for a layer; FillControlsFromProduct enables it, since the code can be edited
    // for a product.
    ShortCodeEC->setEnabled(false);
    ShortCodeEC->setMaximumWidth(kNumberWidth);
    ThicknessEC = NumberEdit(QStringLiteral("ThicknessEC"));
    ThermalConductivityEC = NumberEdit(QStringLiteral("ThermalConductivityEC"));
    ThermalResistanceEC = NumberEdit(QStringLiteral("ThermalResistanceEC"));
    VapourResistivityEC = NumberEdit(QStringLiteral("VapourResistivityEC"));
    VapourResistanceEC = NumberEdit(QStringLiteral("VapourResistanceEC"));
    DensityEC = NumberEdit(QStringLiteral("DensityEC"));
    SpecificHeatCapacityEC = NumberEdit(QStringLiteral("SpecificHeatCapacityEC"));
    VentedCavityOpeningAreaEC = NumberEdit(QStringLiteral("VentedCavityOpeningAreaEC"));
    VentedCavityOpeningAreaST =
        NamedLabel(QStringLiteral("Slightly vented cavity opening area (mm\u00b2/m)"),
                   QStringLiteral("VentedCavityOpeningAreaST"));
    SlighlyVentedCavityDetailsBT =
        Button(QStringLiteral("Cavity details..."), QStringLiteral("SlighlyVentedCavityDetailsBT"));
    SmallAirSpaceResistanceBT =
        Button(QStringLiteral("Small airspace..."), QStringLiteral("SmallAirSpaceResistanceBT"));
    zIsThermalInsulationCB =
        Check(QStringLiteral("Is thermal insulation"), QStringLiteral("zIsThermalInsulationCB"));
    SetHint(
        zIsThermalInsulationCB,
        QStringLiteral("This is required to round thermal resistances in-line with ISO standards"));
    TLayer_ProdIDEC = NumberEdit(QStringLiteral("TLayer_ProdIDEC"));
    TLayer_ProdIDEC->setEnabled(false);
    TLayer_RequisiteProdIDEC = NumberEdit(QStringLiteral("TLayer_RequisiteProdIDEC"));
    RequisiteLayerST =
        NamedLabel(QStringLiteral("Requisite layer"), QStringLiteral("RequisiteLayerST"));
    RequisiteLayerCB = Combo(QStringLiteral("RequisiteLayerCB"));
    LayerCreationStringEC = NamedEdit(QStringLiteral("LayerCreationStringEC"));

    int row = 0;
    // Places caption, control and an optional third widget on the current grid row, registers them
    // for SetRowShown and then moves row on. It captures row by reference, so the rows placed by
    // hand in between share the same counter.
    auto addRow = [&](const QString& Caption, QWidget* Control, QWidget* Extra = nullptr) {
        auto* label = new QLabel(Caption);
        label->setBuddy(Control);
        grid->addWidget(label, row, 0);
        grid->addWidget(Control, row, 1);
        AddLabelled(Control, label);
        if (Extra != nullptr) {
            grid->addWidget(Extra, row, 2);
            AddLabelled(Control, Extra);
        }
        ++row;
    };
    grid->addWidget(new QLabel(QStringLiteral("Description")), row, 0);
    grid->addWidget(DescriptionEC, row++, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Category")), row, 0);
    grid->addWidget(CategoryCB, row++, 1, 1, 3);
    addRow(QStringLiteral("Code"), ShortCodeEC);
    addRow(QStringLiteral("Thickness (mm)"), ThicknessEC);
    addRow(QStringLiteral("Thermal conductivity (W/mK)"), ThermalConductivityEC);
    addRow(QStringLiteral("Thermal resistance (m\u00b2K/W)"), ThermalResistanceEC);
    // addRow has already moved on, so row - 1 is the resistance row. The button is not registered
    // as a part of that row, so SetRowShown on the resistance box leaves it as it is.
    grid->addWidget(SmallAirSpaceResistanceBT, row - 1, 2);
    addRow(QStringLiteral("Vapour resistivity (MNs/gm)"), VapourResistivityEC);
    addRow(QStringLiteral("Vapour resistance (MNs/g)"), VapourResistanceEC);
    addRow(QStringLiteral("Density (kg/m\u00b3)"), DensityEC);
    addRow(QStringLiteral("Specific heat capacity (J/kg.K)"), SpecificHeatCapacityEC);
    // Placed by hand because the caption is a named label of its own, not one addRow would create;
    // hiding this row takes a separate call for each of its widgets.
    grid->addWidget(VentedCavityOpeningAreaST, row, 0);
    grid->addWidget(VentedCavityOpeningAreaEC, row, 1);
    grid->addWidget(SlighlyVentedCavityDetailsBT, row++, 2);
    grid->addWidget(zIsThermalInsulationCB, row++, 1, 1, 3);
    addRow(QStringLiteral("ID"), TLayer_ProdIDEC);
    addRow(QStringLiteral("Requisite ID "), TLayer_RequisiteProdIDEC);
    grid->addWidget(RequisiteLayerST, row, 0);
    grid->addWidget(RequisiteLayerCB, row++, 1, 1, 3);
    // Spans the grid without a caption. FormShow hides it, but its text is still loaded and saved.
    grid->addWidget(LayerCreationStringEC, row++, 0, 1, 4);
    grid->setColumnStretch(3, 1);
    // The empty row after the last one takes the spare height, so the rows above keep their
    // spacing.
    grid->setRowStretch(row, 1);
    // Hidden until FillControlsFromProduct finds a user product; layers have no use for this
    // choice.
    RequisiteLayerST->hide();
    RequisiteLayerCB->hide();

    // The layer type.
    TypeGB = Group(QStringLiteral("Type"), QStringLiteral("TypeGB"));
    auto* types = new QVBoxLayout(TypeGB);
    // The group makes the type buttons exclusive. They get no ids of their own choosing; the link
    // from button to LayerTypes is m_typeButtons below.
    TypeGroup = new QButtonGroup(this);
    NormalRB = Radio(QStringLiteral("Normal"), QStringLiteral("NormalRB"));
    CompositeRB = Radio(QStringLiteral("Composite"), QStringLiteral("CompositeRB"));
    ClearCavityCB = Radio(QStringLiteral("Clear Cavity"), QStringLiteral("ClearCavityCB"));
    MembraneCB = Radio(QStringLiteral("Membrane"), QStringLiteral("MembraneCB"));
    BridgedCavityCB = Radio(QStringLiteral("Bridged Cavity"), QStringLiteral("BridgedCavityCB"));
    VentedCavityCB = Radio(QStringLiteral("Vented Cavity"), QStringLiteral("VentedCavityCB"));
    FixedVPResRB = Radio(QStringLiteral("Fixed Vapour Resistance"), QStringLiteral("FixedVPResRB"));
    VentedCavity6946_2007CB = Radio(QStringLiteral("Well Vented Cavity - ISO 6946 2007"),
                                    QStringLiteral("VentedCavity6946_2007CB"));
    SetHint(VentedCavity6946_2007CB,
            QStringLiteral("Sets the thermal resistance of the cavity and layers outside the "
                           "cavity to zero, and the external surface resistance to the internal "
                           "surface resistance."));
    SlightlyVentedCavity6946_2007CB =
        Radio(QStringLiteral("Slightly Vented Cavity - ISO 6946 2007"),
              QStringLiteral("SlightlyVentedCavity6946_2007CB"));
    for (QRadioButton* button :
         {NormalRB, CompositeRB, ClearCavityCB, MembraneCB, BridgedCavityCB, VentedCavityCB,
          FixedVPResRB, VentedCavity6946_2007CB, SlightlyVentedCavity6946_2007CB}) {
        types->addWidget(button);
        TypeGroup->addButton(button);
    }
    using LT = LayerTypes;
    // The one table that links buttons and layer types, searched in both directions by CheckedType
    // and CheckType. A button left out of it could be clicked, but would be read back as no type.
    m_typeButtons = {{NormalRB, LT::id_Normal},
                     {CompositeRB, LT::id_Composite},
                     {MembraneCB, LT::id_Membrane},
                     {FixedVPResRB, LT::id_FixedVPRes},
                     {ClearCavityCB, LT::id_UnVentedClearCavityz},
                     {BridgedCavityCB, LT::id_BridgedCavity},
                     {VentedCavityCB, LT::id_VentedClearCavityz},
                     {VentedCavity6946_2007CB, LT::id_VentedClearCavity6946_2007},
                     {SlightlyVentedCavity6946_2007CB, LT::id_SlightlyVentedCavity6946_2007}};

    // Two-directional products.
    TwoDirectionalGB = Group(QString(), QStringLiteral("TwoDirectionalGB"));
    auto* two = new QGridLayout(TwoDirectionalGB);
    AustralianProductCB = Check(QStringLiteral("2 directional heat-flow product"),
                                QStringLiteral("AustralianProductCB"));
    InwardThermalResistanceEC = NumberEdit(QStringLiteral("InwardThermalResistanceEC"));
    OutwardThermalResistanceEC = NumberEdit(QStringLiteral("OutwardThermalResistanceEC"));
    SmallAirSpaceResistanceInBT =
        Button(QStringLiteral("..."), QStringLiteral("SmallAirSpaceResistanceInBT"));
    SmallAirSpaceResistanceOutBT =
        Button(QStringLiteral("..."), QStringLiteral("SmallAirSpaceResistanceOutBT"));
    for (QPushButton* button : {SmallAirSpaceResistanceInBT, SmallAirSpaceResistanceOutBT})
        button->setMaximumWidth(32);
    AuzInsulationTypesCB = Combo(QStringLiteral("AuzInsulationTypesCB"));
    AuzInsulationDecreasePercentEC = NumberEdit(QStringLiteral("AuzInsulationDecreasePercentEC"));
    two->addWidget(AustralianProductCB, 0, 0, 1, 3);
    two->addWidget(new QLabel(QStringLiteral("Thermal resistance In")), 1, 0);
    two->addWidget(InwardThermalResistanceEC, 1, 1);
    two->addWidget(SmallAirSpaceResistanceInBT, 1, 2);
    two->addWidget(new QLabel(QStringLiteral("Thermal resistance Out")), 2, 0);
    two->addWidget(OutwardThermalResistanceEC, 2, 1);
    two->addWidget(SmallAirSpaceResistanceOutBT, 2, 2);
    two->addWidget(AuzInsulationTypesCB, 3, 0, 1, 3);
    two->addWidget(new QLabel(QStringLiteral("Resistance decrease per K above 23\u00b0C ")), 4, 0);
    two->addWidget(AuzInsulationDecreasePercentEC, 4, 1);
    two->addWidget(new QLabel(QStringLiteral("%")), 4, 2);

    // Patterns: carried through, never shown.
    PatternGB = Group(QString(), QStringLiteral("PatternGB"));
    auto* patterns = new QGridLayout(PatternGB);
    Pattern1CB = Combo(QStringLiteral("Pattern1CB"));
    Pattern2CB = Combo(QStringLiteral("Pattern2CB"));
    Pattern2ThicknessEC = NumberEdit(QStringLiteral("Pattern2ThicknessEC"));
    patterns->addWidget(new QLabel(QStringLiteral("Pattern 1")), 0, 0);
    patterns->addWidget(Pattern1CB, 0, 1);
    patterns->addWidget(new QLabel(QStringLiteral("Pattern 2")), 1, 0);
    patterns->addWidget(Pattern2CB, 1, 1);
    patterns->addWidget(new QLabel(QStringLiteral("Pattern 2 thickness (mm)")), 2, 0);
    patterns->addWidget(Pattern2ThicknessEC, 2, 1);

    // Sources.
    auto* sources = Group(QString());
    // The vertical Maximum policy stops the source group from growing beyond its size hint, so
    // extra height goes elsewhere on the page.
    sources->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* sourceLayout = new QGridLayout(sources);
    SourceStrEC = NamedEdit(QStringLiteral("SourceStrEC"));
    // This list gives access to rows by their code (indexOfCode, codeAt), which is how the source
    // ids are matched without relying on row positions.
    SourceIDLB = new CodedListBox;
    SourceIDLB->setObjectName(QStringLiteral("SourceIDLB"));
    SourceIDLB->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SourceIDLB->addItems(SourceRows());
    // Must come after addItems, because the height is taken from row 0 and an empty list has no
    // row to measure. Five rows stay visible: with rows of 18 and a frame of 1 this is 90 + 2 + 4
    // = 96 pixels.
    SourceIDLB->setFixedHeight(5 * SourceIDLB->sizeHintForRow(0) + 2 * SourceIDLB->frameWidth() +
                               4);
    sourceLayout->addWidget(new QLabel(QStringLiteral("Source description")), 0, 0);
    sourceLayout->addWidget(SourceStrEC, 0, 1);
    sourceLayout->addWidget(
        new QLabel(
            QStringLiteral("Sources - select all that apply (hold down Ctrl for multiple items)")),
        1, 0, 1, 2);
    sourceLayout->addWidget(SourceIDLB, 2, 0, 1, 2);

    auto* right = new QVBoxLayout;
    right->addWidget(TypeGB);
    right->addWidget(TwoDirectionalGB);
    right->addWidget(PatternGB);
    right->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(material, 1);
    top->addLayout(right);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(sources);
    layout->addStretch();
    TabbedNotebook->addTab(page, QStringLiteral("General"));
}

// Builds the bridge type choice, the main bridge with its thickness, and the optional second
// bridge. The dimension boxes feed the proportion shown, which is why loadFrom fills this tab in a
// particular order.
void TzEditMaterial::BuildBridgesTab() {
    auto* page = new QWidget;
    BridgeTypeRG = Group(QStringLiteral(" Thermal bridge type "), QStringLiteral("BridgeTypeRG"));
    SetHint(BridgeTypeRG, QStringLiteral("1D = eg timber studs\r\n2D = eg mortar joints in "
                                         "light-weight blockwork"));
    auto* types = new QHBoxLayout(BridgeTypeRG);
    BridgeType = new QButtonGroup(this);
    for (const char* caption : {"None", "1 dimensional", "2 dimensional"}) {
        auto* button = new QRadioButton(QString::fromLatin1(caption));
        types->addWidget(button);
        // Ids run 0, 1, 2 in caption order and are stored directly as bridgeType, so 0 means no
        // bridge. Reordering the captions would change the meaning of stored values.
        BridgeType->addButton(button, BridgeType->buttons().size());
    }
    BridgeHelpBT = Button(QStringLiteral("Bridge types..."), QStringLiteral("BridgeHelpBT"));
    types->addStretch();
    types->addWidget(BridgeHelpBT);

    ThermalBridgeGB =
        Group(QStringLiteral(" Thermal bridge details "), QStringLiteral("ThermalBridgeGB"));
    auto* grid = new QGridLayout(ThermalBridgeGB);
    // Editable, so a name outside the list can be typed; it is therefore saved as text and not as
    // a row.
    BridgeNameCB = Combo(QStringLiteral("BridgeNameCB"), true);
    BridgeNameCB->addItems(BridgeMaterialNames());
    BridgeConductivityEC = NumberEdit(QStringLiteral("BridgeConductivityEC"));
    BridgeResistanceEC = NumberEdit(QStringLiteral("BridgeResistanceEC"));
    BridgeWidthEC = NumberEdit(QStringLiteral("BridgeWidthEC"));
    NonBridgeWidthEC = NumberEdit(QStringLiteral("NonBridgeWidthEC"));
    NonBridgeHeightEC = NumberEdit(QStringLiteral("NonBridgeHeightEC"));
    ProportionBridgedEC = NumberEdit(QStringLiteral("ProportionBridgedEC"));
    UserDefinedProportionCB =
        Check(QStringLiteral("Specify proportion"), QStringLiteral("UserDefinedProportionCB"));
    StandardBridgeFractionsCB = Combo(QStringLiteral("StandardBridgeFractionsCB"));
    StandardBridgeFractionsCB->setMinimumWidth(300);
    // The rows can be long. This policy keeps them from widening the dialog, while the minimum
    // width of the popup list below leaves more room for reading them.
    StandardBridgeFractionsCB->setSizeAdjustPolicy(
        QComboBox::AdjustToMinimumContentsLengthWithIcon);
    StandardBridgeFractionsCB->view()->setMinimumWidth(400);
    NewStandardBridgeBT = Button(QStringLiteral("New..."), QStringLiteral("NewStandardBridgeBT"));
    EditStandardBridgeEC =
        Button(QStringLiteral("Edit..."), QStringLiteral("EditStandardBridgeEC"));
    AngleEC = Combo(QStringLiteral("AngleEC"), true);
    AngleEC->addItems({QStringLiteral("90"), QStringLiteral("45"), QStringLiteral("0")});
    AngleEC->setMaximumWidth(kNumberWidth);

    int row = 0;
    // Unlike the general tab's version, this one keeps column 1 for a dimension symbol such as X1
    // and puts the control in column 2. Caption and symbol are registered, so SetRowShown hides
    // the complete row.
    auto addRow = [&](const QString& Caption, QWidget* Control, const QString& Symbol = {}) {
        auto* label = new QLabel(Caption);
        grid->addWidget(label, row, 0);
        grid->addWidget(Control, row, 2);
        AddLabelled(Control, label);
        if (!Symbol.isEmpty()) {
            auto* symbol = new QLabel(Symbol);
            grid->addWidget(symbol, row, 1);
            AddLabelled(Control, symbol);
        }
        ++row;
    };
    addRow(QStringLiteral("Material"), BridgeNameCB);
    addRow(QStringLiteral("Bridge thermal conductivity (W/mK)"), BridgeConductivityEC);
    addRow(QStringLiteral("Bridge thermal resistance (m\u00b2K/W)"), BridgeResistanceEC);
    addRow(QStringLiteral("Bridge width (mm)"), BridgeWidthEC, QStringLiteral("X1"));
    addRow(QStringLiteral("Non-bridge width (mm)"), NonBridgeWidthEC, QStringLiteral("X2"));
    addRow(QStringLiteral("Non-bridge height (mm)"), NonBridgeHeightEC, QStringLiteral("Y"));
    addRow(QStringLiteral("Proportion bridged"), ProportionBridgedEC);
    // Sits beside the proportion box, on the row addRow has just finished.
    grid->addWidget(UserDefinedProportionCB, row - 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Standard bridges")), row, 0);
    auto* standard = new QHBoxLayout;
    standard->addWidget(StandardBridgeFractionsCB, 1);
    standard->addWidget(NewStandardBridgeBT);
    standard->addWidget(EditStandardBridgeEC);
    grid->addLayout(standard, row++, 2, 1, 3);
    addRow(QStringLiteral("Angle"), AngleEC);

    // The two radio buttons become children of this group box, and Qt makes radio buttons with the
    // same parent exclusive. They thus need no button group and do not interfere with the bridge
    // type buttons.
    auto* thickness = Group(QStringLiteral(" Bridge thickness Z "));
    auto* thicknessLayout = new QGridLayout(thickness);
    FixedBridgeThicknessRB =
        Radio(QStringLiteral("Fixed at..."), QStringLiteral("FixedBridgeThicknessRB"));
    VariableBridgeThicknessRB = Radio(QStringLiteral("Follows material thickness"),
                                      QStringLiteral("VariableBridgeThicknessRB"));
    BridgeThicknessEC = NumberEdit(QStringLiteral("BridgeThicknessEC"));
    BridgeThicknessLB = NamedLabel(QStringLiteral("###"), QStringLiteral("BridgeThicknessLB"));
    thicknessLayout->addWidget(FixedBridgeThicknessRB, 0, 0);
    thicknessLayout->addWidget(BridgeThicknessEC, 0, 1);
    thicknessLayout->addWidget(new QLabel(QStringLiteral("mm")), 0, 2);
    thicknessLayout->addWidget(VariableBridgeThicknessRB, 1, 0);
    thicknessLayout->addWidget(BridgeThicknessLB, 1, 1, 1, 2);
    thicknessLayout->setColumnStretch(3, 1);
    grid->addWidget(thickness, row++, 0, 1, 5);

    SecondBridgeCB = Check(QStringLiteral("Second bridge"), QStringLiteral("SecondBridgeCB"));
    grid->addWidget(SecondBridgeCB, row++, 0, 1, 3);
    SecondBridgeGB =
        Group(QStringLiteral("Optional second bridge"), QStringLiteral("SecondBridgeGB"));
    auto* second = new QGridLayout(SecondBridgeGB);
    SecondBridgeNameCB = Combo(QStringLiteral("SecondBridgeNameCB"), true);
    SecondBridgeNameCB->addItems(BridgeMaterialNames());
    SecondBridgeWidthEC = NumberEdit(QStringLiteral("SecondBridgeWidthEC"));
    SecondBridgeConductivityEC = NumberEdit(QStringLiteral("SecondBridgeConductivityEC"));
    SecondBridgeResistanceEC = NumberEdit(QStringLiteral("SecondBridgeResistanceEC"));
    // Display only: loadFrom and saveTo do not transfer this box, and MaterialEditorValues has no
    // field for it. The second proportion follows from the widths.
    SecondProportionBridgedEC = NumberEdit(QStringLiteral("SecondProportionBridgedEC"));
    SmallAirSpaceResistanceForSecondBridgeBT =
        Button(QStringLiteral("Small airspace resistance..."),
               QStringLiteral("SmallAirSpaceResistanceForSecondBridgeBT"));
    const std::pair<const char*, QWidget*> secondRows[] = {
        {"Bridge description", SecondBridgeNameCB},
        {"Bridge width (mm)", SecondBridgeWidthEC},
        {"Bridge thermal conductivity (W/mK)", SecondBridgeConductivityEC},
        {"Bridge thermal resistance (m\u00b2K/W)", SecondBridgeResistanceEC},
        {"Proportion bridged", SecondProportionBridgedEC},
    };
    int secondRow = 0;
    for (const auto& [caption, control] : secondRows) {
        second->addWidget(new QLabel(QString::fromUtf8(caption)), secondRow, 0);
        second->addWidget(control, secondRow++, 1);
    }
    // Row 3 is the resistance row of secondRows above; moving that entry means moving this button
    // too.
    second->addWidget(SmallAirSpaceResistanceForSecondBridgeBT, 3, 2);
    second->setColumnStretch(3, 1);
    grid->addWidget(SecondBridgeGB, row++, 0, 1, 5);
    grid->setColumnStretch(4, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(BridgeTypeRG);
    layout->addWidget(ThermalBridgeGB);
    layout->addStretch();
    TabbedNotebook->addTab(page, QStringLiteral("Repeating Thermal Bridges"));
}

// Builds the fastener group, two notices and the air gap list. The fastener boxes are the same
// FastenerRowBoxes that TEditCorrectionsForm uses, here with other captions.
void TzEditMaterial::BuildCorrectionsTab() {
    auto* page = new QWidget;
    MechanicalFastenersBracketsGB = Group(QStringLiteral(" Mechanical fasteners "),
                                          QStringLiteral("MechanicalFastenersBracketsGB"));
    auto* grid = new QGridLayout(MechanicalFastenersBracketsGB);
    MechanicalFastenerCorrectionCB = Combo(QStringLiteral("MechanicalFastenerCorrectionCB"));
    MechanicalFastenerCorrectionCB->setMinimumWidth(360);
    MechanicalFastenerCorrectionCB->setSizeAdjustPolicy(
        QComboBox::AdjustToMinimumContentsLengthWithIcon);
    MechanicalFastenerCorrectionCB->view()->setMinimumWidth(560);
    NewMechCorrBT = Button(QStringLiteral("New..."), QStringLiteral("NewMechCorrBT"));
    EditDatabaseEC = Button(QStringLiteral("Edit..."), QStringLiteral("EditDatabaseEC"));
    BitBtn2 = Button(QStringLiteral("Help"), QStringLiteral("BitBtn2"));
    auto* list = new QHBoxLayout;
    list->addWidget(MechanicalFastenerCorrectionCB, 1);
    list->addWidget(NewMechCorrBT);
    list->addWidget(EditDatabaseEC);
    list->addWidget(BitBtn2);
    grid->addLayout(list, 0, 0, 1, 4);
    // Starts at grid row 1, because row 0 holds the list of stored corrections and its buttons.
    m_fastenerBoxes = FastenerRowBoxes::Build(
        grid, 1,
        {QStringLiteral("Fastener lambda"), QStringLiteral("No. per m\u00b2"),
         QStringLiteral("Cross- section"), QStringLiteral(" W/mK ")},
        QStringLiteral("MechanicalFastenerCorrectionEC"));
    // As in the corrections form, these are second names for controls held by m_fastenerBoxes, not
    // controls of their own.
    MechanicalFastenerCorrectionEC = m_fastenerBoxes.description;
    AlphaEC = m_fastenerBoxes.alpha;
    FastenerTCST = m_fastenerBoxes.conductivityCaption;
    FastenerTCSTU = m_fastenerBoxes.conductivityUnit;
    FastenerTCEC = m_fastenerBoxes.conductivity;
    FastenerpmEC = m_fastenerBoxes.perSquareMetre;
    FastenersxAreaEC = m_fastenerBoxes.crossSection;
    RecessEC = m_fastenerBoxes.recess;
    UsePointThermalTransmittanceCB = m_fastenerBoxes.pointTransmittance;

    LayerControledByConstructionST = NamedLabel(
        QStringLiteral("This layer is selected as being bridged by mechanical fasteners in the "
                       "Construction dialogue. You can edit the fastener values there."),
        QStringLiteral("LayerControledByConstructionST"));
    PerLayerMechFastenersNotAvailableWithSCIP312OrLightSteelFrameST = NamedLabel(
        QStringLiteral("Per-layer mechanical fasteners are not available for SCI P312 or light "
                       "steel frame constructions."),
        QStringLiteral("PerLayerMechFastenersNotAvailableWithSCIP312OrLightSteelFrameST"));
    // Both notices explain why the fasteners cannot be edited for the layer at hand; they start
    // hidden and take no space until one applies.
    for (QLabel* label : {LayerControledByConstructionST,
                          PerLayerMechFastenersNotAvailableWithSCIP312OrLightSteelFrameST}) {
        label->setWordWrap(true);
        label->hide();
    }

    auto* airGap = Group(QStringLiteral(" Air gap correction "));
    auto* airGapLayout = new QGridLayout(airGap);
    AirGapDeltaULB = new QListWidget;
    AirGapDeltaULB->setObjectName(QStringLiteral("AirGapDeltaULB"));
    AirGapDeltaULB->addItems(AirGapLevelTexts());
    // Tall enough for three rows. As with the source list, the rows must be in place before one
    // can be measured.
    AirGapDeltaULB->setFixedHeight(3 * AirGapDeltaULB->sizeHintForRow(0) +
                                   2 * AirGapDeltaULB->frameWidth() + 4);
    DeltaUHelpBT = Button(QStringLiteral("Help"), QStringLiteral("DeltaUHelpBT"));
    airGapLayout->addWidget(new QLabel(QStringLiteral("delta U\"")), 0, 0, Qt::AlignTop);
    airGapLayout->addWidget(AirGapDeltaULB, 0, 1);
    airGapLayout->addWidget(DeltaUHelpBT, 0, 2, Qt::AlignTop);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(MechanicalFastenersBracketsGB);
    layout->addWidget(LayerControledByConstructionST);
    layout->addWidget(PerLayerMechFastenersNotAvailableWithSCIP312OrLightSteelFrameST);
    layout->addWidget(airGap);
    layout->addStretch();
    TabbedNotebook->addTab(page, QStringLiteral("Correction Factors"));
}

// ---- Transfer ----

std::optional<LayerTypes> TzEditMaterial::CheckedType() const {
    // Looks at the checked state alone, not at visibility, so a type whose button is hidden is
    // still reported. With no button checked the result is empty, meaning a type the editor has no
    // button for.
    for (const auto& [button, type] : m_typeButtons)
        if (button->isChecked())
            return type;
    return std::nullopt;
}

// Checks the button of Type. An empty Type equals no entry of the table, so it falls through to
// the part that clears the group.
void TzEditMaterial::CheckType(std::optional<LayerTypes> Type) {
    for (const auto& [button, type] : m_typeButtons)
        if (Type == type) {
            button->setChecked(true);
            return;
        }
    // Nothing is checked on this path, so LayerTypeRule is called directly to bring the other
    // controls into line with having no type.
    UncheckAllButtons(TypeGroup);
    LayerTypeRule();
}

// Puts a complete set of values into the controls. The sequence is deliberate: filling one box can
// make a rule rewrite another, so a stored value has to be set after those it could be
// recalculated from.
void TzEditMaterial::loadFrom(const MaterialEditorValues& v) {
    // Held for the whole method, as the calls below change many controls that the form's rules may
    // listen to.
    ScopedFlag showing(Showing);
    // The type comes first, so the texts set below replace anything the type rule may write into
    // the boxes.
    CheckType(v.type);
    DescriptionEC->setText(v.description);
    ShortCodeEC->setText(v.shortCode);
    ThicknessEC->setText(v.thickness);
    ThermalConductivityEC->setText(v.conductivity);
    ThermalResistanceEC->setText(v.resistance);
    VapourResistivityEC->setText(v.vapourResistivity);
    VapourResistanceEC->setText(v.vapourResistance);
    DensityEC->setText(v.density);
    SpecificHeatCapacityEC->setText(v.heatCapacity);
    VentedCavityOpeningAreaEC->setText(v.ventedOpening);
    zIsThermalInsulationCB->setChecked(v.insulation);
    AustralianProductCB->setChecked(v.twoDirectional);
    InwardThermalResistanceEC->setText(v.inwardResistance);
    OutwardThermalResistanceEC->setText(v.outwardResistance);
    // A name missing from the list gives -1 and an empty selection; saveTo then falls back on the
    // name in m_filled.
    AuzInsulationTypesCB->setCurrentIndex(AuzInsulationTypesCB->findText(v.insulationType));
    AuzInsulationDecreasePercentEC->setText(v.decreasePercent);
    TLayer_ProdIDEC->setText(v.productId);
    TLayer_RequisiteProdIDEC->setText(v.requisiteId);
    SelectPattern(Pattern1CB, v.pattern1);
    SelectPattern(Pattern2CB, v.pattern2);
    Pattern2ThicknessEC->setText(v.pattern2Thickness);
    LayerCreationStringEC->setText(v.creationString);
    SourceStrEC->setText(v.sourceText);
    // Selections are added one by one below, so those of an earlier fill must go first.
    SourceIDLB->clearSelection();
    // Splits the ids at the hyphens: "1-5" selects the rows with codes 1 and 5. An empty text
    // yields no parts, and an id without a row is passed over here and looked after in saveTo.
    for (const QString& id : v.sourceIds.split(u'-', Qt::SkipEmptyParts)) {
        const int row = SourceIDLB->indexOfCode(id);
        if (row >= 0)
            SourceIDLB->item(row)->setSelected(true);
    }

    // Repeating thermal bridges. The bridge thickness goes in before its
    // buttons, the stored proportion last (the dimensions recompute it).
    if (QAbstractButton* button = BridgeType->button(v.bridgeType))
        button->setChecked(true);
    else
        UncheckAllButtons(BridgeType);
    BridgeNameCB->setCurrentText(v.bridgeName);
    BridgeConductivityEC->setText(v.bridgeConductivity);
    BridgeResistanceEC->setText(v.bridgeResistance);
    BridgeThicknessEC->setText(v.bridgeThickness);
    (v.bridgeFollowsMaterial ? VariableBridgeThicknessRB : FixedBridgeThicknessRB)
        ->setChecked(true);
    SecondBridgeCB->setChecked(v.secondBridge);
    SecondBridgeNameCB->setCurrentText(v.secondBridgeName);
    SecondBridgeConductivityEC->setText(v.secondBridgeConductivity);
    SecondBridgeResistanceEC->setText(v.secondBridgeResistance);
    BridgeWidthEC->setText(v.bridgeWidth);
    NonBridgeWidthEC->setText(v.nonBridgeWidth);
    NonBridgeHeightEC->setText(v.nonBridgeHeight);
    // After the widths, so that the second proportion shown is of these widths.
    SecondBridgeWidthEC->setText(v.secondBridgeWidth);
    UserDefinedProportionCB->setChecked(v.useProportion);
    // Rows are found by their data, not their caption. An empty value is turned into -1 directly,
    // so it cannot match a row that happens to have empty data.
    StandardBridgeFractionsCB->setCurrentIndex(
        v.standardBridge.isEmpty() ? -1 : StandardBridgeFractionsCB->findData(v.standardBridge));
    // The combo is editable, so an angle outside 90, 45 and 0 is still shown as its text.
    AngleEC->setCurrentText(v.angle);
    ProportionBridgedEC->setText(v.proportion);

    // Correction factors.
    SelectFastenerRow(v.fastenerDescription);
    // The braces fill a FastenerCorrectionRow by position, so this order must follow the order of
    // its fields. It is loaded after the list row is selected, so the stored values win over those
    // of the list.
    m_fastenerBoxes.load({v.fastenerDescription, v.alpha, v.fastenerConductivity, v.perSquareMetre,
                          v.crossSection, v.recess, v.pointTransmittance});
    // Applied after the load, when the check box has its final state, to set captions and enabled
    // boxes to match.
    PointTransmittanceRule();
    // Keeps the row within the three levels: a stored 7 selects row 2 and a stored -1 selects row
    // 0.
    AirGapDeltaULB->setCurrentRow(std::clamp(v.airGapLevel, 0, 2));
}

// Reads the controls into v without changing them. Where a list has nothing selected because the
// stored value has no row, the value from m_filled is returned, so an unknown entry survives an
// edit of something else.
void TzEditMaterial::saveTo(MaterialEditorValues& v) const {
    v.type = CheckedType();
    v.description = DescriptionEC->text();
    v.shortCode = ShortCodeEC->text();
    v.thickness = ThicknessEC->text();
    v.conductivity = ThermalConductivityEC->text();
    v.resistance = ThermalResistanceEC->text();
    v.vapourResistivity = VapourResistivityEC->text();
    v.vapourResistance = VapourResistanceEC->text();
    v.density = DensityEC->text();
    v.heatCapacity = SpecificHeatCapacityEC->text();
    v.ventedOpening = VentedCavityOpeningAreaEC->text();
    v.insulation = zIsThermalInsulationCB->isChecked();
    v.twoDirectional = AustralianProductCB->isChecked();
    v.inwardResistance = InwardThermalResistanceEC->text();
    v.outwardResistance = OutwardThermalResistanceEC->text();
    // An insulation type the list does not hold stays as it was.
    v.insulationType = AuzInsulationTypesCB->currentIndex() >= 0
                           ? AuzInsulationTypesCB->currentText()
                           : m_filled.insulationType;
    v.decreasePercent = AuzInsulationDecreasePercentEC->text();
    v.productId = TLayer_ProdIDEC->text();
    v.requisiteId = TLayer_RequisiteProdIDEC->text();
    // Asking PatternNumber for a combo with no selection would parse an empty text, so the number
    // the form was filled with is used instead.
    v.pattern1 = Pattern1CB->currentIndex() >= 0 ? PatternNumber(Pattern1CB) : m_filled.pattern1;
    v.pattern2 = Pattern2CB->currentIndex() >= 0 ? PatternNumber(Pattern2CB) : m_filled.pattern2;
    v.pattern2Thickness = Pattern2ThicknessEC->text();
    v.creationString = LayerCreationStringEC->text();
    v.sourceText = SourceStrEC->text();
    QStringList ids;
    // Collects codes in list order, which can differ from the order in which they were stored.
    for (int row = 0; row < SourceIDLB->count(); ++row)
        if (SourceIDLB->item(row)->isSelected())
            ids << SourceIDLB->codeAt(row);
    v.sourceIds = ids.join(u'-');
    // Ids the list does not hold are kept while the selection is unchanged.
    {
        // Reduces the original ids to those the list could show and compares them with the
        // selection. If "1-5-99" was filled and 99 has no row, a selection of 1 and 5 returns
        // "1-5-99"; adding 7 makes it "1-5-7" and drops 99.
        QStringList filledIds;
        for (const QString& id : m_filled.sourceIds.split(u'-', Qt::SkipEmptyParts))
            if (SourceIDLB->indexOfCode(id) >= 0)
                filledIds << id;
        QStringList sortedNow = ids;
        // Both sides are sorted because only membership counts. A stored "5-1" thus still matches
        // rows 1 and 5 and comes back as "5-1", not rewritten in list order.
        std::sort(filledIds.begin(), filledIds.end());
        std::sort(sortedNow.begin(), sortedNow.end());
        if (filledIds == sortedNow)
            v.sourceIds = m_filled.sourceIds;
    }

    // With no button checked the id is -1, which is stored as 0, no bridge.
    v.bridgeType = std::max(0, BridgeType->checkedId());
    v.bridgeName = BridgeNameCB->currentText();
    v.bridgeConductivity = BridgeConductivityEC->text();
    v.bridgeResistance = BridgeResistanceEC->text();
    v.bridgeWidth = BridgeWidthEC->text();
    v.nonBridgeWidth = NonBridgeWidthEC->text();
    v.nonBridgeHeight = NonBridgeHeightEC->text();
    v.proportion = ProportionBridgedEC->text();
    v.useProportion = UserDefinedProportionCB->isChecked();
    // The row's data identifies the bridge; its caption is for display only.
    v.standardBridge = StandardBridgeFractionsCB->currentIndex() >= 0
                           ? StandardBridgeFractionsCB->currentData().toString()
                           : m_filled.standardBridge;
    v.angle = AngleEC->currentText();
    v.bridgeFollowsMaterial = VariableBridgeThicknessRB->isChecked();
    v.bridgeThickness = BridgeThicknessEC->text();
    v.secondBridge = SecondBridgeCB->isChecked();
    v.secondBridgeName = SecondBridgeNameCB->currentText();
    v.secondBridgeWidth = SecondBridgeWidthEC->text();
    v.secondBridgeConductivity = SecondBridgeConductivityEC->text();
    v.secondBridgeResistance = SecondBridgeResistanceEC->text();

    // The fastener boxes save as one row, whose seven fields are then copied to the matching
    // values.
    FastenerCorrectionRow fasteners;
    m_fastenerBoxes.save(fasteners);
    v.fastenerDescription = fasteners.description;
    v.alpha = fasteners.alpha;
    v.fastenerConductivity = fasteners.conductivity;
    v.perSquareMetre = fasteners.perSquareMetre;
    v.crossSection = fasteners.crossSection;
    v.recess = fasteners.recess;
    v.pointTransmittance = fasteners.pointTransmittance;
    // A list with no current row reports -1, which becomes level 0.
    v.airGapLevel = std::max(0, AirGapDeltaULB->currentRow());
}

// Prepares the form for a layer. Call it before GetControls, which compares the boxes with the
// values kept here.
void TzEditMaterial::FillControls(TLayer& Layer) {
    // Stored before the boxes are set, so the baseline is the text the fill puts in and not what a
    // rule may make of it later.
    m_filled = MaterialValuesFromLayer(Layer);
    loadFrom(m_filled);
    RequisiteLayerST->hide();
    RequisiteLayerCB->hide();
    // Only the address is kept, so the layer must stay alive for as long as the form may use it.
    LayerForDialogue = &Layer;
    CategoryCB->setEnabled(false);
    ShortCodeEC->setEnabled(false);
}

// Writes the edited values back. Passing m_filled along lets a box with unchanged text leave its
// field alone: a conductivity of 0.0355 shown as 0.036 stays 0.0355 unless the text is edited.
void TzEditMaterial::GetControls(TLayer& Layer) {
    MaterialEditorValues values;
    saveTo(values);
    MaterialValuesToLayer(values, m_filled, Layer);
}

// Prepares the form for a product instead of a layer. It hides controls that FillControls does not
// show again, so a form used for a product is not ready to be refilled for a layer.
void TzEditMaterial::FillControlsFromProduct(const TUvalueProduct& Product) {
    SlightlyVentedCavity6946_2007CB->hide();
    m_filled = MaterialValuesFromProduct(Product);
    loadFrom(m_filled);
    // A null layer tells the rest of the form that there is no layer behind the values.
    LayerForDialogue = nullptr;
    ShortCodeEC->setEnabled(true);
    // The two id boxes belong to layers.
    SetRowShown(TLayer_ProdIDEC, false);
    SetRowShown(TLayer_RequisiteProdIDEC, false);
    // Only user products can name a requisite product, so the list is shown and filled just for
    // them.
    const bool user = Product.UserProduct;
    RequisiteLayerST->setVisible(user);
    RequisiteLayerCB->setVisible(user);
    if (user)
        FillRequisiteLayerCombo(Product.UProduct_RequisiteProdID);
}

// The requisite choice is handled here because it is not among the MaterialEditorValues. The test
// uses isVisibleTo, which asks whether the combo would show if the form did, so it also works once
// the dialog has closed.
void TzEditMaterial::GetControlsFromProduct(TUvalueProduct& Product) {
    MaterialEditorValues values;
    saveTo(values);
    MaterialValuesToProduct(values, m_filled, Product);
    // Only a product row of the requisite list (three blanks in front) sets
    // the requisite product; "None" and category rows leave it as it was.
    if (RequisiteLayerCB->isVisibleTo(this) && RequisiteLayerCB->currentIndex() > 0) {
        // Reads the row's data, not its caption, because the caption has had the part with the id
        // cut off.
        const QString text = RequisiteLayerCB->currentData().toString();
        if (text.startsWith(QLatin1String("   ")))
            Product.UProduct_RequisiteProdID = ProductIdFromText(text);
    }
}

namespace {

// The categories of the product category list that the region filter admits
// for Region, in list order; with UserOnly the user categories alone.
std::vector<const TUvalueCategory*> AdmittedCategories(UValueRegions Region, bool UserOnly) {
    // The pointers refer to categories owned by the shared list, so the result is for immediate
    // use and not for keeping. With no list loaded it is empty.
    std::vector<const TUvalueCategory*> admitted;
    const UvalueCategoryStringList* categories = gUvalueShared.UvalueCategoryList.get();
    if (categories == nullptr)
        return admitted;
    for (int i = 0; i < categories->count(); ++i) {
        const TUvalueCategory* category = categories->object(i);
        // Category ids above 99999 count as user categories: 99999 is not one, 100000 is. Null
        // entries are skipped before their fields are read.
        if (category != nullptr && (!UserOnly || category->Category_ID > 99999) &&
            CategoryMatchesRegion(static_cast<UValueRegions>(category->CategoryRegion_ID), Region,
                                  false, !category->CategoryName.startsWith(u'$')))
            admitted.push_back(category);
    }
    return admitted;
}

// Adds the group number after a caret to the usual list text, so a category in group 3 ends in
// "^3".
QString CategoryListText(const TUvalueCategory& Category) {
    return MakeProductListText(Category.CategoryName, Category.Category_ID, {}) +
           QStringLiteral("^%1").arg(Category.zGroupID);
}

} // namespace

// Keeps the order of the category list. The combo is cleared first, so a second call does not
// double the rows.
void TzEditMaterial::FillCategoryCombo() {
    CategoryCB->clear();
    for (const TUvalueCategory* category : AdmittedCategories(CurrentRegion, false))
        CategoryCB->addItem(CategoryListText(*category));
}

// Fills the combo with "None", then each user category followed by its products, and selects the
// product with RequisiteId. Category rows serve as headings; they can be picked, but
// GetControlsFromProduct ignores them.
void TzEditMaterial::FillRequisiteLayerCombo(int RequisiteId) {
    RequisiteLayerCB->clear();
    // As the first row of an empty combo it becomes the current one, so "None" stays selected
    // unless a product matches below.
    RequisiteLayerCB->addItem(QStringLiteral("None"), QStringLiteral("None"));
    std::vector<const TUvalueCategory*> users = AdmittedCategories(CurrentRegion, true);
    // Sorts the local pointers by name, ignoring case; the shared category list keeps its order.
    std::sort(users.begin(), users.end(), [](const TUvalueCategory* a, const TUvalueCategory* b) {
        return a->CategoryName.compare(b->CategoryName, Qt::CaseInsensitive) < 0;
    });
    for (const TUvalueCategory* category : users) {
        RequisiteLayerCB->addItem(category->CategoryName, CategoryListText(*category));
        QStringList products;
        FillCategoryProductsWithIds(category->Category_ID, products);
        for (const QString& product : products) {
            const int id = ProductIdFromText(product);
            // Shows the text up to the brace only: "Board{100012}" appears as "Board". Without a
            // brace indexOf gives -1, for which left returns the whole text.
            const QString shown = product.left(product.indexOf(u'{'));
            // The three blanks indent the product under its category and also mark the data as a
            // product row. GetControlsFromProduct tests for exactly this prefix, so both places
            // must change together.
            RequisiteLayerCB->addItem(QStringLiteral("   ") + shown,
                                      QStringLiteral("   ") + product);
            // An id of 0 stands for no product and must not match a row whose text yields 0. The
            // row just added is the last one, hence count - 1.
            if (id == RequisiteId && id != 0)
                RequisiteLayerCB->setCurrentIndex(RequisiteLayerCB->count() - 1);
        }
    }
}

// Finishes the form the first time it appears, after the opener has filled it. The m_shown guard
// makes later calls do nothing, so values and choices made since then are not reset.
void TzEditMaterial::FormShow() {
    if (m_shown)
        return;
    m_shown = true;
    LayerCreationStringEC->hide();
    // Done here and not in the constructor, because the rows depend on CurrentRegion, which the
    // opener can set only once the form exists.
    FillCategoryCombo();
    // Run on the filled values, so the bridge controls match the loaded bridge type from the
    // start; SpecifyProportionRule does the same for the proportion boxes.
    BridgeTypeRule();
    PatternGB->hide();
    SpecifyProportionRule();
    Showing = false;
    CavityDetailsCompleted = false;
    // Records whether the layer came in as a slightly vented cavity, so it must be read after the
    // fill has checked the type button.
    SlightlyVentedCavity = SlightlyVentedCavity6946_2007CB->isChecked();
}

void TzEditMaterial::showEvent(QShowEvent* event) {
    // Runs before the base class handles the event, so lists and hidden parts are settled first.
    // Qt sends show events again when a window is reopened or restored, which is why FormShow
    // guards itself.
    FormShow();
    TfrmKivoBase<CalvixDialog>::showEvent(event);
}
