#pragma once

#include "platform/com/unknown.h"

namespace zembrolin {

/// How many objects are alive. The host and each library count their own.
[[gnu::visibility("hidden")]] inline int ModuleObjectCount = 0;

/// An object that answers the listed interfaces and counts its references. Make it with MakeCom.
template <class... TInterfaces>
class TComObject : public TInterfaces... {
public:
    TComObject() { ++ModuleObjectCount; }
    TComObject(const TComObject&) = delete;
    TComObject& operator=(const TComObject&) = delete;
    virtual ~TComObject() { --ModuleObjectCount; }

    TComResult<void*> QueryInterface(const TGuid& iid) override
    {
        for (void* address : {AddressIf<IUnknown>(iid), AddressIf<TInterfaces>(iid)...})
            if (address)
                return address;
        return nullptr;
    }

    void AddRef() override { ++FReferenceCount; }

    void Release() override
    {
        if (--FReferenceCount == 0)
            Destroy();
    }

private:
    template <class I>
    void* AddressIf(const TGuid& iid)
    {
        return iid == I::Iid ? static_cast<I*>(this) : nullptr;
    }

    // Inlined, this makes GCC 12 take every later Release for a use after free.
    [[gnu::noinline]] void Destroy() { delete this; }

    int FReferenceCount = 0;
};

template <class T, class... TArguments>
TComPtr<T> MakeCom(TArguments&&... arguments)
{
    return new T(std::forward<TArguments>(arguments)...);
}

} // namespace zembrolin
