#pragma once
// The names the desktop knows the editor's window by. The X11 window class is what both
// launcher entries give as StartupWMClass, so a dock groups the window under the entry it was
// started from; the desktop file name is the Wayland application id and the installed entry's
// file name. packaging/CMakeLists.txt writes the same two names into the installed entry.

namespace placardo {

inline constexpr char kWindowClass[] = "placardo";
inline constexpr char kDesktopFileName[] = "org.placardo.Placardo";

}  // namespace placardo
