// Dialogs 31 and 32 (radio buttons) and 44 (a typed number): where on the sheet a sign goes.

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>

#include "model/parts.h"
#include "platform/dialog.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "print/dialogs/paper_dialogs.h"
#include "print/print_job.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"
#include "translations/ui_language.h"

namespace placardo {
namespace {

using namespace dlg;

// The edit holds at most 21 characters.
constexpr int kNumberBuffer = 22;

// The number at the start of the text as "%d" finds it (blanks, a sign, digits; the rest
// ignored), but whole: one beyond 16 bits must be refused as typed, not narrowed first.
std::optional<long long> LeadingNumber(const std::string& text) {
    char* end = nullptr;
    const long long n = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str()) return std::nullopt;
    return n;
}

class RadioPositionProcedure final : public DialogProcedure {
public:
    RadioPositionProcedure(int first, int last, int& position)
        : first_(first), last_(last), position_(position) {}

    void OnInitDialog(Dialog& dlg) override {
        dlg.CheckRadioButton(first_, last_, std::clamp(first_ + position_, first_, last_));
    }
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
        const long long typed = LeadingNumber(text).value_or(copies_);
        dlg.SetItemText(kPositionNumber, std::to_string(typed));
        // A number past the sheet has no place to print at: say so and let the user try again.
        if (const std::string error = PositionError(part_, std::max(typed, LLONG_MIN + 1) - 1);
            !error.empty()) {
            boxes_.Show(&dlg, {error, Translated("Placardo", "Error"), BoxIcon::Stop});
            return;
        }
        copies_ = static_cast<int16_t>(typed);
        dlg.EndDialog(1);
    }

private:
    int part_;
    int16_t& copies_;
    MessageBoxes& boxes_;
};

}  // namespace

std::optional<int> AskInsertPosition(Dialogs& dialogs, MessageBoxes& boxes, QWidget* owner,
                                     int part, int offered) {
    int position = offered;
    if (part == 0 || part == 1) {
        const bool four = part == 0;
        RadioPositionProcedure procedure(four ? kPosition4First : kPosition2First,
                                         four ? kPosition4Last : kPosition2Last, position);
        if (!dialogs.Run(owner, *FindDialogTemplate(four ? 31 : 32), procedure))
            return std::nullopt;
        return position;
    }
    if (SheetCapacity(part) == 1) return 0;
    auto copies = static_cast<int16_t>(std::clamp(offered, 0, SheetCapacity(part) - 1) + 1);
    NumberPositionProcedure procedure(part, copies, boxes);
    if (!dialogs.Run(owner, *FindDialogTemplate(44), procedure)) return std::nullopt;
    return copies - 1;
}

}  // namespace placardo
