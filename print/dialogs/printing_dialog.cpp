#include "print/dialogs/printing_dialog.h"

#include <QCoreApplication>

#include "platform/dialog.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"

namespace placardo {

// ABORTDLGFUNC: either button cancels; the dialog goes when the job ends.
class PrintingDialog::Procedure final : public DialogProcedure {
public:
    explicit Procedure(bool& fAbort) : fAbort_(fAbort) {}
    void OnInitDialog(Dialog&) override { fAbort_ = false; }
    void OnCommand(Dialog&, int id, Notification) override {
        if (id == dlg::kPaperOk || id == dlg::kPaperCancel) fAbort_ = true;
    }

private:
    bool& fAbort_;
};

PrintingDialog::PrintingDialog(QWidget* owner)
    : procedure_(std::make_unique<Procedure>(fAbort_)),
      dialog_(std::make_unique<Dialog>(owner, *FindDialogTemplate(36), *procedure_)) {
    procedure_->OnInitDialog(*dialog_);
    // Shown without a loop of its own, yet the only window that takes input while it is up.
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->show();
    QCoreApplication::processEvents();
}

PrintingDialog::~PrintingDialog() = default;

bool PrintingDialog::KeepGoing() {
    QCoreApplication::processEvents();
    return !fAbort_;
}

}  // namespace placardo
