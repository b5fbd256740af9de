#pragma once
// A hand on a shown dialog, for tests: it types, clicks, chooses, scrolls and presses keys as a
// user would, so the procedure hears of each change, and reads the controls back by id.

#include <QImage>
#include <string>
#include <string_view>

#include "platform/dialog.h"

namespace placardo {

class DialogDriver {
public:
    explicit DialogDriver(Dialog& dialog) : dialog_(dialog) {}

    Dialog& dialog() { return dialog_; }
    bool IsOpen() const { return !dialog_.Ended(); }

    // Replaces the text of an edit field or an editable combo box's field.
    void Type(int id, std::string_view text);
    // Clicks a button, check box or radio button.
    void Click(int id);
    // Chooses item index of a list or combo box.
    void Choose(int id, int index);
    void DoubleClick(int id, int index);
    void Scroll(int id, ScrollCode code, int thumb = 0);
    // A key pressed and released on the control that has the focus.
    void Key(int qtKey);

    std::string Text(int id) const { return dialog_.GetItemText(id, 256); }
    bool Checked(int id) const { return dialog_.IsDlgButtonChecked(id); }
    int Selection(int id) const { return dialog_.GetCurSel(id); }
    int Count(int id) const { return dialog_.GetCount(id); }
    std::string ItemText(int id, int index) const { return dialog_.GetLBText(id, index); }
    int ScrollPos(int id) const { return dialog_.GetScrollPos(id); }
    int Focused() const { return dialog_.FocusedItem(); }
    bool Enabled(int id) const;
    // The dialog as it is drawn now.
    QImage Picture() const;

private:
    Dialog& dialog_;
};

}  // namespace placardo
