#include "install/dir_dialog.h"

#include "install/install_paths.h"
#include "platform/message_box.h"

namespace placardo::install {

DirInputDialog::DirInputDialog(QString& targetDir, MessageBoxes& boxes, QPoint origin)
    : TemplateDialog(*FindDialogTemplate("DirInputDlg"), origin), targetDir_(targetDir), boxes_(boxes) {}

void DirInputDialog::OnInitDialog() { SetItemText(kDirEdit, targetDir_); }

void DirInputDialog::OnActivate() {
    FocusItem(kDirEdit);
    SelectItemText(kDirEdit);
}

void DirInputDialog::OnCommand(int id) {
    if (id == kDirExit) return EndDialog(0);
    if (id != kDirOk) return;
    const QString typed = ItemText(kDirEdit);
    if (const QString problem = TargetDirProblem(typed); !problem.isEmpty()) {
        boxes_.Show(this, {problem.toStdString(), "Error", BoxIcon::Exclamation, BoxButtons::Ok});
        OnActivate();
        return;
    }
    targetDir_ = typed;
    EndDialog(1);
}

void DirInputDialog::OnPaint(QPainter& painter) { PaintPlacardoIcon(painter); }

}  // namespace placardo::install
