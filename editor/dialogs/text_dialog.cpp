// "TextDialog": one text line's font, style, size, position, justification, text and colour.

#include <QtCore/QtGlobal>
#include <string>

#include "editor/dialogs/measure_fields.h"
#include "editor/editor_context.h"
#include "editor/editor_dialogs.h"
#include "model/line_code.h"
#include "model/line_style.h"
#include "model/line_text.h"
#include "model/measure.h"
#include "model/parts.h"
#include "model/sign_check.h"
#include "model/text_codec.h"
#include "model/text_extension.h"
#include "paint/sign_painter.h"
#include "platform/dialogs.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"
#include "translations/ui_language.h"

namespace placardo {
namespace {

using namespace dlg;

constexpr JustifyButtons kJustify{kTextLeft, kTextCenter, kTextRight};
// The position is the style number that LineStyle gives and SetLineStyle takes, so Bold Italic is
// 3; reordering the names would change what is stored. They are only marked for translation here
// and translated when the list is filled.
constexpr const char* kStyles[] = {
    QT_TRANSLATE_NOOP("Placardo", "Plain"), QT_TRANSLATE_NOOP("Placardo", "Bold"),
    QT_TRANSLATE_NOOP("Placardo", "Italic"), QT_TRANSLATE_NOOP("Placardo", "Bold Italic")};
// Enough of the entry for a line's 49 characters and one more, each two UTF-16 units at most.
constexpr int kTextEntryLength = static_cast<int>(kTextWidth) * 2 + 1;

// The text entry doubles as the colour sample: it is drawn in the line's own face and colour on
// the sign's background. Confirm tests the typed line twice, once on a copy for room in the record
// and once on the sign itself for codes, and a refusal at either point leaves the line's record as
// it was before OK.
class TextEditProcedure final : public ElementProcedure {
public:
    TextEditProcedure(EditorContext& ctx, int line)
        : ElementProcedure(ctx, {kTextColor, kTextOk, kTextCancel, kTextText}, kTextText),
          sign_(ctx.sign),
          line_(line) {}

    void OnInitDialog(Dialog& dlg) override {
        OpenColor(sign_.lineColor[line_]);
        FillSizeList(dlg, kTextSize, sign_.lineSize[line_]);
        dlg.SetItemText(kTextText, LineText(sign_, line_));
        for (const char* style : kStyles)
            dlg.InsertString(kTextStyle, -1, Translated("Placardo", style));
        dlg.SetCurSel(kTextStyle, LineStyle(sign_, line_));
        // The record keeps the face name in Windows-1252 while the list works in UTF-8, so it is
        // converted before comparing. A face that is in neither group leaves the list without a
        // selection, and Confirm then keeps the stored name.
        const std::string face = Utf8FromWindows1252(FieldText(sign_.lineFont[line_]));
        // The codes a line can be drawn as follow the fonts.
        for (std::string_view f : ctx_.fonts.Faces()) {
            // The position the insertion returns is the one to select, with no separate count to
            // keep.
            const int at = dlg.InsertString(kTextFont, -1, f);
            if (f == face) dlg.SetCurSel(kTextFont, at);
        }
        // These have to come after all the fonts, because FaceAt tells the two groups apart by
        // position alone.
        for (std::string_view f : kLineCodeFaces) {
            const int at = dlg.InsertString(kTextFont, -1, f);
            if (f == face) dlg.SetCurSel(kTextFont, at);
        }
        const float width = PartWidth(PartOf(sign_));
        ShowMeasure(dlg, kTextMargin,
                    MarginShown(sign_.lineMargin[line_], sign_.lineJustify[line_], width));
        ShowMeasure(dlg, kTextBaseline, sign_.lineBaseline[line_]);
        ShowJustify(dlg, kJustify, sign_.lineJustify[line_]);
        // Selects the whole text, so that typing replaces the line at once.
        dlg.SelectEditText(kTextText, 0, -1);
    }

    // Reads the colour from the record, where Colour edits it in place, so the entry follows a new
    // choice before OK. Other controls get no special look.
    std::optional<ControlLook> OnCtlColor(Dialog&, int id) override {
        if (id != kTextText) return std::nullopt;
        return ControlLook{ColorOfName(ctx_.colors, FieldText(sign_.lineColor[line_])),
                           ColorOfName(ctx_.colors, FieldText(sign_.background)),
                           Utf8FromWindows1252(FieldText(sign_.lineFont[line_])), kWhite};
    }

    void OnCommand(Dialog& dlg, int id, Notification) override { OnElementButton(dlg, id); }

private:
    // The order matters: measurements first, then room for the text, then storing, then the code
    // check, and the colour last. Each refusal returns with the dialog still open.
    void Confirm(Dialog& dlg) override {
        Placement shown = ShownPlacement(ctx_, sign_.lineSize[line_], sign_.lineMargin[line_],
                                         sign_.lineBaseline[line_], sign_.lineJustify[line_]);
        const MeasureField fields[] = {
            {kTextSize, QT_TRANSLATE_NOOP("Placardo", "Illegal size"), &shown.size},
            {kTextMargin, QT_TRANSLATE_NOOP("Placardo", "Illegal margin"), &shown.margin},
            {kTextBaseline, QT_TRANSLATE_NOOP("Placardo", "Illegal baseline"), &shown.baseline}};
        if (!ReadMeasures(dlg, fields)) return;
        // Characters past the 49 a line holds are cut, as ever; one beyond Windows-1252 takes
        // room of its own in the record, which a sign can run out of, and a long face name
        // lends less of it.
        const Sign before = sign_;
        const std::string text = LineTextForm(dlg.GetItemText(kTextText, kTextEntryLength));
        // With no entry selected this is negative, and both the room test and the store go on with
        // the face already in the record.
        const int font = dlg.GetCurSel(kTextFont);
        const std::string face = font >= 0 ? Windows1252FromUtf8(FaceAt(font))
                                           : std::string(FieldText(sign_.lineFont[line_]));
        // The face goes into the copy along with the text because the length of its name affects
        // the room left. The test covers the whole sign, as its lines share that room.
        Sign trial = sign_;
        CopyText(trial.lineFont[line_], face);
        SetLineText(trial, line_, text);
        if (!FullTextsFit(trial))
            return Refuse(dlg, kTextText,
                          Translated("Placardo",
                                     "The sign has no room left for its lines' characters beyond "
                                     "Windows-1252; shorten this line or another such line, or "
                                     "choose a face with a shorter name"));
        SetLineText(sign_, line_, text);
        const int style = dlg.GetCurSel(kTextStyle);
        // No selected style leaves the stored one alone.
        if (style >= 0) SetLineStyle(sign_, line_, style);
        if (font >= 0) CopyText(sign_.lineFont[line_], face);
        // The old justification is needed after the record has the new one, to tell whether the
        // margin may keep its stored value.
        const int16_t justifyBefore = sign_.lineJustify[line_];
        ReadJustify(dlg, kJustify, sign_.lineJustify[line_]);
        StorePlacement(ctx_, shown, justifyBefore, sign_.lineJustify[line_], sign_.lineSize[line_],
                       sign_.lineMargin[line_], sign_.lineBaseline[line_]);
        // The check reads the line from the sign, so it can only run once the text, face, style
        // and placement are stored. Finding a problem therefore means undoing all of them.
        if (const auto problem = LineCodeProblem(sign_, line_)) {
            // Copied before the sign is put back, since the field then holds the previous face
            // again and the message would name the wrong one.
            const std::string code(FieldText(sign_.lineFont[line_]));
            // The copy was made after any colour choice, so the colour picked in this dialog
            // survives the refusal.
            sign_ = before;
            return Refuse(
                dlg, kTextText,
                WithArg(
                    WithArg(Translated("Placardo", "This line cannot be drawn as %1: %2."), code),
                    *problem));
        }
        // Comes after the last refusal, so that Cancel can still take the colour back when the
        // user returns to the dialog.
        StoreColor();
        dlg.EndDialog(1);
    }

    // Entry n of the font list: the fonts, then the codes.
    std::string_view FaceAt(int n) const {
        // With 10 fonts, entry 9 is the last font and entry 10 the first code. The caller rules
        // out a negative n, which the cast would turn into a huge position.
        const std::size_t fonts = ctx_.fonts.Faces().size();
        const auto at = static_cast<std::size_t>(n);
        return at < fonts ? ctx_.fonts.GetFont(at) : kLineCodeFaces.at(at - fonts);
    }

    Sign& sign_;
    int line_;
};

}  // namespace

int RunTextDialog(EditorContext& ctx, QWidget* owner) {
    // A curEditLine outside 0 to kMaxLines - 1 opens no dialog and gives 0.
    return RunElementDialog<TextEditProcedure>(ctx, owner, "TextDialog", ctx.shell.curEditLine,
                                               kMaxLines);
}

}  // namespace placardo
