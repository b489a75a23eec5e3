#pragma once

#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/openings/TGlassElementV98.h"

// Calls Visit(opening, owning element) for every SAP 2005 opening of the dwelling: the elements
// in list order, each element's openings in the order of its glazing list.
template <class Visit> void ForEachOpening(const TSAP_V98_Dwelling& d, Visit&& visit) {
    if (!d.ElementCollection)
        return;
    const ElementList& elements = *d.ElementCollection;
    for (int e = 0; e < elements.count(); ++e) {
        const TElement& element = *elements.object(e);
        if (!element.GlassCollection)
            continue;
        for (int i = 0; i < element.GlassCollection->count(); ++i)
            if (const TGlassElementV98* opening = element.GlassCollection->object(i)->v98())
                visit(*opening, element);
    }
}
