/*
 * Fills the openings grid from the elements and their openings and draws its name column. Column 0
 * carries the kind of a row as well as its address: the filler writes "k,m" there for an opening
 * and only a name in column 1 for an element, and the delegate tells the two apart from those
 * cells at paint time. Openings of both generations are first turned into the same seven cells.
 * Row heights are set once, at the end of filling, so a later change of font or column width does
 * not alter them.
 */
#include "sapui/OpeningsGrid.h"

#include "core/text/NumberFormat.h"
#include "corewidgets/StringGrid.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/texts/SapFabricLists.h"
#include "sapui/ItemTextDelegate.h"
#include "sapui/worksheet2012/FabricGrids.h"

#include <QTableWidget>

#include <array>
#include <optional>

namespace {

constexpr int kOpeningsHeadingRows = 2;
constexpr int kOpeningsNameColumn = 1;
constexpr int kOpeningsTextMargin = 2;
constexpr int kOpeningsRowSpare = 8;
constexpr int kOpeningIndent = 10;

// An opening row holds its "k,m" in column 0; an element row only its name.
bool IsOpeningsGridOpeningRow(const QTableWidget* Grid, int Row) {
    // The heading rows are ruled out by number, since their cells may hold text as well.
    return Row >= kOpeningsHeadingRows && !GridCell(Grid, 0, Row).isEmpty();
}
bool IsOpeningsGridElementRow(const QTableWidget* Grid, int Row) {
    // A row with both cells empty, such as a blank one at the end, is neither an element nor an
    // opening.
    return Row >= kOpeningsHeadingRows && GridCell(Grid, 0, Row).isEmpty() &&
           !GridCell(Grid, kOpeningsNameColumn, Row).isEmpty();
}

class OpeningsNameDelegate final : public ItemTextDelegate {
public:
    OpeningsNameDelegate(const QColor& Background, QObject* Parent)
        : ItemTextDelegate(Parent), m_background(Background) {}

protected:
    void prepare(QStyleOptionViewItem& Item, const QModelIndex& Index) const override {
        const auto* grid = qobject_cast<const QTableWidget*>(Item.widget);
        // A selected or focused cell keeps the style's own background, so that its state stays
        // visible.
        if (grid && IsOpeningsGridOpeningRow(grid, Index.row()) &&
            !(Item.state & (QStyle::State_Selected | QStyle::State_HasFocus)))
            Item.backgroundBrush = m_background;
    }
    void layOutText(const QStyleOptionViewItem& Item, const QModelIndex& Index,
                    TextLayout& Layout) const override {
        const auto* grid = qobject_cast<const QTableWidget*>(Item.widget);
        const bool opening = grid && IsOpeningsGridOpeningRow(grid, Index.row());
        Layout.font.setItalic(grid && IsOpeningsGridElementRow(grid, Index.row()));
        Layout.flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
        // An element's text starts 2 pixels from the cell's left edge, an opening's 2 + 10 = 12.
        const int indent = kOpeningsTextMargin + (opening ? kOpeningIndent : 0);
        // The box is built afresh from the item's rectangle, so the base class's own 2 pixels are
        // replaced and not added.
        Layout.box = Item.rect.adjusted(indent, kOpeningsTextMargin, 0, -kOpeningsTextMargin);
    }

private:
    QColor m_background;
};

QString WithDescription(const QString& Name, const QString& Description);

// The grid text of an opening: kind and glazing with the compass point, then its description.
QString OpeningsGridName(const TGlassElementV98& Opening, Orientations BuildingFaces) {
    return WithDescription(Opening.getGlassElementTypeName() +
                               Opening.getzGlassElementName(true, true, BuildingFaces),
                           Opening.Description);
}

// A value outside the list gives an empty cell instead of reading past the end.
QString NameOfValue(const auto& Names, int Value) {
    return Value >= 0 && Value < static_cast<int>(Names.size())
               ? Names[static_cast<std::size_t>(Value)].toString()
               : QString();
}

QString WithDescription(const QString& Name, const QString& Description) {
    // A description of blanks alone adds no comma; any other is shown untrimmed. Both texts are
    // put in by one call, so a "%2" inside the name is not taken for a place marker.
    return Description.trimmed().isEmpty() ? Name : QStringLiteral("%1, %2").arg(Name, Description);
}

using OpeningCells = std::array<QString, 7>;

// The cells after "k,m" of an opening of either generation: a SAP 9.70 opening names its
// compass orientation, a later one the face of the building.
std::optional<OpeningCells> CellsOf(const GlassElementRef& Entry, Orientations BuildingFaces,
                                    const OpeningsGridLook& Look) {
    if (const TGlassElementV98* opening = Entry.v98())
        return OpeningCells{
            // Left empty for the caller, which knows the list positions k and m.
            QString(),
            OpeningsGridName(*opening, BuildingFaces),
            FormatFixed(opening->getGlassArea(), Look.AreaDecimals),
            FormatFixed(opening->GetGlassUvalue(false), 2),
            NameOfValue(BuildingFaceNames, static_cast<int>(opening->FaceOfBuilding)),
            NameOfValue(FrameNames, static_cast<int>(opening->Frame)),
            opening->getAirGapDescription()};
    const TGlassElementOld* old = Entry.old();
    // An entry that yields neither generation has no cells, and the caller passes over it.
    if (!old)
        return std::nullopt;
    return OpeningCells{
        QString(),
        WithDescription(old->getGlassElementTypeName() + old->getzGlassElementName(true),
                        old->Description),
        FormatFixed(old->getGlassArea(), Look.AreaDecimals),
        FormatFixed(old->getGlassUvalue(), 2),
        NameOfValue(CompassNames, static_cast<int>(old->Orientation)),
        NameOfValue(FrameNames, static_cast<int>(old->Frame)),
        old->getAirGapDescription()};
}

} // namespace

void FillOpeningsGridRows(QTableWidget* Grid, const ElementList* Elements,
                          Orientations BuildingFaces, const OpeningsGridLook& Look) {
    int row = kOpeningsHeadingRows;
    const auto nextRow = [Grid, &row] {
        // Keeps one row more than is written: writing row 2, the first below the headings, sets
        // the count to 4.
        Grid->setRowCount(row + 2);
        return row++;
    };
    for (int k = 0; Elements && k < Elements->count(); ++k) {
        const TElement& element = *Elements->object(k);
        SetGridCell(Grid, kOpeningsNameColumn, nextRow(), ElementGridName(element));
        for (int m = 0; element.GlassCollection && m < element.GlassCollection->count(); ++m) {
            std::optional<OpeningCells> opening =
                CellsOf(*element.GlassCollection->object(m), BuildingFaces, Look);
            // A skipped entry takes no row but keeps its position: if opening 0 of element 3 is
            // skipped, the next one still reads "3,1", so the numbers remain valid list positions.
            if (!opening)
                continue;
            OpeningCells& cells = *opening;
            cells[0] = QStringLiteral("%1,%2").arg(k).arg(m);
            const int at = nextRow();
            // A grid with fewer than seven columns gets the leading cells only.
            for (int col = 0; col < Grid->columnCount() && col < 7; ++col)
                SetGridCell(Grid, col, at, cells[static_cast<std::size_t>(col)]);
        }
    }
    // A row whose name needs more than one line grows to fit it.
    QFont font = Grid->font();
    font.setBold(Look.MeasureInBold);
    const QFontMetrics metrics(font);
    const int width = Grid->columnWidth(kOpeningsNameColumn) - Look.AllowanceOfWidth;
    for (int r = 0; r < Grid->rowCount(); ++r) {
        // The rectangle has no height, and the bounding rectangle grows downwards with the wrapped
        // lines. With MeasureTop 0, a text 18 pixels high keeps the default 18, while one of 32
        // gives 32 + 8 = 40. The loop covers the heading rows too.
        const int bottom =
            Look.MeasureTop + metrics
                                  .boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap,
                                                GridCell(Grid, kOpeningsNameColumn, r))
                                  .height();
        Grid->setRowHeight(r, bottom > OpeningsGridRowHeight ? bottom + kOpeningsRowSpare
                                                             : OpeningsGridRowHeight);
    }
}

void SetOpeningsNameDelegate(QTableWidget* Grid, const OpeningsGridLook& Look) {
    // The view does not take ownership of a delegate, so the grid is made its parent and deletes
    // it.
    Grid->setItemDelegateForColumn(kOpeningsNameColumn,
                                   new OpeningsNameDelegate(Look.OpeningBackground, Grid));
}
