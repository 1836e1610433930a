#pragma once

#include "platform/com/unknown.h"

#include <variant>

namespace zembrolin {

/// A value of any kind that crosses an interface; at first it is empty.
using TVariant = std::variant<std::monostate, bool, int, double, TWideString, TComPtr<IUnknown>>;

/// The number in the variant. Throws EOleError when it holds none.
double VarToDouble(const TVariant& value);

/// Like VarToDouble, rounded. Throws ERangeError when no int holds the number.
int VarToInt(const TVariant& value);

/// The text in the variant, in UTF-8; an empty variant is the empty text. Throws EOleError for
/// the other kinds.
std::string VarToStr(const TVariant& value);

} // namespace zembrolin
