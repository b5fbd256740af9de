#pragma once
// The print jobs as the editor runs them: the position and paper dialogs, the default printer
// (or a PDF file in the documents folder when there is none, and the user is told where), the
// "Printing..." dialog while the pages are made, and a message when the job failed.

#include <QString>

#include "model/palette.h"
#include "model/sign.h"
#include "print/print_job.h"

class QWidget;

namespace placardo {

class Dialogs;
class MessageBoxes;

struct PrintHost {
    Dialogs& dialogs;
    MessageBoxes& boxes;
    QWidget* owner;
    QString settingsFile;  // the margins
    const Palette& palette;
};

// PrintSingle: the sign at the position the user picks; only its crop choice changes.
void PrintSingleSign(const PrintHost& host, Sign& sign);

// PrintBatch: every record of the batch, sheet by sheet; lpSign ends as the last record read.
// An empty batch asks nothing and prints nothing.
void PrintBatchSigns(const PrintHost& host, const ReadSignFn& read, Sign& lpSign);

}  // namespace placardo
