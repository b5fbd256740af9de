#pragma once
// The font families installed for the screen, in the order the system reports them.

#include <string>
#include <vector>

namespace placardo {

// Needs a QGuiApplication.
std::vector<std::string> InstalledFontFamilies();

}  // namespace placardo
