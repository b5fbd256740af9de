/*
 * Checks the conversion of SVG pictures to logo programs by painting each fixture twice at one
 * scale, once with Qt SVG and once by running the converted program through the symbol
 * interpreter. Both images are reduced to the picture's few flat colours and compared in both
 * directions with a tolerance of one pixel. Further tests cover the one-colour mode, pictures
 * exactly at the size limits, and a table of pictures that must be refused with a fitting message.
 */
#include "symbols/svg_logo.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/painter_surface.h"
#include "platform/recording_surface.h"
#include "symbols/interpreter.h"
#include "symbols/svg_markup.h"
#include "symbols/symbol_state.h"

namespace placardo {
namespace {

constexpr int kHeight = 240;  // pixels for the picture's height, on both sides of a comparison
constexpr int kMargin = 2;
// Pure green is far from the fixtures' colours, so a pixel left unpainted cannot pass for a
// painted one.
constexpr QRgb kCanvas = qRgb(0, 255, 0);
constexpr QRgb kBlue = qRgb(0x10, 0x30, 0xa0), kYellow = qRgb(0xf0, 0xc0, 0x20);  // two_colours.svg
constexpr ColorRef kInk = MakeColor(0, 0, 128);
constexpr ColorRef kSign = MakeColor(255, 255, 255);

// A file that does not open fails the test but does not stop it: the caller goes on with empty
// bytes.
QByteArray Fixture(const char* name) {
    QFile file(QStringLiteral(PLACARDO_TEST_DATA "/logos/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// On a refusal the failure is recorded with the converter's message, and an empty program lets the
// caller run on.
LogoProgram Convert(const QByteArray& svg, bool oneColour = false) {
    std::string error;
    const std::optional<LogoProgram> logo = ConvertSvgLogo(svg, oneColour, error);
    EXPECT_TRUE(logo) << error;
    return logo.value_or(LogoProgram{});
}

// Qt SVG's own rendering of a picture whose shapes fill its view box, with a margin of canvas
// around it so that its edges have neighbours.
QImage QtSvgImage(const QByteArray& svg, float width) {
    // A width of 1.5 gives 360 pixels, so the image is 364 by 244 with its margins. SymbolImage
    // must round in the same way or the two sizes differ.
    const int w = static_cast<int>(std::lround(kHeight * width));
    QImage image(w + 2 * kMargin, kHeight + 2 * kMargin, QImage::Format_RGB32);
    image.fill(kCanvas);
    QPainter painter(&image);
    // The surface fills the pixels a shape holds, as Qt's rendering does: the two line up as they
    // are.
    QSvgRenderer(svg).render(&painter, QRectF(kMargin, kMargin, w, kHeight));
    return image;
}

// The logo drawn as a sign draws a symbol: 72 units are one inch of kHeight dots.
QImage SymbolImage(const LogoProgram& logo, ColorRef symbol = kInk, ColorRef back = kSign) {
    QImage image(static_cast<int>(std::lround(kHeight * logo.width)) + 2 * kMargin,
                 kHeight + 2 * kMargin, QImage::Format_RGB32);
    image.fill(kCanvas);
    QPainter painter(&image);
    PainterSurface surface(painter);
    SymbolState engine;
    engine.BackColor = back;
    engine.printresX = engine.printresY = kHeight;
    // The margin in inches, 2/240, which is 2 dots at this resolution. The y passed below is the
    // picture's bottom edge, since a program's y runs upwards: 1 inch plus the margin puts the
    // bottom at row 242 and the top at row 2, where Qt's rendering has them.
    constexpr float kInches = static_cast<float>(kMargin) / kHeight;
    PrintSym(engine, surface, kInches, 1.0f + kInches, logo.text.c_str(), 1.0f, symbol,
             kTargetPrinter);
    return image;
}

// qRgb sets full alpha, as QImage::pixel does for an RGB32 image, so the result can be compared
// with pixels directly.
QRgb Rgb(ColorRef c) {
    return qRgb(static_cast<int>(RedOf(c)), static_cast<int>(GreenOf(c)),
                static_cast<int>(BlueOf(c)));
}

// Each pixel as the nearest of the colours: an anti-aliased edge takes the colour that covers
// most of its pixel, as an aliased drawing would.
QImage Snapped(const QImage& image, const std::vector<QRgb>& colours) {
    QImage out = image;
    const auto distance = [](QRgb a, QRgb b) {
        const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
        // The squared distance orders the colours as the true one would, and its largest value, 3
        // * 255 * 255, fits an int.
        return r * r + g * g + bl * bl;
    };
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = out.pixel(x, y);
            // colours must not be empty, because the result of min_element is dereferenced; on a
            // tie the earlier colour wins. A pixel three quarters kBlue and one quarter canvas is
            // about (12, 100, 120): 4320 from kBlue and 38569 from the canvas, so it becomes
            // kBlue.
            out.setPixel(x, y,
                         *std::min_element(colours.begin(), colours.end(), [&](QRgb a, QRgb b) {
                             return distance(a, c) < distance(b, c);
                         }));
        }
    return out;
}

// How many pixels of a show a colour b shows nowhere within a pixel of them.
int Strays(const QImage& a, const QImage& b) {
    // The count is one-sided: a shape missing from a goes unnoticed here, so callers run it both
    // ways. An upright edge one pixel off gives no strays, while one two pixels off gives a stray
    // in each row it crosses.
    int strays = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = b.valid(x + dx, y + dy) && b.pixel(x + dx, y + dy) == a.pixel(x, y);
            strays += !near;
        }
    return strays;
}

// Matches exactly, so the image should be snapped first; blended edge pixels would not be counted.
int Count(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
    return n;
}

void ExpectSameShapes(const QImage& drawn, const QImage& rendered,
                      const std::vector<QRgb>& colours) {
    const QImage ours = Snapped(drawn, colours), qt = Snapped(rendered, colours);
    // A different size means the converted width rounded to another number of pixels. The
    // comparison then ends here, as positions would no longer correspond.
    ASSERT_EQ(ours.size(), qt.size());
    // A colour absent from both images would give no strays and prove nothing, so Qt's picture
    // must show more than 240 pixels of it.
    for (const QRgb c : colours)
        EXPECT_GT(Count(qt, c), kHeight) << "the picture shows little of " << std::hex << c;
    EXPECT_EQ(Strays(ours, qt), 0) << "pixels of the logo Qt SVG does not paint";
    EXPECT_EQ(Strays(qt, ours), 0) << "pixels Qt SVG paints and the logo does not";
}

struct Picture {
    const char* file;
    float width;  // over height, as its view box has it
    std::vector<QRgb> colours;
};
// Lets GoogleTest print the file's name for a parameter; it is found by argument lookup, so it has
// to stay in the namespace of Picture.
void PrintTo(const Picture& p, std::ostream* os) { *os << p.file; }

class LogoDrawing : public ::testing::TestWithParam<Picture> {};

TEST_P(LogoDrawing, IsQtSvgsOwnRenderingWithinAPixel) {
    const Picture& p = GetParam();
    const QByteArray svg = Fixture(p.file);
    const LogoProgram logo = Convert(svg);
    // This tolerance alone would allow 2.4 pixels at a height of 240; the size check in
    // ExpectSameShapes is the stricter one.
    EXPECT_NEAR(logo.width, p.width, 0.01f);
    std::vector<QRgb> colours = p.colours;
    // The canvas counts as a colour too, so that holes and the surroundings are compared as well
    // as the painted shapes.
    colours.push_back(kCanvas);
    ExpectSameShapes(SymbolImage(logo), QtSvgImage(svg, p.width), colours);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, LogoDrawing,
    ::testing::Values(Picture{"two_colours.svg", 1.5f, {kBlue, kYellow}},
                      Picture{"fill_rules.svg", 3.0f, {qRgb(0x20, 0x20, 0x20)}},
                      Picture{"strokes.svg", 100.0f / 70, {qRgb(0xa0, 0x10, 0x10)}},
                      Picture{"curved_strokes.svg", 100.0f / 60, {qRgb(0x10, 0x60, 0x10)}},
                      Picture{"round_strokes.svg", 20.0f / 22, {qRgb(0x30, 0x30, 0x30)}}),
    [](const auto& param) {
        // Test names may not contain a dot, so the extension is cut off: "strokes.svg" becomes
        // "strokes".
        const std::string file = param.param.file;
        return file.substr(0, file.find('.'));
    });

// The pixel comparison would also pass if curves were flattened into short enough lines, so the
// program's text is searched for the operator itself.
TEST(SvgLogo, KeepsCurvesAsCurves) {
    const LogoProgram logo = Convert(Fixture("two_colours.svg"));
    EXPECT_NE(logo.text.find("curveto"), std::string::npos);
}

// Dark shapes take the symbol's colour and light ones the sign's background, in any colours.
TEST(SvgLogo, OneColourDrawsInTheSymbolAndBackgroundColours) {
    const QByteArray svg = Fixture("two_colours.svg");
    const LogoProgram logo = Convert(svg, true);
    constexpr ColorRef kRed = MakeColor(200, 20, 20), kGrey = MakeColor(90, 90, 90);
    // Snapping comes before recolouring because the lookup below needs exact colours; a blended
    // edge pixel would find no entry and keep its old colour.
    QImage qt = Snapped(QtSvgImage(svg, 1.5f), {kBlue, kYellow, kCanvas});
    const std::map<QRgb, QRgb> to = {{kBlue, Rgb(kRed)}, {kYellow, Rgb(kGrey)}};
    // Canvas pixels are not in the map and stay as they are, which makes this image the expected
    // one-colour drawing.
    for (int y = 0; y < qt.height(); ++y)
        for (int x = 0; x < qt.width(); ++x)
            if (const auto it = to.find(qt.pixel(x, y)); it != to.end())
                qt.setPixel(x, y, it->second);
    ExpectSameShapes(SymbolImage(logo, kRed, kGrey), qt, {Rgb(kRed), Rgb(kGrey), kCanvas});

    // The same program on a recording surface shows the exact brush colours, where snapping would
    // hide a shade that is only slightly off.
    RecordingSurface surface;
    SymbolState engine;
    engine.BackColor = kGrey;
    engine.printresX = engine.printresY = 300;
    PrintSym(engine, surface, 0.0f, 1.0f, logo.text.c_str(), 1.0f, kRed, kTargetPrinter);
    const auto regions = surface.All<RecordedPolygonRegion>();
    // With no regions the loop below would check nothing and pass.
    ASSERT_FALSE(regions.empty());
    for (const auto& r : regions) EXPECT_TRUE(r.brush.color == kRed || r.brush.color == kGrey);
}

// At its bounds a picture passes; the hostile ones below go one element or level past them.
TEST(SvgLogo, AcceptsPicturesUpToItsBounds) {
    const QByteArray head = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>";
    const QByteArray square = "<rect width='10' height='10'/>";
    std::string error;
    // The svg element and the square are levels too, so the groups number two fewer than the
    // limit: with 32 levels, 1 + 30 + 1. The "deep" picture below has one group more and reaches
    // 33.
    EXPECT_TRUE(ConvertSvgLogo(head + QByteArray("<g>").repeated(kMaxSvgDepth - 2) + square +
                                   QByteArray("</g>").repeated(kMaxSvgDepth - 2) + "</svg>",
                               false, error))
        << error;
    // Here too the svg element and the square count: 2 + 9998 empty groups make the 10000 elements
    // allowed.
    EXPECT_TRUE(ConvertSvgLogo(
        head + square + QByteArray("<g/>").repeated(kMaxSvgElements - 2) + "</svg>", false, error))
        << error;
    QByteArray padded = head + square + "<!--";
    // The 9 is the length of the closing "--></svg>", so the spaces fill the file to exactly the
    // byte limit; the assertion after it guards this sum.
    padded += QByteArray(kMaxSvgBytes - padded.size() - 9, ' ') + "--></svg>";
    ASSERT_EQ(padded.size(), kMaxSvgBytes);
    EXPECT_TRUE(ConvertSvgLogo(padded, false, error)) << error;
}

// what names the test case and is printed in failures; message is a piece of text the refusal must
// contain, not the whole of it.
struct Hostile {
    const char* what;
    QByteArray svg;
    const char* message;
};
void PrintTo(const Hostile& h, std::ostream* os) { *os << h.what; }

// Declares the xlink prefix as well, so that a body using xlink:href is still well-formed and gets
// as far as the check it is meant for.
QByteArray Svg(const QByteArray& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
           "viewBox='0 0 10 10'>" +
           body + "</svg>";
}

// Each level draws the one below twice: a few dozen elements paint billions of shapes. An id
// given twice may mean either element.
QByteArray UseBomb(const QByteArray& twice = "") {
    // l1 paints 2 rectangles, l2 paints 4, and l40 paints 2 to the 40th, over a trillion, from
    // about 124 elements nested only a few deep. The limits on elements and depth therefore let it
    // through, and only a count of what is drawn can refuse it.
    QByteArray defs = "<defs><rect id='l0' width='1' height='1'/>";
    for (int i = 1; i <= 40; ++i) {
        const QByteArray id = "l" + QByteArray::number(i), below = "#l" + QByteArray::number(i - 1);
        defs += "<g id='" + id + "'><use href='" + below + "'/><use href='" + below +
                "' x='0.01'/></g>";
        // The second element with the id is empty, so a count that followed only that one would
        // find almost nothing to draw.
        if (!twice.isEmpty()) defs += "<" + twice + " id='" + id + "'/>";
    }
    return Svg(defs + "</defs><use href='#l40'/>");
}

// One path zigzagging between x = 0 and x = 10 while y climbs from 0 to 10. Its 120 lines exceed
// the 97 allowed for a shape, yet it is a single element and a single shape, and no two
// neighbouring lines run in one direction that could be merged.
QByteArray ManySegments() {
    QByteArray d = "M0,0";
    for (int i = 1; i <= 120; ++i)
        d += " L" + QByteArray::number(i % 2 ? 10 : 0) + "," + QByteArray::number(i / 12.0);
    return Svg("<path d='" + d + " Z'/>");
}

class HostileSvg : public ::testing::TestWithParam<Hostile> {};

// The message is checked as well as the refusal, since a picture turned down for some other reason
// would leave its intended guard untested.
TEST_P(HostileSvg, IsRefusedSayingWhy) {
    std::string error;
    EXPECT_FALSE(ConvertSvgLogo(GetParam().svg, false, error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// Several counts sit just past a limit. "many" has 10000 rectangles plus the svg element, 10001 in
// all. "many_shapes" has 1001 paths of two closed outlines each, 2002 shapes against 2000 allowed,
// but only 1002 elements, so the element limit does not answer first. Changing a limit means
// checking that these pictures still cross it and no other.
INSTANTIATE_TEST_SUITE_P(
    Pictures, HostileSvg,
    ::testing::Values(
        Hostile{"huge", Svg("<!--" + QByteArray(kMaxSvgBytes, ' ') + "-->"), "larger than 2 MB"},
        Hostile{"deep",
                Svg(QByteArray("<g>").repeated(kMaxSvgDepth - 1) + "<rect width='1' height='1'/>" +
                    QByteArray("</g>").repeated(kMaxSvgDepth - 1)),
                "nested deeper than 32"},
        Hostile{"many", Svg(QByteArray("<rect width='1' height='1'/>").repeated(kMaxSvgElements)),
                "more than 10000 elements"},
        Hostile{"use_bomb", UseBomb(), "draws more than"},
        Hostile{"use_bomb_ids_twice", UseBomb("g"), "draws more than"},
        Hostile{"many_shapes",
                Svg(QByteArray("<path d='M0,0 H1 V1 Z M2,0 H3 V1 Z'/>").repeated(1001)),
                "more than 2000 shapes"},
        Hostile{"many_segments", ManySegments(), "more than 97 segments"},
        Hostile{"external_use", Svg("<use xlink:href='other.svg#logo'/>"),
                "refers to \"other.svg#logo\" outside the file"},
        // A small real file: should the guard regress, Qt SVG reads a few bytes and the test
        // fails, where an endless one would fill the memory first.
        Hostile{"external_style",
                "<?xml-stylesheet type=\"text/css\" href=\"" PLACARDO_TEST_DATA
                "/logos/outside.css\"?>" +
                    Svg("<rect width='1' height='1'/>"),
                "style sheet"},
        Hostile{"entities",
                "<!DOCTYPE svg [<!ENTITY big \"<rect width='1' height='1'/>\">]>" + Svg("&big;"),
                "declares entities"},
        Hostile{"undeclared_entity", Svg("&big;"), "not well-formed XML"},
        Hostile{"bitmap", Svg("<image width='10' height='10' href='data:image/png;base64,AAAA'/>"),
                "bitmap image"},
        Hostile{"empty", Svg(""), "draws no shape"},
        Hostile{"invisible",
                Svg("<rect width='5' height='5' fill='none'/><rect width='5' height='5' "
                    "opacity='0.2'/><rect width='0' height='5'/>"),
                "draws no shape"},
        Hostile{"not_svg", "<html><body>logo</body></html>", "cannot read it as a picture"},
        Hostile{"not_xml", "GIF89a\x01\x00\x01\x00", "not well-formed XML"},
        Hostile{"nothing", "", "not well-formed XML"},
        Hostile{"too_wide", Svg("<rect width='1000' height='0.1'/>"), "times as wide"},
        Hostile{"too_narrow", Svg("<rect width='0.1' height='1000'/>"), "times as high"}),
    [](const auto& param) { return std::string(param.param.what); });

}  // namespace
}  // namespace placardo
