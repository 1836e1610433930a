#pragma once

namespace zembrolin {

enum class TCursor { crDefault, crHourGlass };
using enum TCursor;

/// The cursor over all windows of the application.
TCursor ScreenCursor();
void SetScreenCursor(TCursor cursor);

/// Shows a cursor for as long as the scope lives, and then the former one.
class TCursorScope {
public:
    explicit TCursorScope(TCursor cursor) { SetScreenCursor(cursor); }
    ~TCursorScope() { SetScreenCursor(FFormer); }
    TCursorScope(const TCursorScope&) = delete;
    TCursorScope& operator=(const TCursorScope&) = delete;

private:
    TCursor FFormer = ScreenCursor();
};

} // namespace zembrolin
