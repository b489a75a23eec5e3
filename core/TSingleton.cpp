/*
 * Keeps the live singletons in one list, searched by class name and emptied from the back at
 * program end. StartInstance adds an entry before initialising it, and both the last Free and
 * FinalizeAll go through Destroy, which runs DoneSingleton while the entry is still registered.
 */
#include "core/TSingleton.h"

#include <cstring>
#include <exception>
#include <vector>

namespace {

struct RegistryEntry {
    const char* className;
    TSingleton* instance;
};

// The live instances in order of registration.
struct SingletonRegistry {
    std::vector<RegistryEntry> entries;
};

SingletonRegistry& registry() {
    static SingletonRegistry instance;
    return instance;
}

} // namespace

TSingleton* TSingleton::FindRegistered(const char* className) {
    for (const RegistryEntry& entry : registry().entries)
        if (std::strcmp(entry.className, className) == 0)
            return entry.instance;
    return nullptr;
}

void TSingleton::StartInstance(const char* className, TSingleton* instance) {
    instance->FRefCount = 1;
    // Registered before InitSingleton runs, so a Create of the same class from inside it finds
    // this instance instead of making a second.
    registry().entries.push_back({className, instance});
    try {
        instance->InitSingleton();
    } catch (...) {
        auto& entries = registry().entries;
        std::erase_if(entries,
                      [instance](const RegistryEntry& e) { return e.instance == instance; });
        delete instance;
        throw;
    }
}

void TSingleton::Free() {
    if (FRefCount > 1) {
        --FRefCount;
        return;
    }
    Destroy();
}

void TSingleton::Destroy() {
    DoneSingleton();
    auto& entries = registry().entries;
    std::erase_if(entries, [this](const RegistryEntry& e) { return e.instance == this; });
    delete this;
}

void TSingleton::FinalizeAll() {
    auto& entries = registry().entries;
    // Tested afresh each round, since a DoneSingleton may release other singletons and so shorten
    // the list.
    while (!entries.empty()) {
        TSingleton* last = entries.back().instance;
        last->FRefCount = 1;
        last->Destroy();
    }
}

int TSingleton::RegisteredCount() {
    return static_cast<int>(registry().entries.size());
}
