/*
 * Keeps a number beside the text of a line edit, with the text as the source. A change of text,
 * typed or set by code, arrives through textChanged in Change, which may filter it, parses it,
 * stores both numbers and emits OnChange. The setters go the other way: they format the number,
 * write it as text and let Change read it back, so the stored value is the one shown, after
 * rounding. CheckValue and CheckValueInt parse again on request, because Change turns unreadable
 * text into 0 without saying so. Key and focus handlers add Enter, Esc and select-on-entry
 * behaviour.
 */
#include "ui/forms/enhanced_edit.h"

#include "platform/rounding.h"
#include "ui/messages/catalogue.h"
#include "ui/messages/notifier.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QValidator>

#include <algorithm>
#include <utility>

namespace zembrolin {

namespace {

/// Keeps only the first line of what was just pasted in front of the cursor.
void WMPaste(QString& text, int& cursor)
{
    const auto end = text.cbegin() + cursor;
    // Everything from the first control character up to the cursor goes; text behind the cursor
    // stays. With "12\n34" and the cursor at 5, the break is at 2, so 3 characters are dropped and
    // "12" remains with the cursor at 2.
    const int dropped = end - std::find_if(text.cbegin(), end, [](QChar c) { return c < ' '; });
    cursor -= dropped;
    text.remove(cursor, dropped);
}

/// Qt asks a validator after every insertion, whether it comes by key, menu or mouse.
class TPasteWatcher : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& cursor) const override
    {
        WMPaste(text, cursor);
        // The text is mended in place through the references, so it is accepted whatever it holds.
        // Whether it is a number is decided later.
        return Acceptable;
    }
};

/// Thousands separators count only where they group the whole part in threes. Any other is likely
/// meant as a decimal mark (2.7, 0.112), and makes the text no number.
std::optional<long double> NumberIn(const QString& text)
{
    // One to three digits, then groups of three with the same character before each.
    static const QRegularExpression groups(R"(^\s*[+-]?[1-9]\d{0,2}(\D)\d{3}(\1\d{3})*(?!\d))");
    // The match accepts any non-digit as separator, but only the locale's own is removed, and only
    // inside the match. Where comma is that separator, "1,234,567.5" matches up to the 7 and
    // becomes "1234567.5". Without a match the length is 0 and the text is parsed unchanged.
    const qsizetype end = groups.match(text).capturedLength();
    const QString separator = QString::fromStdString(LocaleFormatSettings().ThousandSeparator);
    return TryStrToFloat((text.left(end).remove(separator) + text.mid(end)).toStdString());
}

/// Keeps digits, minus signs, thousands separators, and the last decimal separator with as many
/// characters after it as there may be decimals.
QString FilterToNumber(QString text, int decimals)
{
    const TFormatSettings settings = LocaleFormatSettings();
    const int point = LastCharPos(QString::fromStdString(settings.DecimalSeparator)[0], text);
    // The position counts from 1, so it is also the length up to and including the separator: in
    // "12.345" it is 3, and with 2 decimals the text is cut to 5 characters, "12.34".
    if (decimals > 0 && point > 0)
        text.truncate(point + decimals);

    const QString allowed = "-0123456789" + QString::fromStdString(settings.ThousandSeparator);
    QString number;
    for (int i = 0; i < text.size(); ++i)
        if (i + 1 == point || allowed.contains(text[i]))
            number += text[i];
    return number;
}

} // namespace

int LastCharPos(QChar character, const QString& text)
{
    return static_cast<int>(text.lastIndexOf(character)) + 1;
}

QWidget* TopParentOf(QWidget* control)
{
    while (control->parentWidget())
        control = control->parentWidget();
    return control;
}

TEnhancedEdit::TEnhancedEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new TPasteWatcher(this));
    // textChanged also reports changes made by setText, which textEdited would not, so the setters
    // can rely on it to update the numbers.
    connect(this, &QLineEdit::textChanged, this, &TEnhancedEdit::Change);
}

void TEnhancedEdit::Change()
{
    if (const QString number = FAcceptChars ? text() : FilterToNumber(text(), FDigits);
        number != text()) {
        // setText moves the cursor to the end, so its place is kept and limited to the new length.
        // It also runs Change once more, nested, on text that then passes the filter.
        const int caret = cursorPosition();
        setText(number);
        setCursorPosition(std::min<int>(caret, number.size()));
    }
    try {
        FValue = NumberIn(text()).value_or(0);
        // Trunc throws for a number that does not fit an int. FValue is already assigned by then,
        // so the handler clears both.
        FValueInt = Trunc(FValue);
    } catch (const ERangeError&) {
        FValue = FValueInt = 0;
    }
    emit OnChange();
}

void TEnhancedEdit::WriteText(const QString& newText)
{
    // Setting an equal text emits no textChanged, so the numbers are read back by a direct call.
    if (newText == text())
        Change();
    else
        setText(newText);
}

void TEnhancedEdit::WriteValue(long double value)
{
    WriteText(std::isfinite(value) ? FormatValue(value) : QString());
}

QString TEnhancedEdit::FormatValue(long double value) const
{
    return QString::fromStdString(FloatToStrF(value, FFormat, FPrecision, FDigits));
}

void TEnhancedEdit::SetValue(long double value)
{
    // A text that already reads as this number stays as typed: 2.5 is not rewritten as 2.50.
    if (value != FValue)
        WriteValue(value);
}

void TEnhancedEdit::SetValueInt(int value)
{
    if (value != FValueInt)
        WriteValue(value);
}

void TEnhancedEdit::SetFormat(TFloatFormat format)
{
    if (std::exchange(FFormat, format) != format)
        WriteValue(FValue);
}

void TEnhancedEdit::SetPrecision(std::uint8_t precision)
{
    if (std::exchange(FPrecision, precision) != precision)
        WriteValue(FValue);
}

void TEnhancedEdit::SetDigits(std::uint8_t digits)
{
    // The new text is read back, so fewer digits may round the stored number too, and raising them
    // again does not restore it.
    if (std::exchange(FDigits, digits) != digits)
        WriteValue(FValue);
}

void TEnhancedEdit::SetAcceptChars(bool accept)
{
    if (std::exchange(FAcceptChars, accept) != accept)
        Change();
}

void TEnhancedEdit::SetAlignment(TAlignment alignment)
{
    FAlignment = alignment;
    setAlignment(Qt::AlignVCenter | (alignment == TAlignment::taRightJustify ? Qt::AlignRight
                                     : alignment == TAlignment::taCenter     ? Qt::AlignHCenter
                                                                             : Qt::AlignLeft));
}

void TEnhancedEdit::SetGrayDisabled(bool gray)
{
    FGrayDisabled = gray;
    QPalette colours; // what is not set here is inherited
    if (!gray) {
        colours.setBrush(QPalette::Disabled, QPalette::Text,
                         palette().brush(QPalette::Active, QPalette::WindowText));
        colours.setBrush(QPalette::Disabled, QPalette::Base,
                         palette().brush(QPalette::Active, QPalette::Base));
    }
    // An empty palette drops the colours of an earlier call, which is how graying comes back.
    setPalette(colours);
}

bool TEnhancedEdit::CheckValue(bool silent)
{
    const std::optional<long double> number = NumberIn(text());
    if (!number)
        return RefuseText(silent, SInvalidNumber);
    // Only FValue is refreshed. A number beyond 32 bits, which Change stored as 0, gets its true
    // value here.
    FValue = *number;
    return true;
}

bool TEnhancedEdit::CheckValueInt(bool silent)
{
    // The text itself is parsed, since FValueInt would pass 2.7 as 2 and unreadable text as 0.
    const std::optional<int> number = TryStrToInt(text().toStdString());
    if (!number)
        return RefuseText(silent, SInvalidInteger);
    FValueInt = *number;
    return true;
}

bool TEnhancedEdit::RefuseText(bool silent, const char* message)
{
    if (!silent)
        ShowErrorMessage(message, 0);
    setFocus();
    return false;
}

void TEnhancedEdit::keyPressEvent(QKeyEvent* event)
{
    if (KeyPress(*event))
        QLineEdit::keyPressEvent(event);
}

// Returns whether the key goes on.
bool TEnhancedEdit::KeyPress(const QKeyEvent& event)
{
    if (!event.text().isEmpty())
        emit OnKeyPress(event.text());
    // The key still goes on after the text is restored, so a dialog can also react to Esc.
    if (event.key() == Qt::Key_Escape && UndoOnEscKey)
        setText(FOldText);
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter && event.text() != "\n")
        return true;
    if (ExitOnEnterKey) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // A window answers Tab by moving the focus on from the control that has it. sendEvent
        // returns after delivery, so the event may live on the stack.
        QCoreApplication::sendEvent(TopParentOf(this), &tab);
    }
    return false;
}

void TEnhancedEdit::keyReleaseEvent(QKeyEvent* event)
{
    QLineEdit::keyReleaseEvent(event);
    emit OnKeyUp();
}

void TEnhancedEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Coming back from a menu or from another window is no new entry.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        CMEnter(event->reason() == Qt::MouseFocusReason);
}

void TEnhancedEdit::CMEnter(bool byMouse)
{
    FOldText = text();
    if (AutoSelect && !byMouse)
        selectAll();
    else
        deselect();
}

} // namespace zembrolin
