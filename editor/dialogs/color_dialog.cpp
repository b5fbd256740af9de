// "ColorDialog": a palette name chosen from the list, its red, green and blue fine-tuned with
// three bars while the swatch shows the result. OK writes the values into the palette entry,
// Reset brings back its factory values; both last until the program ends.

#include <QtCore/QtGlobal>
#include <algorithm>
#include <cstdio>

#include "editor/editor_context.h"
#include "editor/editor_dialogs.h"
#include "model/palette.h"
#include "model/text_codec.h"
#include "platform/dialog.h"
#include "platform/dialogs.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"
#include "translations/ui_language.h"

namespace placardo {
namespace {

using namespace dlg;

// The four tables below and rgb_ share one order, red, green, blue, so a channel number indexes
// them all. Adding or moving an entry in one means doing the same in the others.
constexpr int kBars[] = {kColorRed, kColorGreen, kColorBlue};
constexpr int kValueBoxes[] = {kColorRedValue, kColorGreenValue, kColorBlueValue};
constexpr ColorRef kPure[] = {MakeColor(255, 0, 0), MakeColor(0, 255, 0), MakeColor(0, 0, 255)};
constexpr const char* kChannelNames[] = {QT_TRANSLATE_NOOP("Dialog", "Red"),
                                         QT_TRANSLATE_NOOP("Dialog", "Green"),
                                         QT_TRANSLATE_NOOP("Dialog", "Blue")};
constexpr int kScrollMax = 255;
constexpr int kPageStep = 16;

// Turns a bar's id into its channel, 0 to 2. An id that is no bar gives 3, the end of kBars, and
// callers must test for that before they index with it.
int Channel(int bar) {
    return static_cast<int>(std::find(std::begin(kBars), std::end(kBars), bar) - std::begin(kBars));
}

class ColorEditProcedure final : public DialogProcedure {
public:
    explicit ColorEditProcedure(EditorContext& ctx) : ctx_(ctx) {}

    void OnInitDialog(Dialog& dlg) override {
        // Rows are added in palette order, so a row's number is also its index in the palette.
        // OnCommand relies on this when it picks the entry to edit.
        for (int i = 0; i < kNumColors; ++i) dlg.AddString(kColorList, ctx_.colors.colors[i].name);
        const int index = GetColorIndex(ctx_.colors, FieldText(ctx_.color.beforeColor));
        dlg.SetCurSel(kColorList, index);
        // The bars are windows of their own class: each gets its range when it is created.
        for (int bar : kBars) dlg.SetScrollRange(bar, 0, kScrollMax);
        for (int channel = 0; channel < 3; ++channel)
            dlg.SetItemAccessibleText(kBars[channel], Translated("Dialog", kChannelNames[channel]));
        // Comes last because it moves the thumbs, which need their range, and names the swatch
        // from the list's selection.
        TakeValues(dlg, ctx_.colors.colors[index]);
    }

    void OnActivate(Dialog& dlg) override { dlg.SetItemFocus(kColorOk); }

    void OnCommand(Dialog& dlg, int id, Notification code) override {
        // With no row selected GetCurSel is negative, and the first entry stands in.
        const int index = std::max(0, dlg.GetCurSel(kColorList));
        ColorEntry& entry = ctx_.colors.colors[index];
        if (id == kColorList && code == Notification::SelChange) {
            // Values tuned for the previous name and not confirmed with OK are dropped here, as
            // rgb_ is overwritten.
            TakeValues(dlg, entry);
        } else if (id == kColorReset) {
            // Reset changes the palette at once, without waiting for OK. Cancel afterwards puts
            // back only the chosen name, not these values.
            entry = FactoryPalette().colors[index];
            TakeValues(dlg, entry);
        } else if (id == kColorOk) {
            // The name is the dialog's result; the tuned values go into the shared palette entry,
            // so they apply wherever that entry is read.
            CopyText(ctx_.color.afterColor, FieldText(entry.name));
            entry.red = static_cast<float>(rgb_[0]);
            entry.green = static_cast<float>(rgb_[1]);
            entry.blue = static_cast<float>(rgb_[2]);
            dlg.EndDialog(1);
        } else if (id == kColorCancel) {
            // ChooseColor copies afterColor to its caller whatever button was used, so Cancel has
            // to put the old name there.
            CopyText(ctx_.color.afterColor, FieldText(ctx_.color.beforeColor));
            dlg.EndDialog(0);
        }
    }

    void OnPaint(Dialog& dlg, int id, Surface& surface) override {
        // A bar is filled with its pure colour; any other id is taken for the swatch and gets the
        // mix in rgb_.
        const int channel = Channel(id);
        const ColorRef color =
            channel < 3 ? kPure[channel]
                        : MakeColor(static_cast<uint32_t>(rgb_[0]), static_cast<uint32_t>(rgb_[1]),
                                    static_cast<uint32_t>(rgb_[2]));
        surface.FillRectRegion(dlg.ItemRect(id), Brush{color});
    }

    void OnVScroll(Dialog& dlg, int id, ScrollCode code, int thumb) override {
        const int channel = Channel(id);
        if (channel >= 3) return;
        // The step starts from the thumb's position, which ShowChannel keeps equal to rgb_.
        int value = dlg.GetScrollPos(id);
        switch (code) {
            case ScrollCode::LineUp:
                value -= 1;
                break;
            case ScrollCode::LineDown:
                value += 1;
                break;
            case ScrollCode::PageUp:
                value -= kPageStep;
                break;
            case ScrollCode::PageDown:
                value += kPageStep;
                break;
            case ScrollCode::ThumbTrack:
                // The thumb gives a position, not a step, so it replaces the value.
                value = thumb;
                break;
            case ScrollCode::Top:
                value = 0;
                break;
            case ScrollCode::Bottom:
                value = kScrollMax;
                break;
            case ScrollCode::EndScroll:
                break;
        }
        // Steps may overshoot the ends: 250 and a page down make 266, which is stored as 255.
        rgb_[channel] = static_cast<int16_t>(std::clamp(value, 0, kScrollMax));
        ShowChannel(dlg, channel);
        ShowSwatch(dlg);
    }

private:
    // colorRed, colorGreen, colorBlue from an entry's floats, truncated.
    void TakeValues(Dialog& dlg, const ColorEntry& entry) {
        // The fraction is lost for good if OK follows, even when no bar was moved: 127.5 is shown
        // as 127 and written back as 127.0.
        rgb_[0] = static_cast<int16_t>(entry.red);
        rgb_[1] = static_cast<int16_t>(entry.green);
        rgb_[2] = static_cast<int16_t>(entry.blue);
        for (int channel = 0; channel < 3; ++channel) ShowChannel(dlg, channel);
        ShowSwatch(dlg);
    }

    // The swatch repainted; a screen reader says the colour's name and its values.
    void ShowSwatch(Dialog& dlg) {
        dlg.InvalidateItem(kColorBrush);
        const int index = std::max(0, dlg.GetCurSel(kColorList));
        std::string values = Translated("Placardo", "red %1, green %2, blue %3");
        // Each pass fills one placeholder, so the order of rgb_ has to match red, green, blue in
        // the text.
        for (const int value : rgb_) values = WithArg(values, std::to_string(value));
        dlg.SetItemAccessibleText(kColorBrush, dlg.GetLBText(kColorList, index), values);
    }

    // The bar's thumb and the value under it, "%3.3d".
    void ShowChannel(Dialog& dlg, int channel) {
        dlg.SetScrollPos(kBars[channel], rgb_[channel]);
        char text[16];
        // Padded with zeros to three digits, so 7 reads "007" and the text keeps its length while
        // a bar is dragged.
        std::snprintf(text, sizeof text, "%3.3d", rgb_[channel]);
        dlg.SetItemText(kValueBoxes[channel], text);
        dlg.InvalidateItem(kBars[channel]);
    }

    EditorContext& ctx_;
    // The working copy that the bars change; it reaches the palette only through OK.
    int16_t rgb_[3] = {};  // colorRed, colorGreen, colorBlue
};

}  // namespace

// The name in color goes in through ctx.color.beforeColor and comes back through afterColor. OK
// returns 1, with the chosen name in color; Cancel returns 0 and leaves the name as it was passed.
int ChooseColor(EditorContext& ctx, QWidget* owner, char (&color)[kColorWidth]) {
    CopyText(ctx.color.beforeColor, FieldText(color));
    ColorEditProcedure procedure(ctx);
    const int result = ctx.dialogs.Run(owner, *FindDialogTemplate("ColorDialog"), procedure);
    CopyText(color, FieldText(ctx.color.afterColor));
    return result;
}

}  // namespace placardo
