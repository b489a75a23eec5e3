/*
 * Holds one pointer to an opening of either class in a variant and reaches it through std::visit,
 * so callers need not know which class an entry holds. An empty entry reads as area 0 and
 * undefined kind or frame.
 */
#include "sapmodel/fabric/GlassElementRef.h"

#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/openings/TGlassElementV98.h"

TGlassElementV98* GlassElementRef::v98() const {
    const auto* opening = std::get_if<TGlassElementV98*>(&m_opening);
    return opening ? *opening : nullptr;
}

TGlassElementOld* GlassElementRef::old() const {
    const auto* opening = std::get_if<TGlassElementOld*>(&m_opening);
    return opening ? *opening : nullptr;
}

bool GlassElementRef::refersTo(const void* Opening) const {
    // The null test comes first so that a null Opening never matches an emptied entry.
    return std::visit([Opening](const auto* held) { return held != nullptr && held == Opening; },
                      m_opening);
}

double GlassElementRef::getGlassArea() const {
    return std::visit([](const auto* held) { return held ? held->getGlassArea() : 0.0; },
                      m_opening);
}

WindowRooflightDoorElements GlassElementRef::getWindowRooflightDoorElement() const {
    return std::visit(
        [](const auto* held) {
            return held ? held->getWindowRooflightDoorElement()
                        : WindowRooflightDoorElements::id_UndefinedWindowRooflightDoorElement;
        },
        m_opening);
}

NewSAPWindowFrames GlassElementRef::getFrame() const {
    return std::visit(
        [](const auto* held) {
            return held ? held->Frame : NewSAPWindowFrames::id_UndefinedWindowFrame;
        },
        m_opening);
}

void GlassElementRef::DeleteOpening() {
    std::visit(
        [](auto*& held) {
            // The pointer is taken by reference, so clearing it empties this entry and a repeated
            // call deletes null, which does nothing; other copies of the pointer keep the old
            // address.
            delete held;
            held = nullptr;
        },
        m_opening);
}
