#pragma once
// The progress of long work on batch files (opening, saving, making a batch from a text file),
// in the manner of the "Printing..." dialog: once the work has run for half a second, dialog
// 21000 "Working..." says how far it is and takes the input of every window, which go on
// painting meanwhile; its Cancel, or Escape, abandons the work at the next step. Work that ends
// sooner shows nothing and lets no other input in.

#include <QElapsedTimer>
#include <memory>
#include <string>

#include "batch/copy_records.h"

class QWidget;

namespace placardo {

class Dialog;
class Dialogs;

inline constexpr int kProgressDelayMs = 500;

class WorkProgress {
public:
    // what: the work, as the window names it ("Opening 'office.plb'").
    WorkProgress(QWidget* owner, Dialogs& dialogs, std::string what,
                 int delayMs = kProgressDelayMs);
    ~WorkProgress();
    WorkProgress(const WorkProgress&) = delete;
    WorkProgress& operator=(const WorkProgress&) = delete;

    // Between steps: done signs of total (0 when not known); false once the user has cancelled.
    bool KeepGoing(long done, long total);

private:
    class Procedure;
    QWidget* owner_;
    Dialogs& dialogs_;
    std::string what_;
    int delayMs_;
    QElapsedTimer clock_;
    bool cancelled_ = false;
    std::unique_ptr<Procedure> procedure_;
    std::unique_ptr<Dialog> dialog_;
};

// The progress as the batch operations ask for it.
KeepGoing Progress(WorkProgress& progress);

}  // namespace placardo
