/*
 * Prints the zero carbon home assessment as a single table on a page of its own. After the page
 * check and the dwelling look-up come the project block, the column positions, the font and the
 * heading, each working on the shared print state in gPrint that the row printer uses later. Every
 * row is then built as finished text from the dwelling's stored results, and one loop prints the
 * rows in that order. Nothing is calculated here: figures, level and pass flags come from the
 * dwelling.
 */
#include "printing/sap2005/Sap2005ZeroCarbonHomePage.h"

#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "core/text/NumberFormat.h"
#include "printing/sap2012/ZeroCarbonRows.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SectionFrame.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/project/SharedResultTexts.h"

#include <array>
#include <utility>

namespace {

// One millimetre in inches, the unit of the column positions: 90 mm becomes about 3.54.
constexpr double kMillimetre = 1.0 / 25.4;

// One row of the page: the label and the texts of columns 1 to 4; a half-line step before it
// when HalfLineBefore.
struct Row {
    // Not explicit, so that the table below can be written as bare brace lists, where texts left
    // out stay empty. Inside the initialisers the inner name is the parameter and the outer one
    // the member.
    Row(QString Label, QString C1 = {}, QString C2 = {}, QString C3 = {}, QString C4 = {},
        bool HalfLineBefore = false)
        : Label(std::move(Label)), C1(std::move(C1)), C2(std::move(C2)), C3(std::move(C3)),
          C4(std::move(C4)), HalfLineBefore(HalfLineBefore) {}
    QString Label;
    QString C1;
    QString C2;
    QString C3;
    QString C4;
    bool HalfLineBefore;
};

QString value(double Value) {
    return FormatFixed(Value, 4);
}

QString yesNo(bool Flag) {
    return YesNoStr(Flag ? 1 : 0);
}

} // namespace

SectionResult DrawZeroCarbonHomePage(SAPPageContext&) {
    // Tested before anything is drawn or looked up, so a call that answers page full leaves the
    // print line where it was.
    if (!SectionBeginsPage())
        return SectionResult::PageFull;
    // Without a dwelling the answer is complete rather than page full, since another page would
    // not supply one.
    TSAP_V98_Dwelling* d = SelectedV98Dwelling(gSapReport.SAPWorksheetKind);
    if (d == nullptr)
        return SectionResult::Complete;
    DrawProjectHeader(false, KivoProducts::id_CalvixSAPV98);
    AdvanceLines(0.5);
    auto& columns = gPrint.GlobalWorksheetColumns;
    // Each left edge is the one before plus its width, so the order of the loop matters. Five
    // widths set six edges, at 0, 90, 120, 145, 170 and 195 mm from the left margin.
    columns[0] = LeftMarginInches(false);
    const std::array<double, 5> steps{90, 30, 25, 25, 25};
    for (std::size_t c = 0; c < steps.size(); ++c)
        columns[c + 1] = columns[c] + steps[c] * kMillimetre;
    SetBasePrintFont();
    if (PrintDevice* canvas = gPrint.GlobalPrintCanvas)
        canvas->setTextAlignment(TextAlignment::Left);
    PrintWorksheetHeading(QStringLiteral("ASSESSMENT OF ZERO CARBON HOME AND LZC TECHNOLOGY"));

    // The index is the printed box number: zc[3] stands beside "(ZC3)". Index 0 is not used on
    // this page.
    const auto& zc = d->ZCBoxes;
    const QString unit = ZeroCarbonEmissionsUnit();
    const auto box = [](int n) { return QStringLiteral("(ZC%1)").arg(n); };
    // The place in the braces picks the column, and an empty {} holds a column free. For example,
    // the net emissions row puts zc[8] in column 3 and "(ZC8)" in column 4, while its criterion
    // row puts the same figure in column 2. The passes and the result are stored flags, not
    // comparisons made here, so editing a limit text such as "<= 0.80" changes no outcome.
    const Row rows[] = {
        {QStringLiteral("New dwelling as ") +
         (d->AsDesigned ? QStringLiteral("designed") : QStringLiteral("built"))},
        {{}, {}, {}, unit, {}, true},
        {QStringLiteral("CO2 emissions target (AD L1A 2006)"), {}, {}, d->getTCERAsStr()},
        {QStringLiteral("DER"), {}, {}, value(zc[1])},
        {QStringLiteral("Reduction"), {}, d->getCSHReductionStr(false)},
        {QStringLiteral("Code for Sustainable Homes (Ene 1)"),
         {},
         d->getCSHLevelStr(),
         {},
         {},
         true},
        {QStringLiteral("Assessment of Zero Carbon Home"), {}, {}, {}, {}, true},
        {{}, {}, unit, unit},
        {QStringLiteral("DER"), {}, {}, value(zc[1]), box(1)},
        {QStringLiteral("CO2 emissions from appliances and cooking"), {}, {}, value(zc[2]), box(2)},
        {QStringLiteral("Total CO2 emissions"), {}, {}, value(zc[3]), box(3)},
        {QStringLiteral("Additional LEL and no assumed secondary heating"),
         {},
         {},
         value(zc[4]),
         box(4)},
        {QStringLiteral("Residual CO2 emissions offset from biomass CHP"),
         {},
         {},
         value(zc[5]),
         box(5)},
        {QStringLiteral("Additional allowable generation"), {}, value(zc[6]), {}, box(6)},
        {QStringLiteral("   resulting CO2 emissions offset"), {}, {}, value(zc[7]), box(7)},
        {QStringLiteral("Net CO2 emissions"), {}, {}, value(zc[8]), box(8)},
        {QStringLiteral("Each of the following must apply for a Zero Carbon Home:"),
         {},
         {},
         {},
         {},
         true},
        {{}, QStringLiteral("Criterion"), QStringLiteral("Value"), QStringLiteral("Pass")},
        // The heat loss parameter is box 38, the figure the criterion is tested on.
        {QStringLiteral("   HLP"), QStringLiteral("<= 0.80"), value(d->Box[38]),
         yesNo(d->IsZeroCarbonDwellingHLPOK)},
        {QStringLiteral("   DER"), QStringLiteral("<= 0.00"), value(zc[1]),
         yesNo(d->IsZeroCarbonDwellingDEROK)},
        {QStringLiteral("   Net CO2 emissions"), QStringLiteral("<= 0.00"), value(zc[8]),
         yesNo(d->IsZeroCarbonDwellingNETCO2OK)},
        {QStringLiteral("Result: ") +
             (d->IsZeroCarbonDwelling ? QString() : QStringLiteral("None ")) +
             QStringLiteral("Zero Carbon Home"),
         {},
         {},
         {},
         {},
         true},
    };
    for (const Row& row : rows) {
        // The gap goes in before its row, so it separates groups without an empty row in the
        // table.
        if (row.HalfLineBefore)
            AdvanceLines(0.5);
        PrintWorksheetRow(row.Label, row.C1, row.C2, row.C3, row.C4, QString(), false);
    }
    return SectionResult::Complete;
}
