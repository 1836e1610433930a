#pragma once

#include <shapefil.h>

#include <memory>
#include <string>

namespace zembrolin::host {

struct TShapelibDeleter {
    void operator()(SHPInfo* handle) const { SHPClose(handle); }
    void operator()(DBFInfo* handle) const { DBFClose(handle); }
    void operator()(SHPObject* object) const { SHPDestroyObject(object); }
};

using TShpHandle = std::unique_ptr<SHPInfo, TShapelibDeleter>;
using TDbfHandle = std::unique_ptr<DBFInfo, TShapelibDeleter>;
using TShpObject = std::unique_ptr<SHPObject, TShapelibDeleter>;

/// How shapelib is to reach files: whatever the case of their names, through large buffers, and
/// with its complaints kept for RaiseShapelibError instead of printed.
SAHooks* FileHooks();

/// Drops what has been kept on this thread; raising it does so too.
void ForgetShapelibErrors();

/// Whether a failed write is among what has been kept.
/// Shapelib itself overlooks those that fail as it closes a file.
bool ShapelibWriteFailed();

/// Throws an EInOutError that says what could not be done to which file, and why.
[[noreturn]] void RaiseShapelibError(const std::string& action, const std::string& path);

} // namespace zembrolin::host
