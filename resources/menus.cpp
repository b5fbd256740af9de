/*
 * Keeps the main menu as constant data: one table lists its rows in display order, a second gives
 * keys to commands, and a named template joins the two for lookup. Rows and keys meet only through
 * the command number, so a key can belong to a command that has no row, and moving a row leaves
 * its key alone. The labels are stored untranslated: QT_TRANSLATE_NOOP only marks the text for the
 * translation tools, so whoever shows a label has to translate it in the "Menu" context.
 */
#include "resources/menus.h"

#include <QtCore/QtGlobal>
#include <array>

#include "resources/command_ids.h"

namespace placardo {
namespace {

// Short names for the kind column of the rows below; the unnamed namespace keeps them out of other
// source files.
constexpr MenuRowKind P = MenuRowKind::Popup;
constexpr MenuRowKind I = MenuRowKind::Item;
constexpr MenuRowKind S = MenuRowKind::Separator;

// The first column is the depth, and order makes the tree: a popup owns the rows after it that are
// one level deeper, up to the next row at its own depth or above. So "&File" at 0 holds "&Batch"
// at 1, which holds "&New Batch..." at 2, and the separator at 1 after "&Print Batch" is back in
// "&File". Only items carry a command; popups and separators have 0, and a separator's text is
// null, so look at the kind before using the text. Labels without QT_TRANSLATE_NOOP are not
// collected for translation.
constexpr MenuRow kSignMainMenu[] = {
    {0, P, QT_TRANSLATE_NOOP("Menu", "&File"), 0},
    {1, P, QT_TRANSLATE_NOOP("Menu", "&Batch"), 0},
    {2, I, QT_TRANSLATE_NOOP("Menu", "&New Batch..."), cmd::kNewBatch},
    {2, I, QT_TRANSLATE_NOOP("Menu", "&Open Batch..."), cmd::kOpenBatch},
    {2, I, QT_TRANSLATE_NOOP("Menu", "&Save Batch"), cmd::kSaveBatch},
    {2, I, QT_TRANSLATE_NOOP("Menu", "&Save Batch As..."), cmd::kSaveBatchAs},
    {2, I, QT_TRANSLATE_NOOP("Menu", "&Close Batch"), cmd::kCloseBatch},
    {2, I, QT_TRANSLATE_NOOP("Menu", "&Print Batch"), cmd::kPrintBatch},
    {1, S, nullptr, 0},
    {1, I, QT_TRANSLATE_NOOP("Menu", "&Save"), cmd::kSave},
    {1, I, QT_TRANSLATE_NOOP("Menu", "&Close"), cmd::kClose},
    {1, I, QT_TRANSLATE_NOOP("Menu", "Page &Alignment..."), cmd::kPageAlignment},
    {1, I, QT_TRANSLATE_NOOP("Menu", "&Print..."), cmd::kPrint},
    {1, I, QT_TRANSLATE_NOOP("Menu", "Print Pre&view..."), cmd::kPrintPreview},
    {1, I, QT_TRANSLATE_NOOP("Menu", "E&xport..."), cmd::kExport},
    // The files opened last go between these two; without any, the menu shows one line.
    {1, S, nullptr, 0},
    {1, S, nullptr, 0},
    {1, I, QT_TRANSLATE_NOOP("Menu", "&Exit Placardo"), cmd::kExit},

    {0, P, QT_TRANSLATE_NOOP("Menu", "&Edit"), 0},
    {1, P, QT_TRANSLATE_NOOP("Menu", "&Add..."), 0},
    {2, I, QT_TRANSLATE_NOOP("Menu", "&Text"), cmd::kAddText},
    {2, I, QT_TRANSLATE_NOOP("Menu", "&Symbol"), cmd::kAddSymbol},
    {2, I, QT_TRANSLATE_NOOP("Menu", "&Rule"), cmd::kAddRule},
    {1, S, nullptr, 0},
    {1, I, QT_TRANSLATE_NOOP("Menu", "&UnDo"), cmd::kUndo},
    {1, I, QT_TRANSLATE_NOOP("Menu", "&Redo"), cmd::kRedo},
    {1, I, QT_TRANSLATE_NOOP("Menu", "Cu&t"), cmd::kCut},
    {1, I, QT_TRANSLATE_NOOP("Menu", "&Copy"), cmd::kCopy},
    {1, I, QT_TRANSLATE_NOOP("Menu", "&Paste"), cmd::kPaste},
    {1, I, QT_TRANSLATE_NOOP("Menu", "&Delete"), cmd::kDeleteElement},
    {1, S, nullptr, 0},
    {1, I, QT_TRANSLATE_NOOP("Menu", "&Edit All"), cmd::kEditAll},

    {0, P, QT_TRANSLATE_NOOP("Menu", "&Text"), 0},
    {1, P, QT_TRANSLATE_NOOP("Menu", "&Font"), 0},
    {2, I, "Temp", cmd::kFontPlaceholder},
    {1, P, QT_TRANSLATE_NOOP("Menu", "&Style"), 0},
    {2, I, QT_TRANSLATE_NOOP("Menu", "&Plain"), cmd::kStylePlain},
    {2, I, QT_TRANSLATE_NOOP("Menu", "&Bold"), cmd::kStyleBold},
    {2, I, QT_TRANSLATE_NOOP("Menu", "&Italic"), cmd::kStyleItalic},
    {2, I, QT_TRANSLATE_NOOP("Menu", "B&old Italic"), cmd::kStyleBoldItalic},
    {1, I, QT_TRANSLATE_NOOP("Menu", "Fit to &Insert"), cmd::kFitToInsert},

    // The part labels are placeholders: the unit's label table replaces them.
    {0, P, QT_TRANSLATE_NOOP("Menu", "&Sign"), 0},
    {1, I, "PLS158", cmd::kFirstPart},
    {1, I, "PLS44", cmd::kFirstPart + 1},
    {1, I, "PLS66", cmd::kFirstPart + 2},
    {1, I, "PLS88", cmd::kFirstPart + 3},
    {1, I, "PLS48", cmd::kFirstPart + 4},
    {1, I, "PLS612", cmd::kFirstPart + 5},
    {1, S, nullptr, 0},
    {1, I, "PLMS16", cmd::kFirstPart + 6},
    {1, I, "PLMS18", cmd::kFirstPart + 7},
    {1, S, nullptr, 0},
    {1, I, "K-50", cmd::kFirstPart + 8},
    {1, I, "K-100", cmd::kFirstPart + 9},
    {1, S, nullptr, 0},
    {1, I, "NR 35", cmd::kFirstPart + 10},
    {1, I, "NR 50", cmd::kFirstPart + 11},
    {1, I, "NR 100", cmd::kLastPart},
    // The user's parts go between these two; without any, the menu shows one line.
    {1, S, nullptr, 0},
    {1, S, nullptr, 0},
    {1, I, QT_TRANSLATE_NOOP("Menu", "Custom &Parts..."), cmd::kCustomParts},

    {0, P, QT_TRANSLATE_NOOP("Menu", "For&mat"), 0},
    {1, I, QT_TRANSLATE_NOOP("Menu", "Standard"), cmd::kStandard},
    {1, I, QT_TRANSLATE_NOOP("Menu", "Custom"), cmd::kCustom},

    {0, P, QT_TRANSLATE_NOOP("Menu", "&Color"), 0},
    {1, I, QT_TRANSLATE_NOOP("Menu", "&Foreground"), cmd::kForeground},
    {1, I, QT_TRANSLATE_NOOP("Menu", "&Background"), cmd::kBackground},

    {0, P, QT_TRANSLATE_NOOP("Menu", "&View"), 0},
    {1, I, QT_TRANSLATE_NOOP("Menu", "&Inches"), cmd::kInches},
    {1, I, QT_TRANSLATE_NOOP("Menu", "&Metric"), cmd::kMetric},

    {0, P, QT_TRANSLATE_NOOP("Menu", "&Help"), 0},
    {1, I, QT_TRANSLATE_NOOP("Menu", "Placardo &Help"), cmd::kHelp},
    {1, S, nullptr, 0},
    {1, I, QT_TRANSLATE_NOOP("Menu", "&About Placardo"), cmd::kAbout},
};

// The desktop's standard keys beside the mnemonics; a command with several lists them apart by
// "; ", the first shown in the menu. Next and Previous are the batch bar's buttons, which take
// their keys from here too.
constexpr CommandShortcut kSignMainShortcuts[] = {
    {cmd::kSave, QKeySequence::Save, "Ctrl+S"},
    {cmd::kPrint, QKeySequence::Print, "Ctrl+P"},
    {cmd::kCut, QKeySequence::Cut, "Ctrl+X"},
    {cmd::kCopy, QKeySequence::Copy, "Ctrl+C"},
    {cmd::kPaste, QKeySequence::Paste, "Ctrl+V"},
    {cmd::kUndo, QKeySequence::Undo, "Ctrl+Z"},
    {cmd::kExit, QKeySequence::Quit, "Ctrl+Q"},
    {cmd::kOpenBatch, QKeySequence::Open, "Ctrl+O"},
    {cmd::kNext, QKeySequence::UnknownKey, "PgDown"},
    {cmd::kPrevious, QKeySequence::UnknownKey, "PgUp"},
    {cmd::kDeleteElement, QKeySequence::Delete, "Del"},
    {cmd::kHelp, QKeySequence::HelpContents, "F1"},
    {cmd::kRedo, QKeySequence::Redo, "Ctrl+Shift+Z; Ctrl+Y"},
};

// The element type and the count are deduced from the entries, so another menu needs only another
// line here, but each entry must spell out MenuTemplate for the deduction to work. Being
// constexpr, the table is ready before any code runs, including the constructors of static
// objects.
constexpr std::array kMenus = {
    MenuTemplate{"SignMainMenu", kSignMainMenu, kSignMainShortcuts},
};

}  // namespace

// The match is exact, upper and lower case included: "SignMainMenu" is found, "signmainmenu" is
// not. The result points into the constant table, so it stays valid for the whole run and the
// caller must not free it.
const MenuTemplate* FindMenuTemplate(std::string_view name) {
    // The reference matters: with a copy as the loop variable, the returned address would dangle
    // as soon as the function ends.
    for (const MenuTemplate& menu : kMenus)
        if (menu.name == name) return &menu;
    // An empty name ends here too, as no entry has one.
    return nullptr;
}

}  // namespace placardo
