#include "install/install_dialog.h"

#include <QCoreApplication>

#include "install/dialog_templates.h"
#include "install/icon_area.h"
#include "install/progress.h"
#include "platform/dialogs.h"

namespace placardo::install {

InstallDialog::InstallDialog(Dialogs& dialogs)
    : dialog_(dialogs.ShowModeless(nullptr, kInstallDlg, procedure_)) {}

InstallDialog::~InstallDialog() = default;

void InstallDialog::ShowProgress(long long block, long long blocks) {
    Dialog::ItemDC dc(*dialog_, kProgressControl);
    DrawProgress(dc.surface(), block, blocks);
}

// Qt hands out no single message: what is waiting now is handled, which is what lets a press of
// Cancel through.
void InstallDialog::HandleOneMessage() { QCoreApplication::processEvents(); }

QWidget* InstallDialog::Owner() { return dialog_.get(); }

void InstallDialog::Procedure::OnInitDialog(Dialog& dlg) { dlg.SetItemFocus(kCopyCancel); }

void InstallDialog::Procedure::OnCommand(Dialog&, int, Notification) { cancelRequested = true; }

// The progress control's face: white inside a one-pixel frame, as a disabled edit is drawn; the
// progress itself is drawn on it through its device context.
void InstallDialog::Procedure::OnPaint(Dialog& dlg, int id, Surface& surface) {
    if (id == kIconArea) return PaintIconArea(dlg, surface);
    if (id != kProgressControl) return;
    const DeviceRect face = dlg.ItemRect(kProgressControl);
    const Pen pen = surface.SelectPen(Pen{1, kBlack});
    const Brush brush = surface.SelectBrush(Brush{kWhite});
    surface.Rectangle(face.left, face.top, face.right, face.bottom);
    surface.SelectBrush(brush);
    surface.SelectPen(pen);
}

}  // namespace placardo::install
