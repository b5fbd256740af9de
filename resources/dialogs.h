#pragma once
// The dialog templates of the editor, found by name, or by number for those that have only one
// (the batch source, file, position and printing dialogs).

#include <span>
#include <string_view>

#include "platform/dialog_template.h"

namespace placardo {

// nullptr when no template has that name (or number).
const DialogTemplate* FindDialogTemplate(std::string_view name);
const DialogTemplate* FindDialogTemplate(int number);
// Every template, in no particular order.
std::span<const DialogTemplate> DialogTemplates();

}  // namespace placardo
