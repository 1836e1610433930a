#pragma once

#include <QObject>

#include <functional>
#include <string>

class QWidget;

namespace zembrolin::host {

/// Stands in for the user while it lives, at every window that the command opens: it presses the
/// dialog's calculate button, cancels the dialog if that stays open, answers the missing-tiles
/// question, and closes message boxes. It knows the windows by the names of their buttons.
class TOperator : public QObject {
public:
    /// `print` gets the text of each box and question, with line feeds between its lines.
    TOperator(bool acceptMissingTiles, std::function<void(const std::string&)> print);

    /// Whether a window has told of something that went wrong. Missing tiles that were accepted
    /// do not count, nor does a result without polygons.
    bool SawFailure() const { return FFailures > 0; }

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    void Attend(QWidget& window);
    void Calculate(QWidget& dialog);
    void Answer(QWidget& question);
    void Print(QString text) const;

    bool FAcceptMissingTiles;
    std::function<void(const std::string&)> FPrint;
    int FFailures = 0;
    int FFailuresBeforeCalculation = 0;
};

} // namespace zembrolin::host
