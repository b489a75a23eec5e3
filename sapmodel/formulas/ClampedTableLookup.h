#pragma once

#include "core/Common.h"

#include <cstddef>

// The look-up of the SAP worksheet tables that are read at a value between their abscissae
// (heat loss parameter, base temperature, plant size ratio): linear between the two abscissae
// around the value, held at the first and the last column outside them.

// The value at x of a table of Count columns, Abscissa(k) and Value(k) giving column k (0 first;
// abscissae rising). i is the number of leading abscissae that x exceeds: i = 0 (x at or below
// the first) gives the first column, i = Count (x above the last) the last, otherwise
// InterpolateLinear between columns i - 1 and i; x exactly on an abscissa gives its column.
template <typename AbscissaOf, typename ValueOf>
double ClampedTableLookup(std::size_t Count, AbscissaOf Abscissa, ValueOf Value, double x) {
    if (Count == 0)
        return 0;
    std::size_t i = 0;
    while (i < Count && x > Abscissa(i))
        ++i;
    if (i == 0)
        return Value(0);
    if (i == Count)
        return Value(Count - 1);
    return InterpolateLinear(Value(i - 1), Value(i), Abscissa(i - 1), Abscissa(i), x);
}
