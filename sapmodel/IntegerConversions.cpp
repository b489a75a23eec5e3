#include "sapmodel/IntegerConversions.h"

#include "core/Common.h"

#include <cmath>
#include <limits>

int RoundNonNegative(double Value) {
    if (!(Value >= 0))
        return 0;
    double rounded = std::round(Value);
    // std::round takes halves away from zero; an exact half goes to the even
    // neighbour instead.
    if (rounded - Value == 0.5)
        rounded -= std::fmod(rounded, 2.0);
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

QString RoundNonNegativeStr(double Value) {
    return QString::number(RoundNonNegative(Value));
}

int ValInt(const QString& Text) {
    return StrToIntDefault(Text, false);
}
