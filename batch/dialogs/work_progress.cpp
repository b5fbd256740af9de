#include "batch/dialogs/work_progress.h"

#include <QCoreApplication>

#include "platform/dialog.h"
#include "platform/dialogs.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"
#include "translations/ui_language.h"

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
    // Counted by the total when there is one; English has always said "signs" without it.
    const int all = static_cast<int>(total);
    const int shown = static_cast<int>(done);
    const std::string said =
        all > 0 ? Translated("Placardo", "%1: %2 of %n signs", "%1: %2 of %n sign", all)
                : Translated("Placardo", "%1: %n signs", "%1: %n signs", shown);
    dialog_->SetItemText(dlg::kWorkingText, WithArg(WithArg(said, what_), std::to_string(done)));
    QCoreApplication::processEvents();
    return !cancelled_;
}

KeepGoing Progress(WorkProgress& progress) {
    return [&progress](long done, long total) { return progress.KeepGoing(done, total); };
}

}  // namespace placardo
