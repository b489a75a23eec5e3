// The reader of the reference worksheet print-outs: RTF to text, the box rows of each worksheet
// and the results summary, on small fragments written here.

#include "tests/sap2012/support/reference/ReferencePrintout.h"
#include "tests/sap2012/support/reference/RtfText.h"

#include <gtest/gtest.h>

TEST(ReferencePrintoutReader, RtfTextDropsControlWordsAndSkippedGroups) {
    struct Row {
        const char* rtf;
        const char16_t* text;
    };
    const Row rows[] = {
        // Font table, header and "\*" destinations hold no text; \par ends a line, \tab is a tab.
        {"{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Times;}}{\\header \\pard Page 1\\par }"
         "{\\*\\generator x;}\\b Floor\\b0\\tab 50.00 m\\'b2\\par next}",
         u"Floor\t50.00 m\u00b2\nnext"},
        // Code page 1252 above 0x7F: the euro sign and the division sign of "30.00 \u00f7 100".
        {"{\\rtf1 \\'80 5\\'f7 2}", u"\u20ac 5\u00f7 2"},
        // Escaped braces and backslash, a Unicode character with its stand-in skipped.
        {"{\\rtf1 \\{a\\}\\\\ \\u8364?x}", u"{a}\\ \u20acx"},
        // Line breaks of the file carry no text; a control word ends at its space.
        {"{\\rtf1 Heat\r\n loss\\par\r\n(37)}", u"Heat loss\n(37)"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(RtfToText(QByteArray(row.rtf)), QString::fromUtf16(row.text)) << row.rtf;
}

namespace {

// A print-out of two worksheets with a compliance report between and after them.
const char16_t* kFragment =
    u"Results summary -- New dwelling as built -- Worksheet version 9.90\n"
    u"SAP 2009 = C 80   EI 2009 = B 82   DER = 20.87   TER = 19.49   FEE = 55.1\n"
    u"Results summary -- Improved dwelling\n"
    u"SAP 2009 = A 95   EI 2009 = A 97\n"
    u"\n"
    u"SAP 2009 WORKSHEET FOR NEW DWELLING AS BUILT  (Version 9.90, March 2010)\n"
    u"CALCULATION OF ENERGY RATINGS\n"
    u"1. Overall dwelling dimensions\n"
    u"Ground floor\t    50.0000\t      2.4000\t  120.0000\t(1b) - (3b)\n"
    u"Total floor area\t  100.0000\t\t\t    (4)\n"
    u"2. Ventilation rate\n"
    u"Number of intermittent fans\t 3   \u00d7  10\t         30\t\t    (7a)\n"
    u"Wind factor\t 1.3500\t 1.2750\t 1.2750\t 1.1250\t 1.0250\t 0.9750\t 0.9250\t 0.9250\t"
    u" 1.0500\t 1.1250\t 1.2000\t 1.2750\t  (22a)\n"
    u"8. Space heating requirement\n"
    u"Space heating kWh\t1062.7682\t  827.1167\t  647.9354\t  351.5421\t  117.1012\t        \t"
    u"        \t        \t        \t  390.0472\t  796.2664\t1047.3603\t  (98)\n"
    u"Space heating (October to May)\t\t\t5240.1376\t  (98)\n"
    u"Space heating fuel (main heating system) \n"
    u"\t  982.6413\t  748.4463\t  557.2540\t  281.1566\t    82.4812\t        \u2013\t"
    u"        \u2013\t        \u2013\t        \u2013\t  294.0655\t  705.9475\t  967.6499\t(211)\n"
    u"East\t0.9 \u00d7 \t    23.0000\t  159.6414\t  (83-1)\n"
    u"Total energy cost \t\t\t  -11.4\t(255)\n"
    u"REGULATIONS COMPLIANCE REPORT - Approved Document L1A, 2010 Edition\n"
    u"Dwelling rate\t20.87\t(273)\n"
    u"SAP 2009 WORKSHEET FOR NOTIONAL DWELLING  (Version 9.90, March 2010)\n"
    u"\n"
    u"CALCULATION OF TARGET EMISSIONS\n"
    u"Thermal mass parameter\t\t\t\t\t\t\t  250.0000\t  (35)\n"
    u"SAP 2009 IMPROVEMENTS    (Version 9.90, March 2010)\n"
    u"Total\t1.5\t(272)\n";

} // namespace

TEST(ReferencePrintoutReader, BoxRowsOfEachWorksheetAndTheSummary) {
    const ReferencePrintout printout = ReadPrintout(QString::fromUtf16(kFragment));

    // The first summary is that of the dwelling as entered.
    ASSERT_EQ(printout.Results.size(), 5u);
    const struct {
        const char* name;
        const char* band;
        double value;
        int decimals;
    } results[] = {{"SAP 2009", "C", 80, 0},
                   {"EI 2009", "B", 82, 0},
                   {"DER", "", 20.87, 2},
                   {"TER", "", 19.49, 2},
                   {"FEE", "", 55.1, 1}};
    for (const auto& expected : results) {
        const PrintedResult* r = printout.result(QString::fromLatin1(expected.name));
        ASSERT_NE(r, nullptr) << expected.name;
        EXPECT_EQ(r->Band, QString::fromLatin1(expected.band)) << expected.name;
        EXPECT_DOUBLE_EQ(r->Value, expected.value) << expected.name;
        EXPECT_EQ(r->Decimals, expected.decimals) << expected.name;
    }

    ASSERT_EQ(printout.Worksheets.size(), 2u);
    const PrintedWorksheet* rating =
        printout.worksheet(QStringLiteral("CALCULATION OF ENERGY RATINGS"));
    ASSERT_NE(rating, nullptr);
    EXPECT_TRUE(rating->Heading.startsWith(QStringLiteral("SAP 2009 WORKSHEET FOR NEW DWELLING")));

    // Single values: the last number before the label, with its decimals and section.
    const struct {
        const char* label;
        double value;
        int decimals;
        const char* section;
    } singles[] = {
        {"4", 100, 4, "1"}, {"7a", 30, 0, "2"}, {"98", 5240.1376, 4, "8"}, {"255", -11.4, 1, "8"}};
    for (const auto& expected : singles) {
        const PrintedBox* box = rating->find(QString::fromLatin1(expected.label), 0);
        ASSERT_NE(box, nullptr) << expected.label;
        EXPECT_DOUBLE_EQ(box->Value, expected.value) << expected.label;
        EXPECT_EQ(box->Decimals, expected.decimals) << expected.label;
        EXPECT_EQ(box->Section, QString::fromLatin1(expected.section)) << expected.label;
    }
    // A monthly row: twelve values, the wind factor being 0.25 of the wind speed.
    const double windSpeeds[12] = {5.4, 5.1, 5.1, 4.5, 4.1, 3.9, 3.7, 3.7, 4.2, 4.5, 4.8, 5.1};
    for (int m = 1; m <= 12; ++m) {
        const PrintedBox* box = rating->find(QStringLiteral("22a"), m);
        ASSERT_NE(box, nullptr) << m;
        EXPECT_NEAR(box->Value, windSpeeds[m - 1] / 4, 1e-12) << m;
        EXPECT_EQ(box->Decimals, 4) << m;
    }
    EXPECT_EQ(rating->find(QStringLiteral("22a"), 0), nullptr);
    // Blank months of a monthly row are not printed; the printed ones keep their months.
    EXPECT_NE(rating->find(QStringLiteral("98"), 5), nullptr);
    for (int m = 6; m <= 9; ++m)
        EXPECT_EQ(rating->find(QStringLiteral("98"), m), nullptr) << m;
    EXPECT_DOUBLE_EQ(rating->find(QStringLiteral("98"), 10)->Value, 390.0472);
    // So are the dashes of the months outside the heating season, in a row without a caption.
    EXPECT_DOUBLE_EQ(rating->find(QStringLiteral("211"), 5)->Value, 82.4812);
    for (int m = 6; m <= 9; ++m)
        EXPECT_EQ(rating->find(QStringLiteral("211"), m), nullptr) << m;
    EXPECT_DOUBLE_EQ(rating->find(QStringLiteral("211"), 12)->Value, 967.6499);
    EXPECT_EQ(rating->find(QStringLiteral("211"), 0), nullptr);
    // A row's caption is its first cell, or for a row of values alone that of the line above.
    EXPECT_EQ(rating->find(QStringLiteral("22a"), 3)->Caption, QStringLiteral("Wind factor"));
    EXPECT_EQ(rating->find(QStringLiteral("98"), 0)->Caption,
              QStringLiteral("Space heating (October to May)"));
    EXPECT_EQ(rating->find(QStringLiteral("211"), 1)->Caption,
              QStringLiteral("Space heating fuel (main heating system)"));
    // Ranges of boxes and part rows are no box of their own.
    EXPECT_EQ(rating->find(QStringLiteral("3b"), 0), nullptr);
    EXPECT_EQ(rating->find(QStringLiteral("83"), 0), nullptr);
    // Rows of the report after the worksheet belong to no worksheet.
    EXPECT_EQ(rating->find(QStringLiteral("273"), 0), nullptr);

    // The title of a worksheet may stand after a blank line; the improvements end the worksheet.
    const PrintedWorksheet* notional =
        printout.worksheet(QStringLiteral("CALCULATION OF TARGET EMISSIONS"));
    ASSERT_NE(notional, nullptr);
    ASSERT_EQ(notional->Boxes.size(), 1u);
    EXPECT_EQ(notional->Boxes.front().Label, QStringLiteral("35"));
    EXPECT_EQ(notional->Boxes.front().Line, 26);
}

TEST(ReferencePrintoutReader, RegulationsLineDatabasePricesAndBlankRows) {
    const QString text = QString::fromUtf16(
        u"Results summary -- New dwelling as built\n"
        u"Regulations: Approved Document L1A, 2010 Edition\n"
        u"SAP 2009 = C 80   EI 2009 = B 82   DER = 20.87\n"
        u"SAP 2009 WORKSHEET FOR NEW DWELLING AS BUILT  (Version 9.90, March 2010)\n"
        u"CALCULATION OF ENERGY RATINGS\n"
        u"8c. Space cooling requirement\n"
        u"Space cooling kWh\t\t\t\t\t\t   87.5390\t  131.4695\t  116.5594\t\t\t\t\t(104)\n"
        u"Space cooling kWh\t\t\t\t\t\t\t\t\t\t\t\t\t(104)\n"
        u"10a. Fuel costs using Table 12 prices\n"
        u"Water heating\t2702.2527\t      3.1000\t    83.7698\t(247)\n"
        u"10a. Fuel costs using PCDF prices (rev 322)\n"
        u"Water heating\t2702.2527\t      3.3700\t    91.0659\t(247)\n");
    const ReferencePrintout printout = ReadPrintout(text);
    // The figures are read from the line after the one naming the regulations.
    ASSERT_NE(printout.result(QStringLiteral("DER")), nullptr);
    EXPECT_DOUBLE_EQ(printout.result(QStringLiteral("DER"))->Value, 20.87);
    ASSERT_EQ(printout.Worksheets.size(), 1u);
    const std::vector<PrintedBox>& boxes = printout.Worksheets.front().Boxes;
    // Three months of (104), then its blank row: a box without value after them.
    ASSERT_EQ(boxes.size(), 6u);
    EXPECT_EQ(boxes[2].Month, 8);
    EXPECT_TRUE(boxes[3].Blank);
    EXPECT_EQ(boxes[3].Label, QStringLiteral("104"));
    EXPECT_EQ(boxes[3].Line, 8);
    EXPECT_EQ(printout.Worksheets.front().find(QStringLiteral("104"), 0), nullptr);
    // The water heating cost at Table 12 prices, then at the database's prices.
    EXPECT_FALSE(boxes[4].DatabasePrices);
    EXPECT_DOUBLE_EQ(boxes[4].Value, 83.7698);
    EXPECT_TRUE(boxes[5].DatabasePrices);
    EXPECT_DOUBLE_EQ(boxes[5].Value, 91.0659);
    EXPECT_EQ(boxes[5].Section, QStringLiteral("10a"));
}

// The rows of a hot-water-only community scheme beside the space heating scheme: those under its
// heading up to the first line that is not one of its boxes, and its distribution electricity.
TEST(ReferencePrintoutReader, RowsOfASeparateCommunityWaterScheme) {
    const ReferencePrintout printout = ReadPrintout(QString::fromUtf16(
        u"SAP 2009 WORKSHEET FOR NEW DWELLING AS BUILT  (Version 9.90, March 2010)\n"
        u"CALCULATION OF ENERGY RATINGS\n"
        u"9b. Energy requirements\n"
        u"Fraction of community heat from CHP\t0.4000\t(303a)\n"
        u"Water heating from separate community system:\n"
        u"Fraction of community heat from boilers 2\t0.5000\t(303a)\n"
        u"Distribution loss factor for community water heating\t1.2000\t(306)\n"
        u"Other energy\n"
        u"Electrical energy for heat distribution (space)\t46.2252\t(313)\n"
        u"Electrical energy for heat distribution (water)\t29.9296\t(313)\n"
        u"12b. Carbon dioxide emissions\n"
        u"Water heating from separate community system\n"
        u"CO2 emissions from boilers 2\t1995.3077\t0.1980\t395.0709\t(367)\n"
        u"Total CO2 associated with community systems\t187.2142\t(373)\n"
        u"Space heating, secondary\t389.1014\t0.5170\t201.1654\t(374)\n"));
    ASSERT_EQ(printout.Worksheets.size(), 1u);
    const std::vector<PrintedBox>& boxes = printout.Worksheets.front().Boxes;
    ASSERT_EQ(boxes.size(), 8u);
    const bool expected[] = {false, true, true, false, true, true, false, false};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i].SeparateWaterScheme, expected[i]) << boxes[i].Line;
    EXPECT_EQ(boxes[1].Caption, QStringLiteral("Fraction of community heat from boilers 2"));
}

// A dwelling the official program refuses prints its reason in the place of every worksheet's
// boxes; the first worksheet's is kept, and a print-out with boxes has none.
TEST(ReferencePrintoutReader, TheReasonOfANoResultPrintout) {
    const ReferencePrintout refused = ReadPrintout(QString::fromUtf16(
        u"SAP 2009 WORKSHEET FOR NEW DWELLING AS BUILT  (Version 9.90, March 2010)\n"
        u"CALCULATION OF FABRIC ENERGY EFFICIENCY\n"
        u"10s\n"
        u"ERROR\n"
        u"\n"
        u"heat pump: Plant size ratio = 4.368 is too large\n"
        u"SAP 2009 WORKSHEET FOR NEW DWELLING AS BUILT  (Version 9.90, March 2010)\n"
        u"CALCULATION OF ENERGY RATINGS\n"
        u"ERROR\n"
        u"another reason\n"));
    EXPECT_EQ(refused.Refusal, QStringLiteral("heat pump: Plant size ratio = 4.368 is too large"));
    EXPECT_TRUE(refused.Results.empty());
    ASSERT_EQ(refused.Worksheets.size(), 2u);
    EXPECT_TRUE(refused.Worksheets.front().Boxes.empty());

    const ReferencePrintout rated = ReadPrintout(QString::fromUtf16(
        u"SAP 2009 WORKSHEET FOR NEW DWELLING AS BUILT  (Version 9.90, March 2010)\n"
        u"CALCULATION OF ENERGY RATINGS\n"
        u"Total floor area TFA\t\t\t\t  62.0000\t(4)\n"));
    EXPECT_TRUE(rated.Refusal.isEmpty());
    ASSERT_EQ(rated.Worksheets.size(), 1u);
    EXPECT_EQ(rated.Worksheets.front().Boxes.size(), 1u);
}

TEST(ReferencePrintoutReader, AValueMatchesToHalfItsLastPrintedDigit) {
    const struct {
        double actual;
        double printed;
        int decimals;
        bool matches;
    } rows[] = {
        {0.12345, 0.1235, 4, true},
        {0.12344, 0.1235, 4, false},
        {0.12354, 0.1235, 4, true},
        {0.12356, 0.1235, 4, false},
        {79.6, 80, 0, true},
        {80.51, 80, 0, false},
        {-196.74534, -196.7453, 4, true},
        // Across the boundary by a relative 2e-8, within the printing program's precision; a
        // relative 1e-7 is a difference.
        {2659.74889541, 2659.7490, 4, true},
        {2659.7487, 2659.7490, 4, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(MatchesPrintedValue(row.actual, row.printed, row.decimals), row.matches)
            << row.actual << " vs " << row.printed;
}

TEST(ReferencePrintoutReader, ADifferenceOfLargerTermsMatchesToTheirPrecision) {
    // A summer heating requirement printed 7.7146, the difference of terms of 385 kWh: their
    // relative 6e-8 is 2.31e-5 kWh, beyond the 4.6e-7 of the value itself.
    constexpr double kBoundary = 7.7146 + 0.00005;
    const struct {
        double actual;
        double terms;
        bool matches;
    } rows[] = {
        {kBoundary + 1e-6, 0, false},   // across by more than 6e-8 of 7.7146
        {kBoundary + 1e-6, 385, true},  // within 6e-8 of the terms
        {kBoundary + 1e-6, 1, false},   // terms smaller than the value change nothing
        {kBoundary + 3e-5, 385, false}, // beyond 6e-8 of the terms too
    };
    for (const auto& row : rows)
        EXPECT_EQ(MatchesPrintedValue(row.actual, 7.7146, 4, row.terms), row.matches)
            << row.actual << " with terms " << row.terms;
}
