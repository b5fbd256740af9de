/*
 * Lays out the installer's two dialogs as constant tables: each control has a kind, an id, a label
 * and a grid cell, and the painted areas have a pixel rectangle too. The dialogs' procedures
 * recognise controls by these ids. Labels are only marked for translation here, so the tables hold
 * the English source text.
 */
#include "install/dialog_templates.h"

#include <QtCore/QtGlobal>

namespace placardo::install {
namespace {

using K = ControlKind;

// PaintIconArea takes the icon's size from the area's width, so a change here must keep it square.
constexpr PixelRect kIconPixels{10, 10, 32, 32};

// The edit is empty here because DirInputProcedure fills it when the dialog opens.
constexpr DialogControl kDirInputControls[] = {
    {K::Custom, kIconArea, "", 0, {.row = 0, .column = 0, .rowSpan = 2}, 0, kIconPixels},
    {K::Static,
     0,
     QT_TRANSLATE_NOOP("Dialog", "Install To Directory:"),
     0,
     {.row = 0, .column = 1}},
    {K::Edit, kDirEdit, "", 0, {.row = 1, .column = 1}, 90},
    {K::DefaultButton, kDirOk, QT_TRANSLATE_NOOP("Dialog", "&OK"), 0, {.row = 2, .column = 0}, 31},
    // Escape and the window's close box end the installation as Exit does.
    {K::PushButton,
     kDirExit,
     QT_TRANSLATE_NOOP("Dialog", "&Exit"),
     ctl::kCancel,
     {.row = 2, .column = 1},
     33},
};

constexpr DialogControl kInstallControls[] = {
    {K::Custom, kIconArea, "", 0, {.row = 0, .column = 0}, 0, kIconPixels},
    {K::Static,
     0,
     QT_TRANSLATE_NOOP("Dialog", "Copying File . . ."),
     ctl::kCenter,
     {.row = 0, .column = 1}},
    {K::Custom,
     kProgressControl,
     "",
     0,
     {.row = 1, .column = 0, .columnSpan = 3},
     0,
     {40, 60, kProgressWidth, kProgressHeight}},
    // Every command of this dialog stops the copy, Escape and closing it too.
    {K::DefaultButton,
     kCopyCancel,
     QT_TRANSLATE_NOOP("Dialog", "&Cancel"),
     ctl::kCancel,
     {.row = 2, .column = 0},
     38},
};

}  // namespace

// The extern declarations in the header give these constants external linkage; without them a
// const at namespace scope would be visible in this file alone.
const DialogTemplate kDirInputDlg{
    "DirInputDlg", 1, QT_TRANSLATE_NOOP("Dialog", "Placardo Installing"), kDirInputControls};
const DialogTemplate kInstallDlg{
    "InstallDlg", 2, QT_TRANSLATE_NOOP("Dialog", "Placardo Installing"), kInstallControls};

}  // namespace placardo::install
