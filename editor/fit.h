#pragma once
// Fitting the draw area to the main window: the globalScale loop and the centring.

#include <functional>

namespace placardo {

// The height of "888" in Arial at trunc(globalScale x 12).
int ReadoutTextHeight(float globalScale);

// The scale at which part `part` fits a client area of the given size, starting from the
// window's width (wide parts) or height (tall parts) against the title screen's size and
// lowering by 0.1 until the area fits; a wide part leaves room for four read-out lines above
// and below. Never lower than the last positive step; an empty client keeps previousScale.
// textHeight measures at a scale; previousScale is the scale before this resize.
float FitGlobalScale(int part, int clientWidth, int clientHeight, float previousScale,
                     const std::function<int(float)>& textHeight);

// The offset that centres a length in the client's, or 0 when it does not fit.
int CentreOffset(int client, int length);

}  // namespace placardo
