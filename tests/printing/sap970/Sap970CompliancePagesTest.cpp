/*
 * Draws the compliance sections 19 to 24 of a SAP 9.70 house on a recording device and checks the
 * texts, verdicts, page breaks and the finished PDF. A test builds and recalculates a house,
 * overwrites the result flags or values that a section reads, then sends that section through the
 * dispatcher. The calls recorded by the last drawing stay in the device until it is cleared, and
 * the lookups by text or by row read them there. Page position, columns, section boxes and the
 * preview and measuring switches are globals, so they are set before a drawing rather than passed
 * to it.
 */
#include "printing/sap970/Sap970CompliancePages.h"
#include "core/CoreGlobals.h"
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "printing/sap970/Sap970SectionDispatcher.h"
#include "printing/sapreport/ReportRunner.h"
#include "printing/sapreport/SapPageRoutine.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/WorksheetLabelTexts.h"
#include "sap2005/sap970/TDwelling.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/tables/SapTableLookup.h"
#include "sapmodel/texts/Sap970ComplianceTexts.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/printing/sap2005/Sap2005WorksheetTestSupport.h"
#include "tests/sap2005/support/Sap970TestDwelling.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <map>

using namespace Qt::StringLiterals;

namespace {

using ::testing::Contains;
using ::testing::Not;

class Sap970CompliancePagesTest : public PrintingTest {
protected:
    // The country is set before Recalc, so the results are worked out with it in place. A test
    // that wants a certain verdict overwrites the result fields after this call; set earlier, they
    // would go through the recalculation first.
    TDwelling& useHouse(Countries Country = Countries::id_England) {
        auto made = MakeSap970House();
        made->Country = Country;
        {
            // The guard lives in its own block, so it covers the recalculation alone and not the
            // steps after it.
            const SuppressMessagesGuard quiet;
            made->Recalc(true);
        }
        // Ownership passes to addAndSelect, so made must not be used below this line; house only
        // keeps the address of the object that comes back.
        house = &addAndSelect(std::move(made));
        return *house;
    }
    // The texts of one section drawn alone at the top of an emptied page.
    QStringList draw(int Section, bool Preview = true) {
        int page = 1;
        PrepareReportPage(device, 600, 600, page);
        // Cleared after the page is prepared, so anything the preparation drew is not among the
        // texts returned.
        device.clear();
        gSapReport.SAPSectionPreview = Preview;
        gSapReport.SAPFirstSectionOnPage = true;
        gPrint.GlobalPrintX = LeftMarginInches(false);
        // Column 0 starts at the same x as the print position. The drawing works from these
        // globals, and verdictOf reads column 4 from the same array afterwards.
        gPrint.GlobalWorksheetColumns[0] = gPrint.GlobalPrintX;
        // Outside the preview a section whose box is off prints nothing. With all boxes on, a
        // section missing from the result was left out because of the dwelling and not because of
        // the selection.
        gSapReport.Sections.checkAll();
        lastResult = DrawSAP2001Section(Section, 1);
        return device.texts();
    }
    // The verdict printed on the row whose text is Row.
    QString verdictOf(const QString& Row) {
        // A missing row gives "(no row)" while a row without a verdict gives a null string, so a
        // test that expects an empty verdict cannot pass because the row was never drawn. Qt
        // compares a null and an empty QString as equal.
        const std::vector<CanvasCall> named = textCalls(Row);
        if (named.empty())
            return u"(no row)"_s;
        const int y = named.front().Points.front().y();
        const int x4 = px(gPrint.GlobalWorksheetColumns[4]);
        // The verdict is the text at exactly the y of the row and within 2 pixels of column 4,
        // which leaves room for rounding from inches to pixels. Other cells of the row share the y
        // but lie outside that band.
        for (const CanvasCall& call : device.calls())
            if (call.Kind == CanvasCallKind::TextOut && call.Points.front().y() == y &&
                std::abs(call.Points.front().x() - x4) <= 2)
                return call.Text;
        return {};
    }

    // Not owned; it is valid after useHouse and points to the dwelling added last.
    TDwelling* house = nullptr;
    SectionResult lastResult = SectionResult::PageFull;
};

// The table entry is a view, so it is turned into a QString that can be compared with the device's
// string lists.
QString text(const std::array<QStringView, 6>& Table, Countries Country) {
    return TableEntry(Table, Country).toString();
}

// The country texts of every section, for each country.
TEST_F(Sap970CompliancePagesTest, CountryTextsOfEachSection) {
    for (const Countries country :
         {Countries::id_England, Countries::id_Scotland, Countries::id_NortherIreland,
          Countries::id_SoutherIreland, Countries::id_Jersey, Countries::id_Wales}) {
        SCOPED_TRACE(static_cast<int>(country));
        // One test body serves all six countries, so the fixture is reset before the next house is
        // added.
        resetForRow();
        TDwelling& d = useHouse(country);
        // The sections shown whatever the dwelling's results.
        d.TargetFail = d.CIFail = d.ElFail = false;
        // These four flags matter as much as the three above: a single element that is too high is
        // enough to hide sections 22 and 23 in the report.
        d.RoofToHigh = d.ExpWallToHigh = d.ExpFloorToHigh = d.GroundFloorToHigh = false;
        const QStringList summary = draw(19);
        EXPECT_THAT(summary, Contains(text(ElementalMethodHeadings, country)));
        EXPECT_THAT(summary, Contains(text(CarbonIndexMethodNames, country)));
        const bool irish = country == Countries::id_SoutherIreland;
        // The two column titles exclude each other: the Republic of Ireland gets "Max Heat", the
        // other five countries the share of floor area. Comparing with a bool checks the presence
        // in one case and the absence in the other.
        EXPECT_EQ(summary.contains(u"    Max % of floor area"_s), !irish);
        EXPECT_EQ(summary.contains(u"Max Heat"_s), irish);
        const QStringList requirement = draw(20);
        for (const auto* table :
             {&AssessedForLines, &AssessedUnderLines, &PurposesLines, &RegulationsNames})
            EXPECT_THAT(requirement, Contains(text(*table, country)));
        EXPECT_EQ(requirement.contains(
                      u"A building in purpose group 1 must have provision for conservation of "
                      "fuel and power"_s),
                  country == Countries::id_Scotland);
        const QStringList elemental = draw(21);
        EXPECT_THAT(elemental, Contains(text(ElementalRuleLines1, country)));
        EXPECT_THAT(elemental, Contains(text(ElementalRuleLines2, country)));
        const QStringList target = draw(22);
        EXPECT_THAT(target, Contains(text(TargetUvalueMethodNames, country)));
        EXPECT_THAT(target, Contains(text(TargetRuleLines1, country)));
        // The formula line is expected for England, Scotland, Jersey and Wales, and must be absent
        // for Northern Ireland and the Republic.
        const bool formula = country != Countries::id_NortherIreland && !irish;
        // Only the start of the line is compared, because what follows the bracket is not fixed by
        // the test.
        EXPECT_EQ(std::ranges::any_of(target,
                                      [](const QString& t) {
                                          return t.startsWith(
                                              u"Target U-value prior to adjustments = ["_s);
                                      }),
                  formula);
        const QStringList carbon = draw(23);
        EXPECT_THAT(carbon, Contains(text(CarbonIndexMethodNames, country)));
        const QStringList controls = draw(24);
        EXPECT_THAT(controls, Contains(text(SatisfiedLines1, country)));
        EXPECT_THAT(controls, Contains(text(SatisfiedLines2, country)));
        // Three groups result: England, Jersey and Wales print the zone controls, Scotland prints
        // the insulation of pipes and ducts, and the two Irish countries print neither.
        const bool ukControls = country == Countries::id_England ||
                                country == Countries::id_Jersey || country == Countries::id_Wales;
        EXPECT_EQ(controls.contains(u"Zone controls"_s), ukControls);
        EXPECT_EQ(controls.contains(u"Insulation of pipes and ducts"_s),
                  country == Countries::id_Scotland);
    }
}

// The U-value verdict in whole hundredths as on paper, halves to even.
TEST_F(Sap970CompliancePagesTest, ElementalVerdictAroundTheLimit) {
    // The 0.354 row tells rounding apart from a plain comparison of the doubles, which would fail
    // it. The 0.355 row tells decimal rounding apart from rounding the binary value, which would
    // give 35 and a pass.
    const struct {
        double Achieved;
        double Required;
        const char* Verdict;
    } rows[] = {
        {0.35, 0.35, "Pass"},  // equal on paper
        {0.354, 0.35, "Pass"}, // 35 against 35
        {0.356, 0.35, "Fail"}, // 36 against 35
        {0.355, 0.35, "Fail"}, // a half on paper (35.4999... in binary) goes to the even 36
        {0, 0.35, ""},         // no such element: "n/a" and no verdict
    };
    for (const auto& row : rows) {
        resetForRow();
        TDwelling& d = useHouse();
        // Index 2 in both arrays belongs to the row printed as "Walls". The values are written
        // after useHouse has recalculated, so they are the ones the section finds.
        d.AchievedElementsV1[2] = row.Achieved;
        d.RequiredElementsV1[2] = row.Required;
        const QStringList printed = draw(19);
        EXPECT_EQ(verdictOf(u"Walls"_s), QString::fromUtf8(row.Verdict)) << row.Achieved;
        if (row.Achieved == 0) {
            EXPECT_THAT(printed, Contains(u"n/a"_s));
        }
    }
}

// Sections 22 and 23 are hidden by the dwelling's failures; the section preview shows 22 anyway.
TEST_F(Sap970CompliancePagesTest, FailuresHideTheTargetAndCarbonIndexMethods) {
    // A failed target hides only section 22 and a failed carbon index only section 23, while a
    // roof too high hides both. The last column is true throughout, since the preview ignores
    // these flags for section 22.
    const struct {
        const char* Name;
        bool TargetFail, CIFail, Roof;
        bool Target, Carbon, TargetInPreview;
    } rows[] = {
        {"passes", false, false, false, true, true, true},
        {"target fails", true, false, false, false, true, true},
        {"carbon index fails", false, true, false, true, false, true},
        {"a roof too high", false, false, true, false, false, true},
    };
    for (const auto& row : rows) {
        resetForRow();
        TDwelling& d = useHouse();
        d.TargetFail = row.TargetFail;
        d.CIFail = row.CIFail;
        d.RoofToHigh = row.Roof;
        // The other three element flags are cleared, so the roof is the only element that can hide
        // a section in these rows.
        d.ExpWallToHigh = d.ExpFloorToHigh = d.GroundFloorToHigh = false;
        const QString targetHeading = text(TargetUvalueMethodNames, d.Country);
        EXPECT_EQ(draw(22, false).contains(targetHeading), row.Target) << row.Name;
        EXPECT_EQ(draw(22, true).contains(targetHeading), row.TargetInPreview) << row.Name;
        EXPECT_EQ(draw(23, false).contains(text(CarbonIndexMethodNames, d.Country)), row.Carbon)
            << row.Name;
    }
}

// The failure list of section 19, every reason in its order, only when OtherFail is set.
TEST_F(Sap970CompliancePagesTest, FailureList) {
    TDwelling& d = useHouse();
    // OtherFail opens the list; the fields set below supply its reasons.
    d.OtherFail = true;
    d.RoofToHigh = d.ExpWallToHigh = d.ExpFloorToHigh = d.GroundFloorToHigh = true;
    d.BoilerFail = true;
    d.VentValues[6] = 90;
    d.InsulatedPrimary = false;
    d.zCylinderStat = false;
    d.InsulationThickness = 20;
    d.PrimeUnAcceptable = true;
    d.SecondUnAcceptable = true;
    d.HeatingNotSuitableForElemetelMethod = d.CIFail = d.TargetFail = true;
    d.ElFail = false;
    const QStringList printed = draw(19);
    // Entries stand in printing order. The last reason takes two printed lines and therefore two
    // entries.
    const QStringList expected{
        text(FailHeadings, d.Country),
        WorksheetLabel(240),
        WorksheetLabel(241),
        WorksheetLabel(245),
        WorksheetLabel(246, u"0.7"_s),
        u"The Boiler is not condensing and/or has an efficiency below 86%."_s,
        WorksheetLabel(247),
        WorksheetLabel(248),
        WorksheetLabel(249),
        WorksheetLabel(250),
        WorksheetLabel(252),
        WorksheetLabel(253),
        u"The heating system with the Elemental Method must use an efficient oil or gas boiler, "_s,
        u"heat pump, community heating with CHP, biogas or biomass fuel."_s,
    };
    // indexOf gives -1 when the heading is missing, and the slice below needs a real start, hence
    // the ASSERT.
    const qsizetype first = printed.indexOf(expected.front());
    ASSERT_GE(first, 0);
    // The slice has to match without gaps, so an extra, missing or swapped reason between the
    // heading and the last line fails. A list that ends early gives a shorter slice, which is
    // unequal too.
    EXPECT_EQ(printed.mid(first, expected.size()), expected);

    // All the reasons are still set here, so the list disappears because of this one flag.
    d.OtherFail = false;
    EXPECT_THAT(draw(19), Not(Contains(text(FailHeadings, d.Country))));
}

// The target method over two pages, as the page routine lays it out and draws it: every row on
// one page, the working on the page with room for it.
TEST_F(Sap970CompliancePagesTest, TargetMethodRunsOnOverPagesOnceEach) {
    TDwelling& d = useHouse();
    // The passes below run with the preview off, where any of these failures would hide section 22
    // and leave nothing to lay out.
    d.TargetFail = false;
    d.RoofToHigh = d.ExpWallToHigh = d.ExpFloorToHigh = d.GroundFloorToHigh = false;
    TElement& wall = *d.ElementCollection->object(0);
    for (int n = 0; n < 60; ++n)
        AddSap970Opening(wall, WindowRooflightDoorElements::id_Window, 0.1, 2.0,
                         Orientations::id_S);
    // Counted after the loop, so openings the wall already had are included; they are renamed
    // below as well.
    const int openings = wall.GlassCollection->count();
    // Numbered descriptions, "Opening 0" upwards, let each opening be recognised on whatever page
    // it lands.
    for (int o = 0; o < openings; ++o)
        wall.GlassCollection->object(o)->old()->ChangeDescription(u"Opening %1"_s.arg(o));
    // Sets up the page as draw does, but for a given page number, with the preview off and with
    // measuring switched on or off. Both passes use it, so they start a page from the same state.
    const auto call = [this](int Page, bool Measure) {
        int page = Page;
        PrepareReportPage(device, 600, 600, page);
        device.clear();
        gPrint.GlobalMeasureOnly = Measure;
        gSapReport.SAPSectionPreview = false;
        gSapReport.SAPFirstSectionOnPage = true;
        gPrint.GlobalPrintX = LeftMarginInches(false);
        gPrint.GlobalWorksheetColumns[0] = gPrint.GlobalPrintX;
        gSapReport.Sections.checkAll();
        return DrawSAP2001Section(22, Page);
    };
    // Both lists are emptied once before the dry run and not again before the drawing, so the
    // layout found by measuring is still there when the pages are drawn.
    gSapReport.SAPTargetUvalueRowKeys.clear();
    gSapReport.SAPPageStarts.clear();
    int pages = 0;
    // Starting from PageFull lets the first page run. The loop goes on while a page reports that
    // it is full, and the limit of 10 stops a layout that never completes.
    for (SectionResult r = SectionResult::PageFull; r == SectionResult::PageFull && pages < 10;) {
        ++pages;
        // The start of a page is added before that page is measured, so the list has one entry for
        // each page up to the current one.
        gSapReport.SAPPageStarts.append(u"22"_s);
        r = call(pages, true);
    }
    ASSERT_LT(pages, 10);
    EXPECT_GE(pages, 2);
    int workings = 0;
    std::map<QString, int> described;
    for (int page = 1; page <= pages; ++page) {
        call(page, false);
        // Summed over all pages, so a working that is missing and one repeated on a second page
        // both show up in the total.
        workings += static_cast<int>(textCalls(u"Target U-value prior to adjustments"_s).size());
        for (const CanvasCall& c : device.calls())
            if (c.Kind == CanvasCallKind::WrappedText && c.Text.startsWith(u"Opening "_s))
                ++described[c.Text];
    }
    gPrint.GlobalMeasureOnly = false;
    EXPECT_EQ(workings, 1) << "the working once, on its page";
    // As many different descriptions as openings means none was lost at a page break; the counts
    // of 1 below mean none was printed on both sides of it.
    EXPECT_EQ(described.size(), static_cast<std::size_t>(openings));
    for (const auto& [opening, count] : described)
        EXPECT_EQ(count, 1) << opening.toStdString();
}

// The compliance statement closing a page is measured in the dry run as it is drawn: the page's
// last line stays above the bottom limit.
TEST_F(Sap970CompliancePagesTest, StatementLinesAreMeasuredInTheDryRun) {
    useHouse();
    // Returns the y at which section 24 leaves the print position. Both passes begin on a freshly
    // prepared first page, so the two values can be compared directly.
    const auto bottomAfter = [this](bool Measure) {
        int page = 1;
        PrepareReportPage(device, 600, 600, page);
        device.clear();
        gPrint.GlobalMeasureOnly = Measure;
        gSapReport.SAPSectionPreview = false;
        gSapReport.SAPFirstSectionOnPage = true;
        gPrint.GlobalPrintX = LeftMarginInches(false);
        gPrint.GlobalWorksheetColumns[0] = gPrint.GlobalPrintX;
        gSapReport.Sections.checkAll();
        DrawSAP2001Section(24, 1);
        return gPrint.GlobalPrintY;
    };
    const double measured = bottomAfter(true);
    const double drawn = bottomAfter(false);
    gPrint.GlobalMeasureOnly = false;
    // A line drawn but not measured would leave the drawn y further down than the measured one,
    // and a page could then overrun its bottom limit.
    EXPECT_DOUBLE_EQ(measured, drawn);
}

// The house's sections 19 to 24 as a PDF: each heading and the statement.
TEST_F(Sap970CompliancePagesTest, CompliancePagesPdf) {
    TDwelling& d = useHouse();
    d.TargetFail = d.CIFail = d.ElFail = false;
    d.RoofToHigh = d.ExpWallToHigh = d.ExpFloorToHigh = d.GroundFloorToHigh = false;
    // Unlike draw, this switches on just the two boxes under test, so the report run has to choose
    // its sections from them.
    for (const SectionBox box : {SectionBox::PartLcheckCB, SectionBox::PartLComplianceCB})
        gSapReport.Sections.setChecked(box, true);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"sap970-compliance.pdf"_s);
    ReportRun run;
    run.Kind = KivoProducts::id_SAP;
    const ReportRunResult result = RunReportToPdf(file, run);
    ASSERT_TRUE(result.Ok) << result.ErrorText.toStdString();
    // The copy is taken while folder exists; QTemporaryDir deletes its contents when it goes out
    // of scope.
    keepCopy(file);
    const QString pdf = pdfText(file);
    // The report has already been produced and its result checked here, so without the tool only
    // the look at the text is skipped.
    if (pdf.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    for (const QString& expected :
         {text(ElementalMethodHeadings, d.Country), text(AssessedForLines, d.Country),
          text(TargetUvalueMethodNames, d.Country), text(CarbonIndexMethodNames, d.Country),
          u"Zone controls"_s, text(SatisfiedLines1, d.Country)})
        EXPECT_TRUE(pdf.contains(expected)) << expected.toStdString();
}

} // namespace
