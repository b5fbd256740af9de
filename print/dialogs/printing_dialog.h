#pragma once
// Dialog 36, "Printing...": stays up without blocking while a job runs, and takes the input of
// every window meanwhile. Its Cancel, or Escape, abandons the job at the next sign; until then the
// job lets the window system run through it.

#include <memory>

class QWidget;

namespace placardo {

class Dialog;

class PrintingDialog {
public:
    explicit PrintingDialog(QWidget* owner);
    ~PrintingDialog();

    // ABORTFUNC: handles what is waiting for the windows; false once the user has cancelled.
    bool KeepGoing();
    bool Aborted() const { return fAbort_; }
    Dialog& dialog() { return *dialog_; }

private:
    class Procedure;
    bool fAbort_ = false;
    std::unique_ptr<Procedure> procedure_;
    std::unique_ptr<Dialog> dialog_;
};

}  // namespace placardo
