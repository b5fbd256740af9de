#pragma once
// "Print Batch": which signs of the batch the job prints (all, or a list as "1-4,9") and how
// many copies of each; Preview shows the sheets with these answers first, and can print them.

#include <cstdint>
#include <functional>

#include "print/sheet.h"

class QWidget;

namespace placardo {

class Dialogs;
class MessageBoxes;

// Shows the job's sheets with the options given; 1 when the user chose to print from there.
using PreviewFn = std::function<int(const PrintOptions& options)>;

// 1 with options.signs and options.copies set, for a batch of `count` signs; 0 on Cancel.
int RunBatchOptionsDialog(Dialogs& dialogs, MessageBoxes& boxes, QWidget* owner, SignIndex count,
                          PrintOptions& options, const PreviewFn& preview);

}  // namespace placardo
