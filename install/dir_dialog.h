#pragma once
// "DirInputDlg": asks for the directory to install to. OK takes the typed directory only when
// it can be the target (a full path that fits the field); otherwise a message says why and the
// dialog stays open with the text selected for retyping. Exit ends the installation.

#include "install/template_dialog.h"

namespace placardo {
class MessageBoxes;
}

namespace placardo::install {

class DirInputDialog final : public TemplateDialog {
public:
    // targetDir: shown first, replaced by the directory typed when the dialog ends with 1.
    DirInputDialog(QString& targetDir, MessageBoxes& boxes, QPoint origin);

protected:
    void OnInitDialog() override;
    void OnActivate() override;
    void OnCommand(int id) override;
    void OnPaint(QPainter& painter) override;

private:
    QString& targetDir_;
    MessageBoxes& boxes_;
};

}  // namespace placardo::install
