#pragma once

#include "epc/xml/SapDataGroups.h"
#include "sapmodel/SapEnumerations.h"
#include "sapmodel/TBuilding.h"

#include <QString>

#include <functional>
#include <initializer_list>

class TElement;
class TGlassElementV98;

// The openings and opening types of the lodgement documents of SAP 2005 and later dwellings,
// worked out from the element list the same way for every schema. An element is named by its
// position i in the list and its description ("%d %s"); its opening j (the position in its
// glazing list, also when an earlier entry is of another kind) and the opening's type share the
// name "%d %d %s %s" (i, j, the opening's and the element's description).

// The element is of one of the types.
bool IsOfType(const TElement& Element, std::initializer_list<ElementTypes> Types);

// Every opening of every element with the two positions, in list order.
void ForEachOpening(
    const ElementList& Elements,
    const std::function<void(int I, const TElement&, int J, const TGlassElementV98&)>& Visit);

QString ElementXmlName(int I, const TElement& Element);
QString OpeningXmlName(int I, const TElement& Element, int J, const TGlassElementV98& Glazing);

// "SAP-Opening" of opening J of element I: its compass orientation against the dwelling's front
// BuildingFaces (east/west 0, horizontal 9, the compass points 1 to 8), its size in metres (the
// area's fallbacks when no size is entered); no pitch.
SapOpeningFields SapOpeningFieldsOf(int I, const TElement& Element, int J,
                                    const TGlassElementV98& Glazing, Orientations BuildingFaces);

// What the schemas decide differently for an opening type: whether the U-value is written for
// every source (schema 17) or only for a manufacturer's and a BFRC value (schemas 14 and 15), and
// the frame factor's rules (SAP 2009 rules, the dwelling's calculation kind).
struct OpeningTypeRules {
    bool UValueForEverySource = false;
    bool Sap2009Rules = false;
    V98SAPTypes CalculationKind = V98SAPTypes::ActualDER_V98SAPTypes;
};

// "SAP-Opening-Type" of opening J of element I.
SapOpeningTypeFields SapOpeningTypeFieldsOf(int I, const TElement& Element, int J,
                                            const TGlassElementV98& Glazing,
                                            const OpeningTypeRules& Rules);
