#include "install/dialog_templates.h"

#include <array>

namespace placardo::install {
namespace {

constexpr DialogControl kDirInputControls[] = {
    {-1, ControlKind::Static, "Install To Directory:", 41, 14, 72, 8},
    {kDirEdit, ControlKind::Edit, "", 30, 29, 90, 12},
    {kDirOk, ControlKind::DefPushButton, "&OK", 29, 53, 31, 10},
    {kDirExit, ControlKind::PushButton, "&Exit", 86, 53, 33, 10},
};

constexpr DialogControl kInstallControls[] = {
    {-1, ControlKind::Static, "Copying File . . .", 48, 7, 58, 8},
    {kProgressControl, ControlKind::DrawnEdit, "", 20, 30, 117, 12},
    {kCopyCancel, ControlKind::DefPushButton, "&Cancel", 57, 54, 38, 11},
};

constexpr std::array kTemplates = {
    DialogTemplate{"DirInputDlg", "Placardo Installing", 4, 2, 148, 73, kDirInputControls},
    DialogTemplate{"InstallDlg", "Placardo Installing", 0, 0, 150, 75, kInstallControls},
};

}  // namespace

const DialogTemplate* FindDialogTemplate(std::string_view name) {
    for (const DialogTemplate& t : kTemplates)
        if (name == t.name) return &t;
    return nullptr;
}

}  // namespace placardo::install
