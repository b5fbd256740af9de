#pragma once
// The dialog templates of the programs, found by name or number.

#include <string_view>

#include "platform/dialog_template.h"

namespace placardo {

// nullptr when no template has that name (or number).
const DialogTemplate* FindDialogTemplate(std::string_view name);
const DialogTemplate* FindDialogTemplate(int number);

}  // namespace placardo
