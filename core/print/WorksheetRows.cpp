/*
 * Lays out worksheet rows at the column positions in gPrint and moves GlobalPrintY down past them.
 * While drawing, each row function also gathers its texts in a MirrorRow and writes that once at
 * the end, so one printed row becomes one sheet row even when it is built from the smaller row
 * helpers. The helpers therefore fill a mirror passed in by the caller and never write it
 * themselves. The canvas, the columns and the print line must be set in gPrint before a row is
 * printed.
 */
#include "core/print/WorksheetRows.h"

#include "core/Common.h"
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/seams/SpreadsheetSink.h"

#include <array>

namespace {

// The cells one printed row mirrors into its sheet row, columns A to N.
class MirrorRow {
public:
    // The column must be a letter from A to N, because the index is not range-checked.
    void set(QChar column, const QString& text) { m_cells[index(column)] = text; }
    bool isEmpty() const {
        for (const QString& cell : m_cells)
            if (!cell.isEmpty())
                return false;
        return true;
    }
    // Writes the row into the next sheet row while an export runs. A row with
    // no text takes a sheet row only when Always is set.
    void write(bool always = false) const {
        // A row that printed nothing leaves its mirror empty, so it takes no sheet row unless the
        // caller insists.
        if (!gPrint.GlobalExcelExportOn || (!always && isEmpty()))
            return;
        if (SpreadsheetSink* sink = gPrint.GlobalExcelApplication) {
            // All 14 cells are sent, the empty ones as empty text; k = 13 gives column N.
            for (std::size_t k = 0; k < m_cells.size(); ++k)
                sink->setCell(QChar(u'A' + static_cast<char16_t>(k)), gPrint.GlobalExcelRow,
                              m_cells[k]);
        }
        // The row number moves on even when no sink is set.
        ++gPrint.GlobalExcelRow;
    }

private:
    // Distance from A, so K gives index 10.
    static std::size_t index(QChar column) { return column.unicode() - u'A'; }
    std::array<QString, 14> m_cells;
};

// Columns are numbered from 1 to 10 while the array starts at 0: column(3) reads index 2.
double column(int number) {
    return gPrint.GlobalWorksheetColumns[static_cast<std::size_t>(number - 1)];
}

// Used for both the printed reference and its mirrored cell, so paper and sheet agree on whether
// it appears.
bool referencesPrinted(const QString& reference) {
    return !reference.isEmpty() && !gPrint.GlobalOmitWorksheetRefs;
}

void setAlignment(TextAlignment alignment) {
    if (PrintDevice* device = gPrint.GlobalPrintCanvas)
        device->setTextAlignment(alignment);
}

void printLeft(const QString& text, double x, double y) {
    if (!text.isEmpty())
        PrintTextAt(text, -1, false, x, y);
}

// A number right-aligned to the column + 0.5 inch, any other text from the
// column; the alignment is left again afterwards.
void printValue(const QString& value, double x, double y) {
    // With the column at 4.0 inches, a number such as 12.5 ends at 4.5 and a text such as n/a
    // starts at 4.0. The alignment is a lasting setting of the device, so it must go back to left
    // before the next text.
    if (IsNumeric(value)) {
        setAlignment(TextAlignment::Right);
        PrintTextAt(value, -1, false, x + 0.5, y);
        setAlignment(TextAlignment::Left);
    } else {
        printLeft(value, x, y);
    }
}

void printReference(const QString& reference, double x, double y) {
    if (referencesPrinted(reference))
        PrintTextAt(QStringLiteral("(") + reference + QStringLiteral(")"), -1, false, x + 0.75, y);
}

// Bold is added to the base font's own style, so an italic base font stays italic.
void setRowFont(bool bold) {
    if (bold)
        SetBasePrintFont(BasePrintFont().Style | FontStyle::Bold);
    else
        SetBasePrintFont();
}

// Draws one line of up to five texts and fills the mirror's cells A and F to J. When all five are
// empty it returns early with the print line and the mirror untouched, so a reference alone prints
// nothing here.
void worksheetRow(const QString& Label1, const QString& Label2, const QString& Value3,
                  const QString& Value4, const QString& Value5, const QString& Reference,
                  bool BoldWhenNoLabel, MirrorRow& mirror) {
    SetBasePrintFont();
    if (Label1.isEmpty() && Label2.isEmpty() && Value3.isEmpty() && Value4.isEmpty() &&
        Value5.isEmpty())
        return;
    const bool noLabels = Label1.isEmpty() && Label2.isEmpty();
    if (noLabels && BoldWhenNoLabel)
        setRowFont(true);
    // Read once, so that all texts of the row share the same line.
    const double y = gPrint.GlobalPrintY;
    setAlignment(TextAlignment::Left);
    printLeft(Label1, column(1), y);
    printLeft(Label2, column(2), y);
    printValue(Value3, column(3), y);
    printValue(Value4, column(4), y);
    printValue(Value5, column(5), y);
    printReference(Reference, column(5), y);
    AdvanceLines(1);
    // Only a row without labels can have switched to bold, so only then is the base font set
    // again.
    if (noLabels)
        SetBasePrintFont();

    mirror.set(u'A', Label1);
    mirror.set(u'F', Label2);
    mirror.set(u'G', Value3);
    mirror.set(u'H', Value4);
    mirror.set(u'I', Value5);
    // The sheet gets the bare reference; the parentheses exist only on paper.
    if (referencesPrinted(Reference))
        mirror.set(u'J', Reference);
}

// Adds a sixth value to the five-value row. The reference and the sixth value are drawn first, at
// y0, because worksheetRow moves the print line down.
void worksheetRow6(const QString& Label1, const QString& Label2, const QString& Value3,
                   const QString& Value4, const QString& Value5, const QString& Value6,
                   const QString& Reference, bool BoldWhenNoLabel, bool WrapValue6,
                   MirrorRow& mirror) {
    const double y0 = gPrint.GlobalPrintY;
    // Printed here at column 5, and worksheetRow is then given an empty reference, so it is not
    // drawn twice and cell J stays empty.
    printReference(Reference, column(5), y0);
    const bool noLabels = Label1.isEmpty() && Label2.isEmpty();
    setRowFont(noLabels && BoldWhenNoLabel);

    bool value6Wrapped = false;
    double value6Bottom = y0;
    if (IsNumeric(Value6)) {
        printValue(Value6, column(6), y0);
    } else if (!WrapValue6) {
        printLeft(Value6, column(6), y0);
    } else if (!Value6.trimmed().isEmpty()) {
        // What is left between column 6 and the right margin: on a page 8.27 inches wide with
        // column 6 at 6.0 and a margin of 0.5, that is 1.77 inches.
        const double width = gPrint.GlobalPageWidthInches - column(6) - RightMarginInches(false);
        PrintWrappedText(value6Bottom, Value6, true, column(6), width, {});
        value6Wrapped = true;
    }
    if (noLabels)
        SetBasePrintFont();

    if (!WrapValue6) {
        worksheetRow(Label1, Label2, Value3, Value4, Value5, QString(), BoldWhenNoLabel, mirror);
    } else {
        // The label is printed on its own below, wrapped: the values stay in the row's plain
        // font when the row has one.
        worksheetRow(QString(), Label2, Value3, Value4, Value5, QString(),
                     BoldWhenNoLabel && Label1.isEmpty(), mirror);
        if (!Label1.isEmpty()) {
            double bottom = y0;
            // The label may run on to column 3 when there is no second label to collide with. With
            // columns 1 to 3 at 0.5, 3.0 and 4.0 the width is 2.4 inches beside a second label and
            // 3.4 without one, after the 0.1 inch gap.
            const double right = Label2.isEmpty() ? column(3) : column(2);
            PrintWrappedText(bottom, Label1, true, column(1), right - column(1) - 0.1, {});
            // Replaces the position worksheetRow left, since the label can take several lines.
            gPrint.GlobalPrintY = bottom;
        }
        // The taller block decides where the next row starts: a label ending at 3.2 and a sixth
        // value ending at 3.5 leave the line at 3.5.
        if (value6Wrapped && value6Bottom > gPrint.GlobalPrintY)
            gPrint.GlobalPrintY = value6Bottom;
        // worksheetRow was given an empty label, so the real one has to be put into cell A
        // afterwards.
        mirror.set(u'A', Label1);
    }
    // Set whatever the other texts are, so a row holding only a sixth value still counts as
    // non-empty and gets its sheet row.
    mirror.set(u'K', Value6);
}

} // namespace

void PrintWorksheetHeading(const QString& Text) {
    AdvanceLines(1);
    SetBasePrintFont(FontStyle::Bold | FontStyle::Italic);
    PrintTextAt(Text, -1, false, gPrint.GlobalPrintX, gPrint.GlobalPrintY);
    AdvanceLines(1);
    SetBasePrintFont();
    MirrorRow mirror;
    mirror.set(u'A', Text);
    // Forced, so that a heading with empty text, which still moves the print line, takes a sheet
    // row too.
    mirror.write(true);
}

// Leaves equal space above and below the rule: n = 0.5 moves the print line down one line in all.
// Nothing is mirrored, so a rule takes no sheet row.
void PrintWorksheetRule(double n) {
    AdvanceLines(n);
    PrintLine(LeftMarginInches(false), gPrint.GlobalPrintY,
              gPrint.GlobalPageWidthInches - RightMarginInches(false), gPrint.GlobalPrintY);
    AdvanceLines(n);
}

void PrintWorksheetStyledRow(const QString& Text1, const QString& Text2, const QString& Text3,
                             const QString& Text4, const QString& Text5, const QString& Text6,
                             FontStyles Style1, FontStyles Style2, FontStyles Style3,
                             FontStyles Style4, FontStyles Style5, FontStyles Style6) {
    const std::array<const QString*, 6> texts{&Text1, &Text2, &Text3, &Text4, &Text5, &Text6};
    const std::array<FontStyles, 6> styles{Style1, Style2, Style3, Style4, Style5, Style6};
    // Parallel to the texts: k = 2 prints at column 3 and goes to cell G. Cells B to E are
    // skipped, as in the other rows.
    constexpr std::array<char16_t, 6> cells{u'A', u'F', u'G', u'H', u'I', u'J'};
    setAlignment(TextAlignment::Left);
    MirrorRow mirror;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        SetBasePrintFont(styles[k]);
        printLeft(*texts[k], column(static_cast<int>(k) + 1), gPrint.GlobalPrintY);
        mirror.set(cells[k], *texts[k]);
    }
    AdvanceLines(1);
    // The line advances even when all six texts are empty, so the sheet row is forced to keep
    // step.
    mirror.write(true);
}

void PrintWorksheetRow(const QString& Label1, const QString& Label2, const QString& Value3,
                       const QString& Value4, const QString& Value5, const QString& Reference,
                       bool BoldWhenNoLabel) {
    MirrorRow mirror;
    worksheetRow(Label1, Label2, Value3, Value4, Value5, Reference, BoldWhenNoLabel, mirror);
    mirror.write();
}

void PrintWorksheetRow6(const QString& Label1, const QString& Label2, const QString& Value3,
                        const QString& Value4, const QString& Value5, const QString& Value6,
                        const QString& Reference, bool BoldWhenNoLabel, bool WrapValue6) {
    MirrorRow mirror;
    worksheetRow6(Label1, Label2, Value3, Value4, Value5, Value6, Reference, BoldWhenNoLabel,
                  WrapValue6, mirror);
    mirror.write();
}

void PrintWorksheetRow8(const QString& Label1, const QString& Label2, const QString& Value3,
                        const QString& Value4, const QString& Value5, const QString& Value6,
                        const QString& Value7, const QString& Text8, const QString& Reference,
                        bool WrapValue6) {
    // Kept because worksheetRow6 moves the print line, while the seventh value and the text belong
    // on the row's first line.
    const double y = gPrint.GlobalPrintY;
    printReference(Reference, column(8), y);
    MirrorRow mirror;
    // The reference is withheld here, as it belongs after column 8 and in cell N rather than after
    // column 5.
    worksheetRow6(Label1, Label2, Value3, Value4, Value5, Value6, QString(), true, WrapValue6,
                  mirror);
    const double below = gPrint.GlobalPrintY;
    printValue(Value7, column(7), y);
    printLeft(Text8, column(8), y);
    // Puts back the position below the six-value part, which may have wrapped over several lines,
    // so the next row starts clear of it.
    gPrint.GlobalPrintY = below;

    mirror.set(u'L', Value7);
    mirror.set(u'M', Text8);
    if (referencesPrinted(Reference))
        mirror.set(u'N', Reference);
    mirror.write();
}

// There is one save area, so saves do not nest: a second save overwrites the first.
void SaveWorksheetColumns() {
    gPrint.SavedWorksheetColumns = gPrint.GlobalWorksheetColumns;
    // Indexes 1 and 2 are positions 12 and 13; they are stored at 0 and 1, and the restore must
    // use the same shift.
    gPrint.SavedFurtherColumns = {gPrint.GlobalFurtherColumns[1], gPrint.GlobalFurtherColumns[2]};
}

void RestoreWorksheetColumns() {
    gPrint.GlobalWorksheetColumns = gPrint.SavedWorksheetColumns;
    gPrint.GlobalFurtherColumns[1] = gPrint.SavedFurtherColumns[0];
    gPrint.GlobalFurtherColumns[2] = gPrint.SavedFurtherColumns[1];
}
