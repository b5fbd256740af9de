#pragma once
// What the user answers before a job: the insert position of a single sign (dialogs 31, 32 and
// 44) and the paper type, crop lines and paper source ("Text1Dialog").

#include <cstdint>
#include <optional>

#include "print/sheet.h"

class QWidget;

namespace placardo {

class Dialogs;
class MessageBoxes;

// 0-based; nullopt when cancelled. PLS158 asks with four buttons, PLS44 with two, the narrow
// parts with a number, which must name a position of the part's sheet; the others have one.
// The dialog offers `offered` (0-based), the sheet's next free position.
std::optional<int> AskInsertPosition(Dialogs& dialogs, MessageBoxes& boxes, QWidget* owner,
                                     int part, int offered = 0);

// Opens with "Orin Inserts", the sign's crop choice and "Manual Feed": only the crop choice is
// remembered, in the sign. OK sets cropLines (1 or 0) and the paper options; 0 on Cancel.
int RunPaperDialog(Dialogs& dialogs, QWidget* owner, int16_t& cropLines, PrintOptions& options);

}  // namespace placardo
