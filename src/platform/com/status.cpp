#include "platform/com/status.h"

#include "platform/format.h"

namespace zembrolin {

namespace {

thread_local std::optional<TErrorInfo> ErrorInfo;

void SetErrorInfo(const char* description, std::string_view source) noexcept
{
    try {
        ErrorInfo = TErrorInfo{Widen(description), Widen(source)};
    } catch (const std::bad_alloc&) {
        ErrorInfo.reset();
    }
}

} // namespace

std::optional<TErrorInfo> GetErrorInfo()
{
    return std::exchange(ErrorInfo, std::nullopt);
}

HResult StatusOfCurrentException(std::string_view source) noexcept
{
    try {
        throw;
    } catch (const EOleError& error) {
        SetErrorInfo(error.what(), source);
        return error.Status;
    } catch (const std::exception& error) {
        SetErrorInfo(error.what(), source);
    } catch (...) {
        SetErrorInfo("Unknown error", source);
    }
    return E_UNEXPECTED;
}

void OleCheck(HResult status)
{
    if (!Failed(status))
        return;
    if (const std::optional<TErrorInfo> info = GetErrorInfo())
        throw EOleError(status, Narrow(info->Description));
    throw EOleError(status, Format("A call failed with the status %d", static_cast<int>(status)));
}

} // namespace zembrolin
