#pragma once
// "InstallDlg": the modeless dialog shown during the copy, with the progress drawn on its
// disabled edit and a Cancel button. Any command (Cancel, Enter, Escape, closing) asks the copy
// to stop.

#include "install/copy_program.h"
#include "install/template_dialog.h"

namespace placardo::install {

class InstallDialog final : public TemplateDialog, public CopyDialog {
public:
    explicit InstallDialog(QPoint origin);

    void ShowProgress(long long block, long long blocks) override;
    void HandleOneMessage() override;
    bool CancelRequested() const override { return cancelRequested_; }
    QWidget* Owner() override { return this; }

protected:
    void OnInitDialog() override;
    void OnCommand(int) override;
    void OnPaint(QPainter& painter) override;

private:
    bool cancelRequested_ = false;
};

}  // namespace placardo::install
