// The generic designs of a part of one's own, scaled to its insert: on every shape of insert,
// from a business card to a thin strip and a tall card, each design's texts fit across the
// insert as printed and its lines and pictogram lie on it; the gallery fits its previews.

#include <gtest/gtest.h>

#include "model/formats.h"
#include "model/parts.h"
#include "model/sign_check.h"
#include "print/line_fit.h"

namespace placardo {
namespace {

TEST(GenericFormats, EveryDesignFitsEveryShapeOfInsert) {
    const char* const kInserts[] = {"90x55mm", "180x20mm", "3x2in", "50x90mm", "1x0.5in"};
    for (const char* insert : kInserts) {
        SCOPED_TRACE(insert);
        std::string error;
        const auto part = CompilePart(
            {.name = "P", .paper = "a4", .insert = insert, .grid = "1x1", .origin = "1,1mm"},
            error);
        ASSERT_TRUE(part) << error;
        SetCustomParts({std::make_shared<const CustomPart>(*part)});
        const float w = PartWidth(13);
        const float h = PartHeight(13);
        ASSERT_EQ(StandardFormats(13).size(), 4u);
        for (int f = 0; f < 4; ++f) {
            SCOPED_TRACE(f);
            Sign sign = EmptySign();
            SymbolBases bases{};
            ASSERT_TRUE(FillFormat(sign, 13, f, true, "Arial", bases));
            EXPECT_EQ(sign.part, 13);
            EXPECT_TRUE(FindOverruns(sign).empty());
            for (int i = 0; i < LineCount(sign); ++i) {
                EXPECT_GT(sign.lineSize[i], 0.0f);
                EXPECT_LE(sign.lineBaseline[i], h);
                EXPECT_GE(sign.lineBaseline[i] - sign.lineSize[i], 0.0f);
            }
            for (int i = 0; i < SymbolCount(sign); ++i) {
                EXPECT_LE(sign.symbolBaseline[i], h);
                EXPECT_GE(sign.symbolBaseline[i] - sign.symbolSize[i], 0.0f);
                // The text beside it starts past the pictogram's right edge.
                EXPECT_LT(sign.symbolMargin[i] + sign.symbolSize[i] * 0.6f, sign.lineMargin[0]);
            }
        }
        const SignFormatRow gallery = GalleryOf(13);
        EXPECT_EQ(gallery.formatCount, 4);
        EXPECT_EQ(gallery.formatRows * gallery.formatColumns, 4);
        EXPECT_LE(PreviewWidth(13, 1.0f), 4.5 * 72 + 1);
        EXPECT_LE(PreviewHeight(13, 1.0f), 1.6 * 72 + 1);
        EXPECT_NEAR(static_cast<double>(PreviewWidth(13, 1.0f)) / PreviewHeight(13, 1.0f), w / h,
                    0.1 * w / h);
    }
    SetCustomParts({});
    EXPECT_TRUE(StandardFormats(13).empty());
}

}  // namespace
}  // namespace placardo
