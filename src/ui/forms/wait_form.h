#pragma once

#include "ui/forms/widgets.h"

#include <memory>

namespace zembrolin {

/// Stays on top while the host's geoprocessor works, and shows the step in Label2.
class TArcWaitForm : public QWidget {
public:
    TArcWaitForm();

    /// Shows the labels' texts now. The user's input waits.
    void Repaint();

    QLabel* const Label1 = NewLabel(this, "Label1");
    QLabel* const Label2 = NewLabel(this, "Label2");
    QLabel* const Label3 = NewLabel(this, "Label3");

private:
    void FormCreate();

    bool FWasPainted = false;
};

/// The wait window while there is one. Only the command sets and frees it.
inline std::unique_ptr<TArcWaitForm> ArcWaitForm;

} // namespace zembrolin
