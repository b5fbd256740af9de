#include "batch/dialogs/work_progress.h"

#include <QCoreApplication>

#include "platform/dialog.h"
#include "platform/dialogs.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"

namespace placardo {

class WorkProgress::Procedure final : public DialogProcedure {
public:
    explicit Procedure(bool& cancelled) : cancelled_(cancelled) {}
    void OnCommand(Dialog&, int id, Notification) override {
        if (id == dlg::kWorkingCancel) cancelled_ = true;
    }

private:
    bool& cancelled_;
};

WorkProgress::WorkProgress(QWidget* owner, Dialogs& dialogs, std::string what, int delayMs)
    : owner_(owner),
      dialogs_(dialogs),
      what_(std::move(what)),
      delayMs_(delayMs),
      procedure_(std::make_unique<Procedure>(cancelled_)) {
    clock_.start();
}

WorkProgress::~WorkProgress() = default;

bool WorkProgress::KeepGoing(long done, long total) {
    if (cancelled_) return false;
    if (!dialog_) {
        if (clock_.elapsed() < delayMs_) return true;
        dialog_ =
            dialogs_.ShowModeless(owner_, *FindDialogTemplate(dlg::kWorkingDialog), *procedure_);
        // Without a loop of its own, yet the only window that takes input while it is up; Qt
        // takes a new modality at the next show.
        dialog_->hide();
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->show();
    }
    dialog_->SetItemText(dlg::kWorkingText,
                         what_ + ": " + std::to_string(done) +
                             (total > 0 ? " of " + std::to_string(total) : std::string()) +
                             (total == 1 ? " sign" : " signs"));
    QCoreApplication::processEvents();
    return !cancelled_;
}

KeepGoing Progress(WorkProgress& progress) {
    return [&progress](long done, long total) { return progress.KeepGoing(done, total); };
}

}  // namespace placardo
