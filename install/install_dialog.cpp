#include "install/install_dialog.h"

#include <QCoreApplication>

#include "install/progress.h"
#include "platform/window.h"

namespace placardo::install {

InstallDialog::InstallDialog(QPoint origin) : TemplateDialog(*FindDialogTemplate("InstallDlg"), origin) {}

void InstallDialog::ShowProgress(long long block, long long blocks) {
    WindowDC dc(*DrawnItem(kProgressControl));
    DrawProgress(dc.surface(), block, blocks);
}

// Qt hands out no single message: what is waiting now is handled, which is what lets a press of
// Cancel through.
void InstallDialog::HandleOneMessage() { QCoreApplication::processEvents(); }

void InstallDialog::OnInitDialog() { FocusItem(kCopyCancel); }

void InstallDialog::OnCommand(int) { cancelRequested_ = true; }

void InstallDialog::OnPaint(QPainter& painter) { PaintPlacardoIcon(painter); }

}  // namespace placardo::install
