#include "editor/dialogs/measure_fields.h"

#include <vector>

#include "model/measure.h"
#include "model/parts.h"
#include "model/sign_check.h"

namespace placardo {

void FillSizeList(Dialog& dlg, int id, float size, bool isInch) {
    const std::vector<std::string> entries = SizeListEntries(size, isInch);
    for (const std::string& entry : entries) dlg.InsertString(id, -1, entry);
    const std::vector<float> values = SizeListValues(size);
    for (std::size_t i = 0; i < values.size() && i < entries.size(); ++i)
        if (values[i] == size) {
            dlg.SetCurSel(id, static_cast<int>(i));
            return;
        }
}

void ShowMeasure(Dialog& dlg, int id, float inches, bool isInch) {
    dlg.SetItemText(id, FormatMeasure(inches, isInch));
}

void ShowJustify(Dialog& dlg, const JustifyButtons& ids, int16_t justify) {
    const int checked = justify == 1 ? ids.right : justify == 2 ? ids.center : ids.left;
    dlg.CheckRadioButton(ids.left, ids.right, checked);
}

void ReadJustify(const Dialog& dlg, const JustifyButtons& ids, int16_t& justify) {
    if (dlg.IsDlgButtonChecked(ids.left)) justify = 0;
    if (dlg.IsDlgButtonChecked(ids.center)) justify = 2;
    if (dlg.IsDlgButtonChecked(ids.right)) justify = 1;
}

void StorePlacement(const EditorContext& ctx, const Placement& typed, int16_t justify, float& size,
                    float& margin, float& baseline) {
    const bool isInch = ctx.shell.IsInch != 0;
    size = ToInches(typed.size, isInch);
    baseline = ToInches(typed.baseline, isInch);
    margin = MarginStored(ToInches(typed.margin, isInch), justify, PartWidth(PartOf(ctx.sign)));
}

void ElementProcedure::OnActivate(Dialog& dlg) {
    dlg.SetItemFocus(refused_ != 0 ? refused_ : focusId_);
    refused_ = 0;
}

bool ElementProcedure::ReadMeasures(Dialog& dlg, std::span<const MeasureField> fields) {
    std::vector<float> values(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string text = dlg.GetItemText(fields[i].id, kEntryFieldChars + 1);
        if (FToD(text.c_str(), &values[i]) == 0) {
            refused_ = fields[i].id;
            ShowError(ctx_, &dlg, fields[i].refusal);
            dlg.SetItemFocus(fields[i].id);
            return false;
        }
    }
    for (std::size_t i = 0; i < fields.size(); ++i) *fields[i].value = values[i];
    return true;
}

}  // namespace placardo
