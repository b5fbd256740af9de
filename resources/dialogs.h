#pragma once
// The dialog templates of the editor, found by name.

#include <string_view>

#include "platform/dialog_template.h"

namespace placardo {

// nullptr when no template has that name.
const DialogTemplate* FindDialogTemplate(std::string_view name);

}  // namespace placardo
