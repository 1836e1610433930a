#pragma once

#include "ui/messages/notifier.h"

namespace zembrolin {

/// The notifier with real, modal windows. Its operations need a QApplication.
class TWindowedNotifier : public TUserNotifier {
public:
    void Beep() override;
    void ShowMessage(const std::string& text) override;
    void MessageDlg(const std::string& text, int helpContext) override;
    bool AskYesNo(const std::string& text) override;
};

} // namespace zembrolin
