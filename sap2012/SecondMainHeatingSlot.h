#pragma once

#include <cstddef>
#include <memory>

class TSAP_V99_Dwelling;

// Where an actual dwelling or a standard case keeps its second-main-heating sub-dwelling (kind
// 4). The sub-dwelling is made when it is first reached (get, -> or *), with the owner as its
// parent and the SAP version a new dwelling stores: a dwelling read from a project file without
// a second main system, and never calculated, does without it. A slot of an owner of another
// kind is empty and stays so.
//
// For the callers the slot reads as the sub-dwelling would: it tests true, and is not nullptr,
// whenever its owner is of a kind that has one, made or not.
class SecondMainHeatingSlot {
public:
    explicit SecondMainHeatingSlot(TSAP_V99_Dwelling& Owner);
    ~SecondMainHeatingSlot();
    SecondMainHeatingSlot(const SecondMainHeatingSlot&) = delete;
    SecondMainHeatingSlot& operator=(const SecondMainHeatingSlot&) = delete;

    // The sub-dwelling, made now when it is not yet; none for an owner of another kind.
    TSAP_V99_Dwelling* get() const;
    TSAP_V99_Dwelling* operator->() const { return get(); }
    TSAP_V99_Dwelling& operator*() const { return *get(); }
    // The owner is of a kind that has a second-main-heating sub-dwelling.
    explicit operator bool() const;
    friend bool operator==(const SecondMainHeatingSlot& Slot, std::nullptr_t) { return !Slot; }

    // The sub-dwelling has been made.
    bool made() const { return m_dwelling != nullptr; }
    // Drops a made sub-dwelling: the next request makes a new one.
    void reset() { m_dwelling.reset(); }

private:
    TSAP_V99_Dwelling& m_owner;
    mutable std::unique_ptr<TSAP_V99_Dwelling> m_dwelling;
};
