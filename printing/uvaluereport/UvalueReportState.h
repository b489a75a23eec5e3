#pragma once

#include "printing/uvaluereport/UvalueReportOptions.h"

#include <QStringList>
#include <vector>

// The program-wide state of the U-value construction report between its dry run and its last
// page: one report is laid out or drawn at a time. The dry run empties and fills the page lists
// and sets the section counts; every page drawn afterwards reads them.
class TUvalueProduct;

// One entry of the products report: a category heading (Kind 0) or a product
// (Kind 1, with its product); Page 0 until the dry run places it.
struct ProductsReportEntry {
    int Page = 0;
    int Kind = 0;
    QString Text;
    const TUvalueProduct* Product = nullptr;
};

struct UvalueReportState {
    // The options of the report, set by the caller before the dry run (the sections dialog's
    // value, or the defaults of the PDF export).
    UvalueReportOptions Options;

    // One entry "first,onePastLast" per page of each layer table: layer indexes of the
    // construction's layers (the variable-layer table: of its variable layers). For a region
    // that calculates both heat-flow directions the ranges appear twice, outward pages first.
    QStringList CalculationPageList;
    QStringList CondensationPageList;
    QStringList VariableLayerPageList;

    // A layer table of the dry run met a variable layer.
    bool VariableLayerMet = false;

    // The section page counts of the last dry run.
    int CalcPageCount = 0;
    int CondensationPageCount = 0;
    int VariableLayerExtraPages = 0;
    int FloorBlockOverflow = 0;
    int ResultBlockOverflow = 0;
    // For a region that calculates both heat-flow directions: 1 when the outward result block
    // does not fit after the outward layer table (ResultBlockOverflow is then the inward one's).
    int OutwardResultBlockOverflow = 0;
    // The same for the outward result block after the outward condensation layer table: 1 when
    // it takes a page of its own before the inward condensation pages.
    int OutwardCondensationBlockOverflow = 0;
    int DetailedResultPages = 0;
    int MoistureTablePage = 0;
    int TaperedPage = 0;
    int ThermalMassPage = 0;

    // Lines still free on the current page (fractions of a line count) and whole lines of the
    // current line height per page.
    double GlobalLinesLeft = 0;
    int GlobalLinesPerPage = 0;
    // The sub-table of the detailed results section reached so far: 0 to 8, 8 finished.
    int DetailedResultsState = 0;
    // Per page of the detailed results section (index = page, from 1): the state at the start
    // of the page and the completion counter after it. They grow with the pages, so a long
    // section has as many entries as it needs.
    std::vector<int> DetailedResultsStartState;
    std::vector<int> DetailedResultsCompleted;

    // Back to the state before a dry run: lists empty, counts 0. The options stay.
    // The products report's entries: filled by the report command before the
    // dry run (printing/uvaluereport/ProductsReport.h), each given its page
    // by the dry run, emptied after the last page.
    std::vector<ProductsReportEntry> ProductsReportList;

    void clearLayout();
    void resetToDefaults() { *this = UvalueReportState{}; }
};

// The one instance.
extern UvalueReportState gUvalueReport;
