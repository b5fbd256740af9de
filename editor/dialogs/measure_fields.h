#pragma once
// What the element dialogs share: the size list, measurements shown in the current unit, the
// justification buttons, reading typed measurements in a fixed order with one refusal message
// each, and moving the focus back to a refused field.

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "editor/editor_context.h"
#include "platform/dialog.h"
#include "platform/dialogs.h"
#include "resources/dialogs.h"

namespace placardo {

// Left, Center, Right; the record's 0 left, 1 right, 2 centre.
struct JustifyButtons {
    int left;
    int center;
    int right;
};
void ShowJustify(Dialog& dlg, const JustifyButtons& ids, int16_t justify);
// Leaves justify alone when no button is checked.
void ReadJustify(const Dialog& dlg, const JustifyButtons& ids, int16_t& justify);

// Size, margin and baseline in inches as the dialog shows them: a right-justified margin counts
// from the part's right edge.
struct Placement {
    float size;
    float margin;
    float baseline;
};
Placement ShownPlacement(const EditorContext& ctx, float size, float margin, float baseline,
                         int16_t justify);
// Stores what the fields hold; a margin whose value and justification did not change keeps its
// stored value exactly.
void StorePlacement(const EditorContext& ctx, const Placement& shown, int16_t justifyBefore,
                    int16_t justify, float& size, float& margin, float& baseline);

struct MeasureField {
    int id;
    const char* refusal;  // the error message when the field holds no measurement
    float* value;  // inches; written only when every field is read, and only if its text changed
};

// The buttons every element dialog has, and the control that shows the element's colour.
struct ElementButtons {
    int color;
    int ok;
    int cancel;
    int colorShown;
};

// An element dialog's procedure: the focus goes to one control on activation, except to the
// field a refusal pointed at when the dialog comes back from the error box.
class ElementProcedure : public DialogProcedure {
public:
    ElementProcedure(EditorContext& ctx, const ElementButtons& buttons, int focusId)
        : ctx_(ctx), buttons_(buttons), focusId_(focusId) {}
    void OnActivate(Dialog& dlg) override;

protected:
    // The element's colour, which Colour edits in place: Cancel puts back the colour before the
    // last choice, OK (StoreColor) keeps the last one chosen.
    void OpenColor(char (&color)[kColorWidth]);
    void StoreColor();
    // Colour, OK (through Confirm) and Cancel; false for any other control.
    bool OnElementButton(Dialog& dlg, int id);
    virtual void Confirm(Dialog& dlg) = 0;

    // The size list of an editable combo box with the current size selected.
    void FillSizeList(Dialog& dlg, int id, float size);
    // "%5.3f" of inches, or "%7.1f" of millimetres, with the locale's decimal separator.
    void ShowMeasure(Dialog& dlg, int id, float inches);
    // Reads the fields in order (the locale's decimal separator or the point); at the first refused
    // one shows its message, focuses that field and returns false with nothing stored. A field
    // still holding the text it was shown with keeps its value: the text is rounded, and OK must
    // not move what nobody edited.
    bool ReadMeasures(Dialog& dlg, std::span<const MeasureField> fields);
    // Shows why OK was refused and leaves the focus on the field to mend.
    void Refuse(Dialog& dlg, int id, const std::string& message);

    EditorContext& ctx_;

private:
    void RememberShown(const Dialog& dlg, int id);

    ElementButtons buttons_;
    char (*color_)[kColorWidth] = nullptr;
    int focusId_;
    int refused_ = 0;
    std::vector<std::pair<int, std::string>> shown_;  // each field's text as the dialog opened
};

// Runs the named template's dialog with a Procedure(ctx, index) on element index of limit;
// an index outside them edits nothing and gives 0.
template <class Procedure>
int RunElementDialog(EditorContext& ctx, QWidget* owner, const char* name, int index, int limit) {
    if (index < 0 || index >= limit) return 0;
    Procedure procedure(ctx, index);
    return ctx.dialogs.Run(owner, *FindDialogTemplate(name), procedure);
}

}  // namespace placardo
