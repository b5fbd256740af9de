// Every dialog of the editor and the installer by keyboard alone and by screen reader: each
// control a user works (fields, buttons, check and radio buttons, lists, scroll bars) lies on
// the Tab chain and has a name, its label's where it has one.

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QScrollBar>
#include <set>
#include <string>

#include "install/dialog_templates.h"
#include "platform/dialog.h"
#include "resources/dialog_ids.h"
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

std::vector<const DialogTemplate*> AllTemplates() {
    std::vector<const DialogTemplate*> templates = {&install::kDirInputDlg, &install::kInstallDlg};
    for (const DialogTemplate& t : DialogTemplates()) templates.push_back(&t);
    return templates;
}

std::string NameOf(const DialogTemplate& t) {
    return t.name.empty() ? std::to_string(t.number) : std::string(t.name);
}

// What a screen reader calls the control: its name, or for a combo box, whose name on Linux is
// its value, the name of the label it is labelled by.
QString Called(QWidget& widget) {
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(&widget);
    if (!control) return QString();
    if (control->role() != QAccessible::ComboBox) return control->text(QAccessible::Name);
    for (const auto& [label, relation] : control->relations(QAccessible::Label))
        if (!label->text(QAccessible::Name).isEmpty()) return label->text(QAccessible::Name);
    return QString();
}

TEST(DialogKeyboardTest, EveryControlAUserWorksIsOnTheTabChain) {
    DialogProcedure none;
    for (const DialogTemplate* t : AllTemplates()) {
        const std::string name = NameOf(*t);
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

TEST(DialogKeyboardTest, EveryDialogAndEveryControlAUserWorksHasAName) {
    DialogProcedure none;
    for (const DialogTemplate* t : AllTemplates()) {
        const std::string name = NameOf(*t);
        Dialog dialog(nullptr, *t, none);
        EXPECT_FALSE(
            QAccessible::queryAccessibleInterface(&dialog)->text(QAccessible::Name).isEmpty())
            << name;
        std::set<int> checked;
        for (const DialogControl& control : t->controls) {
            if (!Worked(control) || control.id == 0 || !checked.insert(control.id).second) continue;
            QWidget* widget = dialog.Item(control.id);
            if (control.kind == ControlKind::Custom) {
                // The procedure names a custom area as it paints it; its scroll bar is the
                // template's.
                auto* bar = widget->findChild<QScrollBar*>();
                ASSERT_NE(bar, nullptr) << name << " " << control.id;
                widget = bar;
            }
            EXPECT_FALSE(Called(*widget).isEmpty()) << name << ": control " << control.id;
        }
    }
}

// The Text Edit dialog's labels are its fields' labels, as a screen reader relates them.
TEST(DialogKeyboardTest, TextEditLabelsLabelTheirFields) {
    DialogProcedure none;
    Dialog dialog(nullptr, *FindDialogTemplate("TextDialog"), none);
    const struct {
        int id;
        const char* label;
    } cases[] = {{dlg::kTextFont, "Font"},
                 {dlg::kTextStyle, "Style"},
                 {dlg::kTextSize, "Size"},
                 {dlg::kTextMargin, "Margin"},
                 {dlg::kTextBaseline, "Baseline"}};
    for (const auto& c : cases) {
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(dialog.Item(c.id));
        const auto labels = field->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << c.label;
        EXPECT_EQ(labels[0].first->text(QAccessible::Name), QString::fromLatin1(c.label));
    }
    EXPECT_EQ(Called(*dialog.Item(dlg::kTextText)), "Text");
}

}  // namespace
}  // namespace placardo::test
