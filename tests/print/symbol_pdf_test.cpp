// Each catalogue pictogram printed alone into a PDF: its thin outlines are stroked paths, not
// staircases of one-dot squares, and at 600 dpi no seam of the sign's background shows between
// a fill and its outline.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "artwork/artwork.h"
#include "model/palette.h"
#include "model/parts.h"
#include "model/sign.h"
#include "model/text_codec.h"
#include "print/image_device.h"
#include "print/pdf_device.h"
#include "print/print_job.h"
#include "tests/artwork/symbol_coverage.h"
#include "tests/print/pdf_tools.h"
#include "tests/print/recording_device.h"

namespace placardo {
namespace {

using namespace test;

constexpr int16_t kPLS88 = 3;
constexpr int kRenderDpi = 600;

// A white pictogram three inches high on a cobalt ground, with no text or rules, so cobalt inside
// a fill can only be a gap in the pictogram.
Sign SymbolAlone(int16_t category, int16_t index) {
    Sign s = EmptySign();
    InitSign(s, "Arial");
    ApplyStartupColors(s);
    s.part = kPLS88;
    CopyText(s.background, "11 Cobalt Blue");
    s.numSymbols = 1;
    s.symbolCategory[0] = category;
    s.symbolIndex[0] = index;
    s.symbolMargin[0] = 0.5f;
    s.symbolBaseline[0] = 3.5f;
    s.symbolSize[0] = 3.0f;
    CopyText(s.symbolColor[0], "01 White");
    return s;
}

// The pixels at `scale` to the unit around every point of the fills.
QRect PixelsOf(const std::vector<FillOutline>& fills, int scale) {
    QRect units;
    for (const FillOutline& fill : fills)
        for (const QPointF& p : fill.points)
            units |= QRect(static_cast<int>(p.x()) - 2, static_cast<int>(p.y()) - 2, 4, 4);
    return QRect(units.topLeft() * scale, units.size() * scale);
}

TEST(SymbolPdf, ThinOutlinesAreStrokedAndMeetTheirFills) {
    if (const std::string missing = MissingPopplerTools(); !missing.empty())
        GTEST_SKIP() << missing;
    QTemporaryDir dir;
    const std::string path = dir.filePath("symbol.pdf").toStdString();
    const QRegularExpression dot(R"((^|\s)1 1 re\s)");
    for (const CatalogueSymbol& symbol : CatalogueSymbols()) {
        const Sign sign = SymbolAlone(symbol.category, symbol.index);
        const std::string& name = symbol.name;
        const auto pdf = OpenPdfDevice(path);
        ASSERT_TRUE(PrintSingle(sign, FactoryPalette(), {}, {}, *pdf).ok) << name;
        RecordingDevice recording;
        recording.keepsCurves = true;
        ASSERT_TRUE(PrintSingle(sign, FactoryPalette(), {}, {}, recording).ok) << name;

        const QString content = QString::fromStdString(PdfContent(path));
        ASSERT_TRUE(content.contains(" re\n")) << name << ": no page content found";
        EXPECT_FALSE(content.contains(dot)) << name << " has one-dot squares";

        const std::vector<FillOutline> fills = OutlinesOf(recording.page(0).All<RecordedPath>());
        constexpr int kScale = kRenderDpi / kPdfDpi;
        const QRect area = PixelsOf(fills, kScale);
        const QImage page = PdfPageArea(path, 1, kRenderDpi, area);
        ASSERT_EQ(page.size(), area.size()) << name;
        EXPECT_EQ(
            HolesInFills(page, PaletteRgb("11 Cobalt Blue"), fills, kScale, area.topLeft(), 0), 0)
            << name;
    }
}

// Pixels of `a` whose colour `b` has nowhere within two pixels of them.
int Unmatched(const QImage& a, const QImage& b) {
    int unmatched = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            bool near = false;
            for (int dy = -2; dy <= 2 && !near; ++dy)
                for (int dx = -2; dx <= 2 && !near; ++dx)
                    near = b.valid(x + dx, y + dy) &&
                           (a.pixel(x, y) & 0xFFFFFF) == (b.pixel(x + dx, y + dy) & 0xFFFFFF);
            unmatched += !near;
        }
    return unmatched;
}

// On paper a pictogram's curves are curves, where a raster (the screen, a PNG, the preview)
// takes the short lines of their flattening, whose points are truncated (up to a dot) and whose
// pieces cut a curve by up to half a dot: the two cover the same dots within two, whatever the
// sub-paths of a fill (a seam where a fill joins them would be a line of its own).
TEST(SymbolPdf, CurvesCoverWhatTheirFlatteningCovers) {
    if (const std::string missing = MissingPopplerTools(); !missing.empty())
        GTEST_SKIP() << missing;
    QTemporaryDir dir;
    const std::string path = dir.filePath("symbol.pdf").toStdString();
    for (const CatalogueSymbol& symbol : CatalogueSymbols()) {
        const Sign sign = SymbolAlone(symbol.category, symbol.index);
        ASSERT_TRUE(PrintSingle(sign, FactoryPalette(), {}, {}, *OpenPdfDevice(path)).ok);
        ImageDevice raster({});
        ASSERT_TRUE(PrintSingle(sign, FactoryPalette(), {}, {}, raster).ok);
        RecordingDevice recording;
        ASSERT_TRUE(PrintSingle(sign, FactoryPalette(), {}, {}, recording).ok);
        QRect area;
        for (const auto& fill : recording.page(0).All<RecordedPolygonRegion>())
            for (const DevicePoint& p : fill.points) area |= QRect(p.x - 8, p.y - 8, 16, 16);
        const QImage paper = PdfPageArea(path, 1, kPdfDpi, area);
        const QImage flat = raster.pages().at(0).copy(area);
        // A wisp thinner than a dot may show on paper and vanish on a raster: a few dozen
        // dots, where a seam across a fill is hundreds.
        constexpr int kWisp = 40;
        EXPECT_LE(Unmatched(paper, flat), kWisp) << symbol.name;
        EXPECT_LE(Unmatched(flat, paper), kWisp) << symbol.name;
    }
}

// The 3-inch circle printed into a PDF and rendered at 1200 dpi: its edge, found along rays
// from the centre, is the true circle's (37.5 units of the 72-unit box) within a dot at that
// resolution, where short lines in its place stood up to several dots off it in flat facets.
TEST(SymbolPdf, APrintedCircleIsTheTrueCircle) {
    if (const std::string missing = MissingPopplerTools(); !missing.empty())
        GTEST_SKIP() << missing;
    const auto symbols = CatalogueSymbols();
    const auto circle = std::find_if(symbols.begin(), symbols.end(), [](const auto& symbol) {
        return symbol.program == std::string_view(artwork::circle);
    });
    ASSERT_NE(circle, symbols.end());
    const Sign sign = SymbolAlone(circle->category, circle->index);
    QTemporaryDir dir;
    const std::string path = dir.filePath("circle.pdf").toStdString();
    ASSERT_TRUE(PrintSingle(sign, FactoryPalette(), {}, {}, *OpenPdfDevice(path)).ok);

    // The centre where the job put the box's (37, 36), from the curve's four extreme points.
    RecordingDevice recording;
    recording.keepsCurves = true;
    ASSERT_TRUE(PrintSingle(sign, FactoryPalette(), {}, {}, recording).ok);
    const auto paths = recording.page(0).All<RecordedPath>();
    ASSERT_EQ(paths.size(), 1u);
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const CurvePath::Point& p : paths[0].path.points) {
        left = std::min(left, double{p.x}), right = std::max(right, double{p.x});
        top = std::min(top, double{p.y}), bottom = std::max(bottom, double{p.y});
    }
    constexpr int kDpi = 1200, kScale = kDpi / kPdfDpi;
    const double radius = 37.5 / 72 * sign.symbolSize[0] * kDpi;
    const QPointF centre((left + right) / 2 * kScale, (top + bottom) / 2 * kScale);
    const QRect area(static_cast<int>(centre.x() - radius) - 16,
                     static_cast<int>(centre.y() - radius) - 16, static_cast<int>(2 * radius) + 32,
                     static_cast<int>(2 * radius) + 32);
    const QImage page = PdfPageArea(path, 1, kDpi, area);
    ASSERT_EQ(page.size(), area.size());

    const QRgb white = PaletteRgb("01 White");
    std::vector<double> radii;
    for (int step = 0; step < 1440; ++step) {
        const double angle = step * std::numbers::pi / 720;
        const QPointF along(std::cos(angle), std::sin(angle));
        double r = radius - 24;
        for (;; r += 0.25) {
            const QPointF at = centre + r * along - QPointF(area.topLeft());
            if ((page.pixel(static_cast<int>(at.x()), static_cast<int>(at.y())) & 0xFFFFFF) !=
                white)
                break;
        }
        radii.push_back(r);
    }
    // How far the edge strays from a circle (its roundness), and that circle from the true one.
    double mean = 0;
    for (const double r : radii) mean += r / static_cast<double>(radii.size());
    double roundness = 0;
    for (const double r : radii) roundness = std::max(roundness, std::fabs(r - mean));
    RecordProperty("roundness_dots_at_1200_dpi", std::to_string(roundness));
    RecordProperty("radius_error_dots_at_1200_dpi", std::to_string(mean - radius));
    EXPECT_LE(roundness, 1.0) << "dots off a circle at 1200 dpi";
    EXPECT_LE(std::fabs(mean - radius), 1.5) << "dots off the true radius at 1200 dpi";
}

}  // namespace
}  // namespace placardo
