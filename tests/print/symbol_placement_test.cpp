// Pictograms printed where the sign places them: judged by their ink at 300 dpi, so a width
// factor that does not describe its drawing shows as a symbol off its margin.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "model/catalogue.h"
#include "model/palette.h"
#include "model/sign.h"
#include "model/text_codec.h"
#include "platform/painter_surface.h"
#include "print/print_render.h"
#include "symbols/symbol_context.h"
#include "tests/artwork/symbol_coverage.h"

namespace placardo {
namespace {

using test::CatalogueSymbol;

constexpr int kDpi = 300;
constexpr float kSize = 3.0f;  // inches
constexpr int kPageWidth = 12 * kDpi;
constexpr int kPageHeight = 4 * kDpi;

enum Justify : int16_t { kLeft = 0, kRight = 1, kCentre = 2 };

struct Ink {
    int left = kPageWidth;  // first column with ink
    int right = -1;         // one past the last
};

Ink PrintedInk(const CatalogueSymbol& symbol, float margin, Justify justify) {
    Sign sign = EmptySign();
    InitSign(sign, "Arial");
    sign.numSymbols = 1;
    sign.symbolCategory[0] = symbol.category;
    sign.symbolIndex[0] = symbol.index;
    sign.symbolSize[0] = kSize;
    sign.symbolMargin[0] = margin;
    sign.symbolBaseline[0] = 3.5f;
    sign.symbolJustify[0] = justify;
    CopyText(sign.symbolColor[0], "02 Black");

    QImage page(kPageWidth, kPageHeight, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        PainterSurface dc(painter);
        SymbolContext symbols;
        symbols.engine.printresX = symbols.engine.printresY = kDpi;
        symbols.engine.BackColor = kWhite;
        SymPrint(dc, {sign, FactoryPalette(), {sign.part, 0, 0, kDpi, kDpi}}, symbols);
    }
    Ink ink;
    for (int y = 0; y < page.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x)
            if ((row[x] & 0xFFFFFFu) != 0xFFFFFFu) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x + 1);
            }
    }
    return ink;
}

// The pictograms drawn after the first 22 (General's first 18 and EC Symbols), whose factors were
// measured from their drawings; the first 22 keep the factors their catalogue has always given.
std::vector<CatalogueSymbol> LaterSymbols() {
    std::vector<CatalogueSymbol> later;
    for (const CatalogueSymbol& s : test::CatalogueSymbols())
        if (s.category != 5 && (s.category != 0 || s.index >= 18)) later.push_back(s);
    return later;
}

class SymbolPlacement : public ::testing::TestWithParam<CatalogueSymbol> {};

TEST_P(SymbolPlacement, ItsInkSitsOnItsMarginAsJustified) {
    const CatalogueSymbol& symbol = GetParam();
    const Ink centred = PrintedInk(symbol, 6.0f, kCentre);
    ASSERT_LT(centred.left, centred.right) << "no ink";
    EXPECT_NEAR((centred.left + centred.right) / 2.0, 6.0 * kDpi, 1.0)
        << "centred: ink from " << centred.left << " to " << centred.right;
    EXPECT_NEAR(centred.right - centred.left, symbol.widthFactor * kSize * kDpi, 1.0)
        << "the width factor is not the ink's width";

    EXPECT_NEAR(PrintedInk(symbol, 1.0f, kLeft).left, 1.0 * kDpi, 1.0) << "left-justified";
    EXPECT_NEAR(PrintedInk(symbol, 11.0f, kRight).right, 11.0 * kDpi, 1.0) << "right-justified";
}

INSTANTIATE_TEST_SUITE_P(
    LaterPictograms, SymbolPlacement, ::testing::ValuesIn(LaterSymbols()), [](const auto& param) {
        std::string name = param.param.name;
        std::replace_if(
            name.begin(), name.end(),
            [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

}  // namespace
}  // namespace placardo
