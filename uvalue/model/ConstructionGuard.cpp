#include "uvalue/model/ConstructionGuard.h"

#include <algorithm>
#include <vector>

namespace {

// The guards that hold a construction. Guards enter and leave it themselves, so it is empty
// whenever no window holds one. Never destroyed: constructions of program-wide objects may be
// freed during the program's exit, after the function statics.
std::vector<ConstructionGuard*>& liveGuards() {
    static auto* guards = new std::vector<ConstructionGuard*>;
    return *guards;
}

void enter(ConstructionGuard* Guard) {
    liveGuards().push_back(Guard);
}

void leave(ConstructionGuard* Guard) {
    std::vector<ConstructionGuard*>& guards = liveGuards();
    guards.erase(std::remove(guards.begin(), guards.end(), Guard), guards.end());
}

} // namespace

ConstructionGuard::ConstructionGuard(TConstruction* Construction) {
    reset(Construction);
}

ConstructionGuard::~ConstructionGuard() {
    reset();
}

ConstructionGuard::ConstructionGuard(const ConstructionGuard& Other) {
    reset(Other.m_construction);
}

ConstructionGuard& ConstructionGuard::operator=(const ConstructionGuard& Other) {
    if (this != &Other)
        reset(Other.m_construction);
    return *this;
}

void ConstructionGuard::reset(TConstruction* Construction) {
    if (m_construction != nullptr)
        leave(this);
    m_construction = Construction;
    if (m_construction != nullptr)
        enter(this);
}

void ConstructionGuard::ConstructionFreed(const TConstruction* Construction) {
    std::vector<ConstructionGuard*>& guards = liveGuards();
    for (ConstructionGuard* guard : guards)
        if (guard->m_construction == Construction)
            guard->m_construction = nullptr;
    guards.erase(
        std::remove_if(guards.begin(), guards.end(),
                       [](const ConstructionGuard* g) { return g->m_construction == nullptr; }),
        guards.end());
}
