/*
 * Asks which character set a file that is not UTF-8 uses and passes the answer back through the
 * caller's string. The procedure fills the list from OfferedEncodings and on OK turns the selected
 * position back into a name from the same list, so the order shown must match it. Cancel leaves
 * the string untouched.
 */
#include "batch/dialogs/encoding_dialog.h"

#include "batch/text_encoding.h"
#include "platform/dialog.h"
#include "platform/dialogs.h"
#include "platform/quoted.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"
#include "translations/ui_language.h"

namespace placardo {
namespace {

using namespace dlg;

class EncodingProcedure final : public DialogProcedure {
public:
    EncodingProcedure(const std::string& path, std::string& encoding)
        : path_(path), encoding_(encoding) {}

    void OnInitDialog(Dialog& dlg) override {
        dlg.SetItemText(kEncodingText,
                        WithArg(Translated("Placardo", "%1 is not UTF-8."), Quoted(path_)));
        for (const char* name : OfferedEncodings()) dlg.AddString(kEncodingList, name);
        dlg.SetCurSel(kEncodingList, 0);
    }

    void OnCommand(Dialog& dlg, int id, Notification) override {
        if (id == kEncodingOk) {
            const int k = dlg.GetCurSel(kEncodingList);
            // The first entry, selected at the start, and no selection at all both give "", which
            // stands for Windows-1252.
            encoding_ = k > 0 ? OfferedEncodings()[static_cast<std::size_t>(k)] : "";
            dlg.EndDialog(1);
        } else if (id == kEncodingCancel) {
            dlg.EndDialog(0);
        }
    }

private:
    const std::string& path_;
    std::string& encoding_;
};

}  // namespace

int AskEncoding(FileDialogHost& host, const std::string& path, std::string& encoding) {
    EncodingProcedure procedure(path, encoding);
    return host.dialogs.Run(host.owner, *FindDialogTemplate("EncodingDialog"), procedure);
}

}  // namespace placardo
