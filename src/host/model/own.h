#pragma once

#include "platform/com/unknown.h"

namespace zembrolin::host {

/// The host's object behind an interface that a plug-in hands back. Throws EOleError when it is
/// absent or no T.
template <class T, class I>
TComPtr<T> Own(const TComPtr<I>& reference)
{
    if (T* object = dynamic_cast<T*>(reference.Get()))
        return object;
    throw EOleError(E_INVALIDARG, "The object is not one that the application made for this use");
}

} // namespace zembrolin::host
