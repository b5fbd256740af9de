#pragma once
// Modal dialogs behind one interface, like the message boxes: the Qt one for the user, a
// scripted one for tests that answers each dialog through a driver once it is shown. Modeless
// dialogs are built and shown behind it too.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace placardo {

struct DialogTemplate;
class Dialog;
class DialogDriver;
class DialogProcedure;

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Builds the template's dialog owned by owner and runs it modally; the result is what the
    // procedure gave EndDialog (1 OK, 0 Cancel).
    virtual int Run(QWidget* owner, const DialogTemplate& dialogTemplate,
                    DialogProcedure& procedure) = 0;
    // Builds the template's dialog and shows it modeless (Dialog::ShowModeless); it takes its
    // messages while the caller handles events, and lives until the caller drops it. The Qt
    // dialog as it is; scripted dialogs add their script.
    virtual std::unique_ptr<Dialog> ShowModeless(QWidget* owner,
                                                 const DialogTemplate& dialogTemplate,
                                                 DialogProcedure& procedure);
};

class QtDialogs final : public Dialogs {
public:
    int Run(QWidget* owner, const DialogTemplate& dialogTemplate,
            DialogProcedure& procedure) override;
};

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
