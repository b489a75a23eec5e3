#pragma once

#include <QString>

#include <optional>
#include <vector>

// The figures of a SAP 2009 worksheet print-out (the text of the official reference dwellings'
// RTF files): every "value (box)" row of each worksheet and the results summary of the dwelling.

// One printed value of a worksheet box.
struct PrintedBox {
    QString Label; // the box without brackets: "25", "6a"
    int Month = 0; // 1 (January) to 12 on a monthly row; 0 for a single value
    double Value = 0;
    int Decimals = 0; // digits printed after the decimal point
    QString Section;  // the worksheet section the row is printed in: "2", "8c"
    int Line = 0;     // line of the print-out text, from 1
    // The row's caption: its first cell, or for a row of values alone that of the line above it
    // ("Water heating fuel  (immersion)").
    QString Caption;
    // A row of a fuel costs section at the product database's prices ("10a. Fuel costs using
    // PCDF prices"), which the rating worksheets print after the costs at Table 12 prices.
    bool DatabasePrices = false;
    // A monthly row that prints no month at all (every cell blank or a dash): it gives no value
    // (Month and Value are 0), but it is printed after the rows of the box above it.
    bool Blank = false;
    // A row of a community scheme for hot water only beside the scheme for space heating: its
    // heat sources, charging and distribution loss factors, water heat and distribution
    // electricity, printed under "Water heating from separate community system" in the energy
    // requirements, emissions and primary energy sections (the sources lettered from (303a) and
    // (367) again), and the distribution electricity captioned "(water)".
    bool SeparateWaterScheme = false;
};

// Whether a box is one of the rows a hot-water-only community scheme prints under its heading:
// heat fractions (303x), charging and loss factors (305a) and (306), water heat (310x),
// distribution electricity (313) and (372), efficiencies (367x) and the fuel of each source,
// (367) onwards.
bool IsSeparateWaterSchemeBox(const QString& Label);

// One worksheet of the print-out, from its heading to the next heading.
struct PrintedWorksheet {
    QString Heading; // "SAP 2009 WORKSHEET FOR NEW DWELLING AS BUILT  (Version 9.90, March 2010)"
    QString Title;   // the line below it: "CALCULATION OF ENERGY RATINGS"
    std::vector<PrintedBox> Boxes; // in print order

    // The first row of the box printed with that month (0: the first single value; a blank row
    // is none); none when the worksheet prints none.
    const PrintedBox* find(const QString& Label, int Month) const;
};

// One figure of the results summary: "DER = 20.87", "SAP 2009 = C 80".
struct PrintedResult {
    QString Name; // "SAP 2009", "EI 2009", "DER", "TER", "FEE"
    QString Band; // the band letter before the value, empty when none is printed
    double Value = 0;
    int Decimals = 0;
};

struct ReferencePrintout {
    std::vector<PrintedWorksheet> Worksheets;
    // The summary of the dwelling as entered (the first results summary of the print-out).
    std::vector<PrintedResult> Results;
    // Why the official program gave no result, as the first worksheet printing "ERROR" in the
    // place of its boxes gives it ("heat pump: Plant size ratio = 4.368 is too large"); empty
    // when the print-out has results.
    QString Refusal;

    // The worksheet whose title is Title exactly; none when the print-out has none.
    const PrintedWorksheet* worksheet(const QString& Title) const;
    const PrintedResult* result(const QString& Name) const;
};

// Reads the figures out of the text of a print-out.
ReferencePrintout ReadPrintout(const QString& Text);

// Reads the RTF print-out File (code page 1252); none, with Error set, when it cannot be read.
std::optional<ReferencePrintout> ReadPrintoutFile(const QString& File, QString& Error);

// The value as printed with its decimals: 0.5 of the last printed digit either way, and a
// relative 6e-8 more for the printing program's single-precision inputs. A value worked out as
// the difference of larger terms keeps their rounding: Terms, when larger than the value, is
// their size, and the 6e-8 is taken of it.
bool MatchesPrintedValue(double Actual, double Printed, int Decimals, double Terms = 0);
