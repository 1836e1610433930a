#pragma once

#include <string>
#include <string_view>

namespace zembrolin {

/// A text as it crosses an interface: UTF-16.
using TWideString = std::u16string;

/// The UTF-8 text in UTF-16. A byte that is not UTF-8, as in an old file name, becomes a lone
/// surrogate, which Narrow turns back into that byte.
TWideString Widen(std::string_view text);

/// The UTF-16 text in UTF-8.
std::string Narrow(std::u16string_view text);

} // namespace zembrolin
