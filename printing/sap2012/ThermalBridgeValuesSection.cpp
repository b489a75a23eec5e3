#include "printing/sap2012/ThermalBridgeValuesSection.h"

#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "core/text/NumberFormat.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/lookups/SapJunctionLookups.h"
#include "sapmodel/lookups/SapTextLookups.h"
#include "sapmodel/project/ProjectFinders.h"

#include <algorithm>
#include <array>

namespace {

const QString kEntrySeparator = QString(QChar(0x00AC));
const QString kFieldSeparator = QStringLiteral("|");

// Column widths (mm) and the row step.
constexpr double kJunctionWidthMM = 100;
constexpr double kValueWidthMM = 25;
constexpr double kRowStepMM = 5.5;
// Rows stop this far above the page's bottom limit (inches).
constexpr double kBottomReserve = 0.5;

// One junction as the table prints it; a field that does not read as a number gives 0.
struct JunctionRow {
    QString Code;
    QString Extra;
    double Length = 0; // m
    double Psi = 0;    // W/mK
    int Source = 0;
};

JunctionRow readEntry(QString Entry) {
    JunctionRow row;
    row.Code = ExtractNextField(Entry, kFieldSeparator);
    row.Extra = ExtractNextField(Entry, kFieldSeparator);
    row.Length = ExtractNextFieldAsReal(Entry, kFieldSeparator, false);
    row.Psi = ExtractNextFieldAsReal(Entry, kFieldSeparator, false);
    row.Source = ExtractNextFieldAsInt(Entry, kFieldSeparator, false);
    return row;
}

// The tag of the source of a psi value, -1 to 2; "[?]" for any other.
QString sourceTag(int Source) {
    static const std::array<QString, 4> tags{QStringLiteral("[T]"), QStringLiteral("[A]"),
                                             QStringLiteral("[N]"), QStringLiteral("[D]")};
    return Source >= -1 && Source <= 2 ? tags[static_cast<std::size_t>(Source + 1)]
                                       : QStringLiteral("[?]");
}

// The junction list of the selected dwelling, sorted as texts without regard to case (equal
// entries kept).
QStringList sortedJunctions() {
    const SuppressMessagesGuard quiet;
    const TSAP_V99_Dwelling* dwelling = SelectedV99Dwelling(0);
    if (dwelling == nullptr)
        return {};
    QStringList entries =
        dwelling->getAS(StringValue::JunctionList).split(kEntrySeparator, Qt::SkipEmptyParts);
    std::ranges::stable_sort(entries, [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return entries;
}

// Field F (0-based) of a "page,0,index" record; -1 when it does not read as a number.
int recordField(const QString& Record, int F) {
    bool ok = false;
    const int value = Record.section(u',', F, F).toInt(&ok);
    return ok ? value : -1;
}

// The sorted index of the first junction of the page, from its record; -1 when it has none.
int firstIndexOfPage(int Page) {
    for (const QString& record : gSapReport.HtbPageRecords)
        if (recordField(record, 0) == Page)
            return recordField(record, 2);
    return -1;
}

void recordPage(int Page, int Index) {
    gSapReport.HtbPageRecords.append(QStringLiteral("%1,%2,%3").arg(Page).arg(0).arg(Index));
}

// A text wrapped in its column, left- or right-aligned; returns the bottom of the text.
double printCell(const QString& Text, double X, double WidthMM, bool Right) {
    double bottom = gPrint.GlobalPrintY;
    const TextFormat format = Right ? TextFormat(TextFormatFlag::Right) : TextFormat();
    PrintTextBoxFitted(bottom, Text, true, true, false, format, MMToInches(WidthMM),
                       gPrint.GlobalPrintY, X);
    return bottom;
}

struct Columns {
    double X0;
    double X1;
    double X2;
    double X3;
};

void printHeaderRow(const Columns& x) {
    const double top = gPrint.GlobalPrintY;
    double bottom = top + MMToInches(kRowStepMM);
    bottom =
        std::max(bottom, printCell(QStringLiteral("Junction type"), x.X0, kJunctionWidthMM, false));
    bottom =
        std::max(bottom, printCell(QStringLiteral("Achieved linear thermal transmittance (W/mK)"),
                                   x.X1, kValueWidthMM, true));
    bottom =
        std::max(bottom, printCell(QStringLiteral("Detail length (m)"), x.X2, kValueWidthMM, true));
    bottom = std::max(
        bottom, printCell(QStringLiteral("Linear thermal transmittance x Detail length (W/K)"),
                          x.X3, kValueWidthMM, true));
    gPrint.GlobalPrintY = bottom;
}

// One junction row; returns psi x length.
double printJunctionRow(const JunctionRow& row, const Columns& x) {
    QString junction = JunctionDescriptionByCode(row.Code);
    if (!row.Extra.isEmpty())
        junction += u' ' + row.Extra;
    const double top = gPrint.GlobalPrintY;
    const double psi = PsiValueForSource(row.Psi);
    const double product = row.Psi * row.Length;
    const double junctionBottom =
        printCell(QStringLiteral("%1 %2").arg(junction, sourceTag(row.Source)), x.X0,
                  kJunctionWidthMM, false);
    printCell(FormatFixed(psi, 3), x.X1, kValueWidthMM, true);
    printCell(FormatFixed(row.Length, 3), x.X2, kValueWidthMM, true);
    printCell(FormatFixed(product, 3), x.X3, kValueWidthMM, true);
    // A description over two lines pushes the next row down by one line.
    if (junctionBottom > top + MMToInches(kRowStepMM))
        gPrint.GlobalPrintY += gPrint.GlobalLineHeight;
    gPrint.GlobalPrintY += MMToInches(kRowStepMM);
    return product;
}

} // namespace

SectionResult DrawThermalBridgeValuesSection(SAPPageContext& Context) {
    if (!gSapReport.SAPFirstSectionOnPage && !gSapReport.SAPSectionPreview)
        return SectionResult::PageFull; // the table opens a page of its own
    const bool measuring = gPrint.GlobalMeasureOnly;
    // The page being laid out: in the dry run, which the dispatcher calls with page 1 for every
    // page, the number of pages begun so far.
    const int page =
        measuring ? static_cast<int>(gSapReport.SAPPageStarts.size()) : Context.PageNumber;

    QStringList& records = gSapReport.HtbPageRecords;
    int n = 0;
    if (measuring) {
        if (records.isEmpty())
            recordPage(page, 0);
        else
            n = std::max(0, recordField(records.last(), 2));
    } else {
        n = std::max(0, firstIndexOfPage(page));
    }
    // Drawing a page stops where the dry run ended it, at the next page's first junction.
    const QStringList entries = sortedJunctions();
    const int count = static_cast<int>(entries.size());
    int end = count;
    if (!measuring && !gSapReport.SAPSectionPreview) {
        if (const int next = firstIndexOfPage(page + 1); next >= 0)
            end = std::min(end, next);
    }

    if (page == 1) {
        if (gPrint.PrintHeader)
            PrintPageHeader();
        DrawProjectHeader(false, KivoProducts::id_CalvixSAPV98);
    }

    Columns x{};
    x.X0 = LeftMarginInches(false);
    x.X1 = x.X0 + MMToInches(kJunctionWidthMM);
    x.X2 = x.X1 + MMToInches(kValueWidthMM);
    x.X3 = x.X2 + MMToInches(kValueWidthMM);
    gPrint.GlobalPrintX = x.X0;

    PrintWorksheetHeading(n > 0 ? QStringLiteral("Htb Values continued")
                                : QStringLiteral("Htb Values"));
    PrintWorksheetRule(0.5);
    printHeaderRow(x);
    PrintWorksheetRule(0.5);

    const double rowLimit = gPrint.GlobalPageBottomLimit - kBottomReserve;
    double total = 0;
    while (n < end && gPrint.GlobalPrintY <= rowLimit) {
        total += printJunctionRow(readEntry(entries[n]), x);
        ++n;
        if (measuring && gPrint.GlobalPrintY > rowLimit)
            recordPage(page + 1, n);
    }

    PrintWorksheetRule(0.5);
    double bottom = gPrint.GlobalPrintY;
    PrintTextBoxFitted(bottom, QStringLiteral("Running Total: %1").arg(FormatFixed(total, 3)), true,
                       true, false, TextFormat(TextFormatFlag::Right),
                       MMToInches(2 * kValueWidthMM), gPrint.GlobalPrintY, x.X2);
    gPrint.GlobalPrintY = bottom;
    return n >= count ? SectionResult::Complete : SectionResult::PageFull;
}
