// Print jobs into real PDF files, read back with poppler: pages, paper, text that stays text
// with its fonts embedded, and each sign's background where its insert lies on the sheet.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <iterator>
#include <sstream>
#include <vector>

#include "model/palette.h"
#include "model/parts.h"
#include "model/sign.h"
#include "model/text_codec.h"
#include "print/pdf_device.h"
#include "print/print_job.h"
#include "tests/print/batch_reader.h"
#include "tests/print/pdf_tools.h"

namespace placardo {
namespace {

using namespace test;

constexpr const char* kColors[] = {"11 Cobalt Blue", "08 Fire Red", "27 Deep Green"};

Sign NamePlate(int16_t part, int k) {
    Sign s = EmptySign();
    InitSign(s, "Arial");
    ApplyStartupColors(s);
    s.part = part;
    CopyText(s.background, kColors[k % 3]);
    s.numLines = 1;
    CopyText(s.lineText[0], ("Room " + std::to_string(100 + k)).c_str());
    CopyText(s.lineColor[0], "01 White");
    s.lineMargin[0] = 0.1f;
    s.lineBaseline[0] = 0.3f;
    s.lineSize[0] = 0.2f;
    s.numSymbols = 1;  // a vector pictogram at the right end
    s.symbolIndex[0] = 6;
    s.symbolMargin[0] = PartWidth(part) - 0.9f;
    s.symbolBaseline[0] = PartHeight(part) - 0.1f;
    s.symbolSize[0] = 0.6f;
    CopyText(s.symbolColor[0], "01 White");
    return s;
}

// pdffonts lists a header of two lines, then a font a line with "yes" or "no" under "emb".
bool EveryFontEmbedded(const std::string& table) {
    std::istringstream lines(table);
    std::string line;
    int fonts = 0;
    for (int n = 0; std::getline(lines, line); ++n) {
        if (n < 2) continue;
        std::istringstream words(line);
        std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
        // name, type words..., encoding, emb, sub, uni, object, id
        if (w.size() < 7 || w[w.size() - 5] != "yes") return false;
        ++fonts;
    }
    return fonts > 0;
}

QRgb ColorAt(const QImage& image, double xInches, double yInches, int dpi) {
    return image.pixel(static_cast<int>(xInches * dpi), static_cast<int>(yInches * dpi)) & 0xFFFFFF;
}

class PdfOutput : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string missing = MissingPopplerTools(); !missing.empty())
            GTEST_SKIP() << missing;
        ASSERT_TRUE(dir_.isValid());
    }
    std::string Path(const char* name) const { return dir_.filePath(name).toStdString(); }
    QTemporaryDir dir_;
};

TEST_F(PdfOutput, ASheetOf18NamePlatesPutsEachSignAtItsInsert) {
    constexpr int16_t kPart = 6;  // PLMS16: 18 inserts, legal paper in landscape
    std::vector<Sign> batch;
    for (int k = 0; k < 18; ++k) batch.push_back(NamePlate(kPart, k));
    const Margins margins{0.25f, 0.125f};
    const std::string pdf = Path("sheet.pdf");
    auto device = OpenPdfDevice(QString::fromStdString(pdf));
    Sign lpSign = EmptySign();
    const PrintOutcome out =
        PrintBatch(ReaderOf(batch), lpSign, FactoryPalette(), {}, margins, *device);
    ASSERT_TRUE(out.ok) << out.error;

    const PdfInfo info = PdfInfoOf(pdf);
    EXPECT_EQ(info.pages, 1);
    EXPECT_EQ(info.pageSize, QSizeF(1008, 612)) << "legal, landscape";
    EXPECT_EQ(info.title, "Placardo Print");
    const std::string text = PdfText(pdf);
    for (int k = 0; k < 18; ++k)
        EXPECT_NE(text.find("Room " + std::to_string(100 + k)), std::string::npos) << k;
    const std::string fonts = PdfFonts(pdf);
    EXPECT_NE(fonts.find("LiberationSans"), std::string::npos) << fonts;
    EXPECT_TRUE(EveryFontEmbedded(fonts)) << fonts;
    EXPECT_EQ(PdfImageCount(pdf), 0) << "pictograms and backgrounds stay vectors";

    constexpr int kDpi = 50;
    const QImage page = PdfPage(pdf, 1, kDpi);
    ASSERT_EQ(page.size(), QSize(700, 425));
    for (int k = 0; k < 18; ++k) {
        const double x = partbase[kPart][k][0] - margins.xGap;
        const double y = partbase[kPart][k][1] - margins.yGap;
        // Inside the insert's face, clear of its text and symbol.
        EXPECT_EQ(ColorAt(page, x + 3.0, y + 0.7, kDpi), PaletteRgb(kColors[k % 3]))
            << "sign " << k;
    }
    // Between the two columns of inserts and past the bleed the sheet stays white.
    EXPECT_EQ(ColorAt(page, 0.5, 4.0, kDpi), 0xFFFFFFu);
}

TEST_F(PdfOutput, ABatchOfFiveOnPLS158TakesTwoLetterPagesInLandscape) {
    std::vector<Sign> batch;
    for (int k = 0; k < 5; ++k) batch.push_back(NamePlate(0, k));
    const std::string pdf = Path("five.pdf");
    auto device = OpenPdfDevice(QString::fromStdString(pdf));
    Sign lpSign = EmptySign();
    ASSERT_TRUE(PrintBatch(ReaderOf(batch), lpSign, FactoryPalette(), {}, {}, *device).ok);
    const PdfInfo info = PdfInfoOf(pdf);
    EXPECT_EQ(info.pages, 2);
    EXPECT_EQ(info.pageSize, QSizeF(792, 612));
    const QImage second = PdfPage(pdf, 2, 50);
    EXPECT_EQ(ColorAt(second, partbase[0][0][0] + 4.0, partbase[0][0][1] + 1.0, 50),
              PaletteRgb(kColors[4 % 3]));
    EXPECT_EQ(ColorAt(second, partbase[0][1][0] + 4.0, partbase[0][1][1] + 1.0, 50), 0xFFFFFFu)
        << "the last sheet holds only the fifth sign";
}

// The background's outline is in its own colour and a black rule's is black on black: neither
// is drawn. A white rule keeps its black outline.
TEST_F(PdfOutput, OutlinesInTheFillsOwnColourAreLeftOut) {
    Sign s = EmptySign();
    InitSign(s, "Arial");
    ApplyStartupColors(s);
    s.part = 3;  // PLS88
    CopyText(s.background, "11 Cobalt Blue");
    s.numRules = 2;
    s.rules[0] = {1.0f, 2.0f, 1.0f, 7.0f, 0};
    CopyText(s.ruleColor[0], "02 Black");
    s.rules[1] = {4.0f, 5.0f, 1.0f, 7.0f, 0};
    CopyText(s.ruleColor[1], "01 White");
    const std::string pdf = Path("rules.pdf");
    auto device = OpenPdfDevice(QString::fromStdString(pdf));
    ASSERT_TRUE(PrintSingle(s, FactoryPalette(), {}, {}, *device).ok);

    const std::string content = PdfContent(pdf);
    std::size_t rectangles = 0;
    for (std::size_t at = 0; (at = content.find(" re\n", at)) != std::string::npos; ++at)
        ++rectangles;
    EXPECT_EQ(rectangles, 1u + 1u + 5u) << content;

    constexpr int kDpi = 100;
    const QImage page = PdfPage(pdf, 1, kDpi);
    const double x = partbase[3][0][0], y = partbase[3][0][1];
    EXPECT_EQ(ColorAt(page, x + 4.0, y + 1.5, kDpi), 0u);
    EXPECT_EQ(ColorAt(page, x + 4.0, y + 4.5, kDpi), 0xFFFFFFu);
    EXPECT_EQ(ColorAt(page, x + 4.0, y + 3.0, kDpi), PaletteRgb("11 Cobalt Blue"));
}

TEST_F(PdfOutput, AFailedOrAbandonedJobLeavesThePreviousFileWhole) {
    const std::string pdf = Path("kept.pdf");
    {
        QFile f(QString::fromStdString(pdf));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("previous");
    }
    auto device = OpenPdfDevice(QString::fromStdString(pdf));
    PrintMonitor monitor;
    monitor.keepGoing = [] { return false; };
    const PrintOutcome out =
        PrintSingle(NamePlate(1, 0), FactoryPalette(), {}, {}, *device, monitor);
    EXPECT_TRUE(out.cancelled);
    QFile f(QString::fromStdString(pdf));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "previous");

    auto nowhere = OpenPdfDevice(dir_.filePath("no/such/folder/x.pdf"));
    const PrintOutcome failed = PrintSingle(NamePlate(1, 0), FactoryPalette(), {}, {}, *nowhere);
    EXPECT_FALSE(failed.ok);
    EXPECT_NE(failed.error.find("no/such/folder/x.pdf"), std::string::npos) << failed.error;
}

}  // namespace
}  // namespace placardo
