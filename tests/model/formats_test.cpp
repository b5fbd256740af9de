/*
 * Checks FillFormat, which turns a part number and a format index into a filled sign record,
 * either at full size or reduced for a preview, along with the pixel sizes previews are drawn at.
 * The tests go through one path: an empty record gets the startup colours, FillFormat writes into
 * it, and the fields are read back, texts through FieldText and floats by exact comparison. Tests
 * that need only the result use Filled; those about the bases, a refused index or what one fill
 * leaves to the next keep the record in their own hands.
 */
#include "model/formats.h"

#include <gtest/gtest.h>

#include "model/catalogue.h"
#include "model/sign_record.h"
#include "model/text_codec.h"

namespace placardo::test {
namespace {

// A failed fill is reported here but does not stop the test: the record comes back as it then is.
// The bases start at zero and are dropped, so a test that looks at them has to call FillFormat
// itself.
Sign Filled(int part, int index, bool fullSize) {
    Sign s = EmptySign();
    ApplyStartupColors(s);
    SymbolBases bases = {};
    EXPECT_TRUE(FillFormat(s, part, index, fullSize, "Arial", bases));
    return s;
}

TEST(Formats, PreviewSizesAtScaleOne) {
    // One row a part, in part order, as width and height in pixels.
    const int expected[kNumParts][2] = {
        {154, 29}, {57, 57},  {58, 58},  {58, 58},  {99, 49},  {98, 49},  {227, 37},
        {303, 37}, {302, 16}, {300, 34}, {252, 36}, {323, 23}, {323, 30},
    };
    for (int p = 0; p < kNumParts; ++p) {
        EXPECT_EQ(PreviewWidth(p, 1.0f), expected[p][0]) << partname[p];
        EXPECT_EQ(PreviewHeight(p, 1.0f), expected[p][1]) << partname[p];
    }
    // The scale goes in before the fraction is cut: 57.6 gives 57 at scale 1 and 115.2 gives 115
    // at scale 2, where doubling the cut width would give 114.
    EXPECT_EQ(PreviewWidth(1, 2.0f), 115) << "trunc(0.8 x 72 x 2), not twice 57";
}

TEST(Formats, FullSizeFormatIsTheTableAtItsSizeInBlackOnWhite) {
    const Sign s = Filled(4, 8, true);
    EXPECT_EQ(s.part, 4);
    ASSERT_EQ(s.numLines, 4);
    const char* texts[] = {"Handicapped", "Parking Only", "MAXIMUM FINE:", "$5000.00 !!!"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(FieldText(s.lineText[i]), texts[i]);
        EXPECT_EQ(s.lineMargin[i], 3.375f);
        // 0.38 has no exact float form, so equality holds only if the table's value arrives
        // without any scaling on the way.
        EXPECT_EQ(s.lineSize[i], 0.38f);
        EXPECT_EQ(s.lineJustify[i], 0);
        EXPECT_EQ(FieldText(s.lineColor[i]), "02 Black");
    }
    EXPECT_EQ(s.lineBaseline[3], 3.09375f);
    ASSERT_EQ(s.numSymbols, 1);
    EXPECT_EQ(s.symbolMargin[0], 0.5f);
    EXPECT_EQ(s.symbolBaseline[0], 3.25f);
    EXPECT_EQ(s.symbolSize[0], 2.5f);
    EXPECT_EQ(s.symbolJustify[0], 0);
    EXPECT_EQ(s.symbolCategory[0], 0);
    EXPECT_EQ(s.symbolIndex[0], 9) << "Handicapped";
    EXPECT_EQ(FieldText(s.symbolColor[0]), "02 Black");
    EXPECT_EQ(FieldText(s.background), "01 White");
    EXPECT_EQ(FieldText(s.lineText[4]), "Copy") << "InitSign's lines beyond the samples";
    EXPECT_EQ(s.numRules, 0);
}

TEST(Formats, PreviewIsReducedForTheScreenPainterAndDrawsSymbolsInFireRed) {
    Sign s = EmptySign();
    ApplyStartupColors(s);
    // Starting both slots at 7 makes a write visible: slot 0 has to change and slot 1 has to keep
    // its 7.
    SymbolBases bases = {7, 7};
    ASSERT_TRUE(FillFormat(s, 1, 7, false, "Arial", bases));
    // Divided by formatReduction 5, then by scale 0.75, as the painter multiplies back.
    EXPECT_EQ(s.symbolMargin[0], 2.0f / 5.0f / 0.75f);
    // 0.44 / 5 is 0.088, and that / 0.75 about 0.1173. The two divisions stay separate because the
    // comparison is exact, and one division by 3.75 could round differently.
    EXPECT_EQ(s.lineSize[0], 0.44f / 5.0f / 0.75f);
    EXPECT_EQ(s.lineBaseline[0], 3.5f / 5.0f / 0.75f);
    EXPECT_EQ(FieldText(s.symbolColor[0]), "08 Fire Red");
    EXPECT_EQ(FieldText(s.lineColor[0]), "02 Black");
    EXPECT_EQ(s.symbolCategory[0], 0);
    EXPECT_EQ(bases[0], DefaultSymbolCategory()) << "the category InitSign gave is kept";
    EXPECT_EQ(bases[1], 7) << "a slot without a symbol is left alone";
}

TEST(Formats, NamePartsAreWhiteOnBlackInPreviewAndAtFullSize) {
    for (const bool fullSize : {false, true}) {
        for (int part = 10; part <= 12; ++part) {
            const Sign s = Filled(part, 1, fullSize);
            EXPECT_EQ(FieldText(s.background), "02 Black") << part;
            for (int i = 0; i < s.numLines; ++i) EXPECT_EQ(FieldText(s.lineColor[i]), "01 White");
        }
    }
}

// One record serves every preview: after a gallery of a name part the next part's previews are
// on white again, or the white parts of their pictograms would show black.
TEST(Formats, APreviewAfterANamePartsPreviewIsOnWhite) {
    // The record is reused on purpose: Filled would start from a new one and hide a background
    // left over from the first fill.
    Sign s = EmptySign();
    ApplyStartupColors(s);
    SymbolBases bases = {};
    ASSERT_TRUE(FillFormat(s, 10, 1, false, "Arial", bases));
    // Without this the last check could pass for the wrong reason, since the startup background is
    // white already.
    ASSERT_EQ(FieldText(s.background), "02 Black");
    ASSERT_TRUE(FillFormat(s, 2, 0, false, "Arial", bases));
    EXPECT_EQ(FieldText(s.background), "01 White");
}

TEST(Formats, EmptyFormatsHaveNoElementsButKeepTheirSampleTexts) {
    for (int p = 0; p < kNumParts; ++p) {
        // Parts 0 to 5 have their empty format last in the table, the later parts have it at index
        // 0.
        const int index = p <= 5 ? signFormat[p].formatCount - 1 : 0;
        const Sign s = Filled(p, index, true);
        EXPECT_EQ(s.numLines, 0) << partname[p];
        EXPECT_EQ(s.numSymbols, 0) << partname[p];
    }
    EXPECT_EQ(FieldText(Filled(6, 0, true).lineText[0]), "No Copy");
    EXPECT_EQ(FieldText(Filled(0, 0, true).lineText[1]), "Production Supervisor")
        << "texts beyond numLines are written all the same";
}

TEST(Formats, IndexOutsideThePartsTableChangesNothing) {
    // The first entry names std::pair so that the list's element type can be deduced; the bare
    // braces after it take that type. Part 13 is one past the last.
    for (const auto& [part, index] : {std::pair{1, 10}, {1, -1}, {5, 8}, {13, 0}, {-1, 0}}) {
        // The record is left without InitSign, so defaults written ahead of the range check would
        // show in the bytes compared below.
        Sign s = EmptySign();
        SymbolBases bases = {};
        EXPECT_FALSE(FillFormat(s, part, index, true, "Arial", bases)) << part << "/" << index;
        EXPECT_EQ(SerializeSign(s), SerializeSign(EmptySign()));
    }
}

}  // namespace
}  // namespace placardo::test
