// Each catalogue pictogram printed alone into a PDF: its thin outlines are stroked paths, not
// staircases of one-dot squares, and at 600 dpi no seam of the sign's background shows between
// a fill and its outline.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "model/palette.h"
#include "model/parts.h"
#include "model/sign.h"
#include "model/text_codec.h"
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
QRect PixelsOf(const std::vector<RecordedPolygonRegion>& fills, int scale) {
    // A polygon lies within the bounds of its points, so uniting a 4 x 4 box around each is
    // enough. Position and size are scaled separately because QRect's bottom right corner is
    // inclusive. At scale 2 a lone point (10, 20) gives a box from (16, 36), 8 pixels wide and
    // high.
    QRect units;
    for (const RecordedPolygonRegion& fill : fills)
        for (const DevicePoint& p : fill.points) units |= QRect(p.x - 2, p.y - 2, 4, 4);
    return QRect(units.topLeft() * scale, units.size() * scale);
}

TEST(SymbolPdf, ThinOutlinesAreStrokedAndMeetTheirFills) {
    if (const std::string missing = MissingPopplerTools(); !missing.empty())
        GTEST_SKIP() << missing;
    QTemporaryDir dir;
    const std::string path = dir.filePath("symbol.pdf").toStdString();
    // In PDF "x y w h re" adds a rectangle, so this finds one of width and height 1. The leading
    // space or start keeps "11 1 re" from matching.
    const QRegularExpression dot(R"((^|\s)1 1 re\s)");
    for (const CatalogueSymbol& symbol : CatalogueSymbols()) {
        const Sign sign = SymbolAlone(symbol.category, symbol.index);
        const std::string& name = symbol.name;
        const auto pdf = OpenPdfDevice(path);
        ASSERT_TRUE(PrintSingle(sign, FactoryPalette(), {}, {}, *pdf).ok) << name;
        // The same sign is printed again into a recording, whose fill polygons tell where the PDF
        // page must be covered.
        RecordingDevice recording;
        ASSERT_TRUE(PrintSingle(sign, FactoryPalette(), {}, {}, recording).ok) << name;

        const QString content = QString::fromStdString(PdfContent(path));
        // Without this check, content that could not be read would pass the next one simply by
        // being empty.
        ASSERT_TRUE(content.contains(" re\n")) << name << ": no page content found";
        EXPECT_FALSE(content.contains(dot)) << name << " has one-dot squares";

        const auto fills = recording.page(0).All<RecordedPolygonRegion>();
        // Pixels per device unit; the division is whole, so kRenderDpi must be a multiple of
        // kPdfDpi.
        constexpr int kScale = kRenderDpi / kPdfDpi;
        const QRect area = PixelsOf(fills, kScale);
        const QImage page = PdfPageArea(path, 1, kRenderDpi, area);
        ASSERT_EQ(page.size(), area.size()) << name;
        // The image starts at the area's corner and not the page's, so that corner is passed along
        // to line up fills and pixels.
        EXPECT_EQ(
            HolesInFills(page, PaletteRgb("11 Cobalt Blue"), fills, kScale, area.topLeft(), 0), 0)
            << name;
    }
}

}  // namespace
}  // namespace placardo
