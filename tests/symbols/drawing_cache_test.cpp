// A job's kept symbol drawings paint on paper what interpreting the programs paints: the same
// calls with the same points, pens and colours, wherever a drawing is placed and whatever the
// last symbol left in the engine; and a logo replaced in the middle of a run is drawn as the new
// one.

#include "symbols/drawing_cache.h"

#include <gtest/gtest.h>

#include <QFile>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue_programs.h"
#include "model/catalogue.h"
#include "model/logo_library.h"
#include "platform/recording_surface.h"
#include "symbols/interpreter.h"
#include "symbols/svg_logo.h"
#include "symbols/symbol_context.h"

namespace placardo {
namespace {

constexpr ColorRef kRed = MakeColor(255, 0, 0);

std::string SvgLogoProgram() {
    QFile file(QStringLiteral(PLACARDO_TEST_DATA "/logos/text_logo.svg"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::string error;
    const auto logo = ConvertSvgLogo(file.readAll(), false, error);
    EXPECT_TRUE(logo) << error;
    return logo ? logo->text : std::string();
}

// Programs that draw from what the last symbol left (its operand slots, tint, line width,
// current point), each after two that leave the same slots but not the same tint or pen, then
// every catalogue program and a logo with curves and text.
std::vector<std::string> Programs() {
    const std::string sameSlots = " 1 2 3 4 5 6 concat";
    std::vector<std::string> programs = {
        "0.5 0.5 0.5 setrgbcolor" + sameSlots,
        "newpath 10 10 moveto 60 10 lineto 35 50 lineto fill",
        "0.25 0.75 0.5 setrgbcolor" + sameSlots,
        "newpath 10 10 moveto 60 10 lineto 35 50 lineto fill",
        "2 setlinewidth" + sameSlots,
        "lineto stroke 20 20 lineto 3 setlinewidth stroke",
        "5 setlinewidth" + sameSlots,
        "lineto stroke 20 20 lineto 3 setlinewidth stroke",
        "moveto 60 20 lineto 30 60 lineto closepath fill",
        "newpath 0.3 0.3 0.3 0 0 0 curveto 40 70 lineto fill 50 0 lineto stroke",
        SvgLogoProgram(),
    };
    AppendCataloguePrograms(programs);
    return programs;
}

void ExpectSameState(const SymbolState& a, const SymbolState& b, const std::string& name) {
    EXPECT_TRUE(std::equal(std::begin(a.PSNums), std::end(a.PSNums), std::begin(b.PSNums))) << name;
    EXPECT_EQ(a.Linewidth, b.Linewidth) << name;
    EXPECT_EQ(a.LastX, b.LastX) << name;
    EXPECT_EQ(a.LastY, b.LastY) << name;
    EXPECT_EQ(a.CurColor, b.CurColor) << name;
    EXPECT_TRUE(std::equal(std::begin(a.LastRGB), std::end(a.LastRGB), std::begin(b.LastRGB)))
        << name;
    EXPECT_EQ(a.Path, b.Path) << name;
}

TEST(SymbolDrawings, PlacedDrawingsPaintWhatTheProgramsPaint) {
    const std::vector<std::string> texts = Programs();
    // A text listed twice is one program, drawn after different neighbours.
    std::map<std::string, SymbolProgram> cut;
    std::vector<const SymbolProgram*> programs;
    programs.reserve(texts.size());
    for (const std::string& text : texts)
        programs.push_back(&cut.try_emplace(text, text.c_str()).first->second);
    // At a printer's resolution and at a low one.
    for (const int16_t dpi : {int16_t{300}, int16_t{96}}) {
        const DeviceCaps caps{dpi, dpi, 2550, 3300};
        RecordingSurface expected(caps, true), placed(caps, true);
        SymbolState interpreted, kept;
        for (SymbolState* s : {&interpreted, &kept}) {
            s->BackColor = MakeColor(0, 0, 255);
            s->printresX = s->printresY = dpi;
        }
        SymbolDrawings drawings;
        // Each program after its neighbour, in two sizes, at places with fractions of a unit.
        constexpr int kRounds = 4;
        for (int round = 0; round < kRounds; ++round)
            for (std::size_t p = 0; p < programs.size(); ++p) {
                const float size = round % 2 == 0 ? 0.37f : 2.0f;
                const float x =
                    0.3f + 1.137f * static_cast<float>(static_cast<std::size_t>(round) + p % 3);
                const float y = 2.9f + 0.713f * static_cast<float>(round);
                const std::string name = texts[p].substr(0, 40) + " in round " +
                                         std::to_string(round) + " at " + std::to_string(dpi);
                for (RecordingSurface* surface : {&expected, &placed}) surface->Clear();
                PrintSym(interpreted, expected, x, y, *programs[p], size, kRed, kTargetPrinter);
                drawings.Draw(kept, placed, x, y, *programs[p], size, kRed, kTargetPrinter);
                ASSERT_TRUE(placed.Calls() == expected.Calls()) << name;
                ExpectSameState(kept, interpreted, name);
            }
        // Placed, not drawn again: kept once for each program, size and state carried in (the
        // first one once more, drawn first after a fresh engine).
        EXPECT_LE(drawings.size(), 2 * programs.size() + 1);
        EXPECT_GT(drawings.bytes(), 0u);
    }
}

TEST(SymbolDrawings, AReplacedLogoIsDrawnAnew) {
    const char* programs[] = {
        "newpath 0 0 moveto 72 0 lineto 72 72 lineto 0 72 lineto closepath 0 0 0 setrgbcolor "
        "fill",
        "newpath 0 0 moveto 72 0 lineto 36 72 lineto 36 72 lineto closepath 0 0 0 setrgbcolor "
        "fill",
    };
    SymbolContext symbols;
    std::vector<RecordedCall> drawn[2];
    for (int n = 0; n < 2; ++n) {
        LogoLibrary library;
        library.logos.push_back(std::make_shared<const Logo>(Logo{"Acme", 1.0f, programs[n]}));
        SetLogoLibrary(std::move(library));
        GetSymbol(symbols.catalogue, 0, kLogoCategory);
        RecordingSurface surface(DeviceCaps{300, 300, 2550, 3300}, true);
        symbols.DrawCurSymbol(surface, 1.0f, 2.0f, 1.0f, kRed, kTargetPrinter);
        drawn[n] = surface.Calls();

        SymbolState fresh;
        RecordingSurface expected(DeviceCaps{300, 300, 2550, 3300}, true);
        PrintSym(fresh, expected, 1.0f, 2.0f, programs[n], 1.0f, kRed, kTargetPrinter);
        EXPECT_TRUE(drawn[n] == expected.Calls()) << "logo " << n;
    }
    EXPECT_FALSE(drawn[0] == drawn[1]);
    SetLogoLibrary({});
}

}  // namespace
}  // namespace placardo
