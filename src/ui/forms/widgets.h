#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <string>

// What all forms do alike.

namespace zembrolin {

/// A text of the catalogue as Qt shows it: a carriage return breaks the line.
QString DisplayText(const std::string& text);

/// A child widget under the name by which tests and hosts find it.
template <class TWidget>
TWidget* NewWidget(QWidget* parent, const char* name)
{
    auto* widget = new TWidget(parent);
    widget->setObjectName(name);
    return widget;
}

/// A label that never takes its text for markup.
QLabel* NewLabel(QWidget* parent, const char* name, const QString& text = {});

QPushButton* NewButton(QWidget* parent, const char* name, QStyle::StandardPixmap glyph);

/// Moves the window to the middle of its screen.
void CentreOnScreen(QWidget& window);

/// Runs the dialog, under the ordinary cursor, and returns its result.
int RunModal(QDialog& dialog);

} // namespace zembrolin
