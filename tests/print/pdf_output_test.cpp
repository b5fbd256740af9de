// Print jobs into real PDF files, read back with poppler: pages, paper, text that stays text
// with its fonts embedded, and each sign's background where its insert lies on the sheet.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "model/palette.h"
#include "model/parts.h"
#include "model/sign.h"
#include "model/text_codec.h"
#include "print/pdf_device.h"
#include "print/print_job.h"
#include "tests/file_bytes.h"
#include "tests/print/batch_reader.h"
#include "tests/print/pdf_tools.h"
#include "tests/small_disk.h"

namespace placardo {
namespace {

using namespace test;

// Consecutive signs take different colours, so a sign printed one insert too early or too late
// shows up as a wrong pixel.
constexpr const char* kColors[] = {"11 Cobalt Blue", "08 Fire Red", "27 Deep Green"};

// Builds the k-th sign of a test batch. Its text, "Room 100" for k 0, is different for each k, so
// it can be found in the PDF; text at the left and a symbol at the right leave the middle bare for
// sampling the background.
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
    // Measured back from the right end, so the symbol keeps its place there whatever the part's
    // width.
    s.symbolMargin[0] = PartWidth(part) - 0.9f;
    s.symbolBaseline[0] = PartHeight(part) - 0.1f;
    s.symbolSize[0] = 0.6f;
    CopyText(s.symbolColor[0], "01 White");
    return s;
}

// Reads the pixel that holds a point given in inches from the top left of the page: 4.0 inches at
// 50 dpi is pixel 200. The alpha byte is masked off so the result compares directly with
// PaletteRgb.
QRgb ColorAt(const QImage& image, double xInches, double yInches, int dpi) {
    return image.pixel(static_cast<int>(xInches * dpi), static_cast<int>(yInches * dpi)) & 0xFFFFFF;
}

class PdfOutput : public ::testing::Test {
protected:
    // Skipping here also keeps the test body from running, so a machine without the poppler tools
    // reports skipped tests and not failures.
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
    batch.reserve(18);
    for (int k = 0; k < 18; ++k) batch.push_back(NamePlate(kPart, k));
    const Margins margins{0.25f, 0.125f};
    const std::string pdf = Path("sheet.pdf");
    auto device = OpenPdfDevice(pdf);
    Sign lpSign = EmptySign();
    const PrintOutcome out = PrintBatch(ReaderOf(batch), std::ssize(batch), lpSign,
                                        FactoryPalette(), {}, margins, *device);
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
    batch.reserve(5);
    for (int k = 0; k < 5; ++k) batch.push_back(NamePlate(0, k));
    const std::string pdf = Path("five.pdf");
    auto device = OpenPdfDevice(pdf);
    Sign lpSign = EmptySign();
    ASSERT_TRUE(
        PrintBatch(ReaderOf(batch), std::ssize(batch), lpSign, FactoryPalette(), {}, {}, *device)
            .ok);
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
    auto device = OpenPdfDevice(pdf);
    ASSERT_TRUE(PrintSingle(s, FactoryPalette(), {}, {}, *device).ok);

    const std::string content = PdfContent(pdf);
    std::size_t rectangles = 0;
    for (std::size_t at = 0; (at = content.find(" re\n", at)) != std::string::npos; ++at)
        ++rectangles;
    // The background, the black rule, and the white one filled and outlined in one.
    EXPECT_EQ(rectangles, 1u + 1u + 1u) << content;

    constexpr int kDpi = 100;
    const QImage page = PdfPage(pdf, 1, kDpi);
    const double x = partbase[3][0][0], y = partbase[3][0][1];
    const QRgb blue = PaletteRgb("11 Cobalt Blue");
    EXPECT_EQ(ColorAt(page, x + 4.0, y + 1.5, kDpi), 0u);
    EXPECT_EQ(ColorAt(page, x + 4.0, y + 4.5, kDpi), 0xFFFFFFu);
    EXPECT_EQ(ColorAt(page, x + 4.0, y + 3.0, kDpi), blue);

    // The outline is the rule's first dot of each edge, its corner too: at 600 dpi the two pixels
    // about the dot's centre.
    const int left = static_cast<int>((x + 1.0) * kPdfDpi);
    const int top = static_cast<int>((y + 4.0) * kPdfDpi);
    constexpr int kScale = 600 / kPdfDpi;
    const QImage corner =
        PdfPageArea(pdf, 1, 600, QRect(kScale * left - 4, kScale * top - 4, 16, 16));
    const auto at = [&corner](int column, int row) { return corner.pixel(column, row) & 0xFFFFFF; };
    EXPECT_EQ(at(3, 3), 0u);
    EXPECT_EQ(at(4, 4), 0u);
    EXPECT_EQ(at(4, 12), 0u);
    EXPECT_EQ(at(12, 4), 0u);
    EXPECT_EQ(at(7, 7), 0xFFFFFFu);
    EXPECT_EQ(at(12, 12), 0xFFFFFFu);
    EXPECT_EQ(at(2, 12), blue);
    EXPECT_EQ(at(12, 2), blue);
}

TEST_F(PdfOutput, AFailedOrAbandonedJobLeavesThePreviousFileWhole) {
    const std::string pdf = Path("kept.pdf");
    {
        QFile f(QString::fromStdString(pdf));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("previous");
    }
    auto device = OpenPdfDevice(pdf);
    PrintMonitor monitor;
    // Refuses from the first time it is asked, so the job is cancelled with the old file already
    // in place.
    monitor.keepGoing = [] { return false; };
    const PrintOutcome out =
        PrintSingle(NamePlate(1, 0), FactoryPalette(), {}, {}, *device, monitor);
    EXPECT_TRUE(out.cancelled);
    QFile f(QString::fromStdString(pdf));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "previous");

    // The folder does not exist, so the device cannot create its file; the error has to name the
    // path for the user to know which one failed.
    auto nowhere = OpenPdfDevice(dir_.filePath("no/such/folder/x.pdf").toStdString());
    const PrintOutcome failed = PrintSingle(NamePlate(1, 0), FactoryPalette(), {}, {}, *nowhere);
    EXPECT_FALSE(failed.ok);
    EXPECT_NE(failed.error.find("no/such/folder/x.pdf"), std::string::npos) << failed.error;
}

// The part printed before the batch failed is not the batch: no file is replaced.
TEST_F(PdfOutput, ABatchThatFailsToReadMidwayReplacesNoFile) {
    const std::string pdf = Path("kept.pdf");
    Put(pdf, "previous");
    std::vector<Sign> batch;
    batch.reserve(12);
    for (int k = 0; k < 12; ++k) batch.push_back(NamePlate(0, k));
    ShrinkingBatch shrinking(Path("big.plb"), batch, 5);
    auto device = OpenPdfDevice(pdf);
    Sign lpSign = EmptySign();
    const PrintOutcome out = PrintBatch(shrinking.read, std::ssize(batch), lpSign, FactoryPalette(),
                                        {}, {}, *device, shrinking.monitor);
    EXPECT_FALSE(out.ok);
    EXPECT_NE(out.error.find("sign 6 of the batch cannot be read"), std::string::npos) << out.error;
    EXPECT_NE(out.error.find("shorter than it was"), std::string::npos) << out.error;
    EXPECT_EQ(Slurp(pdf), "previous");
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"big.plb", "kept.pdf"}));
}

TEST_F(PdfOutput, AFullDiskEndsTheJobAtTheSheetItRefused) {
    SmallDisk disk(64);
    PLACARDO_NEED_DISK(disk);
    std::vector<Sign> batch;
    batch.reserve(800);
    for (int k = 0; k < 800; ++k) batch.push_back(NamePlate(0, k));
    auto device = OpenPdfDevice(disk.path("out.pdf"));
    Sign lpSign = EmptySign();
    const PrintOutcome out =
        PrintBatch(ReaderOf(batch), std::ssize(batch), lpSign, FactoryPalette(), {}, {}, *device);
    EXPECT_FALSE(out.ok);
    EXPECT_NE(out.error.find("No space left on device"), std::string::npos) << out.error;
    EXPECT_LT(out.sheets, 100) << "of 200: the job went on after the disk was full";
    EXPECT_EQ(QDir(QString::fromStdString(disk.path(""))).entryList(QDir::Files | QDir::Hidden),
              QStringList())
        << "no temporary is left";
}

// Thirty lines of every character in faces of all the families: the fonts Qt embeds in the
// document's tail take far more than one block of the output.
Sign EveryGlyph(int k) {
    constexpr const char* kFamilies[] = {"Liberation Sans", "Liberation Serif", "Liberation Mono",
                                         "DejaVu Sans",     "DejaVu Serif",     "DejaVu Sans Mono"};
    Sign s = NamePlate(4, k);
    s.numLines = kMaxLines;
    for (int line = 0; line < kMaxLines; ++line) {
        std::string text;
        for (int c = 0; c < 40; ++c) text += static_cast<char>(0x21 + (line * 40 + c) % 0xDE);
        CopyText(s.lineText[line], text.c_str());
        CopyText(s.lineFont[line], kFamilies[line % 6]);
        CopyText(s.lineColor[line], "02 Black");
        s.lineWeight[line] = static_cast<int16_t>(line / 6 % 2 ? 700 : 400);
        s.lineItalic[line] = static_cast<int16_t>(line / 12 % 2);
        s.lineMargin[line] = 0.1f;
        s.lineBaseline[line] = 0.13f * static_cast<float>(line + 1);
        s.lineSize[line] = 0.1f;
    }
    return s;
}

// The disk refuses the document at a later sheet, at its end, or while it is being cancelled:
// each time the job fails (or is cancelled) once, the previous file stays whole and nothing else
// is left on the disk.
TEST_F(PdfOutput, AFullDiskAtAnyStepOfTheJobLeavesThePreviousFileAndNothingElse) {
    const struct {
        const char* when;
        int signs;
        long leave;  // bytes left free on the disk when the job starts
        bool cancel;
    } cases[] = {
        {"at a later sheet", 60, 96L * 1024, false},
        {"at the end", 1, 8L * 1024, false},
        {"while cancelled", 60, 96L * 1024, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        SmallDisk disk(1024);
        PLACARDO_NEED_DISK(disk);
        const std::string pdf = disk.path("out.pdf");
        Put(pdf, "previous");
        disk.Fill(c.leave);
        std::vector<Sign> batch;
        batch.reserve(static_cast<std::size_t>(c.signs));
        for (int k = 0; k < c.signs; ++k) batch.push_back(EveryGlyph(k));
        int asked = 0;
        PrintMonitor monitor;
        monitor.keepGoing = [&] { return !c.cancel || ++asked < 20; };
        auto device = OpenPdfDevice(pdf);
        Sign lpSign = EmptySign();
        const PrintOutcome out = PrintBatch(ReaderOf(batch), std::ssize(batch), lpSign,
                                            FactoryPalette(), {}, {}, *device, monitor);
        EXPECT_FALSE(out.ok);
        EXPECT_EQ(out.cancelled, c.cancel);
        if (!c.cancel) {
            EXPECT_NE(out.error.find("cannot write '" + pdf + "': No space left on device"),
                      std::string::npos)
                << out.error;
        }
        device->Abort();  // once more, as a caller that tidies up regardless does
        device.reset();
        EXPECT_EQ(Slurp(pdf), "previous");
        EXPECT_EQ(QDir(QString::fromStdString(disk.path(""))).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{"filler", "out.pdf"}));
    }
}

}  // namespace
}  // namespace placardo
