/*
 * Keeps a queue of labelled scripts and lets real dialogs consume it from the front. Run and
 * ShowModeless take the step for the dialog they open and hook it to OnShown, where a DialogDriver
 * carries it out. Steps must be queued with Then in the order the dialogs appear, before they
 * appear.
 */
#include "tests/support/scripted_dialogs.h"

#include <QKeyEvent>

#include "platform/dialog.h"
#include "platform/dialog_template.h"
#include "tests/support/dialog_driver.h"

namespace placardo {

std::string TemplateLabel(const DialogTemplate& dialogTemplate) {
    if (!dialogTemplate.name.empty()) return std::string(dialogTemplate.name);
    std::string label = "#";  // appended: g++ 12 at -O3 sees a false overlap in "#" + std::string
    label += std::to_string(dialogTemplate.number);
    return label;
}

void ScriptedDialogs::Then(std::string label, Script script) {
    steps_.push_back({std::move(label), std::move(script)});
}

ScriptedDialogs::Script ScriptedDialogs::Take(const std::string& label) {
    shown.push_back(label);
    // On a mismatch the front step stays queued for a later dialog, and the null script tells the
    // caller there is none.
    if (steps_.empty() || steps_.front().label != label) {
        unexpected.push_back(label);
        return nullptr;
    }
    Script script = std::move(steps_.front().script);
    steps_.pop_front();
    return script;
}

std::unique_ptr<Dialog> ScriptedDialogs::ShowModeless(QWidget* owner,
                                                      const DialogTemplate& dialogTemplate,
                                                      DialogProcedure& procedure) {
    auto dialog = std::make_unique<Dialog>(owner, dialogTemplate, procedure);
    if (Script script = Take(TemplateLabel(dialogTemplate)))
        dialog->OnShown([script = std::move(script)](Dialog& shownDialog) {
            DialogDriver driver(shownDialog);
            script(driver);
        });
    dialog->ShowModeless();
    return dialog;
}

int ScriptedDialogs::Run(QWidget* owner, const DialogTemplate& dialogTemplate,
                         DialogProcedure& procedure) {
    const std::string label = TemplateLabel(dialogTemplate);
    // Taken before the dialog runs, so a dialog opened by this one's script gets the following
    // step.
    Script script = Take(label);
    Dialog dialog(owner, dialogTemplate, procedure);
    dialog.OnShown([this, label, script = std::move(script)](Dialog& shownDialog) {
        DialogDriver driver(shownDialog);
        // With no script the dialog still opens, and is then cancelled unless its procedure has
        // ended it.
        if (script) script(driver);
        if (shownDialog.Ended()) return;
        if (script) leftOpen.push_back(label);
        driver.Key(Qt::Key_Escape);
        // A procedure that will not cancel must still not hang the test.
        shownDialog.EndDialog(0);
    });
    return dialog.RunModal();
}

}  // namespace placardo
