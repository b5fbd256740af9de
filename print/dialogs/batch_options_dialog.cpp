/*
 * Asks which signs of a batch to print, in how many copies, and whether to collate or mirror them.
 * The caller's options fill the controls at the start and are overwritten only once Answers has
 * accepted the fields and, for a preview, the callback has returned true. A refused field brings
 * up a message and gets the focus, and the dialog stays open for another try. Accepting ends the
 * dialog with 1, cancelling with 0.
 */
#include "print/dialogs/batch_options_dialog.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <string>

#include "platform/dialog.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"
#include "translations/ui_language.h"

namespace placardo {
namespace {

using namespace dlg;

constexpr int kFieldBuffer = 256;

// Makes a bare reason fit for a message box: "copies of each sign" becomes "Copies of each sign."
// The cast is needed because toupper is undefined for a negative char.
std::string Sentence(std::string text) {
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text + ".";
}

// Holds references to the caller's objects, so it must not outlive the call that runs the dialog.
class BatchOptionsProcedure final : public DialogProcedure {
public:
    BatchOptionsProcedure(MessageBoxes& boxes, SignIndex count, PrintOptions& options,
                          const PreviewFn& preview)
        : boxes_(boxes), count_(count), options_(options), preview_(preview) {}

    void OnInitDialog(Dialog& dlg) override {
        const int count = static_cast<int>(count_);
        dlg.SetItemText(kBatchCount, Translated("Placardo", "The batch holds %n signs.",
                                                "The batch holds %n sign.", count));
        // The dialog opens on all signs whatever list the options carry; that list is not shown.
        dlg.CheckRadioButton(kBatchAllSigns, kBatchSomeSigns, kBatchAllSigns);
        dlg.SetItemText(kBatchCopies, std::to_string(options_.copies));
        dlg.CheckDlgButton(kBatchCollate, options_.collate);
        dlg.CheckDlgButton(kBatchMirror, options_.mirror);
    }
    void OnActivate(Dialog& dlg) override { dlg.SetItemFocus(kBatchPrint); }
    void OnCommand(Dialog& dlg, int id, Notification code) override {
        if (id == kBatchSomeSigns) dlg.SetItemFocus(kBatchSignList);
        // Typing a list is choosing to print only those signs; emptying it, all of them.
        if (id == kBatchSignList && code == Notification::Change) {
            // A list of nothing but spaces counts as emptied.
            const bool typed =
                dlg.GetItemText(kBatchSignList, kFieldBuffer).find_first_not_of(' ') !=
                std::string::npos;
            dlg.CheckRadioButton(kBatchAllSigns, kBatchSomeSigns,
                                 typed ? kBatchSomeSigns : kBatchAllSigns);
            return;
        }
        // Cancel also passes the next test, which returns before the options are touched.
        if (id == kBatchCancel) dlg.EndDialog(0);
        if (id != kBatchPrint && id != kBatchPreview) return;
        std::optional<PrintOptions> answered = Answers(dlg);
        if (!answered) return;
        // A preview that returns false leaves the dialog open and the caller's options as they
        // were; one that returns true ends it just as Print does.
        if (id == kBatchPreview && !preview_(*answered)) return;
        options_ = *answered;
        dlg.EndDialog(1);
    }

private:
    std::optional<PrintOptions> Answers(Dialog& dlg) {
        // Works on a copy, so a field refused halfway changes nothing for the caller and options
        // without a control here keep their values.
        PrintOptions options = options_;
        // Drops any list from before; it stays empty unless the choice of some signs is checked.
        options.signs = SignList();
        if (dlg.IsDlgButtonChecked(kBatchSomeSigns)) {
            std::string error;
            const auto signs =
                SignList::Parse(dlg.GetItemText(kBatchSignList, kFieldBuffer), error);
            if (!signs) return Refuse(dlg, kBatchSignList, error);
            // Parsing comes first because it knows only the text; whether the list suits this
            // batch takes the count.
            if (error = signs->CheckAgainst(count_); !error.empty())
                return Refuse(dlg, kBatchSignList, error);
            options.signs = *signs;
        }
        const std::string copies = dlg.GetItemText(kBatchCopies, kFieldBuffer);
        int n = 0;
        const auto [end, ec] = std::from_chars(copies.data(), copies.data() + copies.size(), n);
        // The number must take up the whole field: "12" passes, while "12x" stops early and "", "
        // 12" and "+12" do not parse at all.
        if (ec != std::errc() || end != copies.data() + copies.size() || n < 1 || n > kMaxCopies)
            return Refuse(
                dlg, kBatchCopies,
                WithArg(Translated("Placardo", "copies of each sign are a number from 1 to %1"),
                        std::to_string(kMaxCopies)));
        options.copies = n;
        options.collate = dlg.IsDlgButtonChecked(kBatchCollate);
        options.mirror = dlg.IsDlgButtonChecked(kBatchMirror);
        return options;
    }

    // Returning nullopt_t lets Answers show the message and give up in a single return statement.
    std::nullopt_t Refuse(Dialog& dlg, int field, const std::string& why) {
        boxes_.Show(&dlg,
                    {Sentence(why), Translated("Dialog", "Print Batch"), BoxIcon::Exclamation});
        dlg.SetItemFocus(field);
        return std::nullopt;
    }

    MessageBoxes& boxes_;
    SignIndex count_;
    PrintOptions& options_;
    const PreviewFn& preview_;
};

}  // namespace

int RunBatchOptionsDialog(Dialogs& dialogs, MessageBoxes& boxes, QWidget* owner, SignIndex count,
                          PrintOptions& options, const PreviewFn& preview) {
    // The procedure lives on this stack frame and writes the accepted answers straight into
    // options, so the return value only tells how the dialog ended.
    BatchOptionsProcedure procedure(boxes, count, options, preview);
    return dialogs.Run(owner, *FindDialogTemplate("PrintBatchDialog"), procedure);
}

}  // namespace placardo
