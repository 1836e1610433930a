/*
 * Builds a top-level window of three stacked labels and forces it onto the screen while other work
 * is going on. The constructor sets the layout, size and position first, then the texts. Repaint
 * runs the event loop itself.
 */
#include "ui/forms/wait_form.h"

#include "ui/messages/catalogue.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWindow>

#include <utility>

namespace zembrolin {

TArcWaitForm::TArcWaitForm() : QWidget(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    // If this were the last visible window, closing it would otherwise let Qt quit the
    // application.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    for (QLabel* label : {Label1, Label2, Label3})
        column->addWidget(label);
    resize(476, 129);
    CentreOnScreen(*this);
    FormCreate();
}

void TArcWaitForm::FormCreate()
{
    setWindowTitle(DisplayText(MsgWaitCaption));
    Label1->setText(DisplayText(MsgArcMapBusy));
    Label2->setText("...");
    Label3->setText(DisplayText(MsgPleaseWait));
}

void TArcWaitForm::Repaint()
{
    // A new window can be painted only once the window system has answered that it is up.
    const QDeadlineTimer patience(std::exchange(FWasPainted, true) ? 0 : 500);
    // The first call waits up to 500 ms; later ones have no patience left and process events just
    // once.
    do
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    while (isVisible() && !windowHandle()->isExposed() && !patience.hasExpired());
    repaint();
}

} // namespace zembrolin
