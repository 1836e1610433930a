#pragma once

#include "platform/com/wide_string.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

// No exception crosses an interface. The called side turns it into a status and error information
// with SafeCall, and the caller turns those back into an exception with OleCheck.

namespace zembrolin {

/// How a call through an interface ended. The failures are those from E_FAIL on.
enum class [[nodiscard]] HResult : std::int32_t{S_OK,          S_FALSE,   E_FAIL,
                                                E_UNEXPECTED,  E_POINTER, E_INVALIDARG,
                                                E_NOINTERFACE, E_NOCLASS, E_UNKNOWNNAME};
using enum HResult;

constexpr bool Failed(HResult status)
{
    return status >= E_FAIL;
}

/// A status and, unless that is a failure, what the call returns.
template <class T>
struct [[nodiscard]] TComResult {
    TComResult(HResult status) : Status(status) {}

    template <std::convertible_to<T> U>
    TComResult(U value) : Value(std::move(value))
    {
    }

    template <std::convertible_to<T> U>
    TComResult(TComResult<U> other) : Status(other.Status), Value(std::move(other.Value))
    {
    }

    HResult Status = S_OK;
    T Value{};
};

/// An error that carries a status.
struct EOleError : std::runtime_error {
    EOleError(HResult status, const std::string& message) : runtime_error(message), Status(status)
    {
    }

    HResult Status;
};

/// What the latest failed call has to say.
struct TErrorInfo {
    TWideString Description;
    TWideString Source;
};

/// Hands over the error information of this thread, and forgets it.
std::optional<TErrorInfo> GetErrorInfo();

/// Sets the error information from the exception that is being handled, and returns its status:
/// that of an EOleError, else E_UNEXPECTED.
HResult StatusOfCurrentException(std::string_view source) noexcept;

/// Runs the body of a method and returns its outcome in place of any exception.
template <class TBody>
auto SafeCall(const TBody& body, std::string_view source = {}) noexcept
{
    using TValue = decltype(body());
    using TOutcome = std::conditional_t<std::is_void_v<TValue>, HResult, TComResult<TValue>>;
    try {
        if constexpr (std::is_void_v<TValue>) {
            body();
            return S_OK;
        } else {
            return TOutcome(body());
        }
    } catch (...) {
        return TOutcome(StatusOfCurrentException(source));
    }
}

/// Throws an EOleError with the error information when the status is a failure.
void OleCheck(HResult status);

/// What the call returned. Throws EOleError when it failed.
template <class T>
T OleCheck(TComResult<T> result)
{
    OleCheck(result.Status);
    return std::move(result.Value);
}

} // namespace zembrolin
