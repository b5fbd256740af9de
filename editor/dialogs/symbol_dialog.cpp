// "SymbolDialog": one symbol's pictogram (category and symbol), size, position, justification
// and colour, with a live preview on the sign's background.

#include <QtCore/QtGlobal>
#include <algorithm>
#include <cstddef>
#include <vector>

#include "batch/dialogs/file_dialog.h"
#include "editor/dialogs/measure_fields.h"
#include "editor/editor_context.h"
#include "editor/editor_dialogs.h"
#include "model/catalogue.h"
#include "model/measure.h"
#include "model/parts.h"
#include "model/sign_check.h"
#include "model/text_codec.h"
#include "paint/sign_painter.h"
#include "platform/dialogs.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"
#include "symbols/interpreter.h"
#include "translations/ui_language.h"

namespace placardo {
namespace {

using namespace dlg;

constexpr JustifyButtons kJustify{kSymbolLeft, kSymbolCenter, kSymbolRight};
// The pictogram's box starts at pixel (184, 176) of the dialog and fits a 72-pixel square.
constexpr float kPreviewX = 2.56f;
// Both are inches at 72 pixels each: 2.56 gives 184.32 and 2.45 gives 176.4, whose whole parts are
// the pixel position above.
constexpr float kPreviewY = 2.45f;

// The category being browsed lives in the shared catalogue's symbolBase, not in the dialog, and
// listed_ translates list positions into stored symbol numbers. A change of category sets
// symbolBase, refills the list and repaints the preview, in that order. The record takes the
// category, number and placement only in Confirm; its colour is edited in place, so the preview
// shows a new colour before OK.
class SymbolEditProcedure final : public ElementProcedure {
public:
    SymbolEditProcedure(EditorContext& ctx, int symbol)
        : ElementProcedure(ctx, {kSymbolColor, kSymbolOk, kSymbolCancel, kSymbolPreview},
                           kSymbolOk),
          sign_(ctx.sign),
          symbol_(symbol) {}

    void OnInitDialog(Dialog& dlg) override {
        OpenColor(sign_.symbolColor[symbol_]);
        FillSizeList(dlg, kSymbolSize, sign_.symbolSize[symbol_]);
        const float width = PartWidth(PartOf(sign_));
        // The margin goes through MarginShown because the record's value and the one on screen
        // differ for a right-justified symbol; Confirm makes the same conversion through
        // ShownPlacement.
        ShowMeasure(dlg, kSymbolMargin,
                    MarginShown(sign_.symbolMargin[symbol_], sign_.symbolJustify[symbol_], width));
        ShowMeasure(dlg, kSymbolBaseline, sign_.symbolBaseline[symbol_]);
        ShowJustify(dlg, kJustify, sign_.symbolJustify[symbol_]);
        // A damaged record's category shows as General, whose list every symbol can fall back on.
        const int16_t category = sign_.symbolCategory[symbol_];
        ctx_.symbols.catalogue.symbolBase =
            category >= 0 && category < kNumCategories ? category : int16_t{0};
        // Has to follow the assignment to symbolBase, which decides what is listed, and precede
        // the search below, which needs listed_ filled.
        FillSymbols(dlg);
        // The record holds a symbol number, the list wants a position: with listed_ holding 3, 5,
        // 9 and a stored 5, entry 1 is selected. A number the category does not list selects
        // nothing.
        const auto at = std::find(listed_.begin(), listed_.end(), sign_.symbolIndex[symbol_]);
        dlg.SetCurSel(kSymbolList,
                      at == listed_.end() ? -1 : static_cast<int>(at - listed_.begin()));
        for (const char* name : symbolType)
            dlg.InsertString(kSymbolType, -1, Translated("Symbol", name));
        // The entries were appended in the order of symbolType, so the category number is also its
        // position in the combo box.
        dlg.SetCurSel(kSymbolType, ctx_.symbols.catalogue.symbolBase);
        NamePreview(dlg);
    }

    void OnDrawItem(Dialog&, int id, const DrawItem& item, Surface& surface) override {
        // The index is checked here because it goes straight into symbolType below; an item
        // without a valid entry is left undrawn.
        if (id != kSymbolType || item.index < 0 || item.index >= kNumCategories) return;
        surface.FillRectRegion(
            item.rect, Brush{GetSysColor(item.selected ? SysColor::Highlight : SysColor::Window)});
        // Every category holds symbols or, "LOGO", the way to add them.
        surface.SetTextColor(
            GetSysColor(item.selected ? SysColor::HighlightText : SysColor::WindowText));
        surface.SetBackgroundMode(BackgroundMode::Transparent);
        surface.SetTextAlign(HAlign::Left, VAlign::Top);
        surface.TextOut(item.rect.left + 2, item.rect.top,
                        Translated("Symbol", symbolType[item.index]));
    }

    // Draws in two layers: the square in the sign's background colour, with a pen of the same
    // colour so that no border shows, then the chosen pictogram. With nothing chosen the square
    // stays empty.
    void OnPaint(Dialog& dlg, int id, Surface& surface) override {
        if (id != kSymbolPreview) return;
        const ColorRef back = ColorOfName(ctx_.colors, FieldText(sign_.background));
        const Pen pen = surface.SelectPen(Pen{1, back});
        const Brush brush = surface.SelectBrush(Brush{back});
        const DeviceRect square = dlg.ItemRect(kSymbolPreview);
        surface.Rectangle(square.left, square.top, square.right, square.bottom);
        surface.SelectPen(pen);
        surface.SelectBrush(brush);
        const int index = ChosenSymbol(dlg);
        if (index < 0) return;
        CatalogueState& catalogue = ctx_.symbols.catalogue;
        // The lookup works on the shared catalogue, and CurSymbol is read from it only after this
        // call. The index is the stored number from ChosenSymbol, not the position in the list.
        GetSymbol(catalogue, static_cast<int16_t>(index), catalogue.symbolBase);
        catalogue.symbolWidth = GetSymbolWidth(catalogue.symbolBase);
        const float factor = SymbolWidthFactor(catalogue.symbolBase, static_cast<int16_t>(index));
        // Shrinks a wide pictogram so that size times factor is at most 1: a factor of 2 gives
        // size 0.5, while 0.8 keeps size 1. A factor of zero takes the first branch, so there is
        // no division by it.
        const float size = factor <= 1.0f ? 1.0f : 1.0f / factor;
        // Without symbol data only the background square is painted.
        if (catalogue.CurSymbol)
            PrintSym(ctx_.symbols.engine, surface, kPreviewX, kPreviewY, catalogue.CurSymbol, size,
                     ColorOfName(ctx_.colors, FieldText(sign_.symbolColor[symbol_])),
                     kTargetScreen);
    }

    void OnCommand(Dialog& dlg, int id, Notification code) override {
        // Both lists react to a change of selection alone; their other notifications fall through
        // to OnElementButton, which ignores controls that are not its own.
        if (id == kSymbolType && code == Notification::SelChange) {
            const int c = dlg.GetCurSel(kSymbolType);
            if (c >= 0 && c < kNumCategories) {
                ctx_.symbols.catalogue.symbolBase = static_cast<int16_t>(c);
                FillSymbols(dlg);
                // Numbers of the previous category mean nothing in the new one, so the selection
                // starts again at the first entry.
                dlg.SetCurSel(kSymbolList, 0);
                ShowPreview(dlg);
            } else {
                // No valid entry is selected, so the box goes back to the category whose symbols
                // are still listed.
                dlg.SetCurSel(kSymbolType, ctx_.symbols.catalogue.symbolBase);
            }
        } else if (id == kSymbolList && code == Notification::SelChange) {
            ShowPreview(dlg);
        } else if (id == kSymbolAddLogo && code == Notification::Clicked) {
            AddLogoFromFile(dlg);
        } else {
            OnElementButton(dlg, id);
        }
    }

private:
    void ShowPreview(Dialog& dlg) {
        dlg.InvalidateItem(kSymbolPreview);
        NamePreview(dlg);
    }
    // A screen reader says the symbol the preview shows.
    void NamePreview(Dialog& dlg) {
        // Reads the list's own text, so it must run after the selection is set; each path that
        // changes the selection ends with it.
        const int index = dlg.GetCurSel(kSymbolList);
        dlg.SetItemAccessibleText(kSymbolPreview, index < 0 ? Translated("Placardo", "No symbol")
                                                            : dlg.GetLBText(kSymbolList, index));
    }

    // The display strings of the category in symbolBase.
    void FillSymbols(Dialog& dlg) {
        // Rebuilds the visible list and listed_ together, so that entry n of one is entry n of the
        // other; adding to or sorting only one of them would make OK store the wrong symbol. The
        // selection is lost, and the caller sets a new one.
        dlg.ResetContent(kSymbolList);
        const int16_t base = ctx_.symbols.catalogue.symbolBase;
        const char* const* names = GetSymbolType(base);
        listed_ = ListedSymbols(base);
        // A logo's name is the user's own.
        for (const int16_t i : listed_)
            dlg.InsertString(kSymbolList, -1,
                             base == kLogoCategory ? names[i] : Translated("Symbol", names[i]));
        // Logos can be added only while their own category is shown, which is also the one
        // AddLogoFromFile refills and selects in.
        dlg.EnableItem(kSymbolAddLogo, base == kLogoCategory);
        // An empty category (no logos yet) has no symbol OK could put on the sign.
        dlg.EnableItem(kSymbolOk, CategorySize(base) > 0);
    }

    // A picture chosen through the file dialog (SVG, or a bitmap traced), once Add Logo has
    // shown it and added it, is selected as the library's newest logo.
    void AddLogoFromFile(Dialog& dlg) {
        // The file dialog takes its mode from the shared batch settings. They are saved, changed
        // for this one call and put back straight after it, ahead of the first return, so that
        // cancelling does not leave the batch side in logo mode.
        BatchFiles& files = ctx_.batch;
        const int16_t source = files.source, openExisting = files.openExisting;
        files.source = kLogoSource;
        files.openExisting = 1;
        std::string path;
        FileDialogHost host{&dlg, ctx_.dialogs, ctx_.boxes, files};
        const int chosen = RunFileDialog(host, kFileOpenDialog, path);
        files.source = source;
        files.openExisting = openExisting;
        if (chosen != 1) return;
        const int number = RunAddLogoDialog(
            ctx_, &dlg, path, ColorOfName(ctx_.colors, FieldText(sign_.background)),
            ColorOfName(ctx_.colors, FieldText(sign_.symbolColor[symbol_])));
        // A negative number means that no logo was added; the list and its selection stay as they
        // were.
        if (number < 0) return;
        // The library is loaded again before the list is refilled, since FillSymbols would
        // otherwise list the logos as they were before the addition.
        LoadLogos();
        FillSymbols(dlg);
        const auto at = std::find(listed_.begin(), listed_.end(), number);
        dlg.SetCurSel(kSymbolList, static_cast<int>(at - listed_.begin()));
        ShowPreview(dlg);
        dlg.SetItemFocus(kSymbolOk);  // Enter now takes the new logo
    }

    // Nothing is stored until all three measurements are read. The starting values come from the
    // record in the form the dialog shows them, because a field with unchanged text leaves its
    // value alone and StorePlacement expects shown values.
    void Confirm(Dialog& dlg) override {
        Placement shown =
            ShownPlacement(ctx_, sign_.symbolSize[symbol_], sign_.symbolMargin[symbol_],
                           sign_.symbolBaseline[symbol_], sign_.symbolJustify[symbol_]);
        const MeasureField fields[] = {
            {kSymbolSize, QT_TRANSLATE_NOOP("Placardo", "Illegal size entered"), &shown.size},
            {kSymbolMargin, QT_TRANSLATE_NOOP("Placardo", "Illegal margin entered"), &shown.margin},
            {kSymbolBaseline, QT_TRANSLATE_NOOP("Placardo", "Illegal baseline entered"),
             &shown.baseline}};
        if (!ReadMeasures(dlg, fields)) return;
        const int index = ChosenSymbol(dlg);
        // With no symbol selected the stored number stays.
        if (index >= 0) sign_.symbolIndex[symbol_] = static_cast<int16_t>(index);
        // Taken before ReadJustify overwrites the record: StorePlacement compares the old and new
        // justification to decide whether the stored margin can stay exactly as it is.
        const int16_t justifyBefore = sign_.symbolJustify[symbol_];
        ReadJustify(dlg, kJustify, sign_.symbolJustify[symbol_]);
        sign_.symbolCategory[symbol_] = ctx_.symbols.catalogue.symbolBase;
        StoreColor();
        StorePlacement(ctx_, shown, justifyBefore, sign_.symbolJustify[symbol_],
                       sign_.symbolSize[symbol_], sign_.symbolMargin[symbol_],
                       sign_.symbolBaseline[symbol_]);
        dlg.EndDialog(1);
    }

    // The stored number of the symbol the list has selected, or -1.
    int ChosenSymbol(Dialog& dlg) const {
        // Bounds the selection by listed_, so an empty list or no selection gives -1. With listed_
        // holding 2, 4, 7, a selection of 2 gives symbol 7.
        const int shown = dlg.GetCurSel(kSymbolList);
        return shown >= 0 && static_cast<std::size_t>(shown) < listed_.size()
                   ? listed_[static_cast<std::size_t>(shown)]
                   : -1;
    }

    Sign& sign_;
    int symbol_;
    // Refilled only by FillSymbols, together with the list control.
    std::vector<int16_t> listed_;  // the stored numbers, as the list shows them
};

}  // namespace

// The caller sets curEditSymbol first; a value outside 0 to kMaxSymbols - 1 opens no dialog and
// gives 0.
int RunSymbolDialog(EditorContext& ctx, QWidget* owner) {
    return RunElementDialog<SymbolEditProcedure>(ctx, owner, "SymbolDialog",
                                                 ctx.shell.curEditSymbol, kMaxSymbols);
}

}  // namespace placardo
