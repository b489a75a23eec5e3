#pragma once

#include <QString>

#include <memory>

class TElement;
class TSAP_V98_Dwelling;

// The set-ups of the two sub-dwellings that an actual SAP 2005 dwelling calculates after its
// compliance checks, and the comparison of their emission rates.

// The reference opening area G (m2) of the target: the smaller of a quarter of the actual
// dwelling's floor area and the gross area of its walls (element type 2).
double ReferenceOpeningArea(const TSAP_V98_Dwelling& Actual);

// A new element of a target dwelling like the actual dwelling's element Actual (type, gross
// area, unheated-space resistance, perimeter, description and the other attributes) with the
// U-value Uvalue, a new GUID and no openings.
std::unique_ptr<TElement> NewTargetElement(const TElement& Actual, double Uvalue);
// Files Element in Target's element list under its sort key; returns it (owned by Target).
TElement& AddTargetElement(TSAP_V98_Dwelling& Target, std::unique_ptr<TElement> Element);
// The exposed wall of Target with the largest net area among those next to no unheated space
// (the first on ties), which receives the reference openings; none when there is none.
TElement* ReceivingWall(const TSAP_V98_Dwelling& Target);

// Refills Target with the notional dwelling of Actual (after Actual's own stages of the run): the
// inputs copied from Actual, the fixed reference inputs of Actual's country (in Scotland by
// Actual's ScotishPackage), new elements with reference U-values and new GUIDs, and the reference
// glazing and door on the largest wall next to no unheated space. Whatever Target held before is
// replaced where the reference says; the rest is kept.
void FillTargetDwelling(const TSAP_V98_Dwelling& Actual, TSAP_V98_Dwelling& Target);

// Refills Ratings with a full copy of Actual and the ratings substitutions: electric panel
// heaters as secondary heating outside Scotland when Actual has none, no secondary heating when
// Actual's run put the Scottish default in place (ScottishSecondarySubstituted), and 30 %
// low-energy lighting outside Scotland.
void FillRatingsDwelling(const TSAP_V98_Dwelling& Actual, bool ScottishSecondarySubstituted,
                         TSAP_V98_Dwelling& Ratings);

// The TER/DER check on the figures as printed with two decimals: true when the DER text is above
// the TER text, both read as whole hundredths.
bool PrintedDerAboveTer(const QString& TER, const QString& DER);
