/*
 * Shows one sheet of a job at a time in a modal window and returns whether the user wants it
 * printed. Opening the dialog and the two paging buttons all go through Show, which draws the
 * signs of a sheet once, keeps that image, and hands the dialog a function that composes the
 * picture for whatever size it is asked for. The current sheet number and the kept image belong
 * together and change together.
 */
#include "print/dialogs/preview_dialog.h"

#include <algorithm>

#include "platform/dialog.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "print/sheet_preview.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"
#include "translations/ui_language.h"

namespace placardo {
namespace {

using namespace dlg;

class PreviewProcedure final : public DialogProcedure {
public:
    PreviewProcedure(MessageBoxes& boxes, const SheetPreview& preview)
        : boxes_(boxes), preview_(preview), sheets_(preview.sheets()) {}

    void OnInitDialog(Dialog& dlg) override { Show(dlg, 0); }
    void OnActivate(Dialog& dlg) override { dlg.SetItemFocus(kPreviewPrint); }
    void OnCommand(Dialog& dlg, int id, Notification) override {
        // The bounds are tested here as well as shown by the disabled buttons, so Show is not
        // asked for a sheet before the first or after the last.
        if (id == kPreviewPrevious && sheet_ > 0) Show(dlg, sheet_ - 1);
        if (id == kPreviewNext && sheet_ + 1 < sheets_) Show(dlg, sheet_ + 1);
        if (id == kPreviewPrint) dlg.EndDialog(1);
        if (id == kPreviewClose) dlg.EndDialog(0);
    }

private:
    void Show(Dialog& dlg, std::int64_t sheet) {
        std::string error;
        // The signs are drawn once a sheet, the picture of them for every size of the window.
        QImage signs = preview_.Signs(sheet, error);
        if (signs.isNull()) {
            boxes_.Show(&dlg, {Translated("Placardo", "The sheet cannot be shown: ") + error,
                               Translated("Dialog", "Print Preview"), BoxIcon::Stop});
            return;
        }
        // Set only once the drawing has succeeded. After a failure the earlier sheet, its picture
        // and its buttons stay as they were.
        sheet_ = sheet;
        signs_ = std::move(signs);
        // The function reads signs_ and sheet_ through this when it is called, so the procedure
        // has to live as long as the dialog can ask for a picture.
        dlg.SetItemPicture(kPreviewSheet, [this](QSize pixels) {
            const double dpi = std::clamp(preview_.FitDpi(QSizeF(pixels), sheet_),
                                          double(kMinPreviewDpi), double(kMaxPreviewDpi));
            return preview_.Picture(signs_, sheet_, dpi);
        });
        // Sheets count from 0 inside and from 1 for the user. With no sheets at all the total is
        // raised to 1, giving "Sheet 1 of 1" and not "1 of 0".
        dlg.SetItemText(
            kPreviewNumber,
            WithArg(WithArg(Translated("Placardo", "Sheet %1 of %2"), std::to_string(sheet + 1)),
                    std::to_string(std::max<std::int64_t>(1, sheets_))));
        dlg.EnableItem(kPreviewPrevious, sheet_ > 0);
        dlg.EnableItem(kPreviewNext, sheet_ + 1 < sheets_);
    }

    MessageBoxes& boxes_;
    const SheetPreview& preview_;
    std::int64_t sheets_;
    std::int64_t sheet_ = 0;
    QImage signs_;
};

}  // namespace

int RunPreviewDialog(Dialogs& dialogs, MessageBoxes& boxes, QWidget* owner,
                     const SheetPreview& preview) {
    PreviewProcedure procedure(boxes, preview);
    return dialogs.Run(owner, *FindDialogTemplate("PrintPreviewDialog"), procedure);
}

}  // namespace placardo
