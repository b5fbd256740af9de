#pragma once
// Modal dialogs behind one interface, like the message boxes: the Qt one for the user; the tests
// put a scripted one in its place. Modeless dialogs are built and shown behind it too.

#include <memory>

class QWidget;

namespace placardo {

struct DialogTemplate;
class Dialog;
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

}  // namespace placardo
