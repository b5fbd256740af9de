/*
 * Puts elements straight into the editor's state, so that hit tests and drags start from known
 * positions. The helpers for lines and symbols write the record in inches and the matching frame
 * in pixels, at 72 pixels to the inch, so both agree without a paint in between. Rules get no
 * frame, as their edges in the record suffice.
 */
#pragma once
// The editor past its title screen with part 6 open at scale 1, and elements placed by their
// frames in pixels.

#include <algorithm>

#include "editor/draw_area.h"
#include "model/text_codec.h"
#include "tests/editor/editor_fixture.h"

namespace placardo::test {

class DrawAreaTest : public EditorTest {
protected:
    void SetUp() override { OpenPartSixAtScaleOne(); }

    DrawArea& area() { return *ctx().windows.hWndDrawArea; }
    Sign& sign() { return ctx().sign; }

    void SetFrame(ElementFrame& f, int left, int top, int right, int bottom) {
        f = {static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
             static_cast<int16_t>(bottom), 0};
    }
    // Line i with its margin and baseline at the frame's bottom-left, in inches.
    void LineAt(int i, int left, int top, int right, int bottom) {
        // The count grows and does not shrink, so elements may be placed in either order of index.
        sign().numLines = static_cast<int16_t>(std::max<int>(sign().numLines, i + 1));
        CopyText(sign().lineText[i], "Text");
        sign().lineMargin[i] = static_cast<float>(left) / 72.0f;
        sign().lineBaseline[i] = static_cast<float>(bottom) / 72.0f;
        sign().lineSize[i] = 0.25f;
        SetFrame(ctx().selection.ButtonRect[i], left, top, right, bottom);
    }
    void SymbolAt(int i, int left, int top, int right, int bottom) {
        sign().numSymbols = static_cast<int16_t>(std::max<int>(sign().numSymbols, i + 1));
        sign().symbolMargin[i] = static_cast<float>(left) / 72.0f;
        sign().symbolBaseline[i] = static_cast<float>(bottom) / 72.0f;
        sign().symbolSize[i] = static_cast<float>(bottom - top) / 72.0f;
        SetFrame(ctx().selection.SymbolRect[i], left, top, right, bottom);
    }
    void RuleAt(int i, float left, float top, float right, float bottom) {
        sign().numRules = static_cast<int16_t>(std::max<int>(sign().numRules, i + 1));
        // The record's order is top, bottom, left, right, unlike that of the parameters.
        sign().rules[i] = {top, bottom, left, right, 0};
    }
};

}  // namespace placardo::test
