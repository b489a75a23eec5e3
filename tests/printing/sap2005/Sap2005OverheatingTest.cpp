/*
 * Checks the overheating page against figures read back from the dwelling it was drawn for, using
 * a recording device instead of a printer. One test draws the section alone as a preview and
 * compares its whole text, line by line, with rows built from the dwelling's own getters. The
 * other lays out whole reports for a growing number of windows and counts headings, window
 * descriptions and closing blocks over the pages. The expected figures come from the model, so
 * these tests cover layout and choice of values, not the calculation.
 */
#include "printing/sap2005/Sap2005Overheating.h"

#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/text/NumberFormat.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "tests/printing/sap2005/Sap2005WorksheetTestSupport.h"

#include <gmock/gmock.h>
#include <map>

namespace {

using ::testing::ElementsAreArray;

// The texts of each print line of the recording, left to right, joined by " | " (wrapped texts
// by their box's top line).
std::vector<std::string> lineTexts(const RecordingPrintDevice& Device) {
    // Keyed by y, then by x, so iteration yields lines from top to bottom and cells from left to
    // right whatever order they were drawn in. Texts that start at the same point are joined
    // without a separator. The device has to hold a single page, because lines at the same height
    // on two pages would merge into one.
    std::map<int, std::map<int, QString>> lines;
    for (const CanvasCall& call : Device.calls()) {
        if (call.Kind == CanvasCallKind::TextOut && !call.Points.isEmpty())
            lines[call.Points.front().y()][call.Points.front().x()] += call.Text;
        else if (call.Kind == CanvasCallKind::WrappedText)
            lines[call.Box.Top][call.Box.Left] += call.Text;
    }
    std::vector<std::string> result;
    for (const auto& [y, texts] : lines) {
        QStringList parts;
        for (const auto& [x, text] : texts)
            parts << text;
        result.push_back(parts.join(QStringLiteral(" | ")).toStdString());
    }
    return result;
}

// Joins cells with the same separator as lineTexts, so an expected line and a recorded one compare
// as plain strings.
std::string J(std::initializer_list<QString> Parts) {
    return QStringList(Parts).join(QStringLiteral(" | ")).toStdString();
}

QString F2(double V) {
    return FormatFixed(V, 2);
}
QString F4(double V) {
    return FormatFixed(V, 4);
}

using Sap2005OverheatingTest = Sap2005WorksheetTest;

// The section preview of the house's page, line by line: the heading block, the shading and
// summer gains tables of its four windows (not its solid door) and the closing block.
TEST_F(Sap2005OverheatingTest, PageOfTheHouseLineByLine) {
    // The reference is kept past the drawing, and the expected texts below are read from it
    // afterwards, so they reflect the state the page was printed from.
    TSAP_V98_Dwelling& d = useHouse();
    gSapReport.SAPWorksheetKind = 0;
    drawAlone(62);
    EXPECT_EQ(lastResult, SectionResult::Complete);
    const int version = d.getSAPVersion();
    std::vector<std::string> expected{
        J({QStringLiteral("Summer Overheating Assessment")}),
        J({QStringLiteral("Ventilation rate during hot weather (ach)"),
           F4(d.OverheatingEnterAirChangeValue)}),
        J({QStringLiteral("Summer ventilation heat loss coefficient"), F4(d.HvSummer)}),
        J({QStringLiteral("Transmission heat loss coefficient"), F4(d.Box[35])}),
        J({QStringLiteral("Summer heat loss coefficient"),
           F4(d.HeatLossEoefficientUnderSummerConditions)}),
        J({QStringLiteral("Solar shading")}),
        J({QStringLiteral("Z blinds"), QStringLiteral("Solar"), QStringLiteral("Overhangs"),
           QStringLiteral("Z summer")}),
        J({QStringLiteral("access")}),
    };
    // Kept apart from the shading rows because one loop over the openings fills both tables, while
    // the page prints the shading table to its end before the gains table begins. The two are
    // joined after the loop.
    std::vector<std::string> gains{
        J({QStringLiteral("Solar gains")}),
        J({QStringLiteral("Area"), QStringLiteral("Flux"), QStringLiteral("g & FF"),
           QStringLiteral("Shading")}),
    };
    int windows = 0;
    for (const V98WorksheetOpening& opening : V98WorksheetOpenings(d)) {
        const TGlassElementV98& o = *opening.Opening;
        // The solid door is among the worksheet openings too, but the page gives it no row in
        // either table.
        if (o.WindowRooflightDoorElement != WindowRooflightDoorElements::id_Window)
            continue;
        ++windows;
        const QString name =
            o.getGlassElementTypeName() + o.getzGlassElementName(true, true, d.BuildingFaces);
        // Both tables show this factor, as the last cell of the shading row and as the shading
        // cell of the gains row.
        const QString zsummer =
            F2(o.getZsummer(d.SAP_981, false, d.V98SAPType, d.BuildingFaces, d.Country, version));
        expected.push_back(J({name, F2(o.getZblinds()),
                              F2(o.getGlassSolarAccessFactorV98(
                                  GlassSolarAccessFactorTypes::id_SolarAccessFactorForSummerType,
                                  d.SAP_981, false, d.V98SAPType, d.Country, version)),
                              F2(o.getZoverhangs(d.BuildingFaces)), zsummer}));
        // The description is a line of its own below the window's figures, so it becomes a
        // separate entry and not a further cell.
        expected.push_back(o.Description.toStdString());
        const TransmittanceTypes solar = TransmittanceTypes::id_SolarTransmittanceType;
        // A gains row has six cells under four headings: the name on the left and the resulting
        // gain on the right have none. The transmittance and the frame factor share the cell under
        // "g & FF", joined by " x ", and the area carries its 0.9 factor as text. The gain has
        // four decimals, the figures before it two.
        gains.push_back(
            J({name, QStringLiteral("0.9 x %1 ").arg(F2(o.getGlassArea())),
               F2(o.GetFlux(FluxSeasons::id_SummerFluxSeason, d.BuildingFaces)),
               F2(o.getTransmittanceFactors(solar)) + QStringLiteral(" x ") +
                   F2(o.getFrameFactor(solar, false, d.V98SAPType, false)),
               zsummer,
               F4(o.getGSummerSolar(d.SAP_981, false, false, d.V98SAPType, 7, d.LocationInCountry,
                                    d.BuildingFaces, version, nullptr, d.Country))}));
        gains.push_back(o.Description.toStdString());
    }
    // Stops the test if the loop found no windows or too few, since the expected tables would then
    // shrink to little more than their headings.
    ASSERT_EQ(windows, 4);
    // The house's region is not entered: its temperature is that of region 0, which the page
    // names.
    ASSERT_EQ(d.OverheatingBuildingRegionz, -1);
    expected.insert(expected.end(), gains.begin(), gains.end());
    const std::vector<std::string> closing{
        J({QStringLiteral("Internal gains"), F4(d.Box[55])}),
        J({QStringLiteral("Total summer gains"), F4(d.TotalSummerGains)}),
        J({QStringLiteral("Summer gain/loss ratio"), F4(d.SummerGainLossRation)}),
        J({QStringLiteral("Region: "), QStringLiteral("UK Average")}),
        J({QStringLiteral("Mean summer external temperature"), F4(d.TeSummer)}),
        J({QStringLiteral("Thermal mass parameter"), F4(d.OverheatingTMP)}),
        J({QStringLiteral("Thermal mass temperature increment"), F4(d.DeltaTMass)}),
        J({QStringLiteral("Threshold temperature = %1 + %2 + %3 =")
               .arg(F2(d.TeSummer), F2(d.SummerGainLossRation), F2(d.DeltaTMass)),
           F4(d.Tthreshold)}),
        J({QStringLiteral("Likelihood of high internal temperature"),
           getOverheatingLikelihoodStr(false, d.Tthreshold)}),
    };
    expected.insert(expected.end(), closing.begin(), closing.end());
    // The match is exact in order and number, so a line too many on the page fails as surely as a
    // missing one.
    EXPECT_THAT(lineTexts(device), ElementsAreArray(expected));
    // The columns are back after the section.
    EXPECT_DOUBLE_EQ(gPrint.GlobalWorksheetColumns[2], LeftMarginInches(false) + 3.5);
}

// The report's overheating page of houses with more and more windows, alone and below the input
// data: over its pages each window once in each table, the heading block and the closing block
// once; where the tables end too low on a page for the closing block, it heads the next page.
TEST_F(Sap2005OverheatingTest, ClosingBlockOnceOnThePageWithRoomForIt) {
    // Counts the pages that carry the closing block but no window rows. It has to end above zero,
    // or the sizes tried below would not have reached the case the test is about.
    int movedToNextPage = 0;
    for (int row = 0; row < 34; ++row) {
        // Alone, and below the input data, which the page begins under.
        const bool belowInputData = row % 2 == 1;
        // Two successive rows share a window count, one without and one with the input data: rows
        // 0 and 1 use 20 windows, rows 2 and 3 use 23, and rows 32 and 33 use 68. The step of
        // three moves the end of the tables to different heights on the page.
        const int added = 20 + 3 * (row / 2);
        resetForRow();
        useHouse([added](TSAP_V98_Dwelling& d) { withManyWindows(d, added); });
        gSapReport.Sections.setChecked(SectionBox::PartLComplianceCB, true);
        gSapReport.Sections.setChecked(SectionBox::InputDataCB, belowInputData);
        const int pages = layOutReport();
        // Collected over the whole report and not page by page, because the tables may break
        // between any two windows.
        std::map<QString, int> described;
        int headings = 0;
        int closings = 0;
        // Recorded calls hold device pixels, so the page limit is converted before it is compared
        // with them.
        const int bottom = px(gPrint.GlobalPageBottomLimit);
        for (int page = 1; page <= pages; ++page) {
            drawReportPage(page);
            bool rowsOnPage = false;
            for (const CanvasCall& call : device.calls()) {
                // Window descriptions are the wrapped texts that begin with "Opening ", which
                // makes them a marker for table rows. Their boxes may pass the limit by one pixel
                // to allow for rounding.
                if (call.Kind == CanvasCallKind::WrappedText && call.Text.startsWith(u"Opening ")) {
                    ++described[call.Text];
                    rowsOnPage = true;
                    EXPECT_LE(call.Box.Bottom, bottom + 1) << added;
                }
            }
            headings +=
                static_cast<int>(textCalls(QStringLiteral("Summer Overheating Assessment")).size());
            const std::vector<CanvasCall> likelihood =
                textCalls(QStringLiteral("Likelihood of high internal temperature"));
            closings += static_cast<int>(likelihood.size());
            // The likelihood line is the last of the closing block, so finding it above the limit
            // means the block was not cut off at the page end.
            if (!likelihood.empty()) {
                EXPECT_LE(likelihood.front().Points.front().y(), bottom) << added;
                movedToNextPage += rowsOnPage ? 0 : 1;
            }
        }
        // There must be as many different descriptions as windows added. The loop below then asks
        // for two of each, one from the shading table and one from the gains table, so a window
        // lost or repeated at a page break shows up.
        EXPECT_EQ(described.size(), static_cast<std::size_t>(added)) << added;
        for (const auto& [text, count] : described)
            EXPECT_EQ(count, 2) << text.toStdString() << " with " << added;
        EXPECT_EQ(headings, 1) << added;
        EXPECT_EQ(closings, 1) << added;
    }
    EXPECT_GT(movedToNextPage, 0) << "no case left the closing block to the next page";
}

} // namespace
