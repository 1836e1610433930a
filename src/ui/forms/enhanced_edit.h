#pragma once

#include "platform/number_text.h"

#include <QLineEdit>

#include <cstdint>

namespace zembrolin {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

/// The position, counted from 1, of the character's last occurrence; 0 without one.
int LastCharPos(QChar character, const QString& text);

/// The control at the top of the chain of parents.
QWidget* TopParentOf(QWidget* control);

/// A one-line edit that keeps a number in step with its text, in the locale's separators.
///
/// After every change Value and ValueInt describe the text, and are 0 for one that is no number or
/// beyond 32 bits. Setting either writes the text, so the control holds the number as shown.
class TEnhancedEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEnhancedEdit(QWidget* parent = nullptr);

    bool AutoSelect = true;      ///< focus that does not come by mouse selects the text
    bool ExitOnEnterKey = false; ///< Enter moves the focus on; else it does nothing
    bool UndoOnEscKey = false;   ///< Esc brings back the text that the focus found

    long double Value() const { return FValue; }
    int ValueInt() const { return FValueInt; }
    void SetValue(long double value);
    void SetValueInt(int value);

    /// How a number is written, see FloatToStrF.
    TFloatFormat Format() const { return FFormat; }
    int Precision() const { return FPrecision; }
    int Digits() const { return FDigits; }
    void SetFormat(TFloatFormat format);
    void SetPrecision(std::uint8_t precision);
    void SetDigits(std::uint8_t digits);
    QString FormatValue(long double value) const;

    /// When false, every change filters the text down to a signed decimal number.
    bool AcceptChars() const { return FAcceptChars; }
    void SetAcceptChars(bool accept);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);

    /// When false, a disabled control keeps the colours of an enabled one.
    bool GrayDisabled() const { return FGrayDisabled; }
    void SetGrayDisabled(bool gray);

    /// Both read the text into their number. When it is none they take the focus and return false,
    /// after an error box unless `silent`. Only CheckValue allows thousands separators.
    bool CheckValue(bool silent);
    bool CheckValueInt(bool silent);

    void Clear() { WriteText({}); }

signals:
    void OnChange();
    void OnKeyPress(const QString& typed);
    void OnKeyUp();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void Change();
    bool KeyPress(const QKeyEvent& event);
    void CMEnter(bool byMouse);
    void WriteText(const QString& newText);
    void WriteValue(long double value);
    bool RefuseText(bool silent, const char* message);

    long double FValue = 0;
    int FValueInt = 0;
    TFloatFormat FFormat = TFloatFormat::ffNumber;
    std::uint8_t FPrecision = 8;
    std::uint8_t FDigits = 2;
    bool FAcceptChars = true;
    bool FGrayDisabled = true;
    TAlignment FAlignment = TAlignment::taLeftJustify;
    QString FOldText;
};

} // namespace zembrolin
