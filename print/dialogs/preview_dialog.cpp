#include "print/dialogs/preview_dialog.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "platform/dialog.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "print/sheet_preview.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"

namespace placardo {
namespace {

using namespace dlg;

// The picture is drawn once a sheet, as large as the screen could show it, and the window
// scales it to its own size.
double ScreenDpi(const SheetPreview& preview) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSizeF room =
        screen ? QSizeF(screen->availableSize()) * screen->devicePixelRatio() : QSizeF(1024, 768);
    return std::clamp(preview.FitDpi(room), double(kMinPreviewDpi), double(kMaxPreviewDpi));
}

class PreviewProcedure final : public DialogProcedure {
public:
    PreviewProcedure(MessageBoxes& boxes, const SheetPreview& preview)
        : boxes_(boxes), preview_(preview), sheets_(preview.sheets()), dpi_(ScreenDpi(preview)) {}

    void OnInitDialog(Dialog& dlg) override { Show(dlg, 0); }
    void OnActivate(Dialog& dlg) override { dlg.SetItemFocus(kPreviewPrint); }
    void OnCommand(Dialog& dlg, int id, Notification) override {
        if (id == kPreviewPrevious && sheet_ > 0) Show(dlg, sheet_ - 1);
        if (id == kPreviewNext && sheet_ + 1 < sheets_) Show(dlg, sheet_ + 1);
        if (id == kPreviewPrint) dlg.EndDialog(1);
        if (id == kPreviewClose) dlg.EndDialog(0);
    }

private:
    void Show(Dialog& dlg, std::int64_t sheet) {
        std::string error;
        const QImage picture = preview_.Draw(sheet, dpi_, error);
        if (picture.isNull()) {
            boxes_.Show(&dlg,
                        {"The sheet cannot be shown: " + error, "Print Preview", BoxIcon::Stop});
            return;
        }
        sheet_ = sheet;
        dlg.SetItemPicture(kPreviewSheet, picture);
        dlg.SetItemText(kPreviewNumber, "Sheet " + std::to_string(sheet + 1) + " of " +
                                            std::to_string(std::max<std::int64_t>(1, sheets_)));
        dlg.EnableItem(kPreviewPrevious, sheet_ > 0);
        dlg.EnableItem(kPreviewNext, sheet_ + 1 < sheets_);
    }

    MessageBoxes& boxes_;
    const SheetPreview& preview_;
    std::int64_t sheets_;
    double dpi_;
    std::int64_t sheet_ = 0;
};

}  // namespace

int RunPreviewDialog(Dialogs& dialogs, MessageBoxes& boxes, QWidget* owner,
                     const SheetPreview& preview) {
    PreviewProcedure procedure(boxes, preview);
    return dialogs.Run(owner, *FindDialogTemplate("PrintPreviewDialog"), procedure);
}

}  // namespace placardo
