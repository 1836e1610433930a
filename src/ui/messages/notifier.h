#pragma once

#include <string>

namespace zembrolin {

/// One line of text that shows how a run is getting on.
class TStatusBar {
public:
    virtual void SetText(const std::string& text) = 0;

    /// Shows the text now, without handling any input.
    virtual void Repaint() = 0;

protected:
    ~TStatusBar() = default;
};

/// All that geometry, computation and shapefile writer need of a user interface.
///
/// This class itself has no windows: it prints on standard error and answers No. Each operation
/// returns when the user has closed the box that it shows.
class TUserNotifier {
public:
    virtual ~TUserNotifier() = default;

    virtual void Beep() {}

    /// A plain message box.
    virtual void ShowMessage(const std::string& text);

    /// The error box.
    virtual void MessageDlg(const std::string& text, int helpContext);

    /// The missing-tiles question; true only for Yes.
    virtual bool AskYesNo(const std::string& text);

    /// Sets the text of the bar, if there is one.
    virtual void SetStatusText(TStatusBar* bar, const std::string& text, bool paintNow);
};

/// The notifier that serves the process: that of the innermost scope, else one without windows.
TUserNotifier& UserNotifier();

/// Lets a notifier serve the process for as long as the scope lives.
class TNotifierScope {
public:
    explicit TNotifierScope(TUserNotifier& notifier);
    ~TNotifierScope();
    TNotifierScope(const TNotifierScope&) = delete;
    TNotifierScope& operator=(const TNotifierScope&) = delete;

private:
    TUserNotifier* FOuter;
};

// Short for the operations of UserNotifier().
void Beep();
void ShowMessage(const std::string& text);
void MessageDlg(const std::string& text, int helpContext = 0);

/// Beeps and shows a plain message box.
void Alert(const std::string& text);

/// Beeps and shows the error box, with SError for an empty text.
void ShowErrorMessage(const std::string& text, int helpContext);

} // namespace zembrolin
