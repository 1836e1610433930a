/*
 * Gives the forms their shared way of making child widgets, placing windows and running dialogs.
 */
#include "ui/forms/widgets.h"

#include "ui/forms/screen_cursor.h"

#include <QScreen>

namespace zembrolin {

QString DisplayText(const std::string& text)
{
    return QString::fromStdString(text).replace('\r', '\n');
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = NewWidget<QLabel>(parent, name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QPushButton* NewButton(QWidget* parent, const char* name, QStyle::StandardPixmap glyph)
{
    auto* button = NewWidget<QPushButton>(parent, name);
    button->setIcon(parent->style()->standardIcon(glyph));
    return button;
}

void CentreOnScreen(QWidget& window)
{
    // For a window of 476 x 129, rect().center() is (237, 64); a screen centre of (959, 519) puts
    // its corner at (722, 455).
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
}

int RunModal(QDialog& dialog)
{
    // Lifts an hourglass while the user answers, and puts it back after exec().
    const TCursorScope cursor(crDefault);
    return dialog.exec();
}

} // namespace zembrolin
