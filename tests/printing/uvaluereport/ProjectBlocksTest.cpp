/*
 * Checks the project and construction blocks at the head of a U-value report by where their texts
 * land on a recording device. The drawing functions start at gPrint.GlobalPrintY, move it down as
 * they print and set worksheet columns for what comes after, so the tests look at that shared
 * state as well as at the texts. Expected positions are worked out from measured text widths and
 * line heights instead of fixed pixel numbers. Tests that draw several cases reset the fixture and
 * start a new page before each one, so that texts and positions do not mix.
 */
#include "printing/uvaluereport/ProjectBlocks.h"

#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "printing/uvaluereport/UvalueReportOptions.h"
#include "tests/printing/PrintingTestSupport.h"
#include "uvalue/model/TConstruction.h"

#include <algorithm>

namespace {

class ProjectBlocksTest : public PrintingTest {
protected:
    ProjectBlocksTest() { startPage(); }
    // Points printing at the test device and puts the cursor one inch down, with the page limit at
    // 11 inches. Cases that call resetForRow call this afterwards, so that these values are the
    // ones in force.
    void startPage() {
        SetPrintCanvas(&device);
        gPrint.GlobalPrintY = 1.0;
        gPrint.GlobalPageBottomLimit = 11.0;
    }
    double lineHeight() {
        // Text height depends on the current font, so the base font is set before measuring.
        SetBasePrintFont();
        return TextHeightInches(QStringLiteral("Xy"));
    }
    double column(int n) const {
        return gPrint.GlobalWorksheetColumns[static_cast<std::size_t>(n)];
    }
    // The x and y in pixels of the one text-out of Text; fails when there is not exactly one.
    QPoint at(const QString& Text) const {
        const std::vector<CanvasCall> calls = textCalls(Text);
        EXPECT_EQ(calls.size(), 1U) << Text.toStdString();
        // EXPECT_EQ does not end the test, so an absent text gives (-1, -1) instead of reading the
        // front of an empty list.
        return calls.empty() ? QPoint(-1, -1) : calls.front().Points.front();
    }
    bool printed(const QString& Text) const { return !textCalls(Text).empty(); }

    // The first string is printed behind the element type, as in ": Wall - Cavity wall", and the
    // second as a text of its own.
    TConstruction construction{QStringLiteral("Cavity wall"), QStringLiteral("Brick and block")};
    UvalueReportOptions options;
};

TEST_F(ProjectBlocksTest, ProjectLinesTakeTheClientPlaceWhenThereIsNoClient) {
    construction.ConstructionProjectRef = QStringLiteral("J-7");
    construction.ConstructionProjectDate = QStringLiteral("3 May 2025");
    construction.ConstructionProjectStrs = {QStringLiteral("Mill Lane"), QStringLiteral("Unit 4")};
    DrawProjectInformation(KivoProducts::id_UvaluePro2003, &construction, options);

    EXPECT_FALSE(printed(QStringLiteral("Client")));
    const QPoint label = at(QStringLiteral("Project"));
    EXPECT_EQ(label.x(), px(LeftMarginInches(false)));
    // The values stand right of the widest label, "Reference", with the width of three more
    // letters as the gap. The first project line shares the line of its label and the second lies
    // below.
    EXPECT_EQ(at(QStringLiteral("Mill Lane")).x(),
              px(LeftMarginInches(false) + TextWidthInches(QStringLiteral("ReferenceXXX"))));
    EXPECT_EQ(at(QStringLiteral("Mill Lane")).y(), label.y());
    EXPECT_GT(at(QStringLiteral("Unit 4")).y(), label.y());
    EXPECT_TRUE(printed(QStringLiteral("J-7")));
    EXPECT_TRUE(printed(QStringLiteral("3 May 2025")));
    // The columns of what follows.
    EXPECT_DOUBLE_EQ(column(2), column(0) + 3.5);
    EXPECT_DOUBLE_EQ(column(5), column(0) + 6.5);
}

TEST_F(ProjectBlocksTest, BlockEndsOneLineBelowTheLongerOfClientAndProject) {
    struct Row {
        int ClientLines;
        int ProjectLines;
    };
    // Covers either side being longer, either side missing and both missing. For {3, 4} the block
    // takes 2 + 2 + 4 + 1 = 9 lines below the start at 1.0, and for {0, 0} it takes 5.
    const Row rows[] = {{3, 4}, {4, 3}, {0, 2}, {2, 0}, {0, 0}};
    for (const Row& row : rows) {
        resetForRow();
        startPage();
        TConstruction c(QStringLiteral("Wall"), QString());
        for (int i = 0; i < row.ClientLines; ++i)
            c.ConstructionClient[static_cast<std::size_t>(i)] = QStringLiteral("Client %1").arg(i);
        for (int i = 0; i < row.ProjectLines; ++i)
            c.ConstructionProjectStrs[static_cast<std::size_t>(i)] =
                QStringLiteral("Project %1").arg(i);
        DrawProjectInformation(KivoProducts::id_UvalueStd, &c, options);
        const double line = lineHeight();
        // Heading: a line down, the heading, a line down; Reference and Date; the blocks; one
        // line.
        const double expected =
            1.0 + line * (2 + 2 + std::max(row.ClientLines, row.ProjectLines) + 1);
        // The cursor is a sum of many small steps and the expected value a single product, so they
        // are compared with a tiny tolerance.
        EXPECT_NEAR(gPrint.GlobalPrintY, expected, 1e-9)
            << row.ClientLines << " client, " << row.ProjectLines << " project lines";
        // Only rows with both blocks can be compared side by side, since at() fails for a label
        // that was not printed.
        if (row.ClientLines > 0 && row.ProjectLines > 0) {
            // Side by side from the same line, the project right of the widest client text.
            EXPECT_EQ(at(QStringLiteral("Project")).y(), at(QStringLiteral("Client")).y());
            EXPECT_GT(at(QStringLiteral("Project")).x(), at(QStringLiteral("Client 0")).x());
        }
    }
}

TEST_F(ProjectBlocksTest, AutomationPrintShowsTheProjectSizeFromTheFaxField) {
    // In an automation print this field carries the size of the project, so 240 must appear behind
    // that label and not as a fax number. The telephone number keeps its usual meaning.
    construction.ClientFax = QStringLiteral("240");
    construction.ClientTel = QStringLiteral("0123");
    options.AutomationUvaluePrint = true;
    DrawProjectInformation(KivoProducts::id_UvaluePro2003, &construction, options);
    // The size label is wider than "Reference", so in this mode it sets the column of the values.
    const double valueColumn =
        LeftMarginInches(false) + TextWidthInches(QStringLiteral("Size of project (m²)XXX"));
    // Equal distances above and below show that the size has a line of its own, halfway between
    // Reference and Date.
    EXPECT_EQ(at(QStringLiteral("Size of project (m²)")).y() - at(QStringLiteral("Reference")).y(),
              at(QStringLiteral("Date")).y() - at(QStringLiteral("Size of project (m²)")).y());
    EXPECT_EQ(at(QStringLiteral("240")).x(), px(valueColumn));
    EXPECT_FALSE(printed(QStringLiteral("Fax:")));
    EXPECT_TRUE(printed(QStringLiteral("Tel:")));

    // Any other print shows the fax as a contact.
    resetForRow();
    // The same construction is printed again with only the option changed, so the different use of
    // the number comes from the option alone.
    startPage();
    options.AutomationUvaluePrint = false;
    DrawProjectInformation(KivoProducts::id_UvaluePro2003, &construction, options);
    EXPECT_FALSE(printed(QStringLiteral("Size of project (m²)")));
    EXPECT_TRUE(printed(QStringLiteral("Fax:")));
    EXPECT_TRUE(printed(QStringLiteral("240")));
}

TEST_F(ProjectBlocksTest, OtherKindsAndNoConstructionPrintOnlyTheLabels) {
    // These values are set so that their absence below shows they were held back and not merely
    // empty.
    construction.ConstructionProjectRef = QStringLiteral("J-7");
    construction.ConstructionClient[0] = QStringLiteral("Mrs Smith");
    // A kind that is not a U-value product prints the labels without the values, and so does a
    // null construction. Both calls draw on the same device without a reset, which is why each
    // label is counted twice.
    DrawProjectInformation(KivoProducts::id_CalvixSAPV98, &construction, options);
    DrawProjectInformation(KivoProducts::id_UvalueStd, nullptr, options);
    EXPECT_EQ(textCalls(QStringLiteral("Project Information")).size(), 2U);
    EXPECT_EQ(textCalls(QStringLiteral("Reference")).size(), 2U);
    EXPECT_EQ(textCalls(QStringLiteral("Date")).size(), 2U);
    EXPECT_FALSE(printed(QStringLiteral("J-7")));
    EXPECT_FALSE(printed(QStringLiteral("Mrs Smith")));
}

TEST_F(ProjectBlocksTest, RoofPitchRowOnlyForThePitchedRoofsWithAFlatCeiling) {
    struct Row {
        UElementTypes Element;
        bool Pitch;
    };
    const Row rows[] = {
        {UElementTypes::id_UFlatRoof, false},
        {UElementTypes::id_UWall, false},
        {UElementTypes::id_UCathRoof, false},
        {UElementTypes::id_UPitchedRoofz, true},
        {UElementTypes::id_BRE443PitchedRoofInsulationAtRafterFlatCeilingz, true},
    };
    for (const Row& row : rows) {
        resetForRow();
        startPage();
        construction.ConstructionElement = row.Element;
        // The pitch is set for every element, including the wall and the flat roof, so a missing
        // row can only come from the element type.
        construction.RoofPitch = 35;
        DrawConstructionDetails(&construction, 0, options);
        EXPECT_EQ(printed(QStringLiteral("Roof pitch")), row.Pitch)
            << static_cast<int>(row.Element);
        EXPECT_EQ(printed(QStringLiteral(": 35.0°")), row.Pitch);
    }
}

TEST_F(ProjectBlocksTest, ConstructionTypeRows) {
    construction.ConstructionElement = UElementTypes::id_UWall;
    construction.InternalEmis = Emmissivitys::HighEmmissivity;
    construction.ExternalEmis = Emmissivitys::LowEmmissivity;
    construction.BuildingUseStr = QStringLiteral("Dwelling");
    // Set explicitly because the building use is printed only while this is false, as the second
    // half of the test shows.
    construction.Use2003CondensationMethod = false;
    DrawConstructionDetails(&construction, 0, options);

    EXPECT_TRUE(printed(QStringLiteral("Project Information")));
    EXPECT_TRUE(printed(QStringLiteral("Construction Type")));
    // The element text wraps from column 1.
    std::vector<CanvasCall> element;
    // The element text is a wrapped text with a box, so its left edge is read from the box and not
    // from a text-out point.
    for (const CanvasCall& call : device.callsOf(CanvasCallKind::WrappedText))
        if (call.Text == QStringLiteral(": Wall - Cavity wall"))
            element.push_back(call);
    ASSERT_EQ(element.size(), 1U);
    // "External surface emissivity" is the widest label of this block and sets column 1, again
    // with three letters as the gap.
    const double column1 =
        LeftMarginInches(false) + TextWidthInches(QStringLiteral("External surface emissivityXXX"));
    EXPECT_EQ(element.front().Box.Left, px(column1));
    EXPECT_TRUE(printed(QStringLiteral("Brick and block")));
    // Both emissivities share one line, so the two labels and their two values must all have the
    // same y.
    const QPoint internal = at(QStringLiteral("Internal surface emissivity"));
    EXPECT_EQ(at(QStringLiteral(": High")).y(), internal.y());
    EXPECT_EQ(at(QStringLiteral("External surface emissivity")).y(), internal.y());
    EXPECT_EQ(at(QStringLiteral(": Low")).y(), internal.y());
    EXPECT_TRUE(printed(QStringLiteral(": Dwelling")));
    // No steel frame type was chosen for this construction, so the whole steel frame section has
    // to stay out.
    EXPECT_FALSE(printed(QStringLiteral("Light steel-frame construction - Cold frame or Hybrid "
                                        "type:-")));

    // The 2003 condensation method hides the building use.
    resetForRow();
    startPage();
    construction.Use2003CondensationMethod = true;
    DrawConstructionDetails(&construction, 0, options);
    EXPECT_FALSE(printed(QStringLiteral("Building use")));
}

TEST_F(ProjectBlocksTest, LightSteelFrameFlangeText) {
    struct Row {
        ConstructionSteelFlangeWidths Flange;
        const char* Text;
    };
    const Row rows[] = {
        {ConstructionSteelFlangeWidths::id_SteelFlangNotLessThan80mm, ": not exceeding 80mm"},
        {ConstructionSteelFlangeWidths::id_SteelFlangNotLessThan50mm, ": not exceeding 50mm"},
    };
    for (const Row& row : rows) {
        resetForRow();
        startPage();
        // Choosing this frame type brings in the steel rows. The flange width is the only input
        // that differs between the two cases.
        construction.ConstructionSteelFrameType =
            ConstructionSteelFrameTypes::id_ColdOrHybridSteelFrame;
        construction.ConstructionSteelFlangeWidth = row.Flange;
        // Depth and spacing come out with one decimal and their unit, as in ": 100.0 mm", while p
        // gets three decimals and no unit, so 0.4 becomes ": 0.400".
        construction.mmConstructionSteelStudDepth = 100;
        construction.mmConstructionSteelStudSpacing = 600;
        construction.LightSteelFrame_p = 0.4;
        DrawConstructionDetails(&construction, 0, options);
        EXPECT_TRUE(printed(QString::fromUtf8(row.Text))) << row.Text;
        EXPECT_TRUE(printed(QStringLiteral(": 100.0 mm")));
        EXPECT_TRUE(printed(QStringLiteral(": 600.0 mm")));
        EXPECT_TRUE(printed(QStringLiteral(": 0.400")));
        EXPECT_EQ(at(QStringLiteral("Flange width")).y(), at(QStringLiteral("p")).y());
    }
}

TEST_F(ProjectBlocksTest, MultiUvaluePdfLeavesTheProjectOutAndMeasuringDrawsNothing) {
    // In a PDF of several U-values the project block is left out, but the construction type still
    // has to be printed.
    options.PrintingMultiUvaluePDF = true;
    DrawConstructionDetails(&construction, 0, options);
    EXPECT_FALSE(printed(QStringLiteral("Project Information")));
    EXPECT_TRUE(printed(QStringLiteral("Construction Type")));

    // A dry run advances the line as far as drawing does and draws nothing.
    options.PrintingMultiUvaluePDF = false;
    gPrint.PrintHeader = true;
    resetForRow();
    startPage();
    // Set after the reset, and to the same value in both passes, so that drawing and measuring go
    // through the same steps.
    gPrint.PrintHeader = true;
    DrawConstructionDetails(&construction, 0, options);
    const double drawnBottom = gPrint.GlobalPrintY;
    // Makes sure the first pass really drew something. Otherwise an equal end position and an
    // empty device in the second pass would prove nothing.
    ASSERT_FALSE(device.calls().empty());
    resetForRow();
    startPage();
    gPrint.PrintHeader = true;
    // Switched on after the reset and the new page, as the last step before the call, so it is in
    // force for this pass.
    gPrint.GlobalMeasureOnly = true;
    DrawConstructionDetails(&construction, 0, options);
    EXPECT_TRUE(device.calls().empty());
    // Page breaks are planned from the dry run, so both passes must end at the same height. If
    // measuring came out shorter, the drawn text would run further down than planned.
    EXPECT_DOUBLE_EQ(gPrint.GlobalPrintY, drawnBottom);
}

} // namespace
