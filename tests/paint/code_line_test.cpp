#include "paint/code_line.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "platform/painter_surface.h"

namespace placardo {
namespace {

constexpr ColorRef kNavy = MakeColor(0, 0, 128);

// Draws the code over a red picture and checks every pixel: modules on whole pixels in the dark
// colour, the light ones and the quiet zone in the light colour, nothing else touched.
// On an image of a high-density screen `at` is in units of `ratio` pixels and `left` in pixels.
void ExpectExactModules(const LineCode& code, const CodeLinePlace& units, int left,
                        double ratio = 1.0) {
    QImage image(static_cast<int>(400 * ratio), static_cast<int>(200 * ratio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::red);
    {
        QPainter painter(&image);
        PainterSurface dc(painter);
        DrawCodeLine(dc, code, units, kNavy, kWhite);
    }
    const CodeLinePlace at{static_cast<int>(std::lround(units.x * ratio)),
                           static_cast<int>(std::lround(units.baseline * ratio)),
                           static_cast<int>(units.height * ratio), units.justify};
    const LineCodeBox box = LineCodeBoxOf(code, at.height);
    const int top = at.baseline - box.height;
    const int m = box.module;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb got = image.pixel(x, y);
            const int column = (x - left) / m;
            const int row = code.rows == 1 ? 0 : (y - top) / m;
            const bool inSymbol = x >= left && x < left + box.width && y >= top && y < at.baseline;
            const bool inQuiet =
                x >= left - code.quietSide * m && x < left + box.width + code.quietRight * m &&
                y >= top - code.quietEnds * m && y < at.baseline + code.quietEnds * m;
            QRgb want = qRgb(255, 0, 0);
            if (inSymbol)
                want = code.Dark(row, column) ? qRgb(0, 0, 128) : qRgb(255, 255, 255);
            else if (inQuiet)
                want = qRgb(255, 255, 255);
            ASSERT_EQ(got, want) << "at " << x << ", " << y;
        }
}

TEST(CodeLine, ModulesLandOnWholePixelsWithTheQuietZoneCleared) {
    const LineCode qr = EncodeLineCode(LineCodeKind::Qr, "https://example.org/?a=1&b=2");
    ASSERT_EQ(qr.error, "");
    // Left-justified: the symbol starts at the margin point, its bottom on the baseline.
    ExpectExactModules(qr, {40, 150, 100, 0}, 40);
    // Right-justified it ends there, centred it straddles it.
    const int width = LineCodeBoxOf(qr, 100).width;
    ExpectExactModules(qr, {300, 150, 100, 1}, 300 - width);
    ExpectExactModules(qr, {200, 150, 100, 2}, 200 - width / 2);
}

TEST(CodeLine, ModulesAreWholePixelsOnAHighDensityScreen) {
    const LineCode qr = EncodeLineCode(LineCodeKind::Qr, "Room 101");
    // 100 units are 150 pixels: modules of 7 pixels where units would give 4.76 each.
    ExpectExactModules(qr, {41, 150, 100, 0}, 62, 1.5);
}

TEST(CodeLine, BarsRunTheLinesHeight) {
    const LineCode ean = EncodeLineCode(LineCodeKind::Ean13, "4006381333931");
    ASSERT_EQ(ean.error, "");
    ExpectExactModules(ean, {100, 180, 83, 0}, 100);
}

}  // namespace
}  // namespace placardo
