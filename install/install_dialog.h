#pragma once
// "InstallDlg": the modeless dialog shown during the copy, with the progress drawn straight on
// its progress control and a Cancel button. Any command (Cancel, Enter, Escape, closing) asks
// the copy to stop.

#include <memory>

#include "install/copy_program.h"
#include "platform/dialog.h"

namespace placardo {
class Dialogs;
}

namespace placardo::install {

class InstallDialog final : public CopyDialog {
public:
    // Shows the dialog; it is destroyed with this object.
    explicit InstallDialog(Dialogs& dialogs);
    ~InstallDialog() override;

    void ShowProgress(long long block, long long blocks) override;
    void HandleOneMessage() override;
    bool CancelRequested() const override { return procedure_.cancelRequested; }
    QWidget* Owner() override;

private:
    class Procedure final : public DialogProcedure {
    public:
        void OnInitDialog(Dialog& dlg) override;
        void OnCommand(Dialog& dlg, int id, Notification code) override;
        void OnPaint(Dialog& dlg, int id, Surface& surface) override;

        bool cancelRequested = false;
    };

    Procedure procedure_;
    std::unique_ptr<Dialog> dialog_;
};

}  // namespace placardo::install
