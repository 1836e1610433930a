/*
 * Keeps no state of its own: the cursor is read back from Qt's override stack, so an hourglass is
 * pushed only when none is there.
 */
#include "ui/forms/screen_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace zembrolin {

TCursor ScreenCursor()
{
    return QGuiApplication::overrideCursor() ? crHourGlass : crDefault;
}

void SetScreenCursor(TCursor cursor)
{
    if (cursor == ScreenCursor())
        return;
    if (cursor == crHourGlass)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace zembrolin
