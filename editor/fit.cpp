/*
 * Finds the scale at which a part fits the window, and the offset that centres it. The scale
 * starts from one side of the client area and is lowered in steps until the other side fits too.
 */
#include "editor/fit.h"

#include <cstdint>

#include "editor/editor_context.h"
#include "model/device_units.h"
#include "model/parts.h"
#include "platform/qt_font.h"
#include "platform/surface.h"

namespace placardo {
namespace {

constexpr double kStep = 0.1;

// The comparisons of the loop are between unsigned 16-bit numbers: a negative room wraps and
// ends the loop at once.
bool Fits(float length, int room) {
    return static_cast<uint16_t>(TruncToDevice(length)) <= static_cast<uint16_t>(room);
}

}  // namespace

int ReadoutTextHeight(float globalScale) {
    const LogicalFont font{TruncToDevice(globalScale * 12.0), kWeightPlain, false, "Arial"};
    return ExtentOf(QtFontFor(font), "888").height;
}

float FitGlobalScale(int part, int clientWidth, int clientHeight, float previousScale,
                     const std::function<int(float)>& textHeight) {
    const float h = PartHeight(part);
    const float w = PartWidth(part);
    const float s = PartScale(part);
    // The first test uses the text height at the scale before the resize; each lowered scale is
    // then measured afresh, since smaller read-out text leaves more room.
    int textH = textHeight(previousScale);
    if (h <= w) {
        float g = static_cast<float>(clientWidth) / static_cast<float>(kBaseWSize);
        if (g <= 0.0f) return previousScale;
        while (!Fits(h * 72.0f * s * g, clientHeight - 4 * textH - 4)) {
            const float lower = static_cast<float>(g - kStep);
            // The scale must stay positive, so the last positive step is returned even if the part
            // still does not fit.
            if (lower <= 0.0f) break;
            g = lower;
            textH = textHeight(g);
        }
        return g;
    }
    // A client 620 high starts at 620 / 310 = 2.0, then tries about 1.9.
    float g = static_cast<float>(clientHeight) / static_cast<float>(kBaseHSize);
    if (g <= 0.0f) return previousScale;
    while (!Fits(w * 72.0f * s * g, clientWidth)) {
        const float lower = static_cast<float>(g - kStep);
        if (lower <= 0.0f) break;
        g = lower;
    }
    return g;
}

int CentreOffset(int client, int length) {
    // Client 300 and length 200 give 50; client 200 and length 300 give -50, returned as 0.
    const int offset = (client - length) / 2;
    return offset < 0 ? 0 : offset;
}

}  // namespace placardo
