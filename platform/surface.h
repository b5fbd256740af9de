#pragma once
// The drawing surface every picture goes through: the sign on screen, previews, the title
// screen and printed pages. Integer device coordinates, x to the right, y downward.
//
// The effects callers rely on, whatever the implementation:
// - a pen of width 0 or 1 is one device unit wide;
// - Rectangle fills with the brush and outlines with the pen; right and bottom are exclusive;
// - PaintPolygonRegion fills by the even-odd rule with the current brush and draws no outline;
// - LineTo covers its start point but not its end point, so a line to the current position
//   draws nothing;
// - fonts are asked for by character cell height (positive), weight, italic flag and face;
// - opaque text fills each character cell with the background colour.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/curve_path.h"

namespace placardo {

// 0x00BBGGRR: red in the low byte.
using ColorRef = uint32_t;

constexpr ColorRef MakeColor(uint32_t red, uint32_t green, uint32_t blue) {
    return (red & 0xFFu) | ((green & 0xFFu) << 8) | ((blue & 0xFFu) << 16);
}
constexpr uint32_t RedOf(ColorRef c) { return c & 0xFFu; }
constexpr uint32_t GreenOf(ColorRef c) { return (c >> 8) & 0xFFu; }
constexpr uint32_t BlueOf(ColorRef c) { return (c >> 16) & 0xFFu; }

inline constexpr ColorRef kBlack = MakeColor(0, 0, 0);
inline constexpr ColorRef kWhite = MakeColor(255, 255, 255);
inline constexpr ColorRef kLightGrey = MakeColor(192, 192, 192);

struct DevicePoint {
    int x;
    int y;
    friend bool operator==(const DevicePoint&, const DevicePoint&) = default;
};

struct DeviceRect {
    int left;
    int top;
    int right;   // exclusive
    int bottom;  // exclusive
    friend bool operator==(const DeviceRect&, const DeviceRect&) = default;
};

struct Pen {
    int width = 1;
    ColorRef color = kBlack;
    bool null = false;  // draws nothing
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
    ColorRef color = kWhite;
    bool null = false;  // fills nothing
    friend bool operator==(const Brush&, const Brush&) = default;
};

// Font weights on the scale of LogicalFont and of the record's lineWeight: the two the program
// draws text with.
inline constexpr int16_t kWeightPlain = 400;
inline constexpr int16_t kWeightBold = 900;

struct LogicalFont {
    int height = 0;  // character cell height in device units; 0 asks for a default size
    int weight = kWeightPlain;
    bool italic = false;
    std::string face;
    // Added to every character's advance, device units: text laid out to a width of another
    // resolution's.
    float letterSpacing = 0.0f;
    friend bool operator==(const LogicalFont&, const LogicalFont&) = default;
};

enum class HAlign { Left, Right, Center };
enum class VAlign { Top, Baseline };
enum class BackgroundMode { Transparent, Opaque };

struct TextSize {
    int width;
    int height;
};

struct FontMetrics {
    int ascent;
    int descent;
    int height;
    int internalLeading;
};

class Surface {
public:
    virtual ~Surface() = default;

    // Selecting returns what was in force, so the caller can select it back.
    virtual Pen SelectPen(const Pen& pen) = 0;
    virtual Brush SelectBrush(const Brush& brush) = 0;
    virtual LogicalFont SelectFont(const LogicalFont& font) = 0;

    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    virtual void Polygon(std::span<const DevicePoint> points) = 0;
    virtual void FillRectRegion(const DeviceRect& rect, const Brush& brush) = 0;
    virtual void PaintPolygonRegion(std::span<const DevicePoint> points) = 0;
    // The rectangles filled as one shape: exactly their units on a raster, one filled path on
    // paper, so a renderer shows no seams between rectangles that touch.
    virtual void FillRects(std::span<const DeviceRect> rects, const Brush& brush) {
        for (const DeviceRect& r : rects) FillRectRegion(r, brush);
    }
    virtual void SetClipRect(std::optional<DeviceRect> clip) = 0;

    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    virtual DevicePoint CurrentPosition() const = 0;

    virtual void SetTextAlign(HAlign horizontal, VAlign vertical) = 0;
    virtual void SetTextColor(ColorRef color) = 0;
    virtual void SetBackgroundMode(BackgroundMode mode) = 0;
    virtual void SetBackgroundColor(ColorRef color) = 0;
    // Text is UTF-8.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    virtual TextSize GetTextExtent(std::string_view text) = 0;
    virtual FontMetrics GetTextMetrics() = 0;

    // Device pixels per unit: above 1 on a window of a high-density screen, where Qt draws each
    // unit as several pixels; 1 on images, printers and the recording surface.
    virtual double PixelRatio() const { return 1.0; }
    // Until set back, coordinates and pen widths of lines and fills are in device pixels rather
    // than units, so a picture can use the whole density of the screen.
    virtual void SetPixelUnits(bool pixels) { (void)pixels; }
    // Until set back (nullopt), what is drawn into the device columns [first, second) lands
    // mirrored within them, left for right: an insert printed on its back.
    virtual void SetMirror(std::optional<std::pair<int, int>> columns) { (void)columns; }

    // Whether the surface draws curves as curves: FillPath and StrokePath are only called then.
    virtual bool KeepsCurves() const { return false; }
    // Filled by the even-odd rule with the brush, no outline, as PaintPolygonRegion.
    virtual void FillPath(const CurvePath& path) { (void)path; }
    // Each sub-path stroked with the pen from its Move, as runs of LineTo from a MoveTo are.
    virtual void StrokePath(const CurvePath& path) { (void)path; }

    virtual int DpiX() const = 0;
    virtual int DpiY() const = 0;
    virtual int HorzRes() const = 0;  // printable width, device units
    virtual int VertRes() const = 0;  // printable height, device units
};

}  // namespace placardo
