#pragma once

#include "platform/errors.h"

#include <cmath>
#include <limits>

namespace zembrolin {

/// The value without its fraction. Like the three below, throws ERangeError when no int holds it.
inline int Trunc(long double value)
{
    constexpr long double Below = std::numeric_limits<int>::min() - 1.0L;
    constexpr long double Above = std::numeric_limits<int>::max() + 1.0L;
    if (!(value > Below && value < Above))
        RaiseRangeError();
    return static_cast<int>(value);
}

/// The nearest integer; a half goes to the even neighbour.
inline int Round(double value)
{
    return Trunc(std::rint(value));
}

/// The greatest integer not above the value.
inline int Floor(double value)
{
    return Trunc(std::floor(value));
}

/// The least integer not below the value.
inline int Ceil(double value)
{
    return Trunc(std::ceil(value));
}

} // namespace zembrolin
