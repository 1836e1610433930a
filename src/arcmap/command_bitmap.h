#pragma once

#include "platform/arcobjects/plugin.h"

namespace zembrolin {

/// The picture on the command's button: a tree, 20 by 20 pixels. It lives as long as the library.
extern const TBitmap CommandBitmap;

} // namespace zembrolin
