#pragma once
// What the element dialogs share: the size list, measurements shown in the current unit, the
// justification buttons, reading typed measurements in a fixed order with one refusal message
// each, and moving the focus back to a refused field.

#include <cstdint>
#include <span>

#include "platform/dialog.h"

namespace placardo {

struct EditorContext;

// The size list of an editable combo box with the current size selected.
void FillSizeList(Dialog& dlg, int id, float size, bool isInch);
// "%5.3f" of inches, or "%7.1f" of millimetres.
void ShowMeasure(Dialog& dlg, int id, float inches, bool isInch);

// Left, Center, Right; the record's 0 left, 1 right, 2 centre.
struct JustifyButtons {
    int left;
    int center;
    int right;
};
void ShowJustify(Dialog& dlg, const JustifyButtons& ids, int16_t justify);
// Leaves justify alone when no button is checked.
void ReadJustify(const Dialog& dlg, const JustifyButtons& ids, int16_t& justify);

struct MeasureField {
    int id;
    const char* refusal;  // the error message when the field holds no measurement
    float* value;         // written only when every field is read
};

// An element dialog's procedure: the focus goes to one control on activation, except to the
// field a refusal pointed at when the dialog comes back from the error box.
class ElementProcedure : public DialogProcedure {
public:
    ElementProcedure(EditorContext& ctx, int focusId) : ctx_(ctx), focusId_(focusId) {}
    void OnActivate(Dialog& dlg) override;

protected:
    // Reads the fields in order; at the first refused one shows its message, focuses that field
    // and returns false with nothing stored.
    bool ReadMeasures(Dialog& dlg, std::span<const MeasureField> fields);

    EditorContext& ctx_;

private:
    int focusId_;
    int refused_ = 0;
};

}  // namespace placardo
