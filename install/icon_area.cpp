/*
 * Draws the icon at the top left of the dialog's icon area, scaled to the area's width; the height
 * is not consulted.
 */
#include "install/icon_area.h"

#include "install/dialog_templates.h"
#include "platform/dialog.h"
#include "platform/icon_image.h"
#include "resources/icons.h"

namespace placardo::install {

void PaintIconArea(const Dialog& dialog, Surface& surface) {
    const DeviceRect area = dialog.ItemRect(kIconArea);
    DrawIcon(surface, area.left, area.top, IconImage(FindIcon("Placardo"), area.right - area.left));
}

}  // namespace placardo::install
