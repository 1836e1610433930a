/*
 * Answers the host's questions about the extension with fixed values and keeps no state, so
 * Startup has nothing to prepare and Shutdown nothing to release.
 */
#pragma once

#include "arcmap/classes.h"
#include "platform/com/server.h"

namespace zembrolin {

/// The extension, which only says who it is.
class TZembrolinExtension final : public TAutoObject<IExtension, IExtensionConfig> {
public:
    TZembrolinExtension() : TAutoObject(TypeLibrary.ProgId(ZembrolinExtension)) {}

    TComResult<TWideString> Name() override { return Answer("Zembrolin"); }
    HResult Startup(const TVariant&) override { return S_OK; }
    HResult Shutdown() override { return S_OK; }

    TComResult<TWideString> ProductName() override { return Answer("ZEMBROLIN"); }
    TComResult<TWideString> Description() override { return Answer("Extension for Zembrolin"); }
    // SetState reports success but stores nothing, so the answer stays Enabled whatever was set
    // before.
    TComResult<TExtensionState> State() override { return TExtensionState::Enabled; }
    HResult SetState(TExtensionState) override { return S_OK; }
};

} // namespace zembrolin
