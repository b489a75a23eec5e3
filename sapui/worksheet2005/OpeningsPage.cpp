// The "Openings" page of the SAP 2005 worksheet dialog: the windows, doors and rooflights listed
// under the element each lies in, edited through the opening editor and put into the element's
// list at once.

#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/project/BlankElements.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "sapmodel/texts/SapFabricLists.h"
#include "sapui/ItemTextDelegate.h"
#include "sapui/SapDialogParts.h"
#include "sapui/elements/FabricListChanges.h"
#include "sapui/elements/TEditGlassElementV98Dlg.h"
#include "sapui/worksheet2005/TSAP_V98_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/FabricGrids.h"
#include "uvalueui/material/MaterialEditorRules.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using Dlg = TSAP_V98_EditWorksheetValuesDlg;

namespace {

constexpr int kOpeningColumns = 7;
constexpr std::array<int, kOpeningColumns> kOpeningColumnWidths = {40, 400, 60, 60, 80, 150, 60};
constexpr int kHeadingRows = 2;
constexpr int kRowHeight = 18;
constexpr int kNameColumn = 1;
constexpr int kTextMargin = 2;
constexpr int kRowSpare = 8;
constexpr int kOpeningIndent = 10;

bool IsOpeningRow(const QTableWidget* Grid, int Row) {
    return Row >= kHeadingRows && !GridCell(Grid, 0, Row).isEmpty();
}

// Column 1 as the page draws it: element rows in italics, opening rows indented on aqua, the
// text word-wrapped inside a 2-pixel margin.
class OpeningsNameDelegate final : public ItemTextDelegate {
public:
    using ItemTextDelegate::ItemTextDelegate;

protected:
    void prepare(QStyleOptionViewItem& Item, const QModelIndex& Index) const override {
        const auto* grid = qobject_cast<const QTableWidget*>(Item.widget);
        if (grid && IsOpeningRow(grid, Index.row()) &&
            !(Item.state & (QStyle::State_Selected | QStyle::State_HasFocus)))
            Item.backgroundBrush = QColor(Qt::cyan);
    }
    void layOutText(const QStyleOptionViewItem& Item, const QModelIndex& Index,
                    TextLayout& Layout) const override {
        const auto* grid = qobject_cast<const QTableWidget*>(Item.widget);
        const bool opening = grid && IsOpeningRow(grid, Index.row());
        Layout.font.setItalic(grid && Index.row() >= kHeadingRows && !opening);
        Layout.flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
        Layout.box = Item.rect.adjusted(kTextMargin + (opening ? kOpeningIndent : 0), kTextMargin,
                                        -kTextMargin, -kTextMargin);
    }
};

QString OpeningName(const TGlassElementV98& Opening, Orientations BuildingFaces) {
    const QString name =
        Opening.getGlassElementTypeName() + Opening.getzGlassElementName(true, true, BuildingFaces);
    return Opening.Description.isEmpty() ? name
                                         : QStringLiteral("%1, %2").arg(name, Opening.Description);
}

QString NameOf(const auto& Names, int Value) {
    return Value >= 0 && Value < static_cast<int>(Names.size())
               ? Names[static_cast<std::size_t>(Value)].toString()
               : QString();
}

} // namespace

void Dlg::BuildOpeningsPage(QWidget* Page) {
    auto* layout = new QVBoxLayout(Page);
    GlassElementsSG = new QTableWidget(Page);
    GlassElementsSG->setObjectName(QStringLiteral("GlassElementsSG"));
    GlassElementsSG->setColumnCount(kOpeningColumns);
    GlassElementsSG->setRowCount(kHeadingRows + 1);
    SetGridFixedRows(GlassElementsSG, kHeadingRows);
    MakeFabricGridRows(GlassElementsSG, kRowHeight);
    GlassElementsSG->setSelectionMode(QAbstractItemView::ContiguousSelection);
    GlassElementsSG->setItemDelegateForColumn(kNameColumn,
                                              new OpeningsNameDelegate(GlassElementsSG));
    for (int col = 0; col < kOpeningColumns; ++col)
        GlassElementsSG->setColumnWidth(col, kOpeningColumnWidths[static_cast<std::size_t>(col)]);
    layout->addWidget(GlassElementsSG, 1);

    auto* buttons = new QHBoxLayout;
    NewGlassElementBT = NamedButton(QStringLiteral("New..."), QStringLiteral("NewGlassElementBT"));
    EditGlassElementBT =
        NamedButton(QStringLiteral("Edit..."), QStringLiteral("EditGlassElementBT"));
    DuplicateGlassElementBT =
        NamedButton(QStringLiteral("Duplicate"), QStringLiteral("DuplicateGlassElementBT"));
    DeleteGlassElementBT =
        NamedButton(QStringLiteral("Delete..."), QStringLiteral("DeleteGlassElementBT"));
    ChangeMultipleUvaluesBT = NamedButton(QStringLiteral("Change U-value of selected..."),
                                          QStringLiteral("ChangeMultipleUvaluesBT"));
    for (QPushButton* button : {NewGlassElementBT, EditGlassElementBT, DuplicateGlassElementBT,
                                DeleteGlassElementBT, ChangeMultipleUvaluesBT})
        buttons->addWidget(button);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    connect(NewGlassElementBT, &QPushButton::clicked, this, [this] { NewGlassElementBTClick(); });
    connect(EditGlassElementBT, &QPushButton::clicked, this, [this] { EditGlassElementBTClick(); });
    connect(DuplicateGlassElementBT, &QPushButton::clicked, this,
            [this] { DuplicateGlassElementBTClick(); });
    connect(DeleteGlassElementBT, &QPushButton::clicked, this,
            [this] { DeleteGlassElementBTClick(); });
    connect(ChangeMultipleUvaluesBT, &QPushButton::clicked, this,
            [this] { ChangeMultipleUvaluesBTClick(); });
    connect(GlassElementsSG, &QTableWidget::cellDoubleClicked, this,
            [this] { EditGlassElementBTClick(); });
    connect(GlassElementsSG, &QTableWidget::itemSelectionChanged, this,
            [this] { GlassElementsSGClick(); });
}

void Dlg::FillOpeningsGrid() {
    const int kept = ResetFabricGrid(GlassElementsSG, OpeningGridHeadings.data());
    int row = kHeadingRows;
    const auto nextRow = [this, &row] {
        GlassElementsSG->setRowCount(row + 2);
        return row++;
    };
    const ElementList* elements = m_dwelling.ElementCollection.get();
    for (int k = 0; elements && k < elements->count(); ++k) {
        const TElement& element = *elements->object(k);
        SetGridCell(GlassElementsSG, kNameColumn, nextRow(), ElementGridName(element));
        for (int m = 0; element.GlassCollection && m < element.GlassCollection->count(); ++m) {
            const TGlassElementV98* opening = element.GlassCollection->object(m)->v98();
            if (!opening)
                continue;
            const int at = nextRow();
            const std::array<QString, kOpeningColumns> cells = {
                QStringLiteral("%1,%2").arg(k).arg(m),
                OpeningName(*opening, m_dwelling.BuildingFaces),
                FormatFixed(opening->getGlassArea(), 2),
                FormatFixed(opening->GetGlassUvalue(false), 2),
                NameOf(BuildingFaceNames, static_cast<int>(opening->FaceOfBuilding)),
                NameOf(FrameNames, static_cast<int>(opening->Frame)),
                opening->getAirGapDescription()};
            for (int col = 0; col < kOpeningColumns; ++col)
                SetGridCell(GlassElementsSG, col, at, cells[static_cast<std::size_t>(col)]);
        }
    }
    // A name that needs more than a row's height in bold, word-wrapped, makes its row taller.
    QFont bold = GlassElementsSG->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int width = GlassElementsSG->columnWidth(kNameColumn) - kTextMargin;
    for (int r = 0; r < GlassElementsSG->rowCount(); ++r) {
        const int height = metrics
                               .boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap,
                                             GridCell(GlassElementsSG, kNameColumn, r))
                               .height();
        GlassElementsSG->setRowHeight(r, height > kRowHeight ? height + kRowSpare : kRowHeight);
    }
    RestoreFabricGridRow(GlassElementsSG, kept);
}

void Dlg::GlassElementsSGClick() {
    const GridRowRange rows = SelectedGridRows(GlassElementsSG);
    const bool several = rows.Bottom > rows.Top;
    for (QPushButton* button :
         {NewGlassElementBT, EditGlassElementBT, DuplicateGlassElementBT, DeleteGlassElementBT})
        button->setEnabled(!several);
    ChangeMultipleUvaluesBT->setEnabled(several);
}

void Dlg::StoreOpeningEditorValues(TEditGlassElementV98Dlg& Editor, TGlassElementV98& Opening,
                                   TElement* Owner, int Position, int OwnerPosition) {
    DirectChangeMade();
    StoreOpeningFromEditor(Editor, Opening, Owner, Position, OwnerPosition,
                           *m_dwelling.ElementCollection);
}

void Dlg::EditGlassElementBTClick() {
    const OpeningOfRow at = OpeningOfGridRow(GlassElementsSG, GlassElementsSG->currentRow(),
                                             m_dwelling.ElementCollection.get());
    if (!at.opening) {
        ShowInformation(QStringLiteral("Select an element to edit."));
        return;
    }
    TEditGlassElementV98Dlg editor(this);
    FEditGlassElementV98Dlg = &editor;
    editor.setWindowTitle(QStringLiteral("Edit Doors, Windows & Rooflights"));
    editor.Building = &m_dwelling;
    editor.Project = &GlobalProject();
    editor.OwnerElementPosition = at.k;
    editor.loadFrom(*at.opening);
    if (RunModal(editor) == QDialog::Accepted)
        StoreOpeningEditorValues(editor, *at.opening, at.element, at.m, at.k);
    FEditGlassElementV98Dlg = nullptr;
    // The elements' net areas follow their openings.
    FillElementsGrid();
    FillOpeningsGrid();
}

void Dlg::NewGlassElementBTClick() {
    TEditGlassElementV98Dlg editor(this);
    FEditGlassElementV98Dlg = &editor;
    editor.setWindowTitle(QStringLiteral("New Doors, Windows & Rooflights"));
    editor.Building = &m_dwelling;
    editor.Project = &GlobalProject();
    editor.DropElemetList = true;
    std::unique_ptr<TGlassElementV98> opening = NewBlankGlassElementV98();
    editor.loadFrom(*opening);
    if (RunModal(editor) == QDialog::Accepted && editor.chosenElementPosition() >= 0) {
        // The element chosen holds the opening from now on; the dwelling frees it.
        StoreOpeningEditorValues(editor, *opening, nullptr, -1, -1);
        (void)opening.release();
    }
    FEditGlassElementV98Dlg = nullptr;
    FillElementsGrid();
    FillOpeningsGrid();
}

void Dlg::DeleteGlassElementBTClick() {
    const OpeningOfRow at = OpeningOfGridRow(GlassElementsSG, GlassElementsSG->currentRow(),
                                             m_dwelling.ElementCollection.get());
    if (!at.opening) {
        ShowInformation(QStringLiteral("Select an element to delete."));
        return;
    }
    if (AskConfirmation(QStringLiteral("%1; are you sure you want to delete this element?")
                            .arg(at.opening->getzGlassElementName(
                                false, false, m_dwelling.BuildingFaces))) != MessageResult::Yes)
        return;
    DirectChangeMade();
    at.element->GlassCollection->object(at.m)->DeleteOpening();
    at.element->GlassCollection->removeAt(at.m);
    FillElementsGrid();
    FillOpeningsGrid();
}

void Dlg::DuplicateGlassElementBTClick() {
    const OpeningOfRow at = OpeningOfGridRow(GlassElementsSG, GlassElementsSG->currentRow(),
                                             m_dwelling.ElementCollection.get());
    if (!at.opening) {
        ShowInformation(QStringLiteral("Select an element to duplicate."));
        return;
    }
    // The copy is in the dwelling at once, so Cancel could no longer take it back.
    DirectChangeMade();
    at.element->AddGlassElement(GlassElementSortKey(at.opening->NewGlassElementType,
                                                    at.opening->WindowRooflightDoorElement),
                                new TGlassElementV98(*at.opening));
    FillElementsGrid();
    FillOpeningsGrid();
}

void Dlg::ChangeMultipleUvaluesBTClick() {
    QString answer;
    if (!PromptText(QStringLiteral("Change Multipe U-values"),
                    QStringLiteral("Enter a new U-value for all the selected items:"), answer) ||
        answer.isEmpty())
        return;
    const double uvalue = EditorReal(answer);
    if (uvalue <= 0) {
        ShowInformation(
            QStringLiteral("\"%1\" is not a number greater than zero. No changes were made.")
                .arg(answer));
        return;
    }
    const GridRowRange rows = SelectedGridRows(GlassElementsSG);
    for (int row = rows.Top; row >= 0 && row <= rows.Bottom; ++row) {
        const OpeningOfRow at =
            OpeningOfGridRow(GlassElementsSG, row, m_dwelling.ElementCollection.get());
        if (!at.opening)
            continue;
        SetTypedOpeningUvalue(*at.opening, uvalue);
    }
    // The new U-values are in the dwelling at once, so Cancel could no longer take them back.
    DirectChangeMade();
    FillElementsGrid();
    FillOpeningsGrid();
}
