/*
 * Shows a building part's fabric values in controls and writes them back, while its floors and
 * rooms in roof are edited directly in the part. loadFrom must fill the controls before the dialog
 * runs, because closing passes every control through saveTo for a result other than Rejected. The
 * list commands work on m_part straight away, each ending with directChangeMade and then fillLists
 * when it has succeeded. The roof thickness list depends on the chosen location, so
 * RoofLocationRule rebuilds it both on loading and on a change by the user. Rows of the floor and
 * room lists double as indexes into the part's collections.
 */
#include "sapui/rdsap/TrdSAPEditBuildingPartDlg.h"

#include "core/Common.h"
#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/rdsap/RdSapDialogRules.h"
#include "sap2012/rdsap/TrdSAPBuildingPart.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/texts/SapDwellingLists.h"
#include "sapui/SapDialogParts.h"
#include "sapui/rdsap/TrdSAPEditFloorDimensionsDlg.h"
#include "uvalueui/material/DialogParts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The height limit lets three of these lists stand above each other beside the long form.
QListWidget* ListBox(const QString& Name) {
    auto* list = new QListWidget;
    list->setObjectName(Name);
    list->setMaximumHeight(90);
    return list;
}

// A list with its three buttons beside it.
QGroupBox* ListGroup(const QString& Caption, QListWidget* List,
                     std::initializer_list<QPushButton*> Buttons) {
    // The widgets come in without a parent; adding them to the group's layouts makes the group
    // their owner.
    auto* group = new QGroupBox(Caption);
    auto* row = new QHBoxLayout(group);
    row->addWidget(List, 1);
    auto* column = new QVBoxLayout;
    for (QPushButton* button : Buttons)
        column->addWidget(button);
    // The stretch below the buttons keeps them together at the top, level with the first rows of
    // the list.
    column->addStretch(1);
    row->addLayout(column);
    return group;
}

// The code of the item chosen as an integer; Current when none is chosen.
int ChosenInteger(const CodedComboBox* Box, int Current) {
    return Box->currentIndex() >= 0 ? Box->currentCode().toInt() : Current;
}
// saveTo passes the field's present value as Current, so a list without a choice leaves its field
// as it was instead of emptying it.
QString ChosenText(const CodedComboBox* Box, const QString& Current) {
    return Box->currentIndex() >= 0 ? Box->currentCode() : Current;
}

} // namespace

// Part and Dwelling are kept as references and written to until the dialog closes, so both must
// outlive it. The controls get no values here; that is left to loadFrom.
TrdSAPEditBuildingPartDlg::TrdSAPEditBuildingPartDlg(TrdSAPBuildingPart& Part,
                                                     TSAP_V99_Dwelling& Dwelling, QWidget* parent)
    : CalvixDialog(parent), m_part(Part), m_dwelling(Dwelling) {
    setObjectName(QStringLiteral("TrdSAPEditBuildingPartDlg"));
    setWindowTitle(QStringLiteral("New/Edit Building Part"));

    IdentifierEC = NamedEdit(QStringLiteral("IdentifierEC"));
    CountryStr = NamedLabel(QString(), QStringLiteral("CountryStr"));
    // Created empty because the captions contain years that depend on the country, which is first
    // known in loadFrom.
    AgeBandCB = NamedCodedList(QStringLiteral("AgeBandCB"), {});
    FloorHeatossTypeCB =
        NamedCodedList(QStringLiteral("FloorHeatossTypeCB"), FloorHeatLossTypeItems());
    FloorInsulationThicknessCB = NamedCodedList(QStringLiteral("FloorInsulationThicknessCB"),
                                                FloorInsulationThicknessItems());
    FloorUvalueKnownCB =
        NamedCheck(QStringLiteral("Floor U-value known"), QStringLiteral("FloorUvalueKnownCB"));
    FloorUvalueEC = NamedEdit(QStringLiteral("FloorUvalueEC"));
    WallConstructionCB =
        NamedCodedList(QStringLiteral("WallConstructionCB"), WallConstructionItems());
    WallInsulationCB = NamedCodedList(QStringLiteral("WallInsulationCB"), WallInsulationItems());
    WallInsulationThicknessCB =
        NamedCodedList(QStringLiteral("WallInsulationThicknessCB"), WallInsulationThicknessItems());
    WallThicknessMeasuredCB = NamedCheck(QStringLiteral("Wall thickness known measured"),
                                         QStringLiteral("WallThicknessMeasuredCB"));
    WallThicknessEC = NamedEdit(QStringLiteral("WallThicknessEC"));
    WallUvalueKnownCB =
        NamedCheck(QStringLiteral("Wall U-value known"), QStringLiteral("WallUvalueKnownCB"));
    WallUvalueEC = NamedEdit(QStringLiteral("WallUvalueEC"));
    WallDryLinedCB = NamedCheck(QStringLiteral("Wall dry-lined"), QStringLiteral("WallDryLinedCB"));
    RoofConstructionCB =
        NamedCodedList(QStringLiteral("RoofConstructionCB"), RoofConstructionItems());
    RoofInsulationLocationCB =
        NamedCodedList(QStringLiteral("RoofInsulationLocationCB"), RoofInsulationLocationItems());
    // Also created empty: its items depend on the roof insulation location, and RoofLocationRule
    // supplies them.
    RoofInsulationThicknessCB = NamedCodedList(QStringLiteral("RoofInsulationThicknessCB"), {});
    RoofUvalueKnownCB =
        NamedCheck(QStringLiteral("Roof U-value known"), QStringLiteral("RoofUvalueKnownCB"));
    RoofUvalueEC = NamedEdit(QStringLiteral("RoofUvalueEC"));
    FloorsLB = ListBox(QStringLiteral("FloorsLB"));
    RoomInRoofsLB = ListBox(QStringLiteral("RoomInRoofsLB"));
    AlternativeWallsLB = ListBox(QStringLiteral("AlternativeWallsLB"));
    AddFloorBT = NamedButton(QStringLiteral("Add floor..."), QStringLiteral("AddFloorBT"));
    EditFloorBT = NamedButton(QStringLiteral("Edit floor..."), QStringLiteral("EditFloorBT"));
    DeleteFloorBT = NamedButton(QStringLiteral("Delete floor..."), QStringLiteral("DeleteFloorBT"));
    AddRoomInRoofBT =
        NamedButton(QStringLiteral("Add room in roof..."), QStringLiteral("AddRoomInRoofBT"));
    EditRoomInRoofBT =
        NamedButton(QStringLiteral("Edit room in roof..."), QStringLiteral("EditRoomInRoofBT"));
    DeleteRoomInRoofBT =
        NamedButton(QStringLiteral("Delete room in roof..."), QStringLiteral("DeleteRoomInRoofBT"));
    AddAltWallBT = NamedButton(QStringLiteral("Add alt. wall..."), QStringLiteral("AddAltWallBT"));
    EditAltWallBT =
        NamedButton(QStringLiteral("Edit alt. wall..."), QStringLiteral("EditAltWallBT"));
    DeleteAltWallBT =
        NamedButton(QStringLiteral("Delete alt. wall..."), QStringLiteral("DeleteAltWallBT"));
    // A room in the roof and an alternative wall have no editor of their own, and a building
    // part keeps no alternative walls.
    for (QPushButton* button : {EditRoomInRoofBT, AddAltWallBT, EditAltWallBT, DeleteAltWallBT})
        button->setEnabled(false);

    auto* fabric = new QFormLayout;
    fabric->addRow(QStringLiteral("Identifier:"), IdentifierEC);
    fabric->addRow(QStringLiteral("Country:"), CountryStr);
    fabric->addRow(QStringLiteral("Age band:"), AgeBandCB);
    fabric->addRow(QStringLiteral("Heat loss floor type:"), FloorHeatossTypeCB);
    fabric->addRow(QStringLiteral("Floor insulation thickness:"), FloorInsulationThicknessCB);
    fabric->addRow(FloorUvalueKnownCB);
    fabric->addRow(QStringLiteral("Floor U-value:"), FloorUvalueEC);
    fabric->addRow(QStringLiteral("Wall construction:"), WallConstructionCB);
    fabric->addRow(QStringLiteral("Wall insulation:"), WallInsulationCB);
    fabric->addRow(QStringLiteral("Wall insulation thickness:"), WallInsulationThicknessCB);
    fabric->addRow(WallThicknessMeasuredCB);
    fabric->addRow(QStringLiteral("Wall thickness (mm):"), WallThicknessEC);
    fabric->addRow(WallUvalueKnownCB);
    fabric->addRow(QStringLiteral("Wall U-value:"), WallUvalueEC);
    fabric->addRow(WallDryLinedCB);
    fabric->addRow(QStringLiteral("Roof construction:"), RoofConstructionCB);
    fabric->addRow(QStringLiteral("Roof insulation location:"), RoofInsulationLocationCB);
    fabric->addRow(QStringLiteral("Roof insulation thickness:"), RoofInsulationThicknessCB);
    fabric->addRow(RoofUvalueKnownCB);
    fabric->addRow(QStringLiteral("Roof U-value:"), RoofUvalueEC);

    auto* lists = new QVBoxLayout;
    lists->addWidget(
        ListGroup(QStringLiteral("Floors:"), FloorsLB, {AddFloorBT, EditFloorBT, DeleteFloorBT}));
    lists->addWidget(ListGroup(QStringLiteral("Rooms in roof:"), RoomInRoofsLB,
                               {AddRoomInRoofBT, EditRoomInRoofBT, DeleteRoomInRoofBT}));
    lists->addWidget(ListGroup(QStringLiteral("Alternative walls:"), AlternativeWallsLB,
                               {AddAltWallBT, EditAltWallBT, DeleteAltWallBT}));
    lists->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(fabric, 3);
    columns->addLayout(lists, 2);
    auto* buttons = OkCancelButtons(this);
    // The two buttons are made inside OkCancelButtons and found again by object name, so these
    // names must match the ones given there. findChild returns null for an unknown name, and
    // directChangeMade uses CancelBtn without a test.
    OKBtn = buttons->findChild<QPushButton*>(QStringLiteral("OKBtn"));
    CancelBtn = buttons->findChild<QPushButton*>(QStringLiteral("CancelBtn"));
    // Installing the layout on the dialog makes the dialog the parent of the controls in the
    // nested layouts, so they are deleted with it.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);

    ConnectChoiceRule(RoofInsulationLocationCB, this, [this] { RoofLocationRule(); });
    connect(AddFloorBT, &QPushButton::clicked, this, [this] { AddFloor(); });
    connect(EditFloorBT, &QPushButton::clicked, this, [this] { EditFloor(); });
    // A double click makes the clicked row the current one, so EditFloor finds its index the same
    // way as after the button.
    connect(FloorsLB, &QListWidget::itemDoubleClicked, this, [this] { EditFloor(); });
    connect(DeleteFloorBT, &QPushButton::clicked, this, [this] { DeleteFloor(); });
    connect(AddRoomInRoofBT, &QPushButton::clicked, this, [this] { AddRoomInRoof(); });
    connect(DeleteRoomInRoofBT, &QPushButton::clicked, this, [this] { DeleteRoomInRoof(); });
}

// Rebuilds the thickness list for the chosen location and tries to keep the thickness. The choice
// is remembered by its code and not its row, because the same row can stand for another thickness
// in the new list. Both values must be read before clear, which drops the choice.
void TrdSAPEditBuildingPartDlg::RoofLocationRule() {
    const QString chosen = RoofInsulationThicknessCB->currentCode();
    const bool hadChoice = RoofInsulationThicknessCB->currentIndex() >= 0;
    RoofInsulationThicknessCB->clear();
    RoofInsulationThicknessCB->addItems(
        RoofInsulationThicknessItems(RoofInsulationLocationCB->currentCode()));
    // Adding items to an empty combo box selects the first one. Without this reset a thickness
    // nobody chose would appear selected, and saveTo would store it.
    RoofInsulationThicknessCB->setCurrentIndex(-1);
    if (hadChoice)
        RoofInsulationThicknessCB->selectCode(chosen);
}

// Fills the controls from Part, but the floor and room lists come from m_part through fillLists,
// so Part should be the same object the constructor was given.
void TrdSAPEditBuildingPartDlg::loadFrom(const TrdSAPBuildingPart& Part, Countries Country) {
    // An undefined country is shown as England, since both the country label and the years of the
    // age bands need a real one. The substitute is used for display and is not stored.
    const Countries shown =
        Country == Countries::id_UndefinedCountry ? Countries::id_England : Country;
    // The enumeration value is used as an index, so CountryNames has to stay in the order of
    // Countries.
    CountryStr->setText(CountryNames[static_cast<std::size_t>(shown)].toString());
    // Clearing first lets loadFrom be called again, perhaps with another country, without listing
    // the bands twice.
    AgeBandCB->clear();
    // The text before the bar is the item's code and the rest its caption: band B becomes "B|B - "
    // followed by its years in the shown country.
    for (const QString& band : AgeBandItems())
        AgeBandCB->addItem(QStringLiteral("%1|%1 - %2").arg(band, AgeBandToYears(band[0], shown)));
    // The band can be selected only now that the list has its items.
    AgeBandCB->selectCode(QString(Part.ConstructionAgeBand));
    IdentifierEC->setText(Part.Identifier);
    // List codes are text, so a numeric field is turned into its decimal text to be found: a value
    // of 2 selects the item with code "2". ChosenInteger makes the reverse step on saving.
    FloorHeatossTypeCB->selectCode(QString::number(Part.FloorHeatLoss));
    FloorInsulationThicknessCB->selectCode(Part.FloorInsulationThickness);
    FloorUvalueKnownCB->setChecked(Part.FloorUvalueKnown);
    // The U-values are shown with three decimals and saveTo reads them back from that text, so
    // 0.2346 is stored as 0.235 after OK.
    FloorUvalueEC->setText(FormatFixed(Part.FloorUvalue, 3));
    WallConstructionCB->selectCode(QString::number(Part.WallConstruction));
    WallInsulationCB->selectCode(QString::number(Part.WallInsulationType));
    WallInsulationThicknessCB->selectCode(Part.WallInsulationThickness);
    WallThicknessMeasuredCB->setChecked(Part.WallThicknessMeasured);
    WallThicknessEC->setText(QString::number(Part.mmWallThickness));
    WallUvalueKnownCB->setChecked(Part.WallUvalueKnown);
    WallUvalueEC->setText(FormatFixed(Part.WallUvalue, 3));
    WallDryLinedCB->setChecked(Part.WallDryLined);
    RoofConstructionCB->selectCode(QString::number(Part.RoofConstruction));
    RoofInsulationLocationCB->selectCode(Part.RoofInsulationLocation);
    // Dropping the choice makes RoofLocationRule see nothing to carry over, so a thickness left
    // from an earlier load cannot be selected again.
    RoofInsulationThicknessCB->setCurrentIndex(-1);
    // Called directly so that the thickness list fits the loaded location even if selecting the
    // location caused no change. It must come before the thickness is selected, because it
    // replaces the items.
    RoofLocationRule();
    // Roof construction 1 has its thickness in a field of its own; the other constructions share
    // RoofInsulationThickness. saveTo makes the same distinction.
    RoofInsulationThicknessCB->selectCode(Part.RoofConstruction == 1
                                              ? Part.FlatRoofInsulationThickness
                                              : Part.RoofInsulationThickness);
    RoofUvalueKnownCB->setChecked(Part.RoofUvalueKnown);
    RoofUvalueEC->setText(FormatFixed(Part.RoofUvalue, 3));
    fillLists();
}

// Adds the rows in the order of the part's collections. The edit and delete commands use the
// current row as an index, so sorting or filtering these lists would make them act on the wrong
// entry.
void TrdSAPEditBuildingPartDlg::fillLists() {
    FloorsLB->clear();
    for (int i = 0; i < m_part.rdSAPFloorDimensions.count(); ++i)
        FloorsLB->addItem(QString::number(m_part.rdSAPFloorDimensions.object(i)->Floor));
    RoomInRoofsLB->clear();
    RoomInRoofsLB->addItems(m_part.rdSAPRoomInRoofs.keys());
}

// Writes the controls into Part. Lists without a choice leave their fields unchanged, whereas
// texts and check boxes are written every time. The floors and rooms are not touched, as their
// commands have stored them already.
void TrdSAPEditBuildingPartDlg::saveTo(TrdSAPBuildingPart& Part) const {
    Part.Identifier = IdentifierEC->text();
    // The band is a single character, the first of the chosen code. Without a choice there may be
    // no code to take it from, hence the test.
    if (AgeBandCB->currentIndex() >= 0)
        Part.ConstructionAgeBand = AgeBandCB->currentCode().at(0);
    Part.FloorHeatLoss = ChosenInteger(FloorHeatossTypeCB, Part.FloorHeatLoss);
    Part.FloorInsulationThickness =
        ChosenText(FloorInsulationThicknessCB, Part.FloorInsulationThickness);
    Part.FloorUvalueKnown = FloorUvalueKnownCB->isChecked();
    Part.FloorUvalue = StrToReal(FloorUvalueEC->text());
    Part.WallConstruction = ChosenInteger(WallConstructionCB, Part.WallConstruction);
    Part.WallInsulationType = ChosenInteger(WallInsulationCB, Part.WallInsulationType);
    Part.WallInsulationThickness =
        ChosenText(WallInsulationThicknessCB, Part.WallInsulationThickness);
    Part.WallThicknessMeasured = WallThicknessMeasuredCB->isChecked();
    Part.mmWallThickness = StrToIntDefault(WallThicknessEC->text(), false);
    Part.WallUvalueKnown = WallUvalueKnownCB->isChecked();
    Part.WallUvalue = StrToReal(WallUvalueEC->text());
    Part.WallDryLined = WallDryLinedCB->isChecked();
    Part.RoofConstruction = ChosenInteger(RoofConstructionCB, Part.RoofConstruction);
    Part.RoofInsulationLocation = ChosenText(RoofInsulationLocationCB, Part.RoofInsulationLocation);
    // RoofConstruction has just been updated, so the new construction decides which field receives
    // the thickness. If the user changes it from 1 to another code, the choice goes to
    // RoofInsulationThickness and FlatRoofInsulationThickness keeps its old value. Moving this
    // above the RoofConstruction line would pick the field by the old construction.
    QString& thickness = Part.RoofConstruction == 1 ? Part.FlatRoofInsulationThickness
                                                    : Part.RoofInsulationThickness;
    // thickness is a reference into Part, so this assignment stores the value; without a choice
    // the field receives its own value back.
    thickness = ChosenText(RoofInsulationThicknessCB, thickness);
    Part.RoofUvalueKnown = RoofUvalueKnownCB->isChecked();
    Part.RoofUvalue = StrToReal(RoofUvalueEC->text());
}

// Called after a list command has altered m_part. Cancel is disabled because there is no copy from
// which to restore the part. The dwelling and the project are marked here, without waiting for OK,
// since the change already stands.
void TrdSAPEditBuildingPartDlg::directChangeMade() {
    CancelBtn->setEnabled(false);
    m_dwelling.NeedsRecalc = true;
    GlobalProject().SetDirtyBit(true);
}

// Edits a local storey that reaches the part only when the form is accepted and
// StoreFloorDimension does not refuse it. Leaving by either of the other ways keeps Cancel enabled
// and marks nothing.
void TrdSAPEditBuildingPartDlg::AddFloor() {
    TrdSAPEditFloorDimensionsDlg form(this);
    TrdSAPFloorDimension floor;
    // Proposes the next storey number, counting from 0: a part with floors 0 and 1 offers 2. The
    // user can change it in the form.
    floor.Floor = m_part.rdSAPFloorDimensions.count();
    form.loadFrom(floor);
    if (RunModal(form) != QDialog::Accepted)
        return;
    form.saveTo(floor);
    // The index -1 stands for a storey that is not in the part yet; EditFloor passes the row
    // instead. The result is the text of a refusal, and an empty one means the storey was stored.
    const QString refused = StoreFloorDimension(m_part, -1, floor);
    if (!refused.isEmpty()) {
        ShowInformation(refused);
        return;
    }
    directChangeMade();
    fillLists();
}

// Serves both the button and a double click in the list. With no row selected the index is -1, and
// the message keeps it from reaching the collection.
void TrdSAPEditBuildingPartDlg::EditFloor() {
    const int index = FloorsLB->currentRow();
    if (index < 0) {
        ShowInformation(QStringLiteral("Select a Floor to edit"));
        return;
    }
    TrdSAPEditFloorDimensionsDlg form(this);
    // A copy is edited, so a cancelled form or a refused storey leaves the stored one as it was.
    TrdSAPFloorDimension floor = *m_part.rdSAPFloorDimensions.object(index);
    form.loadFrom(floor);
    if (RunModal(form) != QDialog::Accepted)
        return;
    form.saveTo(floor);
    const QString refused = StoreFloorDimension(m_part, index, floor);
    if (!refused.isEmpty()) {
        ShowInformation(refused);
        return;
    }
    directChangeMade();
    fillLists();
}

void TrdSAPEditBuildingPartDlg::DeleteFloor() {
    const int index = FloorsLB->currentRow();
    if (index < 0) {
        ShowInformation(QStringLiteral("Select a Floor to delete"));
        return;
    }
    // The storey goes at once, without a question. The list must be refilled afterwards, or the
    // rows below would point one entry too far.
    m_part.rdSAPFloorDimensions.removeAt(index);
    directChangeMade();
    fillLists();
}

// Rooms in roof are kept by name, so one is added by asking for its name. Cancelling the prompt
// and entering only blanks both end without a message.
void TrdSAPEditBuildingPartDlg::AddRoomInRoof() {
    QString name;
    if (!PromptText(QStringLiteral("Add room in roof"), QStringLiteral("Name of the room in roof:"),
                    name) ||
        name.trimmed().isEmpty())
        return;
    // The trimmed name is used for the test as well as for the key, so " Loft " counts as a
    // duplicate of "Loft".
    if (m_part.rdSAPRoomInRoofs.contains(name.trimmed())) {
        ShowInformation(
            QStringLiteral("There is already a room in roof \"%1\".").arg(name.trimmed()));
        return;
    }
    auto room = std::make_unique<TrdSAPRoomInRoof>();
    // The new room starts with the age band stored in the part. A band just chosen in AgeBandCB
    // does not count yet, as saveTo writes it on closing.
    room->ConstructionAgeBand = m_part.ConstructionAgeBand;
    // The collection takes over ownership; room is empty after the move and must not be used
    // below.
    m_part.rdSAPRoomInRoofs.add(name.trimmed(), std::move(room));
    directChangeMade();
    fillLists();
}

void TrdSAPEditBuildingPartDlg::DeleteRoomInRoof() {
    const int index = RoomInRoofsLB->currentRow();
    if (index < 0) {
        ShowInformation(QStringLiteral("Select a Room in roof to delete"));
        return;
    }
    // Relies on keys() in fillLists giving the names in the same order as the collection's
    // indexes.
    m_part.rdSAPRoomInRoofs.removeAt(index);
    directChangeMade();
    fillLists();
}

// Stores the controls unless the dialog was rejected. A rejection drops the edits in the controls
// but does not take back floors or rooms already changed.
void TrdSAPEditBuildingPartDlg::closing(int result) {
    if (result == QDialog::Rejected)
        return;
    saveTo(m_part);
    m_dwelling.NeedsRecalc = true;
}
