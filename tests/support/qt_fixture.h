#pragma once

#include <QApplication>
#include <QTest>
#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace zembrolin {

/// A test with real widgets and no display.
class TQtFixture : public testing::Test {
protected:
    /// Replaces the text of an edit as a person would.
    static void Type(QWidget* edit, const QString& text)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

private:
    const char* FArguments[3] = {"test", "-platform", "offscreen"};
    int FArgumentCount = 3;
    QApplication FApplication{FArgumentCount, const_cast<char**>(FArguments)};
};

} // namespace zembrolin
