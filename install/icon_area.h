#pragma once
// The programs' icon "Placardo", as both installer dialogs paint it on their icon area.

namespace placardo {
class Dialog;
class Surface;
}  // namespace placardo

namespace placardo::install {

// Paints the icon on the dialog's kIconArea, in the surface its OnPaint was given.
void PaintIconArea(const Dialog& dialog, Surface& surface);

}  // namespace placardo::install
