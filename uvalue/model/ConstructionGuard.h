#pragma once

class TConstruction;

// A reference to a construction that a window beside the main window holds (the results table,
// the condensation graph, the ISO condensation table): it reads as null once the construction
// was freed, whether its project deleted it, was closed or took over another file's
// constructions, so a window refreshed afterwards shows nothing instead of reading freed
// memory. The construction's destructor clears every guard on it. UI thread only.
class ConstructionGuard {
public:
    ConstructionGuard() = default;
    explicit ConstructionGuard(TConstruction* Construction);
    ~ConstructionGuard();
    ConstructionGuard(const ConstructionGuard& Other);
    ConstructionGuard& operator=(const ConstructionGuard& Other);

    void reset(TConstruction* Construction = nullptr);
    // The construction, or null when none was set or it was freed.
    TConstruction* get() const { return m_construction; }

    // Clears every guard on Construction; called as it is freed.
    static void ConstructionFreed(const TConstruction* Construction);

private:
    TConstruction* m_construction = nullptr;
};
