#pragma once
// The font families installed for the screen, in the order the system reports them: each once,
// by the plain name that selects it again, without the foundry Qt appends to a family that
// several foundries ship, and without the generic aliases ("Sans Serif", "Monospace") that
// stand for some other family. "Arial", "Times New Roman" and "Courier New" are listed too
// (in order) where fontconfig maps them onto an installed family: a record stores such a name,
// and it selects that family again.

#include <string>
#include <vector>

namespace placardo {

// Needs a QGuiApplication.
std::vector<std::string> InstalledFontFamilies();

}  // namespace placardo
