// "TextPartDialog": the insert size, as part code and size in the current unit.

#include <cstdio>
#include <string>
#include <vector>

#include "editor/editor_context.h"
#include "editor/editor_dialogs.h"
#include "model/parts.h"
#include "platform/dialog.h"
#include "platform/dialogs.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"

namespace placardo {
namespace {

using namespace dlg;

// Derives from the plain dialog procedure, as it has neither a colour nor typed measurements. The
// choice is kept in partSelect, written only on OK; Cancel leaves it alone.
class TextPartProcedure final : public DialogProcedure {
public:
    explicit TextPartProcedure(EditorContext& ctx) : ctx_(ctx) {}

    void OnInitDialog(Dialog& dlg) override {
        dlg.ResetContent(kPartList);
        for (int b = 0; b < PartEnd(); ++b)
            if (PartKnown(b)) {
                // Pushed together with its list entry, since unknown part numbers are skipped and
                // positions drift from part numbers: if only 0, 2 and 5 are known, entry 1 is part
                // 2.
                parts_.push_back(b);
                dlg.InsertString(
                    kPartList, -1,
                    PartCode(b) + "     (" + PartSizeText(b, ctx_.shell.IsInch != 0) + ")");
            }
        dlg.SetCurSel(kPartList, 0);
    }

    void OnActivate(Dialog& dlg) override { dlg.SetItemFocus(kPartOk); }

    void OnCommand(Dialog& dlg, int id, Notification) override {
        if (id == kPartOk) {
            // With no selection, or one beyond parts_, part 0 is stored, the same part the header
            // falls back to for an unknown partSelect.
            const int at = dlg.GetCurSel(kPartList);
            ctx_.shell.partSelect =
                static_cast<int16_t>(at >= 0 && at < static_cast<int>(parts_.size())
                                         ? parts_[static_cast<std::size_t>(at)]
                                         : 0);
            dlg.EndDialog(1);
        } else if (id == kPartCancel) {
            dlg.EndDialog(0);
        }
    }

private:
    EditorContext& ctx_;
    std::vector<int> parts_;  // the part of each entry
};

}  // namespace

int RunTextPartDialog(EditorContext& ctx, QWidget* owner) {
    TextPartProcedure procedure(ctx);
    return ctx.dialogs.Run(owner, *FindDialogTemplate("TextPartDialog"), procedure);
}

}  // namespace placardo
