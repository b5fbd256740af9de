/*
 * Gathers the FILLs and STROKEs of a program as steps that index one shared element array, then
 * copies the engine's state out with Finish and back in with Restore, so the two must cover the
 * same fields.
 */
#include "symbols/symbol_drawing.h"

#include <algorithm>

namespace placardo {

void SymbolDrawing::Add(bool fill, float width, ColorRef color, std::span<const PathElement> path) {
    // The offset is taken before the path is appended: with 10 elements held, a path of 4 becomes
    // first 10, count 4.
    steps.push_back({fill, width, color, static_cast<uint32_t>(elements.size()),
                     static_cast<uint32_t>(path.size())});
    elements.insert(elements.end(), path.begin(), path.end());
}

void SymbolDrawing::Finish(const SymbolState& s) {
    std::copy_n(s.PSNums, kOperandSlots, PSNums);
    std::copy_n(s.Mat, kMatrixDepth, Mat);
    gsave = s.gsave;
    paths.assign(s.Paths, s.Paths + s.Path);
    Linewidth = s.Linewidth;
    CurColor = s.CurColor;
    std::copy_n(s.LastRGB, 3, LastRGB);
}

void SymbolDrawing::Restore(SymbolState& s) const {
    std::copy_n(PSNums, kOperandSlots, s.PSNums);
    std::copy_n(Mat, kMatrixDepth, s.Mat);
    s.gsave = gsave;
    std::copy(paths.begin(), paths.end(), s.Paths);
    s.Path = static_cast<int16_t>(paths.size());
    s.Linewidth = Linewidth;
    s.CurColor = CurColor;
    std::copy_n(LastRGB, 3, s.LastRGB);
}

std::size_t SymbolDrawing::Bytes() const {
    return sizeof(*this) + steps.capacity() * sizeof(Step) +
           (elements.capacity() + paths.capacity()) * sizeof(PathElement);
}

}  // namespace placardo
