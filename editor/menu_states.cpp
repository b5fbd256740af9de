#include "editor/menu_states.h"

#include <QtCore/QtGlobal>
#include <stdexcept>
#include <string>
#include <string_view>

#include "editor/batch_commands.h"
#include "editor/editor_context.h"
#include "platform/frame_window.h"
#include "platform/menu.h"
#include "resources/command_ids.h"
#include "resources/menus.h"
#include "translations/ui_language.h"

namespace placardo {
namespace {

// Not a valid popup position, so it can stand for the bar itself.
constexpr int kBar = -1;

// One enable change: an item by command id, or by position in the bar (popup kBar) or in the
// popup at that bar position.
struct MenuChange {
    int popup;
    int which;
    MenuBy by;
    bool enabled;
};

constexpr MenuBy C = MenuBy::Command;
constexpr MenuBy P = MenuBy::Position;

// Popup 0 is not listed and keeps its state; the commands that need a sign or a batch are greyed
// one by one.
constexpr MenuChange kEmpty[] = {
    {kBar, 1, P, false},
    {kBar, 2, P, false},
    {kBar, 4, P, false},
    {kBar, 5, P, false},
    {kBar, 3, P, true},
    {kBar, cmd::kCloseBatch, C, false},
    {kBar, cmd::kSaveBatch, C, false},
    {kBar, cmd::kSaveBatchAs, C, false},
    {kBar, cmd::kSave, C, false},
    {kBar, cmd::kPrint, C, false},
    {kBar, cmd::kExport, C, false},
    {kBar, cmd::kPrintPreview, C, false},
    {kBar, cmd::kClose, C, false},
    {kBar, cmd::kPrintBatch, C, true},
};

constexpr MenuChange kSign[] = {
    {kBar, 0, P, true},
    {kBar, 1, P, true},
    {kBar, 2, P, true},
    {kBar, 4, P, true},
    {kBar, 5, P, true},
    {kBar, cmd::kCut, C, false},
    {kBar, cmd::kDeleteElement, C, false},
    {kBar, cmd::kPaste, C, false},
    {kBar, cmd::kCopy, C, false},
    {kBar, cmd::kEditAll, C, false},
    {kBar, cmd::kForeground, C, false},
    {2, 0, P, false},
    {2, 1, P, false},
    {kBar, cmd::kPrint, C, true},
    {kBar, cmd::kExport, C, true},
    {kBar, cmd::kPrintPreview, C, true},
};

// Goes on top of kSign: inside a batch the Sign popup is closed and no second batch can be opened
// or created.
constexpr MenuChange kSignInBatch[] = {
    {kBar, 3, P, false},
    {kBar, cmd::kCloseBatch, C, true},
    {kBar, cmd::kPrintBatch, C, false},
    {kBar, cmd::kOpenBatch, C, false},
    {kBar, cmd::kNewBatch, C, false},
    {kBar, cmd::kSaveBatch, C, true},
    {kBar, cmd::kSaveBatchAs, C, true},
};

constexpr MenuChange kSignSingle[] = {
    {kBar, cmd::kSave, C, true},
    {kBar, cmd::kClose, C, true},
};

constexpr MenuChange kBatchOpened[] = {
    {kBar, cmd::kOpenBatch, C, false},
    {kBar, cmd::kNewBatch, C, false},
    {kBar, cmd::kSaveBatch, C, true},
    {kBar, cmd::kSaveBatchAs, C, true},
    {kBar, cmd::kPrintBatch, C, false},
    {kBar, cmd::kPrint, C, true},
    {kBar, cmd::kExport, C, true},
    {kBar, cmd::kPrintPreview, C, true},
    {kBar, 4, P, false},
};

// Also goes on top of kSign and kSignInBatch, so it lists as disabled the save, print and export
// commands that those two have just enabled.
constexpr MenuChange kNewBatch[] = {
    {kBar, cmd::kOpenBatch, C, false},  {kBar, cmd::kNewBatch, C, false},
    {kBar, cmd::kSaveBatch, C, false},  {kBar, cmd::kSaveBatchAs, C, false},
    {kBar, cmd::kPrintBatch, C, false}, {kBar, cmd::kPrint, C, false},
    {kBar, cmd::kExport, C, false},     {kBar, cmd::kPrintPreview, C, false},
};

// Touches the batch commands alone; the sign's own commands keep their state.
constexpr MenuChange kBatchClosed[] = {
    {kBar, cmd::kOpenBatch, C, true},    {kBar, cmd::kNewBatch, C, true},
    {kBar, cmd::kPrintBatch, C, true},   {kBar, cmd::kSaveBatch, C, false},
    {kBar, cmd::kSaveBatchAs, C, false},
};

constexpr MenuChange kFormatOff[] = {
    {kBar, 4, P, false},
};

constexpr MenuChange kFormatOn[] = {
    {kBar, 4, P, true},
};

constexpr MenuChange kGallery[] = {
    {kBar, 0, P, false}, {kBar, 1, P, false}, {kBar, 2, P, false},
    {kBar, 5, P, false}, {kBar, 3, P, true},  {kBar, 4, P, true},
};

constexpr MenuChange kFormatChosen[] = {
    {kBar, 0, P, true}, {kBar, 1, P, true}, {kBar, 2, P, true},
    {kBar, 3, P, true}, {kBar, 4, P, true}, {kBar, 5, P, true},
};

// Applied after kFormatChosen, which has enabled popup 3.
constexpr MenuChange kFormatChosenInBatch[] = {
    {kBar, 3, P, false},
};

constexpr MenuChange kCopied[] = {
    {kBar, cmd::kCut, C, false},
    {kBar, cmd::kDeleteElement, C, false},
    {kBar, cmd::kPaste, C, true},
    {kBar, cmd::kCopy, C, false},
};

template <std::size_t N>
void Apply(Menu& menu, const MenuChange (&changes)[N]) {
    // The changes run in table order, so a later entry for the same item wins.
    for (const MenuChange& c : changes) {
        Menu* target = c.popup == kBar ? &menu : menu.GetSubMenu(c.popup);
        // A popup that the menu does not have is skipped and the remaining changes still apply.
        if (target) target->Enable(c.which, c.by, c.enabled);
    }
}

Menu* SignMenu(EditorContext& ctx) {
    return ctx.windows.ghMenu ? ctx.windows.ghMenu->GetSubMenu(kSignMenuPosition) : nullptr;
}

void RedrawMenuBar(EditorContext& ctx) {
    // Does nothing until the menu is attached. LoadMainMenu gets here through LoadSignMenu before
    // that has happened.
    if (ctx.windows.frame && ctx.windows.frame->AttachedMenu()) ctx.windows.frame->DrawMenuBar();
}

}  // namespace

void ApplyMenuState(EditorContext& ctx, MenuState state) {
    Menu* menu = ctx.windows.ghMenu.get();
    if (!menu) return;
    switch (state) {
        case MenuState::Empty:
            Apply(*menu, kEmpty);
            ShowHistoryInMenu(ctx);
            if (ctx.windows.frame) ctx.windows.frame->SetMenu(menu);
            return;
        case MenuState::Sign:
            Apply(*menu, kSign);
            if (ctx.shell.batchMode != BatchMode::Single)
                Apply(*menu, kSignInBatch);
            else
                Apply(*menu, kSignSingle);
            // Before "&Create Batch" the sign is only the design: there is no batch to save yet.
            if (ctx.shell.batchMode == BatchMode::TextFile) Apply(*menu, kNewBatch);
            break;
        case MenuState::BatchOpened:
            Apply(*menu, kBatchOpened);
            break;
        case MenuState::NewBatch:
            Apply(*menu, kNewBatch);
            break;
        case MenuState::BatchClosed:
            Apply(*menu, kBatchClosed);
            break;
        case MenuState::FormatOff:
            Apply(*menu, kFormatOff);
            break;
        case MenuState::FormatOn:
            Apply(*menu, kFormatOn);
            break;
        case MenuState::Gallery:
            Apply(*menu, kGallery);
            break;
        case MenuState::Copied:
            Apply(*menu, kCopied);
            break;
        case MenuState::FormatChosen:
            Apply(*menu, kFormatChosen);
            if (ctx.shell.batchMode != BatchMode::Single) Apply(*menu, kFormatChosenInBatch);
            break;
    }
    ShowHistoryInMenu(ctx);
    RedrawMenuBar(ctx);
}

void ShowHistoryInMenu(EditorContext& ctx) {
    Menu* menu = ctx.windows.ghMenu.get();
    if (!menu) return;
    const SignHistory& history = ctx.history;
    // "UnDo Move": the step's name is the catalogue's, and so is where the language puts it.
    const auto show = [menu](int id, const char* label, const char* named,
                             const std::string& step) {
        menu->SetText(id, MenuBy::Command,
                      step.empty()
                          ? Translated("Menu", label)
                          : WithArg(Translated("Menu", named), Translated("Step", step.c_str())));
        menu->Enable(id, MenuBy::Command, !step.empty());
    };
    show(cmd::kUndo, "&UnDo", QT_TRANSLATE_NOOP("Menu", "&UnDo %1"), history.UndoName());
    show(cmd::kRedo, "&Redo", QT_TRANSLATE_NOOP("Menu", "&Redo %1"), history.RedoName());
}

void LoadMainMenu(EditorContext& ctx) {
    const MenuTemplate* source = FindMenuTemplate("SignMainMenu");
    if (!source) throw std::logic_error("the menu template \"SignMainMenu\" is missing");
    ctx.windows.ghMenu = Menu::FromTemplate(*source);
    Menu& menu = *ctx.windows.ghMenu;
    menu.Delete(cmd::kFontPlaceholder, MenuBy::Command);
    if (Menu* text = menu.GetSubMenu(2))
        if (Menu* fonts = text->GetSubMenu(0)) {
            const std::vector<std::string_view> faces = ctx.fonts.Faces();
            for (std::size_t n = 0; n < faces.size(); ++n)
                fonts->Append(cmd::kFirstFont + static_cast<int>(n), std::string(faces[n]));
        }
    ShowRecentFiles(ctx);
    if (ctx.shell.IsInch) {
        LoadSignMenu(ctx, inchMenu);
        menu.Check(cmd::kInches, MenuBy::Command, true);
    } else {
        LoadSignMenu(ctx, metricMenu);
        menu.Check(cmd::kMetric, MenuBy::Command, true);
    }
}

void LoadSignMenu(EditorContext& ctx, const char* const* labels) {
    Menu* signMenu = SignMenu(ctx);
    if (!signMenu) return;
    int next = 0;
    for (int position = 0; std::string_view(labels[position]) != "END"; ++position) {
        if (std::string_view(labels[position]) == "SEPARATOR") continue;
        signMenu->Delete(position, MenuBy::Position);
        signMenu->Insert(position, ctx.shell.partMenuId[next++], labels[position]);
    }
    ListCustomParts(ctx);
    RedrawMenuBar(ctx);
}

void ListCustomParts(EditorContext& ctx) {
    Menu* signMenu = SignMenu(ctx);
    if (!signMenu) return;
    std::vector<int16_t>& items = ctx.shell.customPartItems;
    for (std::size_t n = 0; n < items.size(); ++n)
        signMenu->Delete(cmd::kFirstCustomPartItem + static_cast<int>(n), MenuBy::Command);
    items.clear();
    // Between the two separators after the last built-in part.
    int place = signMenu->Count();
    for (int position = 0; position < signMenu->Count(); ++position)
        if (signMenu->At(position).id == cmd::kLastPart) place = position + 2;
    constexpr std::size_t kItems = cmd::kLastCustomPartItem - cmd::kFirstCustomPartItem + 1;
    for (int part = kFirstCustomPart; part < PartEnd() && items.size() < kItems; ++part) {
        if (!PartKnown(part)) continue;
        std::string label;
        // A name's '&' is shown, not taken as the item's mnemonic.
        for (const char c : PartCode(part)) label += c == '&' ? "&&" : std::string(1, c);
        label += "\t(" + PartSizeText(part, ctx.shell.IsInch) + ")";
        signMenu->Insert(place++, cmd::kFirstCustomPartItem + static_cast<int>(items.size()),
                         label);
        items.push_back(static_cast<int16_t>(part));
    }
    CheckPart(ctx, ctx.sign.part);
}

int PartOfItem(const EditorContext& ctx, int id) {
    if (id >= cmd::kFirstPart && id <= cmd::kLastPart) return id - cmd::kFirstPart;
    const std::vector<int16_t>& items = ctx.shell.customPartItems;
    const int n = id - cmd::kFirstCustomPartItem;
    return n >= 0 && n < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(n)] : -1;
}

void CheckPart(EditorContext& ctx, int part) {
    Menu* signMenu = SignMenu(ctx);
    if (!signMenu) return;
    for (int position = 0; position < signMenu->Count(); ++position) {
        const int id = signMenu->At(position).id;
        if (PartOfItem(ctx, id) >= 0)
            signMenu->Check(position, MenuBy::Position, PartOfItem(ctx, id) == part);
    }
}

}  // namespace placardo
