/*
 * Reads and writes the value arrays by number. The getters go through ValueOrDefault and the
 * setters through SetGrowing, so the rules for numbers outside an array are kept in two places.
 */
#include "sap2012/WorksheetValueStore.h"

#include <QtGlobal>

namespace {

// The element of that number, or Default past the end.
template <class Vector, class Value>
Value ValueOrDefault(const Vector& Values, int Number, Value Default) {
    if (Number < 0 || static_cast<std::size_t>(Number) >= Values.size())
        return Default;
    return Values[static_cast<std::size_t>(Number)];
}

// Grows Values to hold that number, then sets it.
template <class Vector, class Value> void SetGrowing(Vector& Values, int Number, Value NewValue) {
    Q_ASSERT(Number >= 0);
    // Where Q_ASSERT is compiled out, this return keeps a negative number from being cast to a
    // huge size.
    if (Number < 0)
        return;
    const auto at = static_cast<std::size_t>(Number);
    // Writing number 43 to an empty array gives 44 elements, with 0 to 42 value-initialised to 0,
    // false or an empty text.
    if (at >= Values.size())
        Values.resize(at + 1);
    Values[at] = NewValue;
}

} // namespace

double WorksheetValueStore::getAR(int VarToGet) const {
    return ValueOrDefault(A_R, VarToGet, 0.0);
}

int WorksheetValueStore::getAI(int VarToGet) const {
    return ValueOrDefault(A_I, VarToGet, std::int32_t{0});
}

QString WorksheetValueStore::getAS(int VarToGet) const {
    return ValueOrDefault(A_S, VarToGet, QString());
}

bool WorksheetValueStore::getAB(int VarToGet) const {
    return ValueOrDefault(A_B, VarToGet, false);
}

void WorksheetValueStore::SetAR(int VarToSet, double NewValue) {
    SetGrowing(A_R, VarToSet, NewValue);
}

void WorksheetValueStore::SetAI(int VarToSet, int NewValue) {
    SetGrowing(A_I, VarToSet, std::int32_t{NewValue});
}

void WorksheetValueStore::SetAS(int VarToSet, const QString& NewValue) {
    SetGrowing(A_S, VarToSet, NewValue);
}

void WorksheetValueStore::SetAB(int VarToSet, bool NewValue) {
    SetGrowing(A_B, VarToSet, NewValue);
}
