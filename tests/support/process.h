#pragma once

#include <string>
#include <vector>

namespace zembrolin {

struct TProcessResult {
    /// Negative when a signal ended the process.
    int ExitStatus;
    std::string Output;
    std::string Errors;
};

/// Runs a program, which is looked for in PATH, and waits for it. Throws when it cannot start.
TProcessResult RunProcess(std::vector<std::string> command);

} // namespace zembrolin
