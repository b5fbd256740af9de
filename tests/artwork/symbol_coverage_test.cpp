#include "tests/artwork/symbol_coverage.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>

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

}  // namespace
}  // namespace placardo
