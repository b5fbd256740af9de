#pragma once
// "Print Preview": the sheets of a job as they will print, one at a time (Next Sheet, Previous
// Sheet), the picture as large as the window lets it be. Print ends it for the caller's job.

class QWidget;

namespace placardo {

class Dialogs;
class MessageBoxes;
class SheetPreview;

// 1 when the user chose Print, 0 on Close.
int RunPreviewDialog(Dialogs& dialogs, MessageBoxes& boxes, QWidget* owner,
                     const SheetPreview& preview);

}  // namespace placardo
