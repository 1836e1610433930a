/*
 * Asks a yes/no question and ends with mrYes or mrNo according to the button pressed. The
 * constructor lays out the controls and sets the captions, while the message text is left to the
 * caller.
 */
#include "ui/forms/incomplete_files_dialog.h"

#include "ui/messages/catalogue.h"

#include <QBoxLayout>
#include <QKeyEvent>

namespace zembrolin {

TIncompleteFilesDialog::TIncompleteFilesDialog()
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnYes);
    buttons->addWidget(btnNo);
    buttons->addStretch();
    auto* column = new QVBoxLayout(this);
    column->addWidget(lblMessage);
    column->addLayout(buttons);
    setGeometry(412, 262, 392, 103);

    btnYes->setDefault(true);
    connect(btnYes, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(btnNo, &QPushButton::clicked, this, [this] { done(mrNo); });
    FormCreate();
}

void TIncompleteFilesDialog::FormCreate()
{
    setWindowTitle(DisplayText(MsgMissingFilesCaption));
    btnYes->setText(DisplayText(MsgYes));
    btnNo->setText(DisplayText(MsgNo));
}

void TIncompleteFilesDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog would answer Esc with mrCancel; pressing the No button instead makes the result
    // mrNo.
    if (event->matches(QKeySequence::Cancel))
        btnNo->click();
    else
        QDialog::keyPressEvent(event);
}

} // namespace zembrolin
