#include "platform/errors.h"

#include <cerrno>
#include <system_error>

namespace zembrolin {

void RaiseRangeError()
{
    throw ERangeError();
}

void RaiseListIndexError(int index)
{
    throw EtdArrayException("List index out of bounds (" + std::to_string(index) + ")");
}

void RaiseFileError(const std::string& action, const std::string& path)
{
    const std::string reason = std::generic_category().message(errno);
    throw EInOutError("Cannot " + action + " \"" + path + "\": " + reason);
}

} // namespace zembrolin
