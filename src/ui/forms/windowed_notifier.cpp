/*
 * Turns the notifier's operations into modal Qt windows. Both message operations share ShowBox and
 * differ only in the icon, while the question has a dialog of its own. RunModal holds the caller
 * until the window is closed.
 */
#include "ui/forms/windowed_notifier.h"

#include "ui/forms/incomplete_files_dialog.h"

#include <QApplication>
#include <QMessageBox>

namespace zembrolin {

namespace {

void ShowBox(QMessageBox::Icon icon, const std::string& text)
{
    // The active modal dialog becomes the parent; with none open this is null and the box stands
    // alone.
    QMessageBox box(icon, "Zembrolin", DisplayText(text), QMessageBox::Ok,
                    QApplication::activeModalWidget());
    box.setTextFormat(Qt::PlainText);
    box.setWindowFlag(Qt::WindowStaysOnTopHint); // or the wait window would hide it
    RunModal(box);
}

} // namespace

void TWindowedNotifier::Beep()
{
    QApplication::beep();
}

void TWindowedNotifier::ShowMessage(const std::string& text)
{
    ShowBox(QMessageBox::NoIcon, text);
}

void TWindowedNotifier::MessageDlg(const std::string& text, int /*helpContext*/)
{
    ShowBox(QMessageBox::Critical, text);
}

bool TWindowedNotifier::AskYesNo(const std::string& text)
{
    TIncompleteFilesDialog question;
    question.lblMessage->setText(DisplayText(text));
    // Any result but mrYes counts as No.
    return RunModal(question) == mrYes;
}

} // namespace zembrolin
