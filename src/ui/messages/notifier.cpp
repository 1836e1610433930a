/*
 * Routes the messages of the process to one current notifier. The free functions ask
 * UserNotifier() at each call, so a new scope takes effect at once. Scopes must end in the reverse
 * order of their start, because each puts back the notifier that it found.
 */
#include "ui/messages/notifier.h"

#include "platform/text.h"
#include "ui/messages/catalogue.h"

#include <iostream>
#include <utility>

namespace zembrolin {

namespace {

// Not owned: a notifier must outlive the scope that put it here. Null means that no scope is open.
TUserNotifier* ScopedNotifier = nullptr;

void Print(const std::string& text)
{
    // On a terminal a bare carriage return would let the next line overwrite this one.
    std::cerr << ReplaceAll(text, "\r", "\n") << '\n';
}

} // namespace

void TUserNotifier::ShowMessage(const std::string& text)
{
    Print(text);
}

void TUserNotifier::MessageDlg(const std::string& text, int /*helpContext*/)
{
    Print(text);
}

bool TUserNotifier::AskYesNo(const std::string& text)
{
    // The answer is printed too, so the output shows how the question was settled.
    Print(text + " " + MsgNo);
    return false;
}

void TUserNotifier::SetStatusText(TStatusBar* bar, const std::string& text, bool paintNow)
{
    if (!bar)
        return;
    bar->SetText(text);
    if (paintNow)
        bar->Repaint();
}

TUserNotifier& UserNotifier()
{
    static TUserNotifier windowless;
    return ScopedNotifier ? *ScopedNotifier : windowless;
}

TNotifierScope::TNotifierScope(TUserNotifier& notifier)
    : FOuter(std::exchange(ScopedNotifier, &notifier))
{
}

TNotifierScope::~TNotifierScope()
{
    ScopedNotifier = FOuter;
}

void Beep()
{
    UserNotifier().Beep();
}

void ShowMessage(const std::string& text)
{
    UserNotifier().ShowMessage(text);
}

void MessageDlg(const std::string& text, int helpContext)
{
    UserNotifier().MessageDlg(text, helpContext);
}

void Alert(const std::string& text)
{
    Beep();
    ShowMessage(text);
}

void ShowErrorMessage(const std::string& text, int helpContext)
{
    Beep();
    MessageDlg(text.empty() ? SError : text, helpContext);
}

} // namespace zembrolin
