/*
 * Moves an element's measures, justification and colour between the sign and a dialog's fields,
 * and handles the buttons such dialogs share. Filling a field also records its text, and
 * ReadMeasures compares against that record so that only edited fields are stored. Fields must
 * therefore be filled through FillSizeList or ShowMeasure before they are read. OpenColor likewise
 * has to run before the colour button, Cancel or StoreColor, which all write through the pointer
 * it sets.
 */
#include "editor/dialogs/measure_fields.h"

#include <algorithm>
#include <vector>

#include "editor/editor_dialogs.h"
#include "model/locale_number.h"
#include "model/measure.h"
#include "model/parts.h"
#include "model/sign_check.h"
#include "model/text_codec.h"
#include "translations/ui_language.h"

namespace placardo {

// Stored codes are 0 left, 1 right and 2 centre; any other value shows as left.
void ShowJustify(Dialog& dlg, const JustifyButtons& ids, int16_t justify) {
    const int checked = justify == 1 ? ids.right : justify == 2 ? ids.center : ids.left;
    dlg.CheckRadioButton(ids.left, ids.right, checked);
}

// With no button checked, justify keeps its value.
void ReadJustify(const Dialog& dlg, const JustifyButtons& ids, int16_t& justify) {
    if (dlg.IsDlgButtonChecked(ids.left)) justify = 0;
    if (dlg.IsDlgButtonChecked(ids.center)) justify = 2;
    if (dlg.IsDlgButtonChecked(ids.right)) justify = 1;
}

Placement ShownPlacement(const EditorContext& ctx, float size, float margin, float baseline,
                         int16_t justify) {
    return {size, MarginShown(margin, justify, PartWidth(PartOf(ctx.sign))), baseline};
}

// The margin is converted back only if it or the justification changed, so confirming an untouched
// dialog cannot shift it by rounding. The test needs the old margin, so margin is assigned last.
void StorePlacement(const EditorContext& ctx, const Placement& shown, int16_t justifyBefore,
                    int16_t justify, float& size, float& margin, float& baseline) {
    const float width = PartWidth(PartOf(ctx.sign));
    size = shown.size;
    baseline = shown.baseline;
    if (justify != justifyBefore || shown.margin != MarginShown(margin, justifyBefore, width))
        margin = MarginStored(shown.margin, justify, width);
}

void ElementProcedure::OpenColor(char (&color)[kColorWidth]) {
    // Keeps a pointer, so the caller's array must outlive the dialog's use of it.
    color_ = &color;
    CopyText(ctx_.color.beforeColor, FieldText(color));
    // Without a colour chosen, StoreColor then writes back the same name.
    CopyText(ctx_.color.afterColor, FieldText(color));
}

void ElementProcedure::StoreColor() { CopyText(*color_, FieldText(ctx_.color.afterColor)); }

bool ElementProcedure::OnElementButton(Dialog& dlg, int id) {
    if (id == buttons_.color) {
        ChooseColor(ctx_, &dlg, *color_);
        dlg.InvalidateItem(buttons_.colorShown);
    } else if (id == buttons_.ok) {
        Confirm(dlg);
    } else if (id == buttons_.cancel) {
        CopyText(*color_, FieldText(ctx_.color.beforeColor));
        dlg.EndDialog(0);
    } else {
        // Not one of the shared buttons; the caller handles the id.
        return false;
    }
    return true;
}

void ElementProcedure::OnActivate(Dialog& dlg) {
    // A refused field gets the focus once, then the usual one does again.
    dlg.SetItemFocus(refused_ != 0 ? refused_ : focusId_);
    refused_ = 0;
}

void ElementProcedure::FillSizeList(Dialog& dlg, int id, float size) {
    const std::vector<std::string> entries = SizeListEntries(size, ctx_.shell.IsInch);
    for (const std::string& entry : entries) dlg.InsertString(id, -1, LocaleNumberText(entry));
    const std::vector<float> values = SizeListValues(size);
    for (std::size_t i = 0; i < values.size() && i < entries.size(); ++i)
        if (values[i] == size) {
            dlg.SetCurSel(id, static_cast<int>(i));
            break;
        }
    // Recorded after the selection, so the text kept is the one the user sees.
    RememberShown(dlg, id);
}

void ElementProcedure::ShowMeasure(Dialog& dlg, int id, float inches) {
    dlg.SetItemText(id, LocaleNumberText(FormatMeasure(inches, ctx_.shell.IsInch)));
    RememberShown(dlg, id);
}

void ElementProcedure::RememberShown(const Dialog& dlg, int id) {
    // The length must match the one in ReadMeasures, or a long text would seem edited.
    shown_.emplace_back(id, dlg.GetItemText(id, kEntryFieldChars + 1));
}

void ElementProcedure::Refuse(Dialog& dlg, int id, const std::string& message) {
    // Set before the message box, since closing it can activate the dialog again and OnActivate
    // then needs the field.
    refused_ = id;
    ShowError(ctx_, &dlg, message);
    dlg.SetItemFocus(id);
}

bool ElementProcedure::ReadMeasures(Dialog& dlg, std::span<const MeasureField> fields) {
    const bool isInch = ctx_.shell.IsInch;
    std::vector<float> values(fields.size());
    std::vector<bool> edited(fields.size());
    // Every field is read before one is stored: if the third is refused, the first two keep their
    // old values.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string text = dlg.GetItemText(fields[i].id, kEntryFieldChars + 1);
        if (ReadLocaleMeasure(text, &values[i]) == 0) {
            Refuse(dlg, fields[i].id, Translated("Placardo", fields[i].refusal));
            return false;
        }
        // A field still showing its recorded text is unedited and keeps its exact inches, which
        // the displayed text may have rounded.
        edited[i] =
            std::find(shown_.begin(), shown_.end(), std::pair{fields[i].id, text}) == shown_.end();
    }
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (edited[i]) *fields[i].value = ToInches(values[i], isInch);
    return true;
}

}  // namespace placardo
