// Every dialog of the editor and the installer by keyboard alone: each control a user works
// (fields, buttons, check and radio buttons, lists, scroll bars) lies on the Tab chain.

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <set>
#include <string>

#include "install/dialog_templates.h"
#include "platform/dialog.h"
#include "resources/dialogs.h"

namespace placardo::test {
namespace {

bool Worked(const DialogControl& control) {
    switch (control.kind) {
        case ControlKind::Edit:
        case ControlKind::PushButton:
        case ControlKind::DefaultButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
        case ControlKind::ListBox:
        case ControlKind::ComboBox:
        case ControlKind::ScrollBar:
            return true;
        case ControlKind::Custom:
            return (control.style & ctl::kVScroll) != 0;
        default:
            return false;
    }
}

// The widgets Tab stops at, from the dialog round to itself.
std::set<const QWidget*> TabStops(QWidget& dialog) {
    std::set<const QWidget*> stops;
    for (QWidget* w = dialog.nextInFocusChain(); w && w != &dialog; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&dialog) && w->isEnabled())
            stops.insert(w);
    return stops;
}

// The control itself, or the part of it that takes the focus for it (an editable combo box's
// field, a custom area's scroll bar).
bool Reached(const QWidget* control, const std::set<const QWidget*>& stops) {
    if (stops.contains(control)) return true;
    for (const QWidget* stop : stops)
        if (control->isAncestorOf(stop)) return true;
    return false;
}

TEST(DialogKeyboardTest, EveryControlAUserWorksIsOnTheTabChain) {
    std::vector<const DialogTemplate*> templates = {&install::kDirInputDlg, &install::kInstallDlg};
    for (const DialogTemplate& t : DialogTemplates()) templates.push_back(&t);
    DialogProcedure none;
    for (const DialogTemplate* t : templates) {
        const std::string name = t->name.empty() ? std::to_string(t->number) : std::string(t->name);
        Dialog dialog(nullptr, *t, none);
        const std::set<const QWidget*> stops = TabStops(dialog);
        std::set<int> checked;
        for (const DialogControl& control : t->controls) {
            if (!Worked(control) || control.id == 0 || !checked.insert(control.id).second) continue;
            const QWidget* widget = dialog.Item(control.id);
            ASSERT_NE(widget, nullptr) << name << " " << control.id;
            EXPECT_TRUE(Reached(widget, stops)) << name << ": control " << control.id;
        }
    }
}

}  // namespace
}  // namespace placardo::test
