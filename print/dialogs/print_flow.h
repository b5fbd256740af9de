#pragma once
// The print jobs as the editor runs them: the position and paper dialogs, the default printer
// (or a PDF file in the documents folder when there is none, and the user is told where), the
// "Printing..." dialog while the pages are made, and a message when the job failed.

#include <QString>
#include <cstdint>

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

// The same questions, then the sheet in the "Print Preview" window, whose Print runs the same job.
void PreviewSingleSign(const PrintHost& host, Sign& sign);

// The test sheet of the part on the default device, with the margins of the settings file and
// the ruler in inches or millimetres.
void PrintTestSheetOf(const PrintHost& host, int part, bool isInch);

// PrintBatch: the first position on the first sheet, the paper, then which signs of the batch of
// `count` and how many of each ("Print Batch", which offers the preview), sheet by sheet. The
// records are read into a sign of the job's own: the sign being edited stays as it is. An empty
// batch asks nothing and prints nothing.
void PrintBatchSigns(const PrintHost& host, const ReadSignFn& read, SignIndex count);

}  // namespace placardo
