#pragma once

#include "ui/messages/notifier.h"

#include <string>
#include <vector>

namespace zembrolin {

/// Serves the process while it lives, and notes what the user would have heard and seen.
class TRecordingNotifier : public TUserNotifier {
public:
    /// In order: "beep", "message: <text>", "error: <text>" and "question: <text>".
    std::vector<std::string> Events;
    std::vector<std::string> StatusTexts;
    bool Answer = false;

    void Beep() override { Events.emplace_back("beep"); }
    void ShowMessage(const std::string& text) override { Events.push_back("message: " + text); }
    void MessageDlg(const std::string& text, int) override { Events.push_back("error: " + text); }

    bool AskYesNo(const std::string& text) override
    {
        Events.push_back("question: " + text);
        return Answer;
    }

    void SetStatusText(TStatusBar*, const std::string& text, bool) override
    {
        StatusTexts.push_back(text);
    }

private:
    TNotifierScope FScope{*this};
};

} // namespace zembrolin
