// Dialogs 31 and 32 (radio buttons) and 44 (a typed number): where on the sheet a sign goes.

#include <cstdio>
#include <string>

#include "model/parts.h"
#include "platform/dialog.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "print/dialogs/paper_dialogs.h"
#include "print/print_job.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"

namespace placardo {
namespace {

using namespace dlg;

// The edit holds at most 21 characters.
constexpr int kNumberBuffer = 22;

class RadioPositionProcedure final : public DialogProcedure {
public:
    RadioPositionProcedure(int first, int last, int& position)
        : first_(first), last_(last), position_(position) {}

    void OnInitDialog(Dialog& dlg) override { dlg.CheckRadioButton(first_, last_, first_); }
    void OnActivate(Dialog& dlg) override { dlg.SetItemFocus(kPaperOk); }
    void OnCommand(Dialog& dlg, int id, Notification) override {
        if (id == kPaperCancel) dlg.EndDialog(0);
        if (id != kPaperOk) return;
        position_ = 0;
        for (int b = first_ + 1; b <= last_; ++b)
            if (dlg.IsDlgButtonChecked(b)) position_ = b - first_;
        dlg.EndDialog(1);
    }

private:
    int first_;
    int last_;
    int& position_;
};

class NumberPositionProcedure final : public DialogProcedure {
public:
    NumberPositionProcedure(int part, int16_t& copies, MessageBoxes& boxes)
        : part_(part), copies_(copies), boxes_(boxes) {}

    void OnInitDialog(Dialog& dlg) override {
        dlg.SetItemText(kPositionNumber, std::to_string(copies_));
    }
    void OnActivate(Dialog& dlg) override { dlg.SetItemFocus(kPaperOk); }
    void OnCommand(Dialog& dlg, int id, Notification) override {
        if (id == kPaperCancel) dlg.EndDialog(0);
        if (id != kPaperOk) return;
        // Text that holds no number leaves the number as it was.
        const std::string text = dlg.GetItemText(kPositionNumber, kNumberBuffer);
        int typed = 0;
        if (std::sscanf(text.c_str(), "%d", &typed) == 1) copies_ = static_cast<int16_t>(typed);
        dlg.SetItemText(kPositionNumber, std::to_string(copies_));
        // A number past the sheet has no place to print at: say so and let the user try again.
        if (const std::string error = PositionError(part_, copies_ - 1); !error.empty()) {
            boxes_.Show(&dlg, {error, "Error", BoxIcon::Stop});
            return;
        }
        dlg.EndDialog(1);
    }

private:
    int part_;
    int16_t& copies_;
    MessageBoxes& boxes_;
};

}  // namespace

std::optional<int> AskInsertPosition(Dialogs& dialogs, MessageBoxes& boxes, QWidget* owner,
                                     int part) {
    int position = 0;
    if (part == 0 || part == 1) {
        const bool four = part == 0;
        RadioPositionProcedure procedure(four ? kPosition4First : kPosition2First,
                                         four ? kPosition4Last : kPosition2Last, position);
        if (!dialogs.Run(owner, *FindDialogTemplate(four ? 31 : 32), procedure))
            return std::nullopt;
        return position;
    }
    if (SheetCapacity(part) == 1) return 0;
    int16_t copies = 1;
    NumberPositionProcedure procedure(part, copies, boxes);
    if (!dialogs.Run(owner, *FindDialogTemplate(44), procedure)) return std::nullopt;
    return copies - 1;
}

}  // namespace placardo
