#include "host/unattended/operator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

namespace zembrolin::host {

namespace {

QAbstractButton* Button(const QWidget& window, const char* name)
{
    return window.findChild<QAbstractButton*>(name);
}

/// Land without trees is a result like any other, but its box looks like that of a damaged tile.
bool TellsOfEmptyResult(const QString& text)
{
    return text.startsWith("Keine Polygone:") || text.startsWith("Il n'y a pas de polygones:");
}

} // namespace

TOperator::TOperator(bool acceptMissingTiles, std::function<void(const std::string&)> print)
    : FAcceptMissingTiles(acceptMissingTiles), FPrint(std::move(print))
{
    qApp->installEventFilter(this);
}

bool TOperator::eventFilter(QObject* target, QEvent* event)
{
    auto* window = qobject_cast<QWidget*>(target);
    // The window can be worked only once its modal loop is running.
    if (event->type() == QEvent::Show && window && window->isWindow())
        QTimer::singleShot(0, window, [this, window] { Attend(*window); });
    return false;
}

void TOperator::Attend(QWidget& window)
{
    if (auto* box = qobject_cast<QMessageBox*>(&window)) {
        Print(box->text());
        FFailures += TellsOfEmptyResult(box->text()) ? 0 : 1;
        box->accept();
    } else if (Button(window, "btnCalculate")) {
        Calculate(window);
    } else if (Button(window, "btnYes")) {
        Answer(window);
    }
}

void TOperator::Calculate(QWidget& dialog)
{
    FFailuresBeforeCalculation = FFailures;
    Button(dialog, "btnCalculate")->click();
    if (dialog.isVisible())
        Button(dialog, "btnCancel")->click();
}

void TOperator::Answer(QWidget& question)
{
    QAbstractButton* answer = Button(question, FAcceptMissingTiles ? "btnYes" : "btnNo");
    Print(question.findChild<QLabel*>("lblMessage")->text() + " " + answer->text());
    // The boxes that led up to the question named the missing tiles.
    if (FAcceptMissingTiles)
        FFailures = FFailuresBeforeCalculation;
    answer->click();
}

void TOperator::Print(QString text) const
{
    FPrint(text.replace('\r', '\n').toStdString());
}

} // namespace zembrolin::host
