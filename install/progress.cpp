/*
 * Paints the bar in two clipped passes, blue then white, that meet at edge and repeat the
 * percentage at one spot in swapped colours: block 1 of 4 gives 25% and edge 58.
 */
#include "install/progress.h"

#include <cstdio>

namespace placardo::install {

void DrawProgress(Surface& surface, long long block, long long blocks) {
    const double done = static_cast<double>(block) / static_cast<double>(blocks);
    char text[16];
    std::snprintf(text, sizeof text, "%d%%", static_cast<int>(done * 100.0));
    int edge = static_cast<int>(done * 234.0);

    surface.SetBackgroundMode(BackgroundMode::Transparent);
    surface.SetTextAlign(HAlign::Left, VAlign::Top);
    surface.SetClipRect(DeviceRect{1, 1, edge, 23});
    surface.FillRectRegion({1, 1, edge, 23}, Brush{kProgressBlue});
    surface.SetTextColor(kWhite);
    surface.TextOut(100, 2, text);

    // With nothing done the white part starts at 1, which leaves column 0, the control's frame,
    // unpainted.
    if (edge == 0) edge = 1;
    surface.SetClipRect(DeviceRect{edge, 1, 233, 23});
    surface.FillRectRegion({edge, 1, 233, 23}, Brush{kWhite});
    surface.SetTextColor(kProgressBlue);
    surface.TextOut(100, 2, text);
    surface.SetClipRect(std::nullopt);
}

}  // namespace placardo::install
