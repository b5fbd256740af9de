/*
 * Sets one override cursor for the application, emptying Qt's override stack first so that
 * repeated calls do not pile up.
 */
#include "platform/cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace placardo {

void ShowCursor(CursorShape shape) {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    if (shape == CursorShape::Wait) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    if (shape == CursorShape::Hand)
        QGuiApplication::setOverrideCursor(QCursor(Qt::PointingHandCursor));
}

}  // namespace placardo
