// "TextDialog": one text line's font, style, size, position, justification, text and colour.

#include <QtCore/QtGlobal>
#include <string>

#include "editor/dialogs/measure_fields.h"
#include "editor/editor_context.h"
#include "editor/editor_dialogs.h"
#include "model/line_style.h"
#include "model/measure.h"
#include "model/parts.h"
#include "model/sign_check.h"
#include "model/text_codec.h"
#include "paint/sign_painter.h"
#include "platform/dialogs.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"
#include "translations/ui_language.h"

namespace placardo {
namespace {

using namespace dlg;

constexpr JustifyButtons kJustify{kTextLeft, kTextCenter, kTextRight};
constexpr const char* kStyles[] = {
    QT_TRANSLATE_NOOP("Placardo", "Plain"), QT_TRANSLATE_NOOP("Placardo", "Bold"),
    QT_TRANSLATE_NOOP("Placardo", "Italic"), QT_TRANSLATE_NOOP("Placardo", "Bold Italic")};

class TextEditProcedure final : public ElementProcedure {
public:
    TextEditProcedure(EditorContext& ctx, int line)
        : ElementProcedure(ctx, {kTextColor, kTextOk, kTextCancel, kTextText}, kTextText),
          sign_(ctx.sign),
          line_(line) {}

    void OnInitDialog(Dialog& dlg) override {
        OpenColor(sign_.lineColor[line_]);
        FillSizeList(dlg, kTextSize, sign_.lineSize[line_]);
        dlg.SetItemText(kTextText, Utf8FromWindows1252(FieldText(sign_.lineText[line_])));
        for (const char* style : kStyles)
            dlg.InsertString(kTextStyle, -1, Translated("Placardo", style));
        dlg.SetCurSel(kTextStyle, LineStyle(sign_, line_));
        const std::string face = Utf8FromWindows1252(FieldText(sign_.lineFont[line_]));
        for (std::string_view f : ctx_.fonts.Faces()) {
            const int at = dlg.InsertString(kTextFont, -1, f);
            if (f == face) dlg.SetCurSel(kTextFont, at);
        }
        const float width = PartWidth(PartOf(sign_));
        ShowMeasure(dlg, kTextMargin,
                    MarginShown(sign_.lineMargin[line_], sign_.lineJustify[line_], width));
        ShowMeasure(dlg, kTextBaseline, sign_.lineBaseline[line_]);
        ShowJustify(dlg, kJustify, sign_.lineJustify[line_]);
        dlg.SelectEditText(kTextText, 0, -1);
    }

    std::optional<ControlLook> OnCtlColor(Dialog&, int id) override {
        if (id != kTextText) return std::nullopt;
        return ControlLook{ColorOfName(ctx_.colors, FieldText(sign_.lineColor[line_])),
                           ColorOfName(ctx_.colors, FieldText(sign_.background)),
                           Utf8FromWindows1252(FieldText(sign_.lineFont[line_])), kWhite};
    }

    void OnCommand(Dialog& dlg, int id, Notification) override { OnElementButton(dlg, id); }

private:
    void Confirm(Dialog& dlg) override {
        Placement shown = ShownPlacement(ctx_, sign_.lineSize[line_], sign_.lineMargin[line_],
                                         sign_.lineBaseline[line_], sign_.lineJustify[line_]);
        const MeasureField fields[] = {
            {kTextSize, QT_TRANSLATE_NOOP("Placardo", "Illegal size"), &shown.size},
            {kTextMargin, QT_TRANSLATE_NOOP("Placardo", "Illegal margin"), &shown.margin},
            {kTextBaseline, QT_TRANSLATE_NOOP("Placardo", "Illegal baseline"), &shown.baseline}};
        if (!ReadMeasures(dlg, fields)) return;
        const std::string text = dlg.GetItemText(kTextText, static_cast<int>(kTextWidth));
        CopyText(sign_.lineText[line_], Windows1252FromUtf8(text));
        const int style = dlg.GetCurSel(kTextStyle);
        if (style >= 0) SetLineStyle(sign_, line_, style);
        const int font = dlg.GetCurSel(kTextFont);
        if (font >= 0)
            CopyText(sign_.lineFont[line_],
                     Windows1252FromUtf8(ctx_.fonts.GetFont(static_cast<std::size_t>(font))));
        const int16_t justifyBefore = sign_.lineJustify[line_];
        ReadJustify(dlg, kJustify, sign_.lineJustify[line_]);
        StoreColor();
        StorePlacement(ctx_, shown, justifyBefore, sign_.lineJustify[line_], sign_.lineSize[line_],
                       sign_.lineMargin[line_], sign_.lineBaseline[line_]);
        dlg.EndDialog(1);
    }

    Sign& sign_;
    int line_;
};

}  // namespace

int RunTextDialog(EditorContext& ctx, QWidget* owner) {
    return RunElementDialog<TextEditProcedure>(ctx, owner, "TextDialog", ctx.shell.curEditLine,
                                               kMaxLines);
}

}  // namespace placardo
