#pragma once

#include <utility>

namespace zembrolin {

/// Runs an action, which must not throw, on every way out of a scope.
template <class TAction>
class TFinally {
public:
    explicit TFinally(TAction action) : FAction(std::move(action)) {}
    ~TFinally() { FAction(); }
    TFinally(const TFinally&) = delete;
    TFinally& operator=(const TFinally&) = delete;

private:
    TAction FAction;
};

} // namespace zembrolin
