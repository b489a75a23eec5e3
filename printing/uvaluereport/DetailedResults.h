#pragma once

class TConstruction;

// The detailed results section of the U-value report: the working of the combined method for a
// bridged construction (non-bridged layers, bridged layers and heat-flow paths, the path
// resistances and fractions, the upper and lower resistance limits, the total resistance with
// the ground floor working, the corrections and the U-value). The section runs over as many
// pages as it needs and breaks only between its sub-tables; gUvalueReport.DetailedResultsState
// holds the next one: 0, 1, 2, 5, 6, 7 and 8 for finished.
//
// One code path lays out and draws: measuring (GlobalMeasureOnly) moves the print line and takes
// from GlobalLinesLeft exactly as drawing does, so the dry run's pages are the drawn pages.

// The sub-tables from DetailedResultsState on that fit in GlobalLinesLeft: the heading
// ("(continued)" when the page already holds something), then each sub-table whose lines fit; one
// that does not fit empties GlobalLinesLeft and ends the page (unless the page is empty, where it
// is drawn anyway). Reaching state 8 sets the page's completion counter.
void DrawDetailedUvalueResults(int Direction, TConstruction* Construction);

// One page of the section by its index (from 1): the state saved for the page by the dry run,
// then DrawDetailedUvalueResults on a fresh page. Nothing for an unbridged construction.
void DrawDetailedUvalueResultsPage(int PageIndex, int Direction, TConstruction* Construction);

// The dry run of the section: pages laid out one by one from the page 2 top margin until the
// section is finished, filling the per-page start states and completion counters of
// gUvalueReport; the number of pages (1 for a missing or unbridged construction).
int CountDetailedResultPages(int Direction, TConstruction* Construction);

// The lines a sub-table asks for before it is started: the larger of its table allowance and the
// lines it takes when laid out at the print line.
double DetailedResultsLinesNeeded(int State, int Direction, TConstruction& Construction);
