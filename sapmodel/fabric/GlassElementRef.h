#pragma once

#include "core/CommonTypes.h"
#include "sapmodel/SapEnumerations.h"

#include <variant>

class TGlassElementV98;
class TGlassElementOld;

// One entry of an element's glazing list: a reference to an opening of either class (the SAP 2005
// and later opening or the SAP 9.70 one), which share no base. The reference never owns the
// opening; the dwelling that owns the element frees its openings (DeleteOpening).
class GlassElementRef {
public:
    explicit GlassElementRef(TGlassElementV98* Opening) : m_opening(Opening) {}
    explicit GlassElementRef(TGlassElementOld* Opening) : m_opening(Opening) {}

    // The opening when it is of that class, else nullptr.
    TGlassElementV98* v98() const;
    TGlassElementOld* old() const;
    // True when this entry refers to Opening.
    bool refersTo(const void* Opening) const;

    // The opening's area, kind and frame, whichever class it is (0 and undefined for none).
    double getGlassArea() const;
    WindowRooflightDoorElements getWindowRooflightDoorElement() const;
    NewSAPWindowFrames getFrame() const;

    // Frees the opening and leaves the reference empty; for the owner of the openings only.
    void DeleteOpening();

private:
    std::variant<TGlassElementV98*, TGlassElementOld*> m_opening;
};
