#pragma once
// The editor's state: the working sign, the palette in use, the font list, and the variables of
// the shell, the draw area and the selection, reachable through one context so every test
// starts from a fresh editor.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch/batch_files.h"
#include "batch/dialogs/work_progress.h"
#include "batch/working_file.h"
#include "editor/history.h"
#include "model/font_list.h"
#include "model/formats.h"
#include "model/palette.h"
#include "model/sign.h"
#include "paint/sign_painter.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/surface.h"
#include "resources/command_ids.h"
#include "symbols/symbol_context.h"

class QWidget;

namespace placardo {

class ButtonBar;
class ControlWindow;
class Dialogs;
class DrawArea;
class FrameWindow;
class MainFrame;
class MessageBoxes;
class TitleScreen;

inline constexpr int kBaseWSize = 452;
inline constexpr int kBaseHSize = 310;
inline constexpr int kNumPartMenuIds = 20;

// The hit frame of a text line or symbol, in draw-area pixels.
struct ElementFrame {
    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 0;
    int16_t bottom = 0;
    bool selected = false;
    bool Empty() const { return left == right || top == bottom; }
};

struct ShellState {
    SignIndex curSign = 0;  // wider than a 16-bit word: a batch may hold more than 32767 signs
    int16_t partSelect = 0;
    int16_t curPart = -1;
    bool isOpen = false;         // a batch is opening: the next part command shows no gallery
    bool isFirstScreen = true;   // the title screen is up
    bool isShowControl = false;  // the gallery covers the window
    bool IsInch = true;          // the unit shown and typed: inches, else millimetres
    float globalScale = 1.0f;
    int16_t baseWSize = kBaseWSize;
    int16_t baseHSize = kBaseHSize;
    BatchMode batchMode = BatchMode::Single;
    int timerCommand = cmd::kOpenBatchDeferred;  // what the deferred-command timer sends
    int clientWidth = 0;
    int clientHeight = 0;
    int areaWidth = 0;
    int areaHeight = 0;
    int16_t partMenuId[kNumPartMenuIds] = {};
    // The user's part each Sign menu item from cmd::kFirstCustomPartItem opens, in item order.
    std::vector<int16_t> customPartItems;
    int16_t curEditLine = -1;
    int16_t curEditSymbol = -1;
    int16_t curEditRule = -1;
    ColorRef TextColor = kBlack;
    bool isCopying = false;  // a pasted element waits for its placement click
    std::string szPartSize;
};

// The element curFocus grips: a line by its index, a symbol or a rule by its index past these;
// -1 for none.
inline constexpr int kSymbolFocus = 30;
inline constexpr int kRuleFocus = 40;

struct DrawAreaState {
    int16_t curFocus = -1;
    int16_t xInc = 0;
    int16_t yInc = 0;
    float xBase = 0.0f;
    float yBase = 0.0f;
    bool isLButtonDown = false;
    bool isMouseMoving = false;
    bool isPasting = false;  // the release that placed a paste is still to come
    // A paint while the button was held left the symbols out; the release paints them again.
    bool symbolsLeftOut = false;
    int16_t gAlign = 0;
    std::string lastSizeLabel = " ";
    int readoutWidth = 0;  // the widest read-out line drawn since the area was last cleared
    std::array<std::string, 2> readoutLines;  // the read-out's lines as drawn last, for a reader
    // UnDo, Cut, Copy and Paste offered or not as they were when a paste's placement began:
    // Escape puts them back.
    bool editOfferedBeforePaste[4] = {};
    // The sign as the button went down, a step of the history if the drag moves anything.
    std::optional<SignSnapshot> dragStart;
};

struct SelectionState {
    ElementFrame ButtonRect[kMaxLines];
    ElementFrame SymbolRect[kMaxSymbols];
};

struct GalleryState {
    int16_t symbolSelect = 0;  // the format clicked last
    SymbolBases tempSymbolBase = {};
};

// The kind of element the undo block holds.
enum HeldKind : int16_t { kHeldLine = 0, kHeldSymbol = 1, kHeldRule = 2 };

// The undo block: the program's own clipboard, one element of each kind (storing one kind leaves
// the others' fields alone). Nothing goes to the system clipboard, and nothing here to the
// sign's history.
struct UndoBlock {
    HeldKind kind = kHeldLine;
    // Each kind's element at index 0 of its fields; a held rule's selected word is 0.
    Sign held = EmptySign();
};

// The colour dialog's caller protocol: the name going in and the name it leaves.
struct ColorChoice {
    char beforeColor[kColorWidth] = {};
    char afterColor[kColorWidth] = {};
};

struct EditorWindows {
    FrameWindow* frame = nullptr;
    MainFrame* hWndMainFrame = nullptr;
    TitleScreen* hWndFirstScreen = nullptr;
    DrawArea* hWndDrawArea = nullptr;
    ButtonBar* hButtonBar = nullptr;
    ControlWindow* hWndControl[kMaxControls] = {};  // the gallery's previews, row by row
    std::unique_ptr<Menu> ghMenu;                   // loaded when the title screen is dismissed
};

// The user's part library as last read (editor/user_parts.h).
struct UserPartsState {
    std::string stamp;                // the folder as it was read
    std::vector<std::string> unread;  // the files that could not be read, each with the reason
    std::vector<std::string> untold;  // those of them still to be told
};

struct EditorContext {
    EditorContext(MessageBoxes& messageBoxes, Dialogs& modalDialogs, QString settings);

    Sign sign;       // lpSign: the working sign
    Sign tempSign;   // lpTempSign: a record on its way to becoming the working sign, or a preview
    Palette colors;  // the palette in use
    FontList fonts;
    ShellState shell;
    DrawAreaState area;
    SelectionState selection;
    GalleryState gallery;
    UndoBlock undo;         // lpUndo
    SignHistory history;    // the sign on screen's, begun anew with every other sign
    SymbolContext symbols;  // the symbol engine, the catalogue's last results, the cut programs
    ColorChoice color;
    EditorWindows windows;
    BatchFiles batch;
    std::unique_ptr<WorkingFile> workFile;  // this editor's, held under its lock for the run
    MessageBoxes& boxes;
    Dialogs& dialogs;
    QString settingsFile;                    // "Placardo.ini"
    bool settingsUnwritableShown = false;    // said once a session, not at every unit switch
    int progressDelayMs = kProgressDelayMs;  // long work shows its progress after this
    bool missingLogoShown = false;           // said once a session, as the settings' failure
    UserPartsState userParts;
    // How Exit ends the program: the application's loop, or what a test puts in its place, since
    // an exit told to no running loop would end every modal loop opened after it.
    std::function<void()> quit;
    // Hands an address to the desktop (the manual page); false when nothing there opens it.
    std::function<bool(const std::string& url)> openUrl;

    SignView View() const { return {sign, colors, shell.globalScale}; }
    // v x 72 x PartScale(part) x globalScale, not yet truncated.
    float ToPixelsF(float inches) const;
    // p / k by successive divisions, as mouse positions turn into inches.
    float ToInches(int pixels) const;
    // trunc(v x k).
    int ToPixels(float inches) const;
};

// A modal message with the active window as owner.
void ShowMessage(EditorContext& ctx, const std::string& text, const std::string& caption);
BoxAnswer ShowBox(EditorContext& ctx, const BoxRequest& request);
// A file operation that failed: its path and reason, with caption "Error".
void ShowFileError(EditorContext& ctx, const std::string& error);
// A refused entry: caption "Error" and the stop icon, owned by the dialog it refuses.
void ShowError(EditorContext& ctx, QWidget* owner, const std::string& text);

}  // namespace placardo
