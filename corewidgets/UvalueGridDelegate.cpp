/*
 * Paints the cells of layer grids directly, without the style's own item drawing. The delegate's
 * paint works out whether a cell is a heading or selected and passes that on with the model's
 * display text and the view's palette and font. DrawUvalueGridCell then picks the colours, decides
 * what text to show, and draws background and text. The model's data is only read, so flags and
 * numbers stay stored as they were.
 */
#include "corewidgets/UvalueGridDelegate.h"

#include <QPainter>
#include <QPalette>

#include <limits>

namespace {

// The flag column of the layer grids.
constexpr int kFlagColumn = 9;
const QColor kMoneyGreen(0xC0, 0xDC, 0xC0);

Qt::Alignment horizontalAlignment(int Column) {
    if (Column >= 2 && Column <= 6)
        return Qt::AlignRight;
    if (Column == kFlagColumn)
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

} // namespace

void DrawUvalueGridCell(QPainter& Painter, const QPalette& Palette, const QFont& Font,
                        const QString& Text, int Column, int Row, bool WordWrap,
                        UvalueGridCellState State, const QRect& Rect) {
    const bool flagCell = Column == kFlagColumn && Row > 0;
    QColor background;
    QColor pen = Palette.color(QPalette::Text);
    // The order of the branches decides: a heading keeps its button colours when selected, and a
    // flag cell keeps its flag colour.
    if (State.Fixed) {
        background = Palette.color(QPalette::Button);
        pen = Palette.color(QPalette::ButtonText);
    } else if (flagCell) {
        background = Text == QLatin1String("-1") ? Palette.color(QPalette::Base) : QColor(Qt::red);
    } else if (State.Selected) {
        background = Palette.color(QPalette::Highlight);
        pen = Palette.color(QPalette::HighlightedText);
    } else {
        background = Row % 2 != 0 ? Palette.color(QPalette::Base) : kMoneyGreen;
    }

    // The text rules go by row and column, not by State.Fixed, so column 0 is still renumbered
    // when it is a fixed column.
    QString shown = Text;
    if (flagCell) {
        shown.clear();
    } else if (Column == 0 && Row > 0) {
        bool isNumber = false;
        const qint64 number = Text.trimmed().toLongLong(&isNumber);
        // A stored "0" shows as "1" and "abc" shows nothing. The largest 64-bit value also shows
        // nothing, because adding 1 would overflow.
        shown = isNumber && number < std::numeric_limits<qint64>::max()
                    ? QString::number(number + 1)
                    : QString();
    }

    // The view paints its cells with one painter, so the pen and font set here must not carry over
    // to the next.
    Painter.save();
    Painter.fillRect(Rect, background);
    Painter.setPen(pen);
    Painter.setFont(Font);
    const QRect textRect = Rect.adjusted(2, 2, 0, -2);
    int flags = int(horizontalAlignment(Column)) | Qt::AlignTop;
    if (WordWrap || Row == 0)
        flags |= Qt::TextWordWrap;
    Painter.drawText(textRect, flags, shown);
    Painter.restore();
}

UvalueGridDelegate::UvalueGridDelegate(bool WordWrap, QObject* Parent, int FixedRows,
                                       int FixedColumns)
    : QStyledItemDelegate(Parent), m_wordWrap(WordWrap), m_fixedRows(FixedRows),
      m_fixedColumns(FixedColumns) {}

void UvalueGridDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option,
                               const QModelIndex& Index) const {
    if (Painter == nullptr)
        return;
    UvalueGridCellState state;
    state.Fixed = Index.row() < m_fixedRows || Index.column() < m_fixedColumns;
    state.Selected = Option.state.testFlag(QStyle::State_Selected);
    DrawUvalueGridCell(*Painter, Option.palette, Option.font,
                       Index.data(Qt::DisplayRole).toString(), Index.column(), Index.row(),
                       m_wordWrap, state, Option.rect);
}
