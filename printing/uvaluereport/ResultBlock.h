#pragma once

class TConstruction;

// The result block under the layer tables of a U-value report page, at the current print line:
// the construction's report notes, the heading with the U-value (for the regions that calculate
// both heat-flow directions the R-value of the direction: 1 outward, 2 inward), the engine's
// combined-method text and the correction factors (none for the Australian region). True when,
// measuring, the block ends below GlobalPageBottomLimit; the print line is then where the block
// ends on the next page (the page 2 top margin + the block's height).
bool DrawUvalueResultBlock(int Direction, TConstruction* Construction);

// The note of a bridged construction: the U-value comes from the combined method.
void PrintCombinedMethodNote();
