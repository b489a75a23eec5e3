#pragma once

#include <type_traits>
#include <typeinfo>

// Base of the program's shared singletons. Each class derived from it has at
// most one live instance, shared by every holder and counted: Create<T>()
// returns the registered instance (or makes it, running InitSingleton once),
// Free() gives one reference back, and the last Free() runs DoneSingleton and
// destroys the instance. A later Create<T>() then starts a new instance.
//
// The registry is keyed by the exact class name. At program end (before the
// application object goes, since singletons own fonts and the like) the
// program calls FinalizeAll(), which frees whatever is still registered, last
// registered first, each with its DoneSingleton run whatever its count.
//
// A derived class keeps its constructor private and befriends TSingleton, so
// that instances come only from Create<T>(). Holders keep exactly one
// reference each; SingletonRef does that for them. Single UI thread: the
// registry has no lock.
class TSingleton {
public:
    TSingleton(const TSingleton&) = delete;
    TSingleton& operator=(const TSingleton&) = delete;

    // The one live instance of T, with one more reference counted.
    template <class T> static T* Create() {
        static_assert(std::is_base_of_v<TSingleton, T>, "T must derive from TSingleton");
        const char* name = typeid(T).name();
        if (TSingleton* existing = FindRegistered(name)) {
            ++existing->FRefCount;
            return static_cast<T*>(existing);
        }
        T* instance = new T();
        StartInstance(name, instance);
        return instance;
    }

    // Gives one reference back; the last one runs DoneSingleton, removes the
    // instance from the registry and destroys it (so `this` is gone).
    void Free();

    int RefCount() const { return FRefCount; }

    // Frees every registered instance, last registered first, each with its
    // DoneSingleton run. Called once at program end.
    static void FinalizeAll();
    // Number of live registered instances.
    static int RegisteredCount();

protected:
    TSingleton() = default;
    virtual ~TSingleton() = default;

    // Runs once, when the instance is first created. Overrides call the
    // inherited one first.
    virtual void InitSingleton() {}
    // Runs when the last reference goes. Overrides call the inherited one
    // last.
    virtual void DoneSingleton() {}

private:
    static TSingleton* FindRegistered(const char* className);
    // Registers a new instance with a count of 1 and runs its InitSingleton;
    // should that fail, the instance is unregistered and destroyed again.
    static void StartInstance(const char* className, TSingleton* instance);
    // Runs DoneSingleton, unregisters and destroys.
    void Destroy();

    int FRefCount = 0;
};

// One counted reference to the singleton T for the holder's lifetime.
template <class T> class SingletonRef {
public:
    SingletonRef() : m_instance(TSingleton::Create<T>()) {}
    ~SingletonRef() { m_instance->Free(); }
    SingletonRef(const SingletonRef&) = delete;
    SingletonRef& operator=(const SingletonRef&) = delete;

    T* get() const { return m_instance; }
    T* operator->() const { return m_instance; }
    T& operator*() const { return *m_instance; }

private:
    T* m_instance;
};
