#pragma once
// The copy's progress bar, drawn straight onto the progress control: a blue part that grows
// with the blocks copied, and the percentage, white on the blue part and blue on the rest.

#include "platform/surface.h"

namespace placardo::install {

inline constexpr ColorRef kProgressBlue = MakeColor(0, 0, 255);

// Before block k of n is read: trunc(k / n x 100) per cent, trunc(k / n x 234) pixels filled.
void DrawProgress(Surface& surface, long long block, long long blocks);

}  // namespace placardo::install
