/*
 * Tears down and queries a building's fabric by walking two levels, the elements and then each
 * element's glazing list. Both walks pass over a null element or a missing glazing list. The
 * destructor reuses the clearing routine, which finds nothing left to do if the list was already
 * emptied.
 */
#include "sapmodel/TBuilding.h"

#include "sapmodel/texts/SapElementVocabulary.h"

TBuilding::~TBuilding() {
    ClearElementCollection();
}

void TBuilding::ClearElementCollection() {
    if (!ElementCollection)
        return;
    // From the last one, so that no removal moves the entries after it.
    while (!ElementCollection->isEmpty()) {
        const int last = ElementCollection->count() - 1;
        TElement* element = ElementCollection->object(last);
        // The openings are reached through their element, so DeleteOpening has to run before
        // removeAt, which frees the element.
        if (element && element->GlassCollection)
            for (int i = 0; i < element->GlassCollection->count(); ++i)
                element->GlassCollection->object(i)->DeleteOpening();
        ElementCollection->removeAt(last);
    }
}

bool TBuilding::getAllFramesAreMetal() const {
    if (!ElementCollection)
        return true;
    for (int e = 0; e < ElementCollection->count(); ++e) {
        const TElement* element = ElementCollection->object(e);
        if (!element || !element->GlassCollection)
            continue;
        for (int i = 0; i < element->GlassCollection->count(); ++i) {
            const GlassElementRef* opening = element->GlassCollection->object(i);
            if (IsGlazedOpening(opening->getWindowRooflightDoorElement(), false) &&
                !IsMetalFrame(opening->getFrame()))
                return false;
        }
    }
    return true;
}
