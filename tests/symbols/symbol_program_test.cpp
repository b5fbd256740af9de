// A program cut into words ahead draws exactly what its text draws, and leaves the engine in the
// same state for the next symbol: every catalogue program and the language's odd corners, at
// screen and printer scale, each drawn twice so what carries over between symbols counts too.

#include "symbols/symbol_program.h"

#include <gtest/gtest.h>

#include <QFile>
#include <memory>
#include <string>
#include <vector>

#include "artwork/artwork.h"
#include "catalogue_programs.h"
#include "fresh_state.h"
#include "model/catalogue.h"
#include "platform/recording_surface.h"
#include "symbols/interpreter.h"

namespace placardo {
namespace {

constexpr ColorRef kRed = MakeColor(255, 0, 0);

// A missing file fails the test with its path, and an empty program takes its place in the list.
std::string FileText(const char* path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll().toStdString();
}

std::vector<std::string> Programs() {
    std::vector<std::string> programs = {
        "",
        "   ",
        // One program, its text split over two lines.
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
        "newpath\r\n72 36 moveto\r\n36 72 lineto\r\n0 36 lineto\r\nclosepath 0 0 0 setrgbcolor "
        "fill",
        "newpath 72 36 moveto - 72 lineto 0 . lineto 36 0 lineto 1.2.3 setrgbcolor fill",
        "newpath 1 2 3 4 5 6 7 8 moveto 9 9 lineto 2 setlinecap 0.5 0.5 0.5 setrgbcolor fill "
        "stroke",
        "gsave [2 0 0 2 -36 -36] concat newpath 0 0 moveto 72 72 lineto 4 setlinewidth 1 1 1 "
        "setrgbcolor stroke grestore grestore grestore",
        std::string(300, 'x') + " " + std::string(150, '9') + " 1e9 moveto fill",
        FileText(PLACARDO_TEST_DATA "/symbols/info_sign.txt"),
        FileText(PLACARDO_TEST_DATA "/symbols/wide_pen.txt"),
    };
    AppendCataloguePrograms(programs);
    return programs;
}

// Holds both results of a drawing: what reached the surface, and what the engine would hand to the
// next symbol.
struct Drawn {
    std::vector<RecordedCall> calls;
    SymbolState after;
};

// Program is either the plain text or the cut program, so both forms go through PrintSym with
// identical arguments.
template <typename Program>
Drawn DrawTwice(const Program& program, int16_t target) {
    // The state is new for each call but shared by the two drawings within it, so a difference can
    // come only from the form of the program.
    SymbolState state;
    state.printresX = state.printresY = 600;
    state.BackColor = MakeColor(0, 0, 255);
    RecordingSurface surface(DeviceCaps{600, 600, 5100, 6600});
    PrintSym(state, surface, 1.0f, 2.0f, program, 1.0f, kRed, target);
    // Another place and a quarter of the size, so values left over from the first drawing would
    // show in the recorded calls.
    PrintSym(state, surface, 3.0f, 2.5f, program, 0.25f, kRed, target);
    return {surface.Calls(), state};
}

TEST(SymbolProgram, DrawsWhatItsTextDraws) {
    const std::vector<std::string> programs = Programs();
    // The 9 counts the handwritten programs and files in Programs() and must change with that
    // list. The sum also catches a catalogue loop that ends early.
    ASSERT_EQ(programs.size(), 9u + kNumSymbolPrograms);
    for (const std::string& text : programs) {
        // Cut once and drawn four times, twice per target, so drawing must leave the words
        // unchanged.
        const SymbolProgram cut(text.c_str());
        for (const int16_t target : {kTargetScreen, kTargetPrinter}) {
            const Drawn expected = DrawTwice(text.c_str(), target);
            const Drawn drawn = DrawTwice(cut, target);
            // The first 40 characters are enough to recognise a program in a failure.
            const std::string name =
                text.substr(0, 40) + (target == kTargetScreen ? " on screen" : " printed");
            EXPECT_TRUE(drawn.calls == expected.calls) << name;
            const SymbolState& a = drawn.after;
            const SymbolState& b = expected.after;
            // State is compared exactly, without tolerance: a number converted ahead must equal
            // the one read while drawing.
            EXPECT_TRUE(std::equal(std::begin(a.PSNums), std::end(a.PSNums), std::begin(b.PSNums)))
                << name;
            EXPECT_EQ(a.Linewidth, b.Linewidth) << name;
            EXPECT_EQ(a.LastX, b.LastX) << name;
            EXPECT_EQ(a.LastY, b.LastY) << name;
            EXPECT_EQ(a.Pts, b.Pts) << name;
            EXPECT_EQ(a.CurColor, b.CurColor) << name;
            EXPECT_TRUE(
                std::equal(std::begin(a.LastRGB), std::end(a.LastRGB), std::begin(b.LastRGB)))
                << name;
        }
    }
    // Something was drawn, so the comparison says something.
    EXPECT_GT(DrawTwice(SymbolProgram(artwork::escape_right), kTargetPrinter).calls.size(), 10u);
}

TEST(SymbolProgram, NullIsNoWordsAndATextItsWords) {
    EXPECT_TRUE(SymbolProgram(nullptr).words().empty());
    const SymbolProgram cut("newpath 1 2 moveto");
    // Numbers and operators share one list in the order of the text, so index 2 is the number 2
    // and index 3 is moveto. The assertion guards these indexes.
    ASSERT_EQ(cut.words().size(), 4u);
    EXPECT_EQ(cut.words()[2].value, 2.0f);
    EXPECT_EQ(cut.words()[3].op, Op::Moveto);
}

TEST(SymbolPrograms, CutsEachTextOnce) {
    SymbolPrograms programs;
    const char* text = "newpath 1 2 moveto";
    const SymbolProgram& first = programs.Of(text);
    // Addresses are compared because equal contents would not reveal a second cutting.
    EXPECT_EQ(&programs.Of(text), &first);
    EXPECT_NE(&programs.Of("stroke"), &first);
}

// A logo's text at the address of one freed before it (a library replaced meanwhile) is not
// drawn with the words of the old.
TEST(SymbolPrograms, AnOwnedTextIsCutAgainOnceItsOwnerIsGone) {
    SymbolPrograms programs;
    std::string text = "newpath fill";
    auto owner = std::make_shared<int>(1);
    EXPECT_EQ(programs.Of(text.c_str(), owner).words().size(), 2u);
    EXPECT_EQ(programs.Of(text.c_str(), owner).words().size(), 2u);
    owner = std::make_shared<int>(2);
    text.replace(0, text.size(), "1 2 moveto f");  // the same buffer, another program
    const SymbolProgram& again = programs.Of(text.c_str(), owner);
    ASSERT_EQ(again.words().size(), 4u);
    EXPECT_EQ(again.words()[2].op, Op::Moveto);
}

}  // namespace
}  // namespace placardo
