// "TextPartDialog": the insert size, as part code and size in the current unit.

#include <cstdio>
#include <string>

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

class TextPartProcedure final : public DialogProcedure {
public:
    explicit TextPartProcedure(EditorContext& ctx) : ctx_(ctx) {}

    void OnInitDialog(Dialog& dlg) override {
        const char* const* sizes = ctx_.shell.IsInch ? partSize : partSizeM;
        dlg.ResetContent(kPartList);
        for (int b = 0; b < kNumParts && std::string_view(sizes[b]) != "END"; ++b) {
            char entry[96];
            std::snprintf(entry, sizeof entry, "%-s     (%-s)", partname[b], sizes[b]);
            dlg.InsertString(kPartList, -1, entry);
        }
        dlg.SetCurSel(kPartList, 0);
    }

    void OnActivate(Dialog& dlg) override { dlg.SetItemFocus(kPartOk); }

    void OnCommand(Dialog& dlg, int id, Notification) override {
        if (id == kPartOk) {
            ctx_.shell.partSelect = static_cast<int16_t>(dlg.GetCurSel(kPartList));
            dlg.EndDialog(1);
        } else if (id == kPartCancel) {
            dlg.EndDialog(0);
        }
    }

private:
    EditorContext& ctx_;
};

}  // namespace

int RunTextPartDialog(EditorContext& ctx, QWidget* owner) {
    TextPartProcedure procedure(ctx);
    return ctx.dialogs.Run(owner, *FindDialogTemplate("TextPartDialog"), procedure);
}

}  // namespace placardo
