/*
 * Runs the directory dialog and turns its end code into a yes or no. The procedure works directly
 * on the caller's string: it fills the edit from it, checks what was typed on OK, and writes back
 * only a name that TargetDirProblem accepts.
 */
#include "install/dir_dialog.h"

#include "install/dialog_templates.h"
#include "install/icon_area.h"
#include "install/install_paths.h"
#include "platform/dialog.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "translations/ui_language.h"

namespace placardo::install {
namespace {

class DirInputProcedure final : public DialogProcedure {
public:
    DirInputProcedure(QString& targetDir, MessageBoxes& boxes)
        : targetDir_(targetDir), boxes_(boxes) {}

    void OnInitDialog(Dialog& dlg) override { dlg.SetItemText(kDirEdit, targetDir_.toStdString()); }

    void OnActivate(Dialog& dlg) override {
        dlg.SetItemFocus(kDirEdit);
        dlg.SelectEditText(kDirEdit, 0, -1);
    }

    void OnCommand(Dialog& dlg, int id, Notification) override {
        if (id == kDirExit) return dlg.EndDialog(0);
        if (id != kDirOk) return;
        // One character more than fits tells an over-long name from one that fits.
        const QString typed = QString::fromStdString(dlg.GetItemText(kDirEdit, kTargetDirMax + 2));
        // A name of 50 characters arrives longer than the limit of 49 and is refused here, not cut
        // to a different path that would pass.
        if (const QString problem = TargetDirProblem(typed); !problem.isEmpty()) {
            boxes_.Show(&dlg, {problem.toStdString(), Translated("Placardo", "Error"),
                               BoxIcon::Exclamation, BoxButtons::Ok});
            // Puts the focus back and selects the refused text again, so typing replaces it.
            OnActivate(dlg);
            return;
        }
        // Assigned only after the check, so Exit and refused names leave the caller's directory as
        // it was.
        targetDir_ = typed;
        dlg.EndDialog(1);
    }

    void OnPaint(Dialog& dlg, int id, Surface& surface) override {
        if (id == kIconArea) PaintIconArea(dlg, surface);
    }

private:
    QString& targetDir_;
    MessageBoxes& boxes_;
};

}  // namespace

bool AskTargetDir(Dialogs& dialogs, MessageBoxes& boxes, QString& targetDir) {
    DirInputProcedure procedure(targetDir, boxes);
    return dialogs.Run(nullptr, kDirInputDlg, procedure) == 1;
}

}  // namespace placardo::install
