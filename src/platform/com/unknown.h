#pragma once

#include "platform/com/guid.h"
#include "platform/com/status.h"

#include <concepts>
#include <utility>

namespace zembrolin {

/// The base of every interface. An object lives until its last reference is released.
struct IUnknown {
    static constexpr TGuid Iid{"{2B1E309F-A5E3-42E1-9711-FFC736DC46C7}"};

    /// The address of the object's interface with that identifier, not counted as a reference;
    /// null when the object does not answer it.
    virtual TComResult<void*> QueryInterface(const TGuid& iid) = 0;
    virtual void AddRef() = 0;
    virtual void Release() = 0;

protected:
    ~IUnknown() = default;
};

/// A counted reference, possibly absent. Following an absent one throws EOleError.
template <class T>
class TComPtr {
public:
    TComPtr() = default;

    TComPtr(T* object) : FObject(object)
    {
        if (FObject)
            FObject->AddRef();
    }

    TComPtr(const TComPtr& other) : TComPtr(other.FObject) {}
    TComPtr(TComPtr&& other) noexcept : FObject(std::exchange(other.FObject, nullptr)) {}

    template <std::derived_from<T> U>
    TComPtr(const TComPtr<U>& other) : TComPtr(other.Get())
    {
    }

    ~TComPtr()
    {
        if (FObject)
            FObject->Release();
    }

    TComPtr& operator=(TComPtr other) noexcept
    {
        std::swap(FObject, other.FObject);
        return *this;
    }

    T* Get() const { return FObject; }
    explicit operator bool() const { return FObject != nullptr; }
    bool operator==(const TComPtr&) const = default;
    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        if (!FObject)
            throw EOleError(E_POINTER, "An object that is needed is absent");
        return FObject;
    }

    /// Another interface of the object; absent when the object does not answer it.
    template <class I>
    TComPtr<I> Query() const
    {
        return static_cast<I*>(OleCheck((*this)->QueryInterface(I::Iid)));
    }

    /// Like Query, but throws EOleError when the object does not answer the interface.
    template <class I>
    TComPtr<I> As() const
    {
        if (TComPtr<I> result = Query<I>())
            return result;
        throw EOleError(E_NOINTERFACE, "Interface " + I::Iid.Text() + " not supported");
    }

private:
    T* FObject = nullptr;
};

} // namespace zembrolin
