#pragma once
// Modal dialogs behind one interface, like the message boxes: the Qt one for the user, a
// scripted one for tests that answers each dialog through a driver once it is shown.

#include <deque>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace placardo {

struct DialogTemplate;
class DialogDriver;
class DialogProcedure;

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // Builds the template's dialog owned by owner and runs it modally; the result is what the
    // procedure gave EndDialog (1 OK, 0 Cancel).
    virtual int Run(QWidget* owner, const DialogTemplate& dialogTemplate,
                    DialogProcedure& procedure) = 0;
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
// dialog its script leaves open is cancelled with Escape.
class ScriptedDialogs final : public Dialogs {
  public:
    using Script = std::function<void(DialogDriver&)>;

    int Run(QWidget* owner, const DialogTemplate& dialogTemplate,
            DialogProcedure& procedure) override;
    void Then(std::string label, Script script);

    std::vector<std::string> shown;       // labels of every dialog run, in order
    std::vector<std::string> unexpected;  // labels of dialogs no script was meant for
    std::vector<std::string> leftOpen;    // labels of dialogs their script did not end

  private:
    struct Step {
        std::string label;
        Script script;
    };
    std::deque<Step> steps_;
};

}  // namespace placardo
