#pragma once

#include <memory>

class TElement;
class TGlassElementOld;
class TGlassElementV98;

// The new entries of the element and opening editors.

// An element of undefined type: U-value, area, U-value factor and perimeter 0, no description,
// cost 9.0 per m², no U-value file, date stamp 0, SortFall_id -1, the given areas-are-gross
// flag, not a curtain wall, no heat-capacity construction, heat capacity 0, party-wall type 0,
// relative storey 0, and no GUID given (the element makes its own) nor linked GUID.
std::unique_ptr<TElement> NewBlankElement(bool ElementAreasAreGross);
// A SAP 9.70 opening of undefined kind: U-value factor and solar access factor 1.0, every other
// value 0 or empty.
std::unique_ptr<TGlassElementOld> NewBlankGlassElementOld();
// A SAP 2005 and later opening of undefined kind: U-value factor 1.0, overshading 2, fraction of
// daylight hours closed 1.0, every other value 0 or empty.
std::unique_ptr<TGlassElementV98> NewBlankGlassElementV98();
