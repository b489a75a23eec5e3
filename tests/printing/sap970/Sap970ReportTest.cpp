/*
 * Checks the SAP 9.70 worksheet and summary pages as printed rows, single sections first and the
 * whole report as a PDF last. A house is built, changed if need be, recalculated and selected; one
 * section then goes through the dispatcher onto an emptied recording device, and the recorded
 * calls are sorted into rows by column. Expected rows take most of their numbers from the
 * dwelling's own result boxes, so these tests cover labels, columns, decimals and order rather
 * than the calculation. The print and report globals carry the page state between the steps and
 * have to be set before each drawing.
 */
#include "core/CoreGlobals.h"
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "printing/sap970/Sap970SectionDispatcher.h"
#include "printing/sapreport/ReportRunner.h"
#include "printing/sapreport/SapPageRoutine.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SapSummaryPages.h"
#include "printing/sapreport/WorksheetLabelTexts.h"
#include "sap2005/sap970/TDwelling.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/printing/sap2005/Sap2005WorksheetTestSupport.h"
#include "tests/sap2005/Sap2005TestDwelling.h"
#include "tests/sap2005/support/Sap970TestDwelling.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;

// The fields of a PrintedRow run from the text at the left margin through columns 1 to 4. A title
// row has nothing in the first two, which sets it apart from a row with a label.
PrintedRow titles(const QString& C2, const QString& C3, const QString& C4) {
    return {{}, {}, C2, C3, C4, {}};
}
// This helper and the next two differ only in the column that holds the value. Since whole rows
// are compared, a right number in the wrong column still fails.
PrintedRow c2(const QString& Text, const QString& Value) {
    return {Text, {}, Value, {}, {}, {}};
}
PrintedRow c3(const QString& Text, const QString& Value) {
    return {Text, {}, {}, Value, {}, {}};
}
PrintedRow c4(const QString& Text, const QString& Value) {
    return {Text, {}, {}, {}, Value, {}};
}
PrintedRow values(const QString& Text, const QString& C2, const QString& C3, const QString& C4) {
    return {Text, {}, C2, C3, C4, {}};
}
// For rows whose label stands in column 1 instead of at the left margin.
PrintedRow indented(const QString& Label, const QString& C2, const QString& C3 = {},
                    const QString& C4 = {}) {
    return {{}, Label, C2, C3, C4, {}};
}
QString label(int Number) {
    return WorksheetLabel(Number);
}
// Takes the label from wherever the row has it, at the margin or in column 1. A title row has
// neither and gives an empty string, so the result keeps one entry per row.
std::vector<QString> texts(const std::vector<PrintedRow>& Rows) {
    std::vector<QString> result;
    for (const PrintedRow& row : Rows)
        result.push_back(row.Text.isEmpty() ? row.Column1 : row.Text);
    return result;
}

// The SAP 9.70 dispatcher's columns: 3.5, 4.5, 5.75 inches from column 0.
WorksheetColumns sap970Columns(double Column0) {
    // The font comes first because column 1 is found by measuring a text, and its width depends on
    // the font in use.
    SetBasePrintFont();
    // With column 0 at 0.5 inches, columns 2, 3 and 4 lie at 4.0, 5.0 and 6.25 inches. These
    // offsets have to follow the dispatcher's, or values are sorted into the wrong column and the
    // row comparisons fail.
    return {Column0, Column0 + TextWidthInches(u"House type   "_s), Column0 + 3.5, Column0 + 4.5,
            Column0 + 5.75};
}

class Sap970ReportTest : public PrintingTest {
protected:
    // Change runs before Recalc, so the results follow from the changed input. It is a plain
    // function pointer, which means a lambda passed here cannot capture anything.
    TDwelling& useHouse(void (*Change)(TDwelling&) = nullptr) {
        auto made = MakeSap970House();
        if (Change != nullptr)
            Change(*made);
        {
            const SuppressMessagesGuard quiet;
            made->Recalc(true);
        }
        // The collection takes over the dwelling; house merely points to it and changes with the
        // next call.
        house = &addAndSelect(std::move(made));
        return *house;
    }
    // One section through the dispatcher, alone at the top of an emptied page, for the section
    // preview (every row, no fit tests) or the report.
    std::vector<PrintedRow> drawSection(int Section, bool Preview = true) {
        int page = 1;
        PrepareReportPage(device, 600, 600, page);
        // Removes what preparing the page may have drawn, which would otherwise turn up as extra
        // rows.
        device.clear();
        // The section boxes are left as they are here, so a call with Preview false depends on the
        // boxes the test has ticked.
        gSapReport.SAPSectionPreview = Preview;
        gSapReport.SAPFirstSectionOnPage = true;
        const double x0 = LeftMarginInches(false);
        gPrint.GlobalPrintX = x0;
        gPrint.GlobalWorksheetColumns[0] = x0;
        lastResult = DrawSAP2001Section(Section, 1);
        // The rows are sorted with the same x0 the drawing started from; a different origin would
        // shift all the columns.
        return PrintedRows(device, sap970Columns(x0));
    }
    // A section that draws nothing gives an empty string, which the table of Irish headings uses
    // for the sections left out.
    QString firstText(int Section) {
        const std::vector<PrintedRow> rows = drawSection(Section);
        return rows.empty() ? QString() : rows.front().Text;
    }

    TDwelling* house = nullptr;
    // Holds the result of the latest drawing. It starts as PageFull, so an expected Complete has
    // to come from a section that really ran.
    SectionResult lastResult = SectionResult::PageFull;
};

TEST_F(Sap970ReportTest, UnitedKingdomVentilationWaterAndGainsRowByRow) {
    const TDwelling& d = useHouse();
    // The expected rows hold only for a house without a pressure test. The assertion stops here if
    // the test house changes, instead of leaving a long list of differing rows.
    ASSERT_NE(d.PressTest, PressTests::id_PressTest);
    // Two decimals unless stated otherwise; box 42, for instance, is printed with four and box 11
    // with none.
    const auto box = [&d](int n, int decimals = 2) { return Fixed(d.Box[n], decimals); };
    std::vector<PrintedRow> ventilation{
        TextRow(u"2. Ventilation rate"_s),
        titles({}, {}, u"m³ per hour"_s),
        values(label(107), Fixed(d.VentValues[1], 0), u"x  40"_s, box(7)),
        values(label(108), Fixed(d.VentValues[2], 0), u"x  20"_s, box(8)),
        values(label(109), Fixed(d.VentValues[3], 0), u"x  10"_s, box(9)),
        values(u"Other"_s, {}, u"x  10"_s, box(143)),
        titles({}, {}, u"Air changes per hour"_s),
        c4(label(110), box(10)),
        c2(label(113), box(11, 0)),
        c4(label(114), box(12)),
        c4(label(d.ConstructionType == ConstructionTypes::id_Masonry ? 116 : 115), box(13)),
    };
    // The floor row belongs in the middle of the list, so the vector is built in steps. An
    // unsealed timber floor takes label 117, other floors 118, and a floor that is not timber has
    // no row.
    if (d.FloorType != FloorTypes::id_NonTimber)
        ventilation.push_back(
            c4(label(d.FloorType == FloorTypes::id_UnsealedTimber ? 117 : 118), box(14)));
    for (const PrintedRow& row :
         {c4(label(d.DraughtLobby == DraughtLobbys::id_DraughtLobby ? 189 : 119), box(15)),
          c3(label(120), box(16)), c4(label(121), box(17)), c4(label(112), box(19)),
          c2(label(122), box(20)), c2(label(123), box(21))})
        ventilation.push_back(row);
    // The three rows that follow are those of natural ventilation; with mechanical ventilation and
    // heat recovery label 124 is printed and 126 and 188 are not.
    ASSERT_EQ(d.VentType, BuildingVentilations::id_Natural);
    ventilation.push_back(TextRow(label(126)));
    ventilation.push_back(c4(label(188), box(23)));
    ventilation.push_back(c4(label(127), box(25)));
    EXPECT_THAT(drawSection(2), ElementsAreArray(ventilation));

    // A boiler-fed cylinder with its loss from a factor (box 44 0).
    ASSERT_EQ(d.Box[44], 0);
    std::vector<PrintedRow> water{
        TextRow(u"4. Water heating energy requirements"_s),
        titles({}, {}, u"GJ/year"_s),
        c4(label(131), box(39)),
        c4(label(133), box(40)),
        c2(label(135), box(41)),
        c2(u"Volume factor"_s, box(144)),
        c2(label(136), box(42, 4)),
        c4(label(137), box(43)),
        TextRow(label(138)),
        c4(label(143), box(48)),
        c4(label(144), box(49)),
    };
    // A value of -1 in box 50 stands for no value: the row is left out, and -1 must not appear on
    // paper.
    if (d.Box[50] != -1)
        water.push_back(c2(label(145), box(50)));
    water.push_back(c4(label(146), box(51)));
    water.push_back(c4(label(147), box(52)));
    EXPECT_THAT(drawSection(4), ElementsAreArray(water));

    EXPECT_THAT(drawSection(5), ElementsAreArray({
                                    TextRow(u"5. Internal gains"_s),
                                    titles({}, {}, u"GJ/year"_s),
                                    titles({}, {}, u"Watts"_s),
                                    c4(label(148), box(53)),
                                    c4(label(217), box(140)),
                                    c4(label(149), box(54)),
                                    c4(label(150), box(55)),
                                }));
    EXPECT_THAT(drawSection(8),
                ElementsAreArray({TextRow(u"8. Degree-days"_s), c4(label(164), box(78)),
                                  c4(label(165), box(79)), c4(label(166), box(80))}));
}

TEST_F(Sap970ReportTest, UnitedKingdomSpaceHeatingCostsRatingAndEmissionsRowByRow) {
    TDwelling& d = useHouse();
    // Secondary heating brings in the row with label 187. The rating is needed for section 11,
    // which without one prints a reason in place of the figures.
    ASSERT_NE(d.SecondFraction, 0);
    ASSERT_TRUE(d.HasSAPRating());
    const auto box = [&d](int n, int decimals = 2) { return Fixed(d.Box[n], decimals); };
    EXPECT_THAT(drawSection(9), ElementsAreArray({
                                    TextRow(u"9. Space heating requirement"_s),
                                    titles({}, {}, u"GJ/year"_s),
                                    c4(label(167), box(81)),
                                    c3(label(168), box(82)),
                                    c3(label(169), box(83)),
                                    c3(label(170), box(84)),
                                    c4(label(171), box(85)),
                                    c4(label(172), box(86)),
                                    c4(label(173), box(87)),
                                }));
    // Gas main and secondary heating, a boiler-fed cylinder: one water heating row at the main
    // fuel's price.
    const std::vector<PrintedRow> costs = drawSection(10);
    ASSERT_GE(costs.size(), 5u);
    EXPECT_EQ(costs[0], TextRow(u"10. Fuel costs"_s));
    EXPECT_EQ(costs[1], titles(u"GJ/year"_s, u"Fuel price"_s, u"£/year"_s));
    // The price in column 3 of this row is not compared with a figure of its own; it serves as the
    // expected price of the water heating row below.
    EXPECT_EQ(costs[2].Text, label(174));
    EXPECT_EQ(costs[2].C2, box(85));
    EXPECT_EQ(costs[2].C4, box(88));
    EXPECT_EQ(costs[3].Text, label(187));
    EXPECT_EQ(costs[4], TextRow(label(175)));
    EXPECT_EQ(costs[5], indented(label(180), box(51), costs[2].C3, box(94)));
    // The total is looked up as the last row, so rows between the water heating and the total do
    // not disturb the check.
    EXPECT_EQ(costs.back(), c4(label(183), box(97)));

    EXPECT_THAT(drawSection(11), ElementsAreArray({
                                     TextRow(u"11. SAP rating"_s),
                                     c4(label(184), box(98)),
                                     c4(label(185), box(99)),
                                     c4(u"SAP value"_s, Fixed(d.getSAPvalue())),
                                     c4(label(186), d.getSAPratingAsStr()),
                                 }));
    // The rating in bold, the value above it not.
    EXPECT_TRUE(textCalls(d.getSAPratingAsStr()).front().Font.Style.testFlag(FontStyle::Bold));
    EXPECT_FALSE(textCalls(Fixed(d.getSAPvalue())).front().Font.Style.testFlag(FontStyle::Bold));

    std::vector<PrintedRow> emissions{
        TextRow(u"12. Carbon dioxide emissions"_s),
        titles(u"Energy"_s, u"Emission"_s, u"Annual emissions"_s),
        titles(u"GJ/year"_s, u"factor"_s, u"kg/year"_s),
    };
    // Water heating comes first although its box has the lowest number in a different group, so
    // the energies are listed by hand while labels, factors and results simply count up.
    const double energy[] = {d.Box[51], d.Box[85], d.Box[86], d.Box[87]};
    // For n = 0 the row has label 218, the energy of box 51, factor 1 and the emission of box 101;
    // for n = 3 it has label 221, box 87, factor 4 and box 104.
    for (int n = 0; n < 4; ++n)
        emissions.push_back(values(label(218 + n), Fixed(energy[n]),
                                   Fixed(d.CO2emmFactors[n + 1], 0), box(101 + n, 0)));
    emissions.push_back(c4(label(222), box(105, 1)));
    emissions.push_back(c4(u"Carbon Factor (CF)"_s, box(106, 1)));
    emissions.push_back(c4(u"Carbon Index (CI)"_s, box(107, 1)));
    EXPECT_THAT(drawSection(12), ElementsAreArray(emissions));
}

// The ventilation rows by their inputs: a pressure test replaces the infiltration rows, a floor
// type not given has a label of its own, a solid floor none.
TEST_F(Sap970ReportTest, VentilationRowsFollowTheirInputs) {
    // Each row changes an input before the recalculation and names the label numbers that must
    // then be printed or missing. Values are not compared here.
    const struct {
        void (*Change)(TDwelling&);
        std::vector<int> Present;
        std::vector<int> Absent;
    } rows[] = {
        {[](TDwelling& d) {
             d.PressTest = PressTests::id_PressTest;
             d.VentValues[7] = 7.5;
         },
         {111},
         {113, 114, 119, 120, 121}},
        {[](TDwelling& d) { d.FloorType = FloorTypes::id_UndefinedFloorType; }, {276}, {111}},
        {[](TDwelling& d) { d.FloorType = FloorTypes::id_NonTimber; }, {}, {117, 118, 276}},
        {[](TDwelling& d) { d.VentType = BuildingVentilations::id_MechWithRecover; },
         {124},
         {126, 188}},
    };
    for (const auto& row : rows) {
        resetForRow();
        useHouse(row.Change);
        // Reduced to labels, so the check does not depend on where in the section a row stands.
        const std::vector<QString> printed = texts(drawSection(2));
        for (const int present : row.Present)
            EXPECT_THAT(printed, Contains(label(present))) << present;
        for (const int absent : row.Absent)
            EXPECT_THAT(printed, Not(Contains(label(absent)))) << absent;
    }
}

// Heat losses: a UK window behind the 0.9 multiplier, a door plain; the element rows; the totals.
TEST_F(Sap970ReportTest, HeatLossAndSolarGainRows) {
    const TDwelling& d = useHouse();
    const std::vector<PrintedRow> losses = drawSection(3);
    EXPECT_EQ(losses.front(), TextRow(u"3. Heat losses and heat loss parameter"_s));
    // Found by its beginning, because the printed text may go on after the word.
    const auto window = std::ranges::find_if(
        losses, [](const PrintedRow& r) { return r.Text.startsWith(u"Window"_s); });
    // Stops the test before the iterator is read; at the end of the list there is no row to look
    // at.
    ASSERT_NE(window, losses.end());
    EXPECT_EQ(window->C3, u"0.9 x "_s + Fixed(Sap970House::WindowU));
    const auto door = std::ranges::find_if(
        losses, [](const PrintedRow& r) { return r.Text.startsWith(u"Solid door"_s); });
    ASSERT_NE(door, losses.end());
    // The door's own text is reused as the expected one, so this compares the columns: area, plain
    // U-value, and their product as the heat loss.
    EXPECT_EQ(*door, values(door->Text, Fixed(Sap970House::DoorArea), Fixed(Sap970House::DoorU),
                            Fixed(Sap970House::DoorArea * Sap970House::DoorU)));
    // Contains rather than an index, as the position of the wall among the element rows is not
    // what is being tested.
    EXPECT_THAT(losses, Contains(values(ElementTypeName(ElementTypes::id_ExposedWall),
                                        Fixed(Sap970House::WallArea), Fixed(Sap970House::WallU),
                                        Fixed(Sap970House::WallArea * Sap970House::WallU))));
    EXPECT_EQ(losses.back(), c4(label(130), Fixed(d.Box[38])));

    const std::vector<PrintedRow> gains = drawSection(6);
    EXPECT_EQ(gains.front(), TextRow(u"6. Solar gains"_s));
    EXPECT_EQ(gains.back(), c4(label(156), Fixed(d.Box[69])));
    EXPECT_THAT(texts(gains), Contains(label(152)));
}

// A dwelling in the Republic of Ireland: the worksheet runs 1, fabric, ventilation, 4, 6 (as 5),
// 9 (as 6), 11 (as 7); internal gains print nothing; 7, 8, 10 and 12 are left out.
TEST_F(Sap970ReportTest, SouthernIrelandOrderAndHeadings) {
    useHouse([](TDwelling& d) { d.Country = Countries::id_SoutherIreland; });
    // Section is the number given to the dispatcher, not the number printed: section 9, for
    // example, prints the heading that starts with 6, because the sections left out do not count.
    const struct {
        int Section;
        const char* Heading; // empty: nothing is drawn
    } rows[] = {
        {1, "1. Overall dwelling dimensions"},
        {2, "2. Rate of heat losses through the building fabric"},
        {3, "3. Rate of heat losses due to ventilation"},
        {4, "4. Water heating"},
        {5, ""},
        {6, "5. Solar and other energy gains"},
        {7, ""},
        {8, ""},
        {9, "6. Space Heating"},
        {10, ""},
        {11, "7. Heat Energy Rating (HER)"},
        {12, ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(firstText(row.Section), QString::fromUtf8(row.Heading)) << row.Section;
        // A section left out also has to report Complete. PageFull would mean that the section
        // wants to continue on another page.
        EXPECT_EQ(lastResult, SectionResult::Complete) << row.Section;
    }
    // The Irish heat losses print the windows' plain U-values.
    const std::vector<PrintedRow> losses = drawSection(2);
    const auto window = std::ranges::find_if(
        losses, [](const PrintedRow& r) { return r.Text.startsWith(u"Window"_s); });
    ASSERT_NE(window, losses.end());
    // The same U-value as in the heat loss test, but without the "0.9 x " in front of it.
    EXPECT_EQ(window->C3, Fixed(Sap970House::WindowU));
}

// The sections each box of the sections to print selects; the section preview draws them all.
TEST_F(Sap970ReportTest, SectionSelection) {
    useHouse();
    // Looks at the recorded calls and not at the rows, so anything drawn at all counts, including
    // lines or pictures.
    const auto drawn = [this](int Section, bool Preview) {
        drawSection(Section, Preview);
        return !device.calls().empty();
    };
    const struct {
        SectionBox Box;
        int Section;
    } rows[] = {{SectionBox::zSAPWorksheetCB, 4},
                {SectionBox::zSAPWorksheetCB, 15},
                {SectionBox::CertificateCB, 25}};
    for (const auto& row : rows) {
        // A fresh selection has the box in question off, which the next check relies on: the
        // section must draw nothing and still report Complete.
        gSapReport.Sections = SectionsToPrint{};
        EXPECT_FALSE(drawn(row.Section, false)) << row.Section;
        EXPECT_EQ(lastResult, SectionResult::Complete);
        gSapReport.Sections.setChecked(row.Box, true);
        EXPECT_TRUE(drawn(row.Section, false)) << row.Section;
        // Emptied again before the preview is tried, so that drawing now shows the boxes are
        // ignored there.
        gSapReport.Sections = SectionsToPrint{};
        EXPECT_TRUE(drawn(row.Section, true)) << row.Section;
    }
    // Numbers that belong to no section draw nothing even in the preview, which otherwise shows
    // everything, and they count as complete.
    for (const int outside : {0, 27, 99}) {
        EXPECT_FALSE(drawn(outside, true));
        EXPECT_EQ(lastResult, SectionResult::Complete);
    }
}

// The summary page of a SAP 9.70 and a SAP 2005 dwelling: its texts, the lower block 8 inches
// down, the signature picture in its millimetre rectangle, none without a file.
TEST_F(Sap970ReportTest, SummaryPages) {
    QTemporaryDir userData;
    gCore.GlobalUserDataFolder = userData.path();
    // The picture is twice as wide as it is high. That ratio decides the height expected further
    // down.
    QImage signature(200, 100, QImage::Format_RGB32);
    signature.fill(Qt::blue);
    ASSERT_TRUE(signature.save(userData.filePath(u"sig.png"_s)));
    gPrint.SigFileName = u"sig.png"_s;
    // The rectangle is given by left, top and width in millimetres; no height is set, since it
    // follows from the picture.
    gPrint.mmSigLeft = 30;
    gPrint.mmSigTop = 200;
    gPrint.mmSigWidth = 50;

    // The texts below are filled in after the recalculation, as the summary prints them directly.
    TDwelling& d = useHouse();
    d.HouseType = u"Detached"_s;
    d.BuildingClient[0] = u"Mr A Client"_s;
    d.BuildingProjectStrs[2] = u"Plot 7, Green Lane"_s;
    d.BuildingProjectRef = u"REF-1"_s;
    // The summary is drawn as in the report, not as a preview, so its box has to be ticked.
    gSapReport.Sections.setChecked(SectionBox::CertificateCB, true);
    drawSection(25, false);
    EXPECT_EQ(lastResult, SectionResult::Complete);
    const QStringList printed = device.texts();
    for (const QString& expected :
         {u"SAP SUMMARY"_s,
          u"SAP Rating = %1  CI Index = %2"_s.arg(d.getSAPratingAsStr(),
                                                  d.getCarbonIndexRatingAsStr()),
          u"House type : Detached"_s, u"Client:-"_s, u"Mr A Client"_s, u"Project:-"_s,
          u"Plot 7, Green Lane"_s, u"Plot / Drawing Number :"_s,
          u"Reference / Summary Number : REF-1"_s})
        EXPECT_THAT(printed, Contains(expected)) << expected.toStdString();
    const std::vector<CanvasCall> reference = textCalls(u"Reference / Summary Number : REF-1"_s);
    ASSERT_EQ(reference.size(), 1u);
    EXPECT_GT(reference.front().Points.front().y(), px(8.0));
    const std::vector<CanvasCall> pictures = device.callsOf(CanvasCallKind::StretchDraw);
    // Checked before front() is used, and it also rules out a second picture on the page.
    ASSERT_EQ(pictures.size(), 1u);
    const PixelRect box = pictures.front().Box;
    // Millimetres become inches by dividing by 25.4: 30 mm is about 1.18 inches and the top at 200
    // mm about 7.87. One pixel of tolerance covers the rounding.
    EXPECT_NEAR(box.Left, px(30 / 25.4), 1);
    EXPECT_NEAR(box.Top, px(200 / 25.4), 1);
    EXPECT_NEAR(box.Right - box.Left, px(50 / 25.4), 1);
    // The height is 50 mm times 100 / 200, which is 25 mm.
    EXPECT_NEAR(box.Bottom - box.Top, px(25 / 25.4), 1) << "the picture's proportions";

    // Not first on its page: moved on; no signature file: no picture.
    gSapReport.SAPFirstSectionOnPage = false;
    // The dispatcher is called directly because drawSection would set SAPFirstSectionOnPage back
    // to true. PageFull asks for a new page, as the summary needs one to itself.
    EXPECT_EQ(DrawSAP2001Section(25, 1), SectionResult::PageFull);
    gPrint.SigFileName = u"missing.png"_s;
    drawSection(25, false);
    EXPECT_TRUE(device.callsOf(CanvasCallKind::StretchDraw).empty());
    EXPECT_THAT(device.texts(), Contains(u"SAP SUMMARY"_s));
    // The global outlives this test, while the folder it names is deleted when userData goes out
    // of scope.
    gCore.GlobalUserDataFolder.clear();
}

TEST_F(Sap970ReportTest, SignatureFileIsNeverLookedUpInTheCurrentFolder) {
    QTemporaryDir folder;
    QImage(4, 4, QImage::Format_RGB32).save(folder.filePath(u"here.png"_s));
    const QString before = QDir::currentPath();
    // With the folder made current, a plain relative lookup would find the picture, so an empty
    // result shows that the current folder is not consulted.
    QDir::setCurrent(folder.path());
    gCore.GlobalUserDataFolder.clear();
    EXPECT_EQ(SummarySignatureFile(u"here.png"_s), QString());
    // A full path is a different case: it names the file without any folder to search and comes
    // back unchanged.
    EXPECT_EQ(SummarySignatureFile(folder.filePath(u"here.png"_s)), folder.filePath(u"here.png"_s));
    // The current folder belongs to the whole process; left as it is, later tests would run in a
    // folder that no longer exists.
    QDir::setCurrent(before);
}

// A dwelling without a SAP rating: the worksheet and the summary print the reason whole.
TEST_F(Sap970ReportTest, DwellingWithoutRatingPrintsTheReason) {
    TDwelling& d = useHouse();
    d.PrimeTypeName = u"A system that no table holds"_s;
    {
        const SuppressMessagesGuard quiet;
        // useHouse has already calculated the house with a valid system, so the changed name takes
        // effect only through this second run.
        d.Recalc(false);
    }
    ASSERT_FALSE(d.HasSAPRating());
    const QString reason = d.getSAPratingAsStr();
    ASSERT_TRUE(reason.startsWith(u"No SAP rating: "_s));
    drawSection(11);
    // The reason is printed as wrapped text. Joining all such pieces and comparing for equality
    // shows that nothing is cut off, repeated or added.
    QString wrapped;
    for (const CanvasCall& call : device.calls())
        if (call.Kind == CanvasCallKind::WrappedText)
            wrapped += call.Text;
    EXPECT_EQ(wrapped, reason);
    // The missing rating must not reach the paper as the number -1.
    EXPECT_THAT(device.texts(), Not(Contains(u"-1"_s)));

    gSapReport.Sections.setChecked(SectionBox::CertificateCB, true);
    drawSection(25, false);
    wrapped.clear();
    // The summary can hold other wrapped texts, so only the rating line is collected. It also
    // carries the words around the rating, hence contains instead of equality below.
    for (const CanvasCall& call : device.calls())
        if (call.Kind == CanvasCallKind::WrappedText && call.Text.startsWith(u"SAP Rating = "_s))
            wrapped += call.Text;
    EXPECT_TRUE(wrapped.contains(reason)) << wrapped.toStdString();
}

// The whole SAP 9.70 report of the house as a PDF: as many pages as laid out, each section's
// heading in order, the summary last.
TEST_F(Sap970ReportTest, WholeReportPdf) {
    useHouse();
    // Only the worksheet and the summary are ticked, so the compliance sections stay out of this
    // report.
    for (const SectionBox box : {SectionBox::zSAPWorksheetCB, SectionBox::CertificateCB})
        gSapReport.Sections.setChecked(box, true);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"sap970-report.pdf"_s);
    ReportRun run;
    run.Kind = KivoProducts::id_SAP;
    const ReportRunResult result = RunReportToPdf(file, run);
    ASSERT_TRUE(result.Ok) << result.ErrorText.toStdString();
    keepCopy(file);
    // A negative count means the tool could not be run; the report itself has been checked by
    // then.
    const int pages = pdfPageCount(file);
    if (pages < 0)
        GTEST_SKIP() << "pdfinfo is not installed";
    // The count kept by the report run has to match the pages that ended up in the file, or the
    // layout and the drawing have gone apart.
    EXPECT_EQ(pages, gSapReport.PrintPageCount);
    const QString text = pdfText(file);
    qsizetype at = 0;
    for (const char* heading :
         {"1. Overall dwelling dimensions", "2. Ventilation rate",
          "3. Heat losses and heat loss parameter", "4. Water heating energy requirements",
          "5. Internal gains", "6. Solar gains", "7. Mean internal temperature", "8. Degree-days",
          "9. Space heating requirement", "10. Fuel costs", "11. SAP rating",
          "12. Carbon dioxide emissions", "Construction elements", "Windows, doors and rooflights",
          "Primary space heating", "SAP SUMMARY"}) {
        // The search starts where the previous heading was found, so a heading that stands only
        // further up counts as missing and the order is checked along with the presence.
        const qsizetype found = text.indexOf(QString::fromUtf8(heading), at);
        EXPECT_GE(found, at) << heading;
        // A heading not found gives -1 and leaves the position alone, so one failure does not
        // upset the search for the headings after it.
        if (found >= 0)
            at = found;
    }
}

} // namespace
