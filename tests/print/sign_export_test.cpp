// A sign exported at its insert's real size: the SVG read back through Qt's own renderer is the
// PNG's picture, with its size in inches and its lines as text; the PDF's pages are the inserts'
// with text and paths only; a failure leaves the previous file whole.

#include "print/sign_export.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "model/palette.h"
#include "model/parts.h"
#include "model/sign.h"
#include "model/text_codec.h"
#include "tests/print/pdf_tools.h"

namespace placardo {
namespace {

using namespace test;

// One line of the test sign. Plate copies these into the record, and the SVG and PDF tests take
// the text they expect from the same table.
struct Line {
    const char* text;  // Windows-1252, as the record holds it
    const char* face;
    int16_t justify;
    float baseline;
};
// An empty line is printed too, and must not become text.
constexpr Line kLines[] = {
    {"Caf\xE9 & <Bar>", "Arial", 0, 1.0f},
    {"Room 12", "Times New Roman", 2, 2.0f},
    {"", "Arial", 0, 2.5f},
    {"x-1", "Courier New", 1, 3.0f},
};

// On a cobalt ground: a red rule, the lines in white, and a pictogram.
Sign Plate(int16_t part) {
    Sign s = EmptySign();
    InitSign(s, "Arial");
    ApplyStartupColors(s);
    s.part = part;
    CopyText(s.background, "11 Cobalt Blue");
    s.numRules = 1;
    s.rules[0] = {0.2f, 0.35f, 0.2f, 3.5f, 0};
    CopyText(s.ruleColor[0], "08 Fire Red");
    for (const Line& line : kLines) {
        // The slot comes from the running count, so lines keep the order of kLines and the empty
        // one takes a slot too: "x-1" is at index 3.
        const int i = s.numLines++;
        CopyText(s.lineText[i], line.text);
        CopyText(s.lineFont[i], line.face);
        CopyText(s.lineColor[i], "01 White");
        s.lineJustify[i] = line.justify;
        // The margin depends on the justification: 0.3 for 0, 3.8 for 1, and 2.05, midway between
        // them, for 2. The lines are thus anchored at the two ends and the middle of one span.
        s.lineMargin[i] = line.justify == 0 ? 0.3f : line.justify == 2 ? 2.05f : 3.8f;
        s.lineBaseline[i] = line.baseline;
        s.lineSize[i] = 0.4f;
        s.lineWeight[i] = 700;
    }
    s.numSymbols = 1;
    s.symbolIndex[0] = 6;
    s.symbolMargin[0] = 0.5f;
    s.symbolBaseline[0] = 3.9f;
    s.symbolSize[0] = 1.2f;
    CopyText(s.symbolColor[0], "01 White");
    return s;
}

QByteArray Exported(const Sign& sign, const ExportOptions& options) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    std::string error;
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot be
    // used in a function that returns one. After a failure the caller gets whatever was written so
    // far.
    EXPECT_TRUE(ExportSign(sign, FactoryPalette(), options, out, error)) << error;
    return out.data();
}

// The largest difference among red, green and blue, with alpha ignored: (10, 20, 30) against (15,
// 100, 30) gives 80.
int MaxChannelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// Pixels of `a` whose colour `b` has nowhere within a pixel of them: what smoothing an edge
// or a glyph's hinting moves by a pixel is no difference.
int Unmatched(const QImage& a, const QImage& b) {
    // The count works in one direction only. Something that `b` has and `a` lacks can be missed
    // here, so the caller compares both ways round.
    int unmatched = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            bool near = false;
            // Both loops stop at the first match among the nine pixels. The valid() test comes
            // first because at the image's edge some neighbours lie outside `b`.
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = b.valid(x + dx, y + dy) &&
                           MaxChannelDifference(a.pixel(x, y), b.pixel(x + dx, y + dy)) <= 120;
            unmatched += !near;
        }
    return unmatched;
}

// The SVG is drawn on the print job's grid whatever --dpi says, which sets only the PNG's pixels.
TEST(SignExport, TheSvgReadsBackAsThePngsPictureOnThePrintJobsGrid) {
    const Sign sign = Plate(1);
    for (const ExportOptions base :
         {ExportOptions{ExportType::Png, 100, false}, ExportOptions{ExportType::Png, 150, true}}) {
        SCOPED_TRACE(std::to_string(base.dpi) + (base.bleed ? " dpi with bleed" : " dpi"));
        const double side = PartWidth(1) + (base.bleed ? 2 * kExportBleedInches : 0.0);
        const QImage small = QImage::fromData(Exported(sign, base), "PNG");
        const int smallPixels = static_cast<int>(std::lround(side * base.dpi));
        ASSERT_EQ(small.size(), QSize(smallPixels, smallPixels));
        EXPECT_EQ(small.dotsPerMeterX(), std::lround(base.dpi / 0.0254)) << "says its resolution";

        ExportOptions gridOptions = base;
        gridOptions.dpi = kExportDpi;
        const QImage png = QImage::fromData(Exported(sign, gridOptions), "PNG");
        const int pixels = static_cast<int>(std::lround(side * kExportDpi));
        ExportOptions svgOptions = base;
        svgOptions.type = ExportType::Svg;
        QSvgRenderer renderer(Exported(sign, svgOptions));
        ASSERT_TRUE(renderer.isValid());
        QImage svg(png.size(), QImage::Format_RGB32);
        svg.fill(Qt::white);
        QPainter painter(&svg);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(png.size())));
        painter.end();

        // A missing or misplaced element leaves thousands of pixels unmatched.
        const int allowed = pixels * pixels / 10000;
        EXPECT_LE(Unmatched(png, svg), allowed);
        EXPECT_LE(Unmatched(svg, png), allowed);
        const QRgb ground = PaletteRgb("11 Cobalt Blue");
        for (const QImage* image : {&png, static_cast<const QImage*>(&svg)}) {
            EXPECT_EQ(image->pixel(0, 0) & 0xFFFFFF, ground) << "the ground reaches the corner";
            EXPECT_EQ(image->pixel(pixels - 1, pixels - 1) & 0xFFFFFF, ground);
        }
    }
}

struct SvgText {
    std::string text;
    std::string family;
    std::string anchor;
    double x;
};

TEST(SignExport, TheSvgIsTheInsertsSizeInInchesWithEveryLineAsText) {
    // Control characters of a record's text are no XML, and no characters to draw: dropped.
    Sign sign = Plate(0);
    CopyText(sign.lineText[3],
             "x\x01-\x1b"
             "1");
    for (const bool bleed : {false, true}) {
        const QByteArray bytes = Exported(sign, {ExportType::Svg, kExportDpi, bleed});
        QXmlStreamReader xml(bytes);
        QString width, height;
        std::vector<SvgText> texts;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == QLatin1String("svg")) {
                width = xml.attributes().value("width").toString();
                height = xml.attributes().value("height").toString();
            } else if (xml.name() == QLatin1String("text")) {
                const QXmlStreamAttributes a = xml.attributes();
                const std::string family = a.value("font-family").toString().toStdString();
                const std::string anchor = a.value("text-anchor").toString().toStdString();
                const double x = a.value("x").toDouble();
                texts.push_back({xml.readElementText().toStdString(), family, anchor, x});
            }
        }
        ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        const double around = bleed ? 2 * kExportBleedInches : 0.0;
        ASSERT_TRUE(width.endsWith("in") && height.endsWith("in")) << width.toStdString();
        EXPECT_NEAR(width.chopped(2).toDouble(), PartWidth(0) + around, 1e-5);
        EXPECT_NEAR(height.chopped(2).toDouble(), PartHeight(0) + around, 1e-5);

        std::vector<std::string> expected;
        for (const Line& line : kLines)
            if (*line.text) expected.push_back(Utf8FromWindows1252(line.text));
        expected.back() = "x-1";
        ASSERT_EQ(texts.size(), expected.size());
        for (std::size_t k = 0; k < texts.size(); ++k) EXPECT_EQ(texts[k].text, expected[k]);
        EXPECT_EQ(texts[0].family, "Arial");
        EXPECT_EQ(texts[1].family, "Times New Roman");
        EXPECT_EQ(texts[2].family, "Courier New");

        // Each line hangs from its justification point, so another machine's font (or an edit)
        // keeps a right-justified line at its margin.
        const double corner = bleed ? kExportBleedInches * kExportDpi : 0.0;
        const std::pair<const char*, double> anchors[] = {
            {"start", 0.3}, {"middle", 2.05}, {"end", 3.8}};
        for (std::size_t k = 0; k < texts.size(); ++k) {
            EXPECT_EQ(texts[k].anchor, anchors[k].first) << texts[k].text;
            EXPECT_NEAR(texts[k].x, corner + anchors[k].second * kExportDpi, 1.0) << texts[k].text;
        }
    }
}

// A template can come from anyone and an SVG goes onto web pages: whatever a font name or a text
// holds, the file is XML, carries no handler or script, and says the name and text as they are
// (but for control characters, which no output draws).
TEST(SignExport, TheSvgEscapesTheNamesAndTextsARecordHolds) {
    const struct {
        const char* face;
        const char* text;
        const char* faceRead;
        const char* textRead;
    } cases[] = {
        {"Tom & Jerry", "Fish & <Chips>", "Tom & Jerry", "Fish & <Chips>"},
        {"Arial\" onload=\"alert(1)", "'quoted' \"text\"", "Arial\" onload=\"alert(1)",
         "'quoted' \"text\""},
        {"x\"/><script>alert(1)</script><g a=\"", "</text><script>alert(1)</script>",
         "x\"/><script>alert(1)</script><g a=\"", "</text><script>alert(1)</script>"},
        {"Ar\x01i\x1f"
         "al\x7f",
         "a\x01"
         "b\x1b"
         "c\x7f",
         "Arial", "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        Sign sign = Plate(1);
        sign.numLines = 1;
        CopyText(sign.lineFont[0], c.face);
        CopyText(sign.lineText[0], c.text);
        QXmlStreamReader xml(Exported(sign, {ExportType::Svg, kExportDpi, false}));
        std::vector<SvgText> texts;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            EXPECT_NE(xml.name(), QLatin1String("script"));
            for (const QXmlStreamAttribute& a : xml.attributes())
                EXPECT_FALSE(a.name().startsWith(QLatin1String("on")))
                    << a.name().toString().toStdString();
            if (xml.name() == QLatin1String("g"))
                ADD_FAILURE() << "a group the export never writes";
            if (xml.name() == QLatin1String("text")) {
                const std::string family =
                    xml.attributes().value("font-family").toString().toStdString();
                texts.push_back({xml.readElementText().toStdString(), family, "", 0.0});
            }
        }
        ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].family, c.faceRead);
        EXPECT_EQ(texts[0].text, c.textRead);
    }
}

class SignExportFile : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string missing = MissingPopplerTools(); !missing.empty())
            GTEST_SKIP() << missing;
    }
    std::string Path(const char* name) const { return dir_.filePath(name).toStdString(); }
    static ReadRecordFn Records(const std::vector<Sign>& signs) {
        return [signs](SignIndex index, Sign& sign, std::string&) {
            if (index >= static_cast<int>(signs.size())) return false;
            sign = signs[static_cast<std::size_t>(index)];
            return true;
        };
    }
    QTemporaryDir dir_;
};

TEST_F(SignExportFile, EachPdfPageIsItsInsertsSizeWithTextAndPathsOnly) {
    const int16_t parts[] = {1, 0, 10};
    std::vector<Sign> signs;
    for (const int16_t part : parts) signs.push_back(Plate(part));
    const std::string pdf = Path("signs.pdf");
    int pages = 0;
    std::string error;
    ASSERT_TRUE(ExportPdfFile(pdf, Records(signs), FactoryPalette(), {}, pages, error)) << error;
    EXPECT_EQ(pages, 3);

    // Whole points, never less than the insert.
    const std::vector<QSizeF> sizes = PdfPageSizes(pdf);
    ASSERT_EQ(sizes.size(), 3u);
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        // The small subtraction keeps rounding noise from adding a point: 306.0001 stays 306
        // instead of becoming 307, while 305.5 still goes up to 306.
        EXPECT_EQ(sizes[k], QSizeF(std::ceil(PartWidth(parts[k]) * 72 - 1e-3),
                                   std::ceil(PartHeight(parts[k]) * 72 - 1e-3)))
            << "page " << k + 1;
    }
    const std::string text = PdfText(pdf);
    for (const char* line : {"Room 12", "x-1"}) EXPECT_NE(text.find(line), std::string::npos);
    EXPECT_NE(text.find(Utf8FromWindows1252(kLines[0].text)), std::string::npos) << text;
    EXPECT_EQ(PdfImageCount(pdf), 0) << "the pictogram and the rule are paths";
    const std::string fonts = PdfFonts(pdf);
    EXPECT_TRUE(EveryFontEmbedded(fonts)) << fonts;
    const QImage page = PdfPage(pdf, 1, 50);
    // At 50 dpi this pixel is 3.9 inches across and 0.1 inch down on the page of part 1, a spot
    // where the ground must show.
    EXPECT_EQ(page.pixel(195, 5) & 0xFFFFFF, PaletteRgb("11 Cobalt Blue"));
}

TEST_F(SignExportFile, AFailureLeavesThePreviousFileWhole) {
    const std::string pdf = Path("signs.pdf");
    QFile previous(QString::fromStdString(pdf));
    ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
    previous.write("the previous export");
    previous.close();
    const ReadRecordFn damaged = [](SignIndex index, Sign& sign, std::string& error) {
        if (index == 0) {
            sign = Plate(1);
            return true;
        }
        error = "record 1 cannot be read";
        return false;
    };
    int pages = 0;
    std::string error;
    EXPECT_FALSE(ExportPdfFile(pdf, damaged, FactoryPalette(), {}, pages, error));
    EXPECT_NE(error.find("record 1 cannot be read"), std::string::npos) << error;
    ASSERT_TRUE(previous.open(QIODevice::ReadOnly));
    EXPECT_EQ(previous.readAll(), "the previous export");

    const std::string nowhere = Path("no/such/dir/door.svg");
    EXPECT_FALSE(ExportSignFile(nowhere, Plate(1), FactoryPalette(), {ExportType::Svg}, error));
    EXPECT_NE(error.find(nowhere), std::string::npos) << error;
}

// A damaged record's control characters are drawn by no output, so a line is as wide in the PNG
// and the PDF as in the SVG (where XML cannot hold them) and on screen.
TEST_F(SignExportFile, ControlCharactersAreDroppedAlikeInEveryOutput) {
    Sign damaged = Plate(1);
    CopyText(damaged.lineText[3],
             "x\x01-\x1b\x7f"
             "1");
    const Sign clean = Plate(1);
    const ExportOptions png{ExportType::Png, 150, false};
    EXPECT_EQ(QImage::fromData(Exported(damaged, png), "PNG"),
              QImage::fromData(Exported(clean, png), "PNG"));
    std::string error;
    ASSERT_TRUE(ExportSignFile(Path("damaged.pdf"), damaged, FactoryPalette(), {}, error)) << error;
    ASSERT_TRUE(ExportSignFile(Path("clean.pdf"), clean, FactoryPalette(), {}, error)) << error;
    EXPECT_EQ(PdfPage(Path("damaged.pdf"), 1, 150), PdfPage(Path("clean.pdf"), 1, 150));
}

// --dpi sets a PNG's pixels only: a coarse grid would move the corners of the pictograms.
TEST_F(SignExportFile, SvgAndPdfKeepThePrintJobsGridWhateverTheDpi) {
    const Sign sign = Plate(1);
    const QByteArray svg = Exported(sign, {ExportType::Svg, kExportDpi, false});
    std::string error;
    ASSERT_TRUE(ExportSignFile(Path("300.pdf"), sign, FactoryPalette(), {}, error)) << error;
    for (const int dpi : {kMinExportDpi, 72, kMaxExportDpi}) {
        SCOPED_TRACE(dpi);
        EXPECT_EQ(Exported(sign, {ExportType::Svg, dpi, false}), svg);
        ASSERT_TRUE(ExportSignFile(Path("other.pdf"), sign, FactoryPalette(),
                                   {ExportType::Pdf, dpi}, error))
            << error;
        EXPECT_EQ(PdfContent(Path("other.pdf")), PdfContent(Path("300.pdf")));
    }
}

// A print shop reads the trim size from the TrimBox: it is the insert's exact size, and the
// BleedBox the bleed's, while the page itself is rounded up to whole points, with the background
// over all of it. The title is the sign's first line of text, or the file's name.
TEST_F(SignExportFile, EachPageSaysItsExactSizeAndTheBleedCoversThePage) {
    const int16_t parts[] = {1, 0, 10};
    std::vector<Sign> signs;
    for (const int16_t part : parts) signs.push_back(Plate(part));
    for (const bool bleed : {false, true}) {
        SCOPED_TRACE(bleed ? "with bleed" : "without bleed");
        const std::string pdf = Path(bleed ? "bleed.pdf" : "trim.pdf");
        int pages = 0;
        std::string error;
        ASSERT_TRUE(ExportPdfFile(pdf, Records(signs), FactoryPalette(),
                                  {ExportType::Pdf, kExportDpi, bleed}, pages, error))
            << error;
        const std::vector<QSizeF> trims = PdfBoxSizes(pdf, "TrimBox");
        const std::vector<QSizeF> bleeds = PdfBoxSizes(pdf, "BleedBox");
        ASSERT_EQ(trims.size(), 3u);
        ASSERT_EQ(bleeds.size(), 3u);
        const double around = bleed ? 2 * kExportBleedInches * 72 : 0.0;
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_NEAR(trims[k].width(), PartWidth(parts[k]) * 72, 0.01) << "page " << k + 1;
            EXPECT_NEAR(trims[k].height(), PartHeight(parts[k]) * 72, 0.01) << "page " << k + 1;
            EXPECT_NEAR(bleeds[k].width(), PartWidth(parts[k]) * 72 + around, 0.01);
            EXPECT_NEAR(bleeds[k].height(), PartHeight(parts[k]) * 72 + around, 0.01);
        }
        EXPECT_EQ(PdfInfoOf(pdf).title, "Caf\u00e9 & <Bar>");
        EXPECT_NE(PdfText(pdf).find("Room 12"), std::string::npos) << "the file still reads";
    }

    // PLS44 with its bleed is 319.2 points, on a page of 320: at 720 dpi the last 8 columns
    // and rows are the rounding's.
    const std::string pdf = Path("bleed.pdf");
    const QSizeF page = PdfPageSizes(pdf)[0];
    constexpr int kDpi = 720;
    const int right = static_cast<int>(page.width() * kDpi / 72), bottom = right;
    for (const QRect strip : {QRect(right - 12, 0, 12, bottom), QRect(0, bottom - 12, right, 12)}) {
        const QImage image = PdfPageArea(pdf, 1, kDpi, strip);
        int bare = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                bare += (image.pixel(x, y) & 0xFFFFFF) != PaletteRgb("11 Cobalt Blue");
        EXPECT_EQ(bare, 0) << "unpainted pixels along the page's edge";
    }

    Sign blank = Plate(1);
    blank.numLines = 0;
    std::string error;
    ASSERT_TRUE(ExportSignFile(Path("blank door.pdf"), blank, FactoryPalette(), {}, error));
    EXPECT_EQ(PdfInfoOf(Path("blank door.pdf")).title, "blank door.pdf");
}

// Case does not matter, the last ending decides, and there must be a name before the dot: ".svg"
// and "svg" have no type.
TEST(SignExport, TheTypeIsTheNamesEnding) {
    const struct {
        const char* name;
        std::optional<ExportType> type;
    } cases[] = {
        {"door.svg", ExportType::Svg},  {"DOOR.PDF", ExportType::Pdf}, {"a/b.Png", ExportType::Png},
        {"door.jpg", std::nullopt},     {".svg", std::nullopt},        {"svg", std::nullopt},
        {"door.svg.txt", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ExportTypeOf(c.name), c.type) << c.name;
}

}  // namespace
}  // namespace placardo
