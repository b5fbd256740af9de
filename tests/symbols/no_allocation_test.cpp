// Drawing a symbol allocates nothing: operands, matrices, path and polygon live in the engine's
// fixed tables. Counted through the global allocation functions of this test binary.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "fresh_state.h"
#include "symbols/interpreter.h"

namespace {
// Shared by the whole test binary; atomic because other threads may allocate as well.
std::atomic<long> allocations{0};
}  // namespace

// Replaces the global new, and the default array form calls it too, so ordinary allocations
// through new are counted. A size of 0 asks malloc for 1 byte, because malloc(0) may return null
// while new must not.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Memory from the new above came from malloc, so it must go back through free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace placardo {
namespace {

// Accepts everything and keeps nothing.
class NullSurface final : public Surface {
public:
    Pen SelectPen(const Pen& pen) override { return pen; }
    Brush SelectBrush(const Brush& brush) override { return brush; }
    LogicalFont SelectFont(const LogicalFont& font) override { return font; }
    void Rectangle(int, int, int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void Polygon(std::span<const DevicePoint>) override {}
    void FillRectRegion(const DeviceRect&, const Brush&) override {}
    // Counting the points lets the test show that something was filled.
    void PaintPolygonRegion(std::span<const DevicePoint> points) override {
        painted += points.size();
    }
    void SetClipRect(std::optional<DeviceRect>) override {}
    void MoveTo(int, int) override {}
    void LineTo(int, int) override { ++lines; }
    DevicePoint CurrentPosition() const override { return {0, 0}; }
    void SetTextAlign(HAlign, VAlign) override {}
    void SetTextColor(ColorRef) override {}
    void SetBackgroundMode(BackgroundMode) override {}
    void SetBackgroundColor(ColorRef) override {}
    void TextOut(int, int, std::string_view) override {}
    TextSize GetTextExtent(std::string_view) override { return {0, 0}; }
    FontMetrics GetTextMetrics() override { return {0, 0, 0, 0}; }
    int DpiX() const override { return 72; }
    int DpiY() const override { return 72; }
    int HorzRes() const override { return 0; }
    int VertRes() const override { return 0; }

    std::size_t painted = 0;
    int lines = 0;
};

TEST_F(FreshSymState, DrawingASymbolAllocatesNothing) {
    NullSurface surface;
    // Touches matrix, path, curve, fill, grey and stroke, and ends with one more grestore than
    // gsave.
    const char* program =
        "/SeparationSave save def gsave [0.1 0 0 0.1 -15.78 -3.37] concat newpath "
        "100 100 moveto 300 700 500 700 700 100 curveto 600 100 lineto closepath "
        "0.5 0.5 0.5 setrgbcolor fill 12 setlinewidth 0 0 0 setrgbcolor stroke grestore grestore";
    // Read after the surface is built and right before the drawing, so that the test framework's
    // own allocations stay out of the difference.
    const long before = allocations;
    PrintSym(state, surface, 1.0f, 2.0f, program, 1.0f, kBlack, 0);
    // The larger size and the other target go through the same count.
    PrintSym(state, surface, 1.0f, 2.0f, program, 4.0f, kBlack, 1);
    EXPECT_EQ(allocations - before, 0);
    // Without these a symbol that drew nothing would also pass.
    EXPECT_GT(surface.painted, 10u);
    EXPECT_GT(surface.lines, 10);
}

}  // namespace
}  // namespace placardo
