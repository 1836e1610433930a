#pragma once

#include "platform/arcobjects/plugin.h"

#include <string>
#include <vector>

namespace zembrolin::host {

/// A toolbar that a plug-in defines, with its commands ready to be clicked.
struct TToolbar {
    std::string Caption;
    std::vector<TComPtr<ICommand>> Commands;
};

/// Makes every toolbar of the command-bar category, and hands the hook to each of its commands.
/// Throws EOleError when that fails.
std::vector<TToolbar> LoadToolbars(const TComPtr<IUnknown>& hook);

} // namespace zembrolin::host
