#pragma once
// Dialogs answered by scripts, in place of the user's: each dialog, once shown, is handed to the
// next script through a driver.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace placardo {

class DialogDriver;

// The template's name, or "#" and its number.
std::string TemplateLabel(const DialogTemplate& dialogTemplate);

// Runs the real dialogs. Each one, once shown, gets the next script, which must be meant for
// it; a dialog with no script, or with another's, is cancelled and noted in `unexpected`. A
// dialog its script leaves open is cancelled with Escape. A modeless dialog gets its script the
// same way when it is first shown (without one it is only noted) and stays open after it.
class ScriptedDialogs final : public Dialogs {
public:
    using Script = std::function<void(DialogDriver&)>;

    int Run(QWidget* owner, const DialogTemplate& dialogTemplate,
            DialogProcedure& procedure) override;
    void Then(std::string label, Script script);

    std::unique_ptr<Dialog> ShowModeless(QWidget* owner, const DialogTemplate& dialogTemplate,
                                         DialogProcedure& procedure) override;

    std::vector<std::string> shown;       // labels of every dialog run, in order
    std::vector<std::string> unexpected;  // labels of dialogs no script was meant for
    std::vector<std::string> leftOpen;    // labels of dialogs their script did not end

private:
    struct Step {
        std::string label;
        Script script;
    };
    // Notes the dialog as shown and takes its script, when the next one is meant for it.
    Script Take(const std::string& label);

    std::deque<Step> steps_;
};

}  // namespace placardo
