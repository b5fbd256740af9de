// "Text1Dialog": paper type, crop lines and paper source.

#include "platform/dialog.h"
#include "platform/dialogs.h"
#include "print/dialogs/paper_dialogs.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"

namespace placardo {
namespace {

using namespace dlg;

// Holds references to the sign's crop flag and the job's options and writes them only on OK, so
// Cancel leaves both as they were.
class PaperProcedure final : public DialogProcedure {
public:
    PaperProcedure(int16_t& cropLines, PrintOptions& options)
        : cropLines_(cropLines), options_(options) {}

    void OnInitDialog(Dialog& dlg) override {
        dlg.CheckRadioButton(kOrinInserts, kSeikoLegal, kOrinInserts);
        // Any nonzero flag shows as yes, but OK stores just 1 or 0.
        dlg.CheckRadioButton(kCropYes, kCropNo, cropLines_ != 0 ? kCropYes : kCropNo);
        dlg.CheckRadioButton(kPaperBin, kManualFeed, kManualFeed);
    }
    void OnActivate(Dialog& dlg) override { dlg.SetItemFocus(kPaperOk); }
    void OnCommand(Dialog& dlg, int id, Notification) override {
        if (id == kPaperCancel) dlg.EndDialog(0);
        if (id != kPaperOk) return;
        // Only one button of each pair is queried; the other choice is what remains when it is not
        // checked.
        options_.paper =
            dlg.IsDlgButtonChecked(kSeikoLegal) ? PaperType::SeikoLegal : PaperType::OrinInserts;
        options_.cropLines = dlg.IsDlgButtonChecked(kCropYes);
        // The crop choice goes to both places: the options serve this job, and the flag sets the
        // button at the next opening.
        cropLines_ = options_.cropLines ? 1 : 0;
        options_.paperBin = dlg.IsDlgButtonChecked(kPaperBin);
        dlg.EndDialog(1);
    }

private:
    int16_t& cropLines_;
    PrintOptions& options_;
};

}  // namespace

int RunPaperDialog(Dialogs& dialogs, QWidget* owner, int16_t& cropLines, PrintOptions& options) {
    PaperProcedure procedure(cropLines, options);
    return dialogs.Run(owner, *FindDialogTemplate("Text1Dialog"), procedure);
}

}  // namespace placardo
