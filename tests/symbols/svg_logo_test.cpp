#include "symbols/svg_logo.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/painter_surface.h"
#include "platform/recording_surface.h"
#include "symbols/interpreter.h"
#include "symbols/raster_logo.h"
#include "symbols/svg_markup.h"
#include "symbols/symbol_state.h"

namespace placardo {
namespace {

constexpr int kHeight = 240;  // pixels for the picture's height, on both sides of a comparison
constexpr int kMargin = 2;
constexpr QRgb kCanvas = qRgb(0, 255, 0);
constexpr QRgb kBlue = qRgb(0x10, 0x30, 0xa0), kYellow = qRgb(0xf0, 0xc0, 0x20);  // two_colours.svg
constexpr ColorRef kInk = MakeColor(0, 0, 128);
constexpr ColorRef kSign = MakeColor(255, 255, 255);

// A fixture's bytes; none when it is missing, which no comparison passes.
QByteArray Fixture(const char* name) {
    QFile file(QStringLiteral(PLACARDO_TEST_DATA "/logos/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

LogoProgram Convert(const QByteArray& svg, bool oneColour = false) {
    std::string error;
    const std::optional<LogoProgram> logo = ConvertSvgLogo(svg, oneColour, error);
    EXPECT_TRUE(logo) << error;
    return logo.value_or(LogoProgram{});
}

// Qt SVG's own rendering of a picture whose shapes fill its view box, cut to that box as SVG
// renderers do, with a margin of canvas around it so that its edges have neighbours.
QImage QtSvgImage(const QByteArray& svg, float width) {
    const int w = static_cast<int>(std::lround(kHeight * width));
    QImage image(w + 2 * kMargin, kHeight + 2 * kMargin, QImage::Format_RGB32);
    image.fill(kCanvas);
    QPainter painter(&image);
    painter.setClipRect(kMargin, kMargin, w, kHeight);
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
    constexpr float kInches = static_cast<float>(kMargin) / kHeight;
    PrintSym(engine, surface, kInches, 1.0f + kInches, logo.text.c_str(), 1.0f, symbol,
             kTargetPrinter);
    return image;
}

QRgb Rgb(ColorRef c) {
    return qRgb(static_cast<int>(RedOf(c)), static_cast<int>(GreenOf(c)),
                static_cast<int>(BlueOf(c)));
}

// Colour a seen through at opacity over b.
QRgb Over(QRgb a, double opacity, QRgb b) {
    const auto mix = [opacity](int x, int y) {
        return static_cast<int>(std::lround(opacity * x + (1 - opacity) * y));
    };
    return qRgb(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)));
}

// Each pixel as the nearest of the colours: an anti-aliased edge takes the colour that covers
// most of its pixel, as an aliased drawing would.
QImage Snapped(const QImage& image, const std::vector<QRgb>& colours) {
    QImage out = image;
    const auto distance = [](QRgb a, QRgb b) {
        const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
        return r * r + g * g + bl * bl;
    };
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = out.pixel(x, y);
            out.setPixel(x, y,
                         *std::min_element(colours.begin(), colours.end(), [&](QRgb a, QRgb b) {
                             return distance(a, c) < distance(b, c);
                         }));
        }
    return out;
}

// How many pixels of a show a colour b shows nowhere within a pixel of them.
int Strays(const QImage& a, const QImage& b) {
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

int Count(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
    return n;
}

void ExpectSameShapes(const QImage& drawn, const QImage& rendered,
                      const std::vector<QRgb>& colours) {
    const QImage ours = Snapped(drawn, colours), qt = Snapped(rendered, colours);
    ASSERT_EQ(ours.size(), qt.size());
    for (const QRgb c : colours)
        EXPECT_GT(Count(qt, c), kHeight) << "the picture shows little of " << std::hex << c;
    EXPECT_EQ(Strays(ours, qt), 0) << "pixels of the logo Qt SVG does not paint";
    EXPECT_EQ(Strays(qt, ours), 0) << "pixels Qt SVG paints and the logo does not";
}

struct Picture {
    const char* file;
    float width;  // over height, as its view box has it
    std::vector<QRgb> colours;
    const char* looks = nullptr;  // a picture of what Qt SVG does not draw, drawn plainly
};
void PrintTo(const Picture& p, std::ostream* os) { *os << p.file; }

class LogoDrawing : public ::testing::TestWithParam<Picture> {};

TEST_P(LogoDrawing, IsQtSvgsOwnRenderingWithinAPixel) {
    const Picture& p = GetParam();
    const QByteArray svg = Fixture(p.file);
    const LogoProgram logo = Convert(svg);
    EXPECT_NEAR(logo.width, p.width, 0.01f);
    std::vector<QRgb> colours = p.colours;
    colours.push_back(kCanvas);
    ExpectSameShapes(SymbolImage(logo), QtSvgImage(p.looks ? Fixture(p.looks) : svg, p.width),
                     colours);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, LogoDrawing,
    ::testing::Values(Picture{"two_colours.svg", 1.5f, {kBlue, kYellow}},
                      Picture{"fill_rules.svg", 3.0f, {qRgb(0x20, 0x20, 0x20)}},
                      Picture{"strokes.svg", 100.0f / 70, {qRgb(0xa0, 0x10, 0x10)}},
                      Picture{"curved_strokes.svg", 100.0f / 60, {qRgb(0x10, 0x60, 0x10)}},
                      Picture{"round_strokes.svg", 20.0f / 22, {qRgb(0x30, 0x30, 0x30)}},
                      Picture{"outside_viewbox.svg", 1.0f, {kBlue, kYellow}},
                      Picture{"opacity.svg",
                              2.0f,
                              {kBlue, Over(kYellow, 0.5, kBlue), Over(kYellow, 0.3, kBlue),
                               Over(qRgb(255, 255, 255), 0.75, kBlue)}},
                      Picture{"long_shape.svg", 1.0f, {qRgb(0x20, 0x20, 0x20)}},
                      Picture{"clip.svg", 1.0f, {kBlue, kYellow}, "clip_expected.svg"}),
    [](const auto& param) {
        const std::string file = param.param.file;
        return file.substr(0, file.find('.'));
    });

TEST(SvgLogo, KeepsCurvesAsCurves) {
    const LogoProgram logo = Convert(Fixture("two_colours.svg"));
    EXPECT_NE(logo.text.find("curveto"), std::string::npos);
    EXPECT_TRUE(logo.approximated.empty());
}

TEST(SvgLogo, ReadsCompressedPictures) {
    EXPECT_EQ(Convert(Fixture("two_colours.svgz")).text, Convert(Fixture("two_colours.svg")).text);
}

QByteArray Svg(const QByteArray& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
           "viewBox='0 0 10 10'>" +
           body + "</svg>";
}

// What a logo cannot draw as the picture looks is drawn as near as a solid colour comes, and
// named.
TEST(SvgLogo, ApproximationsAreSolidColoursAndSaidSo) {
    const QByteArray stops =
        "<stop offset='0' stop-color='#ff0000'/>"
        "<stop offset='1' stop-color='#0000ff'/>";
    const struct {
        const char* what;
        QByteArray body;
        const char* colour;  // as the program sets it
        const char* said;    // in the approximations, or empty for none
    } cases[] = {
        {"translucent over nothing", "<rect width='10' height='10' fill-opacity='0.5'/>",
         "0.500 0.500 0.500", "translucent shapes are drawn solid"},
        {"linear gradient",
         "<linearGradient id='g'>" + stops +
             "</linearGradient><rect width='10' height='10' "
             "fill='url(#g)'/>",
         "0.500 0.000 0.500", "gradients are drawn in their average colours"},
        {"radial gradient",
         "<radialGradient id='g' cx='0.5' cy='0.5' r='0.5'>" + stops +
             "</radialGradient><rect width='10' height='10' "
             "fill='url(#g)'/>",
         "0.500 0.000 0.500", "gradients are drawn in their average colours"},
        {"one-colour gradient",
         "<linearGradient id='g'><stop offset='0' stop-color='#ff0000'/><stop offset='1' "
         "stop-color='#ff0000'/></linearGradient><rect width='10' height='10' fill='url(#g)'/>",
         "1.000 0.000 0.000", ""},
        {"clip path in the units of the element's bounds",
         "<clipPath id='c' clipPathUnits='objectBoundingBox'><circle cx='.5' cy='.5' r='.5'/>"
         "</clipPath><rect width='10' height='10' fill='red' clip-path='url(#c)'/>",
         "1.000 0.000 0.000", "clip paths are not applied"},
        {"clip path in a style sheet",
         "<clipPath id='c'><circle cx='5' cy='5' r='5'/></clipPath>"
         "<style>rect { clip-path: url(#c) }</style><rect width='10' height='10' fill='red'/>",
         "1.000 0.000 0.000", "clip paths are not applied"},
        {"mask in a style",
         "<mask id='m'><rect width='5' height='5' fill='white'/></mask>"
         "<rect width='10' height='10' fill='red' style='mask: url(#m)'/>",
         "1.000 0.000 0.000", "masks are not applied"},
        {"filter in a style sheet",
         "<style>rect { filter: url(#f) }</style><rect width='10' height='10' fill='red'/>",
         "1.000 0.000 0.000", "filters are not applied"},
    };
    for (const auto& c : cases) {
        const LogoProgram logo = Convert(Svg(c.body));
        EXPECT_NE(logo.text.find(std::string(c.colour) + " setsolidcolor"), std::string::npos)
            << c.what << ":\n"
            << logo.text;
        if (*c.said == 0) {
            EXPECT_TRUE(logo.approximated.empty()) << c.what;
        } else {
            ASSERT_EQ(logo.approximated.size(), 1u) << c.what;
            EXPECT_NE(logo.approximated[0].find(c.said), std::string::npos) << c.what;
        }
    }
}

// Dark shapes take the symbol's colour and light ones the sign's background, in any colours.
TEST(SvgLogo, OneColourDrawsInTheSymbolAndBackgroundColours) {
    const QByteArray svg = Fixture("two_colours.svg");
    const LogoProgram logo = Convert(svg, true);
    constexpr ColorRef kRed = MakeColor(200, 20, 20), kGrey = MakeColor(90, 90, 90);
    QImage qt = Snapped(QtSvgImage(svg, 1.5f), {kBlue, kYellow, kCanvas});
    const std::map<QRgb, QRgb> to = {{kBlue, Rgb(kRed)}, {kYellow, Rgb(kGrey)}};
    for (int y = 0; y < qt.height(); ++y)
        for (int x = 0; x < qt.width(); ++x)
            if (const auto it = to.find(qt.pixel(x, y)); it != to.end())
                qt.setPixel(x, y, it->second);
    ExpectSameShapes(SymbolImage(logo, kRed, kGrey), qt, {Rgb(kRed), Rgb(kGrey), kCanvas});

    RecordingSurface surface;
    SymbolState engine;
    engine.BackColor = kGrey;
    engine.printresX = engine.printresY = 300;
    PrintSym(engine, surface, 0.0f, 1.0f, logo.text.c_str(), 1.0f, kRed, kTargetPrinter);
    const auto regions = surface.All<RecordedPolygonRegion>();
    ASSERT_FALSE(regions.empty());
    for (const auto& r : regions) EXPECT_TRUE(r.brush.color == kRed || r.brush.color == kGrey);
}

// At its bounds a picture passes; the hostile ones below go one element or level past them.
TEST(SvgLogo, AcceptsPicturesUpToItsBounds) {
    const QByteArray head = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>";
    const QByteArray square = "<rect width='10' height='10'/>";
    std::string error;
    EXPECT_TRUE(ConvertSvgLogo(head + QByteArray("<g>").repeated(kMaxSvgDepth - 2) + square +
                                   QByteArray("</g>").repeated(kMaxSvgDepth - 2) + "</svg>",
                               false, error))
        << error;
    EXPECT_TRUE(ConvertSvgLogo(
        head + square + QByteArray("<g/>").repeated(kMaxSvgElements - 2) + "</svg>", false, error))
        << error;
    QByteArray padded = head + square + "<!--";
    padded += QByteArray(kMaxSvgBytes - padded.size() - 9, ' ') + "--></svg>";
    ASSERT_EQ(padded.size(), kMaxSvgBytes);
    EXPECT_TRUE(ConvertSvgLogo(padded, false, error)) << error;
}

struct Hostile {
    const char* what;
    QByteArray svg;
    const char* message;
};
void PrintTo(const Hostile& h, std::ostream* os) { *os << h.what; }

// Each level draws the one below twice: a few dozen elements paint billions of shapes. An id
// given twice may mean either element.
QByteArray UseBomb(const QByteArray& twice = "") {
    QByteArray defs = "<defs><rect id='l0' width='1' height='1'/>";
    for (int i = 1; i <= 40; ++i) {
        const QByteArray id = "l" + QByteArray::number(i), below = "#l" + QByteArray::number(i - 1);
        defs += "<g id='" + id + "'><use href='" + below + "'/><use href='" + below +
                "' x='0.01'/></g>";
        if (!twice.isEmpty()) defs += "<" + twice + " id='" + id + "'/>";
    }
    return Svg(defs + "</defs><use href='#l40'/>");
}

class HostileSvg : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileSvg, IsRefusedSayingWhy) {
    std::string error;
    EXPECT_FALSE(ConvertSvgLogo(GetParam().svg, false, error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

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
        Hostile{"external_use", Svg("<use xlink:href='other.svg#logo'/>"),
                "refers to \"other.svg#logo\" outside the file"},
        Hostile{"external_fill",
                Svg("<rect width='5' height='5' fill='url( \"http://example.org/g.svg#a\")'/>"),
                "refers to \"http://example.org/g.svg#a\" outside the file"},
        Hostile{"external_fill_in_style_sheet",
                Svg("<style>rect { fill: url(http://example.org/g) }</style>"
                    "<rect width='5' height='5'/>"),
                "refers to \"http://example.org/g\" outside the file"},
        // Each clipped element draws its clip's shapes again.
        Hostile{"clip_copies",
                Svg("<clipPath id='c'>" + QByteArray("<rect width='1' height='1'/>").repeated(100) +
                    "</clipPath>" +
                    QByteArray("<rect width='5' height='5' clip-path='url(#c)'/>").repeated(101)),
                "its clip paths would draw more than 10000 elements"},
        Hostile{"compressed_bomb", Fixture("bomb.svgz"), "uncompressed it is larger than 2 MB"},
        Hostile{"compressed_cut_short", Fixture("two_colours.svgz").chopped(40),
                "compressed data is damaged or cut short"},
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
                    "opacity='0'/><rect width='0' height='5'/><rect x='20' width='5' "
                    "height='5'/>"),
                "draws no shape"},
        Hostile{"not_svg", "<html><body>logo</body></html>", "cannot read it as a picture"},
        Hostile{"not_xml", "GIF89a\x01\x00\x01\x00", "not well-formed XML"},
        Hostile{"nothing", "", "not well-formed XML"},
        Hostile{"too_wide", Svg("<rect width='1000' height='0.1'/>"), "times as wide"},
        Hostile{"too_narrow", Svg("<rect width='0.1' height='1000'/>"), "times as high"}),
    [](const auto& param) { return std::string(param.param.what); });

// A flat-colour logo with anti-aliased edges, touching its frame on all four sides: a ring, a
// bar and a triangle over a transparent background (or white, for a JPEG).
QImage FlatLogo(bool transparent) {
    QImage image(360, kHeight, QImage::Format_ARGB32);
    image.fill(transparent ? Qt::transparent : Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QPainterPath ring;
    ring.addEllipse(QPointF(120, 120), 120, 120);
    ring.addEllipse(QPointF(120, 120), 60, 60);
    painter.fillPath(ring, QColor(kBlue));
    painter.fillRect(QRectF(250, 40, 110, 160), QColor(kYellow));
    painter.setBrush(QColor(0xc0, 0x20, 0x20));
    painter.drawPolygon(QPolygonF({QPointF(260, 190), QPointF(350, 190), QPointF(305, 60)}));
    return image;
}

QByteArray Encoded(const QImage& image, const char* format, int quality = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format, quality)) << format;
    return bytes;
}

std::optional<LogoProgram> Traced(const QByteArray& bytes, std::string& error, int colours = 8) {
    return ConvertBitmapLogo(bytes, colours, false, error);
}

// The share of pixels drawn in either in which the logo shows about the picture's colour over
// the canvas, an edge's neighbour standing in for it.
double Matching(const QImage& drawn, const QImage& picture) {
    QImage expected(drawn.size(), QImage::Format_RGB32);
    expected.fill(kCanvas);
    {
        QPainter painter(&expected);
        painter.drawImage(kMargin, kMargin, picture);
    }
    const auto alike = [](QRgb a, QRgb b) {
        const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
        return r * r + g * g + bl * bl <= 40 * 40;
    };
    const auto blank = [](QRgb c) { return (c | 0xff000000u) == kCanvas || qGray(c) > 245; };
    double counted = 0, same = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb d = drawn.pixel(x, y), e = expected.pixel(x, y);
            if (blank(d) && blank(e)) continue;
            counted += 1;
            bool ok = alike(d, e);
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                ok = ok ||
                     (expected.valid(x + dx, y + dy) && alike(d, expected.pixel(x + dx, y + dy)));
            same += ok;
        }
    return same / counted;
}

// Flat colours, as PNG with transparency and as JPEG on white, are traced into curves that
// match the picture at its own size, with no warning.
TEST(BitmapLogo, FlatColoursAreTracedFaithfully) {
    const struct {
        const char* format;
        bool transparent;
    } cases[] = {{"PNG", true}, {"JPEG", false}, {"BMP", false}};
    for (const auto& c : cases) {
        const QImage picture = FlatLogo(c.transparent);
        std::string error;
        const auto logo = Traced(Encoded(picture, c.format, 90), error);
        ASSERT_TRUE(logo) << c.format << ": " << error;
        EXPECT_TRUE(logo->approximated.empty()) << c.format << ": " << logo->approximated[0];
        EXPECT_NEAR(logo->width, 1.5f, 0.02f) << c.format;
        EXPECT_NE(logo->text.find("curveto"), std::string::npos) << c.format;
        EXPECT_GE(Matching(SymbolImage(*logo, kInk, MakeColor(0, 255, 0)), picture), 0.97)
            << c.format;
    }
}

// What a bitmap cannot be traced from is refused saying why; what it can, with what differs
// from the picture named.
TEST(BitmapLogo, OddPicturesAreTracedOrRefusedSayingWhy) {
    QImage photo(200, 150, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x * 255 / 200, (x * y) % 256, y * 255 / 150));
    const QByteArray png = Encoded(FlatLogo(true), "PNG");
    QImage white(40, 40, QImage::Format_RGB32);
    white.fill(Qt::white);
    // A PNG whose header says 20000 x 20000 pixels, in a few bytes.
    QByteArray bomb = png.left(33);
    const uchar huge[] = {0, 0, 0x4e, 0x20, 0, 0, 0x4e, 0x20};
    bomb.replace(16, 8, reinterpret_cast<const char*>(huge), 8);
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(bomb.constData() + 12), 17);
    for (int i = 0; i < 4; ++i) bomb[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
    const struct {
        const char* what;
        QByteArray bytes;
        const char* said;  // in the error, or in the approximations when traced
        bool traced;
    } cases[] = {
        {"decompression bomb", bomb + png.mid(33), "20000 x 20000 pixels, more than the 16", false},
        {"cut short", png.left(png.size() / 2), "its pixels cannot be read", false},
        {"background alone", Encoded(white, "PNG"), "nothing but its background", false},
        {"photograph", Encoded(photo, "PNG"), "cannot be traced faithfully", true},
        {"animated", Fixture("animated.gif"), "it is animated, and its first frame is traced",
         true},
        {"CMYK JPEG", Fixture("cmyk.jpg"), "", true},
        {"16-bit PNG", Encoded(FlatLogo(true).convertToFormat(QImage::Format_RGBA64), "PNG"), "",
         true},
        {"palette PNG",
         Encoded(FlatLogo(false).convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither),
                 "PNG"),
         "", true},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto logo = Traced(c.bytes, error);
        ASSERT_EQ(logo.has_value(), c.traced) << c.what << ": " << error;
        if (!c.traced) {
            EXPECT_NE(error.find(c.said), std::string::npos) << c.what << ": " << error;
        } else if (*c.said == 0) {
            EXPECT_TRUE(logo->approximated.empty()) << c.what << ": " << logo->approximated[0];
        } else {
            ASSERT_EQ(logo->approximated.size(), 1u) << c.what;
            EXPECT_NE(logo->approximated[0].find(c.said), std::string::npos) << c.what;
        }
    }
}

TEST(BitmapLogo, ColoursAreReducedToAtMostTheNumberAsked) {
    std::string error;
    const auto logo = Traced(Encoded(FlatLogo(true), "PNG"), error, 2);
    ASSERT_TRUE(logo) << error;
    std::set<std::string> colours;
    for (std::size_t at = logo->text.find("setsolidcolor"); at != std::string::npos;
         at = logo->text.find("setsolidcolor", at + 1))
        colours.insert(logo->text.substr(at - 18, 18));
    EXPECT_EQ(colours.size(), 2u);
}

// Qt SVG's rendering of a picture cut to its frame, its drawn part scaled to kHeight pixels
// high, as the logo's box is, on a transparent background.
QImage QtSvgBoxImage(const QByteArray& svg, float width) {
    QSvgRenderer renderer(svg);
    const QSizeF size = renderer.defaultSize().scaled(1000, 1000, Qt::KeepAspectRatio);
    QImage probe(size.toSize(), QImage::Format_ARGB32);
    probe.fill(Qt::transparent);
    {
        QPainter painter(&probe);
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
    }
    QRect box;
    for (int y = 0; y < probe.height(); ++y)
        for (int x = 0; x < probe.width(); ++x)
            if (qAlpha(probe.pixel(x, y)) > 0) box |= QRect(x, y, 1, 1);
    QImage image(static_cast<int>(std::lround(kHeight * width)), kHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const double scale = kHeight / static_cast<double>(box.height());
    painter.translate(-box.left() * scale, -box.top() * scale);
    painter.scale(scale, scale);
    painter.setClipRect(QRectF(QPointF(0, 0), size));
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

// Pictures nobody here drew: icons of Debian's Adwaita theme. Each is drawn as Qt SVG draws it,
// within the tolerance, or refused saying why, or added with a warning naming what differs.
TEST(SvgLogo, RealIconsAreFaithfulOrSaySo) {
    QStringList files;
    for (QDirIterator it(QStringLiteral("/usr/share/icons/Adwaita/scalable"), {"*.svg"},
                         QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        files << it.next();
    files.sort();
    ASSERT_GT(files.size(), 100) << "adwaita-icon-theme is installed with the build's packages";
    int faithful = 0, warned = 0, refused = 0;
    for (qsizetype i = 0; i < files.size(); i += 4) {
        QFile file(files[i]);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << files[i].toStdString();
        const QByteArray svg = file.readAll();
        std::string error;
        const std::optional<LogoProgram> logo = ConvertSvgLogo(svg, false, error);
        if (!logo) {
            EXPECT_FALSE(error.empty()) << files[i].toStdString();
            ++refused;
            continue;
        }
        // Qt SVG draws no clip path, so it shows none of those the logo applies.
        if (!logo->approximated.empty() || svg.contains("clip-path")) {
            ++warned;
            continue;
        }
        EXPECT_GE(Matching(SymbolImage(*logo), QtSvgBoxImage(svg, logo->width)), 0.97)
            << files[i].toStdString();
        ++faithful;
    }
    std::printf("Adwaita icons: %d faithful, %d warned or clipped, %d refused\n", faithful, warned,
                refused);
    EXPECT_GT(faithful, 0);
}

}  // namespace
}  // namespace placardo
