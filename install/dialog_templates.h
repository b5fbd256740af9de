#pragma once
// The installer's two dialogs as data: caption, place and size, and each control's id, kind, text
// and rectangle, all in dialog units. TemplateDialog is their one reader.

#include <span>
#include <string_view>

namespace placardo::install {

enum class ControlKind {
    Static,
    Edit,
    PushButton,
    DefPushButton,
    // A disabled edit that is only drawn on, through its device context.
    DrawnEdit,
};

struct DialogControl {
    int id;  // -1 for a static that is never addressed
    ControlKind kind;
    const char* text;
    int x, y, cx, cy;
};

struct DialogTemplate {
    const char* name;
    const char* caption;
    int x, y, cx, cy;
    std::span<const DialogControl> controls;
};

inline constexpr int kDirEdit = 101;
inline constexpr int kDirOk = 102;
inline constexpr int kDirExit = 103;
inline constexpr int kProgressControl = 104;
inline constexpr int kCopyCancel = 105;

// "DirInputDlg" or "InstallDlg"; nullptr for any other name.
const DialogTemplate* FindDialogTemplate(std::string_view name);

}  // namespace placardo::install
