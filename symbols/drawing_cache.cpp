/*
 * Replays a symbol from its kept drawing on a surface that keeps curves, and interprets it
 * directly on any other. On a miss a single run of the program both draws the symbol and records
 * it for the next time.
 */
#include "symbols/drawing_cache.h"

#include <bit>

#include "symbols/interpreter.h"

namespace placardo {

void SymbolDrawings::Draw(SymbolState& s, Surface& hdc, float baseX, float baseY,
                          const SymbolProgram& program, float size, ColorRef color,
                          int16_t target) {
    // On a raster nearly all of a symbol's time is the lines and fills Qt draws; interpreting is
    // under 1 % of it, and a kept drawing saves nothing there.
    if (!hdc.KeepsCurves()) return PrintSym(s, hdc, baseX, baseY, program, size, color, target);
    const SymbolResolution res = ResolutionOf(s, hdc, target);
    // Keys compare bits, not values, so even a NaN has a fixed place in the map's order.
    const auto bits = [](float v) { return std::bit_cast<uint32_t>(v); };
    // Must be built before PrintSym, which changes the slots, line width and tint that the key
    // holds as they were on entry.
    const Key key{static_cast<uint32_t>(program.serial()),
                  static_cast<uint32_t>(program.serial() >> 32),
                  bits(size),
                  color,
                  s.BackColor,
                  static_cast<uint32_t>(target),
                  bits(res.x),
                  bits(res.y),
                  bits(s.PSNums[0]),
                  bits(s.PSNums[1]),
                  bits(s.PSNums[2]),
                  bits(s.PSNums[3]),
                  bits(s.PSNums[4]),
                  bits(s.PSNums[5]),
                  bits(s.Linewidth),
                  bits(s.LastRGB[0]),
                  bits(s.LastRGB[1]),
                  bits(s.LastRGB[2])};
    if (const auto kept = drawings_.find(key); kept != drawings_.end())
        return PlaceSym(s, hdc, baseX, baseY, kept->second, size, color, target);
    SymbolDrawing drawing;
    PrintSym(s, hdc, baseX, baseY, program, size, color, target, &drawing);
    // Measured before the move below takes the contents.
    const std::size_t bytes = drawing.Bytes();
    if (bytes > kMaxBytes) return;
    // With 15 MiB kept, a new drawing of 2 MiB empties the map and leaves a total of 2 MiB.
    if (bytes_ + bytes > kMaxBytes) {
        drawings_.clear();
        bytes_ = 0;
    }
    drawings_.emplace(key, std::move(drawing));
    bytes_ += bytes;
}

}  // namespace placardo
