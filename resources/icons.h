#pragma once
// The programs' icons as XPM rows, found by name.

#include <string_view>

namespace placardo {

// The rows of the named icon, as QPixmap reads XPM; nullptr when no icon has that name.
const char* const* FindIcon(std::string_view name);

}  // namespace placardo
