/*
 * Drives a number edit through key presses, focus changes and setText calls, and checks its text,
 * its values and the messages it causes. The fixture sets a French locale and puts a second edit
 * in the window so that the focus has somewhere to go. Tests that need another locale lay their
 * own over it, which the edit then follows.
 */
#include "support/qt_fixture.h"
#include "support/recording_notifier.h"
#include "support/scratch.h"
#include "ui/forms/enhanced_edit.h"

#include <QBoxLayout>
#include <QClipboard>

namespace zembrolin {
namespace {

struct EnhancedEdit : TQtFixture {
    EnhancedEdit()
    {
        auto* row = new QHBoxLayout(&Window);
        row->addWidget(&Other);
        row->addWidget(&Edit);
        Window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
    }

    TScopedVariable Locale{"LC_ALL", "fr_FR.UTF-8"};
    TRecordingNotifier User;
    // Declared before the edits, so destroyed after them: they leave their parent first, and it
    // does not try to delete them.
    QWidget Window;
    QLineEdit Other;
    TEnhancedEdit Edit;
};

TEST_F(EnhancedEdit, TheNumbersFollowTheTextAndTheChecksJudgeIt)
{
    // ValueInt cuts the fraction off, -2.75 to -2. A separator passes as part of a number but not
    // of an integer, and 3000000000, too large for an int, reads as 0 until the checks have run.
    const struct {
        const char* Text;
        long double Value;
        int ValueInt;
        bool IsNumber, IsInteger;
    } cases[] = {{"-2,75", -2.75, -2, true, false}, {"36", 36, 36, true, true},
                 {"", 0, 0, false, false},          {"1\u202F000", 1000, 1000, true, false},
                 {"2.5", 0, 0, false, false},       {"3000000000", 0, 0, true, false}};
    for (const auto& [text, value, valueInt, isNumber, isInteger] : cases) {
        SCOPED_TRACE(text);
        Edit.setText(text);
        EXPECT_EQ(Edit.Value(), value);
        EXPECT_EQ(Edit.ValueInt(), valueInt);
        Other.setFocus();
        EXPECT_EQ(Edit.CheckValue(true), isNumber);
        // Tested between the two checks, since the second may also take the focus.
        EXPECT_EQ(Edit.hasFocus(), !isNumber);
        EXPECT_EQ(Edit.CheckValueInt(true), isInteger);
    }
    EXPECT_EQ(Edit.Value(), 3e9);

    Edit.setText("x");
    Edit.CheckValue(false);
    Edit.CheckValueInt(false);
    // The failures in the loop left no event: with true, a check gives the focus to the edit and
    // reports nothing.
    EXPECT_THAT(User.Events, testing::ElementsAre("beep", "error: Invalid number", "beep",
                                                  "error: Invalid integer"));
}

TEST_F(EnhancedEdit, AThousandsSeparatorCountsOnlyWhereOneCanStand)
{
    // A separator needs a first group of one to three digits that does not start with a zero, and
    // three digits after it. So 2.7 typed in German is refused, and read neither as 27 nor as 2.7.
    const struct {
        const char* Locale;
        const char* Typed;
        std::optional<long double> Number = {};
    } cases[] = {{"de_DE", "1.000", 1000},
                 {"de_DE", " -12.345.678,5", -12345678.5},
                 {"en_US", "1,000.5", 1000.5},
                 {"C", "1000.5", 1000.5},
                 {"de_DE", "2.7"},
                 {"de_DE", "2.6894"},
                 {"de_DE", "0.112"},
                 {"de_DE", "-0.112"},
                 {"de_DE", ".112"},
                 {"de_DE", "1234.567"},
                 {"de_DE", "1.000.00"},
                 {"de_DE", "1,500.000"},
                 {"en_US", "2,7"}};
    for (const auto& [locale, typed, number] : cases) {
        SCOPED_TRACE(typed);
        const TScopedVariable all("LC_ALL", locale);
        Type(&Edit, typed);
        EXPECT_EQ(Edit.text(), typed);
        EXPECT_EQ(Edit.Value(), number.value_or(0));
        EXPECT_EQ(Edit.CheckValue(true), number.has_value());
    }
}

TEST_F(EnhancedEdit, HoldsANumberAsItIsShown)
{
    Edit.SetValue(1234.256L);
    EXPECT_EQ(Edit.text(), "1\u202F234,26");
    // The value is the one shown, rounded to two digits, not the one passed in.
    EXPECT_EQ(Edit.Value(), 1234.26L);
    Edit.SetDigits(0);
    EXPECT_EQ(Edit.Value(), 1234);
    Edit.SetFormat(TFloatFormat::ffFixed);
    EXPECT_EQ(Edit.text(), "1234");

    Type(&Edit, "007");
    // Already the value of the text, which therefore stays as typed.
    Edit.SetValue(7);
    EXPECT_EQ(Edit.text(), "007");
}

TEST_F(EnhancedEdit, TheFilterLeavesADecimalNumber)
{
    const TScopedVariable swiss("LC_ALL", "de_CH");
    // The letters and the earlier point are dropped, the last point stays as the decimal one, and
    // its digits are cut to two without rounding: 5678 gives 56, not 57.
    Edit.setText("a-1\u20192.3b4.5678");
    Edit.SetAcceptChars(false);
    EXPECT_EQ(Edit.text(), "-1\u2019234.56");
    Type(&Edit, "1x2.345");
    EXPECT_EQ(Edit.text(), "12.34");
    EXPECT_EQ(Edit.Value(), 12.34L);
}

TEST_F(EnhancedEdit, EnterAndEscDoNothingUnlessAskedTo)
{
    Edit.setText("old");
    Edit.setFocus();
    QTest::keyClicks(&Edit, "new"); // the entry has selected the old text
    for (const bool asked : {false, true}) {
        Edit.UndoOnEscKey = Edit.ExitOnEnterKey = asked;
        QTest::keyClick(&Edit, Qt::Key_Escape);
        QTest::keyClick(&Edit, Qt::Key_Return);
        EXPECT_EQ(Edit.text(), asked ? "old" : "new");
        EXPECT_EQ(Other.hasFocus(), asked);
    }
}

TEST_F(EnhancedEdit, PastesTheFirstLineOnly)
{
    // With the 2 of 123 selected, pasting 7 gives 173, and an empty clipboard just deletes the 2,
    // giving 13.
    for (const auto& [clipboard, text] :
         {std::pair{"7\r\n8", "173"}, {"7\t8", "173"}, {"", "13"}}) {
        QApplication::clipboard()->setText(clipboard);
        Edit.setText("123");
        Edit.setSelection(1, 1);
        QTest::keyClick(&Edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Edit.text(), text);
        EXPECT_EQ(Edit.ValueInt(), std::stoi(text));
    }
}

TEST_F(EnhancedEdit, CanKeepItsColoursWhenDisabled)
{
    Edit.setText("888");
    const auto inside = [&] { return Edit.grab(Edit.rect().adjusted(3, 3, -3, -3)).toImage(); };
    const QImage enabled = inside();
    Edit.setEnabled(false);
    for (const bool gray : {false, true}) {
        Edit.SetGrayDisabled(gray);
        EXPECT_EQ(inside() != enabled, gray);
    }
}

} // namespace
} // namespace zembrolin
