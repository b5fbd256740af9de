#pragma once
// The installer's two dialogs as data, in the platform's template type: "DirInputDlg" asks for
// the target directory, "InstallDlg" shows the copy's progress with a Cancel button.

#include "platform/dialog_template.h"

namespace placardo::install {

inline constexpr int kDirEdit = 101;
inline constexpr int kDirOk = 102;
inline constexpr int kDirExit = 103;
inline constexpr int kProgressControl = 104;
inline constexpr int kCopyCancel = 105;
// The area both dialogs paint the programs' icon on, at (10, 10).
inline constexpr int kIconArea = 110;

// The progress control in its pixels, the size its drawing is measured for.
inline constexpr int kProgressWidth = 234;
inline constexpr int kProgressHeight = 24;

extern const DialogTemplate kDirInputDlg;
extern const DialogTemplate kInstallDlg;

}  // namespace placardo::install
