#include "tests/artwork/symbol_coverage.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <map>

#include "platform/painter_surface.h"
#include "platform/recording_surface.h"
#include "symbols/interpreter.h"
#include "symbols/symbol_state.h"

namespace placardo {
namespace {

constexpr ColorRef kInk = MakeColor(0, 0, 128);
constexpr ColorRef kBackground = MakeColor(255, 255, 0);
constexpr QRgb kUnder = qRgb(0, 255, 0);
constexpr int kMargin = 4;
constexpr float kPerInch = 72.0f;

// Every pictogram `pixels` high at the screen's 72 units per inch on green, its white parts in
// the sign's background colour: green inside a fill is a hole. Outlines are drawn along the
// fills' edges, so a fill that stops short of its edge shows a seam between the two.
TEST(SymbolsOnScreen, EveryFillCoversItsWholeShapeAtEverySize) {
    for (const test::CatalogueSymbol& symbol : test::CatalogueSymbols())
        for (const int pixels : {8, 11, 16, 23, 32, 45, 64, 72, 96, 144, 217, 300, 433, 600}) {
            const float size = static_cast<float>(pixels) / kPerInch;
            const auto draw = [&](Surface& surface) {
                SymbolState engine;
                engine.BackColor = kBackground;
                PrintSym(engine, surface, kMargin / kPerInch, kMargin / kPerInch + size,
                         symbol.program, size, kInk, kTargetScreen);
            };
            const int width =
                static_cast<int>(std::ceil(static_cast<float>(pixels) * symbol.widthFactor));
            QImage image(width + 2 * kMargin, pixels + 2 * kMargin, QImage::Format_RGB32);
            image.fill(kUnder);
            {
                QPainter painter(&image);
                PainterSurface surface(painter);
                draw(surface);
            }
            RecordingSurface recording;
            draw(recording);
            EXPECT_EQ(test::HolesInFills(image, kUnder, recording.All<RecordedPolygonRegion>()), 0)
                << symbol.name << " at " << pixels << " pixels";
        }
}

// Every pictogram's fills as a printer is given them, ten device units to the artwork unit.
// An outline that crosses itself leaves a speck of the sign between the crossing edges, and two
// shapes that nearly touch, or graze, a seam of specks along the gap; both blot into a smudge on
// a small sign and are never meant. Shapes abut, overlap by a quarter unit or stand a unit apart.
TEST(SymbolsPrinted, LeaveNoSpecksBetweenOrInsideTheirShapes) {
    constexpr int kDpi = 720;
    constexpr double kPerUnit = kDpi / 72.0;
    constexpr double kClear = 1.0, kOverlap = 0.25;
    for (const test::CatalogueSymbol& symbol : test::CatalogueSymbols()) {
        // The first 22 stay as the catalogue always drew them.
        if ((symbol.category == 0 && symbol.index < 18) || symbol.category == 5) continue;
        RecordingSurface recording({}, true);
        SymbolState engine;
        engine.BackColor = kBackground;
        engine.printresX = engine.printresY = kDpi;
        PrintSym(engine, recording, 0, 1, symbol.program, 1, kInk, kTargetPrinter);
        // The shapes of each colour: the ink's, and the background's cut from the ink.
        std::map<ColorRef, std::vector<std::vector<std::vector<QPointF>>>> shapes;
        for (const RecordedPath& fill : recording.All<RecordedPath>()) {
            if (!fill.fill) continue;
            auto outlines = test::SubpathsOf(fill, 16);
            for (const QPointF& at : test::SelfCrossings(outlines))
                ADD_FAILURE() << symbol.name << ": an outline crosses itself at x "
                              << at.x() / kPerUnit << ", y " << 72 - at.y() / kPerUnit;
            shapes[fill.brush.color].push_back(std::move(outlines));
        }
        for (const auto& [color, same] : shapes)
            for (std::size_t i = 0; i < same.size(); ++i)
                for (std::size_t j = i + 1; j < same.size(); ++j) {
                    const test::Meeting m = test::HowTheyMeet(same[i], same[j]);
                    const double gap = m.gap / kPerUnit, depth = m.depth / kPerUnit;
                    EXPECT_TRUE(m.crossed ? depth >= kOverlap : gap == 0 || gap >= kClear)
                        << symbol.name << (color == kInk ? ": ink" : ": background") << " shapes "
                        << i << " and " << j << " at x " << m.at.x() / kPerUnit << ", y "
                        << 72 - m.at.y() / kPerUnit << ": " << gap << " apart, " << depth
                        << " deep";
                }
    }
}

}  // namespace
}  // namespace placardo
