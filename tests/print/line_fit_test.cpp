// Lines against the insert's edges as printed, and shrinking them to fit.

#include "print/line_fit.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "model/palette.h"
#include "model/parts.h"
#include "model/text_codec.h"
#include "paint/sign_painter.h"
#include "platform/painter_surface.h"
#include "platform/qt_font.h"

namespace placardo::test {
namespace {

constexpr int kPart = 1;
constexpr float kEdgeGap = 0.25f;

// One line of the given justification (0 left, 1 right, 2 centred), its anchor kEdgeGap inside
// the edge it runs from, sized to `times` the width it has there.
Sign Line(int justify, float times, const char* text = "Outpatient Registration") {
    Sign s = EmptySign();
    InitSign(s, "Arial");
    s.part = kPart;
    s.numLines = 1;
    CopyText(s.lineText[0], text);
    s.lineJustify[0] = static_cast<int16_t>(justify);
    const float width = PartWidth(kPart);
    s.lineMargin[0] = justify == 0 ? kEdgeGap : justify == 1 ? width - kEdgeGap : width / 2;
    // A centred line is anchored in the middle and has the full width; the other two lose the gap
    // at their anchor.
    const float room = justify == 2 ? width : width - kEdgeGap;
    s.lineSize[0] = 0.5f;
    // The width is measured at the trial size 0.5 and taken as proportional to size, so times 1.1
    // gives text 1.1 times as wide as its room.
    s.lineSize[0] *= times * room / PrintedWidth(s, 0);
    return s;
}

TEST(LineFitTest, FindsTheEdgeALineRunsPast) {
    for (const int justify : {0, 1, 2}) {
        EXPECT_FALSE(OverrunOf(Line(justify, 0.9f), 0)) << justify;
        const auto overrun = OverrunOf(Line(justify, 1.1f), 0);
        ASSERT_TRUE(overrun) << justify;
        EXPECT_EQ(overrun->edge, justify == 1 ? InsertEdge::Left : InsertEdge::Right) << justify;
        const float room = justify == 2 ? PartWidth(kPart) / 2 : PartWidth(kPart) - kEdgeGap;
        EXPECT_NEAR(overrun->inches, 0.1f * room, 0.03f) << justify;
    }
    // A centred line wider than the insert crosses both edges, and is said to.
    const auto both = OverrunOf(Line(2, 1.5f), 0);
    ASSERT_TRUE(both);
    EXPECT_NEAR(both->other, both->inches, 0.01f);
    const std::string said = OverrunMessage(0, Line(2, 1.5f), *both);
    EXPECT_NE(said.find(" in past the left edge and "), std::string::npos) << said;
    EXPECT_NE(said.find(" in past the right edge"), std::string::npos) << said;
    // The least overrun on paper, a dot at 300 dpi, is no "0.00 in".
    EXPECT_EQ(OverrunMessage(2, Line(0, 1.0f), {0, InsertEdge::Right, 1.0f / 300}),
              "sign 2, line 1 'Outpatient Registration' runs 0.01 in past the right edge");
    EXPECT_EQ(OverrunMessage(0, Line(0, 1.0f), {0, InsertEdge::Left, 0.1f, 0.2f}),
              "line 1 'Outpatient Registration' runs 0.10 in past the left edge and 0.20 in past "
              "the right edge");

    Sign empty = Line(0, 3.0f);
    CopyText(empty.lineText[0], "");
    EXPECT_TRUE(FindOverruns(empty).empty());
}

TEST(LineFitTest, ALineTooLongShrinksToTheLargestSizeThatFits) {
    for (const int justify : {0, 1, 2}) {
        Sign s = Line(justify, 1.1f);
        const Sign before = s;
        ASSERT_TRUE(FitLine(s, 0)) << justify;
        EXPECT_FALSE(OverrunOf(s, 0)) << justify;
        EXPECT_LT(s.lineSize[0], before.lineSize[0]);
        // Dividing by 1.1 gives the size that would just fill the room; up to 3% below that is
        // accepted.
        EXPECT_GT(s.lineSize[0], before.lineSize[0] / 1.1f * 0.97f) << "shrunk no more than needed";
        Sign larger = s;
        larger.lineSize[0] *= 1.01f;
        EXPECT_TRUE(OverrunOf(larger, 0)) << justify;
        EXPECT_EQ(s.lineMargin[0], before.lineMargin[0]);
        EXPECT_EQ(s.lineJustify[0], before.lineJustify[0]);
    }
}

TEST(LineFitTest, ALineThatFitsStaysAndOneFarTooLongIsHalvedAndStillRunsPast) {
    Sign fits = Line(0, 0.9f);
    const float size = fits.lineSize[0];
    EXPECT_TRUE(FitLine(fits, 0));
    EXPECT_EQ(fits.lineSize[0], size);

    // Half of three times the width is still 1.5 times, so one halving cannot make it fit and the
    // overrun is reported.
    Sign far = Line(2, 3.0f);
    const float farSize = far.lineSize[0];
    const std::vector<LineOverrun> left = CheckLines(far, true);
    EXPECT_EQ(far.lineSize[0], farSize / 2);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(OverrunMessage(12, far, left[0]).substr(0, 44),
              "sign 12, line 1 'Outpatient Registration' ru");
}

// After Fit to Insert the line lies inside its insert on paper and so on screen too, at any
// size of the window: the screen sets its glyphs at the printed line's width, where its own
// hinted advances set "Kierkegaard" wider than print and cut it at the insert's edge.
TEST(LineFitTest, AFittedLineFitsOnScreenAsOnPaper) {
    const Palette palette = FactoryPalette();
    for (const char* face : {"Arial", "Times New Roman", "Courier New"})
        for (const float globalScale : {0.6f, 1.0f, 1.7f, 3.0f}) {
            Sign s = Line(0, 1.2f, "Kierkegaard Kierkegaard");
            CopyText(s.lineFont[0], face);
            s.lineSize[0] *= 1.2f * (PartWidth(kPart) - kEdgeGap) / PrintedWidth(s, 0);
            ASSERT_TRUE(FitLine(s, 0)) << face;
            const SignView view{s, palette, globalScale};
            const int width = InchesToPixels(PartWidth(kPart), kPart, globalScale);
            const int height = InchesToPixels(PartHeight(kPart), kPart, globalScale);
            QImage image(width + 40, height, QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                PainterSurface dc(painter);
                ColorRef color = 0;
                DrawText(dc, view, color);
            }
            int last = -1;
            for (int x = 0; x < image.width(); ++x)
                for (int y = 0; y < image.height(); ++y)
                    if (image.pixel(x, y) != qRgb(255, 255, 255)) last = std::max(last, x);
            EXPECT_LT(last, width) << face << " at " << globalScale;
            const float printed = PrintedWidth(s, 0) * 72.0f * scale[kPart] * globalScale;
            EXPECT_NEAR(ExtentOf(QtFontFor(LineFont(view, 0)), "Kierkegaard Kierkegaard").width,
                        printed, 1.5f)
                << face << " at " << globalScale << ": the frame the editor selects is as wide";
        }
}

}  // namespace
}  // namespace placardo::test
