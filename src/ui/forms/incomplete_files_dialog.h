#pragma once

#include "ui/forms/widgets.h"

namespace zembrolin {

enum TModalResult { mrCancel = QDialog::Rejected, mrYes, mrNo };

/// The question whether to go on without the missing tiles. Its result is a TModalResult.
class TIncompleteFilesDialog : public QDialog {
public:
    TIncompleteFilesDialog();

    QLabel* const lblMessage = NewLabel(this, "lblMessage");
    QPushButton* const btnYes = NewButton(this, "btnYes", QStyle::SP_DialogApplyButton);
    QPushButton* const btnNo = NewButton(this, "btnNo", QStyle::SP_DialogCancelButton);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
};

} // namespace zembrolin
