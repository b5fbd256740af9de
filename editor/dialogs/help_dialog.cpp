// "HelpDialog": the keys the menus offer, read from the menu itself, where the settings live, and
// the manual page.

#include <QFileInfo>
#include <QKeySequence>
#include <string>

#include "editor/editor_context.h"
#include "editor/editor_dialogs.h"
#include "platform/dialog.h"
#include "platform/dialogs.h"
#include "platform/menu_template.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"
#include "translations/ui_language.h"

namespace placardo {
namespace {

using namespace dlg;

// The item's text as it reads aloud: no mnemonic, no dots of a dialog to come.
std::string Plain(std::string text) {
    std::erase(text, '&');
    if (text.ends_with("...")) text.resize(text.size() - 3);
    return text;
}

void ListKeys(Dialog& dlg, const Menu& menu) {
    for (int i = 0; i < menu.Count(); ++i) {
        const Menu::Item& item = menu.At(i);
        if (item.popup) ListKeys(dlg, *item.popup);
        if (!item.shortcut) continue;
        // The key the menu shows beside the item: this platform's first binding of it.
        const QString keys = KeysOf(*item.shortcut).value(0).toString(QKeySequence::NativeText);
        dlg.InsertString(kHelpKeys, -1, keys.toStdString() + "\t" + Plain(item.text));
    }
}

class HelpProcedure final : public DialogProcedure {
public:
    explicit HelpProcedure(EditorContext& ctx) : ctx_(ctx) {}

    void OnInitDialog(Dialog& dlg) override {
        if (const Menu* menu = ctx_.windows.ghMenu.get()) ListKeys(dlg, *menu);
        dlg.SetCurSel(kHelpKeys, 0);
        dlg.SetItemText(kHelpFolder, QFileInfo(ctx_.settingsFile).absolutePath().toStdString());
    }

    void OnCommand(Dialog& dlg, int id, Notification) override {
        if (id == kHelpClose) dlg.EndDialog(1);
        if (id == kHelpManual && !ctx_.openUrl("man:placardo(1)"))
            ShowMessage(ctx_,
                        Translated("Placardo",
                                   "No program on this computer shows manual pages. In a "
                                   "terminal, \"man placardo\" shows it."),
                        Translated("Placardo", "Placardo Help"));
    }

private:
    EditorContext& ctx_;
};

}  // namespace

int RunHelpDialog(EditorContext& ctx, QWidget* owner) {
    HelpProcedure procedure(ctx);
    return ctx.dialogs.Run(owner, *FindDialogTemplate("HelpDialog"), procedure);
}

}  // namespace placardo
