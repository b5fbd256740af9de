#pragma once
// The font families installed for the screen, in the order the system reports them: each once,
// by the plain name that selects it again, without the foundry Qt appends to a family that
// several foundries ship, and without the generic aliases ("Sans Serif", "Monospace") that
// stand for some other family.

#include <string>
#include <vector>

namespace placardo {

// Needs a QGuiApplication.
std::vector<std::string> InstalledFontFamilies();

}  // namespace placardo
