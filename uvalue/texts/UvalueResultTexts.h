#pragma once

#include "uvalue/model/UvalueTypes.h"

#include <QString>

class TConstruction;
class TUValueDetails;

// The texts in which a construction's calculated U-value is presented: the
// result line of the main window and the reports, and the detail lines of the
// inverted-roof and rain-screen corrections. They read the results the last
// calculation left on the construction; the result line recomputes the
// corrections it lists (which refills the fastener report lines).

// The result line. The value has three decimals with zdps3, else two;
// while printing (ForPrint) with gUvalue.PrintCombinedUvalueTo2DPs on it has
// two unless Add2dpVersion is set. Add2dpVersion adds the two-decimal value in
// brackets. Australia and New Zealand show an R-value, the inward/outward
// regions the result for Direction. In the automation object's run mode,
// when not printing, the line is marked up with "<b>" and "<br />". Long adds
// the upper and lower limits. A construction with a variable layer points to
// the variable layer list instead. When UValueDetails is given it is cleared
// and receives the line, the value text, the limits and the six corrections.
QString getCombinedUvalueStr(TConstruction& Construction, bool Long, bool zdps3, bool ForPrint,
                             AustralianHeatflowInOutTypes Direction, bool Add2dpVersion,
                             TUValueDetails* UValueDetails = nullptr);

// "U-value (discounting thermal bridges) : 0.250 W/m²K"; empty for a
// construction with a variable layer.
QString getNoBridgeUvalueStr(const TConstruction& Construction);

// The rainwater-cooling lines of an inverted roof: f.x, p, the insulation
// layers above the waterproofing and the correction dUr.
QString getInvertedRoofDetails(const TConstruction& Construction, double dUr);

// The description and values of rain-screen support system 1 or 2 (bracket or
// rail); empty for an undefined system.
QString getRainScreenCladdingDetails(const TConstruction& Construction, int SystemToReturn);
