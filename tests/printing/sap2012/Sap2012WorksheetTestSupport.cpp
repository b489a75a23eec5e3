/*
 * Turns the calls recorded while a worksheet section is drawn into lines that compare with ==, and
 * builds the expected lines to hold against them. DrawnLines sorts the texts by height, groups
 * them into lines and places each by its x; Row, Only and Cells build the same shape by hand. In
 * the fixture, useHouse or useVariant must run first, since they calculate a dwelling and set the
 * house pointer that dwellingOfKind dereferences. drawSection then draws one section and reads it
 * back through DrawnLines.
 */
#include "tests/printing/sap2012/Sap2012WorksheetTestSupport.h"

#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/text/NumberFormat.h"
#include "printing/sap2012/Sap2012SectionDispatcher.h"
#include "printing/sapreport/SapPageRoutine.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <QDir>
#include <algorithm>
#include <cmath>

void PrintTo(const WorksheetLine& Line, std::ostream* os) {
    *os << "{[" << Line.Cells.join(QStringLiteral("|")).toStdString() << "] ("
        << Line.Box.toStdString() << ")";
    if (!Line.Months.isEmpty())
        *os << " months [" << Line.Months.join(QStringLiteral("|")).toStdString() << "]";
    *os << "}";
}

namespace {

struct Placed {
    int X;
    int Y;
    QString Text;
    bool Right;
    bool Wrapped;
};

// The trailing empty cells of a line are left off, so that a table row lists what it shows.
void trim(QStringList& Cells) {
    while (!Cells.isEmpty() && Cells.back().isEmpty())
        Cells.removeLast();
}

} // namespace

std::vector<WorksheetLine> DrawnLines(const RecordingPrintDevice& Device,
                                      const std::vector<double>& Columns, double BoxX) {
    const double dpi = Device.pixelsPerInchX();
    const auto near = [dpi](int x, double inches) { return std::abs(x - inches * dpi) <= 3; };
    std::vector<Placed> placed;
    for (const CanvasCall& call : Device.calls()) {
        if (call.Kind == CanvasCallKind::TextOut && !call.Points.isEmpty())
            placed.push_back({call.Points.front().x(), call.Points.front().y(), call.Text,
                              call.Alignment == TextAlignment::Right, false});
        else if (call.Kind == CanvasCallKind::WrappedText)
            placed.push_back({call.Box.Left, call.Box.Top, call.Text, false, true});
    }
    // Stable, so texts at the same height keep their drawing order, which is the order they are
    // joined in when they share a cell.
    std::ranges::stable_sort(placed, [](const Placed& a, const Placed& b) { return a.Y < b.Y; });
    const double cell = 13 / 25.4;
    const double inset = 1 / 25.4;
    std::vector<WorksheetLine> lines;
    // Far above the page, so the first text opens a line before lines.back() is used.
    int lineTop = -1000;
    for (const Placed& p : placed) {
        if (p.Text.isEmpty())
            continue;
        // The height is compared with the first text of the line, so small offsets cannot add up.
        // At 600 dpi the limit is 24 pixels: a text 24 lower joins the line, one 25 lower starts a
        // new one.
        if (p.Y > lineTop + static_cast<int>(0.04 * dpi)) {
            if (!lines.empty())
                trim(lines.back().Cells);
            lines.push_back({});
            lines.back().Cells = QStringList(static_cast<qsizetype>(Columns.size()));
            lineTop = p.Y;
        }
        WorksheetLine& line = lines.back();
        if (p.Text.startsWith(u'(') && near(p.X, BoxX)) {
            line.Box = p.Text.mid(1, p.Text.size() - 2);
            continue;
        }
        bool month = false;
        // Month cells are 13 mm apart with the text 1 mm inside, so February is looked for 14 mm
        // right of column 0. Only wrapped texts qualify, which keeps plain column texts at a
        // similar x out.
        for (int m = 0; m < 12 && p.Wrapped && !month; ++m) {
            if (near(p.X, Columns[0] + m * cell + inset)) {
                if (line.Months.isEmpty())
                    line.Months = QStringList(12);
                line.Months[m] = p.Text;
                month = true;
            }
        }
        if (month)
            continue;
        QString* target = nullptr;
        for (std::size_t c = 0; c < Columns.size() && target == nullptr; ++c)
            if (near(p.X, p.Right ? Columns[c] + 0.5 : Columns[c]))
                target = &line.Cells[static_cast<qsizetype>(c)];
        if (target == nullptr && near(p.X, Columns[0] + 0.1))
            target = &line.Cells[0];
        if (target == nullptr) {
            // The mark makes a misplaced text fail the comparison instead of vanishing.
            line.Cells[0] += u'?' + p.Text;
            continue;
        }
        *target += p.Text;
    }
    // Lines are trimmed when the next one opens, so the last needs its own trim.
    if (!lines.empty())
        trim(lines.back().Cells);
    return lines;
}

WorksheetLine Row(const QString& Label, const QString& Text, const QString& C1, const QString& C2,
                  const QString& C3, const QString& Box) {
    WorksheetLine line{{Label, Text, C1, C2, C3}, Box, {}};
    // Trimmed as DrawnLines does, or a row with fewer columns would not equal its drawn line.
    trim(line.Cells);
    return line;
}

WorksheetLine Only(const QString& Label) {
    return {{Label}, {}, {}};
}

WorksheetLine Cells(const QStringList& Months, const QString& Box) {
    return {{}, Box, Months};
}

QStringList MonthTexts(const std::array<double, 12>& Values, Shown Months) {
    QStringList texts;
    for (int m = 1; m <= 12; ++m) {
        // October to May runs over the year end, so its two ranges are joined by or: months 12 and
        // 1 both pass, month 6 does not.
        const bool shown = Months == Shown::All ||
                           (Months == Shown::OctoberToMay && (m >= 10 || m <= 5)) ||
                           (Months == Shown::JuneToAugust && m >= 6 && m <= 8);
        const double v = Values[static_cast<std::size_t>(m - 1)];
        texts << (shown ? Fixed(v, std::abs(v) >= 2000 ? 1 : 2) : QStringLiteral("-"));
    }
    return texts;
}

QStringList MonthNameCells() {
    return {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
}

QStringList DayCells() {
    return {"31", "28", "31", "30", "31", "30", "31", "31", "30", "31", "30", "31"};
}

TSAP_V99_Dwelling&
Sap2012WorksheetTest::useHouse(const std::function<void(TSAP_V99_Dwelling&)>& Change) {
    const QString data = QDir::cleanPath(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data"));
    // EXPECT rather than ASSERT, because ASSERT can only leave a function that returns void.
    EXPECT_TRUE(LoadHeatingTables(data).ok()) << data.toStdString();
    auto made = MakeSemiDetachedHouse2012();
    if (Change)
        Change(*made);
    made->RecalcV99(false, false, false, false, false, false, 0);
    house = &addAndSelect(std::move(made));
    return *house;
}

TSAP_V99_Dwelling& Sap2012WorksheetTest::useVariant(std::unique_ptr<TSAP_V99_Dwelling> Made) {
    const QString data = QDir::cleanPath(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data"));
    EXPECT_TRUE(LoadHeatingTables(data).ok()) << data.toStdString();
    Made->RecalcV99(false, false, false, false, false, false, 0);
    house = &addAndSelect(std::move(Made));
    return *house;
}

TSAP_V99_Dwelling& Sap2012WorksheetTest::dwellingOfKind(int Kind) const {
    return Kind == 0 ? *house : *house->SubDwelling(Kind);
}

void Sap2012WorksheetTest::drawAlone(int Section, bool Preview, bool FirstOnPage) {
    lastResult = DrawSectionAlone(device, DrawSAP2012Section, Section, Preview, FirstOnPage);
}

std::vector<double> Sap2012WorksheetTest::worksheetColumns() {
    // The second column starts after a measured text, so the font has to be set before the width
    // is taken.
    SetBasePrintFont();
    const double x0 = LeftMarginInches(false);
    return {x0, x0 + TextWidthInches(QStringLiteral("House type   ")), x0 + 3.5, x0 + 4.5,
            x0 + 5.75};
}

double Sap2012WorksheetTest::boxX() {
    // 5.75 repeats the offset of the last column in worksheetColumns, and the two must change
    // together.
    return LeftMarginInches(false) + 5.75 + 0.75;
}

std::vector<WorksheetLine> Sap2012WorksheetTest::drawSection(int Section) {
    drawAlone(Section);
    return DrawnLines(device, worksheetColumns(), boxX());
}

// Kind is used as an index unchecked, so it must be 0 to 10. Kind 4 gives -1, which is no section
// number.
int WorksheetFirstSection(int Kind) {
    constexpr std::array<int, 11> first{41, 21, 1, 71, -1, 82, 97, 108, 117, 133, 152};
    return first[static_cast<std::size_t>(Kind)];
}

int WorksheetSection9To13(int Kind, int Section) {
    const bool fabricEfficiency = Kind == 3 || Kind == 6 || Kind == 8;
    // Kind 2 with section 9 gives 1 + 9 = 10; kind 3 gives 71 + 9 + 1 = 81.
    return WorksheetFirstSection(Kind) + Section + (fabricEfficiency ? 1 : 0);
}
