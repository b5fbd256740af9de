/*
 * Runs a dialog on the stack until it ends, or hands a shown one to the caller.
 */
#include "platform/dialogs.h"

#include "platform/dialog.h"

namespace placardo {

int QtDialogs::Run(QWidget* owner, const DialogTemplate& dialogTemplate,
                   DialogProcedure& procedure) {
    Dialog dialog(owner, dialogTemplate, procedure);
    return dialog.RunModal();
}

std::unique_ptr<Dialog> Dialogs::ShowModeless(QWidget* owner, const DialogTemplate& dialogTemplate,
                                              DialogProcedure& procedure) {
    // The dialog keeps references to the template and procedure, so both must outlive it.
    auto dialog = std::make_unique<Dialog>(owner, dialogTemplate, procedure);
    dialog->ShowModeless();
    return dialog;
}

}  // namespace placardo
