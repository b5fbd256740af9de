#pragma once
// Where a program's main window was when it closed, kept in its settings file (section "Window":
// Left, Top, Width, Height and Maximized), so that the next start opens it there.

#include <QList>
#include <QRect>
#include <QString>
#include <optional>
#include <string>

namespace placardo {

struct WindowPlace {
    QRect rect;  // the normal (not maximized) place of the window's client area
    bool maximized = false;
};

// The kept place when all of it is there, in range, and enough of it lies on one of the screens
// (the available areas, without panels) to be taken hold of; none otherwise (a first start, a
// screen since gone). It comes back fitted to the screen that shows most of it, with room for
// the window manager's frame: shrunk to the screen, and moved so that its title bar is on it.
std::optional<WindowPlace> ReadWindowPlace(const QString& file, const QList<QRect>& screens);

// Returns false with the reason when the settings file cannot be written.
bool WriteWindowPlace(const QString& file, const WindowPlace& place, std::string& error);

}  // namespace placardo
