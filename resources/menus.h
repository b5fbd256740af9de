#pragma once
// The menu templates of the programs, found by name.

#include <string_view>

#include "platform/menu_template.h"

namespace placardo {

// nullptr when no template has that name.
const MenuTemplate* FindMenuTemplate(std::string_view name);

}  // namespace placardo
