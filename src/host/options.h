#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace zembrolin::host {

/// The command line is not one that the program takes.
struct EUsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct TOptions {
    bool Help = false;
    std::string Shapefile;
    bool SelectAll = false;
    std::vector<int> SelectedFids;
    bool Unattended = false;
    bool AcceptMissingTiles = false;
};

/// What --help prints.
extern const char* const HelpText;

/// Reads the arguments after the program's name. Throws EUsageError.
TOptions ParseOptions(std::span<char* const> arguments);

} // namespace zembrolin::host
